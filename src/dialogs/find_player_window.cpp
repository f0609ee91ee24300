/*
 * Runs a modal player search in one of three designs that share all their logic. The constructor
 * picks the design and builds the widgets, Event_Open places the window and fills the list, and
 * from then on key presses edit strSearch_ and refill through Player_Search. The outcome travels
 * through the shared league object and not through the dialog's result code, so it has to be
 * written before done is called. Each way out that is handled here ends in done, which also
 * records the window's rectangle.
 */
#include "dialogs/find_player_window.h"

#include "app/handler_guard.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "dialogs/find_player_list.h"
#include "engine/engine_support.h"
#include "engine/player_search.h"
#include "dialogs/dialog_host.h"
#include "layout/layout_record.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <span>

// What sets the three dialogs apart.
struct Find_Player_Window::Design {
    // Serves as the object name and as the first part of the names handed to Handler_Guard.
    const char *Window;
    // Has to equal the name of the Own record in the matching record table: Make_Own and
    // Take_Handles find the list by it.
    const char *Grid;
    // The main window's grid the dialog places itself against, and the share
    // of the width it leaves that lies left of the dialog.
    const char *Placed_Against;
    double Share;
};

// The table is indexed by the enum's value, so its rows must stay in the order of Kind, and a new
// kind needs a row here. It is static because each window keeps a reference to its row.
const Find_Player_Window::Design &Find_Player_Window::Design_Of(Kind kind)
{
    static const Design designs[] = {
        {"Locate_Draft", "Locate_Draft_Grid", "Draft_Cheat_Grid", 0.4},
        {"Locate_Picks", "Locate_Picks_Grid", "Picks_Grid", 0.4},
        {"Locate_Roster", "Locate_Roster_Grid", "League_Roster_Grid", 0.5},
    };
    return designs[int(kind)];
}

namespace {

using Layout::No_Index;
using Layout::Record;

// The list and the two buttons of each design, in the order of Kind.
// clang-format off
constexpr Record Draft_Records[] = {
    {0, Layout::Kind::Own, "Locate_Draft_Grid", No_Index, "", 0, 8, 8, 272, 226, "LT", "", "", ""},
    {0, Layout::Kind::PushButton, "btnCancel", No_Index, "", 0, 108, 248, 73, 24, "LT", "Close", "Default=false; Cancel=false; AllowFocus=false", ""},
    {0, Layout::Kind::PushButton, "btnFind", No_Index, "", 0, 207, 248, 73, 24, "LT", "Go To", "Default=false; Cancel=false; AllowFocus=false", ""},
};
// Differs from Roster_Records only in the list's name, which must match the Grid of its own
// design.
constexpr Record Picks_Records[] = {
    {0, Layout::Kind::Own, "Locate_Picks_Grid", No_Index, "", 0, 8, 8, 272, 210, "LT", "", "", ""},
    {0, Layout::Kind::PushButton, "btnCancel", No_Index, "", 0, 44, 248, 73, 24, "LT", "Cancel", "Default=false; Cancel=false; AllowFocus=false", ""},
    {0, Layout::Kind::PushButton, "btnFind", No_Index, "", 0, 168, 248, 73, 24, "LT", "Find", "Default=false; Cancel=false; AllowFocus=false", ""},
};
constexpr Record Roster_Records[] = {
    {0, Layout::Kind::Own, "Locate_Roster_Grid", No_Index, "", 0, 8, 8, 272, 210, "LT", "", "", ""},
    {0, Layout::Kind::PushButton, "btnCancel", No_Index, "", 0, 44, 248, 73, 24, "LT", "Cancel", "Default=false; Cancel=false; AllowFocus=false", ""},
    {0, Layout::Kind::PushButton, "btnFind", No_Index, "", 0, 168, 248, 73, 24, "LT", "Find", "Default=false; Cancel=false; AllowFocus=false", ""},
};
// clang-format on

std::span<const Record> Records_Of(Find_Player_Window::Kind kind)
{
    // Roster leaves the switch and takes the return at the end, so the function returns a table on
    // every path.
    switch (kind) {
    case Find_Player_Window::Kind::Draft:
        return Draft_Records;
    case Find_Player_Window::Kind::Picks:
        return Picks_Records;
    case Find_Player_Window::Kind::Roster:
        break;
    }
    return Roster_Records;
}

} // namespace

