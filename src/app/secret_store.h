#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <optional>

// Secrets in the desktop keyring. Every call answers "not available" at once
// when no keyring can be reached (no session bus, or QUELLIX_NO_KEYRING set),
// and never waits more than a few seconds for one that does not answer.
namespace Secret_Store {

bool Available();
// The stored secret, or nothing when the keyring has none or does not answer.
std::optional<QString> Read(const QString &name);
// Done when the keyring took the secret (Remove: let it go); Not_Found when no
// keyring can be reached; Failed when the keyring refused. Shows nothing.
Outcome Write(const QString &name, const QString &value);
Outcome Remove(const QString &name);

} // namespace Secret_Store
