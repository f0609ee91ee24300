// The draft screen's mode bar: a two-row list whose every cell is a push
// button. It keeps no state of its own besides captions and tags: each cell's
// look is worked out from the shared state whenever it is painted, so whoever
// changes that state only repaints the bar.
#include "mainwindow/draft/draft_frame.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QFontMetrics>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace Draft_Screen {

namespace {

constexpr Colour Unlit{0xE8E6E4};
constexpr Colour Border{0x606060};
constexpr Colour White{0xFFFFFF};
constexpr Colour Black{0x000000};

// Group closes a cell on all sides and starts a block. Inner has no left line, since its left
// neighbour's right line serves. Tall joins the two rows into one button with no line between
// them. Spacer draws nothing.
enum class Border_Class { Group, Inner, Tall, Spacer };

// One column of the bar: the captions and tags of its two rows (nullptr: the
// build leaves that caption or tag alone) and its border class.
struct Column_Def {
    const char *Caption0;
    const char *Tag0;
    const char *Caption1;
    const char *Tag1;
    // Spacer also decides the fill: the background paint gives such a column the screen's
    // background instead of a button colour.
    Border_Class Borders;
};

using B = Border_Class;
// Flag cells get their tags only: their captions are the flags' names.
constexpr std::array<Column_Def, 35> Columns = {{
    {"Pool", "pool", "Active", "active", B::Group},
    {"+FA", "fa", "Inact", "dl", B::Inner},
    {"(15R)", "15r", "Dev", "aaa", B::Inner},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {nullptr, "flag01", nullptr, "flag11", B::Group},
    {nullptr, "flag02", nullptr, "flag12", B::Inner},
    {nullptr, "flag03", nullptr, "flag13", B::Inner},
    {nullptr, "flag04", nullptr, "flag14", B::Inner},
    {nullptr, "flag05", nullptr, "flag15", B::Inner},
    {"No Flags", "allFlags", "Filter", "modeFilter", B::Group},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"Find", "findPlayer", "Player", "findPlayer", B::Tall},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"Auction", "griddedView", "Grid", "griddedView", B::Tall},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"Cheat", "cheatsheet", "Sheet", "cheatsheet", B::Tall},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"PG", "pg", "SF", "sf", B::Group},
    {"G", "g", "F", "f", B::Inner},
    {"SG", "sg", "PF", "pf", B::Inner},
    {"CT", "ct", "ALL", "all", B::Group},
    {"Top 500", "top500", "", "", B::Group},
    {"", "", "", "", B::Spacer},
    {"", "", "", "", B::Spacer},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"", "", "", "", B::Spacer},
    {"", "", "", "", B::Spacer},
    {"ADP", "adp", "ADP Rd", "adpPick", B::Group},
    {"VBD", "vbd", "FPTS", "fpts", B::Inner},
    {"RAW", "raw", "RANK", "rankMode", B::Inner},
    {"Val$", "trueValue", "Inf$", "infValue", B::Inner},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"Tiers", "showTiers", "Set", "setTiers", B::Group},
    {nullptr, nullptr, nullptr, nullptr, B::Spacer},
    {"Log", "log", "Budget", "budget", B::Group},
}};

// One width for each entry of Columns, in the same order. Columns 23 to 26 have zero width: they
// take no room but keep the numbers of the columns after them, on which Button_Rule and the mouse
// code depend.
const char *const Column_Widths =
    "44*,40*,40*,8*,54*,54*,54*,54*,54*,58*,8*,48*,8*,48*,8*,48*,8*,28*,28*,28*,"
    "28*,44*,8*,0,0,0,0,40*,40*,40*,40*,8*,35*,8*,35*";

bool Is_Flag_Column(int column)
{
    return column >= 4 && column <= 8;
}

