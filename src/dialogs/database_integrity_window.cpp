#include "dialogs/database_integrity_window.h"

#include "data/database_integrity.h"
#include "dialogs/dialog_host.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

void Database_Integrity_Window::Show_Modal()
{
    Database_Integrity_Window window(Dialogs::Main_Window().Window());
    window.exec();
}

Database_Integrity_Window::Database_Integrity_Window(QWidget *parent) : Modal_Dialog(parent)
{
    setObjectName(QStringLiteral("Database_Integrity_Window"));
    setWindowTitle(QStringLiteral(" Check Database Integrity"));
    resize(372, 350);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtIntegrity"));
    text_->setGeometry(20, 20, 332, 278);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    text_->setPalette(palette);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("btnClose"));
    close_->setGeometry(146, 310, 80, 24);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    Event_Open();
}

void Database_Integrity_Window::Event_Open()
{
    move((Dialogs::Main_Window_Left()) + 300, 200);
    text_->setPlainText(Setup_Module::Database_Integrity_Report());
}
