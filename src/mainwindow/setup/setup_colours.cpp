// The colours page: the program's display colours (the screens' backdrop, the
// roster statuses, the tiers and the player editor's highlight and current
// cell), composed with the colour wheel, the sliders or a default, and set.

#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box.h"
#include "controls/list_box_editor.h"
#include "app/message_service.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

namespace Setup_Screen {

namespace {

// One line of the grid: the caption shown, the key its colour is stored under in the settings
// database, and the colour offered in the Default column as 0xRRGGBB.
struct Colour_Row {
    const char *Caption;
    const char *Key;
    uint32_t Default;
};
// The position in this table decides which setting a row changes, because Setting_Of works from
// the row number alone. Rows 1 to 8 are the roster statuses and rows 9 to 16 the tiers, so an
// entry moved or inserted needs matching changes in Setting_Of, in the row constants and in the
// dividing lines of Color_Grid_Open.
const Colour_Row Colour_Rows[] = {
    {"Background", "BackgroundColor", 0xB4A894},
    {"Keeper", "KeeperColor", 0xC0CAD4},
    {"Bought", "BoughtColor", 0xDEE5EC},
    {"Topper", "ToppersColor", 0xCCCCFF},
    {"No Cost", "NoCostColor", 0xFFFFC0},
    {"Bench", "ReserveColor", 0xCCFFCC},
    {"Bench Paid", "ReservePaidColor", 0x94C294},
    {"Reserve", "FarmColor", 0xD2F0FF},
    {"Arbitration", "ArbitrationColor", 0xDCC4C8},
    {"Tier 1", "Tier1Color", 0xFFFFD7},
    {"Tier 2", "Tier2Color", 0xE6E6E6},
    {"Tier 3", "Tier3Color", 0xD7FFD7},
    {"Tier 4", "Tier4Color", 0xD6DAFB},
    {"Tier 5", "Tier5Color", 0xD2D2D2},
    {"Tier 6", "Tier6Color", 0xE0E8FF},
    {"Tier 7", "Tier7Color", 0xE8D8DB},
    {"Tier 8", "Tier8Color", 0xC8DAED},
    {"Row Highlight", "RowHighlightColor", 0xCDCFF3},
    {"Focus Color", "FocusColor", 0x1B84E5},
};
constexpr int Colour_Count = int(std::size(Colour_Rows));
constexpr int Background_Row = 0;
constexpr int Highlight_Row = 17;
constexpr int Focus_Row = 18;
constexpr int Current_Column = 1;
constexpr int Default_Column = 3;
// Fills the part of the grid that lies beyond its rows and columns.
const Colour Grey{0x747474};

ListBox &Colour_Grid()
{
    return *Form().Ui().Setup.Color_Grid;
}

ColorWheel &Wheel()
{
    return *Form().Ui().Setup.Color_Selector;
}

// Where a row's colour lives in Program_Settings.
Colour &Setting_Of(int row)
{
    ProgramSettingsClass &s = Settings();
    if (row == Background_Row)
        return s.Background;
    // The row number is itself the status number: row 5, Bench, is Roster_Status[5]. The result is
    // a reference, so btnSetColor_Action can assign through it.
    if (row <= 8)
        return s.Roster_Status.at(size_t(row));
    // The tiers count from 1: row 9, Tier 1, gives 9 - 8 = 1, and row 16, Tier 8, gives 8.
    if (row <= 16)
        return s.Tier_Colors.at(size_t(row - 8));
    return row == Highlight_Row ? s.RowHighlightColor : s.FocusColor;
}

// Colours are kept in the cell tags as whole numbers and turned back into 32 bits here. A cell
// whose tag has not been set yet reads as 0, so the tags of Fill_Color_Grid must be in place
// before a colour is taken from here.
Colour Tag_Colour(int row, int column)
{
    return Colour(uint32_t(Colour_Grid().CellTag(row, column).toLongLong()));
}

void Fill_Swatch(Colour c)
{
    Form().Ui().Setup.rctSelectedColor->SetFillColor(c);
}

// Moves the sliders to a colour's channels, red first; each one that really
// moves passes its colour on to the wheel.
void Set_Sliders(Colour c)
{
    // A slider already at its value raises no event, so callers fill the swatch themselves instead
    // of relying on Slider_ValueChanged. For 0xB4A894 the three values are 180, 168 and 148.
    Form().Ui().Setup.sldRed->setValue(c.Red());
    Form().Ui().Setup.sldGreen->setValue(c.Green());
    Form().Ui().Setup.sldBlue->setValue(c.Blue());
}

// Builds the rows with their captions and keys; the colours themselves arrive later through
// Fill_Color_Grid. The rows must be added first, since the captions, tags and borders are set on
// existing cells.
void Color_Grid_Open(ListBox &grid)
{
    Set_Grid_Font(grid, QStringLiteral("System"), 12);
    grid.SetDefaultRowHeight(16);
    grid.resize(grid.width(), Layout::Placed::Color_Grid_Height);
    grid.DeleteAllRows();
    for (int r = 0; r < Colour_Count; ++r)
        grid.AddRow(QStringList{QString(), QString(), QString(), QString()});
    // Sorting has to stay off: the row number selects the setting and the default, so a reordered
    // grid would store a colour under the wrong entry.
    for (int c = 0; c < grid.ColumnCount(); ++c)
        grid.SetHeaderType(c, ListBox::HeaderNotSortable);
    grid.SetHeading(0, QStringLiteral(" "));
    grid.SetHeading(Current_Column, QStringLiteral("Current"));
    grid.SetHeading(2, QString());
    grid.SetHeading(Default_Column, QStringLiteral("Default"));
    for (int r = 0; r < Colour_Count; ++r) {
        grid.SetCell(r, 0, QString::fromLatin1(Colour_Rows[r].Caption));
        // The settings key travels with the caption cell; btnSetColor_Action reads it from here
        // when it stores the colour.
        grid.SetCellTag(r, 0, QString::fromLatin1(Colour_Rows[r].Key));
    }
    grid.SetColumnWidths(QStringLiteral("49%, 25%, 2, *"));
    // Lines part the backdrop, the roster statuses, the tiers and the editor's colours.
    for (int r : {0, 8, 16, 18})
        for (int c = 0; c < 4; ++c)
            grid.SetCellBorderBottom(r, c, ListBox::LineThinSolid);
    grid.SetListIndex(0);
}

// Paints the whole cell and answers true, which keeps the grid from laying its own background or
// selection over the colour samples. The selected row is therefore marked in the caption cell
// alone, and the narrow column 2 stays white as a gap between the samples.
bool Color_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    ListBox &grid = Colour_Grid();
    Colour fill = Grey;
    if (row < grid.ListCount() && column <= Default_Column) {
        if (column == 0)
            fill = row == grid.ListIndex() ? Colour(0x1B84E5) : Colour(0xFFFFFF);
        else if (column == Current_Column)
            fill = row == Background_Row ? Settings().Background : Tag_Colour(row, column);
        else if (column == Default_Column)
            fill = Tag_Colour(row, column);
        else
            fill = Colour(0xFFFFFF);
    }
    g.ForeColor = fill;
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

// Sets the pen and leaves the drawing to the grid by answering false. White is needed on the
// selected caption, whose background is painted dark blue.
bool Color_Grid_CellTextPaint(ListBoxGraphics &g, int row, int column)
{
    g.ForeColor = column == 0 && row == Colour_Grid().ListIndex() ? Colour(0xFFFFFF) : Colour(0x000000);
    g.Bold = false;
    return false;
}

// A click loads the row's colour: its current one from the caption or the
// current cell, its default one from the default cell.
void Color_Grid_CellClick(int row, int column)
{
    // Clicks outside the table's rows are ignored, so the tags are read for existing entries
    // alone. A click stores nothing; the settings change in btnSetColor_Action.
    if (row < 0 || row >= Colour_Count)
        return;
    if (column == 0 || column == Current_Column) {
        const Colour c = Tag_Colour(row, Current_Column);
        Set_Sliders(c);
        Fill_Swatch(c);
    } else if (column == Default_Column) {
        const Colour c = Tag_Colour(row, Default_Column);
        Wheel().SetColor(c);
        Set_Sliders(c);
        Fill_Swatch(c);
    }
}

void Color_Selector_ColorSelected(Colour c)
{
    // This is the colour btnSetColor_Action will store, so it is noted before the swatch and the
    // sliders are brought into line with it.
    Form().mColorSelection = c;
    Fill_Swatch(c);
    Set_Sliders(c);
}

// The colour is read from all three sliders, whichever of them moved; the value passed in serves
// just for the text. The label is named by a pointer to a member of Setup_Ui, which lets one
// function serve red, green and blue.
void Slider_ValueChanged(Layout::Label *Setup_Ui::*label, int64_t value)
{
    const Colour c(Form().Ui().Setup.sldRed->value(), Form().Ui().Setup.sldGreen->value(),
                   Form().Ui().Setup.sldBlue->value());
    Fill_Swatch(c);
    Wheel().SetColor(c);
    (Form().Ui().Setup.*label)->setText(QString::number(value));
}

// The backdrop shows at once: the window, the player editor's panels and its chart.
void Show_Background(Colour c)
{
    Main_Form &form = Form();
    Screens().Draw_Editor_Chart();
    // The palette is copied, changed and set again, so its other roles keep their colours.
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, c.ToQColor());
    form.setPalette(palette);
    for (Layout::RoundRectangle *rect :
         {form.Ui().Editor.grpRectEditorFlags, form.Ui().Editor.grpRectEditorGames})
        rect->SetFillColor(c);
    form.update();
    // findChildren goes down through all levels, so nested controls that draw over the backdrop
    // are repainted too. update() merely schedules this, and several requests for one widget can
    // be merged into one paint.
    for (QWidget *child : form.findChildren<QWidget *>())
        child->update();
}

void btnSetColor_Action()
{
    ListBox &grid = Colour_Grid();
    const int row = grid.ListIndex();
    if (row < 0 || row >= Colour_Count)
        return;
    const Colour c = Form().mColorSelection;
    // A colour is in force only once the settings database holds it.
    const Outcome stored = Setup_Module::Save_Single_Setting_Value(grid.CellTag(row, 0).toString(), c);
    // A missing key gets its message here; other failures end the action with no message from this
    // function. In either case the setting, the tag and the screens keep the old colour.
    if (stored == Outcome::Not_Found)
        Messages::DB_Error(QStringLiteral("Main_Form.btnSetColor.Action"));
    if (stored != Outcome::Done)
        return;
    // The setting is assigned before the tag and before Show_Background, because the repaints that
    // follow read the colour back from there.
    Setting_Of(row) = c;
    grid.SetCellTag(row, Current_Column, QVariant::fromValue<qint64>(c.rgb));
    grid.InvalidateCell(row, -1);
    if (row == Background_Row) {
        Show_Background(c);
    } else if (row == Highlight_Row || row == Focus_Row) {
        // The player editor keeps its own copies of these two colours, so they are passed on to it
        // when its grid exists; without one the stored setting is all that changes.
        if (auto *editor = Form().Ui().Editor.Player_Grid) {
            (row == Highlight_Row ? editor->RowHighlightColor : editor->FocusColor) = c;
            editor->Refresh();
        }
    }
}

} // namespace