// The flag a flag cell stands for: row 0 flags 1 to 5, row 1 flags 6 to 10.
int Flag_Of(int row, int column)
{
    // Column 4 gives flags 1 and 6, column 8 gives flags 5 and 10. The result has meaning only
    // where Is_Flag_Column holds.
    return row == 0 ? column - 3 : column + 2;
}

// The list is indexed by the flag number itself, so the bar uses entries 1 to 10 and does not read
// entry 0.
bool Flag_On(int flag)
{
    return Global_Module::Flags_Selected.at(size_t(flag));
}

// Throws when the settings do not exist yet, so a paint that comes too early ends in an exception
// and not in a null dereference.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

// Whether a button other than a flag cell is lit, and its lit fill.
struct Lit_Rule {
    bool Lit = false;
    Colour Fill;
};

// Works out a button's state from the league, the settings and the position flag at the moment of
// the call; nothing is cached. A column without a case is unlit, and so is a cell whose rule
// demands the other row. The case numbers are indexes into Columns.
Lit_Rule Button_Rule(int row, int column)
{
    const LeagueClass &league = Engine_Support::League();
    const ProgramSettingsClass &s = Settings();
    const Colour blue = s.ColorBlueHighlight;
    const Colour green = s.ColorGreenHighlight;
    const int64_t view = league.Draft_Grid_Type;
    const int64_t position = Global_Module::Position_Draft_Flag;
    const int64_t shown = league.Draft_Display_Flag;
    switch (column) {
    case 0:
        return row == 0 ? Lit_Rule{league.Selected_Pool != 37, blue}
                        : Lit_Rule{league.Draft_Show_Regular, green};
    case 1:
        return {row == 0 ? league.Draft_Show_FA : league.Draft_Show_DL, green};
    case 2:
        return row == 0 ? Lit_Rule{league.Draft_Show_12_Man, Colour(0x808080)}
                        : Lit_Rule{league.Draft_Show_AAA, green};
    case 9:
        // Only the lower cell, "Filter", can light; "No Flags" above it stays unlit.
        return {row == 1 && league.Draft_Filter_Flags, Colour(0xC00000)};
    case 13:
        // There is no row test for columns 13 and 15, so both halves of a tall button light
        // together.
        return {view == 9, blue};
    case 15:
        return {view == 1, blue};
    case 17:
    case 18:
    case 19:
        // The upper row stands for positions 1 to 3 and the lower for 4 to 6: column 18 matches 2
        // above (18 - 16) and 5 below (18 - 13). Column 20 continues with 7 and 8, so a single
        // position value lights at most one of these cells.
        return {position == (row == 0 ? column - 16 : column - 13), blue};
    case 20:
        return {position == (row == 0 ? 7 : 8), blue};
    case 21:
        return {row == 0 && view == 3, blue};
    case 27:
        // Columns 27 to 30 share one display number, so at most one of their eight cells is lit.
        // The numbers do not follow the order of the cells, and a value with no cell, such as 8,
        // lights none.
        return {shown == (row == 0 ? 3 : 4), blue};
    case 28:
        return {shown == (row == 0 ? 6 : 5), blue};
    case 29:
        return {shown == (row == 0 ? 9 : 7), blue};
    case 30:
        return {shown == (row == 0 ? 1 : 2), blue};
    case 32:
        return {row == 0 && league.Draft_Show_Tiers, green};
    case 34:
        // Comparing the toggle with the row makes the two cells opposites: true lights "Log" in
        // row 0, false lights "Budget" in row 1.
        return {league.Draft_Log_Toggle == (row == 0), blue};
    default:
        return {};
    }
}

// Lowers the whole text, then raises a letter that starts it or follows a space: "MY FLAG" becomes
// "My Flag". Other characters do not start a word, so "1ST PICK" becomes "1st Pick".
QString Title_Case(const QString &text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar &c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c.isSpace();
    }
    return out;
}

