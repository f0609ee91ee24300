// The league screen's backup, service, account and archive pages on the window.
#include "main_form_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/statusbar/status_bar.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/zip_writer.h"
#include "layout/layout_controls.h"
#include "mainwindow/league/league_backup_pages.h"
#include "mainwindow/league/league_screen.h"
#include "support/box_user.h"
#include "support/idle_reader.h"
#include "support/loaded_league.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Helpers for the backup pages on an open main window. Controls are fetched from the form by name
// at every call, so no test keeps a pointer to them, while backup files are written and read
// straight on disk, past the program. A file written that way shows in the grid only once the page
// or a test fills it again.
class LeagueBackupPagesTest : public MainFormFixture {
protected:
    Main_Form &Opened()
    {
        // Both handler tables go into the same map before the window opens. An entry of the backup
        // pages replaces one of the league screen under the same method name, because it is
        // assigned second.
        for (auto &[method, handler] : League_Screen::Handlers())
            screens.Handlers[method] = handler;
        for (auto &[method, handler] : League_Backup_Pages::Handlers())
            screens.Handlers[method] = handler;
        Main_Form &form = Open();
        // Opening the window records calls and can leave messages. Both are dropped here, so that
        // a test counts only what it caused itself.
        screens.Take();
        Test_Support::Messages().Clear();
        return form;
    }
    static QString Backup(const QString &name)
    {
        return QDir(Setup_Module::Folder_Of(QStringLiteral("Backup"))).filePath(name);
    }
    // The helper returns void because ASSERT_TRUE needs that. A failed open leaves only this
    // function: the test is marked failed but runs on.
    static void Write_File(const QString &path, int size)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is a run of one letter. That is enough for the size column, and it is no zip
        // archive, which the refusal tests rely on.
        file.write(QByteArray(size, 'x'));
    }
    static ListBox &Grid(Main_Form &form) { return form.Need<ListBox>(QStringLiteral("Backup_Grid")); }
    static QString Status(Main_Form &form)
    {
        return form.Need<Layout::TextField>(QStringLiteral("ByteCount")).text();
    }
    // Gives columns 1 to 4: date, time, type and size. Column 0 is left out.
    static QStringList Row(Main_Form &form, int row)
    {
        QStringList cells;
        for (int c = 1; c < 5; ++c)
            cells << Grid(form).Cell(row, c);
        return cells;
    }
    // Reads through a read-only connection of its own, so the answer is what reached the settings
    // file and not what Program_Settings holds in memory.
    static QString Stored_Setting(const QString &key)
    {
        Db::Database db;
        db.Open(Setup_Module::Settings_Database_Path(), Db::Database::Mode::ReadOnly);
        return db.Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"), {key})
            .toString();
    }
};

