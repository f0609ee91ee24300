/*
 * Drafts a player from the keyboard in two steps: a team in the left grid, then a salary, or OK or
 * Cancel, in the right one. Typed characters build a search text, shown in brackets in the grid's
 * heading, and Prefix_Search moves the selection to match. Return on a team stores Selected_Team
 * and moves the focus on; Return on a salary or OK stores Selected_Salary and closes with
 * Accepted. Escape steps back from the right grid to the left, and from there closes with
 * Rejected. The choice is left in the league, not in the window.
 */
#include "dialogs/draft_player_keyboard.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/system_sources.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/new_pick_class.h"
#include "engine/pick_table.h"
#include "engine/roster_maintenance.h"
#include "layout/layout_properties.h"
#include "layout/layout_record.h"

#include <QtWidgets/QLabel>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The size also serves Event_Open, which uses it to keep the window in view and to record the area
// it covers.
constexpr int Window_Width = 264;
constexpr int Window_Height = 252;

// These two draft types get a list of bids in the right grid; the others get OK and Cancel, with
// the owner of the next pick preselected.
bool Is_Auction(const LeagueClass &league)
{
    return league.Draft_Type == 0 || league.Draft_Type == 4;
}

// Capitalises a letter only at the start or right after a space: "short 1" becomes "Short 1", and
// "1st" stays as it is. It serves the heading; the search text itself keeps the case typed.
QString Title_Case(const QString &text)
{
    QString result = text.toLower();
    bool start = true;
    for (QChar &c : result) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c.isSpace();
    }
    return result;
}

QString Heading(const QString &text)
{
    return QStringLiteral("[ ") + text + QStringLiteral(" ]");
}

using Layout::Kind;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Own, "Label_Team", No_Index, "", 0, 15, 7, 100, 20, "LT", "", "", ""},
    {0, Kind::Own, "Label_Salary", No_Index, "", 0, 170, 7, 78, 20, "LT", "", "", ""},
    {0, Kind::Own, "Select_Owner_Grid", No_Index, "", 0, 15, 25, 141, 214, "LT", "", "", ""},
    {0, Kind::Own, "Select_Salary_Grid", No_Index, "", 0, 168, 25, 81, 214, "LT", "", "", ""},
};
// clang-format on

QLabel *Label(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ListBoxGraphics::Make_Font(QStringLiteral("System"), 12, true));
    return label;
}

// As wide as its text needs, never narrower than its place.
void Widen_To_Text(QLabel &label)
{
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}

ListBox *Grid(QWidget *parent)
{
    auto *grid = new ListBox(parent);
    grid->SetColumnCount(1);
    grid->SetHasHeader(true);
    grid->SetBold(true);
    grid->SetHasBorder(true);
    grid->SetScrollBarHorizontal(false);
    grid->SetScrollBarVertical(true);
    grid->SetRequiresSelection(true);
    grid->SetUseFocusRing(false);
    // Tab does not stop at the grids: Return and Escape move the focus, so the team is stored
    // before a salary is chosen.
    grid->SetTabStop(false);
    grid->SetTextFont(QStringLiteral("System"));
    grid->SetTextSize(Layout::Font_Points(12));
    grid->SetHeading(0, QStringLiteral("[  ]"));
    // The grid is set to bold, and this switches bold off again for the text of the cells.
    grid->Events.CellTextPaint = [](ListBoxGraphics &g, int, int, int, int) {
        g.Bold = false;
        return false;
    };
    return grid;
}

} // namespace

Draft_Player_Keyboard::Draft_Player_Keyboard(const Placement &place, QWidget *parent)
    : Layout_Dialog(QStringLiteral(" Draft Selected Player"), QSize(Window_Width, Window_Height), parent),
      place_(place)
{
    // The title bar has no close button, so leaving goes through the key handlers, which set or
    // clear the draft's state first.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("Draft_Player_Keyboard"));
    Build(Records);
}

QWidget *Draft_Player_Keyboard::Make_Own(const Layout::Record &record, QWidget *parent)
{
    const QLatin1String name(record.Name);
    if (name == QLatin1String("Label_Team"))
        return Label(parent, QStringLiteral("Select Team"));
    if (name == QLatin1String("Label_Salary"))
        return Label(parent, QStringLiteral("Salary"));
    // The two names left in the layout are the grids, which are built alike.
    return Grid(parent);
}

void Draft_Player_Keyboard::Take_Handles()
{
    Widen_To_Text(Need<QLabel>(QStringLiteral("Label_Team")));
    salaryLabel_ = &Need<QLabel>(QStringLiteral("Label_Salary"));
    Widen_To_Text(*salaryLabel_);
    owner_ = &Need<ListBox>(QStringLiteral("Select_Owner_Grid"));
    salary_ = &Need<ListBox>(QStringLiteral("Select_Salary_Grid"));
    // The key handlers need both grids, as each can pass the focus to the other, so they are
    // attached once the handles are stored.
    owner_->Events.KeyDown = [this](const QString &key) { return Select_Owner_Grid_KeyDown(key); };
    owner_->Events.KeyUp = [this](const QString &) { boolKeyUp = true; };
    salary_->Events.KeyDown = [this](const QString &key) { return Select_Salary_Grid_KeyDown(key); };
}

