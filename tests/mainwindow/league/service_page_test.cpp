// The league screen's service page: the factory resets of the player database
// and of the settings file.
#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "mainwindow/league/league_backup_pages.h"
#include "support/idle_reader.h"
#include "support/loaded_league.h"
#include "support/test_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty file, so a
// caller that relies on the content has to check that it is not empty.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads through a connection of its own, so the result is what the file holds and not what the
// program keeps in memory. A file that cannot be opened gives a marker text that matches no
// expected setting.
QString Stored(const QString &path, const QString &key)
{
    Db::Database db;
    if (!db.Open(path, Db::Database::Mode::ReadOnly))
        return QStringLiteral("<no file>");
    return db.Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"), {key}).toString();
}

// Points the program at another resources folder while it lives.
class Resources_Folder {
public:
    // The old value is saved before the body overwrites the variable, which holds for the whole
    // process.
    explicit Resources_Folder(const QString &path) : previous_(qgetenv("QUELLIX_RESOURCES_DIR"))
    {
        qputenv("QUELLIX_RESOURCES_DIR", path.toUtf8());
    }
    ~Resources_Folder()
    {
        // qgetenv() returns an empty array for a variable that is not set, so empty is restored by
        // removing the variable.
        if (previous_.isEmpty())
            qunsetenv("QUELLIX_RESOURCES_DIR");
        else
            qputenv("QUELLIX_RESOURCES_DIR", previous_);
    }

private:
    QByteArray previous_;
};

// A started program in a data folder of its own for each case.
class Service_Page : public ::testing::Test {
protected:
    // The path follows the resources folder in force at the time of the call. The tests therefore
    // look up the factory file before a Resources_Folder points elsewhere.
    static QString Factory(const QString &name)
    {
        return QDir(Utility_Functions::Resources_Path()).filePath(name);
    }
    static QString Settings_File() { return Setup_Module::Settings_Database_Path(); }
    static Test_Support::RecordingMessages &Shown() { return Test_Support::Messages(); }
};

// Each case starts the program afresh, answers the question and compares the database file with
// its bytes from before and with the factory copy.
TEST_F(Service_Page, PlayerDatabaseResetPutsTheFactoryCopyInPlaceOnYesOnly)
{
    struct Case {
        const char *Name;
        int64_t Answer;
        bool Database_Folder;
        bool Factory_Present;
        bool Replaced;
        QStringList Shown_After_Question;
    };
    const Case cases[] = {
        {"No", Messages::AnswerCancel, true, true, false, {}},
        {"Yes", Messages::AnswerAction, true, true, true, {}},
        {"Yes without a Database folder", Messages::AnswerAction, false, true, false, {}},
        {"Yes without a factory copy",
         Messages::AnswerAction,
         true,
         false,
         false,
         {QStringLiteral("The factory copy of Dazuzaderi21.rsd could not be made.  Nothing was changed.")}},
    };
    const QByteArray factory = Bytes(Factory(QStringLiteral("Dazuzaderi21.rsd")));
    // Bytes() is also empty for a missing file; without this check, two unreadable files would
    // pass as equal further down.
    ASSERT_FALSE(factory.isEmpty());
    for (const Case &c : cases) {
        Test_Support::TempDataDir data;
        Test_Support::Start_Application();
        const QString path = Setup_Module::Player_Database_Path();
        // A database of three players in place of the one the start copied in.
        Test_Support::Write_Player_Database(path, Test_Support::Numbered_Players(3));
        const QByteArray own = Bytes(path);
        // The two contents must differ, or the comparison at the end could not tell a replaced
        // file from a kept one.
        ASSERT_NE(own, factory) << c.Name;
        if (!c.Database_Folder) {
            ASSERT_TRUE(QDir(Setup_Module::Database_Folder()).removeRecursively()) << c.Name;
        }
        QTemporaryDir emptyResources;
        // Filled only after the program has started, because the start itself copies from the
        // resources folder. Declared after emptyResources, it is destroyed first and restores the
        // variable before that folder is removed.
        std::optional<Resources_Folder> resources;
        if (!c.Factory_Present)
            resources.emplace(emptyResources.path());

        Shown().Answers = {c.Answer};
        League_Backup_Pages::Reset_Player_Database();

        // Stops here if there is not exactly one question, as the next line takes the first.
        ASSERT_EQ(Shown().Questions.size(), 1u) << c.Name;
        const Messages::Question &asked = Shown().Questions[0];
        EXPECT_EQ(asked.Message, QStringLiteral("Reset Player Database back to Default?")) << c.Name;
        EXPECT_EQ(asked.IconCode, int64_t(Messages::Icon::Question)) << c.Name;
        EXPECT_EQ(asked.DefaultButton, 0) << c.Name << ": Yes is the default";
        // The first recorded text is the question itself; mid(1) leaves whatever was shown after
        // it.
        EXPECT_EQ(Shown().Texts.mid(1), c.Shown_After_Question) << c.Name;
        if (!c.Database_Folder) {
            // The reset must not create the folder again, and with no file to compare the case
            // ends here.
            EXPECT_FALSE(QFileInfo::exists(Setup_Module::Database_Folder())) << c.Name;
            continue;
        }
        EXPECT_EQ(Bytes(path), c.Replaced ? factory : own) << c.Name;
        // The copy is made under a .part name or not at all; either way nothing of that name may
        // remain.
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".part"))) << c.Name;
    }
}

