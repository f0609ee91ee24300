#pragma once

#include "data/db/database.h"
#include "data/league_controls.h"
#include "data/league_class.h"
#include "support/test_support.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace League_Test {

// The new-league answers of a small league: 4 teams, a snake draft, budget 260,
// rounds 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2 (15), the whole NBA in the pool.
void Default_New_League(NewLeagueClass &league);

// A player database with the tables the league routines read: Players (PlayerIndex,
// LP, U4), System_Flag_Names (ten flags) and bstats<year> for the given seasons.
void Write_Player_Database(const QString &path, int players = 6);

// Records what the league routines show on the main window's controls.
class Fake_Controls final : public League_Controls {
public:
    std::map<Option, int64_t> Options;
    std::map<std::pair<Check, int64_t>, bool> Checks;
    QString Inflation_Lock_Text;
    int64_t StrSas_Position = -1;
    QString StrSas_Label;
    int Draft_Log_Shown = -1; // -1 never set, 0 budget and money, 1 log
    int64_t Draft_Page = -1;
    std::map<std::pair<int64_t, int64_t>, QString> Draft_Filter;
    std::map<int64_t, QString> User_Flags;
    std::map<std::pair<int64_t, int64_t>, QString> Roster_Options;
    QString Cheat_Widths;
    // Width of a text: its length times this, per grid.
    int64_t Cheat_Char_Width = 7;
    int64_t Projections_Char_Width = 6;

    struct List_State {
        QStringList Rows;
        std::map<int64_t, bool> Bold;
        std::map<int64_t, int64_t> Tags;
        int64_t Selected = -1;
    };
    std::map<List, List_State> Lists;

    // Run when the wizard is shown; fills New_League as the user would.
    std::function<void()> Wizard;
    int Wizard_Shown = 0;
    int Refreshes = 0;

    void Select_Option(Option group, int64_t index) override { Options[group] = index; }
    void Set_Check(Check group, int64_t index, bool value) override { Checks[{group, index}] = value; }
    void Set_Inflation_Lock_Text(const QString &text) override { Inflation_Lock_Text = text; }
    void Set_StrSas_Position(int64_t position) override { StrSas_Position = position; }
    void Set_StrSas_Label(const QString &text) override { StrSas_Label = text; }
    void Show_Draft_Log(bool logVisible) override { Draft_Log_Shown = logVisible ? 1 : 0; }
    void Set_Draft_Page(int64_t page) override { Draft_Page = page; }
    void Set_Draft_Filter_Cell(int64_t row, int64_t column, const QString &text) override
    {
        Draft_Filter[{row, column}] = text;
    }
    void Set_User_Flag_Caption(int64_t index, const QString &caption) override
    {
        User_Flags[index] = caption;
    }
    void Set_Roster_Option_Cell(int64_t row, int64_t column, const QString &text) override
    {
        Roster_Options[{row, column}] = text;
    }
    int64_t Grid_Text_Width(Grid grid, const QString &text) override
    {
        return text.size() * (grid == Grid::Draft_Cheat ? Cheat_Char_Width : Projections_Char_Width);
    }
    void Set_Draft_Cheat_Column_Widths(const QString &widths) override { Cheat_Widths = widths; }
    void List_Remove_All(List list) override { Lists[list] = List_State(); }
    void List_Add_Row(List list, const QString &text) override { Lists[list].Rows << text; }
    int64_t List_Last_Index(List list) override { return Lists[list].Rows.size() - 1; }
    void List_Set_Cell_Bold(List list, int64_t row) override { Lists[list].Bold[row] = true; }
    void List_Set_Row_Tag(List list, int64_t row, int64_t tag) override { Lists[list].Tags[row] = tag; }
    int64_t List_Selected_Index(List list) override { return Lists[list].Selected; }
    void List_Set_Selected_Index(List list, int64_t row) override { Lists[list].Selected = row; }
    QString List_Cell_Text(List list, int64_t row) override { return Lists[list].Rows.value(row); }
    void Show_Add_League_Form() override
    {
        ++Wizard_Shown;
        if (Wizard)
            Wizard();
    }
    void Refresh_Rect(int64_t, int64_t, int64_t, int64_t, bool) override { ++Refreshes; }
};

// A started application (reference tables built) in a private data folder,
// with a player database and fake controls installed.
class League_Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a league file from New_League (after Default_New_League and the
    // change given) with its tables and starting rows; returns its path.
    QString Make_League(const QString &name, const std::function<void(NewLeagueClass &)> &change = {});
    // Makes the league and opens it on the shared connection.
    void Open(const QString &name, const std::function<void(NewLeagueClass &)> &change = {});
    // A connection of its own on a league file, for looking at it.
    static std::unique_ptr<Db::Database> Look_At(const QString &path);

    QStringList Messages() const { return Test_Support::Messages().Texts; }
    Db::Database &Shared();

    Test_Support::TempDataDir data;
    Fake_Controls controls;
};

} // namespace League_Test
