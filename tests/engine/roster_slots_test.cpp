/*
 * Checks how a league's slot counts become numbered roster slots, which status and contract a
 * player gets in a slot, and which slot the search gives him. The engine reads the league through
 * the global League_Info pointer, so that object must be set up before a call. The layout is
 * applied first, because phases and search results follow from the group bounds it produces.
 * Search tests place players on rosters in the fixture's database and then ask for one player's
 * slot. Failures show up as a return value, an exception or a recorded message.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/draft_module.h"
#include "engine/roster_positions.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

namespace Engine_Test {
namespace {

// ------------------------------------------------------------- slot groups

struct Group_Case {
    const char *Name;
    Layout Counts;
    // First slot of each group, in the order PG+G, G+SG, SF+F, F+PF, CT, G/F, F/C, UT, bench,
    // reserve. A shared G or F slot belongs to two groups at once.
    std::array<int64_t, 10> Start;
    // Last slot of each group, inclusive. An empty group ends one below its start, so a loop from
    // start to end does not run.
    std::array<int64_t, 10> End;
};

// Element 0 of the counts belongs to no position. In the last row the counts 2, 1, 2 give PG 7-8,
// G 9 and SG 10-11, so group 0 runs from 7 to 9 and group 1 from 9 to 11, sharing slot 9.
const Group_Case Group_Cases[] = {
    {"standard layout: guard and forward slots shared, G/F and F/C empty",
     Standard_Layout,
     {7, 8, 10, 11, 13, 15, 15, 15, 16, 19},
     {8, 9, 11, 12, 14, 14, 14, 15, 18, 20}},
    {"no slots at all",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
     {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
    {"no guard slot: groups 0 and 1 do not overlap",
     {0, 1, 0, 1, 1, 1, 1, 2, 0, 0, 1, 3, 2},
     {7, 8, 9, 10, 12, 14, 14, 14, 15, 18},
     {7, 8, 10, 11, 13, 13, 13, 14, 17, 19}},
    {"every position used, several slots each",
     {0, 2, 1, 2, 2, 1, 2, 2, 1, 1, 2, 4, 2},
     {7, 9, 12, 14, 17, 19, 20, 21, 23, 27},
     {9, 11, 14, 16, 18, 19, 20, 22, 26, 28}},
};

TEST(Roster_Slot_Groups, GroupsFollowTheSlotCounts)
{
    Global_Module::League_Info = std::make_unique<LeagueClass>();
    for (const Group_Case &c : Group_Cases) {
        SCOPED_TRACE(c.Name);
        // One league object serves all the layouts, so each call must overwrite the bounds left by
        // the one before.
        LeagueClass &l = *Global_Module::League_Info;
        l.Roster_Positions = c.Counts;
        // Markers beyond the ten groups, which would reveal a write past element 9.
        l.Roster_Start[10] = 55;
        l.Roster_End[11] = 66;
        Global_Module::Set_Roster_Position_Length();
        for (size_t g = 0; g < 10; ++g) {
            EXPECT_EQ(l.Roster_Start[g], c.Start[g]) << "start of group " << g;
            EXPECT_EQ(l.Roster_End[g], c.End[g]) << "end of group " << g;
        }
        // Numbering starts at 7, so the last slot is 6 plus all counts: the third row adds up to
        // 13 and ends at 19.
        int64_t slots = 0;
        for (size_t k = 1; k <= 12; ++k)
            slots += c.Counts[k];
        EXPECT_EQ(l.Roster_End[9], 6 + slots) << "the last slot of a team";
        EXPECT_EQ(l.Roster_Start[10], 55) << "elements 10 and 11 are never assigned";
        EXPECT_EQ(l.Roster_End[11], 66);
    }
}

TEST(Roster_Slot_Groups, NoLeagueObjectPassesTheFailureOn)
{
    Global_Module::League_Info.reset();
    EXPECT_ANY_THROW(Global_Module::Set_Roster_Position_Length());
    // The pointer is global and outlives this test, so an object is put back.
    Global_Module::League_Info = std::make_unique<LeagueClass>();
}

// ---------------------------------------------------------- roster status

struct Status_Case {
    // Cases list the status before the slot, whereas Get_New_Roster_Status takes the slot first.
    int64_t Status;
    int64_t Slot;
    int64_t Expected;
};

TEST(Roster_Status, PhaseKeepsAllowedStatusesAndGivesItsDefaultOtherwise)
{
    Global_Module::League_Info = std::make_unique<LeagueClass>();
    Apply_Layout(Standard_Layout); // active 7..15, bench 16..18, reserve 19..20
    // Elements 1 to 3 are the defaults for active, bench and reserve slots.
    Global_Module::League_Info->Default_Status = {0, 2, 5, 7};
    // Status 5 stays on the bench but becomes 2 in an active slot and 7 in a reserve slot. Slots
    // 0, 21 and 101 lie outside 7 to 20, so no phase applies and the status comes back unchanged.
    const Status_Case cases[] = {
        {2, 10, 2}, {2, 17, 5}, {2, 19, 7}, {1, 16, 5}, {6, 20, 6},  {5, 20, 7}, {5, 9, 2},  {6, 15, 2},
        {1, 7, 1},  {7, 10, 2}, {7, 17, 5}, {7, 19, 7}, {0, 10, 0},  {3, 17, 3}, {4, 19, 4}, {8, 20, 8},
        {0, 18, 0}, {8, 7, 8},  {5, 0, 5},  {7, 0, 7},  {1, 101, 1}, {2, 21, 2}, {5, 18, 5}, {6, 18, 6},
    };
    for (const Status_Case &c : cases)
        EXPECT_EQ(Draft_Module::Get_New_Roster_Status(c.Slot, c.Status), c.Expected)
            << "status " << c.Status << " into slot " << c.Slot;

    // A new pick carries the active default into its slot.
    Global_Module::League_Info->Default_Status[1] = 4;
    EXPECT_EQ(Draft_Module::Get_New_Roster_Status(17, 4), 4) << "4 is allowed on the bench";
    // The active default has no say on the bench: status 1 is replaced by element 2, which is
    // still 5.
    Global_Module::League_Info->Default_Status[1] = 1;
    EXPECT_EQ(Draft_Module::Get_New_Roster_Status(17, 1), 5) << "a keeper is not, so the bench default";
}

TEST(Roster_Status, DefaultContractByPhaseInAuctionAndFixedSalaryLeaguesOnly)
{
    Global_Module::League_Info = std::make_unique<LeagueClass>();
    Apply_Layout(Standard_Layout);
    LeagueClass &l = *Global_Module::League_Info;
    l.Default_Contract = {0, 3, 4, 5};
    struct Contract_Case {
        int64_t Draft_Type;
        int64_t Slot;
        int64_t Expected;
    };
    // Only draft types 0 and 4 look at the phase, so slot 17, on the bench, gives 4. Types 1 to 3
    // give 1, and so do slots 0 and 101, which belong to no phase.
    const Contract_Case cases[] = {
        {0, 12, 3}, {0, 17, 4}, {0, 20, 5}, {0, 0, 1},  {0, 101, 1},
        {4, 7, 3},  {4, 19, 5}, {1, 12, 1}, {2, 17, 1}, {3, 19, 1},
    };
    for (const Contract_Case &c : cases) {
        l.Draft_Type = c.Draft_Type;
        EXPECT_EQ(Draft_Module::Get_Default_Contract(c.Slot), c.Expected)
            << "draft type " << c.Draft_Type << ", slot " << c.Slot;
    }
}

TEST(Roster_Status, NoLeagueObjectGivesZeroAndTheRoutinesMessage)
{
    Test_Support::Messages().Clear();
    Global_Module::League_Info.reset();
    // Both routines handle the failure themselves, returning 0 and recording one message each in
    // call order, unlike Set_Roster_Position_Length, which lets the exception out.
    EXPECT_EQ(Draft_Module::Get_New_Roster_Status(10, 2), 0);
    EXPECT_EQ(Draft_Module::Get_Default_Contract(10), 0);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList({QStringLiteral("Error in Draft_Module.Get_New_Roster_Status"),
                           QStringLiteral("Error in Draft_Module.Get_Default_Contract")}));
    Global_Module::League_Info = std::make_unique<LeagueClass>();
    Test_Support::Messages().Clear();
}

// ------------------------------------------------------------ slot search

// Groups with G/F and F/C slots: PG 7, G 8, SG 9, SF 10, F 11, PF 12, CT 13-14,
// G/F 15, F/C 16, UT 17, bench 18-20, reserve 21-22.
constexpr Layout Combined_Layout = {0, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 3, 2};

struct Search_Case {
    const char *Position;
    std::vector<int64_t> Taken; // slots held by other players of team 1
    int64_t Expected;
    const char *Why;
};

class Roster_Slot_Search : public League_Fixture {
protected:
    // Fills the taken slots with players 40, 41 and so on, then searches for player 1, whose
    // number never collides with theirs.
    int64_t Search(const Search_Case &c)
    {
        int64_t player = 40;
        for (int64_t slot : c.Taken)
            Place(player++, 1, slot);
        return Draft_Module::Find_Roster_Slot(QString::fromLatin1(c.Position), 1, 1);
    }
};

TEST_F(Roster_Slot_Search, StandardLayout)
{
    // PG, SF and CT try their slots upwards, SG and PF downwards, so the slot shared with a
    // neighbouring group goes last: SG takes 9 before 8. The order is the group of the last
    // position code read, from 0 for PG to 4 for CT, and decides which combined slots follow.
    const Search_Case cases[] = {
        {"SG", {}, 9, "shooting guard slots from the last one down"},
        {"PF", {}, 12, "power forward slots from the last one down"},
        {"PF", {12}, 11, "then the forward slot"},
        {"PF", {11, 12}, 15, "G/F and F/C are empty here: utility"},
        {"PG", {7, 8}, 15, "order 0 never tries F/C: utility"},
        {"CT SF", {13, 14, 10, 11}, 15, "last code SF: G/F and F/C, then utility"},
        {"SF", {10}, 11, "small forward, then forward"},
        {"CT", {13}, 14, "second center slot"},
        {"PG SG", {7, 8, 9}, 15, "remembered order 1"},
        {"UT", {}, 10, "an unknown code searches group 2"},
        {"", {}, 15, "an empty string acts as order 0"},
        {"PG", {7, 8, 9, 10, 11, 12, 13, 14, 15}, 16, "active full: first bench slot"},
        {"PG", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 19, "bench full: first reserve slot"},
        {"CT", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}, 17, "bench slots in ascending order"},
        {"PG", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, -1, "team full"},
        {"PG", {101}, 7, "a waiting player's slot counts as taken, nothing more"},
        // Stored numbers no roster holds are passed over; none sizes anything
        // (3e10 once made each search take seconds and gigabytes).
        {"PG", {30000000000, 7}, 8, "a huge stored slot"},
        {"PG", {-5, 3}, 7, "slots below the first one"},
    };
    for (const Search_Case &c : cases) {
        SCOPED_TRACE(std::string(c.Position) + ": " + c.Why);
        // Rosters must start empty for each case, because Search numbers its players from 40 again
        // and leftover slots would change the answer.
        Rebuild(Standard_Layout);
        EXPECT_EQ(Search(c), c.Expected);
        // A full team is an ordinary -1 and records no message.
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    }
}

TEST_F(Roster_Slot_Search, CombinedGuardForwardAndForwardCenterSlots)
{
    // With 7, 8 and 15 taken a PG gets 17 although 16 is free, and a CT with 13 and 14 taken gets
    // 16 although 15 is free.
    const Search_Case cases[] = {
        {"PG", {7, 8}, 15, "guard/forward"},
        {"SG", {8, 9}, 15, "guard/forward"},
        {"CT", {13, 14}, 16, "order 4 skips guard/forward: forward/center"},
        {"SF", {10, 11}, 15, "order 2 tries guard/forward first"},
        {"SF", {10, 11, 15}, 16, "then forward/center"},
        {"PF", {11, 12, 15, 16}, 17, "then utility"},
        {"PG", {7, 8, 15}, 17, "order 0 does not try forward/center"},
    };
    for (const Search_Case &c : cases) {
        SCOPED_TRACE(std::string(c.Position) + ": " + c.Why);
        Rebuild(Combined_Layout);
        EXPECT_EQ(Search(c), c.Expected);
    }
}

TEST_F(Roster_Slot_Search, PlayerKeepsHisSlotAndOtherTeamsDoNotCount)
{
    // Slot 13 is a center slot, yet the PG search returns it: a roster slot the player already
    // holds is not matched against his position.
    Place(1, 1, 13);
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("PG"), 1, 1), 13);
    Place(2, 2, 9);
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("SG"), 1, 3), 9)
        << "team 2's slot 9 is not team 1's";
    Place(4, 1, 101);
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("PG"), 1, 4), 7)
        << "a waiting player gets a new slot";
}

TEST_F(Roster_Slot_Search, Failures)
{
    auto &messages = Test_Support::Messages();
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("PG"), 1, 0), -1);
    EXPECT_EQ(messages.Texts,
              QStringList(
                  QStringLiteral("No Player_Index sent to Find_Roster_Slot Function, contact Tech Support")));

    messages.Clear();
    // The row count caps the result: slot 13 is refused with 12 rows and accepted with 13. The
    // refusal is silent, as the empty message list below confirms.
    view.Rows = 12; // a grid smaller than the slot found
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("CT"), 1, 1), -1);
    view.Rows = 13;
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("CT"), 1, 1), 13)
        << "the bound is 'smaller than'";
    // A row count of -1 sets no limit, so slot 7 can be returned next.
    view.Rows = -1;

    Place(5, 1, 150); // beyond any fixed table of slots
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("PG"), 1, 1), 7);
    EXPECT_TRUE(messages.Texts.isEmpty());

    // Two failures with separate messages: here the database object exists without its LeagueDB,
    // further down the object itself is gone. The detach must come first, since it is called on
    // that object.
    ASSERT_TRUE(Variables_Module::BasketballDB->Detach(QStringLiteral("LeagueDB")));
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("PG"), 1, 1), -1);
    EXPECT_EQ(messages.Texts, QStringList(QStringLiteral("Error in Find_Roster_Slot Function")));

    messages.Clear();
    Variables_Module::BasketballDB.reset();
    EXPECT_EQ(Draft_Module::Find_Roster_Slot(QStringLiteral("PG"), 1, 1), -1)
        << "every failure gives -1, never 0";
    EXPECT_EQ(messages.Texts, QStringList(QStringLiteral("Error in Draft_Module.Find_Roster_Slot")));
}

} // namespace
} // namespace Engine_Test
