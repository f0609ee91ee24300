/*
 * Drives real list box grids through their public calls and synthetic Qt events, and checks
 * layout, rows, sorting, keys, mouse, editing and painting. Tests that need geometry, focus or
 * painting hold the grid in a shown window, while tests of stored rows and plain sorting use a
 * bare grid without one. Input goes in as key and mouse events, and the results are read back from
 * the grid's state or from what its event handlers recorded. A handler's return value matters
 * throughout: true means it has taken the event, false leaves the grid to do its own work. The
 * painting tests also read the shared message list, so they clear it first.
 */
#include "controls/list_box.h"
#include "support/test_support.h"
#include "list_box_test_support.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using Grid_Test::Window;

namespace {

// A list box with its events recorded.
struct Recorder {
    // Entries stand in the order the events arrived, so a test can check the sequence as well as
    // the events themselves.
    QStringList Log;
    // Replaces the five handlers set here. They refer to this recorder and to the grid without
    // copying either, so both must stay in place while events can arrive.
    void Attach(ListBox &grid)
    {
        // Returns false so that the click goes on to the grid's own selection; true would take it
        // away from the grid.
        grid.Events.CellClick = [this](int r, int c, int, int) {
            Log << QStringLiteral("click %1,%2").arg(r).arg(c);
            return false;
        };
        grid.Events.CellAction = [this](int r, int c) {
            Log << QStringLiteral("action %1,%2").arg(r).arg(c);
        };
        grid.Events.CellGotFocus = [this](int r, int c) { Log << QStringLiteral("got %1,%2").arg(r).arg(c); };
        // Reads the cell while the event runs, so the entry shows whether an edited text was
        // already stored when focus left.
        grid.Events.CellLostFocus = [this, &grid](int r, int c) {
            Log << QStringLiteral("lost %1,%2 '%3'").arg(r).arg(c).arg(grid.Cell(r, c));
        };
        grid.Events.Change = [this] { Log << QStringLiteral("change"); };
    }
};

// Expected holds one pixel width per column, so its size must equal Columns even where Widths
// names fewer entries.
struct Width_Case {
    const char *Widths;
    int Columns;
    int Available;
    std::vector<int> Expected;
};

TEST(ListBoxColumns, WidthNotationLaysOutPixelsPercentagesAndShares)
{
    // Fixed widths and percentages come off first, and the shares split what is left. For
    // "40,*,2*" in 340 pixels, 300 remain for three shares of 100, giving 100 and 200. A
    // percentage is of the whole width: 20% of 200 is 40.
    const Width_Case cases[] = {
        {"40,60,100", 3, 300, {40, 60, 100}},
        {"40,*,2*", 3, 340, {40, 100, 200}},
        {"0, 20%, *", 3, 200, {0, 40, 160}},
        {"150", 2, 200, {150, 50}},    // a missing entry takes the rest
        {"", 3, 301, {100, 101, 100}}, // shares add up to the width exactly
        {"300,*", 2, 200, {300, 0}},   // fixed columns wider than the control
        {"abc,*", 2, 100, {50, 50}},   // an unreadable entry is a share
        {" 25 , 1.5* , 0.5* ", 3, 225, {25, 150, 50}},
    };
    for (const Width_Case &c : cases) {
        Window<ListBox> w(c.Available, 200);
        w->SetColumnCount(c.Columns);
        w->SetColumnWidths(QString::fromLatin1(c.Widths));
        // The expected numbers hold only if no frame or scroll bar takes pixels from the content
        // area, so a different width stops the test here.
        ASSERT_EQ(w->viewport()->width(), c.Available);
        for (int col = 0; col < c.Columns; ++col)
            EXPECT_EQ(w->WidthActual(col), c.Expected[size_t(col)]) << c.Widths << " column " << col;
    }
}

TEST(ListBoxColumns, MinimumWidthAndSingleColumnWidthAndHiddenColumns)
{
    Window<ListBox> w(200, 100);
    w->SetColumnCount(3);
    w->SetColumnWidths(QStringLiteral("50,*,*"));
    // The two shares would get (200 - 50) / 2 = 75 pixels each, so a least width of 90 really has
    // to raise column 1.
    w->SetColumnMinWidth(1, 90);
    EXPECT_EQ(w->WidthActual(1), 90);
    w->SetColumnWidth(2, QStringLiteral("0"));
    w->SetColumnMinWidth(2, 30);
    EXPECT_EQ(w->WidthActual(2), 0) << "a column set to 0 stays hidden";
    // The notation read back has the single changed entry merged in, and keeps the star instead of
    // the width worked out from it.
    EXPECT_EQ(w->ColumnWidths(), QStringLiteral("50,*,0"));
    EXPECT_EQ(w->WidthActual(1), 150) << "the hidden column's share goes to the other";
    // Column 0 covers x 0 to 49, so 55 falls in column 1. The columns end at 200, which makes x =
    // 200 the first position outside them.
    EXPECT_EQ(w->ColumnFromXY(55, 5), 1);
    EXPECT_EQ(w->ColumnFromXY(200, 5), -1);
    // Asking for the width of a column that does not exist gives 0 and does not throw, unlike
    // access to a cell in a missing row.
    EXPECT_EQ(w->WidthActual(7), 0);
}

// A shared column held at its least width leaves the others what remains, so
// the columns still fill the control; only when the least widths together
// pass it do they run past its edge.
TEST(ListBoxColumns, SharesGoAroundColumnsHeldAtTheirLeastWidth)
{
    struct Case {
        int Available;
        std::vector<int> Least;
        std::vector<int> Expected;
    };
    // In the second case the held column takes 80 and the other three share 120, 40 each. In the
    // third, 80 and 70 leave 50 for two columns. In the last, the least widths add up to 240 and
    // win over the 200 available.
    const Case cases[] = {
        {200, {0, 0, 0, 0}, {50, 50, 50, 50}},
        {200, {80, 0, 0, 0}, {80, 40, 40, 40}},
        {200, {80, 70, 0, 0}, {80, 70, 25, 25}},
        {200, {60, 60, 60, 60}, {60, 60, 60, 60}}, // wider than the control together
    };
    for (const Case &c : cases) {
        Window<ListBox> w(c.Available, 100);
        w->SetColumnCount(4);
        w->SetColumnWidths(QStringLiteral("*,*,*,*"));
        for (int col = 0; col < 4; ++col)
            w->SetColumnMinWidth(col, c.Least[size_t(col)]);
        // Widths are read only after every least width is set, because each one changes what the
        // other columns receive.
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(w->WidthActual(col), c.Expected[size_t(col)])
                << c.Least[0] << "," << c.Least[1] << " column " << col;
    }
}

TEST(ListBoxRows, CellsTagsAndRangeChecks)
{
    // No window is needed here: rows, tags and selection can be used on a grid that has never been
    // shown.
    ListBox grid;
    grid.SetColumnCount(3);
    grid.AddRow(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    grid.AddRow(QStringLiteral("c"));
    EXPECT_EQ(grid.ListCount(), 2);
    EXPECT_EQ(grid.LastIndex(), 1);
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("b"));
    // The row was added with one text for three columns; the cells left out read as empty and are
    // still within range.
    EXPECT_EQ(grid.Cell(1, 2), QString());
    grid.SetCellTag(1, 2, QVariant::fromValue(ListBoxIntegerArray{5, 1, 0}));
    grid.SetRowTag(0, 77);
    EXPECT_EQ(grid.CellTag(1, 2).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{5, 1, 0}));
    EXPECT_EQ(grid.RowTag(0).toInt(), 77);
    EXPECT_FALSE(grid.CellTag(0, 0).isValid()) << "an unset tag is nil";
    // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end. Reading,
    // writing and selecting all refuse a bad row by throwing.
    EXPECT_THROW(grid.Cell(2, 0), std::out_of_range);
    EXPECT_THROW(grid.SetCell(-1, 0, QString()), std::out_of_range);
    EXPECT_THROW(grid.SetListIndex(2), std::out_of_range);

