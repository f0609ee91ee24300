/*
 * Lets the user choose a player, a team and a price in turn, and leaves the choice in the league
 * object for the opener to draft. Focus carries the flow: Return moves from the player list to the
 * team list to the salary field, and a list that loses the focus writes its selected row into the
 * league's Selected_ fields. The typed text in strSearch_, the two pool boxes and the layout in
 * use decide the query behind the player list. Closing runs through done(), where closed_ stops
 * the lists from writing and a close without an accepted salary clears the selection.
 */
#include "dialogs/add_roster_window.h"

#include "app/handler_guard.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/system_sources.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_roster.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "dialogs/find_player_list.h"
#include "engine/engine_support.h"
#include "engine/player_search.h"
#include "engine/roster_maintenance.h"
#include "layout/anchors.h"
#include "layout/layout_properties.h"
#include "layout/layout_record.h"
#include "dialogs/dialog_host.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>
#include <stdexcept>

namespace {

constexpr int Laid_Out_Width = 580;
constexpr int Window_Height = 340;

// The salary field hands every key to the window, which decides whether the
// field takes it.
class Salary_Edit final : public QLineEdit {
public:
    // key returns true when the window has dealt with the key or refuses it, and false when the
    // field should edit its text with it.
    Salary_Edit(QWidget *parent, std::function<bool(int, const QString &)> key)
        : QLineEdit(parent), key_(std::move(key))
    {
        // The context menu and drag and drop would put text into the field without a key press,
        // past the checks in Salary_Key.
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Accepted first, so that a swallowed Return or Escape does not travel on to the dialog,
        // where QDialog would press a default button or close the window by itself.
        event->accept();
        if (!key_(event->key(), event->text()))
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<bool(int, const QString &)> key_;
};

using Layout::Kind;
using Layout::No_Index;

// Laid out for 580 pixels: the right-hand controls keep their distance from
// the right edge, the player list takes the difference.
// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Own, "Add_Player_Grid", No_Index, "", 0, 14, 14, 292, 303, "LTR", "", "", ""},
    {0, Kind::Own, "Add_Team_Grid", No_Index, "", 0, 318, 14, 118, 303, "TR", "", "", ""},
    {0, Kind::Own, "Label1", No_Index, "", 0, 447, 14, 68, 17, "TR", "Salary", "", ""},
    {0, Kind::Own, "txtSalary", No_Index, "", 0, 447, 32, 90, 22, "TR", "", "", ""},
    {0, Kind::CheckBox, "chkPoolAAA", No_Index, "", 0, 447, 128, 132, 20, "TR", "AAA Players", R"(FontName="System"; FontSize=12; Bold=false; TabStop=false)", ""},
    {0, Kind::CheckBox, "chkPoolDB", No_Index, "", 0, 447, 148, 132, 20, "TR", "Entire Database", R"(FontName="System"; FontSize=12; Bold=false; TabStop=false)", ""},
    {0, Kind::PushButton, "btnClose", No_Index, "", 0, 467, 296, 80, 24, "TR", "Cancel", R"(Default=false; Cancel=false; FontName="System"; FontSize=12; Bold=false; TabStop=false)", ""},
};
// clang-format on

ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

QFont System_Font(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setFamily(Layout::Font_Family(QStringLiteral("System")));
    font.setPointSizeF(Layout::Font_Points(12));
    font.setBold(bold);
    return font;
}

int64_t Layout_In_Use()
{
    return Variables_Module::Program_Settings ? Variables_Module::Program_Settings->Roster_Selection_Type : 0;
}

} // namespace