TEST_F(LeagueBackupPagesTest, TheGridListsTheSeasonsArchivesNewestFirst)
{
    QDir(Setup_Module::Folder_Of(QStringLiteral("Backup"))).removeRecursively();
    QDir().mkpath(Setup_Module::Folder_Of(QStringLiteral("Backup")));
    // Sizes show in whole kilobytes, rounded down: 1023 / 1024 gives "0 kb", 2048 gives "2 kb" and
    // 4096 gives "4 kb".
    Write_File(Backup(QStringLiteral("2021__12-20-21__10.00.00__A.zip")), 1023);
    // As plain text 01-05-22 sorts below 12-20-21, though it is the later day. The expected order
    // holds only if the year is compared before month and day, and two archives of one day are
    // then ordered by time.
    Write_File(Backup(QStringLiteral("2021__01-05-22__09.00.00__C.zip")), 2048);
    Write_File(Backup(QStringLiteral("2021__01-05-22__14.30.00__U.zip")), 4096);
    // The season fits but the time is no time. Such an archive is still listed, in last place and
    // with an empty type.
    Write_File(Backup(QStringLiteral("2021__01-01-00__xx.xx.xx__Z.zip")), 10);
    // Neither this archive of another season nor the next one, whose name starts with a dot, may
    // be listed: six files are written and four rows expected.
    Write_File(Backup(QStringLiteral("2020__12-20-20__10.00.00__A.zip")), 10);
    Write_File(Backup(QStringLiteral(".2021__12-20-21__10.00.00__A.zip")), 10);
    Main_Form &form = Opened();
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolBackup"));
    ASSERT_EQ(Grid(form).ListCount(), 4);
    EXPECT_EQ(Row(form, 0), QStringList({"01-05-22", "14.30.00", "User", "4 kb"}));
    EXPECT_EQ(Row(form, 1), QStringList({"01-05-22", "09.00.00", "Cloud", "2 kb"}));
    EXPECT_EQ(Row(form, 2), QStringList({"12-20-21", "10.00.00", "Auto", "0 kb"}));
    EXPECT_EQ(Grid(form).Cell(3, 3), QString()) << "a name off the layout has no type";
    // Filling the grid selects its first row, so a Restore straight after opening the page takes
    // the newest archive.
    EXPECT_EQ(Grid(form).ListIndex(), 0);
}

TEST_F(LeagueBackupPagesTest, SaveDraftRestoreBringsThePickBackAndClosesTheLeague)
{
    Main_Form &form = Opened();
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolBackup"));
    League_Backup_Pages::Save();
    EXPECT_EQ(Status(form), QStringLiteral("Local Backup Complete"));
    // Asserted rather than expected, since the next lines read row 0. The archive just saved is
    // the newest and must stand there, with the type of a backup the user made.
    ASSERT_GE(Grid(form).ListCount(), 1);
    EXPECT_EQ(Grid(form).ListIndex(), 0);
    EXPECT_EQ(Grid(form).Cell(0, 3), QStringLiteral("User"));

    const QString sample = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Sample.rsd"));
    // The one value followed through the test. It is read before the change, overwritten after the
    // backup, and must be back after the restore.
    const QString pick = QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 3");
    int64_t before = 0;
    {
        // The connection lives only in this block. It has to be gone before Restore, which
        // replaces this very file and refuses one that is in use.
        Db::Database league;
        ASSERT_TRUE(league.Open(sample));
        before = league.Scalar(pick).toLongLong();
        ASSERT_TRUE(
            league.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 424242 WHERE Overall = 3")));
    }
    const QString later = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Later.rsd"));
    // The copy is taken after the backup, so the archive knows nothing of it. It shows that a
    // restore puts files back without emptying the folder first.
    QFile::copy(sample, later);

    // No keeps everything; Yes restores.
    Test_Support::Messages().Answers = {Messages::AnswerCancel};
    League_Backup_Pages::Restore();
    // The text left by Save is still there, so the cancelled restore did not get as far as
    // reporting anything.
    EXPECT_EQ(Status(form), QStringLiteral("Local Backup Complete"));
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Restore();
    // One question for each Restore call, the cancelled one included. The size is asserted because
    // the next line reads the second entry.
    ASSERT_EQ(Test_Support::Messages().Questions.size(), 2u);
    EXPECT_EQ(Test_Support::Messages().Questions[1].Title, QStringLiteral(" Restore Norvesk Data"));
    EXPECT_TRUE(Status(form).startsWith(QStringLiteral("Restored to   "))) << Status(form).toStdString();
    Db::Database league;
    ASSERT_TRUE(league.Open(sample));
    // The number 424242 is gone and the earlier player index is back, so the league file itself
    // was replaced.
    EXPECT_EQ(league.Scalar(pick).toLongLong(), before);
    EXPECT_TRUE(QFile::exists(later)) << "a league made after the backup stays";
    EXPECT_FALSE(Setup_Module::League_Loaded());
}

TEST_F(LeagueBackupPagesTest, RestoreClosesTheLoadedLeagueEverywhere)
{
    // Eight players in place of the full database keep the load short. The file is written before
    // the window opens.
    Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(),
                                        Test_Support::Numbered_Players(8));
    Main_Form &form = Opened();
    auto &list = form.Need<ListBox>(QStringLiteral("League_List"));
    // Load_Selected_League takes no name: it loads the row selected in the list, so the selection
    // has to come first.
    list.SetListIndex(0);
    League_Screen::Load_Selected_League();
    ASSERT_TRUE(Setup_Module::League_Loaded());
    // Part 1 of the status bar has to hold text now, or the check after the restore, that it is
    // empty, would prove nothing.
    ASSERT_FALSE(form.Status_Bar()->PartsText().value(1).isEmpty()) << "the league's inflation";
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolHome"));
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolBackup"));
    League_Backup_Pages::Save();
    // Drops what the load and the backup reported, so that the answer set next meets the restore's
    // question.
    Test_Support::Messages().Clear();
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Restore();
    EXPECT_FALSE(Setup_Module::League_Loaded());
    EXPECT_EQ(form.Status_Bar()->PartsText().value(1), QString()) << "no league's inflation";
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Quellix 2021 - No League Loaded"));
    // These three buttons work on a loaded league, so they must be disabled again once the restore
    // has closed it.
    for (const char *check : {"btnCorrectNames", "btnFixDuplication", "btnCheckStacked"})
        EXPECT_FALSE(form.Need<QWidget>(QLatin1String(check)).isEnabled()) << check;
    EXPECT_TRUE(Status(form).startsWith(QStringLiteral("Restored to"))) << Status(form).toStdString();
}

