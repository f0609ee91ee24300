// The arithmetic of the draft screen's side panels: a category's progress
// towards its goal and what the pool could still bring, and the round-and-pick
// label of the draft log.
#include "engine/draft_panel_queries.h"

#include <gtest/gtest.h>

namespace {

using Draft_Panel_Queries::Category_Sums;
using Draft_Panel_Queries::Progress_Of;

// Fills Value alone, in the order team, owned, pool; a counting category is judged by these plain
// sums.
Category_Sums Counting(double team, double owned, double pool)
{
    Category_Sums sums;
    sums.Value = {team, owned, pool};
    return sums;
}

// Rates as numerator / denominator per set (team, owned, pool).
Category_Sums Ratio(std::array<double, 3> numer, std::array<double, 3> denom)
{
    Category_Sums sums;
    sums.Numerator = numer;
    sums.Denominator = denom;
    // A set without attempts gets rate 0, since 0 / 0 would put NaN into the sums.
    for (size_t s = 0; s < 3; ++s)
        sums.Value[s] = denom[s] > 0.00001 ? numer[s] / denom[s] : 0.0;
    return sums;
}

struct Case {
    const char *Name;
    bool Counting;
    double Goal;
    Category_Sums Sums;
    float Progress;
    float Avail;
};

TEST(Draft_Panel_Queries, ProgressAndAvailabilityOfACategory)
{
    // For a counting category progress is team / goal, 500 / 1000 = 0.5, and availability is the
    // unowned share of the pool, (1200 - 300) / 1200 = 0.75. Ratio results are rates over the
    // goal, held between 0.75 and 1.25: in the first ratio case the unowned rate is (600 - 300) /
    // (1000 - 600) = 0.75, which over 0.5 makes 1.5 and is cut to 1.25.
    const Case cases[] = {
        {"counting, half way", true, 1000, Counting(500, 300, 1200), 0.5f, 0.75f},
        {"counting past the goal", true, 1000, Counting(1500, 0, 1000), 1.5f, 1.0f},
        {"counting, goal 0", true, 0, Counting(500, 300, 1200), 0.0f, 0.75f},
        {"counting, empty pool", true, 1000, Counting(0, 0, 0), 0.0f, 0.0f},
        {"counting, more owned than in the pool", true, 1000, Counting(0, 150, 100), 0.0f, -0.5f},
        {"ratio at the goal", false, 0.5, Ratio({50, 300, 600}, {100, 600, 1000}), 1.0f, 1.25f},
        {"ratio with no attempts", false, 0.5, Ratio({0, 0, 0}, {0, 0, 0}), 0.75f, 0.75f},
        {"ratio, goal 0", false, 0, Ratio({50, 0, 50}, {100, 0, 100}), 0.75f, 0.75f},
        {"ratio held within the scale", false, 0.4, Ratio({60, 40, 80}, {100, 100, 200}), 1.25f, 1.0f},
    };
    for (const Case &c : cases) {
        const auto figures = Progress_Of(c.Counting, c.Goal, c.Sums);
        EXPECT_FLOAT_EQ(figures.Progress, c.Progress) << c.Name;
        EXPECT_FLOAT_EQ(figures.Avail, c.Avail) << c.Name;
    }
}

// The pick is counted within its round and padded to two digits: overall 14 in round 2 of twelve
// teams is 14 - 12 = 2, so "2.02". Overall 24 guards the round's last pick, where a bare remainder
// would give 0 and not 12.
TEST(Draft_Panel_Queries, RoundAndPickLabel)
{
    EXPECT_EQ(Draft_Panel_Queries::Round_Pick_Text(1, 9, 12), QStringLiteral("1.09"));
    EXPECT_EQ(Draft_Panel_Queries::Round_Pick_Text(2, 24, 12), QStringLiteral("2.12"));
    EXPECT_EQ(Draft_Panel_Queries::Round_Pick_Text(2, 14, 12), QStringLiteral("2.02"));
}

} // namespace
