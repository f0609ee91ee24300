/*
 * Tests the goal panel in two halves. The painting tests set each row's type, availability and
 * progress by hand, grab the grid as an image and read single pixels at offsets inside a cell. The
 * editing tests replace the league, the valuation and the database connection with small shared
 * instances, let a scripted picker answer the goal question, and compare the goal in the valuation
 * with the one in the file, which have to agree after success and failure alike.
 */
#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box_goal.h"
#include "engine/value_module.h"
#include "support/test_support.h"
#include "list_box_test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t Blue = 0x006EB0, Red = 0xC40000, Black = 0x000000, White = 0xFFFFFF;

// The target panel: hidden category column, Stat, Sum, a 120-pixel Progress
// column and Goal; the header row and three categories.
struct Goal_Grid {
    Grid_Test::Window<ListBoxGoal> W{400, 200};
    explicit Goal_Grid(int rowHeight = 20)
    {
        ListBoxGoal &g = *W;
        g.SetColumnCount(5);
        g.SetColumnWidths(QStringLiteral("0,60,60,120,60"));
        g.SetGridLinesHorizontalStyle(ListBox::LineNone);
        g.SetGridLinesVerticalStyle(ListBox::LineNone);
        g.SetDefaultRowHeight(rowHeight);
        g.Add_Rows(4);
        // The entries are indexed by grid row, so entry 0 belongs to the header row. Type 1 is
        // drawn as bars and type 2 as markers.
        g.StatType = {0, 1, 1, 2};
        g.StatAvail[1] = 0.5f;
        g.StatProgress[1] = 0.25f;
        g.StatAvail[2] = 0.0f;
        g.StatProgress[2] = 2.0f;
        g.StatAvail[3] = 1.25f;
        g.StatProgress[3] = 1.0f;
    }
    ListBoxGoal &Grid() { return *W; }
    // The colour at (dx, dy) inside a cell.
    uint32_t At(const QImage &image, int row, int column, int dx, int dy)
    {
        const QRect r = Grid().CellRect(row, column);
        return Grid_Test::Rgb(image, r.left() + dx, r.top() + dy);
    }
};

TEST(ListBoxGoal, PaintsHeaderStatColumnBarsAndMarkers)
{
    Goal_Grid f;
    const QImage image = Grid_Test::Grab(f.Grid());
    EXPECT_EQ(f.At(image, 0, 2, 30, 2), 0x1E4C76u) << "header row";
    EXPECT_EQ(f.At(image, 0, 3, 30, 2), 0x1E4C76u);
    EXPECT_EQ(f.At(image, 1, 1, 30, 5), 0x8C8878u);
    EXPECT_EQ(f.At(image, 1, 1, 30, 19), 0x555555u) << "line under a Stat cell";
    EXPECT_EQ(f.At(image, 3, 1, 30, 19), 0x8C8878u) << "none under the last row";
    EXPECT_EQ(f.At(image, 1, 2, 30, 10), White);
    EXPECT_EQ(f.At(image, 1, 2, 59, 10), Black) << "separator of Sum";
    EXPECT_EQ(f.At(image, 1, 3, 119, 10), Black) << "separator of Progress";

    // Counted category: availability bar over the right half, progress over the first quarter.
    EXPECT_EQ(f.At(image, 1, 3, 100, 1), Blue);
    // Half of the 120 pixels is 60, so the availability bar starts there and runs to the right; a
    // progress of 0.25 is 30 pixels, so its bar ends after pixel 29.
    EXPECT_EQ(f.At(image, 1, 3, 59, 10), White);
    EXPECT_EQ(f.At(image, 1, 3, 60, 10), Blue);
    EXPECT_EQ(f.At(image, 1, 3, 10, 4), Red);
    EXPECT_EQ(f.At(image, 1, 3, 10, 15), Red);
    EXPECT_EQ(f.At(image, 1, 3, 10, 3), White) << "progress bar 4 pixels in from the top";
    EXPECT_EQ(f.At(image, 1, 3, 29, 10), Red);
    EXPECT_EQ(f.At(image, 1, 3, 30, 10), White);
    // Past the goal: the bar fills the width.
    EXPECT_EQ(f.At(image, 2, 3, 117, 10), Red);

    // Ratio category on its goal: the red marker over the black goal mark.
    EXPECT_EQ(f.At(image, 3, 3, 55, 10), Red);
    // In a ratio row 1.0 lies at the middle of the 120 pixels, so the marker ends at 61 and 62 is
    // white again.
    EXPECT_EQ(f.At(image, 3, 3, 61, 10), Red);
    EXPECT_EQ(f.At(image, 3, 3, 59, 1), Black) << "goal mark above the marker";
    EXPECT_EQ(f.At(image, 3, 3, 62, 10), White);
    EXPECT_EQ(f.At(image, 3, 3, 113, 10), Blue) << "availability at 1.25 sits at the right edge";

    // Below the categories there are no figures to draw.
    for (int dx : {10, 59, 113})
        EXPECT_EQ(f.At(image, 5, 3, dx, 10), White);
}

