// The option strip above the rosters grid: a one-row list of small buttons,
// labels and read-outs. It chooses what the grid shows beside each name, sets
// the selected player's roster status or flag, opens the information, find
// and add-player windows and shows the selected player's statistics.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_roster.h"
#include "data/league_class.h"
#include "engine/league_setting_writers.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

namespace Rosters_Screen {

using namespace Internal;

namespace {

constexpr int Cell_Count = 35;
constexpr Colour Chosen_Green{0x448E44};
constexpr Colour Button_Grey{0xF0F0F0};
constexpr Colour Frame_Grey{0x444444};
constexpr Colour Chosen_Text{0xF8F8F8};
constexpr Colour Stat_Label{0x909090};
constexpr Colour Black{0x000000};

bool Is_Option(int column)
{
    return column >= 0 && column <= 4;
}
bool Is_Status(int column)
{
    return column >= 6 && column <= 14;
}
bool Is_Flag(int column)
{
    return column >= 23 && column <= 25;
}
bool Is_Stat(int column)
{
    return column >= First_Stat_Cell && column < First_Stat_Cell + int(Stat_Cells.size());
}
bool Is_Add(int column)
{
    return column >= 19 && column <= 21;
}
bool Is_Spacer_Or_Label(int column)
{
    return column == 5 || column == 15 || column == 18 || column == 22 || column == 26;
}
// The first cell of each group of buttons: framed all round.
bool Opens_Group(int column)
{
    return column == 0 || column == 6 || column == 16 || column == 19 || column == 23 || column == 27;
}
bool Is_Clickable(int column)
{
    return Is_Option(column) || Is_Status(column) || column == 16 || column == 17 || Is_Add(column) ||
           Is_Flag(column);
}

// Cells 6 to 13 stand for statuses 1 to 8, cell 14 ("U") for 0.
int64_t Status_Of(int column)
{
    return column == 14 ? 0 : column - 5;
}

struct Cell_Setup {
    const char *Caption;
    int Alignment;
    int Offset;
};

// Captions and alignments of cells 0 to 26; the flag cells get their names
// with the league, the stat cells theirs from the selected player.
Cell_Setup Setup_Of(int cell)
{
    static const std::array<const char *, 27> captions = {
        "Salary", "Value",      "Profit", "Gain", "Contract", "Status", "K",     "D",     "T",
        "N",      "R",          "P",      "F",    "A",        "U",      "",      "Info",  "Find",
        "",       "Add Player", "",       "",     "Flags",    nullptr,  nullptr, nullptr, ""};
    // The figure keeps the grid's padding from the cell's right-hand frame,
    // clear of the next cell's label.
    if (Is_Stat(cell))
        return {nullptr, ListBox::AlignRight, 0};
    if (Is_Spacer_Or_Label(cell))
        return {captions[size_t(cell)], ListBox::AlignRight, 3};
    return {captions[size_t(cell)], ListBox::AlignCenter, cell == 16 ? 2 : 0};
}

// The cells' widths where the strip has room for them all.
constexpr std::array<int, Cell_Count> Full_Widths{47, 43, 43, 38, 60, 45, 19, 19, 19, 19, 19, 19,
                                                  19, 19, 19, 12, 35, 35, 12, 72, 0,  0,  40, 50,
                                                  50, 50, 12, 40, 58, 54, 50, 50, 44, 48, 46};

// The least width a cell keeps, in the strip's bold font: a caption with the
// grid's padding on both sides (and its offset), a statistic's label and its
// widest figure each with the padding; the full width for the spacers and for
// the flag cells, whose names the league brings later.
int Least_Width(const QFontMetricsF &bold, int cell)
{
    const int pad = ListBox::Text_Padding;
    const auto advance = [&bold](const char *text) {
        return int(std::ceil(bold.horizontalAdvance(QString::fromLatin1(text))));
    };
    if (Is_Stat(cell)) {
        const char *widest = cell == First_Stat_Cell ? "88" : "88.8";
        return pad + advance(Stat_Cells[size_t(cell - First_Stat_Cell)].Label) + pad + advance(widest) + pad;
    }
    const Cell_Setup setup = Setup_Of(cell);
    if (!setup.Caption || !*setup.Caption)
        return Full_Widths[size_t(cell)];
    return std::min(Full_Widths[size_t(cell)], advance(setup.Caption) + 2 * pad + setup.Offset);
}

// The cells at their full widths where the strip has room; in a narrower
// strip each gives up the same part of what it has beyond its least width,
// so that the statistics at the end still show.
void Fit_Cells(ListBox &strip)
{
    const QFontMetricsF bold(ListBoxGraphics::Make_Font(strip.TextFont(), strip.EffectiveTextSize(), true));
    std::array<int, Cell_Count> least{};
    int full = 0;
    int spare = 0;
    for (int cell = 0; cell < Cell_Count; ++cell) {
        least[size_t(cell)] = Least_Width(bold, cell);
        full += Full_Widths[size_t(cell)];
        spare += std::max(0, Full_Widths[size_t(cell)] - least[size_t(cell)]);
    }
    const int over = std::min(spare, std::max(0, full - strip.viewport()->width()));
    // Cumulative rounding: the cells give up exactly what the strip lacks.
    QStringList widths;
    int counted = 0;
    int given = 0;
    for (int cell = 0; cell < Cell_Count; ++cell) {
        const int own = std::max(0, Full_Widths[size_t(cell)] - least[size_t(cell)]);
        counted += own;
        const int upTo = spare > 0 ? int(std::lround(double(over) * counted / spare)) : 0;
        widths << QString::number(Full_Widths[size_t(cell)] - std::min(own, upTo - given));
        given = upTo;
    }
    widths << QStringLiteral("*");
    const QString text = widths.join(QLatin1Char(','));
    if (text != strip.ColumnWidths())
        strip.SetColumnWidths(text);
}

// The strip's cells follow its width, which its splitter sets.
class Strip_Width_Follower : public QObject {
    Q_OBJECT

public:
    explicit Strip_Width_Follower(ListBox *strip) : QObject(strip), strip_(strip)
    {
        strip->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            Fit_Cells(*strip_);
        return QObject::eventFilter(watched, event);
    }

private:
    ListBox *strip_;
};

} // namespace

void Setup_LRG_Options()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_LRG_Options"), [] {
        ListBox &strip = Options();
        strip.SetColumnCount(Cell_Count);
        strip.SetHasBorder(false);
        strip.AddRow();
        for (int cell = 0; cell < Cell_Count; ++cell) {
            const Cell_Setup setup = Setup_Of(cell);
            strip.SetCellAlignment(0, cell, setup.Alignment);
            if (setup.Offset != 0)
                strip.SetCellAlignmentOffset(0, cell, setup.Offset);
            if (setup.Caption)
                strip.SetCell(0, cell, QString::fromLatin1(setup.Caption));
        }
        Fit_Cells(strip);
        if (!strip.findChild<Strip_Width_Follower *>(QString(), Qt::FindDirectChildrenOnly))
            new Strip_Width_Follower(&strip);
    });
}

