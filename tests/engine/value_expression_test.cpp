/*
 * Checks which category formulas are accepted and what happens to a pass when one is not.
 * Check_Category_Expression takes a formula and the permitted columns and gives a reason on
 * refusal; the tests feed it arithmetic, SQL fragments, size limits and the formulas of the setup
 * tables. The fixture test then leaves a ratio without its denominator and runs the raw passes,
 * which must name the category and write nothing.
 */
#include "value_fixture.h"

#include "data/setup_tables.h"

using namespace Value_Module;

TEST(CategoryExpressionTest, WhitelistGrammar)
{
    const QStringList columns = {QStringLiteral("PTS"), QStringLiteral("AST"), QStringLiteral("REB"),
                                 QStringLiteral("FGM"), QStringLiteral("FGA"), QStringLiteral("TPM"),
                                 QStringLiteral("GP"),  QStringLiteral("TRN")};
    // Accepted are numbers, listed columns in either case, the four operators, signs and
    // parentheses. A point may lead or end a number, as in .5 and 1., and two minus signs pass
    // only with a space between them.
    const char *valid[] = {
        "PTS",    "FGA-FGM", "(FGA - FGM)", "(PTS+AST+REB)/GP", "3*TPM + 2*FGM", "1",     "0.5 * pts",
        ".5*PTS", "-TRN",    "FGM / FGA",   "  PTS\t",          "((PTS))*(1.)",  "- -TRN"};
    for (const char *e : valid) {
        QString reason;
        EXPECT_TRUE(Check_Category_Expression(QString::fromLatin1(e), columns, &reason))
            << e << ": " << reason.toStdString();
    }
    struct Refused {
        const char *expression;
        const char *reason;
    };
    const QString deep =
        QString(40, QLatin1Char('(')) + QStringLiteral("PTS") + QString(40, QLatin1Char(')'));
    const QString long_one = QStringLiteral("PTS") + QStringLiteral("+PTS").repeated(60);
    // Two adjacent minus signs and a slash with a star open comments in SQL, so they are refused
    // although each sign is an operator. Function names and keywords fail as unknown columns, and
    // 1e5 fails at its e because numbers have no exponent.
    const Refused refused[] = {
        {"", "empty"},
        {"   ", "empty"},
        {"PTS; DROP TABLE Players", "unexpected \";\""},
        {"PTS--1", "not allowed"},
        {"PTS/*x*/", "not allowed"},
        {"Salary", "\"Salary\" is not a statistics column"},
        {"ABS(PTS)", "\"ABS\" is not a statistics column"},
        {"(PTS", "closing parenthesis"},
        {"PTS)", "unexpected \")\""},
        {"PTS +", "ends too early"},
        {"PTS AST", "unexpected \"A\""},
        {"1e5", "unexpected \"e\""},
        {"'0'", "unexpected \"'\""},
        {"PTS||AST", "unexpected \"|\""},
        {"PTS > 0", "unexpected \">\""},
        {"PTS % 2", "unexpected \"%\""},
        {"CASE WHEN PTS THEN 1 END", "\"CASE\" is not a statistics column"},
        {"PTS.", "unexpected \".\""},
    };
    for (const Refused &r : refused) {
        QString reason;
        EXPECT_FALSE(Check_Category_Expression(QString::fromLatin1(r.expression), columns, &reason))
            << r.expression;
        EXPECT_TRUE(reason.contains(QString::fromLatin1(r.reason)))
            << r.expression << ": " << reason.toStdString();
    }
    QString reason;
    // At 83 characters this text is short enough to get past the length limit, so the nesting is
    // what refuses it.
    EXPECT_FALSE(Check_Category_Expression(deep, columns, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("nested"))) << reason.toStdString();
    // 3 + 60 x 4 = 243 characters are too long, while the 194 of the next text still reach the
    // check of names.
    EXPECT_FALSE(Check_Category_Expression(long_one, columns, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("too long")));
    // A long unknown name is quoted by its start only.
    EXPECT_FALSE(
        Check_Category_Expression(QStringLiteral("PTS+") + QString(190, QLatin1Char('Q')), columns, &reason));
    // Of the 190 letters 59 are kept, and the ellipsis makes 60 characters between the quotes.
    EXPECT_EQ(reason, QLatin1Char('"') + QString(59, QLatin1Char('Q')) + QChar(0x2026) +
                          QStringLiteral("\" is not a statistics column"));
}

