// The value screen's core: the checked writers of the valuation settings, the
// charts' series and the budget allocation check, on a league loaded by the
// league load.
#include "app/global_module.h"
#include "data/league_class.h"
#include "data/league_defaults.h"
#include "data/league_load.h"
#include "engine/budget_allocation.h"
#include "engine/league_setting_writers.h"
#include "engine/value_charts.h"
#include "engine/value_module.h"
#include "engine/value_settings.h"
#include "support/loaded_league.h"

#include <gtest/gtest.h>

namespace {

using Test_Support::Messages;

// Two teams of ten active places and no bench: 20 places that count for the budget.
constexpr Test_Support::Layout Ten_Places = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

// Each test calls Load_League itself, because some need another draft type or a changed file. The
// 40 players are twice the 20 places that count, so the charts have to cut the ranking off.
class Value_Screen_Core : public Test_Support::Loaded_League {
protected:
    int players() const override { return 40; }

    // The change is made on the league file before it is read, so its effect shows up in League().
    // Messages are cleared last: a later check on Messages() then sees just what the test itself
    // caused.
    void Load_League(int64_t draftType = 1, const std::function<void(Db::Database &)> &change = {})
    {
        Load(Make_League(Test_Support::Answers(2, Ten_Places, draftType), change));
        League().Initializing = false;
        Messages().Clear();
    }

