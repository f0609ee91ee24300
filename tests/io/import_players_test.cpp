// Player records: new players, blank or from an import row, with their five
// season rows, and deletion with the league's rows, each all or nothing.
#include "import_fixture.h"

#include "io/kvz_import_players.h"

#include <gtest/gtest.h>

using namespace Import_Fixture;

namespace {

// The database holds the six numbered players of Import_Test::Players. The helpers turn a stored
// player into short texts, so that one comparison covers many columns.
class PlayerRecordsTest : public Import_Test {
protected:
    // Takes the highest index to be the player just created. After a failed creation it would name
    // an older player, which is why the tests ASSERT success first.
    int64_t Newest() { return Value(QStringLiteral("SELECT MAX(PlayerIndex) FROM Players")).toLongLong(); }

    QString Player_Text(int64_t player)
    {
        // In SQL a NULL joined with || makes the whole text NULL, so one unset column fails the
        // comparison. Some columns run together without a separator: 31313131 is team 31 in the
        // four seasons 2017 to 2020, and the closing 0000 is NoImport, Status, R12 and LP.
        return Value(QStringLiteral(
                         "SELECT PlayerName || '|' || NBA2017 || NBA2018 || NBA2019 || NBA2020 || '|' || "
                         "NBA2021 || '|' || NBA_ID || '|' || Position || '|' || MPOS || '|' || ShortPOS "
                         "|| '|' || LeadPOS || ValuePOS || '|' || Age || '|' || substr(DOB, 1, 10) || "
                         "'|' || ADP || '|' || Experience || '|' || NoImport || Status || R12 || LP "
                         "FROM Players WHERE PlayerIndex = ?"),
                     {qint64(player)})
            .toString();
    }

    // The player's rows in the five season tables: "<GP> <MINUTES> <FGP> <PPG> <RANK>" or "none".
    QStringList Season_Rows(int64_t player)
    {
        QStringList rows;
        for (int season = 2017; season <= 2021; ++season) {
            // Value returns an invalid QVariant when the season table has no row of the player,
            // which becomes "none"; a row of zeros reads "0 0 0.0 0.0 0" instead.
            const QVariant row =
                Value(QStringLiteral("SELECT GP || ' ' || MINUTES || ' ' || FGP || ' ' || PPG || "
                                     "' ' || RANK FROM bstats%1 WHERE StatIndex = ?")
                          .arg(season),
                      {qint64(player)});
            rows << (row.isValid() ? row.toString() : QStringLiteral("none"));
        }
        return rows;
    }

