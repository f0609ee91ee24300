#include "value_fixture.h"

#include <cmath>

using namespace Value_Module;

namespace {

class ScarcityTest : public ValueFixture {
protected:
    void SetUp() override
    {
        ValueFixture::SetUp();
        // One team: 1 PG, 1 SG, 1 SF, 1 PF, 1 CT and 1 UT slot; n = 6.
        League().Number_Teams = 1;
        League().Roster_Positions = {0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0};
        League().Active_Team = 6;
        League().Budget = 100.0f;
    }
    int64_t At(const char *position, double value, int64_t status = 0, int64_t team = 1, int64_t lp = 0)
    {
        Player p;
        p.Position = QString::fromLatin1(position);
        p.Status = status;
        p.Team = team;
        p.LP = lp;
        p.Stats = {{QStringLiteral("FGA"), 100}};
        const int64_t index = Add(p);
        EXPECT_TRUE(Db().Execute(QStringLiteral("UPDATE bstats2021 SET Value = ? WHERE StatIndex = ?"),
                                 {value, qint64(index)}));
        return index;
    }
    int64_t Group(int64_t p) { return int64_t(Column(p, QStringLiteral("MyFlag"))); }
};

} // namespace

TEST_F(ScarcityTest, EveryPlayerIsClaimedByTheLowestGroupHeFits)
{
    struct Case {
        const char *position;
        int64_t status, team, lp, group;
    };
    const Case cases[] = {
        {"PG", 0, 1, 0, 1},    {"SG", 0, 1, 0, 2},    {"SF", 0, 1, 0, 2},    {"PF", 0, 1, 0, 3},
        {"CT", 0, 1, 0, 3},    {"PG SG", 0, 1, 0, 1}, {"SF CT", 0, 1, 0, 3}, {"SF PF", 0, 1, 0, 2},
        {"PG CT", 0, 1, 0, 1}, {"PF CT", 0, 1, 0, 3}, {"SG", 5, 1, 0, 4},    {"SG", 0, 40, 0, 4},
        {"SG", 0, 0, 1, 4},    {"PF", 0, 25, 0, 3}, // another NBA team: claimed, though outside the pool
    };
    std::vector<int64_t> ids;
    for (const Case &c : cases)
        ids.push_back(At(c.position, 1.0, c.status, c.team, c.lp));
    ASSERT_TRUE(Succeeded(Calculate_Scarcity_Values(2021)));
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(Group(ids[i]), cases[i].group)
            << cases[i].position << " status " << cases[i].status << " team " << cases[i].team;
}

TEST_F(ScarcityTest, GroupBasesWithTheExtraSpotGoingToTheBestOffer)
{
    const int64_t g1[] = {At("PG", 10), At("PG", 8), At("PG", 3)};
    const int64_t g2[] = {At("SG", 9), At("SF", 7), At("SG SF", 6), At("SF", 2)};
    const int64_t g3[] = {At("CT", 12), At("PF", 5), At("PF", 4)};
    const int64_t idle = At("SG", 20, 5); // status 5: group 4, measured against the whole pool's base

    ASSERT_TRUE(Succeeded(Calculate_Scarcity_Values(2021)));
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    // Quotas 1, 2, 2: levels 8 (a quota of 1 takes the second best), 7 and 5;
    // the sixth spot goes to group 2, whose next player (6) is worth most.
    EXPECT_EQ(Bottom_Stat_Percent[1][4], 8.0f);
    EXPECT_EQ(Bottom_Stat_Percent[2][4], 6.0f);
    EXPECT_EQ(Bottom_Stat_Percent[3][4], 5.0f);
    EXPECT_DOUBLE_EQ(Base_Category[2], 6.0 - 0.000001);
    EXPECT_NEAR(Base_Category[4], 6.0 - 0.000001, 1e-6) << "the whole pool's sixth best value";

    const double total = 2 + 3 + 1 + 7 + 7 * 0.000001;
    EXPECT_NEAR(Total_Stat_Percent[0][4], total, 1e-9);
    const double floor = 0.5, spend = 100 - 6 * floor;
    const auto dollars = [&](double surplus) { return surplus / total * spend + floor; };
    EXPECT_NEAR(Column(g3[0], QStringLiteral("Value")), dollars(7.000001), 1e-9);
    EXPECT_NEAR(Column(g1[0], QStringLiteral("Value")), dollars(2.000001), 1e-9);
    EXPECT_NEAR(Column(g2[2], QStringLiteral("Value")), dollars(0.000001), 1e-9)
        << "the group's last spot: the floor";
    EXPECT_NEAR(Column(g1[2], QStringLiteral("Value")), dollars(3 - 7.999999), 1e-9);
    EXPECT_NEAR(Column(idle, QStringLiteral("Value")), dollars(20 - Base_Category[4]), 1e-6);
    double sum = 0;
    for (int64_t p : {g1[0], g1[1], g2[0], g2[1], g2[2], g3[0], g3[1]})
        sum += Column(p, QStringLiteral("Value"));
    EXPECT_NEAR(sum, 100.0 + floor, 1e-6) << "six spots plus one player at his group's level";
}

TEST_F(ScarcityTest, EqualOffersGoToTheLowerGroupAndShortListsOfferNobody)
{
    League().Roster_Positions = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0}; // 1 PG and 3 UT
    League().Active_Team = 4;                                            // n = 4, quotas add up to 1
    for (double v : {10, 9, 6})
        At("PG", v);
    for (double v : {8, 7, 6, 1})
        At("SG", v);
    ASSERT_TRUE(Succeeded(Calculate_Scarcity_Values(2021)));
    // Levels start at the second players (9 and 7). Group 1's next (6) ties
    // group 2's next (6) and wins; group 1's list has then run out, so the
    // last two spots go to group 2 (6, then 1).
    EXPECT_EQ(Bottom_Stat_Percent[1][4], 6.0f);
    EXPECT_EQ(Bottom_Stat_Percent[2][4], 1.0f);
    EXPECT_EQ(Bottom_Stat_Percent[3][4], 7.0f) << "an empty group takes the pool's base, the 4th best";
    EXPECT_FALSE(Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats2021 WHERE Value IS NULL")).toBool());
}