// An archive that its directory alone refuses is refused before the league in
// use is closed: "Nothing was changed." holds for the loaded league too.
TEST_F(LeagueBackupPagesTest, ARefusedArchiveLeavesTheLeagueLoaded)
{
    Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(),
                                        Test_Support::Numbered_Players(8));
    // The folder is emptied first so that the file written below is the only archive. Opening the
    // page then selects it, and Restore needs no further choice.
    QDir(Setup_Module::Folder_Of(QStringLiteral("Backup"))).removeRecursively();
    QDir().mkpath(Setup_Module::Folder_Of(QStringLiteral("Backup")));
    Write_File(Backup(QStringLiteral("2021__12-20-21__10.00.00__U.zip")), 2048);
    Main_Form &form = Opened();
    auto &list = form.Need<ListBox>(QStringLiteral("League_List"));
    list.SetListIndex(0);
    League_Screen::Load_Selected_League();
    // Without a loaded league the final check, that it is still loaded, could not tell a kept
    // league from one that never was.
    ASSERT_TRUE(Setup_Module::League_Loaded());
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolBackup"));
    // Texts holds questions as well as plain messages. With the load's messages cleared, entry 0
    // is the question and entry 1 the refusal.
    Test_Support::Messages().Clear();
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Restore();
    // After the question, the one refusal.
    ASSERT_EQ(Test_Support::Messages().Texts.size(), 2);
    EXPECT_EQ(
        Test_Support::Messages().Texts[1].toStdString(),
        "This backup cannot be restored: the file is not a readable zip archive.\n\nNothing was changed.");
    EXPECT_TRUE(Setup_Module::League_Loaded());
    EXPECT_EQ(Status(form), QStringLiteral("Restore Failed"));
}

// Builds a name for the current season, since the grid leaves out archives of other seasons. With
// 2021 it gives 2021__12-20-21__10.00.00__U.zip.
QString Archive_Name()
{
    return QString::number(Global_Module::Current_Year) + QStringLiteral("__12-20-21__10.00.00__U.zip");
}

