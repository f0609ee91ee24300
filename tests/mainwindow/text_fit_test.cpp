// Every caption and every figure of the main window fits its box: the sample
// league loaded, 30 picks made, each screen shown at the window sizes a user
// meets, and each shown control's drawing checked for text that runs past the
// room it is drawn in. The walk takes whatever controls the window has, so a
// screen added later is checked as soon as it exists.
#include "text_fit_probe.h"

#include "app/global_module.h"
#include "app/port.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "dialogs/contract_window.h"
#include "dialogs/select_flag_window.h"
#include "dialogs/select_owner_window.h"
#include "dialogs/select_pool_window.h"
#include "dialogs/select_salary_contract.h"
#include "dialogs/select_salary_window.h"
#include "dialogs/select_status_window.h"
#include "dialogs/undraft_player.h"
#include "engine/draft_module.h"
#include "layout/layout_controls.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/tools/tools_screen.h"
#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/test_support.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Texts that may run past their box, each with its reason: a pattern over
// "control: text" (the control's name without its index) and the widest
// window at which the cut is allowed.
struct Allowed_Cut {
    // An unanchored pattern would match anywhere in the subject, so each row carries its own ^,
    // and a $ where the text must end there too.
    const char *Pattern;
    // Inclusive limit: a row with 1400 still applies in a window exactly 1400 wide and no longer
    // at 1920, while 99999 lies above both tested widths and so applies at each.
    int Up_To_Width;
    const char *Reason;
};

// Row order does not matter, since one matching row is enough. The first row takes exactly two
// digits: "Draft_Cheat_Grid: -12" is let through, while -5 or -120 cut in the same grid is still
// reported. The row for one long name is needed beside the general Picks_Grid row because that one
// stops at 1400.
const Allowed_Cut Allowed_Cuts[] = {
    {"^Draft_Cheat_Grid: -\\d\\d$", 99999,
     "the value column is as wide as the bid format's amount, and a two-digit amount's sign is not "
     "measured: a value of -10 or below loses part of its sign"},
    {"^(League_Roster_Grid|Picks_Grid): .+, .+", 1400,
     "the teams share the window's width: with twelve teams a column holds about fifteen letters of a "
     "name, and the longest names are cut at the column's edge"},
    {"^Picks_Grid: Gilgeous-Alexander, Shai$", 99999,
     "the longest name of the sample league is wider than a twelfth of the board"},
    {"^Draft_Log_Grid: .+, .+  \\d+$", 99999,
     "the name and position take 28 shares of the log pane, whose width the right-hand bar caps"},
};

// Tells whether a cut is on the list for this window width. It must see the control's bare name:
// the patterns are anchored at the start, so a cut already prefixed with its screen would match no
// row.
bool Allowed(const Text_Fit::Cut_Text &cut, int windowWidth)
{
    QString bare = cut.Widget;
    // Drops an index at the end of the name, so that "Picks_Grid[0]" and "Picks_Grid[3]" both meet
    // the pattern for Picks_Grid. Brackets elsewhere in the name stay.
    bare.remove(QRegularExpression(QStringLiteral("\\[\\d+\\]$")));
    const QString subject = bare + QStringLiteral(": ") + cut.Text;
    for (const Allowed_Cut &allowed : Allowed_Cuts)
        if (windowWidth <= allowed.Up_To_Width &&
            QRegularExpression(QString::fromLatin1(allowed.Pattern)).match(subject).hasMatch())
            return true;
    return false;
}

