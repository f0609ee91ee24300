/*
 * Drives a ListBoxPlus through editing, focus moves, clicks and painting. An edit starts with
 * Return or a fitting character on the focus cell, which is the selected row and xColumn; it opens
 * a field, filters the typed characters by ColumnDataType, and ends with Return, which writes the
 * cell in its ColumnFormat, or with Escape, which leaves it alone. Most tests send key events
 * through Send, while those that need the return value call KeyDown directly, where false means
 * the key is passed on. ValidEditChars must be set for Return, Escape and Backspace to work on an
 * open field.
 */
#include "controls/list_box_plus.h"
#include "list_box_test_support.h"

#include <gtest/gtest.h>

using Grid_Test::Window;

namespace {

// Return, Backspace, left arrow, right arrow, Delete and Escape, in this order.
const QString Edit_Keys = QStringLiteral("\r\b\x1c\x1d\x7f\x1b");

// Opens the protected key handler to the table tests.
struct Plus_Probe : ListBoxPlus {
    using ListBoxPlus::KeyDown;
    using ListBoxPlus::ListBoxPlus;
};

// A shown grid of three columns and four rows, the owner's edit keys set,
// with its CellAction calls counted.
struct Plus_Fixture {
    Window<Plus_Probe> W{300, 200};
    int Actions = 0;