// A restore refused, and one that works: the message shows in front and its
// OK closes it, no progress window or other modal window stays, and the
// window takes input again.
TEST_F(LeagueBackupPagesTest, ARestoreLeavesNoModalWindowOverItsMessageOrAfterIt)
{
    const QString sample = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Sample.rsd"));
    const auto save = [] { League_Backup_Pages::Save(); };
    // Writes a real zip archive with a single entry under the expected name. Close has to succeed
    // before the file is used, because a zip archive's directory is written last.
    const auto write = [](const QString &entry, const QByteArray &bytes) {
        Zip_Writer writer(Backup(Archive_Name()));
        ASSERT_TRUE(writer.Add(entry, bytes));
        ASSERT_TRUE(writer.Close());
    };
    // One archive and what its restore must do. The defaults describe an ordinary file that nobody
    // holds and that is refused, if at all, before anything is unpacked.
    struct Case {
        const char *What;
        std::function<void()> Make; // the one archive of the backup folder
        bool Held = false;          // another program has the sample league open
        QString Says;               // in the message; empty: no message, restored
        bool Unpacks = false;       // refused only once unpacked: written to a scratch folder meanwhile
    };
    // Only the damaged league and the failed checksum set Unpacks: their archives have a readable
    // directory, and the fault shows first in the unpacked data. The held league and the file that
    // is no zip archive must be refused before anything is written.
    const std::vector<Case> cases{
        {"a league held open by another program", save, true,
         QStringLiteral("the file \"Leagues/Sample.rsd\" is in use by another program.")},
        {"a damaged league in the archive",
         [&] { write(QStringLiteral("Leagues/Sample.rsd"), "These are my notes, not a league."); }, false,
         QStringLiteral("the entry \"Leagues/Sample.rsd\" cannot be a league"), true},
        {"an archive that is not a zip archive", [] { Write_File(Backup(Archive_Name()), 2048); }, false,
         QStringLiteral("the file is not a readable zip archive.")},
        {"an archive whose data fails its checksum",
         [&] {
             QByteArray noise(60000, '\0');
             // Fills the entry with varied bytes that are the same in every run. Index 1 gives
             // 7919 >> 3 = 989, whose low byte is 221; index 2 gives 1979, low byte 187. The
             // largest product, 59999 * 7919, is 475132081 and fits an int.
             for (int i = 0; i < noise.size(); ++i)
                 noise[i] = char((i * 7919) >> 3);
             write(QStringLiteral("Leagues/Noise.rsd"), noise);
             QFile file(Backup(Archive_Name()));
             // ReadWrite keeps the archive's content. WriteOnly alone would cut the file to
             // nothing.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // The single entry's data makes up nearly the whole file, so the middle lies inside
             // it. The headers and the directory at the end stay whole, and only the checksum
             // fails.
             file.seek(file.size() / 2);
             // The length is given because the bytes include zeros: without it the write would end
             // after the first byte.
             file.write("\xff\x00\xff\x00", 4);
         },
         false, QStringLiteral("Noise.rsd"), true},
        {"a backup that restores", save, false, QString()},
    };
    Main_Form &form = Opened();
    // All cases share one window, so a modal window left behind by one restore would also disturb
    // the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        QDir(Setup_Module::Folder_Of(QStringLiteral("Backup"))).removeRecursively();
        QDir().mkpath(Setup_Module::Folder_Of(QStringLiteral("Backup")));
        League_Screen::League_Toolbar_Action(QStringLiteral("ToolBackup"));
        c.Make();
        // Most of these archives are written past the program, after the page was opened. The grid
        // is filled again so that the new file gets its row.
        League_Backup_Pages::Fill_Backup_Grid();
        ASSERT_EQ(Grid(form).ListCount(), 1);
        Grid(form).SetListIndex(0);
        {
            Db::Database league;
            ASSERT_TRUE(league.Open(sample));
            // The journal mode is stored in the league file and outlasts this connection. It is
            // set before the reader opens, since the change needs the file free of other
            // connections.
            ASSERT_TRUE(league.Execute(QStringLiteral("PRAGMA journal_mode = WAL")));
        }
        // Holds a reader only in the case that asks for one. It is destroyed at the end of each
        // turn, also on continue, so the file is free again for the next case.
        std::optional<Test_Support::Idle_Reader> reader;
        if (c.Held) {
            reader.emplace(sample);
            ASSERT_TRUE(reader->Reading());
        }

        // From here on messages appear as real boxes. The registration is declared after the boxes
        // and so is destroyed before them. Shown does not include the restore's question: for a
        // restore that works it must be empty, although the question was answered.
        Test_Support::Boxed_Messages boxes;
        const Ports::Registration<Messages::Service> shown(boxes);
        Test_Support::Messages().Answers = {Messages::AnswerAction};
        Test_Support::Box_User user;
        // Set once a scratch folder is seen while a message box is up, and never reset, so that
        // later calls cannot lose the finding.
        bool written = false;
        user.While_Box = [&written] {
            // The name starts with a dot, which hides it on Unix, so the listing needs the Hidden
            // flag to find it.
            written =
                written || !QDir(Global_Module::Norvesk_Home_Folder)
                                .entryList({QStringLiteral(".restore-*")}, QDir::AllEntries | QDir::Hidden)
                                .isEmpty();
        };
        League_Backup_Pages::Restore();

        EXPECT_FALSE(user.Stuck) << "Return did not close the message";
        EXPECT_FALSE(user.Modal_Over_Box) << "another modal window showed with the message";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // activeModalWidget names just one window. The loop also finds a visible modal window that
        // is not the active one.
        for (QWidget *window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible() && window->isModal()) << window->metaObject()->className();
        EXPECT_TRUE(form.isEnabled());
        // No expected text stands for a restore that works: there must be no message, and the
        // checks of a refusal are skipped.
        if (c.Says.isEmpty()) {
            EXPECT_EQ(boxes.Shown, QStringList());
            EXPECT_TRUE(Status(form).startsWith(QStringLiteral("Restored to"))) << Status(form).toStdString();
            continue;
        }
        ASSERT_EQ(boxes.Shown.size(), 1) << boxes.Shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxes.Shown[0].contains(c.Says)) << boxes.Shown[0].toStdString();
        EXPECT_TRUE(boxes.Shown[0].endsWith(QStringLiteral("Nothing was changed.")))
            << boxes.Shown[0].toStdString();
        EXPECT_EQ(Status(form), QStringLiteral("Restore Failed"));
        // Compared both ways: a late refusal must have left the scratch folder in place while its
        // message showed, and an early one must have created none.
        EXPECT_EQ(written, c.Unpacks) << "written to the data folder before the refusal";
    }
}

