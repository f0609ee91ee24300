/*
 * Keeps and draws a scrolling grid of text rows under a fixed header, with selection, sorting,
 * check boxes and one in-place edit field at a time. Mouse, key, focus and paint events become
 * hook methods that pass on to the owner's functions in Events; a hook that answers true replaces
 * the built-in behaviour, false lets it run. Layout_Columns, Update_Fonts and Update_Scroll_Bars
 * work out widths, heights and ranges ahead of time, and painting and hit testing only read them,
 * so a change of columns, rows, fonts or size has to run them again. The vertical scroll position
 * counts rows, the horizontal one pixels.
 */
#include "controls/list_box.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace {

// The largest side of a check box; Check_Box_Rect makes it smaller in rows under 15 pixels high.
constexpr int Check_Box_Size = 13;

// Used for grid lines left at the default style and for every dotted line. Other solid lines take
// Border_Colour, also when they come from a grid line style of the whole list.
const QColor Grid_Line_Colour(0xD3, 0xD3, 0xD3);
const QColor Border_Colour(0, 0, 0);

} // namespace

// ---------------------------------------------------------------------------
// ListBoxEditField

ListBoxEditField::ListBoxEditField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    // Pasted or dropped text would skip the key check of the column.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    // The length that SetLimitText goes back to when it is given no limit.
    setMaxLength(32767);
}

// Qt gives a selection start of -1 when nothing is selected, so the cursor position stands in and
// the result can be used as an index either way.
int ListBoxEditField::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

// Drops any selection and limits the position to the text: in a text of five characters, 9 becomes
// 5. A caller that wants a range therefore sets the start first and the length after it.
void ListBoxEditField::SetSelStart(int position)
{
    deselect();
    setCursorPosition(std::clamp(position, 0, int(text().size())));
}

void ListBoxEditField::SetSelLength(int length)
{
    // Read before deselect, because without a selection SelStart falls back on the cursor. With
    // characters 2 to 5 selected and the cursor at 5, a length of 0 has to leave the cursor at 2.
    const int start = SelStart();
    if (length <= 0) {
        deselect();
        setCursorPosition(start);
        return;
    }
    setSelection(start, length);
}

void ListBoxEditField::SetTextColor(Colour colour)
{
    textColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Text, colour.ToQColor());
    setPalette(p);
}

void ListBoxEditField::SetBackColor(Colour colour)
{
    backColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Base, colour.ToQColor());
    setPalette(p);
    setAutoFillBackground(true);
}

void ListBoxEditField::SetTextFont(const QString &name)
{
    textFont_ = name;
    Apply_Font();
}

void ListBoxEditField::SetTextSize(double points)
{
    textSize_ = points;
    Apply_Font();
}

void ListBoxEditField::SetBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

// Builds the font anew from the stored name and size. The bold flag has no field of its own, so it
// is read back from the current font and survives a change of name or size.
void ListBoxEditField::Apply_Font()
{
    setFont(ListBoxGraphics::Make_Font(textFont_, textSize_, font().bold()));
}

// A limit of 0 or less means no limit of the owner's, and the field goes back to its general
// maximum.
void ListBoxEditField::SetLimitText(int limit)
{
    limit_ = std::max(0, limit);
    // Changing the length limit resets the selection; keep what was chosen.
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const int cursor = cursorPosition();
    // Text beyond the new limit is cut here, so the selection is fitted to what is left: four
    // characters selected from index 3 under a new limit of 5 leave two selected.
    setMaxLength(limit_ > 0 ? limit_ : 32767);
    if (start >= 0 && length > 0)
        setSelection(start, std::min(length, int(text().size()) - start));
    else
        setCursorPosition(std::min(cursor, int(text().size())));
}

void ListBoxEditField::SetUseFocusRing(bool on)
{
    focusRing_ = on;
    setAttribute(Qt::WA_MacShowFocusRect, on);
}

// ---------------------------------------------------------------------------
// ListBox: construction and failures

ListBox::ListBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and the MouseMove hook would
    // stay silent as the pointer passes over the list.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Qt no longer clears the area before a repaint, so paintEvent has to cover every pixel it is
    // asked for, including the space below the last row and right of the last column.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One step is one row, since the vertical bar counts rows.
    verticalScrollBar()->setSingleStep(1);
    // Row and header heights come from the fonts and SetColumnCount uses them for the scroll
    // range, so the fonts go first.
    Update_Fonts();
    SetColumnCount(1);
}

// The edit field is a child of the viewport and lives a little longer than this destructor's body.
// Taking the filter off keeps its last events from coming back to a list that is half gone.
ListBox::~ListBox()
{
    if (editor_)
        editor_->removeEventFilter(this);
}

// Runs a hook that answers yes or no. An exception is reported and counts as no, so the built-in
// behaviour follows as if the hook had declined. Qt does not support exceptions that pass through
// its event handlers, so they have to stop here.
template <typename F> bool ListBox::Guard(F &&f, bool painting)
{
    try {
        return f();
    } catch (...) {
        Report_Failure(painting);
        return false;
    }
}

template <typename F> void ListBox::Guard_Void(F &&f)
{
    try {
        f();
    } catch (...) {
        Report_Failure(false);
    }
}

// Paint hooks run for each visible cell at each repaint, so their failures go to a reporter that
// belongs to this list, apart from the general one that serves the other hooks.
void ListBox::Report_Failure(bool painting)
{
    if (painting)
        paintFailure_.Report();
    else
        Handler_Guard::Report(QString());
}

void ListBox::Raise_Open()
{
    if (opened_)
        return;
    // Set before the hook runs, so that a showing caused by the handler itself does not raise Open
    // again.
    opened_ = true;
    Guard_Void([&] { Open(); });
}

// ---------------------------------------------------------------------------
// Default event handlers: raise the owner's handler when there is one.

void ListBox::Open()
{
    if (Events.Open)
        Events.Open();
}

// Row and column may lie outside the list: the space below the last row is passed with row numbers
// from ListCount() on, and the strip right of the last column as column ColumnCount(). True keeps
// Paint_Cell from filling the default background.
bool ListBox::CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    return Events.CellBackgroundPaint ? Events.CellBackgroundPaint(g, row, column) : false;
}

// x is where the built-in text would start and y its baseline, both counted from the cell's
// corner. True stops the built-in text; a handler may also only change the font of g and answer
// false.
bool ListBox::CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y)
{
    return Events.CellTextPaint ? Events.CellTextPaint(g, row, column, x, y) : false;
}

// x and y are counted from the cell's own corner. True ends the click here: no selection, no check
// box change and no editing.
bool ListBox::CellClick(int row, int column, int x, int y)
{
    return Events.CellClick ? Events.CellClick(row, column, x, y) : false;
}

void ListBox::CellAction(int row, int column)
{
    if (Events.CellAction)
        Events.CellAction(row, column);
}

void ListBox::CellGotFocus(int row, int column)
{
    if (Events.CellGotFocus)
        Events.CellGotFocus(row, column);
}

// Asked for keys pressed in the edit field. True means the key is refused or dealt with, and the
// field does not get it.
bool ListBox::CellKeyDown(int row, int column, const QString &key)
{
    return Events.CellKeyDown ? Events.CellKeyDown(row, column, key) : false;
}

void ListBox::CellLostFocus(int row, int column)
{
    if (Events.CellLostFocus)
        Events.CellLostFocus(row, column);
}

bool ListBox::KeyDown(const QString &key)
{
    return Events.KeyDown ? Events.KeyDown(key) : false;
}

void ListBox::KeyUp(const QString &key)
{
    if (Events.KeyUp)
        Events.KeyUp(key);
}

// True claims the whole press: the built-in click is skipped, and the drags and the release that
// follow go to MouseDrag and MouseUp, which are not raised for other presses.
bool ListBox::MouseDown(int x, int y)
{
    return Events.MouseDown ? Events.MouseDown(x, y) : false;
}

void ListBox::MouseUp(int x, int y)
{
    if (Events.MouseUp)
        Events.MouseUp(x, y);
}

void ListBox::MouseDrag(int x, int y)
{
    if (Events.MouseDrag)
        Events.MouseDrag(x, y);
}

void ListBox::MouseMove(int x, int y)
{
    if (Events.MouseMove)
        Events.MouseMove(x, y);
}

void ListBox::MouseEnter()
{
    if (Events.MouseEnter)
        Events.MouseEnter();
}

void ListBox::MouseExit()
{
    if (Events.MouseExit)
        Events.MouseExit();
}

// The deltas are whole wheel notches, positive towards the end of the list or to the right. True
// stops the built-in scrolling.
bool ListBox::MouseWheel(int x, int y, int deltaX, int deltaY)
{
    return Events.MouseWheel ? Events.MouseWheel(x, y, deltaX, deltaY) : false;
}

