/*
 * Checks the league list, the list of last season's leagues, deletion, the way a league name is
 * turned into a file path, and the creation of new leagues. The grids are fakes that record their
 * rows, the marked row and how often they were shown, so tests compare these with the folder's
 * content and with the recorded messages. The league in use is known by League_Info->League_Name,
 * which some tests set directly without opening anything. The creation tests build on the list
 * fixture because a successful creation also refreshes the list.
 */
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "data/setup_tables.h"
#include "league_test_support.h"
#include "data/league_class.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace {

using League_Test::League_Fixture;

// Writes one byte, which is no database: enough for the list tests, where the file's name decides
// whether it is listed. The byte also shows later whether a file was overwritten.
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class LeagueListTest : public League_Fixture {
protected:
    QString In_Leagues(const char *name)
    {
        return QDir(Setup_Module::Leagues_Folder()).filePath(QString::fromUtf8(name));
    }
    // Returns a reference to the fake's own state, so a test can also plant rows that a refresh
    // has to remove.
    League_Test::Fake_Controls::List_State &list() { return controls.League_List; }
    void Clear_Folder()
    {
        // Removes files only. A subfolder survives, and the first test relies on that.
        for (const QString &entry : QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files))
            QFile::remove(In_Leagues(entry.toUtf8().constData()));
    }
};

TEST_F(LeagueListTest, ListsLeagueFilesOfAnyCaseAndMarksTheOneInUse)
{
    Clear_Folder();
    Touch(In_Leagues("Sample.rsd"));
    Touch(In_Leagues("Winter Cup.RSD"));
    Touch(In_Leagues("notes.txt"));
    QDir().mkdir(In_Leagues("folder.rsd"));
    Global_Module::League_Info->League_Name = QStringLiteral("WINTER cup");
    // The result counts folder entries, not rows: two leagues, notes.txt and folder.rsd make 4,
    // while only the two league files are listed. The ending .RSD is accepted, and "WINTER cup"
    // marks "Winter Cup", row 1 counted from 0.
    EXPECT_EQ(Setup_Module::Fill_League_List_Grid(), 4);
    EXPECT_EQ(list().Rows, (QStringList{QStringLiteral("Sample"), QStringLiteral("Winter Cup")}));
    EXPECT_EQ(list().Row_In_Use, 1);

    Global_Module::League_Info->League_Name.clear();
    Setup_Module::Fill_League_List_Grid();
    EXPECT_EQ(list().Row_In_Use, -1) << "no league in use: nothing marked";

    Clear_Folder();
    // folder.rsd is the one entry left after clearing.
    EXPECT_EQ(Setup_Module::Fill_League_List_Grid(), 1) << "the folder entry is counted, not listed";
    EXPECT_TRUE(list().Rows.isEmpty());
    // Now the folder itself is gone. The planted row shows that the list is emptied in that case
    // too, rather than left as it was.
    QDir(Setup_Module::Leagues_Folder()).removeRecursively();
    list().Rows << QStringLiteral("stale");
    EXPECT_EQ(Setup_Module::Fill_League_List_Grid(), 0);
    EXPECT_TRUE(list().Rows.isEmpty()) << "an empty list is shown";
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LeagueListTest, TheConvertListShowsLastSeasonsLeagues)
{
    Setup_Module::Fill_Convert_List_Grid();
    EXPECT_TRUE(controls.Convert_List.Rows.isEmpty()) << "no folder of last season";
    // The list is shown even when there is nothing to put in it.
    EXPECT_EQ(controls.Convert_List.Shown, 1);
    const QString last = QDir(Global_Module::Norvesk_Home_Folder).filePath(QStringLiteral("../2020/Leagues"));
    ASSERT_TRUE(QDir().mkpath(last));
    Touch(QDir(last).filePath(QStringLiteral("Old League.rsd")));
    Touch(QDir(last).filePath(QStringLiteral("readme.md")));
    // Returns 0 although one league is listed, so this result is no row count, unlike that of
    // Fill_League_List_Grid.
    EXPECT_EQ(Setup_Module::Fill_Convert_List_Grid(), 0);
    EXPECT_EQ(controls.Convert_List.Rows, QStringList{QStringLiteral("Old League")});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LeagueListTest, AnEntryThatCannotBeReadStopsTheListWithItsMessage)
{
    // A league file that is a link to nothing: the folder names it, reading it fails.
    Clear_Folder();
    // The names matter: Alpha sorts before the broken link and Zulu after it, so the rows show
    // where reading stopped.
    Touch(In_Leagues("Alpha.rsd"));
    ASSERT_TRUE(QFile::link(In_Leagues("missing-target"), In_Leagues("Ghost.rsd")));
    Touch(In_Leagues("Zulu.rsd"));
    // The failure turns the count into 0 even though Alpha was already listed.
    EXPECT_EQ(Setup_Module::Fill_League_List_Grid(), 0);
    EXPECT_EQ(list().Rows, QStringList{QStringLiteral("Alpha")}) << "the rows before the entry stay";
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("File not Found")});

    Test_Support::Messages().Clear();
    const QString last = QDir(Global_Module::Norvesk_Home_Folder).filePath(QStringLiteral("../2020/Leagues"));
    ASSERT_TRUE(QDir().mkpath(last));
    Touch(QDir(last).filePath(QStringLiteral("Old.rsd")));
    ASSERT_TRUE(QFile::link(QDir(last).filePath(QStringLiteral("gone")),
                            QDir(last).filePath(QStringLiteral("Young.rsd"))));
    EXPECT_EQ(Setup_Module::Fill_Convert_List_Grid(), 0);
    EXPECT_EQ(controls.Convert_List.Rows, QStringList{QStringLiteral("Old")});
    // The convert list has its own text for the same failure, and says it although "Old" is in the
    // rows.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("No Leagues Found")});
    // Qt leaves broken links out of QDir::Files, so Clear_Folder would pass over this one; it has
    // to be removed by name.
    QFile::remove(In_Leagues("Ghost.rsd"));
    QDir(last).removeRecursively();
}

