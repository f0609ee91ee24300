// The toolbar's mouse, keyboard and menu handling: press, release, Push, the
// item and overflow menus, hover and help tags, keys and the View menu.
#include "controls/tb_canvas.h"

#include "controls/tb_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>

namespace {

// Sixtieths of a second since the first press of the run.
int Ticks()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return int(clock.elapsed() * 60 / 1000);
}

const char *const View_Menu_Texts[] = {"Big Icons with Labels",
                                       "Medium Icons with Labels",
                                       "Small Icons with Labels",
                                       "Big Icons",
                                       "Medium Icons",
                                       "Small Icons",
                                       "Labels Only",
                                       "-",
                                       "Customize..."};
const int Customize_Position = 8;

} // namespace

// ============================================================ framework seams

QAction *TBCanvas::Popup_Menu(QMenu &menu, const QPoint &globalPos)
{
    return menu.exec(globalPos);
}

bool TBCanvas::Mouse_Button_Down() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void TBCanvas::Request_Repaint()
{
    update();
}

void TBCanvas::Show_Customize_Window(TBWindow &window)
{
    window.exec();
}

// ============================================================ framework events

bool TBCanvas::event(QEvent *e)
{
    // Left alone, Qt moves the focus with Tab before the key handling sees it.
    if (AcceptTabs && e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(e);
}

void TBCanvas::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (Handle_MouseDown(p.x(), p.y(), e->button() == Qt::RightButton))
        e->accept();
    else
        e->ignore();
}

void TBCanvas::mouseMoveEvent(QMouseEvent *e)
{
    // A move with a button held is a drag, which does nothing.
    if (e->buttons() != Qt::NoButton)
        return;
    const QPoint p = e->position().toPoint();
    Handle_MouseMove(p.x(), p.y());
}

void TBCanvas::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    handleMouseUp(p.x(), p.y());
}

void TBCanvas::leaveEvent(QEvent *e)
{
    Handle_MouseExit();
    QWidget::leaveEvent(e);
}

void TBCanvas::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

void TBCanvas::keyPressEvent(QKeyEvent *e)
{
    QString key;
    switch (e->key()) {
    case Qt::Key_Left:
        key = QChar(28);
        break;
    case Qt::Key_Right:
        key = QChar(29);
        break;
    case Qt::Key_Up:
        key = QChar(30);
        break;
    case Qt::Key_Down:
        key = QChar(31);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        key = QChar(9);
        break;
    default:
        key = e->text();
        break;
    }
    KeyDown(key);
    e->accept();
}

void TBCanvas::contextMenuEvent(QContextMenuEvent *e)
{
    e->accept();
    QMenu menu(this);
    if (ConstructContextualMenu(menu, e->pos().x(), e->pos().y()))
        return;
    if (QAction *chosen = Popup_Menu(menu, e->globalPos()))
        ContextualMenuAction(chosen);
}

// ============================================================ press and release

bool TBCanvas::Handle_MouseDown(int x, int y, bool contextual)
{
    const int hit = FindBtnAtXY(x, y);
    if (hit == -1)
        return true;
    if (MouseDown && MouseDown(x, y))
        return true;
    if (contextual)
        return false;
    X_Down = x;
    Y_Down = y;
    if (isEnabled()) {
        isSelected = hit;
        LastMouseDown = hit;
        if (enableDrag) {
            FindXYforBtn(isSelected, leftDrag, topDrag);
            noDrag = false;
        }
    }
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    Request_Repaint();
    DownTime = Ticks();
    return true;
}

// The item acted on is the selected one, never the one under the point.
void TBCanvas::handleMouseUp(int /*x*/, int /*y*/)
{
    isDragged = -1;
    if (!isEnabled())
        return;
    if (isSelected >= 0) {
        // InitialValue takes any value, and items may have gone since: an index
        // past the last item acts on nothing.
        if (isSelected < Count())
            Activate_Button(isSelected);
    } else if (isSelected == -2) {
        Show_Overflow_Menu();
    }
    if (ButtonType() == 0)
        isSelected = -1;
    Simulate();
    Request_Repaint();
}

void TBCanvas::Raise_Action(const QString &key)
{
    if (Action)
        Action(key);
}

void TBCanvas::Activate_Button(int index)
{
    // Held here, so that an Action handler that removes the item does not pull
    // it from under us.
    const std::shared_ptr<TBButton> button = Button[size_t(index)];
    if (!button->Enabled)
        return;
    const QString key = button->Name().isEmpty() ? button->Caption : button->Name();
    if (!button->Menu) {
        Raise_Action(key);
        return;
    }
    int bx = 0;
    int by = 0;
    FindXYforBtn(index, bx, by);
    QAction *chosen = Popup_Menu(*button->Menu, mapToGlobal(QPoint(bx, by + button->Height)));
    if (!chosen)
        return;
    const QString tag = chosen->data().toString();
    Raise_Action(key + QLatin1Char('.') + (tag.isEmpty() ? chosen->text() : tag));
}

