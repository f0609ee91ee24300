/*
 * Pins the results of the Calculations functions: rounding of rates and percentages, expected team
 * value, the worksheet that yields a denominator, base and mean, the line fit, and the text shown
 * for a figure. The functions are called directly with literal input. Nearly all comparisons are
 * exact, so a change of rounding or precision shows up here.
 */
#include "engine/calculations.h"
#include "value_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Calculations;

TEST(CalculationsTest, RatesAndPercentagesKeepTwoDecimalsInSinglePrecision)
{
    struct Case {
        int64_t count, total;
        double expected;
    };
    // The expected figures are singles widened to double, because a plain 3.33 would not compare
    // equal. A count of 0 or less gives 0 instead of a division, while a negative total keeps its
    // sign.
    const Case rates[] = {
        {3, 10, double(3.33f)}, // 333.33... rounds to 333
        {0, 10, 0.0},
        {-2, 10, 0.0},
        {8, 1, double(0.13f)}, // 12.5 rounds half away from zero
        {4, -1, double(-0.25f)},
    };
    for (const Case &c : rates)
        EXPECT_EQ(Calculate_Rate_Stats(c.count, c.total), c.expected) << c.total << "/" << c.count;

    const Case pcts[] = {
        {20, 9, 45.0},
        {0, 5, 0.0},
        {3, 2, double(66.67f)},
        {4, 5, 125.0}, // made above attempts is not clamped
    };
    for (const Case &c : pcts)
        EXPECT_EQ(Calculate_Shooting_Pct(c.count, c.total), c.expected) << c.total << " of " << c.count;
}

TEST(CalculationsTest, ExpectedTeamValueDeflatesTheUnspentMoney)
{
    // The value plus the unspent money over the factor: 100 + (60 - 40) / 1.25 = 116, and with 0.8
    // it is 100 + 25 = 125.
    EXPECT_EQ(Calculate_ETV(40.0f, 100.0f, 60.0f, 1.25f), 116.0f);
    EXPECT_EQ(Calculate_ETV(40.0f, 100.0f, 60.0f, 0.5f), 125.0f) << "a factor under 0.8 counts as 0.8";
    EXPECT_EQ(Calculate_ETV(40.0f, 100.0f, 60.0f, 0.8f), 125.0f);
    EXPECT_LT(Calculate_ETV(70.0f, 100.0f, 60.0f, 1.0f), 100.0f) << "salary above money lowers the value";
}

namespace {

std::vector<Worksheet_Row> Rows(std::initializer_list<std::pair<const char *, const char *>> cells)
{
    std::vector<Worksheet_Row> rows;
    for (const auto &[top, bottom] : cells)
        rows.push_back({QString::fromLatin1(top), QString::fromLatin1(bottom)});
    // Pads the sheet with empty rows to its thirty; a longer list would be cut.
    rows.resize(30);
    return rows;
}

} // namespace

TEST(CalculationsTest, WorksheetGivesDenominatorBaseAndMean)
{
    // The tops 30, 20, 10 fall by 10 a place. The bottoms average 4 / 3, and nine tenths of that,
    // for ten slots, is 1.2. The mean weights each top by its bottom: (30 * 2 + 10 + 20) / 4 =
    // 22.5.
    const auto rows = Rows({{"30", "2"}, {"10", "1"}, {"20", "1"}});
    EXPECT_EQ(Regression_Analysis(rows, 1, 10), 10.0f);
    EXPECT_EQ(Regression_Analysis(rows, 2, 10), 1.2f);
    EXPECT_EQ(Regression_Analysis(rows, 3, 10), 22.5f);
    const SGP_Params shown = Calculate_SGP_Params(rows, 10);
    EXPECT_EQ(shown.Denom, QStringLiteral("10"));
    EXPECT_EQ(shown.Base, QStringLiteral("1.2"));
    EXPECT_EQ(shown.Mean, QStringLiteral("22.5"));
}

