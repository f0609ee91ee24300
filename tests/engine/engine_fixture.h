#pragma once

#include "engine/engine_view.h"
#include "support/loaded_league.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Engine_Test {

// Slot counts of the twelve roster positions (element 0 unused). The default
// layout: one slot each of PG, G, SG, SF, F, PF, two centers, no G/F or F/C,
// one utility, three bench and two reserve slots: slots 7 to 20.
using Layout = Test_Support::Layout;
constexpr Layout Standard_Layout = {0, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 3, 2};

// Sets League_Info's counts, slot groups and roster sizes (no file involved).
void Apply_Layout(const Layout &layout);

// Every column of one Rosters row.
struct Pick_Row {
    int64_t MyRowID = 0;
    int64_t Player_Index = 0;
    int64_t Slot = 0;
    int64_t Keeper = 0;
    int64_t Contract = 0;
    int64_t Overall = 0;
    int64_t Original = 0;
    int64_t Round = 0;
    int64_t Owner = 0;
    int64_t Owner_Trade = 0;
    int64_t Pick = 0;
    double Salary = 0.0;
    double ActualValue = 0.0;
    double Inflation = 0.0;
    int64_t Flag = 0;
    int64_t Skip = 0;
    bool operator==(const Pick_Row &) const = default;
};
void PrintTo(const Pick_Row &row, std::ostream *os);

// Records what the engine asks of the main window.
class Recording_View : public Engine_View::View {
public:
    int64_t Roster_Grid_Row_Count() override { return Rows; }
    void Show_Roster_Slot(int64_t row, int64_t column) override { Shown.push_back({row, column}); }
    void Show_Stacked_Slots(const std::vector<QStringList> &rows) override { Stacked = rows; }

    int64_t Rows = -1;
    std::vector<std::pair<int64_t, int64_t>> Shown;
    std::vector<QStringList> Stacked;
};

// A loaded league of twelve teams (Test_Support::Loaded_League): a player
// database of sixty players (Test_Support::Numbered_Players) and a league file
// made by the league creation code (standard layout, auction draft, so a snake
// pick table of 14 rounds and 168 picks; default roster phases with statuses
// 2, 5, 7 and contract 1; short names T1..T12, budgets 201..212), loaded by the
// league load.
class League_Fixture : public Test_Support::Loaded_League {
protected:
    void SetUp() override;
    void TearDown() override;
    int players() const override { return 60; }

public:
    // A league file built with another layout or draft type (before any test work).
    void Rebuild(const Layout &layout, int64_t draftType = 0);

    // The first open pick of the team in overall order gets the player directly
    // (no engine routine involved); returns its overall number.
    int64_t Place(int64_t player, int64_t team, int64_t slot, int64_t keeper = 2);
    void Set_Position(int64_t player, const QString &position);

    Pick_Row Row_Of_Overall(int64_t overall);
    std::vector<Pick_Row> Rows_Of_Player(int64_t player);
    // An open pick as the layout made it.
    Pick_Row Open_Pick(int64_t overall);
    int64_t Int(const QString &sql);
    // Every row of every league table and of Players, for "nothing changed" checks.
    QStringList Dump();

    Recording_View view;
    Ports::Registration<Engine_View::View> viewInstalled{view};
};

} // namespace Engine_Test
