// The player board's opening, its press and double-click handlers, and the
// road of every purchase or pick entered on it: owner, slot, price, draft and
// the refresh of the draft screen that follows.
#include "mainwindow/draft/draft_screen.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/draft_board_queries.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/inflation.h"
#include "engine/roster_maintenance.h"
#include "mainwindow/draft_day_refresh.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QFontMetricsF>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace Draft_Screen {

namespace {

const QString Mouse_Down = QStringLiteral("Main_Form.Draft_Value_Grid.MouseDown");
const QString Double_Click = QStringLiteral("Main_Form.Draft_Value_Grid.DoubleClick");

// A missing settings object becomes an exception here, so callers may use the returned reference
// without a null check.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

// Unfrozen, topper, arbitration and on no roster: the players still to be drafted.
bool Is_Draftable(int64_t rosterStatus)
{
    return rosterStatus == 0 || rosterStatus == 3 || rosterStatus == 8 || rosterStatus == 99;
}

// The row tag holds the player number and the tag of column 1 his roster status. A row tagged 512
// with status 3 can be drafted; the same row with status 2, or a row whose tag is 0, cannot.
bool Row_Is_Draftable(const ListBoxDraftValue &board, int row)
{
    return board.RowTag(row).toLongLong() > 0 && Is_Draftable(board.CellTag(row, 1).toLongLong());
}

// One step of a refresh: the routine's name for its failure message, and the work.
struct Step {
    QString Where;
    // The work runs when Run_Steps reaches it, not when the step is built, so whatever it captures
    // by reference must still be alive then.
    std::function<void()> Run;
};

// Runs every step whatever happens to the others; a step that fails is
// reported once, under its own name.
void Run_Steps(const std::vector<Step> &steps)
{
    for (const Step &step : steps)
        Handler_Guard::Run(step.Where, step.Run);
}

// Current_Year is read when the step runs. The refresh queues this step directly before
// Inflated_Values(), so both work on the same year and the inflation comes first.
Step Inflation()
{
    return {QStringLiteral("Value_Module.Calculate_Inflation"),
            [] { Value_Module::Calculate_Inflation(Global_Module::Current_Year); }};
}

Step Inflated_Values()
{
    return {QStringLiteral("Value_Module.Calculate_Inflated_Values"),
            [] { Value_Module::Calculate_Inflated_Values(Global_Module::Current_Year); }};
}

Step Status_Bar()
{
    return {QStringLiteral("Main_Form.Update_Status_Bar"),
            [] { Main_Form::Instance()->Update_Status_Bar(); }};
}

Step Commissioner_Board()
{
    // Commish_Open is tested inside the step, so a closed board costs no fill and the test belongs
    // to the moment of the refresh.
    return {QStringLiteral("Commish_Window.Fill_Commish_Grid"), [] {
                if (Settings().Commish_Open)
                    Screens().Fill_Commish_Grid();
            }};
}

// The draft log, or the budget planner with its money panel when the planner
// has the log's place.
Step Log_Panel(int64_t position)
{
    return {QStringLiteral("Main_Form.Fill_Draft_Log_Grid"), [position] {
                Main_Form *form = Main_Form::Instance();
                // isHidden() tells whether the log itself was hidden. A test of isVisible() would
                // also fail while a parent is hidden, and the planner would then be filled
                // although the log has the place.
                if (!form->Ui().Draft.Draft_Log_Grid->isHidden()) {
                    Screens().Fill_Draft_Log_Grid(position);
                    return;
                }
                Screens().Fill_Draft_Budget_Grid();
                form->Ui().Draft.Draft_Money_Grid->InvalidateCell(-1, -1);
            }};
}

// A row outside the list, such as -1 for no selection or row 0 of an empty board, asks for the
// details of player 0, so RowTag is read for existing rows alone.
void Show_Row_Player(ListBoxDraftValue &board, int row)
{
    Screens().Show_Draft_Detail(row >= 0 && row < board.ListCount() ? board.RowTag(row).toLongLong() : 0);
}

} // namespace