    // Selects the last row, so that a row put in above it must push the index from 1 to 2, and
    // removing that row must bring it back to 1.
    grid.SetListIndex(1);
    grid.InsertRow(0, QStringList{QStringLiteral("z")});
    EXPECT_EQ(grid.ListIndex(), 2) << "the selection stays on its row";
    grid.RemoveRow(0);
    EXPECT_EQ(grid.ListIndex(), 1);
    grid.DeleteAllRows();
    EXPECT_EQ(grid.ListCount(), 0);
    EXPECT_EQ(grid.ListIndex(), -1);
}

TEST(ListBoxSort, CompareRowsDecidesTextsOtherwiseAndRowsKeepTagsAndSelection)
{
    ListBox grid;
    grid.SetColumnCount(2);
    const QStringList names{QStringLiteral("delta"), QStringLiteral("Alpha"), QStringLiteral("charlie"),
                            QStringLiteral("Bravo")};
    // Numbers run down from 10 as rows are added: delta 10, Alpha 9, charlie 8, Bravo 7. Each
    // row's tag is its starting position, which identifies it after sorting.
    for (int i = 0; i < names.size(); ++i) {
        grid.AddRow(QStringList{names[i], QString::number(10 - i)});
        grid.SetRowTag(i, i);
    }
    grid.SetListIndex(2);
    grid.SetSortedColumn(0);
    grid.SetColumnSortDirection(0, ListBox::SortAscending);
    grid.Sort();
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("Alpha")) << "texts compare without regard to case";
    EXPECT_EQ(grid.Cell(3, 0), QStringLiteral("delta"));
    EXPECT_EQ(grid.RowTag(0).toInt(), 1) << "tags move with their rows";
    EXPECT_EQ(grid.Cell(grid.ListIndex(), 0), QStringLiteral("charlie")) << "the selection follows its row";

    // The hook keeps "Bravo" first in both directions and orders the rest by number.
    grid.Events.CompareRows = [&grid](int a, int b, int column, int &result) {
        // False hands the comparison back to the grid's own text order; result is then left unset.
        if (column != 0)
            return false;
        const bool aFirst = grid.Cell(a, 0) == QLatin1String("Bravo");
        const bool bFirst = grid.Cell(b, 0) == QLatin1String("Bravo");
        if (aFirst || bFirst) {
            // A descending sort reverses the result it is given. Multiplying by the direction
            // cancels that, so Bravo stays on top either way. Two rows that are both Bravo compare
            // as equal, which keeps the comparison consistent.
            result = aFirst == bFirst ? 0 : (aFirst ? -1 : 1) * grid.ColumnSortDirection(0);
            return true;
        }
        // The plain ascending difference, left for the sort to turn round. Descending gives Bravo,
        // then delta (10), Alpha (9) and charlie (8).
        result = grid.Cell(a, 1).toInt() - grid.Cell(b, 1).toInt();
        return true;
    };
    grid.SetColumnSortDirection(0, ListBox::SortDescending);
    grid.Sort();
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("Bravo"));
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("delta")) << "10 is the largest number";
    EXPECT_EQ(grid.Cell(3, 0), QStringLiteral("charlie"));
}

