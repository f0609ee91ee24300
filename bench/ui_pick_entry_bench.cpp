// A whole auction of the sample league (12 teams of 13 spots: 156 purchases)
// entered on the draft screen's player board, through the routine a
// contextual click on a row runs: the owner and salary pickers (answered at
// once here), the slot search, the draft, and the refresh of the draft screen
// that follows every purchase. The main window is open on the offscreen
// platform with the board filled with the value view.
//
// Each purchase goes to the team whose turn it is (the lowest open pick),
// which buys the board's first row (the best player still listed), paying his
// inflated value give or take, within its largest bid. Timed: from the
// routine's start to the board repainted after the refresh.
// Counters: median, 90th percentile and largest time of one purchase, and the
// mean of the click's handling alone (entry_ms) and of the repaint after it
// (paint_ms).
#include "bench_timing.h"
#include "bench_main.h"
#include "counting_messages.h"
#include "league_screen_load.h"

#include "app/app.h"
#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_value.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "data/shipped_statistics.h"
#include "engine/budget.h"
#include "engine/inflation.h"
#include "engine/value_module.h"
#include "mainwindow/draft/draft_screen.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int64_t Season = 2021;
constexpr int Purchases = 12 * 13;

using Bench::Clock;
using Bench::Db;
using Bench::Milliseconds;
using Bench::Percentile;

// The user's answers: the team whose turn it is and the price he pays.
class Quick_Pickers final : public Dialogs::Pickers {
public:
    std::optional<int64_t> Owner(const QString &) override { return Team; }
    std::optional<float> Salary(int64_t) override { return Price; }
    int64_t Team = 0;
    float Price = 0.0f;
};

// Empty when the sample league is loaded as the user loads it, valued and on
// the board.
QString Open_Sample_League()
{
    App::Run_Opening_Sequence(App::Startup_Steps());
    const QString league_file =
        QDir(Setup_Module::Leagues_Folder()).filePath(Setup_Module::Sample_League_Name);
    if (!QFileInfo::exists(league_file))
        return QStringLiteral("the factory files are missing from the resources folder");
    const QString failure = Bench::Load_Sample_League_On_Screen();
    if (!failure.isEmpty())
        return failure;
    LeagueClass &league = *Global_Module::League_Info;
    league.Inflation_Method = 0;
    Value_Module::Calculate_Player_Values(Season);
    league.Initializing = false;
    league.Draft_Grid_Type = 2;
    league.Draft_Show_Regular = league.Draft_Show_DL = league.Draft_Show_AAA = league.Draft_Show_Out_NBA =
        true;
    league.Draft_Show_Drafted = false;
    league.Selected_Pool = 37;
    league.Default_Salary = {0.0f, -1.0f, -1.0f, -1.0f};
    const QVariant open = Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0"));
    if (open.toLongLong() != Purchases)
        return QStringLiteral("the sample league has %1 open picks").arg(open.toLongLong());
    Value_Module::Calculate_Inflation(Season);
    Value_Module::Calculate_Inflated_Values(Season);
    return QString();
}

void BM_BoardPurchase(benchmark::State &state)
{
    Bench::Counting_Messages messages(Season);
    Quick_Pickers pickers;
    Bench::Plain_Display display;
    Quellix_Screens screens;
    Ports::Registration<Messages::Service> messagesInstalled(messages);
    Ports::Registration<Dialogs::Pickers> pickersInstalled(pickers);
    Ports::Registration<System_Sources::Screens> displayInstalled(display);
    Ports::Registration<Main_Form_Screens> screensInstalled(screens);
    QTemporaryDir dir;
    const QByteArray previous = qgetenv("QUELLIX_DATA_DIR");
    qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
    std::string error; // outlives the run: the library may keep the pointer

    const QString failure = Open_Sample_League();
    if (!failure.isEmpty() || messages.Count > 0) {
        error = failure.isEmpty() ? "opening the sample league showed: " + messages.Last.toStdString()
                                  : failure.toStdString();
        state.SkipWithError(error.c_str());
    } else {
        Main_Form *form = Main_Form::Instance();
        form->show();
        form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(3);
        form->Need<Layout::PagePanel>(QStringLiteral("DraftPagePanel")).SetValue(1);
        ListBoxDraftValue &board = Draft_Screen::Board();
        Draft_Screen::Fill_Draft_Value_Grid(8, false);
        QApplication::processEvents();
        LeagueClass &league = *Global_Module::League_Info;
        std::mt19937 random(156);
        std::uniform_real_distribution<double> markup(0.9, 1.1);
        std::vector<double> times;
        double entry = 0;
        double paint = 0;
        for (auto _ : state) {
            if (int(times.size()) == Purchases || board.ListCount() == 0) {
                state.SkipWithError("no player left on the board");
                break;
            }
            // The user's side of the purchase, untimed: whose turn, and the price.
            Value_Module::Get_Budget_Info();
            pickers.Team =
                Db().Scalar(QStringLiteral(
                                "SELECT Owner FROM Rosters WHERE Player_Index = 0 ORDER BY Overall LIMIT 1"))
                    .toLongLong();
            const int64_t player = board.RowTag(0).toLongLong();
            const double inflated =
                Db().Scalar(
                        QStringLiteral("SELECT Inflated FROM bstats2021 WHERE StatIndex = %1").arg(player))
                    .toDouble();
            const double largest = double(league.Team_Max.at(size_t(pickers.Team)));
            pickers.Price = float(std::max(double(league.Bid_Minimum),
                                           std::min(std::round(inflated * markup(random)), largest)));

            // A contextual click on the row: the press runs the board's handler.
            const int open =
                int(Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0"))
                        .toLongLong());
            const QPointF at = board.CellRect(0, 1).center();
            QWidget *view = board.viewport();
            QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::RightButton,
                                Qt::NoButton, Qt::NoModifier);
            const auto start = Clock::now();
            QApplication::sendEvent(view, &press);
            QApplication::sendEvent(view, &release);
            const auto refreshed = Clock::now();
            const bool drafted =
                Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0"))
                    .toLongLong() == open - 1;
            board.repaint();
            QApplication::processEvents();
            const auto painted = Clock::now();
            if (!drafted || messages.Count > 0) {
                error = "purchase " + std::to_string(times.size() + 1) + " of player " +
                        std::to_string(player) + " failed: " + messages.Last.toStdString();
                state.SkipWithError(error.c_str());
                break;
            }
            entry += Milliseconds(start, refreshed);
            paint += Milliseconds(refreshed, painted);
            times.push_back(Milliseconds(start, painted));
            state.SetIterationTime(times.back() / 1000.0);
        }
        const QVariant open =
            Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0"));
        if (!state.error_occurred() && int(times.size()) == Purchases && open.toLongLong() != 0)
            state.SkipWithError("the auction left picks open");
        if (!times.empty()) {
            state.counters["median_ms"] = Percentile(times, 0.5);
            state.counters["p90_ms"] = Percentile(times, 0.9);
            state.counters["max_ms"] = Percentile(times, 1.0);
            state.counters["entry_ms"] = entry / double(times.size());
            state.counters["paint_ms"] = paint / double(times.size());
        }
        Main_Form::Destroy();
    }
    Variables_Module::BasketballDB.reset();
    Global_Module::SettingsDB.reset();
    Global_Module::Norvesk_Home_Folder.clear();
    qputenv("QUELLIX_DATA_DIR", previous);
}
BENCHMARK(BM_BoardPurchase)
    ->Iterations(Bench::Iterations(Purchases))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
