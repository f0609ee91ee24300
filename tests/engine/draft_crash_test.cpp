// Drafting killed at random moments: a child process drafts into a copy of the
// sample league through Draft_Player and is killed with SIGKILL; the league
// load must then open the file with every pick the child acknowledged, none
// half done, and SQLite's integrity check passing.
#include "app/data_folder_lock.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "engine/draft_module.h"
#include "support/child_process.h"
#include "support/test_support.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

const QString Sample = QStringLiteral("Sample");

// The child: opens the sample league of the data folder it is given with the
// league load, says "ready", then drafts new players and moves drafted ones to
// other teams at random until every team is full. Before each pick it says
// "try <player> <team>", and after a pick Draft_Player acknowledged
// "ok <player> <team>".
int Draft_Until_Killed(const QStringList &arguments)
{
    qputenv("QUELLIX_DATA_DIR", arguments.value(0).toUtf8());
    Test_Support::Start_Application();
    if (!Succeeded(Setup_Module::Open_League(Sample))) {
        Test_Support::Tell_Parent(QStringLiteral("refused ") +
                                  Test_Support::Messages().Texts.join(QLatin1Char('|')));
        return 3;
    }
    Db::Database &db = *Variables_Module::BasketballDB;
    std::vector<std::pair<int64_t, QString>> players;
    Db::RecordSet rows = db.Query(QStringLiteral("SELECT PlayerIndex, Position FROM Players"));
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        players.emplace_back(rows.Int(0), rows.Text(1));
    std::map<int64_t, int64_t> owner_of;
    Db::RecordSet picks =
        db.Query(QStringLiteral("SELECT Player_Index, Owner FROM Rosters WHERE Player_Index > 0"));
    for (picks.MoveFirst(); !picks.AtEnd(); picks.MoveNext())
        owner_of[picks.Int(0)] = picks.Int(1);

    LeagueClass &league = *Global_Module::League_Info;
    std::mt19937 dice(arguments.value(1).toUInt());
    Test_Support::Tell_Parent(QStringLiteral("ready"));
    for (int misses = 0; misses < 400;) {
        const auto &[player, position] = players[dice() % players.size()];
        const int64_t team = 1 + int64_t(dice() % uint32_t(league.Number_Teams));
        // A quarter of the work moves a drafted player; the rest drafts new ones.
        const bool move = dice() % 4 == 0;
        const auto held = owner_of.find(player);
        if (move != (held != owner_of.end()) || (move && held->second == team)) {
            ++misses;
            continue;
        }
        const int64_t slot = Draft_Module::Find_Roster_Slot(position, team, player);
        if (slot < 0) {
            ++misses;
            continue;
        }
        Test_Support::Tell_Parent(QStringLiteral("try %1 %2").arg(player).arg(team));
        const float salary = float(1 + dice() % 40);
        if (!Succeeded(Draft_Module::Draft_Player(
                {.Player = player, .Team = team, .Salary = salary, .Slot = slot, .Overall = 0}))) {
            Test_Support::Tell_Parent(QStringLiteral("no %1 %2").arg(player).arg(team));
            ++misses;
            continue;
        }
        owner_of[player] = team;
        Test_Support::Tell_Parent(QStringLiteral("ok %1 %2").arg(player).arg(team));
        misses = 0;
    }
    Test_Support::Tell_Parent(QStringLiteral("full"));
    return 0;
}

const Test_Support::Child_Registration drafter("drafter", Draft_Until_Killed);

// What one child said before it died.
struct Child_Report {
    bool Ready = false;
    bool Full = false;
    QString Refused;
    std::vector<std::pair<int64_t, int64_t>> Acknowledged; // player, team, in order
    std::optional<std::pair<int64_t, int64_t>> In_Flight;  // tried, not answered
};

Child_Report Read_Report(const QByteArray &output)
{
    Child_Report report;
    // A line cut by the kill has no end yet and says nothing.
    const QList<QByteArray> lines = output.left(output.lastIndexOf('\n') + 1).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray what = words.value(0);
        const std::pair<int64_t, int64_t> pick{words.value(1).toLongLong(), words.value(2).toLongLong()};
        if (what == "ready") {
            report.Ready = true;
        } else if (what == "full") {
            report.Full = true;
        } else if (what == "refused") {
            report.Refused = QString::fromUtf8(line);
        } else if (what == "try") {
            report.In_Flight = pick;
        } else if (what == "ok") {
            report.Acknowledged.push_back(pick);
            report.In_Flight.reset();
        } else if (what == "no") {
            report.In_Flight.reset();
        }
    }
    return report;
}

class DraftCrashTest : public ::testing::Test {
protected:
    Test_Support::TempDataDir data;
};

