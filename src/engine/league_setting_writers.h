#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>
#include <type_traits>

// Saves one league option into the league's Settings row at once. The column
// name must be one of the options the program saves this way; any other name
// is refused like a missing column. A refused or failed write shows its own
// message ("DB Error in Global_Module.Save_League_Setting"; "Error in
// Global_Module.Save_League_Setting" for any other failure) and answers Failed,
// so that the caller can put its control and the in-memory value back.
namespace Global_Module {

Outcome Save_League_Setting(const QString &name, bool on);
Outcome Save_League_Setting(const QString &name, int64_t value);
// Any other integer type takes the integer form, never the on/off one.
template <typename T,
          std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int64_t>,
                           int> = 0>
inline Outcome Save_League_Setting(const QString &name, T value)
{
    return Save_League_Setting(name, int64_t(value));
}

} // namespace Global_Module