    // A failed ASSERT leaves Run alone, not the test that called it, so the statements after a
    // failed Run still execute.
    void Run(const QString &sql)
    {
        ASSERT_TRUE(Shared().Execute(sql)) << Shared().ErrorMessage().toStdString();
    }
    QVariant Scalar(const QString &sql) { return Shared().Scalar(sql); }
    // A trigger of the league file that refuses every change of the table.
    void Refuse(const QString &table, const QString &what)
    {
        // The first argument serves both as part of the trigger's name and as the event it fires
        // on. RAISE(ABORT) fails the statement and undoes its changes. The trigger stays in place
        // for the rest of the test, so the writes that must succeed come before Refuse.
        Run(QStringLiteral(
                "CREATE TRIGGER LeagueDB.Refuse_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(what, table));
    }
};

// ------------------------------------------------------------ settings writers

TEST_F(Value_Screen_Core, SettingsOfTheValueScreenAreSavedAndARefusedWriteAnswersFalse)
{
    Load_League();
    struct Case {
        const char *Column;
        int64_t Value;
    };
    // The negative factor shows that the sign survives the way to the file and back.
    for (const Case &c : {Case{"Valuation_Method", 5}, Case{"SAS_Factor", -12}, Case{"Inflation_Method", 3},
                          Case{"Inflation_Lock_Rate", 12}}) {
        const QString column = QString::fromLatin1(c.Column);
        EXPECT_EQ(Global_Module::Save_League_Setting(column, c.Value), Outcome::Done) << c.Column;
        // The value is read back with SQL and not from League(), so a writer that changed memory
        // alone would fail here.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Settings")).toLongLong(),
                  c.Value)
            << c.Column;
    }
    // A switch goes through the bool argument and is stored as the number 1.
    EXPECT_EQ(Global_Module::Save_League_Setting(QStringLiteral("Position_Scarcity_Flag"), true),
              Outcome::Done);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Position_Scarcity_Flag FROM Settings")).toLongLong(), 1);
    EXPECT_TRUE(Messages().Texts.isEmpty());

    Refuse(QStringLiteral("Settings"), QStringLiteral("UPDATE"));
    EXPECT_EQ(Global_Module::Save_League_Setting(QStringLiteral("SAS_Factor"), 7), Outcome::Failed);
    EXPECT_EQ(Global_Module::Save_League_Setting(QStringLiteral("Valuation_Method"), true), Outcome::Failed)
        << "a switch is not an integer setting";
    // The two refused calls leave one message apiece, both with the same text. The fudge factor
    // writers below differ: they report nothing and leave that to their caller.
    EXPECT_EQ(Messages().Texts,
              QStringList(2, QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
    // The -12 from the loop is still there, so the refused 7 left no trace.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SAS_Factor FROM Settings")).toLongLong(), -12);
}

// ------------------------------------------------------------ fudge factors

TEST_F(Value_Screen_Core, FudgeFactorsAreReadByPositionAndAMissingRowIsAHundred)
{
    // Row 2 missing and row 3 of another factor: the fourth row returned is position 5's.
    Load_League(1, [](Db::Database &db) {
        // With row 2 gone, a reader that counted rows would put 150 in slot 2 and 80 in slot 4.
        // Reading by MyIndex puts them in slots 3 and 5, and slot 2 falls back to 100.
        db.Execute(QStringLiteral("DELETE FROM Fudge_Factor WHERE MyIndex = 2"));
        db.Execute(QStringLiteral("UPDATE Fudge_Factor SET Fudge = 150 WHERE MyIndex = 3"));
        db.Execute(QStringLiteral("UPDATE Fudge_Factor SET Fudge = 80 WHERE MyIndex = 5"));
    });
    // Slot 0 belongs to no position and stays 0; the positions are 1 to 5.
    EXPECT_EQ(League().Fudge_Factor, (std::array<int64_t, 6>{0, 100, 100, 150, 100, 80}));
}

// The order tested is file first, memory second: a factor changes in League() after the file has
// taken it, so the two never disagree after a refused write.
TEST_F(Value_Screen_Core, FudgeFactorWritesReachTheFileAndLeagueInfoTogether)
{
    Load_League();
    EXPECT_EQ(Value_Module::Save_Fudge_Factor(3, 120), Outcome::Done);
    EXPECT_EQ(League().Fudge_Factor[3], 120);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Fudge FROM Fudge_Factor WHERE MyIndex = 3")).toLongLong(), 120);

    // A league file that lacks the row: the factor is added, not lost.
    Run(QStringLiteral("DELETE FROM Fudge_Factor WHERE MyIndex = 4"));
    // An UPDATE alone would match no row here and still succeed, so the writer has to notice that
    // and add the row.
    EXPECT_EQ(Value_Module::Save_Fudge_Factor(4, 90), Outcome::Done);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Fudge FROM Fudge_Factor WHERE MyIndex = 4")).toLongLong(), 90);

    // The writer accepts positions 1 to 5, the slots League().Fudge_Factor has for them. 6 and 0
    // lie just outside on either side and are answered with Not_Found.
    EXPECT_EQ(Value_Module::Save_Fudge_Factor(6, 90), Outcome::Not_Found);
    EXPECT_EQ(Value_Module::Save_Fudge_Factor(0, 90), Outcome::Not_Found);

    EXPECT_EQ(Value_Module::Reset_Fudge_Factors(), Outcome::Done);
    // The count of ten also shows that row 4, deleted and saved again above, came back exactly
    // once.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(*) FROM Fudge_Factor WHERE Fudge = 100")).toLongLong(), 10)
        << "every row, those no screen shows included";
    EXPECT_EQ(League().Fudge_Factor, (std::array<int64_t, 6>{0, 100, 100, 100, 100, 100}));

    Refuse(QStringLiteral("Fudge_Factor"), QStringLiteral("UPDATE"));
    EXPECT_EQ(Value_Module::Save_Fudge_Factor(2, 200), Outcome::Failed);
    EXPECT_EQ(League().Fudge_Factor[2], 100);
    // Memory is set to 140 by hand so that it differs from the 100 a reset would write. If the
    // failed reset touched memory all the same, the check below would see 100.
    League().Fudge_Factor[1] = 140;
    EXPECT_EQ(Value_Module::Reset_Fudge_Factors(), Outcome::Failed);
    EXPECT_EQ(League().Fudge_Factor[1], 140) << "memory keeps what the file keeps";
    EXPECT_TRUE(Messages().Texts.isEmpty()) << "the writers leave the message to their caller";
}

// ------------------------------------------------------------ category parameters

TEST_F(Value_Screen_Core, CategoryParametersReachTheRowAndTheCategorysPosition)
{
    Load_League();
    const int64_t counted = League().Number_Active_Stat_Categories;
    // The test works on position 2 of the counted categories, so it stops here if the league
    // counts fewer.
    ASSERT_GE(counted, 2);
    // The second counted category, whatever its CatIndex.
    const int64_t catIndex = Value_Module::BCAT->Index[2];
    // Two numberings meet here: the file's rows are found by CatIndex, the arrays of BCAT by the
    // position among the counted categories. Category_Position leads from the first to the second.
    EXPECT_EQ(Value_Module::Category_Position(catIndex), 2);

    using P = Value_Module::Category_Parameter;
    struct Case {
        P Which;
        const char *Column;
        // A pointer to member lets one loop check that a parameter reaches both its own column and
        // its own array.
        ValueParamClass::PerCategory<double> ValueParamClass::*Array;
    };
    const Case cases[] = {{P::Scoring, "Scoring", &ValueParamClass::Scoring},
                          {P::SGP_Denom, "SGP_Denom", &ValueParamClass::SGP_Denom},
                          {P::SGP_Total, "SGP_Total", &ValueParamClass::SGP_Total},
                          {P::SGP_Mean, "SGP_Mean", &ValueParamClass::SGP_Mean},
                          {P::Weight, "Weight", &ValueParamClass::Weight}};
    // The values run 2.75, 4, 5.25, 6.5 and 7.75. They all differ, so a write to a neighbouring
    // column shows, and they are exact in binary, so plain equality works.
    double value = 1.5;
    for (const Case &c : cases) {
        value += 1.25;
        EXPECT_EQ(Value_Module::Save_Category_Parameter(catIndex, c.Which, value), Outcome::Done) << c.Column;
        // The arrow-star operator needs a raw pointer, hence the get().
        EXPECT_EQ((Value_Module::BCAT.get()->*c.Array)[2], value) << c.Column;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM Stat_Categories WHERE CatIndex = %2")
                             .arg(QString::fromLatin1(c.Column))
                             .arg(catIndex))
                      .toDouble(),
                  value);
    }

    // A category the league does not count: nothing written anywhere.
    const int64_t unused =
        Scalar(QStringLiteral("SELECT Min(CatIndex) FROM Stat_Categories WHERE Use <> 1")).toLongLong();
    // Min over no rows is NULL, which reads as 0. The check stops the test if the league counts
    // every category and there is no unused one to try.
    ASSERT_GT(unused, 0);
    const QVariant before =
        Scalar(QStringLiteral("SELECT Weight FROM Stat_Categories WHERE CatIndex = %1").arg(unused));
    EXPECT_EQ(Value_Module::Save_Category_Parameter(unused, P::Weight, 9.0), Outcome::Not_Found);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Weight FROM Stat_Categories WHERE CatIndex = %1").arg(unused)),
              before);