void Fill_Color_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Color_Grid"), [] {
        ListBox &grid = Colour_Grid();
        // Stops at the rows the grid really has, so a call before Color_Grid_Open has added them
        // sets no tags.
        for (int r = 0; r < Colour_Count && r < grid.ListCount(); ++r) {
            grid.SetCellTag(r, Current_Column, QVariant::fromValue<qint64>(Setting_Of(r).rgb));
            grid.SetCellTag(r, Default_Column, QVariant::fromValue<qint64>(Colour_Rows[r].Default));
        }
        const int row = grid.ListIndex();
        // With no row selected there is no colour to load, and the swatch and the wheel keep what
        // they show.
        if (row < 0)
            return;
        const Colour c = Tag_Colour(row, Current_Column);
        Fill_Swatch(c);
        Wheel().SetColor(c);
        grid.Refresh();
    });
}

void Add_Colour_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("Color_Grid_Open"),
                       Guarded_Void(QStringLiteral("Main_Form.Color_Grid.Open"),
                                    [](Event &e) { Color_Grid_Open(*e.As<ListBox>()); }));
    // The two paint handlers pass their answer straight to the grid: true from the background
    // means the cell is done, false from the text means the grid still has to draw it.
    table.emplace_back(QStringLiteral("Color_Grid_CellBackgroundPaint"), [](Event &e) {
        return Color_Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Row, e.Column);
    });
    table.emplace_back(QStringLiteral("Color_Grid_CellTextPaint"),
                       [](Event &e) { return Color_Grid_CellTextPaint(*e.Cell_Graphics, e.Row, e.Column); });
    table.emplace_back(QStringLiteral("Color_Grid_CellClick"), Guarded(QString(), [](Event &e) {
                           Color_Grid_CellClick(e.Row, e.Column);
                           return false;
                       }));
    table.emplace_back(QStringLiteral("Color_Selector_Open"), Guarded_Void(QString(), [](Event &e) {
                           auto *wheel = e.As<ColorWheel>();
                           wheel->SetFullWheel(false);
                           wheel->SetGreyStrip(false);
                           wheel->SetShowText(false);
                       }));
    // The event carries the chosen colour as a plain number, narrowed here to the 32 bits that
    // Colour takes.
    table.emplace_back(QStringLiteral("Color_Selector_ColorSelected"), Guarded_Void(QString(), [](Event &e) {
                           Color_Selector_ColorSelected(Colour(uint32_t(e.Number)));
                       }));
    table.emplace_back(QStringLiteral("sldRed_ValueChanged"), Guarded_Void(QString(), [](Event &e) {
                           Slider_ValueChanged(&Setup_Ui::lblRed, e.Number);
                       }));
    table.emplace_back(QStringLiteral("sldGreen_ValueChanged"), Guarded_Void(QString(), [](Event &e) {
                           Slider_ValueChanged(&Setup_Ui::lblGreen, e.Number);
                       }));
    table.emplace_back(QStringLiteral("sldBlue_ValueChanged"), Guarded_Void(QString(), [](Event &e) {
                           Slider_ValueChanged(&Setup_Ui::lblBlue, e.Number);
                       }));
    table.emplace_back(
        QStringLiteral("btnSetColor_Action"),
        Guarded_Void(QStringLiteral("Main_Form.btnSetColor.Action"), [](Event &) { btnSetColor_Action(); }));
}

} // namespace Setup_Screen