// The layout names no methods; keys arrive through the grid events set in Take_Handles.
Layout::Handler Draft_Player_Keyboard::Handler_For(const QString &)
{
    return {};
}

void Draft_Player_Keyboard::Event_Open()
{
    // Whatever the opening throws is reported here and does not travel on into Qt's event
    // handling, which does not support exceptions.
    try {
        Event_Open(place_);
    } catch (...) {
        Messages::Error(QStringLiteral("Draft_Player_Keyboard.Open"));
    }
}

void Draft_Player_Keyboard::Event_Open(const Placement &place)
{
    // The first choice is just right of the player column, level with the selected cell.
    int x = place.Main_Left + place.Cell_X + place.Player_Column_Width;
    int y = place.Main_Top + place.Cell_Y;
    const int screen = int(Utility_Functions::Get_Current_Screen(x, y));
    System_Sources::Screens &screens = Ports::Get<System_Sources::Screens>();
    const QRect bounds = screens.Screen_Rects().value(screen);
    const QRect usable = screens.Available_Rects().value(screen, bounds);
    // With a screen starting at 0 and 1920 usable pixels, an x above 1656 would run off the right
    // edge, so the window goes to the left of the cell with a gap of 10.
    if (bounds.left() + usable.width() - Window_Width < x)
        x = place.Main_Left + place.Cell_X - Window_Width - 10;
    // With a main window from 0 to 1000, a y above 728 is moved up to 698, which keeps the window
    // clear of the bottom edge.
    if (place.Main_Top + place.Main_Height - Window_Height - 20 < y)
        y = place.Main_Top + place.Main_Height - Window_Height - 50;
    move(x, y);
    Variables_Module::EraseX = x;
    Variables_Module::EraseY = y;
    Variables_Module::EraseW = Window_Width;
    Variables_Module::EraseH = Window_Height;

    const LeagueClass &league = Engine_Support::League();
    // Teams are added in order from 1, so row 0 is team 1; the preselection and Selected_Team both
    // count on this.
    for (int64_t team = 1; team <= league.Number_Teams; ++team)
        owner_->AddRow(league.Team_Short.at(size_t(team)));
    owner_->SetHeading(0, QStringLiteral("[  ]"));
    int preselect = 0;
    if (!Is_Auction(league)) {
        // This call comes before New_Pick is read, so that the pick looked at is the next one.
        // Owner 4 selects row 3; a missing pick or an owner outside the list leaves row 0.
        Global_Module::Get_Next_Pick_Overall();
        const int64_t owner = Global_Module::New_Pick ? Global_Module::New_Pick->Owner : 0;
        if (owner >= 1 && owner <= owner_->ListCount())
            preselect = int(owner - 1);
    }
    if (owner_->ListCount() > 0)
        owner_->SetListIndex(preselect);

    if (Is_Auction(league)) {
        salaryLabel_->setText(QStringLiteral("Salary"));
        // The blank first row means that no salary is chosen yet, and Return on it does not close
        // the window.
        salary_->AddRow(QString());
        // A Salary_Window of 5 with a Bid_Increment of 0.5 gives 49 amounts, from 0.5 to 24.5.
        for (int64_t j = 1; j <= league.Salary_Window * 10 - 1; ++j)
            salary_->AddRow(
                List_Box_Common::Format_Number(double(league.Bid_Increment) * double(j), league.Bid_Format));
    } else {
        salaryLabel_->setText(QStringLiteral("Confirm"));
        salary_->AddRow(QStringLiteral("OK"));
        salary_->AddRow(QStringLiteral("Cancel"));
    }
    salary_->SetHeading(0, QStringLiteral("[  ]"));
    salary_->SetListIndex(0);
    owner_->setFocus();
}

// Selects the row that matches the text, ignoring case, and scrolls only if that row is out of
// view. Without a match the selection stays where it was.
void Draft_Player_Keyboard::Prefix_Search(ListBox &grid, const QString &text)
{
    // An emptied search goes back to the first row: a null cell text never
    // "starts with" an empty one, so the loop alone would pick row 1.
    if (text.isEmpty()) {
        if (grid.ListCount() > 0) {
            grid.SetListIndex(0);
            grid.SetScrollPosition(0);
        }
        return;
    }
    // A row that is the whole text wins over the first that merely begins
    // with it: "Short 1" is the team of that name even below "Short 10".
    int found = -1;
    for (int row = 0; row < grid.ListCount(); ++row) {
        const QString cell = grid.Cell(row, 0);
        if (cell.compare(text, Qt::CaseInsensitive) == 0) {
            found = row;
            break;
        }
        if (found < 0 && cell.startsWith(text, Qt::CaseInsensitive))
            found = row;
    }
    if (found < 0)
        return;
    grid.SetListIndex(found);
    // The row found is brought into view.
    if (found < grid.ScrollPosition() || found >= grid.ScrollPosition() + grid.VisibleRowCount())
        grid.SetScrollPosition(found);
}

