/*
 * Checks the figures shown for one player: a table of four seasons with the league's categories
 * and a closing pair of values, and a card with name, team, position, status and texts. The
 * fixture loads a league, fills the global category table and gives player 3 the same statistics
 * in each season, so a test changes just the part it is about. Read then runs the whole path from
 * the settings through the SQL statement to the rows. Seasons come oldest first, so index 0 is
 * 2018 and index 3 is 2021.
 */
#include "data/league_class.h"
#include "engine/roster_info_values.h"
#include "engine/value_module.h"
#include "support/formula.h"
#include "support/loaded_league.h"

#include <gtest/gtest.h>

namespace {

using Test_Support::Formula;

// Player 3, aged 30 now, with three categories: points (counted), field-goal
// percentage (a ratio of CatIndex 10) and points per game played (a ratio of
// another index), plus a fourth of an unknown type.
class Value_Details : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
        // Has to match the four Category calls below, whose slots count from 1.
        League().Number_Active_Stat_Categories = 4;
        Category(1, "pts", 1, "PTS", "", "0", 1);
        Category(2, "fg%", 2, "FGM", "FGA", "0.000", 10);
        Category(3, "ppg", 2, "PTS", "GP", "0.00", 20);
        Category(4, "odd", 3, "REB", "", "0", 30);
        Sql(QStringLiteral("UPDATE Players SET AGE = 30 WHERE PlayerIndex = 3"));
        for (int year = 2017; year <= 2021; ++year) {
            // Makes the row if the season has none and keeps an existing one, so the UPDATE that
            // follows finds a row to fill.
            Sql(QStringLiteral("INSERT OR IGNORE INTO bstats%1 (StatIndex) VALUES (3)").arg(year));
            Sql(QStringLiteral("UPDATE bstats%1 SET PTS = 450, FGM = 45, FGA = 100, GP = 30, Value = 12.5, "
                               "Inflated = 15, Points = 88, Raw = -1.25, Rank = 4 WHERE StatIndex = 3")
                    .arg(year));
        }
    }
    // Fills one slot of the global category table; a category that is no ratio gets an empty
    // denominator.
    void Category(size_t k, const char *name, int64_t type, const char *numer, const char *denom,
                  const char *format, int64_t index)
    {
        ValueParamClass &b = *Value_Module::BCAT;
        b.Name[k] = QString::fromLatin1(name);
        b.Type[k] = type;
        b.Numer[k] = Formula(QString::fromLatin1(numer));
        b.Denom[k] = Formula(QString::fromLatin1(denom));
        b.Format[k] = QString::fromLatin1(format);
        b.Index[k] = index;
    }
    void Sql(const QString &statement)
    {
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    Roster_Info_Values::Value_Details Read(int64_t player = 3)
    {
        return Roster_Info_Values::Read_Value_Details(League(), *Value_Module::BCAT, Shared(), player, 2021);
    }
};

