/*
 * Checks how each team's salary totals, value totals and slot counts follow from roster statuses,
 * the bench and reserve flags and the season's statistics table. The status-group tests compare
 * code lists as text; the roster tests query a small league whose sums can be done by hand.
 * By_Team turns a result into a map by team, so a team the query leaves out is missing and not
 * zero. League, connection and message list are global, so the order of setting flags, querying
 * and breaking something matters within a test.
 */
#include "money_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/roster_money.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <map>
#include <optional>
#include <vector>

namespace {

using Money_Fixture::League;

// Reads one numeric column into a map keyed by MyOwner. An absent result yields an empty map, just
// as a result without rows does, so a failed query shows up as at(1) throwing or count() giving 0.
// Should a team come twice, its last row wins.
std::map<int64_t, double> By_Team(const std::optional<Db::RecordSet> &rs, const QString &column)
{
    std::map<int64_t, double> totals;
    if (!rs)
        return totals;
    // The parameter is const, so the walk moves the cursor of a local record set.
    Db::RecordSet rows = *rs;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        totals[rows.Int(QStringLiteral("MyOwner"))] = rows.Double(column);
    return totals;
}

TEST(StatusGroups, FlagsChooseTheCodesInTheirFixedOrder)
{
    League league;
    // The lists are compared as whole texts, so a code in the wrong place fails as much as a
    // missing one. Bench alone gives (1,2,5,6,8) for salaries, with 5 put before 6, but
    // (1,2,4,8,5,6) for values, with both codes put at the end.
    struct Case {
        bool bench, reserve;
        const char *salary, *value;
    } cases[] = {
        {false, false, "(1,2,6,8)", "(1,2,4,8)"},
        {true, false, "(1,2,5,6,8)", "(1,2,4,8,5,6)"},
        {false, true, "(1,2,7,6,8)", "(1,2,4,8,7)"},
        {true, true, "(1,2,5,7,6,8)", "(1,2,4,8,5,6,7)"},
    };
    LeagueClass &info = *Global_Module::League_Info;
    for (const Case &c : cases) {
        // The salary list follows the budget flags only, the value list the totals flags only.
        info.Roster_Position_Budget[11] = c.bench;
        info.Roster_Position_Budget[12] = c.reserve;
        // With the totals flags off, the value list must stay at its base whatever the budget
        // flags are.
        info.Roster_Position_Totals[11] = false;
        info.Roster_Position_Totals[12] = false;
        EXPECT_EQ(Value_Module::Get_Salary_Group(), QLatin1String(c.salary));
        EXPECT_EQ(Value_Module::Get_Value_Group(), QStringLiteral("(1,2,4,8)"));
        // The budget flags must go off before the second half, or the salary list would still
        // carry the 5 or 7 of the first half.
        info.Roster_Position_Budget[11] = false;
        info.Roster_Position_Budget[12] = false;
        info.Roster_Position_Totals[11] = c.bench;
        info.Roster_Position_Totals[12] = c.reserve;
        EXPECT_EQ(Value_Module::Get_Salary_Group(), QStringLiteral("(1,2,6,8)"));
        EXPECT_EQ(Value_Module::Get_Value_Group(), QLatin1String(c.value));
    }
}

// Without a league the two list builders fail differently: the salary list reports the error and
// returns an empty string, while the value list lets the exception through to its caller.
TEST(StatusGroups, SalaryGroupWithoutLeagueReportsAndGivesNothing)
{
    Test_Support::Messages().Clear();
    Global_Module::League_Info.reset();
    EXPECT_EQ(Value_Module::Get_Salary_Group(), QString());
    EXPECT_TRUE(Test_Support::Messages().Contains(QStringLiteral("Error in Value_Module.Get_Salary_Group")));
    EXPECT_THROW(Value_Module::Get_Value_Group(), std::exception) << "no handler of its own";
}

// Team 1 holds one player of every counted status; team 2 only an unfrozen and
// a topper player; team 3 a drafted player without statistics for the season.
class RosterMoneyTest : public ::testing::Test {
protected:
    // Sets up the sums used below. Team 1's players carry statuses 1, 2, 4, 8, 6, 5 and 7 in that
    // order. Values differ from salaries in total and one of them is negative, so a wrong column
    // or a dropped negative shows.
    void SetUp() override
    {
        Test_Support::Messages().Clear();
        struct Row {
            int64_t player, owner, keeper;
            double salary, value;
            int64_t slot;
        } rows[] = {
            {1, 1, 1, 10, 20, 7}, {2, 1, 2, 15, 12, 8}, {3, 1, 4, 5, 8, 9},
            {4, 1, 8, 6, -2, 10}, {5, 1, 6, 3, 2, 17},  {6, 1, 5, 4, 3, 18},
            {7, 1, 7, 2, 1, 19},  {8, 2, 0, 30, 30, 7}, {9, 2, 3, 40, 40, 8},
        };
        for (const Row &r : rows) {
            league.Add_Player(r.player, r.value);
            league.Roster(r.player, r.owner, r.keeper, r.salary, r.slot);
        }
        // Player 10 has a salary of 7 but no statistics row, which tells the queries that need the
        // season table from those that read the rosters alone.
        league.Add_Player_Without_Stats(10);
        league.Roster(10, 3, 2, 7, 7);
        league.Roster(0, 4, 0, 0, 0); // an open pick
    }
    League league;
};

TEST_F(RosterMoneyTest, SalaryAndValueTotalsFollowTheFlags)
{
    // Base salary takes statuses 1, 2, 8 and 6: 10 + 15 + 6 + 3 = 34. Base value takes statuses 1,
    // 2, 4 and 8: 20 + 12 + 8 - 2 = 38. With every flag on, salary adds 4 for status 5 and 2 for
    // status 7, giving 40; value adds 3, 2 and 1 for statuses 5, 6 and 7, giving 44.
    struct Case {
        bool benchBudget, reserveBudget, benchTotals, reserveTotals;
        double salary1, value1;
    } cases[] = {
        // keeper 10 + drafted 15 + arbitration 6 + bench paid 3; no cost never costs.
        {false, false, false, false, 34, 38},
        {true, false, false, false, 38, 38},
        {false, true, false, false, 36, 38},
        // bench totals add bench (3) and bench paid (2); reserve totals add 1.
        {false, false, true, false, 34, 43},
        {true, true, true, true, 40, 44},
    };
    LeagueClass &info = *Global_Module::League_Info;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.benchBudget << c.reserveBudget << c.benchTotals << c.reserveTotals);
        info.Roster_Position_Budget[11] = c.benchBudget;
        info.Roster_Position_Budget[12] = c.reserveBudget;
        info.Roster_Position_Totals[11] = c.benchTotals;
        info.Roster_Position_Totals[12] = c.reserveTotals;
        const auto salary = By_Team(Value_Module::Query_All_Salary(QStringLiteral("bstats")), "Salary_Total");
        const auto value = By_Team(Value_Module::Query_All_Value(QStringLiteral("bstats")), "Value_Total");
        // Takes no table prefix. It must agree with the season salary for team 1, whose players
        // all have statistics, and differ from it for team 3.
        const auto teamSalary = By_Team(Value_Module::Query_Team_Salary(), "Salary_Total");
        EXPECT_DOUBLE_EQ(salary.at(1), c.salary1);
        EXPECT_DOUBLE_EQ(value.at(1), c.value1) << "negative values are summed as they are";
        EXPECT_DOUBLE_EQ(teamSalary.at(1), c.salary1);
        // Statuses 0 and 3 are in neither list, so team 2 must have no row at all, rather than a
        // total of 0.
        EXPECT_FALSE(salary.count(2) || value.count(2) || teamSalary.count(2))
            << "topper and unfrozen count nowhere";
        EXPECT_FALSE(salary.count(3) || value.count(3)) << "no statistics row, no season totals";
        EXPECT_DOUBLE_EQ(teamSalary.at(3), 7) << "the roster-only salary counts him";
        EXPECT_FALSE(teamSalary.count(4));
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(RosterMoneyTest, SlotCountsIgnoreTheFlagsAndKeepToTheRange)
{
    // Both queries must give the same counts for the same range. From 7 to 16 team 1 has slots 7,
    // 8, 9 and 10 filled, which makes 4; from 17 to 19 it has the other three.
    for (auto query : {&Value_Module::Query_Active_Slots, &Value_Module::Query_Reserve_Slots}) {
        const auto active = By_Team(query(7, 16), "Slot_Total");
        EXPECT_EQ(active.at(1), 4) << "keeper, drafted, no cost and arbitration";
        EXPECT_EQ(active.at(3), 1) << "a player without statistics still fills his slot";
        EXPECT_FALSE(active.count(2));
        EXPECT_FALSE(active.count(4)) << "an open pick fills nothing";
        EXPECT_EQ(By_Team(query(17, 19), "Slot_Total").at(1), 3);
        // Bounds the wrong way round give a result that is present but empty, unlike the absent
        // result of a failed query.
        const std::optional<Db::RecordSet> inverted = query(16, 7);
        ASSERT_TRUE(inverted);
        EXPECT_TRUE(inverted->IsEmpty());
    }
}

// The one grouped pass gives each team what the queries of their own give,
// with the same teams missing; the separate queries are the reference.
TEST_F(RosterMoneyTest, TeamFiguresOfOnePassAreThoseOfTheSeparateQueries)
{
    league.Roster(77, 3, 1, 9, 8); // a player gone from Players and from the season
    LeagueClass &info = *Global_Module::League_Info;
    // The order in a row is bench budget, reserve budget, bench totals, reserve totals.
    const bool flags[][4] = {
        {false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const auto &f : flags) {
        SCOPED_TRACE(testing::Message() << f[0] << f[1] << f[2] << f[3]);
        info.Roster_Position_Budget[11] = f[0];
        info.Roster_Position_Budget[12] = f[1];
        info.Roster_Position_Totals[11] = f[2];
        info.Roster_Position_Totals[12] = f[3];
        const auto teams = Value_Module::Query_Team_Figures();
        ASSERT_TRUE(teams);
        // Keyed by team so that the comparison depends neither on the order of the result nor on a
        // team being in it.
        std::map<int64_t, Value_Module::Team_Figures> by_team;
        for (const auto &t : *teams)
            by_team[t.Team] = t;
        const auto salary = By_Team(Value_Module::Query_All_Salary(QStringLiteral("bstats")), "Salary_Total");
        const auto value = By_Team(Value_Module::Query_All_Value(QStringLiteral("bstats")), "Value_Total");
        const auto rosterSalary = By_Team(Value_Module::Query_Team_Salary(), "Salary_Total");
        // Groups 0 to 7 are the active ones, 8 is the bench and 9 the reserve. The range runs from
        // the start of the first group to the end of the last, so one count covers all active
        // groups.
        auto slots = [&](size_t first, size_t last) {
            return By_Team(
                Value_Module::Query_Active_Slots(info.Roster_Start.at(first), info.Roster_End.at(last)),
                "Slot_Total");
        };
        const auto active = slots(0, 7), bench = slots(8, 8), reserve = slots(9, 9);
        // Teams without figures are compared too: team 2 holds uncounted statuses and team 4 just
        // an open pick. A team missing from the pass stands as a default Team_Figures, which must
        // mean no sums and no filled slots.
        for (int64_t team = 1; team <= 4; ++team) {
            SCOPED_TRACE(testing::Message() << "team " << team);
            const Value_Module::Team_Figures t =
                by_team.count(team) ? by_team[team] : Value_Module::Team_Figures{};
            // The Has flags tell a missing total from a total of 0, which the sum alone cannot do.
            EXPECT_EQ(t.Has_Salary, salary.count(team) == 1);
            EXPECT_DOUBLE_EQ(t.Salary, salary.count(team) ? salary.at(team) : 0.0);
            EXPECT_EQ(t.Has_Value, value.count(team) == 1);
            EXPECT_DOUBLE_EQ(t.Value, value.count(team) ? value.at(team) : 0.0);
            EXPECT_EQ(t.Has_Roster_Salary, rosterSalary.count(team) == 1);
            EXPECT_DOUBLE_EQ(t.Roster_Salary, rosterSalary.count(team) ? rosterSalary.at(team) : 0.0);
            EXPECT_EQ(double(t.Active), active.count(team) ? active.at(team) : 0.0);
            EXPECT_EQ(double(t.Bench), bench.count(team) ? bench.at(team) : 0.0);
            EXPECT_EQ(double(t.Reserve), reserve.count(team) ? reserve.at(team) : 0.0);
        }
        // Player 10's salary of 7 plus player 77's 9.
        EXPECT_DOUBLE_EQ(by_team.at(3).Roster_Salary, 16) << "the roster alone counts the missing player";
        EXPECT_EQ(by_team.at(3).Active, 1) << "a player missing from Players fills no slot";
    }
    EXPECT_FALSE(Value_Module::Query_Team_Figures().value().empty());
    // Comes last, because changing the year leaves the season queries without a table.
    Global_Module::Current_Year = 2031; // a season without its table
    EXPECT_FALSE(Value_Module::Query_Team_Figures()) << "a refused pass gives nothing";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// The figures are read again after every change of what they come from: a
// write of this connection, a write taken back after a read inside its
// transaction, another connection's commit and a season table replaced. A
// write that touches none of it (the inflated values) leaves them as read.
TEST_F(RosterMoneyTest, TeamFiguresFollowEveryChangeOfWhatTheyAreReadFrom)
{
    Db::Database &db = league.Db();
    // Gives one team's figures, or default ones if the team is missing. ASSERT macros need a
    // function that returns void, so a failed read is recorded with ADD_FAILURE and the default is
    // returned.
    auto figures = [](int64_t team) {
        Value_Module::Team_Figures found;
        const std::optional<std::vector<Value_Module::Team_Figures>> teams =
            Value_Module::Query_Team_Figures();
        if (!teams) {
            ADD_FAILURE() << "the team figures could not be read";
            return found;
        }
        for (const Value_Module::Team_Figures &t : *teams)
            if (t.Team == team)
                found = t;
        return found;
    };
    // This first read gives the module figures it could hold on to; the later reads then show
    // whether a change makes it read again.
    EXPECT_DOUBLE_EQ(figures(3).Roster_Salary, 7);
    ASSERT_TRUE(db.Execute(QStringLiteral("UPDATE Rosters SET Salary = 8 WHERE Player_Index = 10")));
    EXPECT_DOUBLE_EQ(figures(3).Roster_Salary, 8);

    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(db.Execute(QStringLiteral("UPDATE Rosters SET Salary = 9 WHERE Player_Index = 10")));
    // The read inside the transaction must see its 9. After the rollback the file holds 8 again,
    // so figures kept from this read would be out of date.
    EXPECT_DOUBLE_EQ(figures(3).Roster_Salary, 9);
    ASSERT_TRUE(db.Rollback());
    EXPECT_DOUBLE_EQ(figures(3).Roster_Salary, 8) << "the taken-back write is not kept";

    {
        // SQLite gives the path of the attached league file, and a second connection opens it
        // directly. Its write does not pass through db, so db has to notice the change in the
        // file. The block ends that connection before the next read.
        Db::Database other;
        ASSERT_TRUE(other.Open(QString::fromUtf8(sqlite3_db_filename(db.Handle(), "LeagueDB"))));
        ASSERT_TRUE(other.Execute(QStringLiteral("UPDATE Rosters SET Salary = 11 WHERE Player_Index = 10")));
    }
    EXPECT_DOUBLE_EQ(figures(3).Roster_Salary, 11) << "another connection's commit";

    // The write handed to the helper changes Inflated and leaves Value alone, so team 1's total
    // must be the same before and after. The helper's result tells whether the write succeeded.
    const double value = figures(1).Value;
    EXPECT_TRUE(Value_Module::Keep_Team_Figures_Across(
        [&] { return db.Execute(QStringLiteral("UPDATE bstats2021 SET Inflated = Value * 2")); }));
    EXPECT_DOUBLE_EQ(figures(1).Value, value);
    // The new table takes the old name but holds doubled values, so figures kept from before would
    // show the single total.
    ASSERT_TRUE(db.Execute(QStringLiteral("ALTER TABLE bstats2021 RENAME TO Old_Season")));
    ASSERT_TRUE(db.Execute(
        QStringLiteral("CREATE TABLE bstats2021 AS SELECT StatIndex, Value * 2 AS Value FROM Old_Season")));
    EXPECT_DOUBLE_EQ(figures(1).Value, 2 * value) << "a season table made anew";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(RosterMoneyTest, RejectedStatementGivesNoRecordSetAndNoMessage)
{
    // No table goes by this prefix, so the statement is refused. The caller learns of it from the
    // absent result alone.
    EXPECT_FALSE(Value_Module::Query_All_Value(QStringLiteral("nostats")));
    EXPECT_FALSE(Value_Module::Query_All_Salary(QStringLiteral("nostats")));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(RosterMoneyTest, MissingConnectionIsReportedByEachQuery)
{
    // A missing connection, unlike a refused statement, is reported by each query under its own
    // name. The list is compared whole, so the calls must run in the order of the expected texts
    // and report once each.
    Variables_Module::BasketballDB.reset();
    EXPECT_FALSE(Value_Module::Query_Active_Slots(7, 16));
    EXPECT_FALSE(Value_Module::Query_Reserve_Slots(7, 16));
    EXPECT_FALSE(Value_Module::Query_All_Salary(QStringLiteral("bstats")));
    EXPECT_FALSE(Value_Module::Query_All_Value(QStringLiteral("bstats")));
    EXPECT_FALSE(Value_Module::Query_Team_Salary());
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList({QStringLiteral("Error in Value_Module.Query_Active_Slots"),
                           QStringLiteral("Error in Value_Module.Query_Reserve_Slots"),
                           QStringLiteral("Error in Value_Module.Query_All_Salary"),
                           QStringLiteral("Error in Value_Module.Query_All_Value"),
                           QStringLiteral("Error in Value_Module.Query_Team_Salary")}));
}

} // namespace
