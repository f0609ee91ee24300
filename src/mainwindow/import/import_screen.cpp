/*
 * Builds the import page and runs its toolbar: a table of placements styles and positions the
 * controls, and a table of steps supplies the buttons and their status pictures.
 * Setup_Import_Screen passes each placement to Setup_Control, while the toolbar is filled when its
 * Open event calls Create_Toolbar_Import. Set_Mark finds buttons by position, so the toolbar must
 * be filled before a step is marked. Handlers joins the page's own events with those of the
 * resolve, list and download parts. The two row numbers defined here are state shared by the
 * grids' handlers.
 */
#include "mainwindow/import/import_screen.h"

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "controls/tb_button.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "mainwindow/import/import_screen_parts.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <cmath>

#include <QtGui/QPainter>
#include <array>

namespace Import_Screen {

namespace Parts {

// The accessors below all go through this one, so the main window must exist before any of them is
// used.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

const Import_Ui &Ui()
{
    return Form().Ui().Import;
}

TBCanvas &Toolbar()
{
    return *Form().Ui().Import.Import_Toolbar;
}

QProgressBar &Progress_Bar()
{
    return *Form().Ui().Import.DLProgressBar;
}

Layout::TextArea &Message_Area()
{
    return *Form().Ui().Import.txtImportMsg;
}

bool Striped_Background(Layout::Event &e)
{
    const auto *list = e.As<ListBox>();
    // The event can name a row past the last one; such a row is left to the list.
    if (!list || e.Row >= list->ListCount())
        return false;
    ListBoxGraphics &g = *e.Cell_Graphics;
    // Rows are counted from 0, so the first row is white and the second one tinted.
    g.ForeColor = Colour(e.Row % 2 == 0 ? 0xFFFFFFu : 0xE8EFF7u);
    g.FillRect(0, 0, g.Width(), g.Height());
    // The list paints a selected row itself, with its highlight over the stripe.
    return !list->Selected(e.Row);
}

bool Regular_Text(Layout::Event &e)
{
    // List_Font makes these lists bold; this sets the text of each cell back to regular.
    e.Cell_Graphics->Bold = false;
    return false;
}

// Resets only what the user sees. The row numbers stay, so a caller that abandons the choice for
// good must set them to -1 itself.
void Close_Choice()
{
    Ui().btnImportCancel->setEnabled(false);
    Ui().btnImportConfirm->setEnabled(false);
    Message_Area().SetText(QString());
}

// Uses the selected archive or, if none is selected, the only one there is. With no archives it
// returns false silently, and with several it asks the user to select. The file name is written
// only when the result is true.
bool Chosen_Archive(QString &fileName)
{
    ListBox &archives = *Ui().ProjFileList;
    if (archives.ListIndex() < 0) {
        if (archives.ListCount() == 0)
            return false;
        if (archives.ListCount() > 1) {
            Messages::Show(QStringLiteral("More than 1 Projections File available.  Please Select a File."));
            return false;
        }
        // Exactly one archive is left at this point, so it is selected and CellTag below gets a
        // valid row.
        archives.SetListIndex(0);
    }
    fileName = archives.CellTag(archives.ListIndex(), 1).toString();
    return true;
}

} // namespace Parts

using namespace Parts;

namespace {

// ------------------------------------------------------------------ set-up

// Writes settings of the records' form ("FontSize=12; Bold=false") to a control.
void Apply(QWidget &control, const QString &settings)
{
    const auto *entry = Form().Controls().Entry_Of(&control);
    // The entry supplies the type by which the settings are applied, so a control the window has
    // not registered cannot be styled.
    if (!entry)
        throw Missing_Control("a control of the import page is not the window's");
    for (const Layout::Setting &s : Layout::Parse_Settings(settings))
        Layout::Apply_Setting(&control, entry->Type, s);
}

// Which of its place and size the set-up writes for a control.
enum Writes { Left_Top = 0, Width = 1, Height = 2, All = Width | Height };

// The widths also fix the number of columns. Headings and alignments are pairs of column number
// and value, so only the columns that need one are named.
struct Columns {
    const char *Widths;
    std::vector<std::pair<int, const char *>> Headings;
    std::vector<std::pair<int, int>> Alignments;
};

void Set_Columns(ListBox &list, const Columns &c)
{
    // One more than the commas: "0,75%,25%" has two and gives three columns.
    const int count = int(QString::fromLatin1(c.Widths).count(QLatin1Char(',')) + 1);
    list.SetColumnCount(count);
    list.SetColumnWidths(QString::fromLatin1(c.Widths));
    // Sorting is off in these lists because other code keeps row numbers across events.
    for (int column = 0; column < count; ++column)
        list.SetHeaderType(column, ListBox::HeaderNotSortable);
    for (const auto &[column, heading] : c.Headings)
        list.SetHeading(column, QString::fromLatin1(heading));
    for (const auto &[column, alignment] : c.Alignments)
        list.SetColumnAlignment(column, alignment);
}

ListBox &As_List(QWidget &control)
{
    // The cast gives null for any other kind of control, so this may be used only in table rows
    // whose control is a ListBox.
    return *qobject_cast<ListBox *>(&control);
}

// A control of the screen as a table can hold it.
template <auto Member> QWidget *Of(const Import_Ui &ui)
{
    // Each member becomes a function of the same signature, so controls of different classes fit
    // in one table. The control is looked up when the function is called, not when the table is
    // built.
    return ui.*Member;
}

// One row of the set-up table. Left and top are written for every control, while Written says
// whether the width and height in Place count too.
struct Placement {
    QWidget *(*Control)(const Import_Ui &ui);
    const char *Font; // settings of the records' form, written first
    QRect Place;      // window coordinates; a width or height it does not write is 0
    int Written;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*Rest)(QWidget &control); // the other settings, after the place
};

const char *const List_Font = "FontName=\"System\"; FontSize=11; Bold=true";
const char *const Button_Font = "FontName=\"System\"; FontSize=12; Bold=false";

void Nothing_More(QWidget &) {}
// For Confirm and Cancel, which stay off until Open_Choice has a complete match to offer.
void Disabled(QWidget &control)
{
    control.setEnabled(false);
}

// In the set-up's order; places in window coordinates.
const Placement Placements[] = {
    {Of<&Import_Ui::Import_Rect>, "", Layout::Placed::Import::Import_Rect, All, Nothing_More},
    {Of<&Import_Ui::Server_FileList_Grid>, List_Font, Layout::Placed::Import::Server_FileList_Grid, All,
     [](QWidget &c) {
         Set_Columns(As_List(c), {"0,200", {{1, "Norvesk Server"}}, {}});
     }},
    {Of<&Import_Ui::btnImportDelete>, Button_Font, Layout::Placed::Import::btnImportDelete, All,
     Nothing_More},
    {Of<&Import_Ui::ProjFileList>, List_Font, Layout::Placed::Import::ProjFileList, All,
     [](QWidget &c) {
         // Column 0 has no width; the label goes into column 1, as Fill_Projections_List adds its
         // rows.
         Set_Columns(As_List(c), {"0,200", {{1, "Ready to Import"}}, {}});
     }},
    {Of<&Import_Ui::btnDeleteAll>, Button_Font, Layout::Placed::Import::btnDeleteAll, All, Nothing_More},
    {Of<&Import_Ui::Label13>, "FontName=\"Arial\"; FontSize=12; Bold=true", Layout::Placed::Import::Label13,
     Left_Top, Nothing_More},
    {Of<&Import_Ui::DLProgressBar>, "", Layout::Placed::Import::DLProgressBar, Width,
     [](QWidget &c) {
         auto &bar = static_cast<QProgressBar &>(c);
         bar.setRange(0, 100);
         bar.setValue(0);
     }},
    {Of<&Import_Ui::btnAltDownload1>, Button_Font, Layout::Placed::Import::btnAltDownload1, All,
     Nothing_More},
    {Of<&Import_Ui::btnAltDownload2>, Button_Font, Layout::Placed::Import::btnAltDownload2, All,
     Nothing_More},
    {Of<&Import_Ui::Import_Grid>, List_Font, Layout::Placed::Import::Import_Grid, Left_Top,
     [](QWidget &c) {
         // Setup_Import_Grid sets other widths on this same grid, with the team in column 3, so
         // whichever runs last decides the widths that Fill_Import_Grid keeps.
         Set_Columns(As_List(c),
                     {"0,0,75%,0,0,0,0,25%", {{2, "Player"}, {7, "NBA"}}, {{7, ListBox::AlignCenter}}});
     }},
    {Of<&Import_Ui::btnAddAsNew>, "FontName=\"Arial\"; FontSize=0; Bold=false",
     Layout::Placed::Import::btnAddAsNew, Width, Nothing_More},
    {Of<&Import_Ui::Resolve_Grid>, List_Font, Layout::Placed::Import::Resolve_Grid, Height,
     [](QWidget &c) {
         // The hidden column 0 is where Fill_Candidates stores the player index.
         Set_Columns(As_List(c), {"0,75%,25%",
                                  {{1, "Or Match to Existing"}, {2, "NBA"}},
                                  {{1, ListBox::AlignLeft}, {2, ListBox::AlignCenter}}});
     }},
    {Of<&Import_Ui::chkShowAll>, Button_Font, Layout::Placed::Import::chkShowAll, Left_Top,
     [](QWidget &c) { static_cast<QCheckBox &>(c).setChecked(false); }},
    {Of<&Import_Ui::NoImport_Grid>, List_Font, Layout::Placed::Import::NoImport_Grid, Width,
     [](QWidget &c) {
         Set_Columns(As_List(c),
                     {"0,65%,20%,*",
                      {{0, " "}, {1, "Edited, will not Update"}, {2, "NBA"}, {3, "Skip"}},
                      {{1, ListBox::AlignLeft}, {2, ListBox::AlignCenter}, {3, ListBox::AlignCenter}}});
         // Fill_NoImport_Grid ticks this column, so it has to be a check box column.
         As_List(c).SetColumnType(3, ListBox::TypeCheckBox);
     }},
    {Of<&Import_Ui::btnImportConfirm>, "FontName=\"System\"; FontSize=12; Bold=true",
     Layout::Placed::Import::btnImportConfirm, All, Disabled},
    {Of<&Import_Ui::btnImportCancel>, Button_Font, Layout::Placed::Import::btnImportCancel, All, Disabled},
    {Of<&Import_Ui::txtImportMsg>, "FontName=\"Arial\"; FontSize=12; Bold=false",
     Layout::Placed::Import::txtImportMsg, All,
     [](QWidget &c) { static_cast<Layout::TextArea &>(c).SetText(QString()); }},
    {Of<&Import_Ui::btnResetImport>, Button_Font, Layout::Placed::Import::btnResetImport, All, Nothing_More},
};

void Setup_Control(const Placement &p)
{
    QWidget &control = *p.Control(Ui());
    // The font comes before the sizes are read, so a width or height the table does not give is
    // the one the control has with its font applied.
    if (*p.Font)
        Apply(control, QString::fromLatin1(p.Font));
    // Places are in window coordinates but setGeometry counts from the parent. With the parent at
    // 200, a place at 210 becomes 10. mapTo needs the control's parent to lie within the window's
    // content.
    const QPoint origin = control.parentWidget()->mapTo(Form().Content(), QPoint(0, 0));
    // A size the table does not write is 0 in Place, so it must come from the control or the
    // control would collapse.
    const int width = (p.Written & Width) ? p.Place.width() : control.width();
    const int height = (p.Written & Height) ? p.Place.height() : control.height();
    control.setGeometry(p.Place.left() - origin.x(), p.Place.top() - origin.y(), width, height);
    // Last, so that columns and values are set on a control that already has its final size.
    p.Rest(control);
}

// ------------------------------------------------------------------ frame

void BackCanvasImport_Paint(Layout::Event &e)
{
    const auto &settings = Variables_Module::Program_Settings;
    // The settings may not be there yet when the page is painted; a default colour then fills it.
    const Colour background = settings ? settings->Background : Colour();
    e.Graphics->fillRect(0, 0, e.Control->width(), e.Control->height(), background.ToQColor());
}

void Import_Rect_Open(Layout::Event &e)
{
    auto &frame = *e.As<Layout::Rectangle>();
    // Both edge colours are the same, which gives a flat border without a raised look.
    frame.SetTopLeftColor(Colour(0x505050));
    frame.SetBottomRightColor(Colour(0x505050));
}

// ------------------------------------------------------------------ toolbar

struct Step_Item {
    // The button's index in the toolbar. Positions 2 and 5 have no step and become the gaps
    // between the groups.
    int Position;
    const char *Caption;
    const char *Key;
    const char *Stem;   // the status pictures: <Stem>32.png, <Stem>OK64.png, ...
    const char *Paired; // the pair of set 3: <Paired>_LG and <Paired>_SM
};

const std::array<Step_Item, 5> Step_Items{{
    {0, " 1.  Connect", "ToolConnect", "plug", "plug"},
    {1, " 2.  Download", "ToolDownload", "cloud_download", "cloud"},
    {3, " 3.  Stats", "ToolImportStats", "basketball", "basketball"},
    {4, " 4.  Transacts", "ToolImportTransacts", "newspaper", "newspaper"},
    {6, " 5.  Process", "ToolProcess", "refresh", "refresh"},
}};

const Step_Item *Item_At(int position)
{
    for (const Step_Item &item : Step_Items)
        if (item.Position == position)
            return &item;
    // Null marks a gap; Create_Toolbar_Import and Mark_Picture both test for it.
    return nullptr;
}

bool Hi_Dpi()
{
    const auto &settings = Variables_Module::Program_Settings;
    // Without settings the answer is false, which leads to the 32 pictures.
    return settings && settings->isHiDPI;
}

void Import_Toolbar_Open(Layout::Event &e)
{
    TBCanvas &toolbar = *e.As<TBCanvas>();
    toolbar.SelectedColor = Colour(0xBFC8D1);
    toolbar.TextFont = QStringLiteral("Arial");
    toolbar.TextSize = int(std::lround(Layout::Font_Points(12)));
    // Set 3 is the one with separate large and small pictures.
    Create_Toolbar_Import(3);
    toolbar.SetInitialValue(-1);
}

} // namespace

