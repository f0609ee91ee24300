/*
 * Runs the toolbar's modal customise dialog, which edits the owning canvas directly instead of a
 * copy, so there is nothing to apply or cancel. The constructor builds the controls, then fills
 * them from the toolbar. List rows carry the item's index in the canvas's Button vector as a tag,
 * and a command turns the selected row back into that index, changes the item, refills both lists
 * and has the toolbar laid out again. Every way of closing ends in Finish, which releases the
 * toolbar and lets the window be deleted.
 */
#include "controls/tb_window.h"

#include "controls/tb_canvas.h"
#include "controls/tb_language.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

// As a QPointer this turns null by itself when the window is destroyed along with its parent.
QPointer<TBWindow> TBWindow::instance_;

// The toolbar must be known before the first call, since the constructor reads it to fill the
// lists; ContextualMenuAction therefore sets Reference first. While a window exists, later calls
// return that one.
TBWindow *TBWindow::Instance()
{
    if (!instance_) {
        TBCanvas *owner = TBCanvas::CustomizeOwner();
        instance_ = new TBWindow(owner ? owner->window() : nullptr);
    }
    return instance_;
}

// Only the blank test trims: a replacement of two spaces keeps the text in place, while " Shut "
// is returned with its spaces.
QString TBWindow::LoadLanguage(const QString &inPlace, const QString &replacement)
{
    return replacement.trimmed().isEmpty() ? inPlace : replacement;
}

TBWindow::TBWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(560, 328);
    setModal(true);
    // The controls must exist before the steps below touch them, and the row height must be set
    // before Event_Open fills the lists.
    Create_Controls();
    AvailableListBox_Open();
    CurrentListBox_Open();
    ViewPopupMenu_Open();
    Event_Open();
}

void TBWindow::Create_Controls()
{
    const auto button = [this](const char *text, int left, int top, int width, bool enabled) {
        auto *b = new QPushButton(QString::fromLatin1(text), this);
        b->setGeometry(left, top, width, 22);
        b->setEnabled(enabled);
        // Otherwise a push button in a dialog takes over as the default when it gets the focus,
        // and Enter would no longer mean Close.
        b->setAutoDefault(false);
        return b;
    };
    const auto label = [this](const char *text, int left, int top, int width) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setGeometry(left, top, width, 20);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    const auto list = [this](int left) {
        auto *l = new QListWidget(this);
        l->setGeometry(left, 36, 200, 240);
        // Selected_Row relies on there being at most one selected row.
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        l->setDragDropMode(QAbstractItemView::NoDragDrop);
        l->setIconSize(QSize(16, 16));
        return l;
    };

    // Created in tab order.
    ResetPushButton = button("Reset Defaults", 20, 288, 102, false);
    ResetPushButton->setVisible(false);
    AvailableStaticText = label("Available toolbar buttons:\r", 20, 14, 163);
    AvailableListBox = list(20);
    CurrentListBox = list(340);
    AddPushButton = button("Add ->", 235, 72, 90, true);
    RemovePushButton = button("<- Remove", 235, 111, 90, true);
    MoveUpPushButton = button("Move Up", 235, 150, 90, false);
    MoveDownPushButton = button("Move Down", 235, 189, 90, false);
    ViewStaticText = label("View as:", 134, 289, 98);
    ViewStaticText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ViewPopupMenu = new QComboBox(this);
    ViewPopupMenu->setGeometry(238, 288, 180, 20);
    ClosePushButton = button("Close", 460, 288, 80, true);
    ClosePushButton->setDefault(true);
    CurrentStaticText = label("Current toolbar buttons:\r", 340, 14, 163);

    connect(ResetPushButton, &QPushButton::clicked, this, [this] { ResetPushButton_Action(); });
    connect(AvailableListBox, &QListWidget::clicked, this,
            [this](const QModelIndex &index) { AvailableListBox_CellClick(index.row(), 0, 0, 0); });
    connect(CurrentListBox, &QListWidget::clicked, this,
            [this](const QModelIndex &index) { CurrentListBox_CellClick(index.row(), 0, 0, 0); });
    connect(AddPushButton, &QPushButton::clicked, this, [this] { AddPushButton_Action(); });
    connect(RemovePushButton, &QPushButton::clicked, this, [this] { RemovePushButton_Action(); });
    connect(MoveUpPushButton, &QPushButton::clicked, this, [this] { MoveUpPushButton_Action(); });
    connect(MoveDownPushButton, &QPushButton::clicked, this, [this] { MoveDownPushButton_Action(); });
    connect(ClosePushButton, &QPushButton::clicked, this, [this] { ClosePushButton_Action(); });
}

void TBWindow::AvailableListBox_Open()
{
    rowHeight_ = 20;
}

void TBWindow::CurrentListBox_Open()
{
    rowHeight_ = 20;
}