// The erased rectangle is kept in screen coordinates. Its corner is mapped into the target while
// its size stays: EraseX 500 on a widget whose left edge is at 300 on the screen becomes 200.
// update() queues the repaint and does not paint at once.
void Repaint_Erased_Area(QWidget &target)
{
    const QPoint topLeft =
        target.mapFromGlobal(QPoint(int(Variables_Module::EraseX), int(Variables_Module::EraseY)));
    target.update(QRect(topLeft, QSize(int(Variables_Module::EraseW), int(Variables_Module::EraseH))));
}

void Draft_Value_Grid_Open(ListBoxDraftValue &board)
{
    const ProgramSettingsClass &settings = Settings();
    board.SetTextFont(QStringLiteral("System"));
    // The stored sizes are offsets from a base: a DraftGridFontSize of 5 asks Font_Points for 12,
    // and a DraftRowHeight of 10 makes rows of 20.
    board.SetTextSize(Layout::Font_Points(double(settings.DraftGridFontSize + 7)));
    board.SetDefaultRowHeight(int(settings.DraftRowHeight + 10));
    board.SetHasBorder(true);
    board.SetBold(true);
    board.AltColor = Colour(0xE0E0E0);
    board.FocusColor = Colour(0x1B84E5);
    board.InactiveColor = Colour(0x747474);
    board.RowHighlightColor = Colour(0xCDCFF3);
    // The column painted as focused in the selected row until a press on a header moves it.
    board.xColumn = 8;
}

// A header press sorts the board, a press on a row selects it, and a contextual press on a row may
// enter the pick. The result is true for a header press that hits no column and for column 0 while
// Draft_Grid_Type is below 2; the other ways through give false.
bool Draft_Value_Grid_MouseDown(ListBoxDraftValue &board, int x, int y)
{
    return Handler_Guard::Run(
        Mouse_Down,
        [&]() -> bool {
            const int header = board.HeaderHeight();
            const int row = board.RowFromXY(x, y);
            // The column is taken at the first row's height, so that a press in
            // the header or below the last row still finds it.
            const int column = board.ColumnFromXY(x, header + 5);
            // The position is stored before the early returns, so it is recorded even for presses
            // that lead to nothing, and it is in place before Enter_Pick runs.
            Settings().SalaryX = x;
            Settings().SalaryY = y;
            if (column < 0)
                return y < header;
            // This stands before the split into header and rows, so in these grid types column 0
            // neither sorts nor selects nor enters a pick.
            if (column == 0 && Engine_Support::League().Draft_Grid_Type < 2)
                return true;
            if (y < header) {
                board.xColumn = column;
                // The column's tag holds its usual direction and a contextual click turns it
                // round: 1 becomes -1. A tag that is no number reads as 0, which the negation
                // leaves at 0.
                int direction = board.ColumnTag(column).toInt();
                if (board.IsContextualClick())
                    direction = -direction;
                // Sort() takes no arguments, so the direction and the column must both be set
                // before it.
                board.SetColumnSortDirection(column, direction);
                board.SetSortedColumn(column);
                board.Sort();
                // Sorting moves the players between rows, so the selection goes to the new first
                // row and the details are shown for the player now standing there.
                if (board.ListCount() > 0)
                    board.SetListIndex(0);
                Show_Row_Player(board, board.ListIndex());
                board.setFocus();
            } else if (row >= 0) {
                // The details must be shown before Enter_Pick: the slot search reads the player's
                // positions from PositionStore, and without this call it would work with those of
                // whoever was shown before.
                board.SetListIndex(row);
                Screens().Show_Draft_Detail(board.RowTag(row).toLongLong());
                // The contextual click itself enters the pick; there is no menu.
                if (board.IsContextualClick() && Row_Is_Draftable(board, row))
                    Enter_Pick(board, row, Entry::Click);
            }
            board.Clear_Player_Header();
            return false;
        },
        false);
}

void Draft_Value_Grid_DoubleClick(ListBoxDraftValue &board, int x, int y)
{
    Handler_Guard::Run(Double_Click, [&] {
        // A contextual double-click has entered its pick on the press already.
        if (board.IsContextualClick())
            return;
        const int row = board.RowFromXY(x, y);
        if (row < 0)
            return;
        // As on a press, the row's details are shown before the pick, because the slot search
        // depends on them.
        board.SetListIndex(row);
        Screens().Show_Draft_Detail(board.RowTag(row).toLongLong());
        if (Row_Is_Draftable(board, row))
            Enter_Pick(board, row, Entry::Double_Click);
    });
}