Screen_Handlers Handlers()
{
    const QString unhandled;
    Screen_Handlers all = {
        {QStringLiteral("BackCanvasImport_Paint"), Method(unhandled, BackCanvasImport_Paint)},
        {QStringLiteral("Import_Rect_Open"), Method(unhandled, Import_Rect_Open)},
        {QStringLiteral("Import_Toolbar_Open"),
         Method(QStringLiteral("Main_Form.Import_Toolbar.Open"), Import_Toolbar_Open)},
        {QStringLiteral("Import_Toolbar_Action"),
         Method(unhandled, [](Layout::Event &e) { Import_Toolbar_Action(e.Text); })},
    };
    // Each part is a copy because the elements of an initializer list are const; moving the
    // entries out of that copy is then possible.
    for (Screen_Handlers part : {Resolve_Handlers(), List_Handlers(), Download_Handlers()})
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return all;
}

// Shared by the handlers of both grids and of the archive list, which write -1 for no row.
int64_t intRowImport = 0;
int64_t intRowResolve = 0;

void Setup_Import_Screen()
{
    intRowImport = 0;
    intRowResolve = 0;
    // The table's order is the order of set-up.
    for (const Placement &p : Placements)
        Setup_Control(p);
}

void Create_Toolbar_Import(int64_t iconSet)
{
    // An unknown set leaves the toolbar as it is.
    if (iconSet < 1 || iconSet > 3)
        return;
    TBCanvas &toolbar = Toolbar();
    // The loop runs over positions and not over steps, so that each button's index equals its
    // position, which Set_Mark relies on.
    for (int position = 0; position <= 6; ++position) {
        const Step_Item *item = Item_At(position);
        if (!item) {
            // A gap gets an empty button, so the steps after it keep their numbers.
            toolbar.CreateButton(QString(), QString(), QString(), QImage(), QImage(), false, true, nullptr,
                                 0);
            continue;
        }
        QString large = QString::fromLatin1(item->Stem) +
                        (iconSet == 1 ? QStringLiteral("32.png") : QStringLiteral("64.png"));
        // Sets 1 and 2 use one picture for both sizes: "plug" becomes plug32.png in set 1 and
        // plug64.png in set 2. Set 3 replaces them with plug_LG and plug_SM.
        QString small = large;
        if (iconSet == 3) {
            large = QString::fromLatin1(item->Paired) + QStringLiteral("_LG");
            small = QString::fromLatin1(item->Paired) + QStringLiteral("_SM");
        }
        toolbar.CreateButton(QString::fromLatin1(item->Caption), QString::fromLatin1(item->Key), QString(),
                             Toolbar_Icons::Picture(large), Toolbar_Icons::Picture(small), true, true,
                             nullptr, 0);
    }
}