void TBWindow::ViewPopupMenu_Open()
{
    using namespace TBLanguage;
    // The row number is used directly as the display type, so the order must match Placement_Of
    // and View_Menu_Texts: row 2 is small icons with labels, type 2.
    ViewPopupMenu->addItems({tbBigIconsLabel, tbMediumIconsLabel, tbSmallIconsLabel, tbBigIcons,
                             QStringLiteral("Medium Icons"), tbSmallIcons, tbLabelsOnly});
    // Without a toolbar the first row stays chosen.
    if (const TBCanvas *owner = TBCanvas::CustomizeOwner())
        ViewPopupMenu->setCurrentIndex(owner->DisplayType());
    // Wired only now, so that choosing the opening row changes nothing.
    connect(ViewPopupMenu, &QComboBox::currentIndexChanged, this, [this] { ViewPopupMenu_Change(); });
}

void TBWindow::Event_Open()
{
    using namespace TBLanguage;
    setWindowTitle(LoadLanguage(windowTitle(), tbWindowTitle));
    ResetPushButton->setText(LoadLanguage(ResetPushButton->text(), tbResetDefaults));
    AvailableStaticText->setText(LoadLanguage(AvailableStaticText->text(), tbAvailableTbButtons));
    CurrentStaticText->setText(LoadLanguage(CurrentStaticText->text(), tbCurrentTbButtons));
    AddPushButton->setText(LoadLanguage(AddPushButton->text(), tbAdd + QStringLiteral(" ->")));
    RemovePushButton->setText(LoadLanguage(RemovePushButton->text(), QStringLiteral("<- ") + tbRemove));
    MoveUpPushButton->setText(LoadLanguage(MoveUpPushButton->text(), tbMoveUp));
    MoveDownPushButton->setText(LoadLanguage(MoveDownPushButton->text(), tbMoveDown));
    ClosePushButton->setText(LoadLanguage(ClosePushButton->text(), tbClose));
    // Must come before RefreshListBox, which puts this text in the last available row.
    tbTextSeparator = LoadLanguage(tbTextSeparator, tbNewTextSeparator);
    RefreshListBox();
}

void TBWindow::done(int result)
{
    // The base class hides the window and sets the result first; Finish then only schedules the
    // deletion, so the object is still there when exec() returns.
    QDialog::done(result);
    Finish();
}

void TBWindow::closeEvent(QCloseEvent *e)
{
    // A window that was never shown closes without passing through done().
    QDialog::closeEvent(e);
    if (e->isAccepted())
        Finish();
}

void TBWindow::Finish()
{
    // Closing a visible window gets here twice: QDialog::closeEvent rejects the dialog, which runs
    // done(), and closeEvent then calls again.
    if (finished_)
        return;
    finished_ = true;
    Event_Close();
    // The next request makes a new window that reads the texts and the toolbar afresh.
    if (instance_ == this)
        instance_ = nullptr;
    // Deletion has to wait, because this runs inside the window's own event handlers and possibly
    // inside exec().
    deleteLater();
}

void TBWindow::Event_Close()
{
    TBCanvas::Reference = nullptr;
}

// ================================================================== the lists