TEST_F(Value_Details, RatioCategoriesAndAZeroDenominator)
{
    // Only 2020 loses its denominators, so 2021 in the same result still shows the normal
    // quotients.
    Sql(QStringLiteral("UPDATE bstats2020 SET FGA = 0, GP = 0 WHERE StatIndex = 3"));
    const Roster_Info_Values::Value_Details d = Read();
    // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(d.Seasons.size(), 4u);
    // The unknown category keeps its heading, and its empty entry in each row keeps headings and
    // figures in step.
    EXPECT_EQ(d.Headings, QStringList({"age", "pts", "fg%", "ppg", "odd", "raw", "rank"}));

    const Roster_Info_Values::Season_Row &now = d.Seasons[3];
    ASSERT_TRUE(now.Filled);
    EXPECT_EQ(now.Age, 30);
    ASSERT_EQ(now.Categories.size(), 4u);
    // From the fixture's figures: 450 points as they stand, 45 of 100 shots as 45.0 percent, and
    // 450 points in 30 games as 15.0.
    EXPECT_DOUBLE_EQ(now.Categories[0]->Value, 450);
    // A shooting percentage in percent, whatever the category's own pattern.
    EXPECT_DOUBLE_EQ(now.Categories[1]->Value, 45.0);
    EXPECT_EQ(now.Categories[1]->Pattern, QStringLiteral("0.0"));
    // Another ratio: the plain quotient in its own pattern.
    EXPECT_DOUBLE_EQ(now.Categories[2]->Value, 15.0);
    EXPECT_EQ(now.Categories[2]->Pattern, QStringLiteral("0.00"));
    EXPECT_FALSE(now.Categories[3].has_value()) << "a category of no known type has no figure";

    // No attempts, no games: 0 in the category's own pattern, never an infinity.
    const Roster_Info_Values::Season_Row &last = d.Seasons[2];
    ASSERT_TRUE(last.Filled);
    // The stored age is that of 2021, so each earlier season takes off a year: 30 - 1 = 29.
    EXPECT_EQ(last.Age, 29);
    EXPECT_DOUBLE_EQ(last.Categories[1]->Value, 0.0);
    EXPECT_EQ(last.Categories[1]->Pattern, QStringLiteral("0.000"));
    EXPECT_DOUBLE_EQ(last.Categories[2]->Value, 0.0);

    // A negative denominator gives 0 just as zero does. Index 16 is shown in percent like index
    // 10, so 1 of 4 gives 25.
    EXPECT_DOUBLE_EQ(Roster_Info_Values::Ratio_Value(13, 7, -1), 0.0);
    EXPECT_DOUBLE_EQ(Roster_Info_Values::Ratio_Value(16, 1, 4), 25.0);
}

TEST_F(Value_Details, ASeasonThatCannotBeReadStaysEmpty)
{
    // Two ways to have no figures: 2019 loses its table, so its statement fails, and 2018 loses
    // only the player's row. Neither may stop the later seasons from being read.
    Sql(QStringLiteral("DROP TABLE bstats2019"));
    Sql(QStringLiteral("DELETE FROM bstats2018 WHERE StatIndex = 3"));
    const Roster_Info_Values::Value_Details d = Read();
    EXPECT_FALSE(d.Seasons[0].Filled) << "no row";
    EXPECT_FALSE(d.Seasons[1].Filled) << "a failed statement";
    // An unfilled season has no category entries at all, so Filled has to be checked before
    // indexing them.
    EXPECT_TRUE(d.Seasons[0].Categories.empty());
    EXPECT_TRUE(d.Seasons[2].Filled);
    EXPECT_TRUE(d.Seasons[3].Filled);

    for (const Roster_Info_Values::Season_Row &row : Read(0).Seasons)
        EXPECT_FALSE(row.Filled) << "index 0 is nobody";
}

TEST_F(Value_Details, TheValuePairFollowsTheDraftTypeFirst)
{
    League().Bid_Display_Format = QStringLiteral("$0.0");
    // Draft types 0 and 4 show the money values whatever the method is. In the other types the
    // method decides: 5 and 7 give points with rank, 1 and 8 give raw value with rank. Points use
    // the league's bid format like the money values, while raw value and rank have fixed patterns.
    struct Case {
        int64_t draftType, method;
        const char *first, *second;
        double firstValue, secondValue;
        const char *firstPattern, *secondPattern;
    } cases[] = {
        {0, 5, "val$", "inf$", 12.5, 15, "$0.0", "$0.0"}, {4, 0, "val$", "inf$", 12.5, 15, "$0.0", "$0.0"},
        {1, 5, "fpts", "rank", 88, 4, "$0.0", "0"},       {2, 7, "fpts", "rank", 88, 4, "$0.0", "0"},
        {3, 8, "raw", "rank", -1.25, 4, "-0.00", "0"},    {1, 1, "raw", "rank", -1.25, 4, "-0.00", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.draftType << "/" << c.method);
        League().Draft_Type = c.draftType;
        League().Valuation_Method = c.method;
        const Roster_Info_Values::Value_Details d = Read();
        // The pair always closes the headings, so it is taken from the end, whatever the number of
        // categories.
        EXPECT_EQ(d.Headings.mid(d.Headings.size() - 2), QStringList({c.first, c.second}));
        const Roster_Info_Values::Season_Row &now = d.Seasons[3];
        EXPECT_DOUBLE_EQ(now.First.Value, c.firstValue);
        EXPECT_DOUBLE_EQ(now.Second.Value, c.secondValue);
        EXPECT_EQ(now.First.Pattern, QString::fromLatin1(c.firstPattern));
        EXPECT_EQ(now.Second.Pattern, QString::fromLatin1(c.secondPattern));
    }
}

