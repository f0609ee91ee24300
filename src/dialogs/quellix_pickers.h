#pragma once

#include "app/dialog_port.h"

// The program's modal pickers as the core and the screens reach them: one
// implementation of Dialogs::Pickers, installed in main.cpp, that shows each
// picker's dialog window. A dialog added later gets its override here.
class Quellix_Pickers final : public Dialogs::Pickers {
public:
    bool New_League(NewLeagueClass &answers) override;
    QString Rename_League(const QString &name) override;
};