// The kind and the design are set in the initialiser list, before Build runs, because Make_Own and
// Take_Handles read the design.
Find_Player_Window::Find_Player_Window(Kind kind, QWidget *parent)
    : Layout_Dialog(QStringLiteral("Find Player   (Type Last Name, then RETURN)"), QSize(288, 282), parent),
      kind_(kind), design_(Design_Of(kind))
{
    setObjectName(QString::fromLatin1(design_.Window));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Build(Records_Of(kind));
}

// Answers only for the design's own list and returns null for any other name. The very narrow
// first column holds the player's index, which is there for Selected_Player and not for the user.
QWidget *Find_Player_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    if (QLatin1String(record.Name) != QLatin1String(design_.Grid))
        return nullptr;
    auto *list = new ListBox(parent);
    list->SetDefaultRowHeight(16);
    Find_Player_List::Set_Up(*list, 4, QStringLiteral("1, 125, 40, *"), false);
    return list;
}

void Find_Player_Window::Take_Handles()
{
    list_ = &Need<ListBox>(QString::fromLatin1(design_.Grid));
    cancel_ = &Need<QPushButton>(QStringLiteral("btnCancel"));
    find_ = &Need<QPushButton>(QStringLiteral("btnFind"));

    const QString window = QString::fromLatin1(design_.Window);
    // These handlers capture this window, so they must not outlive it; the destructor empties
    // them.
    list_->Events.KeyDown = [this](const QString &key) { return List_KeyDown(key); };
    list_->Events.KeyUp = [this](const QString &key) { List_KeyUp(key); };
    list_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        // The narrow index column gets no separator; the three visible columns do.
        const bool edge = column >= 1 && column <= 3;
        return Find_Player_List::Paint_Background(
            *list_, g, row, edge ? Find_Player_List::Edge::Line : Find_Player_List::Edge::None);
    };
    list_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int, int, int) {
        return Find_Player_List::Paint_Text(*list_, g, row);
    };
    Handler_Guard::Connect(find_, &QPushButton::clicked, this, window + QStringLiteral(".btnFind.Action"),
                           [this] {
                               // The answer of Record_Selection is not used: with no row selected
                               // the dialog still closes, and the league keeps the values it had.
                               Record_Selection();
                               done(Accepted);
                           });
    Handler_Guard::Connect(cancel_, &QPushButton::clicked, this, window + QStringLiteral(".btnCancel.Action"),
                           [this] {
                               // Show_Modal drops the result code, so -1 in the league is what
                               // tells the opener that nothing was chosen.
                               Engine_Support::League().Selected_Index = -1;
                               done(Rejected);
                           });
}

// The records name no methods, and Take_Handles connects the buttons itself, so there is nothing
// to look up here.
Layout::Handler Find_Player_Window::Handler_For(const QString &)
{
    return {};
}

// The list may still raise events as it goes; none reaches the window then.
Find_Player_Window::~Find_Player_Window()
{
    // Child widgets are deleted in QWidget's destructor, which runs after this class's members are
    // gone. A handler called at that point would use a destroyed strSearch_.
    if (list_)
        list_->Events = {};
}

void Find_Player_Window::Show_Modal(Kind kind)
{
    // Without a main window the active window, which may be null, becomes the parent.
    QWidget *parent =
        Dialogs::Main_Window().Window() ? Dialogs::Main_Window().Window() : QApplication::activeWindow();
    Find_Player_Window window(kind, parent);
    window.exec();
}

// Resetting the column first means that a cancelled draft search leaves 0 there and not the column
// of an earlier search. The text is cleared before Refill, which reads it, and the focus goes to
// the list so that typing works at once.
void Find_Player_Window::Event_Open()
{
    Place();
    if (kind_ == Kind::Draft)
        Engine_Support::League().Selected_Pos_Column = 0;
    strSearch_.clear();
    Refill();
    list_->setFocus();
}

void Find_Player_Window::Place()
{
    QWidget *form = Dialogs::Main_Window().Window();
    // With no main window to measure against, the dialog stays where it is.
    if (!form)
        return;
    const QWidget *grid = Dialogs::Main_Window().Pane(QString::fromLatin1(design_.Placed_Against));
    const int gridWidth = grid ? grid->width() : 0;
    // With the form at x = 100, a grid 1000 wide and a dialog 288 wide, 712 pixels are left over.
    // A share of 0.4 gives 100 + 284.8, cut to 384; a share of 0.5 gives 456.
    const int left = int(std::trunc(form->x() + design_.Share * (gridWidth - width())));
    // The draft board's dialog stands at a fixed height; the others 200 pixels
    // below their grid's top inside the main window.
    const int top = kind_ == Kind::Draft ? 300 : (grid ? grid->mapTo(form, QPoint(0, 0)).y() : 0) + 200;
    move(left, top);
}

