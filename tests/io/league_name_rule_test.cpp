// One rule for a league's name wherever one is made: a new league, a rename,
// a copy, a conversion of last season's league and a restore refuse the same
// names for the same reason and leave every file as it was; the longest name
// the rule takes is made and loads.
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_files.h"
#include "data/league_load.h"
#include "data/league_list.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/league_conversion.h"
#include "io/restore_journal.h"
#include "io/zip_writer.h"
#include "support/loaded_league.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Test_Support::Answers;

using Test_Support::File_Bytes;

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString Last_Leagues()
{
    return QDir(Utility_Functions::Last_Season_Folder()).filePath(QStringLiteral("Leagues"));
}

class LeagueNameRuleTest : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        ASSERT_TRUE(QDir().mkpath(Last_Leagues()));
        good_ =
            File_Bytes(Path_Of(Make_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, source_))));
        ASSERT_FALSE(good_.isEmpty());
    }

    static NewLeagueClass Named(const QString &name)
    {
        return Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name);
    }

    // A league other than good_'s (six teams, not four).
    static NewLeagueClass Other_League(const QString &name)
    {
        return Answers(6, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name);
    }

    // The longest name of one repeated letter that the rule takes in the
    // "Leagues" folder, as the rule itself finds it.
    static QString Longest_Name(QChar letter)
    {
        for (qsizetype size = 255; size > 0; --size) {
            const QString name(size, letter);
            if (Setup_Module::League_Name_Problem(name).isEmpty())
                return name;
        }
        return QString();
    }

    // A file of the "Leagues" folder by its name, joined by hand: QDir takes
    // a name that starts with ":" for a resource path.
    static QString In_Leagues(const QString &file) { return Setup_Module::Leagues_Folder() + '/' + file; }

    // An archive of a restore, in a folder of its own, holding `entries`.
    QString Archive_Of(const std::vector<std::pair<QString, QByteArray>> &entries)
    {
        const QString archive =
            QDir(elsewhere_.path()).filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        QFile::remove(archive);
        Zip_Writer writer(archive);
        for (const auto &[name, bytes] : entries)
            EXPECT_TRUE(writer.Add(name, bytes));
        EXPECT_TRUE(writer.Close());
        return archive;
    }

    const QString source_ = QStringLiteral("Source");
    QByteArray good_; // a league file the program made
    QTemporaryDir elsewhere_;
};

TEST_F(LeagueNameRuleTest, EveryPlaceThatMakesALeagueNameRefusesItForTheSameReason)
{
    const QString blank = QStringLiteral("starts or ends with a blank");
    const QString too_long =
        QStringLiteral("is too long for the file system to keep the files named after it");
    const struct {
        QString Name;
        QString Reason;
        bool Entry_Too_Long = false; // the restore tells it of the entry's name, as of any entry
    } cases[] = {
        {QStringLiteral("Trail "), blank},
        {QStringLiteral(" Lead"), blank},
        {QStringLiteral(".."), QStringLiteral("cannot be used as a file name")},
        // Qt would read "<Leagues>/:x.rsd" joined by QDir as its resource ":x.rsd".
        {QStringLiteral(":x"), QStringLiteral("starts with a colon")},
        {QStringLiteral(":Mine:"), QStringLiteral("starts with a colon")},
        // 250 bytes with ".rsd": the file fits, its journal beside it does not.
        {QString(246, QLatin1Char('n')), too_long, true},
        // The file and its journal fit; what an undone restore keeps beside
        // it ("<name> (before restore XXXXXX).rsd-journal") does not.
        {QString(230, QLatin1Char('n')), too_long},
        // A multi-byte letter counts by its bytes: 115 letters are 230 bytes.
        {QString(115, QChar(0x00e9)), too_long},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name.left(20).toStdString());
        const auto before = Test_Support::Folder_Digests(data.Home());

        Test_Support::Messages().Clear();
        EXPECT_EQ(Setup_Module::Create_League(Named(c.Name)), Outcome::Failed);
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("League Name ") + c.Reason +
                                       QStringLiteral(", choose another.")});
        EXPECT_EQ(Test_Support::Messages().Titles, QStringList{QStringLiteral(" Cannot Create League")});

        // A rename takes the new name trimmed, as its dialog leaves it.
        if (c.Name == c.Name.trimmed()) {
            Test_Support::Messages().Clear();
            EXPECT_EQ(Setup_Module::Rename_League(source_, c.Name), Outcome::Failed);
            EXPECT_EQ(Texts(), QStringList{QStringLiteral("League Name ") + c.Reason +
                                           QStringLiteral(", choose another.")});
        }

        const QString old = Last_Leagues() + '/' + c.Name + QStringLiteral(".rsd");
        Write(old, good_);
        Test_Support::Messages().Clear();
        EXPECT_EQ(Utility_Functions::Convert_League(c.Name, false), Outcome::Failed);
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("The league \"") + c.Name +
                                       QStringLiteral("\" cannot be converted: its name ") + c.Reason +
                                       QLatin1Char('.')});
        ASSERT_TRUE(QFile::remove(old));

        // A restore tells a name too long for the file system as it tells it of any entry.
        const QString entry = QStringLiteral("Leagues/") + c.Name + QStringLiteral(".rsd");
        const QString archive = Archive_Of({{entry, good_}});
        Test_Support::Messages().Clear();
        EXPECT_EQ(Backup_Module::Restore_User_Data(archive, data.Home()), Outcome::Failed);
        const QString why = c.Entry_Too_Long
                                ? QStringLiteral(" has a name too long for the file system.")
                                : QStringLiteral(" names a league whose name ") + c.Reason + QLatin1Char('.');
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("This backup cannot be restored: the entry \"") +
                                       Utility_Functions::Quoted_Excerpt(entry) + QLatin1Char('"') + why +
                                       QStringLiteral("\n\nNothing was changed.")});

        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
    }

    // A copy's name grows by " - Copy": from a name that fits, to one that does not.
    const QString longest_copied = Longest_Name(QLatin1Char('c'));
    Make_League(Named(longest_copied));
    const auto before = Test_Support::Folder_Digests(data.Home());
    Test_Support::Messages().Clear();
    EXPECT_EQ(Setup_Module::Copy_League(longest_copied), Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("League '") + longest_copied +
                                   QStringLiteral(" - Copy' cannot be made: its name ") + too_long +
                                   QLatin1Char('.')});
    EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
}