    Refuse(QStringLiteral("Stat_Categories"), QStringLiteral("UPDATE"));
    // This is the 7.75 the loop saved last; the refused 42 must not replace it.
    const double kept = Value_Module::BCAT->Weight[2];
    EXPECT_EQ(Value_Module::Save_Category_Parameter(catIndex, P::Weight, 42.0), Outcome::Failed);
    EXPECT_EQ(Value_Module::BCAT->Weight[2], kept);
}

// ------------------------------------------------------------ charts

class Value_Charts_Test : public Value_Screen_Core {
protected:
    // Player i gets Value 100 + i, Points 200 + i, Raw 300 + i (so the order is
    // by index, highest last), field-goal attempts, and ValuePOS cycling 1 to 4:
    // no player is a center unless a test makes one.
    void Write_Figures()
    {
        // The offsets of 100, 200 and 300 tell the columns apart: a best figure of 240 can only be
        // player 40's Points. The 10 attempts matter too, since a player with 0 attempts is left
        // out of the charts.
        Run(QStringLiteral("UPDATE bstats2021 SET Value = 100 + StatIndex, Points = 200 + StatIndex, "
                           "Raw = 300 + StatIndex, FGA = 10"));
        Run(QStringLiteral("UPDATE Players SET ValuePOS = ((PlayerIndex - 1) % 4) + 1"));
    }
};

TEST_F(Value_Charts_Test, TheFigureChartedFollowsTheDraftTypeAndTheMethod)
{
    struct Case {
        int64_t Draft;
        int64_t Method;
        int64_t Cents;
        const char *Statistic;
        double Best; // the best player's figure: player 40's in that column
        int Decimals;
        bool Dollars;
    };
    // Draft types 0 and 4 chart Value in dollars whatever the method, with decimals that follow
    // the cents flag. Types 1 and 2 go by the method: 5 and 7 chart Points without decimals, 0 and
    // 1 chart Raw with two.
    const Case cases[] = {
        {0, 5, 2, "Value", 140, 2, true},   {4, 0, 0, "Value", 140, 0, true},
        {1, 5, 0, "Points", 240, 0, false}, {2, 7, 0, "Points", 240, 0, false},
        {1, 0, 0, "Raw", 340, 2, false},    {1, 1, 0, "Raw", 340, 2, false},
    };
    Load_League();
    Write_Figures();
    for (const Case &c : cases) {
        // The settings are changed in memory alone, so the charts must read them from League() at
        // the time of each call.
        League().Draft_Type = c.Draft;
        League().Valuation_Method = c.Method;
        League().Bid_Display_Cents_Flag = c.Cents;
        const Value_Module::Value_Chart_Data chart = Value_Module::Build_Value_Charts(2021);
        EXPECT_EQ(chart.Statistic, QString::fromLatin1(c.Statistic));
        // Reading front() of an empty vector is undefined, so the test stops here first.
        ASSERT_FALSE(chart.Y.empty());
        EXPECT_EQ(chart.Y.front(), c.Best) << c.Statistic;
        EXPECT_EQ(chart.Decimals, c.Decimals) << c.Statistic;
        EXPECT_EQ(chart.Dollars, c.Dollars) << c.Statistic;
    }
}

TEST_F(Value_Charts_Test, TheCurveHoldsTheRosterPlacesBestFirstAndTheBarsTheirTopPerPosition)
{
    Load_League();
    Write_Figures();
    // Player 31 plays for no NBA team (31); player 40's attempts are 0; player 8 (ValuePOS 4) is the only
    // center, and ranks below the 20 places.
    Run(QStringLiteral("UPDATE bstats2021 SET FGA = 0 WHERE StatIndex = 40"));
    Run(QStringLiteral("UPDATE Players SET ValuePOS = 5 WHERE PlayerIndex = 8"));
    League().Selected_Pool = 37;
    League().Draft_Show_FA = false;
    const Value_Module::Value_Chart_Data chart = Value_Module::Build_Value_Charts(2021);
    // Two teams of ten active places make 20 points, although more players than that match the
    // pool.
    ASSERT_EQ(chart.X.size(), 20u);
    ASSERT_EQ(chart.Y.size(), 20u);
    EXPECT_EQ(chart.X.front(), 1);
    EXPECT_EQ(chart.X.back(), 20);
    // The axis ends 19 beyond the last player: 20 + 19 = 39.
    EXPECT_EQ(chart.X_Maximum, 39);
    // 39, 38, 37, 36, 35, 34, 33, 32, 30 (31 is a free agent), ...: twenty players down to 19.
    EXPECT_EQ(chart.Y.front(), 339);
    // From 39 down to 19 are 21 players; without player 31 they are 20, so the last figure is 300
    // + 19.
    EXPECT_EQ(chart.Y.back(), 319);
    // Walking backwards the figures must rise, which means they fall from first to last.
    EXPECT_TRUE(std::is_sorted(chart.Y.rbegin(), chart.Y.rend()));
    // ValuePOS of player i is (i - 1) % 4 + 1: 39 is 3, 38 is 2, 37 is 1, 36 is 4.
    EXPECT_EQ(chart.Top, (std::array<double, 5>{337, 338, 339, 336, 0}))
        << "the only center ranks outside the places";
    EXPECT_EQ(chart.Curve_Step_Minimum, 10.0);
    EXPECT_EQ(chart.Bar_Step_Minimum, 5.0);

    // The draft screen's pool with free agents: player 31 takes part.
    League().Draft_Show_FA = true;
    const Value_Module::Value_Chart_Data withFreeAgents = Value_Module::Build_Value_Charts(2021);
    // With player 31 back in, 39 down to 20 already fill the 20 places, and the curve ends one
    // player earlier.
    EXPECT_EQ(withFreeAgents.Y.back(), 320);
}

TEST_F(Value_Charts_Test, FewOrNoMatchingPlayersAndFiguresAtOrBelowZero)
{
    Load_League();
    Write_Figures();
    Run(QStringLiteral("UPDATE bstats2021 SET FGA = 0 WHERE StatIndex > 5"));
    Run(QStringLiteral("UPDATE bstats2021 SET Raw = -3 WHERE StatIndex IN (2, 4)")); // ValuePOS 2 and 4
    Value_Module::Value_Chart_Data chart = Value_Module::Build_Value_Charts(2021);
    // Players 2 and 4 keep their points on the curve although their figures are negative.
    EXPECT_EQ(chart.X.size(), 5u);
    EXPECT_EQ(chart.X_Maximum, 24) << "the axis ends 19 beyond the last player";
    // Players 1 and 5 share position 1 and the better figure, 305, wins. Positions 2 and 4 have
    // just a -3 to offer, which gives a bar of 0 and not one below the axis.
    EXPECT_EQ(chart.Top, (std::array<double, 5>{305, 0, 303, 0, 0}));

    Run(QStringLiteral("UPDATE bstats2021 SET FGA = 0"));
    chart = Value_Module::Build_Value_Charts(2021);
    EXPECT_TRUE(chart.X.empty());
    EXPECT_EQ(chart.X_Maximum, 19);
    EXPECT_EQ(chart.Top, (std::array<double, 5>{}));
}

TEST_F(Value_Charts_Test, APositionOutsideTheFiveFailsTheDrawing)
{
    Load_League();
    Write_Figures();
    // The bars have slots for positions 1 to 5, so a 7 has nowhere to go. Player 30's figure of
    // 330 ranks inside the 20 places, so the bars do meet him.
    Run(QStringLiteral("UPDATE Players SET ValuePOS = 7 WHERE PlayerIndex = 30"));
    EXPECT_THROW(Value_Module::Build_Value_Charts(2021), Value_Module::Chart_Position_Error);
}

TEST(Value_Axis_Test, ScalesAndLabelPatterns)
{
    struct Case {
        double Low, High, Minimum;
        double Lower, Upper, Step;
    };
    // Traced for the first row: 83 and a twentieth are 87.15, and the next multiple of 20 is 100.
    // In the last row 510 becomes 535.5 and ends at 600.
    const Case cases[] = {
        {0, 83, 10, 0, 100, 20},   // a twentieth on top, then the next step
        {0, 0, 10, 0, 10, 10},     // nothing to show: one step
        {0, 3.2, 10, 0, 10, 10},   // the least step wins over a finer one
        {0, 3.2, 0.5, 0, 4, 1},    //
        {-5, 30, 5, -10, 40, 10},  // zero stays in, below it too
        {0, 510, 10, 0, 600, 100}, //
    };
    for (const Case &c : cases) {
        const Value_Module::Axis_Scale s = Value_Module::Value_Axis_Scale(c.Low, c.High, c.Minimum);
        EXPECT_DOUBLE_EQ(s.Lower, c.Lower) << c.High;
        EXPECT_DOUBLE_EQ(s.Upper, c.Upper) << c.High;
        EXPECT_DOUBLE_EQ(s.Step, c.Step) << c.High;
    }
    // The decimals follow the step, so neighbouring labels stay distinct: none for 20, one for
    // 0.5, two for 0.25. The dollar sign is part of the pattern.
    EXPECT_EQ(Value_Module::Value_Axis_Format(20, true), QStringLiteral("$%.0f"));
    EXPECT_EQ(Value_Module::Value_Axis_Format(0.5, false), QStringLiteral("%.1f"));
    EXPECT_EQ(Value_Module::Value_Axis_Format(0.25, true), QStringLiteral("$%.2f"));
    EXPECT_EQ(Value_Module::Bar_Label(12.345, 2), QStringLiteral("12.35"));
    // Halves go up: rounding to even would give 12 here.
    EXPECT_EQ(Value_Module::Bar_Label(12.5, 0), QStringLiteral("13"));
}

// ------------------------------------------------------------ budget allocation

class Budget_Allocation_Test : public Value_Screen_Core {};

TEST_F(Budget_Allocation_Test, CountsPoolPlayersWorthTheSmallestBid)
{
    Load_League(0);
    // Minimum and increment of 1 give a threshold of 0.5; at 0.1 each, further down, it is 0.05.
    League().Bid_Minimum = 1.0f;
    League().Bid_Increment = 1.0f;
    League().Value_Avail = 512.25f;
    League().Salary_Avail = 498.5f;
    // Values: players 1..6 as below, the rest 0.
    Run(QStringLiteral("UPDATE bstats2021 SET Value = CASE StatIndex WHEN 1 THEN 0.5 WHEN 2 THEN 0.49 "
                       "WHEN 3 THEN 20 WHEN 4 THEN 10 WHEN 5 THEN 7.25 WHEN 31 THEN 4 ELSE 0 END"));
    // Player 5's 7.25 is well above the threshold, so his status alone keeps him out.
    Run(QStringLiteral("UPDATE Players SET Status = 4 WHERE PlayerIndex = 5")); // DEV: not counted
    Value_Module::Budget_Allocation check = Value_Module::Check_Budget_Allocation(2021);
    EXPECT_EQ(check.Threshold_Text, QStringLiteral("0.5"));
    EXPECT_EQ(check.Players, 3) << "0.5 counts, 0.49 does not; a free agent is outside the pool";
    // Players 1, 3 and 4 make 0.5 + 20 + 10. These sums are exact in a float, so equality is
    // enough.
    EXPECT_EQ(check.Value_Total, 30.5f);
    EXPECT_EQ(Value_Module::Budget_Allocation_Figures(check),
              (QStringList{QStringLiteral("Total"), QStringLiteral("3"), QStringLiteral("512.25"),
                           QStringLiteral("498.50"), QStringLiteral("30.50"), QStringLiteral("100.0")}));

    // The league's LP list keeps player 31 in the pool whatever his NBA team.
    Run(QStringLiteral("UPDATE Players SET LP = 1 WHERE PlayerIndex = 31"));
    check = Value_Module::Check_Budget_Allocation(2021);
    // Player 31's value of 4 was above the threshold all along; joining the pool makes him the
    // fourth.
    EXPECT_EQ(check.Players, 4);

    League().Bid_Minimum = 0.1f;
    League().Bid_Increment = 0.1f;
    // A float holds 0.1 inexactly, yet the text has to show 0.05 without stray digits.
    EXPECT_EQ(Value_Module::Check_Budget_Allocation(2021).Threshold_Text, QStringLiteral("0.05"));
}

TEST_F(Budget_Allocation_Test, BeforeAnyValuationTheFiguresAreZero)
{
    Load_League(0);
    const Value_Module::Budget_Allocation check = Value_Module::Check_Budget_Allocation(2021);
    EXPECT_EQ(check.Players, 0);
    // With nothing counted the split must read 0.0 and not the result of a division by zero.
    EXPECT_EQ(Value_Module::Budget_Allocation_Figures(check),
              (QStringList{QStringLiteral("Total"), QStringLiteral("0"), QStringLiteral("0.00"),
                           QStringLiteral("0.0"), QStringLiteral("0.00"), QStringLiteral("0.0")}));
    // The captions stand in the same order as the six figures above, so a change to one list needs
    // the same change in the other.
    EXPECT_EQ(
        Value_Module::Budget_Allocation_Captions(),
        (QStringList{QStringLiteral("Type"), QStringLiteral("#"), QStringLiteral("Value Avail"),
                     QStringLiteral("Unspent $"), QStringLiteral("Budget"), QStringLiteral("Split %")}));
}

} // namespace
