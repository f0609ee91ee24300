/*
 * Runs the convert page inside an open main form against real league and player databases on disk,
 * and checks what lands in this season's files, lists and messages. Three of the four tests first
 * build a league of last season, then open the form, fill the list through the toolbar action and
 * convert by button click or direct call. Results are read back from the new league file itself,
 * while message texts come from a shared recorder that has to be cleared between steps. The last
 * test covers the classic file route, whose file dialog is replaced by a lambda.
 */
#include "main_form_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_schema.h"
#include "io/league_conversion.h"
#include "layout/layout_controls.h"
#include "mainwindow/league/convert_page.h"
#include "mainwindow/league/league_screen.h"
#include "support/loaded_league.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <gtest/gtest.h>

namespace {

class ConvertPageTest : public MainFormFixture {
protected:
    // Registers the handlers of both screens before the form opens, so that calls routed through
    // the fixture's table reach the real code; where both name the same method, the later
    // Convert_Page entry wins. Calls and messages recorded while opening are dropped, so a test
    // sees only its own.
    Main_Form &Opened()
    {
        for (auto &[method, handler] : League_Screen::Handlers())
            screens.Handlers[method] = handler;
        for (auto &[method, handler] : Convert_Page::Handlers())
            screens.Handlers[method] = handler;
        Main_Form &form = Open();
        screens.Take();
        Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(),
                                            Test_Support::Numbered_Players(8));
        Test_Support::Messages().Clear();
        return form;
    }
    // A league of last season with player 3 kept by owner 1.
    static void Old_League(const QString &name)
    {
        // The ASSERT lines in this helper end only the helper and not the calling test, so after a
        // failed setup the test still runs on.
        const QString folder =
            QDir(Utility_Functions::Last_Season_Folder()).filePath(QStringLiteral("Leagues"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Utility_Functions::Last_Season_Player_Database_Path()).path()));
        Test_Support::Write_Player_Database(Utility_Functions::Last_Season_Player_Database_Path(),
                                            Test_Support::Numbered_Players(8));
        {
            Db::Database players; // last season's teams were this season's
            ASSERT_TRUE(players.Open(Utility_Functions::Last_Season_Player_Database_Path()));
            ASSERT_TRUE(players.Execute(QStringLiteral("UPDATE Players SET NBA2020 = NBA2021")));
        }
        *Variables_Module::New_League =
            Test_Support::Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name);
        Db::Database db;
        // The explicit path puts the league file into last season's folder; the converted copy is
        // looked for under League_File_Path instead.
        ASSERT_TRUE(
            Succeeded(Setup_Module::Create_League_Database(name, db, QDir(folder).filePath(name + ".rsd"))));
        ASSERT_TRUE(Succeeded(Setup_Module::Initialize_League_Database(name, db)));
        // Only the first overall pick gets a player, so a conversion with rosters must give a
        // count of exactly 1 and one without rosters a count of 0.
        ASSERT_TRUE(
            db.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 3, Slot = 7, Keeper = 3, Pick = 1 "
                                      "WHERE Overall = 1")));
    }
    // Counts the filled picks of the converted league. Returning a value rules out ASSERT, which
    // needs a void function, so a file that does not open is reported by EXPECT and the query
    // still runs.
    static qint64 Players_On_Rosters(const QString &name)
    {
        Db::Database db;
        EXPECT_TRUE(db.Open(Setup_Module::League_File_Path(name)));
        return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index > 0")).toLongLong();
    }
    static QStringList Rows(Main_Form &form, const char *list)
    {
        QStringList rows;
        auto &grid = form.Need<ListBox>(QString::fromLatin1(list));
        for (int r = 0; r < grid.ListCount(); ++r)
            rows << grid.Cell(r, 0);
        return rows;
    }
    static QStringList Texts() { return Test_Support::Messages().Texts; }
};

TEST_F(ConvertPageTest, ConvertImportsRostersByDefaultAndRefusesASecondTime)
{
    Old_League(QStringLiteral("Keepers"));
    Main_Form &form = Opened();
    auto &list = form.Need<ListBox>(QStringLiteral("Convert_List"));

    // Nothing to convert: nothing happens.
    Convert_Page::Convert_Selected_League();
    EXPECT_TRUE(Texts().isEmpty());

    // This action fills the list; until it has run, the call above has no league to work on.
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolConvert"));
    ASSERT_EQ(Rows(form, "Convert_List"), QStringList{"Keepers"});
    // A filled list without a selected row is the second way to have nothing to convert.
    list.SetListIndex(-1);
    Convert_Page::Convert_Selected_League();
    EXPECT_TRUE(Texts().isEmpty());
    list.SetListIndex(0);

    QTest::mouseClick(&form.Need<QAbstractButton>(QStringLiteral("btnConvertLeague")), Qt::LeftButton);
    EXPECT_EQ(Texts(), QStringList{"League was successful converted and can be used in Quellix 2021"});
    EXPECT_EQ(Players_On_Rosters(QStringLiteral("Keepers")), 1);
    EXPECT_TRUE(Rows(form, "League_List").contains(QStringLiteral("Keepers")));
    EXPECT_EQ(list.ListIndex(), 0) << "the convert list keeps its selection";

    Test_Support::Messages().Clear();
    // Row 0 is still selected and the first click has already created the league, so this one
    // meets an existing file. Only the start of the refusal is compared.
    QTest::mouseClick(&form.Need<QAbstractButton>(QStringLiteral("btnConvertLeague")), Qt::LeftButton);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().front().startsWith(QStringLiteral("This league already exists in Quellix 2021.")));
}

