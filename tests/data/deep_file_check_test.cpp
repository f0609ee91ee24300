// The one deep check of a league file and of the player database: a file the
// league load refuses is refused by a restore and by a conversion too, for the
// same reason, and nothing is changed; a file the program made itself passes.
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "data/player_database.h"
#include "io/backup_archives.h"
#include "io/league_conversion.h"
#include "io/zip_writer.h"
#include "support/loaded_league.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using Test_Support::Answers;

// What the messages said, one a line.
std::string Said()
{
    return Test_Support::Messages().Texts.join(QLatin1Char('\n')).toStdString();
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The bytes of a copy of the file at `from` with the statement run on it.
QByteArray Spoiled(const QString &from, const char *statement)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("spoiled.rsd"));
    EXPECT_TRUE(QFile::copy(from, path));
    {
        Db::Database db;
        EXPECT_TRUE(db.Open(path));
        EXPECT_TRUE(db.Execute(QString::fromLatin1(statement)))
            << statement << ": " << db.ErrorMessage().toStdString();
    }
    return Bytes(path);
}

enum class File { League, Player_Database };

struct Case {
    const char *Name; // the league's name
    File Spoils;
    const char *Statement; // run on a copy of the good file
    const char *Reason;    // as the load, the restore and the conversion give it
    // A league the load can read but whose figures it refuses: its message
    // names the league by the name it was loaded as, with advice.
    bool Out_Of_Range = false;
};

void PrintTo(const Case &spoiled, std::ostream *out)
{
    *out << spoiled.Name;
}

const Case Cases[] = {
    {"Empty Settings", File::League, "DELETE FROM Settings", "the table Settings has no row"},
    {"Teams As Text", File::League, "UPDATE Settings SET Number_Teams = 'twelve'",
     "the column \"Number_Teams\" holds no number"},
    {"Settings Short Of A Column", File::League, "ALTER TABLE Settings DROP COLUMN Draft_Alpha_Sort",
     "the column \"Draft_Alpha_Sort\" is missing"},
    {"Rosters Without Salary", File::League, "ALTER TABLE Rosters DROP COLUMN Salary",
     "the column \"Salary\" of the table Rosters is missing"},
    {"Players Without LP", File::Player_Database, "ALTER TABLE Players DROP COLUMN LP",
     "the column \"LP\" of the table Players is missing"},
    // The settings ranges: a draft type with a pick order, one of the teams a
    // league can have, a valuation method the valuation computes.
    {"Draft Type", File::League, "UPDATE Settings SET Draft_Type = 99",
     "its setting Draft_Type is 99; it lies between 0 and 4", true},
    {"Draft Type Below", File::League, "UPDATE Settings SET Draft_Type = -1",
     "its setting Draft_Type is -1; it lies between 0 and 4", true},
    {"No Target", File::League, "UPDATE Settings SET Target_Team = 0",
     "its setting Target_Team is 0; it lies between 1 and 30", true},
    {"Target Beyond", File::League, "UPDATE Settings SET Target_Team = 31",
     "its setting Target_Team is 31; it lies between 1 and 30", true},
    {"Valuation Below", File::League, "UPDATE Settings SET Valuation_Method = -1",
     "its setting Valuation_Method is -1; it lies between 0 and 8", true},
    {"Valuation Beyond", File::League, "UPDATE Settings SET Valuation_Method = 9",
     "its setting Valuation_Method is 9; it lies between 0 and 8", true},
};

class DeepFileCheckTest : public Test_Support::Loaded_League, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        name_ = QString::fromLatin1(GetParam().Name);
        Make_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name_));
        league_ = Path_Of(name_);
        players_ = Setup_Module::Player_Database_Path();
        good_ = Bytes(File_Path());
        spoiled_ = Spoiled(File_Path(), GetParam().Statement);
        ASSERT_FALSE(good_.isEmpty());
        ASSERT_FALSE(spoiled_.isEmpty());
    }

    // The spoiled file's place in the data folder.
    QString File_Path() const { return GetParam().Spoils == File::League ? league_ : players_; }
    QString Entry() const
    {
        if (GetParam().Spoils == File::League)
            return QStringLiteral("Leagues/") + name_ + QStringLiteral(".rsd");
        return QStringLiteral("Database/") + Setup_Module::Player_Database_Name;
    }
    QString Reason() const { return QString::fromLatin1(GetParam().Reason); }

    QString name_, league_, players_;
    QByteArray good_, spoiled_;
};

