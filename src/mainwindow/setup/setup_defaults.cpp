// The "Settings" page: the draft type, and the salary, roster status and
// contract a player drafted into each roster phase (active, bench, reserve)
// receives by default.

#include "app/dialog_port.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/utility_functions.h"
#include "controls/list_box_common.h"
#include "controls/list_box_plus.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/pick_order.h"
#include "engine/league_setting_writers.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include <stdexcept>

namespace Setup_Screen {

namespace {

// Column 0 has no width and column 1 shows the phase name, so editing starts at column 2.
// Edit_Defaults_Grid chooses its picker by these numbers.
constexpr int Salary_Column = 2;
constexpr int Status_Column = 3;
constexpr int Contract_Column = 4;
// The value of Draft_Type at which Fill_Defaults_Grid shows Fixed for the salary of every phase.
constexpr int64_t Fixed_Salary = 4;

ListBoxPlus &Defaults_Grid()
{
    return *Form().Ui().Setup.Defaults_Grid;
}

// The name of an entry of a list of names, empty for a number it does not hold.
template <size_t N> QString Name_Of(const std::array<QString, N> &names, int64_t number)
{
    // Both ends are checked because the number comes from the database or a picker: with N names,
    // 0 to N - 1 give a name, while -1 and N give an empty cell.
    return number >= 0 && number < int64_t(N) ? names[size_t(number)] : QString();
}

// The word for a default without an amount: draft types 0 to 3 read Prompt, type 4 reads Fixed.
QString Prompt_Text()
{
    return League().Draft_Type < Fixed_Salary ? QStringLiteral("Prompt") : QStringLiteral("Fixed");
}

// Store_Default is a template over the value's type, and these two overloads turn that value into
// the form bound to the statement, a double for salaries and a 64-bit integer for status and
// contract.
QVariant Bound(float value)
{
    return double(value);
}
QVariant Bound(int64_t value)
{
    return qint64(value);
}

// Stores one default of a phase; a refused write leaves the cell and League_Info as they were.
template <class T>
void Store_Default(int row, int column, const char *field, std::array<T, 4> &shared, T value,
                   const QString &shown)
{
    ListBoxPlus &grid = Defaults_Grid();
    // Phases count from 1, so row 0 is phase 1 and row 2 is phase 3. The shared arrays have four
    // elements to be indexed by phase directly, and element 0 is not written here.
    const int64_t phase = row + 1;
    if (!Store_Row_Value(QStringLiteral("Main_Form.Edit_Defaults_Grid"), QStringLiteral("Defaults"), phase,
                         QString::fromLatin1(field), Bound(value)))
        return;
    // Reached after the write has succeeded, so the value in memory, the cell and the table agree.
    // The edited cell then becomes the current one.
    shared.at(size_t(phase)) = value;
    grid.SetCell(row, column, shown);
    grid.SetListIndex(row);
    grid.xColumn = column;
    grid.Refresh();
}

// An empty pick changes nothing. A pick between -0.99995 and 0.00001, such as 0, means no set
// amount and is stored as -1, which Fill_Defaults_Grid shows as Prompt. A pick of 15 is stored as
// 15 and shown in the bid format. Amounts outside both ranges, such as 1000000, are dropped
// without a change.
void Edit_Salary(int row)
{
    LeagueClass &league = League();
    const std::optional<float> picked = Ports::Get<Dialogs::Pickers>().Salary(0);
    if (!picked)
        return;
    const float s = *picked;
    if (s >= -0.99995f && s <= 0.00001f)
        Store_Default(row, Salary_Column, "Salary", league.Default_Salary, -1.0f, Prompt_Text());
    else if (s > 0.00001f && s <= 999999.0f)
        Store_Default(row, Salary_Column, "Salary", league.Default_Salary, s,
                      List_Box_Common::Format_Number(s, league.Bid_Format));
}

void Edit_Status(int row)
{
    const std::optional<int64_t> status = Ports::Get<Dialogs::Pickers>().Roster_Status(0);
    // Unfreeze (0) and Undraft (-1) are no default status.
    if (!status || *status < 1 || *status > 8)
        return;
    Store_Default(row, Status_Column, "Status", League().Default_Status, *status,
                  Name_Of(Settings().Status_Tags, *status));
}

// Contract numbers 1 to 10 are accepted; a cancelled pick or another number leaves the default as
// it was. The cell shows the league's own name for the contract.
void Edit_Contract(int row)
{
    const std::optional<int64_t> contract = Ports::Get<Dialogs::Pickers>().Contract();
    if (!contract || *contract < 1 || *contract > 10)
        return;
    Store_Default(row, Contract_Column, "Contract", League().Default_Contract, *contract,
                  Name_Of(League().Contracts, *contract));
}

// A press on the phase name, or left of it, is answered with true and goes no further. A
// contextual click opens the picker at once, while an ordinary press answers false and a double
// click opens the same picker through its own handler.
bool Defaults_Grid_MouseDown(int x, int y)
{
    ListBoxPlus &grid = Defaults_Grid();
    const int column = grid.ColumnFromXY(x, y);
    if (column <= 1)
        return true;
    if (grid.IsContextualClick())
        Edit_Defaults_Grid(grid.RowFromXY(x, y), column);
    return false;
}

// The radio button of a draft type selected again by the page itself: the
// Action that follows only clears SetControl.
void Reselect_Draft_Type(int64_t type)
{
    // The flag must be up before setChecked, whose Action would otherwise ask the user to confirm
    // again. A button that is already checked raises no Action, so the flag is taken down here;
    // left up, it would swallow the user's next choice.
    Settings().SetControl = true;
    auto &button = Form().Ui().Setup.optDraftType[int(type)];
    if (button.isChecked())
        Settings().SetControl = false;
    else
        button.setChecked(true);
}

void optDraftType_Action(int index)
{
    ProgramSettingsClass &settings = Settings();
    // An Action caused by Reselect_Draft_Type ends here, before the question is asked, and uses up
    // the flag.
    if (settings.SetControl) {
        settings.SetControl = false;
        return;
    }
    LeagueClass &league = League();
    if (league.Initializing)
        return;
    const int64_t answer = Utility_Functions::QuickMessageDialog(
        QStringLiteral("  Change Draft Order?"),
        QStringLiteral("Are you sure you want to change the default Draft Order?"), QString(),
        QStringLiteral("Yes"), QStringLiteral("No"), QString(), 1, int64_t(Messages::Icon::Caution));
    if (answer != Messages::AnswerAction) {
        // The clicked button is already selected by now, so a refusal has to move the selection
        // back to the type the league still has.
        Reselect_Draft_Type(league.Draft_Type);
        return;
    }
    // The stored type and the pick numbers change together or not at all.
    Db::Database &db = DB();
    // The new type is handed to Set_Overall_Picks as an argument because league.Draft_Type still
    // holds the old one; that old value is needed below to select the previous button if the
    // change fails.
    const bool changed = Db::In_Transaction(db, [&] {
        if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Draft_Type"), int64_t(index))) ||
            !Succeeded(Setup_Module::Set_Overall_Picks(index, league.Roster_Size_Team, league.Number_Teams)))
            throw Db::Failure_Shown{};
        return true;
    });
    if (!changed) {
        Reselect_Draft_Type(league.Draft_Type);
        return;
    }
    // From here on the change is stored, and the grids set up next can work from the new type.
    league.Draft_Type = index;
    Main_Form_Screens &screens = Screens();
    screens.Setup_Draft_Log_Grid();
    screens.Setup_Draft_Needs_Grid();
    // The first option names what a pick is entered by: types 0 and 4 show Salary, the others
    // Round. The grid may not have been filled yet, hence the test for a cell to write to.
    auto &options = *Form().Ui().Rosters.LRG_Options;
    if (options.ListCount() > 0 && options.ColumnCount() > 0)
        options.SetCell(0, 0,
                        league.Draft_Type == 0 || league.Draft_Type == Fixed_Salary
                            ? QStringLiteral("Salary")
                            : QStringLiteral("Round"));
}

} // namespace

