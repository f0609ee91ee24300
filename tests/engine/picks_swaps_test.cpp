// The pick board's exchanges in the pick table: the pick record reader, the
// contents swap by its four cases, the owner swap and the order swap, each
// kept whole or not at all.
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/pick_moves.h"
#include "engine/picks_swaps.h"
#include "engine/player_transfer_class.h"
#include "support/test_support.h"

#include <functional>

namespace Engine_Test {
namespace {

// Returns a reference to the shared transfer record, not a copy: a later read into side k changes
// what an earlier reference shows. Side 1 is the origin of a drop and side 2 its target.
PlayerTransferClass &Record(size_t k)
{
    return *Global_Module::Player_Info[k];
}

// Gives the tests a board-like drop, a way to have chosen writes refused, and a short form for
// setting pick columns.
class Picks_Swaps_Test : public League_Fixture {
public:
    void TearDown() override
    {
        // The trigger goes before the fixture's own teardown, so that later writes to the picks
        // are not refused. IF EXISTS lets tests that never made one pass through here.
        Variables_Module::BasketballDB->Execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_pick"));
        League_Fixture::TearDown();
    }
    void Exec(const QString &sql)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(sql))
            << sql.toStdString() << ": " << Variables_Module::BasketballDB->ErrorMessage().toStdString();
    }
    // The board's release handler: both sides read, then the swap with the
    // player indexes of the two cells.
    Outcome Drop(int64_t origin, int64_t target)
    {
        // These are expectations and not assertions because a fatal GoogleTest assertion needs a
        // function returning void, and this one returns the swap's outcome.
        EXPECT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, origin), Outcome::Done);
        EXPECT_EQ(Picks_Swaps::Get_Player_Info_Overall(2, target), Outcome::Done);
        return Picks_Swaps::Swap_Picks_And_Players(Record(1).Index, Record(2).Index);
    }
    // Writes to the pick numbered overall are refused; to every pick for 0.
    void Refuse_Writes_To(int64_t overall)
    {
        // The trigger has a fixed name, so an earlier one must go before the next can be created.
        Exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_pick"));
        // With 5 the condition reads 5 IN (0, OLD.Overall) and holds for pick 5 alone; with 0 it
        // holds for any row. ABORT undoes only the refused statement, so earlier writes of a
        // transaction remain until the swap rolls them back.
        Exec(QStringLiteral(
                 "CREATE TEMP TRIGGER refuse_pick BEFORE UPDATE ON Rosters WHEN %1 IN (0, OLD.Overall) "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(overall));
    }
    // The terms go into the SET clause as they are, so one call can set several columns separated
    // by commas.
    void Set_Terms(int64_t overall, const QString &terms)
    {
        Exec(QStringLiteral("UPDATE Rosters SET %1 WHERE Overall = %2").arg(terms).arg(overall));
    }
};

// ------------------------------------------------------------------ reader

TEST_F(Picks_Swaps_Test, ReaderCopiesThePickAndThePlayersPositions)
{
    // Team 1's round-1 pick, traded to team 5, holding a PG/SG.
    Place(6, 1, 8, 2);
    Set_Terms(1, QStringLiteral("Owner = 5, Contract = 3, Pick = 4, Flag = 2, Salary = 12.3456789, "
                                "ActualValue = 1.1, Inflation = 7.25"));
    PlayerTransferClass &r = Record(1);
    // Name and Skip get marker values because the reader must leave these two fields alone; the
    // last checks of this read look for them.
    r.Name = QStringLiteral("kept");
    r.Skip = 9;
    ASSERT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, 1), Outcome::Done);
    EXPECT_EQ(r.Index, 6);
    EXPECT_EQ(r.Roto_Team, 5) << "the owner now";
    EXPECT_EQ(r.Original, 1) << "the team whose columns show it";
    EXPECT_EQ(r.Slot, 8);
    EXPECT_EQ(r.Keeper, 2);
    EXPECT_EQ(r.Contract, 3);
    EXPECT_EQ(r.Pick, 4);
    EXPECT_EQ(r.Flag, 2);
    EXPECT_EQ(r.Overall, 1);
    EXPECT_EQ(r.Round, 1);
    EXPECT_EQ(r.Salary, 12.3456789f) << "in single precision";
    EXPECT_EQ(r.Position, QStringLiteral("PG SG"));
    EXPECT_EQ(r.Name, QStringLiteral("kept"));
    EXPECT_EQ(r.Skip, 9);

    // An open pick has no positions.
    ASSERT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, 2), Outcome::Done);
    EXPECT_EQ(r.Index, 0);
    // The record still held "PG SG" from the read before, so the reader has to clear the
    // positions, not just skip them.
    EXPECT_TRUE(r.Position.isEmpty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Picks_Swaps_Test, ReaderRefusesAPickThatIsNotThere)
{
    Place(6, 1, 8, 2);
    // A good read first gives the record known contents, against which the refused read can be
    // compared.
    ASSERT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, 1), Outcome::Done);
    EXPECT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, 999), Outcome::Not_Found);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Main_Form.Get_Player_Info_Overall")});
    EXPECT_EQ(Record(1).Index, 6) << "the record is left as it was";
}

