#pragma once

#include "data/db/database.h"
#include "data/league_controls.h"
#include "support/loaded_league.h"

#include <QtCore/QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace League_Test {

// The new-league answers of a small league: 4 teams, a snake draft, budget 260,
// rounds 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2 (15), the whole NBA in the pool.
void Default_New_League(NewLeagueClass &league);

// Records what the league routines tell the main window.
class Fake_Controls final : public League_Controls {
public:
    int Settings_Shown = 0;
    League_Settings Settings;
    struct List_State {
        QStringList Rows;
        int64_t Row_In_Use = -1;
        int Shown = 0;
    };
    List_State League_List;
    List_State Convert_List;
    QString Cheat_Widths;
    // Width of a text: its length times this, per grid.
    int64_t Cheat_Char_Width = 7;
    int64_t Projections_Char_Width = 6;

    void Show_League_Settings(const League_Settings &settings) override
    {
        ++Settings_Shown;
        Settings = settings;
    }
    void Show_League_List(const QStringList &names, int64_t rowInUse) override
    {
        League_List = {names, rowInUse, League_List.Shown + 1};
    }
    void Show_Convert_List(const QStringList &names) override
    {
        Convert_List = {names, -1, Convert_List.Shown + 1};
    }
    int64_t Money_Text_Width(Money_Grid grid, const QString &text) override
    {
        return text.size() * (grid == Money_Grid::Draft_Cheat ? Cheat_Char_Width : Projections_Char_Width);
    }
    void Show_Draft_Cheat_Column_Widths(const QString &widths) override { Cheat_Widths = widths; }
};

// A started application (reference tables built) in a private data folder,
// with a player database of six players and fake controls installed.
class League_Fixture : public Test_Support::Loaded_League {
protected:
    // Creates a league file from Default_New_League and the change given, with
    // its tables and starting rows; returns its path.
    QString Make_League(const QString &name, const std::function<void(NewLeagueClass &)> &change = {});
    // Makes the league and loads it on the shared connection.
    void Open(const QString &name, const std::function<void(NewLeagueClass &)> &change = {});

    QStringList Messages() const { return Test_Support::Messages().Texts; }

    Fake_Controls controls;
    Ports::Registration<League_Controls> controlsInstalled{controls};
};

} // namespace League_Test
