#pragma once

#include "app/colour.h"
#include "app/handler_guard.h"
#include "controls/list_box_graphics.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <vector>

class ListBox;

// A cell tag that holds several whole numbers (the roster grids keep the
// roster status, the roster flag and the player status of a slot this way).
using ListBoxIntegerArray = QList<qint64>;

// The in-place edit field of a grid cell. Only one is open at a time; the grid
// owns it and closes it when the edit ends.
class ListBoxEditField : public QLineEdit {
    Q_OBJECT

public:
    explicit ListBoxEditField(QWidget *parent);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    // The insertion point; setting it clears the selection.
    int SelStart() const;
    void SetSelStart(int position);
    // Characters selected from the insertion point on.
    int SelLength() const { return selectedText().size(); }
    void SetSelLength(int length);

    Colour TextColor() const { return textColor_; }
    void SetTextColor(Colour colour);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString &name);
    double TextSize() const { return textSize_; }
    void SetTextSize(double points);
    bool Bold() const { return font().bold(); }
    void SetBold(bool bold);
    // Most characters the field takes; 0 is no limit.
    int LimitText() const { return limit_; }
    void SetLimitText(int limit);
    bool UseFocusRing() const { return focusRing_; }
    void SetUseFocusRing(bool on);

private:
    void Apply_Font();

    Colour textColor_{0x000000};
    Colour backColor_{0xFFFFFF};
    QString textFont_;
    double textSize_ = 0;
    int limit_ = 0;
    bool focusRing_ = true;
};