TEST_F(Picks_Swaps_Test, CompanionReaderClearsForPickZeroAndKeepsPositions)
{
    Place(6, 1, 8, 2);
    PlayerTransferClass &r = Record(2);
    // A marker that is not player 6's position, so a reader that did fetch positions would be
    // noticed.
    r.Position = QStringLiteral("CT");
    ASSERT_EQ(Picks_Swaps::Get_Rosters_Info_Overall(2, 1), Outcome::Done);
    EXPECT_EQ(r.Index, 6);
    EXPECT_EQ(r.Position, QStringLiteral("CT"));
    // Pick 0 counts as a successful read of nothing: the pick's fields go to zero while the
    // positions stay.
    ASSERT_EQ(Picks_Swaps::Get_Rosters_Info_Overall(2, 0), Outcome::Done);
    EXPECT_EQ(r.Index, 0);
    EXPECT_EQ(r.Slot, 0);
    EXPECT_EQ(r.Overall, 0);
    EXPECT_EQ(r.Position, QStringLiteral("CT"));
}

// ------------------------------------------------------------ contents swap

// One drop: the picks as they stand before it, the two sides, what the pick
// table holds afterwards, and the pick whose write comes last in the swap
// (a refusal there must leave the table as it was).
struct Swap_Case {
    // Also becomes the last part of the test's name, so it must be unique in the table and use
    // only letters and digits.
    const char *Name;
    // Sets up the picks ahead of the drop; empty when the fixture's open picks are what the case
    // needs.
    std::function<void(Picks_Swaps_Test &)> Before;
    int64_t Origin;
    int64_t Target;
    Outcome Expected;
    // Checks the picks after the drop; when empty, the dump must equal the one taken before.
    std::function<void(Picks_Swaps_Test &)> After;
    int64_t Last_Write; // 0: the drop writes nothing at all
};