// The way of entry decides two things: the widget repainted once the owner picker has closed, and
// the handler name under which failures of the board's refresh steps are reported. The refresh may
// capture locals by reference because Draft_Chosen_Player calls it before returning.
bool Enter_Pick(ListBoxDraftValue &board, int row, Entry way)
{
    Utility_Functions::Clear_Drafting_Flags();
    QWidget &repaint = way == Entry::Click ? static_cast<QWidget &>(board) : *Main_Form::Instance();
    const QString where = way == Entry::Click ? Mouse_Down : Double_Click;
    return Draft_Chosen_Player(board.RowTag(row).toLongLong(), board.Cell(row, 1), repaint,
                               [&] { Refresh_After_Pick(board, row, where); });
}

// Settles owner, slot and price in that order, since the slot depends on the team and the default
// price on the slot. It returns true once the engine has accepted the pick and the refresh has
// been called; the earlier ways out return false without a refresh. The choices are kept in the
// league object, so they can stay changed after a false result.
bool Draft_Chosen_Player(int64_t player, const QString &nameLine, QWidget &repaint,
                         const std::function<void()> &refresh)
{
    LeagueClass &league = Engine_Support::League();
    Dialogs::Pickers &pickers = Ports::Get<Dialogs::Pickers>();

    league.Selected_Player = Get_Selected_PlayerName(nameLine);
    // A team of 1 or more set beforehand skips the picker. A cancelled picker gives -1, which the
    // second test turns into an end of the pick.
    if (league.Selected_Team < 1) {
        league.Selected_Team = pickers.Owner(league.Selected_Player).value_or(-1);
        Repaint_Erased_Area(repaint);
    }
    if (league.Selected_Team < 1)
        return false;

    // The details just shown hold the player's positions.
    const int64_t slot =
        Draft_Module::Find_Roster_Slot(Settings().PositionStore, league.Selected_Team, player);
    if (slot == -1) {
        Utility_Functions::Clear_Drafting_Flags();
        Messages::Show(Draft_Module::Team_Full_Text);
        return false;
    }

    // A price typed with the pick (the keyboard entry) is taken as it is.
    if (!Draft_Board_Queries::Is_Price_Typed(league.Selected_Salary)) {
        const std::optional<float> price = Draft_Board_Queries::Get_Default_Salary(slot, player);
        if (!price)
            return false;
        // A default price is either put to the user in the picker or taken over unasked, as
        // Asks_For_Salary decides.
        if (Draft_Board_Queries::Asks_For_Salary(*price)) {
            const std::optional<float> chosen = pickers.Salary(player);
            Repaint_Erased_Area(*Main_Form::Instance());
            if (chosen) {
                league.Selected_Salary = *chosen;
            } else {
                // With the team back at -1, the owner test at the top asks again instead of taking
                // over the owner of the abandoned pick.
                league.Selected_Team = -1;
                league.Selected_Salary = -1.0f;
            }
        } else {
            league.Selected_Salary = *price;
        }
    }
    // The typed, the picked and the default price all pass this one test before anything is
    // drafted.
    if (!Draft_Board_Queries::Is_Salary_Chosen(league.Selected_Salary))
        return false;

    // Overall pick 0: the engine takes the team's next pick.
    if (!Succeeded(Draft_Module::Draft_Player({.Player = player,
                                               .Team = league.Selected_Team,
                                               .Salary = league.Selected_Salary,
                                               .Slot = slot,
                                               .Overall = 0})))
        return false;
    refresh();
    return true;
}

