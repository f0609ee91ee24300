#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box_roster.h"
#include "list_box_test_support.h"
#include "support/loaded_league.h"
#include "data/league_class.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A loaded league of two teams, loaded by the league load. Player 5 holds team
// 2's first pick (slot 8, status 2, salary 12, contract 2). The rosters grid is
// 200 pixels wide: labels 50, then per team a hidden option column and a
// 100-pixel name column; player 5 stands in row 8 of team 2 (column 4). The
// pickers answer through the scripted pickers; the grid's notifications go to Log.
class ListBoxRosterTest : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(2)));
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 5, Slot = 8, Keeper = "
                                                    "2, Salary = 12, Contract = 2 WHERE Overall = "
                                                    "(SELECT MIN(Overall) FROM Rosters WHERE Owner = 2)")));
        League().Bid_Format = QStringLiteral("$#,##0");
        for (int i = 1; i <= 4; ++i)
            League().Contracts[size_t(i)] = QStringLiteral("C%1").arg(i);
        League().Initializing = false;

        W = std::make_unique<Grid_Test::Window<ListBoxRoster>>(200, 300);
        ListBoxRoster &g = Grid();
        g.SetColumnCount(5);
        g.SetColumnWidths(QStringLiteral("50,0,100,0,100"));
        g.SetScrollBarHorizontal(false);
        for (int r = 0; r < 10; ++r)
            g.AddRow(QStringList());
        g.SetCell(8, 4, QStringLiteral("Player 5"));
        g.SetCellTag(8, 4, 5);
        g.SetCell(8, 3, QStringLiteral("$12"));
        g.SetCellTag(8, 3, QVariant::fromValue(ListBoxIntegerArray{2, 5, 1}));
        g.MyRow = 8;
        g.MyCol = 4;
        g.DragIndexStart = 5;
        g.intValueColWidth = 30;
        QObject::connect(&g, &ListBoxRoster::Roster_Changed,
                         [this] { Log << QStringLiteral("roster changed"); });
        QObject::connect(&g, &ListBoxRoster::Player_Removed,
                         [this] { Log << QStringLiteral("player removed"); });
        Test_Support::Messages().Clear();
    }

    ListBoxRoster &Grid() { return **W; }
    // A press on the name, well right of the money area; one on the money area.
    bool Press_Name() { return Grid().PerformRosterAction(170 + 30, 0, 8, 4); }
    bool Press_Money() { return Grid().PerformRosterAction(160, 0, 8, 4); }
    // A column of player 5's pick, as text.
    QString Stored(const char *column)
    {
        return Shared()
            .Scalar(QStringLiteral(
                        "SELECT %1 FROM Rosters WHERE Overall = (SELECT MIN(Overall) FROM Rosters WHERE "
                        "Owner = 2)")
                        .arg(QLatin1String(column)))
            .toString();
    }
    // Every write of that column of Rosters fails from now on.
    void Refuse_Writes_Of(const char *column)
    {
        ASSERT_TRUE(
            Shared().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF %1 ON Rosters "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(QLatin1String(column))));
    }
    static Test_Support::Scripted_Pickers &Pickers() { return Test_Support::Pickers(); }

    std::unique_ptr<Grid_Test::Window<ListBoxRoster>> W;
    QStringList Log;
};

TEST_F(ListBoxRosterTest, HitTestOfTheMoneyArea)
{
    struct Case {
        int64_t X;
        int ScrollX;
        bool Money;
    };
    // The pressed team's name column starts at 150; the money area runs to 150 + 30 + 6.
    const Case cases[] = {{150, 0, true},  {186, 0, true},  {187, 0, false},
                          {149, 0, false}, {146, 40, true}, {147, 40, false}};
    League().Roster_Salary_Option = 1; // the money area then does nothing at all
    for (const Case &c : cases) {
        Pickers().Clear();
        Grid().SetScrollPositionX(c.ScrollX);
        ASSERT_EQ(Grid().ScrollPositionX(), c.ScrollX);
        EXPECT_FALSE(Grid().PerformRosterAction(c.X, 0, 8, 4));
        EXPECT_EQ(Pickers().Asked.isEmpty(), c.Money) << "x " << c.X << " scrolled " << c.ScrollX;
    }
}

TEST_F(ListBoxRosterTest, AStatusIsWrittenToThePickAndTheCellTagThenTheFiguresFollow)
{
    Pickers().Statuses = {3};
    EXPECT_FALSE(Press_Name());
    EXPECT_EQ(Pickers().Asked, QStringList{QStringLiteral("Roster_Status 5")});
    EXPECT_EQ(Stored("Keeper"), QStringLiteral("3"));
    EXPECT_EQ(Grid().CellTag(8, 3).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{3, 5, 1}));
    EXPECT_EQ(Variables_Module::RosterInfo, (std::array<int64_t, 3>{3, 5, 1}));
    EXPECT_EQ(Log, QStringList{QStringLiteral("roster changed")});
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ListBoxRosterTest, AClosedStatusPickerChangesNothingButStillRefreshes)
{
    EXPECT_FALSE(Press_Name());
    EXPECT_EQ(Stored("Keeper"), QStringLiteral("2"));
    EXPECT_EQ(Grid().CellTag(8, 3).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{2, 5, 1}));
    EXPECT_EQ(Log, QStringList{QStringLiteral("roster changed")});
}

TEST_F(ListBoxRosterTest, TakingThePlayerOffEmptiesThePickAndTheSlot)
{
    Pickers().Statuses = {-1};
    EXPECT_FALSE(Press_Name());
    EXPECT_EQ(Stored("Player_Index"), QStringLiteral("0"));
    for (int column : {3, 4}) {
        EXPECT_EQ(Grid().Cell(8, column), QString());
        EXPECT_FALSE(Grid().CellTag(8, column).isValid());
    }
    EXPECT_EQ(Log, (QStringList{QStringLiteral("player removed"), QStringLiteral("roster changed")}));
}