Roster_Add_Window::Roster_Add_Window(QWidget *parent)
    : Layout_Dialog(QStringLiteral(" Add Player"), QSize(Laid_Out_Width, Window_Height), parent)
{
    setObjectName(QStringLiteral("Roster_Add_Window"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build(Records);
}

QWidget *Roster_Add_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    const QLatin1String name(record.Name);
    if (name == QLatin1String("Add_Player_Grid")) {
        auto *players = new ListBox(parent);
        players->SetTabStop(true);
        return players;
    }
    if (name == QLatin1String("Add_Team_Grid")) {
        auto *teams = new ListBox(parent);
        teams->SetTabStop(false);
        teams->setFocusPolicy(Qt::ClickFocus);
        return teams;
    }
    if (name == QLatin1String("Label1")) {
        auto *label = new QLabel(parent);
        label->setFont(System_Font(label, true));
        return label;
    }
    if (name == QLatin1String("txtSalary")) {
        auto *salary =
            new Salary_Edit(parent, [this](int key, const QString &text) { return Salary_Key(key, text); });
        salary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        salary->setFont(System_Font(salary, false));
        salary->setFocusPolicy(Qt::ClickFocus);
        return salary;
    }
    return nullptr;
}

void Roster_Add_Window::Take_Handles()
{
    players_ = &Need<ListBox>(QStringLiteral("Add_Player_Grid"));
    teams_ = &Need<ListBox>(QStringLiteral("Add_Team_Grid"));
    label_ = &Need<QLabel>(QStringLiteral("Label1"));
    salary_ = &Need<QLineEdit>(QStringLiteral("txtSalary"));
    poolAAA_ = &Need<QCheckBox>(QStringLiteral("chkPoolAAA"));
    poolDB_ = &Need<QCheckBox>(QStringLiteral("chkPoolDB"));
    cancel_ = &Need<QPushButton>(QStringLiteral("btnClose"));

    // The controls' own opening steps: the list layouts, the team list, the
    // salary field's mask, the pool boxes from the saved filters.
    Set_Up_Player_List();
    teams_->SetDefaultRowHeight(0);
    Find_Player_List::Set_Up(*teams_, 2, QStringLiteral("1, *"), false);
    teams_->SetColumnAlignment(1, ListBox::AlignLeft);
    // The boxes take their saved state before toggled is connected. The other way round, a saved
    // tick would run Pool_Changed and fill the player list while the window is still being built.
    poolDB_->setChecked(Utility_Functions::Integer_To_Boolean(Settings().Roster_Add_DB));
    poolAAA_->setChecked(Utility_Functions::Integer_To_Boolean(Settings().Roster_Add_AAA));
    Connect_Player_List();
    Connect_Team_List();
    Handler_Guard::Connect(poolDB_, &QCheckBox::toggled, this, QString(),
                           [this](bool) { Pool_Changed(poolDB_, Settings().Roster_Add_DB); });
    Handler_Guard::Connect(poolAAA_, &QCheckBox::toggled, this, QString(),
                           [this](bool) { Pool_Changed(poolAAA_, Settings().Roster_Add_AAA); });
    Handler_Guard::Connect(cancel_, &QPushButton::clicked, this, QString(), [this] { Cancel(); });
}

Layout::Handler Roster_Add_Window::Handler_For(const QString &)
{
    // The event field of each entry in Records is empty, so no event is tied to a method name;
    // Take_Handles connects the events instead.
    return {};
}

// The lists lose the focus as they go: nothing of the window may answer then.
Roster_Add_Window::~Roster_Add_Window()
{
    // The base classes delete the child lists after this body, when strSearch_ and the other
    // members are already gone. The handlers reach those members through this, so they are taken
    // off here.
    closed_ = true;
    if (players_)
        players_->Events = {};
    if (teams_)
        teams_->Events = {};
}

void Roster_Add_Window::Show_Modal()
{
    QWidget *parent =
        Dialogs::Main_Window().Window() ? Dialogs::Main_Window().Window() : QApplication::activeWindow();
    // The window lives on the stack and is gone when this returns, so the opener reads the outcome
    // from the league object.
    Roster_Add_Window window(parent);
    window.exec();
}

void Roster_Add_Window::Set_Up_Player_List()
{
    // Column 0 holds the player's number in a column of width 1, from which Hand_Over_Player reads
    // it back. Columns 1 to 3 mean the same in both layouts, so reading column 3 as the position
    // works for either.
    if (Layout_In_Use() == 1)
        Find_Player_List::Set_Up(
            *players_, 12, QStringLiteral("1, 125, 40, 70, 12*, 10*, 10*, 10*, 10*, 12*, 14*, 14*"), false);
    else
        Find_Player_List::Set_Up(*players_, 4, QStringLiteral("1, 125, 40, *"), false);
}

void Roster_Add_Window::Event_Open()
{
    Handler_Guard::Run(QStringLiteral("Roster_Add_Window.Open"), [this] { Open_Window(); });
}

void Roster_Add_Window::Open_Window()
{
    const LeagueClass &league = Engine_Support::League();
    const int64_t layout = Layout_In_Use();

    // The screen the main window stands on (100 pixels into it, 200 down).
    const int64_t mainLeft = Dialogs::Main_Window_Left();
    const int64_t screen = Utility_Functions::Get_Current_Screen(mainLeft + 100, 200);
    strSearch_.clear();
    if (league.Draft_Type >= 1 && league.Draft_Type <= 3) {
        // Return accepts a pick without an amount.
        salary_->setText(QStringLiteral("OK"));
        salary_->setCursorPosition(2);
    } else {
        salary_->clear();
    }

    // The names layout narrows the window by 13 pixels to 567, so the player list goes from 292 to
    // 279 wide. The statistics layout widens it by 230 to 810 and the list to 522. Other layouts
    // keep 580 and the constructor's title.
    int width = Laid_Out_Width;
    if (layout == 0 || layout == 1) {
        width = layout == 0 ? 567 : 810;
        setWindowTitle(QStringLiteral("Add Player   (Type Last Name)"));
    }
    setFixedSize(width, Window_Height);
    // The controls follow their anchors now, not only once the window shows.
    Layout::Anchors::Settle(this);

    const QVector<QRect> areas = Ports::Get<System_Sources::Screens>().Available_Rects();
    // A screen number outside the list falls back to the first screen, and an empty list to an
    // area of 1024 by 768. The size must be final by now, because it goes into the placing.
    const QRect area = areas.value(int(screen), areas.value(0, QRect(0, 0, 1024, 768)));
    move(Player_Search::Add_Dialog_Place(area, Settings().RosterAddLeft, Settings().RosterAddTop, size()));

    // On a reserve slot of the rosters grid (or below it) the AAA players come in.
    if (const auto *grid =
            Dialogs::Main_Window().Pane_As<ListBoxRoster>(QStringLiteral("League_Roster_Grid"));
        grid && league.Roster_End.at(8) < grid->MyRow)
        poolAAA_->setChecked(true);

    // Filled here even if ticking the AAA box has just done so: setChecked emits toggled only when
    // the state changes, so a box that was already ticked has filled nothing yet.
    Fill_Selected_Player_Grid(strSearch_);
    Fill_Add_Team_Grid();
    Find_Player_List::Select_First(*players_);
    players_->setFocus();
}

// ----------------------------------------------------------------- player list

void Roster_Add_Window::Fill_Selected_Player_Grid(const QString &search)
{
    const int64_t layout = Layout_In_Use();
    if (layout == 0 || layout == 1)
        Fill_Player_List(search, layout == 1);
}

void Roster_Add_Window::Fill_Player_List(const QString &search, bool statistics)
{
    const QString where = statistics ? QStringLiteral("Roster_Add_Window.Fill_Add_Stat_Grid")
                                     : QStringLiteral("Roster_Add_Window.Fill_Add_Player_Grid");
    Handler_Guard::Run(where, [&] {
        const Player_Search::Add_Pool pool{poolDB_->isChecked(), poolAAA_->isChecked()};
        const auto found = Player_Search::Run(
            Player_Search::Add_List_Statement(statistics ? 1 : 0, pool, search.isEmpty()), search);
        players_->DeleteAllRows();
        // A refused statement leaves the list empty under its old headings.
        if (!found)
            return;
        Find_Player_List::Set_Headings(*players_, search);
        if (statistics) {
            // Entry i goes to column 4 + i, behind the four columns that both layouts share.
            const auto &columns = Player_Search::Stat_Columns();
            for (size_t i = 0; i < columns.size(); ++i)
                players_->SetHeading(4 + int(i), QString::fromLatin1(columns[i].Heading));
            players_->SetHeading(10, QStringLiteral("val$"));
            players_->SetHeading(11, QStringLiteral("inf$"));
        }
        const QString money = Engine_Support::League().Bid_Display_Format;
        Find_Player_List::Fill_Rows(*players_, *found, statistics ? &money : nullptr);
    });
}

void Roster_Add_Window::Refill()
{
    Fill_Selected_Player_Grid(strSearch_);
    Find_Player_List::Select_First(*players_);
}

void Roster_Add_Window::Connect_Player_List()
{
    ListBox &list = *players_;
    list.Events.KeyDown = [this](const QString &key) { return Player_KeyDown(key); };
    list.Events.MouseDown = [this](int x, int y) { return Player_MouseDown(x, y); };
    list.Events.MouseMove = [this](int, int y) {
        players_->SetMouseCursor(y < players_->HeaderHeight() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    list.Events.CompareRows = [this](int row1, int row2, int column, int &result) {
        return Player_CompareRows(row1, row2, column, result);
    };
    // Keeps one list selected at a time. The team is not lost when the focus comes from the team
    // list, which has written it in its own LostFocus handler.
    list.Events.GotFocus = [this] { teams_->SetListIndex(-1); };
    list.Events.LostFocus = [this] { Hand_Over_Player(); };
    list.Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        using Find_Player_List::Edge;
        const bool statistics = players_->ColumnCount() == 12;
        Edge edge = Edge::Line;
        // Column 3 is the last one in the names layout and gets no line. In the statistics layout
        // a double line there sets off the figures, and another at column 9 sets off val$ and
        // inf$.
        if (column == 0 || (column == 3 && !statistics))
            edge = Edge::None;
        else if (column == 9 || column == 3)
            edge = Edge::Double;
        return Find_Player_List::Paint_Background(*players_, g, row, edge);
    };
    list.Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int, int, int) {
        return Find_Player_List::Paint_Text(*players_, g, row);
    };
}

bool Roster_Add_Window::Player_KeyDown(const QString &key)
{
    return Handler_Guard::Run(
        QStringLiteral("Roster_Add_Window.Add_Player_Grid.KeyDown"),
        [&] {
            LeagueClass &league = Engine_Support::League();
            const int code = ListBox::Key_Code(key);
            switch (code) {
            case ListBox::KeyReturn:
                // Return hands the player over directly, and LostFocus does it again with the same
                // values when the team list takes the focus. The team row comes from the league's
                // Selected_Team: team 3 selects row 2, while 0 or -1 leaves no row selected.
                if (players_->ListCount() > 0 && players_->ListIndex() >= 0) {
                    Hand_Over_Player();
                    teams_->setFocus();
                    const int64_t row = league.Selected_Team - 1;
                    teams_->SetListIndex(row >= 0 && row < teams_->ListCount() ? int(row) : -1);
                } else {
                    league.Selected_Index = -1;
                    league.Selected_Position.clear();
                }
                return true;
            default:
                // Refill queries with strSearch_, the same text that Type_Ahead is given, so both
                // must go on using that member. The second callback ends the window through
                // Cancel.
                return Find_Player_List::Type_Ahead(
                    code, strSearch_, [this] { Refill(); },
                    [this] {
                        Cancel();
                        return false;
                    });
            }
        },
        false);
}

bool Roster_Add_Window::Player_MouseDown(int x, int y)
{
    ListBox &list = *players_;
    // Probed 5 pixels below the heading, so the column depends on x alone and not on where in the
    // heading the press fell.
    const int column = list.ColumnFromXY(x, list.HeaderHeight() + 5);
    if (y >= list.HeaderHeight())
        return false; // the list selects the row
    if (column <= 0)
        return true;
    // Player_CompareRows turns numbers round, so in a figure column an ordinary click puts the
    // largest on top and a contextual click the smallest.
    list.SetColumnSortDirection(column,
                                list.IsContextualClick() ? ListBox::SortDescending : ListBox::SortAscending);
    list.SetSortedColumn(column);
    list.Sort();
    Find_Player_List::Select_First(list);
    list.setFocus();
    return true;
}

// Names, teams and positions sort as text; every other column by its number,
// the largest first in an ascending sort.
bool Roster_Add_Window::Player_CompareRows(int row1, int row2, int column, int &result) const
{
    if (column >= 1 && column <= 3)
        return false;
    // With 30 in row1 and 12 in row2 the result is -1, so the 30 comes first; equal numbers give
    // 0.
    const double a = Sql_Text::Leading_Number(players_->Cell(row1, column));
    const double b = Sql_Text::Leading_Number(players_->Cell(row2, column));
    result = a > b ? -1 : (a < b ? 1 : 0);
    return true;
}

void Roster_Add_Window::Hand_Over_Player()
{
    if (closed_)
        return;
    LeagueClass &league = Engine_Support::League();
    // An empty list means no player: index 0, no position and no salary, so an earlier choice does
    // not survive a search without hits. A list with rows but no selected one keeps the earlier
    // choice.
    if (players_->ListCount() == 0) {
        league.Selected_Index = 0;
        league.Selected_Position.clear();
        league.Selected_Salary = 0.0f;
        return;
    }
    const int row = players_->ListIndex();
    if (row < 0)
        return;
    league.Selected_Index = int64_t(Sql_Text::Leading_Number(players_->Cell(row, 0)));
    league.Selected_Position = players_->Cell(row, 3).trimmed();
}

// setting refers to the field in the program settings that belongs to box, so the new state is
// stored there directly. The typed search text stays in force; only the pool changes.
void Roster_Add_Window::Pool_Changed(QCheckBox *box, int64_t &setting)
{
    setting = Utility_Functions::Boolean_To_Integer(box->isChecked());
    players_->SetScrollBarVertical(false);
    Fill_Selected_Player_Grid(strSearch_);
    players_->SetScrollBarVertical(true);
    players_->setFocus();
    Find_Player_List::Select_First(*players_);
    players_->SetScrollPosition(1);
    players_->SetScrollPosition(0);
}

// ----------------------------------------------------------------- team list

void Roster_Add_Window::Fill_Add_Team_Grid()
{
    // Rows are added in team order, so row n - 1 holds team n. Take_Team and the SetListIndex
    // calls count on this; sorting the list or leaving out a team would make them pick the wrong
    // one.
    const LeagueClass &league = Engine_Support::League();
    teams_->DeleteAllRows();
    teams_->SetHeading(0, QStringLiteral("IDX"));
    teams_->SetHeading(1, QStringLiteral("Team"));
    for (int64_t n = 1; n <= league.Number_Teams; ++n)
        teams_->AddRow(QStringList{QString::number(n), league.Team_Short.at(size_t(n))});
    teams_->SetListIndex(-1);
}

void Roster_Add_Window::Connect_Team_List()
{
    ListBox &list = *teams_;
    list.Events.KeyDown = [this](const QString &key) { return Team_KeyDown(key); };
    // The team selected when the press began; the pressed row counts from
    // the next Return or when the list gives up the focus.
    list.Events.MouseDown = [this](int, int) {
        Take_Team();
        return false;
    };
    // An empty list has no team to give, so the preset team is left alone.
    list.Events.LostFocus = [this] {
        if (teams_->ListCount() > 0)
            Take_Team();
    };
    list.Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        return Find_Player_List::Paint_Background(
            *teams_, g, row, column == 1 ? Find_Player_List::Edge::Line : Find_Player_List::Edge::None);
    };
    list.Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int, int, int) {
        return Find_Player_List::Paint_Text(*teams_, g, row);
    };
}