bool LRG_Options_CellBackgroundPaint(ListBox &strip, ListBoxGraphics &g, int, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    const ProgramSettingsClass &s = Settings();
    if (Is_Option(column))
        g.ForeColor = column == League().Roster_Salary_Option ? Chosen_Green : Button_Grey;
    else if (Is_Status(column))
        g.ForeColor = s.Roster_Status.at(size_t(Status_Of(column)));
    else if (Is_Spacer_Or_Label(column) || column >= strip.ColumnCount())
        g.ForeColor = s.Background;
    else
        g.ForeColor = Button_Grey;
    g.FillRect(0, 0, w, h);
    if (Is_Spacer_Or_Label(column) || column >= strip.ColumnCount())
        return true;
    g.ForeColor = Frame_Grey;
    if (Opens_Group(column)) {
        g.DrawRect(0, 0, w, h);
    } else {
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
        g.DrawLine(w - 1, 0, w - 1, h);
    }
    return true;
}

bool LRG_Options_CellTextPaint(ListBox &strip, ListBoxGraphics &g, int row, int column, int, int)
{
    if (Is_Option(column)) {
        g.ForeColor = column == League().Roster_Salary_Option ? Chosen_Text : Black;
    } else if (Is_Flag(column)) {
        g.ForeColor = Variables_Module::RosterFlagColors.Value(column - 22, Black);
    } else if (Is_Stat(column)) {
        // The label keeps the same padding from the cell's left edge, clear
        // of the frame and of the figure before it.
        g.ForeColor = Stat_Label;
        g.DrawString(strip.CellTag(row, column).toString(), ListBox::Text_Padding, 14);
        g.ForeColor = Black;
    } else {
        g.ForeColor = Black;
    }
    return false;
}

void LRG_Options_MouseMove(ListBox &strip, int x, int y)
{
    strip.SetMouseCursor(Is_Clickable(strip.ColumnFromXY(x, y)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool LRG_Options_MouseDown(ListBox &strip, int x, int y)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.LRG_Options.MouseDown"),
        [&] {
            const int column = strip.ColumnFromXY(x, y);
            ListBoxRoster &grid = Grid();
            LeagueClass &league = League();
            if (Is_Option(column)) {
                league.Roster_Salary_Option = column;
                // The choice holds for this run even when the file refuses it.
                Global_Module::Save_League_Setting(QStringLiteral("Roster_Salary_Option"), int64_t(column));
                grid.intValueColWidth = Calc_Roster_Salary_Width(grid);
                Fill_Roster_Grid();
            } else if (Is_Status(column)) {
                if (Set_Status(grid, Status_Of(column)))
                    Fill_Roster_Grid();
            } else if (column == 16) {
                Show_Info(grid);
            } else if (column == 17) {
                Find_Player(grid);
                league.Selected_Index = -1;
            } else if (Is_Add(column)) {
                Settings().Roster_Selection_Type = column - 19;
                Add_Player(grid);
            } else if (Is_Flag(column)) {
                Set_Flag(grid, column - 22);
            }
            strip.Refresh();
            return true;
        },
        false);
}

} // namespace Rosters_Screen

#include "roster_options.moc"