QString Mark_Picture(int position, Mark mark, bool hiDpi)
{
    const Step_Item *item = Item_At(position);
    // A gap has no picture, so its name is empty.
    if (!item)
        return QString();
    // The mark's value is the index here, so the order of the Mark values must stay plain, OK,
    // error. Position 1 with the OK mark and hiDpi gives cloud_downloadOK64.png.
    static const char *const suffixes[] = {"", "OK", "Error"};
    return QString::fromLatin1(item->Stem) + QString::fromLatin1(suffixes[int(mark)]) +
           (hiDpi ? QStringLiteral("64.png") : QStringLiteral("32.png"));
}

void Set_Mark(int position, Mark mark)
{
    TBButton &button = *Toolbar().Button.at(size_t(position));
    const QImage picture = Toolbar_Icons::Picture(Mark_Picture(position, mark, Hi_Dpi()));
    // Both icons are replaced, so the mark shows whichever size the toolbar draws.
    button.SetSmallIcon(picture);
    button.Icon = picture;
}

void Reset_Import_Icons()
{
    for (const Step_Item &item : Step_Items)
        Set_Mark(item.Position, Mark::Plain);
    // repaint() draws at once instead of waiting for the event loop, and one call after the loop
    // covers all the steps.
    Toolbar().repaint();
}

} // namespace Import_Screen
