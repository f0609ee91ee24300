/*
 * Brings up the main window for each test and drives its grids through simulated keys and clicks.
 * SetUp registers the screens and shows the form; Open_League then makes a league, keeps its name
 * and hands it to Load_Into_Screens, so the grid helpers come after that. Input goes through the
 * grid's own edit field, while Stored and Refuse_Updates go past the window to the shared
 * database.
 */
#include "setup_fixture.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "controls/tb_canvas.h"
#include "data/db/database.h"
#include "data/league_class.h"

#include <QtWidgets/QApplication>

void Setup_Screen_Test::SetUp()
{
    Loaded_League::SetUp();
    // The screens are registered before the form is fetched and released after it is destroyed, so
    // the form has them for its whole life.
    installed = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    form = Main_Form::Instance();
    form->show();
    QApplication::processEvents();
    Test_Support::Messages().Clear();
}

void Setup_Screen_Test::TearDown()
{
    Main_Form::Destroy();
    installed.reset();
}

void Setup_Screen_Test::Open_League(const NewLeagueClass &answers,
                                    const std::function<void(Db::Database &)> &change)
{
    league = Make_League(answers, change);
    Load_Into_Screens(league);
}

void Setup_Screen_Test::Load_Into_Screens(const QString &name)
{
    Program_Settings().SetControl = false;
    Load(name);
    screens.Setup_League_Team_Grid();
    screens.Fill_Contract_Grid();
    screens.Fill_Flags_Grid();
    screens.Fill_Roster_Flags_Grid();
    screens.Fill_NBA_Pool_Grid();
    screens.Fill_Category_Grid(0);
    screens.Fill_Positions_Grid();
    screens.Fill_Defaults_Grid();
    screens.Fill_Color_Grid();
    League().Initializing = false;
    // Drops what the load reported, so that a test sees only the messages of its own steps.
    Test_Support::Messages().Clear();
}

void Setup_Screen_Test::Show_Page(const char *key)
{
    Get<TBCanvas>("Setup_Toolbar").Action(QString::fromLatin1(key));
    QApplication::processEvents();
}

void Setup_Screen_Test::Type_Into_Cell(ListBoxPlus &grid, int row, int column, const QString &text)
{
    grid.SetListIndex(row);
    grid.xColumn = column;
    Grid_Test::Key(&grid, Qt::Key_Return, QStringLiteral("\r"));
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(grid.ActiveTextControl(), nullptr) << "no edit opened";
    // The length is read once, before erasing shortens the text: "Team 2" takes six Backspaces.
    for (qsizetype i = grid.ActiveTextControl()->Text().size(); i > 0; --i)
        Grid_Test::Key_On_Grid(grid, Qt::Key_Backspace, QString(QChar(8)));
    Grid_Test::Type_On_Grid(grid, text);
    Grid_Test::Key_On_Grid(grid, Qt::Key_Return, QStringLiteral("\r"));
}

void Setup_Screen_Test::Put_Into_Cell(ListBoxPlus &grid, int row, int column, const QString &text)
{
    grid.SetListIndex(row);
    grid.xColumn = column;
    Grid_Test::Key(&grid, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_NE(grid.ActiveTextControl(), nullptr) << "no edit opened";
    grid.ActiveTextControl()->SetText(text);
    Grid_Test::Key_On_Grid(grid, Qt::Key_Return, QStringLiteral("\r"));
}

namespace {

// Scrolls a row into view, so that a click can reach it.
void Show_Row(ListBox &grid, int row)
{
    // With rows 5 to 14 in view, row 15 asks for scroll position 15, while row 9 scrolls nothing.
    if (row < grid.ScrollPosition() || row >= grid.ScrollPosition() + grid.VisibleRowCount())
        grid.SetScrollPosition(row);
}

} // namespace

void Setup_Screen_Test::Click_Cell(ListBox &grid, int row, int column)
{
    Show_Row(grid, row);
    grid.Refresh();
    QApplication::processEvents();
    Grid_Test::Click_Cell(grid, row, column);
}

void Setup_Screen_Test::Click_Check(ListBox &grid, int row, int column)
{
    Show_Row(grid, row);
    grid.Refresh();
    QApplication::processEvents();
    const QRect cell = grid.CellRect(row, column);
    // The middle of a wide cell would miss the box, so the click lands 8 pixels in from the left
    // edge.
    Grid_Test::Click(grid, cell.left() + 8, cell.center().y());
}

QVariant Setup_Screen_Test::Stored(const QString &sql) const
{
    return Shared().Scalar(sql);
}

void Setup_Screen_Test::Refuse_Updates(const QString &table)
{
    // Temporary triggers belong to the connection, so only writes made over it are refused, and
    // reads still work. Their names, such as refuse_Settings_UPDATE, are fixed per table, so a
    // second call for the same table on that connection fails the assertion.
    for (const char *change : {"UPDATE", "INSERT", "DELETE"})
        ASSERT_TRUE(
            Shared().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT "
                                            "RAISE(ABORT, 'refused'); END")
                                 .arg(table, QString::fromLatin1(change))))
            << Shared().ErrorMessage().toStdString();
}

ProgramSettingsClass &Setup_Screen_Test::Program_Settings()
{
    return *Variables_Module::Program_Settings;
}