void Find_Player_Window::Fill(const QString &search)
{
    const QString where =
        QString::fromLatin1(design_.Window) + QStringLiteral(".Fill_") + QString::fromLatin1(design_.Grid);
    Handler_Guard::Run(where, [&] {
        // Picks and Roster share one statement; only the draft has its own.
        const QString statement = kind_ == Kind::Draft ? Player_Search::Locate_Draft_Statement()
                                                       : Player_Search::Locate_Rostered_Statement();
        const auto found = Player_Search::Run(statement, search);
        // Leaving before Fill_Rows keeps the old rows together with the heading that belongs to
        // them.
        if (!found)
            return;
        Find_Player_List::Fill_Rows(*list_, *found);
        Find_Player_List::Set_Headings(*list_, search);
    });
}

// The rows are replaced as a whole, so an earlier row number would point to another player; the
// selection therefore goes back to the top. This happens even when Fill left the old rows
// standing.
void Find_Player_Window::Refill()
{
    Fill(strSearch_);
    Find_Player_List::Select_First(*list_);
}

bool Find_Player_Window::Record_Selection()
{
    const int row = list_->ListIndex();
    // Nothing has been written yet at this point, so a failed call leaves both league fields
    // alone.
    if (list_->ListCount() == 0 || row < 0)
        return false;
    LeagueClass &league = Engine_Support::League();
    league.Selected_Index = Find_Player_List::Selected_Player(*list_);
    // Only the draft board uses the column, which is worked out from the position text in the
    // row's fourth cell.
    if (kind_ == Kind::Draft)
        league.Selected_Pos_Column = Player_Search::Position_Column(list_->Cell(row, 3));
    return true;
}

bool Find_Player_Window::List_KeyDown(const QString &key)
{
    const QString where = QString::fromLatin1(design_.Window) + QLatin1Char('.') +
                          QString::fromLatin1(design_.Grid) + QStringLiteral(".KeyDown");
    // The false at the end is the answer when the handler fails: the key then counts as not used
    // and the list passes it on.
    return Handler_Guard::Run(
        where,
        [&] {
            const int code = ListBox::Key_Code(key);
            switch (code) {
            case ListBox::KeyReturn:
                // The dialog closes when Return is released.
                Record_Selection();
                return true;
            default:
                // Type_Ahead changes strSearch_ in place before it calls Refill, which reads the
                // same member. The second function runs only for Escape with nothing typed.
                return Find_Player_List::Type_Ahead(
                    code, strSearch_, [this] { Refill(); },
                    [this] {
                        Engine_Support::League().Selected_Index = -1;
                        done(Rejected);
                        return true;
                    });
            }
        },
        false);
}

// Escape means the same wherever the focus stands: a typed text is emptied
// first, and only then does the dialog close.
void Find_Player_Window::keyPressEvent(QKeyEvent *event)
{
    // Escape must not reach the base class: QDialog answers it with reject, which would close the
    // window even while a text is typed.
    if (event->key() != Qt::Key_Escape) {
        Layout_Dialog::keyPressEvent(event);
        return;
    }
    // The list has had its say when it holds the focus (it passes a key on
    // only when its handler failed and has said so).
    if (!list_->hasFocus())
        List_KeyDown(QString(QChar(char16_t(ListBox::KeyEscape))));
    event->accept();
}

// The second half of Return: List_KeyDown has stored the player on the press, and the release only
// closes.
void Find_Player_Window::List_KeyUp(const QString &key)
{
    if (ListBox::Key_Code(key) == ListBox::KeyReturn)
        done(Accepted);
}

// The rectangle is stored before the base class hides the window, and only by the first call. A
// later call still reaches the base class but leaves the stored values as they are.
void Find_Player_Window::done(int result)
{
    if (!closed_) {
        closed_ = true;
        Find_Player_List::Leave_Erase_Area(*this);
    }
    Layout_Dialog::done(result);
}