// Lines run along the inside edges of the cell. Where the rows meet, the upper cell's bottom line
// serves both, so a lower Group or Inner cell draws no top line.
void Draw_Borders(ListBoxGraphics &g, int row, Border_Class borders)
{
    const int w = g.Width();
    const int h = g.Height();
    g.ForeColor = Border;
    auto top = [&] { g.DrawLine(0, 0, w, 0); };
    auto bottom = [&] { g.DrawLine(0, h - 1, w, h - 1); };
    auto right = [&] { g.DrawLine(w - 1, 0, w - 1, h - 1); };
    auto left = [&] { g.DrawLine(0, 0, 0, h - 1); };
    switch (borders) {
    case Border_Class::Group:
        if (row == 0) {
            g.DrawRect(0, 0, w, h);
        } else {
            g.DrawLine(0, 0, 0, h);
            bottom();
            right();
        }
        break;
    case Border_Class::Inner:
        if (row == 0)
            top();
        bottom();
        right();
        break;
    case Border_Class::Tall:
        if (row == 0)
            top();
        else
            bottom();
        left();
        right();
        break;
    case Border_Class::Spacer:
        break;
    }
}

// A flag cell: its marker fill while the flag is on, and its hot-key digit.
void Paint_Flag_Cell(ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    const int flag = Flag_Of(row, column);
    const bool on = Flag_On(flag);
    // The marker colours are indexed by flag number, as the flags themselves are.
    const Colour marker = Variables_Module::DraftMarkerColors.at(size_t(flag));
    g.ForeColor = Unlit;
    g.FillRect(0, 0, w, h);
    Colour digit = Black;
    // The two rows show a lit flag differently. Flags 1 to 5 get the marker colour as fill with a
    // white digit, flag 6 the marker colour with a black digit, and flags 7 to 10 a white fill
    // with the digit in the marker colour. Draft_Filter_Look picks its fills by the same rule, so
    // the two must change together.
    if (row == 0) {
        g.ForeColor = marker;
        if (on)
            g.FillRect(0, 1, w, h - 1);
        digit = on ? White : Black;
    } else if (flag == 6) {
        g.ForeColor = marker;
        if (on)
            g.FillRect(0, 0, w, h - 1);
    } else {
        g.ForeColor = White;
        if (on)
            g.FillRect(0, 0, w, h - 1);
        digit = on ? marker : Black;
    }
    if (!Engine_Support::League().Draft_Show_Flag_Hotkeys)
        return;
    // Kept and put back after the digit is drawn, so that its font and size do not carry over to
    // later drawing with the same graphics object.
    const double size = g.TextSize;
    const QString font = g.TextFont;
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = Layout::Font_Points(10);
    g.ForeColor = digit;
    // The remainder makes flag 10 show as 0. The digit starts eight pixels from the right edge,
    // the strip that Hold_Mode_Bar_Captions reserves.
    g.DrawString(QString::number(flag % 10), w - 8, row == 0 ? 9 : 8);
    g.TextSize = size;
    g.TextFont = font;
}

// Fills first and draws the borders last, because a fill covers the whole cell and would wipe them
// out. It answers true on each path, including cells outside the bar.
bool Draft_Filter_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    g.Bold = false;
    // The bar is exactly two rows of 35 columns; anything beyond shows the screen's background.
    if (row > 1 || column < 0 || column >= int(Columns.size())) {
        g.ForeColor = Settings().Background;
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    }
    if (Is_Flag_Column(column)) {
        Paint_Flag_Cell(g, row, column);
    } else {
        // Spacers are picked out before the look is asked for, as Draft_Filter_Look would give
        // them the unlit button colour.
        g.ForeColor = Columns[size_t(column)].Borders == Border_Class::Spacer
                          ? Settings().Background
                          : Draft_Filter_Look(row, column).Fill;
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    Draw_Borders(g, row, Columns[size_t(column)].Borders);
    return true;
}

