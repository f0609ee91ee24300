/*
 * Builds a league in temporary database files and installs it in the global objects that the
 * engine routines read. The constructor creates the tables, attaches the league file to the player
 * database, then fills in the league info, categories and result tables. The other methods add or
 * read rows through the shared connection, and the destructor empties the globals again. Since
 * these globals exist once, only one League can be in use at a time.
 */
#include "money_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "engine/value_module.h"
#include "support/formula.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "app/program_settings_class.h"

#include <gtest/gtest.h>

namespace Money_Fixture {

namespace {
// The cast picks one QVariant constructor: where int64_t is long, passing it directly would be
// ambiguous.
QVariant V(int64_t x)
{
    return QVariant(qlonglong(x));
}
} // namespace

League::League(int64_t teams)
{
    // The year matches the names NBA2021 and bstats2021 in the tables below, so they have to
    // change together.
    Global_Module::Current_Year = 2021;
    Global_Module::g_League_String = QStringLiteral("1, 2, 3");
    auto db = std::make_unique<Db::Database>();
    EXPECT_TRUE(db->Open(dir_.filePath(QStringLiteral("players.rsd")), Db::Database::Mode::ReadWriteCreate));
    EXPECT_TRUE(db->Execute(QStringLiteral(
        "CREATE TABLE Players (PlayerIndex INTEGER PRIMARY KEY, PlayerName TEXT, Status INTEGER DEFAULT 0, "
        "NBA2021 INTEGER DEFAULT 1, LP INTEGER DEFAULT 0)")));
    // There is deliberately little here to sum: a formula naming another column, such as AST,
    // makes a statement fail, and one of the totals tests depends on that.
    EXPECT_TRUE(db->Execute(QStringLiteral(
        "CREATE TABLE bstats2021 (StatIndex INTEGER PRIMARY KEY, Value REAL DEFAULT 0, Points REAL DEFAULT "
        "0, "
        "Inflated REAL DEFAULT 0, PTS INTEGER DEFAULT 0, FGM INTEGER DEFAULT 0, FGA INTEGER DEFAULT 0, "
        "TRN INTEGER DEFAULT 0)")));
    {
        // The inner scope ends this object's life before the same file is attached to the player
        // database.
        Db::Database league;
        EXPECT_TRUE(
            league.Open(dir_.filePath(QStringLiteral("league.rsd")), Db::Database::Mode::ReadWriteCreate));
        EXPECT_TRUE(league.Execute(QStringLiteral(
            "CREATE TABLE Rosters (Overall INTEGER, Player_Index INTEGER DEFAULT 0, Owner INTEGER, "
            "Owner_Trade INTEGER, Keeper INTEGER DEFAULT 0, Slot INTEGER DEFAULT 0, Salary REAL DEFAULT 0, "
            "Contract INTEGER DEFAULT 0)")));
    }
    // The main database has no Rosters table, so statements that name Rosters without a prefix
    // reach the one in the attached file.
    EXPECT_TRUE(db->Attach(dir_.filePath(QStringLiteral("league.rsd")), QStringLiteral("LeagueDB")));
    // Ownership moves to the global here, so later code must go through Db() and not the local
    // pointer.
    Variables_Module::BasketballDB = std::move(db);
    Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();

    auto info = std::make_unique<LeagueClass>();
    info->Number_Teams = teams;
    info->Target_Team = 1;
    for (int64_t t = 1; t <= teams && t <= 30; ++t)
        info->Team_Budget[size_t(t)] = 250.0f;
    info->Roster_Size_Active = Active_Last - Active_First + 1;
    info->Bench_Team = Bench_Last - Bench_First + 1;
    info->Reserves_Team = 1;
    // Groups 0 to 7 share the active slots; only their outer bounds matter here.
    info->Roster_Start.fill(Active_First);
    // The fills set every group to the active bounds, so the entries for groups 8 and 9 must be
    // written after them.
    info->Roster_End.fill(Active_Last);
    info->Roster_Start[8] = Bench_First;
    info->Roster_End[8] = Bench_Last;
    info->Roster_Start[9] = Reserve_Slot;
    info->Roster_End[9] = Reserve_Slot;
    info->Number_Active_Stat_Categories = 3;
    // Built by hand on a reduced schema the league load would refuse: it stands
    // for a league the load has brought in.
    info->Loaded = true;
    Global_Module::League_Info = std::move(info);
    Global_Module::League_Info->Calc_League_Budget();

    auto bcat = std::make_unique<ValueParamClass>();
    const struct {
        const char *name, *numer, *denom;
        int64_t type, direction;
    } categories[] = {{"pts", "PTS", "", 1, 1}, {"fg%", "FGM", "FGA", 2, 1}, {"to", "TRN", "", 1, 2}};
    // Category arrays count from 1 and the literal table from 0: c = 2 reads categories[1], the
    // share with FGM over FGA. Counted categories pass an empty denominator.
    for (size_t c = 1; c <= 3; ++c) {
        const auto &d = categories[c - 1];
        bcat->Name[c] = QString::fromLatin1(d.name);
        bcat->Numer[c] = Test_Support::Formula(QString::fromLatin1(d.numer));
        bcat->Denom[c] = Test_Support::Formula(QString::fromLatin1(d.denom));
        bcat->Type[c] = d.type;
        bcat->Direction[c] = d.direction;
        bcat->Scoring[c] = 1.0;
    }
    Value_Module::BCAT = std::move(bcat);
    // The destructor leaves both tables alone, so sizing them here restores their shape after a
    // test has resized one, for example to a single row.
    Value_Module::Team_Stats.Resize(teams, 17);
    Value_Module::Points.Resize(teams, 35);
}

League::~League()
{
    // Members are destroyed after this body, so the database object is gone before dir_ removes
    // the files it had open.
    Variables_Module::BasketballDB.reset();
    Variables_Module::Program_Settings.reset();
    Global_Module::League_Info.reset();
    Value_Module::BCAT.reset();
    Global_Module::g_League_String.clear();
}

Db::Database &League::Db()
{
    return *Variables_Module::BasketballDB;
}

void League::Add_Player(int64_t index, const Stats &s)
{
    // Both rows carry the same index, which links a player to his statistics. It is the primary
    // key of both tables, so adding an index twice fails the expectation.
    EXPECT_TRUE(
        Db().Execute(QStringLiteral("INSERT INTO Players (PlayerIndex, PlayerName, Status, NBA2021, LP) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {V(index), QStringLiteral("Player %1").arg(index), V(s.Status), V(s.NBA), V(s.LP)}));
    EXPECT_TRUE(
        Db().Execute(QStringLiteral("INSERT INTO bstats2021 (StatIndex, Value, Points, PTS, FGM, FGA, TRN) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {V(index), s.Value, s.Points, V(s.PTS), V(s.FGM), V(s.FGA), V(s.TRN)}));
}

void League::Add_Player_Without_Stats(int64_t index)
{
    // Without a bstats2021 row the player can be on a roster but has nothing to add to a total.
    // NBA2021 takes its default of 1, which is in the pool.
    EXPECT_TRUE(Db().Execute(QStringLiteral("INSERT INTO Players (PlayerIndex, PlayerName) VALUES (?, ?)"),
                             {V(index), QStringLiteral("Player %1").arg(index)}));
}

void League::Roster(int64_t player, int64_t owner, int64_t keeper, double salary, int64_t slot)
{
    if (slot == 0) {
        // Takes one more than the owner's highest active slot. With no rows Max is null, so 6 + 1
        // gives 7; with 7, 8 and 9 taken it gives 10. Bench and reserve rows fall outside the
        // range and do not affect the result.
        slot = Db().Scalar(QStringLiteral("SELECT IfNull(Max(Slot), ?) + 1 FROM Rosters WHERE Owner = ? AND "
                                          "Slot BETWEEN ? AND ?"),
                           {V(Active_First - 1), V(owner), V(Active_First), V(Active_Last)})
                   .toLongLong();
    }
    // Owner_Trade starts equal to Owner, so both columns give the same teams until a test updates
    // one of them.
    EXPECT_TRUE(
        Db().Execute(QStringLiteral("INSERT INTO Rosters (Player_Index, Owner, Owner_Trade, Keeper, Slot, "
                                    "Salary) VALUES (?, ?, ?, ?, ?, ?)"),
                     {V(player), V(owner), V(owner), V(keeper), V(slot), salary}));
}

void League::Fill_Active(int64_t owner, double salaryEach, double valueEach)
{
    // Slots are given explicitly and existing rows are not checked, so the owner's active slots
    // should be empty beforehand. One call adds ten players.
    for (int64_t slot = Active_First; slot <= Active_Last; ++slot) {
        // Numbering continues across calls: the first owner gets 9000 to 9009, the next 9010 to
        // 9019. Indexes chosen by a test should stay clear of that range.
        const int64_t player = nextPlayer_++;
        // A plain number selects the overload that sets only Value, so these players add nothing
        // to points, shots or turnovers.
        Add_Player(player, valueEach);
        Roster(player, owner, 2, salaryEach, slot);
    }
}

double League::Inflated(int64_t player)
{
    // Reads the stored column, which Add_Player leaves at its default of 0, so another result
    // means that something has updated the row since.
    return Db()
        .Scalar(QStringLiteral("SELECT Inflated FROM bstats2021 WHERE StatIndex = ?"), {V(player)})
        .toDouble();
}

} // namespace Money_Fixture
