// The trade screen's options bar, a one-row grid that works as a row of
// buttons: the two trade teams (each opens the team picker), "Clear" and the
// "Standings" switch; and the table of the screen's grid handlers.
#include "mainwindow/trade/trade_screen.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_trade.h"
#include "controls/toolbar_icons.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"
#include "engine/league_setting_writers.h"
#include "engine/trade_comparison.h"
#include "layout/layout_events.h"

#include <stdexcept>

namespace Trade_Screen {

using Internal::Settings;

namespace {

// The columns that act as buttons. Hit testing, painting and the cell texts all go by these
// numbers, so a new column in the bar means changing them together with the widths and alignments
// in Setup_Trade_Options.
constexpr int Team1_Button = 1;
constexpr int Team2_Button = 3;
constexpr int Clear_Button = 5;
constexpr int Standings_Button = 7;

// Used both by the press handler and by Clear_Trade's database message, so both report under the
// same name.
const QString Where_MouseDown = QStringLiteral("Main_Form.Trade_Options_Grid.MouseDown");

bool Is_Button(int column)
{
    return column == Team1_Button || column == Team2_Button || column == Clear_Button ||
           column == Standings_Button;
}

// The full refresh after a change to the teams, the trade or the switch. The second call also
// applies the trade to the roster owners and recomputes totals and standings, so it is more than a
// repaint.
void Refresh_Screen()
{
    Update_Trade_Grids();
    Fill_Trade_Standings_Grid();
}

// Nothing changes unless a valid, different team is picked and its number is saved. Only then do
// the league's team and the screen follow.
void Choose_Team(ListBox &bar, int column)
{
    LeagueClass &league = Engine_Support::League();
    const bool first = column == Team1_Button;
    const QString title = first ? QStringLiteral("Trade Team 1") : QStringLiteral("Trade Team 2");
    league.Selected_Player = title;
    const std::optional<int64_t> chosen = Ports::Get<Dialogs::Pickers>().Owner(title);
    // The bar is redrawn before the answer is looked at, so this happens after a cancelled pick
    // too.
    bar.Refresh();
    // Team numbers run from 1 to Number_Teams: with 12 teams, 0 and 13 are dropped just like an
    // empty answer.
    if (!chosen || *chosen <= 0 || *chosen > league.Number_Teams)
        return;
    // One team cannot be both sides of the trade.
    if (*chosen == (first ? league.Trade2 : league.Trade1))
        return;
    // The setting is saved before the league in memory is changed, so a failed save leaves the old
    // team both in memory and on screen.
    if (!Succeeded(Global_Module::Save_League_Setting(
            first ? QStringLiteral("Trade1") : QStringLiteral("Trade2"), *chosen)))
        return;
    (first ? league.Trade1 : league.Trade2) = *chosen;
    // Runs after the new number is in the league, because the refresh reads Trade1 and Trade2 from
    // there.
    Refresh_Screen();
    league.Selected_Team = -1;
    league.Selected_Player.clear();
}

// If the trade could not be cleared, the database message is shown and the grids are not refilled.
void Clear_Trade()
{
    if (Trade_Module::Clear_Trade() != Outcome::Done) {
        Messages::DB_Error(Where_MouseDown);
        return;
    }
    Refresh_Screen();
}

// The tick is drawn by the background painter from the setting and is not cell text, so flipping
// the setting needs an explicit repaint of that cell. The refresh then recomputes the standings
// under the new switch.
void Toggle_Standings(ListBox &bar)
{
    ProgramSettingsClass &s = Settings();
    s.Trade_Standings = !s.Trade_Standings;
    bar.InvalidateCell(0, Standings_Button);
    Refresh_Screen();
}

// The cast result is dereferenced unchecked, so the handlers that use this must be attached to a
// ListBoxTrade.
ListBoxTrade &Team_Grid_Of(const Layout::Event &e)
{
    return *e.As<ListBoxTrade>();
}

ListBox &List_Of(const Layout::Event &e)
{
    return *e.As<ListBox>();
}

} // namespace

// Can be run again: the old rows are deleted first, so the bar ends up with exactly one row. The
// row has to exist before its alignments and texts are set. A team number outside Team_Short
// throws, is reported below, and leaves the remaining cells unset.
void Setup_Trade_Options()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        ListBox &bar = Options_Bar();
        bar.SetColumnCount(8);
        bar.SetHasBorder(false);
        bar.DeleteAllRows();
        bar.AddRow(QStringList());
        // The fixed columns add up to 454 pixels. Columns 4 and 6 carry no text and share the rest
        // equally as spacers: a bar of 790 pixels gives each 168.
        bar.SetColumnWidths(QStringLiteral("50,80,100,80,20*,60,20*,84"));
        // One entry for each of the eight columns, in order; the loop below counts to 8 and not to
        // the array's size.
        const int alignments[] = {ListBox::AlignRight,   ListBox::AlignCenter, ListBox::AlignRight,
                                  ListBox::AlignCenter,  ListBox::AlignRight,  ListBox::AlignCenter,
                                  ListBox::AlignDefault, ListBox::AlignLeft};
        for (int c = 0; c < 8; ++c)
            bar.SetCellAlignment(0, c, alignments[c]);
        bar.SetCell(0, 0, QStringLiteral("Team 1:"));
        bar.SetCell(0, Team1_Button, league.Team_Short.at(size_t(league.Trade1)));
        bar.SetCell(0, 2, QStringLiteral("Team 2:"));
        bar.SetCell(0, Team2_Button, league.Team_Short.at(size_t(league.Trade2)));
        bar.SetCell(0, Clear_Button, QStringLiteral("Clear"));
        bar.SetCell(0, Standings_Button, QStringLiteral("Standings"));
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Trade_Options"));
    }
}

