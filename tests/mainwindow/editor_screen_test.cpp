/*
 * Drives the editor screen through a real main window over a loaded league and checks both the
 * grid and the database behind it. The fixture loads the league and registers the screens; a test
 * then either calls Open, which shows the window and fills the grid, or sets the splitter settings
 * first and creates the window itself. Filters, marker clicks and keys go in through the screen's
 * handlers or the grid, and results are read back by row tag and by SQL on the shared connection.
 * Rows can move or vanish when the grid is refilled, so tests look a player's row up again after
 * each action.
 */
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_editor.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "mainwindow/editor/editor_screen.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/loaded_league.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// The window with the program's own screens over a loaded league of four
// teams and 40 numbered players; the grid filled as a league load leaves it.
class Editor_Screen_Test : public Test_Support::Loaded_League {
protected:
    // The row counts in the tests rest on this number: unfiltered, the grid must list all 40.
    int players() const override { return 40; }
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
        if (HasFatalFailure())
            return;
        installed = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        installed.reset();
    }
    // Kept out of SetUp because the splitter test has to change settings before the window exists.
    void Open()
    {
        Main_Form *form = Main_Form::Instance();
        form->show();
        QApplication::processEvents();
        // As the league load leaves the editor: all positions, by value.
        screens.Load_EditorScopeBar_Owners();
        // The position filter and the sort column are set before the statistics run that fills the
        // grid.
        Global_Module::Position_Flag = 8;
        Grid().xColumn = 12;
        screens.Run_Stats_SQL(1, Global_Module::Current_Year);
    }
    static ListBoxEditor &Grid()
    {
        return Main_Form::Instance()->Need<ListBoxEditor>(QStringLiteral("Player_Grid"));
    }
    // Finds a player by the index in the row's tag, not by name. Gives -1 when the current filter
    // leaves him out or he is deleted.
    static int Row_Of(int64_t player)
    {
        for (int r = 0; r < Grid().ListCount(); ++r)
            if (Grid().RowTag(r).toLongLong() == player)
                return r;
        return -1;
    }
    static int Column_Tagged(const char *tag)
    {
        for (int c = 0; c < Grid().ColumnCount(); ++c)
            if (Grid().ColumnTag(c).toString().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    static void Choose(const char *title, qint64 tag, const char *group)
    {
        Editor_Screen::EditorScopeBar_SelectedItem(QString::fromLatin1(title), QVariant(tag),
                                                   QString::fromLatin1(group));
    }
    // A query that finds no row reads as 0, so a lookup of a PlayerIndex can be tested with
    // "greater than 0".
    int64_t Int(const QString &sql) { return Shared().Scalar(sql).toLongLong(); }
    void Refuse(const char *table)
    {
        // The temporary trigger aborts every later UPDATE on the table over this connection, while
        // reads, inserts and deletes still work. It is never dropped, so call this after the
        // updates that must succeed.
        ASSERT_TRUE(
            Shared().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT "
                                            "RAISE(ABORT, 'refused'); END")
                                 .arg(QLatin1String(table))));
    }

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Quellix_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> installed;
};

