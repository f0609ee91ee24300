// The rosters grid refilled on the sample league with every pick made (12
// teams of 13 players), the way the toolbar's rosters command and every
// change of the rosters refill it: the slot rows emptied, the budgets and
// money rows recomputed, every rostered player put into his slot, and the
// grid repainted. The main window is open on the offscreen platform with the
// rosters page shown.
// Counters: median and 90th percentile of one refill with its repaint, and
// the mean of the refill alone (fill_ms).
#include "bench_timing.h"
#include "bench_main.h"
#include "counting_messages.h"
#include "league_screen_load.h"
#include "sample_league.h"

#include "app/global_module.h"
#include "controls/list_box_roster.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtWidgets/QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int64_t Season = 2021;
constexpr int Refills = 200;

using Bench::Clock;
using Bench::Db;
using Bench::Milliseconds;
using Bench::Percentile;

// Every open pick takes the best player left, in a slot of its team's rows.
QString Make_Every_Pick()
{
    const bool made = Db().Execute(QStringLiteral(
        "UPDATE Rosters SET Keeper = 2, Salary = 1, "
        "Player_Index = (SELECT StatIndex FROM (SELECT StatIndex, ROW_NUMBER() OVER (ORDER BY Value DESC) AS "
        "N "
        "FROM bstats2021) WHERE N = Rosters.Overall), "
        "Slot = 7 + (SELECT COUNT(*) FROM Rosters AS R WHERE R.Owner = Rosters.Owner AND R.Overall < "
        "Rosters.Overall)"));
    if (!made)
        return QStringLiteral("the picks could not be made: ") + Db().ErrorMessage();
    if (Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0")).toLongLong() != 0)
        return QStringLiteral("picks were left open");
    return QString();
}

void BM_RosterFill(benchmark::State &state)
{
    Bench::Counting_Messages messages(Season);
    Quellix_Screens screens;
    Ports::Registration<Messages::Service> messagesInstalled(messages);
    Ports::Registration<Main_Form_Screens> screensInstalled(screens);
    Bench::Sample_League sample;
    std::string error; // outlives the run: the library may keep the pointer

    QString failure = Bench::Load_Sample_League_On_Screen();
    if (failure.isEmpty())
        failure = Make_Every_Pick();
    if (!failure.isEmpty() || messages.Count > 0) {
        error = failure.isEmpty() ? "opening the sample league showed: " + messages.Last.toStdString()
                                  : failure.toStdString();
        state.SkipWithError(error.c_str());
        return;
    }
    Global_Module::League_Info->Initializing = false;
    Main_Form *form = Main_Form::Instance();
    form->show();
    form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(1);
    ListBoxRoster &grid = Rosters_Screen::Grid();
    Rosters_Screen::Setup_Roster_Grid();
    grid.intValueColWidth = Rosters_Screen::Calc_Roster_Salary_Width(grid);
    QApplication::processEvents();

    std::vector<double> times;
    double fill = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Rosters_Screen::Roster_Clear_Grid(7, grid.ListCount() - 1);
        Rosters_Screen::Fill_Roster_Grid();
        const auto filled = Clock::now();
        grid.viewport()->repaint();
        const auto painted = Clock::now();
        fill += Milliseconds(start, filled);
        times.push_back(Milliseconds(start, painted));
        state.SetIterationTime(times.back() / 1000.0);
    }
    const int64_t shown = grid.CellTag(7, 2).toLongLong();
    if (messages.Count > 0) {
        error = "the refill showed: " + messages.Last.toStdString();
        state.SkipWithError(error.c_str());
    } else if (shown <= 0) {
        state.SkipWithError("the grid shows no player in team 1's first slot");
    }
    if (!times.empty()) {
        state.counters["median_ms"] = Percentile(times, 0.5);
        state.counters["p90_ms"] = Percentile(times, 0.9);
        state.counters["fill_ms"] = fill / double(times.size());
    }
    Main_Form::Destroy();
}
BENCHMARK(BM_RosterFill)
    ->Iterations(Bench::Iterations(Refills))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
