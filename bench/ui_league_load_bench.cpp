// A league load as the user starts it from the league screen: the sample
// league opened beside the factory player database, its five seasons valued,
// every built screen set up and the player editor brought to the front. Run
// on the offscreen platform in a fresh data folder.
#include "bench_main.h"
#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/shared_state.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "mainwindow/league/league_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {

// The load's notices (the factory statistics not yet replaced) would stop a
// modal box; here they are only counted.
class Quiet_Messages final : public Messages::Service {
public:
    void Show(const QString &, const QString &, Messages::Icon) override { ++Shown; }
    int64_t Ask(const Messages::Question &) override { return Messages::AnswerCancel; }
    int64_t Shown = 0;
};

void BM_Load_Sample_League(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
    Quiet_Messages messages;
    Ports::Registration<Messages::Service> quiet(messages);
    App::Run_Opening_Sequence(App::Startup_Steps());
    Quellix_Screens screens;
    Ports::Registration<Main_Form_Screens> installed(screens);
    Main_Form *form = Main_Form::Instance();
    auto &list = form->Need<ListBox>(QStringLiteral("League_List"));
    int row = -1;
    for (int r = 0; r < list.ListCount(); ++r)
        if (list.Cell(r, 0) == QLatin1String("Sample"))
            row = r;
    if (row < 0) {
        state.SkipWithError("no sample league listed");
        Main_Form::Destroy();
        Shared_State::Reset_All();
        return;
    }
    for (auto _ : state) {
        list.SetListIndex(row);
        // Not the league in use, so that it loads again.
        Global_Module::League_Info->League_Name.clear();
        League_Screen::Load_Selected_League();
        if (!Setup_Module::League_Loaded()) {
            state.SkipWithError("the sample league did not load");
            break;
        }
    }
    state.counters["messages"] = double(messages.Shown);
    Main_Form::Destroy();
    // The next repetition starts as a fresh run of the program.
    Shared_State::Reset_All();
}
BENCHMARK(BM_Load_Sample_League)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(int(Bench::Iterations(15)));

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