TEST_F(ListBoxRosterTest, FailuresAreReportedOnceAndSkipTheRefresh)
{
    {
        // A refused write: the writer's own message, nothing shown as changed.
        Refuse_Writes_Of("Keeper");
        Pickers().Statuses = {4};
        EXPECT_FALSE(Press_Name());
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in DB_Functions.Roster_Update_Table")});
        EXPECT_EQ(Stored("Keeper"), QStringLiteral("2"));
        EXPECT_EQ(Grid().CellTag(8, 3).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{2, 5, 1}));
        EXPECT_TRUE(Log.isEmpty());
        ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TRIGGER temp.refuse")));
    }
    {
        // A cell that holds no roster information: the routine's own message.
        Test_Support::Messages().Clear();
        Grid().SetCellTag(8, 3, 17);
        Pickers().Statuses = {4};
        EXPECT_FALSE(Press_Name());
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in ListBoxRoster.PerformRosterAction")});
        EXPECT_EQ(Stored("Keeper"), QStringLiteral("4")) << "the write made stays";
        EXPECT_TRUE(Log.isEmpty());
    }
    {
        // An owner that took the picker away.
        Test_Support::Messages().Clear();
        Grid().Roster_Events.Select_Status_Window = nullptr;
        EXPECT_FALSE(Press_Name());
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in ListBoxRoster.PerformRosterAction")});
    }
}

TEST_F(ListBoxRosterTest, SalaryPicker)
{
    EXPECT_FALSE(Press_Money());
    EXPECT_EQ(Pickers().Asked, QStringList{QStringLiteral("Salary 5")});
    EXPECT_TRUE(Log.isEmpty()) << "a closed salary picker recomputes nothing";
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$12"));

    Pickers().Salaries = {0.0f};
    EXPECT_FALSE(Press_Money());
    EXPECT_EQ(Stored("Salary"), QStringLiteral("0"));
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$0"));
    EXPECT_EQ(Log, QStringList{QStringLiteral("roster changed")});

    League().Bid_Format = QStringLiteral("$#,##0.00");
    Pickers().Salaries = {23.5f};
    Press_Money();
    EXPECT_EQ(Stored("Salary"), QStringLiteral("23.5"));
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$23.50"));

    // An owner's own picker takes the port's place.
    Grid().Roster_Events.Select_Salary_Window = [](int64_t) { return std::optional<float>(7.0f); };
    Press_Money();
    EXPECT_EQ(Stored("Salary"), QStringLiteral("7"));
}

TEST_F(ListBoxRosterTest, SalaryAndContractPicker)
{
    League().Roster_Salary_Option = 4;
    Pickers().Terms = {Dialogs::Salary_Contract{15.0f, 3}};
    EXPECT_FALSE(Press_Money());
    ASSERT_EQ(Pickers().Terms_Asked.size(), 1u);
    const Dialogs::Terms_Request &asked = Pickers().Terms_Asked[0];
    EXPECT_EQ(asked.Player, 5);
    EXPECT_EQ(asked.Player_Name, QStringLiteral("Player 5"));
    EXPECT_EQ(asked.Current.Salary, 12.0f);
    EXPECT_EQ(asked.Current.Contract, 2);
    EXPECT_EQ(Stored("Salary"), QStringLiteral("15"));
    EXPECT_EQ(Stored("Contract"), QStringLiteral("3"));
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$15C3"));
    EXPECT_EQ(Log, QStringList{QStringLiteral("roster changed")});

    // A refused salary: the contract is not written over it and nothing is shown as changed.
    Log.clear();
    Refuse_Writes_Of("Salary");
    Pickers().Terms = {Dialogs::Salary_Contract{20.0f, 4}};
    Press_Money();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in DB_Functions.Roster_Update_Table")});
    EXPECT_EQ(Stored("Contract"), QStringLiteral("3"));
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$15C3"));
    EXPECT_TRUE(Log.isEmpty());

    // A refused contract: the salary written before it is taken back.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TRIGGER temp.refuse")));
    Test_Support::Messages().Clear();
    Refuse_Writes_Of("Contract");
    Pickers().Terms = {Dialogs::Salary_Contract{20.0f, 4}};
    Press_Money();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in DB_Functions.Roster_Update_Table")});
    EXPECT_EQ(Stored("Salary"), QStringLiteral("15"));
    EXPECT_EQ(Stored("Contract"), QStringLiteral("3"));
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$15C3"));
    EXPECT_TRUE(Log.isEmpty());

    // A salary without a contract is stored; the contract stays.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TRIGGER temp.refuse")));
    Pickers().Terms = {Dialogs::Salary_Contract{9.0f, 0}};
    Press_Money();
    EXPECT_EQ(Stored("Salary"), QStringLiteral("9"));
    EXPECT_EQ(Stored("Contract"), QStringLiteral("3"));
    EXPECT_EQ(Grid().Cell(8, 3), QStringLiteral("$9C3"));
    EXPECT_EQ(Log, QStringList{QStringLiteral("roster changed")});

    // Cancel (no answer) and a cancelled salary with no contract write nothing.
    Log.clear();
    Pickers().Terms = {std::nullopt, Dialogs::Salary_Contract{-1.0f, 0}};
    Press_Money();
    Press_Money();
    EXPECT_EQ(Stored("Salary"), QStringLiteral("9"));
    EXPECT_TRUE(Log.isEmpty());
}

} // namespace