TEST_F(LeagueListTest, DeletingTheSelectedLeague)
{
    Make_League(QStringLiteral("Keep"));
    // The apostrophe, accents and double quotes must survive the path, the row and the message
    // text.
    const QString goneName = QStringLiteral("Gone d'Été \"x\"");
    const QString gone = Make_League(goneName);
    Setup_Module::Fill_League_List_Grid();

    // Held by another program: refused, file and row stay.
    {
        Db::Database other;
        ASSERT_TRUE(other.Open(gone));
        // The open transaction makes the deletion fail; it must be rolled back before the second
        // attempt can succeed.
        ASSERT_TRUE(other.Begin(true));
        Setup_Module::Delete_Selected_League(goneName);
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("The league \"") + goneName +
                                          QStringLiteral("\" is in use by another program and cannot be "
                                                         "deleted. Close that program, then try again.")});
        EXPECT_TRUE(QFileInfo::exists(gone));
        other.Rollback();
    }
    Test_Support::Messages().Clear();
    Setup_Module::Delete_Selected_League(goneName);
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_FALSE(list().Rows.contains(goneName));

    // Removed by another program meanwhile: no message, the list follows.
    list().Rows << QStringLiteral("Vanished");
    // The row exists but no file does, and the row must still go.
    Setup_Module::Delete_Selected_League(QStringLiteral("Vanished"));
    EXPECT_FALSE(list().Rows.contains(QStringLiteral("Vanished")));

    // The league in use stays.
    Global_Module::League_Info->League_Name = QStringLiteral("keep");
    Setup_Module::Delete_Selected_League(QStringLiteral("Keep"));
    EXPECT_TRUE(Setup_Module::League_File_Exists(QStringLiteral("Keep")));
    // The whole list is compared and was last cleared before the successful deletion, so this also
    // proves that deleting goneName and "Vanished" said nothing. "keep" protects Keep.rsd despite
    // the different case.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("League is loaded, cannot delete now.")});

    // No league selected: the list is shown again and nothing is said.
    Test_Support::Messages().Clear();
    // Earlier steps have already shown the list, so only the difference counts.
    const int shown = list().Shown;
    Setup_Module::Delete_Selected_League(QString());
    EXPECT_EQ(list().Shown, shown + 1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LeagueListTest, FilesWhoseNamesDifferOnlyInLetterCaseAreEachReachedByTheirOwnName)
{
    Clear_Folder();
    // Each league is made under a name of its own and then moved into place, so the clashing
    // spellings never pass through Make_League. The two Keeper files need a file system that tells
    // case apart.
    ASSERT_TRUE(QFile::rename(Make_League(QStringLiteral("Four")), In_Leagues("Keeper.rsd")));
    ASSERT_TRUE(
        QFile::rename(Make_League(QStringLiteral("Six"), [](NewLeagueClass &l) { l.Number_Teams = 6; }),
                      In_Leagues("KEEPER.RSD")));
    ASSERT_TRUE(QFile::rename(Make_League(QStringLiteral("Cup")), In_Leagues("CUP.rsd")));
    // The rows run from the closest match to none: the exact file name wins, then the exact league
    // name with any case of ending, then a match that ignores case. With no match the path is the
    // one a new file would get, so a returned path does not mean that the file exists.
    const struct {
        const char *Name;
        const char *File;
    } paths[] = {
        {"Keeper", "Keeper.rsd"}, // the exact file name
        {"KEEPER", "KEEPER.RSD"}, // the league's name, its ending in other letters
        {"cup", "CUP.rsd"},       // only a case-blind match
        {"Nothing", "Nothing.rsd"},
    };
    for (const auto &p : paths)
        EXPECT_EQ(Setup_Module::League_File_Path(QString::fromLatin1(p.Name)), In_Leagues(p.File)) << p.Name;

    ASSERT_TRUE(Succeeded(Setup_Module::Open_League(QStringLiteral("KEEPER"))));
    // Six teams were given to KEEPER.RSD only, which proves that the right one of the two was
    // opened.
    EXPECT_EQ(Global_Module::League_Info->Number_Teams, 6);
    Setup_Module::Fill_League_List_Grid();
    // Must stop the test here: without a marked row the index below would be -1.
    ASSERT_GE(list().Row_In_Use, 0);
    EXPECT_EQ(list().Rows[list().Row_In_Use], QStringLiteral("KEEPER")) << "the row of the file in use";

    // Deleting the other one deletes it alone; the one in use stays.
    Setup_Module::Delete_Selected_League(QStringLiteral("Keeper"));
    // A check that ignored case would take Keeper for the loaded KEEPER and refuse with a message.
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(In_Leagues("Keeper.rsd")));
    EXPECT_TRUE(QFileInfo::exists(In_Leagues("KEEPER.RSD")));
    Setup_Module::Delete_Selected_League(QStringLiteral("KEEPER"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("League is loaded, cannot delete now.")});
    EXPECT_TRUE(QFileInfo::exists(In_Leagues("KEEPER.RSD")));
}