// Snake of 12 teams: team 1 holds picks 1, 24, 25; team 2 holds 2, 23, 26.
// Slots: 7 PG, 8 G, 9 SG, 10 SF, 11 F, 12 PF, 13-14 CT, 15 UT, 16-18 bench, 19-20 reserve.
const Swap_Case Swap_Cases[] = {
    {"OpenOntoDrafted", [](Picks_Swaps_Test &t) { t.Place(7, 2, 7); }, 1, 2, Outcome::Not_Found, {}, 0},
    {"TwoOpenPicksOfOneOwner", {}, 1, 24, Outcome::Not_Found, {}, 0},
    {"TwoOpenPicksOfTwoOwnersTradeOwners",
     [](Picks_Swaps_Test &t) { t.Set_Terms(2, QStringLiteral("Skip = 1")); }, 1, 2, Outcome::Done,
     [](Picks_Swaps_Test &t) {
         // The expected rows start as untouched open picks and differ only in the owner, so
         // comparing whole rows also catches a change to another column.
         Pick_Row first = t.Open_Pick(1);
         first.Owner = 2;
         Pick_Row second = t.Open_Pick(2);
         second.Owner = 1;
         // The skip mark belongs to the pick and stays there when only the owners trade.
         second.Skip = 1;
         EXPECT_EQ(t.Row_Of_Overall(1), first);
         EXPECT_EQ(t.Row_Of_Overall(2), second) << "only the owners change";
     },
     1},
    {"PlayerOntoOpenPickOfHisOwnerKeepsHisTerms",
     [](Picks_Swaps_Test &t) {
         t.Place(1, 1, 16, 5);
         t.Set_Terms(1,
                     QStringLiteral("Contract = 2, Pick = 3, Salary = 4.5, ActualValue = 6, Inflation = 7, "
                                    "Flag = 1"));
     },
     1, 24, Outcome::Done,
     [](Picks_Swaps_Test &t) {
         // Starts from open pick 24, so owner, original team and round are the pick's own; the
         // player brings his slot, keeper status and terms along.
         Pick_Row moved = t.Open_Pick(24);
         moved.Player_Index = 1;
         moved.Slot = 16;
         moved.Keeper = 5;
         moved.Contract = 2;
         moved.Pick = 3;
         moved.Salary = 4.5;
         moved.ActualValue = 6;
         moved.Inflation = 7;
         moved.Flag = 1;
         EXPECT_EQ(t.Row_Of_Overall(24), moved);
         EXPECT_EQ(t.Row_Of_Overall(1), t.Open_Pick(1)) << "the pick he left is open and unskipped";
     },
     24},
    {"PlayerOntoSkippedOpenPickOfAnotherOwnerTakesAFreeSlot",
     [](Picks_Swaps_Test &t) {
         t.Place(1, 1, 16, 5); // a PG on the bench
         t.Set_Terms(2, QStringLiteral("Skip = 1"));
     },
     1, 2, Outcome::Done,
     [](Picks_Swaps_Test &t) {
         // Crossing to another owner drops the bench slot 16: the PG gets slot 7, which is free on
         // team 2, and his keeper status goes from 5 to 2 to suit it.
         const Pick_Row landed = t.Row_Of_Overall(2);
         EXPECT_EQ(landed.Player_Index, 1);
         EXPECT_EQ(landed.Owner, 2);
         EXPECT_EQ(landed.Slot, 7) << "team 2's free PG slot";
         EXPECT_EQ(landed.Keeper, 2) << "a bench status is made a starter's";
         EXPECT_EQ(landed.Skip, 0);
         EXPECT_EQ(t.Row_Of_Overall(1), t.Open_Pick(1));
     },
     2},
    {"PlayerOntoAnotherOwnerWithNoFreeSlotChangesNothing",
     [](Picks_Swaps_Test &t) {
         t.Place(1, 1, 7);
         // Team 2 holds team 3's first pick as well: fourteen players fill its
         // fourteen slots and one pick stays open.
         t.Set_Terms(3, QStringLiteral("Owner = 2"));
         // Team 2 owns its 14 picks and pick 3, 15 in all. Players 37 to 50 take slots 7 to 20,
         // which leaves its last pick, 167, open but no slot for player 1.
         for (int64_t slot = 7; slot <= 20; ++slot)
             t.Place(30 + slot, 2, slot);
     },
     1,
     167,
     Outcome::Not_Found,
     {},
     0},
    {"TwoPlayersOfOneOwnerChangePicksAsTheyAre",
     [](Picks_Swaps_Test &t) {
         // Both picks belong to team 1, first 1 and then 24, so slots and keeper statuses travel
         // with the players and no new slot is looked for.
         t.Place(1, 1, 7, 2);
         t.Place(7, 1, 16, 5);
     },
     1, 24, Outcome::Done,
     [](Picks_Swaps_Test &t) {
         EXPECT_EQ(t.Row_Of_Overall(1).Player_Index, 7);
         EXPECT_EQ(t.Row_Of_Overall(1).Slot, 16);
         EXPECT_EQ(t.Row_Of_Overall(1).Keeper, 5);
         EXPECT_EQ(t.Row_Of_Overall(24).Player_Index, 1);
         EXPECT_EQ(t.Row_Of_Overall(24).Slot, 7);
         EXPECT_EQ(t.Row_Of_Overall(24).Keeper, 2);
     },
     1},
    {"TwoPlayersInEqualSlotsOfTwoOwnersKeepTheSlotNumber",
     [](Picks_Swaps_Test &t) {
         t.Place(1, 1, 16, 2); // a starter's status on a bench slot
         t.Place(2, 2, 16, 5);
     },
     1, 2, Outcome::Done,
     [](Picks_Swaps_Test &t) {
         // Both players were in slot 16, so neither needs a new slot. Only player 1's keeper
         // status changes, from 2 to 5, to fit the bench.
         const Pick_Row first = t.Row_Of_Overall(1);
         const Pick_Row second = t.Row_Of_Overall(2);
         EXPECT_EQ(second.Player_Index, 1);
         EXPECT_EQ(second.Slot, 16);
         EXPECT_EQ(second.Keeper, 5) << "revalidated for the bench";
         EXPECT_EQ(first.Player_Index, 2);
         EXPECT_EQ(first.Slot, 16);
         EXPECT_EQ(first.Keeper, 5);
     },
     1},
    {"APlayerWithNoOtherFreeSlotTakesTheSlotTheOtherLeaves",
     [](Picks_Swaps_Test &t) {
         // Team 1 is full but for the PG slot its player 1 will leave.
         t.Place(1, 1, 7);
         // Players 38 to 50 fill slots 8 to 20, so with player 1 in slot 7 team 1 has no free slot
         // at all.
         for (int64_t slot = 8; slot <= 20; ++slot)
             t.Place(30 + slot, 1, slot);
         t.Place(2, 2, 9); // an SG
     },
     1, 2, Outcome::Done,
     [](Picks_Swaps_Test &t) {
         EXPECT_EQ(t.Row_Of_Overall(1).Player_Index, 2);
         // Player 2 is an SG and yet gets the PG slot: with nothing else free, the place left by
         // player 1 is used.
         EXPECT_EQ(t.Row_Of_Overall(1).Slot, 7) << "player 1's slot";
         EXPECT_EQ(t.Row_Of_Overall(2).Player_Index, 1);
         EXPECT_EQ(t.Row_Of_Overall(2).Slot, 7) << "team 2's free PG slot";
     },
     1},
};