    Plus_Fixture()
    {
        W->ValidEditChars = Edit_Keys;
        W->SetColumnCount(3);
        W->SetColumnWidths(QStringLiteral("60,100,*"));
        for (int r = 0; r < 4; ++r)
            W->AddRow(QStringList{QStringLiteral("r%1").arg(r), QStringLiteral("15"), QString()});
        // Row 1 is the row that the edits, the Delete key and the raised events below refer to.
        // Its middle cell holds "15".
        W->SetListIndex(1);
        // The handler keeps a pointer to this fixture to count in, so a fixture has to stay where
        // it was built.
        W->Events.CellAction = [this](int, int) { ++Actions; };
    }
    Plus_Probe &operator*() { return *W; }
    Plus_Probe *operator->() { return W.Control; }
};

// Which key begins an edit: Return, or a typed character.
QString Start_Key(const char *start)
{
    return QString::fromLatin1(start);
}

void Send(ListBox &grid, const QString &key)
{
    // Return, Escape and Backspace go out as named Qt keys together with their character.
    // Everything else is typed as text, and a string of several characters is handed on whole.
    const int code = ListBox::Key_Code(key);
    switch (code) {
    case 13:
        Grid_Test::Key_On_Grid(grid, Qt::Key_Return, QStringLiteral("\r"));
        break;
    case 27:
        Grid_Test::Key_On_Grid(grid, Qt::Key_Escape, QStringLiteral("\x1b"));
        break;
    case 8:
        Grid_Test::Key_On_Grid(grid, Qt::Key_Backspace, QStringLiteral("\b"));
        break;
    default:
        Grid_Test::Type_On_Grid(grid, key);
        break;
    }
}

// Each case runs one edit from the starting key to the closing key and then checks the cell, the
// number of CellAction calls and the state left behind. A commit raises CellAction once, an
// abandoned edit not at all.
TEST(ListBoxPlus, EditCyclePerDataType)
{
    struct Case {
        int64_t Type;
        const char *Format;
        const char *Before;
        const char *Start; // "\r" or the first typed character
        const char *Typed; // typed into the open field, "\b" is Backspace
        const char *End;   // "\r" commits, "\x1b" abandons
        const char *After;
        int Actions;
    };
    // Return opens the field with the cell's text, so "15" and then 9 give "159"; a typed
    // character starts from that character alone, so 7 gives "7". The format is applied at the
    // commit: with "0.0", -2.25 becomes "-2.3", the half being rounded away from zero.
    const Case cases[] = {
        {2, "", "15", "\r", "9", "\r", "159", 1},         // Return keeps the text, caret at its end
        {1, "", "15", "7", "", "\r", "7", 1},             // a typed digit replaces it
        {2, "0", "15", "-", "3.", "\r", "-3", 1},         // "-" taken, "." refused
        {3, "0.00", "1", "2", ".5-", "\r", "2.50", 1},    // "." taken, "-" refused
        {3, "0.00", "12", "\r", "abc", "\r", "12.00", 1}, // letters refused
        {3, "0.00", "12", "\r", "\b\b", "\r", "0.00", 1}, // an empty edit is 0
        {4, "0.0", "", "-", "2.25", "\r", "-2.3", 1},     // sign and point both taken
        {10, "0.00", "", "1", ".50 ", "\r", "1.50", 1},   // stored as typed, trimmed
        {6, "", "ab", "\r", "c1d", "\r", "abcd", 1},      // letters only
        {7, "", "", "A", "1 -", "\r", "A1 -", 1},         // letters, digits and ".-_ "
        {8, "", "", "\r", "  word  ", "\r", "word", 1},   // blanks taken, then trimmed
        {8, "", "abc", "\r", "x", "\x1b", "abc", 0},      // Escape writes nothing
        {2, "", "15", "\r", "9", "\x1b", "15", 0},
    };
    for (const Case &c : cases) {
        // A new grid for each case keeps the action count and the edit state of one case out of
        // the next.
        Plus_Fixture f;
        f->xColumn = 1;
        f->ColumnDataType[1] = c.Type;
        f->ColumnFormat[1] = QString::fromLatin1(c.Format);
        f->SetCell(1, 1, QString::fromLatin1(c.Before));
        Send(*f, Start_Key(c.Start));
        ASSERT_NE(f->ActiveTextControl(), nullptr) << "type " << c.Type << " start " << c.Start;
        // The characters go one by one, so that each is taken or refused on its own and a refused
        // one does not hold back the rest: "3." after "-" leaves "-3".
        for (QChar k : QString::fromLatin1(c.Typed))
            Send(*f, QString(k));
        Send(*f, QString::fromLatin1(c.End));
        EXPECT_EQ(f->ActiveTextControl(), nullptr);
        EXPECT_EQ(f->Cell(1, 1), QString::fromLatin1(c.After)) << "type " << c.Type << " typed " << c.Typed;
        EXPECT_EQ(f.Actions, c.Actions) << "type " << c.Type;
        EXPECT_FALSE(f->CancelEdit) << "an abandoned edit leaves CancelEdit cleared";
        // OriginalValue holds the text from before the edit and keeps it after a commit as well as
        // after Escape.
        EXPECT_EQ(f->OriginalValue, QString::fromLatin1(c.Before));
    }
}

TEST(ListBoxPlus, AfterEscapeTheNextEditIsWrittenBack)
{
    Plus_Fixture f;
    f->ColumnDataType[1] = 1;
    Send(*f, QStringLiteral("\r"));
    Send(*f, QStringLiteral("\x1b"));
    Send(*f, QStringLiteral("4"));
    Send(*f, QStringLiteral("\r"));
    // If the abandoned state outlived the first edit, this commit would be dropped and the cell
    // would still read "15".
    EXPECT_EQ(f->Cell(1, 1), QStringLiteral("4"));
}

TEST(ListBoxPlus, KeysThatDoNotStartAnEdit)
{
    Plus_Fixture f;
    f->ColumnDataType[1] = 1;
    // KeyDown is called directly because its return value matters here; the open field alone would
    // not tell a swallowed key from one passed on.
    EXPECT_FALSE(f->KeyDown(QStringLiteral("a"))) << "a letter on a number column is passed on";
    EXPECT_EQ(f->ActiveTextControl(), nullptr);
    f->ColumnDataType[1] = 8;
    EXPECT_FALSE(f->KeyDown(QStringLiteral(" ")));
    EXPECT_FALSE(f->KeyDown(QStringLiteral(",")));
    EXPECT_EQ(f->ActiveTextControl(), nullptr) << "space and comma do not start a text edit";

    // A letter still starts the edit with no edit keys set, as that depends on the data type.
    // Backspace and Return then have no effect, so the field stays open with "w" in it.
    f->ValidEditChars.clear();
    Send(*f, QStringLiteral("w"));
    ASSERT_NE(f->ActiveTextControl(), nullptr);
    Send(*f, QStringLiteral("\b"));
    Send(*f, QStringLiteral("\r"));
    ASSERT_NE(f->ActiveTextControl(), nullptr) << "without edit keys Return cannot end the edit";
    EXPECT_EQ(f->ActiveTextControl()->Text(), QStringLiteral("w"));
}

TEST(ListBoxPlus, EditFieldTakesBlueTextTheRowColourAndTheColumnLimit)
{
    Plus_Fixture f;
    f->ColumnDataType[1] = 2;
    f->ColumnLimit[1] = 3;
    // The field's text is one size smaller than the grid's: 12 gives the 11 checked below.
    f->SetTextSize(12);
    Send(*f, QStringLiteral("\r"));
    ListBoxEditField *field = f->ActiveTextControl();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), QStringLiteral("15"));
    // Nothing selected and a start of 2 put the caret behind the two characters of "15".
    EXPECT_EQ(field->SelLength(), 0);
    EXPECT_EQ(field->SelStart(), 2);
    EXPECT_EQ(field->TextColor(), Colour(0x0000FF));
    EXPECT_EQ(field->TextSize(), 11);
    EXPECT_FALSE(field->UseFocusRing());
    EXPECT_EQ(field->BackColor(), f->AltColor) << "row 1 is an odd row";
    // With a limit of 3 the 9 still fits behind "15", and the 8 is refused.
    Send(*f, QStringLiteral("98"));
    EXPECT_EQ(field->Text(), QStringLiteral("159")) << "three characters at most";
}