TEST_F(LeagueBackupPagesTest, DeleteSelectsTheSameRowOrTheNewLastOne)
{
    QDir(Setup_Module::Folder_Of(QStringLiteral("Backup"))).removeRecursively();
    QDir().mkpath(Setup_Module::Folder_Of(QStringLiteral("Backup")));
    for (const char *name : {"2021__12-01-21__10.00.00__U.zip", "2021__12-02-21__10.00.00__U.zip",
                             "2021__12-03-21__10.00.00__A.zip"})
        Write_File(Backup(QLatin1String(name)), 10);
    Main_Form &form = Opened();
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolBackup"));
    // One answer for each of the three Delete calls below.
    Test_Support::Messages().Answers = {Messages::AnswerAction, Messages::AnswerAction,
                                        Messages::AnswerAction};
    // Newest first, the rows are December 3, 2 and 1, so row 2 is the oldest archive. Once it is
    // deleted, two rows remain and row 2 no longer exists, so the selection moves to row 1.
    Grid(form).SetListIndex(2);
    League_Backup_Pages::Delete(false);
    EXPECT_FALSE(QFile::exists(Backup(QStringLiteral("2021__12-01-21__10.00.00__U.zip"))));
    EXPECT_EQ(Grid(form).ListIndex(), 1);
    EXPECT_EQ(Status(form), QStringLiteral("Backup File Deleted"));
    Grid(form).SetListIndex(0);
    // The second call selects nothing itself. It depends on the first one leaving row 0 selected,
    // and after it the list is empty, with a selection of -1.
    League_Backup_Pages::Delete(true);
    League_Backup_Pages::Delete(true);
    EXPECT_EQ(Grid(form).ListCount(), 0);
    EXPECT_EQ(Grid(form).ListIndex(), -1);
}