// Joins the fixture with the case table, so that each case runs through both tests below on a
// fresh fixture.
class Swap_Table : public Picks_Swaps_Test, public ::testing::WithParamInterface<Swap_Case> {};

TEST_P(Swap_Table, DropChangesWhatTheCaseSays)
{
    const Swap_Case &c = GetParam();
    if (c.Before)
        c.Before(*this);
    // Taken after Before has run, so the set-up's own changes do not count as changes made by the
    // drop.
    const QStringList before = Dump();
    EXPECT_EQ(Drop(c.Origin, c.Target), c.Expected);
    if (c.After)
        c.After(*this);
    else
        EXPECT_EQ(Dump(), before) << "nothing changes";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(';').toStdString();
}

TEST_P(Swap_Table, ARefusedWriteKeepsNothing)
{
    const Swap_Case &c = GetParam();
    if (c.Before)
        c.Before(*this);
    const QStringList before = Dump();
    // Installed only after Before, whose own updates of the picks would otherwise be refused as
    // well.
    Refuse_Writes_To(c.Last_Write);
    if (c.Last_Write == 0) {
        // Here the trigger refuses writes to any pick, so a single attempted write would show as a
        // failure or a message.
        EXPECT_EQ(Drop(c.Origin, c.Target), c.Expected) << "a drop that changes nothing writes nothing";
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
        return;
    }
    // Refusing the last write is the hardest case: the writes before it have gone through and must
    // be undone.
    EXPECT_EQ(Drop(c.Origin, c.Target), Outcome::Failed);
    EXPECT_EQ(Dump(), before) << "the league file is as it was";
    // Two open picks trade owners; every other drop moves players.
    const QString shown = Record(1).Index == 0
                              ? QStringLiteral("DB Error in Main_Form.Picks_Swap_Owners")
                              : QStringLiteral("DB Error in Main_Form.Swap_Picks_And_Players");
    // Side 1 still holds the origin as it was read, so index 0 there tells the owner swap from a
    // move of players.
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{shown});
}

