/*
 * Checks the secondary windows of the draft board: option palettes, tier editor, player text
 * editors and help window. The palette tests follow a value from its control to the settings
 * object, the stored row and, for sliders, the grids. Failed writes are provoked by SQLite
 * triggers that abort updates, after which control, memory and database must still agree or the
 * window must stay open. Program settings are read back from SettingsDB, league and player data
 * through the shared connection. The bulk roster buttons get a fixture of their own, with six
 * players placed in known slots.
 */
#include "draft_board_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "dialogs/help_window.h"
#include "dialogs/option_palettes.h"
#include "dialogs/player_text_window.h"
#include "dialogs/set_tiers.h"
#include "engine/display_options.h"
#include "engine/roster_bulk_changes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtTest/QTest>
#include <functional>
#include <memory>

namespace Draft_Board_Test {
namespace {

using Dialogs::Player_Text;

// Delivers the event straight to the target and returns once it has been handled. This goes past
// the shortcut handling that Press_Escape includes, so it reaches the widget's own key handler.
// sendEvent takes no ownership, so the event may live on the stack.
void Key(QWidget *target, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Escape as the user types it: to the window's focus widget, shortcuts first.
void Press_Escape(QWidget &window)
{
    // focusWidget is null when no child has taken the focus; the key then goes to the window
    // itself.
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_Escape);
}

class Display_Windows : public Board_Fixture {
protected:
    ProgramSettingsClass &Program() { return *Variables_Module::Program_Settings; }
    // Reads the saved row and not the settings object, so a test can tell a value changed only in
    // memory from one that was stored.
    QString Stored_Setting(const QString &key)
    {
        return Global_Module::SettingsDB
            ->Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"), {key})
            .toString();
    }
    // A negative index asks for a single control; 0 and up pick one member of a control array,
    // such as the two Trade_Grid lists.
    ListBox &Grid(const char *name, int index = -1)
    {
        Main_Form &form = *Main_Form::Instance();
        return index < 0 ? form.Need<ListBox>(QString::fromLatin1(name))
                         : form.Need<ListBox>(QString::fromLatin1(name), index);
    }
    // A column name cannot be a bound parameter, so it is formatted into the statement from three
    // fixed literals, while the player number is bound.
    QString Stored_Text(Player_Text which, int64_t player)
    {
        const char *column = which == Player_Text::Notes  ? "Notes"
                             : which == Player_Text::News ? "News"
                                                          : "Expert";
        return Shared()
            .Scalar(QStringLiteral("SELECT %1 FROM Players WHERE PlayerIndex = ?")
                        .arg(QString::fromLatin1(column)),
                    {qint64(player)})
            .toString();
    }
    // Makes later updates of the table fail: the trigger aborts the statement and SQLite undoes
    // what it did. Inserts and deletes still pass, and an update that matches no row does not fire
    // it. The prefix matters because the trigger has to live in the same database as its table.
    // The trigger's name is fixed, so a second call for the same schema would clash.
    void Refuse(const char *table, const char *schema = "LeagueDB.")
    {
        Sql(QStringLiteral("CREATE TRIGGER %1Refuse BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, 'no'); END")
                .arg(QString::fromLatin1(schema), QString::fromLatin1(table)));
    }
};

// Each palette's sliders against its settings and the grids it sets.
struct Palette_Case {
    const char *Name;
    // A factory and not an object, since a palette must be built after the test has set the values
    // its sliders start from.
    std::function<std::unique_ptr<Option_Palette>()> Make;
    // Pointers to members let one loop read and write a different setting for each palette, as in
    // Program().*c.Font.
    int64_t ProgramSettingsClass::*Font;
    int64_t ProgramSettingsClass::*Row;
    const char *Font_Key;
    const char *Row_Key;
    std::vector<std::pair<const char *, int>> Grids; // name, array index (-1 none)
    // Draft grids add 10 to the row slider's value where the others add 11.
    bool Draft_Rows;
};

// AllSettings is searched by text key, so each case names a setting twice, as member and as
// string. Member, key and grids must stay in step, or the checks would compare different settings.
std::vector<Palette_Case> Palettes()
{
    using S = ProgramSettingsClass;
    return {
        {"picks",
         [] { return std::make_unique<Grid_Palette>(Grid_Palette::Screen::Picks); },
         &S::PicksFontSize,
         &S::PicksRowHeight,
         "PicksFontSize",
         "PicksRowHeight",
         {{"Picks_Grid", -1}},
         false},
        {"trade",
         [] { return std::make_unique<Grid_Palette>(Grid_Palette::Screen::Trade); },
         &S::TradeFontSize,
         &S::TradeRowHeight,
         "TradeFontSize",
         "TradeRowHeight",
         {{"Trade_Grid", 0}, {"Trade_Grid", 1}},
         false},
        {"totals",
         [] { return std::make_unique<Grid_Palette>(Grid_Palette::Screen::Totals); },
         &S::TotalsFontSize,
         &S::TotalsRowHeight,
         "TotalsFontSize",
         "TotalsRowHeight",
         {{"League_Stats_Grid", -1}, {"League_Standings_Grid", -1}, {"League_Money_Grid", -1}},
         false},
        {"rosters",
         [] { return std::make_unique<Options_Roster>(); },
         &S::RosterFontSize,
         &S::RosterRowHeight,
         "RosterFontSize",
         "RosterRowHeight",
         {{"League_Roster_Grid", -1}},
         false},
        {"draft",
         [] { return std::make_unique<Options_Draft>(); },
         &S::DraftGridFontSize,
         &S::DraftRowHeight,
         "DraftGridFontSize",
         "DraftRowHeight",
         {{"Draft_Cheat_Grid", -1}, {"Draft_Value_Grid", -1}},
         true},
        {"editor",
         [] { return std::make_unique<Options_Editor>(); },
         &S::EditorGridFontSize,
         &S::EditorRowHeight,
         "EditorGridFontSize",
         "EditorRowHeight",
         {{"Player_Grid", -1}},
         false},
    };
}

// Font and row are set to opposite ends, 0 with 8 and then 8 with 0, so two sliders wired to each
// other's setting would show.
TEST_F(Display_Windows, OpeningAndClosingAPaletteChangesNothing)
{
    for (const Palette_Case &c : Palettes()) {
        for (int64_t stored : {0, 8}) {
            // These assignments change memory only. The stored rows and the grids keep their
            // earlier state, which is what lets the comparisons below notice a palette that saves
            // or applies values just by opening.
            Program().*c.Font = stored;
            Program().*c.Row = 8 - stored;
            const QString fontRow = Stored_Setting(QString::fromLatin1(c.Font_Key));
            const QString rowRow = Stored_Setting(QString::fromLatin1(c.Row_Key));
            std::vector<std::pair<double, int>> looks;
            for (const auto &[name, index] : c.Grids)
                looks.emplace_back(Grid(name, index).TextSize(), Grid(name, index).DefaultRowHeight());

            // While this flag is up, changes made by filling the controls are not stored. Showing
            // the palette lowers it, which is checked after the close.
            Program().isInitializing = true;
            std::unique_ptr<Option_Palette> palette = c.Make();
            palette->show();
            EXPECT_EQ(palette->Font_Slider().value(), stored) << c.Name;
            EXPECT_EQ(palette->Row_Slider().value(), 8 - stored) << c.Name;
            // Neither Return nor Escape closes a palette.
            Key(palette.get(), Qt::Key_Return);
            Press_Escape(*palette);
            EXPECT_TRUE(palette->isVisible()) << c.Name;
            palette->Close_Button().click();
            EXPECT_FALSE(palette->isVisible()) << c.Name;

            EXPECT_FALSE(Program().isInitializing) << c.Name;
            EXPECT_EQ(Program().*c.Font, stored) << c.Name;
            EXPECT_EQ(Stored_Setting(QString::fromLatin1(c.Font_Key)), fontRow) << c.Name;
            EXPECT_EQ(Stored_Setting(QString::fromLatin1(c.Row_Key)), rowRow) << c.Name;
            for (size_t g = 0; g < c.Grids.size(); ++g) {
                ListBox &grid = Grid(c.Grids[g].first, c.Grids[g].second);
                EXPECT_EQ(std::make_pair(grid.TextSize(), grid.DefaultRowHeight()), looks[g]) << c.Name;
            }
            EXPECT_EQ(Variables_Module::EraseW, palette->frameGeometry().width()) << c.Name;
        }
    }
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Display_Windows, SlidersSetEachGridOfThePaletteAndAreSaved)
{
    const double totalsBefore = Grid("Trade_Total_Grid").TextSize();
    for (const Palette_Case &c : Palettes()) {
        // A slider reports a change only when its value differs from the last one. Starting at 4,
        // the font goes to 0, 8 and 3 and the row to 8, 0 and 5, so each setValue takes effect.
        Program().*c.Font = 4;
        Program().*c.Row = 4;
        std::unique_ptr<Option_Palette> palette = c.Make();
        for (int v : {0, 8, 3}) {
            palette->Font_Slider().setValue(v);
            palette->Row_Slider().setValue(8 - v);
            EXPECT_EQ(Program().*c.Font, v) << c.Name;
            EXPECT_EQ(Program().*c.Row, 8 - v) << c.Name;
            EXPECT_EQ(Stored_Setting(QString::fromLatin1(c.Font_Key)), QString::number(v)) << c.Name;
            EXPECT_EQ(Stored_Setting(QString::fromLatin1(c.Row_Key)), QString::number(8 - v)) << c.Name;
            for (const auto &[name, index] : c.Grids) {
                // Text size is the font value plus 7, so 0, 8 and 3 give 7, 15 and 10. Row height
                // is the row value plus 11, or plus 10 on draft grids: with v at 3 the row value
                // is 5 and the height 16 or 15.
                EXPECT_EQ(Grid(name, index).TextSize(), v + 7) << c.Name << " " << name;
                EXPECT_EQ(Grid(name, index).DefaultRowHeight(), 8 - v + (c.Draft_Rows ? 10 : 11))
                    << c.Name << " " << name;
            }
        }
        palette->Close_Button().click();
    }
    // The trade palette measures the trade totals grid and leaves it alone.
    EXPECT_EQ(Grid("Trade_Total_Grid").TextSize(), totalsBefore);
}

TEST_F(Display_Windows, RefusedSettingKeepsTheSliderAndTheGrid)
{
    Program().PicksFontSize = 2;
    Grid_Palette palette(Grid_Palette::Screen::Picks);
    const double size = Grid("Picks_Grid").TextSize();
    // The trigger is created through SettingsDB, where AllSettings lives, and only after the
    // palette has been built.
    Global_Module::SettingsDB->Execute(QStringLiteral(
        "CREATE TRIGGER Refuse BEFORE UPDATE ON AllSettings BEGIN SELECT RAISE(ABORT, 'no'); END"));
    palette.Font_Slider().setValue(6);
    EXPECT_FALSE(Texts().isEmpty());
    EXPECT_EQ(palette.Font_Slider().value(), 2);
    EXPECT_EQ(Program().PicksFontSize, 2);
    EXPECT_EQ(Grid("Picks_Grid").TextSize(), size);
}

TEST_F(Display_Windows, DraftSwitchesAndIntervalAreStoredAsTheUserChangesThem)
{
    LeagueClass &league = League();
    league.Draft_Allow_Keyboard = false;
    Program().isInitializing = true;
    Options_Draft palette;
    QCheckBox &keyboard = palette.Switch(QStringLiteral("chkKeyboardDrafting"));
    // While the palette is still filling, a change stores nothing.
    keyboard.setChecked(true);
    EXPECT_FALSE(league.Draft_Allow_Keyboard);
    palette.show();
    EXPECT_FALSE(Program().isInitializing);
    // Unchecking first gives a known state, so the click, which toggles, ends on checked.
    keyboard.setChecked(false);
    keyboard.click();
    EXPECT_TRUE(league.Draft_Allow_Keyboard);
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT Draft_Allow_Keyboard FROM Settings")).toInt(), 1);

    // Both 3 and an empty box come back as 4, while 12 is kept. The empty case follows 12, so its
    // 4 cannot be the previous value left standing.
    for (const auto &[typed, kept] : {std::pair{"3", 4}, std::pair{"12", 12}, std::pair{"", 4}}) {
        palette.Increment_Line().setText(QString::fromLatin1(typed));
        // setText does not make a line edit emit editingFinished, so the commit is called
        // directly.
        palette.Commit_Increment_Line();
        EXPECT_EQ(palette.Increment_Line().text(), QString::number(kept));
        EXPECT_EQ(league.Draft_Increment_Line, kept);
        EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT Draft_Increment_Line FROM Settings")).toInt(), kept);
    }

    // A refused switch is shown and the box goes back.
    Refuse("Settings");
    QCheckBox &names = palette.Switch(QStringLiteral("chkNameSort"));
    const bool before = league.Draft_Alpha_Sort;
    // click toggles the box before the save is tried, so the failed save has to take back a change
    // already visible.
    names.click();
    EXPECT_TRUE(Texts().contains(QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
    EXPECT_EQ(names.isChecked(), before);
    EXPECT_EQ(league.Draft_Alpha_Sort, before);
}

// Escape closes the tier editor and the text editors and drops what was typed
// into them and not yet saved; the news editor alone saves on Escape, as on Tab.
TEST_F(Display_Windows, EscapeClosesTheEditorsWithoutSaving)
{
    LeagueClass &league = League();
    league.Draft_Grid_Type = 1;
    // Comparing the optional itself also covers a grid type without stored tiers: none before must
    // still be none after.
    const std::optional<Display_Options::Tier_Set> tiers = Display_Options::Stored_Tiers(1);
    {
        Set_Tiers window(1);
        window.show();
        window.Edit(0, QStringLiteral("77"));
        Press_Escape(window);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(Display_Options::Stored_Tiers(1), tiers) << "typed tiers are dropped";

    for (const Player_Text which : {Player_Text::Notes, Player_Text::Expert, Player_Text::News}) {
        // One player serves all three rounds because each kind of text has its own column.
        const int64_t player = 2;
        const QString before = Stored_Text(which, player);
        const std::unique_ptr<Player_Text_Window> window = Player_Text_Window::Open(which, player);
        ASSERT_TRUE(window);
        window->show();
        window->Text().setPlainText(QStringLiteral("typed on Escape"));
        Press_Escape(*window);
        EXPECT_FALSE(window->isVisible()) << int(which);
        EXPECT_EQ(Stored_Text(which, player),
                  which == Player_Text::News ? QStringLiteral("typed on Escape") : before)
            << int(which);
    }
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Display_Windows, TierEditorKeepsOrderAndStoresOnlyOnApply)
{
    League().Draft_Grid_Type = 9;
    // Grid type 9 must have stored tiers, since the optional is dereferenced here without a test.
    const Display_Options::Tier_Set stored = *Display_Options::Stored_Tiers(9);
    {
        Set_Tiers window(9);
        window.show();
        EXPECT_EQ(window.Shown(), stored);
        // Team_Budget counts teams from 1. Equal budgets of 200 are set so that the tiers offered
        // by Button(2) can be compared with fixed numbers.
        for (int team = 1; team <= League().Number_Teams; ++team)
            League().Team_Budget[size_t(team)] = 200.0f;
        window.Button(2).click();
        EXPECT_EQ(window.Shown(),
                  (Display_Options::Tier_Set{27.0f, 23.0f, 19.0f, 15.5f, 11.5f, 7.5f, 4.0f, 0.0f}));
        // Button(0) closes without storing, so the offered tiers go with this window; Button(1),
        // used further down, applies.
        window.Button(0).click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(*Display_Options::Stored_Tiers(9), stored);

    Set_Tiers window(9);
    window.show();
    // Tiers have to fall from row to row, so an entry out of order is pulled to within 0.01 of the
    // neighbour it would pass. With 27.00 in row 0, typing 500 in row 1 gives 26.99; with 0.00 in
    // row 7, typing -80 in row 6 gives 0.01.
    window.Edit(1, QStringLiteral("500"));
    EXPECT_FLOAT_EQ(window.Shown()[1], window.Shown()[0] - 0.01f);
    window.Edit(6, QStringLiteral("-80"));
    EXPECT_FLOAT_EQ(window.Shown()[6], window.Shown()[7] + 0.01f);
    // Taken after the corrections, so the stored tiers are compared with what the window shows and
    // not with 500 or -80.
    const Display_Options::Tier_Set typed = window.Shown();
    window.Button(1).click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(*Display_Options::Stored_Tiers(9), typed);
    // Tiers_Gridded counts from 1 and Tier_Set from 0, hence element 2 against element 1.
    EXPECT_FLOAT_EQ(League().Tiers_Gridded[2], typed[1]);

    // A refused Apply keeps the window open with what was typed.
    Set_Tiers refused(1);
    refused.show();
    // Row 0 has no tier above it to limit it, so 77 stands and is shown with two decimals. The
    // trigger comes after the edit, so that only Apply meets it.
    refused.Edit(0, QStringLiteral("77"));
    Refuse("Tiers");
    refused.Button(1).click();
    EXPECT_TRUE(refused.isVisible());
    EXPECT_EQ(refused.Grid().item(0, 1)->text(), QStringLiteral("77.00"));
    EXPECT_TRUE(Texts().contains(QStringLiteral("DB Error in Set_Tiers.OKCancel.Action")));
}

TEST_F(Display_Windows, TextEditorsSaveOnTheirKeysAndButtons)
{
    // Which way of leaving saves depends on the kind of text: Tab and Save do for all three,
    // Escape does for news alone, and the close box does for neither of the two kinds tried with
    // it.
    enum class End { Tab, Escape, Save, Close_Box };
    struct Case {
        Player_Text Which;
        End How;
        bool Stored;
    };
    const Case cases[] = {
        {Player_Text::Notes, End::Tab, true},       {Player_Text::Notes, End::Escape, false},
        {Player_Text::Notes, End::Save, true},      {Player_Text::Notes, End::Close_Box, false},
        {Player_Text::Expert, End::Tab, true},      {Player_Text::Expert, End::Escape, false},
        {Player_Text::Expert, End::Save, true},     {Player_Text::News, End::Tab, true},
        {Player_Text::News, End::Escape, true},     {Player_Text::News, End::Save, true},
        {Player_Text::News, End::Close_Box, false},
    };
    // Each case gets a player of its own, 2 to 12, so none sees text saved by an earlier one.
    // Cases that store nothing expect an empty string, which requires that those players start
    // without text.
    int player = 1;
    for (const Case &c : cases) {
        ++player;
        const std::unique_ptr<Player_Text_Window> window = Player_Text_Window::Open(c.Which, player);
        ASSERT_TRUE(window);
        window->show();
        // The leading blanks and the line break show that text is trimmed on saving; only the bare
        // word may reach the database.
        window->Text().setPlainText(QStringLiteral("  typed\n"));
        switch (c.How) {
        case End::Tab:
            // The key carries its tab character, as from a keyboard, so an editor that let the key
            // through would have something to insert.
            Key(&window->Text(), Qt::Key_Tab, QStringLiteral("\t"));
            break;
        case End::Escape:
            Key(&window->Text(), Qt::Key_Escape);
            break;
        case End::Save:
            window->Button(QStringLiteral("Save"))->click();
            break;
        case End::Close_Box:
            window->close();
            break;
        }
        EXPECT_FALSE(window->isVisible()) << player;
        // A null QString equals an empty one, so either passes for a text that was not stored.
        EXPECT_EQ(Stored_Text(c.Which, player), c.Stored ? QStringLiteral("typed") : QString()) << player;
    }
    // For a player who does not exist Open returns null and no window, so callers have to check
    // the pointer.
    EXPECT_FALSE(Player_Text_Window::Open(Player_Text::Notes, 999));
}

TEST_F(Display_Windows, LongStoredTextOpensWholeAndTypingStopsAtTheLimit)
{
    // Written to the database directly, past the editor's limit. That limit must be 400 or less
    // for the typed letter and the insertion below to be turned away.
    const QString longNews = QString(400, QLatin1Char('n'));
    Sql(QStringLiteral("UPDATE Players SET News = '%1' WHERE PlayerIndex = 3").arg(longNews));
    const std::unique_ptr<Player_Text_Window> window = Player_Text_Window::Open(Player_Text::News, 3);
    window->show();
    EXPECT_EQ(window->Text().toPlainText(), longNews);
    window->Text().moveCursor(QTextCursor::End);
    Key(&window->Text(), Qt::Key_A, QStringLiteral("a"));
    window->Text().Insert_Limited(QStringLiteral("pasted"));
    EXPECT_EQ(window->Text().toPlainText(), longNews);
    // The limit acts on what is added and not on what is stored, so an overlong text is saved back
    // whole.
    window->Button(QStringLiteral("Save"))->click();
    EXPECT_EQ(Stored_Text(Player_Text::News, 3), longNews);

    const std::unique_ptr<Player_Text_Window> notes = Player_Text_Window::Open(Player_Text::Notes, 4);
    // An insertion is cut to the room left and not refused outright: 1020 characters leave room
    // for 4 of the 9, which makes 1024.
    notes->Text().setPlainText(QString(1020, QLatin1Char('x')));
    notes->Text().moveCursor(QTextCursor::End);
    notes->Text().Insert_Limited(QStringLiteral("123456789"));
    EXPECT_EQ(notes->Text().toPlainText().size(), 1024);
}

TEST_F(Display_Windows, RosterMoveNoteReplacesTheTextAndAFailedSaveKeepsTheWindow)
{
    Global_Module::gNewsDate = QStringLiteral("6/05");
    const std::unique_ptr<Player_Text_Window> window = Player_Text_Window::Open(Player_Text::News, 5);
    window->show();
    // A move button replaces the whole text with the date, its phrase and a trailing space, so
    // nothing of the first click survives the second.
    window->Button(QStringLiteral("Waived by"))->click();
    window->Button(QStringLiteral("Traded to"))->click();
    EXPECT_EQ(window->Text().toPlainText(), QStringLiteral("6/05 Traded to "));
    // A new date reaches the global at once, but the note already written keeps its 6/05.
    window->News_Date()->setText(QStringLiteral("7/01"));
    EXPECT_EQ(Global_Module::gNewsDate, QStringLiteral("7/01"));

    // Written out because the name has no LeagueDB prefix here, which puts the trigger into the
    // connection's main database, beside Players.
    Sql(QStringLiteral(
        "CREATE TRIGGER Refuse BEFORE UPDATE ON Players BEGIN SELECT RAISE(ABORT, 'no'); END"));
    Key(&window->Text(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Text().toPlainText(), QStringLiteral("6/05 Traded to "));
    EXPECT_TRUE(Texts().contains(QStringLiteral("DB Error in User_News_Window.Save_Player_News")));
    EXPECT_TRUE(Stored_Text(Player_Text::News, 5).isEmpty());
}

TEST(Help_Window_Place, AtLeastNineHundredBySixHundredCentredOnTheScreen)
{
    struct Case {
        QRect Available;
        QRect Placed;
    };
    // The expected sizes fit 35 percent of the width and 60 percent of the height, rounded down,
    // with a minimum of 900 by 600: width 2574 gives 900 and 2575 gives 901, height 1001 gives 600
    // and 1002 gives 601. The left edge centres the window in the available area: 1920 + (1600 -
    // 900) / 2 is 2270, and a width of 800 gives -50. The top is 200 in all five cases, even where
    // the area starts at 30.
    const Case cases[] = {
        {{0, 0, 1440, 870}, {270, 200, 900, 600}},       {{0, 0, 2574, 1001}, {837, 200, 900, 600}},
        {{0, 0, 2575, 1002}, {837, 200, 901, 601}},      {{0, 0, 800, 500}, {-50, 200, 900, 600}},
        {{1920, 30, 1600, 1200}, {2270, 200, 900, 720}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Help_Window::Placement(c.Available), c.Placed) << c.Available.width();
}

TEST(Help_Window_Pages, HomeLinksBackAndForward)
{
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("Help"));
    // A failed ASSERT_TRUE leaves only the lambda. The file closes when the lambda returns, so
    // each page is complete on disk before a window loads it.
    auto write = [&resources](const char *name, const char *body) {
        QFile file(QDir(resources.path()).filePath(QStringLiteral("Help/") + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
    };
    write("index.html", "<html><body><h1>Home</h1><a href=\"draft.html\">Draft</a></body></html>");
    write("draft.html", "<html><body><h1>Draft page</h1></body></html>");
    // Must be set before the window is built, because the first page is already loaded on
    // construction.
    qputenv("QUELLIX_RESOURCES_DIR", resources.path().toUtf8());
    {
        Help_Window window;
        QTextBrowser &viewer = window.Viewer();
        EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Home")));
        // The relative address is resolved against the page being shown, as it is for a followed
        // link.
        viewer.setSource(QUrl(QStringLiteral("draft.html")));
        EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Draft page")));
        window.findChild<QPushButton *>(QStringLiteral("Back"))->click();
        EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Home")));
        // Back on the first page changes nothing.
        window.findChild<QPushButton *>(QStringLiteral("Back"))->click();
        EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Home")));
        // The surplus Back must not have harmed the history: Forward still leads to the draft
        // page.
        window.findChild<QPushButton *>(QStringLiteral("Forward"))->click();
        EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Draft page")));
        window.findChild<QPushButton *>(QStringLiteral("Home"))->click();
        EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Home")));
    }
    // Without the help folder the window opens on an empty view.
    qputenv("QUELLIX_RESOURCES_DIR", QDir(resources.path()).filePath(QStringLiteral("none")).toUtf8());
    {
        Help_Window window;
        EXPECT_TRUE(window.Viewer().toPlainText().isEmpty());
    }
    // The variable belongs to the whole process and would otherwise point later tests into a
    // folder that is deleted when this test ends.
    qunsetenv("QUELLIX_RESOURCES_DIR");
}

} // namespace
} // namespace Draft_Board_Test

namespace Draft_Board_Test {
namespace {

TEST_F(Display_Windows, EditorWidthsAreStoredByColumnAndRebuildTheWidthList)
{
    Options_Editor palette;
    // Names and widths stand in two blocks side by side. In the cases below, widths of the left
    // block are in grid column 1, where row r is stored column r + 1; those of the right block are
    // in grid column 3, where row 18 is stored column 38.
    QTableWidget &grid = palette.Width_Grid();
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("player"));
    EXPECT_EQ(grid.item(18, 2)->text(), QStringLiteral("fpg"));
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
    struct Case {
        int Row, Column;
        const char *Typed;
        int Stored_Column;
        int64_t Stored;
    };
    const Case cases[] = {
        {0, 1, "120", 1, 120}, {18, 3, "45", 38, 45}, {5, 1, "45", 6, 45}, {4, 1, "", 5, 0}};
    for (const Case &c : cases) {
        // Setting an item's text raises the table's change signal as an edit does, so the palette
        // treats it as typed. An empty entry is stored and shown as 0.
        grid.item(c.Row, c.Column)->setText(QString::fromLatin1(c.Typed));
        EXPECT_EQ(Display_Options::Editor_Col_Widths().at(size_t(c.Stored_Column - 1)), c.Stored) << c.Typed;
        EXPECT_EQ(grid.item(c.Row, c.Column)->text(), QString::number(c.Stored));
    }
    // The list has an entry ahead of column 1, so entry n belongs to stored column n, while
    // Editor_Col_Widths holds it at n - 1. Entry 6 carries a star after its 45 and entry 38 does
    // not, although both widths are the same.
    const QStringList list = Global_Module::EditorColStatWidths.split(QLatin1Char(','));
    ASSERT_EQ(list.size(), 39);
    EXPECT_EQ(list.at(1).trimmed(), QStringLiteral("120"));
    EXPECT_EQ(list.at(5).trimmed(), QStringLiteral("0"));
    EXPECT_EQ(list.at(6).trimmed(), QStringLiteral("45*"));
    EXPECT_EQ(list.at(38).trimmed(), QStringLiteral("45"));

    Refuse("ColumnWidths");
    // Row 1 is stored column 2, at index 1 of the widths. The refused 77 must give way to the
    // stored width in the cell, and entry 1 of the list still shows the 120 stored for column 1.
    grid.item(1, 1)->setText(QStringLiteral("77"));
    EXPECT_TRUE(Texts().contains(QStringLiteral("DB Error in Options_Editor.Editor_Col_Grid.CellAction")));
    EXPECT_EQ(grid.item(1, 1)->text(), QString::number(Display_Options::Editor_Col_Widths().at(1)));
    EXPECT_EQ(Global_Module::EditorColStatWidths.split(QLatin1Char(',')).at(1).trimmed(),
              QStringLiteral("120"));
}

TEST_F(Display_Windows, ReturnAdvanceActsOnlyOnceThePaletteIsActive)
{
    League().Editor_Return_Advance = false;
    Program().isInitializing = true;
    Options_Editor palette;
    // The flag is still up, so this click toggles the box without storing anything. The box is
    // unchecked again after show, so that the next click checks it.
    palette.Return_Advance().click();
    EXPECT_FALSE(League().Editor_Return_Advance);
    palette.show();
    palette.Return_Advance().setChecked(false);
    palette.Return_Advance().click();
    EXPECT_TRUE(League().Editor_Return_Advance);
    // The switch is kept in the column Extra_Integer_1, with 1 for on.
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT Extra_Integer_1 FROM Settings")).toInt(), 1);
}

class Roster_Functions : public Display_Windows {
protected:
    // Players 1..6: two in the active slots (the second a keeper), one on the
    // bench (unfrozen), one in reserve (arbitration), one not yet placed
    // (slot 0, unfrozen) and one waiting to be placed again (slot 120).
    void Fill()
    {
        // All picks are emptied first, so each round starts from the same six players whatever the
        // last one cleared or changed.
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = 0, Slot = 0, Keeper = 0, Salary = 0"));
        const auto active = Roster_Bulk_Changes::Active_Slots();
        // The third argument is the status that Statuses reads back, so this layout reads 210802.
        Place(1, 1, 2, active.First);
        Place(2, 2, 1, active.Last);
        Place(3, 1, 0, Roster_Bulk_Changes::Bench_Slots().First);
        Place(4, 3, 8, Roster_Bulk_Changes::Reserve_Slots().First);
        Place(5, 2, 0, 0);
        Place(6, 4, 2, 120);
        // Drops whatever was recorded up to here, so that later checks see only what a button
        // caused.
        screens.Take();
        Test_Support::Messages().Clear();
    }
    // Each player's status, or "-" when he is on no roster.
    QString Statuses()
    {
        // One character per player, in player order; this stays readable by position because the
        // statuses used here are single digits.
        QString shown;
        for (int player = 1; player <= 6; ++player) {
            const QStringList pick = Pick_Of(player);
            shown += pick.isEmpty() ? QStringLiteral("-") : pick.at(2);
        }
        return shown;
    }
};

TEST_F(Roster_Functions, EachButtonChangesItsSlotsOnlyAfterOk)
{
    // The slot groups must not overlap, or one button would also hit players placed for another.
    ASSERT_LT(Roster_Bulk_Changes::Active_Slots().Last, Roster_Bulk_Changes::Bench_Slots().First);
    struct Case {
        bool Clear;
        int Index;
        const char *After;
    };
    // Positions are players 1 to 6, starting from 210802. Clear 0 removes everyone in active,
    // bench and reserve slots; 1, 2 and 3 take one group each. Clear 4 goes by status 0 and so
    // removes players 3 and 5 whatever their slot, while clear 5 takes player 1 but leaves player
    // 6, who has the same status 2 in slot 120. Status buttons rewrite one group: 0 sets active
    // players to 1, 1 and 2 set the bench to 5 or 6, and 3 sets the reserve to 7.
    const Case cases[] = {
        {true, 0, "----02"},  {true, 1, "--0802"},  {true, 2, "21-802"},  {true, 3, "210-02"},
        {true, 4, "21-8-2"},  {true, 5, "-10802"},  {false, 0, "110802"}, {false, 1, "215802"},
        {false, 2, "216802"}, {false, 3, "210702"},
    };
    Options_Roster palette;
    for (const Case &c : cases) {
        Fill();
        ASSERT_EQ(Statuses(), QStringLiteral("210802"));
        QPushButton &button = c.Clear ? palette.Clear_Button(c.Index) : palette.Status_Button(c.Index);
        // Cancel (or a question closed any other way) changes nothing.
        button.click();
        EXPECT_EQ(Statuses(), QStringLiteral("210802")) << c.Index;
        EXPECT_FALSE(screens.Take().contains(QStringLiteral("Fill_Roster_Grid")));
        // The next question uses up this answer; with none queued, as for the first click, the
        // question counts as cancelled.
        Test_Support::Messages().Answers.push_back(Messages::AnswerAction);
        button.click();
        EXPECT_EQ(Statuses(), QString::fromLatin1(c.After)) << (c.Clear ? "clear " : "status ") << c.Index;
        const QStringList calls = screens.Take();
        EXPECT_TRUE(calls.contains(QStringLiteral("Fill_Roster_Grid"))) << c.Index;
        // Clear buttons also call Roster_Clear_Grid once; status buttons leave the players in
        // place and do not.
        EXPECT_EQ(calls.filter(QStringLiteral("Roster_Clear_Grid")).size(), c.Clear ? 1 : 0) << c.Index;
    }
    // The last question comes from the last case, status button 3, which is why its text speaks of
    // the reserve.
    const Messages::Question &asked = Test_Support::Messages().Questions.back();
    EXPECT_EQ(asked.Title, QStringLiteral("Update Rosters"));
    EXPECT_EQ(asked.Message, QStringLiteral("Set Status of RESERVE Players to Reserve"));
    EXPECT_EQ(asked.DefaultButton, 1);
}

TEST_F(Roster_Functions, RefusedChangeIsShownAndNothingIsRefreshed)
{
    Fill();
    // The trigger may come only after Fill, which updates Rosters itself.
    Refuse("Rosters");
    Options_Roster palette;
    // One agreeing answer for each button, so both get past their question and fail at the write.
    Test_Support::Messages().Answers = {Messages::AnswerAction, Messages::AnswerAction};
    palette.Clear_Button(0).click();
    palette.Status_Button(0).click();
    EXPECT_EQ(Statuses(), QStringLiteral("210802"));
    EXPECT_TRUE(Texts().contains(QStringLiteral("DB Error in Utility_Functions.Clear_League_Rosters")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("DB Error in Options_Roster.Update_Status")));
    EXPECT_FALSE(screens.Take().contains(QStringLiteral("Fill_Roster_Grid")));
}

} // namespace
} // namespace Draft_Board_Test