// Each file in turn at each place: a restore over the good file, the load,
// and a conversion of it as last season's league.
TEST_P(DeepFileCheckTest, TheRestoreTheLoadAndTheConversionRefuseItForOneReasonChangingNothing)
{
    {
        SCOPED_TRACE("the restore");
        QTemporaryDir elsewhere;
        const QString archive = elsewhere.filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        {
            Zip_Writer writer(archive);
            ASSERT_TRUE(writer.Add(Entry(), spoiled_));
            ASSERT_TRUE(writer.Close());
        }
        const auto before = Test_Support::Folder_Digests(data.Home());
        Test_Support::Messages().Clear();

        EXPECT_EQ(Backup_Module::Restore_User_Data(archive, data.Home()), Outcome::Failed);
        const QString as = GetParam().Spoils == File::League
                               ? QStringLiteral(" cannot be a league: ")
                               : QStringLiteral(" cannot be the player database: ");
        EXPECT_EQ(Said(),
                  QString(QStringLiteral("This backup cannot be restored: the entry \"") + Entry() +
                          QLatin1Char('"') + as + Reason() + QStringLiteral(".\n\nNothing was changed."))
                      .toStdString());
        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
        EXPECT_TRUE(Bytes(File_Path()) == good_);
    }
    {
        SCOPED_TRACE("the load");
        Write(File_Path(), spoiled_);
        const auto before = Test_Support::Folder_Digests(data.Home());
        Test_Support::Messages().Clear();

        EXPECT_EQ(Setup_Module::Open_League(name_), Outcome::Failed);
        const QString says =
            GetParam().Spoils == File::League
                ? QString(QStringLiteral("The league \"") + name_ + QStringLiteral("\" cannot be loaded: "))
                : QString(QStringLiteral("The player database \"") + Setup_Module::Player_Database_Name +
                          QStringLiteral("\" cannot be used: "));
        if (GetParam().Out_Of_Range)
            EXPECT_EQ(Said(), QString(QStringLiteral("League '") + name_ + QStringLiteral("': ") + Reason() +
                                      QStringLiteral(". The file was left unchanged."))
                                  .toStdString());
        else
            EXPECT_EQ(Said(), QString(says + Reason() + QLatin1Char('.')).toStdString());
        EXPECT_FALSE(Setup_Module::League_Loaded());
        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);
        Write(File_Path(), good_);
    }
    // A conversion takes last season's league file; the player database is
    // checked by the load and the restore.
    if (GetParam().Spoils == File::League) {
        SCOPED_TRACE("the conversion");
        const QString old =
            QDir(QDir(Utility_Functions::Last_Season_Folder()).filePath(QStringLiteral("Leagues")))
                .filePath(name_ + QStringLiteral(".rsd"));
        Write(old, spoiled_);
        ASSERT_TRUE(QFile::remove(league_));
        const auto before = Test_Support::Folder_Digests(data.Path());
        for (const bool rosters : {true, false}) {
            Test_Support::Messages().Clear();
            EXPECT_EQ(Utility_Functions::Convert_League(name_, rosters), Outcome::Failed);
            EXPECT_EQ(Said(),
                      QString(QStringLiteral("The league \"") + name_ +
                              QStringLiteral("\" cannot be converted: ") + Reason() + QLatin1Char('.'))
                          .toStdString());
            EXPECT_EQ(Test_Support::Folder_Digests(data.Path()), before);
        }
        // Last season's good file converts.
        Write(old, good_);
        Test_Support::Messages().Clear();
        EXPECT_EQ(Utility_Functions::Convert_League(name_, false), Outcome::Done) << Said();
        ASSERT_TRUE(QFile::remove(league_));
        Write(league_, good_);
    }

    // The good files load, and a restore of them is taken.
    Test_Support::Messages().Clear();
    Load(name_);
    Setup_Module::Unload_League();
    // As the restore's button does: no file the restore replaces stays open here.
    Variables_Module::BasketballDB->Close();
    QTemporaryDir elsewhere;
    const QString archive = elsewhere.filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
    {
        Zip_Writer writer(archive);
        ASSERT_TRUE(writer.Add(Entry(), good_));
        ASSERT_TRUE(writer.Close());
    }
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive, data.Home()), Outcome::Done) << Said();
}

std::string Case_Name(const ::testing::TestParamInfo<Case> &spoiled)
{
    return QString::fromLatin1(spoiled.param.Name).remove(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Spoiled, DeepFileCheckTest, ::testing::ValuesIn(Cases), Case_Name);

// The files the program writes itself pass the check: a new league, the
// factory's sample league and player database, and a league a load has used.
class DeepFileCheckOwnFilesTest : public Test_Support::Loaded_League {};

TEST_F(DeepFileCheckOwnFilesTest, FilesTheProgramMadePass)
{
    const QString name = Make_League(Answers(12, {0, 2, 1, 2, 2, 1, 2, 2, 1, 1, 1, 3, 2}, 2));
    EXPECT_FALSE(Setup_Module::League_File_Problem(Path_Of(name)));
    Load(name);
    Setup_Module::Unload_League();
    EXPECT_EQ(Setup_Module::League_File_Problem(Path_Of(name)).Reason, QString());
    EXPECT_EQ(Player_Database::File_Problem(Setup_Module::Player_Database_Path(),
                                            Global_Module::Current_Year - 4, Global_Module::Current_Year),
              QString());

    QDirIterator it(Utility_Functions::Resources_Path(), {QStringLiteral("*.rsd")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int factory = 0;
    while (it.hasNext()) {
        const QString shipped = it.next();
        QTemporaryDir scratch;
        const QString copy = scratch.filePath(QFileInfo(shipped).fileName());
        ASSERT_TRUE(QFile::copy(shipped, copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Db::Database db;
        ASSERT_TRUE(db.Open(copy, Db::Database::Mode::ReadOnly));
        if (db.TableExists(QStringLiteral("Settings"))) {
            ++factory;
            EXPECT_EQ(Setup_Module::League_File_Problem(copy).Reason, QString()) << shipped.toStdString();
        } else if (db.TableExists(QStringLiteral("Players"))) {
            ++factory;
            EXPECT_EQ(Player_Database::File_Problem(copy, Global_Module::Current_Year - 4,
                                                    Global_Module::Current_Year),
                      QString())
                << shipped.toStdString();
        }
    }
    EXPECT_GE(factory, 2) << "the factory's sample league and player database";
}

} // namespace