TEST(ListBoxSort, HeaderClickSortsAndFlipsUnlessAHandlerTakesIt)
{
    Window<ListBox> w(200, 200);
    w->SetHasHeader(true);
    w->SetColumnCount(1);
    for (const char *t : {"b", "c", "a"})
        w->AddRow(QString::fromLatin1(t));
    // Half the header's height puts the click inside the header and not on the first row.
    const int y = w->HeaderHeight() / 2;
    Grid_Test::Click(*w, 10, y);
    EXPECT_EQ(w->Cell(0, 0), QStringLiteral("a"));
    EXPECT_EQ(w->SortedColumn(), 0);
    Grid_Test::Click(*w, 10, y);
    EXPECT_EQ(w->Cell(0, 0), QStringLiteral("c")) << "a second click reverses the order";
    EXPECT_EQ(w->ColumnSortDirection(0), ListBox::SortDescending);

    // The order is descending at this point. Had the grid sorted in spite of the handler, it would
    // have flipped back and put "a" first.
    w->Events.HeaderPressed = [](int) { return true; };
    Grid_Test::Click(*w, 10, y);
    EXPECT_EQ(w->Cell(0, 0), QStringLiteral("c"));
    // The handler is removed so that the next click tests the header type alone.
    w->Events.HeaderPressed = nullptr;
    w->SetHeaderType(0, ListBox::HeaderNotSortable);
    Grid_Test::Click(*w, 10, y);
    EXPECT_EQ(w->Cell(0, 0), QStringLiteral("c"));
}