void ListBox::DoubleClick(int x, int y)
{
    if (Events.DoubleClick)
        Events.DoubleClick(x, y);
}

void ListBox::Change()
{
    if (Events.Change)
        Events.Change();
}

void ListBox::GotFocus()
{
    if (Events.GotFocus)
        Events.GotFocus();
}

void ListBox::LostFocus()
{
    if (Events.LostFocus)
        Events.LostFocus();
}

bool ListBox::HeaderPressed(int column)
{
    return Events.HeaderPressed ? Events.HeaderPressed(column) : false;
}

// True means that the owner has put the rows in order, and Header_Click then leaves out the
// built-in Sort.
bool ListBox::SortColumn(int column)
{
    return Events.SortColumn ? Events.SortColumn(column) : false;
}

// True means that result holds the order of the two rows: below zero, zero or above zero. False
// leaves the comparison to the cell texts.
bool ListBox::CompareRows(int row1, int row2, int column, int &result)
{
    return Events.CompareRows ? Events.CompareRows(row1, row2, column, result) : false;
}

// ---------------------------------------------------------------------------
// Columns

void ListBox::SetColumnCount(int count)
{
    count = std::max(0, count);
    // An edit in a column that is about to go is dropped without being stored.
    if (editor_ && editColumn_ >= count)
        EndEdit(false);
    // Rows keep the cells of the columns that go, so their texts show again if the count grows
    // later. Headings and other column settings are lost, while the width entries stay in
    // widthList_.
    columns_.resize(size_t(count));
    if (sortedColumn_ >= count)
        sortedColumn_ = -1;
    Layout_Columns();
    Update_Scroll_Bars();
    viewport()->update();
}

// A column without an entry of its own counts as one star share, so the width list may be shorter
// than the number of columns.
QString ListBox::Width_Entry(int column) const
{
    if (column < widthList_.size())
        return widthList_.at(column).trimmed();
    return QStringLiteral("*");
}

QString ListBox::ColumnWidths() const
{
    return widthList_.join(QLatin1Char(','));
}

void ListBox::SetColumnWidths(const QString &widths)
{
    widthList_ = widths.trimmed().isEmpty() ? QStringList() : widths.split(QLatin1Char(','));
    for (QString &w : widthList_)
        w = w.trimmed();
    // The order counts: the scroll range needs the new total width, and the edit field's place
    // needs both the column positions and the scroll position.
    Layout_Columns();
    Update_Scroll_Bars();
    Place_Editor();
    viewport()->update();
}

QString ListBox::ColumnWidth(int column) const
{
    Check_Column(column);
    return Width_Entry(column);
}

void ListBox::SetColumnWidth(int column, const QString &width)
{
    Check_Column(column);
    // The gap up to this column is filled with single stars, which is what Width_Entry already
    // gave for those columns, so their layout stays as it was.
    while (widthList_.size() <= column)
        widthList_ << QStringLiteral("*");
    widthList_[column] = width.trimmed();
    Layout_Columns();
    Update_Scroll_Bars();
    Place_Editor();
    viewport()->update();
}

int ListBox::ColumnMinWidth(int column) const
{
    return Column_At(column).minWidth;
}

void ListBox::SetColumnMinWidth(int column, int pixels)
{
    Column_At(column).minWidth = std::max(0, pixels);
    Layout_Columns();
    Update_Scroll_Bars();
    viewport()->update();
}

// Takes any column and gives 0 outside the range, where the property accessors throw. CellRect and
// InvalidateCell rely on this.
int ListBox::WidthActual(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    return columns_[size_t(column)].actual;
}

// A column at or past the count gives the right edge of the last one, and a negative one gives 0.
int ListBox::ColumnLeft(int column) const
{
    if (column <= 0)
        return 0;
    if (column >= ColumnCount())
        return TotalColumnWidth();
    return columns_[size_t(column)].left;
}

// Holds because Layout_Columns places the columns from left to right without gaps.
int ListBox::TotalColumnWidth() const
{
    if (columns_.empty())
        return 0;
    return columns_.back().left + columns_.back().actual;
}

// Turns the width entries into pixels: fixed and percent columns first, then the star columns from
// what is left, then the positions. With 500 pixels and the entries 100, 20%, * and 3*, the first
// two take 100 each, and the remaining 300 are split 75 to 225.
void ListBox::Layout_Columns()
{
    const int available = std::max(0, viewport()->width());
    const int n = ColumnCount();
    std::vector<double> shares(size_t(n), 0.0);
    std::vector<bool> hidden(size_t(n), false);
    double totalShares = 0;
    int fixed = 0;
    for (int c = 0; c < n; ++c) {
        const QString entry = Width_Entry(c);
        ColumnData &col = columns_[size_t(c)];
        col.actual = 0;
        bool ok = false;
        if (entry.isEmpty()) {
            shares[size_t(c)] = 1;
        } else if (entry.endsWith(QLatin1Char('*'))) {
            // A bare star is one share and 2* is two. A number that cannot be read counts as one
            // share, a negative one as none.
            const QString number = entry.chopped(1).trimmed();
            const double share = number.isEmpty() ? 1.0 : number.toDouble(&ok);
            shares[size_t(c)] = number.isEmpty() ? 1.0 : (ok ? std::max(0.0, share) : 1.0);
        } else if (entry.endsWith(QLatin1Char('%'))) {
            const double percent = entry.chopped(1).trimmed().toDouble(&ok);
            // The percentage is of the whole visible width, not of what the other columns leave,
            // and is rounded down: 25% of 333 is 83. An entry that cannot be read gives 0.
            col.actual = ok ? std::max(0, int(std::floor(available * percent / 100.0))) : 0;
            fixed += col.actual;
        } else {
            const double pixels = entry.toDouble(&ok);
            if (ok) {
                col.actual = std::max(0, int(std::floor(pixels)));
                // A plain width that comes to 0 pixels hides the column, and the last loop then
                // leaves out its least width. Star and percent columns that come to 0 are not
                // hidden and still get theirs.
                hidden[size_t(c)] = col.actual == 0;
                fixed += col.actual;
            } else {
                shares[size_t(c)] = 1;
            }
        }
        totalShares += shares[size_t(c)];
    }
    // Star columns share what the others leave; cumulative rounding makes the
    // shares add up to the remainder exactly. A star column whose share falls
    // short of its least width takes that width, and the others share what it
    // leaves, so that the columns still fill the control when they can.
    int remaining = std::max(0, available - fixed);
    // Another pass is needed after each pinning, since it shrinks the shares already looked at.
    // With 300 pixels, three single stars and least widths of 80, 160 and 0, the first pass passes
    // the first column at 100 and pins the second at 160. In the next pass the first would get 70
    // of the remaining 140, so it is pinned at 80 and the third gets 60. Each pass but the last
    // takes a column out, so the loop ends.
    for (bool pinned = true; pinned && totalShares > 0;) {
        pinned = false;
        for (int c = 0; c < n; ++c) {
            const double share = shares[size_t(c)];
            const int least = columns_[size_t(c)].minWidth;
            if (share <= 0 || least <= 0 || remaining * share / totalShares >= least)
                continue;
            columns_[size_t(c)].actual = least;
            remaining = std::max(0, remaining - least);
            totalShares -= share;
            shares[size_t(c)] = 0;
            pinned = true;
        }
    }
    double cumulative = 0;
    int given = 0;
    for (int c = 0; c < n; ++c) {
        // Pinned columns have their width already, and fixed ones never had a share. Skipping them
        // also means that the division below runs only when there are shares left.
        if (shares[size_t(c)] <= 0)
            continue;
        cumulative += shares[size_t(c)];
        // The right edge is rounded, not the width: 100 pixels over three equal shares give edges
        // at 33, 67 and 100, and so widths of 33, 34 and 33.
        const int upTo = int(std::lround(remaining * cumulative / totalShares));
        columns_[size_t(c)].actual = upTo - given;
        given = upTo;
    }
    int left = 0;
    for (int c = 0; c < n; ++c) {
        ColumnData &col = columns_[size_t(c)];
        // Fixed and percent columns get their least width here too. The total can then pass the
        // visible width, which gives the horizontal bar a range.
        if (!hidden[size_t(c)])
            col.actual = std::max(col.actual, col.minWidth);
        col.left = left;
        left += col.actual;
    }
    // Sent after every layout, even when no width has changed. Update_Fonts sends the same signal
    // for a change of heights.
    Q_EMIT Columns_Changed();
}

QString ListBox::Heading(int column) const
{
    return Column_At(column).heading;
}

