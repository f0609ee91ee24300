/*
 * Checks the calculations behind the draft cheat sheet, with no league or database. Small
 * functions turn numbers into a round and pick, a number pattern, a status code or a tier.
 * Band_Layout keeps state: it is built from the thresholds and the first player's value, then
 * places the players one after another, so each row depends on those placed before.
 */
#include "engine/draft_cheat_queries.h"

#include <gtest/gtest.h>

namespace Engine_Test {
namespace {

using namespace Draft_Cheat_Queries;

// The ADP is rounded to an overall pick and then split: 14.6 becomes 15, which in twelve teams is
// round 2, pick 3. A result below 1 counts as pick 1, and 998.8 rounds to 999, which shows as
// dashes.
TEST(Draft_Cheat_Round_And_Pick, OverallPickOfTheADPInTwelveTeams)
{
    const std::pair<double, const char *> cases[] = {
        {14.6, "2.03"}, {11.6, "1.12"}, {1.0, "1.01"},    {24.0, "2.12"},   {24.4, "2.12"},
        {24.6, "3.01"}, {0.2, "1.01"},  {998.8, "--.--"}, {999.0, "--.--"}, {130.0, "11.10"},
    };
    for (const auto &[adp, text] : cases)
        EXPECT_EQ(Round_And_Pick(adp, 12), QLatin1String(text)) << adp;
    EXPECT_EQ(Round_And_Pick(5.0, 0), QStringLiteral("5.01")) << "no teams counts as one";
}

// The size counts without its sign: up to 10 gives two decimals, up to 100 one, and above that
// none, so -1000 gives "0".
TEST(Draft_Cheat_Raw_Pattern, FollowsTheLargestRaw)
{
    const std::pair<float, const char *> cases[] = {
        {8.5f, "0.00"},  {10.0f, "0.00"}, {10.5f, "0.0"},  {42.0f, "0.0"},
        {100.0f, "0.0"}, {150.0f, "0"},   {-5.0f, "0.00"}, {-1000.0f, "0"},
    };
    for (const auto &[first, pattern] : cases)
        EXPECT_EQ(Raw_Pattern(first), QLatin1String(pattern)) << first;
}

// Keeper values 99, 0, 3 and 8 pass through whoever the owner is. The others become 999 when the
// owner is the team in the third argument, here 1, and -999 when it is another.
TEST(Draft_Cheat_Status_Code, DraftableStatusesStayOwnersAreTold)
{
    struct Case {
        int64_t Keeper, Owner, Code;
    };
    const Case cases[] = {{99, 0, 99}, {0, 2, 0},    {3, 1, 3},  {8, 4, 8},
                          {2, 1, 999}, {1, 3, -999}, {5, 1, 999}};
    for (const Case &c : cases) {
        EXPECT_EQ(Status_Code(c.Keeper, c.Owner, 1), c.Code) << c.Keeper << " " << c.Owner;
        EXPECT_EQ(Is_Draftable(Status_Code(c.Keeper, c.Owner, 1)), c.Code == c.Keeper);
    }
}

// Thresholds start at index 1; index 0 holds a value above them all, and places not filled stay 0.
// The list may hold nine values at most, as the array has ten places.
std::array<float, 10> Tiers(std::initializer_list<float> falling)
{
    std::array<float, 10> tiers{};
    tiers[0] = 1000000.0f;
    size_t i = 1;
    for (float t : falling)
        tiers[i++] = t;
    return tiers;
}

// The tier is the first whose threshold the value reaches: 40 is tier 1, 39.9 tier 2. Below the
// last threshold the answer is 0, no tier.
TEST(Draft_Cheat_Tier_Of, AThresholdBelongsToItsOwnTier)
{
    const auto tiers = Tiers({40, 30, 20, 15, 10, 5, 1, 0});
    const std::pair<float, int> cases[] = {{45, 1}, {40, 1},   {39.9f, 2}, {20, 3},   {19, 4},
                                           {1, 7},  {0.5f, 8}, {0, 8},     {-0.1f, 0}};
    for (const auto &[value, tier] : cases)
        EXPECT_EQ(Tier_Of(value, tiers), tier) << value;
}

// Players in value order, as (value, group); the rows they land in.
struct Placed {
    double Value;
    int Group;
    int Row;
};

// Place changes the layout, so the players must be listed in the order they are to be placed.
void Expect_Rows(Band_Layout &bands, const std::vector<Placed> &players)
{
    for (const Placed &p : players)
        EXPECT_EQ(bands.Place(p.Value, p.Group), p.Row) << p.Value;
}

TEST(Draft_Cheat_Band_Layout, BandsStartTogetherAndEmptyBandsKeepARow)
{
    Band_Layout bands(Tiers({40, 30, 20, 15, 10, 5, 1, 0}), 45);
    // PG 45, SG 42 | PG 38, SF 33 | (30-20 empty) | (20-15 empty) | CT 12, PG 11
    Expect_Rows(bands, {{45, 1, 0}, {42, 2, 0}, {38, 1, 1}, {33, 3, 1}, {12, 5, 4}, {11, 1, 4}});
    EXPECT_EQ(bands.Rows(), 5);
    // Entry i is the first row of the band just below threshold i. The two empty bands take rows 2
    // and 3, so 12 opens its band at row 4; bands not reached stay 0.
    EXPECT_EQ(bands.Band_Starts(), (std::array<int, 9>{0, 1, 2, 3, 4, 0, 0, 0, 0}));
}

TEST(Draft_Cheat_Band_Layout, EdgesOfTheBands)
{
    const auto tiers = Tiers({40, 30, 20, 15, 10, 5, 1, 0});
    {
        // Exactly on a threshold stays above it; a later start skips the bands above.
        Band_Layout bands(tiers, 35);
        // The group already has row 0, so 30 goes to row 1 of the same band; 29 falls below the
        // threshold and opens the next band at row 2.
        Expect_Rows(bands, {{35, 1, 0}, {30, 1, 1}, {29, 1, 2}});
        EXPECT_EQ(bands.Band_Starts()[1], 0) << "the band of the first player has no start row";
        EXPECT_EQ(bands.Band_Starts()[2], 2);
    }
    {
        // Far below the last threshold: band 8, however low.
        Band_Layout bands(tiers, 45);
        Expect_Rows(bands, {{45, 2, 0}, {-50, 2, 8}, {-90, 4, 8}});
        EXPECT_EQ(bands.Band_Starts()[8], 8);
    }
    {
        // Ascending order (rank): everyone stays in the first band.
        Band_Layout bands(tiers, 1);
        // Each group fills its own column, which is why 50 in group 3 still gets row 0.
        Expect_Rows(bands, {{1, 1, 0}, {2, 1, 1}, {50, 3, 0}});
        EXPECT_EQ(bands.Band_Starts(), (std::array<int, 9>{}));
    }
}

} // namespace
} // namespace Engine_Test
