// The player editor's scope bar in statistics mode: a click on a filter item
// to the grid refilled (with the detail, chart and painting that follow), on
// the factory player database with the sample league loaded. Each run starts
// from a private data folder holding fresh copies of the factory files; the
// clicks cycle through items of every group. Counters: median, 90th
// percentile and largest time of one click, and the rows of the last fill.
#include "bench_timing.h"
#include "bench_main.h"
#include "league_screen_load.h"
#include "counting_messages.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "app/variables_module.h"
#include "controls/list_box_editor.h"
#include "data/league_load.h"
#include "data/shipped_statistics.h"
#include "mainwindow/editor/editor_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Click {
    const char *Title;
    qint64 Tag;
    const char *Group;
};

// Statistics mode throughout: the position group never chooses "All Players".
const Click Clicks[] = {
    {"PG", 0, "position"},  {"NBA", 55, "nba"},  {"Owned", 1, "owner"}, {"All", 0, "owner"},
    {"G", 0, "position"},   {"East", 33, "nba"}, {"Dev", 3, "status"},  {"All", 0, "status"},
    {"F", 0, "position"},   {"West", 34, "nba"}, {"Avail", 2, "owner"}, {"All", 0, "owner"},
    {"CT", 0, "position"},  {"Pool", 39, "nba"}, {"Out", 4, "status"},  {"All", 0, "status"},
    {"All", 0, "position"}, {"NBA", 55, "nba"},  {"Pool", 39, "nba"},   {"SF", 0, "position"},
};

using Bench::Percentile;

void BM_EditorFilterClick(benchmark::State &state)
{
    Bench::Counting_Messages messages(2021);
    Ports::Registration<Messages::Service> messagesInstalled(messages);
    Bench::Plain_Display display;
    Ports::Registration<System_Sources::Screens> displayInstalled(display);
    Quellix_Screens screens;
    Ports::Registration<Main_Form_Screens> screensInstalled(screens);
    const QByteArray previous = qgetenv("QUELLIX_DATA_DIR");
    QTemporaryDir dir;
    qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
    std::string error; // outlives the run: the library may keep the pointer
    {
        App::Run_Opening_Sequence(App::Startup_Steps());
        const QString league =
            QDir(Setup_Module::Leagues_Folder()).filePath(Setup_Module::Sample_League_Name);
        if (!QFileInfo::exists(league) || !Bench::Load_Sample_League_On_Screen().isEmpty()) {
            state.SkipWithError("the sample league did not load");
        } else {
            Main_Form *form = Main_Form::Instance();
            form->resize(1400, 900);
            form->show();
            Editor_Screen::Load_EditorScopeBar_Owners();
            Global_Module::Position_Flag = 8;
            Editor_Screen::Run_Stats_SQL(1, Global_Module::Current_Year);
            QApplication::processEvents();
            std::vector<double> times;
            size_t next = 0;
            for (auto _ : state) {
                const Click &c = Clicks[next++ % std::size(Clicks)];
                const auto start = std::chrono::steady_clock::now();
                Editor_Screen::EditorScopeBar_SelectedItem(QString::fromLatin1(c.Title), QVariant(c.Tag),
                                                           QString::fromLatin1(c.Group));
                QApplication::processEvents();
                const double spent =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
                times.push_back(spent);
                state.SetIterationTime(spent / 1000.0);
                if (messages.Count > 0) {
                    error = "a click showed: " + messages.Last.toStdString();
                    state.SkipWithError(error.c_str());
                    break;
                }
            }
            if (!times.empty()) {
                state.counters["median_ms"] = Percentile(times, 0.5);
                state.counters["p90_ms"] = Percentile(times, 0.9);
                state.counters["max_ms"] = Percentile(times, 1.0);
                state.counters["rows"] =
                    double(form->Need<ListBoxEditor>(QStringLiteral("Player_Grid")).ListCount());
            }
            Main_Form::Destroy();
        }
        Variables_Module::BasketballDB.reset();
        Global_Module::SettingsDB.reset();
        Global_Module::Norvesk_Home_Folder.clear();
    }
    qputenv("QUELLIX_DATA_DIR", previous);
}
BENCHMARK(BM_EditorFilterClick)
    ->Iterations(Bench::Iterations(100))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
