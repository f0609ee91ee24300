#include "mainwindow/main_form.h"
#include "app/program_settings_class.h"

#include "app/message_service.h"
#include "app/port.h"
#include "app/variables_module.h"
#include "layout/anchors.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <QtWidgets/QLayout>
#include <algorithm>

namespace {

// Keeps splitter S inside the limit L: beyond it, S goes to the limit; inside
// it, S returns to the position P the user chose, or to the limit when P lies beyond.
void Right_Edge_Rule(Layout::WindowSplitter &splitter, int64_t saved, int64_t limit)
{
    if (limit < splitter.Position())
        splitter.SetPosition(limit);
    else
        splitter.SetPosition(std::min(limit, saved));
}

} // namespace

void Main_Form::Event_Resized()
{
    try {
        ProgramSettingsClass &s = *Variables_Module::Program_Settings;
        Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
        const int64_t limit = std::max(width(), 500) - 12;
        if (!s.Initializing)
            Right_Edge_Rule(Ui().Editor.EditorSplitter[3], s.EditorSplitter3, limit);
        screens.Display_Editor_Recalc_Mins();
        if (!s.Initializing) {
            Right_Edge_Rule(Ui().Draft.DraftSplitter[4], s.DraftSplitter4, limit);
            Ui().Draft.BackCanvasDraft->update();
        }
        screens.Display_Draft_Recalc_Mins();
        if (s.Initializing)
            return;
        Right_Edge_Rule(*Ui().Rosters.RosterSplitter, s.RosterSplitter, limit);
        Right_Edge_Rule(*Ui().Picks.PicksSplitter, s.PicksSplitter, limit);
        Right_Edge_Rule(*Ui().Trade.TradeSplitter, s.TradeSplitter, limit);
        Right_Edge_Rule(*Ui().Totals.TotalSplitter, s.TotalSplitter, limit);
        screens.Setup_Totals_Screen();
        // What the splitters and the screens placed on hidden pages follows now,
        // before another change of size is folded into the same late event.
        Layout::Anchors::Settle_All(centralWidget());
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Resized"));
    }
}

void Main_Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Settle_Controls();
    if (Variables_Module::Program_Settings)
        Event_Resized();
}

// Until the window is shown, a size given to it reaches none of its controls:
// the screens' set-ups and the splitters would work in the designed layout.
void Main_Form::Settle_Controls()
{
    if (QLayout *frame = layout()) {
        frame->invalidate();
        frame->activate();
    }
    Layout::Anchors::Settle_All(centralWidget());
}

// Style 2 is the locked look, 0 the unlocked one. The rosters, picks and trade
// splitters stay in view either way; the others show only while unlocked.
void Main_Form::Style_Splitters(int64_t style, bool show)
{
    using Splitter = Layout::WindowSplitter;
    auto restyle = [style](Splitter &splitter) {
        splitter.SetMacStyle(style);
        splitter.update();
    };
    for (int i = 0; i <= 3; ++i) {
        Splitter &splitter = Ui().Editor.EditorSplitter[i];
        restyle(splitter);
        splitter.setVisible(show);
    }
    for (int i = 0; i <= 4; ++i) {
        Splitter &splitter = Ui().Draft.DraftSplitter[i];
        restyle(splitter);
        splitter.setVisible(show);
    }
    for (Splitter *splitter :
         {Ui().Rosters.RosterSplitter, Ui().Picks.PicksSplitter, Ui().Trade.TradeSplitter})
        restyle(*splitter);
    Splitter &totals = *Ui().Totals.TotalSplitter;
    restyle(totals);
    totals.setVisible(show);
}

void Main_Form::Lock_Display_Splitters()
{
    try {
        Style_Splitters(2, false);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Lock_Display_Splitters"));
    }
}

// No message of its own: a failure reaches the toolbar's command handler.
void Main_Form::UnLock_Display_Splitters()
{
    Style_Splitters(0, true);
}