TEST_F(LeagueListTest, NamesThatWouldLeaveTheFolderNameNoFile)
{
    // Blank names, the two dot names, both kinds of slash and a control character give an empty
    // path, which callers must take as "no such file name".
    for (const char *bad : {"", " ", ".", "..", "../Database/Dazuzaderi21", "a/b", "a\\b", "tab\there"}) {
        EXPECT_TRUE(Setup_Module::League_File_Path(QString::fromUtf8(bad)).isEmpty()) << bad;
    }
    // Three dots are an ordinary name, unlike one or two. Quotes, accents and SQL text are also
    // allowed, since they do not lead out of the folder.
    for (const char *good :
         {"O'Neal \"Shaq\"", "Ligue d'été", "...", "-x", "Dončić; DROP TABLE Settings; --"}) {
        const QString path = Setup_Module::League_File_Path(QString::fromUtf8(good));
        // Compares the parent folder of the result, so a path into a subfolder would fail as well.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(Setup_Module::Leagues_Folder()).absolutePath())
            << good;
    }
}

// ---------------------------------------------------------------- creation

class LeagueCreateTest : public LeagueListTest {
protected:
    // The answers of a wizard the user finished with this name.
    static NewLeagueClass Wizard_Answers(const QString &name)
    {
        NewLeagueClass answers;
        League_Test::Default_New_League(answers);
        answers.League_Name = name;
        // This flag tells a finished wizard from a cancelled one: with false, Create_League fails
        // without a message.
        answers.Save_League = true;
        return answers;
    }
};

TEST_F(LeagueCreateTest, CreatesLeaguesWhoseNamesHoldQuotesAndLetters)
{
    // A league is loaded first, so each pass can show that creating another one does not replace
    // it.
    Open(QStringLiteral("In Use"));
    for (const char *raw : {"My League", "O'Brien's \"Best\" Liga", "Ligue d'été Ærø"}) {
        const QString name = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        Test_Support::Messages().Clear();
        EXPECT_TRUE(Succeeded(Setup_Module::Create_League(Wizard_Answers(name))));
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
        // The path is put together by hand, so the exact spelling on disk is tested without the
        // lookup of League_File_Path, which also accepts other letter cases.
        EXPECT_TRUE(
            QFileInfo::exists(QDir(Setup_Module::Leagues_Folder()).filePath(name + QStringLiteral(".rsd"))));
        EXPECT_TRUE(list().Rows.contains(name));
        EXPECT_EQ(Global_Module::League_Info->League_Name, QStringLiteral("In Use"))
            << "the new league is not loaded";

        // The new league opens, and its rows hold the name nowhere but in the file name.
        ASSERT_TRUE(Succeeded(Setup_Module::Open_League(name)))
            << Messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Global_Module::League_Info->League_Name, name);
        EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toInt(), 60);
        // Loads the first league again, because the next pass expects "In Use" to be the current
        // one.
        ASSERT_TRUE(Succeeded(Setup_Module::Open_League(QStringLiteral("In Use"))));
    }
}

