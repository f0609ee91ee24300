/*
 * Checks the valuation by fantasy points: roster slots give a replacement depth per position, the
 * player at that depth sets the base, and VBD is a player's points less that base. Points must be
 * filled before bases and margins are taken from it. Copying Points into Value comes last, after
 * the old Value has been kept in RAW.
 */
#include "value_fixture.h"

using namespace Value_Module;

namespace {

class PointsTest : public ValueFixture {
protected:
    // The position is set through LeadPOS only; the Position text stays "PG" for all of these
    // players, so the results depend on the number.
    int64_t At(int64_t lead, double points, int64_t team = 1)
    {
        Player p;
        p.Lead = lead;
        p.Team = team;
        p.Stats = {{QStringLiteral("PTS"), points}};
        return Add(p);
    }
};

} // namespace

TEST_F(PointsTest, ReplacementDepthsFromTheRosterPositions)
{
    struct Case {
        const char *what;
        int64_t teams;
        std::array<int64_t, 13> slots; // PG G SG SF F PF CT G/F F/C UT BN RES
        std::array<int64_t, 6> depth;
    };
    // Depth is teams times slots. A G slot is split between PG and SG only when neither has its
    // own: 11 teams with one G give 11 / 2 = 5 each, with three G 33 / 2 = 16. F works the same
    // way for SF and PF, while the F/C slots add nothing to a missing centre.
    const Case cases[] = {
        {"one of each", 12, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0}, {0, 12, 12, 12, 12, 12}},
        {"only G, odd", 11, {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 5, 5, 11, 11, 11}},
        {"three G", 11, {0, 0, 3, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 16, 16, 11, 11, 11}},
        {"PG and G, no SG", 10, {0, 2, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 20, 0, 10, 10, 10}},
        {"only F", 11, {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0}, {0, 11, 11, 5, 5, 11}},
        {"no centre", 8, {0, 1, 0, 1, 1, 0, 1, 0, 2, 2, 1, 0, 0}, {0, 8, 8, 8, 8, 0}},
    };
    for (const Case &c : cases) {
        League().Number_Teams = c.teams;
        League().Roster_Positions = c.slots;
        // The filler shows any entry the calculation fails to write, including those that must
        // become 0.
        League().VBD_Depth.fill(77);
        Calculate_VBD_Depths(2021);
        EXPECT_EQ(League().VBD_Depth, c.depth) << c.what;
    }
}

TEST_F(PointsTest, PointsStatement)
{
    EXPECT_EQ(FPTS_Statement(2021), QStringLiteral("UPDATE bstats2021 SET Points = (0)"));
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 1, -1, QStringLiteral("TRN"));
    Cat().Scoring[2] = 0.5;
    EXPECT_EQ(FPTS_Statement(2021),
              QStringLiteral("UPDATE bstats2021 SET Points = (IFNULL(((PTS) * (1)) * (1), 0) + "
                             "IFNULL(((TRN) * (0.5)) * (-1), 0) + 0)"));
}

TEST_F(PointsTest, ReplacementBaseAndPointsAboveIt)
{
    const int64_t pg1 = At(1, 30), pg2 = At(1, 20);
    At(1, 10);
    At(1, 99, 9); // outside the pool
    const int64_t sg = At(2, 15);
    const int64_t ct = At(5, 7, 9); // the only centre is outside the pool
    // Copying PTS straight into Points leaves categories and scoring out of this test.
    ASSERT_TRUE(Db().Execute(QStringLiteral("UPDATE bstats2021 SET Points = PTS")));
    EXPECT_EQ(Calculate_VBD_Base(2021, 2, 1), 20);
    EXPECT_EQ(Calculate_VBD_Base(2021, 999, 1), 10) << "fewer players than the depth: the weakest";
    EXPECT_EQ(Calculate_VBD_Base(2021, 3, 5), 0) << "no pool player of the position";

    ASSERT_TRUE(Succeeded(Calc_Marginal_FPTS(1, 20.0f, 2021)));
    ASSERT_TRUE(Succeeded(Calc_Marginal_FPTS(2, -12.5f, 2021)));
    // The centre is outside the pool, so he sets no base, but he still gets his margin of 7 - 0.
    ASSERT_TRUE(Succeeded(Calc_Marginal_FPTS(5, 0.0f, 2021)));
    EXPECT_EQ(Column(pg1, QStringLiteral("VBD")), 10);
    EXPECT_EQ(Column(pg2, QStringLiteral("VBD")), 0);
    EXPECT_EQ(Column(sg, QStringLiteral("VBD")), 27.5) << "a negative base is added, not a comment";
    EXPECT_EQ(Column(ct, QStringLiteral("VBD")), 7);
    EXPECT_EQ(Calculate_VBD_Base(2021, 0, 1), 0);

    // The base reaches the statement rounded to six decimals, so 20.123457 is subtracted.
    ASSERT_TRUE(Succeeded(Calc_Marginal_FPTS(1, float(20.123456789), 2021)));
    EXPECT_DOUBLE_EQ(Column(pg1, QStringLiteral("VBD")), 30 - 20.123457)
        << "the base carries single precision";
}

TEST_F(PointsTest, RawKeepsThePreviousValue)
{
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 1, -1, QStringLiteral("TRN"));
    Cat().Scoring[1] = 1.5;
    const int64_t p = Add({{QStringLiteral("PTS"), 100}, {QStringLiteral("TRN"), 10}});
    Set_Column(QStringLiteral("Value"), 3.25);
    ASSERT_TRUE(Succeeded(Calc_Raw_FPTS(2021)));
    // 100 x 1.5 less 10 x 1 for the turnovers.
    EXPECT_EQ(Column(p, QStringLiteral("Points")), 140);
    EXPECT_EQ(Column(p, QStringLiteral("RAW")), 3.25);
    ASSERT_TRUE(Succeeded(Points_to_Value(2021)));
    EXPECT_EQ(Column(p, QStringLiteral("Value")), 140);
}
