// The totals screen's three grids: their shape (rows, columns, alignments and
// captions) whenever the league's teams, categories or valuation method
// change, and their figures each time the totals are recomputed.
#include "mainwindow/totals/totals_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_header.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "engine/value_module.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Totals_Screen {

namespace {

// Throws when the category parameters are missing, which the try blocks of the calling functions
// turn into a message.
const ValueParamClass &Categories()
{
    if (!Value_Module::BCAT)
        throw std::runtime_error("no category parameters");
    return *Value_Module::BCAT;
}

// A negative team count is taken as 0, which leaves the loops over teams empty.
int Teams(const LeagueClass &league)
{
    return int(std::max<int64_t>(league.Number_Teams, 0));
}

// Limits the count to 0 through Max_Categories, since callers use it as the last index into the
// category arrays, which are read from 1.
int Categories_In_Use(const LeagueClass &league)
{
    return int(std::clamp<int64_t>(league.Number_Active_Stat_Categories, 0, ValueParamClass::Max_Categories));
}

// Decides whether the statistics grid has a column after the categories. Setup_League_Stats_Grid
// and Fill_League_Stats_Grid must both ask here, or the column count of one would never match the
// other.
bool Has_FPTS_Column(const LeagueClass &league)
{
    return league.Valuation_Method == 5;
}

// One row per team, `columns` columns, the team column left 2 pixels in and
// every other right; the captions ("Team" first) left 6 pixels in for the
// team and right 5 pixels in for the others.
void Shape(Grid which, int teams, int columns, const QStringList &captions)
{
    // Existing rows are dropped first, so all cell contents are lost and the caller has to fill
    // the grid again. The caller passes one caption fewer than columns, as the "Team" caption is
    // added here.
    ListBox &grid = Grid_Of(which);
    grid.DeleteAllRows();
    for (int t = 0; t < teams; ++t)
        grid.AddRow(QStringList());
    grid.SetColumnCount(columns);
    grid.SetColumnAlignment(0, ListBox::AlignLeft);
    grid.SetColumnAlignmentOffset(0, 2);
    for (int c = 1; c < columns; ++c)
        grid.SetColumnAlignment(c, ListBox::AlignRight);
    ListBoxHeader &strip = Header_Of(which);
    strip.Remove_All_Headers();
    strip.Add_Header(QStringLiteral("Team"));
    for (const QString &caption : captions)
        strip.Add_Header(caption);
    // The list has one slot more than there are headers, and the loop runs up to and including
    // Header_Count() to set the last one. Eight captions make nine headers and ten slots, 0 to 9.
    // The sign gives the side: negative is an inset from the left, positive from the right.
    strip.xAlignment.resize(size_t(strip.Header_Count() + 1));
    strip.xAlignment[0] = -6;
    for (int64_t i = 1; i <= strip.Header_Count(); ++i)
        strip.xAlignment[size_t(i)] = 5;
    strip.update();
}

QStringList Category_Names(const LeagueClass &league)
{
    const ValueParamClass &bcat = Categories();
    QStringList names;
    for (int c = 1; c <= Categories_In_Use(league); ++c)
        names << bcat.Name.at(size_t(c));
    return names;
}

// The team's name in bold in column 0 of the row, tagged with its number.
void Team_Cell(ListBox &grid, int row, int64_t team, const LeagueClass &league)
{
    // The tag keeps the team number with the row, because the row's position does not always give
    // it: the standings put team e[p] in row p - 1.
    grid.SetRowTag(row, qint64(team));
    grid.SetCellBold(row, 0, true);
    grid.SetCell(row, 0, league.Team_Short.at(size_t(team)));
}

QString Figure(double value, const QString &mask)
{
    return List_Box_Common::Format_Number(value, mask);
}

} // namespace

// ------------------------------------------------------------------ statistics

void Setup_League_Stats_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        QStringList captions = Category_Names(league);
        if (Has_FPTS_Column(league))
            captions << QStringLiteral("fpts");
        Shape(Grid::Stats, Teams(league), int(captions.size()) + 1, captions);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_League_Stats_Grid"));
    }
}

