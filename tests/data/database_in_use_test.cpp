// A database that another program has open, if only to read it, is never
// replaced or removed: its reader would go on reading the file moved away,
// and a writer beside it would write there, as a second copy of the program
// did, losing the picks it showed.
#include "app/port.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "data/league_files.h"
#include "data/league_list.h"
#include "io/backup_archives.h"
#include "io/zip_writer.h"
#include "league_test_support.h"
#include "support/idle_reader.h"
#include "support/test_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Test_Support::File_Bytes;

const QString Mine = QStringLiteral("Mine");

struct Case {
    const char *What;
    bool Players; // the reader holds the player database, else the league "Mine"
    std::function<Outcome()> Run;
    QString Refusal;
    std::function<void()> Put_Back; // after the work was done
};

QString Restore_Refusal(const QString &file)
{
    return QStringLiteral("This backup cannot be restored: the file \"") + file +
           QStringLiteral("\" is in use by another program. Close that program, then restore again."
                          "\n\nNothing was changed.");
}

class DatabaseInUseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        const QDir leagues(Setup_Module::Leagues_Folder());
        league_ = leagues.filePath(Mine + QStringLiteral(".rsd"));
        ASSERT_TRUE(QFile::copy(leagues.filePath(Setup_Module::Sample_League_Name), league_));
        ASSERT_TRUE(QFile::setPermissions(league_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // WAL, as the program leaves every file it has loaded a league from.
        for (const QString &file : {league_, Setup_Module::Player_Database_Path()}) {
            Db::Database db;
            ASSERT_TRUE(db.Open(file));
            ASSERT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString(),
                      QStringLiteral("wal"));
        }
        archive_ = scratch_.filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        Zip_Writer writer(archive_);
        ASSERT_TRUE(writer.Add(QStringLiteral("Database/") + Setup_Module::Player_Database_Name,
                               File_Bytes(Setup_Module::Player_Database_Path())));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Mine.rsd"), File_Bytes(league_)));
        ASSERT_TRUE(writer.Close());
        // Nothing of this process holds a file open: what is refused below
        // is refused for the other program alone.
        ASSERT_TRUE(!Variables_Module::BasketballDB || !Variables_Module::BasketballDB->IsOpen());
        Test_Support::Messages().Clear();
    }

    Test_Support::TempDataDir data;
    League_Test::Fake_Controls controls;
    Ports::Registration<League_Controls> controlsInstalled{controls};
    QTemporaryDir scratch_;
    QString league_, archive_;
};

// An idle reader in another process: a restore, a rename and a delete each
// refuse, naming the file, and change nothing; with the reader gone, the
// same work is done.
TEST_F(DatabaseInUseTest, AnIdleReaderKeepsItsFileFromARestoreARenameAndADelete)
{
    const QString home = data.Home();
    const QString archive = archive_;
    const auto restore = [home, archive] { return Backup_Module::Restore_User_Data(archive, home); };
    const QString refused = QStringLiteral("The league \"Mine\" is in use by another program and cannot be ");
    const Case cases[] = {
        {"a restore over the league",
         false,
         restore,
         Restore_Refusal(QStringLiteral("Leagues/Mine.rsd")),
         {}},
        {"a restore over the player database",
         true,
         restore,
         Restore_Refusal(QStringLiteral("Database/") + Setup_Module::Player_Database_Name),
         {}},
        {"a rename", false, [] { return Setup_Module::Rename_League(Mine, QStringLiteral("Yours")); },
         refused + QStringLiteral("renamed. Close that program, then try again."),
         [] { ASSERT_EQ(Setup_Module::Rename_League(QStringLiteral("Yours"), Mine), Outcome::Done); }},
        {"a delete",
         false,
         [] { return Setup_Module::Delete_Selected_League(Mine); },
         refused + QStringLiteral("deleted. Close that program, then try again."),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Test_Support::Idle_Reader reader(c.Players ? Setup_Module::Player_Database_Path() : league_);
        ASSERT_TRUE(reader.Reading());

        const auto before = Test_Support::Folder_Digests(data.Home());
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Failed);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{c.Refusal});
        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);

        reader.Kill();
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Done) << Test_Support::Messages().Texts.join('|').toStdString();
        if (c.Put_Back)
            c.Put_Back();
    }
}

} // namespace
