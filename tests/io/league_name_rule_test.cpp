// One rule for a league's name wherever one is made: a new league, a rename,
// a copy, a conversion of last season's league and a restore refuse the same
// names for the same reason and leave every file as it was; the longest name
// the rule takes is made and loads.
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_files.h"
#include "data/league_load.h"
#include "data/league_list.h"
#include "io/backup_archives.h"
#include "io/league_conversion.h"
#include "io/restore_journal.h"
#include "io/zip_writer.h"
#include "support/loaded_league.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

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

    const QString source_ = QStringLiteral("Source");
    QByteArray good_; // a league file the program made
};

TEST_F(LeagueNameRuleTest, EveryPlaceThatMakesALeagueNameRefusesItForTheSameReason)
{
    const QString blank = QStringLiteral("starts or ends with a blank");
    const QString journal =
        QStringLiteral("is too long for the file system to keep SQLite's journal beside it");
    const struct {
        QString Name;
        QString Reason;
    } cases[] = {
        {QStringLiteral("Trail "), blank},
        {QStringLiteral(" Lead"), blank},
        {QStringLiteral(".."), QStringLiteral("cannot be used as a file name")},
        // 250 bytes with ".rsd": the file fits, its journal beside it does not.
        {QString(246, QLatin1Char('n')), journal},
    };
    QTemporaryDir elsewhere;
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

        const QString old = QDir(Last_Leagues()).filePath(c.Name + QStringLiteral(".rsd"));
        Write(old, good_);
        Test_Support::Messages().Clear();
        EXPECT_EQ(Utility_Functions::Convert_League(c.Name, false), Outcome::Failed);
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("The league \"") + c.Name +
                                       QStringLiteral("\" cannot be converted: its name ") + c.Reason +
                                       QLatin1Char('.')});
        ASSERT_TRUE(QFile::remove(old));

        // A restore tells a name too long for the file system as it tells it of any entry.
        const QString entry = QStringLiteral("Leagues/") + c.Name + QStringLiteral(".rsd");
        const QString archive =
            QDir(elsewhere.path()).filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        {
            Zip_Writer writer(archive);
            ASSERT_TRUE(writer.Add(entry, good_));
            ASSERT_TRUE(writer.Close());
        }
        Test_Support::Messages().Clear();
        EXPECT_EQ(Backup_Module::Restore_User_Data(archive, data.Home()), Outcome::Failed);
        const QString why = c.Reason == journal
                                ? QStringLiteral(" has a name too long for the file system.")
                                : QStringLiteral(" names a league whose name ") + c.Reason + QLatin1Char('.');
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("This backup cannot be restored: the entry \"") +
                                       Utility_Functions::Quoted_Excerpt(entry) + QLatin1Char('"') + why +
                                       QStringLiteral("\n\nNothing was changed.")});

        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
    }

    // A copy's name grows by " - Copy": from a name that fits, to one that does not.
    const QString longest_copied(240, QLatin1Char('c'));
    Make_League(Named(longest_copied));
    const auto before = Test_Support::Folder_Digests(data.Home());
    Test_Support::Messages().Clear();
    EXPECT_EQ(Setup_Module::Copy_League(longest_copied), Outcome::Failed);
    EXPECT_EQ(Texts(),
              QStringList{QStringLiteral("League '") + longest_copied +
                          QStringLiteral(" - Copy' cannot be made: its name ") + journal + QLatin1Char('.')});
    EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
}

// The longest name the rule takes: "<name>.rsd-journal" fills the longest file
// name (255 bytes here). Each place makes it, and the league loads.
TEST_F(LeagueNameRuleTest, TheLongestNameTheRuleTakesIsMadeEverywhereAndLoads)
{
    const QString longest(243, QLatin1Char('m'));
    ASSERT_EQ(Setup_Module::League_Name_Problem(longest), QString());
    ASSERT_NE(Setup_Module::League_Name_Problem(longest + QLatin1Char('m')), QString());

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
    const QString copied(236, QLatin1Char('m'));
    ASSERT_EQ(Setup_Module::Rename_League(longest, copied), Outcome::Done);
    ASSERT_EQ(Setup_Module::Copy_League(copied), Outcome::Done) << Texts().join('|').toStdString();
    Load(copied + QStringLiteral(" - Copy"));
    Setup_Module::Unload_League();

    Write(QDir(Last_Leagues()).filePath(longest + QStringLiteral(".rsd")), good_);
    ASSERT_EQ(Utility_Functions::Convert_League(longest, false), Outcome::Done)
        << Texts().join('|').toStdString();
    Load(longest);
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
