/*
 * Shows the progress of work that blocks the interface's thread. Each window enters itself in a
 * shared list, through which an Aside hides them all, while a shared count keeps Set_Value from
 * showing them again. Nothing here runs on a timer, so a window appears or returns only when the
 * work calls Set_Value.
 */
#include "dialogs/progress_window.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

std::vector<Progress_Window *> &Open_Windows()
{
    static std::vector<Progress_Window *> windows;
    return windows;
}

// A count and not a flag, because boxes can nest: the windows stay hidden until the last Aside is
// gone.
int Boxes_Open = 0;

} // namespace

Progress_Window::Progress_Window(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent), bar_(new QProgressBar(this))
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text, this));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    layout->addWidget(bar_);
    // Wide enough for the window manager to show the whole title.
    setMinimumWidth(std::max(360, fontMetrics().horizontalAdvance(title) * 2 + 120));
    Open_Windows().push_back(this);
    running_.start();
}

Progress_Window::~Progress_Window()
{
    std::erase(Open_Windows(), this);
}

void Progress_Window::Set_Value(int percent)
{
    // QProgressBar ignores a value outside 0 to 100 and keeps the old one.
    bar_->setValue(percent);
    if (!isVisible() && Boxes_Open == 0 && running_.elapsed() >= Show_After_Ms) {
        show();
        activateWindow();
    }
    // The working thread is also the one that paints, so without this call the bar would stand
    // still.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int Progress_Window::Value() const
{
    return bar_->value();
}

void Progress_Window::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

Progress_Window::Aside::Aside()
{
    ++Boxes_Open;
    for (Progress_Window *window : Open_Windows())
        window->hide();
}

Progress_Window::Aside::~Aside()
{
    --Boxes_Open;
}