TEST(ListBoxKeys, KeysArriveAsTheCharacterCodesTheGridsUse)
{
    struct Case {
        int QtKey;
        Qt::KeyboardModifiers Modifiers;
        const char *Text;
        int Code;
    };
    // The code does not always come from the event's text: Ctrl+N arrives with none and still
    // gives 14, N being the 14th letter. Return and keypad Enter carry the same text yet stay
    // apart as 13 and 3. Shift pressed alone yields no character, hence 0.
    const Case cases[] = {
        {Qt::Key_Home, Qt::NoModifier, "", 1},        {Qt::Key_End, Qt::NoModifier, "", 4},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8}, {Qt::Key_Tab, Qt::NoModifier, "\t", 9},
        {Qt::Key_PageUp, Qt::NoModifier, "", 11},     {Qt::Key_PageDown, Qt::NoModifier, "", 12},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},   {Qt::Key_Enter, Qt::KeypadModifier, "\r", 3},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27}, {Qt::Key_Left, Qt::NoModifier, "", 28},
        {Qt::Key_Right, Qt::NoModifier, "", 29},      {Qt::Key_Up, Qt::NoModifier, "", 30},
        {Qt::Key_Down, Qt::NoModifier, "", 31},       {Qt::Key_Delete, Qt::NoModifier, "\x7f", 127},
        {Qt::Key_F4, Qt::NoModifier, "", 203},        {Qt::Key_F8, Qt::NoModifier, "", 207},
        {Qt::Key_F, Qt::ControlModifier, "\x06", 6},  {Qt::Key_N, Qt::ControlModifier, "", 14},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},     {Qt::Key_Comma, Qt::NoModifier, ",", ','},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 0},
    };
    // Goes through both conversions, from Qt key to the string that handlers receive and from that
    // string to its code, so a break in either one shows.
    for (const Case &c : cases)
        EXPECT_EQ(ListBox::Key_Code(ListBox::Key_String(c.QtKey, c.Modifiers, QString::fromLatin1(c.Text))),
                  c.Code)
            << "Qt key " << c.QtKey;
}

TEST(ListBoxKeys, UnhandledArrowsMoveTheSelectionAndHandledKeysDoNot)
{
    Window<ListBox> w(200, 200);
    for (int i = 0; i < 5; ++i)
        w->AddRow(QString::number(i));
    w->SetListIndex(1);
    QStringList keys;
    // Takes only the up arrow. Every key is recorded before the decision, so the list also proves
    // that keys the grid acts on itself pass through the handler first.
    w->Events.KeyDown = [&](const QString &key) {
        keys << QString::number(ListBox::Key_Code(key));
        return ListBox::Key_Code(key) == ListBox::KeyUpArrow;
    };
    Grid_Test::Key(w.Control, Qt::Key_Down);
    EXPECT_EQ(w->ListIndex(), 2);
    Grid_Test::Key(w.Control, Qt::Key_Up);
    EXPECT_EQ(w->ListIndex(), 2) << "the handler took the key";
    Grid_Test::Key(w.Control, Qt::Key_End);
    // End moves to the last of the five rows, index 4, wherever the selection stood.
    EXPECT_EQ(w->ListIndex(), 4);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("31"), QStringLiteral("30"), QStringLiteral("4")}));
}

// A double-click counts only when its first press landed on the list: the
// second press of a double-click made on a pop-up that closed on its first
// press reaches the list under it, refilled by then.
TEST(ListBoxMouse, ADoubleClickWhoseFirstPressWentElsewhereIsAPress)
{
    Window<ListBox> w(200, 200);
    for (int i = 0; i < 3; ++i)
        w->AddRow(QString::number(i));
    int double_clicks = 0;
    w->Events.DoubleClick = [&](int, int) { ++double_clicks; };
    const QPoint at = w->CellRect(1, 0).center();
    QWidget *view = w->viewport();
    // Sends one raw event at a time, so a double-click can arrive without the press that normally
    // comes before it. A release reports no button as still held, as Qt does for a real one.
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };

    // No press has reached this list yet, so this event must not raise DoubleClick.
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(double_clicks, 0);
    EXPECT_EQ(w->ListIndex(), 1) << "still a press";

    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(double_clicks, 1);
    // A third press within the interval starts no second double-click of its own.
    send(QEvent::MouseButtonDblClick);
    EXPECT_EQ(double_clicks, 1);
}