void TBCanvas::Show_Overflow_Menu()
{
    // Before any layout there is no first item that does not fit: find it now.
    if (Limit < 0)
        Simulate();
    QMenu root(this);
    for (int i = std::max(Limit, 0); i < Count(); ++i) {
        const TBButton &b = *Button[size_t(i)];
        QAction *item = b.IsSeparator() ? root.addSeparator() : root.addAction(b.Caption);
        // A button with a menu of its own is reached through that menu, so its
        // entry carries its index rather than its name.
        item->setData(b.Menu ? QStringLiteral("%Menu") + QString::number(i) : b.Name());
        const QImage small = b.SmallIcon();
        if (!small.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(small)));
    }
    QAction *chosen = Popup_Menu(root, QCursor::pos());
    if (!chosen)
        return;
    const QString tag = chosen->data().toString();
    if (tag.isEmpty()) {
        Raise_Action(chosen->text());
        return;
    }
    if (tag.contains(QLatin1String("%Menu"))) {
        bool ok = false;
        const int index = tag.section(QStringLiteral("Menu"), 1, 1).toInt(&ok);
        if (ok) {
            isSelected = index;
            handleMouseUp(0, 0);
        }
        return;
    }
    Raise_Action(tag);
}

void TBCanvas::Push(int index, bool relative)
{
    if (!relative) {
        if (index == -2) {
            isSelected = -2;
        } else if (index < 0 || index > Count() - 1) {
            return;
        } else {
            isSelected = index;
        }
        Request_Repaint();
    } else {
        const int target = isSelected + index;
        if (target < 0 || target > Count() - 1)
            return;
        isSelected = target;
    }
    // A push from a press elsewhere acts only once that press is over.
    const QPointer<TBCanvas> alive(this);
    while (Mouse_Button_Down()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!alive)
            return;
        QThread::msleep(5);
    }
    handleMouseUp(0, 0);
}

// ============================================================ hover and keys

void TBCanvas::Handle_MouseMove(int x, int y)
{
    if (!isEnabled())
        return;
    const int hit = FindBtnAtXY(x, y);
    const bool changed = hit != isMouseOver;
    isMouseOver = hit;
    if (changed)
        Request_Repaint();
    if (HelpTagText)
        HelpTagText(hit >= 0 ? Button[size_t(hit)]->HelpTag : QString());
}

void TBCanvas::Handle_MouseExit()
{
    // Leaving from the overflow mark keeps -2 (and its bevel) until the next move.
    if (isMouseOver >= 0) {
        isMouseOver = -1;
        Request_Repaint();
    }
}

bool TBCanvas::KeyDown(const QString &typed)
{
    QString key = typed;
    if (AcceptTabs && !key.isEmpty() && key.at(0).unicode() == 9) {
        const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        key = QChar(shift ? 30 : 31);
    }
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 28 || code == 30) {
        if (isSelected > 0)
            --isSelected;
    } else if (code == 29 || code == 31) {
        if (isSelected < Count() - 1)
            ++isSelected;
    }
    int x = 0;
    int y = 0;
    FindXYforBtn(isSelected, x, y);
    handleMouseUp(x, y);
    Request_Repaint();
    return true;
}

// ============================================================ View menu

bool TBCanvas::ConstructContextualMenu(QMenu &base, int /*x*/, int /*y*/)
{
    // Without customising the request is swallowed: no menu here, none from the window.
    if (!enableCustomize)
        return true;
    int position = 0;
    for (const char *text : View_Menu_Texts) {
        if (QLatin1String(text) == QLatin1String("-")) {
            base.addSeparator();
        } else {
            QAction *item = base.addAction(QString::fromLatin1(text));
            if (position < Customize_Position) {
                item->setCheckable(true);
                item->setChecked(position == DisplayType());
            }
        }
        ++position;
    }
    return false;
}

bool TBCanvas::ContextualMenuAction(QAction *hitItem)
{
    if (!hitItem)
        return false;
    const QString text = hitItem->text();
    for (int position = 0; position < 7; ++position) {
        if (text == QLatin1String(View_Menu_Texts[position])) {
            SetDisplayType(position);
            break;
        }
    }
    if (text == QLatin1String(View_Menu_Texts[Customize_Position])) {
        Reference = this;
        const QPointer<TBWindow> window = TBWindow::Instance();
        if (window)
            Show_Customize_Window(*window);
    }
    Request_Repaint();
    return false;
}
