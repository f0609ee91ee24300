/*
 * Checks the draft analysis page in an open window over a loaded league: the log grid of picks,
 * the values behind the chart, and the chart image. A screens object puts the analysis handlers in
 * front of recording ones and is registered before the window is first asked for. A test opens a
 * league, usually writes picks straight into Rosters, then calls the fill, read or draw routine
 * and inspects its result. The chart image is static and outlives a test, so teardown empties it.
 */
#include "main_form_fixture.h"

#include "app/global_module.h"
#include "controls/list_box.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "mainwindow/analysis/draft_analysis.h"
#include "layout/layout_controls.h"
#include "support/loaded_league.h"

#include <QtWidgets/QApplication>

namespace {

// Looks a handler name up in the analysis table first and passes a name not found there to the
// recording base.
class Analysis_Screens final : public Recording_Screens {
public:
    Layout::Handler Handler(const QString &method) override
    {
        static const Screen_Handlers table = Draft_Analysis::Handlers();
        for (const auto &[name, handler] : table)
            if (name == method)
                return handler;
        return Recording_Screens::Handler(method);
    }
};

class Draft_Analysis_Test : public Test_Support::Loaded_League {
protected:
    int players() const override { return 20; }
    void SetUp() override
    {
        Loaded_League::SetUp();
        displays.Available = displays.Rects;
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    }
    void TearDown() override
    {
        // The window is destroyed while its screens are still registered; the other order would
        // leave it without them during its own teardown.
        Main_Form::Destroy();
        registration.reset();
        Draft_Analysis::picAnalysisChart = QImage();
        Test_Support::Messages().Clear();
    }
    void Open(int64_t draftType)
    {
        Load(Make_League(Test_Support::Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, draftType,
                                               QStringLiteral("Analysis"))));
        Main_Form *form = Main_Form::Instance();
        form->resize(940, 590);
        form->show();
        form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(14);
        QApplication::processEvents();
        Draft_Analysis::Setup_Analysis_Log_Grid();
    }
    void Sql(const QString &statement)
    {
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    // Makes pick `overall` with the player at that price, entered as the pick-th.
    void Make(int64_t overall, int64_t player, double salary, int64_t pick, double inflation = 0)
    {
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Salary = %2, Pick = %3, Inflation = %4 "
                           "WHERE Overall = %5")
                .arg(player)
                .arg(salary)
                .arg(pick)
                .arg(inflation)
                .arg(overall));
    }

    Analysis_Screens screens;
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

TEST_F(Draft_Analysis_Test, APickDraftListsEveryPickWithRoundAndSkip)
{
    Open(1);
    // Overall 6 lands in row 5, as the rows count from 0 and a pick draft lists open picks too.
    Make(6, 3, 0, 1);
    Sql("UPDATE Rosters SET Skip = 1 WHERE Overall = 7");
    Draft_Analysis::Fill_Analysis_Log_Grid(0);
    ListBox &log = Draft_Analysis::Log();
    EXPECT_EQ(log.ListCount(), Shared().Scalar("SELECT COUNT(*) FROM Rosters").toInt());
    EXPECT_EQ(log.Cell(5, 0), "6");
    EXPECT_EQ(log.Cell(5, 2),
              "Player 3  " +
                  Shared().Scalar("SELECT ShortPOS FROM Players WHERE PlayerIndex = 3").toString());
    // Round (6 - 1) / 4 + 1 = 2 and place (6 - 1) % 4 + 1 = 2, the place written with two digits.
    EXPECT_EQ(log.Cell(5, 4), "2.02"); // overall 6 of four teams
    EXPECT_EQ(log.Cell(0, 2), "  ");   // an open pick
    EXPECT_TRUE(log.CellCheck(6, 7));
    EXPECT_FALSE(log.CellCheck(5, 7));
    // Width 0 hides a column: here 1, 5 and 6, while an auction hides 1, 4 and 7.
    EXPECT_EQ(log.ColumnWidths(), "7*,0,28*,16*,10*,0,0,32");
    EXPECT_EQ(log.Heading(0), "#");
}

TEST_F(Draft_Analysis_Test, AnAuctionListsThePurchasesInTheOrderEntered)
{
    Open(0);
    // Entry order differs from the overall order: player 5 has Pick 1 and comes first, then 4,
    // then 6. The open picks are left out, so three rows remain.
    Make(1, 4, 12, 2, 0.5);
    Make(2, 5, 7, 1, 0);
    Make(3, 6, 3, 3, -2.5);
    Draft_Analysis::Fill_Analysis_Log_Grid(-1);
    ListBox &log = Draft_Analysis::Log();
    ASSERT_EQ(log.ListCount(), 3);
    EXPECT_TRUE(log.Cell(0, 2).startsWith("Player 5"));
    EXPECT_EQ(log.Cell(0, 3), League().Team_Short[2]);
    EXPECT_EQ(log.Cell(0, 6), ".0");
    EXPECT_EQ(log.Cell(1, 6), ".5");
    EXPECT_EQ(log.Cell(2, 6), "-2.5");
    EXPECT_EQ(log.ColumnWidths(), "7*,0,28*,16*,0,10*,9*,0");
}

TEST_F(Draft_Analysis_Test, TheChartReadsTheCurrentSeasonsValues)
{
    Open(0);
    // 500 in this table would show up as differences near 490 if the chart read it instead of the
    // current season's.
    Sql("UPDATE bstats2020 SET Value = 500");
    Sql(QStringLiteral("UPDATE bstats%1 SET Value = 10").arg(Global_Module::Current_Year));
    Sql(QStringLiteral("DELETE FROM bstats%1 WHERE StatIndex = 8").arg(Global_Module::Current_Year));
    // Difference is value less salary: 10 - 12 = -2, 10 - 10 = 0 and 10 - 3 = 7. Player 8 would
    // have given 9; the labels number the bars that remain, without a gap for him.
    Make(1, 4, 12, 1);
    Make(2, 8, 1, 2); // no statistics row: left out
    Make(3, 5, 10, 3);
    Make(4, 6, 3, 4);
    const auto bars = Draft_Analysis::Read_Bars();
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->Difference, (std::vector<double>{-2, 0, 7}));
    EXPECT_EQ(bars->Label, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(bars->Colour.at(0), QColor(0xD32F2F));
    EXPECT_EQ(bars->Colour.at(1), QColor(0x005DBC)); // exactly 0 is blue

    Draft_Analysis::Draw_Analysis_Chart();
    const QWidget &canvas = Main_Form::Instance()->Need<QWidget>(QStringLiteral("cnvDraftAnalysis"));
    EXPECT_EQ(Draft_Analysis::picAnalysisChart.size(), canvas.size());
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('\n').toStdString();
}

TEST_F(Draft_Analysis_Test, BeforeAnyChartTheCanvasShowsItsOutline)
{
    Open(1);
    QWidget &canvas = Main_Form::Instance()->Need<QWidget>(QStringLiteral("cnvDraftAnalysis"));
    // With no chart drawn yet, the grab shows the canvas's own painting, sampled halfway down its
    // left edge.
    const QImage before = canvas.grab().toImage();
    EXPECT_EQ(before.pixelColor(0, before.height() / 2), QColor(Qt::black));
    Draft_Analysis::Draw_Analysis_Chart(); // no made picks: a chart without bars
    EXPECT_FALSE(Draft_Analysis::picAnalysisChart.isNull());
}

} // namespace
