#include "dialogs/message_box_service.h"

#include "dialogs/progress_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <memory>

namespace {

QMessageBox::Icon ToQtIcon(Messages::Icon icon)
{
    switch (icon) {
    case Messages::Icon::Caution:
        return QMessageBox::Warning;
    case Messages::Icon::Stop:
        return QMessageBox::Critical;
    case Messages::Icon::Question:
        return QMessageBox::Question;
    case Messages::Icon::Note:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::Icon IconFromCode(int64_t code)
{
    switch (code) {
    case 1:
        return QMessageBox::Warning;
    case 2:
        return QMessageBox::Critical;
    case 3:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

const char *Role_Property = "quellixAnswer";

} // namespace

void MessageBoxService::Show(const QString &text, const QString &title, Messages::Icon icon)
{
    // No parent: a window closed while the box is open must not take the box with it.
    QMessageBox box(ToQtIcon(icon), title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const Progress_Window::Aside aside;
    box.exec();
}

QMessageBox *MessageBoxService::Build_Question_Box(const Messages::Question &q)
{
    // No parent: a window closed while the box is open must not take the box with it.
    auto *box = new QMessageBox();
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(q.Title);
    box->setText(q.Message);
    box->setInformativeText(q.Explanation);
    box->setIcon(IconFromCode(q.IconCode));

    QPushButton *action = box->addButton(q.ActionCaption, QMessageBox::AcceptRole);
    action->setProperty(Role_Property, qint64(Messages::AnswerAction));
    QPushButton *cancel = nullptr;
    if (!q.CancelCaption.isEmpty()) {
        cancel = box->addButton(q.CancelCaption, QMessageBox::RejectRole);
        cancel->setProperty(Role_Property, qint64(Messages::AnswerCancel));
        box->setEscapeButton(cancel);
    }
    QPushButton *alternate = nullptr;
    if (!q.AlternateCaption.isEmpty()) {
        alternate = box->addButton(q.AlternateCaption, QMessageBox::DestructiveRole);
        alternate->setProperty(Role_Property, qint64(Messages::AnswerAlternate));
    }
    // A hidden button cannot be the default: the box then has none, as the
    // caller asked for a button that is not there.
    if (q.DefaultButton == 1)
        box->setDefaultButton(cancel);
    else if (q.DefaultButton == 2)
        box->setDefaultButton(alternate);
    else
        box->setDefaultButton(action);
    if ((q.DefaultButton == 1 && !cancel) || (q.DefaultButton == 2 && !alternate))
        action->setDefault(false), action->setAutoDefault(false);
    return box;
}

int64_t MessageBoxService::Answer_For(QMessageBox *box, const Messages::Question &q)
{
    const QAbstractButton *clicked = box->clickedButton();
    if (clicked && clicked->property(Role_Property).isValid())
        return clicked->property(Role_Property).toLongLong();
    // Closed by Escape, the window's close button or anything else: never the action
    // when a cancel button was offered.
    return q.CancelCaption.isEmpty() ? Messages::AnswerAction : Messages::AnswerCancel;
}

int64_t MessageBoxService::Ask(const Messages::Question &question)
{
    std::unique_ptr<QMessageBox> box(Build_Question_Box(question));
    const Progress_Window::Aside aside;
    box->exec();
    return Answer_For(box.get(), question);
}
