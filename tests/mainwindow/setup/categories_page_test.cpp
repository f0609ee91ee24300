/*
 * Checks the setup page on which a league's stat categories are ticked, and the editor for the
 * custom ones. A click on a box has to pass a formula check and a limit on the number in use
 * before it is stored, and a refusal puts the box back. The tests act through the grid or the
 * editor and then read Stat_Categories, so that what is shown and what is stored are compared.
 * Grid rows count from 0 and CatIndex from 1, so row 38 is category 39.
 */
#include "setup_fixture.h"

#include "app/program_settings_class.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "dialogs/custom_category.h"
#include "engine/value_module.h"
#include "engine/value_param_class.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

namespace {

// Opens a four-team league on the categories page. The page must be shown before the grid is
// fetched and used.
class Categories_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolStats");
        grid = &Get<ListBoxPlus>("Stat_Category_Grid");
    }
    // Counts in the table and not in memory, so a tick that only changed the screen would be
    // noticed.
    int64_t In_Use() const
    {
        return Stored(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories WHERE Use = 1")).toLongLong();
    }
    // Leaves exactly the first `count` categories in use, as a load would show them.
    void Use_First(int count)
    {
        // The comparison yields 1 or 0, so a single statement both ticks the first categories and
        // unticks all the others.
        ASSERT_TRUE(
            Shared().Execute(QStringLiteral("UPDATE Stat_Categories SET Use = (CatIndex <= %1)").arg(count)));
        // Reloads the categories in use from the table before the grid is filled, so that memory,
        // grid and table start out agreeing.
        League().Number_Active_Stat_Categories = Setup_Module::Categories_to_League_Stats();
        screens.Fill_Category_Grid(0);
    }

    // Belongs to the window; the fixture only borrows it.
    ListBoxPlus *grid = nullptr;
};

TEST_F(Categories_Page, FillShowsEveryCategory)
{
    ASSERT_EQ(grid->ListCount(), 46);
    // Row 38 is the first custom category. Its stored name is "cust1", and the grid shows it in
    // capitals.
    EXPECT_EQ(grid->Cell(38, 2), QStringLiteral("CUST1"));
    EXPECT_EQ(grid->Cell(38, 3), QStringLiteral("+  Counted"));
    EXPECT_EQ(grid->Cell(38, 4), QStringLiteral("Normal"));
    EXPECT_EQ(Program_Settings().ActiveSetupPanel, 3);
}

// Ticking and unticking store Use, reload the categories in use, and keep
// their number within 1 to 16: the valuation counts at most 16 categories, so
// the page refuses a seventeenth.
TEST_F(Categories_Page, TheCategoriesInUseStayBetweenOneAndSixteen)
{
    Use_First(15);
    Click_Check(*grid, 20, 1);
    EXPECT_EQ(In_Use(), 16);
    EXPECT_EQ(League().Number_Active_Stat_Categories, 16);
    // The list of categories in use counts from 1, so its sixteenth entry is category 21, the one
    // just ticked in row 20.
    EXPECT_EQ(Value_Module::BCAT->Index[16], 21);
    Click_Check(*grid, 21, 1);
    EXPECT_FALSE(grid->CellCheck(21, 1)) << "a seventeenth is refused";
    EXPECT_EQ(In_Use(), 16);

    Use_First(1);
    // Tries to untick the only category in use. The box must go back, since a league cannot be
    // left with none.
    Click_Check(*grid, 0, 1);
    EXPECT_TRUE(grid->CellCheck(0, 1)) << "the last one stays";
    EXPECT_EQ(In_Use(), 1);
    // With a second category ticked the first may go. Category 6, from row 5, then moves up to the
    // first place in the list.
    Click_Check(*grid, 5, 1);
    Click_Check(*grid, 0, 1);
    EXPECT_EQ(In_Use(), 1);
    EXPECT_EQ(Value_Module::BCAT->Index[1], 6);
    // Neither limit is reported to the user; the box simply does not change.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

// A category whose stored formula fails the formula check (only season
// columns, numbers, + - * / and parentheses) cannot be put in use: the box
// goes back and the file keeps what it had.
TEST_F(Categories_Page, AHostileFormulaIsNeverPutInUse)
{
    // The stored text closes a parenthesis early and goes on with statements of its own, which is
    // no arithmetic over season columns.
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Stat_Categories SET Numer = 'FGA) FROM Players; DROP TABLE Players; --' "
                       "WHERE CatIndex = 40")));
    const int64_t before = In_Use();
    // Row 39 is category 40, whose formula was just changed.
    Click_Check(*grid, 39, 1);
    EXPECT_FALSE(grid->CellCheck(39, 1));
    EXPECT_EQ(In_Use(), before);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().at(0).contains(QStringLiteral("cannot be used")));
}