TEST(ListBoxGoal, ProgressBarDependsOnTheRowHeight)
{
    struct Case {
        int Height;
        int RedFrom; // first red row, -1 for none
    };
    // The heights sit on either side of each switch: at 12 the bar starts 3 pixels down, from 13
    // it starts at 4, and at 100 no bar is drawn.
    const Case cases[] = {{12, 3}, {13, 4}, {99, 4}, {100, -1}};
    for (const Case &c : cases) {
        Goal_Grid f(c.Height);
        // A full progress bar with no availability leaves red as the only bar colour at the
        // scanned column.
        f.Grid().StatProgress[1] = 1.0f;
        f.Grid().StatAvail[1] = 0.0f;
        // The window grows with the rows, since row 1 has to be wholly on screen to be scanned.
        f.W.Control->resize(400, 3 * c.Height + 120);
        const QImage image = Grid_Test::Grab(f.Grid());
        int first = -1;
        for (int y = 0; y < c.Height && first < 0; ++y)
            if (f.At(image, 1, 3, 20, y) == Red)
                first = y;
        EXPECT_EQ(first, c.RedFrom) << "row height " << c.Height;
    }
}

TEST(ListBoxGoal, HeaderTextWhiteAndCategoryTextDark)
{
    Goal_Grid f;
    f.Grid().SetCell(0, 2, QStringLiteral("WWWW"));
    f.Grid().SetCell(1, 2, QStringLiteral("WWWW"));
    const QImage image = Grid_Test::Grab(f.Grid());
    auto any = [&](int row, auto test) {
        const QRect r = f.Grid().CellRect(row, 2);
        // The last column of pixels is left out, because the cell's black separator lies there and
        // would pass for dark text.
        for (int x = r.left(); x < r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (test(QColor(image.pixel(x, y))))
                    return true;
        return false;
    };
    EXPECT_TRUE(any(0, [](QColor c) { return c == Qt::white; }));
    EXPECT_TRUE(any(1, [](QColor c) { return c.lightness() < 60; }));
}

// Two categories in BCAT ("fg%" with CatIndex 10 and "pts" with 1) and the
// league's Stat_Categories rows; the goal dialog answers through the scripted pickers.
struct Goal_Edit {
    QTemporaryDir Dir;
    ListBoxGoal Grid;

    Goal_Edit()
    {
        Global_Module::League_Info = std::make_unique<LeagueClass>();
        Value_Module::BCAT = std::make_unique<ValueParamClass>();
        auto &b = *Value_Module::BCAT;
        // A category has a position here and a CatIndex in the table, and the two differ: position
        // 1 is CatIndex 10, position 2 is CatIndex 1.
        b.Index[1] = 10;
        b.Name[1] = QStringLiteral("fg%");
        b.Target[1] = 0.46;
        b.Index[2] = 1;
        b.Name[2] = QStringLiteral("pts");
        b.Target[2] = 20;
        // CatIndex 44 has no row in Stat_Categories, which gives position 3 nowhere to store a
        // goal.
        b.Index[3] = 44;
        auto db = std::make_unique<Db::Database>();
        EXPECT_TRUE(db->Open(Dir.filePath(QStringLiteral("l.rsd")), Db::Database::Mode::ReadWriteCreate));
        EXPECT_TRUE(
            db->Execute(QStringLiteral("CREATE TABLE Stat_Categories (CatIndex INTEGER, Target REAL)")));
        EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO Stat_Categories VALUES (10, 0.46), (1, 20)")));
        Variables_Module::BasketballDB = std::move(db);
        Test_Support::Messages().Clear();
        Test_Support::Pickers().Clear();
    }
    ~Goal_Edit()
    {
        Global_Module::League_Info.reset();
        Value_Module::BCAT.reset();
        Variables_Module::BasketballDB.reset();
    }
    // Reads the goal straight from the file by CatIndex, independent of the valuation in memory.
    double Stored(int catIndex)
    {
        return Variables_Module::BasketballDB
            ->Scalar(QStringLiteral("SELECT Target FROM Stat_Categories WHERE CatIndex = ?"), {catIndex})
            .toDouble();
    }
    bool Reset_Fields() const
    {
        const LeagueClass &l = *Global_Module::League_Info;
        return l.SelectedStat == 0 && l.SelectedCatIndex == 0 && l.SelectedCatGoal == 0 &&
               l.SelectedDescription.isEmpty();
    }
};

TEST(ListBoxGoal, EditStatGoalStoresPercentagesAsFractions)
{
    struct Case {
        int64_t Category;
        float Answer;
        double Expected;
        int CatIndex;
    };
    // The answer for fg% is a percentage and is divided by 100, 47.5 to 0.475, while pts is stored
    // as entered. -999 and 0 both leave the old goal of 20.
    const Case cases[] = {{1, 47.5f, 0.475, 10}, {2, 47.5f, 47.5, 1}, {2, -999.0f, 20, 1}, {2, 0.0f, 20, 1}};
    for (const Case &c : cases) {
        Goal_Edit e;
        Test_Support::Pickers().Goals = {double(c.Answer)};
        e.Grid.Edit_Stat_Goal(c.Category);
        EXPECT_NEAR(Value_Module::BCAT->Target[size_t(c.Category)], c.Expected, 1e-9) << c.Answer;
        EXPECT_NEAR(e.Stored(c.CatIndex), c.Expected, 1e-9);
        EXPECT_TRUE(e.Reset_Fields()) << "the dialog's answer comes back, not through the fields";
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    }
    {
        // Closed without a goal: nothing changes.
        Goal_Edit e;
        // No answer is scripted, so the picker is asked once and gives none.
        e.Grid.Edit_Stat_Goal(2);
        EXPECT_EQ(Value_Module::BCAT->Target[2], 20.0);
        EXPECT_EQ(Test_Support::Pickers().Asked, QStringList{QStringLiteral("Category_Goal 2")});
    }
    Test_Support::Pickers().Clear();
    Goal_Edit e;
    Test_Support::Pickers().Goals = {50.0};
    e.Grid.Edit_Stat_Goal(1);
    ASSERT_EQ(Test_Support::Pickers().Goals_Asked.size(), 1u);
    // This refers into the pickers' record, and the next Goal_Edit clears the pickers, so it is
    // read before that. The current goal is handed over as the stored fraction 0.46, not as 46.
    const Dialogs::Goal_Request &asked = Test_Support::Pickers().Goals_Asked[0];
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                  .arg(asked.Category)
                  .arg(asked.Cat_Index)
                  .arg(asked.Current_Goal)
                  .arg(asked.Description),
              QStringLiteral("1 10 0.46 fg%"));

    // An owner's own dialog takes the port's place.
    Goal_Edit own;
    // Building own has replaced the shared league, valuation and connection that e installed, so
    // the result is read from own's valuation.
    own.Grid.Goal_Events.Category_Goal = [](const Dialogs::Goal_Request &) { return 30.0; };
    own.Grid.Edit_Stat_Goal(2);
    EXPECT_EQ(Value_Module::BCAT->Target[2], 30.0);
}

