// The statistics import on real data: the archive the first start puts in the
// Projections folder (the real 2020-21 totals), imported into the copy of the
// factory player database that the first start makes.
#include "support/test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "engine/position_eligibility.h"
#include "io/kvz_import_players.h"
#include "io/kvz_import_resolve.h"
#include "io/kvz_import_stats.h"
#include "io/workbook.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

// The players of a season in the source statistics who played none of the
// seasons before it.
int Players_New_In(int season)
{
    QFile csv(QStringLiteral(QUELLIX_DATA_CSV));
    if (!csv.open(QIODevice::ReadOnly))
        return -1;
    QSet<QString> before, current;
    csv.readLine(); // the header
    while (!csv.atEnd()) {
        const QList<QByteArray> fields = csv.readLine().split(',');
        if (fields.size() < 2)
            continue;
        const int year = fields[0].toInt();
        const QString player = QString::fromUtf8(fields[1]);
        if (year == season)
            current.insert(player);
        else if (year < season)
            before.insert(player);
    }
    return int((current - before).size());
}

TEST(FactoryImportTest, ShippedArchiveImportsTheRealSeason)
{
    Test_Support::TempDataDir data;
    Test_Support::Start_Application();
    auto &db = Variables_Module::BasketballDB;
    db = std::make_unique<Db::Database>();
    ASSERT_TRUE(db->Open(Setup_Module::Player_Database_Path()));
    const auto identifiers = [&] {
        std::map<int64_t, int64_t> ids;
        for (Db::RecordSet rows = db->Query(QStringLiteral("SELECT PlayerIndex, NBA_ID FROM Players"));
             !rows.AtEnd(); rows.MoveNext())
            ids[rows.Int(0)] = rows.Int(1);
        return ids;
    };
    const std::map<int64_t, int64_t> shipped = identifiers();

    const auto result = KVZ_Import::Import_Stats(Setup_Module::Projections_Archive_Name);
    ASSERT_EQ(result.Result, Outcome::Done)
        << Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString()
        << db->ErrorMessage().toStdString();
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // Players of the 2020-21 totals: games, minutes, points, rebounds,
    // assists, field goals tried and made. The accented Šarić is the
    // workbook's last row.
    const struct {
        const char *Name;
        int GP, MINUTES, PTS, REB, AST, FGA, FGM;
    } players[] = {
        {"Dončić, Luka", 66, 2262, 1830, 527, 567, 1351, 647},
        {"Jokić, Nikola", 72, 2488, 1898, 780, 599, 1293, 732},
        {"Šarić, Dario", 50, 871, 437, 190, 65, 342, 153},
        {"Curry, Stephen", 63, 2152, 2015, 345, 363, 1365, 658},
        {"Russell, D'Angelo", 42, 1196, 796, 111, 244, 652, 281},
        {"Valančiūnas, Jonas", 62, 1755, 1058, 776, 112, 743, 440},
        {"Hardaway Jr., Tim", 70, 1985, 1163, 229, 126, 911, 407},
        {"Zubac, Ivica", 72, 1609, 650, 519, 90, 394, 257},
        {"Porziņģis, Kristaps", 43, 1327, 865, 381, 68, 683, 325},
        {"James, LeBron", 45, 1504, 1126, 346, 350, 823, 422},
    };
    for (const auto &p : players) {
        Db::RecordSet row = db->Query(
            QStringLiteral(
                "SELECT GP, MINUTES, PTS, REB, AST, FGA, FGM, FGP, DBL2 FROM bstats2021 JOIN Players ON "
                "StatIndex = PlayerIndex WHERE PlayerName = ?"),
            {QString::fromUtf8(p.Name)});
        ASSERT_EQ(row.RowCount(), 1) << p.Name;
        EXPECT_EQ(row.Int(0), p.GP) << p.Name;
        EXPECT_EQ(row.Int(1), p.MINUTES) << p.Name;
        EXPECT_EQ(row.Int(2), p.PTS) << p.Name;
        EXPECT_EQ(row.Int(3), p.REB) << p.Name;
        EXPECT_EQ(row.Int(4), p.AST) << p.Name;
        EXPECT_EQ(row.Int(5), p.FGA) << p.Name;
        EXPECT_EQ(row.Int(6), p.FGM) << p.Name;
        EXPECT_NEAR(row.Double(7), double(p.FGM) / p.FGA, 1e-12) << p.Name;
    }

    // Every returning player is matched by name and team, traded ones too:
    // only those new in 2020-21 are left, counted here from the source data.
    const int newcomers = Players_New_In(2021);
    ASSERT_GT(newcomers, 0);
    EXPECT_EQ(result.Matched, 540 - newcomers);
    EXPECT_EQ(result.Kept_Out, 0);
    ASSERT_EQ(int(result.Unmatched.size()), newcomers);
    EXPECT_EQ(result.Unmatched.front()[2], QStringLiteral("Achiuwa, Precious"));
    for (const auto &row : result.Unmatched) {
        EXPECT_TRUE(
            db->Query(QStringLiteral("SELECT 1 FROM Players WHERE PlayerName = ?"), {row[2]}).IsEmpty())
            << row[2].toStdString() << " is no newcomer";
    }

    // Every newcomer's position is one the position table holds.
    for (const auto &row : result.Unmatched)
        EXPECT_TRUE(Global_Module::Is_Known_Position(row[4]))
            << row[2].toStdString() << ": " << row[4].toStdString();

    const auto row_of = [&](const char *name) {
        for (const auto &row : result.Unmatched) {
            if (row[2] == QString::fromUtf8(name))
                return row;
        }
        return KVZ_Import::Import_Row{};
    };
    const auto season = [&](const char *name) {
        return db
            ->Query(QStringLiteral("SELECT NBA2021 || ' ' || GP || ' ' || PTS FROM Players "
                                   "LEFT JOIN bstats2021 ON StatIndex = PlayerIndex WHERE PlayerName = ?"),
                    {QString::fromUtf8(name)})
            .Text(0);
    };
    // A traded player and one back after a season away are matched with no
    // hand resolution, keeping the identifiers shipped; a rookie is added as
    // a new player, without one.
    EXPECT_EQ(season("Harden, James"), QStringLiteral("10 44 1083"));
    EXPECT_EQ(season("Wall, John"), QStringLiteral("19 40 823"));
    EXPECT_EQ(identifiers(), shipped);
    EXPECT_TRUE(Succeeded(KVZ_Import::Add_New_Imported_Player(row_of("Achiuwa, Precious"))));
    EXPECT_EQ(season("Achiuwa, Precious"), QStringLiteral("8 61 304"));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT NBA_ID FROM Players WHERE PlayerName = 'Achiuwa, Precious'"))
                  .toLongLong(),
              -99);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// The factory files give every player one NBA identifier, the same in the