// The names create refuses for themselves, a rename refuses too, for the
// same reason: the reserved name in any letter case, and one too short.
TEST_F(LeagueNameRuleTest, ARenameRefusesWhatCreateRefuses)
{
    const auto before = Test_Support::Folder_Digests(data.Home());
    const struct {
        const char *Name;
        const char *Says;
    } cases[] = {
        {"zazividevo20", "League Name is reserved, choose another."},
        {"ZAZIVIDEVO20", "League Name is reserved, choose another."},
        {"Zazividevo20", "League Name is reserved, choose another."},
        {"A", "League Name is too short, choose another."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Test_Support::Messages().Clear();
        EXPECT_EQ(Setup_Module::Rename_League(source_, QString::fromLatin1(c.Name)), Outcome::Failed);
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.Says)});
        EXPECT_EQ(Test_Support::Messages().Titles, QStringList{QStringLiteral(" Cannot Rename League")});
        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
    }
}

// The ending's letter case is no part of a league's name: a league whose
// file ends in ".RSD" is backed up and restored, and a restore that brings
// "Mine.RSD" into a folder holding "Mine.rsd" replaces that league, leaving
// one file of it; a restore that fails on the way puts "Mine.rsd" back.
TEST_F(LeagueNameRuleTest, TheEndingsLetterCaseIsNoPartOfALeaguesName)
{
    // The files of the folder's leagues "Solo" and "Mine", in any letter case.
    const auto leagues = [] {
        return QDir(Setup_Module::Leagues_Folder())
            .entryList({QStringLiteral("solo*"), QStringLiteral("mine*")}, QDir::Files | QDir::Hidden,
                       QDir::Name | QDir::IgnoreCase);
    };
    ASSERT_TRUE(QFile::rename(Path_Of(source_), In_Leagues(QStringLiteral("Solo.RSD"))));
    Test_Support::Messages().Clear();
    const QString backup = Backup_Module::Backup_User_Data(1);
    ASSERT_FALSE(backup.isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(Texts(), QStringList());
    ASSERT_EQ(Backup_Module::Restore_User_Data(backup, data.Home()), Outcome::Done)
        << Texts().join('|').toStdString();
    EXPECT_EQ(leagues(), QStringList{QStringLiteral("Solo.RSD")});
    Load(QStringLiteral("Solo"));
    Setup_Module::Unload_League();

    const QString mine = Make_League(Other_League(QStringLiteral("Mine")));
    const QByteArray kept = File_Bytes(Path_Of(mine));
    ASSERT_NE(kept, good_);
    const QString archive = Archive_Of({{QStringLiteral("Leagues/Mine.RSD"), good_}});

    // Stopped as it moves the restored file in: the undo puts "Mine.rsd" back.
    const auto before = Test_Support::Folder_Digests(data.Home());
    Restore_Journal::Inject_Failure = [](const char *operation, const QString &path) {
        return QLatin1String(operation) == QLatin1String("rename") &&
                       path.endsWith(QLatin1String("/new/Leagues/Mine.RSD"))
                   ? EIO
                   : 0;
    };
    Test_Support::Messages().Clear();
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive, data.Home()), Outcome::Failed);
    Restore_Journal::Inject_Failure = nullptr;
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);

    Test_Support::Messages().Clear();
    ASSERT_EQ(Backup_Module::Restore_User_Data(archive, data.Home()), Outcome::Done)
        << Texts().join('|').toStdString();
    EXPECT_EQ(leagues(), (QStringList{QStringLiteral("Mine.RSD"), QStringLiteral("Solo.RSD")}));
    EXPECT_EQ(File_Bytes(In_Leagues(QStringLiteral("Mine.RSD"))), good_);
    Load(QStringLiteral("Mine"));
    Setup_Module::Unload_League();
    // And the folder backs up again.
    Test_Support::Messages().Clear();
    EXPECT_FALSE(Backup_Module::Backup_User_Data(1).isEmpty()) << Texts().join('|').toStdString();
}