// The one list-box control of the program: rows and columns of text cells with
// tags, check boxes, typed columns, a heading row with sorting, selection,
// scrolling, cell painting events, keyboard and mouse events and in-place
// editing. Every grid class of the program derives from it.
//
// Events reach the owning screen through the std::function members of
// `Events`; a subclass takes an event over by overriding the virtual of the
// same name (the default raises the owner's handler when one is set). Keys
// arrive as one-character texts whose character codes are those of Key_String.
// Rows and columns are 0-based; x, y positions are in the control's own
// coordinates, the heading row included.
class ListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum CellTypes { TypeDefault = 0, TypeNormal = 1, TypeCheckBox = 2, TypeEditable = 3 };
    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignDecimal = 4 };
    // Grid-line styles and cell edge borders.
    enum LineStyles {
        LineDefault = 0,
        LineNone = 1,
        LineThinDotted = 2,
        LineThinSolid = 3,
        LineThickSolid = 4
    };
    enum SelectionTypes { SelectionSingle = 0, SelectionMultiple = 1 };
    // Sort directions of a column: 1 ascending, -1 descending, 0 not sorted.
    static constexpr int SortAscending = 1;
    static constexpr int SortDescending = -1;
    static constexpr int SortNone = 0;
    // Header types: a column whose type is HeaderNotSortable is never sorted by a click.
    static constexpr int HeaderDefault = 0;
    static constexpr int HeaderSortable = 1;
    static constexpr int HeaderNotSortable = -1;

    // Character codes of the special keys, as the key events deliver them.
    static constexpr int KeyHome = 1, KeyEnter = 3, KeyEnd = 4, KeyBackspace = 8, KeyTab = 9, KeyPageUp = 11,
                         KeyPageDown = 12, KeyReturn = 13, KeyEscape = 27, KeyLeft = 28, KeyRight = 29,
                         KeyUpArrow = 30, KeyDownArrow = 31, KeyDelete = 127;
    // Function key Fn arrives as 199 + n.
    static constexpr int KeyFunctionBase = 199;
    // Room a cell keeps between its edge and the text aligned to that edge.
    static constexpr int Text_Padding = 3;

    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // ----- Columns -----
    int ColumnCount() const { return int(columns_.size()); }
    void SetColumnCount(int count);
    // Comma-separated widths: pixels ("40"), a share of the control's width
    // ("20%"), a share of what the other columns leave ("*", "2*"); 0 hides a
    // column; missing entries are "*".
    QString ColumnWidths() const;
    void SetColumnWidths(const QString &widths);
    QString ColumnWidth(int column) const;
    void SetColumnWidth(int column, const QString &width);
    int ColumnMinWidth(int column) const;
    void SetColumnMinWidth(int column, int pixels);
    // The laid-out width in pixels; 0 for a column that does not exist.
    int WidthActual(int column) const;
    // Left edge of a column, in content coordinates (before horizontal scrolling).
    int ColumnLeft(int column) const;
    int TotalColumnWidth() const;

    QString Heading(int column) const;
    void SetHeading(int column, const QString &caption);
    // Tab-separated headings, as a layout sets them in one text.
    void SetInitialValue(const QString &headings);
    int ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, int alignment);
    int ColumnAlignmentOffset(int column) const;
    void SetColumnAlignmentOffset(int column, int offset);
    int ColumnType(int column) const;
    void SetColumnType(int column, int type);
    QVariant ColumnTag(int column) const;
    void SetColumnTag(int column, const QVariant &tag);
    int HeaderType(int column) const;
    void SetHeaderType(int column, int type);

    // ----- Sorting -----
    int SortedColumn() const { return sortedColumn_; }
    void SetSortedColumn(int column);
    int ColumnSortDirection(int column) const;
    void SetColumnSortDirection(int column, int direction);
    // Orders the rows by the sorted column in its direction; rows keep their
    // tags and the selection follows its rows. Equal rows keep their order.
    void Sort();

    // ----- Rows and cells -----
    int ListCount() const { return int(rows_.size()); }
    // The row added or inserted last, -1 before any.
    int LastIndex() const { return lastIndex_; }
    void AddRow(const QStringList &cells = QStringList());
    void AddRow(const QString &firstCell);
    // Appends count empty rows at once, as count calls of AddRow() would.
    void AddRows(int count);
    void InsertRow(int row, const QStringList &cells = QStringList());
    void RemoveRow(int row);
    void DeleteAllRows();

    // Cell access fails (std::out_of_range) for a row that does not exist or a
    // negative column; columns past the last read as empty.
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString &text);
    QVariant CellTag(int row, int column) const;
    void SetCellTag(int row, int column, const QVariant &tag);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant &tag);
    // The cell's own type; TypeDefault follows the column's type.
    int CellType(int row, int column) const;
    void SetCellType(int row, int column, int type);
    int EffectiveCellType(int row, int column) const;
    bool CellCheck(int row, int column) const;
    void SetCellCheck(int row, int column, bool checked);
    int CellAlignment(int row, int column) const;
    void SetCellAlignment(int row, int column, int alignment);
    int CellAlignmentOffset(int row, int column) const;
    void SetCellAlignmentOffset(int row, int column, int offset);
    bool CellBold(int row, int column) const;
    void SetCellBold(int row, int column, bool bold);
    int CellBorderTop(int row, int column) const;
    int CellBorderBottom(int row, int column) const;
    int CellBorderLeft(int row, int column) const;
    int CellBorderRight(int row, int column) const;
    void SetCellBorderTop(int row, int column, int style);
    void SetCellBorderBottom(int row, int column, int style);
    void SetCellBorderLeft(int row, int column, int style);
    void SetCellBorderRight(int row, int column, int style);

    // ----- Selection -----
    // The selected row, -1 for none (the lowest selected row when several are).
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    int SelCount() const;
    int SelectionType() const { return selectionType_; }
    void SetSelectionType(int type) { selectionType_ = type; }
    // When set, a click below the last row keeps the selection.
    bool RequiresSelection() const { return requiresSelection_; }
    void SetRequiresSelection(bool on) { requiresSelection_ = on; }

    // ----- Scrolling -----
    // The first visible row.
    int ScrollPosition() const;
    void SetScrollPosition(int row);
    // Horizontal scroll offset in pixels.
    int ScrollPositionX() const;
    void SetScrollPositionX(int pixels);
    void SetScrollBarVertical(bool on);
    void SetScrollBarHorizontal(bool on);
    // Whole rows that fit below the heading row.
    int VisibleRowCount() const;

    // ----- Appearance -----
    bool HasHeader() const { return hasHeader_; }
    void SetHasHeader(bool on);
    int HeaderHeight() const;
    // 0 or less: the row height follows the font.
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int pixels);
    int RowHeight() const;
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString &name);
    double TextSize() const { return textSize_; }
    void SetTextSize(double points);
    // The point size the grid draws with (TextSize, or the default when 0).
    double EffectiveTextSize() const;
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);
    QFont CellFont() const { return cellFont_; }
    int GridLinesHorizontalStyle() const { return gridLinesHorizontal_; }
    void SetGridLinesHorizontalStyle(int style);
    int GridLinesVerticalStyle() const { return gridLinesVertical_; }
    void SetGridLinesVerticalStyle(int style);
    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool on);
    bool UseFocusRing() const { return useFocusRing_; }
    void SetUseFocusRing(bool on) { useFocusRing_ = on; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on);

    // ----- Geometry and repainting -----
    // Row and column under a point; -1 outside the rows or columns (the heading
    // row gives row -1).
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;
    // A cell's rectangle in the control's coordinates, as it is scrolled now.
    QRect CellRect(int row, int column) const;
    // -1 for a row or a column stands for all of them.
    void InvalidateCell(int row, int column);
    void Refresh();
    void RefreshRect(int x, int y, int w, int h);
    // The pointer's shape over the cells.
    void SetMouseCursor(Qt::CursorShape shape) { viewport()->setCursor(shape); }

    // ----- In-place editing -----
    // Opens the edit field on a cell whose type is editable; CellGotFocus runs
    // before this returns. A cell of another type is not edited.
    void EditCell(int row, int column);
    // The open edit field, or nullptr.
    ListBoxEditField *ActiveTextControl() const { return editor_; }
    bool IsEditing() const { return editor_ != nullptr; }
    // Ends an open edit: the text is kept (commit) or the cell keeps its old text.
    void EndEdit(bool commit);
    // The edit field's text as typed, of the edit whose end is being reported
    // (CellAction), before the column's format changed the cell.
    QString EditedText() const { return editedText_; }

    // ----- The event under way -----
    // Modifiers and Qt key of the key event being handled, so that a handler can
    // test for Control or a physical key.
    Qt::KeyboardModifiers KeyModifiers() const { return keyModifiers_; }
    int KeyCode() const { return keyCode_; }
    // True while a mouse event from the right button or a Control-click is handled.
    bool IsContextualClick() const { return contextualClick_; }

    // The one-character text a key event is delivered as: the special keys by
    // their codes, Fn as 199 + n, Control with a letter as its control
    // character; empty for keys that carry no character (modifiers alone).
    static QString Key_String(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);
    static int Key_Code(const QString &key) { return key.isEmpty() ? 0 : key.at(0).unicode(); }

    // Raises Open once; it also runs by itself the first time the grid is shown.
    void Raise_Open();

    // The owner's handlers. Each is called only when set.
    struct Handlers {
        std::function<void()> Open;
        std::function<bool(ListBoxGraphics &g, int row, int column)> CellBackgroundPaint;
        std::function<bool(ListBoxGraphics &g, int row, int column, int x, int y)> CellTextPaint;
        std::function<bool(int row, int column, int x, int y)> CellClick;
        std::function<void(int row, int column)> CellAction;
        std::function<void(int row, int column)> CellGotFocus;
        std::function<bool(int row, int column, const QString &key)> CellKeyDown;
        std::function<void(int row, int column)> CellLostFocus;
        std::function<bool(const QString &key)> KeyDown;
        std::function<void(const QString &key)> KeyUp;
        std::function<bool(int x, int y)> MouseDown;
        std::function<void(int x, int y)> MouseUp;
        std::function<void(int x, int y)> MouseDrag;
        std::function<void(int x, int y)> MouseMove;
        std::function<void()> MouseEnter;
        std::function<void()> MouseExit;
        std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
        std::function<void(int x, int y)> DoubleClick;
        std::function<void()> Change;
        std::function<void()> GotFocus;
        std::function<void()> LostFocus;
        std::function<bool(int column)> HeaderPressed;
        std::function<bool(int column)> SortColumn;
        std::function<bool(int row1, int row2, int column, int &result)> CompareRows;
    };
    Handlers Events;