TEST_F(LeagueBackupPagesTest, AccountFieldsSaveWhenLeft)
{
    Main_Form &form = Opened();
    auto &email = form.Need<Layout::TextArea>(QStringLiteral("txtEmail"));
    // A focus policy is a set of bits, and ClickFocus is part of StrongFocus too. Testing the bit
    // accepts every policy that takes a click.
    for (const char *name : {"txtEmail", "txtPin"})
        EXPECT_TRUE(form.Need<Layout::TextArea>(QLatin1String(name)).Editor()->focusPolicy() & Qt::ClickFocus)
            << name << " takes a click";
    email.SetText(QStringLiteral("  Foo@Bar.COM "));
    // Setting the text does not save it; this call stands for leaving the field. It trims the
    // spaces and lowers the letters, and the result must agree in the field, in the settings
    // object and in the settings file.
    League_Backup_Pages::Email_Leave();
    EXPECT_EQ(email.Text(), QStringLiteral("foo@bar.com"));
    EXPECT_EQ(Variables_Module::Program_Settings->Email, QStringLiteral("foo@bar.com"));
    EXPECT_EQ(Stored_Setting(QStringLiteral("Email")), QStringLiteral("foo@bar.com"));
    // An emptied field must overwrite the stored address and not leave the old one in place.
    email.SetText(QString());
    League_Backup_Pages::Email_Leave();
    EXPECT_EQ(Stored_Setting(QStringLiteral("Email")), QString());

    form.Need<Layout::TextArea>(QStringLiteral("txtPin")).SetText(QStringLiteral("4a21"));
    League_Backup_Pages::Pin_Leave();
    EXPECT_EQ(Variables_Module::Program_Settings->Pin, QStringLiteral("4a21"));
}

TEST_F(LeagueBackupPagesTest, GetDataWantsTheControlKeyAndAnAccount)
{
    Opened();
    // False stands for the control key not being held. The call then ends without a word, so the
    // account messages below come from Send and Receive alone.
    League_Backup_Pages::Get_Data(false);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    // No account has been entered, so each call stops with its own message. The list is compared
    // whole, which also fixes their order and shows that nothing else was said.
    League_Backup_Pages::Send();
    League_Backup_Pages::Receive();
    EXPECT_EQ(
        Test_Support::Messages().Texts,
        QStringList(
            {QStringLiteral("Please enter email address and an easy to remember PIN under HOME / "
                            "PASSWORDS for cloud backups."),
             QStringLiteral("Please enter your email and an easy to remember PIN in HOME / PASSWORDS")}));
}

