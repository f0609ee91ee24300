#pragma once

#include <QtCore/QString>

// Writers of the factory files. Each returns false with a message on stderr.
namespace Factory {

bool Write_Settings_Database(const QString &path);

} // namespace Factory