TEST_F(LeagueCreateTest, CancelReservedAndTakenNamesMakeNoFile)
{
    // Taken before any attempt and compared at the very end, so a file left by any of the refusals
    // would show.
    const int before = QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files).size();
    NewLeagueClass cancelled = Wizard_Answers(QStringLiteral("Cancelled"));
    cancelled.Save_League = false;
    EXPECT_FALSE(Succeeded(Setup_Module::Create_League(cancelled)));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(controls.League_List.Shown, 0) << "the list is not refilled";

    // The reserved name is refused in any letter case, and the message spells it one way whatever
    // was typed.
    for (const char *reserved : {"zazividevo20", "ZAZIVIDEVO20", "Zazividevo20"}) {
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Setup_Module::Create_League(Wizard_Answers(QString::fromLatin1(reserved)))));
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Zazividevo20 is reserved, choose another name.")});
        EXPECT_EQ(Test_Support::Messages().Titles, QStringList{QStringLiteral(" Cannot Create League")});
        // The answers came in with Save_League set; a refusal must switch it off in the shared
        // New_League.
        EXPECT_FALSE(Variables_Module::New_League->Save_League);
    }

    // A name that cannot name a file in the folder says so.
    Test_Support::Messages().Clear();
    EXPECT_FALSE(Succeeded(Setup_Module::Create_League(Wizard_Answers(QStringLiteral("a/b")))));
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("League Name cannot be used as a file name, choose another.")});
    EXPECT_EQ(Test_Support::Messages().Titles, QStringList{QStringLiteral(" Cannot Create League")});
    EXPECT_FALSE(Variables_Module::New_League->Save_League);

    // A name whose file exists in another letter case is in use; that file is kept.
    const QString taken = In_Leagues("Taken.rsd");
    Touch(taken);
    Test_Support::Messages().Clear();
    EXPECT_FALSE(Succeeded(Setup_Module::Create_League(Wizard_Answers(QStringLiteral("TAKEN")))));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("League Name already in use, choose another.")});
    QFile f(taken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The one byte from Touch is still there, so the existing file was neither replaced nor
    // emptied.
    EXPECT_EQ(f.readAll(), QByteArray("x"));
    // The one extra file is Taken.rsd, planted by the test itself.
    EXPECT_EQ(QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files).size(), before + 1);
}

TEST_F(LeagueCreateTest, AFailedCreationRemovesItsFileSoTheNameStaysFree)
{
    // Shrinking this shared array makes creation fail midway, after the name has been accepted, so
    // there is something to undo.
    Global_Module::EditorColDefaults_Stats.resize(10); // the column widths cannot be written
    EXPECT_FALSE(Succeeded(Setup_Module::Create_League(Wizard_Answers(QStringLiteral("Half Made")))));
    // Two messages in this order: first the step that failed, then the result for the user.
    EXPECT_EQ(Messages(), (QStringList{QStringLiteral("Error in Setup_Module.Initialize_League_Database"),
                                       QStringLiteral("League was not created, contact support.")}));
    // A file left behind would make the second attempt below fail with "already in use".
    EXPECT_FALSE(Setup_Module::League_File_Exists(QStringLiteral("Half Made")));
    EXPECT_FALSE(list().Rows.contains(QStringLiteral("Half Made")));
    EXPECT_FALSE(Variables_Module::New_League->Save_League);

    // Sets the columns up again before the retry; without this the second creation would fail for
    // the same reason as the first.
    Setup_Module::Setup_Player_Grid_Columns();
    Test_Support::Messages().Clear();
    EXPECT_TRUE(Succeeded(Setup_Module::Create_League(Wizard_Answers(QStringLiteral("Half Made")))))
        << "the same name again";
    EXPECT_TRUE(Setup_Module::League_File_Exists(QStringLiteral("Half Made")));
}

} // namespace
