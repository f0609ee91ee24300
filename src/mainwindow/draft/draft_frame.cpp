// The draft screen's frame: the background, the four pane canvases in a row,
// the mode bar and the page panel below them, and the five splitter bars that
// size them. Bars 0 and 4 are remembered in pixels; bars 1 to 3 as shares of
// bar 4's place, so that the panes keep their proportions when the draft area
// narrows or widens.
#include "mainwindow/draft/draft_frame.h"

#include "app/message_service.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "mainwindow/display_screens.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <QtCore/QEvent>
#include <algorithm>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Draft_Screen {

namespace {

using Layout::WindowSplitter;

ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Main_Form &Form()
{
    return *Main_Form::Instance();
}

WindowSplitter &Bar(int index)
{
    return Form().Ui().Draft.DraftSplitter[index];
}

const Draft_Ui &Ui()
{
    return Form().Ui().Draft;
}

// The four panes above the player grids, left to right.
std::array<QWidget *, 4> Panes()
{
    return {Ui().DraftCanvas1, Ui().DraftCanvas2, Ui().DraftCanvas3, Ui().DraftCanvas4};
}

int64_t Remembered_Percent(const ProgramSettingsClass &s, int bar)
{
    return bar == 1 ? s.DraftSplitter1 : bar == 2 ? s.DraftSplitter2 : s.DraftSplitter3;
}

// The least width of a table's columns: a width in pixels as given, a shared
// column at its least width.
int Least_Columns_Width(const ListBox &table)
{
    int width = 0;
    for (int c = 0; c < table.ColumnCount(); ++c) {
        bool pixels = false;
        const int given = table.ColumnWidth(c).trimmed().toInt(&pixels);
        width += pixels ? std::max(given, 0) : table.ColumnMinWidth(c);
    }
    return width;
}

// What the table's frame and vertical scroll bar take of its width. Its
// viewport says so while it is shown and has room; a hidden table's viewport
// keeps the size of its last showing, and a squeezed one cannot be narrower
// than nothing, so for those the parts are added up as the scroll area lays
// them out.
int Chrome_Width(const ListBox &table)
{
    if (table.isVisible() && table.viewport()->width() > 0)
        return table.width() - table.viewport()->width();
    // The largest viewport leaves out a bar that is always shown; one shown as
    // needed is added.
    const QScrollBar &bar = *table.verticalScrollBar();
    const bool barNeeded =
        table.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar.isVisibleTo(&table);
    return table.width() - table.maximumViewportSize().width() + (barNeeded ? bar.sizeHint().width() : 0);
}

// The width pane needs to show every column of table, which it holds.
int Needed_Width(const QWidget &pane, const ListBox &table)
{
    return pane.width() - table.width() + Chrome_Width(table) + Least_Columns_Width(table);
}

// The least widths of the outer panes, as a drag of the bars leaves them:
// room for the columns of the goals table and of the log, each column as wide
// as its caption asks (100 before the tables are set up, as for the others).
int Least_Goals_Pane()
{
    return std::max(100, Needed_Width(*Ui().DraftCanvas1, *Ui().Draft_Target_Grid));
}

int Least_Log_Pane()
{
    return std::max(100, Needed_Width(*Ui().DraftCanvas4, *Ui().Draft_Log_Grid));
}

// How far the room-making moved inner bar k since the bar was last placed.
// The shares are taken from the places the bars were given, less this, so
// that the room the tables borrow is borrowed anew at each placement and never
// feeds back into the shares.
const char *const Room_Made_Mark = "draftRoomMade";

int64_t Room_Made(int k)
{
    return Bar(k).property(Room_Made_Mark).toLongLong();
}

void Set_Room_Made(int k, int64_t moved)
{
    Bar(k).setProperty(Room_Made_Mark, qlonglong(moved));
}

// Bars 1 to 3 to their places (element k for bar k): those that go left
// first, leftmost first, then those that go right, rightmost first, so that
// no bar passes its neighbour on the way.
void Move_Inner_Bars(const std::array<int64_t, 4> &places)
{
    for (int k = 1; k <= 3; ++k)
        if (places[size_t(k)] < Bar(k).Position())
            Bar(k).SetPosition(places[size_t(k)]);
    for (int k = 3; k >= 1; --k)
        if (places[size_t(k)] > Bar(k).Position())
            Bar(k).SetPosition(places[size_t(k)]);
}

// The least width of each pane, left to right, as the inner bars keep it in a
// drag: the goals pane's and the log pane's own, and room for the tables of
// the player and money panes.
std::array<int64_t, 4> Least_Pane_Widths()
{
    const auto panes = Panes();
    return {Least_Goals_Pane(), std::max(100, Needed_Width(*panes[1], *Ui().Projections_Grid)),
            std::max(100, Needed_Width(*panes[2], *Ui().Draft_Needs_Grid)), Least_Log_Pane()};
}

// Where bar 4 stands with every pane at its least width and the mode bar at
// the width its captions need. The panes and the mode bar follow the bars
// pixel for pixel, so what each has above its least is what bar 4 can give up.
int64_t Least_Right_Bar_Place()
{
    const auto panes = Panes();
    const auto least = Least_Pane_Widths();
    int64_t spare = 0;
    for (size_t k = 0; k < panes.size(); ++k)
        spare += panes[k]->width() - least[k];
    const ListBox &modeBar = *Ui().Draft_Filter_Grid;
    const int64_t modeBarSpare = modeBar.width() - Needed_Width(modeBar, modeBar);
    return Bar(4).Position() - std::min(spare, modeBarSpare);
}

// Bars 1 to 3 moved, where the shares (and the tables' room) left a pane
// narrower than its least width, as the inner bars' own drags would leave it:
// each bar as little as it can, none passing its neighbour, the room counted
// as borrowed, so the shares stay the user's. Nothing when bar 4 stands short
// of room for all four (placed from code, or the window too narrow).
void Keep_Least_Widths()
{
    const auto panes = Panes();
    const auto least = Least_Pane_Widths();
    // ends[k]: the right end of pane k, counted from the left end of pane 0.
    std::array<int64_t, 4> ends{};
    int64_t reach = 0;
    for (size_t k = 0; k < panes.size(); ++k) {
        reach += panes[k]->width();
        ends[k] = reach;
    }
    int64_t needed = 0;
    for (const int64_t w : least)
        needed += w;
    if (reach < needed)
        return;
    std::array<int64_t, 4> wanted = ends;
    for (size_t k = 0; k < 3; ++k)
        wanted[k] = std::max(wanted[k], (k == 0 ? 0 : wanted[k - 1]) + least[k]);
    for (size_t k = 3; k-- > 0;)
        wanted[k] = std::min(wanted[k], wanted[k + 1] - least[k + 1]);
    if (wanted == ends)
        return;
    // Bar k stands after pane k - 1.
    std::array<int64_t, 4> before{};
    std::array<int64_t, 4> places{};
    for (int k = 1; k <= 3; ++k) {
        before[size_t(k)] = Bar(k).Position();
        places[size_t(k)] = before[size_t(k)] + wanted[size_t(k - 1)] - ends[size_t(k - 1)];
    }
    Move_Inner_Bars(places);
    for (int k = 1; k <= 3; ++k)
        Set_Room_Made(k, Room_Made(k) + Bar(k).Position() - before[size_t(k)]);
}

// Bars 1 to 3 at their shares of the reference place of bar 4.
void Place_Inner_Bars(int64_t reference)
{
    const ProgramSettingsClass &s = Settings();
    std::array<int64_t, 4> places{};
    for (int k = 1; k <= 3; ++k) {
        places[size_t(k)] = Draft_Splitter_Place(reference, Remembered_Percent(s, k));
        Set_Room_Made(k, 0);
    }
    Move_Inner_Bars(places);
    Make_Room_For_Tables();
    Keep_Least_Widths();
}

// The draft page gets its real size only when it is first shown, after the
// window's own resize has placed the right bar: the window's resize rule runs
// again then (queued, so that the page's controls have followed its size).
class Page_Size_Follower : public QObject {
    Q_OBJECT

public:
    explicit Page_Size_Follower(QWidget *page) : QObject(page)
    {
        setObjectName(QStringLiteral("Draft.Page_Size"));
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && Variables_Module::Program_Settings &&
            !Variables_Module::Program_Settings->Initializing)
            QMetaObject::invokeMethod(
                this,
                [] {
                    if (Main_Form::Exists())
                        Main_Form::Instance()->Event_Resized();
                },
                Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

void Follow_Page_Size()
{
    QWidget &page = *Ui().BackCanvasDraft;
    if (!page.findChild<Page_Size_Follower *>(QString(), Qt::FindDirectChildrenOnly))
        new Page_Size_Follower(&page);
}

void DraftSplitter_Open(int index)
{
    for (int i = 0; i <= 4; ++i) {
        Bar(i).setVisible(false);
        Bar(i).WinLiveMove = true;
    }
    WindowSplitter &bar = Bar(index);
    switch (index) {
    case 0:
        for (QWidget *pane : Panes())
            bar.AddControl(pane, true);
        bar.AddControlNoResize(Ui().Draft_Filter_Grid, false);
        bar.AddControl(Ui().DraftPagePanel, false);
        for (int k = 1; k <= 3; ++k)
            bar.AddControl(&Bar(k), true);
        for (QWidget *pane : Panes())
            pane->update();
        break;
    case 1:
    case 2:
    case 3: {
        bar.AddControl(Panes()[size_t(index - 1)], true);
        bar.AddControl(Panes()[size_t(index)], false);
        break;
    }
    case 4:
        for (QWidget *control :
             std::initializer_list<QWidget *>{Ui().DraftCanvas4, Ui().Draft_Filter_Grid, Ui().DraftPagePanel})
            bar.AddControl(control, true);
        bar.AddControl(&Bar(0), true);
        break;
    default:
        break;
    }
}

void DraftSplitter_SplitterMoved(int index)
{
    ProgramSettingsClass &s = Settings();
    if (s.Initializing)
        return;
    switch (index) {
    case 0: {
        Ui().Draft_Detail_Grid->update();
        Ui().Projections_Grid->update();
        s.DraftSplitter0 = Bar(0).Position();
        Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
        // The targets grid lays itself out for the pane's new height.
        screens.Setup_Target_Grid();
        screens.Fill_Draft_Target_Grid();
        break;
    }
    case 1:
    case 2:
    case 3:
        Display_Draft_Recalc_Mins();
        break;
    case 4: {
        Place_Inner_Bars(Bar(4).Position());
        Display_Draft_Recalc_Mins();
        auto &cheat = *Form().Ui().Draft.Draft_Cheat_Grid;
        cheat.intPlayerColWidth = cheat.WidthActual(5);
        break;
    }
    default:
        break;
    }
}

void DraftSplitter_MouseUp(int index)
{
    ProgramSettingsClass &s = Settings();
    if (index == 0)
        s.DraftSplitter0 = Bar(0).Position();
    else if (index == 4)
        s.DraftSplitter4 = Bar(4).Position();
    else
        Set_Room_Made(index, 0); // the user's own place: none of it is borrowed room
    Recalc_Draft_Splitter_Percentages();
}

void DraftSplitter_Paint(QPainter &g, const QWidget &bar)
{
    if (!Settings().DisplayLock)
        g.fillRect(bar.rect(), QColor(0x50, 0x50, 0x50));
}

} // namespace

int64_t Draft_Splitter_Place(int64_t reference, int64_t percent)
{
    return int64_t(std::trunc(double((reference + 4) * percent) * 0.01 + 4));
}

void Setup_Draft_Screen()
{
    ProgramSettingsClass &s = Settings();
    const int64_t limit = Display_Screens::Available_Area(s.AppMainScreen).width() - 12;
    // The lowered place is the one saved at closing.
    if (limit < s.DraftSplitter4)
        s.DraftSplitter4 = limit;
    Bar(0).SetPosition(s.DraftSplitter0);
    // The right bar first, and the inner bars at their shares of where it
    // stands: while the window is still hidden its pages keep their designed
    // size, which a bar cannot pass, and an inner bar placed for the remembered
    // place could land beyond the right bar and leave the log pane no width.
    Bar(4).SetPosition(s.DraftSplitter4);
    Place_Inner_Bars(Bar(4).Position());
    Display_Draft_Recalc_Mins();
    Follow_Page_Size();
}

void Make_Room_For_Tables()
{
    try {
        const auto panes = Panes();
        std::array<int, 4> widths{};
        for (size_t k = 0; k < panes.size(); ++k)
            widths[k] = panes[k]->width();
        int shortPlayer = std::max(0, Needed_Width(*panes[1], *Ui().Projections_Grid) - widths[1]);
        int shortMoney = std::max(0, Needed_Width(*panes[2], *Ui().Draft_Needs_Grid) - widths[2]);
        if (shortPlayer == 0 && shortMoney == 0)
            return;
        int spareGoals = std::max(0, widths[0] - Least_Goals_Pane());
        int spareLog = std::max(0, widths[3] - Least_Log_Pane());
        // Each inner pane takes from its outer neighbour first, then from the
        // far one, past the other inner pane, whose width stays.
        const auto take = [](int &wanted, int &spare, int &from, int &to) {
            const int given = std::min(wanted, spare);
            wanted -= given;
            spare -= given;
            from -= given;
            to += given;
        };
        std::array<int, 4> placed = widths;
        take(shortMoney, spareLog, placed[3], placed[2]);
        take(shortPlayer, spareGoals, placed[0], placed[1]);
        take(shortMoney, spareGoals, placed[0], placed[2]);
        take(shortPlayer, spareLog, placed[3], placed[1]);
        // Bar k stands after pane k: it moves by what the panes before it gained.
        int64_t moved = 0;
        std::array<int64_t, 4> before{};
        std::array<int64_t, 4> places{};
        for (int k = 1; k <= 3; ++k) {
            moved += placed[size_t(k - 1)] - widths[size_t(k - 1)];
            before[size_t(k)] = Bar(k).Position();
            places[size_t(k)] = before[size_t(k)] + moved;
        }
        Move_Inner_Bars(places);
        for (int k = 1; k <= 3; ++k)
            Set_Room_Made(k, Room_Made(k) + Bar(k).Position() - before[size_t(k)]);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Make_Room_For_Tables"));
    }
}

void Display_Draft_Recalc_Mins()
{
    // A drag of an inner bar stops where the pane it narrows reaches its least
    // width: the goals and log panes their captions', the player and money
    // panes their tables'. The panes follow the bars pixel for pixel, so what
    // a pane has above its least is how far the bar may go its way.
    const auto panes = Panes();
    const auto least = Least_Pane_Widths();
    const QWidget &row = *Bar(4).parentWidget();
    const int64_t near = Layout::Window_Position(&row).x();
    const int64_t far = near + row.width();
    for (int k = 1; k <= 3; ++k) {
        WindowSplitter &bar = Bar(k);
        // A pane already short of its least (a window too narrow for all four)
        // only holds the bar where it stands, never pushes it.
        const int64_t lowest =
            bar.Position() - std::max<int64_t>(0, panes[size_t(k - 1)]->width() - least[size_t(k - 1)]);
        const int64_t highest =
            bar.Position() + std::max<int64_t>(0, panes[size_t(k)]->width() - least[size_t(k)]);
        bar.MinBeforeArea = lowest - near;
        bar.MinAfterArea = far - bar.width() - highest;
    }
    Bar(0).MinBeforeArea = 220;
    Bar(0).MinAfterArea = 100;
    // Dragged left, bar 4 stops where the panes reach the least widths the
    // inner bars keep and the mode bar the width its captions need.
    Hold_Mode_Bar_Captions();
    Bar(4).MinBeforeArea = std::max<int64_t>(500, Least_Right_Bar_Place() - near);
}

void Recalc_Draft_Splitter_Percentages()
{
    try {
        ProgramSettingsClass &s = Settings();
        if (s.Initializing)
            return;
        const int64_t reference = Bar(4).Position();
        if (reference <= 100) {
            s.DraftSplitter1 = 25;
            s.DraftSplitter2 = 50;
            s.DraftSplitter3 = 75;
            return;
        }
        auto share = [reference](int k) {
            return int64_t(std::trunc(double(Bar(k).Position() - Room_Made(k)) / double(reference) * 100));
        };
        s.DraftSplitter1 = share(1);
        s.DraftSplitter2 = share(2);
        s.DraftSplitter3 = share(3);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Recalc_Draft_Splitter_Percentages"));
    }
}

Screen_Handlers Splitter_Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    return {
        {QStringLiteral("DraftSplitter_Open"), Method(QStringLiteral("Main_Form.DraftSplitter.Open"),
                                                      [](Event &e) { DraftSplitter_Open(e.Index); })},
        {QStringLiteral("DraftSplitter_SplitterMoved"),
         Method(QStringLiteral("Main_Form.DraftSplitter.SplitterMoved"),
                [](Event &e) { DraftSplitter_SplitterMoved(e.Index); })},
        {QStringLiteral("DraftSplitter_MouseUp"),
         Method(unhandled, [](Event &e) { DraftSplitter_MouseUp(e.Index); })},
        // A locked layout cannot be grabbed.
        {QStringLiteral("DraftSplitter_HitTest"),
         Answer(unhandled, [](Event &) { return !Settings().DisplayLock; })},
        {QStringLiteral("DraftSplitter_Paint"),
         Method(unhandled, [](Event &e) { DraftSplitter_Paint(*e.Graphics, *e.Control); })},
        {QStringLiteral("BackCanvasDraft_Paint"),
         Method(unhandled,
                [](Event &e) { e.Graphics->fillRect(e.Control->rect(), Settings().Background.ToQColor()); })},
        {QStringLiteral("DraftPagePanel_Open"),
         Method(
             unhandled,
             [](Event &e) { e.Control->resize(e.Control->width(), Layout::Placed::DraftPagePanel_Height); })},
    };
}

Screen_Handlers Frame_Handlers()
{
    Screen_Handlers all;
    for (const Screen_Handlers &part :
         {Splitter_Handlers(), Mode_Bar_Handlers(), Detail_Handlers(), Projections_Handlers()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace Draft_Screen

#include "draft_frame.moc"
#include "mainwindow/main_form_ui.h"