// True means the key is used up here; false, for the up and down arrows, leaves it to the grid.
bool Draft_Player_Keyboard::Select_Owner_Grid_KeyDown(const QString &key)
{
    const int code = ListBox::Key_Code(key);
    switch (code) {
    case ListBox::KeyBackspace:
        // Chopping an empty text does nothing, and the heading then reads as it did at the start.
        // The selected row stays until another character is typed.
        strSearch.chop(1);
        owner_->SetHeading(0, Heading(Title_Case(strSearch)));
        return true;
    case ListBox::KeyUpArrow:
    case ListBox::KeyDownArrow:
        // Moving by arrow drops the search, so the next character starts a new one.
        strSearch.clear();
        owner_->SetHeading(0, QStringLiteral("[  ]"));
        return false;
    case ListBox::KeyReturn: {
        const int row = owner_->ListIndex();
        if (row < 0)
            return true;
        strSearch = owner_->Cell(row, 0);
        owner_->SetHeading(0, Heading(Title_Case(strSearch)));
        // Rows count from 0 and teams from 1.
        Engine_Support::League().Selected_Team = row + 1;
        salary_->setFocus();
        return true;
    }
    case ListBox::KeyEscape:
        // Back_To_Owner clears this flag, and a key release in the team grid sets it again. The
        // Escape that left the salary grid therefore has to be released before another one can
        // close the window.
        if (boolKeyUp) {
            Utility_Functions::Clear_Drafting_Flags();
            done(Rejected);
        }
        return true;
    default:
        // Digits and blanks belong to the name as letters do: a league's
        // teams may be "Short 1" to "Short 12", told apart by those alone.
        if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') ||
            code == ' ') {
            strSearch += key.at(0);
            owner_->SetHeading(0, Heading(Title_Case(strSearch)));
            Prefix_Search(*owner_, strSearch);
        }
        return true;
    }
}

// Works like the team search, but takes digits and one decimal point, and Backspace searches again
// with the shortened text.
bool Draft_Player_Keyboard::Select_Salary_Grid_KeyDown(const QString &key)
{
    const int code = ListBox::Key_Code(key);
    auto search = [this] {
        salary_->SetHeading(0, strSalarySearch.isEmpty() ? QStringLiteral("[  ]") : Heading(strSalarySearch));
        Prefix_Search(*salary_, strSalarySearch);
    };
    switch (code) {
    case ListBox::KeyUpArrow:
    case ListBox::KeyDownArrow:
    case ListBox::KeyPageUp:
    case ListBox::KeyPageDown:
        return false;
    case ListBox::KeyBackspace:
        if (!strSalarySearch.isEmpty()) {
            strSalarySearch.chop(1);
            search();
        }
        return true;
    case '.':
        // A second point is swallowed, as no amount could match it.
        if (!strSalarySearch.contains(QLatin1Char('.'))) {
            strSalarySearch += QLatin1Char('.');
            search();
        }
        return true;
    case ListBox::KeyReturn: {
        LeagueClass &league = Engine_Support::League();
        const int row = salary_->ListIndex();
        if (Is_Auction(league)) {
            const QString text = row >= 0 ? salary_->Cell(row, 0) : QString();
            if (text.isEmpty()) {
                // Return on the blank row, or with no row selected, stores -1 and keeps the window
                // open.
                league.Selected_Salary = -1.0f;
                return true;
            }
            // The number is read back from the cell's text, so the salary stored is the amount as
            // displayed.
            league.Selected_Salary = float(Sql_Text::Leading_Number(text));
            done(Accepted);
        } else if (row == 0) {
            // The league's money shared out over every team's active spots;
            // a league without teams or spots has no such share.
            const double spots = double(league.Number_Teams) * double(league.Active_Team);
            // A Budget of 3120 with 12 teams and 23 active spots gives 3120 / 276, about 11.304,
            // which is stored as 11.30.
            const double share = spots > 0 ? double(league.Budget) / spots : 0.0;
            league.Selected_Salary = float(std::round(share * 100.0) * 0.01);
            done(Accepted);
        } else {
            // Cancel goes back to the team choice; it does not close the window.
            Back_To_Owner();
        }
        return true;
    }
    case ListBox::KeyEscape:
        Back_To_Owner();
        return true;
    default:
        if (code >= '0' && code <= '9') {
            strSalarySearch += key.at(0);
            search();
        }
        return true;
    }
}

// Resets the right grid to its first row and an empty search, so a new visit starts afresh.
void Draft_Player_Keyboard::Back_To_Owner()
{
    boolKeyUp = false;
    strSalarySearch.clear();
    salary_->SetHeading(0, QStringLiteral("[  ]"));
    salary_->SetListIndex(0);
    owner_->setFocus();
}
