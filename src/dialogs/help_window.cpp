/*
 * Shows local help pages in a text browser inside a resizable modal dialog. The constructor builds
 * the widgets from the record table, sizes the window for the screen under the mouse pointer and
 * loads the start page. The buttons reach their actions by method name through Handler_For, and
 * moving back and forward relies on the browser's own history.
 */
#include "dialogs/help_window.h"

#include "app/utility_functions.h"
#include "dialogs/dialog_host.h"
#include "layout/layout_record.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <algorithm>

namespace {

using Layout::Kind;
using Layout::No_Index;

// Laid out for 600 x 400: the viewer takes the window's growth, Close keeps
// to the right-hand edge.
// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::PushButton, "Home", No_Index, "", 0, 7, 6, 80, 22, "LT", "Home", "Default=false; Cancel=false; TabStop=true", "Action"},
    {0, Kind::PushButton, "Back", No_Index, "", 0, 99, 6, 80, 22, "LT", "Back", "Default=false; Cancel=false; TabStop=true", "Action"},
    {0, Kind::PushButton, "Forward", No_Index, "", 0, 191, 6, 80, 22, "LT", "Forward", "Default=false; Cancel=false; TabStop=true", "Action"},
    {0, Kind::PushButton, "Close", No_Index, "", 0, 510, 6, 80, 22, "TR", "Close", "Default=false; Cancel=true; TabStop=true", "Action"},
    {0, Kind::Own, "HelpViewer", No_Index, "", 0, 10, 34, 580, 356, "LTRB", "", "", ""},
};
// clang-format on

} // namespace

Help_Window::Help_Window()
    : Layout_Dialog(QStringLiteral(" Quellix Help"), QSize(600, 400), Dialogs::Main_Window().Window())
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Let_Resize(QSize(64, 64));
    Build(Records);

    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // The pointer can lie outside all screens, so the primary one stands in. If there is none
    // either, the window keeps the size given to the base class.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(Placement(screen->availableGeometry()));
    // Has to follow Build, since it needs the viewer that Take_Handles stores.
    Go_Home();
}

Layout::Handler Help_Window::Handler_For(const QString &method)
{
    // Each key is a record's name, an underscore and its method, so "Home" with "Action" gives
    // "Home_Action". Renaming a button in the records means renaming it here too.
    const std::pair<const char *, std::function<void()>> table[] = {
        {"Home_Action", [this] { Go_Home(); }},
        {"Back_Action", [this] { viewer_->backward(); }},
        {"Forward_Action", [this] { viewer_->forward(); }},
        {"Close_Action", [this] { accept(); }},
    };
    // The returned handler holds its own copy of the action, because the table ends with this
    // call. An unknown name gets an empty handler.
    for (const auto &[name, action] : table)
        if (method == QLatin1String(name))
            return Layout::Method(QString(), [action](Layout::Event &) { action(); });
    return {};
}

QWidget *Help_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    if (QLatin1String(record.Name) != QLatin1String("HelpViewer"))
        return nullptr;
    auto *viewer = new QTextBrowser(parent);
    viewer->setOpenLinks(true);
    // Links out of the help folder open nowhere: the help is our own pages.
    viewer->setOpenExternalLinks(false);
    return viewer;
}

void Help_Window::Take_Handles()
{
    viewer_ = &Need<QTextBrowser>(QStringLiteral("HelpViewer"));
}

QString Help_Window::Home_Page()
{
    return QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("Help/index.html"));
}

// Takes a share of the screen but at least 900 x 600, centred across. For 1920 x 1040 at left 0,
// 35 percent of the width is 672, so 900 applies; the height is 624 and the left edge (1920 - 900)
// / 2 = 510. The width share takes over only above about 2571 pixels.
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
    // A missing start page leaves the viewer showing what it had.
    if (!QFileInfo::exists(page))
        return;
    // This is an ordinary step in the browser's history, so Back leads from the start page to the
    // page before it.
    viewer_->setSource(QUrl::fromLocalFile(page));
}

namespace Help_Windows {

// Each call makes a new window, so the help opens on its start page with no history from an
// earlier visit.
void Show_Modal()
{
    Help_Window window;
    window.exec();
}

} // namespace Help_Windows