void Trade_Options_Grid_Open(ListBox &bar)
{
    bar.SetTextFont(QStringLiteral("System"));
    bar.SetTextSize(Layout::Font_Points(11));
    bar.SetBold(true);
}

// Each column owns its left edge but not its right one, so a shared edge belongs to the right-hand
// column. Unscrolled, with column 0 covering 0 to 50, x = 47 is tested as 49 and gives column 0,
// while x = 48 is tested as 50 and gives column 1. Returns -1 outside all columns; y is not used,
// as the bar has a single row.
int Options_Column_At(const ListBox &bar, int x, int)
{
    const int at = x + 2 + bar.ScrollPositionX();
    for (int c = 0; c < bar.ColumnCount(); ++c) {
        const int left = bar.ColumnLeft(c);
        if (at >= left && at < left + bar.WidthActual(c))
            return c;
    }
    return -1;
}

bool Trade_Options_Grid_CellBackgroundPaint(ListBox &, ListBoxGraphics &g, int, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    // Labels and spacers take the background colour from the settings, so that only the button
    // cells stand out, with their light fill and frame.
    if (!Is_Button(column)) {
        g.ForeColor = Settings().Background;
        g.FillRect(0, 0, w, h);
        return true;
    }
    g.ForeColor = Colour(0xF0F0F0);
    g.FillRect(0, 0, w, h);
    g.ForeColor = Colour(0x555555);
    g.DrawRect(0, 0, w, h);
    if (column == Standings_Button && Settings().Trade_Standings) {
        const bool large = Settings().isHiDPI;
        // Both picture sizes are drawn into the same 16 by 16 box, the larger one for high-density
        // displays. In a cell 84 wide the box runs from 66 to 82, at the right of the caption. A
        // picture that can't be found just leaves the tick out.
        const QImage mark = Toolbar_Icons::Picture(large ? QStringLiteral("ok32") : QStringLiteral("ok16"));
        if (!mark.isNull())
            g.DrawPicture(mark, w - 18, 2, 16, 16);
    }
    return true;
}