void ListBox::SetHeading(int column, const QString &caption)
{
    Column_At(column).heading = caption;
    if (hasHeader_)
        viewport()->update(0, 0, viewport()->width(), HeaderHeight());
}

// The headings are separated by tabs. Headings beyond the last column are ignored, and columns
// without one keep what they had.
void ListBox::SetInitialValue(const QString &headings)
{
    const QStringList parts = headings.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < ColumnCount(); ++c)
        columns_[size_t(c)].heading = parts.at(c);
    viewport()->update();
}

int ListBox::ColumnAlignment(int column) const
{
    return Column_At(column).alignment;
}

void ListBox::SetColumnAlignment(int column, int alignment)
{
    Column_At(column).alignment = alignment;
    viewport()->update();
}

int ListBox::ColumnAlignmentOffset(int column) const
{
    return Column_At(column).alignmentOffset;
}

void ListBox::SetColumnAlignmentOffset(int column, int offset)
{
    Column_At(column).alignmentOffset = offset;
    viewport()->update();
}

int ListBox::ColumnType(int column) const
{
    return Column_At(column).type;
}

void ListBox::SetColumnType(int column, int type)
{
    // The column is the last place EffectiveCellType looks, so it may not hold a value that refers
    // further on; the default is stored as normal.
    Column_At(column).type = type == TypeDefault ? int(TypeNormal) : type;
    viewport()->update();
}

QVariant ListBox::ColumnTag(int column) const
{
    return Column_At(column).tag;
}

void ListBox::SetColumnTag(int column, const QVariant &tag)
{
    Column_At(column).tag = tag;
}

int ListBox::HeaderType(int column) const
{
    return Column_At(column).headerType;
}

void ListBox::SetHeaderType(int column, int type)
{
    Column_At(column).headerType = type;
}

// ---------------------------------------------------------------------------
// Sorting

void ListBox::SetSortedColumn(int column)
{
    // A column out of range means that none is sorted. Only the mark in the header moves; the rows
    // stay as they are until Sort is called.
    sortedColumn_ = (column >= 0 && column < ColumnCount()) ? column : -1;
    if (hasHeader_)
        viewport()->update(0, 0, viewport()->width(), HeaderHeight());
}

int ListBox::ColumnSortDirection(int column) const
{
    return Column_At(column).sortDirection;
}

void ListBox::SetColumnSortDirection(int column, int direction)
{
    // Only the sign of the direction counts.
    Column_At(column).sortDirection =
        direction > 0 ? SortAscending : (direction < 0 ? SortDescending : SortNone);
    if (hasHeader_)
        viewport()->update(0, 0, viewport()->width(), HeaderHeight());
}

// Sorts by the marked column in its own direction, and does nothing without a marked column,
// without a direction or with fewer than two rows. Selected flags travel with their rows, and
// Change is not raised although the selected index may differ afterwards.
void ListBox::Sort()
{
    const int column = sortedColumn_;
    if (column < 0 || column >= ColumnCount() || rows_.size() < 2)
        return;
    const int direction = columns_[size_t(column)].sortDirection;
    if (direction == SortNone)
        return;
    // The edit is tied to a row number, which is about to mean another row. Committing first also
    // lets the typed text take part in the sort.
    if (editor_)
        EndEdit(true);

    // The comparison hook reads the rows by index, so they stay in place while
    // an order is worked out and are moved once at the end.
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    bool failed = false;
    auto compare = [&](int a, int b) {
        int result = 0;
        bool decided = false;
        // After its first exception the hook is not asked again. The remaining comparisons use the
        // cell texts, the rows still end up complete, and the failure is reported once, after the
        // move.
        if (!failed) {
            try {
                decided = CompareRows(a, b, column, result);
            } catch (...) {
                failed = true;
                decided = false;
            }
        }
        if (!decided)
            result = QString::compare(Cell(a, column), Cell(b, column), Qt::CaseInsensitive);
        // Descending order turns the test round instead of reversing the finished list. Equal rows
        // answer false both ways, so the stable sort keeps their order in either direction.
        const int sign = (result > 0) - (result < 0);
        return direction == SortAscending ? sign < 0 : sign > 0;
    };
    std::stable_sort(order.begin(), order.end(), compare);

    std::vector<RowData> sorted;
    sorted.reserve(rows_.size());
    for (int i : order)
        sorted.push_back(std::move(rows_[size_t(i)]));
    rows_ = std::move(sorted);
    // The old index points at a different row now. The first selected row in the new order takes
    // its place, which with several rows selected may be another one than before.
    listIndex_ = -1;
    for (int r = 0; r < ListCount(); ++r) {
        if (rows_[size_t(r)].selected) {
            listIndex_ = r;
            break;
        }
    }
    viewport()->update();
    if (failed)
        Report_Failure(false);
}

// ---------------------------------------------------------------------------
// Rows and cells

void ListBox::Check_Row(int row) const
{
    // A bad index from the owner throws instead of being corrected. When that happens inside a
    // hook, the guard around the hook catches and reports it.
    if (row < 0 || row >= ListCount())
        throw std::out_of_range("ListBox row out of range");
}

void ListBox::Check_Column(int column) const
{
    if (column < 0 || column >= ColumnCount())
        throw std::out_of_range("ListBox column out of range");
}

ListBox::ColumnData &ListBox::Column_At(int column)
{
    Check_Column(column);
    return columns_[size_t(column)];
}

const ListBox::ColumnData &ListBox::Column_At(int column) const
{
    Check_Column(column);
    return columns_[size_t(column)];
}

// Null means that the row holds no such cell yet, and readers then answer with the default. A
// column past the last one is allowed, a negative one throws. The pointer holds only until the
// row's cells grow, which Cell_For_Write can cause.
const ListBox::CellData *ListBox::Find_Cell(int row, int column) const
{
    Check_Row(row);
    if (column < 0)
        throw std::out_of_range("ListBox column out of range");
    const RowData &r = rows_[size_t(row)];
    if (size_t(column) >= r.cells.size())
        return nullptr;
    return &r.cells[size_t(column)];
}

ListBox::CellData &ListBox::Cell_For_Write(int row, int column)
{
    Check_Row(row);
    if (column < 0)
        throw std::out_of_range("ListBox column out of range");
    RowData &r = rows_[size_t(row)];
    // The row grows up to the wanted column, also past the column count; such cells are kept but
    // not shown until the column exists.
    if (size_t(column) >= r.cells.size())
        r.cells.resize(size_t(column) + 1);
    return r.cells[size_t(column)];
}

void ListBox::AddRow(const QStringList &cells)
{
    InsertRow(ListCount(), cells);
}

void ListBox::AddRow(const QString &firstCell)
{
    InsertRow(ListCount(), QStringList{firstCell});
}

void ListBox::AddRows(int count)
{
    if (count <= 0)
        return;
    if (editor_)
        EndEdit(true);
    rows_.resize(rows_.size() + size_t(count));
    for (auto row = rows_.end() - count; row != rows_.end(); ++row)
        row->cells.resize(size_t(ColumnCount()));
    // lastIndex_ holds the row added last; after several at once, that is the bottom one.
    lastIndex_ = ListCount() - 1;
    Update_Scroll_Bars();
    viewport()->update();
}

void ListBox::InsertRow(int row, const QStringList &cells)
{
    // A position out of range is moved to the nearest end, so that row 12 in a list of five rows
    // becomes an append at 5.
    row = std::clamp(row, 0, ListCount());
    if (editor_)
        EndEdit(true);
    RowData newRow;
    // Texts beyond the last column are kept in extra cells, and missing texts leave empty ones.
    newRow.cells.resize(size_t(std::max(ColumnCount(), int(cells.size()))));
    for (int c = 0; c < cells.size(); ++c)
        newRow.cells[size_t(c)].text = cells.at(c);
    rows_.insert(rows_.begin() + row, std::move(newRow));
    lastIndex_ = row;
    // The selected row has moved down by one when the new row went in at or above it: with row 3
    // selected, an insertion at 3 makes it row 4.
    if (listIndex_ >= row)
        ++listIndex_;
    Update_Scroll_Bars();
    viewport()->update();
}