// Without last season's player database the kept player cannot be found
// again: one closing message says so, naming the folder looked in.
TEST_F(ConvertPageTest, WithoutLastSeasonsPlayerDatabaseOneMessageSaysWhoStayedBehindAndWhy)
{
    Old_League(QStringLiteral("Keepers"));
    const QString players = Utility_Functions::Last_Season_Player_Database_Path();
    // The file goes after the old league is complete, so the roster still refers to player 3 but
    // there is no database left to look him up in.
    ASSERT_TRUE(QFile::remove(players));
    Main_Form &form = Opened();
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolConvert"));
    form.Need<ListBox>(QStringLiteral("Convert_List")).SetListIndex(0);

    QTest::mouseClick(&form.Need<QAbstractButton>(QStringLiteral("btnConvertLeague")), Qt::LeftButton);
    // The 1 in the text is the single roster entry made by Old_League. The folder is taken from
    // the real path with native separators, so the check does not depend on the machine.
    EXPECT_EQ(Texts(),
              QStringList{"League was successful converted and can be used in Quellix 2021\n\nIts "
                          "settings, positions, teams and categories were carried over, but 1 player "
                          "of the 2020 rosters was not: last season's player database "
                          "\"Zazividevo20.rsd\" was not found in the folder \"" +
                          QDir::toNativeSeparators(QFileInfo(players).path()) + "\"."});
    EXPECT_EQ(Players_On_Rosters(QStringLiteral("Keepers")), 0);
    EXPECT_TRUE(Rows(form, "League_List").contains(QStringLiteral("Keepers")));
}

TEST_F(ConvertPageTest, ClearLeavesEveryPickOpen)
{
    Old_League(QStringLiteral("Cleared"));
    Main_Form &form = Opened();
    EXPECT_TRUE(Variables_Module::Program_Settings->Convert_Rosters);
    // Index 1 of the option pair switches roster conversion off and index 0 switches it on; the
    // program setting follows the click at once.
    QTest::mouseClick(&form.Need<QAbstractButton>(QStringLiteral("optConvertRosters"), 1), Qt::LeftButton);
    EXPECT_FALSE(Variables_Module::Program_Settings->Convert_Rosters);
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolConvert"));
    // No row is chosen here, so the conversion acts on the selection that the toolbar action
    // leaves in the list.
    Convert_Page::Convert_Selected_League();
    EXPECT_EQ(Players_On_Rosters(QStringLiteral("Cleared")), 0);
    QTest::mouseClick(&form.Need<QAbstractButton>(QStringLiteral("optConvertRosters"), 0), Qt::LeftButton);
    EXPECT_TRUE(Variables_Module::Program_Settings->Convert_Rosters);
}

TEST_F(ConvertPageTest, TheClassicButtonsStayHiddenAndRefuseNamesInUse)
{
    Main_Form &form = Opened();
    for (int k = 0; k < 2; ++k) {
        auto &button = form.Need<QAbstractButton>(QStringLiteral("btnConvertClassic"), k);
        EXPECT_TRUE(button.isHidden());
        EXPECT_EQ(button.text(), QString::number(2021 - k));
    }
    EXPECT_TRUE(form.Need<QWidget>(QStringLiteral("lblClassic")).isHidden());

    QTemporaryDir classic;
    const QString file = classic.filePath(QStringLiteral("Eastside.rdb"));
    QFile(file).open(QIODevice::WriteOnly);
    QStringList asked;
    // Choose_Classic_File gives access to the chooser itself, so it can be swapped. The original
    // is kept and put back at the end, because the lambda refers to locals of this test and must
    // not outlive them.
    const Convert_Page::Classic_File_Chooser dialog = Convert_Page::Choose_Classic_File();
    Convert_Page::Choose_Classic_File() = [&](const QString &title, const QString &folder) {
        // Logs title, folder name and parent folder name joined by bars, which leaves out the part
        // of the path that differs between machines.
        asked << title + QLatin1Char('|') + QFileInfo(folder).fileName() + QLatin1Char('|') +
                     QFileInfo(QFileInfo(folder).path()).fileName();
        // The first request gets an empty name, as from a cancelled dialog; later ones get the
        // Eastside file.
        return asked.size() == 1 ? QString() : file;
    };
    Convert_Page::Convert_Classic(1); // cancelled
    EXPECT_EQ(asked, QStringList{"Select a League File|Leagues|Quellix 2020"});
    EXPECT_TRUE(Texts().isEmpty());

    // The open league differs from the file's base name only in case, so the refusal shows that
    // case is ignored.
    Global_Module::League_Info->League_Name = QStringLiteral("eastside");
    Convert_Page::Convert_Classic(0);
    EXPECT_EQ(Texts(), QStringList{"League name currently in use."});

    // With the open league's name cleared, what stands in the way is a league file of that name.
    // An empty file will do, since its presence alone causes the refusal.
    Global_Module::League_Info->League_Name.clear();
    Test_Support::Messages().Clear();
    QFile(Setup_Module::League_File_Path(QStringLiteral("Eastside"))).open(QIODevice::WriteOnly);
    Convert_Page::Convert_Classic(0);
    EXPECT_EQ(Texts(),
              QStringList{"This league already exists in Quellix 2021.  If you still need to convert the "
                          "League, then rename the current League first."});
    Convert_Page::Choose_Classic_File() = dialog;
}

} // namespace
