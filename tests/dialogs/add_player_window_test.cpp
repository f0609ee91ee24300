/*
 * Tests the window for entering a new player by typing into its fields, moving its choices and
 * pressing its buttons. Each test gets a newly built, visible window whose widgets are looked up
 * by object name. The answers are read back through Answers and Added, which report the choices
 * and whether the user confirmed them.
 */
#include "dialogs/add_player_window.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "data/setup_tables.h"
#include "support/test_support.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The four plain pointers refer to children that the window owns, so they are valid only until
// TearDown destroys it.
class Add_Player_Window_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The team and position tables are filled before the window is built, since the tests
        // expect both combo boxes to be populated on opening.
        Setup_Module::Initialize_Application();
        Setup_Module::Setup_NBA_Teams();
        Setup_Module::Setup_Arrays();
        window = std::make_unique<Add_Player_Window>();
        window->show();
        first = window->findChild<QLineEdit *>(QStringLiteral("txtFirst"));
        last = window->findChild<QLineEdit *>(QStringLiteral("txtLast"));
        team = window->findChild<QComboBox *>(QStringLiteral("cmbNBATeam"));
        position = window->findChild<QComboBox *>(QStringLiteral("cmbPosition"));
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null
        // widget.
        ASSERT_TRUE(first && last && team && position);
    }
    void TearDown() override
    {
        window.reset();
        Test_Support::Reset_Shared_State();
    }
    void Click(const char *button) { window->findChild<QPushButton *>(QString::fromLatin1(button))->click(); }

    std::unique_ptr<Add_Player_Window> window;
    QLineEdit *first = nullptr;
    QLineEdit *last = nullptr;
    QComboBox *team = nullptr;
    QComboBox *position = nullptr;
};

TEST_F(Add_Player_Window_Test, OpensEmptyOnFreeAgentsAndSmallForward)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Player"));
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_TRUE(last->text().isEmpty());
    EXPECT_EQ(team->count(), 31);
    EXPECT_EQ(team->currentText(), QStringLiteral("FA"));
    EXPECT_EQ(position->count(), 5);
    EXPECT_EQ(position->currentText(), QStringLiteral("SF"));
    const Dialogs::New_Player_Answers a = window->Answers();
    // Answers count from 1 while combo boxes count from 0: "FA" is the last of 31 entries at index
    // 30 and is answered as 31, and "SF" at index 2 is answered as 3.
    EXPECT_EQ(a.NBA_Team, 31);
    EXPECT_EQ(a.Position_Index, 3);
}

TEST_F(Add_Player_Window_Test, NameFieldsTakeLettersAndNamePunctuationOnly)
{
    // The space, the digits and the exclamation mark are dropped, while the apostrophe and the
    // hyphen stay.
    QTest::keyClicks(last, QStringLiteral("O'Neal-Smith 42!"));
    EXPECT_EQ(last->text(), QStringLiteral("O'Neal-Smith"));
    QTest::keyClick(last, Qt::Key_Backspace);
    EXPECT_EQ(last->text(), QStringLiteral("O'Neal-Smit"));
    QTest::keyClick(last, Qt::Key_Return);
    QTest::keyClick(last, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Return and Escape press no button";
    // Twenty-six letters are one or more too many for either field: the first name stops at 20 and
    // the last name at 25.
    QTest::keyClicks(first, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(first->text().size(), 20);
    last->clear();
    QTest::keyClicks(last, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(last->text().size(), 25);
}

TEST_F(Add_Player_Window_Test, ChoicesMoveOnlyWithTheArrows)
{
    // A combo box normally jumps to an entry whose text matches the typed letters; here the
    // selection must stay at index 30.
    QTest::keyClicks(team, QStringLiteral("B1"));
    QTest::keyClick(team, Qt::Key_Backspace);
    EXPECT_EQ(team->currentIndex(), 30);
    QTest::keyClick(team, Qt::Key_Up);
    EXPECT_EQ(team->currentIndex(), 29);
    QTest::keyClick(position, Qt::Key_Down);
    EXPECT_EQ(window->Answers().Position_Index, 4);
}

TEST_F(Add_Player_Window_Test, AddHandsBackTheAnswersCancelNothing)
{
    QTest::keyClicks(first, QStringLiteral("ann"));
    Click("btnAddPlayer");
    EXPECT_TRUE(window->Added());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(window->Answers().First_Name, QStringLiteral("ann"));
    EXPECT_TRUE(window->Answers().Last_Name.isEmpty()) << "empty names are handed back as they are";

    // New windows are used because the first one has already been accepted. The close button and
    // closing the window itself must both count as not added.
    Add_Player_Window again;
    again.show();
    again.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    EXPECT_FALSE(again.Added());
    Add_Player_Window closed;
    closed.show();
    closed.close();
    EXPECT_FALSE(closed.Added());
}

} // namespace