TEST_F(DraftCrashTest, AKilledDraftReopensWithEveryAcknowledgedPickWhole)
{
    Test_Support::Start_Application();
    // Each child takes the data folder as the program does; this process
    // reads the folder only between them.
    Data_Folder_Lock::Release();
    const QString league_file =
        QDir(Setup_Module::Leagues_Folder()).filePath(Setup_Module::Sample_League_Name);
    ASSERT_TRUE(QFileInfo(league_file).isFile());

    // A few dozen kills; on a slow machine the rounds stop at 45 s, with two
    // dozen at least.
    constexpr int Rounds = 36;
    constexpr int Fewest_Rounds = 24;
    QElapsedTimer clock;
    clock.start();
    std::mt19937 dice(30);
    std::map<int64_t, int64_t> expected; // player -> team, as acknowledged
    int kills = 0, early_kills = 0, reopen_failures = 0, lost = 0, half_done = 0, acknowledged = 0;
    int64_t open_picks = 0;
    int round = 0;
    for (; round < Rounds && (round < Fewest_Rounds || clock.elapsed() < 45000); ++round) {
        SCOPED_TRACE(round);
        // A nearly full league starts again from the factory's copy.
        if (round > 0 && open_picks < 24) {
            ASSERT_TRUE(Succeeded(Setup_Module::Remove_League_File(league_file)));
            ASSERT_TRUE(Succeeded(Setup_Module::Copy_Factory_File(Setup_Module::Sample_League_Name,
                                                                  Setup_Module::Leagues_Folder())));
            expected.clear();
        }

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel); // its complaints reach the log
        child.start(
            Test_Support::Test_Program(),
            Test_Support::Child_Arguments(QStringLiteral("drafter"), {data.Path(), QString::number(dice())}));
        ASSERT_TRUE(child.waitForStarted());
        // One kill in six falls anywhere in the child's start and league load;
        // the others while it drafts.
        const bool early = dice() % 6 == 0;
        QByteArray output;
        if (early) {
            QThread::msleep(dice() % 600);
        } else {
            QElapsedTimer waited;
            waited.start();
            while (!output.contains("ready\n") && child.state() == QProcess::Running &&
                   waited.elapsed() < 30000) {
                child.waitForReadyRead(50);
                output += child.readAllStandardOutput();
            }
            QThread::msleep(dice() % 120);
        }
        if (child.state() == QProcess::Running) {
            child.kill(); // SIGKILL
            ++kills;
            early_kills += early ? 1 : 0;
        }
        child.waitForFinished(30000);
        output += child.readAllStandardOutput();
        const Child_Report report = Read_Report(output);
        if (!report.Refused.isEmpty()) {
            ADD_FAILURE() << "the child's own load was refused: " << report.Refused.toStdString();
            ++reopen_failures;
        }
        for (const auto &[player, team] : report.Acknowledged)
            expected[player] = team;
        acknowledged += int(report.Acknowledged.size());

        Test_Support::Messages().Clear();
        if (!Succeeded(Setup_Module::Open_League(Sample))) {
            ADD_FAILURE() << "reopen refused: "
                          << Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString();
            ++reopen_failures;
            break;
        }
        Db::Database &db = *Variables_Module::BasketballDB;
        EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA LeagueDB.integrity_check")).toString(),
                  QStringLiteral("ok"));
        EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA main.integrity_check")).toString(), QStringLiteral("ok"));

        std::map<int64_t, std::vector<int64_t>> holders; // player -> teams whose picks hold him
        Db::RecordSet rows = db.Query(
            QStringLiteral("SELECT Player_Index, Owner, Slot, Pick FROM Rosters WHERE Player_Index <> 0"));
        for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
            holders[rows.Int(0)].push_back(rows.Int(1));
            // A pick is written by one statement: every drafting column or none.
            if (rows.Int(2) <= 0 || rows.Int(3) <= 0)
                ++half_done;
        }
        open_picks =
            db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0")).toLongLong();
        if (report.Full)
            open_picks = 0;

        auto teams_of = [&holders](int64_t player) {
            const auto found = holders.find(player);
            return found == holders.end() ? std::vector<int64_t>() : found->second;
        };
        // The pick in flight when the child died may be kept or not, whole.
        if (report.In_Flight) {
            const auto &[player, team] = *report.In_Flight;
            if (teams_of(player) == std::vector<int64_t>{team})
                expected[player] = team;
        }
        for (const auto &[player, teams] : holders) {
            if (teams.size() > 1)
                ++half_done; // a move that kept the old pick beside the new one
            else if (!expected.count(player))
                ADD_FAILURE() << "player " << player << " was never drafted";
        }
        for (const auto &[player, team] : expected) {
            if (teams_of(player) != std::vector<int64_t>{team}) {
                ADD_FAILURE() << "player " << player << " acknowledged for team " << team << " is lost";
                ++lost;
            }
        }
        Variables_Module::BasketballDB.reset(); // the program ends; the next child starts afresh
    }
    std::printf("[ crash    ] %d kills (%d during start-up or load), %d reopen failures, %d lost picks, "
                "%d picks half done, %d picks acknowledged\n",
                kills, early_kills, reopen_failures, lost, half_done, acknowledged);
    EXPECT_GE(kills, round * 3 / 4) << "most children must die by the kill, not end by themselves";
    EXPECT_GT(acknowledged, 0);
    EXPECT_EQ(reopen_failures, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(half_done, 0);
}

} // namespace