    static KVZ_Import::Import_Row Imported(const QString &team, const QString &position)
    {
        // Cells 0 to 4 describe the player and the statistics start at cell 5, one place further
        // right than in the workbook, where they start at column 4.
        KVZ_Import::Import_Row row{QString(), QStringLiteral("1629029"), QStringLiteral("D'Rookie, Ray"),
                                   team, position};
        for (int cell = 5; cell < KVZ_Import::Import_Row_Cells; ++cell)
            row << QStringLiteral("0");
        row[6] = QStringLiteral("2507");  // MINUTES
        row[10] = QStringLiteral("45.6"); // FGP
        row[18] = QStringLiteral("25.7"); // PPG
        row[5] = QStringLiteral("61.9");  // GP, a whole number: cut toward zero
        return row;
    }
};

TEST_F(PlayerRecordsTest, NewPlayerHasFiveZeroSeasons)
{
    // Position 4 is stored as PF with 44 for LeadPOS and ValuePOS together, position 3 as SF with
    // 33.
    const struct {
        const char *Name;
        int64_t Team;
        int64_t Position;
        const char *Expected;
    } cases[] = {
        {"Newman,Pat", 5, 4, "Newman,Pat|31313131|5|-99|PF|PF||44|26|1955-10-10|999.0|-99|0000"},
        {"O'Neil,Sam", 31, 3, "O'Neil,Sam|31313131|31|-99|SF|SF||33|26|1955-10-10|999.0|-99|0000"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(Succeeded(KVZ_Import::Add_New_Player(QString::fromUtf8(c.Name), c.Team, c.Position)))
            << c.Name;
        EXPECT_EQ(Player_Text(Newest()), QString::fromUtf8(c.Expected));
        EXPECT_EQ(Season_Rows(Newest()), QStringList(5, QStringLiteral("0 0 0.0 0.0 0")));
    }
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(PlayerRecordsTest, ImportedPlayerTakesTheRowsStatisticsForTheSeason)
{
    ASSERT_TRUE(Succeeded(
        KVZ_Import::Add_New_Imported_Player(Imported(QStringLiteral("DAL"), QStringLiteral("PG SG")))));
    EXPECT_EQ(Player_Text(Newest()),
              QStringLiteral("D'Rookie, Ray|31313131|16|-99|PG SG|PG SG|12|33|26|1955-10-10|999.0|-99|0000"));
    // The row's figures land in 2021 alone, the last of the five; the four earlier seasons get
    // zeros. GP 61.9 is stored as 61.
    EXPECT_EQ(Season_Rows(Newest()),
              (QStringList{QStringLiteral("0 0 0.0 0.0 0"), QStringLiteral("0 0 0.0 0.0 0"),
                           QStringLiteral("0 0 0.0 0.0 0"), QStringLiteral("0 0 0.0 0.0 0"),
                           QStringLiteral("61 2507 45.6 25.7 0")}));
    // An unknown team code makes a free agent.
    ASSERT_TRUE(Succeeded(
        KVZ_Import::Add_New_Imported_Player(Imported(QStringLiteral("XYZ"), QStringLiteral("CT")))));
    EXPECT_TRUE(
        Player_Text(Newest()).startsWith(QStringLiteral("D'Rookie, Ray|31313131|31|-99|CT|CT|5|55|")));
    EXPECT_TRUE(Texts().isEmpty());
}

// Both ways of adding an imported player must refuse the same positions in the same words. The
// trailing space in "PG SG " is refused here, whereas the statistics import hands back its
// positions already trimmed.
TEST_F(PlayerRecordsTest, ImportedPositionsOutsideThePositionTableAddNobody)
{
    const QStringList before = Snapshot_All();
    for (const char *position : {"", "C", "XX", "PG/SG", "PGSG", "PG SG ", "PG,QQ"}) {
        SCOPED_TRACE(position);
        const KVZ_Import::Import_Row row = Imported(QStringLiteral("DAL"), QString::fromLatin1(position));
        const QString refused = QStringLiteral("The position \"") + QString::fromLatin1(position) +
                                QStringLiteral("\" of D'Rookie, Ray is not one of PG, SG, SF, PF and CT: the "
                                               "player was not added.");
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(KVZ_Import::Add_New_Imported_Player(row)));
        EXPECT_EQ(KVZ_Import::Add_Record_Player(row), 0);
        // One message from each of the two calls; clearing the log at the top of the loop keeps
        // the count at two for each position.
        EXPECT_EQ(Texts(), QStringList(2, refused));
        EXPECT_EQ(Snapshot_All(), before);
    }
    // Codes are read case-blind and may be parted by a comma.
    Test_Support::Messages().Clear();
    EXPECT_TRUE(Succeeded(
        KVZ_Import::Add_New_Imported_Player(Imported(QStringLiteral("DAL"), QStringLiteral("sf,PF")))));
    EXPECT_TRUE(Texts().isEmpty());
}

// A database error and a bad argument are told apart by the message: the first begins with "DB
// Error", the second with "Error".
TEST_F(PlayerRecordsTest, FailedCreationLeavesNothing)
{
    const QStringList before = Snapshot_All();
    // The condition 1 holds for each inserted row, so no 2021 season row can be written, and
    // whatever else a creation wrote must be undone.
    Fail_On(QStringLiteral("INSERT"), QStringLiteral("bstats2021"), QStringLiteral("1"));
    EXPECT_FALSE(Succeeded(KVZ_Import::Add_New_Player(QStringLiteral("Newman,Pat"), 5, 4)));
    EXPECT_FALSE(Succeeded(
        KVZ_Import::Add_New_Imported_Player(Imported(QStringLiteral("DAL"), QStringLiteral("PG")))));
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("DB Error in KVZ_Import.Add_New_Player"),
                                    QStringLiteral("DB Error in KVZ_Import.Add_New_Imported_Player")}));
    Test_Support::Messages().Clear();
    // These lie just outside the ranges, positions 1 to 5 and teams 1 to 31. They report no
    // database error although the trigger is still in place, so they are refused before the 2021
    // insert.
    for (const auto &[team, position] : {std::pair<int64_t, int64_t>{5, 0}, {5, 6}, {0, 3}, {32, 3}})
        EXPECT_FALSE(Succeeded(KVZ_Import::Add_New_Player(QStringLiteral("Newman,Pat"), team, position)));
    EXPECT_EQ(Texts(), QStringList(4, QStringLiteral("Error in KVZ_Import.Add_New_Player")));
    EXPECT_EQ(Snapshot_All(), before);
}