// Lays out the columns and adds the three phase rows. This has to come before Fill_Defaults_Grid,
// which writes into existing rows and adds none.
void Setup_Defaults_Grid()
{
    ListBoxPlus &grid = Defaults_Grid();
    Set_Grid_Look(grid, {.Font = QStringLiteral("Arial"),
                         .Size = 12,
                         .Row_Height = 12 + 4,
                         .Headings = {QString(), QStringLiteral("Slots"), QStringLiteral("Salary"),
                                      QStringLiteral("Status"), QStringLiteral("Contract")},
                         .Left = Salary_Column,
                         .Right = Contract_Column,
                         .Widths = QStringLiteral("0, 23%, 23%, 30%, *")});
    Fit_Rows(grid, 66, 3);
    grid.Add_Rows(3);
    for (int c = 1; c <= Contract_Column; ++c)
        grid.SetColumnAlignment(c, ListBox::AlignCenter);
    grid.SetListIndex(0);
    grid.xColumn = Salary_Column;
    grid.Refresh();
}

// Reads the table in MyIndex order, so row r shows phase r + 1, the same pairing Store_Default
// uses when it writes. A failed read throws to the caller before a cell has been touched.
void Fill_Defaults_Grid()
{
    ListBoxPlus &grid = Defaults_Grid();
    const LeagueClass &league = League();
    Db::Database &db = DB();
    Db::RecordSet rows = db.Query(QStringLiteral("SELECT * FROM Defaults ORDER BY MyIndex ASC"));
    if (db.Error())
        throw std::runtime_error("the draft defaults cannot be read");
    int r = 0;
    // Stops at whichever ends first, the table or the grid, so surplus records are left out and
    // missing ones leave their rows as they were.
    for (rows.MoveFirst(); !rows.AtEnd() && r < grid.ListCount(); rows.MoveNext(), ++r) {
        const double salary = rows.Double(QStringLiteral("Salary"));
        QString shownSalary;
        // The draft type takes precedence over the stored amount. Otherwise the small tolerance
        // lets 0 appear as an amount, while a stored -1 reads Prompt.
        if (league.Draft_Type == Fixed_Salary)
            shownSalary = QStringLiteral("Fixed");
        else if (salary > -0.00001)
            shownSalary = List_Box_Common::Format_Number(salary, league.Bid_Display_Format);
        else
            shownSalary = QStringLiteral("Prompt");
        grid.SetCell(r, 1, rows.Text(QStringLiteral("Phase")));
        grid.SetCell(r, Salary_Column, shownSalary);
        grid.SetCell(r, Status_Column, Name_Of(Settings().Status_Tags, rows.Int(QStringLiteral("Status"))));
        grid.SetCell(r, Contract_Column, Name_Of(league.Contracts, rows.Int(QStringLiteral("Contract"))));
        for (int c = 1; c <= 3; ++c)
            grid.SetCellBorderRight(r, c, ListBox::LineThinSolid);
    }
}