namespace {

// GoogleTest does not allow TEST and TEST_F in one suite, so the test that needs the fixture gets
// a suite of its own.
class RefusedFormulaTest : public ValueFixture {};

} // namespace

TEST_F(RefusedFormulaTest, APassMissingAFormulaItUsesWritesNothing)
{
    const int64_t p =
        Add({{QStringLiteral("PTS"), 100}, {QStringLiteral("FGM"), 5}, {QStringLiteral("FGA"), 10}});
    Set_Column(QStringLiteral("Value"), 7.0);
    Set_Column(QStringLiteral("RAW"), 8.0);
    Set_Column(QStringLiteral("Points"), 9.0);
    Category(1, 1, 1, QStringLiteral("PTS"));
    // A ratio without its denominator: the passes that divide by it refuse.
    Category(2, 2, 1, QStringLiteral("FGM"), QString());
    Cat().Name[2] = QStringLiteral("FG%");
    // A marker in the 2021 slot of category 1. That category's formula is valid, so the marker
    // survives only if a pass checks all its formulas before it stores any figure.
    Cat().Base[4][1] = 55;

    struct Pass {
        const char *name;
        Outcome (*run)(int64_t);
    };
    const Pass passes[] = {
        {"percent", Calc_Raw_PVM}, {"standings", Calc_Raw_SGP}, {"z-score", Calc_Raw_Z_Score}};
    for (const Pass &pass : passes) {
        Texts().clear();
        EXPECT_EQ(pass.run(2021), Outcome::Failed) << pass.name;
        ASSERT_EQ(Texts().size(), 1) << pass.name;
        EXPECT_TRUE(Texts()[0].contains(QStringLiteral("\"FG%\""))) << Texts()[0].toStdString();
        EXPECT_TRUE(Texts()[0].contains(QStringLiteral("the formula is empty"))) << Texts()[0].toStdString();
        EXPECT_EQ(Column(p, QStringLiteral("Value")), 7.0) << pass.name;
        EXPECT_EQ(Column(p, QStringLiteral("RAW")), 8.0) << pass.name;
        EXPECT_EQ(Cat().Base[4][1], 55) << pass.name;
    }
    EXPECT_EQ(Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Players")).toInt(), 1);

    // Fantasy points read only the numerators; a ratio's denominator is not used.
    Texts().clear();
    EXPECT_TRUE(Succeeded(Calc_Raw_FPTS(2021)));
    // The numerators alone add up: 100 PTS + 5 FGM = 105, with the FGM not divided by anything.
    EXPECT_EQ(Column(p, QStringLiteral("Points")), 105);
}

TEST(CategoryExpressionTest, EveryFactoryCategoryPasses)
{
    Setup_Module::Setup_Categories();
    const QStringList columns = {
        QStringLiteral("PTS"), QStringLiteral("AST"), QStringLiteral("REB"), QStringLiteral("DRB"),
        QStringLiteral("STL"), QStringLiteral("BLK"), QStringLiteral("TRN"), QStringLiteral("PF"),
        QStringLiteral("FGA"), QStringLiteral("FGM"), QStringLiteral("FTA"), QStringLiteral("FTM"),
        QStringLiteral("TPA"), QStringLiteral("TPM"), QStringLiteral("GP"),  QStringLiteral("MINUTES")};
    // Stops the test before the loop would read past the end of a shorter table.
    ASSERT_GE(Setup_Module::Stat_Category_Numer.size(), size_t(46));
    for (size_t k = 0; k < 46; ++k) {
        // An empty formula is refused, so categories that are not ratios need a denominator that
        // passes as well, such as a plain 1.
        for (const QString &formula :
             {Setup_Module::Stat_Category_Numer[k], Setup_Module::Stat_Category_Denom[k]}) {
            QString reason;
            EXPECT_TRUE(Check_Category_Expression(formula, columns, &reason))
                << formula.toStdString() << ": " << reason.toStdString();
        }
    }
}
