// The statistics import on real data: the archive the first start puts in the
// Projections folder (the real 2020-21 totals), imported into the copy of the
// factory player database that the first start makes.
#include "support/test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "io/kvz_import_players.h"
#include "io/kvz_import_resolve.h"
#include "io/kvz_import_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(FactoryImportTest, ShippedArchiveImportsTheRealSeason)
{
    Test_Support::TempDataDir data;
    Test_Support::Start_Application();
    auto &db = Variables_Module::BasketballDB;
    db = std::make_unique<Db::Database>();
    ASSERT_TRUE(db->Open(Setup_Module::Player_Database_Path()));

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

    // 540 rows: 251 on the team the database holds for them; the others
    // changed teams (or come back after a season away) or are new.
    EXPECT_EQ(result.Matched, 251);
    EXPECT_EQ(result.Kept_Out, 0);
    ASSERT_EQ(result.Unmatched.size(), 289u);
    EXPECT_EQ(result.Unmatched.front()[2], QStringLiteral("Achiuwa, Precious"));
    int moved = 0, fresh = 0;
    for (const auto &row : result.Unmatched) {
        const int64_t team = Global_Module::NBA_Index.Value(row[3], 0);
        ASSERT_GE(team, 1) << row[2].toStdString();
        Db::RecordSet same =
            db->Query(QStringLiteral("SELECT NBA2021 FROM Players WHERE PlayerName = ?"), {row[2]});
        if (same.IsEmpty()) {
            ++fresh;
            continue;
        }
        ++moved;
        EXPECT_NE(same.Int(0), team) << row[2].toStdString();
    }
    EXPECT_EQ(moved, 195);
    EXPECT_EQ(fresh, 94);

    // Resolving as the user would: a traded player onto himself, one back
    // after a season away (he has no row for the season yet), and a rookie
    // added as a new player.
    const auto row_of = [&](const char *name) {
        for (const auto &row : result.Unmatched) {
            if (row[2] == QString::fromUtf8(name))
                return row;
        }
        return KVZ_Import::Import_Row{};
    };
    const auto season = [&](const char *name) {
        return db
            ->Query(QStringLiteral("SELECT NBA2021 || ' ' || GP || ' ' || PTS || ' ' || NBA_ID FROM Players "
                                   "LEFT JOIN bstats2021 ON StatIndex = PlayerIndex WHERE PlayerName = ?"),
                    {QString::fromUtf8(name)})
            .Text(0);
    };
    const struct {
        const char *Name;
        const char *Team_Before; // the candidate's team as offered
        const char *After;       // NBA2021, GP, PTS, NBA_ID
    } resolved[] = {
        {"Harden, James", "HOU", "10 44 1083 -99"},
        {"Wall, John", "FA", "19 40 823 -99"},
    };
    for (const auto &r : resolved) {
        const auto row = row_of(r.Name);
        int64_t chosen = 0;
        for (const auto &candidate : KVZ_Import::Select_Import_Player(row, false)) {
            if (candidate.PlayerName == QString::fromUtf8(r.Name)) {
                chosen = candidate.PlayerIndex;
                EXPECT_EQ(candidate.Team, QString::fromUtf8(r.Team_Before)) << r.Name;
            }
        }
        ASSERT_GT(chosen, 0) << r.Name;
        EXPECT_EQ(KVZ_Import::Resolve_Import_Stats(row, chosen), Outcome::Done) << r.Name;
        EXPECT_EQ(season(r.Name), QString::fromUtf8(r.After)) << r.Name;
    }
    EXPECT_TRUE(KVZ_Import::Add_New_Imported_Player(row_of("Achiuwa, Precious")));
    EXPECT_EQ(season("Achiuwa, Precious"), QStringLiteral("8 61 304 -99"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

} // namespace