// The press that opens a pop-up lands on the list; the first press of the
// double-click that chooses in the pop-up goes to the pop-up, which closes on
// it, and only the second reaches the list. Whether or not the release of the
// opening press reaches the list too, that second press is no double-click.
TEST(ListBoxMouse, ADoubleClickAfterAPressThatOpenedAPopUpIsAPress)
{
    Window<ListBox> w(200, 200);
    for (int i = 0; i < 3; ++i)
        w->AddRow(QString::number(i));
    int double_clicks = 0;
    w->Events.DoubleClick = [&](int, int) { ++double_clicks; };
    bool open_popup = true;
    // The dialog runs inside the handler, so the grid is still handling its press while the pop-up
    // opens and closes. The zero timer fires once exec starts its event loop, which closes the
    // dialog without any input.
    w->Events.MouseDown = [&](int, int) {
        if (open_popup) {
            QDialog popup(w.Top.get());
            popup.setModal(true);
            QTimer::singleShot(0, &popup, &QDialog::accept);
            popup.exec();
        }
        // The press is left to the grid, so it counts as one of the list's own, which is what
        // might make the next event look like a double-click.
        return false;
    };
    const QPoint at = w->CellRect(1, 0).center();
    QWidget *view = w->viewport();
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };

    // Both passes use the same grid, so the second also shows that nothing is left over from the
    // double-click that ended the first.
    for (const bool release_here : {false, true}) {
        SCOPED_TRACE(release_here ? "the opening press released on the list" : "released on the pop-up");
        double_clicks = 0;
        open_popup = true;
        send(QEvent::MouseButtonPress);
        if (release_here)
            send(QEvent::MouseButtonRelease);
        // Switched off before the next event, because an event treated as a press could run the
        // handler again and open another dialog.
        open_popup = false;
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
        EXPECT_EQ(double_clicks, 0);
        // The list's own click after it begins a double-click as ever.
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
        EXPECT_EQ(double_clicks, 1);
    }
}

TEST(ListBoxMouse, APressTheOwnerTakesIsFollowedByItsReleaseAndSelectsNothing)
{
    Window<ListBox> w(200, 200);
    Recorder rec;
    rec.Attach(*w);
    for (int i = 0; i < 3; ++i)
        w->AddRow(QString::number(i));
    QStringList mouse;
    w->Events.MouseDown = [&](int, int) {
        // Asked while the press is being handled, which is when an owner has to decide whether to
        // show a menu.
        mouse << (w->IsContextualClick() ? QStringLiteral("down context") : QStringLiteral("down"));
        return true;
    };
    w->Events.MouseUp = [&](int, int) { mouse << QStringLiteral("up"); };
    const QRect cell = w->CellRect(1, 0);
    Grid_Test::Click(*w, cell.center().x(), cell.center().y(), Qt::RightButton);
    // Taking the press earns the owner the matching release. The selection stays at -1 and the
    // recorder saw neither a click nor a change.
    EXPECT_EQ(mouse, (QStringList{QStringLiteral("down context"), QStringLiteral("up")}));
    EXPECT_EQ(w->ListIndex(), -1);
    EXPECT_TRUE(rec.Log.isEmpty());

    mouse.clear();
    w->Events.MouseDown = [&](int, int) {
        mouse << QStringLiteral("down");
        return false;
    };
    Grid_Test::Click(*w, cell.center().x(), cell.center().y());
    EXPECT_EQ(mouse, QStringList{QStringLiteral("down")}) << "no release after a press the grid kept";
    EXPECT_EQ(w->ListIndex(), 1);
    // CellClick comes before Change: the owner hears of the click while it can still take it, and
    // of the new selection afterwards.
    EXPECT_EQ(rec.Log, (QStringList{QStringLiteral("click 1,0"), QStringLiteral("change")}));

    // Thirty pixels under the last row is still inside the control but belongs to no row.
    Grid_Test::Click(*w, 5, w->CellRect(2, 0).bottom() + 30);
    EXPECT_EQ(w->ListIndex(), -1) << "a click below the rows clears the selection";
    // With a selection required, the same click on empty space must leave row 0 selected.
    w->SetRequiresSelection(true);
    w->SetListIndex(0);
    Grid_Test::Click(*w, 5, w->CellRect(2, 0).bottom() + 30);
    EXPECT_EQ(w->ListIndex(), 0);
}