TEST(ListBoxGoal, EditStatGoalFailures)
{
    {
        Goal_Edit e;
        Test_Support::Pickers().Goals = {12.0};
        // The update matches no row, which has to count as a failure although SQL raises no error
        // for it.
        e.Grid.Edit_Stat_Goal(3);
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList{QStringLiteral("Error in ListBoxGoal.Edit_Stat_Goal")})
            << "no Stat_Categories row to store the goal in";
        EXPECT_EQ(Value_Module::BCAT->Target[3], 0.0) << "the valuation keeps its goal";
    }
    {
        // A refused write: the file and the valuation both keep the old goal.
        Goal_Edit e;
        // RAISE(ABORT) makes the update fail, so the valuation may hold the new goal only if the
        // file has taken it.
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Stat_Categories "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        Test_Support::Pickers().Goals = {25.0};
        e.Grid.Edit_Stat_Goal(2);
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList{QStringLiteral("Error in ListBoxGoal.Edit_Stat_Goal")});
        EXPECT_EQ(e.Stored(1), 20.0);
        EXPECT_EQ(Value_Module::BCAT->Target[2], 20.0);
    }
    {
        Goal_Edit e;
        // Position 17 is refused before the dialog opens, so the user is not asked for a goal that
        // could not be stored.
        e.Grid.Edit_Stat_Goal(17);
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList{QStringLiteral("Error in ListBoxGoal.Edit_Stat_Goal")});
        EXPECT_TRUE(Test_Support::Pickers().Asked.isEmpty());
    }
}

} // namespace