// The longest name the rule takes: each place makes it, and the league loads.
TEST_F(LeagueNameRuleTest, TheLongestNameTheRuleTakesIsMadeEverywhereAndLoads)
{
    const QString longest = Longest_Name(QLatin1Char('m'));
    ASSERT_FALSE(longest.isEmpty());

    Test_Support::Messages().Clear();
    ASSERT_EQ(Setup_Module::Create_League(Named(longest)), Outcome::Done) << Texts().join('|').toStdString();
    Load(longest);
    Setup_Module::Unload_League();

    ASSERT_TRUE(QFile::remove(Path_Of(longest)));
    ASSERT_EQ(Setup_Module::Rename_League(source_, longest), Outcome::Done)
        << Texts().join('|').toStdString();
    Load(longest);
    Setup_Module::Unload_League();
    // Only the letter case changes: the file goes through a name of its own.
    const QString shouted = longest.toUpper();
    ASSERT_EQ(Setup_Module::Rename_League(longest, shouted), Outcome::Done)
        << Texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(Setup_Module::Leagues_Folder()).filePath(shouted + ".rsd")));
    ASSERT_EQ(Setup_Module::Rename_League(shouted, longest), Outcome::Done);

    // Its copy: " - Copy" after a name 7 shorter.
    const QString copied(longest.size() - 7, QLatin1Char('m'));
    ASSERT_EQ(Setup_Module::Rename_League(longest, copied), Outcome::Done);
    ASSERT_EQ(Setup_Module::Copy_League(copied), Outcome::Done) << Texts().join('|').toStdString();
    Load(copied + QStringLiteral(" - Copy"));
    Setup_Module::Unload_League();

    Write(QDir(Last_Leagues()).filePath(longest + QStringLiteral(".rsd")), good_);
    ASSERT_EQ(Utility_Functions::Convert_League(longest, false), Outcome::Done)
        << Texts().join('|').toStdString();
    Load(longest);
}

