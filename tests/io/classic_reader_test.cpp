/*
 * Exercises the Classic_Files reader in two ways: on a real .mdb fixture opened with Open_Mdb, and
 * on Classic_Rows built in memory. Scan turns a table into a row set with a cursor, and the field
 * reads answer for the row that cursor stands on, so the order of Find, Move_Next and reads
 * matters in each test. Failures are expected as Classic_Error, whether the cause is a bad file, a
 * missing table or column, a wrong type or a read past the end.
 */
#include "io/classic_source.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Classic_Files::Classic_Error;
using Classic_Files::Classic_Rows;

QString Fixture()
{
    return QStringLiteral(QUELLIX_IO_TEST_DIR "/fixtures/DateTestDatabase.mdb");
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ClassicReaderTest, ReadsTheTablesAndEveryKindOfColumnWithoutWritingTheFile)
{
    // The bytes are taken before opening and compared after the inner block has destroyed the
    // source, so a write made on closing would show as well.
    const QByteArray before = Bytes(Fixture());
    {
        auto source = Classic_Files::Open_Mdb(Fixture());
        EXPECT_EQ(source->Tables(), QStringList{"DateTest"});
        Classic_Rows rows = source->Scan(QStringLiteral("datetest")); // table names case-blind
        EXPECT_EQ(rows.Columns(),
                  (QStringList{"IDCol", "DateTimeCol", "DateCol", "TimeCol", "LongTextCol", "ShortTextCol"}));
        ASSERT_EQ(rows.Row_Count(), 6);
        EXPECT_EQ(rows.Field(QStringLiteral("IDCol")).typeId(), QMetaType::LongLong);
        EXPECT_EQ(rows.Int(QStringLiteral("idcol")), 1);
        EXPECT_EQ(rows.Field(QStringLiteral("DateTimeCol")).toDateTime(),
                  QDateTime(QDate(2021, 12, 2), QTime(0, 0)));
        EXPECT_EQ(rows.Text(QStringLiteral("ShortTextCol")), QStringLiteral("Hello"));
        // Leaves the cursor on the sixth and last row, which is why a single Move_Next below
        // reaches the end.
        ASSERT_TRUE(rows.Find(QStringLiteral("IDCol"), 6));
        EXPECT_EQ(rows.Text(QStringLiteral("LongTextCol")), QStringLiteral("New line\r\nin field")); // a memo
        EXPECT_EQ(rows.Text(QStringLiteral("ShortTextCol")), QStringLiteral("No new line"));
        // A text is no number.
        EXPECT_THROW(rows.Int(QStringLiteral("ShortTextCol")), Classic_Error);
        EXPECT_THROW(rows.Field(QStringLiteral("NoSuchColumn")), Classic_Error);
        rows.Move_Next();
        EXPECT_TRUE(rows.Eof());
        EXPECT_THROW(rows.Field(QStringLiteral("IDCol")), Classic_Error);
        EXPECT_THROW(source->Scan(QStringLiteral("Rosters")), Classic_Error);
    }
    EXPECT_EQ(Bytes(Fixture()), before);
}

TEST(ClassicReaderTest, ADamagedCopyIsRefused)
{
    QTemporaryDir folder;
    const QByteArray whole = Bytes(Fixture());
    // An empty read would turn the three damaged cases into the same empty file.
    ASSERT_FALSE(whole.isEmpty());
    const struct {
        const char *Name;
        QByteArray Bytes;
    } cases[] = {
        {"garbage.mdb", QByteArray(whole.size(), 'x')},
        {"header only.mdb", whole.left(4096)},
        {"empty.mdb", QByteArray()},
    };
    for (const auto &c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.Name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        // Closing flushes the buffered bytes, so Open_Mdb sees the complete damaged copy.
        file.close();
        // Opening and scanning share one block because the damage may show at either step.
        EXPECT_THROW(
            {
                auto source = Classic_Files::Open_Mdb(path);
                source->Scan(QStringLiteral("DateTest"));
            },
            Classic_Error)
            << c.Name;
    }
    EXPECT_THROW(Classic_Files::Open_Mdb(folder.filePath(QStringLiteral("missing.mdb"))), Classic_Error);
}

// The queries the classic import runs, on rows of its own.
TEST(ClassicRowsTest, FilterOrderCountAndFindAnswerAsTheClassicQueriesDo)
{
    Classic_Rows rosters({"Overall", "Player_Index", "Slot", "Owner"},
                         {{3, 12, 7, 1}, {1, 0, 0, 2}, {2, 15, 7, 1}, {4, QVariant(), 8, 1}, {5, 9, 8, 2}});
    // Player_Index 0 and null both drop out, leaving Overall 3, 2 and 5, which the ordering turns
    // into 2, 3, 5.
    Classic_Rows picked =
        rosters.Where_Greater(QStringLiteral("Player_Index"), 0).Ordered_By(QStringLiteral("Overall"));
    QList<int64_t> order;
    for (; !picked.Eof(); picked.Move_Next())
        order << picked.Int(QStringLiteral("Overall"));
    EXPECT_EQ(order, (QList<int64_t>{2, 3, 5})); // a null player is no player
    EXPECT_EQ(rosters.Count_Where(QStringLiteral("Slot"), 7, QStringLiteral("Owner"), 1), 2);
    EXPECT_EQ(rosters.Count_Where(QStringLiteral("Slot"), 8, QStringLiteral("Owner"), 2), 1);
    EXPECT_TRUE(rosters.Find(QStringLiteral("Player_Index"), 9));
    EXPECT_EQ(rosters.Int(QStringLiteral("Overall")), 5);
    // A failed search leaves the cursor at the end. The next one looks for 12, held by the very
    // first row, so it succeeds only by starting over.
    EXPECT_FALSE(rosters.Find(QStringLiteral("Player_Index"), 99));
    EXPECT_TRUE(rosters.Eof());
    EXPECT_TRUE(rosters.Find(QStringLiteral("Player_Index"), 12)); // searched from the top again
    EXPECT_EQ(rosters.Int(QStringLiteral("Overall")), 3);
}

} // namespace
