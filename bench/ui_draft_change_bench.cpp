// The changes a user makes between purchases, against the purchase itself, in
// one run on the sample league (12 teams of 13 spots) with the main window
// open on the offscreen platform. Each run times, on the same figures:
//   purchase  a purchase typed on the cheat sheet (team and price given), the
//             draft and the refresh of the draft screen;
//   undraft   a contextual press on that purchase's name in the draft log, the
//             pick emptied and the refresh;
//   price     a contextual press on a price in the draft log, the new price
//             stored and the refresh;
//   move      a player dragged to another team's free slot on the rosters
//             screen, the move and the refresh.
// Before the runs 60 purchases are made, so the figures stand as in the
// middle of an auction.
// Counters: the median of each change (purchase_ms, undraft_ms, price_ms,
// move_ms); the time of a run is the sum of the four.
// A second benchmark times quitting the program after those 60 purchases.
#include "bench_timing.h"
#include "bench_main.h"
#include "counting_messages.h"

#include "app/app.h"
#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "app/variables_module.h"
#include "controls/list_box_log.h"
#include "controls/list_box_roster.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "engine/sql_filters.h"
#include "mainwindow/draft/draft_cheat.h"
#include "mainwindow/draft/draft_panels.h"
#include "layout/layout_controls.h"
#include "mainwindow/league/league_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/rosters/rosters_internal.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int64_t Season = 2021;
constexpr int Teams = 12;
constexpr int Before = 60;
constexpr int Runs = 100;

using Bench::Clock;
using Bench::Db;
using Bench::Milliseconds;
using Bench::Percentile;

// The user's answers: undraft yes, and the price asked for.
class Quick_Pickers final : public Dialogs::Pickers {
public:
    std::optional<float> Salary(int64_t) override { return Price; }
    bool Undraft(const QString &) override { return true; }
    float Price = 1.0f;
};

LeagueClass &League()
{
    return *Global_Module::League_Info;
}

Main_Form &Form()
{
    return *Main_Form::Instance();
}

void Show_Page(int page)
{
    Form().Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(page);
}

// The best player still free; 0 when none.
int64_t Best_Free()
{
    return Db()
        .Scalar(
            QStringLiteral("SELECT StatIndex FROM bstats2021 INNER JOIN Players ON PlayerIndex = StatIndex "
                           "WHERE StatIndex NOT IN (SELECT Player_Index FROM Rosters) AND (") +
            Global_Module::Filter_NBA_Team(League().Selected_Pool, Season) +
            QStringLiteral(") ORDER BY Value DESC, StatIndex LIMIT 1"))
        .toLongLong();
}

// The team with the most money left among those with an open pick.
int64_t Next_Team()
{
    return Db()
        .Scalar(QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = 0 GROUP BY Owner "
                               "ORDER BY COUNT(*) DESC, Owner LIMIT 1"))
        .toLongLong();
}

void Buy(int64_t player, int64_t team, float price)
{
    League().Selected_Team = team;
    League().Selected_Salary = price;
    Draft_Screen::Draft_Selected_Player_Cheat(player);
}

void Press(ListBox &grid, QPointF at)
{
    QWidget *view = grid.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
}

// Empty when the sample league is open on the draft screen, with the purchases made.
QString Open_Sample_League()
{
    App::Run_Opening_Sequence(App::Startup_Steps());
    // Wide enough for every team of the rosters screen.
    Form().resize(1900, 1000);
    Form().show();
    // Loaded by the league screen, as the user loads it.
    auto &list = Form().Need<ListBox>(QStringLiteral("League_List"));
    Setup_Module::Fill_League_List_Grid();
    for (int r = 0; r < list.ListCount(); ++r)
        if (list.Cell(r, 0) == QStringLiteral("Sample"))
            list.SetListIndex(r);
    League_Screen::Load_Selected_League();
    if (!Setup_Module::League_Loaded())
        return QStringLiteral("the sample league did not load");
    League().Draft_Grid_Type = 1;
    Form().show();
    Show_Page(3);
    Form().Need<Layout::PagePanel>(QStringLiteral("DraftPagePanel")).SetValue(0);
    for (const char *name : {"Draft_Log_Grid", "Draft_Log_Header"})
        Form().Need<QWidget>(QString::fromLatin1(name)).show();
    Form().mainToolBar_Action(QStringLiteral("ToolDraft"));
    QApplication::processEvents();
    for (int i = 0; i < Before; ++i) {
        const int64_t player = Best_Free();
        if (player == 0)
            return QStringLiteral("no player left for purchase %1").arg(i + 1);
        Buy(player, Next_Team(), float(1 + (i * 7) % 30));
    }
    const QVariant drafted =
        Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index > 0"));
    if (drafted.toLongLong() != Before)
        return QStringLiteral("%1 purchases were stored, not %2").arg(drafted.toLongLong()).arg(Before);
    return QString();
}

