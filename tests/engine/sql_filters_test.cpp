/*
 * Checks the SQL text built from numbered filter choices, and runs the team conditions and choice
 * fragments against the fixture's database. Texts are compared exactly, spaces and letter case
 * included; running them as well catches a text that matches but is not valid SQL. Row counts then
 * show whom selected conditions let through. Much of the input comes from globals, namely
 * g_League_String, Flags_Selected and the switches in League_Info, which must be set before a
 * builder is called. The last test removes the league object to see how each routine reports the
 * failure.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/draft_module.h"
#include "engine/sql_filters.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

namespace Engine_Test {
namespace {

struct Text_Case {
    int64_t Choice;
    // In the team table a null pointer stands for All_Teams, which the test wraps in parentheses
    // before comparing.
    const char *Expected;
};

const char *const All_Teams =
    "NBA2021 IN (1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
    "28,29,30) OR LP = 1";

class Sql_Filters : public League_Fixture {};

TEST_F(Sql_Filters, NbaTeamConditions)
{
    // The list is pasted into the condition as it stands, so its spaces reappear in the expected
    // text and choice 39 simply gains ",31" at the end.
    Global_Module::g_League_String = QStringLiteral("1, 2, 3");
    // Choices 133, 134, 137 and 151 are 33, 34, 37 and 51 widened by team number 31. Choice 52 is
    // the pool without the LP alternative that 37 has. Numbers with no condition of their own,
    // such as 0, 43 and -1, fall back to "< 99".
    const std::vector<Text_Case> cases = {
        {5, "(NBA2021 = 5 )"},
        {30, "(NBA2021 = 30 )"},
        {31, "(NBA2021 = 31)"},
        {32, "(NBA2021 = 31)"},
        {33, "(NBA2021 BETWEEN 1 AND 15)"},
        {34, "(NBA2021 BETWEEN 16 AND 30)"},
        {35, nullptr},
        {36, nullptr},
        {37, "(NBA2021 IN (1, 2, 3) OR (LP = 1))"},
        {38, "(NBA2021 IN (1, 2, 3) OR (LP = 1))"},
        {50, "(NBA2021 IN (1, 2, 3) OR (LP = 1))"},
        {39, "(NBA2021 IN (1, 2, 3,31) OR (LP = 1))"},
        {40, "(NBA2021 IN (1, 2, 3,31) OR (LP = 1))"},
        {41, "(NBA2021 BETWEEN 1 AND 31 OR (LP = 1))"},
        {42, "(NBA2021 BETWEEN 1 AND 31 OR (LP = 1))"},
        {51, "(NBA2021 BETWEEN 1 AND 30)"},
        {52, "(NBA2021 IN (1, 2, 3))"},
        {55, "(NBA2021 BETWEEN 1 and 31)"},
        {133, "(NBA2021 BETWEEN 1 AND 15 OR NBA2021 = 31)"},
        {134, "(NBA2021 BETWEEN 16 AND 30 OR NBA2021 = 31)"},
        {137, "(NBA2021 IN (1, 2, 3) OR NBA2021 = 31 OR (LP = 1))"},
        {151, "(NBA2021 BETWEEN 1 AND 31)"},
        {0, "(NBA2021 < 99 OR (LP = 1))"},
        {43, "(NBA2021 < 99 OR (LP = 1))"},
        {-1, "(NBA2021 < 99 OR (LP = 1))"},
    };
    for (const Text_Case &c : cases) {
        const QString expected = c.Expected
                                     ? QString::fromLatin1(c.Expected)
                                     : QStringLiteral("(") + QLatin1String(All_Teams) + QStringLiteral(")");
        const QString condition = Global_Module::Filter_NBA_Team(c.Choice, 2021);
        EXPECT_EQ(condition, expected) << "choice " << c.Choice;
        // Every condition is valid SQL over the player table.
        Variables_Module::BasketballDB->Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE ") +
                                               condition);
        EXPECT_FALSE(Variables_Module::BasketballDB->Error()) << "choice " << c.Choice;
    }
    // The second argument supplies the year in the column name.
    EXPECT_EQ(Global_Module::Filter_NBA_Team(7, 2018), QStringLiteral("(NBA2018 = 7 )"));

    // Counts the players who pass a choice, so conditions can be compared by effect as well as by
    // text.
    auto count = [](int64_t choice) {
        return Variables_Module::BasketballDB
            ->Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE ") +
                     Global_Module::Filter_NBA_Team(choice, 2021))
            .toLongLong();
    };
    // The texts differ in "and" against "AND", but both must select the same 60 players.
    EXPECT_EQ(count(55), count(151));
    EXPECT_EQ(count(55), 60);
    EXPECT_EQ(count(37), 6) << "teams 1 to 3: two players each";

    // An empty pool: only pool-listed players pass 37, nobody passes 52.
    Global_Module::g_League_String = QStringLiteral("99");
    EXPECT_EQ(Global_Module::Filter_NBA_Team(37, 2021), QStringLiteral("(NBA2021 IN (99) OR (LP = 1))"));
    EXPECT_EQ(Global_Module::Filter_NBA_Team(52, 2021), QStringLiteral("(NBA2021 IN (99))"));
    // Player 9 is in no team of pool 99, so only the LP alternative can let him in: choice 37 then
    // counts 1, while 52 lacks that alternative and counts 0.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("UPDATE Players SET LP = 1 WHERE PlayerIndex = 9")));
    EXPECT_EQ(count(37), 1);
    EXPECT_EQ(count(52), 0);
}

TEST_F(Sql_Filters, DraftBoardChoicesFromThePoolAndTheFreeAgentSwitch)
{
    LeagueClass &l = *Global_Module::League_Info;
    struct Case {
        int64_t Pool;
        bool Free_Agents;
        int64_t Filter_Index;
        int64_t Grid_Pool;
    };
    // With the switch on, pools 33, 34, 37 and 51 move up by 100 to the variants that include team
    // number 31, while the single teams 5 and 30 stay as they are. Pools such as 0, 31, 35 and 99
    // become plain 37. The grid pool differs only for pool 37, which gives 37 or 39; the other
    // pools here give 35 or 41.
    const Case cases[] = {
        {5, false, 5, 35},   {5, true, 5, 41},    {30, true, 30, 41},  {33, false, 33, 35},
        {33, true, 133, 41}, {34, true, 134, 41}, {37, false, 37, 37}, {37, true, 137, 39},
        {51, false, 51, 35}, {51, true, 151, 41}, {0, false, 37, 35},  {31, true, 37, 41},
        {35, true, 37, 41},  {99, false, 37, 35},
    };
    for (const Case &c : cases) {
        // Both routines read the switch from the league object, so it is set before the two calls.
        l.Draft_Show_FA = c.Free_Agents;
        EXPECT_EQ(Draft_Module::Get_League_Filter_Index(c.Pool), c.Filter_Index)
            << c.Pool << " " << c.Free_Agents;
        EXPECT_EQ(Draft_Module::Calculate_Draft_Grid_Pool(c.Pool), c.Grid_Pool)
            << c.Pool << " " << c.Free_Agents;
    }
}

TEST_F(Sql_Filters, StatusConjunctOfTheDraftScreen)
{
    LeagueClass &l = *Global_Module::League_Info;
    struct Case {
        bool Regular, DL, AAA, Out;
        const char *Expected;
    };
    // Code 99 is in the list whatever is switched on, so IN never gets an empty list. The last two
    // rows use opposite pairs of switches, and their codes, 0,4 and 1,2,3,5,6,7, together make up
    // the full list of the second row.
    const Case cases[] = {
        {false, false, false, false, " AND Status IN (99)"},
        {true, true, true, true, " AND Status IN (0,1,2,3,4,5,6,7,99)"},
        {true, false, true, false, " AND Status IN (0,4,99)"},
        {false, true, false, true, " AND Status IN (1,2,3,5,6,7,99)"},
    };
    for (const Case &c : cases) {
        l.Draft_Show_Regular = c.Regular;
        l.Draft_Show_DL = c.DL;
        l.Draft_Show_AAA = c.AAA;
        l.Draft_Show_Out_NBA = c.Out;
        EXPECT_EQ(Draft_Module::Calculate_Draft_Grid_Status(), QString::fromLatin1(c.Expected));
    }
}

TEST_F(Sql_Filters, ChoiceTables)
{
    using Builder = QString (*)(int64_t);
    struct Table {
        const char *Name;
        // The builders share one signature, so a single loop can run them all through this
        // pointer.
        Builder Build;
        std::vector<Text_Case> Cases;
    };
    // Apart from position, a fragment is empty or starts with " AND ", ready to be appended to a
    // WHERE clause. An unknown choice adds no restriction: it gives an empty fragment, or LIKE '%'
    // for position. Owner choices from 3 to 32 mean the team two lower, so 14 gives owner 12. A
    // negative minimum is put in parentheses.
    const Table tables[] = {
        {"position",
         &Global_Module::Filter_Get_Position,
         {{1, "position LIKE '%PG%'"},
          {2, "position LIKE '%PG%' OR position LIKE '%SG%'"},
          {3, "position LIKE '%SG%'"},
          {4, "position LIKE '%SF%'"},
          {5, "position LIKE '%SF%' OR position LIKE '%PF%'"},
          {6, "position LIKE '%PF%'"},
          {7, "position LIKE '%CT%'"},
          {0, "position LIKE '%'"},
          {8, "position LIKE '%'"},
          {11, "position LIKE '%'"}}},
        {"player status",
         &Global_Module::Filter_Roster_Status,
         {{0, " AND Status IN (0, 1, 2, 3, 4, 5, 6, 7)"},
          {1, " AND Status IN (0, 1, 2, 3)"},
          {2, " AND Status IN (1, 2, 3)"},
          {3, " AND Status IN (4)"},
          {4, " AND Status IN (5, 6, 7)"},
          {5, ""},
          {-1, ""}}},
        {"owner",
         &Global_Module::Filter_Fantasy_Team,
         {{0, ""},
          {1, " AND (Owner > 0 AND Keeper NOT IN (0,3))"},
          {2, " AND (Owner IS NULL OR Keeper IN (0,3))"},
          {3, " AND Owner = 1"},
          {14, " AND Owner = 12"},
          {32, " AND Owner = 30"},
          {33, ""},
          {-2, ""}}},
        {"roster status",
         &Global_Module::Filter_Keeper_Status,
         {{0, " AND (MyKeeper = 99 or MyKeeper < 4)"},
          {1, " AND MyKeeper < 5"},
          {2, " AND MyKeeper = 99"},
          {3, " AND (MyKeeper = 99 or Keeper < 5)"},
          {4, " AND MyKeeper in (0,3,8,99)"},
          {5, " AND MyKeeper in (1,2,3,4,5,6)"},
          {6, ""}}},
        {"field-goal attempts",
         &Global_Module::Filter_FGA_Minimum,
         {{0, ""}, {1, " AND FGA >= 1"}, {250, " AND FGA >= 250"}, {-5, " AND FGA >= (-5)"}}},
    };
    // The query the screens build around these fragments.
    const QString base = QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT Players.*, Owner, Keeper, IFNULL(Keeper, 99) AS MyKeeper, 10 AS FGA, "
        "System_Flags||IFNULL(League_Flags.League_Flags,'') AS MyFlags FROM Players LEFT JOIN Rosters ON "
        "PlayerIndex = "
        "Rosters.Player_Index LEFT JOIN League_Flags ON PlayerIndex = League_Flags.Player_Index) WHERE "
        "(1=1)");
    // The LEFT JOIN in the base query keeps players without a roster row. Their Keeper is null, so
    // MyKeeper becomes 99, the value several roster status fragments look for.
    for (const Table &t : tables) {
        for (const Text_Case &c : t.Cases) {
            const QString fragment = t.Build(c.Choice);
            EXPECT_EQ(fragment, QString::fromLatin1(c.Expected)) << t.Name << " choice " << c.Choice;
            // A position fragment has no leading AND and may contain OR. AND binds tighter than
            // OR, so without parentheses "(1=1) AND a OR b" would let b through regardless of the
            // conditions before it.
            const bool bare = fragment.startsWith(QLatin1String("position"));
            // Only the error flag matters here; the count is discarded.
            Variables_Module::BasketballDB->Scalar(
                base + (bare ? QStringLiteral(" AND (") + fragment + QLatin1Char(')') : fragment));
            EXPECT_FALSE(Variables_Module::BasketballDB->Error()) << t.Name << " choice " << c.Choice;
        }
    }
    // Player 3 joins team 1 with keeper value 2, player 4 joins team 2 with 0. Of the 60 players,
    // choice 1 then finds player 3 alone, and choice 2 finds the 58 without an owner plus player
    // 4, because it accepts keeper values 0 and 3.
    Place(3, 1, 9, 2);
    Place(4, 2, 9, 0);
    auto owned = [&](int64_t choice) {
        return Variables_Module::BasketballDB->Scalar(base + Global_Module::Filter_Fantasy_Team(choice))
            .toLongLong();
    };
    EXPECT_EQ(owned(1), 1);
    EXPECT_EQ(owned(2), 59) << "an unfrozen player is available";
    EXPECT_EQ(owned(4), 1) << "team 2";
}

TEST_F(Sql_Filters, FlagConjunct)
{
    auto &flags = Global_Module::Flags_Selected;
    EXPECT_EQ(Global_Module::Get_Flags_Filter(true), QString());
    // Flag n stands for the nth letter, so 1 is A, 3 is C and 10 is J. Passing true joins the
    // tests with OR and adds Z, so a player flagged Z passes too; passing false joins them with
    // AND and closes with the neutral 1=1.
    flags[1] = flags[3] = true;
    EXPECT_EQ(Global_Module::Get_Flags_Filter(true),
              QStringLiteral(" AND (MyFlags LIKE ('%A%') OR MyFlags LIKE ('%C%') OR MyFlags LIKE ('%Z%'))"));
    EXPECT_EQ(Global_Module::Get_Flags_Filter(false),
              QStringLiteral(" AND (MyFlags LIKE ('%A%') AND MyFlags LIKE ('%C%') AND 1=1)"));
    flags.fill(false);
    flags[10] = true;
    EXPECT_EQ(Global_Module::Get_Flags_Filter(true),
              QStringLiteral(" AND (MyFlags LIKE ('%J%') OR MyFlags LIKE ('%Z%'))"));
    // The selection is global, so it is cleared for the tests that follow.
    flags.fill(false);
}

TEST_F(Sql_Filters, MissingLeagueObject)
{
    Global_Module::League_Info.reset();
    // These two routines turn the missing object into 0 or an empty string plus a message.
    // Get_League_Filter_Index lets the exception out instead, and it is called after the message
    // list has been compared.
    EXPECT_EQ(Draft_Module::Calculate_Draft_Grid_Pool(37), 0);
    EXPECT_EQ(Draft_Module::Calculate_Draft_Grid_Status(), QString());
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList({QStringLiteral("Error in Draft_Module.Calculate_Draft_Grid_Pool"),
                           QStringLiteral("Error in Draft_Module.Calculate_Draft_Grid_Status")}));
    EXPECT_ANY_THROW(Draft_Module::Get_League_Filter_Index(37)) << "its caller reports the failure";
    Global_Module::League_Info = std::make_unique<LeagueClass>();
}

} // namespace
} // namespace Engine_Test
