#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box_hooks.h"
#include "controls/list_box_roster.h"
#include "support/test_support.h"
#include "list_box_test_support.h"

#include <QtCore/QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Two teams on a rosters grid 200 pixels wide: labels 50, then per team a
// hidden option column and a 100-pixel name column. The pressed player (101)
// stands in slot row 8 of team 2 (column 4).
struct Roster_Fixture {
    QTemporaryDir Dir;
    Grid_Test::Window<ListBoxRoster> W{200, 300};
    QStringList Log;
    std::deque<int64_t> Statuses;
    std::deque<float> Salaries;
    std::deque<std::pair<float, int64_t>> Contracts;

    Roster_Fixture()
    {
        Global_Module::Current_Year = 2021;
        Global_Module::League_Info = std::make_unique<LeagueClass>();
        Global_Module::League_Info->Bid_Format = QStringLiteral("$#,##0");
        for (int i = 1; i <= 4; ++i)
            Global_Module::League_Info->Contracts[size_t(i)] = QStringLiteral("C%1").arg(i);
        Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();
        Variables_Module::RosterInfo = {};
        Test_Support::Messages().Clear();

        ListBoxRoster &g = *W;
        g.SetColumnCount(5);
        g.SetColumnWidths(QStringLiteral("50,0,100,0,100"));
        g.SetScrollBarHorizontal(false);
        for (int r = 0; r < 10; ++r)
            g.AddRow(QStringList());
        g.SetCell(8, 4, QStringLiteral("Nash"));
        g.SetCellTag(8, 4, 101);
        g.SetCell(8, 3, QStringLiteral("$12"));
        g.SetCellTag(8, 3, QVariant::fromValue(ListBoxIntegerArray{2, 5, 1}));
        g.MyRow = 8;
        g.MyCol = 4;
        g.DragIndexStart = 101;
        g.intValueColWidth = 30;

        using namespace Grid_Hooks;
        Select_Status_Window = [this] {
            Log << QStringLiteral("status pop-up");
            League().Selected_Status = Statuses.front();
            Statuses.pop_front();
        };
        Select_Salary_Window = [this] {
            Log << QStringLiteral("salary pop-up");
            League().Selected_Salary = Salaries.front();
            Salaries.pop_front();
        };
        Select_Salary_Contract = [this] {
            Log << QStringLiteral("contract pop-up %1 %2 %3 %4")
                       .arg(League().Selected_Index)
                       .arg(League().Selected_Player)
                       .arg(double(League().Selected_Salary))
                       .arg(League().Selected_Contract);
            League().Selected_Salary = Contracts.front().first;
            League().Selected_Contract = Contracts.front().second;
            Contracts.pop_front();
        };
        Delete_Player_Roster_File = [this](int64_t p) { Log << QStringLiteral("delete %1").arg(p); };
        Roster_Update_Table = [this](int64_t p, const QString &column, const QString &value) {
            Log << QStringLiteral("write %1 %2 %3").arg(p).arg(column, value);
        };
        Calculate_Inflation = [this](int64_t y) { Log << QStringLiteral("inflation %1").arg(y); };
        Calculate_Inflated_Values = [this](int64_t y) { Log << QStringLiteral("inflated %1").arg(y); };
        Get_Budget_Info = [this] { Log << QStringLiteral("budget"); };
        Roster_Post_Budget_Info = [this] { Log << QStringLiteral("budget rows"); };
        Roster_Show_Eligible_Pos = [this] { Log << QStringLiteral("eligible"); };
        Update_Status_Bar = [this] { Log << QStringLiteral("status bar"); };
        Fill_Commish_Grid = [this] { Log << QStringLiteral("commissioner"); };
    }
    ~Roster_Fixture()
    {
        Grid_Hooks::Reset();
        Global_Module::League_Info.reset();
        Variables_Module::Program_Settings.reset();
        Variables_Module::BasketballDB.reset();
    }
    static LeagueClass &League() { return *Global_Module::League_Info; }
    ListBoxRoster &Grid() { return *W; }