// Writes the category figures into columns 1 to n and returns n, the last column used, so that
// Show_FPTS_Stats can place its column after it. Returns 0 when there are no categories or after a
// failure. The grid must already have its rows and columns.
int64_t Show_League_Stats()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        const ValueParamClass &bcat = Categories();
        ListBox &grid = Grid_Of(Grid::Stats);
        const int n = Categories_In_Use(league);
        for (int i = 1; i <= Teams(league); ++i) {
            const int row = i - 1;
            for (int c = 1; c <= n; ++c) {
                const size_t k = size_t(c);
                // Each category column is tagged with the category's own Direction, whereas the
                // team column gets a fixed -1 and the FPTS column a fixed 1.
                grid.SetColumnTag(c, qint64(bcat.Direction.at(k)));
                const double total = double(Value_Module::Team_Stats.At(i, c));
                // The choice of format goes by the category's Index, not by its column, since the
                // column depends on which categories are in use. For indexes 10, 13 and 16 a total
                // of 0.475 is multiplied to 47.5 before formatting.
                const int64_t index = bcat.Index.at(k);
                // The three shooting percentages show as percentages.
                grid.SetCell(row, c,
                             index == 10 || index == 13 || index == 16
                                 ? Figure(total * 100, QStringLiteral("-0.0"))
                                 : Figure(total, QStringLiteral("-") + bcat.Format.at(k)));
                grid.SetColumnAlignmentOffset(c, 1);
            }
            // Stops at column n - 1, so there are lines between the columns but none after the
            // last category. If an FPTS column follows, Show_FPTS_Stats draws that missing line.
            for (int c = 0; c < n; ++c)
                grid.SetCellBorderRight(row, c, ListBox::LineThinSolid);
        }
        return n;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Show_League_Stats"));
        return 0;
    }
}

// Puts the FPTS figures in the column after the given one and returns its number. With 9
// categories, last is 9, the figures go to column 10 and the line between them is the right border
// of column 9.
int64_t Show_FPTS_Stats(int64_t last)
{
    try {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Grid_Of(Grid::Stats);
        const int column = int(last) + 1;
        for (int i = 1; i <= Teams(league); ++i) {
            grid.SetCell(i - 1, column, QString::number(double(league.Team_FPTS.at(size_t(i))), 'f', 1));
            grid.SetColumnAlignmentOffset(column, 1);
            grid.SetCellBorderRight(i - 1, int(last), ListBox::LineThinSolid);
        }
        grid.SetColumnTag(column, 1);
        return column;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Show_FPTS_Stats"));
        return 0;
    }
}

void Fill_League_Stats_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Grid_Of(Grid::Stats);
        // A grid not shaped for this league (teams, categories, method) is shaped first.
        const int columns = Categories_In_Use(league) + 1 + (Has_FPTS_Column(league) ? 1 : 0);
        // Only the counts are compared: 8 categories with FPTS need 1 + 8 + 1 = 10 columns. A
        // change that keeps both counts, such as another category name, is not noticed here and
        // needs a direct call of Setup_League_Stats_Grid. Shaping must come before the cells are
        // written, since it empties the grid.
        if (grid.ListCount() != Teams(league) || grid.ColumnCount() != columns)
            Setup_League_Stats_Grid();
        grid.SetColumnTag(0, -1);
        for (int i = 1; i <= Teams(league); ++i)
            Team_Cell(grid, i - 1, i, league);
        const int64_t last = Show_League_Stats();
        if (Has_FPTS_Column(league))
            Show_FPTS_Stats(last);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_League_Stats_Grid"));
    }
}

// ------------------------------------------------------------------ standings

void Setup_League_Standings_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        const QStringList captions = Category_Names(league) << QStringLiteral("All") << QStringLiteral("Hide")
                                                            << QStringLiteral("Total");
        Shape(Grid::Standings, Teams(league), int(captions.size()) + 1, captions);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_League_Standings_Grid"));
    }
}