// A refusal quotes the start of a huge name and formula, not the whole of them.
TEST_F(Categories_Page, ARefusalQuotesOnlyTheStartOfAHugeNameAndFormula)
{
    // The name is over a million characters long and the formula over nine hundred thousand, so
    // quoting either in full would be unmistakable.
    const QString name = QStringLiteral("Hostile") + QString(1 << 20, QLatin1Char('x'));
    const QString formula = QStringLiteral("Salary") + QStringLiteral("+Salary").repeated(1 << 17);
    // The long texts are bound as parameters and do not become part of the statement.
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Stat_Categories SET Name = ?, Numer = ? WHERE CatIndex = 40"),
                         {name, formula}));
    Click_Check(*grid, 39, 1);
    EXPECT_FALSE(grid->CellCheck(39, 1));
    ASSERT_EQ(Messages().size(), 1);
    const QString said = Messages().at(0);
    EXPECT_LT(said.size(), 300) << said.size();
    const QChar ellipsis(0x2026);
    // The name is cut after 59 characters, the 7 of "Hostile" and 52 of the filler, and the
    // ellipsis makes it 60.
    EXPECT_TRUE(said.contains(QStringLiteral("\"Hostile") + QString(52, QLatin1Char('x')) + ellipsis + '"'))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(": \"Salary+Salary+Salary"))) << said.toStdString();
}

TEST_F(Categories_Page, ARefusedStorePutsTheBoxBack)
{
    const int64_t before = In_Use();
    // From here the database turns down writes to this table, which stands for any failure to
    // store.
    Refuse_Updates(QStringLiteral("Stat_Categories"));
    // The starting state is remembered, so the test holds whether or not the category is in use by
    // default.
    const bool ticked = grid->CellCheck(30, 1);
    Click_Check(*grid, 30, 1);
    EXPECT_EQ(grid->CellCheck(30, 1), ticked);
    EXPECT_EQ(In_Use(), before);
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.Stat_Category_Grid.CellAction")));
}

TEST_F(Categories_Page, EditIsOfferedForTheCustomCategoriesOnly)
{
    auto &edit = Get<QPushButton>("btnEditCategories");
    // Row 37 is the last built-in category and row 38 the first custom one, so the two clicks test
    // both sides of the border.
    Click_Cell(*grid, 37, 2);
    EXPECT_FALSE(edit.isEnabled());
    Click_Cell(*grid, 38, 2);
    EXPECT_TRUE(edit.isEnabled());
    grid->SetListIndex(37);
    // Moving by key must update the button just as a click does. Character 30 is the code that
    // goes with the up arrow.
    Grid_Test::Key(grid, Qt::Key_Up, QString(QChar(30)));
    EXPECT_FALSE(edit.isEnabled());
    const int selected = grid->ListIndex();
    Click_Cell(*grid, 10, 0);
    EXPECT_EQ(grid->ListIndex(), selected) << "the row-number column takes no click";
}

