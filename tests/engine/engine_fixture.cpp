/*
 * Builds the twelve-team league the engine tests run on and gives them direct SQL access to it.
 * SetUp calls Rebuild, which creates a league file, adjusts it, loads it and checks the figures
 * that tests rely on. Place changes the Rosters table without the engine, so a starting state does
 * not depend on the code under test. Row_Of_Overall and Rows_Of_Player read the stored result,
 * Open_Pick works out what an untouched pick should contain, and Dump gives a snapshot for
 * comparing before and after.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/league_defaults.h"
#include "data/league_load.h"
#include "data/league_schema.h"
#include "engine/roster_positions.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <ostream>

namespace Engine_Test {

namespace {

// Used both to create the league and for the snake arithmetic in Open_Pick, so the two cannot
// disagree; many tests also write out pick numbers that hold for twelve teams alone.
constexpr int64_t Teams = 12;

// League tables and the Players table are both reached through this one connection.
Db::Database &DB()
{
    return *Variables_Module::BasketballDB;
}

// A failed ASSERT leaves just this function: the caller runs on, with the failure recorded.
void Exec(const QString &sql)
{
    ASSERT_TRUE(DB().Execute(sql)) << sql.toStdString() << ": " << DB().ErrorMessage().toStdString();
}

} // namespace

// Positions 1 to 10 are active slots, 11 is the bench and 12 the reserves. The standard layout
// gives 9 + 3 + 2 = 14.
void Apply_Layout(const Layout &layout)
{
    LeagueClass &l = *Global_Module::League_Info;
    l.Roster_Positions = layout;
    // Takes no argument, so the layout has to be stored in League_Info first.
    Global_Module::Set_Roster_Position_Length();
    l.Active_Team = 0;
    for (size_t k = 1; k <= 10; ++k)
        l.Active_Team += layout[k];
    l.Roster_Size_Active = l.Active_Team;
    l.Bench_Team = layout[11];
    l.Reserves_Team = layout[12];
    l.Roster_Size_Team = l.Roster_Size_Active + l.Bench_Team + l.Reserves_Team;
}

// GoogleTest finds this by its name and namespace when a comparison fails. It prints each column,
// since == compares each column and any of them may be the one that differs.
void PrintTo(const Pick_Row &r, std::ostream *os)
{
    *os << "{row " << r.MyRowID << " player " << r.Player_Index << " slot " << r.Slot << " keeper "
        << r.Keeper << " contract " << r.Contract << " overall " << r.Overall << " original " << r.Original
        << " round " << r.Round << " owner " << r.Owner << " owner_trade " << r.Owner_Trade << " pick "
        << r.Pick << " salary " << r.Salary << " value " << r.ActualValue << " inflation " << r.Inflation
        << " flag " << r.Flag << " skip " << r.Skip << "}";
}

void League_Fixture::SetUp()
{
    Test_Support::Loaded_League::SetUp();
    // The flags are global, so a selection made by an earlier test would otherwise still be in
    // force.
    Global_Module::Flags_Selected.fill(false);
    Rebuild(Standard_Layout);
}

void League_Fixture::Rebuild(const Layout &layout, int64_t draftType)
{
    // Team short names "T1".."T12" and budgets 201..212, for the tests to tell apart.
    static int builds = 0;
    // The counter lives as long as the test program, so tests that rebuild in a loop never use a
    // league name twice.
    const QString name = QStringLiteral("Engine League %1").arg(++builds);
    // The names and budgets are changed in the file before Load reads it, so the loaded league
    // object shows them too.
    Load(Make_League(Test_Support::Answers(Teams, layout, draftType, name), [](Db::Database &league) {
        ASSERT_TRUE(league.Execute(
            QStringLiteral("UPDATE Rotis_Teams SET ShortName = 'T' || MyIndex, Budget = 200 + MyIndex")));
    }));
    LeagueClass &l = *Global_Module::League_Info;
    l.Initializing = false;
    // These checks stop a changed league creation here, with a clear message, before it shows up
    // as wrong statuses or pick numbers in many tests.
    ASSERT_EQ(l.Number_Teams, Teams);
    ASSERT_EQ(l.Roster_Positions, layout);
    ASSERT_EQ(l.Default_Status, (std::array<int64_t, 4>{0, 2, 5, 7}));
    Global_Module::g_League_String = QStringLiteral("1, 2, 3");
    Test_Support::Messages().Clear();
}

void League_Fixture::TearDown()
{
    Test_Support::Messages().Clear();
}

// Takes the lowest open pick even if it is marked as skipped, and does not check whether the slot
// is free or the player already placed; tests use this to build broken states. Without an open
// pick MIN is NULL, Int makes it 0, the update matches no row and 0 is returned. Salary and Pick
// are not touched.
int64_t League_Fixture::Place(int64_t player, int64_t team, int64_t slot, int64_t keeper)
{
    const int64_t overall = Int(
        QStringLiteral("SELECT MIN(Overall) FROM Rosters WHERE Owner = %1 AND Player_Index = 0").arg(team));
    Exec(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2, Keeper = %3 WHERE Overall = %4")
             .arg(player)
             .arg(slot)
             .arg(keeper)
             .arg(overall));
    return overall;
}

void League_Fixture::Set_Position(int64_t player, const QString &position)
{
    ASSERT_TRUE(DB().Execute(QStringLiteral("UPDATE Players SET Position = ? WHERE PlayerIndex = ?"),
                             {position, qint64(player)}));
}

namespace {

// Reads the row the record set stands on and does not move it, so callers control the position.
Pick_Row Read_Row(const Db::RecordSet &rs)
{
    Pick_Row r;
    r.MyRowID = rs.Int(QStringLiteral("MyRowID"));
    r.Player_Index = rs.Int(QStringLiteral("Player_Index"));
    r.Slot = rs.Int(QStringLiteral("Slot"));
    r.Keeper = rs.Int(QStringLiteral("Keeper"));
    r.Contract = rs.Int(QStringLiteral("Contract"));
    r.Overall = rs.Int(QStringLiteral("Overall"));
    r.Original = rs.Int(QStringLiteral("Original"));
    r.Round = rs.Int(QStringLiteral("Round"));
    r.Owner = rs.Int(QStringLiteral("Owner"));
    r.Owner_Trade = rs.Int(QStringLiteral("Owner_Trade"));
    r.Pick = rs.Int(QStringLiteral("Pick"));
    r.Salary = rs.Double(QStringLiteral("Salary"));
    r.ActualValue = rs.Double(QStringLiteral("ActualValue"));
    r.Inflation = rs.Double(QStringLiteral("Inflation"));
    r.Flag = rs.Int(QStringLiteral("Flag"));
    r.Skip = rs.Int(QStringLiteral("Skip"));
    return r;
}

} // namespace

Pick_Row League_Fixture::Row_Of_Overall(int64_t overall)
{
    const Db::RecordSet rs =
        DB().Query(QStringLiteral("SELECT * FROM Rosters WHERE Overall = ?"), {qint64(overall)});
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(rs.RowCount(), 1) << "overall " << overall;
    return Read_Row(rs);
}

std::vector<Pick_Row> League_Fixture::Rows_Of_Player(int64_t player)
{
    Db::RecordSet rs = DB().Query(
        QStringLiteral("SELECT * FROM Rosters WHERE Player_Index = ? ORDER BY MyRowID"), {qint64(player)});
    std::vector<Pick_Row> rows;
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
        rows.push_back(Read_Row(rs));
    return rows;
}

// Odd rounds run in team order, even rounds in reverse. For overall 40 the round is 39 / 12 + 1 =
// 4, the place in it 40 - 36 = 4 and the team 13 - 4 = 9.
Pick_Row League_Fixture::Open_Pick(int64_t overall)
{
    const int64_t round = (overall - 1) / Teams + 1;
    const int64_t place = overall - (round - 1) * Teams;
    const int64_t team = round % 2 == 1 ? place : Teams + 1 - place;
    Pick_Row r;
    // Row ids follow the team order within a round, not the pick order: overall 40 of team 9 has
    // row id 36 + 9 = 45.
    r.MyRowID = (round - 1) * Teams + team;
    r.Overall = overall;
    r.Original = team;
    r.Round = round;
    r.Owner = team;
    r.Owner_Trade = team;
    return r;
}

// NULL and a missing row both come out as 0; a failing statement is reported by the check below.
int64_t League_Fixture::Int(const QString &sql)
{
    const QVariant v = DB().Scalar(sql);
    EXPECT_FALSE(DB().Error()) << sql.toStdString() << ": " << DB().ErrorMessage().toStdString();
    return v.toLongLong();
}

QStringList League_Fixture::Dump()
{
    QStringList out;
    for (const char *table : {"Settings", "Defaults", "Positions", "Rosters", "Rotis_Teams", "Trade_Eval",
                              "League_Flags", "Players"}) {
        // A table name cannot be bound as a parameter, so it is put into the text. Sorting by the
        // first column keeps two dumps comparable when rows come back in another order.
        Db::RecordSet rs =
            DB().Query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.Columns().size(); ++c)
                cells << rs.Text(c);
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace Engine_Test