TEST(ListBoxPlus, DeleteReturnAndPageKeysByDataType)
{
    struct Case {
        int64_t Type;
        int Key;
        bool Handled;
        const char *After;
    };
    // Delete empties the cell for types 6 and 8, is passed on for type 1, and is swallowed without
    // a change for 5, 9 and 0. Return is passed on for 0 and 42, so an unlisted type starts no
    // edit.
    const Case cases[] = {
        {6, 127, true, ""},   {8, 127, true, ""},   {1, 127, false, "15"}, {5, 127, true, "15"},
        {9, 127, true, "15"}, {0, 127, true, "15"}, {0, 13, false, "15"},  {42, 13, false, "15"},
    };
    for (const Case &c : cases) {
        Plus_Fixture f;
        f->ColumnDataType[1] = c.Type;
        EXPECT_EQ(f->KeyDown(QString(QChar(c.Key))), c.Handled) << "type " << c.Type << " key " << c.Key;
        EXPECT_EQ(f->Cell(1, 1), QString::fromLatin1(c.After));
        EXPECT_EQ(f->ActiveTextControl(), nullptr);
    }

    Plus_Fixture f;
    // Each entry is the data type that raised the event, the row, the column and the packed
    // position, so one list also shows the order of the two events.
    std::vector<std::array<int, 4>> raised;
    f->Plus_Events.KeyEnterCheckBox = [&](int r, int c) {
        raised.push_back({9, r, c, 0});
        // The handler's false does not become the result of KeyDown, which is still true for this
        // Return.
        return false;
    };
    f->Plus_Events.MenuAction = [&](int r, int c, int x, int y) {
        // x and y are packed into one number, which stays unambiguous as long as y is below 1000;
        // the window is 200 high.
        raised.push_back({5, r, c, x * 1000 + y});
    };
    f->ColumnDataType[1] = 9;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\r")));
    f->ColumnDataType[1] = 5;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\r")));
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0], (std::array<int, 4>{9, 1, 1, 0}));
    // 60 is the width of column 0, so this is the left edge of column 1. The y below adds one row
    // height to the header, the top of row 1. The grid's own position makes both relative to its
    // parent.
    const int x = f->x() + 60;
    const int y = f->y() + f->HeaderHeight() + f->RowHeight();
    EXPECT_EQ(raised[1], (std::array<int, 4>{5, 1, 1, x * 1000 + y})) << "the cell's corner in the window";

    // Page keys: swallowed when suppressed, else the grid moves on.
    for (int r = 0; r < 40; ++r)
        f->AddRow(QStringLiteral("x"));
    // The 40 extra rows give the page key somewhere to go; otherwise an unmoved grid would prove
    // nothing.
    f->Suppress_Page_Dn = true;
    Grid_Test::Key(f.W.Control, Qt::Key_PageDown);
    EXPECT_EQ(f->ListIndex(), 1);
    EXPECT_EQ(f->ScrollPosition(), 0);
    f->Suppress_Page_Dn = false;
    Grid_Test::Key(f.W.Control, Qt::Key_PageDown);
    EXPECT_GT(f->ListIndex(), 1);
}

