#include "dialogs/category_goal.h"

#include "controls/list_box_common.h"
#include "data/db/sql_text.h"
#include "layout/layout_properties.h"
#include "dialogs/dialog_host.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

namespace {

bool Is_Percentage_Category(int64_t catIndex)
{
    return catIndex == 10 || catIndex == 13 || catIndex == 16;
}

// The goal field takes digits, the point and Backspace; Return saves; every
// other key is swallowed.
class Goal_Field final : public QLineEdit {
public:
    Goal_Field(QWidget *parent, std::function<void()> save) : QLineEdit(parent), save_(std::move(save))
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        event->accept();
        if (event->key() == Qt::Key_Return) {
            save_();
            return;
        }
        const QString text = event->text();
        const bool digitOrPoint =
            text.size() == 1 && (text.at(0).isDigit() || text.at(0) == QLatin1Char('.')) &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
        if (event->key() == Qt::Key_Backspace || digitOrPoint)
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> save_;
};

QFont Font_Of(const QString &family, double size, bool bold)
{
    QFont font;
    font.setFamily(Layout::Font_Family(family));
    font.setPointSizeF(Layout::Font_Points(size));
    font.setBold(bold);
    return font;
}

} // namespace

std::optional<double> Category_Goal::Ask(const Dialogs::Goal_Request &request)
{
    Category_Goal window(request, Dialogs::Main_Window().Window());
    window.exec();
    if (window.Answer() == Cancelled)
        return std::nullopt;
    return window.Answer();
}

QString Category_Goal::Goal_Text(int64_t catIndex, double goal)
{
    // A single-precision goal keeps about seven digits; more would show its
    // inexactness (0.475 as 47.499999).
    const double shown = Is_Percentage_Category(catIndex) ? goal * 100.0 : goal;
    const double rounded = QString::number(shown, 'g', 7).toDouble();
    QString text = QString::number(rounded, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

Category_Goal::Category_Goal(const Dialogs::Goal_Request &request, QWidget *parent) : Modal_Dialog(parent)
{
    setObjectName(QStringLiteral("Category_Goal"));
    setWindowTitle(QStringLiteral(" Set Category Goal"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(210, 94);
    label_ = new QLabel(QStringLiteral("Goal:"), this);
    label_->setObjectName(QStringLiteral("lblCatGoal"));
    label_->setGeometry(2, 22, 66, 14);
    label_->setFont(Font_Of(QStringLiteral("Arial"), 12, true));
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    goal_ = new Goal_Field(this, [this] { btnOK_Action(1); });
    goal_->setObjectName(QStringLiteral("txtGoal"));
    goal_->setGeometry(73, 17, 88, 24);
    goal_->setFont(Font_Of(QStringLiteral("Arial"), 13, false));
    goal_->setAlignment(Qt::AlignCenter);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    save_ = new QPushButton(QStringLiteral("Save"), this);
    int index = 0;
    for (QPushButton *button : {cancel_, save_}) {
        button->setObjectName(QStringLiteral("btnOK"));
        button->setGeometry(index == 0 ? 20 : 120, 61, 70, 22);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, index] { btnOK_Action(index); });
        ++index;
    }

    // Opening: the category's name, the place by the pointer, the current goal.
    label_->setText(request.Description.toUpper());
    const QPoint pointer = QCursor::pos();
    move(pointer.x() + 10, pointer.y() + 10);
    goal_->setText(Goal_Text(request.Cat_Index, request.Current_Goal));
    goal_->deselect();
    goal_->setCursorPosition(int(goal_->text().size()));
    goal_->setFocus();
}

void Category_Goal::btnOK_Action(int index)
{
    answer_ = index == 0 ? Cancelled : double(float(Sql_Text::Leading_Number(goal_->text())));
    if (index == 0)
        reject();
    else
        accept();
}