TEST(CalculationsTest, WorksheetRowsAndMissingFigures)
{
    struct Case {
        const char *what;
        std::vector<Worksheet_Row> rows;
        QString denom, base, mean;
    };
    auto tail_after_gap = Rows({{"10", "1"}, {"20", "1"}, {"30", "1"}, {"40", "1"}, {"", ""}, {"1000", "1"}});
    std::vector<Worksheet_Row> full(30);
    for (int r = 0; r < 30; ++r)
        full[size_t(r)] = {QString::number(3 * r), QString()};
    // The first empty top ends the sheet, so a blank second row leaves one row, too few for any
    // figure. A missing bottom costs only the base and mean. Equal tops still give a denominator,
    // shown as 0 and not as blank.
    const Case cases[] = {
        {"typed in any order", Rows({{"20", "1"}, {"30", "2"}, {"10", "1"}}), "10", "1.2", "22.5"},
        {"one row", Rows({{"30", "2"}}), "", "", ""},
        {"counted category", Rows({{"30", ""}, {"10", ""}, {"20", ""}}), "10", "", ""},
        {"one bottom missing", Rows({{"30", "2"}, {"10", ""}, {"20", "1"}}), "10", "", ""},
        {"rows below a gap ignored", tail_after_gap, "10", "0.9", "25"},
        {"blank top counts as empty", Rows({{"10", "1"}, {"   ", "1"}, {"50", "1"}}), "", "", ""},
        {"all thirty rows", full, "3", "", ""},
        {"all equal", Rows({{"7", "1"}, {"7", "1"}}), "0", "0.9", "7"},
        {"leading number of the text", Rows({{" 10 pts", "1x"}, {"30abc", "1"}}), "20", "0.9", "20"},
    };
    for (const Case &c : cases) {
        const SGP_Params shown = Calculate_SGP_Params(c.rows, 10);
        EXPECT_EQ(shown.Denom, c.denom) << c.what;
        EXPECT_EQ(shown.Base, c.base) << c.what;
        EXPECT_EQ(shown.Mean, c.mean) << c.what;
    }
}

TEST(CalculationsTest, WorksheetWithoutActiveSlotsOrDenominatorsStaysFinite)
{
    const auto rows = Rows({{"30", "0"}, {"10", "0"}});
    EXPECT_EQ(Regression_Analysis(rows, 2, 0), Not_Computed);
    EXPECT_EQ(Regression_Analysis(rows, 3, 10), Not_Computed) << "a zero denominator total has no mean";
}

TEST(CalculationsTest, LinearFitIsTheSlopeWithItsSignReversed)
{
    EXPECT_EQ(Linear_Fit({0, 1, 2}, {10, 20, 30}, 0, 2), -10.0f);
    // Points 1 to 3 rise by 1.5 on average; taking in point 0 as well would give -0.9.
    EXPECT_EQ(Linear_Fit({0, 1, 2, 3}, {5, 5, 5, 8}, 1, 3), -1.5f) << "only first..last take part";
    EXPECT_EQ(Linear_Fit({4, 4}, {1, 2}, 0, 1), 0.0f) << "equal x have no slope";
    EXPECT_EQ(Linear_Fit({0, 1}, {1, 2}, 0, 5), 0.0f) << "a range past the data";
}

TEST(CalculationsTest, FiguresAreShownAsWholeNumbersOrUpToFiveDecimals)
{
    EXPECT_EQ(SGP_Param_Text(0.0015f), QStringLiteral("0.0015"));
    EXPECT_EQ(SGP_Param_Text(10.000001f), QStringLiteral("10"));
    // The nearest single to 491.3 lies just below it, at about 491.299988, which shows at five
    // decimals.
    EXPECT_EQ(SGP_Param_Text(491.3f), QStringLiteral("491.29999")) << "the single is widened first";
    EXPECT_EQ(SGP_Param_Text(1.0f / 3.0f), QStringLiteral("0.33333"));
    EXPECT_EQ(SGP_Param_Text(-0.5f), QStringLiteral("-0.5"));
    // A figure that could not be computed, or is not a number, is shown as blank text.
    EXPECT_EQ(SGP_Param_Text(Not_Computed), QString());
    EXPECT_EQ(SGP_Param_Text(std::nanf("")), QString());
}