// Sets the colour only; returning false leaves the drawing of the text to the grid.
bool Trade_Options_Grid_CellTextPaint(ListBox &, ListBoxGraphics &g)
{
    g.ForeColor = Colour(0x000000);
    return false;
}

// Uses the same column lookup as the press handler, so the hand appears exactly where a press does
// something. The -1 for no column is not a button and gives the arrow.
void Trade_Options_Grid_MouseMove(ListBox &bar, int x, int y)
{
    bar.SetMouseCursor(Is_Button(Options_Column_At(bar, x, y)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Labels, spacers and -1 all end in the default branch and do nothing.
void Trade_Options_Grid_MouseDown(ListBox &bar, int x, int y)
{
    switch (Options_Column_At(bar, x, y)) {
    case Team1_Button:
        Choose_Team(bar, Team1_Button);
        break;
    case Team2_Button:
        Choose_Team(bar, Team2_Button);
        break;
    case Clear_Button:
        Clear_Trade();
        break;
    case Standings_Button:
        Toggle_Standings(bar);
        break;
    default:
        break;
    }
}

namespace Internal {

Screen_Handlers Grid_Handlers()
{
    using Layout::Event;
    using Layout::Method;
    // Opening and painting have no message of their own: a failing paint is
    // reported once by its grid.
    const QString unhandled;
    // The painters are entered as plain lambdas because their true or false has to reach the grid;
    // the handlers without an answer are wrapped in Method with the name to report. Both team
    // grids share the Trade_Grid entries: painting works on the control in the event, while a
    // click goes by its index, where anything but 1 counts as the left team.
    return {
        {QStringLiteral("Trade_Grid_Open"),
         Method(unhandled, [](Event &e) { Trade_Grid_Open(Team_Grid_Of(e)); })},
        {QStringLiteral("Trade_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Trade_Grid_CellBackgroundPaint(Team_Grid_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Trade_Grid_CellTextPaint"),
         [](Event &e) {
             return Trade_Grid_CellTextPaint(Team_Grid_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
         }},
        {QStringLiteral("Trade_Grid_CellClick"),
         Method(QStringLiteral("Main_Form.Trade_Grid.CellClick"),
                [](Event &e) { Trade_Grid_CellClick(e.Index == 1 ? 1 : 0, e.Row); })},
        {QStringLiteral("Trade_Total_Grid_Open"),
         Method(unhandled, [](Event &e) { Trade_Total_Grid_Open(List_Of(e)); })},
        {QStringLiteral("Trade_Total_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Trade_Total_Grid_CellBackgroundPaint(List_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Trade_Total_Grid_CellTextPaint"),
         [](Event &e) {
             return Trade_Total_Grid_CellTextPaint(List_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
         }},
        {QStringLiteral("Trade_Standings_Grid_Open"),
         Method(unhandled, [](Event &e) { Trade_Standings_Grid_Open(List_Of(e)); })},
        {QStringLiteral("Trade_Standings_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Trade_Standings_Grid_CellBackgroundPaint(List_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Trade_Standings_Grid_CellTextPaint"),
         [](Event &e) {
             return Trade_Standings_Grid_CellTextPaint(List_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Trade_Options_Grid_Open"),
         Method(unhandled, [](Event &e) { Trade_Options_Grid_Open(List_Of(e)); })},
        {QStringLiteral("Trade_Options_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Trade_Options_Grid_CellBackgroundPaint(List_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Trade_Options_Grid_CellTextPaint"),
         [](Event &e) { return Trade_Options_Grid_CellTextPaint(List_Of(e), *e.Cell_Graphics); }},
        {QStringLiteral("Trade_Options_Grid_MouseMove"),
         Method(unhandled, [](Event &e) { Trade_Options_Grid_MouseMove(List_Of(e), e.X, e.Y); })},
        {QStringLiteral("Trade_Options_Grid_MouseDown"),
         Method(Where_MouseDown, [](Event &e) { Trade_Options_Grid_MouseDown(List_Of(e), e.X, e.Y); })},
    };
}

} // namespace Internal

} // namespace Trade_Screen
