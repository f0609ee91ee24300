/*
 * Holds the helpers that the value screen's parts are built on, its page toolbar, and the list
 * that joins the handlers of all parts. On, Answer and Paint wrap a function so that its failures
 * are caught, and pair it with a handler name; each part returns a list of such pairs, which
 * Handlers strings together. A toolbar press arrives as a key in Value_ToolBar_Action, which
 * either shows the page listed for that key or starts the revaluation. The revaluation writes the
 * new values first and then refreshes what is drawn from them. Buttons and pages sit in two tables
 * linked only by their key strings.
 */
#include "mainwindow/value/value_screen.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/value/value_screen_internal.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "data/db/database.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/value_module.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"

#include <cmath>
#include <stdexcept>

namespace Value_Screen {

namespace Internal {

// Usable only while the main form exists, since the instance pointer is dereferenced as it stands.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

LeagueClass &League()
{
    return Engine_Support::League();
}

double Points(double size)
{
    return Layout::Font_Points(size);
}

QFont Font(const QString &name, double size, bool bold)
{
    QFont font;
    font.setFamily(Layout::Font_Family(name));
    font.setPointSizeF(Layout::Font_Points(size));
    font.setBold(bold);
    return font;
}

void Place(QWidget &control, int left, int top, int width, int height)
{
    // The record's place is in window coordinates; the control's geometry is in
    // its parent's. Their difference moves the new place the same way.
    const Layout::Control_Set::Entry *entry = Form().Controls().Entry_Of(&control);
    // A control designed at 100,50 in the window that sits at 90,20 in its parent has a shift of
    // -10,-30, so a new place of 200,80 becomes 190,50. The sum holds only while the control still
    // stands where its record put it, as in an Open handler. Without a record the place is used
    // unshifted.
    const QPoint shift = entry ? control.geometry().topLeft() - entry->Design.topLeft() : QPoint();
    control.setGeometry(QRect(QPoint(left, top) + shift, QSize(width, height)));
}

void Place(QWidget &control, const QRect &place)
{
    Place(control, place.left(), place.top(), place.width(), place.height());
}

QString Edit_Keys()
{
    const QChar keys[] = {QChar(13), QChar(8), QChar(28), QChar(29), QChar(127), QChar(27)};
    // The length is passed because the array has no terminating zero.
    return QString(keys, 6);
}

std::pair<QString, Layout::Handler> On(const char *method, const char *where, Event_Run run)
{
    // The wrapper keeps its own QString of where, made once, and answers false whether or not run
    // succeeded.
    return {QString::fromLatin1(method), [where = QString::fromLatin1(where), run](Layout::Event &e) {
                Handler_Guard::Run(where, [&] { run(e); });
                return false;
            }};
}

std::pair<QString, Layout::Handler> Answer(const char *method, const char *where, Event_Answer run)
{
    return {QString::fromLatin1(method), [where = QString::fromLatin1(where), run](Layout::Event &e) {
                return Handler_Guard::Run(
                    where, [&] { return run(e); }, false);
            }};
}

std::pair<QString, Layout::Handler> Paint(const char *method, const char *where, Event_Answer run)
{
    // Held by a shared pointer so that copies of the handler share one failure state. With a state
    // in each copy, the same failure could be reported again.
    auto failure = std::make_shared<Handler_Guard::Paint_Failure>();
    return {QString::fromLatin1(method),
            [where = QString::fromLatin1(where), run, failure](Layout::Event &e) {
                try {
                    const bool answer = run(e);
                    // A successful paint arms the report again, so a later failure is announced
                    // anew.
                    failure->Reset();
                    return answer;
                } catch (...) {
                    failure->Report(where);
                    return false;
                }
            }};
}

namespace {

// The page toolbar's page commands: the page of ValuePagePanel, its background
// rectangle (the members do not follow the pages) and the grid that takes the
// keyboard focus when the page is shown (none on pages 0 and 3).
struct Page_Command {
    // Must equal the Key of a button in Toolbar_Buttons, or the page cannot be reached from the
    // toolbar.
    const char *Key;
    int Page;
    // An index into Value_Rect, which is not in page order: page 0 uses rectangle 3.
    int Background;
    // A pointer to member, because the table is constant while the grid itself is looked up in the
    // form at the time of the press.
    ListBoxPlus *Value_Ui::*Grid;
};
const Page_Command Page_Commands[] = {
    {"ToolModel", 0, 3, nullptr},
    {"ToolSettings", 1, 0, &Value_Ui::Fudge_Grid},
    {"ToolStats", 2, 1, &Value_Ui::Stat_Param_Grid},
    {"ToolInflation", 3, 2, nullptr},
    {"ToolSGP", 4, 4, &Value_Ui::Regression_Grid},
};

struct Toolbar_Button {
    const char *Caption;
    const char *Key;
    const char *Stem32; // icon sets 1 and 2: Stem32 + "32.png" or "64.png"
    const char *StemLG; // icon set 3: StemLG + "_LG" and "_SM"
};
// The order here is the order on the toolbar. Rows with null stems are spacers, and four of them
// set ReValue apart from the page buttons. The first five rows follow the page numbers 0 to 4,
// which SetInitialValue relies on.
const Toolbar_Button Toolbar_Buttons[] = {
    {"Model", "ToolModel", "atom", "atom"},
    {"Settings", "ToolSettings", "gearwheels", "gearWheels"},
    {"Stats", "ToolStats", "basketball", "basketball"},
    {"Inflation", "ToolInflation", "money_interest", "interest"},
    {"SGP", "ToolSGP", "table_selection_column", "table_selection"},
    {"", "", nullptr, nullptr},
    {"", "", nullptr, nullptr},
    {"", "", nullptr, nullptr},
    {"", "", nullptr, nullptr},
    {"ReValue", "ToolReValue", "moneybag", "moneybag"},
};

void Value_ToolBar_Open(TBCanvas &toolbar)
{
    toolbar.SelectedColor = Colour(0xBFC8D1);
    toolbar.TextFont = QStringLiteral("Arial");
    toolbar.TextSize = int(std::lround(Points(12)));
    Create_Toolbar_Value(toolbar, 3);
    toolbar.SetInitialValue(0);
}

void Value_Rect_Open(Layout::Rectangle &rect)
{
    rect.SetFillColor(Colour(0xD2D2D2));
    rect.SetTopLeftColor(Colour(0x505050));
    rect.SetBottomRightColor(Colour(0x505050));
}

void Show_Page(const Page_Command &command)
{
    auto &panel = *Form().Ui().Value.ValuePagePanel;
    // Pressing the button of the page already shown changes nothing, so the keyboard focus stays
    // where it is.
    if (panel.Value() == command.Page)
        return;
    panel.SetValue(command.Page);
    Form().Ui().Value.Value_Rect[command.Background].update();
    if (command.Grid)
        (Form().Ui().Value.*command.Grid)->setFocus();
}

void ReValue()
{
    Main_Form &form = Form();
    // Remembered because ReValue is a command and not a page: the toolbar is set back to this
    // page's button at the end.
    const int page = form.Ui().Value.ValuePagePanel->Value();
    {
        // One unit for the five seasons: one commit to the disk instead of one per
        // pass of each season. Each season reports its own failure and rolls back
        // its own passes, so the next one is still valued.
        Db::Transaction seasons(Engine_Support::DB());
        // Five seasons, oldest first: a Current_Year of 2010 values 2006 to 2010.
        for (int64_t year = Global_Module::Current_Year - 4; year <= Global_Module::Current_Year; ++year)
            Value_Module::Calculate_Player_Values(year);
        // Only a transaction that did start is committed, and only its failed commit is reported
        // here.
        if (seasons.Started() && !seasons.Commit())
            Messages::DB_Error(QStringLiteral("Main_Form.Value_ToolBar.Action"));
    }
    // The block above has ended the transaction, so the charts are built after the commit and not
    // in the middle of it.
    Draw_Value_Chart();
    form.Ui().Value.CanvasValue->update();
    form.Ui().Value.CanvasDistribution->update();
    // Runs before the budget grid is asked to repaint, so that the grid is drawn after the check.
    Budget_Allocation_Checker();
    form.Ui().Value.Budget_Allocation_Grid->update();
    // New values move inflation and every screen's figures; the status bar follows.
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Value_ToolBar.Action"));
    auto &toolbar = *form.Ui().Value.Value_ToolBar;
    toolbar.SetInitialValue(page);
    toolbar.update();
}

} // namespace

Screen_Handlers Frame_Handlers()
{
    using Layout::Event;
    return {
        On("Value_ToolBar_Open", "Main_Form.Value_ToolBar.Open",
           [](Event &e) { Value_ToolBar_Open(*e.As<TBCanvas>()); }),
        On("Value_ToolBar_Action", "", [](Event &e) { Value_ToolBar_Action(e.Text); }),
        On("Value_Rect_Open", "", [](Event &e) { Value_Rect_Open(*e.As<Layout::Rectangle>()); }),
    };
}

} // namespace Internal

// An icon set outside 1 to 3 adds no buttons. Sets 1 and 2 use one picture for both sizes, while
// set 3 has separate ones: for Model these are atom32.png, atom64.png, or atom_LG with atom_SM.
void Create_Toolbar_Value(TBCanvas &toolbar, int iconSet)
{
    if (iconSet < 1 || iconSet > 3)
        return;
    auto picture = [iconSet](const Internal::Toolbar_Button &b, bool large) {
        // A spacer has no stem and gets a null image; building a name from it would serve nothing.
        if (!b.Stem32)
            return QImage();
        if (iconSet == 3)
            return Toolbar_Icons::Picture(QString::fromLatin1(b.StemLG) +
                                          (large ? QStringLiteral("_LG") : QStringLiteral("_SM")));
        return Toolbar_Icons::Picture(QString::fromLatin1(b.Stem32) +
                                      (iconSet == 1 ? QStringLiteral("32.png") : QStringLiteral("64.png")));
    };
    for (const Internal::Toolbar_Button &b : Internal::Toolbar_Buttons) {
        const bool spacer = !b.Stem32;
        toolbar.CreateButton(QString::fromLatin1(b.Caption), QString::fromLatin1(b.Key), QString(),
                             picture(b, true), picture(b, false), !spacer, true, nullptr, 0);
    }
}

// The page commands are tried first and the first match ends the search. A key found in neither
// place, such as a spacer's empty one, is ignored.
void Value_ToolBar_Action(const QString &key)
{
    for (const Internal::Page_Command &command : Internal::Page_Commands)
        if (key == QLatin1String(command.Key)) {
            Internal::Show_Page(command);
            return;
        }
    if (key == QLatin1String("ToolReValue"))
        Internal::ReValue();
}

Screen_Handlers Handlers()
{
    Screen_Handlers all;
    // A new part of the screen has to be named in this list, or its handlers are never handed
    // over. The order of the parts and of the handlers within them is kept.
    for (Screen_Handlers (*part)() :
         {Internal::Frame_Handlers, Internal::Settings_Handlers, Internal::Fudge_Handlers,
          Internal::Category_Handlers, Internal::Worksheet_Handlers, Internal::Chart_Handlers,
          Internal::Budget_Handlers})
        for (auto &handler : part())
            all.push_back(std::move(handler));
    return all;
}

} // namespace Value_Screen