void Fill_League_Standings_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Grid_Of(Grid::Standings);
        const int n = Categories_In_Use(league);
        // The four columns besides the categories are Team, All, Hide and Total.
        if (grid.ListCount() != Teams(league) || grid.ColumnCount() != n + 4)
            Setup_League_Standings_Grid();
        const QString mask = QStringLiteral("0.0");
        for (int p = 1; p <= Teams(league); ++p) {
            const int row = p - 1;
            // Rows follow the standing, not the team number: e holds at place p the team to show
            // there. If e[1] is 7, the first row shows team 7, and its points are read from row 7
            // of Points.
            const int64_t t = Variables_Module::e.at(size_t(p));
            Team_Cell(grid, row, t, league);
            for (int c = 1; c <= n; ++c)
                grid.SetCell(row, c, Figure(double(Value_Module::Points.At(t, c)), mask));
            // All, Hide and Total come from the fixed columns 33, 34 and 35 of Points, however
            // many categories are in use. With 8 categories they appear in grid columns 9, 10 and
            // 11.
            for (int k = 0; k < 3; ++k)
                grid.SetCell(row, n + 1 + k, Figure(double(Value_Module::Points.At(t, 33 + k)), mask));
            for (int c = 0; c < n; ++c)
                grid.SetCellBorderRight(row, c, ListBox::LineThinSolid);
            // Thick lines set off the categories from All and Hide, and those two from Total. With
            // 8 categories they stand to the right of columns 8 and 10, with a thin one after
            // column 9.
            grid.SetCellBorderRight(row, n, ListBox::LineThickSolid);
            grid.SetCellBorderRight(row, n + 1, ListBox::LineThinSolid);
            grid.SetCellBorderRight(row, n + 2, ListBox::LineThickSolid);
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_League_Standings_Grid"));
    }
}

// ------------------------------------------------------------------ money

namespace {

// Ties a caption to the league array its column shows. Each array has 31 slots and is read from 1,
// so it serves up to 30 teams; a higher team number makes at() throw, and the fill ends with a
// message.
struct Money_Column {
    const char *Caption;
    std::array<float, 31> LeagueClass::*Figures;
    bool Money; // the league's money mask, else "0.00"
};

constexpr Money_Column Money_Columns[] = {
    {"Budget", &LeagueClass::Team_Budget, true}, {"Spent", &LeagueClass::Team_Spent, true},
    {"Avail", &LeagueClass::Team_Avail, true},   {"Avg", &LeagueClass::Team_AVG, false},
    {"Max", &LeagueClass::Team_Max, true},       {"Value", &LeagueClass::Team_Value, true},
    {"Profit", &LeagueClass::Team_Profit, true}, {"ETV", &LeagueClass::Team_ETV, true},
    {"FPTS", &LeagueClass::Team_FPTS, true},
};
// The nine entries above plus the team column. An added entry also needs this count and the column
// tag loop in Fill_League_Money_Grid raised.
constexpr int Money_Column_Count = 10;

} // namespace

void Setup_League_Money_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        QStringList captions;
        for (const Money_Column &column : Money_Columns)
            captions << QString::fromLatin1(column.Caption);
        Shape(Grid::Money, Teams(league), Money_Column_Count, captions);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_League_Money_Grid"));
    }
}

// Rebuilds the rows on each call, in team number order, but leaves the column count, alignments
// and captions alone. Unlike the other two fill functions it does not check the shape, so
// Setup_League_Money_Grid has to run beforehand.
void Fill_League_Money_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Grid_Of(Grid::Money);
        grid.DeleteAllRows();
        for (int t = 1; t <= Teams(league); ++t)
            grid.AddRow(QStringList());
        grid.SetColumnTag(0, -1);
        for (int c = 1; c <= 9; ++c)
            grid.SetColumnTag(c, 1);
        for (int t = 1; t <= Teams(league); ++t) {
            const int row = t - 1;
            Team_Cell(grid, row, t, league);
            // Column 0 holds the team, so the figures start at 1 and advance in the order of
            // Money_Columns, the same order that gave the captions.
            int c = 1;
            for (const Money_Column &column : Money_Columns) {
                const double figure = double((league.*column.Figures).at(size_t(t)));
                grid.SetCell(
                    row, c++,
                    Figure(figure, column.Money ? league.Bid_Display_Format : QStringLiteral("0.00")));
            }
            // Ends at the last column but one, which leaves the right edge without a line: with 10
            // columns the borders go on 0 to 8.
            for (int b = 0; b <= grid.ColumnCount() - 2; ++b)
                grid.SetCellBorderRight(row, b, ListBox::LineThinSolid);
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_League_Money_Grid"));
    }
}

} // namespace Totals_Screen