// Row 2 becomes team 3. Without a selected row the index -1 becomes team 0.
void Roster_Add_Window::Take_Team()
{
    if (!closed_)
        Engine_Support::League().Selected_Team = teams_->ListIndex() + 1;
}

bool Roster_Add_Window::Team_KeyDown(const QString &key)
{
    switch (ListBox::Key_Code(key)) {
    case ListBox::KeyReturn:
        Take_Team();
        salary_->setFocus();
        return true;
    // The team list gives up the focus with no row selected, so Take_Team stores 0 on the way. The
    // -1 must therefore be written after setFocus, or it would be overwritten.
    case ListBox::KeyEscape:
        salary_->clear();
        // The player list clears the team as it takes the focus.
        teams_->SetListIndex(-1);
        players_->setFocus();
        // After the list gave up the focus, which takes its team.
        Engine_Support::League().Selected_Team = -1;
        return true;
    default:
        return false;
    }
}

// ----------------------------------------------------------------- salary

bool Roster_Add_Window::Salary_Key(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Accept_Salary();
        return true;
    // Escape goes back one stage, to the team list, and selects the team chosen earlier again; it
    // does not close the window.
    case Qt::Key_Escape: {
        salary_->clear();
        teams_->setFocus();
        const int64_t row = Engine_Support::League().Selected_Team - 1;
        teams_->SetListIndex(row >= 0 && row < teams_->ListCount() ? int(row) : -1);
        return true;
    }
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    if (text.size() != 1)
        return true;
    // With a mask of 3 characters the third digit still goes in, since the field then holds 2, and
    // a fourth is refused. isDigit also accepts digits of other scripts, hence the limit to codes
    // below 128.
    const QChar c = text.at(0);
    if (c.isDigit() && c.unicode() < 128)
        return salary_->text().size() >= Engine_Support::League().Bid_Mask.size();
    if (c == QLatin1Char('.'))
        return salary_->text().contains(QLatin1Char('.'));
    return true;
}

void Roster_Add_Window::Accept_Salary()
{
    LeagueClass &league = Engine_Support::League();
    const auto salary = Player_Search::Accepted_Salary(league, salary_->text());
    if (!salary)
        return;
    league.Selected_Salary = *salary;
    // Set before done(), which would otherwise take the close for a cancel and clear the
    // selection.
    accepted_ = true;
    done(Accepted);
}

// ----------------------------------------------------------------- closing

void Roster_Add_Window::Cancel()
{
    Utility_Functions::Clear_Drafting_Flags();
    done(Rejected);
}

void Roster_Add_Window::done(int result)
{
    // Only the first call does this work. closed_ is set before the rest, so focus changes while
    // the window goes away no longer write a player or team.
    if (!closed_) {
        closed_ = true;
        ProgramSettingsClass &settings = Settings();
        settings.RosterAddLeft = x();
        settings.RosterAddTop = y();
        Find_Player_List::Leave_Erase_Area(*this);
        // However the window closes without an accepted salary (the close box
        // included), the opener finds no player and no team and drafts nothing.
        if (!accepted_)
            Utility_Functions::Clear_Drafting_Flags();
    }
    Layout_Dialog::done(result);
}
