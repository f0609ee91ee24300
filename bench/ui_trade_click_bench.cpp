// Clicks on the trade screen's team grids, on the sample league with every
// pick made (12 teams of 13 players) and the standings after the trade on.
// Each click puts a player into the proposed trade or takes him out, and is
// followed by what the screen does after every click: both team grids, the
// comparison, the owners after the trade, the league totals and standings
// recomputed and the standings grid filled. The main window is open on the
// offscreen platform on a 1440 by 900 display.
//
// The clicks walk the first eight players of each team grid in turn, left
// then right: the first pass puts them into the trade, the second takes them
// out, and so on. Timed: from the press to the grids repainted.
// Counters: median, 90th percentile and largest time of one click, and the
// mean of the click's handling alone (click_ms) and of the repaint (paint_ms).
#include "bench_timing.h"
#include "bench_main.h"
#include "sample_league.h"

#include "app/program_settings_class.h"
#include "controls/list_box_trade.h"
#include "data/league_class.h"
#include "engine/draft_module.h"
#include "engine/trade_eval.h"
#include "engine/value_module.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"
#include "mainwindow/trade/trade_screen.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int64_t Season = 2021;
constexpr int Picks = 12 * 13;
constexpr int Clicks = 64;

using Bench::Clock;
using Bench::Db;
using Bench::Milliseconds;
using Bench::Percentile;

// One display of 1440 by 900 pixels.
class Desk_Display final : public System_Sources::Screens {
public:
    double Scale_Factor() override { return 1.0; }
    QVector<QRect> Screen_Rects() override { return {QRect(0, 0, 1440, 900)}; }
    QVector<QRect> Available_Rects() override { return {QRect(0, 0, 1440, 900)}; }
};

// Every open pick, in overall order, takes the best player still free at
// the minimum bid. Empty when all went in, else what went wrong.
QString Make_Every_Pick()
{
    LeagueClass &league = *Global_Module::League_Info;
    for (int pick = 0; pick < Picks; ++pick) {
        const Db::RecordSet turn = Db().Query(
            QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = 0 ORDER BY Overall ASC LIMIT 1"));
        const Db::RecordSet best = Db().Query(
            QStringLiteral("SELECT PlayerIndex, Position FROM Players INNER JOIN bstats2021 ON "
                           "Players.PlayerIndex = bstats2021.StatIndex WHERE PlayerIndex NOT IN (SELECT "
                           "Player_Index FROM Rosters) ORDER BY Value DESC, StatIndex LIMIT 1"));
        if (turn.IsEmpty() || best.IsEmpty())
            return QStringLiteral("no pick or no player left at pick %1").arg(pick + 1);
        const int64_t team = turn.Int(QStringLiteral("Owner"));
        const int64_t player = best.Int(QStringLiteral("PlayerIndex"));
        const QString position = best.Text(QStringLiteral("Position"));
        league.Selected_Team = team;
        league.Selected_Index = player;
        league.Selected_Position = position;
        league.Selected_Salary = float(league.Bid_Minimum);
        const int64_t slot = Draft_Module::Find_Roster_Slot(position, team, player);
        if (!Succeeded(Draft_Module::Draft_Player({.Player = player,
                                                   .Team = team,
                                                   .Salary = league.Selected_Salary,
                                                   .Slot = slot,
                                                   .Overall = 0})))
            return QStringLiteral("player %1 was not drafted").arg(player);
    }
    return QString();
}

void BM_TradeClick(benchmark::State &state)
{
    Bench::Counting_Messages messages(Season);
    Ports::Registration<Messages::Service> messagesInstalled(messages);
    Bench::Sample_League sample;
    Desk_Display display;
    Ports::Registration<System_Sources::Screens> displayInstalled(display);
    Quellix_Screens screens;
    Ports::Registration<Main_Form_Screens> screensInstalled(screens);
    std::string error; // outlives the run: the library may keep the pointer

    QString failure = sample.Open();
    if (failure.isEmpty()) {
        Global_Module::League_Info->Initializing = false;
        failure = Make_Every_Pick();
    }
    if (!failure.isEmpty() || messages.Count > 0) {
        error = failure.isEmpty() ? "opening the sample league showed: " + messages.Last.toStdString()
                                  : failure.toStdString();
        state.SkipWithError(error.c_str());
        return;
    }
    Main_Form *form = Main_Form::Instance();
    form->resize(1440, 860);
    form->show();
    ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
    settings.Trade_Standings = true;
    form->mainToolBar_Action(QStringLiteral("ToolTrade"));
    QApplication::processEvents();

    std::vector<double> times;
    double click = 0;
    double paint = 0;
    for (auto _ : state) {
        const int n = int(times.size());
        const int side = n % 2;
        const int row = 1 + (n / 2) % 8;
        ListBoxTrade &grid = Trade_Screen::Team_Grid(side);
        const QPointF at = grid.CellRect(row, 5).center();
        QWidget *view = grid.viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        const int64_t before = Db().Scalar(QStringLiteral("SELECT Count(*) FROM Trade_Eval")).toLongLong();
        const auto start = Clock::now();
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &release);
        const auto handled = Clock::now();
        // The repaints the refresh asked for.
        QApplication::processEvents();
        const auto painted = Clock::now();
        const int64_t after = Db().Scalar(QStringLiteral("SELECT Count(*) FROM Trade_Eval")).toLongLong();
        if (after == before || messages.Count > 0) {
            error = "click " + std::to_string(n + 1) + " changed nothing: " + messages.Last.toStdString();
            state.SkipWithError(error.c_str());
            break;
        }
        click += Milliseconds(start, handled);
        paint += Milliseconds(handled, painted);
        times.push_back(Milliseconds(start, painted));
        state.SetIterationTime(times.back() / 1000.0);
    }
    if (!times.empty()) {
        state.counters["median_ms"] = Percentile(times, 0.5);
        state.counters["p90_ms"] = Percentile(times, 0.9);
        state.counters["max_ms"] = Percentile(times, 1.0);
        state.counters["click_ms"] = click / double(times.size());
        state.counters["paint_ms"] = paint / double(times.size());
    }
    Main_Form::Destroy();
}
BENCHMARK(BM_TradeClick)->Iterations(Clicks)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