TEST(ListBoxPlus, ArrowsMoveTheFocusAcrossVisibleColumnsOnly)
{
    Plus_Fixture f;
    f->SetColumnCount(5);
    f->SetColumnWidths(QStringLiteral("30,30,0,30,30"));
    f->LeftVisibleColumn = 1;
    f->RightVisibleColumn = 3;
    f->xColumn = 1;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\x1d")));
    EXPECT_EQ(f->xColumn, 3) << "the hidden column 2 is skipped";
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\x1d")));
    // At RightVisibleColumn the arrow is still reported as handled but moves nothing. The left
    // arrow does the same at LeftVisibleColumn below.
    EXPECT_EQ(f->xColumn, 3);
    f->xColumn = 1;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\x1c")));
    EXPECT_EQ(f->xColumn, 1);

    // A limit beyond the grid must not carry the focus out of it: with five columns, 4 is the
    // last.
    f->RightVisibleColumn = 999;
    f->xColumn = 4;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\x1d")));
    EXPECT_EQ(f->xColumn, 4) << "the focus stays on a column of the grid";
    // Columns 0 to 2 are now hidden, so the search to the left finds no column to stop on and must
    // leave the focus at 3 rather than on a hidden column.
    f->SetColumnWidths(QStringLiteral("0,0,0,30,30"));
    f->LeftVisibleColumn = 0;
    f->xColumn = 3;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("\x1c")));
    EXPECT_EQ(f->xColumn, 3) << "no visible column to the left";
}

TEST(ListBoxPlus, ClickSetsTheFocusCellAndHeadersNeverSort)
{
    Plus_Fixture f;
    for (int r = 4; r < 6; ++r)
        f->AddRow(QStringList{QStringLiteral("r%1").arg(r), QString(), QString()});
    Grid_Test::Click_Cell(*f, 4, 2);
    EXPECT_EQ(f->xColumn, 2);
    EXPECT_EQ(f->ListIndex(), 4);

    f->SetHasHeader(true);
    // "zz" sorts behind the "r" texts of the other rows, so an ascending sort would move it away
    // from row 0. The sort direction is checked as well, since a descending sort would leave it
    // there.
    f->SetCell(0, 0, QStringLiteral("zz"));
    Grid_Test::Click(*f, 10, f->HeaderHeight() / 2);
    EXPECT_EQ(f->Cell(0, 0), QStringLiteral("zz"));
    EXPECT_EQ(f->ColumnSortDirection(0), ListBox::SortNone);
}

TEST(ListBoxPlus, PaintsAlternateRowsTheFocusCellAndTheEmptyArea)
{
    Window<ListBoxPlus> w(300, 200);
    w->SetColumnCount(3);
    w->SetColumnWidths(QStringLiteral("60,100,*"));
    // Without grid lines a cell's pixels come only from its fill and its text.
    w->SetGridLinesHorizontalStyle(ListBox::LineNone);
    w->SetGridLinesVerticalStyle(ListBox::LineNone);
    for (int r = 0; r < 3; ++r)
        w->AddRow(QStringList{QStringLiteral("x"), QStringLiteral("WWWW"), QString()});
    w->SetListIndex(2);
    const QImage image = Grid_Test::Grab(*w);
    using Grid_Test::Cell_Colour;
    EXPECT_EQ(Cell_Colour(*w, image, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(Cell_Colour(*w, image, 1, 0), 0xECF2F8u);
    EXPECT_EQ(Cell_Colour(*w, image, 2, 0), 0xFFFFFFu) << "the selected row keeps its own colour";
    // The focus cell is the selected row crossed with xColumn, which is 1 here without being set.
    // Only this cell gets the highlight colour.
    EXPECT_EQ(Cell_Colour(*w, image, 2, 1), 0x0070DFu);
    // 20 pixels below the last row is the area without rows, filled with InactiveColor.
    EXPECT_EQ(Grid_Test::Rgb(image, 10, w->CellRect(2, 0).bottom() + 20), 0x727272u);

    // The focus cell's text is white, the others' dark.
    auto has = [&](int row, int column, auto test) {
        const QRect r = w->CellRect(row, column);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (test(QColor(image.pixel(x, y))))
                    return true;
        return false;
    };
    EXPECT_TRUE(has(2, 1, [](QColor c) { return c == Qt::white; }));
    EXPECT_TRUE(has(1, 1, [](QColor c) { return c.lightness() < 80; }));

    int bgCalls = 0;
    w->Plus_Events.CellBGPaint = [&](ListBoxGraphics &g, int row, int column) {
        ++bgCalls;
        if (row == 0 && column == 0) {
            g.ForeColor = Colour(0x00FF00);
            // The surface handed to the owner has its origin at the cell's corner, so (0, 0) with
            // its own width and height covers the cell.
            g.FillRect(0, 0, g.Width(), g.Height());
        }
    };
    const QImage painted = Grid_Test::Grab(*w);
    EXPECT_GT(bgCalls, 0);
    EXPECT_EQ(Cell_Colour(*w, painted, 0, 0), 0x00FF00u) << "the owner paints over the grid's fill";
}

} // namespace
