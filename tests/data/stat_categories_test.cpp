/*
 * Checks the statistical category template held in parallel arrays, where one index describes one
 * category across names, formulas, targets and SGP figures. The first test compares chosen rows in
 * full. The second walks all 46 categories and checks that the ratio ones, and no others, carry
 * totals and means.
 */
#include "reference_tables_fixture.h"

#include "data/setup_tables.h"

#include <set>

namespace {

using namespace Setup_Module;

TEST_F(ReferenceTablesTest, CategoryRowsReadAsTheTemplateOfANewLeague)
{
    struct Case {
        int category;
        const char *name, *numer, *denom, *description;
        double target, sgpDenom, sgpTotal, sgpMean;
    };
    const Case cases[] = {
        {1, "pts", "PTS", "1", "Points Scored", 14000, 491.3, 0, 0},
        {10, "fg%", "FGM", "FGA", "Field Goal Percentage", 0.47, 0.019, 9000, 0.41},
        {17, "2pt", "(FGM-TPM)", "1", "Two Pointers Made", 3750, 136.4, 0, 0},
        {27, "par", "(PTS+AST+REB)", "1", "Points + Assists + Rebounds", 22000, 805.1, 0, 0},
        {28, "a/to", "AST", "TRN", "Assits to Turnover Ratio", 1.8, 0.076, 1300, 1.3},
        {32, "min", "MINUTES", "1", "Minutes", 22000, 837.1, 0, 0},
        {34, "gp", "GP", "1", "Games Played", 720, 25.3, 0, 0},
        {38, "afg%", "((FGM+(TPM*0.5))*100)", "FGA", "Adjusted Field Goal Percentage", 53.3, 2.16, 9000,
         35.1},
        {39, "cust1", "FGA", "1", "Custom 1", 250, 80, 0, 0},
        {46, "cust8", "FGA", "1", "Custom 8", 250, 80, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.category);
        // Categories are numbered from 1 and the arrays from 0, so category 10, "fg%", is read at
        // index 9.
        const size_t i = size_t(c.category - 1);
        EXPECT_EQ(Stat_Category_Names[i], QString::fromLatin1(c.name));
        EXPECT_EQ(Stat_Category_Numer[i], QString::fromLatin1(c.numer));
        EXPECT_EQ(Stat_Category_Denom[i], QString::fromLatin1(c.denom));
        EXPECT_EQ(Stat_Category_Description[i], QString::fromLatin1(c.description));
        EXPECT_DOUBLE_EQ(Stat_Category_Target[i], c.target);
        EXPECT_DOUBLE_EQ(Stat_Category_SGP_Denom[i], c.sgpDenom);
        EXPECT_DOUBLE_EQ(Stat_Category_SGP_Total[i], c.sgpTotal);
        EXPECT_DOUBLE_EQ(Stat_Category_SGP_Mean[i], c.sgpMean);
    }
}

TEST_F(ReferenceTablesTest, OnlyRatioCategoriesCarryStandingsGainTotals)
{
    // The categories whose denominator is a real expression. For every other one the denominator
    // is the text "1", as in "pts".
    const std::set<int> ratio = {10, 13, 16, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 33, 38};
    for (std::vector<QString> *texts :
         {&Stat_Category_Names, &Stat_Category_Numer, &Stat_Category_Denom, &Stat_Category_Description})
        ASSERT_EQ(texts->size(), 47u);
    // Each comparison works both ways: a ratio category without a total fails, and so does a
    // counting category that has one. The SGP denominator must be positive for both sorts.
    for (int k = 1; k <= 46; ++k) {
        SCOPED_TRACE(k);
        const size_t i = size_t(k - 1);
        EXPECT_FALSE(Stat_Category_Names[i].isEmpty());
        EXPECT_EQ(Stat_Category_Denom[i] != QLatin1String("1"), ratio.count(k) == 1);
        EXPECT_EQ(Stat_Category_SGP_Total[i] != 0.0, ratio.count(k) == 1);
        EXPECT_EQ(Stat_Category_SGP_Mean[i] != 0.0, ratio.count(k) == 1);
        EXPECT_GT(Stat_Category_SGP_Denom[i], 0.0);
    }
    // Nothing past category 46.
    EXPECT_TRUE(Stat_Category_Names[46].isEmpty());
    // Index 46 is the 47th and last text entry, which is why the sizes are asserted before
    // anything is read.
    EXPECT_EQ(Stat_Category_Target[46], 0.0);
}

} // namespace
