// The category targets grid fitted to its canvas and filled for the target
// team, and the money bars.
#include "draft_panels_fixture.h"

#include "controls/list_box_goal.h"
#include "data/db/database.h"
#include "layout/layout_properties.h"
#include "data/league_class.h"
#include "engine/value_module.h"
#include "engine/value_param_class.h"
#include "mainwindow/draft/draft_panels.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/main_form.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

namespace Draft_Panels_Test {
namespace {

using Test_Support::Messages;

// Tests the category targets grid and the money bars as they appear on screen, through cell texts,
// progress figures and pixels of a grabbed image. SetUp opens an auction league and makes team 1
// the target team; a test then changes the league, the category parameters in BCAT or the tables,
// calls the fill or update routine, and reads the grid back. The change has to come before the
// fill, and pixel tests process events before they grab.
class Category_Targets : public Panels_Fixture {
protected:
    void SetUp() override
    {
        Panels_Fixture::SetUp();
        Open(0);
        // Open loads the league, so the target team has to be set after it.
        League().Target_Team = 1;
    }
    static ListBoxGoal &Grid() { return Draft_Panels::Target_Grid(); }
    static QWidget &Canvas() { return Main_Form::Instance()->Need<QWidget>(QStringLiteral("DraftCanvas1")); }
    // Grid rows including the heading in row 0, so category k sits in row k and loops run from 1
    // to Rows() - 1.
    static int64_t Rows() { return League().Number_Active_Stat_Categories + 1; }
};

TEST_F(Category_Targets, TheGridFitsItsRowsToTheCanvas)
{
    const int64_t r = Rows();
    // The case with 3 spare pixels needs more than 3 rows: 3 rows on 36 pixels would fit 12-pixel
    // rows, not 11.
    ASSERT_GT(r, 3);
    struct Case {
        int64_t Height;
        int Row_Height;
        double Text_Size;
    };
    // Row height is the canvas height divided by the rows, rounded down and capped at 16. With 10
    // rows, 113 pixels give 11-pixel rows and a grid 110 high. The text size is listed for each
    // case because it does not rise steadily with the row height.
    const Case cases[] = {
        {r * 16 + 1, 16, 11}, // room to spare: 16-pixel rows, the rest of the canvas empty
        {r * 16, 16, 12},     // exactly the rows: the squeezed table applies
        {r * 11 + 3, 11, 10}, {r * 8, 8, 8}, {r * 5, 5, 12},
    };
    for (const Case &c : cases) {
        Canvas().resize(Canvas().width(), int(c.Height));
        Draft_Panels::Setup_Target_Grid();
        EXPECT_EQ(Grid().DefaultRowHeight(), c.Row_Height) << c.Height;
        EXPECT_EQ(Grid().TextSize(), Layout::Font_Points(c.Text_Size)) << c.Height;
        EXPECT_EQ(Grid().height(), c.Row_Height * r) << c.Height;
        EXPECT_EQ(Grid().y(), 0);
    }
    EXPECT_EQ(Grid().ListCount(), r);
    EXPECT_EQ(Grid().Cell(0, 3), QStringLiteral("Progress"));
}

TEST_F(Category_Targets, EachRowShowsItsCategoryTheTeamsFigureAndTheGoal)
{
    ValueParamClass &bcat = *Value_Module::BCAT;
    Place(1, 1, 7);
    Place(2, 1, 8);
    Draft_Panels::Fill_Draft_Target_Grid();
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
    for (int64_t k = 1; k < Rows(); ++k) {
        const size_t i = size_t(k);
        EXPECT_EQ(Grid().Cell(int(k), 0), QString::number(k));
        EXPECT_EQ(Grid().Cell(int(k), 1), bcat.Name[i].toUpper());
        EXPECT_EQ(Grid().StatType[i], bcat.Type[i]);
        // The goal is read back from its displayed text; a blank or zero gives 0 and is skipped,
        // as it cannot be divided by. Rounding in the displayed texts is why the ratio is compared
        // within 0.01.
        const double goal = Grid().Cell(int(k), 4).toDouble();
        if (bcat.Type[i] == 1 && goal > 0) {
            EXPECT_NEAR(Grid().StatProgress[i], Grid().Cell(int(k), 2).toDouble() / goal, 0.01) << k;
        }
        if (bcat.Type[i] != 1) {
            EXPECT_GE(Grid().StatProgress[i], 0.75f);
            EXPECT_LE(Grid().StatProgress[i], 1.25f);
        }
    }

    // A counting category past its goal: the red bar fills the progress cell.
    bool seen = false;
    for (int64_t k = 1; k < Rows() && !seen; ++k) {
        const size_t i = size_t(k);
        // The numerator is put into the SET clause as a column name, so a category whose numerator
        // is not a plain identifier is passed over.
        const QString column = bcat.Numer[i].Sql();
        if (bcat.Type[i] != 1 || !Db::Database::IsIdentifier(column))
            continue;
        // With both placed players at 50 the team has 100 against a goal of 60; one player alone
        // would stay below it.
        Sql(QStringLiteral("UPDATE bstats2021 SET %1 = 50").arg(column));
        bcat.Target[i] = 60;
        Draft_Panels::Fill_Draft_Target_Grid();
        QApplication::processEvents();
        const QRect cell = Grid().CellRect(int(k), 3);
        const QImage shot = Grid().grab().toImage();
        // A point three pixels inside the right edge turns red only when the bar reaches the end
        // of the cell.
        EXPECT_EQ(shot.pixelColor(cell.right() - 3, cell.center().y()), QColor(0xC4, 0x00, 0x00)) << k;
        seen = true;
    }
    // Fails the test when no category qualified, since the loop would then have checked nothing.
    EXPECT_TRUE(seen);

    // A percentage category's goal is kept as a fraction and shown in percent.
    for (int64_t k = 1; k < Rows(); ++k) {
        const size_t i = size_t(k);
        if (bcat.Index[i] != 10 && bcat.Index[i] != 13 && bcat.Index[i] != 16)
            continue;
        bcat.Target[i] = 0.475;
        bcat.Format[i] = QStringLiteral("0.0");
        Draft_Panels::Fill_Draft_Target_Grid();
        EXPECT_EQ(Grid().Cell(int(k), 4), QStringLiteral("47.5"));
    }
}

TEST_F(Category_Targets, AFailedTotalsQueryIsReportedAndCountsAsZero)
{
    Place(1, 1, 7);
    Hide_Table(QStringLiteral("Rosters"));
    Draft_Panels::Fill_Draft_Target_Grid();
    // The table is put back before the checks, so the failure stays confined to the one fill.
    Show_Table(QStringLiteral("Rosters"));
    // One message for the fill, however many categories it has. The totals then count as 0, which
    // is progress 0 for type 1 and the lower bound 0.75 for the others.
    EXPECT_EQ(Messages().Texts, QStringList{"DB Error in Main_Form.Fill_Draft_Target_Grid"});
    const ValueParamClass &bcat = *Value_Module::BCAT;
    for (int64_t k = 1; k < Rows(); ++k)
        EXPECT_FLOAT_EQ(Grid().StatProgress[size_t(k)], bcat.Type[size_t(k)] == 1 ? 0.0f : 0.75f) << k;
}

TEST_F(Category_Targets, TheMoneyBarsShowWhatTheLeagueAndTheTeamHaveLeft)
{
    ListBox &money = Draft_Panels::Money_Grid();
    money.resize(144, 34);
    LeagueClass &league = League();
    league.Value_Owned = 0;
    league.Salary_Total = 0;
    league.MyValue = 0;
    league.MySalary = 0;
    QApplication::processEvents();
    const QRect value = money.CellRect(0, 1);
    const QRect cash = money.CellRect(1, 1);
    QImage shot = money.grab().toImage();
    // Nothing owned: the dark blue of the unowned value fills the row; nothing
    // spent: the light green of the team's money runs the whole width.
    EXPECT_EQ(shot.pixelColor(value.left() + 10, value.center().y()), QColor(0x1D, 0x76, 0xC9));
    EXPECT_EQ(shot.pixelColor(cash.left() + 10, cash.center().y()), QColor(0x90, 0xCE, 0x90));

    // The team has spent its whole budget: only the league's dark green is left.
    league.MySalary = league.Team_Budget[1];
    league.MyValue = 2 * league.Team_Budget[1];
    Draft_Screen::Update_Money_Grid();
    QApplication::processEvents();
    shot = money.grab().toImage();
    // Spending equal to the budget leaves the team's bar no width, so the sample point that was
    // light green before now shows the league's colour.
    EXPECT_EQ(shot.pixelColor(cash.left() + 10, cash.center().y()), QColor(0x00, 0x70, 0x00));
    EXPECT_EQ(shot.pixelColor(value.right() - 10, value.center().y()), QColor(0x98, 0xC1, 0xE8));
}

// Nothing drafted: every counting category's progress bar is empty, whatever
// share of the pool the availability band shows.
TEST_F(Category_Targets, NoProgressIsDrawnAtASumOfZero)
{
    Draft_Panels::Fill_Draft_Target_Grid();
    QApplication::processEvents();
    const QImage shot = Grid().grab().toImage();
    int counted = 0;
    for (int64_t k = 1; k < Rows(); ++k) {
        if (Grid().StatType[size_t(k)] != 1)
            continue;
        ++counted;
        EXPECT_EQ(Grid().Cell(int(k), 2), QStringLiteral("0")) << k;
        const QRect cell = Grid().CellRect(int(k), 3);
        // Scans the whole cell, because a bar one pixel wide would slip past a single sample.
        int red = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                red += shot.pixelColor(x, y) == QColor(0xC4, 0x00, 0x00);
        EXPECT_EQ(red, 0) << k;
    }
    EXPECT_GT(counted, 0);
}

// The money bars span their whole row at the window's common widths, with no
// area left undrawn.
TEST_F(Category_Targets, TheMoneyBarsDrawWholeAtCommonWindowWidths)
{
    LeagueClass &league = League();
    league.Value_Owned = 0;
    league.Salary_Total = 0;
    league.MyValue = 0;
    league.MySalary = 0;
    ListBox &money = Draft_Panels::Money_Grid();
    for (const int width : {1440, 1920}) {
        Main_Form::Instance()->resize(width, 900);
        QApplication::processEvents();
        Draft_Screen::Update_Money_Grid();
        QApplication::processEvents();
        const QImage shot = money.grab().toImage();
        for (int row : {0, 1}) {
            const QRect bar = money.CellRect(row, 1);
            ASSERT_GT(bar.width(), 100) << width;
            // QRect::right() is the last pixel inside the rectangle, hence the 1 taken off the
            // viewport width.
            EXPECT_EQ(bar.right(), money.viewport()->width() - 1)
                << "the bar ends at the grid's edge: " << width;
            const QColor fill = row == 0 ? QColor(0x1D, 0x76, 0xC9) : QColor(0x90, 0xCE, 0x90);
            for (int x = bar.left() + 2; x < bar.right() - 1; ++x) {
                const QColor seen = shot.pixelColor(x, bar.center().y());
                // Columns at a quarter, half and three quarters may differ from the fill: for a
                // bar 200 wide, offsets 50, 100 and 150.
                const bool mark = x == bar.left() + int(bar.width() * 0.25) ||
                                  x == bar.left() + int(bar.width() * 0.5) ||
                                  x == bar.left() + int(bar.width() * 0.75);
                if (!mark && seen != fill) {
                    ADD_FAILURE() << width << " row " << row << " x " << x << ": "
                                  << seen.name().toStdString();
                    break;
                }
            }
        }
    }
}

} // namespace
} // namespace Draft_Panels_Test
