#pragma once

#include "mainwindow/main_form_screens.h"

#include <QtCore/QString>
#include <utility>
#include <vector>

// The program's screens as the main window reaches them: one implementation of
// Main_Form_Screens that hands each call to the screen that owns it.
//
// A screen lives in src/mainwindow/<screen>/ and contributes
//   - its handlers: a function returning a Screen_Handlers table (window method
//     name, as "League_List_DoubleClick", and the handler), listed in
//     Quellix_Screens::Handler();
//   - its routines: an override below that calls the screen's own routine.
// Nothing else of the window needs to change when a screen is added.
using Screen_Handlers = std::vector<std::pair<QString, Layout::Handler>>;

class Quellix_Screens final : public Main_Form_Screens {
public:
    Layout::Handler Handler(const QString &method) override;

    // The value screen.
    void Setup_Fudge_Grid() override;
    void Fill_Fudge_Grid() override;
    void Fill_Category_Value_Grid() override;
    void Draw_Value_Chart() override;
    void Budget_Allocation_Checker() override;
};