TEST_F(Editor_Screen_Test, LeagueLoadFillsTheStatisticsAndFiltersNarrowThem)
{
    Open();
    EXPECT_EQ(Grid().ListCount(), 40);
    Choose("PG", 0, "position");
    // Players 1, 7, ..., 37 are point guards, and 6, 12, ..., 36 "PG SG".
    const int guards = Grid().ListCount();
    // 1, 7, ..., 37 are seven players and 6, 12, ..., 36 are six, which makes 13.
    EXPECT_EQ(guards, 13);
    Choose("East", 33, "nba");
    // The rows are judged by the number in the tag of column 2, not by the text shown; East allows
    // up to 15.
    for (int r = 0; r < Grid().ListCount(); ++r)
        EXPECT_LE(Grid().CellTag(r, 2).toLongLong(), 15) << "row " << r;
    // "PG" and "All Players" both come with tag 0 and the same group, so only the title tells them
    // apart.
    Choose("All Players", 0, "position");
    EXPECT_EQ(Global_Module::Position_Flag, 0);
    EXPECT_GT(Grid().ListCount(), 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(u'|').toStdString();
}

// A marker click stores the swapped value and the cell shows what is stored,
// also when the database refuses the write.
TEST_F(Editor_Screen_Test, MarkerClicksShowTheStoredValue)
{
    Open();
    Choose("All Players", 0, "position");
    const int r12 = Column_Tagged("a15r");
    ASSERT_GE(r12, 0);
    const int row = Row_Of(9);
    ASSERT_GE(row, 0);
    const int64_t before = Int(QStringLiteral("SELECT R12 FROM Players WHERE PlayerIndex = 9"));
    Grid().Events.CellAction(row, r12);
    // The column holds 0 or 1, so 1 - before is the swapped value.
    EXPECT_EQ(Int(QStringLiteral("SELECT R12 FROM Players WHERE PlayerIndex = 9")), 1 - before);
    // Taken after the successful click, as the text that the refused click must leave in place.
    const QString shown = Grid().Cell(Row_Of(9), r12);
    Refuse("Players");
    Grid().Events.CellAction(Row_Of(9), r12);
    // With 0 at the start, the first click stores 1; the second would store 0 but is refused, so 1
    // must remain.
    EXPECT_EQ(Int(QStringLiteral("SELECT R12 FROM Players WHERE PlayerIndex = 9")), 1 - before);
    EXPECT_EQ(Grid().Cell(Row_Of(9), r12), shown) << "the refused click leaves the stored value shown";
    EXPECT_TRUE(
        Test_Support::Messages().Contains(QStringLiteral("DB Error in Main_Form.Player_Grid.CellAction")))
        << Test_Support::Messages().Texts.join(u'|').toStdString();
}

TEST_F(Editor_Screen_Test, ControlAAddsAndControlDDeletesButNotARosteredPlayer)
{
    Open();
    // The answers are queued beforehand, so the add command gets them without a user at the
    // dialog.
    Test_Support::Pickers().New_Players.push_back(
        Dialogs::New_Player_Answers{QStringLiteral("ann"), QStringLiteral("o'neal"), 31, 2});
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Test_Support::Pickers().Asked, QStringList{QStringLiteral("New_Player")});
    // The names were typed in lower case; they must be stored capitalised, last name first, as
    // O'Neal,Ann. The doubled quote is SQL's way to write one quote.
    const int64_t added =
        Int(QStringLiteral("SELECT PlayerIndex FROM Players WHERE PlayerName = 'O''Neal,Ann'"));
    ASSERT_GT(added, 0);
    EXPECT_EQ(Grid().ListCount(), 40) << "the new player shows at the next refill";

    // Choosing a scope refills the grid, which brings in the row of the new player.
    Choose("All", 0, "position");
    ASSERT_GE(Row_Of(added), 0);
    Grid().SetListIndex(Row_Of(added));
    // Both queued answers agree to go ahead, so the deletion is not held up by a question.
    Test_Support::Messages().Answers = {Messages::AnswerAction, Messages::AnswerAction};
    QTest::keyClick(&Grid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Players WHERE PlayerIndex = %1").arg(added)), 0);
    EXPECT_EQ(Row_Of(added), -1);

    // Puts player 3 on a roster, in the row with the lowest Overall, so that the same key must now
    // leave him alone.
    ASSERT_TRUE(Shared().Execute(QStringLiteral(
        "UPDATE Rosters SET Player_Index = 3 WHERE Overall = (SELECT MIN(Overall) FROM Rosters)")));
    // Drops the earlier messages, so the count at the end covers the refused deletion alone.
    Test_Support::Messages().Clear();
    Grid().SetListIndex(Row_Of(3));
    QTest::keyClick(&Grid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Players WHERE PlayerIndex = 3")), 1);
    EXPECT_GE(Row_Of(3), 0);
    EXPECT_EQ(Test_Support::Messages().Texts.size(), 1);
}

// Bars 1 and 2 keep their shares of bar 3's saved place; that place never
// lies beyond the usable width of the window's screen.
TEST_F(Editor_Screen_Test, SplittersAtTwoScreenWidths)
{
    struct Case {
        int Screen_Width;
        int64_t Bar3, Bar1, Bar2;
    };
    // Fractions are dropped. For 1600: 30% of 1504 is 451.2, so 451 + 4 = 455, and 60% is 902.4,
    // so 906. For 1200: bar 3 becomes 1188, 30% of 1192 is 357.6, so 357 + 4 = 361, and 60% is
    // 715.2, so 719.
    const Case cases[] = {
        {1600, 1500, 455, 906}, // 30% and 60% of 1504, plus 4
        {1200, 1188, 361, 719}, // bar 3 held to 1200 - 12
    };
    for (const Case &c : cases) {
        displays.Rects = displays.Available = {QRect(0, 0, c.Screen_Width, 1000)};
        ProgramSettingsClass &s = *Variables_Module::Program_Settings;
        // All four settings are written anew for each case and before Instance, since the new
        // window takes its bar places from them.
        s.EditorSplitter0 = 300;
        s.EditorSplitter1 = 30;
        s.EditorSplitter2 = 60;
        s.EditorSplitter3 = 1500;
        Main_Form *form = Main_Form::Instance();
        auto bar = [form](int i) {
            return form->Need<Layout::WindowSplitter>(QStringLiteral("EditorSplitter"), i).Position();
        };
        // Checks the setting, not the bar: on the narrow screen the saved 1500 itself is lowered
        // to 1188.
        EXPECT_EQ(s.EditorSplitter3, c.Bar3) << c.Screen_Width;
        EXPECT_EQ(bar(1), c.Bar1) << c.Screen_Width;
        EXPECT_EQ(bar(2), c.Bar2) << c.Screen_Width;
        EXPECT_EQ(bar(0), 300);
        // The next case needs a new window that reads the settings again on the other screen
        // width.
        Main_Form::Destroy();
    }
}

} // namespace