void ListBox::RemoveRow(int row)
{
    Check_Row(row);
    // An edit elsewhere is stored before the row numbers move; one in the row that goes is
    // dropped.
    if (editor_)
        EndEdit(editRow_ != row);
    const bool wasSelected = rows_[size_t(row)].selected;
    rows_.erase(rows_.begin() + row);
    if (lastIndex_ >= ListCount())
        lastIndex_ = ListCount() - 1;
    // Without its row, the selection falls to the first row that is still selected, or to none,
    // and Change is raised. When another row above the selected one goes, only the index moves up
    // and no Change follows, since the same row stays selected.
    if (wasSelected) {
        listIndex_ = -1;
        for (int r = 0; r < ListCount(); ++r) {
            if (rows_[size_t(r)].selected) {
                listIndex_ = r;
                break;
            }
        }
        Guard_Void([&] { Change(); });
    } else if (listIndex_ > row) {
        --listIndex_;
    }
    Update_Scroll_Bars();
    viewport()->update();
}

void ListBox::DeleteAllRows()
{
    if (editor_)
        EndEdit(false);
    // Read before the index is reset. Change comes last, so its handler finds an empty list with
    // the scroll range already set.
    const bool hadSelection = listIndex_ >= 0;
    rows_.clear();
    listIndex_ = -1;
    lastIndex_ = -1;
    // A refill: this grid's painters and every other's report their next failure.
    Handler_Guard::New_Content();
    Update_Scroll_Bars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (hadSelection)
        Guard_Void([&] { Change(); });
}

QString ListBox::Cell(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell ? cell->text : QString();
}

void ListBox::SetCell(int row, int column, const QString &text)
{
    Cell_For_Write(row, column).text = text;
    InvalidateCell(row, column);
}

QVariant ListBox::CellTag(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell ? cell->tag : QVariant();
}

void ListBox::SetCellTag(int row, int column, const QVariant &tag)
{
    Cell_For_Write(row, column).tag = tag;
}

QVariant ListBox::RowTag(int row) const
{
    Check_Row(row);
    return rows_[size_t(row)].tag;
}

void ListBox::SetRowTag(int row, const QVariant &tag)
{
    Check_Row(row);
    rows_[size_t(row)].tag = tag;
}

// The cell's own setting, which may be the default; EffectiveCellType works out what applies.
int ListBox::CellType(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell ? cell->type : int(TypeDefault);
}

void ListBox::SetCellType(int row, int column, int type)
{
    // Kept in a signed char, so a type has to lie between -128 and 127.
    Cell_For_Write(row, column).type = static_cast<signed char>(type);
    InvalidateCell(row, column);
}

// The cell's own type wins. Without one the column decides, and past the last column a cell is
// normal.
int ListBox::EffectiveCellType(int row, int column) const
{
    const int own = CellType(row, column);
    if (own != TypeDefault)
        return own;
    return (column >= 0 && column < ColumnCount()) ? columns_[size_t(column)].type : int(TypeNormal);
}

bool ListBox::CellCheck(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell && cell->checked;
}

// Setting the mark from code does not raise CellAction; only a click on the box does.
void ListBox::SetCellCheck(int row, int column, bool checked)
{
    Cell_For_Write(row, column).checked = checked;
    InvalidateCell(row, column);
}

int ListBox::CellAlignment(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell ? cell->alignment : int(AlignDefault);
}

void ListBox::SetCellAlignment(int row, int column, int alignment)
{
    Cell_For_Write(row, column).alignment = static_cast<signed char>(alignment);
    InvalidateCell(row, column);
}

int ListBox::CellAlignmentOffset(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell ? cell->alignmentOffset : 0;
}

void ListBox::SetCellAlignmentOffset(int row, int column, int offset)
{
    Cell_For_Write(row, column).alignmentOffset = offset;
    InvalidateCell(row, column);
}

bool ListBox::CellBold(int row, int column) const
{
    const CellData *cell = Find_Cell(row, column);
    return cell && cell->bold;
}

void ListBox::SetCellBold(int row, int column, bool bold)
{
    Cell_For_Write(row, column).bold = bold;
    InvalidateCell(row, column);
}

// Makes a getter and a setter for one side of a cell. A cell that was never written answers with
// the default style, which lets the list's grid line through at the bottom and right and draws
// nothing at the top and left. Styles are kept in a signed char.
#define QUELLIX_LIST_BOX_BORDER(Name, field)                                                                 \
    int ListBox::CellBorder##Name(int row, int column) const                                                 \
    {                                                                                                        \
        const CellData *cell = Find_Cell(row, column);                                                       \
        return cell ? cell->field : int(LineDefault);                                                        \
    }                                                                                                        \
    void ListBox::SetCellBorder##Name(int row, int column, int style)                                        \
    {                                                                                                        \
        Cell_For_Write(row, column).field = static_cast<signed char>(style);                                 \
        InvalidateCell(row, column);                                                                         \
    }
QUELLIX_LIST_BOX_BORDER(Top, borderTop)
QUELLIX_LIST_BOX_BORDER(Bottom, borderBottom)
QUELLIX_LIST_BOX_BORDER(Left, borderLeft)
QUELLIX_LIST_BOX_BORDER(Right, borderRight)
#undef QUELLIX_LIST_BOX_BORDER

// ---------------------------------------------------------------------------
// Selection

void ListBox::Clear_Selection_Flags()
{
    // listIndex_ is left alone, so the caller has to set it to match.
    for (RowData &r : rows_)
        r.selected = false;
}

// Leaves exactly one row selected, or none for -1 or a row past the end, in either selection mode.
// Change is raised last, when flags and index agree again.
void ListBox::Set_Selection(int row, bool raiseChange)
{
    if (row >= ListCount())
        row = -1;
    const int before = listIndex_;
    // Going from several selected rows to one is a change even if the index stays: with rows 2 and
    // 4 selected and the index at 2, choosing row 2 alone still raises Change.
    const int countBefore = selectionType_ == SelectionMultiple ? SelCount() : (before >= 0 ? 1 : 0);
    Clear_Selection_Flags();
    if (row >= 0)
        rows_[size_t(row)].selected = true;
    listIndex_ = std::max(-1, row);
    viewport()->update();
    if (raiseChange && (before != listIndex_ || countBefore > 1))
        Guard_Void([&] { Change(); });
}

// -1 clears the selection. Setting it from code raises Change just as a click does, when the
// selection really changes.
void ListBox::SetListIndex(int row)
{
    if (row < -1 || row >= ListCount())
        throw std::out_of_range("ListBox selected row out of range");
    Set_Selection(row, true);
}

bool ListBox::Selected(int row) const
{
    Check_Row(row);
    return rows_[size_t(row)].selected;
}

void ListBox::SetSelected(int row, bool selected)
{
    Check_Row(row);
    // In single mode, selecting a row takes the mark off the previous one, and deselecting counts
    // only for the current row.
    if (selectionType_ != SelectionMultiple) {
        if (selected)
            Set_Selection(row, true);
        else if (row == listIndex_)
            Set_Selection(-1, true);
        return;
    }
    if (rows_[size_t(row)].selected == selected)
        return;
    rows_[size_t(row)].selected = selected;
    // After a row is switched on or off, the index is the lowest selected row, or -1 when none is
    // left.
    listIndex_ = -1;
    for (int r = 0; r < ListCount(); ++r) {
        if (rows_[size_t(r)].selected) {
            listIndex_ = r;
            break;
        }
    }
    viewport()->update();
    Guard_Void([&] { Change(); });
}

int ListBox::SelCount() const
{
    return int(std::count_if(rows_.begin(), rows_.end(), [](const RowData &r) { return r.selected; }));
}

// ---------------------------------------------------------------------------
// Scrolling

int ListBox::ScrollPosition() const
{
    // The number of the row at the top, not a pixel offset.
    return verticalScrollBar()->value();
}

void ListBox::SetScrollPosition(int row)
{
    // The bar limits the value to its range, so a row near the end shows the last full page
    // instead.
    verticalScrollBar()->setValue(std::max(0, row));
}

int ListBox::ScrollPositionX() const
{
    return horizontalScrollBar()->value();
}

void ListBox::SetScrollPositionX(int pixels)
{
    horizontalScrollBar()->setValue(std::max(0, pixels));
}

