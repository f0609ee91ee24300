/*
 * Asks for one category's goal in a small modal window and returns the typed number, or nothing
 * when the user cancels. Ask builds the window, runs it and then reads Answer(), not the dialog's
 * result code. The answer starts as Cancelled and changes only in btnOK_Action, which both buttons
 * and Return in the field lead to, so the close box needs no code of its own.
 */
#include "dialogs/category_goal.h"

#include "controls/list_box_common.h"
#include "data/db/sql_text.h"
#include "layout/layout_record.h"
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
        // Pasting from the menu and dropping text would get round the key filter below.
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
        // A digit pressed together with Ctrl, Alt or Meta is a shortcut and not input, so it is
        // swallowed too.
        const bool digitOrPoint =
            text.size() == 1 && (text.at(0).isDigit() || text.at(0) == QLatin1Char('.')) &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
        if (event->key() == Qt::Key_Backspace || digitOrPoint)
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> save_;
};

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
    // A single-precision 0.475 in a percentage category becomes about 47.4999994. Seven
    // significant digits round it to 47.5, which is then written as 47.500000 and trimmed to 47.5.
    const double rounded = QString::number(shown, 'g', 7).toDouble();
    QString text = QString::number(rounded, 'f', 6);
    // Six decimals guarantee a point in the text, so the loop stops there at the latest:
    // 1200.000000 ends as 1200 and keeps its own zeros.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

namespace {

using Layout::Kind;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Label, "lblCatGoal", Layout::No_Index, "", 0, 2, 22, 66, 14, "LT", "Goal:", R"(FontName="Arial"; FontSize=12; Bold=true; TextAlignment=3)", ""},
    {0, Kind::Own, "txtGoal", Layout::No_Index, "", 0, 73, 17, 88, 24, "LT", "", R"(FontName="Arial"; FontSize=13; Bold=false)", ""},
    {0, Kind::PushButton, "btnOK", 0, "", 0, 20, 61, 70, 22, "LT", "Cancel", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnOK", 1, "", 0, 120, 61, 70, 22, "LT", "Save", "Default=false; Cancel=false; AllowFocus=false", "Action"},
};
// clang-format on

} // namespace

Category_Goal::Category_Goal(const Dialogs::Goal_Request &request, QWidget *parent)
    : Layout_Dialog(QStringLiteral(" Set Category Goal"), QSize(210, 94), parent)
{
    setObjectName(QStringLiteral("Category_Goal"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build(Records);

    // Opening: the category's name, the place by the pointer, the current goal.
    label_->setText(request.Description.toUpper());
    const QPoint pointer = QCursor::pos();
    move(pointer.x() + 10, pointer.y() + 10);
    goal_->setText(Goal_Text(request.Cat_Index, request.Current_Goal));
    goal_->deselect();
    // The cursor goes behind the text with nothing selected, so typing extends the current goal
    // instead of replacing it.
    goal_->setCursorPosition(int(goal_->text().size()));
    goal_->setFocus();
}

Layout::Handler Category_Goal::Handler_For(const QString &method)
{
    // Both buttons are named btnOK and share this handler; the index from Records tells them
    // apart, 0 for Cancel and 1 for Save.
    if (method == QLatin1String("btnOK_Action"))
        return Layout::Method(QString(), [this](Layout::Event &e) { btnOK_Action(e.Index); });
    return {};
}

QWidget *Category_Goal::Make_Own(const Layout::Record &record, QWidget *parent)
{
    if (QLatin1String(record.Name) != QLatin1String("txtGoal"))
        return nullptr;
    auto *goal = new Goal_Field(parent, [this] { btnOK_Action(1); });
    goal->setAlignment(Qt::AlignCenter);
    return goal;
}

void Category_Goal::Take_Handles()
{
    label_ = &Need<QLabel>(QStringLiteral("lblCatGoal"));
    goal_ = &Need<QLineEdit>(QStringLiteral("txtGoal"));
    cancel_ = &Need<QPushButton>(QStringLiteral("btnOK"), 0);
    save_ = &Need<QPushButton>(QStringLiteral("btnOK"), 1);
}

void Category_Goal::btnOK_Action(int index)
{
    // Stored before the window closes, because Ask reads it as soon as exec() returns. The typed
    // number is rounded to single precision, and a percentage stays a percentage.
    answer_ = index == 0 ? Cancelled : double(float(Sql_Text::Leading_Number(goal_->text())));
    if (index == 0)
        reject();
    else
        accept();
}
