#pragma once

#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/loaded_league.h"

#include <QtCore/QStringList>
#include <memory>

class ListBox;

namespace Draft_Panels_Test {

// The main window with the program's own screens over a loaded league of four
// teams on 45 numbered players ("Player i", short position "P<i>", value
// 100 - 2i, inflated value 10 + i), open on the draft screen with every side
// panel shown and set up for the league.
class Panels_Fixture : public Test_Support::Loaded_League {
protected:
    int players() const override { return 45; }
    void TearDown() override;

    // Loads a league of the draft type (0 auction, 1 snake) and slot layout,
    // opens the window and sets the panels up.
    void Open(int64_t draftType,
              const Test_Support::Layout &layout = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2});
    void Sql(const QString &statement);
    // Puts the player on the team's first open pick, in the slot with the status
    // and salary; purchase gives the running purchase number (Pick).
    void Place(int64_t player, int64_t team, int64_t slot, int64_t keeper = 2, double salary = 1,
               int64_t purchase = 1);
    // The texts of one column of a grid, row by row.
    static QStringList Column(const ListBox &grid, int column);
    // A statement that fails on the named table from now on (a write to it or
    // any read of it): a trigger or a shadowing table of the same name.
    void Refuse_Writes(const QString &table);
    void Hide_Table(const QString &table);
    void Show_Table(const QString &table);

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Quellix_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

} // namespace Draft_Panels_Test
