/*
 * Tests the small dialog that edits a category goal: how a stored goal is turned into text, which
 * keys the field takes, and what is answered on each way out. Keys go straight to the field as
 * events, and the answer is read from the window afterwards without a modal loop.
 */
#include "dialogs/category_goal.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtGui/QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Delivers the press synchronously and with a chosen text, so control characters such as Escape's
// reach the field exactly as given.
void Key(QWidget *target, int qtKey, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

TEST(Category_Goal_Dialog, ShowsTheGoalAsTheUserTypesIt)
{
    struct Case {
        int64_t Category;
        double Goal;
        const char *Shown;
    };
    // Categories 10, 13 and 16 are shown as percentages, so 0.8 becomes "80", while 1 and 2 are
    // shown unscaled. The value 0.475f is not exactly 0.475 once widened, yet must still read
    // "47.5".
    const Case cases[] = {
        {10, double(0.475f), "47.5"}, {13, 0.8, "80"}, {1, 1250, "1250"},
        {2, double(12.5f), "12.5"},   {16, 0, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Category_Goal::Goal_Text(c.Category, c.Goal), QString::fromLatin1(c.Shown)) << c.Shown;
}

TEST(Category_Goal_Dialog, TakesDigitsAndAPointAndAnswersWhatWasTyped)
{
    Category_Goal window(Dialogs::Goal_Request{1, 10, QStringLiteral("fg%"), 0.475});
    EXPECT_EQ(window.lblCatGoal().text(), QStringLiteral("FG%"));
    QLineEdit &goal = window.txtGoal();
    EXPECT_EQ(goal.text(), QStringLiteral("47.5"));
    EXPECT_EQ(goal.cursorPosition(), 4);
    // Only two of these keys have an effect: Backspace turns "47.5" into "47.", and the digit
    // makes it "47.2".
    for (const auto &[key, text] : std::vector<std::pair<int, QString>>{{Qt::Key_Backspace, "\b"},
                                                                        {Qt::Key_Minus, "-"},
                                                                        {Qt::Key_A, "a"},
                                                                        {Qt::Key_Comma, ","},
                                                                        {Qt::Key_Space, " "},
                                                                        {Qt::Key_Escape, "\x1b"},
                                                                        {Qt::Key_Delete, "\x7f"},
                                                                        {Qt::Key_2, "2"}})
        Key(&goal, key, text);
    EXPECT_EQ(goal.text(), QStringLiteral("47.2"));
    EXPECT_EQ(window.Answer(), Category_Goal::Cancelled);
    Key(&goal, Qt::Key_Return, QStringLiteral("\r"));
    // The answer is the number as typed, not divided by 100, and it carries single precision.
    EXPECT_DOUBLE_EQ(window.Answer(), double(47.2f));

    Category_Goal cancelled(Dialogs::Goal_Request{1, 3, QStringLiteral("pts"), 1250});
    cancelled.txtGoal().setText(QStringLiteral("1300"));
    // Action 0 discards the edited text, while action 1 below accepts. An emptied field is
    // accepted as 0, which is a goal and not a cancellation.
    cancelled.btnOK_Action(0);
    EXPECT_EQ(cancelled.Answer(), Category_Goal::Cancelled);
    Category_Goal empty(Dialogs::Goal_Request{1, 3, QStringLiteral("pts"), 1250});
    empty.txtGoal().clear();
    empty.btnOK_Action(1);
    EXPECT_EQ(empty.Answer(), 0.0);
}

} // namespace