// Shared by the contextual click and the double click. Positions outside the three phases, such as
// -1 for a click on no row, are turned away here, which keeps the phase index within 1 to 3;
// columns without a picker do nothing.
void Edit_Defaults_Grid(int64_t row, int64_t column)
{
    if (row < 0 || row >= 3 || row >= Defaults_Grid().ListCount())
        return;
    switch (column) {
    case Salary_Column:
        Edit_Salary(int(row));
        break;
    case Status_Column:
        Edit_Status(int(row));
        break;
    case Contract_Column:
        Edit_Contract(int(row));
        break;
    default:
        break;
    }
}

void Add_Defaults_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("Defaults_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           auto *grid = e.As<ListBoxPlus>();
                           Set_Grid_Font(*grid, QStringLiteral("System"), 12);
                           grid->ValidEditChars = Edit_Keys();
                       }));
    table.emplace_back(QStringLiteral("Defaults_Grid_MouseDown"),
                       Guarded(QString(), [](Event &e) { return Defaults_Grid_MouseDown(e.X, e.Y); }));
    table.emplace_back(QStringLiteral("Defaults_Grid_DoubleClick"), Guarded_Void(QString(), [](Event &e) {
                           ListBoxPlus &grid = Defaults_Grid();
                           Edit_Defaults_Grid(grid.RowFromXY(e.X, e.Y), grid.ColumnFromXY(e.X, e.Y));
                       }));
    // The phase names bold and black, every other cell plain.
    table.emplace_back(QStringLiteral("Defaults_Grid_CellTXPaint"), [](Event &e) {
        if (e.Column == 1) {
            e.Cell_Graphics->Bold = true;
            e.Cell_Graphics->ForeColor = Colour(0x000000);
        } else {
            e.Cell_Graphics->Bold = false;
        }
        return false;
    });
    table.emplace_back(QStringLiteral("Label2_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Font(*e.Control, QStringLiteral("System"), 12);
                       }));
    table.emplace_back(QStringLiteral("optDraftType_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Font(*e.Control, QStringLiteral("System"), 12);
                       }));
    table.emplace_back(QStringLiteral("optDraftType_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.optDraftType.Action"),
                                    [](Event &e) { optDraftType_Action(e.Index); }));
}

} // namespace Setup_Screen