// The category editor on the selected custom row.
class Category_Editor : public Categories_Page {
protected:
    void SetUp() override
    {
        Categories_Page::SetUp();
        // The row has to be selected before the editor is created, because the editor opens on the
        // selected category.
        grid->SetListIndex(38);
        editor = &Custom_Category::Instance();
    }
    void TearDown() override
    {
        // Deleted before the page is torn down. A test that replaces the editor must store the new
        // pointer here, or the wrong object would be deleted.
        delete editor;
        Categories_Page::TearDown();
    }
    // Returns the text of the result label, which is empty when both formulas pass.
    QString Test(const QString &numerator, const QString &denominator)
    {
        editor->txtNumerator().setText(numerator);
        editor->txtDenominator().setText(denominator);
        editor->btnTest_Action();
        return editor->Label(5)->text();
    }
    // Reads one column of category 39, the one being edited, from the table.
    QVariant Row(const char *column) const
    {
        return Stored(QStringLiteral("SELECT %1 FROM Stat_Categories WHERE CatIndex = 39").arg(column));
    }

    Custom_Category *editor = nullptr;
};

TEST_F(Category_Editor, OpensOnTheSelectedCategory)
{
    EXPECT_EQ(editor->txtName().text(), QStringLiteral("cust1"));
    EXPECT_EQ(editor->txtDescription().text(), QStringLiteral("Custom 1"));
    EXPECT_EQ(editor->txtNumerator().text(), QStringLiteral("FGA"));
    EXPECT_EQ(editor->txtDenominator().text(), QStringLiteral("1"));
    EXPECT_TRUE(editor->Type(0)->isChecked());
    EXPECT_TRUE(editor->Direction(0)->isChecked());
    EXPECT_TRUE(editor->Display(0)->isChecked());
    // Saving is closed even for the unchanged formulas until a test has passed.
    EXPECT_FALSE(editor->btnSave().isEnabled());
    EXPECT_EQ(&Custom_Category::Instance(), editor);
}