// The pick made on the board itself supplies two view steps: the first changes the drafted row,
// the second moves the selection and so needs the row count the first has left.
void Refresh_After_Pick(ListBoxDraftValue &board, int draftedRow, const QString &where)
{
    Refresh_After_Pick(Pick_Refresh{where,
                                    {// The board is not refilled: the drafted row alone changes.
                                     [&] {
                                         if (Engine_Support::League().Draft_Show_Drafted) {
                                             // A kept row gets status 2, which Row_Is_Draftable
                                             // refuses, so the same row cannot be entered a second
                                             // time.
                                             board.SetCellTag(draftedRow, 1, 2);
                                             board.InvalidateCell(draftedRow, -1);
                                         } else {
                                             board.RemoveRow(draftedRow);
                                         }
                                     },
                                     [&] {
                                         const int count = board.ListCount();
                                         if (count <= 1)
                                             return;
                                         // After a removal the same index holds the player who
                                         // moved up. Removing row 4 of 10 selects row 4 again;
                                         // removing row 9, the last, leaves 9 rows and selects row
                                         // 8. A row that was kept stays selected.
                                         const int next = draftedRow < count ? draftedRow : count - 1;
                                         board.SetListIndex(next);
                                         Show_Row_Player(board, next);
                                     }},
                                    {}});
}

// Builds the list of steps first and runs it at the end, before returning, so the steps may hold
// references to locals and to the refresh argument.
void Refresh_After_Pick(const Pick_Refresh &refresh)
{
    Main_Form_Screens &screens = Screens();
    const Layout::PagePanel *page = Main_Form::Instance()->Program_Panel();
    // Without a page panel the draft page counts as shown.
    const bool shown = !page || page->Value() == Draft_Day::Draft_Page;
    Draft_Day::Mark_Hidden_Stale();
    std::vector<Step> steps;
    if (shown) {
        steps.push_back(
            {QStringLiteral("Main_Form.Fill_Draft_Needs_Grid"), [&] { screens.Fill_Draft_Needs_Grid(); }});
        steps.push_back(Log_Panel(refresh.Log_Position));
        steps.push_back(
            {QStringLiteral("Main_Form.Fill_Draft_Target_Grid"), [&] { screens.Fill_Draft_Target_Grid(); }});
    }
    // The inflation steps run whether or not the page is shown, and before the caller's view
    // steps, so those already find the new values.
    steps.push_back(Inflation());
    steps.push_back(Inflated_Values());
    for (const auto &step : refresh.View)
        steps.push_back({refresh.Where, step});
    // Queued apart from the other panels so that the money grid is filled after the inflation
    // steps.
    if (shown)
        steps.push_back(
            {QStringLiteral("Main_Form.Update_Money_Grid"), [&] { screens.Update_Money_Grid(); }});
    steps.push_back(Status_Bar());
    steps.push_back(Commissioner_Board());
    for (const auto &step : refresh.After)
        steps.push_back({refresh.Where, step});
    Run_Steps(steps);
}

// Asks for nothing: team, position and salary must already stand in the league object. A draft the
// engine refuses ends here without a refresh.
void Draft_Selected_Player_Roster(int64_t player)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Selected_Player_Roster"), [&] {
        const LeagueClass &league = *Global_Module::League_Info;
        if (!Succeeded(Draft_Module::Draft_Selected_Player(
                player, league.Selected_Team, league.Selected_Position, league.Selected_Salary, 0)))
            return;
        // The rosters refilled after the inflation they show, with the status
        // bar and the open board.
        Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Draft_Selected_Player_Roster"));
    });
}

// Measures a sample amount made from the bid format: backslashes go and each # becomes 0, so
// "\$##.#" is measured as "$00.0". The part before the point counts with its signs: "-#" gives
// "-0", two characters, and keeps the minus, while "-##" gives "-00" and loses it.
int64_t Calc_Draft_Salary_Width(const ListBox &list)
{
    QString text = Engine_Support::League().Bid_Display_Format;
    text.remove(QLatin1Char('\\'));
    text.replace(QLatin1Char('#'), QLatin1Char('0'));
    // A sign only counts while the amount is at most two digits wide.
    if (text.section(QLatin1Char('.'), 0, 0).size() > 2)
        text.remove(QLatin1Char('-'));
    const QFont font = ListBoxGraphics::Make_Font(list.TextFont(), list.TextSize(), false);
    // The fraction is cut off, not rounded: a width of 31.8 gives 31.
    return int64_t(std::trunc(QFontMetricsF(font).horizontalAdvance(text)));
}

} // namespace Draft_Screen
