#include "dialogs/help_window.h"

#include "app/utility_functions.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <algorithm>

Help_Window::Help_Window() : QDialog(Dialogs::Main_Window().Window())
{
    setWindowTitle(QStringLiteral(" Quellix Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    resize(600, 400);
    auto button = [this](const char *caption, int left) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(caption));
        b->setGeometry(left, 6, 80, 22);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *home = button("Home", 7);
    QPushButton *back = button("Back", 99);
    QPushButton *forward = button("Forward", 191);
    QPushButton *close = button("Close", 510);
    close_ = close;
    viewer_ = new QTextBrowser(this);
    viewer_->setObjectName(QStringLiteral("HelpViewer"));
    viewer_->setOpenLinks(true);
    // Links out of the help folder open nowhere: the help is our own pages.
    viewer_->setOpenExternalLinks(false);
    connect(home, &QPushButton::clicked, this, &Help_Window::Go_Home);
    connect(back, &QPushButton::clicked, viewer_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, viewer_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(Placement(screen->availableGeometry()));
    Go_Home();
}

QString Help_Window::Home_Page()
{
    return QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("Help/index.html"));
}

QRect Help_Window::Placement(const QRect &available)
{
    const int width = std::max(900, int(0.35 * available.width()));
    const int height = std::max(600, int(0.6 * available.height()));
    const int left = available.left() + int((available.width() - width) * 0.5);
    return QRect(left, 200, width, height);
}

void Help_Window::Go_Home()
{
    const QString page = Home_Page();
    if (!QFileInfo::exists(page))
        return;
    viewer_->setSource(QUrl::fromLocalFile(page));
}

void Help_Window::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    viewer_->setGeometry(10, 34, width() - 20, height() - 44);
    close_->move(width() - 90, 6);
}

namespace Help_Windows {

void Show_Modal()
{
    Help_Window window;
    window.exec();
}

} // namespace Help_Windows