// Gives each test a shown main form over a temporary data folder. A test calls Load_Sample first
// and then, if it needs a part-filled draft, Make_Picks, which relies on the database and league
// that the load leaves in the global modules.
class TextFitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        // The registration stands before the form is first asked for here, and TearDown drops it
        // after the form is destroyed, so the form has its screens for its whole life.
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        Main_Form *form = Main_Form::Instance();
        form->show();
        // Showing a window queues layout and paint work; running the events here gives the
        // controls their real sizes before a test goes on.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The form goes first, while the screens it was given are still registered.
        Main_Form::Destroy();
        registration.reset();
    }

    static Main_Form &Form() { return *Main_Form::Instance(); }

    // Loads the league as a user does, by selecting its row and clicking the button. It returns
    // void because the ASSERT macros need a function without a result.
    void Load_Sample()
    {
        auto *list = Form().Get<ListBox>(QStringLiteral("League_List"));
        ASSERT_TRUE(list);
        // With no row named Sample the selection stays as it was, and the check after the click
        // has to show whether a league came up.
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 0) == QStringLiteral("Sample"))
                list->SetListIndex(r);
        auto *load = qobject_cast<QAbstractButton *>(Form().Control(QStringLiteral("btnLoadLeague"), 0));
        ASSERT_TRUE(load);
        load->click();
        QApplication::processEvents();
        // Make_Picks divides by the number of teams and queries this database, so both must be
        // there. The messages shown so far go into the failure text, since a load that fails may
        // have said why.
        ASSERT_TRUE(Variables_Module::BasketballDB && Global_Module::League_Info &&
                    Global_Module::League_Info->Number_Teams > 0)
            << Test_Support::Messages().Texts.join(QStringLiteral(" | ")).toStdString();
    }

    // Thirty of the best players, round the teams in turn, at rising prices.
    void Make_Picks(int count)
    {
        Db::Database &db = *Variables_Module::BasketballDB;
        // Players already on a roster are left out, so nobody is drafted twice. The limit of 80
        // leaves spare candidates beyond the thirty wanted, for those who find no open slot.
        Db::RecordSet rows = db.Query(QStringLiteral(
            "SELECT p.PlayerIndex, p.Position FROM Players p JOIN bstats2021 s ON s.StatIndex = "
            "p.PlayerIndex "
            "WHERE p.PlayerIndex NOT IN (SELECT Player_Index FROM Rosters) ORDER BY s.Value DESC LIMIT 80"));
        LeagueClass &league = *Global_Module::League_Info;
        int made = 0;
        // Rows advance on each pass but the count advances on a successful pick alone, so a
        // skipped player does not cost a team its turn.
        for (rows.MoveFirst(); !rows.AtEnd() && made < count; rows.MoveNext()) {
            // Team numbers start at 1. With twelve teams, pick 0 goes to team 1, pick 11 to team
            // 12 and pick 12 to team 1 again.
            const int64_t team = 1 + made % league.Number_Teams;
            // A negative slot means this team has no place for a player of that position; the next
            // best player is then tried for the same team.
            const int64_t slot = Draft_Module::Find_Roster_Slot(rows.Text(1), team, rows.Int(0));
            if (slot < 0)
                continue;
            // Whole amounts between 1 and 58, one and two digits mixed: picks 0, 1 and 2 cost 1, 8
            // and 15, pick 8 costs 57, and pick 9 wraps round to 1 + 63 % 58 = 6.
            const float salary = float(1 + (made * 7) % 58);
            if (Succeeded(Draft_Module::Draft_Player(
                    {.Player = rows.Int(0), .Team = team, .Salary = salary, .Slot = slot, .Overall = 0})))
                ++made;
        }
        // Running out of candidates is a failure here, not a shorter draft: the fit checks that
        // follow count on well-filled grids.
        ASSERT_EQ(made, count) << Test_Support::Messages().Texts.join(QStringLiteral(" | ")).toStdString();
    }

    // Gathers the cuts of the screen now showing, less the allowed ones. It changes no screen
    // itself, so the caller must have switched and let the events run.
    std::vector<Text_Fit::Cut_Text> Cuts_On_View(const QString &screen)
    {
        std::vector<Text_Fit::Cut_Text> found;
        for (QWidget *w : Text_Fit::Shown_Widgets(Form().centralWidget()))
            for (Text_Fit::Cut_Text &cut : Text_Fit::Cut_Texts(w)) {
                // Checked against the form's present width, not the one asked for, and before the
                // screen's name is put in front, which the anchored patterns would not match.
                if (Allowed(cut, Form().width()))
                    continue;
                // A control that shows on several screens is reported under each, so the reader
                // knows where to look.
                cut.Widget = screen + QStringLiteral(" / ") + cut.Widget;
                found.push_back(cut);
            }
        return found;
    }

    // Members are built from here down before SetUp runs and destroyed in reverse after TearDown,
    // so the data folder is the first to come and the last to go.
    Test_Support::TempDataDir data;
    // One fixed display area instead of the machine's own, large enough for each window size these
    // tests ask for, up to 1920 by 1050.
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1920, 1080)}};
    Quellix_Screens screens;
    // Declared after the screens it refers to, so that even without the reset in TearDown it would
    // be destroyed before them.
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