int TBWindow::Selected_Row(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// A null tag stores no data at all, which marks a row that stands for no toolbar item.
void TBWindow::Add_Row(QListWidget *list, const QString &text, const QImage &picture, const QString &tag)
{
    auto *row = new QListWidgetItem(text, list);
    if (!picture.isNull())
        row->setIcon(QIcon(QPixmap::fromImage(picture)));
    if (!tag.isNull())
        row->setData(Qt::UserRole, tag);
    row->setSizeHint(QSize(0, rowHeight_));
}

// Gives -1 for a missing toolbar, a row outside the list, an untagged row or an index past the
// last item. Tags are positions in the Button vector, so they go stale once items are inserted,
// erased or reordered, and the lists must then be refilled.
int TBWindow::Tagged_Index(const QListWidget *list, int row) const
{
    const TBCanvas *owner = TBCanvas::CustomizeOwner();
    if (!owner || row < 0 || row >= list->count())
        return -1;
    bool ok = false;
    const int index = list->item(row)->data(Qt::UserRole).toString().toInt(&ok);
    return (ok && index >= 0 && index < owner->Count()) ? index : -1;
}

void TBWindow::RefreshListBox()
{
    const TBCanvas *owner = TBCanvas::CustomizeOwner();
    if (!owner)
        return;
    for (QListWidget *list : {CurrentListBox, AvailableListBox}) {
        const bool shown = list == CurrentListBox;
        list->clear();
        for (int i = 0; i < owner->Count(); ++i) {
            const TBButton &b = *owner->Button[size_t(i)];
            // Each item lands in exactly one list: visible ones in the current list, hidden ones
            // in the available list, both in toolbar order. Clearing the lists also drops their
            // selection.
            if (b.Visible == shown)
                Add_Row(list, b.Caption, b.SmallIcon(), QString::number(i));
        }
    }
    // AddPushButton_Action recognises this row by its being last, so nothing may be added after
    // it.
    Add_Row(AvailableListBox, tbTextSeparator, QImage(), QString());
}

void TBWindow::ClickCell(QListWidget *list)
{
    const int s = Selected_Row(list);
    const int n = list->count();
    // With three rows, row 0 can only go down and row 2 only up; with no selection s is -1 and
    // both buttons are disabled.
    MoveUpPushButton->setEnabled(s > 0);
    MoveDownPushButton->setEnabled(s >= 0 && s < n - 1);
}

bool TBWindow::AvailableListBox_CellClick(int row, int /*column*/, int /*x*/, int /*y*/)
{
    if (row >= 0 && row < AvailableListBox->count())
        AvailableListBox->setCurrentRow(row);
    return false;
}

bool TBWindow::CurrentListBox_CellClick(int row, int /*column*/, int /*x*/, int /*y*/)
{
    if (row >= 0 && row < CurrentListBox->count())
        CurrentListBox->setCurrentRow(row);
    ClickCell(CurrentListBox);
    return false;
}

// ================================================================== commands
// Each command needs a toolbar and a selected row; without them it does nothing.

void TBWindow::Refresh_Toolbar()
{
    TBCanvas *owner = TBCanvas::CustomizeOwner();
    if (!owner)
        return;
    // Items shown, hidden, added or removed move the overflow point: lay the
    // toolbar out again, or a new last item would be drawn as the overflow mark.
    owner->Simulate();
    // Redraw_NEW repeats the layout only when the widget's area changed, so this request alone
    // would paint with the old one.
    owner->Request_Repaint();
}

void TBWindow::AddPushButton_Action()
{
    TBCanvas *owner = TBCanvas::CustomizeOwner();
    const int s = Selected_Row(AvailableListBox);
    if (!owner || s < 0)
        return;
    // Tested before the tag lookup, since the separator row has no tag and would be turned away
    // there.
    if (s == AvailableListBox->count() - 1) {
        owner->CreateTextSeparator();
    } else {
        const int i = Tagged_Index(AvailableListBox, s);
        if (i < 0)
            return;
        // The item kept its slot in the vector while hidden, so it reappears at its old place in
        // the order.
        owner->Button[size_t(i)]->Visible = true;
    }
    RefreshListBox();
    Refresh_Toolbar();
}

void TBWindow::RemovePushButton_Action()
{
    TBCanvas *owner = TBCanvas::CustomizeOwner();
    const int i = Tagged_Index(CurrentListBox, Selected_Row(CurrentListBox));
    if (!owner || i < 0)
        return;
    // A separator is deleted; any other item waits in the available list.
    if (owner->Button[size_t(i)]->IsSeparator())
        owner->Remove(i);
    else
        owner->Button[size_t(i)]->Visible = false;
    RefreshListBox();
    Refresh_Toolbar();
}

// Moves the selected item past its visible neighbour, along with any hidden items between them.
// With A, hidden B and C, moving C up has o = 2 and u = 0 and gives C, A, B; moving A down instead
// has o = 0 and u = 2 and gives B, C, A.
void TBWindow::MoveBtn(int step)
{
    TBCanvas *owner = TBCanvas::CustomizeOwner();
    if (step == 0 || !owner)
        return;
    const int s = Selected_Row(CurrentListBox);
    const int t = s + step;
    const int o = Tagged_Index(CurrentListBox, s);
    const int u = Tagged_Index(CurrentListBox, t);
    // Both need checking: without a selection s is -1, and a step of 1 makes t = 0, which can be a
    // real row.
    if (o < 0 || u < 0)
        return;
    auto &items = owner->Button;
    // A copy of the pointer, not a reference, because the insertion may reallocate the vector; it
    // also keeps the item alive throughout.
    const std::shared_ptr<TBButton> moved = items[size_t(o)];
    if (step < 0) {
        items.insert(items.begin() + u, moved);
        // The insertion in front pushed the old entry one place on, hence o + 1. In the other
        // branch the insertion lies behind it, so o still holds.
        items.erase(items.begin() + o + 1);
    } else {
        items.insert(items.begin() + u + 1, moved);
        items.erase(items.begin() + o);
    }
    RefreshListBox();
    // Only after the refill, which cleared the selection; this way repeated presses keep moving
    // the same item.
    CurrentListBox->setCurrentRow(t);
    ClickCell(CurrentListBox);
    Refresh_Toolbar();
}

void TBWindow::ViewPopupMenu_Change()
{
    TBCanvas *owner = TBCanvas::CustomizeOwner();
    if (!owner)
        return;
    owner->SetDisplayType(ViewPopupMenu->currentIndex());
    Refresh_Toolbar();
}

void TBWindow::ClosePushButton_Action()
{
    // Goes through closeEvent like the title bar's button, so Finish runs here too.
    close();
}

// Repaints without a new layout, unlike Refresh_Toolbar, so it does not suit changes to which
// items are shown or their order.
void TBWindow::UpdateNow()
{
    if (TBCanvas *owner = TBCanvas::CustomizeOwner())
        owner->Request_Repaint();
}