    // A press on the name, well right of the money area.
    bool Press_Name() { return Grid().PerformRosterAction(170 + 30, 0, 8, 4); }
    bool Press_Money() { return Grid().PerformRosterAction(160, 0, 8, 4); }

    void Open_Player_Database()
    {
        auto db = std::make_unique<Db::Database>();
        ASSERT_TRUE(db->Open(Dir.filePath(QStringLiteral("p.rsd")), Db::Database::Mode::ReadWriteCreate));
        ASSERT_TRUE(
            db->Execute(QStringLiteral("CREATE TABLE Players (PlayerIndex INTEGER, PlayerName TEXT)")));
        ASSERT_TRUE(db->Execute(
            QStringLiteral("CREATE TABLE Rosters (Player_Index INTEGER, Salary REAL, Contract INTEGER)")));
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Players VALUES (101, 'Nash')")));
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Rosters VALUES (101, 12.5, 2)")));
        Variables_Module::BasketballDB = std::move(db);
    }
};

// The steps given, then the refresh that follows every change.
QStringList With_Refresh(std::initializer_list<const char *> steps)
{
    QStringList all;
    for (const char *s : steps)
        all << QString::fromLatin1(s);
    return all << QStringLiteral("inflation 2021") << QStringLiteral("inflated 2021")
               << QStringLiteral("budget") << QStringLiteral("budget rows") << QStringLiteral("status bar");
}

TEST(ListBoxRoster, HitTestOfTheMoneyArea)
{
    struct Case {
        int64_t X;
        int ScrollX;
        bool Money;
    };
    // The pressed team's name column starts at 150; the money area runs to 150 + 30 + 6.
    const Case cases[] = {{150, 0, true},  {186, 0, true},  {187, 0, false},
                          {149, 0, false}, {146, 40, true}, {147, 40, false}};
    for (const Case &c : cases) {
        Roster_Fixture f;
        f.League().Roster_Salary_Option = 1; // the money area then does nothing at all
        f.Statuses = {99};
        f.Grid().SetScrollPositionX(c.ScrollX);
        ASSERT_EQ(f.Grid().ScrollPositionX(), c.ScrollX);
        EXPECT_FALSE(f.Grid().PerformRosterAction(c.X, 0, 8, 4));
        EXPECT_EQ(f.Log.isEmpty(), c.Money) << "x " << c.X << " scrolled " << c.ScrollX;
    }
}

TEST(ListBoxRoster, StatusChangesWriteTheKeeperAndTheCellTag)
{
    Roster_Fixture f;
    f.Statuses = {3};
    EXPECT_FALSE(f.Press_Name());
    EXPECT_EQ(f.Log, With_Refresh({"status pop-up", "write 101 Keeper 3"}));
    EXPECT_EQ(f.Grid().CellTag(8, 3).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{3, 5, 1}));
    EXPECT_EQ(Variables_Module::RosterInfo, (std::array<int64_t, 3>{3, 5, 1}));
}

TEST(ListBoxRoster, CancelledStatusStillRefreshesAndTheOpenBoardIsRefilled)
{
    Roster_Fixture f;
    f.Statuses = {99};
    Variables_Module::Program_Settings->Commish_Open = true;
    EXPECT_FALSE(f.Press_Name());
    EXPECT_EQ(f.Log, With_Refresh({"status pop-up"}) << QStringLiteral("commissioner"));
    EXPECT_EQ(f.Grid().CellTag(8, 3).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{2, 5, 1}));
}

TEST(ListBoxRoster, TakingThePlayerOffEmptiesTheSlot)
{
    Roster_Fixture f;
    f.Statuses = {-1};
    EXPECT_FALSE(f.Press_Name());
    EXPECT_EQ(f.Log, With_Refresh({"status pop-up", "delete 101", "eligible"}));
    for (int column : {3, 4}) {
        EXPECT_EQ(f.Grid().Cell(8, column), QString());
        EXPECT_FALSE(f.Grid().CellTag(8, column).isValid());
    }
}