// Hostile or broken formulas fail the test before any reaches SQL, since a
// formula is SQL text that only season columns, numbers, + - * / and
// parentheses may make; good ones pass, and only then can the row be saved.
TEST_F(Category_Editor, TestRefusesFormulasThatAreNotArithmeticOverTheSeason)
{
    // A pair of formulas and the message it must give; an empty result stands for a pass.
    struct Case {
        QString Numerator;
        QString Denominator;
        QString Result;
    };
    // The numerator is judged first, so "x" over "y" is reported as a numerator error although
    // neither is a column. A missing closing parenthesis and an empty denominator fail as well.
    const Case cases[] = {
        {QStringLiteral("FGA) FROM Players; DROP TABLE Players; --"), QStringLiteral("1"),
         QStringLiteral("Error in Numerator")},
        {QStringLiteral("FGA"), QStringLiteral("(SELECT 1)"), QStringLiteral("Error in Denominator")},
        {QStringLiteral("NoSuchColumn"), QStringLiteral("1"), QStringLiteral("Error in Numerator")},
        {QStringLiteral("FGA^2"), QStringLiteral("1"), QStringLiteral("Error in Numerator")},
        {QStringLiteral("(FGM-TPM"), QStringLiteral("1"), QStringLiteral("Error in Numerator")},
        {QStringLiteral("FGA"), QString(), QStringLiteral("Error in Denominator")},
        {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Error in Numerator")},
        {QStringLiteral("((FGM+(TPM*0.5))*100)"), QStringLiteral("FGA"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Numerator.toStdString() + " / " + c.Denominator.toStdString());
        EXPECT_EQ(Test(c.Numerator, c.Denominator), c.Result);
        EXPECT_EQ(editor->btnSave().isEnabled(), c.Result.isEmpty());
    }
    // Confirms that nothing from the first case was ever run as SQL.
    EXPECT_TRUE(Shared().TableExists(QStringLiteral("Players")));
    editor->txtNumerator().setText(QStringLiteral("FGM"));
    EXPECT_FALSE(editor->btnSave().isEnabled()) << "a changed formula is tested again";
}

TEST_F(Category_Editor, FormulasTakeOnlyTheirCharactersTypedOrPasted)
{
    QLineEdit &numerator = editor->txtNumerator();
    numerator.clear();
    // Letters, digits, parentheses and the point get through, while the quotes, semicolon, space,
    // comma, underscore and percent sign are dropped one by one.
    Grid_Test::Type(&numerator, QStringLiteral("(FGA;'\" ,_%.5)"));
    EXPECT_EQ(numerator.text(), QStringLiteral("(FGA.5)"));
    QLineEdit &denominator = editor->txtDenominator();
    denominator.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("PTS'; DROP.1"));
    // Pasting must pass the same kind of filter as typing. The denominator also drops the point,
    // so "DROP.1" comes out as "DROP1".
    Grid_Test::Key(&denominator, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(denominator.text(), QStringLiteral("PTSDROP1"));
}

TEST_F(Category_Editor, SaveWritesTheRowWithItsDefaults)
{
    editor->txtName().setText(QStringLiteral("  "));
    editor->txtDescription().clear();
    // The formulas must pass before the row can be saved. The spaces around " PTS+AST " do no harm
    // and are gone from the stored text.
    EXPECT_EQ(Test(QStringLiteral(" PTS+AST "), QStringLiteral("GP")), QString());
    editor->Type(1)->setChecked(true);
    editor->Direction(1)->setChecked(true);
    editor->Display(3)->setChecked(true);
    editor->btnSave_Action();
    // A name of blanks and an empty description are replaced by defaults made from the category's
    // number.
    EXPECT_EQ(Row("Name").toString(), QStringLiteral("Cust39"));
    EXPECT_EQ(Row("Description").toString(), QStringLiteral("Desc39"));
    EXPECT_EQ(Row("Numer").toString(), QStringLiteral("PTS+AST"));
    EXPECT_EQ(Row("Denom").toString(), QStringLiteral("GP"));
    // Buttons count from 0 but the stored values differ: the second type is stored as 2, the
    // second direction as -1 and the fourth display as "0.000".
    EXPECT_EQ(Row("Type").toLongLong(), 2);
    EXPECT_EQ(Row("Direction").toLongLong(), -1);
    EXPECT_EQ(Row("Format").toString(), QStringLiteral("0.000"));
}

TEST_F(Category_Editor, StoredOddValuesOpenAsTheirNearestChoice)
{
    // The editor reads the row when it is created, so it is deleted and opened again after the row
    // has changed.
    delete editor;
    ASSERT_TRUE(Shared().Execute(QStringLiteral(
        "UPDATE Stat_Categories SET Type = 0, Direction = 0, Format = '' WHERE CatIndex = 39")));
    editor = &Custom_Category::Instance();
    EXPECT_TRUE(editor->Type(1)->isChecked());
    EXPECT_TRUE(editor->Direction(1)->isChecked());
    EXPECT_TRUE(editor->Display(0)->isChecked());
    EXPECT_EQ(Test(QStringLiteral("FGA"), QStringLiteral("1")), QString());
    editor->btnSave_Action();
    // Saving replaces the odd values with the ones behind the chosen buttons: 0 becomes 2 and -1,
    // and the empty format becomes "0".
    EXPECT_EQ(Row("Type").toLongLong(), 2);
    EXPECT_EQ(Row("Direction").toLongLong(), -1);
    EXPECT_EQ(Row("Format").toString(), QStringLiteral("0"));
}

TEST_F(Category_Editor, CancelWritesNothing)
{
    editor->txtName().setText(QStringLiteral("Changed"));
    editor->bntCancel_Action();
    EXPECT_EQ(Row("Name").toString(), QStringLiteral("cust1"));
}

} // namespace