// Names each test after its case instead of its position, so a failure points at the case and
// adding one does not rename the others.
INSTANTIATE_TEST_SUITE_P(Cases, Swap_Table, ::testing::ValuesIn(Swap_Cases),
                         [](const ::testing::TestParamInfo<Swap_Case> &named) { return named.param.Name; });

// ------------------------------------------------------------ owners, order

TEST_F(Picks_Swaps_Test, OwnerSwapTwiceRestoresTheOwners)
{
    // Owners other than the original teams 1 and 2, so a swap that wrote the original teams would
    // be noticed.
    Set_Terms(1, QStringLiteral("Owner = 3"));
    Set_Terms(2, QStringLiteral("Owner = 7"));
    ASSERT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, 1), Outcome::Done);
    ASSERT_EQ(Picks_Swaps::Get_Player_Info_Overall(2, 2), Outcome::Done);
    EXPECT_EQ(Picks_Swaps::Picks_Swap_Owners(), Outcome::Done);
    EXPECT_EQ(Row_Of_Overall(1).Owner, 7);
    EXPECT_EQ(Row_Of_Overall(2).Owner, 3);
    // The sides are not read again between the calls, so the first must leave things ready for a
    // swap back: 3 and 7 become 7 and 3, then 3 and 7.
    EXPECT_EQ(Picks_Swaps::Picks_Swap_Owners(), Outcome::Done);
    EXPECT_EQ(Row_Of_Overall(1).Owner, 3);
    EXPECT_EQ(Row_Of_Overall(2).Owner, 7);
}

TEST_F(Picks_Swaps_Test, OrderSwapExchangesOverallNumbersWithinARoundOnly)
{
    Place(1, 1, 7);
    // Both rows are kept from before the swap; the expected rows are these with nothing but the
    // overall number changed.
    const Pick_Row first = Row_Of_Overall(1);
    const Pick_Row third = Row_Of_Overall(3);
    EXPECT_TRUE(Succeeded(Picks_Swaps::Swap_Overall_Picks(1, 3)));
    Pick_Row moved = first;
    moved.Overall = 3;
    Pick_Row other = third;
    other.Overall = 1;
    EXPECT_EQ(Row_Of_Overall(3), moved) << "the player stays with his pick and owner";
    EXPECT_EQ(Row_Of_Overall(1), other);

    const QStringList before = Dump();
    // Pick 13 opens round 2 in a league of twelve, so exchanging it with pick 1 would leave each
    // number in the wrong round.
    EXPECT_FALSE(Succeeded(Picks_Swaps::Swap_Overall_Picks(1, 13))) << "rounds 1 and 2";
    EXPECT_FALSE(Succeeded(Picks_Swaps::Swap_Overall_Picks(1, 999))) << "no such pick";
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // Two picks of round 1 that would otherwise swap, so the refusal is the sole reason for the
    // failure.
    Refuse_Writes_To(5);
    EXPECT_FALSE(Succeeded(Picks_Swaps::Swap_Overall_Picks(4, 5)));
    EXPECT_EQ(Dump(), before) << "a refused second write takes the first back";
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("DB Error in Main_Form.Swap_Overall_Picks")});
}

TEST_F(Picks_Swaps_Test, MoveRefusesATargetThatHoldsAPlayer)
{
    Place(1, 1, 7);
    Place(2, 2, 9);
    ASSERT_EQ(Picks_Swaps::Get_Player_Info_Overall(1, 1), Outcome::Done);
    const QStringList before = Dump();
    // The move checks its target itself: a pick held by player 2 gives Failed, and a number
    // without a pick gives Not_Found. Neither may touch the origin, as the dump shows.
    EXPECT_EQ(Pick_Moves::Move_To_Open_Pick(*Variables_Module::BasketballDB, Record(1), 2, 7, 2),
              Outcome::Failed);
    EXPECT_EQ(Pick_Moves::Move_To_Open_Pick(*Variables_Module::BasketballDB, Record(1), 999, 7, 2),
              Outcome::Not_Found);
    EXPECT_EQ(Dump(), before);
}

} // namespace
} // namespace Engine_Test