TEST(ListBoxRoster, FailuresAreReportedAndSkipTheRefresh)
{
    {
        Roster_Fixture f;
        f.Statuses = {4};
        f.Grid().SetCellTag(8, 3, 17);
        EXPECT_FALSE(f.Press_Name());
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList{QStringLiteral("Error in ListBoxRoster.PerformRosterAction")});
        EXPECT_TRUE(f.Log.contains(QStringLiteral("write 101 Keeper 4"))) << "the write made stays";
        EXPECT_FALSE(f.Log.contains(QStringLiteral("budget")));
    }
    {
        Roster_Fixture f;
        Grid_Hooks::Select_Status_Window = nullptr;
        EXPECT_FALSE(f.Press_Name());
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList{QStringLiteral("Error in ListBoxRoster.PerformRosterAction")});
    }
}

TEST(ListBoxRoster, SalaryPopUp)
{
    {
        Roster_Fixture f;
        f.Salaries = {-1.0f};
        EXPECT_FALSE(f.Press_Money());
        EXPECT_EQ(f.Log, QStringList{QStringLiteral("salary pop-up")})
            << "a cancelled salary recomputes nothing";
        EXPECT_EQ(f.Grid().Cell(8, 3), QStringLiteral("$12"));
    }
    {
        Roster_Fixture f;
        f.Salaries = {0.0f};
        EXPECT_FALSE(f.Press_Money());
        EXPECT_EQ(f.Log, With_Refresh({"salary pop-up", "write 101 Salary 0"}));
        EXPECT_EQ(f.Grid().Cell(8, 3), QStringLiteral("$0"));
    }
    {
        Roster_Fixture f;
        f.Salaries = {23.5f};
        f.League().Bid_Format = QStringLiteral("$#,##0.00");
        f.Press_Money();
        EXPECT_TRUE(f.Log.contains(QStringLiteral("write 101 Salary 23.5")));
        EXPECT_EQ(f.Grid().Cell(8, 3), QStringLiteral("$23.50"));
    }
}

TEST(ListBoxRoster, SalaryAndContractPopUp)
{
    {
        Roster_Fixture f;
        f.Open_Player_Database();
        f.League().Roster_Salary_Option = 4;
        f.Contracts = {{15.0f, 3}};
        EXPECT_FALSE(f.Press_Money());
        EXPECT_EQ(f.Log, With_Refresh({"contract pop-up 101 Nash 12.5 2", "write 101 Salary 15",
                                       "write 101 Contract 3"}));
        EXPECT_EQ(f.Grid().Cell(8, 3), QStringLiteral("$15C3"));
        EXPECT_EQ(f.League().Selected_Index, -1);
        EXPECT_EQ(f.League().Selected_Player, QString());
        EXPECT_EQ(f.League().Selected_Salary, -1.0f);
        EXPECT_EQ(f.League().Selected_Contract, -1);
    }
    {
        // A refused salary: the contract is not written over it and nothing is shown as changed.
        Roster_Fixture f;
        f.Open_Player_Database();
        f.League().Roster_Salary_Option = 4;
        f.Contracts = {{15.0f, 3}};
        auto writer = Grid_Hooks::Roster_Update_Table;
        Grid_Hooks::Roster_Update_Table = [writer](int64_t p, const QString &column, const QString &value) {
            writer(p, column, value);
            Variables_Module::BasketballDB->Execute(QStringLiteral("UPDATE Missing SET Salary = 1"));
        };
        f.Press_Money();
        EXPECT_EQ(f.Log, (QStringList{QStringLiteral("contract pop-up 101 Nash 12.5 2"),
                                      QStringLiteral("write 101 Salary 15")}));
        EXPECT_EQ(f.Grid().Cell(8, 3), QStringLiteral("$12"));
        EXPECT_EQ(f.League().Selected_Contract, -1);
    }
    {
        // A salary without a contract writes nothing; the fields are reset all the same.
        Roster_Fixture f;
        f.Open_Player_Database();
        f.League().Roster_Salary_Option = 4;
        f.Contracts = {{0.0f, 0}};
        f.Press_Money();
        EXPECT_EQ(f.Log.size(), 1);
        EXPECT_EQ(f.League().Selected_Contract, -1);
        EXPECT_EQ(f.League().Selected_Salary, -1.0f);
    }
}

} // namespace