class DeletePlayerTest : public PlayerRecordsTest {
protected:
    void SetUp() override
    {
        PlayerRecordsTest::SetUp();
        // bstats2021 supplies the indexes, so each player with a row there gets one in the four
        // earlier seasons too.
        for (int season = 2017; season <= 2020; ++season)
            Run(QStringLiteral("INSERT INTO bstats%1 (StatIndex, GP) SELECT StatIndex, 10 FROM bstats2021")
                    .arg(season));
        for (int player : {2, 3}) {
            Run(QStringLiteral("INSERT INTO League_Flags (Player_Index, League_Flags) VALUES (?, 'I')"),
                {player});
            Run(QStringLiteral("INSERT INTO LP_List (Player_Index) VALUES (?)"), {player});
            Run(QStringLiteral("INSERT INTO Trade_Eval (PlayerIndex, Team) VALUES (?, 1)"), {player});
        }
        // Puts player 4 on a roster by taking over the row with the lowest MyRowID. He gets none
        // of the league rows given to players 2 and 3.
        Run(QStringLiteral(
            "UPDATE Rosters SET Player_Index = 4 WHERE MyRowID = (SELECT MIN(MyRowID) FROM Rosters)"));
    }

    // For player 2 or 3 the full count is 9: one row in Players, five seasons and three league
    // tables. Rosters is not counted.
    int Rows_Of(int64_t player)
    {
        int rows =
            Value(QStringLiteral("SELECT COUNT(*) FROM Players WHERE PlayerIndex = ?"), {qint64(player)})
                .toInt();
        for (int season = 2017; season <= 2021; ++season)
            rows += Value(QStringLiteral("SELECT COUNT(*) FROM bstats%1 WHERE StatIndex = ?").arg(season),
                          {qint64(player)})
                        .toInt();
        rows += Value(QStringLiteral("SELECT COUNT(*) FROM League_Flags WHERE Player_Index = ?"),
                      {qint64(player)})
                    .toInt();
        rows += Value(QStringLiteral("SELECT COUNT(*) FROM LP_List WHERE Player_Index = ?"), {qint64(player)})
                    .toInt();
        rows +=
            Value(QStringLiteral("SELECT COUNT(*) FROM Trade_Eval WHERE PlayerIndex = ?"), {qint64(player)})
                .toInt();
        return rows;
    }
};

TEST_F(DeletePlayerTest, PlayerGoesWithHisSeasonsAndLeagueRows)
{
    ASSERT_EQ(Rows_Of(2), 9);
    EXPECT_TRUE(Succeeded(KVZ_Import::Delete_Player(2)));
    EXPECT_EQ(Rows_Of(2), 0);
    // Player 3 was given the same rows as player 2, so a deletion that reached too far would show
    // here.
    EXPECT_EQ(Rows_Of(3), 9);
    // An index no player has: nothing to do, and done.
    const QStringList before = Snapshot_All();
    EXPECT_TRUE(Succeeded(KVZ_Import::Delete_Player(404)));
    EXPECT_EQ(Snapshot_All(), before);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(DeletePlayerTest, RosteredPlayerIsKept)
{
    const QStringList before = Snapshot_All();
    EXPECT_FALSE(Succeeded(KVZ_Import::Delete_Player(4)));
    EXPECT_EQ(Texts(),
              QStringList{QStringLiteral("Player 4 is on a roster of the league and cannot be deleted.")});
    EXPECT_EQ(Snapshot_All(), before);
}

// The league file's rows go first: when the player database then refuses,
// the player is still whole in it, and deleting him again finishes the work.
TEST_F(DeletePlayerTest, InterruptedDeletionIsCompletedByARerun)
{
    // A DELETE trigger sees just the OLD row. The condition spares the other players, so it is
    // this player's 2019 season that cannot go.
    const QString trigger =
        Fail_On(QStringLiteral("DELETE"), QStringLiteral("bstats2019"), QStringLiteral("OLD.StatIndex = 3"));
    EXPECT_FALSE(Succeeded(KVZ_Import::Delete_Player(3)));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in KVZ_Import.Delete_Player")});
    // This is 9 minus the three league rows, which are already gone; the player database kept its
    // part whole.
    EXPECT_EQ(Rows_Of(3), 6); // the player and his five seasons
    // The trigger lives in the temp schema, and with it still in place the second try would fail
    // the same way.
    Run(QStringLiteral("DROP TRIGGER temp.") + trigger);
    EXPECT_TRUE(Succeeded(KVZ_Import::Delete_Player(3)));
    EXPECT_EQ(Rows_Of(3), 0);
}

} // namespace
