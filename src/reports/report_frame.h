#pragma once

#include "reports/bks_shorts.h"

#include <QtCore/QStringList>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// The frame every report lays its table out on: pages of the print settings'
// size with 18-point margins, a grey header band on every page, rows added
// while they fit, and the grid lines of each page on request.
namespace Reports {

using BKS_Shorts::GroupItem;
using BKS_Shorts::Page;
using BKS_Shorts::PageRef;
using BKS_Shorts::StyleRef;
using GroupRef = std::shared_ptr<GroupItem>;
using Pages = std::vector<PageRef>;
using Width_List = std::vector<double>;

constexpr double Margin = 18;

// The print settings a build reads (Program_Settings).
struct Print_Settings {
    int64_t Paper = 0;
    int64_t Orientation = 0;
    int64_t Font_Size = 2; // the text size less 7
    double Text_Size() const { return double(Font_Size + 7); }
    double Page_Width() const { return std::trunc(BKS_Shorts::GetPageWidthPts(Paper, Orientation)); }
    double Page_Height() const { return std::trunc(BKS_Shorts::GetPageHeightPts(Paper, Orientation)); }
};
Print_Settings Current_Print_Settings();

// The style sets of a build. The players report makes five of them (no
// title, left-column or grey-line style); the other reports all eight.
struct Report_Styles {
    StyleRef oTitleStyle;
    StyleRef oDefaultStyle;
    StyleRef oLeftColumnStyle;
    StyleRef oRightColumnStyle;
    StyleRef oCenterColumnStyle;
    StyleRef oLineStyleThick;
    StyleRef oLineStyleGray;
    StyleRef oRowStyle;
};
Report_Styles Make_Styles(bool playersReport, double textSize);

// How a rule is drawn: not at all, thin in the page's line style, 1 point
// wide (the thick style) or thin and grey (the grey style).
enum class Rule { None, Plain, Thick, Gray };
BKS_Shorts::ItemRef Line(double x1, double y1, double x2, double y2, Rule rule, const Report_Styles &styles);

// A printed player name: every blank and then every hyphen becomes "_".
QString Printed_Name(const QString &name);

// One text box of a row or of the band.
BKS_Shorts::ItemRef Cell(const StyleRef &style, const QString &text, double left, double top, double width,
                         double height);

// The rows of one page. While more() is true: the row counter goes up, make()
// builds that row, and a row higher than the room left is dropped with the
// counter taken back (it opens the next page); a row that fits is kept and
// advance() moves on. A row exactly as high as the room left still fits.
std::vector<GroupRef> Create_Rows(int64_t &rowCount, double room, const std::function<bool()> &more,
                                  const std::function<GroupRef(int64_t)> &make,
                                  const std::function<void()> &advance = {});

// Places the rows one under another from y0 at the left margin; returns the
// bottom of the last.
double Place_Rows(Page &page, const std::vector<GroupRef> &rows, double y0);

// The grid lines of a page: a rule along each row's top (rowRule of the row's
// number in the report) ending insetOf(rule) short of the right margin, a
// thin rule under the last row, the table's left edge and the column rules
// (columnRule of the column), each ending bottomInset(rule) above the table's bottom.
struct Grid_Lines {
    std::function<Rule(int64_t row)> Row_Rule;
    std::function<double(Rule)> Row_Inset;
    std::function<Rule(int column)> Column_Rule;
    std::function<double(Rule)> Column_Inset;
};
void Add_Grid(Page &page, const std::vector<GroupRef> &rows, int64_t firstRow, const Width_List &widths,
              const Grid_Lines &grid, const Report_Styles &styles);

// The header band: the grey rectangle across the usable width, a caption per
// column (as many as there are captions) and the separators.
struct Band {
    double Top = Margin;
    double Height = 0;
    double Caption_Inset = 2; // from the column's left; twice this off its width
    double Caption_Top = 19;
    double Caption_Height = 0;
    std::function<StyleRef(int column)> Caption_Style;
    std::function<Rule(int column)> Separator;
};
void Add_Band(Page &page, const Width_List &widths, const QStringList &captions, const Band &band,
              const Report_Styles &styles);

// The page loop of every report: a page of the settings' size is made while
// more() holds; widthsOf gives its width list, rowsOf its rows (room: the
// page's height less the bottom margin less y0), grid its lines when the grid
// flag is set and it got rows. A page on which not even one row fits ends the
// build (a page of size 0 would otherwise add empty pages without end).
struct Page_Loop {
    double Y0 = 0;
    StyleRef Page_Style;
    std::function<bool()> More;
    std::function<Width_List(double pageWidth)> Widths_Of;
    std::function<std::vector<GroupRef>(Page &, double room, const Width_List &)> Rows_Of;
    std::function<void(Page &, const std::vector<GroupRef> &, const Width_List &)> Grid;
};
Pages Build_Pages(const Print_Settings &settings, const Page_Loop &loop, bool gridFlag,
                  Width_List &lastWidths);

// One row: a group in the row style holding a text box per column, each
// `inset` in from its column's edges, at `top`, `height` high.
GroupRef Make_Row(const Report_Styles &styles, const Width_List &widths, const QStringList &texts,
                  const std::function<StyleRef(size_t column)> &style, double inset, double top,
                  double height);

// The reports whose rows are counted (the slot and rank tables): rows 1 to
// Total, all Band_Height high below a band of that height, pages while rows
// remain, the grid on request, and the band added to every page at the end.
struct Counted_Table {
    int64_t Total = 0;
    int64_t Band_Height = 0;
    std::function<Width_List(double pageWidth)> Widths_Of;
    std::function<GroupRef(const Width_List &, int64_t row)> Make_Row;
    Grid_Lines Grid;
    QStringList Captions;
    std::function<StyleRef(int column)> Caption_Style;
    std::function<Rule(int column)> Separator;
};
Pages Build_Counted(const Print_Settings &settings, const Report_Styles &styles, int64_t &rowCount,
                    const Counted_Table &table, bool gridFlag);

} // namespace Reports
