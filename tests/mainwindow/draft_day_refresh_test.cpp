// Every change made on draft day shows at once on every screen: after each
// kind of write, the figures the screens show equal those they show once the
// league is loaded afresh from its file.
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_log.h"
#include "controls/list_box_picks.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "controls/list_box_test_support.h"
#include "controls/statusbar/status_bar.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "engine/league_setting_writers.h"
#include "engine/sql_filters.h"
#include "mainwindow/draft/draft_cheat.h"
#include "mainwindow/draft/draft_panels.h"
#include "layout/layout_controls.h"
#include "mainwindow/league/league_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/picks/picks_screen.h"
#include "mainwindow/rosters/rosters_internal.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/test_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Test_Support::Messages;
using Test_Support::Pickers;

// Roster_Cell searches teams 1 to this number, with team t in column 2 * t, so the last column it
// looks at is 24.
constexpr int64_t Teams = 12;

// What the screens show, screen by screen, one text per grid row.
using Shown = std::map<QString, QStringList>;

// Only cell texts are joined, so a difference in tags, colours or column widths does not count in
// a comparison. An empty grid gives an empty list.
QStringList Rows_Of(const ListBox &grid, int firstColumn = 0)
{
    QStringList rows;
    for (int r = 0; r < grid.ListCount(); ++r) {
        QStringList cells;
        for (int c = firstColumn; c < grid.ColumnCount(); ++c)
            cells << grid.Cell(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Prepare runs once and keeps a copy of the league file. Restore then puts that copy back before
// each scenario, so no scenario sees what an earlier one wrote. The capture methods turn the
// screens into text, which Expect_Same compares.
class Draft_Day_Refresh : public ::testing::Test {
public:
    void SetUp() override
    {
        Test_Support::Start_Application();
        // The screens are registered before the form is first asked for here, and TearDown takes
        // the two down in the reverse order.
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        Main_Form::Instance()->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        registration.reset();
        // Texts left behind would otherwise be counted by the next test's Expect_No_Error.
        Messages().Clear();
    }

    static Main_Form &Form() { return *Main_Form::Instance(); }
    static LeagueClass &League() { return *Global_Module::League_Info; }
    static Db::Database &Db() { return *Variables_Module::BasketballDB; }
    static QString League_File()
    {
        return QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Sample.rsd"));
    }
    static QString Kept_File()
    {
        return QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("kept.copy"));
    }
    template <class T> static T &Need(const char *name) { return Form().Need<T>(QString::fromLatin1(name)); }

    // The sample league loaded by the league screen, its draft screen set to
    // show the cheat sheet and the draft log.
    void Load()
    {
        auto &list = Need<ListBox>("League_List");
        Setup_Module::Fill_League_List_Grid();
        // Stays -1 when the league is not listed, and the assertion below then stops before a row
        // is selected. A failed ASSERT leaves only this method, not the test that called it.
        int row = -1;
        for (int r = 0; r < list.ListCount(); ++r)
            if (list.Cell(r, 0) == QStringLiteral("Sample"))
                row = r;
        ASSERT_GE(row, 0);
        list.SetListIndex(row);
        League_Screen::Load_Selected_League();
        ASSERT_TRUE(Setup_Module::League_Loaded());
        League().Draft_Grid_Type = 1;
        Need<Layout::PagePanel>("DraftPagePanel").SetValue(0);
        for (const char *name : {"Draft_Log_Grid", "Draft_Log_Header"})
            Need<QWidget>(name).show();
        // Pending layout events are handled now, because the presses and drops take their points
        // from cell rectangles.
        QApplication::processEvents();
    }
    void Unload() { Setup_Module::Unload_League(); }
    void Command(const char *key)
    {
        Form().mainToolBar_Action(QString::fromLatin1(key));
        QApplication::processEvents();
    }

    // A purchase entered on the cheat sheet with its team and price typed.
    static void Buy(int64_t player, int64_t team, float price)
    {
        // Team and price are set before the call and stand in for the owner and salary pickers, so
        // no picker answers are queued for a purchase.
        League().Selected_Team = team;
        League().Selected_Salary = price;
        Draft_Screen::Draft_Selected_Player_Cheat(player);
    }
    // The best players still free, by value.
    static std::vector<int64_t> Best_Free(int count)
    {
        std::vector<int64_t> players;
        // Ties in value are broken by StatIndex, so the same league gives the same players in the
        // same order. NOT IN needs every Player_Index to be non-null, since one NULL would leave
        // no rows. The arg call binds to the last literal only and does not touch the filter text.
        // Fewer than count players can come back, so callers check the size or use at().
        Db::RecordSet rs = Db().Query(
            QStringLiteral("SELECT StatIndex FROM bstats2021 INNER JOIN Players ON PlayerIndex = StatIndex "
                           "WHERE StatIndex NOT IN (SELECT Player_Index FROM Rosters) AND (") +
            Global_Module::Filter_NBA_Team(League().Selected_Pool, 2021) +
            QStringLiteral(") ORDER BY Value DESC, StatIndex LIMIT %1").arg(count));
        for (; !rs.AtEnd(); rs.MoveNext())
            players.push_back(rs.Int(QStringLiteral("StatIndex")));
        return players;
    }

    // Nine purchases spread over five teams, the rosters showing salary and
    // contract; the league file kept aside as it then stands.
    void Prepare()
    {
        Load();
        // Saved to the league so that later loads bring the setting back, then set in memory for
        // the league that is loaded now.
        ASSERT_EQ(Global_Module::Save_League_Setting(QStringLiteral("Roster_Salary_Option"), 4),
                  Outcome::Done);
        League().Roster_Salary_Option = 4;
        Command("ToolDraft");
        const std::vector<int64_t> best = Best_Free(9);
        ASSERT_EQ(best.size(), 9u);
        // Team 1 gets purchases 0, 3 and 8, team 2 gets 1 and 4, team 3 gets 2 and 5, and teams 4
        // and 5 get one each. The writes below rely on this spread: the roster move needs team 4
        // nearly empty.
        const int64_t teams[] = {1, 2, 3, 1, 2, 3, 4, 5, 1};
        // Prices fall by 3 a purchase, from 40 for the first to 40 - 3 * 8 = 16 for the ninth, so
        // no two are equal.
        for (size_t i = 0; i < best.size(); ++i)
            Buy(best[i], teams[i], float(40 - 3 * int(i)));
        ASSERT_EQ(Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index > 0")).toInt(),
                  9);
        purchased = best;
        // Unloaded before the copy is taken, since copying an SQLite file in use can miss changes
        // still held in its -wal file.
        Unload();
        // QFile::copy does not overwrite, so a file already under that name would make it fail.
        QFile::remove(Kept_File());
        ASSERT_TRUE(QFile::copy(League_File(), Kept_File()));
    }
    // The league file put back as Prepare kept it, and loaded.
    void Restore()
    {
        // The first call after Prepare finds no league loaded; later calls still have the one from
        // the scenario before.
        if (Setup_Module::League_Loaded())
            Unload();
        // The side files go with the database: a -wal left from the previous scenario does not
        // belong to the restored file. The main file must go too, as QFile::copy refuses an
        // existing target.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(League_File() + QString::fromLatin1(suffix));
        ASSERT_TRUE(QFile::copy(Kept_File(), League_File()));
        // The copy takes over the permissions of its source, and the scenarios need to write to
        // it.
        QFile(League_File()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Load();
        // Drops whatever the load reported, so that Expect_No_Error afterwards judges the write.
        Messages().Clear();
    }

    // The figures of the screen in front, and those every screen has.
    Shown Capture_Shown()
    {
        Shown shown;
        const LeagueClass &l = League();
        shown[QStringLiteral("status bar")] = Need<StatusBar>("Status_Bar").PartsText();
        // Rounded to two decimals, so smaller differences do not count: 12.341 and 12.344 both
        // read 12.34.
        shown[QStringLiteral("money bars")] = {
            QString::number(double(l.Value_Owned), 'f', 2), QString::number(double(l.Salary_Total), 'f', 2),
            QString::number(double(l.MyValue), 'f', 2), QString::number(double(l.MySalary), 'f', 2)};
        // Only the grids of the panel in front are read. On a panel without a case here, the
        // status bar and the money bars are the whole capture.
        switch (Form().Program_Panel()->Value()) {
        case 3:
            shown[QStringLiteral("draft log")] = Rows_Of(Need<ListBox>("Draft_Log_Grid"));
            shown[QStringLiteral("draft needs")] = Rows_Of(Need<ListBox>("Draft_Needs_Grid"));
            shown[QStringLiteral("draft targets")] = Rows_Of(Need<ListBox>("Draft_Target_Grid"));
            shown[QStringLiteral("cheat sheet")] = Rows_Of(Need<ListBox>("Draft_Cheat_Grid"));
            break;
        case 7:
            shown[QStringLiteral("picks board")] = Rows_Of(Picks_Screen::Board());
            break;
        case 1:
            shown[QStringLiteral("rosters")] = Rows_Of(Rosters_Screen::Grid());
            break;
        case 0:
            shown[QStringLiteral("editor")] = Rows_Of(Need<ListBox>("Player_Grid"));
            break;
        default:
            break;
        }
        return shown;
    }
    // The screen in front as the write left it, then each screen as its switch shows it.
    Shown Capture_All()
    {
        Shown all = Capture_Shown();
        for (const char *key : {"ToolDraft", "ToolPicks", "ToolRosters", "ToolEditor"}) {
            Command(key);
            // emplace keeps the entry already there, so the front screen stays as the write left
            // it. After a write on the picks board, the board read before any switch is the one
            // compared, and a stale row there is not hidden by the refill a switch may bring.
            for (auto &[name, rows] : Capture_Shown())
                all.emplace(name, rows);
        }
        return all;
    }

    // Questions and the load's notice are shown; no failure is.
    static void Expect_No_Error()
    {
        // The match is a case-sensitive search for "Error" anywhere in the text.
        for (const QString &text : Messages().Texts)
            EXPECT_FALSE(text.contains(QStringLiteral("Error"))) << text.toStdString();
    }

    // The first row where two captures differ, screen by screen.
    static void Expect_Same(const Shown &after, const Shown &fresh)
    {
        // Goes by the names in the fresh capture: one missing from the other capture ends the
        // comparison, while a name found only in the other is not looked at.
        for (const auto &[name, rows] : fresh) {
            const auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name.toStdString();
            const QStringList &got = it->second;
            if (got == rows)
                continue;
            // Stops at the first differing row or at the end of the shorter list. With 14 rows
            // against 15 that are otherwise equal, r is 14 and value(14) gives an empty string for
            // the missing row instead of reading past the end.
            int r = 0;
            while (r < got.size() && r < rows.size() && got[r] == rows[r])
                ++r;
            ADD_FAILURE() << name.toStdString() << " row " << r << " shows\n  " << got.value(r).toStdString()
                          << "\nafter a fresh load\n  " << rows.value(r).toStdString();
        }
    }

    // Where the player shows on the rosters screen; (-1, -1) when he does not.
    static std::pair<int, int> Roster_Cell(int64_t player)
    {
        ListBoxRoster &grid = Rosters_Screen::Grid();
        for (int r = Rosters_Screen::Internal::First_Slot_Row; r < grid.ListCount(); ++r)
            for (int t = 1; t <= Teams; ++t)
                if (Rosters_Screen::Internal::Player_At(grid, r, 2 * t) == player)
                    return {r, 2 * t};
        return {-1, -1};
    }
    static std::pair<int, int> Picks_Cell(int64_t player)
    {
        // The board keeps the player's index in the tag of his name cell. An untagged cell reads
        // as 0, so the search makes sense only for a non-zero index.
        ListBoxPicks &board = Picks_Screen::Board();
        for (int r = 0; r < board.ListCount(); ++r)
            for (int c = 2; c < board.ColumnCount(); c += 2)
                if (board.CellTag(r, c).toLongLong() == player)
                    return {r, c};
        return {-1, -1};
    }
    // A drop on the picks board from one cell onto another.
    static void Picks_Drag(std::pair<int, int> from, std::pair<int, int> to)
    {
        ListBoxPicks &board = Picks_Screen::Board();
        // No press is sent: the three fields a drag starts from are filled in by hand, and only
        // the release handler runs. The start must be a real cell, so a player's cell has to have
        // been found first.
        board.MyRow = from.first;
        board.MyCol = from.second;
        board.DragIndexStart = board.CellTag(from.first, from.second).toLongLong();
        // Scrolled before CellRect is asked, so that the drop point fits the rows as they stand at
        // the release.
        board.SetScrollPosition(0);
        const QPoint at = board.CellRect(to.first, to.second).center();
        Picks_Screen::Picks_Grid_MouseUp(board, at.x(), at.y());
    }
    // The picks board's cell of a round (rows from 7) and team (name columns 2, 4, ...).
    static std::pair<int, int> Pick_Of(int round, int team) { return {round + 6, 2 * team}; }

    // A press on a cell of the log whose release the pop-up it opens takes,
    // as a user's press does: the log sees no release.
    static void Log_Press(int row, int column)
    {
        // The press alone runs the whole action, so the answer its pop-up takes must be queued in
        // Pickers beforehand.
        ListBoxLog &log = Draft_Panels::Log_Grid();
        const QPoint at = log.CellRect(row, column).center();
        Grid_Test::Press(log, at.x(), at.y(), Qt::RightButton);
    }

    // Declared first, so the data folder is made before the other members and removed after them.
    Test_Support::TempDataDir data;
    // A fixed screen area keeps the layout, and with it the points clicked, independent of the
    // machine's own display.
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Quellix_Screens screens;
    // Declared after the screens it refers to, so it is destroyed before them even if TearDown has
    // not reset it.
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
    // In order of purchase: entry i cost 40 - 3 * i, and the writes pick their player and team by
    // this index.
    std::vector<int64_t> purchased;
};

// Each write is made on a restored league and captured as it left the screens; the league is then
// reloaded from the file just written and captured again. A figure that was updated only in
// memory, or only in the file, makes the two captures differ.
TEST_F(Draft_Day_Refresh, EveryWriteShowsOnEveryScreenAsAFreshLoadShowsIt)
{
    Prepare();
    struct Write {
        const char *Name;
        const char *Screen; // the toolbar command of the screen it is made on
        // Gets the fixture as an argument, so the lambdas capture nothing. A failed ASSERT inside
        // leaves only the lambda, and the checks after the write still run.
        std::function<void(Draft_Day_Refresh &)> Run;
    };
    const std::vector<Write> writes = {
        {"pick", "ToolDraft",
         [](Draft_Day_Refresh &) {
             const std::vector<int64_t> next = Best_Free(1);
             ASSERT_EQ(next.size(), 1u);
             // Team 6 has none of the nine purchases, so this is its first.
             Buy(next[0], 6, 21.0f);
         }},
        {"undraft from the log", "ToolDraft",
         [](Draft_Day_Refresh &) {
             Pickers().Undrafts.push_back(true);
             Log_Press(1, 2);
         }},
        {"price change in the log", "ToolDraft",
         [](Draft_Day_Refresh &) {
             // Above the highest price paid so far, 40, so the log row and the totals have to
             // change.
             Pickers().Salaries.push_back(52.0f);
             Log_Press(0, 5);
         }},
        {"undraft from the picks board", "ToolPicks",
         [](Draft_Day_Refresh &t) {
             const auto cell = Picks_Cell(t.purchased[2]);
             ASSERT_GE(cell.first, 0);
             Pickers().Undrafts.push_back(true);
             const QPoint at = Picks_Screen::Board().CellRect(cell.first, cell.second).center();
             Grid_Test::Press(Picks_Screen::Board(), at.x(), at.y(), Qt::RightButton);
         }},
        {"undraft from the rosters", "ToolRosters",
         [](Draft_Day_Refresh &t) {
             const auto cell = Roster_Cell(t.purchased[1]);
             ASSERT_GE(cell.first, 0);
             Rosters_Screen::Grid().MyRow = cell.first;
             Rosters_Screen::Grid().MyCol = cell.second;
             // The answer to the question the delete key raises, queued before the key is handed
             // over.
             Messages().Answers.push_back(Messages::AnswerAction);
             Rosters_Screen::League_Roster_Grid_KeyDown(Rosters_Screen::Grid(),
                                                        QString(QChar(char16_t(ListBox::KeyDelete))));
         }},
        {"salary and contract change on the rosters", "ToolRosters",
         [](Draft_Day_Refresh &t) {
             ListBoxRoster &grid = Rosters_Screen::Grid();
             const auto cell = Roster_Cell(t.purchased[0]);
             ASSERT_GE(cell.first, 0);
             grid.MyRow = cell.first;
             grid.MyCol = cell.second;
             // Set by hand, as no press on the cell comes before the call.
             grid.DragIndexStart = t.purchased[0];
             Pickers().Terms.push_back(Dialogs::Salary_Contract{17.0f, 2});
             // Each team before this one counts as one width of column 2. The player is on team 1,
             // column 2, so 2 / 2 - 1 = 0 and x lies one pixel past column 0; for team 3, column
             // 6, two widths would be added.
             const int64_t x = grid.WidthActual(0) + (cell.second / 2 - 1) * grid.WidthActual(2) + 1;
             grid.PerformRosterAction(x, 0, cell.first, cell.second);
         }},
        {"move on the rosters", "ToolRosters",
         [](Draft_Day_Refresh &t) {
             ListBoxRoster &grid = Rosters_Screen::Grid();
             const auto from = Roster_Cell(t.purchased[3]);
             ASSERT_GE(from.first, 0);
             // Team 4 holds one player: the same slot is free there.
             const std::pair<int, int> to{from.first, 8};
             // Makes sure the target is empty, so that the drag is a move and not an exchange of
             // two players.
             ASSERT_EQ(Rosters_Screen::Internal::Player_At(grid, to.first, to.second), 0);
             grid.mLastClickTicks = -1000;
             const QPoint a = grid.CellRect(from.first, from.second).center();
             const QPoint b = grid.CellRect(to.first, to.second).center();
             Rosters_Screen::League_Roster_Grid_MouseDown(grid, a.x(), a.y());
             Rosters_Screen::League_Roster_Grid_MouseDrag(grid, b.x(), b.y());
             Rosters_Screen::League_Roster_Grid_MouseUp(grid, b.x(), b.y());
             // Fails here if the drag did nothing or landed elsewhere, before any figures are
             // compared.
             ASSERT_EQ(Roster_Cell(t.purchased[3]), to);
         }},
        {"swap of two drafted picks", "ToolPicks",
         [](Draft_Day_Refresh &t) {
             // The mode decides what a drop on the board means, so it is set before the drag. Here
             // the first player of team 1, bought at 40, and the second of team 2, bought at 28,
             // are dropped on each other.
             Variables_Module::Program_Settings->Picks_Mode_Select = 0;
             Picks_Drag(Picks_Cell(t.purchased[0]), Picks_Cell(t.purchased[4]));
         }},
        {"trade of picks", "ToolPicks",
         [](Draft_Day_Refresh &) {
             Variables_Module::Program_Settings->Picks_Mode_Select = 1;
             // Round 5 of team 1 is row 11, column 2; round 6 of team 2 is row 12, column 4.
             Picks_Drag(Pick_Of(5, 1), Pick_Of(6, 2));
         }},
        {"swap in the order", "ToolPicks",
         [](Draft_Day_Refresh &) {
             Variables_Module::Program_Settings->Picks_Mode_Select = 2;
             Picks_Drag(Pick_Of(1, 1), Pick_Of(1, 3));
         }},
        {"status change on the rosters", "ToolRosters",
         [](Draft_Day_Refresh &t) {
             const auto cell = Roster_Cell(t.purchased[0]);
             ASSERT_GE(cell.first, 0);
             Rosters_Screen::Grid().MyRow = cell.first;
             Rosters_Screen::Grid().MyCol = cell.second;
             Rosters_Screen::League_Roster_Grid_KeyDown(Rosters_Screen::Grid(), QStringLiteral("K"));
         }},
        {"team budget on the setup screen", "ToolSetup",
         [](Draft_Day_Refresh &) {
             // Typed into the budget cell of the third team.
             auto &teams = Need<ListBoxPlus>("League_Team_Grid");
             // List rows count from 0 and Team_Budget from 1, so row 2 is the team checked below
             // as Team_Budget[3].
             teams.SetListIndex(2);
             teams.xColumn = 4;
             Grid_Test::Key(&teams, Qt::Key_Return, QStringLiteral("\r"));
             ASSERT_NE(teams.ActiveTextControl(), nullptr) << "no edit opened";
             // The length is read once, before the text shrinks, giving one backspace for each
             // character of the old budget.
             for (qsizetype i = teams.ActiveTextControl()->Text().size(); i > 0; --i)
                 Grid_Test::Key_On_Grid(teams, Qt::Key_Backspace, QString(QChar(8)));
             Grid_Test::Type_On_Grid(teams, QStringLiteral("300"));
             Grid_Test::Key_On_Grid(teams, Qt::Key_Return, QStringLiteral("\r"));
             ASSERT_FLOAT_EQ(League().Team_Budget[3], 300.0f);
         }},
        {"ReValue on the rosters", "ToolRosters",
         [](Draft_Day_Refresh &t) {
             // Values computed from other statistics, as after an import, then the command.
             ASSERT_TRUE(
                 Db().Execute(QStringLiteral("UPDATE bstats2021 SET PTS = PTS * 2 WHERE StatIndex = %1")
                                  .arg(t.purchased[5])));
             t.Command("ToolReValue");
         }},
    };

    for (const Write &write : writes) {
        // Names the write in every failure below, including those raised inside the helpers.
        SCOPED_TRACE(write.Name);
        Restore();
        // A fatal failure stays recorded for the whole test, so this also ends the loop when the
        // previous write failed an ASSERT.
        if (HasFatalFailure())
            return;
        Command(write.Screen);
        // One text of the five columns for all roster rows. In SQL a NULL in any of the five makes
        // that row's text NULL, and GROUP_CONCAT skips it.
        const QString before =
            Db().Scalar(QStringLiteral("SELECT GROUP_CONCAT(Overall || ':' || Owner || ':' || "
                                       "Player_Index || ':' || Salary || ':' || Keeper) "
                                       "FROM Rosters"))
                .toString();
        write.Run(*this);
        QApplication::processEvents();
        const QString after =
            Db().Scalar(QStringLiteral("SELECT GROUP_CONCAT(Overall || ':' || Owner || ':' || "
                                       "Player_Index || ':' || Salary || ':' || Keeper) "
                                       "FROM Rosters"))
                .toString();
        // A budget and a revaluation change values, not picks.
        if (write.Screen != std::string("ToolSetup") && std::string(write.Name) != "ReValue on the rosters") {
            // Without this, a write that did nothing would pass, since an unchanged league matches
            // its own fresh load.
            EXPECT_NE(after, before) << "the write changed nothing";
        }
        // Checked before the reload below, which can add messages of its own.
        Expect_No_Error();
        const Shown shown = Capture_All();

        // A plain reload, not Restore, which would put the kept file back and lose the write under
        // test.
        Unload();
        Load();
        Shown fresh;
        for (const char *key : {"ToolDraft", "ToolPicks", "ToolRosters", "ToolEditor"}) {
            Command(key);
            // The status bar and money bars are kept from the draft screen here, but from the
            // write's own screen in the other capture, so they must read the same on both.
            for (auto &[name, rows] : Capture_Shown())
                fresh.emplace(name, rows);
        }
        Expect_Same(shown, fresh);
    }
}

// The inflation a purchase logs is the one of the figures as they stand at
// that purchase, whatever changed before it.
TEST_F(Draft_Day_Refresh, APurchaseLogsTheInflationOfTheFiguresAsTheyStand)
{
    // The same undraft and purchase are made twice, and the only difference is a reload between
    // them. Equal inflation shows that the undraft left the figures in memory as a load would
    // compute them.
    Prepare();
    const auto logged = [this](int64_t player) {
        return Db()
            .Scalar(QStringLiteral("SELECT Inflation FROM Rosters WHERE Player_Index = %1").arg(player))
            .toDouble();
    };
    // The undraft in the log, then a purchase.
    Restore();
    Command("ToolDraft");
    Pickers().Undrafts.push_back(true);
    Log_Press(0, 2);
    // Chosen after the undraft, so it may be the very player just released. The second pass buys
    // the same one without asking again; at(0) throws if no player is free.
    const int64_t next = Best_Free(1).at(0);
    Buy(next, 7, 30.0f);
    // Read now, because the Restore that follows replaces the database it is stored in.
    const double afterUndraft = logged(next);

    // The same purchase on the league loaded afresh after the same undraft.
    Restore();
    Command("ToolDraft");
    Pickers().Undrafts.push_back(true);
    Log_Press(0, 2);
    // Drops the figures held in memory, so the purchase below works from those computed by the
    // load.
    Unload();
    Load();
    Command("ToolDraft");
    Buy(next, 7, 30.0f);
    EXPECT_DOUBLE_EQ(afterUndraft, logged(next));
    Expect_No_Error();
}

} // namespace
