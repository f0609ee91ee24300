/*
 * Grows and shrinks the roster layout and checks that the file and the league object in memory
 * stay in step. Adding a slot shifts the players behind it and adds a round of twelve picks;
 * removing one drops the last round and finds new places for displaced players. Real slots run
 * from 7 to at most 99, and numbers from 100 up mark players who wait for a slot. A failed change
 * must leave both sides alone, so the failure cases compare a dump and a copy of the league taken
 * before the call.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/roster_positions.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "engine/new_pick_class.h"

namespace Engine_Test {
namespace {

// The helpers are public because the failure cases call them through a reference to this class
// from within a derived test class, which protected access would not allow.
class Roster_Positions_Test : public League_Fixture {
public:
    LeagueClass &League() { return *Global_Module::League_Info; }
    void Exec(const QString &sql)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(sql)) << sql.toStdString();
    }
    // Takes the player's first row; at(0) throws if he is on no roster.
    int64_t Slot_Of(int64_t player) { return Rows_Of_Player(player).at(0).Slot; }
    int64_t Count_Of(int64_t position)
    {
        return Int(QStringLiteral("SELECT Count FROM Positions WHERE MyIndex = %1").arg(position));
    }
    // Overall numbers of a round, by team 1..12.
    std::vector<int64_t> Round(int64_t round)
    {
        // The query asks for an open pick that its first team still owns, so a match with the
        // expected numbers also shows that new picks start empty and untraded.
        std::vector<int64_t> overall;
        for (int64_t t = 1; t <= 12; ++t)
            overall.push_back(
                Int(QStringLiteral("SELECT Overall FROM Rosters WHERE Round = %1 AND Original = %2 "
                                   "AND Owner = %2 AND Owner_Trade = %2 AND Player_Index = 0")
                        .arg(round)
                        .arg(t)));
        return overall;
    }
};

// Team 1 picks first. Round 15 gives 14 * 12 + 1 = 169 for team 1 up to 180 for team 12.
std::vector<int64_t> Forward(int64_t round)
{
    std::vector<int64_t> v;
    for (int64_t t = 1; t <= 12; ++t)
        v.push_back((round - 1) * 12 + t);
    return v;
}

// Team 12 picks first. Round 15 gives 15 * 12 - 1 + 1 = 180 for team 1 down to 169 for team 12.
std::vector<int64_t> Reversed(int64_t round)
{
    std::vector<int64_t> v;
    for (int64_t t = 1; t <= 12; ++t)
        v.push_back(round * 12 - t + 1);
    return v;
}

TEST_F(Roster_Positions_Test, AddingAShootingGuardSlotOpensSlotTenOnEveryTeam)
{
    Place(1, 1, 9);
    Place(2, 1, 10);
    Place(3, 2, 15);
    Place(4, 3, 101); // waiting
    // Position 3 has slot 9, so its second slot is 10. Players at 9 or below stay, and those from
    // 10 up move one further, on every team.
    Global_Module::Position_Add(3);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    EXPECT_EQ(Slot_Of(1), 9);
    EXPECT_EQ(Slot_Of(2), 11);
    EXPECT_EQ(Slot_Of(3), 16);
    EXPECT_EQ(Slot_Of(4), 102) << "a waiting player stays waiting";
    EXPECT_EQ(Count_Of(3), 2);
    EXPECT_EQ(League().Roster_Positions[3], 2);
    EXPECT_EQ(League().Roster_Size_Team, 15);
    EXPECT_EQ(League().Active_Team, 10);
    EXPECT_EQ(League().Roster_End[1], 10) << "slot groups recomputed";
    EXPECT_EQ(League().Roster_End[9], 21);
    // Twelve teams with 15 rounds each.
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Rosters")), 180);
    EXPECT_EQ(Round(15), Forward(15)) << "round 15 of a snake (here auction) draft runs forward";
    // New_Pick is left with the old last round, not with the new round 15.
    EXPECT_EQ(Global_Module::New_Pick->Round, 14) << "the last round before the change";
}

TEST_F(Roster_Positions_Test, NewRoundFollowsTheDraftTypesPattern)
{
    struct Case {
        int64_t Draft_Type;
        std::vector<int64_t> Round_15;
    };
    // Type 3 alone runs round 15 backwards. The types 1 and 2 look alike here, because a snake
    // goes forward in odd rounds.
    const Case cases[] = {
        {0, Forward(15)}, {1, Forward(15)}, {2, Forward(15)}, {3, Reversed(15)}, {4, Forward(15)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Draft_Type);
        Rebuild(Standard_Layout, c.Draft_Type);
        Global_Module::Position_Add(12);
        EXPECT_EQ(Round(15), c.Round_15);
    }
    // Round 16 tells straight from snake apart.
    Rebuild(Standard_Layout, 2);
    Global_Module::Position_Add(12);
    Global_Module::Position_Add(12);
    // Straight: team 1 gets 181 and team 12 gets 192.
    EXPECT_EQ(Round(16), Forward(16));
    Rebuild(Standard_Layout, 1);
    Global_Module::Position_Add(12);
    Global_Module::Position_Add(12);
    // Snake: team 1 gets 192 and team 12 gets 181.
    EXPECT_EQ(Round(16), Reversed(16));
}

TEST_F(Roster_Positions_Test, AddingAReserveSlotMovesNoRealSlotAndAnEmptyTableGainsRoundOne)
{
    // Slot 20 is the last one of the layout. The added reserve slot comes after it, so nobody has
    // to move.
    Place(1, 1, 20);
    Global_Module::Position_Add(12);
    EXPECT_EQ(Slot_Of(1), 20);
    Exec(QStringLiteral("DELETE FROM Rosters"));
    // The new round is numbered from the rounds found in the table, not from the roster size, so
    // an empty table gets round 1.
    Global_Module::Position_Add(12);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Rosters")), 12);
    EXPECT_EQ(Round(1), Forward(1));
}

TEST_F(Roster_Positions_Test, RemovingTheGuardSlotReslotsItsPlayers)
{
    Set_Position(1, QStringLiteral("PG"));
    Place(1, 1, 8);  // the guard slot: parked, then the point-guard slot 7
    Place(2, 1, 9);  // slides down to 8
    Place(3, 1, 20); // to 19
    Set_Position(4, QStringLiteral("CT"));
    Place(4, 2, 8);
    Place(5, 2, 13);
    Place(6, 2, 14);
    Set_Position(7, QStringLiteral("PG"));
    Place(7, 3, 100); // was waiting before: never slides to 99, gets a slot of its own
    // Takes away slot 8. Players behind it slide down by one, those who stood in it are parked,
    // and then parked and waiting players are given free slots that suit their position.
    Global_Module::Position_Remove(2);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    EXPECT_EQ(Slot_Of(1), 7);
    EXPECT_EQ(Slot_Of(2), 8);
    EXPECT_EQ(Slot_Of(3), 19);
    EXPECT_EQ(Slot_Of(5), 12);
    EXPECT_EQ(Slot_Of(6), 13);
    // Players 5 and 6 have slid to 12 and 13, so both center slots are taken, and the utility
    // slot, once 15, is now 14.
    EXPECT_EQ(Slot_Of(4), 14) << "centers full, no F/C slot: the utility slot";
    EXPECT_EQ(Slot_Of(7), 7);
    EXPECT_EQ(Count_Of(2), 0);
    EXPECT_EQ(League().Roster_Size_Team, 13);
    EXPECT_EQ(League().Roster_Start[1], 8);
    EXPECT_EQ(Int(QStringLiteral("SELECT MAX(Round) FROM Rosters")), 13);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Rosters")), 156);
    // With 13 slots the last real one is 6 + 13 = 19, so numbers from 20 to 99 must not occur.
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Slot BETWEEN 20 AND 99")), 0);
}

TEST_F(Roster_Positions_Test, WaitingPlayersStayAboveNinetyNineWhenNoSlotIsFree)
{
    // Team 1: slots 7..18 and 20 taken (13 picks, the last round stays free); a
    // player of its own waits at 100 in a pick that comes first in row order.
    for (int64_t slot : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20})
        Place(slot, 1, slot);
    // Overall 2 was another team's first-round pick; it is given to team 1 so that the team has 14
    // players for the 13 slots that remain.
    Exec(QStringLiteral("UPDATE Rosters SET Player_Index = 40, Slot = 100, Owner = 1 WHERE Overall = 2"));
    Global_Module::Position_Remove(12); // the reserve slot 20 goes
    EXPECT_EQ(Slot_Of(40), 19) << "the one free slot goes to the first waiting row";
    EXPECT_EQ(Slot_Of(20), 100) << "no free slot left: he waits";
    // Running it again must not push the waiting number up or hand out a taken slot.
    Global_Module::ReSlot_Players();
    EXPECT_EQ(Slot_Of(20), 100);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Roster_Positions_Test, StandaloneReslotFillsFreeSlotsInRowOrder)
{
    Set_Position(1, QStringLiteral("SG"));
    Set_Position(2, QStringLiteral("SG"));
    // Player 1 has the higher waiting number but the earlier row, and the row decides: he gets the
    // shooting-guard slot 9, and player 2 the guard slot 8.
    Place(1, 4, 101);
    Place(2, 4, 100);
    Global_Module::ReSlot_Players();
    EXPECT_EQ(Slot_Of(1), 9);
    EXPECT_EQ(Slot_Of(2), 8) << "the first one's new slot counts as taken";
}

TEST_F(Roster_Positions_Test, RefusalsAndFailuresChangeNothing)
{
    const QString player_in_last_round =
        QStringLiteral("A player occupies a pick in the last round.  Go to the Picks Screen and move any "
                       "players in the Last "
                       "round to another round, or undraft them.  The bottom round must clear of players in "
                       "order to remove it.");
    const QString two_picks = QStringLiteral("At least one team has two picks in the Last Round.  Go to the "
                                             "Picks Screen and trade the picks back to "
                                             "their original owner.");
    struct Case {
        const char *Name;
        // May be empty, which is what nullptr in a case stands for; the loop tests it before the
        // call.
        std::function<void(Roster_Positions_Test &)> Prepare;
        std::function<Outcome()> Run;
        QString Message;
    };
    const std::vector<Case> cases = {
        {"player in the last round",
         [](Roster_Positions_Test &t) {
             // Round 14 is the last one and covers picks 157 to 168, so pick 160 lies in it.
             t.Exec(QStringLiteral("UPDATE Rosters SET Player_Index = 5, Slot = 9 WHERE Overall = 160"));
         },
         [] { return Global_Module::Position_Remove(3); }, player_in_last_round},
        {"one team holds two picks of the last round",
         [](Roster_Positions_Test &t) {
             // Pick 161 is in the last round as well, and its new owner has a pick of his own
             // there.
             t.Exec(QStringLiteral("UPDATE Rosters SET Owner = 3 WHERE Overall = 161"));
         },
         [] { return Global_Module::Position_Remove(3); }, two_picks},
        {"position 13", nullptr, [] { return Global_Module::Position_Remove(13); },
         QStringLiteral("Error in Position_Remove")},
        {"position without slots", nullptr, [] { return Global_Module::Position_Remove(8); },
         QStringLiteral("Error in Position_Remove")},
        {"adding to position 0", nullptr, [] { return Global_Module::Position_Add(0); },
         QStringLiteral("Error in Global_Module.Position_Add")},
        {"a delete refused inside the removal",
         [](Roster_Positions_Test &t) {
             // The player stands in the slot that goes, so the removal has a roster row to change
             // besides the round it deletes. The dump shows that neither change stays.
             t.Place(1, 1, 9);
             t.Exec(QStringLiteral("CREATE TRIGGER LeagueDB.Keep BEFORE DELETE ON Rosters BEGIN SELECT "
                                   "RAISE(ABORT, 'no'); END"));
         },
         [] { return Global_Module::Position_Remove(3); }, QStringLiteral("DB Error in Position_Remove")},
        {"an insert refused inside the addition",
         [](Roster_Positions_Test &t) {
             // A player at 12 would shift to 13, so an addition that fails on its insert must
             // leave him where he was.
             t.Place(1, 1, 12);
             t.Exec(QStringLiteral("CREATE TRIGGER LeagueDB.Keep BEFORE INSERT ON Rosters BEGIN SELECT "
                                   "RAISE(ABORT, 'no'); END"));
         },
         [] { return Global_Module::Position_Add(3); },
         QStringLiteral("DB Error in Global_Module.Position_Add")},
        {"a count the file holds no row for",
         [](Roster_Positions_Test &t) { t.Exec(QStringLiteral("DELETE FROM Positions WHERE MyIndex = 3")); },
         [] { return Global_Module::Adjust_Roster_Positions(3, 1); },
         QStringLiteral("Error in Global_Module.Adjust_Roster_Positions")},
        {"a count write refused",
         [](Roster_Positions_Test &t) {
             t.Exec(QStringLiteral("CREATE TRIGGER LeagueDB.Keep BEFORE UPDATE ON Positions BEGIN SELECT "
                                   "RAISE(ABORT, 'no'); END"));
         },
         [] { return Global_Module::Adjust_Roster_Positions(3, 1); },
         QStringLiteral("DB Error in Global_Module.Adjust_Roster_Positions")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh league for each case: the triggers share the name Keep, so one left over would
        // block the next.
        Rebuild(Standard_Layout);
        if (c.Prepare)
            c.Prepare(*this);
        const QStringList before = Dump();
        // A copy of the whole object, since the calls work on the global league itself. The slot
        // groups are compared too, as they are derived from the counts.
        const LeagueClass kept = League();
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Failed);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList(c.Message));
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(League().Roster_Positions, kept.Roster_Positions);
        EXPECT_EQ(League().Roster_Start, kept.Roster_Start);
        EXPECT_EQ(League().Roster_End, kept.Roster_End);
        EXPECT_EQ(League().Roster_Size_Team, kept.Roster_Size_Team);
    }
}

TEST_F(Roster_Positions_Test, AddingIsRefusedWhenRealSlotsWouldPassNinetyNine)
{
    Layout big = Standard_Layout;
    // The layout has 11 slots besides the bench, so a bench of 82 makes 93. One more would reach
    // 100, where the waiting numbers begin.
    big[11] = 82; // 6 + 93 = 99: the last real slot
    Apply_Layout(big);
    const QStringList before = Dump();
    Global_Module::Position_Add(1);
    EXPECT_EQ(
        Test_Support::Messages().Texts,
        QStringList(QStringLiteral("No room for another roster slot: a team can hold at most 93 slots.")));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(League().Roster_Positions[1], 1);
}

TEST_F(Roster_Positions_Test, AdjustingACountWritesTheFileAndTheLeague)
{
    // The count goes from 1 to 3, the roster from 14 to 16, and the last active slot from 15 to
    // 17.
    Global_Module::Adjust_Roster_Positions(10, 2);
    EXPECT_EQ(Count_Of(10), 3);
    EXPECT_EQ(League().Roster_Size_Team, 16);
    EXPECT_EQ(League().Roster_End[7], 17);
    // This position has no slots, so taking one away is refused. The list holds this one message,
    // which also shows that the first call was quiet.
    Global_Module::Adjust_Roster_Positions(8, -1);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("Error in Global_Module.Adjust_Roster_Positions")))
        << "no count goes below 0";
    EXPECT_EQ(Count_Of(8), 0);
}

} // namespace
} // namespace Engine_Test