// Where the player shows on the rosters screen; row -1 when he does not.
std::pair<int, int> Roster_Cell(int64_t player)
{
    ListBoxRoster &grid = Rosters_Screen::Grid();
    for (int r = Rosters_Screen::Internal::First_Slot_Row; r < grid.ListCount(); ++r)
        for (int t = 1; t <= Teams; ++t)
            if (Rosters_Screen::Internal::Player_At(grid, r, 2 * t) == player)
                return {r, 2 * t};
    return {-1, -1};
}

// A drafted player in view and a free cell in view of another team to drag
// him to: on his own row, else on the lowest row with one (the bench takes any
// position). Player 0 when there is none.
struct Move_Plan {
    int64_t Player = 0;
    std::pair<int, int> From{-1, -1};
    std::pair<int, int> To{-1, -1};
};

Move_Plan Plan_Move(int run)
{
    ListBoxRoster &grid = Rosters_Screen::Grid();
    const QRect view = grid.viewport()->rect();
    auto free = [&](int row, int column) {
        return Rosters_Screen::Internal::Player_At(grid, row, column) == 0 &&
               view.contains(grid.CellRect(row, column).center());
    };
    ListBoxLog &log = Draft_Panels::Log_Grid();
    for (int k = 0; k < log.ListCount(); ++k) {
        Move_Plan plan;
        plan.Player = log.Cell((run + k) % log.ListCount(), 1).toLongLong();
        plan.From = Roster_Cell(plan.Player);
        if (plan.From.first < 0 || !view.contains(grid.CellRect(plan.From.first, plan.From.second).center()))
            continue;
        std::vector<int> rows{plan.From.first};
        for (int r = grid.ListCount() - 1; r >= Rosters_Screen::Internal::First_Slot_Row; --r)
            rows.push_back(r);
        for (int row : rows)
            for (int t = 1; t <= Teams; ++t)
                if (2 * t != plan.From.second && free(row, 2 * t)) {
                    plan.To = {row, 2 * t};
                    return plan;
                }
    }
    return Move_Plan{};
}

double Timed(const std::function<void()> &change)
{
    const auto start = Clock::now();
    change();
    const double ms = Milliseconds(start, Clock::now());
    QApplication::processEvents();
    return ms;
}

int64_t Count(const QString &where)
{
    return Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE ") + where).toLongLong();
}

// The ports a draft-day run installs and the private data folder it runs in;
// what is left of the program's state is put back when it ends.
struct Draft_Day {
    Draft_Day() { qputenv("QUELLIX_DATA_DIR", Dir.path().toUtf8()); }
    ~Draft_Day()
    {
        Main_Form::Destroy();
        Variables_Module::BasketballDB.reset();
        Global_Module::SettingsDB.reset();
        Global_Module::Norvesk_Home_Folder.clear();
        qputenv("QUELLIX_DATA_DIR", Previous);
    }
    Draft_Day(const Draft_Day &) = delete;
    Draft_Day &operator=(const Draft_Day &) = delete;

    Bench::Counting_Messages Messages{Season};
    Quick_Pickers Pickers;
    Bench::Plain_Display Display;
    Quellix_Screens Screens;
    Ports::Registration<Messages::Service> MessagesInstalled{Messages};
    Ports::Registration<Dialogs::Pickers> PickersInstalled{Pickers};
    Ports::Registration<System_Sources::Screens> DisplayInstalled{Display};
    Ports::Registration<Main_Form_Screens> ScreensInstalled{Screens};
    QTemporaryDir Dir;
    QByteArray Previous = qgetenv("QUELLIX_DATA_DIR");
};