Q_SIGNALS:
    // The column layout, the row height or the font changed (the caption strip follows it).
    void Columns_Changed();

protected:
    // The events. The defaults raise the owner's handlers; a subclass that
    // overrides one takes the event over.
    virtual void Open();
    // True: the background (and any selection mark) is painted. Called for
    // every visible row position, those below the last row included, and with
    // column = ColumnCount() for the area right of the last column.
    virtual bool CellBackgroundPaint(ListBoxGraphics &g, int row, int column);
    // True: the handler drew the text; false: the grid draws it at x and the
    // baseline y with the colour and weight now set on g.
    virtual bool CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y);
    // True: the grid does nothing more with the click.
    virtual bool CellClick(int row, int column, int x, int y);
    virtual void CellAction(int row, int column);
    virtual void CellGotFocus(int row, int column);
    // True refuses the key typed into the edit field.
    virtual bool CellKeyDown(int row, int column, const QString &key);
    virtual void CellLostFocus(int row, int column);
    // True: the key is handled; false: the grid's own key handling follows.
    virtual bool KeyDown(const QString &key);
    virtual void KeyUp(const QString &key);
    // True: the press is the owner's; MouseDrag and MouseUp follow it.
    virtual bool MouseDown(int x, int y);
    virtual void MouseUp(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter();
    virtual void MouseExit();
    virtual bool MouseWheel(int x, int y, int deltaX, int deltaY);
    virtual void DoubleClick(int x, int y);
    virtual void Change();
    virtual void GotFocus();
    virtual void LostFocus();
    // True: no sorting follows the click on a heading.
    virtual bool HeaderPressed(int column);
    virtual bool SortColumn(int column);
    // True when result (-1, 0, 1, ascending sense) is decided.
    virtual bool CompareRows(int row1, int row2, int column, int &result);

    // Qt plumbing.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct CellData {
        QString text;
        QVariant tag;
        signed char type = TypeDefault;
        signed char alignment = AlignDefault;
        signed char borderTop = LineDefault;
        signed char borderBottom = LineDefault;
        signed char borderLeft = LineDefault;
        signed char borderRight = LineDefault;
        bool checked = false;
        bool bold = false;
        int alignmentOffset = 0;
    };
    struct RowData {
        std::vector<CellData> cells;
        QVariant tag;
        bool selected = false;
    };
    struct ColumnData {
        int minWidth = 0;
        int actual = 0;
        int left = 0;
        QString heading;
        int alignment = AlignDefault;
        int alignmentOffset = 0;
        int type = TypeNormal;
        QVariant tag;
        int headerType = HeaderDefault;
        int sortDirection = SortNone;
    };

    const CellData *Find_Cell(int row, int column) const;
    CellData &Cell_For_Write(int row, int column);
    void Check_Row(int row) const;
    void Check_Column(int column) const;
    // The column's data; throws like Check_Column for a column that is not there.
    ColumnData &Column_At(int column);
    const ColumnData &Column_At(int column) const;
    void Layout_Columns();
    void Update_Scroll_Bars();
    void Update_Fonts();
    void Set_Selection(int row, bool raiseChange);
    void Clear_Selection_Flags();
    void Ensure_Row_Visible(int row);
    void Paint_Cell(QPainter &painter, int row, int column, const QRect &rect);
    void Paint_Default_Background(ListBoxGraphics &g, int row, int column);
    void Paint_Grid_Lines(QPainter &painter, int row, int column, const QRect &rect);
    void Paint_Header(QPainter &painter, const QRect &clip);
    QRect Check_Box_Rect(const QRect &cell) const;
    void Header_Click(int column);
    void Default_Key(int code);
    void Default_Click(int row, int column, const QPoint &pos, Qt::KeyboardModifiers modifiers);
    void Place_Editor();
    bool Editor_Key(QKeyEvent *event);
    void Report_Failure(bool painting);
    // Runs an event handler; a failure inside it goes to the application's
    // handler of unhandled failures and the event counts as not handled.
    template <typename F> bool Guard(F &&f, bool painting = false);
    template <typename F> void Guard_Void(F &&f);
    QString Width_Entry(int column) const;

    std::vector<ColumnData> columns_;
    QStringList widthList_;
    std::vector<RowData> rows_;
    int listIndex_ = -1;
    int lastIndex_ = -1;
    int sortedColumn_ = -1;
    int selectionType_ = SelectionSingle;
    bool requiresSelection_ = false;
    bool hasHeader_ = false;
    int defaultRowHeight_ = -1;
    QString textFont_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    QFont cellFont_;
    QFont boldFont_;
    int rowHeight_ = 16;
    // The heading row's height when shown, worked out with the font.
    int headerRowHeight_ = 0;
    // The palette's colours of the repaint under way, read once for all its cells.
    struct Paint_Colours {
        QColor text;
        QColor highlightedText;
        QColor base;
        QColor highlight;
    };
    Paint_Colours paintColours_;
    int gridLinesHorizontal_ = LineDefault;
    int gridLinesVertical_ = LineDefault;
    bool hasBorder_ = false;
    bool useFocusRing_ = true;
    bool tabStop_ = true;

    QPointer<ListBoxEditField> editor_;
    int editRow_ = -1;
    int editColumn_ = -1;
    QString editOriginal_;
    QString editedText_;
    bool endingEdit_ = false;

    bool opened_ = false;
    bool ownPress_ = false;
    bool pressed_ = false;
    // How far the click that may begin a double-click went on this list. A
    // double-click counts only when its first click was this list's own last
    // one, pressed and released here with no window opening over the list in
    // between: the first press of a double-click made on a pop-up that closed
    // on it went to the pop-up, though the press that opened the pop-up came here.
    enum class First_Click { None, Pressed, Released };
    First_Click firstClick_ = First_Click::None;
    Handler_Guard::Paint_Failure paintFailure_;
    Qt::KeyboardModifiers keyModifiers_;
    int keyCode_ = 0;
    bool contextualClick_ = false;
};