TEST(ListBoxMouse, ACheckBoxClickTogglesTheCellAndRaisesCellAction)
{
    Window<ListBox> w(200, 200);
    Recorder rec;
    w->SetColumnCount(2);
    w->AddRow(QStringList{QStringLiteral("x"), QString()});
    w->SetColumnType(1, ListBox::TypeCheckBox);
    rec.Attach(*w);
    const QRect cell = w->CellRect(0, 1);
    // Aims near the left edge of the cell, where the box is, and not at the middle as the other
    // clicks do.
    Grid_Test::Click(*w, cell.left() + 8, cell.center().y());
    EXPECT_TRUE(w->CellCheck(0, 1));
    // Looks for the one entry only, since the same click may also log its CellClick and a change
    // of selection.
    EXPECT_TRUE(rec.Log.contains(QStringLiteral("action 0,1")));
}

TEST(ListBoxEditing, ReturnCommitsEscapeRestoresAndPasteIsRefused)
{
    Window<ListBox> w(200, 200);
    Recorder rec;
    rec.Attach(*w);
    w->SetColumnCount(2);
    w->AddRow(QStringList{QStringLiteral("Lee"), QStringLiteral("12")});
    // Only this cell is made editable; cell 0,0 keeps the plain type so that EditCell can be shown
    // to ignore it.
    w->SetCellType(0, 1, ListBox::TypeEditable);
    QStringList typed;
    // Returning true for "x" swallows that character before it reaches the field, while other keys
    // go on to normal editing.
    w->Events.CellKeyDown = [&](int, int, const QString &key) {
        typed << QString::number(ListBox::Key_Code(key));
        return key == QLatin1String("x");
    };

    w->EditCell(0, 0);
    EXPECT_EQ(w->ActiveTextControl(), nullptr) << "a plain cell is not edited";
    w->EditCell(0, 1);
    ASSERT_NE(w->ActiveTextControl(), nullptr);
    EXPECT_EQ(rec.Log.last(), QStringLiteral("got 0,1")) << "the field opens before EditCell returns";
    // Puts the caret behind "12", so that typing 3 gives "123" whatever the field had selected on
    // opening.
    w->ActiveTextControl()->SetSelStart(2);
    Grid_Test::Type_On_Grid(*w, QStringLiteral("3x"));
    // Sent straight to the edit field with Ctrl held. The text must still be "123", made up of the
    // typed 3 without the refused x or anything pasted.
    Grid_Test::Key(w->ActiveTextControl(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(w->ActiveTextControl()->Text(), QStringLiteral("123"));
    Grid_Test::Key_On_Grid(*w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w->ActiveTextControl(), nullptr);
    EXPECT_EQ(w->Cell(0, 1), QStringLiteral("123"));
    // The text is stored before the focus event, which is why the lost entry already shows 123.
    // CellAction follows last, so a handler for it can rely on the new value.
    EXPECT_EQ(rec.Log.mid(rec.Log.size() - 2),
              (QStringList{QStringLiteral("lost 0,1 '123'"), QStringLiteral("action 0,1")}));

    // The commit above logged an action for this same cell; without clearing, the check for no
    // action after Escape would find that old entry.
    rec.Log.clear();
    w->EditCell(0, 1);
    Grid_Test::Type_On_Grid(*w, QStringLiteral("9"));
    Grid_Test::Key_On_Grid(*w, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(w->Cell(0, 1), QStringLiteral("123"));
    EXPECT_FALSE(rec.Log.contains(QStringLiteral("action 0,1"))) << "an abandoned edit is no action";
    // Escape is offered to the cell's key handler too, before it closes the field.
    EXPECT_TRUE(typed.contains(QStringLiteral("27")));
}

TEST(ListBoxPaint, OnlyTheVisibleCellsOfALargeGridArePainted)
{
    Window<ListBox> w(600, 300);
    w->SetColumnCount(40);
    // This sets column 0 only; a column without an entry would share the remaining space, so the
    // others get their fixed 60 pixels one by one. Together they need 40 * 60 = 2400 pixels, four
    // times the control's width.
    w->SetColumnWidths(QStringLiteral("60"));
    w->SetColumnWidth(39, QStringLiteral("60"));
    for (int c = 1; c < 39; ++c)
        w->SetColumnWidth(c, QStringLiteral("60"));
    for (int r = 0; r < 1000; ++r) {
        QStringList cells;
        for (int c = 0; c < 40; ++c)
            cells << QString::number(r * 40 + c);
        w->AddRow(cells);
    }
    int calls = 0;
    int maxRow = -1;
    // Serves as the counter, being called for each cell whose background is drawn. False lets the
    // grid go on with its own background.
    w->Events.CellBackgroundPaint = [&](ListBoxGraphics &, int row, int) {
        ++calls;
        maxRow = std::max(maxRow, row);
        return false;
    };
    // Scrolling far down shows that the rows above the view are skipped as well as those below it.
    w->SetScrollPosition(500);
    QApplication::processEvents();
    // Pending repaints have run by now, so the count covers the single grab that follows.
    calls = 0;
    w->viewport()->grab();
    // The extra one allows for a row cut off at the edge, and likewise for a column below. At 60
    // pixels each, a view 600 wide allows 11 columns, a small part of the 40,000 cells.
    const int rows = w->viewport()->height() / w->RowHeight() + 1;
    const int columns = w->viewport()->width() / 60 + 1;
    EXPECT_GT(calls, 0);
    EXPECT_LE(calls, rows * columns);
    EXPECT_LE(maxRow, 500 + rows);
}

TEST(ListBoxPaint, PainterFailuresAreReportedOnceAndTheGridStillPaints)
{
    // The message list is shared by the tests, so entries left by an earlier one would upset the
    // count.
    Test_Support::Messages().Clear();
    Window<ListBox> w(200, 100);
    w->AddRow(QStringLiteral("a"));
    // The return type is written out because the body only throws, and the event expects a bool.
    w->Events.CellTextPaint = [](ListBoxGraphics &, int, int, int, int) -> bool {
        throw std::runtime_error("painter fault");
    };
    // Two full paints run into the same exception. One message shows both that the failure was
    // caught and reported, and that the repeat was kept quiet.
    Grid_Test::Grab(*w);
    Grid_Test::Grab(*w);
    QApplication::processEvents();
    EXPECT_EQ(Test_Support::Messages().Texts.count(Messages::UnhandledText), 1);
}

// A refill of any grid is new content for every painter: the failing grid and
// a painter of another control (a budget cell's static, a chart's) each
// report their next failure once more, and again only once.
TEST(ListBoxPaint, ARefillOfAnyGridReportsEveryPaintersNextFailure)
{
    Test_Support::Messages().Clear();
    Window<ListBox> failing(200, 100);
    failing->AddRow(QStringLiteral("a"));
    failing->Events.CellTextPaint = [](ListBoxGraphics &, int, int, int, int) -> bool {
        throw std::runtime_error("painter fault");
    };
    // This grid never fails; it is there so that the refill happens on a different control from
    // the one whose painter throws.
    Window<ListBox> refilled(200, 100);
    // Takes the place of another control's painter: it is told of a failure directly, with no
    // chart being drawn.
    Handler_Guard::Paint_Failure chart;
    // Fails twice in each round, so a round adds one message per painter if repeats are held back
    // and more if they are not.
    const auto paint_all = [&] {
        for (int repaint = 0; repaint < 2; ++repaint) {
            Grid_Test::Grab(*failing);
            chart.Report(QStringLiteral("Chart.Paint"));
        }
        QApplication::processEvents();
    };

    paint_all();
    // Emptying and filling the second grid is what lets both painters report again, though neither
    // has anything to do with its rows.
    refilled->DeleteAllRows();
    refilled->AddRow(QStringLiteral("b"));
    paint_all();
    const QStringList texts = Test_Support::Messages().Texts;
    // One message per round makes 2. A count of 1 would mean the refill did not reach this
    // painter, and a higher one that repeats within a round were reported.
    EXPECT_EQ(texts.count(Messages::UnhandledText), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Error in Chart.Paint")), 2);
}

} // namespace