TEST_F(LeagueBackupPagesTest, AFailedBackgroundUploadKeepsTheSupportBundle)
{
    Main_Form &form = Opened();
    // A file that does not exist is refused at once: the call returns false, gives one message and
    // starts no transfer.
    EXPECT_FALSE(League_Backup_Pages::Cloud_Upload_File(QStringLiteral("ftp://127.0.0.1:1/x.zip"),
                                                        QStringLiteral("/nonexistent/x.zip")));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Failed to create Local File, contact Tech Support")});

    const QString bundle = Backup_Module::Backup_Support_Data(4821);
    ASSERT_FALSE(bundle.isEmpty());
    // The pending number and the disabled button are set by hand to imitate an upload under way.
    // The end of the transfer has to reset both, even though it fails.
    Variables_Module::Program_Settings->TechSupportUpload = 4821;
    form.Need<QWidget>(QStringLiteral("btnCloud")).setEnabled(false);
    // Nothing listens on port 1: the transfer fails at once.
    ASSERT_TRUE(
        League_Backup_Pages::Cloud_Upload_File(QStringLiteral("ftp://127.0.0.1:1/Support_4821.zip"), bundle));
    // The call above returned true because the transfer started, not because it worked. Events are
    // handled until it ends, for 30 seconds at most; a transfer that hangs then fails on the
    // status text.
    const QDeadlineTimer deadline(30000);
    while (Backup_Module::Background_Transfer_Running() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Status(form), QStringLiteral("Cloud Backup Failed"));
    EXPECT_TRUE(QFile::exists(bundle));
    EXPECT_EQ(Variables_Module::Program_Settings->TechSupportUpload, 0);
    EXPECT_TRUE(form.Need<QWidget>(QStringLiteral("btnCloud")).isEnabled());
}

TEST_F(LeagueBackupPagesTest, FactoryResetReplacesTheSampleLeague)
{
    Main_Form &form = Opened();
    const QString sample = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Sample.rsd"));
    // Removes the sample first, so the file found afterwards can only come from the reset.
    QFile::remove(sample);
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Reset_Sample_League();
    EXPECT_TRUE(Backup_Module::Is_Sqlite_File(sample));
    auto &list = form.Need<ListBox>(QStringLiteral("League_List"));
    // The test does not fill the list itself, so a row named Sample shows that the reset left it
    // listed.
    QStringList rows;
    for (int r = 0; r < list.ListCount(); ++r)
        rows << list.Cell(r, 0);
    EXPECT_TRUE(rows.contains(QStringLiteral("Sample")));
}

} // namespace

namespace {

// Uses a loaded league without the window fixture above. The tests work on the shared connection,
// where the league's tables are reached under the name LeagueDB.
class FixDuplicationTest : public Test_Support::Loaded_League {};

TEST_F(FixDuplicationTest, RepairRunsOnlyOnAFileWithDuplicates)
{
    Load(Make_League(Test_Support::Answers(4)));
    Db::Database &db = Shared();
    // Packs two row counts into one number: one settings row and 52 roster rows give 100052. The
    // parts stay apart as long as there are fewer than 100000 roster rows.
    const auto rows = [&db] {
        return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM LeagueDB.Settings")).toLongLong() * 100000 +
               db.Scalar(QStringLiteral("SELECT COUNT(*) FROM LeagueDB.Rosters")).toLongLong();
    };
    const int64_t whole = rows();
    // The repair is agreed to, so the unchanged counts come from finding no duplicates and not
    // from a refused question.
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Fix_Duplication();
    EXPECT_EQ(rows(), whole);
    EXPECT_EQ(Test_Support::Messages().Texts.last(),
              QStringLiteral("The League File holds no duplicated rows: nothing was changed."));
    ASSERT_EQ(Test_Support::Messages().Questions.size(), 1u);
    EXPECT_EQ(Test_Support::Messages().Questions[0].DefaultButton, 1) << "No is the default";

    // Copies the settings through a temporary table, so that the twin differs from its original in
    // MyRowID alone and the test need not list the columns.
    ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TEMP TABLE Twin AS SELECT * FROM LeagueDB.Settings")));
    ASSERT_TRUE(db.Execute(QStringLiteral("UPDATE Twin SET MyRowID = 2")));
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO LeagueDB.Settings SELECT * FROM Twin")));
    // Exactly 100000 more means one settings row added and no roster row touched.
    ASSERT_EQ(rows(), whole + 100000);
    Test_Support::Messages().Clear();
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    League_Backup_Pages::Fix_Duplication();
    EXPECT_EQ(rows(), whole);
    // The question is the only text: a repair that removed something adds no message of its own.
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("Attemp to fix the League File?")});
}

} // namespace
