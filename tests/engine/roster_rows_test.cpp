/*
 * Writes, reads, clears and repairs single rows of the Rosters table and checks both the rows and
 * what the user is told. Many writers take their data from the shared transfer records: a reader
 * fills a record from a player's pick, and a writer stores it in the pick with a given overall
 * number. Writers return Done, Failed or Not_Found, and the tests match that outcome with the
 * message list and a dump of the file. The maintenance tests go on to whole slot ranges,
 * duplicated rows and players stacked in one slot.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/draft_module.h"
#include "engine/pick_table.h"
#include "engine/player_search.h"
#include "engine/roster_maintenance.h"
#include "engine/roster_rows.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "engine/player_transfer_class.h"

#include <functional>
#include <limits>

namespace Engine_Test {
namespace {

class Roster_Rows : public League_Fixture {
protected:
    // Gives the shared record itself, so what a test sets here is what the writers read.
    PlayerTransferClass &Record(size_t k) { return *Global_Module::Player_Info[k]; }
    void Exec(const QString &sql)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(sql)) << sql.toStdString();
    }
};

// A Pick of -1 asks for the next entry number, and the number given is put back into the record. A
// number already set, such as 5, is stored as it is.
TEST_F(Roster_Rows, EntryNumbersFollowTheOrderOfEntry)
{
    PlayerTransferClass &r = Record(0);
    r = PlayerTransferClass();
    r.Index = 5;
    r.Slot = 9;
    r.Keeper = 2;
    r.Contract = 3;
    // The money figures here are exact in single precision, so they can be compared with the
    // stored doubles without a tolerance.
    r.Salary = 12.25f;
    r.Inflation = 3.5f;
    r.ActualValue = 7.0f;
    r.Pick = -1;
    r.Overall = 30;
    // Puts marks on the open pick first, or their clearing could not be seen.
    Exec(QStringLiteral("UPDATE Rosters SET Flag = 3, Skip = 1 WHERE Overall = 30"));
    DB_Functions::Add_To_Roster_Table(*Variables_Module::BasketballDB);
    // Starts from the open pick and changes just the fields of the record, so owner, round and the
    // other pick columns are checked to be untouched.
    Pick_Row expected = Open_Pick(30);
    expected.Player_Index = 5;
    expected.Slot = 9;
    expected.Keeper = 2;
    expected.Contract = 3;
    expected.Pick = 1;
    expected.Salary = 12.25;
    expected.Inflation = 3.5;
    expected.ActualValue = 7.0;
    EXPECT_EQ(Row_Of_Overall(30), expected) << "flag and skip are cleared";
    EXPECT_EQ(r.Pick, 1);

    r.Index = 6;
    r.Pick = -1;
    r.Overall = 2;
    DB_Functions::Add_To_Roster_Table(*Variables_Module::BasketballDB);
    EXPECT_EQ(Row_Of_Overall(2).Pick, 2) << "whatever the overall number";
    r.Index = 7;
    r.Pick = 5;
    r.Overall = 3;
    DB_Functions::Add_To_Roster_Table(*Variables_Module::BasketballDB);
    EXPECT_EQ(Row_Of_Overall(3).Pick, 5);

    const QStringList before = Dump();
    // The league has 168 picks, so no row has this number. Nothing is written and nothing is said.
    r.Overall = 999;
    DB_Functions::Add_To_Roster_Table(*Variables_Module::BasketballDB);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Roster_Rows, NegativeSalariesAreRefusedWhereverOneIsEntered)
{
    struct Entry {
        const char *Name;
        std::function<bool()> Write; // true when the entry took the salary
    };
    // The overall number of player 5's pick, which the entry that rewrites pick columns needs.
    const int64_t overall = Place(5, 3, 9, 1);
    Db::Database &db = *Variables_Module::BasketballDB;
    const Entry entries[] = {
        {"rosters salary edit",
         [] {
             return DB_Functions::Roster_Update_Table(5, QStringLiteral("Salary"), QStringLiteral("-5")) ==
                    Outcome::Done;
         }},
        {"rosters salary edit, a fraction below zero",
         [] {
             // The blank must not hide the sign, and the fraction must not be cut to 0 before the
             // test.
             return DB_Functions::Roster_Update_Table(5, QStringLiteral("Salary"), QStringLiteral(" -0.5")) ==
                    Outcome::Done;
         }},
        {"pick record written by an import",
         [this, &db] {
             PlayerTransferClass &r = Record(0);
             r = PlayerTransferClass();
             r.Index = 6;
             r.Slot = 10;
             r.Salary = -12.0f;
             r.Overall = 30;
             return DB_Functions::Add_To_Roster_Table(db) == Outcome::Done;
         }},
        {"pick columns rewritten",
         [overall] {
             // The sixth value is the salary; the last one names the pick to write.
             return DB_Functions::Change_Roster_File(5, 9, 1, 1, 1, -1.0f, 0, 0, 0, overall) == Outcome::Done;
         }},
        {"typed salary of the add-to-roster window",
         [] {
             // A league of its own with draft type 0 is enough here, since the function takes the
             // league as an argument. An empty optional means that the salary was refused.
             LeagueClass league;
             league.Draft_Type = 0;
             return Player_Search::Accepted_Salary(league, QStringLiteral("-7")).has_value();
         }},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.Name);
        const QStringList before = Dump();
        Test_Support::Messages().Clear();
        EXPECT_FALSE(e.Write());
        // Every way in shows the same text, once.
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList(DB_Functions::Negative_Salary_Text));
        EXPECT_EQ(Dump(), before);
    }

    // Zero is a salary like any other.
    Test_Support::Messages().Clear();
    EXPECT_EQ(DB_Functions::Roster_Update_Table(5, QStringLiteral("Salary"), QStringLiteral("0")),
              Outcome::Done);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Follows two players through the records: read both, write each into the other's pick, then empty
// a pick and read a player who does not exist.
TEST_F(Roster_Rows, SwapsAndMovesThroughTheRecords)
{
    const int64_t a = Place(1, 3, 9, 1);
    const int64_t b = Place(2, 4, 12, 8);
    Exec(QStringLiteral(
             "UPDATE Rosters SET Salary = 11.1, ActualValue = 4, Flag = 2, Skip = 1, Pick = 7, Contract = 2, "
             "Inflation = 1.5 WHERE Overall = %1")
             .arg(a));
    // The reader fills the record from Rosters and must leave name, position and skip mark alone,
    // so these get values that it could not have read.
    Record(1).Name = QStringLiteral("kept");
    Record(1).Position = QStringLiteral("PG");
    Record(1).Skip = 9;
    // Both players are read before either is written, because the first write replaces player 2's
    // row and his data would then be gone. The first argument is the record, the second the
    // player.
    DB_Functions::Get_Rosters_Info_Index(1, 1);
    DB_Functions::Get_Rosters_Info_Index(2, 2);
    const PlayerTransferClass &r = Record(1);
    EXPECT_EQ(std::make_tuple(r.Index, r.Contract, r.Keeper, r.Roto_Team, r.Slot, r.Original, r.Overall,
                              r.Round, r.Pick, r.Flag),
              std::make_tuple(int64_t(1), int64_t(2), int64_t(1), int64_t(3), int64_t(9), int64_t(3), a,
                              int64_t(1), int64_t(7), int64_t(2)));
    EXPECT_EQ(r.Salary, 11.1f) << "read back to the nearest single";
    EXPECT_EQ(r.ActualValue, 4.0f);
    EXPECT_EQ(r.Inflation, 1.5f);
    EXPECT_EQ(std::make_tuple(r.Name, r.Position, r.Skip),
              std::make_tuple(QStringLiteral("kept"), QStringLiteral("PG"), int64_t(9)));

    // Across teams: each player into the other's pick.
    DB_Functions::Roster_Update_Player_Record(1, 12, 2, b);
    DB_Functions::Roster_Update_Player_Record(2, 9, 8, a);
    Pick_Row in_b = Row_Of_Overall(b), in_a = Row_Of_Overall(a);
    EXPECT_EQ(std::make_tuple(in_b.Player_Index, in_b.Slot, in_b.Keeper, in_b.Pick, in_b.Flag, in_b.Skip,
                              in_b.ActualValue),
              std::make_tuple(int64_t(1), int64_t(12), int64_t(2), int64_t(7), int64_t(2), int64_t(0), 0.0));
    // The owner belongs to the pick and not to the player, so pick a is still team 3's.
    EXPECT_EQ(std::make_tuple(in_a.Player_Index, in_a.Slot, in_a.Keeper, in_a.Owner),
              std::make_tuple(int64_t(2), int64_t(9), int64_t(8), int64_t(3)));

    // Emptying with nine zeros takes the flag and skip mark too.
    Exec(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = %1").arg(a));
    // Unlike an undraft, which keeps the flag, this gives back a pick that equals a fresh one.
    DB_Functions::Change_Roster_File(0, 0, 0, 0, 0, 0, 0, 0, 0, a);
    EXPECT_EQ(Row_Of_Overall(a), Open_Pick(a));

    const QStringList before = Dump();
    // Player 0 stands on every open pick. Reading him must give a zeroed record and not the data
    // of the first open pick.
    DB_Functions::Get_Rosters_Info_Index(2, 0);
    const PlayerTransferClass &e = Record(2);
    EXPECT_EQ(std::make_tuple(e.Index, e.Contract, e.Keeper, e.Roto_Team, e.Slot, e.Original, e.Overall,
                              e.Round, e.Pick, e.Flag),
              std::make_tuple(int64_t(0), int64_t(0), int64_t(0), int64_t(0), int64_t(0), int64_t(0),
                              int64_t(0), int64_t(0), int64_t(0), int64_t(0)));
    EXPECT_EQ(e.Salary + e.ActualValue + e.Inflation, 0.0f);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Shows three limits of undrafting: player 0 is ignored, just one row is emptied if a player
// stands on two, and the flag stays while salary and entry number go.
TEST_F(Roster_Rows, UndraftEmptiesOnlyTheFirstRowAndKeepsTheFlag)
{
    const int64_t first = Place(5, 2, 9, 1);
    const int64_t second = Place(5, 6, 9, 1);
    Exec(QStringLiteral("UPDATE Rosters SET Flag = 2, Salary = 3, Pick = 4 WHERE Player_Index = 5"));
    const QStringList before = Dump();
    // Without this guard the call would match the open picks, which hold player 0.
    DB_Functions::Delete_Player_Roster_File(0);
    EXPECT_EQ(Dump(), before) << "player 0 is no player";
    DB_Functions::Delete_Player_Roster_File(5);
    Pick_Row open = Open_Pick(first);
    open.Flag = 2;
    EXPECT_EQ(Row_Of_Overall(first), open);
    EXPECT_EQ(Row_Of_Overall(second).Player_Index, 5);

    // With the league file detached there is no Rosters table to write to, which makes the
    // statement fail. It comes last because nothing after it could use the file.
    ASSERT_TRUE(Variables_Module::BasketballDB->Detach(QStringLiteral("LeagueDB")));
    DB_Functions::Delete_Player_Roster_File(5);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in DB_Functions.Delete_Player_Roster_File")));
}

// The error contract: each writer either reports its own failure or says
// nothing, and returns the outcome; a caller never reads the error flag.
TEST_F(Roster_Rows, WritersReportARefusedWriteAsTheirContractSaysAndReturnTheOutcome)
{
    struct Case {
        const char *Routine;
        std::function<Outcome()> Run;
        const char *Shown; // nullptr: the routine shows nothing
    };
    const Case cases[] = {
        {"Roster_Update_Table",
         [] { return DB_Functions::Roster_Update_Table(5, QStringLiteral("Salary"), QStringLiteral("3")); },
         "DB Error in DB_Functions.Roster_Update_Table"},
        {"Update_Keeper_And_Salary", [] { return Draft_Module::Update_Keeper_And_Salary(5, 3, 2.0f); },
         nullptr},
        {"Delete_Player_Roster_File", [] { return DB_Functions::Delete_Player_Roster_File(5); },
         "DB Error in DB_Functions.Delete_Player_Roster_File"},
        {"Reset_Draft_Pick", [] { return Draft_Module::Reset_Draft_Pick(5); },
         "DB Error in Draft_Module.Reset_Draft_Pick"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Routine);
        // Some of the routines empty the pick when they succeed, so the next case may have to
        // place the player again. This has to happen before the trigger exists, as it would refuse
        // that write too.
        if (Rows_Of_Player(5).empty())
            Place(5, 2, 9, 1);
        // A temporary trigger belongs to the connection and not to the league file. It aborts any
        // update of a roster row, so the routine meets a real database error.
        Exec(QStringLiteral(
            "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Rosters BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QStringList before = Dump();
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Failed);
        EXPECT_EQ(Test_Support::Messages().Texts,
                  c.Shown ? QStringList{QString::fromLatin1(c.Shown)} : QStringList());
        EXPECT_EQ(Dump(), before);
        Exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        EXPECT_EQ(c.Run(), Outcome::Done);
        // The list was not cleared after the refused run, so for a routine that reports, the one
        // entry allowed is that earlier message.
        EXPECT_TRUE(Test_Support::Messages().Texts.size() <= 1);
    }
    // Player 5's pick is empty now: nothing to write, nothing said.
    Test_Support::Messages().Clear();
    // The last case was the reset of the pick, so player 5 is on no roster and each writer must
    // say Not_Found rather than Failed.
    for (const Case &c : cases)
        EXPECT_EQ(c.Run(), Outcome::Not_Found) << c.Routine;
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// The writers of a pick by its overall number: a refused write is said, a
// number no pick has is not, and a money figure that is no number is never
// stored.
TEST_F(Roster_Rows, PickWritersReportARefusedWriteAndStoreNoFigureThatIsNoNumber)
{
    struct Case {
        const char *Routine;
        // Gives the four writers one shape; the one without a salary ignores the second argument.
        std::function<Outcome(int64_t overall, float salary)> Run;
        const char *Refused; // shown for a refused write
        const char *Money;   // shown for a salary that is no number; nullptr: no salary
    };
    // Refills the record for each run, since a writer may change it, and returns it so that the
    // caller can add the overall number where the writer takes it from the record.
    auto record = [this](size_t k, float salary) -> PlayerTransferClass & {
        PlayerTransferClass &r = Record(k);
        r = PlayerTransferClass();
        r.Index = 5;
        r.Slot = 9;
        r.Keeper = 2;
        r.Pick = 4;
        r.Salary = salary;
        return r;
    };
    const Case cases[] = {
        {"Add_To_Roster_Table",
         [&](int64_t overall, float salary) {
             record(0, salary).Overall = overall;
             return DB_Functions::Add_To_Roster_Table(*Variables_Module::BasketballDB);
         },
         "DB Error in DB_Functions.Add_To_Roster_Table", "Error in DB_Functions.Add_To_Roster_Table"},
        {"Change_Roster_File",
         [](int64_t overall, float salary) {
             return DB_Functions::Change_Roster_File(5, 9, 2, 1, 4, salary, 0.0f, 0.0f, 0, overall);
         },
         "DB Error in DB_Functions.Change_Roster_File", "Error in DB_Functions.Change_Roster_File"},
        {"Roster_Update_Player_Record",
         [&](int64_t overall, float salary) {
             record(1, salary);
             return DB_Functions::Roster_Update_Player_Record(1, 9, 2, overall);
         },
         "DB Error in DB_Functions.Roster_Update_Player_Record",
         "Error in DB_Functions.Roster_Update_Player_Record"},
        {"Toggle_Skip_Pick", [](int64_t overall, float) { return Global_Module::Toggle_Skip_Pick(overall); },
         "DB Error in Global_Module.Toggle_Skip_Pick", nullptr},
    };
    auto &messages = Test_Support::Messages();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Routine);
        const QStringList before = Dump();
        Exec(QStringLiteral(
            "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Rosters BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        messages.Clear();
        // Pick 30 exists, so the trigger is reached and the failure is the database's.
        EXPECT_EQ(c.Run(30, 3.0f), Outcome::Failed);
        EXPECT_EQ(messages.Texts, QStringList{QString::fromLatin1(c.Refused)});
        Exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        EXPECT_EQ(Dump(), before);

        messages.Clear();
        // Pick 999 does not exist. This is an outcome for the caller to handle, not an error to
        // show.
        EXPECT_EQ(c.Run(999, 3.0f), Outcome::Not_Found);
        EXPECT_TRUE(messages.Texts.isEmpty());
        if (c.Money) {
            // Neither infinity nor NaN may reach the table. The message lacks the DB prefix, which
            // sets a bad figure apart from a refused write.
            for (const float salary :
                 {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
                messages.Clear();
                EXPECT_EQ(c.Run(30, salary), Outcome::Failed);
                EXPECT_EQ(messages.Texts, QStringList{QString::fromLatin1(c.Money)});
            }
        }
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(c.Run(30, 3.0f), Outcome::Done);
        // The same arguments do change the file once nothing stands in the way, so the unchanged
        // dumps above were due to the refusals.
        EXPECT_NE(Dump(), before);
        // The next case needs pick 30 open again.
        Rebuild(Standard_Layout);
    }
}

TEST_F(Roster_Rows, OneColumnUpdateReadsTheLeadingNumber)
{
    const int64_t overall = Place(5, 2, 9, 1);
    struct Case {
        const char *Column;
        const char *Text;
        const char *Stored; // as text, with the stored type
    };
    // Text after the number is dropped and text without one counts as 0: "12.5abc" stores 12.5,
    // "1.5e1x" stores 15 and "abc" stores 0. Salary stays a real even for whole numbers, while
    // "4.0" in Contract becomes the integer 4.
    const Case cases[] = {
        {"Salary", "7.5", "7.5 real"},    {"Salary", "12.5abc", "12.5 real"}, {"Salary", "abc", "0.0 real"},
        {"Salary", "", "0.0 real"},       {"Keeper", "3", "3 integer"},       {"Flag", " 2 ", "2 integer"},
        {"Contract", "4.0", "4 integer"}, {"Salary", "1.5e1x", "15.0 real"},
    };
    for (const Case &c : cases) {
        DB_Functions::Roster_Update_Table(5, QString::fromLatin1(c.Column), QString::fromLatin1(c.Text));
        // Value and storage type are read as one text, so 4 and 4.0 cannot pass for each other.
        // The column name goes into the statement as text because SQL parameters stand for values,
        // not names.
        const QString stored =
            Variables_Module::BasketballDB
                ->Scalar(QStringLiteral("SELECT %1 || ' ' || typeof(%1) FROM Rosters WHERE Overall = ?")
                             .arg(QLatin1String(c.Column)),
                         {qint64(overall)})
                .toString();
        EXPECT_EQ(stored, QString::fromLatin1(c.Stored)) << c.Column << " '" << c.Text << "'";
    }
    const QStringList before = Dump();
    // Player_Index is a real column but not one that may be edited here.
    DB_Functions::Roster_Update_Table(5, QStringLiteral("Player_Index"), QStringLiteral("9"));
    // Pasted into the statement, this name would set two columns at once; it has to be refused as
    // a whole.
    DB_Functions::Roster_Update_Table(5, QStringLiteral("Salary = 0, Slot"), QStringLiteral("9"));
    // Valid column, but player 0 would match the open picks, so nothing may be written.
    DB_Functions::Roster_Update_Table(0, QStringLiteral("Keeper"), QStringLiteral("9"));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(2, QStringLiteral("DB Error in DB_Functions.Roster_Update_Table")));
}

TEST_F(Roster_Rows, ClearingATransferRecord)
{
    PlayerTransferClass &r = Record(1);
    r.Index = r.Contract = r.Keeper = r.Roto_Team = r.Slot = r.Original = r.Overall = r.Round = r.Pick = 4;
    r.Salary = r.ActualValue = r.Inflation = 2.5f;
    r.Position = QStringLiteral("PG");
    r.Name = QStringLiteral("Name");
    r.Flag = 3;
    r.Skip = 1;
    // The second round clears a record that is already clear and must end in the same state.
    for (int twice = 0; twice < 2; ++twice) {
        Global_Module::Clear_Player_Info(1);
        EXPECT_EQ(r.Index + r.Contract + r.Keeper + r.Roto_Team + r.Slot + r.Original + r.Overall + r.Round +
                      r.Pick,
                  0);
        EXPECT_EQ(r.Salary + r.ActualValue + r.Inflation, 0.0f);
        EXPECT_TRUE(r.Position.isEmpty());
        // Name, flag and skip mark are outside what is cleared, so a caller who wants them gone
        // has to reset them himself.
        EXPECT_EQ(std::make_tuple(r.Name, r.Flag, r.Skip),
                  std::make_tuple(QStringLiteral("Name"), int64_t(3), int64_t(1)));
    }
    EXPECT_ANY_THROW(Global_Module::Clear_Player_Info(3)) << "the caller reports a bad index";
}

// ------------------------------------------------------------ maintenance

class Roster_Maintenance : public Roster_Rows {};

TEST_F(Roster_Maintenance, ClearingTheSelection)
{
    LeagueClass &l = *Global_Module::League_Info;
    l.Selected_Contract = 4;
    l.Selected_Player = QStringLiteral("x");
    l.Selected_Position = QStringLiteral("PG");
    // Overall, index and team go to -1 and the salary to -99, so 0 stays usable as a real value.
    // Contract and player name are left as they were.
    Utility_Functions::Clear_Drafting_Flags();
    EXPECT_EQ(std::make_tuple(l.Selected_Overall, l.Selected_Index, l.Selected_Team, l.Selected_Contract),
              std::make_tuple(int64_t(-1), int64_t(-1), int64_t(-1), int64_t(4)));
    EXPECT_EQ(l.Selected_Salary, -99.0f);
    EXPECT_TRUE(l.Selected_Position.isEmpty());
    EXPECT_EQ(l.Selected_Player, QStringLiteral("x"));
}

TEST_F(Roster_Maintenance, ClearingRosterEntries)
{
    // A reference, so the slot ranges are read again at each call and follow the layout change
    // further down.
    const LeagueClass &l = *Global_Module::League_Info;
    Place(1, 1, 9, 1);  // active keeper
    Place(2, 1, 10, 3); // active topper
    Place(3, 1, 11, 8); // active arbitration
    Place(4, 1, 17, 5); // bench
    Place(5, 1, 19, 0); // reserve, unfrozen
    // Pick 100 is open; its mark serves to show that the unfreeze step reaches open picks as well.
    Exec(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 100"));
    // Lists which of the five placed players still stand on a roster.
    auto on_rosters = [&] {
        std::vector<int64_t> players;
        for (int64_t p = 1; p <= 5; ++p)
            if (!Rows_Of_Player(p).empty())
                players.push_back(p);
        return players;
    };
    // The range is the active slots, 7 to 15. Status 1 stays there, while statuses 3 and 8 go.
    // Players 4 and 5 are outside the range and stay whatever their status.
    Utility_Functions::Clear_League_Except_Keepers(l.Roster_Start[0], l.Roster_End[7]);
    EXPECT_EQ(on_rosters(), (std::vector<int64_t>{1, 4, 5}));
    // Slots 16 to 18, without regard to status, so player 4 in slot 17 goes.
    Utility_Functions::Clear_League_Rosters(l.Roster_Start[8], l.Roster_End[8]);
    EXPECT_EQ(on_rosters(), (std::vector<int64_t>{1, 5}));
    // Works by status and not by slot: whoever has status 0 goes, here player 5 in the reserve.
    Utility_Functions::Clear_League_Unfreeze();
    EXPECT_EQ(on_rosters(), (std::vector<int64_t>{1}));
    EXPECT_EQ(Row_Of_Overall(100).Skip, 0) << "open picks hold status 0 too";

    Layout no_bench = Standard_Layout;
    // With no bench slots, group 8 has an end that lies before its start.
    no_bench[11] = 0;
    Apply_Layout(no_bench);
    const QStringList before = Dump();
    Utility_Functions::Clear_League_Rosters(l.Roster_Start[8], l.Roster_End[8]);
    EXPECT_EQ(Dump(), before) << "an empty range clears nothing";
    Utility_Functions::Clear_League_Rosters(l.Roster_Start[0], l.Roster_End[9]);
    EXPECT_TRUE(on_rosters().empty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Roster_Maintenance, ARefusedClearIsSaidAndChangesNothing)
{
    const LeagueClass &l = *Global_Module::League_Info;
    struct Case {
        const char *Routine;
        std::function<Outcome()> Run;
    };
    const Case cases[] = {
        {"Clear_League_Rosters",
         [&] { return Utility_Functions::Clear_League_Rosters(l.Roster_Start[0], l.Roster_End[9]); }},
        {"Clear_League_Except_Keepers",
         [&] { return Utility_Functions::Clear_League_Except_Keepers(l.Roster_Start[0], l.Roster_End[9]); }},
        {"Clear_League_Unfreeze", [] { return Utility_Functions::Clear_League_Unfreeze(); }},
    };
    // SQLite triggers run per row, so a refusal needs a row that the routine wants to change. A
    // player with status 2 in the active slots and one with status 0 on the bench give all three
    // routines such a row.
    Place(1, 1, 9, 2);
    Place(2, 1, 17, 0);
    Exec(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Rosters BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList before = Dump();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Routine);
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Failed);
        EXPECT_EQ(
            Test_Support::Messages().Texts,
            QStringList{QStringLiteral("DB Error in Utility_Functions.") + QString::fromLatin1(c.Routine)});
        EXPECT_EQ(Dump(), before);
    }
    Exec(QStringLiteral("DROP TRIGGER temp.refuse"));
    Test_Support::Messages().Clear();
    // The first routine already empties both picks. The others still return Done, so having no
    // player left to clear counts as success.
    for (const Case &c : cases)
        EXPECT_EQ(c.Run(), Outcome::Done) << c.Routine;
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Roster_Maintenance, RepairingADuplicatedLeagueFile)
{
    Place(1, 1, 9);
    // The reference for the repairs that follow: the repaired file must match this dump.
    QStringList sound = Dump();
    Utility_Functions::Fix_Roster_Duplication();
    EXPECT_EQ(Dump(), sound) << "a sound file loses nothing";

    Exec(QStringLiteral("INSERT INTO Settings (MyRowID) VALUES (2)"));
    // Copies every pick but leaves out MyRowID, so the copies are separate rows with the same
    // overall numbers. Together with the second Settings row this is a file whose contents stand
    // twice.
    Exec(QStringLiteral(
        "INSERT INTO Rosters (Player_Index, Slot, Keeper, Contract, Overall, Original, Round, Owner, "
        "Owner_Trade, Pick, Salary, ActualValue, Inflation, Flag, Skip) SELECT Player_Index, Slot, Keeper, "
        "Contract, Overall, Original, Round, Owner, Owner_Trade, Pick, Salary, ActualValue, Inflation, "
        "Flag, Skip FROM Rosters"));
    Utility_Functions::Fix_Roster_Duplication();
    EXPECT_EQ(Dump(), sound);

    // A pick whose row lies beyond the count but whose number is its own stays.
    Exec(QStringLiteral("DELETE FROM Rosters WHERE MyRowID = 5"));
    // Row number 200 is past the 12 * 14 = 168 rows of the league, but no other row has overall 5.
    // Judging by the row number alone would lose the pick.
    Exec(QStringLiteral("INSERT INTO Rosters (MyRowID, Overall, Original, Round, Owner, Owner_Trade) VALUES "
                        "(200, 5, 5, 1, 5, 5)"));
    sound = Dump();
    Utility_Functions::Fix_Roster_Duplication();
    EXPECT_EQ(Dump(), sound);

    // A roster size of 0 makes the expected count 12 * 0 = 0, which would put every row beyond it.
    // The repair has to stop and report instead of deleting.
    Global_Module::League_Info->Roster_Size_Team = 0;
    Utility_Functions::Fix_Roster_Duplication();
    EXPECT_EQ(Dump(), sound) << "without a roster shape nothing counts as a duplicate";
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("Error in Utility_Functions.Fix_Roster_Duplication")));
}

TEST_F(Roster_Maintenance, StackedSlots)
{
    Place(1, 3, 9);
    Place(2, 3, 9);
    Place(3, 3, 10);
    Place(4, 5, 9);
    Place(5, 6, 12);
    Place(6, 6, 12);
    Place(7, 6, 12);
    // One entry for each team and slot with more than one player, naming the first two: of the
    // three in team 6's slot 12, player 7 is not listed. Player 4 shares the slot number 9 but not
    // the team, so he is not stacked.
    const std::vector<QStringList> expected = {
        {QStringLiteral("T3"), QStringLiteral("Player 1"), QStringLiteral("Player 2")},
        {QStringLiteral("T6"), QStringLiteral("Player 5"), QStringLiteral("Player 6")},
    };
    Utility_Functions::Check_Roster_Stacked();
    EXPECT_EQ(view.Stacked, expected);
    Utility_Functions::Check_Roster_Stacked();
    EXPECT_EQ(view.Stacked, expected) << "the list is emptied first";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

} // namespace
} // namespace Engine_Test
