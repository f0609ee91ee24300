/*
 * Runs the league screen: it sets up the controls as they open, turns the pages from the toolbar
 * and carries out the league file commands. Handlers maps each event name to a routine, and the
 * toolbar and command buttons pass only their key or index on to League_Toolbar_Action and
 * League_Functions. The commands take their league from the selected row of League_List, so that
 * selection is the state they share. The file work itself is handed to Setup_Module, while the
 * routines here ask, check and put the focus back. Delete and rename first compare the row with
 * the loaded league and refuse if it is the same one.
 */
#include "mainwindow/league/league_screen.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "data/league_class.h"
#include "data/league_files.h"
#include "data/league_list.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/league/league_backup_pages.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>
#include <cmath>

namespace League_Screen {

namespace {

using Layout::Answer;
using Layout::Method;

// The main window must exist before any routine here runs, since they all reach their controls
// through this reference.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

ListBox &League_List()
{
    return *Form().Ui().League.League_List;
}

void Focus_List()
{
    League_List().setFocus();
}

// Works on a copy of the control's own font, so settings other than family, size and weight carry
// over. The size is in layout points and is converted here.
QFont With_Font(QFont font, const QString &family, double size, bool bold)
{
    font.setFamily(Layout::Font_Family(family));
    font.setPointSizeF(Layout::Font_Points(size));
    font.setBold(bold);
    return font;
}

// ------------------------------------------------------------------ frame

struct Page_Button {
    const char *Caption;
    // Must also stand in the table of League_Toolbar_Action, which finds the page by this text; a
    // key missing there turns no page.
    const char *Key;
    const char *Stem;   // the pair's pictures: <Stem>_LG and <Stem>_SM
    const char *Single; // the one-size pictures: <Single>32, <Single>64
};

// In toolbar order, which is not the page order: "Archive" and "Convert"
// stand above "Passwords".
const Page_Button Page_Buttons[] = {
    {"Leagues", "ToolLeagues", "folderCubes", "folder_cubes"},
    {"Backup", "ToolBackup", "cloudUpload", "cloud_upload"},
    {"Service", "ToolService", "toolbox", "toolbox"},
    {"Archive", "ToolArchive", "safe", "safe"},
    {"Convert", "ToolConvert", "objects", "objects"},
    {"Passwords", "ToolPasswords", "key", "key"},
};

void BackCanvasLeague_Paint(Layout::Event &e)
{
    e.Graphics->fillRect(e.Control->rect(), Variables_Module::Program_Settings->Background.ToQColor());
}

void League_Toolbar_Open(Layout::Event &e)
{
    TBCanvas &toolbar = *e.As<TBCanvas>();
    toolbar.SelectedColor = Colour(0xBFC8D1);
    toolbar.TextFont = QStringLiteral("Arial");
    // The toolbar takes whole Qt points; the 12 is in the layout's points.
    toolbar.TextSize = int(std::lround(Layout::Font_Points(12)));
    // Create_Toolbar_League appends, so running this a second time on the same toolbar would add
    // the six buttons again.
    Create_Toolbar_League(3);
}

void League_Rect_Open(Layout::Event &e)
{
    auto &frame = *e.As<Layout::Rectangle>();
    frame.SetFillColor(Colour(0xD2D2D2));
    frame.SetTopLeftColor(Colour(0x505050));
    frame.SetBottomRightColor(Colour(0x505050));
}

// Shows a page's list filled afresh, its first row selected and the focus on it.
void Show_List_Page(int page, ListBox &grid, void (*fill)())
{
    // The page is turned before the list is filled and focused, so the focus goes to a list that
    // is already on the page shown.
    Form().Ui().League.LeaguePagePanel->SetValue(page);
    fill();
    // An empty list has no row 0 to select, but it still takes the focus.
    if (grid.ListCount() > 0)
        grid.SetListIndex(0);
    grid.setFocus();
}

void Fill_Backup_Grid()
{
    League_Backup_Pages::Fill_Backup_Grid();
}

void Fill_Convert_List()
{
    Setup_Module::Fill_Convert_List_Grid();
}

// ------------------------------------------------------------------- list

void League_List_Open(Layout::Event &e)
{
    ListBox &list = *e.As<ListBox>();
    list.SetTextFont(QStringLiteral("Arial"));
    list.SetTextSize(Layout::Font_Points(14));
    list.SetDefaultRowHeight(18);
    list.SetTabStop(false);
}

// The loaded league's row carries tag 1 and a check mark at the right of its cell.
bool League_List_CellTextPaint(Layout::Event &e)
{
    const ListBox &list = *e.As<ListBox>();
    if (e.Column != 0 || list.RowTag(e.Row).toLongLong() != 1)
        return false;
    ListBoxGraphics &g = *e.Cell_Graphics;
    const bool hiDPI = Variables_Module::Program_Settings->isHiDPI;
    // High-DPI screens get the 32-pixel picture, yet it is drawn into the same 16 by 16 box below,
    // so only the sharpness differs and not the place.
    const QImage mark = Toolbar_Icons::Picture(hiDPI ? QStringLiteral("ok32") : QStringLiteral("ok16"));
    // In a cell 200 wide the mark starts at 179 and ends at 195, which leaves 5 free at the right
    // edge.
    g.DrawPicture(mark, g.Width() - 21, 1, 16, 16);
    return false;
}

bool League_List_KeyDown(Layout::Event &e)
{
    // 13 is the Return key, which loads like a double click. Other keys are answered with false,
    // as not handled here.
    if (ListBox::Key_Code(e.Text) != 13)
        return false;
    Load_Selected_League();
    return true;
}

void League_List_DoubleClick(Layout::Event &e)
{
    if (e.As<ListBox>()->ListIndex() >= 0)
        Load_Selected_League();
}

// One handler places the whole row of command buttons: e.Index counts steps down from the first,
// so button 2 sits two steps below button 0. The same index is the command number given to
// League_Functions, so position and command change together.
void btnLoadLeague_Open(Layout::Event &e)
{
    QWidget &button = *e.Control;
    button.setFont(With_Font(button.font(), QStringLiteral("System"), 12, false));
    // The window's coordinates, in the button's frame.
    const QPoint at = button.parentWidget()->mapFrom(
        Form().Content(),
        Layout::Placed::btnLoadLeague + QPoint(0, Layout::Placed::btnLoadLeague_Step * e.Index));
    button.setGeometry(at.x(), at.y(), Layout::Placed::League_Button_Width,
                       Layout::Placed::League_Button_Height);
    // A click on a button leaves the keyboard focus where it was, normally on the list whose row
    // the command uses.
    button.setFocusPolicy(Qt::NoFocus);
}

void txtVersion_Open(Layout::Event &e)
{
    QWidget &field = *e.Control;
    field.setFont(With_Font(field.font(), QStringLiteral("System"), 11, field.font().bold()));
    field.resize(Layout::Placed::txtVersion);
}

// The version can be read, never edited: the focus goes straight back to the list.
void txtVersion_GotFocus(Layout::Event &)
{
    Focus_List();
}

void lblExistingLeagues_Open(Layout::Event &e)
{
    e.Control->setFocusPolicy(Qt::NoFocus);
}

// ---------------------------------------------------------------- commands

bool Confirmed(const QString &title, const QString &message)
{
    // Only the action button, OK, counts as consent; any other answer means no.
    return Utility_Functions::QuickMessageDialog(title, message, QString(), QStringLiteral("OK"),
                                                 QStringLiteral("Cancel"), QString(), 1,
                                                 1) == Messages::AnswerAction;
}

// With no league loaded the name is empty, and the first test keeps an empty row name from
// matching it. Case is ignored, so "Summer" and "SUMMER" are the same league.
bool Is_Loaded(const QString &name)
{
    const QString loaded = Global_Module::League_Info->League_Name;
    return !loaded.isEmpty() && name.compare(loaded, Qt::CaseInsensitive) == 0;
}

void Create_League()
{
    // The dialog gets a copy, so this routine leaves the shared New_League as it was.
    // Rename_League below writes to the shared one instead.
    NewLeagueClass answers = *Variables_Module::New_League;
    Ports::Get<Dialogs::Pickers>().New_League(answers);
    // Asks for a repaint of the Erase rectangle, cut to whole pixels; update only queues it, so
    // the painting comes later.
    Form().Content()->update(QRect(int(Variables_Module::EraseX), int(Variables_Module::EraseY),
                                   int(Variables_Module::EraseW), int(Variables_Module::EraseH)));
    Setup_Module::Create_League(answers);
}

void Delete_League(const QString &name)
{
    // Checked before the question, so the user is never asked to confirm a deletion that would be
    // refused.
    if (Is_Loaded(name)) {
        Messages::Show(QStringLiteral("League is loaded, cannot delete now."));
        return;
    }
    if (Confirmed(QStringLiteral(" Delete League"),
                  QStringLiteral("Delete League:  '") + name + QStringLiteral("' ?")))
        Setup_Module::Delete_Selected_League(name);
}

void Rename_League(const QString &name)
{
    if (Is_Loaded(name)) {
        Messages::Show(QStringLiteral("League is loaded, cannot rename now."));
        return;
    }
    // A reference, not a copy: the new name stays in the shared New_League even when the rename is
    // then dropped or refused.
    NewLeagueClass &answer = *Variables_Module::New_League;
    answer.League_Name = Ports::Get<Dialogs::Pickers>().Rename_League(name.trimmed()).trimmed();
    // Counted after trimming, so " AB " has two characters and ends here without a message, while
    // "ABC" goes on. An empty answer ends here too.
    if (answer.League_Name.size() <= 2)
        return;
    // A refusal has said why and leaves the list as it is.
    if (Setup_Module::Rename_League(name, answer.League_Name) != Outcome::Failed)
        Setup_Module::Fill_League_List_Grid();
}

void Copy_League(const QString &name)
{
    if (Confirmed(QStringLiteral(" Copy League"),
                  QStringLiteral("Make a copy of  '") + name + QStringLiteral("' ?")))
        Setup_Module::Copy_League(name);
    // Runs after a Cancel as well, so the list is refilled whether or not a copy was made.
    Setup_Module::Fill_League_List_Grid();
}

} // namespace

// Method wraps the routines that return nothing and Answer those that return a bool, so a handler
// whose return type changes must change its wrapper too.
Screen_Handlers Handlers()
{
    const QString unhandled;
    return {
        {QStringLiteral("BackCanvasLeague_Paint"), Method(unhandled, BackCanvasLeague_Paint)},
        {QStringLiteral("League_Toolbar_Open"), Method(unhandled, League_Toolbar_Open)},
        {QStringLiteral("League_Toolbar_Action"),
         Method(unhandled, [](Layout::Event &e) { League_Toolbar_Action(e.Text); })},
        {QStringLiteral("League_Rect_Open"), Method(unhandled, League_Rect_Open)},
        {QStringLiteral("lblExistingLeagues_Open"), Method(unhandled, lblExistingLeagues_Open)},
        {QStringLiteral("League_List_Open"), Method(unhandled, League_List_Open)},
        {QStringLiteral("League_List_CellTextPaint"), Answer(unhandled, League_List_CellTextPaint)},
        {QStringLiteral("League_List_KeyDown"), Answer(unhandled, League_List_KeyDown)},
        {QStringLiteral("League_List_DoubleClick"), Method(unhandled, League_List_DoubleClick)},
        {QStringLiteral("btnLoadLeague_Open"), Method(unhandled, btnLoadLeague_Open)},
        {QStringLiteral("btnLoadLeague_Action"),
         Method(unhandled, [](Layout::Event &e) { League_Functions(e.Index); })},
        {QStringLiteral("txtVersion_Open"), Method(unhandled, txtVersion_Open)},
        {QStringLiteral("txtVersion_GotFocus"), Method(unhandled, txtVersion_GotFocus)},
    };
}

void Create_Toolbar_League(int64_t iconSet)
{
    if (iconSet < 1 || iconSet > 3)
        return;
    TBCanvas &toolbar = *Form().Ui().League.League_Toolbar;
    for (const Page_Button &b : Page_Buttons) {
        // For the Backup button, set 1 gives cloud_upload32 and set 2 cloud_upload64, each used as
        // both the large and the small picture. Set 3 replaces them with cloudUpload_LG and
        // cloudUpload_SM.
        QString large =
            QString::fromLatin1(b.Single) + (iconSet == 1 ? QStringLiteral("32") : QStringLiteral("64"));
        QString small = large;
        if (iconSet == 3) {
            large = QString::fromLatin1(b.Stem) + QStringLiteral("_LG");
            small = QString::fromLatin1(b.Stem) + QStringLiteral("_SM");
        }
        toolbar.CreateButton(QString::fromLatin1(b.Caption), QString::fromLatin1(b.Key), QString(),
                             Toolbar_Icons::Picture(large), Toolbar_Icons::Picture(small), true, true,
                             nullptr, 0);
    }
}

void League_Toolbar_Action(const QString &key)
{
    try {
        // The first key that matches decides.
        static const std::pair<const char *, int> pages[] = {
            {"ToolLeagues", 0}, {"ToolBackup", 1},    {"ToolService", 2},
            {"ToolConvert", 5}, {"ToolPasswords", 3}, {"ToolArchive", 4},
        };
        for (const auto &[name, page] : pages) {
            if (key.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
                continue;
            auto &panel = *Form().Ui().League.LeaguePagePanel;
            // Leaves before any refill, so pressing the button of the page in view keeps that
            // list's selected row.
            if (panel.Value() == page)
                return;
            // The backup and convert lists are filled again each time their page is turned to, so
            // they show the current state. Page 0 below only takes the focus and keeps its rows
            // and selection.
            if (page == 1) {
                Show_List_Page(page, *Form().Ui().League.Backup_Grid, Fill_Backup_Grid);
            } else if (page == 5) {
                Show_List_Page(page, *Form().Ui().League.Convert_List, Fill_Convert_List);
            } else {
                panel.SetValue(page);
                if (page == 0)
                    Focus_List();
            }
            return;
        }
    } catch (...) {
        // The exception stops here, because Qt does not support exceptions thrown out of its event
        // handling.
        Messages::Error(QStringLiteral("Main_Form.League_Toolbar.Action"));
    }
}

void League_Functions(int64_t command)
{
    try {
        ListBox &list = League_List();
        const int row = list.ListIndex();
        // Create is the one command that needs no existing league, so it alone passes with no row
        // selected.
        if (row < 0 && command != 1)
            return;
        // Read into a string of its own before the command runs, since a command may refill the
        // list and move or remove the row.
        const QString name = row >= 0 ? list.Cell(row, 0) : QString();
        switch (command) {
        case 0:
            Load_Selected_League();
            // Returns instead of breaking, because a load can end on another screen and Focus_List
            // would pull the focus back here.
            return;
        case 1:
            Create_League();
            break;
        case 2:
            Delete_League(name);
            break;
        case 3:
            Rename_League(name);
            break;
        case 4:
            Copy_League(name);
            break;
        default:
            return;
        }
        // Reached after commands 1 to 4, also when they were refused or cancelled, so the keyboard
        // works on the list again once a dialog has closed.
        Focus_List();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.League_Functions"));
    }
}

} // namespace League_Screen