void ListBox::SetScrollBarVertical(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::SetScrollBarHorizontal(bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Counts whole rows only: 200 pixels with a header of 20 and rows of 17 give 10. The row cut off
// at the bottom is painted but not counted, so Ensure_Row_Visible scrolls it fully into view.
int ListBox::VisibleRowCount() const
{
    const int rh = RowHeight();
    if (rh <= 0)
        return 0;
    return std::max(0, (viewport()->height() - HeaderHeight()) / rh);
}

void ListBox::Update_Scroll_Bars()
{
    const int visible = VisibleRowCount();
    QScrollBar *v = verticalScrollBar();
    // The range ends where the last row is fully visible at the bottom: 100 rows with 10 visible
    // give 0 to 90.
    v->setRange(0, std::max(0, ListCount() - visible));
    v->setPageStep(std::max(1, visible));
    QScrollBar *h = horizontalScrollBar();
    h->setRange(0, std::max(0, TotalColumnWidth() - viewport()->width()));
    h->setPageStep(std::max(1, viewport()->width()));
    h->setSingleStep(20);
}

// Scrolls no further than needed. With 10 rows visible from row 5, row 17 gives position 8, which
// puts it at the bottom.
void ListBox::Ensure_Row_Visible(int row)
{
    if (row < 0)
        return;
    const int first = ScrollPosition();
    const int visible = std::max(1, VisibleRowCount());
    if (row < first)
        SetScrollPosition(row);
    else if (row >= first + visible)
        SetScrollPosition(row - visible + 1);
}

// The vertical distance is in rows and the header stays in place, so the old picture cannot simply
// be shifted. The whole viewport is repainted and the edit field moves along with its cell.
void ListBox::scrollContentsBy(int, int)
{
    Place_Editor();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Appearance

void ListBox::Update_Fonts()
{
    // The one place where fonts and heights are worked out, so each setter that touches them comes
    // through here. A font 15 pixels high gives rows of 19 and a header of 21; a default row
    // height above 0 replaces only the row height.
    cellFont_ = ListBoxGraphics::Make_Font(textFont_, textSize_, bold_, italic_, underline_);
    boldFont_ = cellFont_;
    boldFont_.setBold(true);
    const int fontHeight = QFontMetrics(cellFont_).height();
    headerRowHeight_ = fontHeight + 6;
    const int natural = fontHeight + 4;
    rowHeight_ = defaultRowHeight_ > 0 ? defaultRowHeight_ : natural;
    Place_Editor();
    Update_Scroll_Bars();
    viewport()->update();
    Q_EMIT Columns_Changed();
}

void ListBox::SetHasHeader(bool on)
{
    hasHeader_ = on;
    Update_Scroll_Bars();
    Place_Editor();
    viewport()->update();
}

int ListBox::HeaderHeight() const
{
    return hasHeader_ ? headerRowHeight_ : 0;
}

void ListBox::SetDefaultRowHeight(int pixels)
{
    defaultRowHeight_ = pixels;
    Update_Fonts();
}

int ListBox::RowHeight() const
{
    return rowHeight_;
}

void ListBox::SetTextFont(const QString &name)
{
    textFont_ = name;
    Update_Fonts();
}

void ListBox::SetTextSize(double points)
{
    textSize_ = points;
    Update_Fonts();
}

// A font sized in pixels has no point size and reports -1; the application's font then stands in.
double ListBox::EffectiveTextSize() const
{
    return cellFont_.pointSizeF() > 0 ? cellFont_.pointSizeF() : QApplication::font().pointSizeF();
}

void ListBox::SetBold(bool on)
{
    bold_ = on;
    Update_Fonts();
}

void ListBox::SetItalic(bool on)
{
    italic_ = on;
    Update_Fonts();
}

void ListBox::SetUnderline(bool on)
{
    underline_ = on;
    Update_Fonts();
}

void ListBox::SetGridLinesHorizontalStyle(int style)
{
    gridLinesHorizontal_ = style;
    viewport()->update();
}

void ListBox::SetGridLinesVerticalStyle(int style)
{
    gridLinesVertical_ = style;
    viewport()->update();
}

void ListBox::SetHasBorder(bool on)
{
    hasBorder_ = on;
    setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

void ListBox::SetTabStop(bool on)
{
    tabStop_ = on;
    // Without a tab stop the list can still take the focus by a click.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---------------------------------------------------------------------------
// Geometry and repainting

int ListBox::RowFromXY(int, int y) const
{
    // The header, the space below the last row and a row height of 0 all give -1. With a header of
    // 21, rows of 19 and row 5 at the top, y = 60 lies 39 pixels down and gives row 7.
    const int header = HeaderHeight();
    if (y < header || RowHeight() <= 0)
        return -1;
    const int row = ScrollPosition() + (y - header) / RowHeight();
    return row < ListCount() ? row : -1;
}

// x is moved into the coordinates of the columns first, so scrolling is taken into account. Hidden
// columns are passed over, and a point right of the last column gives -1.
int ListBox::ColumnFromXY(int x, int) const
{
    const int cx = x + ScrollPositionX();
    if (cx < 0)
        return -1;
    for (int c = 0; c < ColumnCount(); ++c) {
        const ColumnData &col = columns_[size_t(c)];
        if (col.actual > 0 && cx >= col.left && cx < col.left + col.actual)
            return c;
    }
    return -1;
}

// In viewport coordinates, and valid for rows outside the view too, whose rectangle then lies
// above or below it. Clicks, the edit field and partial repaints use it, so it has to agree with
// the places paintEvent works out.
QRect ListBox::CellRect(int row, int column) const
{
    const int x = ColumnLeft(column) - ScrollPositionX();
    const int y = HeaderHeight() + (row - ScrollPosition()) * RowHeight();
    return QRect(x, y, WidthActual(column), RowHeight());
}

// -1 stands for all: both as -1 repaint everything, a row of -1 the whole column with its heading,
// and a column of -1 the whole row. Rows outside the view are left out.
void ListBox::InvalidateCell(int row, int column)
{
    const int width = viewport()->width();
    const int height = viewport()->height();
    if (row < 0 && column < 0) {
        viewport()->update();
        return;
    }
    if (row < 0) {
        const int x = ColumnLeft(column) - ScrollPositionX();
        viewport()->update(x, 0, WidthActual(column), height);
        return;
    }
    const int y = HeaderHeight() + (row - ScrollPosition()) * RowHeight();
    if (y >= height || y + RowHeight() <= 0)
        return;
    if (column < 0) {
        viewport()->update(0, y, width, RowHeight());
        return;
    }
    viewport()->update(CellRect(row, column));
}

void ListBox::Refresh()
{
    viewport()->update();
}

void ListBox::RefreshRect(int x, int y, int w, int h)
{
    viewport()->update(x, y, w, h);
}

// ---------------------------------------------------------------------------
// Painting

void ListBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect clip = event->rect();
    const QPalette &colours = palette();
    // Read once for a repaint and used by each cell in it. The highlight depends on the focus, so
    // the focus events repaint the viewport.
    paintColours_ = {colours.color(QPalette::Text), colours.color(QPalette::HighlightedText),
                     colours.color(QPalette::Base),
                     colours.color(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight)};
    const int header = HeaderHeight();
    // Kept at 1 or more, since the row height divides below and drives the loop.
    const int rh = std::max(1, RowHeight());
    const int scrollX = ScrollPositionX();
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int total = TotalColumnWidth();
    const int n = ColumnCount();

    // Only the cells that meet the area to repaint are drawn.
    int firstColumn = 0;
    // Works because the columns' right edges only rise from left to right.
    while (firstColumn < n &&
           columns_[size_t(firstColumn)].left + columns_[size_t(firstColumn)].actual - scrollX <= clip.left())
        ++firstColumn;
    // Whole rows above the area are skipped: with a header of 21, rows of 19 and an area from y =
    // 100, the offset is 4 and painting starts at y = 97. The loop then goes on past the last row
    // so that the empty space is filled as well.
    const int firstRowOffset = std::max(0, (clip.top() - header) / rh);
    for (int y = header + firstRowOffset * rh, row = ScrollPosition() + firstRowOffset;
         y < height && y <= clip.bottom(); y += rh, ++row) {
        if (y + rh <= clip.top())
            continue;
        for (int c = firstColumn; c < n; ++c) {
            const ColumnData &col = columns_[size_t(c)];
            const int x = col.left - scrollX;
            if (x > clip.right())
                break;
            if (col.actual <= 0)
                continue;
            Paint_Cell(painter, row, c, QRect(x, y, col.actual, rh));
        }
        // The strip right of the last column is painted as one more cell, with a column number
        // equal to the count.
        const int right = total - scrollX;
        if (right < width && right <= clip.right())
            Paint_Cell(painter, row, n, QRect(right, y, width - right, rh));
    }
    if (header > 0 && clip.top() < header)
        Paint_Header(painter, clip);
}

// Paints one cell in the order background, lines, check box, text, with the origin moved to the
// cell's corner so that hooks draw from 0, 0. Cells outside the list get a background only.
void ListBox::Paint_Cell(QPainter &painter, int row, int column, const QRect &rect)
{
    painter.save();
    painter.translate(rect.topLeft());
    painter.setClipRect(0, 0, rect.width(), rect.height());
    const bool realCell = row < ListCount() && column < ColumnCount();
    const CellData *cell = realCell ? Find_Cell(row, column) : nullptr;
    const bool cellBold = cell && cell->bold;
    ListBoxGraphics g(painter, rect.width(), rect.height(), cellBold ? boldFont_ : cellFont_);
    g.ForeColor = Colour::FromQColor(paintColours_.text);

    const bool painted = Guard([&] { return CellBackgroundPaint(g, row, column); }, true);
    // When the owner has painted the background, the text keeps its normal colour even in a
    // selected row, because the highlight is not there to stand out from.
    const bool highlighted = !painted && row < ListCount() && rows_[size_t(row)].selected;
    if (!painted)
        Paint_Default_Background(g, row, column);
    if (realCell)
        Paint_Grid_Lines(painter, row, column, QRect(0, 0, rect.width(), rect.height()));

    if (realCell) {
        const QString text = cell ? cell->text : QString();
        int textLeft = 0;
        if (EffectiveCellType(row, column) == TypeCheckBox) {
            const QRect box = Check_Box_Rect(QRect(0, 0, rect.width(), rect.height()));
            QStyleOptionButton option;
            option.rect = box;
            option.state =
                QStyle::State_Enabled | (cell && cell->checked ? QStyle::State_On : QStyle::State_Off);
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
            textLeft = box.right() + 1;
        }
        // Set again because the background hook worked on the same g and may have changed both.
        g.ForeColor = Colour::FromQColor(highlighted ? paintColours_.highlightedText : paintColours_.text);
        g.Bold = cellBold || bold_;
        int alignment = cell ? cell->alignment : int(AlignDefault);
        // The cell's alignment wins over the column's, while the two offsets are added together.
        if (alignment == AlignDefault)
            alignment = columns_[size_t(column)].alignment;
        const int offset = columns_[size_t(column)].alignmentOffset + (cell ? cell->alignmentOffset : 0);
        // Centres in the room right of the check box: in a cell 100 wide with the box ending at
        // 20, a text of 30 starts at 45. Decimal alignment is placed like right alignment. A
        // left-aligned text does not use the width, so callers pass 0 for it.
        auto place = [&](int textWidth) {
            switch (alignment) {
            case AlignCenter:
                return textLeft + (rect.width() - textLeft - textWidth) / 2 + offset;
            case AlignRight:
            case AlignDecimal:
                return rect.width() - Text_Padding - textWidth + offset;
            default:
                return textLeft + Text_Padding + offset;
            }
        };
        // Only a centred or right-aligned text needs its width; measuring is the
        // dearest part of a cell.
        const bool measured =
            alignment == AlignCenter || alignment == AlignRight || alignment == AlignDecimal;
        // Kept for comparison, because the text hook may choose another font and still leave the
        // drawing to the list. Position and baseline are then worked out again for that font.
        const QFont before = g.Font();
        const int x = place(measured ? g.StringWidth(text) : 0);
        const int baseline = (rect.height() - g.TextHeight()) / 2 + g.TextAscent();
        const bool drawn = Guard([&] { return CellTextPaint(g, row, column, x, baseline); }, true);
        if (!drawn && !text.isEmpty()) {
            const bool fontChanged = g.Font() != before;
            const int drawX = fontChanged ? place(measured ? g.StringWidth(text) : 0) : x;
            const int drawY = fontChanged ? (rect.height() - g.TextHeight()) / 2 + g.TextAscent() : baseline;
            g.DrawString(text, drawX, drawY);
        }
    }
    painter.restore();
}

void ListBox::Paint_Default_Background(ListBoxGraphics &g, int row, int column)
{
    // Only real cells show the highlight; the strip right of the last column keeps the base colour
    // in a selected row too.
    const bool selected = row < ListCount() && column < ColumnCount() && rows_[size_t(row)].selected;
    g.Painter().fillRect(0, 0, g.Width(), g.Height(),
                         selected ? paintColours_.highlight : paintColours_.base);
}

// Needs a row that exists, since Find_Cell throws otherwise. The grid's own lines lie on the inner
// bottom and right edges of each cell, so the neighbour painted next does not cover them.
void ListBox::Paint_Grid_Lines(QPainter &painter, int row, int column, const QRect &rect)
{
    const CellData *cell = Find_Cell(row, column);
    // gridLine tells that the style comes from the list and not from the cell. The default style
    // then means a thin grey line, while for a cell's own side it means no line at all. A thick
    // line adds a second one further inside the cell.
    auto draw = [&](int style, bool gridLine, const QLine &line, const QLine &thickLine) {
        if (style == LineNone)
            return;
        if (style == LineDefault && !gridLine)
            return;
        if (style == LineThinDotted) {
            painter.setPen(QPen(Grid_Line_Colour, 0, Qt::DotLine));
            painter.drawLine(line);
            return;
        }
        // A solid line of the thin pen covers the pixels of a one-pixel
        // rectangle, which is far quicker filled than stroked.
        const QColor colour = gridLine && style == LineDefault ? Grid_Line_Colour : Border_Colour;
        painter.fillRect(QRect(line.p1(), line.p2()), colour);
        if (style == LineThickSolid)
            painter.fillRect(QRect(thickLine.p1(), thickLine.p2()), colour);
    };
    const int right = rect.width() - 1;
    const int bottom = rect.height() - 1;
    const int horizontal = gridLinesHorizontal_ == LineNone ? LineNone : gridLinesHorizontal_;
    const int vertical = gridLinesVertical_ == LineNone ? LineNone : gridLinesVertical_;
    // A border set on the cell replaces the grid line at the bottom and right, even when it is set
    // to none. Top and left have no grid line to replace.
    const int bottomStyle = cell && cell->borderBottom != LineDefault ? cell->borderBottom : horizontal;
    const int rightStyle = cell && cell->borderRight != LineDefault ? cell->borderRight : vertical;
    draw(bottomStyle, !(cell && cell->borderBottom != LineDefault), QLine(0, bottom, right, bottom),
         QLine(0, bottom - 1, right, bottom - 1));
    draw(rightStyle, !(cell && cell->borderRight != LineDefault), QLine(right, 0, right, bottom),
         QLine(right - 1, 0, right - 1, bottom));
    if (cell) {
        draw(cell->borderTop, false, QLine(0, 0, right, 0), QLine(0, 1, right, 1));
        draw(cell->borderLeft, false, QLine(0, 0, 0, bottom), QLine(1, 0, 1, bottom));
    }
}

// Serves both the painting and the click test, so the area that reacts is the box that is seen.
// Two pixels of the row's height stay free: a row 12 high gets a box of 10.
QRect ListBox::Check_Box_Rect(const QRect &cell) const
{
    const int size = std::min(Check_Box_Size, std::max(0, cell.height() - 2));
    return QRect(cell.left() + Text_Padding, cell.top() + (cell.height() - size) / 2, size, size);
}

void ListBox::Paint_Header(QPainter &painter, const QRect &clip)
{
    const int header = HeaderHeight();
    const int scrollX = ScrollPositionX();
    const int width = viewport()->width();
    QLinearGradient shade(0, 0, 0, header);
    shade.setColorAt(0, QColor(0xFA, 0xFA, 0xFA));
    shade.setColorAt(1, QColor(0xE2, 0xE2, 0xE2));
    painter.save();
    painter.setClipRect(QRect(0, 0, width, header).intersected(clip));
    painter.fillRect(0, 0, width, header, shade);
    painter.setFont(boldFont_);
    const QFontMetrics metrics(boldFont_);
    const int baseline = (header - metrics.height()) / 2 + metrics.ascent();
    for (int c = 0; c < ColumnCount(); ++c) {
        const ColumnData &col = columns_[size_t(c)];
        if (col.actual <= 0)
            continue;
        const int x = col.left - scrollX;
        if (x > clip.right() || x + col.actual < clip.left())
            continue;
        painter.save();
        // Setting a clip rectangle replaces the one before, so the area to repaint has to be
        // intersected again.
        painter.setClipRect(QRect(x, 0, col.actual, header).intersected(clip));
        const bool sorted = c == sortedColumn_ && col.sortDirection != SortNone;
        // Room kept free at the right for the sort mark, so that centred and right-aligned
        // headings stay clear of it. A heading of 40 in a marked column of 100 starts 25 pixels
        // in.
        const int markWidth = sorted ? 10 : 0;
        const int textWidth = metrics.horizontalAdvance(col.heading);
        int left = x + Text_Padding + 1;
        if (col.alignment == AlignCenter)
            left = x + (col.actual - markWidth - textWidth) / 2;
        else if (col.alignment == AlignRight || col.alignment == AlignDecimal)
            left = x + col.actual - markWidth - Text_Padding - 1 - textWidth;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(left, baseline, col.heading);
        if (sorted) {
            const int cx = x + col.actual - 8;
            const int cy = header / 2;
            QPolygon mark;
            // Ascending points up, descending down.
            if (col.sortDirection == SortAscending)
                mark << QPoint(cx - 3, cy + 2) << QPoint(cx + 3, cy + 2) << QPoint(cx, cy - 2);
            else
                mark << QPoint(cx - 3, cy - 2) << QPoint(cx + 3, cy - 2) << QPoint(cx, cy + 2);
            painter.setBrush(palette().color(QPalette::WindowText));
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(mark);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(QColor(0xB4, 0xB4, 0xB4));
        painter.drawLine(x + col.actual - 1, 2, x + col.actual - 1, header - 3);
        painter.restore();
    }
    painter.setPen(QColor(0xB4, 0xB4, 0xB4));
    painter.drawLine(0, header - 1, width, header - 1);
    painter.restore();
}

// ---------------------------------------------------------------------------
// Qt events

bool ListBox::event(QEvent *event)
{
    // A window opening over the list (a pop-up run by a press or release
    // handler) or the list going away ends the click a double-click may follow.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide)
        firstClick_ = First_Click::None;
    // Tab and Backtab are keys of the grid first; moving the focus on is only
    // the fallback when the grid does not take them.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Called directly, because Qt's own event handling would move the focus on Tab before
            // the key got to keyPressEvent.
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool ListBox::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    // The pointer enters and leaves the viewport and not the list itself, so these events are
    // caught here and then still go on to the base class.
    case QEvent::Enter:
        Guard_Void([&] { MouseEnter(); });
        break;
    case QEvent::Leave:
        firstClick_ = First_Click::None;
        Guard_Void([&] { MouseExit(); });
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Star and percent widths depend on the width of the viewport. A scroll bar that appears or
    // goes changes that width and brings another resize, which lays the columns out again.
    Layout_Columns();
    Update_Scroll_Bars();
    Place_Editor();
}

void ListBox::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    Raise_Open();
}

// Turns a Qt key into a string of one character, either the typed character or the grid's own code
// for a special key. An empty string means that the key has neither, as with Shift alone. Return
// and Enter stay apart, while Tab and Backtab share a code and differ only through the modifiers
// and keyCode_.
QString ListBox::Key_String(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    auto code = [](int c) { return QString(QChar(char16_t(c))); };
    switch (qtKey) {
    case Qt::Key_Home:
        return code(KeyHome);
    case Qt::Key_End:
        return code(KeyEnd);
    case Qt::Key_Backspace:
        return code(KeyBackspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return code(KeyTab);
    case Qt::Key_PageUp:
        return code(KeyPageUp);
    case Qt::Key_PageDown:
        return code(KeyPageDown);
    case Qt::Key_Return:
        return code(KeyReturn);
    case Qt::Key_Enter:
        return code(KeyEnter);
    case Qt::Key_Escape:
        return code(KeyEscape);
    case Qt::Key_Left:
        return code(KeyLeft);
    case Qt::Key_Right:
        return code(KeyRight);
    case Qt::Key_Up:
        return code(KeyUpArrow);
    case Qt::Key_Down:
        return code(KeyDownArrow);
    case Qt::Key_Delete:
        return code(KeyDelete);
    default:
        break;
    }
    // F1 is the base plus 1, so F5 is the base plus 5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return code(KeyFunctionBase + (qtKey - Qt::Key_F1 + 1));
    // The usual control codes, 1 for A up to 26 for Z. Tested before the text, whose content with
    // Control held is not the plain letter.
    if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return code(qtKey - Qt::Key_A + 1);
    if ((modifiers & Qt::ControlModifier) && qtKey == Qt::Key_Space)
        return QStringLiteral(" ");
    // Character 127 is the delete control code and not something typed.
    if (!text.isEmpty() && text.at(0).unicode() != 127)
        return text.left(1);
    return QString();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const QString key = Key_String(event->key(), event->modifiers(), event->text());
    if (key.isEmpty()) {
        // Left to the parent widget.
        event->ignore();
        return;
    }
    // Both fields describe the key only while a hook runs and are cleared on each way out, so a
    // handler has to read them during the call.
    keyModifiers_ = event->modifiers();
    keyCode_ = event->key();
    const bool handled = Guard([&] { return KeyDown(key); });
    if (!handled) {
        const int code = Key_Code(key);
        if (code == KeyTab) {
            // Shift and Tab can arrive as Backtab or as Tab with the Shift modifier, and either
            // moves the focus backwards.
            focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier) && event->key() != Qt::Key_Backtab);
        } else if (code == KeyUpArrow || code == KeyDownArrow || code == KeyPageUp || code == KeyPageDown ||
                   code == KeyHome || code == KeyEnd) {
            Default_Key(code);
        } else {
            // A key that neither the owner nor the grid uses goes on to the parent widget.
            event->ignore();
            keyModifiers_ = {};
            keyCode_ = 0;
            return;
        }
    }
    event->accept();
    keyModifiers_ = {};
    keyCode_ = 0;
}

// With nothing selected, the arrows choose the first row and the page keys count from it. A page
// is the number of whole rows in view: from row 3 with 10 visible, Page Down goes to 13, or to the
// last row if that comes first. The result is a single selected row, also in multiple mode.
void ListBox::Default_Key(int code)
{
    if (ListCount() == 0)
        return;
    const int page = std::max(1, VisibleRowCount());
    int row = listIndex_;
    switch (code) {
    case KeyUpArrow:
        row = row < 0 ? 0 : std::max(0, row - 1);
        break;
    case KeyDownArrow:
        row = row < 0 ? 0 : std::min(ListCount() - 1, row + 1);
        break;
    case KeyPageUp:
        row = std::max(0, (row < 0 ? 0 : row) - page);
        break;
    case KeyPageDown:
        row = std::min(ListCount() - 1, (row < 0 ? 0 : row) + page);
        break;
    case KeyHome:
        row = 0;
        break;
    case KeyEnd:
        row = ListCount() - 1;
        break;
    default:
        return;
    }
    Set_Selection(row, true);
    Ensure_Row_Visible(row);
}

void ListBox::keyReleaseEvent(QKeyEvent *event)
{
    // A key held down sends releases between its repeats; only the real one raises KeyUp, while
    // KeyDown comes with each repeat.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    const QString key = Key_String(event->key(), event->modifiers(), event->text());
    if (key.isEmpty()) {
        event->ignore();
        return;
    }
    keyModifiers_ = event->modifiers();
    keyCode_ = event->key();
    Guard_Void([&] { KeyUp(key); });
    keyModifiers_ = {};
    keyCode_ = 0;
}

// Handles the first press and, called from mouseDoubleClickEvent, the second one too. The second
// has another event type and so does not count as a new first click.
void ListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Before the handlers: a pop-up they open blocks this window and ends the click.
    if (event->type() == QEvent::MouseButtonPress)
        firstClick_ = First_Click::Pressed;
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    // Closed before the hook, so the handler finds the typed text already in its cell.
    if (editor_)
        EndEdit(true);
    pressed_ = true;
    // True from here until the release, for the right button or the left one with Control held.
    contextualClick_ = event->button() == Qt::RightButton ||
                       (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    ownPress_ = Guard([&] { return MouseDown(pos.x(), pos.y()); });
    if (ownPress_)
        return;
    if (pos.y() < HeaderHeight()) {
        const int column = ColumnFromXY(pos.x(), pos.y());
        if (column >= 0 && event->button() == Qt::LeftButton)
            Header_Click(column);
        return;
    }
    // Reached with any button, so a right click selects its row before a menu is asked for on
    // release.
    Default_Click(RowFromXY(pos.x(), pos.y()), ColumnFromXY(pos.x(), pos.y()), pos, event->modifiers());
}

void ListBox::Header_Click(int column)
{
    if (Guard([&] { return HeaderPressed(column); }))
        return;
    ColumnData &col = columns_[size_t(column)];
    if (col.headerType == HeaderNotSortable)
        return;
    // A click on the marked column turns its direction round. Another column is sorted the way it
    // was last time, or ascending if it has no direction yet.
    if (sortedColumn_ == column)
        col.sortDirection = col.sortDirection == SortAscending ? SortDescending : SortAscending;
    else if (col.sortDirection == SortNone)
        col.sortDirection = SortAscending;
    sortedColumn_ = column;
    viewport()->update(0, 0, viewport()->width(), HeaderHeight());
    if (Guard([&] { return SortColumn(column); }))
        return;
    Sort();
}

void ListBox::Default_Click(int row, int column, const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    // A click below the last row clears the selection, unless the list has to keep one; header
    // clicks do not come here.
    if (row < 0) {
        if (!requiresSelection_ && pos.y() >= HeaderHeight())
            Set_Selection(-1, true);
        return;
    }
    if (column >= 0) {
        const QRect cell = CellRect(row, column);
        if (Guard([&] { return CellClick(row, column, pos.x() - cell.left(), pos.y() - cell.top()); }))
            return;
    }
    if (selectionType_ == SelectionMultiple && (modifiers & Qt::ControlModifier)) {
        SetSelected(row, !Selected(row));
    } else if (selectionType_ == SelectionMultiple && (modifiers & Qt::ShiftModifier) && listIndex_ >= 0) {
        // The range goes from the current index to the clicked row and is added to what is
        // selected already. The index stays where it is, so the next Shift click starts from the
        // same row: from 3, a click on 6 selects 3 to 6.
        const int from = std::min(listIndex_, row);
        const int to = std::max(listIndex_, row);
        for (int r = from; r <= to; ++r)
            rows_[size_t(r)].selected = true;
        viewport()->update();
        Guard_Void([&] { Change(); });
    } else {
        Set_Selection(row, true);
    }
    // The Change handler may have removed rows in the meantime, so the row is tested again before
    // its cell is touched.
    if (column < 0 || row >= ListCount())
        return;
    const int type = EffectiveCellType(row, column);
    if (type == TypeCheckBox && Check_Box_Rect(CellRect(row, column)).contains(pos)) {
        // The cell may not have been written yet, so it is made here if needed. CellAction comes
        // after the change and sees the new state.
        Cell_For_Write(row, column).checked = !CellCheck(row, column);
        InvalidateCell(row, column);
        Guard_Void([&] { CellAction(row, column); });
    } else if (type == TypeEditable) {
        EditCell(row, column);
    }
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (pressed_ && (event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        // Only a press that the owner claimed gives MouseDrag. Otherwise a drag moves the
        // selection along in single mode and does nothing in multiple mode, and MouseMove is not
        // raised during either.
        if (ownPress_) {
            Guard_Void([&] { MouseDrag(pos.x(), pos.y()); });
        } else if (selectionType_ == SelectionSingle) {
            const int row = RowFromXY(pos.x(), pos.y());
            if (row >= 0 && row != listIndex_)
                Set_Selection(row, true);
        }
        return;
    }
    Guard_Void([&] { MouseMove(pos.x(), pos.y()); });
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (firstClick_ == First_Click::Pressed)
        firstClick_ = First_Click::Released;
    if (ownPress_)
        Guard_Void([&] { MouseUp(pos.x(), pos.y()); });
    ownPress_ = false;
    pressed_ = false;
    contextualClick_ = false;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like the first. When the
    // first went elsewhere (the click that chose in a pop-up, which closed on
    // it), the list under the pointer may have been refilled since: the
    // second press is a press, never a double-click on whatever row is there now.
    const bool double_click = firstClick_ == First_Click::Released;
    firstClick_ = First_Click::None;
    mousePressEvent(event);
    if (!double_click)
        return;
    const QPoint pos = event->position().toPoint();
    Guard_Void([&] { DoubleClick(pos.x(), pos.y()); });
}

void ListBox::wheelEvent(QWheelEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Qt counts 120 for a notch and gives positive values away from the user, so -240 becomes 2.
    // Smaller movements, as from a touchpad, come to 0 here, while the built-in scrolling below
    // works from the event itself.
    const int dx = -event->angleDelta().x() / 120;
    const int dy = -event->angleDelta().y() / 120;
    if (Guard([&] { return MouseWheel(pos.x(), pos.y(), dx, dy); })) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The colour of the highlight depends on the focus.
    viewport()->update();
    Guard_Void([&] { GotFocus(); });
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    // A pop-up menu or another window took the focus: the next press goes there.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        firstClick_ = First_Click::None;
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    Guard_Void([&] { LostFocus(); });
}

// ---------------------------------------------------------------------------
// In-place editing

void ListBox::EditCell(int row, int column)
{
    // A row out of range throws, but a column out of range or a cell that is not editable is
    // passed over without a word.
    Check_Row(row);
    if (column < 0 || column >= ColumnCount() || EffectiveCellType(row, column) != TypeEditable)
        return;
    // Comes before the new row and column are stored, because EndEdit sets both to -1.
    if (editor_)
        EndEdit(true);
    editRow_ = row;
    editColumn_ = column;
    editOriginal_ = Cell(row, column);
    // Scrolled first, so that the field is put where the cell finally is.
    Ensure_Row_Visible(row);
    auto *field = new ListBoxEditField(viewport());
    field->setFont(cellFont_);
    field->SetText(editOriginal_);
    field->selectAll();
    field->installEventFilter(this);
    // Set before Place_Editor, which does nothing without a field.
    editor_ = field;
    Place_Editor();
    field->show();
    field->setFocus(Qt::OtherFocusReason);
    Guard_Void([&] { CellGotFocus(row, column); });
}

void ListBox::Place_Editor()
{
    if (!editor_ || editRow_ < 0)
        return;
    const QRect rect = CellRect(editRow_, editColumn_);
    editor_->setGeometry(rect);
    // Hidden when its row has gone up behind the header or below the view, so the field does not
    // cover the headings.
    editor_->setVisible(rect.top() >= HeaderHeight() && rect.top() < viewport()->height());
}

// Closes the field and, with commit, stores its text. The hooks come in a fixed order:
// CellLostFocus while the field still exists, then CellAction once it is gone, for a commit only
// and also when the text is unchanged.
void ListBox::EndEdit(bool commit)
{
    if (!editor_ || endingEdit_)
        return;
    // Giving the focus back makes the field lose it, which would bring the event filter here a
    // second time; handlers may call in again as well. The flag turns those calls away.
    endingEdit_ = true;
    const int row = editRow_;
    const int column = editColumn_;
    const bool rowExists = row >= 0 && row < ListCount();
    // Kept for a cancelled edit too, so a handler can read what was typed.
    editedText_ = editor_->Text();
    if (commit && rowExists)
        Cell_For_Write(row, column).text = editedText_;
    // Taken back before the field is hidden, or Qt would hand the focus to a widget of its own
    // choice.
    if (editor_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    editor_->hide();
    // The edit field stays readable while the edit's end is reported.
    if (rowExists)
        Guard_Void([&] { CellLostFocus(row, column); });
    ListBoxEditField *field = editor_;
    editor_ = nullptr;
    field->removeEventFilter(this);
    // Deleted later, not now, because this call often comes from an event the field is still
    // handling. editor_ is already empty, so a CellAction handler can open the next cell with
    // EditCell.
    field->deleteLater();
    editRow_ = -1;
    editColumn_ = -1;
    if (commit && rowExists)
        Guard_Void([&] { CellAction(row, column); });
    if (rowExists)
        InvalidateCell(row, column);
    endingEdit_ = false;
}

// Sees the field's events before the field does. True keeps an event from it, false lets it
// through.
bool ListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (!editor_ || watched != editor_.data())
        return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return Editor_Key(static_cast<QKeyEvent *>(event));
    case QEvent::ShortcutOverride:
        // The field's own keys come first while it is open.
        event->accept();
        return false;
    case QEvent::FocusOut: {
        // Moving the focus elsewhere in the window commits the edit. A pop-up menu or a change of
        // window does not, so the user can come back to it.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (!endingEdit_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            EndEdit(true);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // A middle click would paste the selection unchecked.
        return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool ListBox::Editor_Key(QKeyEvent *event)
{
    // Pasted text would reach the cell without the column's key check.
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString key = Key_String(event->key(), event->modifiers(), event->text());
    // Keys without a character, such as Shift alone, go to the field without asking the owner.
    if (key.isEmpty())
        return false;
    keyModifiers_ = event->modifiers();
    keyCode_ = event->key();
    // Copied, since the hook may end the edit and reset both fields.
    const int row = editRow_;
    const int column = editColumn_;
    const bool refused = Guard([&] { return CellKeyDown(row, column, key); });
    keyModifiers_ = {};
    keyCode_ = 0;
    // The hook may have closed the field itself. The key then ends here and does not go to a field
    // that waits for its deletion.
    if (refused || !editor_)
        return true;
    // Escape drops the text, while Return, Enter and Tab store it. The vertical keys are
    // swallowed, and the rest, such as Left, Home and ordinary characters, are left to the field.
    switch (Key_Code(key)) {
    case KeyEscape:
        EndEdit(false);
        return true;
    case KeyReturn:
    case KeyEnter:
    case KeyTab:
        EndEdit(true);
        return true;
    case KeyUpArrow:
    case KeyDownArrow:
    case KeyPageUp:
    case KeyPageDown:
        return true;
    default:
        return false;
    }
}
