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

    // The draft screen.
    void Fill_Draft_Value_Grid(int64_t sort, bool keepSelection) override;
    void Fill_Draft_Stat_Grid(int64_t sort, bool keepSelection) override;
    void Fill_Draft_All_Grid(int64_t sort, bool keepSelection) override;
    void Show_Draft_Detail(int64_t player) override;
    void Draft_Selected_Player_Roster(int64_t player) override;
    int64_t Calc_Draft_Salary_Width(const ListBox &list) override;
};