// Each run times, one after the other on the same figures, a purchase on the
// cheat sheet, its undraft from the log, a price change in the log and a move
// on the rosters screen (reached and left untimed).
void BM_DraftChanges(benchmark::State &state)
{
    Draft_Day session;
    Bench::Counting_Messages &messages = session.Messages;
    Quick_Pickers &pickers = session.Pickers;
    std::string error; // outlives the run: the library may keep the pointer

    const QString failure = Open_Sample_League();
    if (!failure.isEmpty() || messages.Count > 0) {
        error = failure.isEmpty() ? "opening the sample league showed: " + messages.Last.toStdString()
                                  : failure.toStdString();
        state.SkipWithError(error.c_str());
    } else {
        ListBoxLog &log = Draft_Panels::Log_Grid();
        ListBoxRoster &grid = Rosters_Screen::Grid();
        std::vector<double> purchase, undraft, price, move;
        for (auto _ : state) {
            const int run = int(purchase.size());
            const int64_t player = Best_Free();
            const int64_t team = Next_Team();
            purchase.push_back(Timed([&] { Buy(player, team, 3.0f); }));
            if (Count(QStringLiteral("Player_Index = %1").arg(player)) != 1) {
                error = "purchase " + std::to_string(run + 1) + " was not stored";
                state.SkipWithError(error.c_str());
                break;
            }
            // The purchase just made is the log's last row.
            const QPointF last = log.CellRect(log.ListCount() - 1, 2).center();
            undraft.push_back(Timed([&] { Press(log, last); }));
            if (Count(QStringLiteral("Player_Index = %1").arg(player)) != 0) {
                error = "undraft " + std::to_string(run + 1) + " was not stored";
                state.SkipWithError(error.c_str());
                break;
            }
            log.SetScrollPosition(0);
            pickers.Price = float(10 + run % 7);
            const QPointF row = log.CellRect(run % 8, 5).center();
            price.push_back(Timed([&] { Press(log, row); }));

            Form().mainToolBar_Action(QStringLiteral("ToolRosters"));
            QApplication::processEvents();
            const Move_Plan plan = Plan_Move(run);
            if (plan.Player == 0) {
                state.SkipWithError("no player to move on the rosters screen");
                break;
            }
            grid.mLastClickTicks = -1000;
            const QPoint a = grid.CellRect(plan.From.first, plan.From.second).center();
            const QPoint b = grid.CellRect(plan.To.first, plan.To.second).center();
            move.push_back(Timed([&] {
                Rosters_Screen::League_Roster_Grid_MouseDown(grid, a.x(), a.y());
                Rosters_Screen::League_Roster_Grid_MouseDrag(grid, b.x(), b.y());
                Rosters_Screen::League_Roster_Grid_MouseUp(grid, b.x(), b.y());
            }));
            if (Roster_Cell(plan.Player) != plan.To) {
                error = "player " + std::to_string(plan.Player) + " did not move";
                state.SkipWithError(error.c_str());
                break;
            }
            Form().mainToolBar_Action(QStringLiteral("ToolDraft"));
            QApplication::processEvents();
            if (messages.Count > 0) {
                error = "run " + std::to_string(run + 1) + " showed: " + messages.Last.toStdString();
                state.SkipWithError(error.c_str());
                break;
            }
            state.SetIterationTime((purchase.back() + undraft.back() + price.back() + move.back()) / 1000.0);
        }
        if (!move.empty()) {
            state.counters["purchase_ms"] = Percentile(purchase, 0.5);
            state.counters["undraft_ms"] = Percentile(undraft, 0.5);
            state.counters["price_ms"] = Percentile(price, 0.5);
            state.counters["move_ms"] = Percentile(move, 0.5);
        }
    }
}
BENCHMARK(BM_DraftChanges)
    ->Iterations(Bench::Iterations(Runs))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Quitting in the middle of an auction: the main window closed as Ctrl+Q
// closes it (the settings saved, the connections closed and their logs
// checkpointed, the screens shut), then destroyed, with the purchases made
// before still in the logs. Each run starts from a fresh data folder.
void BM_Close(benchmark::State &state)
{
    std::string error;
    for (auto _ : state) {
        Draft_Day session;
        const QString failure = Open_Sample_League();
        if (!failure.isEmpty() || session.Messages.Count > 0) {
            error = failure.isEmpty()
                        ? "opening the sample league showed: " + session.Messages.Last.toStdString()
                        : failure.toStdString();
            state.SkipWithError(error.c_str());
            break;
        }
        const double close = Timed([] { Form().close(); });
        const double destroy = Timed([] { Main_Form::Destroy(); });
        const double ms = close + destroy;
        state.counters["close_ms"] = close;
        state.counters["destroy_ms"] = destroy;
        if (Variables_Module::BasketballDB && Variables_Module::BasketballDB->IsOpen()) {
            state.SkipWithError("closing left the player database open");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_Close)
    ->Iterations(1)
    ->Repetitions(int(Bench::Iterations(5)))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
