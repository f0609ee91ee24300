#pragma once

#include <QtCore/QString>
#include <cstdint>

// Saves one league option into the league's Settings row at once. The column
// name must be one of the options the program saves this way; any other name
// is refused like a missing column.
namespace Global_Module {

void Save_League_Setting(const QString &name, bool on);
void Save_League_Setting(const QString &name, int64_t value);
inline void Save_League_Setting(const QString &name, int value)
{
    Save_League_Setting(name, int64_t(value));
}

} // namespace Global_Module
