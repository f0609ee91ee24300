// The value screen on the sample league, on the offscreen platform: from a
// change of the valuation method, the spread factor or a position factor to
// the refreshed screen. A change is stored at once and revalues nothing by
// itself; the screen shows its effect after a revaluation. Measured:
//   - the change with the screen's ReValue (five seasons, both charts, the
//     budget check, the status bar) and the repaint that follows;
//   - the change with the current season revalued and the same refresh, the
//     part of ReValue a draft in progress looks at;
//   - the charts alone.
// Goal: under 100 ms (median) from the change to the refreshed screen.
#include "bench_main.h"
#include "counting_messages.h"
#include "league_screen_load.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "controls/list_box_plus.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "engine/budget.h"
#include "engine/value_module.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"
#include "mainwindow/value/value_screen.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

struct Value_Screen_Bench {
    QTemporaryDir dir;
    Bench::Counting_Messages messages;
    Ports::Registration<Messages::Service> messagesInstalled{messages};
    Quellix_Screens screens;
    Ports::Registration<Main_Form_Screens> screensInstalled{screens};
    Main_Form *form = nullptr;
    bool ready = false;

    Value_Screen_Bench()
    {
        qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
        App::Open();
        form = Main_Form::Instance();
        form->show();
        QApplication::processEvents();
        if (!Bench::Load_Sample_League_On_Screen().isEmpty())
            return;
        for (int64_t year = Global_Module::Current_Year - 4; year <= Global_Module::Current_Year; ++year)
            Value_Module::Calculate_Player_Values(year);
        Value_Module::Get_Budget_Info();
        Global_Module::League_Info->Initializing = false;
        form->mainToolBar_Action(QStringLiteral("ToolValue"));
        QApplication::processEvents();
        messages.Count = 0;
        ready = true;
    }
};

Value_Screen_Bench &Screen()
{
    static Value_Screen_Bench bench;
    return bench;
}

// The screen as the user sees it next: pending repaints done.
void Refresh()
{
    QApplication::processEvents();
}

void Revalue_Current_Season()
{
    Value_Module::Calculate_Player_Values(Global_Module::Current_Year);
    Value_Screen::Draw_Value_Chart();
    Value_Screen::Budget_Allocation_Checker();
    Main_Form::Instance()->Update_Status_Bar();
}

void ReValue()
{
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
}

// The three changes, each alternating between two settings.
void Change_Method(int i)
{
    Screen().form->Need<Layout::RadioButton>(QStringLiteral("OptValueMethod"), i % 2 ? 1 : 0).click();
}

void Change_Spread(int i)
{
    Screen().form->Need<QSlider>(QStringLiteral("sldStrSas"), 0).setValue(i % 2 ? 60 : 40);
}

void Change_Fudge(int i)
{
    auto &grid = Screen().form->Need<ListBoxPlus>(QStringLiteral("Fudge_Grid"));
    grid.SetListIndex(0);
    grid.xColumn = 2;
    const QString typed = i % 2 ? QStringLiteral("150") : QStringLiteral("100");
    const QString keys = typed + QLatin1Char('\r');
    for (QChar c : keys) {
        QWidget *target = grid.ActiveTextControl() ? static_cast<QWidget *>(grid.ActiveTextControl()) : &grid;
        const int key = c == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_0 + (c.unicode() - '0');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

void Run(benchmark::State &state, const std::function<void(int)> &change,
         const std::function<void()> &refresh)
{
    if (!Screen().ready) {
        state.SkipWithError("the sample league did not load");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        change(++i);
        refresh();
        Refresh();
    }
    if (Screen().messages.Count > 0)
        state.SkipWithError("the screen showed a message");
}

// Registers each change with each refresh, and the charts alone.
void Register()
{
    const std::pair<const char *, void (*)(int)> changes[] = {
        {"Method", Change_Method}, {"Spread", Change_Spread}, {"Fudge", Change_Fudge}};
    const std::pair<const char *, void (*)()> refreshes[] = {{"ReValue", ReValue},
                                                             {"Current_Season", Revalue_Current_Season}};
    auto add = [](const std::string &name, std::function<void(int)> change, std::function<void()> refresh) {
        benchmark::RegisterBenchmark(
            name.c_str(), [change, refresh](benchmark::State &state) { Run(state, change, refresh); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(int(Bench::Iterations(10)))
            ->ReportAggregatesOnly(true);
    };
    for (const auto &[refreshName, refresh] : refreshes)
        for (const auto &[changeName, change] : changes)
            add(std::string("BM_") + changeName + "_" + refreshName, change, refresh);
    add(
        "BM_Draw_Value_Chart", [](int) {}, Value_Screen::Draw_Value_Chart);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUELLIX_NO_KEYRING", "1");
    QApplication app(argc, argv);
    Register();
    const int result = Bench::Run_Specified(argc, argv);
    Main_Form::Destroy();
    // Closed while the application still stands, as the other screen
    // benchmarks do: the sanitizer build counts what is open at exit.
    Variables_Module::BasketballDB.reset();
    Global_Module::SettingsDB.reset();
    return result;
}