// player database and in the projections workbook and never another
// player's, so that the next season finds a player who changed teams. It is
// made from his name alone: the files of another season, or of the next
// build, give him the same one. The numbers pinned here were shipped and must
// never change.
TEST(FactoryImportTest, EveryShippedPlayerHasOneIdentifierInTheDatabaseAndTheWorkbook)
{
    const QDir resources(Utility_Functions::Resources_Path());
    Db::Database db;
    ASSERT_TRUE(
        db.Open(resources.filePath(Setup_Module::Player_Database_Name), Db::Database::Mode::ReadOnly));
    QHash<QString, qint64> byName;
    QSet<qint64> taken;
    for (Db::RecordSet rows = db.Query(QStringLiteral("SELECT PlayerName, NBA_ID FROM Players"));
         !rows.AtEnd(); rows.MoveNext()) {
        const qint64 id = rows.Int(1);
        EXPECT_GT(id, 0) << rows.Text(0).toStdString();
        EXPECT_FALSE(taken.contains(id)) << rows.Text(0).toStdString() << " shares " << id;
        taken.insert(id);
        byName.insert(rows.Text(0), id);
    }
    ASSERT_GT(byName.size(), 800);
    EXPECT_EQ(byName.value(QStringLiteral("Westbrook, Russell")), 7256999);
    EXPECT_EQ(byName.value(QStringLiteral("James, LeBron")), 5006715);

    Workbook book;
    ASSERT_TRUE(book.Load(resources.filePath(QStringLiteral("NBA_Projections_2021.xlsx"))))
        << book.Error_Message().toStdString();
    const Workbook::Sheet &sheet = book.Sheets().front();
    ASSERT_EQ(sheet.Text(0, 0), QStringLiteral("NBA ID"));
    int returning = 0, newcomers = 0;
    for (const int row : sheet.Rows()) {
        if (row == 0)
            continue;
        const QString name = sheet.Text(row, 1);
        const qint64 id = qint64(sheet.Read_Number(row, 0));
        if (byName.contains(name)) {
            EXPECT_EQ(id, byName.value(name)) << name.toStdString();
            ++returning;
            continue;
        }
        EXPECT_GT(id, 0) << name.toStdString();
        EXPECT_FALSE(taken.contains(id)) << name.toStdString() << " shares " << id;
        taken.insert(id);
        ++newcomers;
    }
    EXPECT_EQ(newcomers, Players_New_In(2021));
    EXPECT_EQ(returning + newcomers, 540);
}

} // namespace