TEST_F(Value_Details, WithoutCategoriesTheStatementSelectsTheValuesAlone)
{
    // Each category column ends in a comma and a blank, so with no categories the piece is empty
    // and the statement is still valid SQL.
    League().Number_Active_Stat_Categories = 0;
    EXPECT_EQ(Roster_Info_Values::Season_Statement(
                  Roster_Info_Values::Category_Columns(*Value_Module::BCAT, 0), 57, 2021),
              QStringLiteral("SELECT AGE, Value, Inflated, Points, VBD, Raw, Rank FROM bstats2021 INNER JOIN "
                             "Players ON StatIndex = PlayerIndex WHERE StatIndex = (57)"));
    // A plain category needs one column, a ratio two, and the alias carries the slot number. The
    // count of 2 leaves out slots 3 and 4.
    EXPECT_EQ(Roster_Info_Values::Category_Columns(*Value_Module::BCAT, 2),
              QStringLiteral("PTS AS BCAT1, FGM AS BCAT_Numer2, FGA AS BCAT_Denom2, "));
    EXPECT_EQ(Read().Headings, QStringList({"age", "raw", "rank"}));
}

TEST_F(Value_Details, TheNameStripAndTexts)
{
    Sql(QStringLiteral("UPDATE Players SET NBA2021 = 31, Status = 4, Position = 'SF', Notes = 'mine', "
                       "News = '', Expert = 'good' WHERE PlayerIndex = 3"));
    // Team 0 is no team: the strip keeps both separators around the empty name, which makes six
    // blanks after "Player 4".
    Sql(QStringLiteral("UPDATE Players SET NBA2021 = 0 WHERE PlayerIndex = 4"));
    const auto card = Roster_Info_Values::Read_Player_Card(Shared(), 3, 2021);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Strip, QStringLiteral("Player 3   FA   SF"));
    EXPECT_EQ(card->Status_Text, QStringLiteral("DEV"));
    EXPECT_EQ(card->Notes, QStringLiteral("mine"));
    EXPECT_TRUE(card->News.isEmpty());
    EXPECT_EQ(card->Expert, QStringLiteral("good"));

    const auto noTeam = Roster_Info_Values::Read_Player_Card(Shared(), 4, 2021);
    ASSERT_TRUE(noTeam);
    EXPECT_TRUE(noTeam->Strip.contains(QStringLiteral("Player 4      ")));
    EXPECT_FALSE(Roster_Info_Values::Read_Player_Card(Shared(), 0, 2021));
    EXPECT_FALSE(Roster_Info_Values::Read_Player_Card(Shared(), 999, 2021)) << "no such player";

    // Codes the tables do not hold (from an older import or a damaged file)
    // show as no text.
    for (const char *codes : {"Status = 99, NBA2021 = 99", "Status = -1, NBA2021 = -1"}) {
        // 99 lies beyond the end of the tables and -1 before their start. The position from the
        // first UPDATE remains, so only the team drops out of the strip.
        Sql(QStringLiteral("UPDATE Players SET ") + QLatin1String(codes) +
            QStringLiteral(" WHERE PlayerIndex = 3"));
        const auto shown = Roster_Info_Values::Read_Player_Card(Shared(), 3, 2021);
        ASSERT_TRUE(shown) << codes;
        EXPECT_TRUE(shown->Status_Text.isEmpty()) << codes;
        EXPECT_EQ(shown->Strip, QStringLiteral("Player 3      SF")) << codes;
    }
}

} // namespace