// A restore that replaces "Mine.rsd" by "Mine.RSD", stopped dead after any
// of its steps, is completed or undone at the next start with one file of
// the league left: the earlier one or the restored one, never both.
TEST_F(LeagueNameRuleTest, AReplacedEndingStoppedAtAnyStepLeavesOneFileOfTheLeague)
{
    const QString earlier_path = In_Leagues(QStringLiteral("Mine.rsd"));
    const QString restored_path = In_Leagues(QStringLiteral("Mine.RSD"));
    const QByteArray earlier = File_Bytes(Path_Of(Make_League(Other_League(QStringLiteral("Mine")))));
    ASSERT_NE(earlier, good_);
    const QString archive = Archive_Of({{QStringLiteral("Leagues/Mine.RSD"), good_}});
    bool saw_undone = false, saw_completed = false;
    for (int step = 1; step < 50; ++step) {
        SCOPED_TRACE(step);
        const pid_t child = ::fork();
        if (child == 0) {
            Restore_Journal::After_Step = [step](int taken) {
                if (taken == step)
                    ::_exit(42);
            };
            ::_exit(Backup_Module::Restore_User_Data(archive, data.Home()) == Outcome::Done ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const bool stopped = WEXITSTATUS(status) == 42;
        ASSERT_TRUE(stopped || WEXITSTATUS(status) == 0);

        Setup_Module::Check_Folder_Structure();
        const QStringList files = QDir(Setup_Module::Leagues_Folder())
                                      .entryList({QStringLiteral("mine*")}, QDir::Files | QDir::Hidden,
                                                 QDir::Name | QDir::IgnoreCase);
        ASSERT_EQ(files.size(), 1) << files.join('|').toStdString();
        const bool undone = files[0] == QLatin1String("Mine.rsd");
        EXPECT_EQ(File_Bytes(In_Leagues(files[0])), undone ? earlier : good_);
        EXPECT_TRUE(
            QDir(data.Home())
                .entryList({Restore_Journal::Scratch_Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)
                .isEmpty());
        if (!stopped) {
            EXPECT_TRUE(saw_undone && saw_completed);
            return;
        }
        (undone ? saw_undone : saw_completed) = true;
        if (!undone) {
            ASSERT_TRUE(QFile::remove(restored_path));
            Write(earlier_path, earlier);
        }
    }
    ADD_FAILURE() << "the restore never ran to its end";
}

// Every name derived from the longest name the rule takes fits: a restore
// stopped dead once it put such a league in place, whose league was changed
// before the next start, is undone then with the changed league kept and the
// file it had replaced beside it ("<name> (before restore XXXXXX).rsd").
TEST_F(LeagueNameRuleTest, TheLongestNameSurvivesAnUndoThatKeepsAChangedLeague)
{
    const QString longest = Longest_Name(QLatin1Char('k'));
    ASSERT_EQ(Setup_Module::Create_League(Other_League(longest)), Outcome::Done)
        << Texts().join('|').toStdString();
    const QString path = Path_Of(longest);
    const QByteArray earlier = File_Bytes(path);
    ASSERT_NE(earlier, good_);
    const QString archive =
        Archive_Of({{QStringLiteral("Leagues/") + longest + QStringLiteral(".rsd"), good_}});

    const pid_t child = ::fork();
    if (child == 0) {
        Restore_Journal::After_Step = [&path, this](int) {
            if (File_Bytes(path) == good_)
                ::_exit(42);
        };
        Backup_Module::Restore_User_Data(archive, data.Home());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << "the restore did not stop";
    {
        Db::Database db;
        ASSERT_TRUE(db.Open(path, Db::Database::Mode::ReadWrite));
        ASSERT_TRUE(db.Execute(QStringLiteral("PRAGMA user_version = 7")));
    }

    Test_Support::Messages().Clear();
    Setup_Module::Check_Folder_Structure();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains(QStringLiteral("is kept as"))) << Texts()[0].toStdString();
    EXPECT_TRUE(
        QDir(data.Home())
            .entryList({Restore_Journal::Scratch_Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)
            .isEmpty());
    const QStringList kept =
        QDir(Setup_Module::Leagues_Folder())
            .entryList({longest + QStringLiteral(" (before restore *).rsd")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(File_Bytes(In_Leagues(kept[0])), earlier);
    Db::Database db;
    ASSERT_TRUE(db.Open(path, Db::Database::Mode::ReadOnly));
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA user_version")).toInt(), 7);
}

} // namespace

// After a restore whose undo failed, the data folder is held until the next
// start: nothing that makes, renames, copies, deletes or converts a league
// touches a file, and each says why.
TEST_F(LeagueNameRuleTest, WhileTheDataFolderIsHeldNoLeagueFileIsMadeOrChanged)
{
    Write(QDir(Last_Leagues()).filePath(QStringLiteral("Old.rsd")), good_);
    const auto before = Test_Support::Folder_Digests(data.Home());
    Restore_Journal::Hold_Data();
    const QString held = Restore_Journal::Held_Text();
    ASSERT_FALSE(held.isEmpty());
    const struct {
        const char *What;
        std::function<Outcome()> Run;
    } cases[] = {
        {"create", [this] { return Setup_Module::Create_League(Named(QStringLiteral("Fresh"))); }},
        {"rename", [this] { return Setup_Module::Rename_League(source_, QStringLiteral("Other")); }},
        {"copy", [this] { return Setup_Module::Copy_League(source_); }},
        {"delete", [this] { return Setup_Module::Delete_Selected_League(source_); }},
        {"convert", [] { return Utility_Functions::Convert_League(QStringLiteral("Old"), true); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Failed);
        EXPECT_EQ(Texts(), QStringList{held});
        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
    }
    Restore_Journal::Hold_Data(false);
}
