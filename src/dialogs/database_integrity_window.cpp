/*
 * Builds the report window from two layout records, a text box made by Make_Own and a Close
 * button, and fills the text once, as the window opens. Take_Handles has to run before Event_Open,
 * which writes through the text handle stored there.
 */
#include "dialogs/database_integrity_window.h"

#include "data/database_integrity.h"
#include "dialogs/dialog_host.h"
#include "layout/layout_record.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

using Layout::Kind;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Own, "txtIntegrity", No_Index, "", 0, 20, 20, 332, 278, "LT", "", "", ""},
    {0, Kind::PushButton, "btnClose", No_Index, "", 0, 146, 310, 80, 24, "LT", "Close", "Default=false; Cancel=false; TabStop=true", "Action"},
};
// clang-format on

} // namespace

void Database_Integrity_Window::Show_Modal()
{
    Database_Integrity_Window window(Dialogs::Main_Window().Window());
    window.exec();
}

Database_Integrity_Window::Database_Integrity_Window(QWidget *parent)
    : Layout_Dialog(QStringLiteral(" Check Database Integrity"), QSize(372, 350), parent)
{
    setObjectName(QStringLiteral("Database_Integrity_Window"));
    Let_Resize(QSize(64, 64));
    // Build is called here because virtual calls made from the base constructor would not reach
    // this class's Handler_For, Make_Own and Take_Handles.
    Build(Records);
}

// The name is the record's control name joined to its method, here btnClose and Action; other
// names get an empty handler.
Layout::Handler Database_Integrity_Window::Handler_For(const QString &method)
{
    if (method == QLatin1String("btnClose_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) { accept(); });
    return {};
}

QWidget *Database_Integrity_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    if (QLatin1String(record.Name) != QLatin1String("txtIntegrity"))
        return nullptr;
    auto *text = new QPlainTextEdit(parent);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Black on white is fixed here, so the report does not follow a dark system palette.
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    text->setPalette(palette);
    return text;
}

void Database_Integrity_Window::Take_Handles()
{
    text_ = &Need<QPlainTextEdit>(QStringLiteral("txtIntegrity"));
    close_ = &Need<QPushButton>(QStringLiteral("btnClose"));
}

void Database_Integrity_Window::Event_Open()
{
    // With the main window at x = 100 the report opens at 400; without a main window it opens at
    // 300.
    move(Dialogs::Main_Window_Left() + 300, 200);
    text_->setPlainText(Setup_Module::Database_Integrity_Report());
}

// Return and Escape belong to the report: neither closes the window.
void Database_Integrity_Window::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handling would reject on Escape and click a default button on Return, so these
    // keys stop here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Layout_Dialog::keyPressEvent(event);
}
