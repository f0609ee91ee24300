// The user-notes import: rows matched by NBA identifier or by name and team,
// each row read on its own, the workbook in either format, and the failures
// that leave every note as it was.
#include "import_fixture.h"
#include "io_fixtures.h"

#include "app/global_module.h"
#include "data/nba_team_class.h"
#include "engine/player_texts.h"
#include "io/user_notes_import.h"

#include <QtCore/QDateTime>
#include <gtest/gtest.h>

using namespace Import_Fixture;
using Test_Support::Player_Row;

namespace {

class UserNotesImportTest : public Import_Test {
protected:
    std::vector<Player_Row> Players() const override
    {
        return {{1, QStringLiteral("Ided, Ian"), QStringLiteral("PG"), 1},
                {2, QStringLiteral("Named, Ned"), QStringLiteral("SG"), 2},
                {3, QStringLiteral("Free, Fay"), QStringLiteral("SF"), 31},
                {4, QStringLiteral("D'Arcy, Al"), QStringLiteral("PF"), 4},
                {5, QStringLiteral("Blank, Bo"), QStringLiteral("CT"), 5},
                {6, QStringLiteral("Short, Sy"), QStringLiteral("PG"), 31},
                {7, QStringLiteral("Extra, Ed"), QStringLiteral("SG"), 7}};
    }

    void SetUp() override
    {
        Import_Test::SetUp();
        Run(QStringLiteral("UPDATE Players SET Notes = 'old', NBA_ID = CASE PlayerIndex WHEN 1 THEN 1001 "
                           "WHEN 2 THEN 2002 ELSE 0 END"));
    }

    static QString Code(int64_t team) { return Global_Module::NBA_Teams[size_t(team)]->City_Short; }

    QStringList Notes()
    {
        QStringList notes;
        for (int p = 1; p <= 7; ++p)
            notes << Value(QStringLiteral("SELECT Notes FROM Players WHERE PlayerIndex = ?"), {p}).toString();
        return notes;
    }

    QString Path() const { return File(QStringLiteral("User_Notes.xlsx")); }
};

TEST_F(UserNotesImportTest, RowsFindTheirPlayersAndReplaceTheNotes)
{
    const QVariant none;
    Write_Workbook(
        Path(),
        {{// The header row is never read, even when it names a player.
          {0.0, QStringLiteral("Named, Ned"), Code(2), QStringLiteral("header")},
          // By identifier, whatever the name and team say; trimmed.
          {1001.0, QStringLiteral("Someone"), QStringLiteral("XXX"), QStringLiteral("  by id  ")},
          // An identifier no player holds finds nobody, though name and team fit.
          {9999.0, QStringLiteral("Named, Ned"), Code(2), QStringLiteral("never")},
          // By name in another case and team; the apostrophe is only a letter.
          {none, QStringLiteral("named, NED"), Code(2), QStringLiteral("by name")},
          {0.0, QStringLiteral("D'Arcy, Al"), Code(4), 12.0},
          // An unknown team code finds only free agents.
          {0.0, QStringLiteral("Free, Fay"), QStringLiteral("ZZZ"), QStringLiteral("free agent")},
          // A note of blanks clears the notes.
          {0.0, QStringLiteral("Blank, Bo"), Code(5), QStringLiteral("   ")}},
         // A narrower sheet: its row takes nothing of the cells of the row before.
         {{QStringLiteral("id"), QStringLiteral("name")}, {0.0, QStringLiteral("Short, Sy")}},
         // Columns past the fourth are not read and stop nothing.
         {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
           QStringLiteral("e")},
          {0.0, QStringLiteral("Extra, Ed"), Code(7), QStringLiteral("kept"), QStringLiteral("column E")}}});

    EXPECT_EQ(User_Notes_Import::Import_User_Notes(Path()), Outcome::Done)
        << Texts().join(u'|').toStdString();
    EXPECT_EQ(Notes(),
              (QStringList{QStringLiteral("by id"), QStringLiteral("by name"), QStringLiteral("free agent"),
                           QStringLiteral("12"), QString(), QString(), QStringLiteral("kept")}));
    EXPECT_TRUE(Texts().isEmpty());
}