// The parameter is a window size. The screens test resizes the form to it; the pop-up test uses
// just its width, to look up allowed cuts.
class TextFitTest : public TextFitFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(TextFitTest, EveryCaptionAndFigureFitsItsBoxOnEveryScreen)
{
    // League and picks come before the resize, so the grids already hold names and amounts when
    // the new size lays them out.
    Load_Sample();
    Make_Picks(30);
    Test_Support::Messages().Clear();
    Form().resize(GetParam());
    QApplication::processEvents();
    // A screen is reached through its toolbar command, so this list decides which screens are
    // walked; the controls on each are found without being named.
    const char *const commands[] = {"ToolEditor",      "ToolRosters", "ToolDraft",  "ToolPicks",
                                    "ToolSetup",       "ToolTrade",   "ToolTotals", "ToolValue",
                                    "ToolTovelImport", "ToolReports", "ToolTools",  "ToolHome"};
    // Cuts are collected over the whole walk and reported together, so one run shows them all
    // instead of stopping at the first screen with a fault.
    QStringList cut;
    for (const char *command : commands) {
        Form().mainToolBar_Action(QString::fromLatin1(command));
        QApplication::processEvents();
        for (const Text_Fit::Cut_Text &c : Cuts_On_View(QString::fromLatin1(command)))
            cut << c.Describe();
    }
    // The same text can be cut in several cells of one grid with the same description; the count
    // in the message is of distinct ones.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// The pop-ups a pick opens, each with the names a user meets: the player's
// name in the title, the teams' short names in the lists.
TEST_P(TextFitTest, EveryPopUpShowsItsWholeTitleAndItems)
{
    Load_Sample();
    Make_Picks(30);
    Test_Support::Messages().Clear();
    LeagueClass &league = *Global_Module::League_Info;
    // Makers rather than windows: each pop-up is built afresh for each player, three names by
    // eight kinds, so that it is filled from the league as it stands at that moment.
    const std::vector<std::function<std::unique_ptr<QWidget>()>> popups = {
        [] { return std::make_unique<Select_Owner_Window>(QPoint(100, 100)); },
        [] { return std::make_unique<Undraft_Player>(QPoint(100, 100)); },
        [] { return std::make_unique<Select_Salary_Window>(QPoint(100, 100)); },
        [] { return std::make_unique<Select_Salary_Contract>(QPoint(100, 100)); },
        [] { return std::make_unique<Select_Status_Window>(QPoint(100, 100)); },
        [] { return std::make_unique<Select_Flag_Window>(QPoint(100, 100)); },
        [] { return std::make_unique<Select_Pool_Window>(QPoint(100, 100)); },
        [] { return std::make_unique<Contract_Window>(QPoint(100, 100)); },
    };
    QStringList cut;
    for (const char *name : {"James, LeBron", "Westbrook, Russell", "Antetokounmpo, Giannis"}) {
        // Must be set before the pop-up is made, because the name is meant to appear in its title.
        league.Selected_Player = QString::fromUtf8(name);
        for (const auto &make : popups) {
            std::unique_ptr<QWidget> popup = make();
            popup->show();
            QApplication::processEvents();
            // The pop-ups are held as plain QWidget, so the class name from the meta-object tells
            // in the report which kind had the cut.
            const QString kind = QString::fromLatin1(popup->metaObject()->className());
            for (QWidget *w : Text_Fit::Shown_Widgets(popup.get()))
                for (Text_Fit::Cut_Text c : Text_Fit::Cut_Texts(w)) {
                    // A pop-up's parts go by the pop-up's name.
                    c.Widget = kind;
                    // The form is not resized in this test, so the width comes from the parameter
                    // and not from the window.
                    if (!Allowed(c, GetParam().width()))
                        cut << c.Describe();
                }
            popup->close();
        }
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// The width alone makes the test's name, W1400 or W1920. Names must differ within a suite, so a
// second size of the same width would need its height in the name as well.
INSTANTIATE_TEST_SUITE_P(WindowSizes, TextFitTest, ::testing::Values(QSize(1400, 868), QSize(1920, 1050)),
                         [](const auto &sized) {
                             return QStringLiteral("W%1").arg(sized.param.width()).toStdString();
                         });

// Texts of a list box, or of the caption strip over one, that do not keep the
// grid's padding inside the column they stand in, or that come closer than
// the padding to another text of the same cell: a figure under a thick rule,
// a figure against the next cell's label, captions run together.
QStringList Texts_Without_Padding(const ListBox &list, QWidget *drawnOn, const QRegularExpression &which)
{
    // Text positions are fractional, so half a pixel of overrun counts as rounding and not as a
    // fault.
    constexpr double tolerance = 0.5;
    const double pad = ListBox::Text_Padding;
    struct Placed {
        Text_Fit::Cut_Text Text;
        // The column's index, or -1 when the middle of the text falls in none.
        int Column;
    };
    std::vector<Placed> placed;
    for (const Text_Fit::Cut_Text &t : Text_Fit::Drawn_Texts(drawnOn)) {
        if (!which.match(t.Text).hasMatch())
            continue;
        // A row scrolled out of view.
        if (t.Drawn.bottom() <= 0 || t.Drawn.top() >= drawnOn->height())
            continue;
        // Drawn positions count from the view's left edge, columns from the start of the scrolled
        // content. With a scroll of 20, a text centred at 95 in the view stands at 115 in the
        // list. The middle is used so that a text overrunning its edge is still held to the column
        // it mostly lies in.
        const double middle = t.Drawn.center().x() + list.ScrollPositionX();
        int column = -1;
        // Each range leaves out its right edge, so a middle exactly on a boundary belongs to the
        // column on the right. Hidden columns, with no width, take no text.
        for (int c = 0; c < list.ColumnCount(); ++c)
            if (list.WidthActual(c) > 0 && middle >= list.ColumnLeft(c) &&
                middle < list.ColumnLeft(c) + list.WidthActual(c))
                column = c;
        placed.push_back({t, column});
    }
    QStringList faults;
    // A second pass, because the test for texts running together compares each one with all the
    // others and needs them all placed first.
    for (const Placed &p : placed) {
        const QRectF &drawn = p.Text.Drawn;
        if (p.Column < 0) {
            faults << QStringLiteral("\"%1\" stands in no column").arg(p.Text.Text);
            // Without a column there are no edges to measure against, and the text has been
            // reported already.
            continue;
        }
        // Back from the list's coordinates to the view's: a column starting at 100 and 40 wide,
        // scrolled by 20, spans 80 to 120 in the view.
        const double left = list.ColumnLeft(p.Column) - list.ScrollPositionX();
        const double right = left + list.WidthActual(p.Column);
        // The list's edge, not its caption strip's, which runs over the scroll bar.
        if (right > list.viewport()->width())
            faults << QStringLiteral(
                          "\"%1\" stands in column %2, which ends at %3, past the grid's edge at %4")
                          .arg(p.Text.Text)
                          .arg(p.Column)
                          .arg(right)
                          .arg(list.viewport()->width());
        // The half pixel widens the allowed room on both sides. In a column from 80 to 120 with a
        // padding of 3, a text may run from 79.5 + 3 to 120.5 - 3, that is 82.5 to 117.5.
        if (drawn.left() < left + pad - tolerance || drawn.right() > right - pad + tolerance)
            faults << QStringLiteral("\"%1\" runs %2..%3 in column %4 of %5..%6")
                          .arg(p.Text.Text)
                          .arg(drawn.left(), 0, 'f', 1)
                          .arg(drawn.right(), 0, 'f', 1)
                          .arg(p.Column)
                          .arg(left)
                          .arg(right);
        // Compares with texts that start level with this one or to its right, so a pair with
        // different starts is reported once, and only where their heights overlap, so that other
        // rows do not count. With a padding of 3, a text ending at 50 conflicts with one starting
        // at 52, as 52 is below 52.5, but not with one at 53. Addresses tell a text from its equal
        // twin.
        for (const Placed &other : placed)
            if (&other != &p && other.Column == p.Column && other.Text.Drawn.left() >= drawn.left() &&
                other.Text.Drawn.top() < drawn.bottom() && drawn.top() < other.Text.Drawn.bottom() &&
                other.Text.Drawn.left() < drawn.right() + pad - tolerance)
                faults << QStringLiteral("\"%1\" runs into \"%2\" in column %3")
                              .arg(p.Text.Text, other.Text.Text)
                              .arg(p.Column);
    }
    return faults;
}

// Takes the fixture without the size parameter: its tests set their own widths, one for each place
// where a fault was seen.
class PaddedTextTest : public TextFitFixture {
protected:
    // The players whose figures are the widest of the season's leaders.
    std::vector<int64_t> Leaders()
    {
        std::vector<int64_t> players;
        // One player for each statistic, so a player who leads two of them comes twice. The table
        // and column names are put into the text because SQL cannot bind names as parameters; they
        // come from the current year and this fixed list.
        for (const char *column : {"PPG", "RPG", "APG", "MPG", "BPG"})
            players.push_back(
                Variables_Module::BasketballDB
                    ->Scalar(QStringLiteral("SELECT StatIndex FROM bstats%1 ORDER BY %2 DESC LIMIT 1")
                                 .arg(Global_Module::Current_Year)
                                 .arg(QLatin1String(column)))
                    .toLongLong());
        return players;
    }
};

// The figures and captions reported run together or cut, each at the window
// width where it was seen, checked against the grid's own padding.
TEST_F(PaddedTextTest, ReportedFiguresAndCaptionsKeepTheGridsPadding)
{
    Load_Sample();
    Make_Picks(30);
    Test_Support::Messages().Clear();
    const Main_Form_Ui &ui = Form().Ui();
    // Matches a text of at least one character, so nothing drawn is filtered out except empty
    // strings.
    const QRegularExpression any(QStringLiteral("."));
    struct Case {
        const char *What;
        int Width;
        std::function<void()> Show;
        // Supplies the columns and the scroll position, even when the text is painted on another
        // widget.
        ListBox *List;
        // The widget whose painting is examined: the grid's own viewport, or the separate strip
        // that carries the captions for the money heading.
        QWidget *DrawnOn;
        QRegularExpression Which;
    };
    // Built after the league is loaded, on a form that exists, because the rows copy pointers to
    // its controls.
    const Case cases[] = {
        {"NBA totals beside the thick rules", 1400,
         [] {
             // Two steps: the tools screen comes up first, then its own toolbar turns to the
             // totals page.
             Form().mainToolBar_Action(QStringLiteral("ToolTools"));
             Tools_Screen::Tools_Toolbar_Action(QStringLiteral("toolNBATotals"));
         },
         ui.Tools.NBA_Totals_Grid, ui.Tools.NBA_Totals_Grid->viewport(), any},
        {"projections heading", 1200, [] { Form().mainToolBar_Action(QStringLiteral("ToolDraft")); },
         ui.Draft.Projections_Grid, ui.Draft.Projections_Grid->viewport(), any},
        {"money heading", 1200, [] { Form().mainToolBar_Action(QStringLiteral("ToolDraft")); },
         ui.Draft.Draft_Needs_Grid, ui.Draft.Draft_Needs_Header, any},
        // Where the money heading ran together too.
        {"money heading", 1400, [] { Form().mainToolBar_Action(QStringLiteral("ToolDraft")); },
         ui.Draft.Draft_Needs_Grid, ui.Draft.Draft_Needs_Header, any},
    };
    for (const Case &c : cases) {
        // The resize and its events come before the screen is shown, so the screen is laid out for
        // this width and not for the width of the previous case.
        Form().resize(c.Width, 868);
        QApplication::processEvents();
        c.Show();
        QApplication::processEvents();
        // Each leader in the rosters strip and on the draft screen alike.
        for (const int64_t player : Leaders()) {
            Rosters_Screen::Roster_Show_Stats(player);
            Draft_Screen::Show_Draft_Detail(player);
            QApplication::processEvents();
            const QStringList faults = Texts_Without_Padding(*c.List, c.DrawnOn, c.Which);
            // EXPECT rather than ASSERT, so the other players and cases still run; the list is cut
            // to twelve faults to keep the output readable.
            EXPECT_TRUE(faults.isEmpty()) << c.What << " at " << c.Width << " px, player " << player << ", "
                                          << faults.size() << " faults:\n"
                                          << faults.mid(0, 12).join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The rosters statistics strip: every label and figure of the selected
// player shows, inside the window, each clear of the others, from the
// narrowest window a user meets.
TEST_F(PaddedTextTest, TheRostersStatisticsStripShowsEveryLabelAndFigureInsideTheWindow)
{
    Load_Sample();
    Test_Support::Messages().Clear();
    ListBox &strip = *Form().Ui().Rosters.LRG_Options;
    const QStringList labels{"gp", "min", "pts", "ast", "reb", "stl", "blk", "trn"};
    // Anchored at both ends: "pts" and "12.5" are taken, while a name or any longer caption drawn
    // in the strip is left out of the checks.
    const QRegularExpression statistic(QStringLiteral("^(gp|min|pts|ast|reb|stl|blk|trn|[0-9.]+)$"));
    for (const int width : {1200, 1440, 1920}) {
        Form().resize(width, 868);
        QApplication::processEvents();
        Form().mainToolBar_Action(QStringLiteral("ToolRosters"));
        QApplication::processEvents();
        for (const int64_t player : Leaders()) {
            Rosters_Screen::Roster_Show_Stats(player);
            QApplication::processEvents();
            // Repeats are kept on purpose, since the labels are counted below.
            QStringList shown;
            for (const Text_Fit::Cut_Text &t : Text_Fit::Drawn_Texts(strip.viewport())) {
                if (!statistic.match(t.Text).hasMatch())
                    continue;
                shown << t.Text;
                // Drawn positions are relative to the strip's viewport; moving them into the
                // form's coordinates lets them be held against the window's edge.
                const QRectF inWindow = t.Drawn.translated(strip.viewport()->mapTo(&Form(), QPoint(0, 0)));
                // The part of the strip that can show, in the same coordinates. A text may lie
                // inside the window and still run past this edge, so both limits are checked.
                const QRectF visible = QRectF(strip.viewport()->rect())
                                           .translated(strip.viewport()->mapTo(&Form(), QPoint(0, 0)));
                EXPECT_TRUE(inWindow.left() >= 0 && inWindow.right() <= Form().width() &&
                            inWindow.right() <= visible.right())
                    << "\"" << t.Text.toStdString() << "\" runs " << inWindow.left() << ".."
                    << inWindow.right() << " in a window " << width << " px wide, the strip showing to "
                    << visible.right();
            }
            for (int i = 0; i < labels.size(); ++i) {
                // Exactly one: 0 means the label was not drawn, 2 that it was drawn twice.
                EXPECT_EQ(shown.count(labels[i]), 1) << labels[i].toStdString() << " at " << width << " px";
                // The figures stand in row 0 from column 27 on, in the order of the labels: gp in
                // 27, min in 28, and so on to trn in 34. They are looked up by their text, not by
                // their place.
                EXPECT_TRUE(shown.contains(strip.Cell(0, 27 + i)))
                    << "the figure of " << labels[i].toStdString() << " at " << width << " px, player "
                    << player;
            }
            const QStringList faults = Texts_Without_Padding(strip, strip.viewport(), statistic);
            EXPECT_TRUE(faults.isEmpty())
                << width << " px, player " << player << ", " << faults.size() << " faults:\n"
                << faults.mid(0, 12).join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
