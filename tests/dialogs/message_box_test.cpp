/*
 * Checks how MessageBoxService turns a Messages::Question into a QMessageBox and the button
 * pressed in it into a number. The boxes are clicked without being executed, so no test blocks,
 * and Answer_For is then given the same box and question. Two numberings meet here: answers are 0
 * for the action, 1 for the alternate and 2 for cancel, while DefaultButton uses 1 for cancel and
 * 2 for the alternate.
 */
#include "dialogs/message_box_service.h"

#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An empty caption means that the box gets no such button.
Messages::Question MakeQuestion(const char *cancel, const char *alternate, int64_t defaultButton = 0)
{
    Messages::Question q;
    q.Title = QStringLiteral("Title");
    q.Message = QStringLiteral("Message");
    q.ActionCaption = QStringLiteral("Act");
    q.CancelCaption = QString::fromLatin1(cancel);
    q.AlternateCaption = QString::fromLatin1(alternate);
    q.DefaultButton = defaultButton;
    return q;
}

// Compares the whole caption and gives null when no button has it, so a caller that clicks the
// result must name a button the question offers.
QPushButton *ButtonWithText(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *b : box.buttons())
        if (b->text() == text)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

TEST(MessageBoxTest, OnlyTheActionButtonWhenTheOtherCaptionsAreEmpty)
{
    const auto q = MakeQuestion("", "");
    std::unique_ptr<QMessageBox> box(MessageBoxService::Build_Question_Box(q));
    EXPECT_EQ(box->buttons().size(), 1);
    ButtonWithText(*box, QStringLiteral("Act"))->click();
    EXPECT_EQ(MessageBoxService::Answer_For(box.get(), q), 0);
}

TEST(MessageBoxTest, EachButtonGivesItsAnswer)
{
    const auto q = MakeQuestion("Stop", "Other");
    const std::pair<const char *, int64_t> cases[] = {{"Act", 0}, {"Stop", 2}, {"Other", 1}};
    for (const auto &[caption, answer] : cases) {
        // A new box for each caption, because a box remembers the button clicked in it.
        std::unique_ptr<QMessageBox> box(MessageBoxService::Build_Question_Box(q));
        EXPECT_EQ(box->buttons().size(), 3);
        ButtonWithText(*box, QString::fromLatin1(caption))->click();
        EXPECT_EQ(MessageBoxService::Answer_For(box.get(), q), answer) << caption;
    }
}

TEST(MessageBoxTest, ClosingWithoutAButtonIsCancelWhenCancelIsOffered)
{
    // Nothing is clicked in either box: the answer is 2 where cancel is offered and otherwise
    // falls back to 0.
    const auto q = MakeQuestion("Stop", "");
    std::unique_ptr<QMessageBox> box(MessageBoxService::Build_Question_Box(q));
    EXPECT_EQ(MessageBoxService::Answer_For(box.get(), q), 2);
    const auto noCancel = MakeQuestion("", "");
    std::unique_ptr<QMessageBox> plain(MessageBoxService::Build_Question_Box(noCancel));
    EXPECT_EQ(MessageBoxService::Answer_For(plain.get(), noCancel), 0);
}

TEST(MessageBoxTest, EscapePressesTheCancelButton)
{
    const auto q = MakeQuestion("Stop", "Other");
    std::unique_ptr<QMessageBox> box(MessageBoxService::Build_Question_Box(q));
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_EQ(MessageBoxService::Answer_For(box.get(), q), 2);
}

TEST(MessageBoxTest, DefaultButtonFollowsTheChoice)
{
    // Values outside 1 and 2, such as 3 and -1, fall back to the action button.
    const std::pair<int64_t, const char *> cases[] = {
        {0, "Act"}, {3, "Act"}, {-1, "Act"}, {1, "Stop"}, {2, "Other"}};
    for (const auto &[choice, caption] : cases) {
        const auto q = MakeQuestion("Stop", "Other", choice);
        std::unique_ptr<QMessageBox> box(MessageBoxService::Build_Question_Box(q));
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), QString::fromLatin1(caption)) << choice;
    }
    // The default asked for is the cancel button, which this question lacks; the action button
    // must not silently take its place.
    const auto hidden = MakeQuestion("", "Other", 1);
    std::unique_ptr<QMessageBox> box(MessageBoxService::Build_Question_Box(hidden));
    EXPECT_NE(box->defaultButton(), ButtonWithText(*box, QStringLiteral("Act")));
}

} // namespace