// A player database that another program has open, if only to read it, is
// not replaced: that program would go on with the file moved away.
TEST_F(Service_Page, APlayerDatabaseAnotherProgramReadsIsNotReset)
{
    Test_Support::TempDataDir data;
    Test_Support::Start_Application();
    const QString path = Setup_Module::Player_Database_Path();
    Test_Support::Write_Player_Database(path, Test_Support::Numbered_Players(3));
    {
        Db::Database db;
        ASSERT_TRUE(db.Open(path));
        // WAL mode is stored in the database file and outlasts this connection, which the block
        // closes. In that mode a reader does not block a writer, so a mere attempt to write would
        // not reveal the other program.
        ASSERT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
    }
    Test_Support::Idle_Reader reader(path);
    // The reader must hold the file before the reset is tried, or the refusal would not be tested.
    ASSERT_TRUE(reader.Reading());
    // Digests of the whole data folder, so the comparison also finds a leftover copy or a moved
    // file, not just a changed database.
    const auto before = Test_Support::Folder_Digests(data.Home());

    Shown().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Reset_Player_Database();
    EXPECT_EQ(
        Shown().Texts.mid(1),
        QStringList{QStringLiteral("The file \"Dazuzaderi21.rsd\" is in use by another program and cannot "
                                   "be reset. Close that program, then try again.")});
    EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);

    // With the reader gone the same reset goes through, which shows that it was the cause of the
    // refusal.
    reader.Kill();
    // Empties the texts of the first attempt, so that mid(1) again skips just the question.
    Shown().Clear();
    Shown().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Reset_Player_Database();
    EXPECT_EQ(Shown().Texts.mid(1), QStringList{});
    EXPECT_EQ(Bytes(path), Bytes(Factory(QStringLiteral("Dazuzaderi21.rsd"))));
}