// Notes are kept to what the notes editor lets the user type, and one import
// to a bounded total: a long note is cut and counted, a workbook past the total
// is refused whole.
TEST_F(UserNotesImportTest, LongNotesAreCutAndTooMuchTextIsRefused)
{
    const int limit = Player_Texts::Typing_Limit(Dialogs::Player_Text::Notes);
    const QString full(limit, u'n');
    // One long text that several rows name: the workbook stores it once.
    const QString longNote =
        QStringLiteral("  ") + QString(limit - 2, u'a') + QStringLiteral("  ") + QString(3 * limit, u'z');
    // The cut falls between the halves of a surrogate pair.
    const QString pair =
        QString(limit - 1, u'p') + QString::fromUtf8("\xF0\x9F\x8F\x80") + QStringLiteral("tail");
    const QString refused =
        QStringLiteral("The workbook \"User_Notes.xlsx\" was refused: its notes hold more than %1 "
                       "characters in all, more than the import reads.")
            .arg(qint64(limit) * 4096);

    struct Case {
        const char *Name;
        Sheet_Rows Rows;
        Outcome Result;
        QStringList Notes; // empty: every note as it was
        QStringList Shown;
    };
    Sheet_Rows pastTotal{Header(4)};
    for (int r = 0; r <= 4096; ++r)
        pastTotal.push_back({r % 2 ? 1001.0 : 2002.0, QString(), QString(), full});
    const QString old = QStringLiteral("old");
    const Case cases[] = {
        {"notes of the editor's length are kept whole",
         {Header(4),
          {1001.0, QString(), QString(), full},
          {2002.0, QString(), QString(), QStringLiteral("short")}},
         Outcome::Done,
         {full, QStringLiteral("short"), old, old, old, old, old},
         {}},
        {"one long note is cut at the limit and counted",
         {Header(4), {1001.0, QString(), QString(), longNote}},
         Outcome::Done,
         {QString(limit - 2, u'a'), old, old, old, old, old, old},
         {QStringLiteral("1 note was longer than %1 characters and was cut to that length.").arg(limit)}},
        {"rows that name one long text are each cut and counted",
         {Header(4),
          {1001.0, QString(), QString(), longNote},
          {0.0, QStringLiteral("Free, Fay"), QString(), longNote},
          {2002.0, QString(), QString(), pair},
          {9999.0, QString(), QString(), longNote}},
         Outcome::Done,
         {QString(limit - 2, u'a'), QString(limit - 1, u'p'), QString(limit - 2, u'a'), old, old, old, old},
         {QStringLiteral("3 notes were longer than %1 characters and were cut to that length.").arg(limit)}},
        {"full-length notes past the total are refused whole", pastTotal, Outcome::Failed, {}, {refused}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Run(QStringLiteral("UPDATE Players SET Notes = 'old'"));
        Test_Support::Messages().Clear();
        const QStringList before = Snapshot(QStringLiteral("Players"), QStringLiteral("PlayerIndex"));
        Write_Workbook(Path(), {c.Rows});
        EXPECT_EQ(User_Notes_Import::Import_User_Notes(Path()), c.Result);
        EXPECT_EQ(Texts(), c.Shown);
        if (c.Notes.isEmpty())
            EXPECT_EQ(Snapshot(QStringLiteral("Players"), QStringLiteral("PlayerIndex")), before);
        else
            EXPECT_EQ(Notes(), c.Notes);
    }
}

TEST_F(UserNotesImportTest, FailuresChangeNoNote)
{
    const QStringList before = Notes();
    EXPECT_EQ(User_Notes_Import::Import_User_Notes(File(QStringLiteral("User_Notes.xls"))),
              Outcome::Not_Found);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("File Not Found")});

    // A write refused part-way undoes the rows before it.
    Test_Support::Messages().Clear();
    Write_Workbook(Path(), {{Header(4),
                             {1001.0, QString(), QString(), QStringLiteral("first")},
                             {2002.0, QString(), QString(), QStringLiteral("boom")},
                             {0.0, QStringLiteral("Free, Fay"), QString(), QStringLiteral("after")}}});
    Fail_On(QStringLiteral("UPDATE"), QStringLiteral("Players"), QStringLiteral("NEW.Notes = 'boom'"));
    EXPECT_EQ(User_Notes_Import::Import_User_Notes(Path()), Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Main_Form.btnImportNotes.Action")});
    EXPECT_EQ(Notes(), before);

    // A file that is no workbook: the reader's message alone.
    Test_Support::Messages().Clear();
    const QString broken = File(QStringLiteral("User_Notes.xls"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a workbook");
    }
    EXPECT_EQ(User_Notes_Import::Import_User_Notes(broken), Outcome::Failed);
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(Notes(), before);
}

TEST_F(UserNotesImportTest, TheXlsWorkbookAndTheChoiceBetweenTheTwo)
{
    const QString folder = Folder();
    EXPECT_EQ(User_Notes_Import::Notes_Workbook(folder), QString());
    const QString xls = File(QStringLiteral("User_Notes.xls"));
    ASSERT_EQ(Io_Fixtures::Write_Xls(xls, QStringLiteral("s = wb.add_sheet('Notes')\n"
                                                         "s.write(0, 0, 'NBA_ID')\n"
                                                         "s.write(1, 0, 2002)\n"
                                                         "s.write(1, 3, 'from xls')\n")),
              QString());
    EXPECT_EQ(User_Notes_Import::Notes_Workbook(folder), xls);

    Write_Workbook(Path(), {{Header(4), {2002.0, QString(), QString(), QStringLiteral("from xlsx")}}});
    {
        QFile older(Path());
        ASSERT_TRUE(older.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(User_Notes_Import::Notes_Workbook(folder), xls) << "the one saved last";

    EXPECT_EQ(User_Notes_Import::Import_User_Notes(xls), Outcome::Done);
    EXPECT_EQ(Notes()[1], QStringLiteral("from xls"));
}

} // namespace
