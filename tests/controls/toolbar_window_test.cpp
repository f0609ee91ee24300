// The toolbar's View menu and its customise window.
#include "toolbar_probe.h"

#include "controls/tb_language.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Toolbar_Test::Solid;

// Collects the row texts from top to bottom, so a comparison checks the order of the list as well
// as its contents.
QStringList Rows(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Reads the tag each row carries under Qt::UserRole. For the current list it is the item's
// position in the toolbar's Button list, written as a number, with hidden items counted too.
QStringList Tags(const QListWidget *list)
{
    QStringList tags;
    for (int i = 0; i < list->count(); ++i)
        tags << list->item(i)->data(Qt::UserRole).toString();
    return tags;
}

// Unlike Rows, this reads the toolbar itself, so hidden items are included and a test can tell an
// item that was hidden from one that was deleted.
QStringList Captions(const TBCanvas &bar)
{
    QStringList captions;
    for (const auto &b : bar.Button)
        captions << b->Caption;
    return captions;
}

// A toolbar of the given captions ("x" hidden when written "(x)") being customised.
class CustomiseWindow : public ::testing::Test {
protected:
    void Open(std::initializer_list<const char *> captions, int displayType = 0)
    {
        // A test may call Open several times. The old window has to be closed before the
        // assignment below destroys the toolbar it was customising, and so that Instance builds a
        // new window for the new toolbar.
        if (window)
            window->close();
        bar = std::make_unique<TBCanvasProbe>();
        bar->resize(600, 60);
        bar->SetDisplayType(displayType);
        for (const char *c : captions) {
            QString caption = QString::fromLatin1(c);
            const bool hidden = caption.startsWith(QLatin1Char('('));
            // Drops the first and last character: "(B)" has three, so mid(1, 1) leaves "B". The
            // closing bracket is taken for granted.
            if (hidden)
                caption = caption.mid(1, caption.size() - 2);
            bar->CreateButton(caption, QString(), QString(), Solid(32, Qt::blue), QImage(), true, !hidden,
                              nullptr, 0);
        }
        // Instance takes no argument; the window learns its toolbar from Reference, so this must
        // be set, and the buttons created, before the call below.
        TBCanvas::Reference = bar.get();
        window = TBWindow::Instance();
    }
    void TearDown() override
    {
        // Closes the window while the toolbar still exists, since the fixture's members are
        // destroyed only after TearDown. The language texts are static and would otherwise carry
        // one test's changes into the next.
        if (window)
            window->close();
        TBLanguage::Reset_Defaults();
    }
    // A click on a row, as the list reports it.
    void Click(QListWidget *list, int row)
    {
        // Calls the list's click handler directly, without a mouse event. The handler is what
        // makes the row the selected one, which the button actions then work on.
        if (list == window->CurrentListBox)
            window->CurrentListBox_CellClick(row, 0, 5, 5);
        else
            window->AvailableListBox_CellClick(row, 0, 5, 5);
    }

    std::unique_ptr<TBCanvasProbe> bar;
    // A QPointer turns null when the window is deleted, so the checks in Open and TearDown also
    // hold after a test has closed the window itself.
    QPointer<TBWindow> window;
};

TEST(ToolbarLanguage, ABlankReplacementLeavesTheTextInPlace)
{
    struct Case {
        const char *inPlace, *replacement, *expected;
    };
    // Blank means empty or nothing but spaces: "   " keeps "Move Up". A replacement with some text
    // in it is taken as it stands, outer spaces included, so "  Shut " is not trimmed.
    for (const Case &c : {Case{"Add ->", "Plus ->", "Plus ->"}, Case{"Move Up", "   ", "Move Up"},
                          Case{"Close", "", "Close"}, Case{"Close", "  Shut ", "  Shut "}}) {
        EXPECT_EQ(TBWindow::LoadLanguage(QString::fromLatin1(c.inPlace), QString::fromLatin1(c.replacement)),
                  QString::fromLatin1(c.expected))
            << c.replacement;
    }
}

TEST_F(CustomiseWindow, OpensWithItsTextsAndTheToolbarsDisplayType)
{
    Open({"A", "B"}, 4);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Customize Toolbar"));
    EXPECT_EQ(window->size(), QSize(560, 328));
    EXPECT_EQ(window->AvailableStaticText->text(), QStringLiteral("Available toolbar buttons:"));
    EXPECT_EQ(window->CurrentStaticText->text(), QStringLiteral("Current toolbar buttons:"));
    EXPECT_EQ(window->ViewStaticText->text(), QStringLiteral("View as:"));
    const std::pair<QPushButton *, const char *> captions[] = {
        {window->ResetPushButton, "Reset Defaults"}, {window->AddPushButton, "Add ->"},
        {window->RemovePushButton, "<- Remove"},     {window->MoveUpPushButton, "Move Up"},
        {window->MoveDownPushButton, "Move Down"},   {window->ClosePushButton, "Close"}};
    for (const auto &[button, text] : captions)
        EXPECT_EQ(button->text(), QString::fromLatin1(text));
    // The window is never shown here, so isVisible would be false for every child; isVisibleTo
    // tells whether the button would appear along with the window.
    EXPECT_FALSE(window->ResetPushButton->isVisibleTo(window));
    EXPECT_FALSE(window->ResetPushButton->isEnabled());
    // No row is selected yet, so there is nothing to move. Add, in contrast, is enabled from the
    // start and does nothing until a row is chosen.
    EXPECT_FALSE(window->MoveUpPushButton->isEnabled());
    EXPECT_FALSE(window->MoveDownPushButton->isEnabled());
    EXPECT_TRUE(window->AddPushButton->isEnabled());
    EXPECT_TRUE(window->ClosePushButton->isDefault());
    ASSERT_EQ(window->ViewPopupMenu->count(), 7);
    EXPECT_EQ(window->ViewPopupMenu->itemText(0), QStringLiteral("Big Icons With Label"));
    // An entry's position in the popup is the display type's number, so type 4 shows as index 4.
    // Inserting or reordering entries would change what each one sets.
    EXPECT_EQ(window->ViewPopupMenu->currentIndex(), 4);
    EXPECT_EQ(window->ViewPopupMenu->currentText(), QStringLiteral("Medium Icons"));
    EXPECT_EQ(window->tbTextSeparator, QStringLiteral("- New TextSeparator -"));
}

TEST_F(CustomiseWindow, TextsComeFreshFromTheLanguageModuleAtEachOpening)
{
    // These are set before Open because the window reads its texts when it is built. Type 6 is
    // opened so that the changed label for that type is the popup's current text.
    TBLanguage::tbAdd = QString();
    TBLanguage::tbRemove = QString();
    TBLanguage::tbMoveUp = QStringLiteral("   ");
    TBLanguage::tbClose = QStringLiteral(" Shut");
    TBLanguage::tbNewTextSeparator = QString();
    TBLanguage::tbWindowTitle = QStringLiteral("Edit the toolbar");
    TBLanguage::tbLabelsOnly = QStringLiteral("Text");
    Open({"A"}, 6);
    // The arrow is joined on before the blank test: an empty tbAdd gives " ->", which is not blank
    // and so replaces "Add ->". tbMoveUp has nothing joined to it, stays blank and leaves the
    // default in place.
    EXPECT_EQ(window->AddPushButton->text(), QStringLiteral(" ->")) << "the joined text is what is tested";
    EXPECT_EQ(window->RemovePushButton->text(), QStringLiteral("<- "));
    EXPECT_EQ(window->MoveUpPushButton->text(), QStringLiteral("Move Up"));
    EXPECT_EQ(window->ClosePushButton->text(), QStringLiteral(" Shut"));
    EXPECT_EQ(window->tbTextSeparator, QStringLiteral("- New TextSeparator -"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit the toolbar"));
    EXPECT_EQ(window->ViewPopupMenu->currentText(), QStringLiteral("Text"));
    EXPECT_EQ(window->ViewStaticText->text(), QStringLiteral("View as:"));

    // Closed, the next request builds a new window that reads everything again.
    window->close();
    EXPECT_EQ(TBCanvas::CustomizeOwner(), nullptr);
    TBLanguage::Reset_Defaults();
    bar->SetDisplayType(0);
    TBCanvas::Reference = bar.get();
    TBWindow *second = TBWindow::Instance();
    EXPECT_NE(second, window.data());
    EXPECT_EQ(second->AddPushButton->text(), QStringLiteral("Add ->"));
    EXPECT_EQ(second->ViewPopupMenu->currentIndex(), 0);
    // Hands the second window to the fixture, so that TearDown closes this one as well.
    window = second;
}

TEST_F(CustomiseWindow, ListsSplitTheItemsByVisibilityWithTheNewSeparatorRowLast)
{
    Open({"A", "(B)", "C"});
    EXPECT_EQ(Rows(window->CurrentListBox), QStringList({QStringLiteral("A"), QStringLiteral("C")}));
    // C is the second row but carries tag 2, because hidden B still takes position 1 in the
    // toolbar. Row numbers and button positions therefore differ as soon as something is hidden.
    EXPECT_EQ(Tags(window->CurrentListBox), QStringList({QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(Rows(window->AvailableListBox), QStringList({QStringLiteral("B"), window->tbTextSeparator}));
    EXPECT_FALSE(window->CurrentListBox->item(0)->icon().isNull()) << "the row shows the small icon";

    Open({"A", "B"});
    EXPECT_EQ(Rows(window->AvailableListBox), QStringList({window->tbTextSeparator}));
}

TEST_F(CustomiseWindow, AddShowsAnItemInItsPlaceOrAppendsASeparator)
{
    Open({"A", "B", "(C)"});
    // The available list holds C in row 0 and the new separator in row 1. The row is clicked again
    // before the second add, because each add rebuilds the lists and drops the selection.
    Click(window->AvailableListBox, 1);
    window->AddPushButton_Action();
    Click(window->AvailableListBox, 1);
    window->AddPushButton_Action();
    // A new separator goes to the end of the whole Button list, not behind the last visible item:
    // C is hidden at position 2, so the separators take positions 3 and 4.
    EXPECT_EQ(Captions(*bar), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                           QStringLiteral("-"), QStringLiteral("-")}))
        << "after the hidden item too";
    EXPECT_EQ(Rows(window->CurrentListBox), QStringList({QStringLiteral("A"), QStringLiteral("B"),
                                                         QStringLiteral("-"), QStringLiteral("-")}));
    EXPECT_EQ(bar->Button[3]->Width, 3) << "sized as a separator";

    // Hidden from the middle and shown again, an item keeps its place.
    Click(window->CurrentListBox, 1);
    window->RemovePushButton_Action();
    EXPECT_EQ(Rows(window->AvailableListBox),
              QStringList({QStringLiteral("B"), QStringLiteral("C"), window->tbTextSeparator}));
    EXPECT_EQ(TBWindow::Selected_Row(window->AvailableListBox), -1) << "a rebuild selects nothing";
    Click(window->AvailableListBox, 0);
    window->AddPushButton_Action();
    EXPECT_EQ(Rows(window->CurrentListBox).mid(0, 2),
              QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    // Two separators added, B removed and B added again make four. Opening the window and clicking
    // rows add nothing to the count.
    EXPECT_EQ(bar->Repaints, 4) << "every command has the toolbar repainted";
}

TEST_F(CustomiseWindow, RemoveDeletesSeparatorsAndHidesEverythingElse)
{
    Open({"A", "-", "B"});
    // This separator differs from the one made by Open in its second argument; both must be
    // deleted, so the caption "-" is what counts. It is created after the window was built, hence
    // the refresh before its row can be clicked.
    bar->CreateButton(QStringLiteral("-"), QStringLiteral("NamedDash"), QString(), QImage(), QImage(), true,
                      true, nullptr, 0);
    window->RefreshListBox();
    // Row 3 goes before row 1, so that the first removal does not shift the row of the second.
    Click(window->CurrentListBox, 3);
    window->RemovePushButton_Action();
    Click(window->CurrentListBox, 1);
    window->RemovePushButton_Action();
    EXPECT_EQ(Captions(*bar), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    Click(window->CurrentListBox, 0);
    window->RemovePushButton_Action();
    // The captions are unchanged because A was only hidden: it stays in the Button list, where it
    // can be shown again in its old place.
    EXPECT_EQ(Captions(*bar), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(bar->Button[0]->Visible);
    EXPECT_EQ(Rows(window->AvailableListBox), QStringList({QStringLiteral("A"), window->tbTextSeparator}));
}

// A move takes the item out and puts it back on the far side of the next visible one; it does not
// swap the two. From A, (X), B, moving A down gives X, B, A, where a swap would give B, X, A. At
// either end, or with a step of zero, the order and the selection stay.
TEST_F(CustomiseWindow, MovesPassExactlyOneVisibleItem)
{
    struct Case {
        const char *what;
        std::initializer_list<const char *> items;
        int row, step;
        QStringList order;
        int selectedRow;
    };
    // Being a plain array initialised in braces, this keeps the arrays behind the items lists
    // alive as long as itself. In a vector the copied lists would point to arrays already gone.
    const Case cases[] = {
        {"up", {"A", "B", "C"}, 1, -1, {"B", "A", "C"}, 0},
        {"down", {"A", "B", "C"}, 0, 1, {"B", "A", "C"}, 1},
        {"down past a hidden item", {"A", "(X)", "B"}, 0, 1, {"X", "B", "A"}, 1},
        {"up past a hidden item", {"A", "(X)", "B"}, 1, -1, {"B", "A", "X"}, 0},
        {"up from the top", {"A", "B"}, 0, -1, {"A", "B"}, 0},
        {"down from the bottom", {"A", "B"}, 1, 1, {"A", "B"}, 1},
        {"no step", {"A", "B"}, 0, 0, {"A", "B"}, 0},
    };
    for (const Case &c : cases) {
        Open(c.items);
        Click(window->CurrentListBox, c.row);
        window->MoveBtn(c.step);
        EXPECT_EQ(Captions(*bar), c.order) << c.what;
        EXPECT_EQ(TBWindow::Selected_Row(window->CurrentListBox), c.selectedRow) << c.what;
    }
}

TEST_F(CustomiseWindow, MoveButtonsFollowTheCurrentListsSelection)
{
    Open({"A", "B", "C"});
    struct Case {
        int row;
        bool up, down;
    };
    for (const Case &c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        Click(window->CurrentListBox, c.row);
        EXPECT_EQ(window->MoveUpPushButton->isEnabled(), c.up) << c.row;
        EXPECT_EQ(window->MoveDownPushButton->isEnabled(), c.down) << c.row;
    }
    Click(window->AvailableListBox, 0);
    EXPECT_TRUE(window->MoveUpPushButton->isEnabled()) << "a click in the other list changes nothing";

    // Row 2 is still selected after the click in the other list, so C moves up to row 1. With
    // neighbours on both sides now, both buttons must be enabled, which shows that a move
    // refreshes them too.
    window->MoveUpPushButton_Action();
    EXPECT_EQ(Captions(*bar), QStringList({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_TRUE(window->MoveUpPushButton->isEnabled());
    EXPECT_TRUE(window->MoveDownPushButton->isEnabled());

    Open({"Only"});
    Click(window->CurrentListBox, 0);
    EXPECT_FALSE(window->MoveUpPushButton->isEnabled());
    EXPECT_FALSE(window->MoveDownPushButton->isEnabled());
}

TEST_F(CustomiseWindow, CommandsWithoutASelectionOrAToolbarChangeNothing)
{
    Open({"A", "(B)", "C"});
    // Add and Remove leave no row selected while the move buttons keep their state.
    Click(window->CurrentListBox, 0);
    window->RemovePushButton_Action();
    ASSERT_TRUE(window->MoveDownPushButton->isEnabled());
    const QStringList before = Captions(*bar);
    // Down is still enabled although no row is selected, so an action cannot rely on its button's
    // state and has to check the selection itself.
    window->AddPushButton_Action();
    window->RemovePushButton_Action();
    window->MoveDownPushButton_Action();
    window->MoveUpPushButton_Action();
    window->ResetPushButton_Action();
    EXPECT_EQ(Captions(*bar), before);
    EXPECT_EQ(bar->CountVisible(), 1);

    // From here on the window has no toolbar. A refresh must keep the rows it already shows
    // instead of emptying the list, and neither Add nor the popup may reach the old toolbar, which
    // still exists and is checked below.
    TBCanvas::Reference = nullptr;
    const QStringList rows = Rows(window->CurrentListBox);
    Click(window->AvailableListBox, 0);
    window->AddPushButton_Action();
    window->RefreshListBox();
    window->ViewPopupMenu->setCurrentIndex(5);
    window->UpdateNow();
    EXPECT_EQ(Rows(window->CurrentListBox), rows);
    EXPECT_EQ(bar->CountVisible(), 1);
    EXPECT_EQ(bar->DisplayType(), 0);
}

TEST_F(CustomiseWindow, TheViewPopupSetsTheDisplayTypeAtOnce)
{
    Open({"A", "B"});
    int raised = 0;
    bar->DisplayChanged = [&](int) { ++raised; };
    // Taken as a baseline so that only the repaint caused by the popup is counted. The callback
    // above is likewise installed after Open, which sets a display type of its own.
    const int repaints = bar->Repaints;
    const QStringList rows = Rows(window->CurrentListBox);
    window->ViewPopupMenu->setCurrentIndex(5);
    EXPECT_EQ(bar->DisplayType(), 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(bar->Button[0]->Width, 32) << "sized for the new type";
    EXPECT_EQ(Rows(window->CurrentListBox), rows);
    EXPECT_EQ(bar->Repaints, repaints + 1);
}

TEST_F(CustomiseWindow, ReturnPressesCloseAndClosingEndsTheCustomising)
{
    Open({"A"});
    // Shown first, since a window that was never shown is not visible anyway and the check after
    // the key press would prove nothing.
    window->show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(TBCanvas::CustomizeOwner(), nullptr);
}

// ---------------------------------------------------------------- View menu

TEST(ToolbarViewMenu, WithoutCustomisingTheRequestIsSwallowed)
{
    TBCanvasProbe bar;
    bar.resize(300, 60);
    QMenu menu;
    EXPECT_TRUE(bar.ConstructContextualMenu(menu, 10, 10));
    EXPECT_TRUE(menu.actions().isEmpty());
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
    // A new event starts out accepted. Ignoring it first means that the accepted state at the end
    // can only come from the toolbar's handling.
    request.ignore();
    QApplication::sendEvent(&bar, &request);
    EXPECT_TRUE(request.isAccepted()) << "the window gets no request of its own";
    EXPECT_TRUE(bar.Menus.empty());
}

TEST(ToolbarViewMenu, ListsTheDisplayTypesWithTheCurrentOneChecked)
{
    TBCanvasProbe bar;
    bar.resize(300, 60);
    bar.enableCustomize = true;
    bar.SetDisplayType(6);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
    // The check marks are tested inside the script, while the menu is still up; only texts and
    // tags are copied for later. The separator and the last entry are covered too, and must be
    // unchecked.
    bar.Choose = [](const TBCanvasProbe::Shown_Menu &shown) {
        const QList<QAction *> items = shown.Menu->actions();
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->isChecked(), i == 6) << i;
        return -1;
    };
    QApplication::sendEvent(&bar, &request);
    ASSERT_EQ(bar.Menus.size(), 1u);
    EXPECT_EQ(
        bar.Menus[0].Texts,
        QStringList({QStringLiteral("Big Icons with Labels"), QStringLiteral("Medium Icons with Labels"),
                     QStringLiteral("Small Icons with Labels"), QStringLiteral("Big Icons"),
                     QStringLiteral("Medium Icons"), QStringLiteral("Small Icons"),
                     QStringLiteral("Labels Only"), QStringLiteral("-"), QStringLiteral("Customize...")}));
    EXPECT_EQ(bar.Repaints, 0) << "a dismissed menu repaints nothing";
}

TEST(ToolbarViewMenu, ChoosingADisplayTypeOrTheCustomiseWindow)
{
    TBCanvasProbe bar;
    bar.resize(300, 60);
    bar.enableCustomize = true;
    bar.CreateButton(QStringLiteral("A"), QString(), QString(), QImage(), QImage(), true, true, nullptr, 0);
    int raised = 0;
    bar.DisplayChanged = [&](int) { ++raised; };
    int pick = 5;
    // Captures pick by reference, so assigning it later changes the answer for the next menu.
    bar.Choose = [&](const TBCanvasProbe::Shown_Menu &) { return pick; };
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));

    QApplication::sendEvent(&bar, &request);
    EXPECT_EQ(bar.DisplayType(), 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(bar.Repaints, 1);

    QApplication::sendEvent(&bar, &request);
    EXPECT_EQ(raised, 1) << "the checked type again changes nothing";
    EXPECT_EQ(bar.Repaints, 2) << "but repaints";

    // Position 8 is "Customize...": seven display types take 0 to 6 and the separator takes 7.
    pick = 8;
    QStringList rows;
    // The probe runs this callback just before it closes the window, so the owner and the rows
    // have to be read here; afterwards the owner is null again.
    bar.On_Customize = [&](TBWindow &window) {
        EXPECT_EQ(TBCanvas::CustomizeOwner(), &bar);
        rows = Rows(window.CurrentListBox);
    };
    QApplication::sendEvent(&bar, &request);
    EXPECT_EQ(rows, QStringList({QStringLiteral("A")}));
    EXPECT_EQ(TBCanvas::CustomizeOwner(), nullptr);
    EXPECT_EQ(bar.Repaints, 3);
}

} // namespace
