// The import page on the real window with a loaded league: the five steps and
// their marks, the resolve grids' state machine, Confirm when the write fails,
// and the archive and excluded-player lists.
#include "main_form_fixture.h"
#include "support/loaded_league.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "controls/tb_button.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "io/kvz_import_archives.h"
#include "io/kvz_import_resolve.h"
#include "mainwindow/import/import_screen_parts.h"
#include "layout/layout_controls.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using Import_Screen::Mark;
namespace Parts = Import_Screen::Parts;

// Runs each test on the real window over a league loaded from Answers(4). SetUp registers the
// screens, shows the window, fills the page's lists and empties the recorded messages. A test then
// lays out archives or grid rows, drives the page through Import_Toolbar_Action or Raise, and
// reads the outcome from the button pictures, the grids, the recorded messages and the shared
// database.
class ImportScreenTest : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
        // The shipped archive is read into memory here because Archives() empties the Projections
        // folder, and later copies can then come only from shipped_.
        QFile shipped(Archive_Path(Setup_Module::Projections_Archive_Name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "the first start puts the archive in place";
        shipped_ = shipped.readAll();
        // The screens are registered before the window is asked for; TearDown undoes the two in
        // reverse order.
        registration_ = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens_);
        Main_Form::Instance()->show();
        // Delivers the events that show() queued, so the lists are filled on a window that is
        // already laid out.
        QApplication::processEvents();
        Import_Screen::Fill_Projections_List();
        Import_Screen::Fill_NoImport_Grid();
        // Anything recorded during the start is dropped, since several tests expect an empty list
        // of messages without clearing it themselves.
        Test_Support::Messages().Clear();
    }

    void TearDown() override
    {
        // The window goes first, while the screens it was built with are still registered.
        Main_Form::Destroy();
        registration_.reset();
    }

    static QString Archive_Path(const QString &name)
    {
        return QDir(KVZ_Import::Projections_Folder()).filePath(name);
    }

    // Puts exactly these archives in the Projections folder and lists them:
    // "shipped" stands for a copy of the shipped archive, any other content is
    // written as it is.
    void Archives(const std::vector<std::pair<QString, QByteArray>> &files)
    {
        // Without this a file from an earlier case would stay in the folder and be listed beside
        // the new ones, which changes whether a step has one archive or has to ask.
        KVZ_Import::Delete_Projections_All_Files();
        for (const auto &[name, content] : files) {
            QFile file(Archive_Path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Each QFile is closed at the end of its turn, so its content is on disk before the
            // list is filled from the folder.
            file.write(content == "shipped" ? shipped_ : content);
        }
        Import_Screen::Fill_Projections_List();
    }

    static ListBox &List(const char *name) { return Parts::Form().Need<ListBox>(QString::fromLatin1(name)); }
    static QPushButton &Button(const char *name)
    {
        return Parts::Form().Need<QPushButton>(QString::fromLatin1(name));
    }

    // How the step button at the position shows: "created" (its first
    // picture), "plain", "OK" or "Error", both pictures alike.
    static QString Shown_Mark(int position)
    {
        // The mark is recognised by comparing the button's picture with the picture of each mark
        // for the same position and resolution.
        const TBButton &button = *Parts::Toolbar().Button.at(size_t(position));
        const bool hiDpi = Variables_Module::Program_Settings->isHiDPI;
        const std::pair<Mark, const char *> marks[] = {
            {Mark::Plain, "plain"}, {Mark::OK, "OK"}, {Mark::Error, "Error"}};
        for (const auto &[mark, name] : marks) {
            // Two null images compare equal in Qt, so without the null test a picture that failed
            // to load would match a button that has no icon.
            const QImage picture = Toolbar_Icons::Picture(Import_Screen::Mark_Picture(position, mark, hiDpi));
            if (!picture.isNull() && button.Icon == picture) {
                // The small picture is checked only once the large one has named the mark. A
                // difference fails the test but the name is still returned.
                EXPECT_TRUE(button.SmallIcon() == picture) << position;
                return QString::fromLatin1(name);
            }
        }
        // No mark picture matched. The result is therefore "none of the three", which the tests
        // read as the button's first picture.
        return QStringLiteral("created");
    }

    // Every row of the players and of the season's statistics, to compare before and after.
    static QStringList Database_State()
    {
        QStringList rows;
        // Both queries are ordered by their key, so two snapshots differ only when the data does.
        // "Same" and "Changed" in the tests speak of these two tables alone.
        for (const QString &sql :
             {QStringLiteral("SELECT * FROM Players ORDER BY PlayerIndex"),
              QStringLiteral("SELECT * FROM bstats%1 ORDER BY StatIndex").arg(Global_Module::Current_Year)}) {
            Db::RecordSet r = Shared().Query(sql);
            for (r.MoveFirst(); !r.AtEnd(); r.MoveNext()) {
                QStringList cells;
                for (int c = 0; c < r.Columns().size(); ++c)
                    cells << r.Value(c).toString();
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    // A handler of the page, run with an event on its control.
    static bool Raise(const QString &method, Layout::Event e = {})
    {
        // Names are compared exactly, so a renamed or misspelt handler ends at ADD_FAILURE instead
        // of passing as an event that had no effect.
        for (const auto &[name, handler] : Import_Screen::Handlers())
            if (name == method)
                return handler(e);
        ADD_FAILURE() << "no handler " << method.toStdString();
        return false;
    }
    // A press on the row of a grid (a row past the last presses below it).
    static void Press_Row(const char *grid, int row)
    {
        ListBox &list = List(grid);
        Layout::Event e;
        e.Control = &list;
        e.X = 5;
        // Aims at the middle of the row. With a header of 20 and rows of 18, row 2 gives 20 + 36 +
        // 9 = 65. No bound is applied, so row 40 of a six-row grid is a press in the empty space
        // below.
        e.Y = list.HeaderHeight() + row * list.RowHeight() + list.RowHeight() / 2;
        // The event's Row is left unset: the handler gets the control and the point and has to
        // find the row from them.
        Raise(QString::fromLatin1(grid) + QStringLiteral("_MouseDown"), e);
    }

    // An unresolved row of the statistics sheet: name, team and statistics 1.
    static KVZ_Import::Import_Row Row(const QString &name, const QString &team)
    {
        // The name sits in cell 2 and the team in cell 3; the Confirm test reads cell 2 back to
        // see which row is left. The loop below pads the row to the full number of cells.
        KVZ_Import::Import_Row cells{QString(), QStringLiteral("0"), name, team, QStringLiteral("PG")};
        while (cells.size() < KVZ_Import::Import_Row_Cells)
            cells << QStringLiteral("1");
        return cells;
    }

    // Bytes of the shipped archive, used wherever Archives() is given the content "shipped".
    QByteArray shipped_;
    // Declared before registration_, which is built from it, so it is also destroyed after it.
    Quellix_Screens screens_;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration_;
    // One fixed display of 1600 by 1000, in place from the fixture's construction and so before
    // SetUp shows the window.
    Test_Support::Fixed_Screens displays_{1.0, {QRect(0, 0, 1600, 1000)}};
};

// Runs the toolbar steps one after another on the same window and database. Each case lays out its
// own archives and states the mark, message, database change and unresolved rows it expects.
TEST_F(ImportScreenTest, TheStepsMarkTheirButtonsAndAFailedOneLeavesTheDatabase)
{
    // The cases use fixed positions up to 6, and position 5 is the spacer on which the selection
    // must end.
    ASSERT_EQ(Parts::Toolbar().Button.size(), 7u);
    const QByteArray junk = "not an archive";
    const QString other = QStringLiteral("2021-06-01 Projections.zip"); // listed before the shipped one
    const QString shipped = Setup_Module::Projections_Archive_Name;
    // Within this test Db names this enum and hides the database namespace of the same name.
    enum class Db { Same, Changed, Any };
    // The cases fix how a step picks its archive: a single one is used without being chosen, two
    // with none chosen bring a message, and an empty list does nothing. The 2021-06-01 file is
    // listed first, so row 0 is the junk and row 1 the shipped copy. One key is given in lower
    // case and must still run its step.
    const struct {
        const char *What;
        std::vector<std::pair<QString, QByteArray>> Files;
        int Selected; // row of the archive list, -1 none
        const char *Key;
        int Position;
        const char *Mark;
        bool Message;
        Db Database;
        bool Unresolved; // the import grid lists rows afterwards
    } cases[] = {
        {"Stats with nothing listed", {}, -1, "ToolImportStats", 3, "created", false, Db::Same, false},
        {"Stats among two with none chosen",
         {{shipped, "shipped"}, {other, "shipped"}},
         -1,
         "ToolImportStats",
         3,
         "created",
         true,
         Db::Same,
         false},
        {"Stats from a refused workbook",
         {{other, junk}, {shipped, "shipped"}},
         0,
         "toolimportstats",
         3,
         "Error",
         true,
         Db::Same,
         false},
        {"Stats from the only archive",
         {{shipped, "shipped"}},
         -1,
         "ToolImportStats",
         3,
         "OK",
         false,
         Db::Changed,
         true},
        {"Stats from the chosen one of two",
         {{other, junk}, {shipped, "shipped"}},
         1,
         "ToolImportStats",
         3,
         "OK",
         false,
         Db::Any,
         true},
        {"Transacts from a refused workbook",
         {{other, junk}},
         -1,
         "ToolImportTransacts",
         4,
         "Error",
         true,
         Db::Same,
         false},
        {"Transacts among two with none chosen",
         {{shipped, "shipped"}, {other, junk}},
         -1,
         "ToolImportTransacts",
         4,
         "created",
         true,
         Db::Same,
         false},
        {"Process without an import", {}, -1, "ToolProcess", 6, "OK", true, Db::Any, false},
        {"Download with no server file", {}, -1, "ToolDownload", 1, "created", false, Db::Same, false},
        {"a key of no step", {}, -1, "ToolNothing", 1, "created", false, Db::Same, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Archives(c.Files);
        // Set after Archives(), which refills the list and could drop an earlier choice.
        List("ProjFileList").SetListIndex(c.Selected);
        // A successful Stats run leaves rows here; they would count as unresolved rows of the next
        // case.
        List("Import_Grid").DeleteAllRows();
        // Selects the step's own button, as a click would, so the last check of the loop shows
        // that the action moved the selection to the spacer.
        Parts::Toolbar().Push(c.Position, false);
        // A Stats run that clears the season puts every ADP back to 999.
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET ADP = 5")));
        Test_Support::Messages().Clear();
        // Taken after the ADP update, so the test's own write is not mistaken for a change made by
        // the step.
        const QStringList before = Database_State();
        const QString beforeMark = Shown_Mark(c.Position);

        Import_Screen::Import_Toolbar_Action(QString::fromLatin1(c.Key));

        const QString expected = QString::fromLatin1(c.Mark);
        // Here "created" means that the step leaves the mark as it was. Marks are not reset
        // between cases: button 4 can still show the Error of the refused workbook when "Transacts
        // among two with none chosen" starts, and must then show it afterwards.
        EXPECT_EQ(Shown_Mark(c.Position), expected == QLatin1String("created") ? beforeMark : expected);
        EXPECT_EQ(!Test_Support::Messages().Texts.isEmpty(), c.Message)
            << Test_Support::Messages().Texts.join('|').toStdString();
        // Any makes no claim. The chosen one of two, for example, imports the same archive as the
        // case before it, into a season that already holds it.
        if (c.Database != Db::Any) {
            // One comparison serves both values: a difference is required for Changed and
            // forbidden for Same.
            EXPECT_EQ(Database_State() != before, c.Database == Db::Changed);
        }
        EXPECT_EQ(List("Import_Grid").ListCount() > 0, c.Unresolved);
        EXPECT_EQ(TBCanvasProbe::Selected(Parts::Toolbar()), 5) << "the selection rests on the spacer";
    }
}

// The closing notice claims no more than happened: rows still waiting to be
// resolved are counted and said to be left out of the values.
TEST_F(ImportScreenTest, ProcessSaysWhenItIsDoneAndWhatIsLeftUnresolved)
{
    const QString done =
        QStringLiteral("Processing is done: the player values and inflation were recalculated.");
    // No rows give the bare notice, one row takes the singular wording and three take the plural.
    const struct {
        int Rows;
        QString Expected;
    } cases[] = {
        {0, done},
        {1, done + QStringLiteral(" 1 imported player is still unresolved and is not in the player values.")},
        {3,
         done + QStringLiteral(" 3 imported players are still unresolved and are not in the player values.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Rows);
        // The rows are all alike, so the notice has to count rows and not different players.
        KVZ_Import::Import_Row row;
        for (int cell = 0; cell < KVZ_Import::Import_Row_Cells; ++cell)
            row << QStringLiteral("0");
        // The fill has to replace what the grid held. If it added rows, the last case would count
        // 1 + 3 = 4 instead of 3.
        Parts::Fill_Import_Grid(std::vector<KVZ_Import::Import_Row>(size_t(c.Rows), row));
        Test_Support::Messages().Clear();
        Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolProcess"));
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{c.Expected});
        // Unresolved rows do not turn the step into a failure; button 6 shows OK in all three
        // cases.
        EXPECT_EQ(Shown_Mark(6), QStringLiteral("OK"));
    }
}

// After a real import the notice counts the new players left in the grid.
TEST_F(ImportScreenTest, ProcessAfterAnImportCountsTheRowsLeftToResolve)
{
    Archives({{Setup_Module::Projections_Archive_Name, "shipped"}});
    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolImportStats"));
    // Counted before Process runs, so the number in the notice is checked against the grid as the
    // import left it.
    const int left = List("Import_Grid").ListCount();
    // More than one row is needed because the text expected below is the plural form.
    ASSERT_GT(left, 1) << "the shipped projections hold players new this season";
    Test_Support::Messages().Clear();
    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolProcess"));
    ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
    // Only the end of the notice is compared; its opening sentence is covered by the test with
    // hand-made rows.
    EXPECT_TRUE(Test_Support::Messages().Texts[0].endsWith(
        QStringLiteral(" %1 imported players are still unresolved and are not in the player values.")
            .arg(left)))
        << Test_Support::Messages().Texts[0].toStdString();
}

// Two archives with none chosen: the one message, and nothing else.
TEST_F(ImportScreenTest, TwoArchivesWithNoneChosenOnlyAsk)
{
    Archives({{Setup_Module::Projections_Archive_Name, "shipped"},
              {QStringLiteral("2021-06-01 Projections.zip"), "shipped"}});
    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolImportStats"));
    // Comparing the whole list also rules out a second message.
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("More than 1 Projections File available.  Please Select a File.")});
    // The page must not choose a row on the user's behalf while it asks for one.
    EXPECT_EQ(List("ProjFileList").ListIndex(), -1);
}

// Connect resets the marks of the other steps before it tries the server, so a failed connection
// leaves Error on its own button and plain pictures elsewhere.
TEST_F(ImportScreenTest, AFailedConnectShowsTheErrorMarkAndTheNextClearsTheMarksFirst)
{
    // Gives Connect a mark to clear; otherwise button 3 would still show its first picture and
    // prove nothing.
    Import_Screen::Set_Mark(3, Mark::OK);
    // Port 1 of the local machine, where no FTP server is expected to listen, so the attempt fails
    // without depending on an outside network.
    Variables_Module::Program_Settings->Projections_Server = QStringLiteral("ftp://127.0.0.1:1");
    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolConnect"));
    EXPECT_EQ(Shown_Mark(0), QStringLiteral("Error"));
    EXPECT_EQ(Shown_Mark(3), QStringLiteral("plain")) << "Connect puts the plain pictures back first";
    EXPECT_FALSE(Test_Support::Messages().Texts.isEmpty());
    EXPECT_EQ(List("Server_FileList_Grid").ListCount(), 0);
}

// Connect and Download against a pyftpdlib server on 127.0.0.1 serving a copy
// of the shipped archive; then a Download of a file the server no longer has.
TEST_F(ImportScreenTest, ConnectAndDownloadFromALoopbackServer)
{
    QTemporaryDir remote;
    const QString name = QStringLiteral("2021-06-01 Projections.zip");
    {
        // The block closes the file, and so flushes it, before the server starts to offer it.
        QFile file(QDir(remote.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shipped_);
    }
    // If an ASSERT leaves the test early, the QProcess destructor kills the server, and does so
    // before the folder it serves is removed, as remote is declared first.
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QDir(QStringLiteral(QUELLIX_IO_TEST_DIR)).filePath(QStringLiteral("ftp_server.py")),
                  remote.path(), QStringLiteral("quellix"), QStringLiteral("test-only-password"),
                  QStringLiteral("serve")});
    ASSERT_TRUE(server.waitForStarted(10000));
    const QDeadlineTimer deadline(10000);
    // The server prints its port as its first line once it is ready. The wait goes in slices of
    // 200 ms, for 10 seconds at most, and stops early if the process ends.
    while (!server.canReadLine() && server.state() == QProcess::Running && !deadline.hasExpired())
        server.waitForReadyRead(200);
    // toInt() gives 0 for text that is no number, so a missing line and an unreadable one both end
    // at the assertion below, which prints the server's error output.
    const int port = server.canReadLine() ? server.readLine().trimmed().toInt() : 0;
    ASSERT_NE(port, 0) << server.readAllStandardError().toStdString();
    auto &settings = *Variables_Module::Program_Settings;
    settings.Projections_Server = QStringLiteral("127.0.0.1:%1").arg(port);
    settings.Projections_User = QStringLiteral("quellix");
    settings.Projections_Password = QStringLiteral("test-only-password");
    // Starts from an empty Projections folder, so whatever is listed later came from the download.
    Archives({});

    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolConnect"));
    EXPECT_EQ(Shown_Mark(0), QStringLiteral("OK"));
    ListBox &offered = List("Server_FileList_Grid");
    ASSERT_EQ(offered.ListCount(), 1);
    EXPECT_EQ(offered.Cell(0, 1), name);

    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolDownload"));
    EXPECT_EQ(Shown_Mark(1), QStringLiteral("OK"));
    EXPECT_EQ(offered.ListIndex(), 0) << "the first row is taken when none is chosen";
    // The arrived file is compared byte for byte with the served one. EXPECT_TRUE on the
    // comparison keeps the binary content out of a failure report.
    QFile arrived(Archive_Path(name));
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arrived.readAll() == shipped_);
    ASSERT_EQ(List("ProjFileList").ListCount(), 1);
    EXPECT_EQ(List("ProjFileList").CellTag(0, 1).toString(), name);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();

    // The server loses the file: the download fails, says so and leaves the earlier copy.
    ASSERT_TRUE(QFile::remove(QDir(remote.path()).filePath(name)));
    // Connect is not run again, so the grid still offers the file that has just been removed and
    // the step asks the server for it.
    Import_Screen::Import_Toolbar_Action(QStringLiteral("ToolDownload"));
    EXPECT_EQ(Shown_Mark(1), QStringLiteral("Error"));
    EXPECT_FALSE(Test_Support::Messages().Texts.isEmpty());
    // Exactly one name may be left: the earlier copy is still there and no partial file lies
    // beside it.
    EXPECT_EQ(QDir(KVZ_Import::Projections_Folder()).entryList(QDir::Files), QStringList{name});
    // The error texts may describe the failure but must not carry the account's password.
    for (const QString &text : Test_Support::Messages().Texts)
        EXPECT_FALSE(text.contains(QStringLiteral("test-only-password")));
    server.kill();
    server.waitForFinished(5000);
}

// The resolve state machine: each event and the state it leaves.
TEST_F(ImportScreenTest, ResolveStateFollowsEachEvent)
{
    Parts::Fill_Import_Grid({Row(QStringLiteral("Player 9"), QStringLiteral("ATL")),
                             Row(QStringLiteral("Nobody, Here"), QStringLiteral("BOS")),
                             Row(QStringLiteral("Player 8"), QStringLiteral("CHI"))});
    // These two rows are state shared by the whole page, not members of the window, so the test
    // sets its starting point itself.
    Import_Screen::intRowImport = -1;
    Import_Screen::intRowResolve = -1;
    // Builds a step that sends one key to the candidate grid; the key is captured by value because
    // the step runs later, in the loop.
    const auto letter = [](const char *key) {
        return [key] {
            Layout::Event e;
            e.Control = &List("Resolve_Grid");
            e.Text = QString::fromLatin1(key);
            Raise(QStringLiteral("Resolve_Grid_KeyUp"), e);
        };
    };
    // The steps build on one another, so their order matters. A row of -1 means none and 9999 in
    // Resolve means "add as new". Rows and buttons can disagree: a press below the last candidate
    // drops the candidate but leaves the buttons and message, so Confirm has to check the row
    // itself. Cancel does the reverse, keeping both rows and clearing the buttons and message.
    const struct {
        const char *What;
        std::function<void()> Event;
        int64_t Import, Resolve;
        bool Enabled;
        const char *Message;
        int Candidates; // rows of the candidate grid, -1 unchecked
    } steps[] = {
        {"candidate with no import row",
         [] {
             // With no import row chosen the candidate grid is empty, so a row is put in by hand
             // to have something to press. Choosing an import row later replaces it with the six
             // real candidates.
             List("Resolve_Grid").AddRow({"1", "Player 1", "ATL"});
             Press_Row("Resolve_Grid", 0);
         },
         -1, 0, false, "", 1},
        {"add as new with no import row", [] { Raise(QStringLiteral("btnAddAsNew_Action")); }, -1, 0, false,
         "", 1},
        {"import row", [] { Press_Row("Import_Grid", 0); }, 0, -1, false, "", 6},
        {"candidate", [] { Press_Row("Resolve_Grid", 1); }, 0, 1, true, "Update \nPlayer 2\n with \nPlayer 9",
         6},
        {"below the last candidate", [] { Press_Row("Resolve_Grid", 40); }, 0, -1, true,
         "Update \nPlayer 2\n with \nPlayer 9", 6},
        {"confirm with no match does nothing", [] { Raise(QStringLiteral("btnImportConfirm_Action")); }, 0,
         -1, true, "Update \nPlayer 2\n with \nPlayer 9", 6},
        {"add as new",
         [] {
             // A click raises the press before the action, and both handlers run here in that
             // order.
             Raise(QStringLiteral("btnAddAsNew_MouseDown"));
             Raise(QStringLiteral("btnAddAsNew_Action"));
         },
         0, 9999, true, "Add \nPlayer 9\n as New Player", 6},
        {"cancel", [] { Raise(QStringLiteral("btnImportCancel_Action")); }, 0, 9999, false, "", 6},
        {"a digit in the candidates", letter("7"), 0, 9999, false, "", 6},
        {"letter p", letter("p"), 0, 9999, false, "", 6},
        {"show all",
         [] {
             // The box is checked before its handler runs, which is the state the handler finds
             // after a click.
             Parts::Form().Need<QCheckBox>(QStringLiteral("chkShowAll")).setChecked(true);
             Raise(QStringLiteral("chkShowAll_Action"));
         },
         0, 9999, false, "", 6},
        {"below the last import row", [] { Press_Row("Import_Grid", 30); }, -1, -1, false, "", 6},
        {"add as new with none chosen", [] { Raise(QStringLiteral("btnAddAsNew_Action")); }, -1, -1, false,
         "", 6},
        {"press on the archive list",
         [] {
             // Chooses an import row first, so that the press on the archive list has a choice to
             // clear.
             Press_Row("Import_Grid", 2);
             Raise(QStringLiteral("ProjFileList_MouseDown"));
         },
         -1, -1, false, "", 6},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.What);
        s.Event();
        EXPECT_EQ(Import_Screen::intRowImport, s.Import);
        EXPECT_EQ(Import_Screen::intRowResolve, s.Resolve);
        // Confirm and Cancel are enabled and disabled together in every step.
        EXPECT_EQ(Button("btnImportConfirm").isEnabled(), s.Enabled);
        EXPECT_EQ(Button("btnImportCancel").isEnabled(), s.Enabled);
        EXPECT_EQ(Parts::Message_Area().Text(), QString::fromLatin1(s.Message));
        if (s.Candidates >= 0) {
            EXPECT_EQ(List("Resolve_Grid").ListCount(), s.Candidates);
        }
    }
    EXPECT_EQ(List("Import_Grid").ListCount(), 3) << "nothing was confirmed";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Makes the write fail on purpose, checks that the page and the data stand as before, then removes
// the cause and confirms again without a new choice. This is done once for a resolved player and
// once for a new one.
TEST_F(ImportScreenTest, ConfirmWritesTheRowOnceAndKeepsItWhenTheWriteFails)
{
    const int64_t players = Shared().Query(QStringLiteral("SELECT COUNT(*) FROM Players")).Int(0);
    const struct {
        const char *What;
        // The %1 is filled with the current year below; the text for Players has none and stays as
        // it is.
        const char *Trigger; // the write that fails
        std::function<void()> Choose;
    } cases[] = {
        {"resolve", "BEFORE UPDATE ON bstats%1",
         [] {
             Press_Row("Import_Grid", 0);
             Press_Row("Resolve_Grid", 1);
         }},
        {"add as new", "BEFORE INSERT ON Players",
         [] {
             Press_Row("Import_Grid", 0);
             Raise(QStringLiteral("btnAddAsNew_Action"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Parts::Fill_Import_Grid({Row(QStringLiteral("Player 9"), QStringLiteral("ATL")),
                                 Row(QStringLiteral("Player 8"), QStringLiteral("BOS"))});
        // RAISE(ABORT) makes SQLite refuse the statement that fires the trigger. For a year of
        // 2021 the first case reads CREATE TRIGGER Injected BEFORE UPDATE ON bstats2021 BEGIN
        // SELECT RAISE(ABORT, 'injected'); END.
        ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TRIGGER Injected ") +
                                     QString::fromLatin1(c.Trigger).replace(
                                         QStringLiteral("%1"), QString::number(Global_Module::Current_Year)) +
                                     QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'injected'); END")));
        c.Choose();
        const QString message = Parts::Message_Area().Text();
        // Taken after the choice, so the comparison covers what Confirm does and nothing before
        // it.
        const QStringList before = Database_State();
        Test_Support::Messages().Clear();
        Raise(QStringLiteral("btnImportConfirm_Action"));
        EXPECT_FALSE(Test_Support::Messages().Texts.isEmpty()) << "the failure is told";
        // A write that went through ahead of the refused one has to be undone as well, or the two
        // snapshots would differ.
        EXPECT_EQ(Database_State(), before);
        EXPECT_EQ(List("Import_Grid").ListCount(), 2) << "the row stays";
        // The choice survives the failure; the second Confirm below depends on it.
        EXPECT_EQ(Import_Screen::intRowImport, 0);
        EXPECT_TRUE(Button("btnImportConfirm").isEnabled());
        EXPECT_EQ(Parts::Message_Area().Text(), message);

        ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TRIGGER Injected")));
        Test_Support::Messages().Clear();
        // The same Confirm with the trigger gone: the row is written, leaves the grid, and the
        // choice is reset to -1 for both rows.
        Raise(QStringLiteral("btnImportConfirm_Action"));
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
            << Test_Support::Messages().Texts.join('|').toStdString();
        EXPECT_EQ(List("Import_Grid").ListCount(), 1) << "the written row leaves";
        EXPECT_EQ(Import_Screen::intRowImport, -1);
        EXPECT_EQ(Import_Screen::intRowResolve, -1);
        EXPECT_FALSE(Button("btnImportConfirm").isEnabled());
        EXPECT_EQ(List("Resolve_Grid").ListCount(), 0);
        EXPECT_EQ(List("Import_Grid").Cell(0, 2), QStringLiteral("Player 8")) << "the row below moves up";
    }
    // Two rows were confirmed but only "add as new" inserts a player; the resolved one goes to an
    // existing player, hence one more and not two.
    EXPECT_EQ(Shared().Query(QStringLiteral("SELECT COUNT(*) FROM Players")).Int(0), players + 1);
    // Both cases import the name Player 9, so a count of 1 also shows that resolving did not give
    // that name to the matched player.
    EXPECT_EQ(
        Shared().Query(QStringLiteral("SELECT COUNT(*) FROM Players WHERE PlayerName = 'Player 9'")).Int(0),
        1);
}

// Covers which files the list shows, the deletion of a single archive, and the deletion of all of
// them after a question.
TEST_F(ImportScreenTest, DeleteAndDeleteAllEmptyTheArchiveList)
{
    const QString newer = QStringLiteral("2021-06-01 Projections.zip");
    // Three files give two rows, as the text file is not listed. The archive holding just "x" is,
    // so listing does not depend on the content.
    Archives({{Setup_Module::Projections_Archive_Name, "shipped"},
              {newer, "x"},
              {QStringLiteral("notes.txt"), "n"}});
    ListBox &archives = List("ProjFileList");
    ASSERT_EQ(archives.ListCount(), 2);
    EXPECT_EQ(archives.CellTag(0, 1).toString(), newer);

    // Delete with no row chosen deletes nothing.
    Raise(QStringLiteral("btnImportDelete_Action"));
    EXPECT_EQ(archives.ListCount(), 2);

    archives.SetListIndex(0);
    Raise(QStringLiteral("btnImportDelete_Action"));
    ASSERT_EQ(archives.ListCount(), 1);
    EXPECT_EQ(archives.CellTag(0, 1).toString(), Setup_Module::Projections_Archive_Name);
    EXPECT_FALSE(QFile::exists(Archive_Path(newer)));
    // The choice is dropped with the deleted row, so a second Delete cannot take the archive that
    // moved up into its place.
    EXPECT_EQ(archives.ListIndex(), -1);

    // Delete All asks first; Cancel keeps everything.
    Test_Support::Messages().Answers = {Messages::AnswerCancel, Messages::AnswerAction};
    // Takes the first prepared answer, Cancel; the next press takes the second and deletes.
    Raise(QStringLiteral("btnDeleteAll_Action"));
    EXPECT_EQ(archives.ListCount(), 1);
    Raise(QStringLiteral("btnDeleteAll_Action"));
    EXPECT_EQ(archives.ListCount(), 0);
    // The folder itself is empty, so Delete All also removes notes.txt, which the list did not
    // show.
    EXPECT_TRUE(QDir(KVZ_Import::Projections_Folder()).entryList(QDir::Files).isEmpty());
    // One question for each of the two presses and no other text, so deleting a single archive
    // asked nothing.
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList(2, QStringLiteral("Delete All Projection Files?")));
}

// Clearing the check of one row releases that player at once, while the reset of all of them asks
// first.
TEST_F(ImportScreenTest, ExcludedPlayersAreReleasedOneByOneOrAllAtOnce)
{
    // Written straight to the database, so the grid has to be filled again before it shows the
    // three players.
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Players SET NoImport = 1 WHERE PlayerIndex IN (2, 3, 5)")));
    Import_Screen::Fill_NoImport_Grid();
    ListBox &grid = List("NoImport_Grid");
    ASSERT_EQ(grid.ListCount(), 3);
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("Player 2"));
    EXPECT_TRUE(grid.CellCheck(0, 3));

    Layout::Event e;
    e.Control = &grid;
    // The rows follow the player numbers 2, 3 and 5, so row 1 is player 3, the one looked up
    // below.
    e.Row = 1;
    e.Column = 3;
    Raise(QStringLiteral("NoImport_Grid_CellAction"), e);
    EXPECT_EQ(grid.ListCount(), 2);
    EXPECT_EQ(Shared().Query(QStringLiteral("SELECT NoImport FROM Players WHERE PlayerIndex = 3")).Int(0), 0);

    Test_Support::Messages().Answers = {Messages::AnswerCancel, Messages::AnswerAction};
    // Answered with Cancel, so both remaining players stay excluded; the second press is answered
    // with the action and releases them.
    Raise(QStringLiteral("btnResetImport_Action"));
    EXPECT_EQ(grid.ListCount(), 2);
    Raise(QStringLiteral("btnResetImport_Action"));
    EXPECT_EQ(grid.ListCount(), 0);
    EXPECT_EQ(Shared().Query(QStringLiteral("SELECT COUNT(*) FROM Players WHERE NoImport <> 0")).Int(0), 0);
}

} // namespace