// Sets the caption's colour and style for a cell and answers false. Black is the default, used
// where the look names no caption colour.
bool Draft_Filter_Grid_CellTextPaint(ListBox &bar, ListBoxGraphics &g, int row, int column)
{
    if (row > 1 || column < 0 || column >= int(Columns.size()))
        return false;
    g.Bold = false;
    g.ForeColor = Black;
    const Mode_Bar_Look look = Draft_Filter_Look(row, column);
    if (look.Caption)
        g.ForeColor = *look.Caption;
    // This cell is flag 10, which shows that it is on by an underline as well as by its fill.
    if (row == 1 && column == 8)
        g.Underline = Flag_On(10);
    if (row == 1 && column == 7) {
        // Written only when the case differs: setting a caption repaints the cell.
        const QString caption = bar.Cell(1, 7);
        // This cell is flag 9, which shows its state by letter case: "ABC list" reads "ABC LIST"
        // while on and "Abc List" while off. The caption itself is rewritten, so its first
        // spelling is not kept.
        const QString wanted = Flag_On(9) ? caption.toUpper() : Title_Case(caption);
        if (wanted != caption)
            bar.SetCell(1, 7, wanted);
    }
    return false;
}

// The column numbers are written out here, as they are in Button_Rule and Is_Flag_Column. A column
// inserted into Columns means renumbering all three.
void Draft_Filter_Grid_MouseMove(ListBox &bar, int x, int y)
{
    const int column = bar.ColumnFromXY(x, y);
    const bool arrow = column < 0 || column == 3 || column == 10 || column == 12 || column == 14 ||
                       column == 16 || column == 24 || column == 33 || column >= int(Columns.size());
    bar.SetMouseCursor(arrow ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

} // namespace

// Neither the form nor the list is checked, so the main form and its controls must exist before
// the first call.
ListBox &Mode_Bar()
{
    return *Main_Form::Instance()->Ui().Draft.Draft_Filter_Grid;
}

// Gives a cell's fill, lit state and caption colour, for flags and buttons alike. Row and column
// are not checked here; the paint functions test them against the bar's size first. An unset
// Caption means that the default colour applies.
Mode_Bar_Look Draft_Filter_Look(int row, int column)
{
    Mode_Bar_Look look;
    if (Is_Flag_Column(column)) {
        const int flag = Flag_Of(row, column);
        look.Lit = Flag_On(flag);
        const Colour marker = Variables_Module::DraftMarkerColors.at(size_t(flag));
        look.Fill = look.Lit ? (row == 0 || flag == 6 ? marker : White) : Unlit;
        // Lit flags 9 and 10 get no caption colour: their letter case and underline mark them
        // instead.
        if (look.Lit) {
            if (row == 0)
                look.Caption = White;
            else if (flag == 6)
                look.Caption = Colour(0x101010);
            else if (flag == 7)
                look.Caption = Colour(0x0000BB);
            else if (flag == 8)
                look.Caption = Colour(0xBB0000);
        }
        return look;
    }
    const Lit_Rule rule = Button_Rule(row, column);
    look.Lit = rule.Lit;
    look.Fill = rule.Lit ? rule.Fill : Unlit;
    if (rule.Lit)
        look.Caption = column == 9 ? Colour(0xF0F0F0) : White;
    // "Pool", "Find" and "Player" read black while unlit too.
    if ((column == 0 && row == 0 && !rule.Lit) || column == 11)
        look.Caption = Black;
    return look;
}

// Builds the bar from Columns. Old rows are removed first, so a second call rebuilds the bar
// instead of adding to it. An exception ends in an error message and does not reach the caller,
// which may then be left with a partly built bar.
void Setup_Draft_Filter_Grid()
{
    try {
        ListBox &bar = Mode_Bar();
        bar.SetTextFont(QStringLiteral("Arial"));
        bar.SetTextSize(Layout::Font_Points(11));
        bar.SetColumnCount(int(Columns.size()));
        bar.SetHasBorder(false);
        // This drops the flag names too, and the loop below has no captions for columns 4 to 8, so
        // the names must be set again after each build.
        bar.DeleteAllRows();
        bar.AddRow(QStringList());
        bar.AddRow(QStringList());
        bar.SetDefaultRowHeight(17);
        bar.resize(bar.width(), Layout::Placed::Draft_Mode_Bar_Height);
        bar.SetColumnWidths(QString::fromLatin1(Column_Widths));
        for (int column = 0; column < int(Columns.size()); ++column) {
            bar.SetColumnAlignment(column, ListBox::AlignCenter);
            const Column_Def &def = Columns[size_t(column)];
            if (def.Caption0)
                bar.SetCell(0, column, QString::fromLatin1(def.Caption0));
            if (def.Tag0)
                bar.SetCellTag(0, column, QString::fromLatin1(def.Tag0));
            if (def.Caption1)
                bar.SetCell(1, column, QString::fromLatin1(def.Caption1));
            if (def.Tag1)
                bar.SetCellTag(1, column, QString::fromLatin1(def.Tag1));
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Draft_Filter_Grid"));
    }
}

// Gives each column a minimum width that fits the wider of its two captions plus padding on both
// sides. It measures the present captions in the present font, so it has to run again after either
// changes. Flag columns get 16 pixels more: the captions are centred, so the digit's eight pixels
// must be left free on both sides.
void Hold_Mode_Bar_Captions()
{
    ListBox &bar = Mode_Bar();
    const QFontMetrics metrics(bar.CellFont());
    // Both limits apply, so a bar with fewer columns than the table is measured as far as it goes.
    for (int column = 0; column < bar.ColumnCount() && column < int(Columns.size()); ++column) {
        int need = 0;
        for (int row = 0; row < std::min(bar.ListCount(), 2); ++row) {
            const QString caption = bar.Cell(row, column);
            if (!caption.isEmpty())
                need = std::max(need, metrics.horizontalAdvance(caption) + 2 * ListBox::Text_Padding);
        }
        // A flag's hot-key digit stands in the cell's right eight pixels.
        if (need > 0 && Is_Flag_Column(column))
            need += 2 * 8;
        // A column without captions has a need of 0, which lifts a minimum set earlier. An
        // unchanged width is not set again.
        if (bar.ColumnMinWidth(column) != need)
            bar.SetColumnMinWidth(column, need);
    }
}

// Asks for a repaint and changes no data, so new figures must be in place before the call.
void Update_Money_Grid()
{
    Main_Form::Instance()->Ui().Draft.Draft_Money_Grid->Refresh();
}

// Answer wraps the lambdas that return a boolean, Method the one that returns nothing. The two
// paint entries dereference the event's Cell_Graphics unchecked, so they can serve only events
// that carry one.
Screen_Handlers Mode_Bar_Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    return {
        {QStringLiteral("Draft_Filter_Grid_CellBackgroundPaint"),
         Answer(unhandled,
                [](Event &e) {
                    return Draft_Filter_Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Row, e.Column);
                })},
        {QStringLiteral("Draft_Filter_Grid_CellTextPaint"), Answer(unhandled,
                                                                   [](Event &e) {
                                                                       return Draft_Filter_Grid_CellTextPaint(
                                                                           *e.As<ListBox>(), *e.Cell_Graphics,
                                                                           e.Row, e.Column);
                                                                   })},
        {QStringLiteral("Draft_Filter_Grid_MouseMove"),
         Method(unhandled, [](Event &e) { Draft_Filter_Grid_MouseMove(*e.As<ListBox>(), e.X, e.Y); })},
        {QStringLiteral("Draft_Filter_Grid_MouseDown"),
         Answer(unhandled, [](Event &e) { return Draft_Filter_Grid_MouseDown(e.X, e.Y); })},
    };
}

} // namespace Draft_Screen