// The settings reset takes every setting from the factory file but the backup
// account, which it writes back; the settings connection afterwards works on
// the file that is there, whether the reset replaced it or not.
TEST_F(Service_Page, SettingsResetKeepsTheAccountAndReadsTheFactorySettings)
{
    struct Case {
        const char *Name;
        int64_t Answer;
        bool File_Present;
        bool Factory_Present;
        bool Replaced;
        QStringList Shown_After_Question;
    };
    const Case cases[] = {
        {"No", Messages::AnswerCancel, true, true, false, {}},
        {"Yes", Messages::AnswerAction, true, true, true, {}},
        {"Yes with no settings file", Messages::AnswerAction, false, true, true, {}},
        {"Yes without a factory copy",
         Messages::AnswerAction,
         true,
         false,
         false,
         {QStringLiteral("The factory copy of Settings.rsd could not be made.  Nothing was changed.")}},
    };
    const QString factoryFile = Factory(QStringLiteral("Settings.rsd"));
    const QString factoryFont = Stored(factoryFile, QStringLiteral("RosterFontSize"));
    ASSERT_FALSE(factoryFont.isEmpty());
    // Has to differ from the factory value for the check to mean anything: a factory value of 7
    // gives 6, any other gives 7.
    const QString ownFont = factoryFont == QLatin1String("7") ? QStringLiteral("6") : QStringLiteral("7");
    for (const Case &c : cases) {
        Test_Support::TempDataDir data;
        Test_Support::Start_Application();
        ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
        settings.Email = QStringLiteral("coach@example.com");
        settings.Pin = QStringLiteral("k9x2");
        // The account is set in memory and also saved, because the checks below read it from the
        // file even when the answer is No.
        ASSERT_TRUE(
            Succeeded(Setup_Module::Save_Single_Setting_Value(QStringLiteral("Email"), settings.Email)));
        ASSERT_TRUE(Succeeded(Setup_Module::Save_Secret_Setting(QStringLiteral("Pin"), settings.Pin)));
        settings.RosterFontSize = ownFont.toLongLong();
        ASSERT_TRUE(Succeeded(Setup_Module::Save_Single_Setting_Value(QStringLiteral("RosterFontSize"),
                                                                      settings.RosterFontSize)));
        // With the file gone, the account can only come from what the running program still holds.
        if (!c.File_Present) {
            ASSERT_TRUE(QFile::remove(Settings_File())) << c.Name;
        }
        QTemporaryDir emptyResources;
        std::optional<Resources_Folder> resources;
        if (!c.Factory_Present)
            resources.emplace(emptyResources.path());
        // Drops what the start and the saves may have recorded, so the question is the first text.
        Shown().Clear();

        Shown().Answers = {c.Answer};
        League_Backup_Pages::Reset_Settings();

        ASSERT_EQ(Shown().Questions.size(), 1u) << c.Name;
        const Messages::Question &asked = Shown().Questions[0];
        EXPECT_EQ(asked.Message, QStringLiteral("Reset Settings File back to Default?")) << c.Name;
        EXPECT_EQ(asked.IconCode, int64_t(Messages::Icon::Question)) << c.Name;
        EXPECT_EQ(asked.DefaultButton, 0) << c.Name << ": Yes is the default";
        EXPECT_EQ(Shown().Texts.mid(1), c.Shown_After_Question) << c.Name;
        // Expected in every case, whether the file was replaced, kept or missing beforehand.
        EXPECT_EQ(Stored(Settings_File(), QStringLiteral("Email")), QStringLiteral("coach@example.com"))
            << c.Name;
        EXPECT_EQ(Stored(Settings_File(), QStringLiteral("Pin")), QStringLiteral("k9x2")) << c.Name;
        EXPECT_EQ(Stored(Settings_File(), QStringLiteral("RosterFontSize")),
                  c.Replaced ? factoryFont : ownFont)
            << c.Name;
        // The value in memory must agree with the file: the factory's after a reset, the user's
        // own otherwise.
        EXPECT_EQ(settings.RosterFontSize, (c.Replaced ? factoryFont : ownFont).toLongLong()) << c.Name;

        // A setting saved afterwards reaches the file on disk.
        ASSERT_TRUE(Global_Module::SettingsDB) << c.Name;
        // The reset may have swapped the file under this connection, so it must be open again,
        // whatever the answer was.
        EXPECT_TRUE(Global_Module::SettingsDB->IsOpen()) << c.Name;
        Shown().Clear();
        EXPECT_TRUE(
            Succeeded(Setup_Module::Save_Single_Setting_Value(QStringLiteral("RosterRowHeight"), int64_t(2))))
            << c.Name;
        // Stored() opens the path anew. A connection still tied to a replaced file would report
        // success above, yet the value would be missing here.
        EXPECT_EQ(Stored(Settings_File(), QStringLiteral("RosterRowHeight")), QStringLiteral("2")) << c.Name;
        EXPECT_TRUE(Shown().Texts.isEmpty()) << c.Name << ": " << Shown().Texts.join(u'|').toStdString();
    }
}

} // namespace
