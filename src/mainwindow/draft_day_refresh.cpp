/*
 * Refills the screen in front after a write to the draft and keeps one stale bit per page for the
 * screens behind it. Refresh_After_Write builds a refresh whose view step depends on the page
 * shown and passes it to Draft_Screen. Mark_Hidden_Stale sets the bits, and Take_Stale reads and
 * clears one when a caller shows that page. Refill_Shown_Screen chooses the refill routines by
 * page number and runs them under one guard.
 */
#include "mainwindow/draft_day_refresh.h"

#include "app/handler_guard.h"
#include "app/port.h"
#include "controls/list_box.h"
#include "mainwindow/draft/draft_screen.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <bitset>

namespace Draft_Day {

namespace {

constexpr size_t Page_Count = 16;
// Bit n belongs to page n. The bits start clear, so no page asks for a refill before
// Mark_Hidden_Stale has run.
std::bitset<Page_Count> Stale;

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

int Shown_Page()
{
    const Layout::PagePanel *panel = Main_Form::Instance()->Program_Panel();
    return panel ? panel->Value() : -1;
}

} // namespace

void Refresh_After_Write(const QString &where)
{
    Draft_Screen::Pick_Refresh refresh{where, {}, {}};
    if (Shown_Page() == Draft_Page) {
        refresh.View.push_back([] { Screens().Show_Draft_Detail(Draft_Screen::Refill_Draft_View()); });
        // An undraft or a price change deep in the log leaves the log where it was.
        if (const auto *log = Main_Form::Instance()->Ui().Draft.Draft_Log_Grid)
            refresh.Log_Position = log->ScrollPosition();
    } else {
        // Its own figures (budgets first) after the new inflation; the status bar follows.
        refresh.View.push_back([where] { Refill_Shown_Screen(where); });
    }
    Draft_Screen::Refresh_After_Pick(refresh);
}

void Mark_Hidden_Stale()
{
    const int shown = Shown_Page();
    // Setting all bits and then clearing one keeps no old state: with page 3 in front, the other
    // 15 are set. With no panel the page is -1 and all 16 stay set.
    Stale.set();
    if (shown >= 0 && size_t(shown) < Page_Count)
        Stale.reset(size_t(shown));
}

bool Take_Stale(int page)
{
    // The range is tested first because bitset::test throws for a position past the end, and a
    // negative page must not reach the cast.
    if (page < 0 || size_t(page) >= Page_Count || !Stale.test(size_t(page)))
        return false;
    Stale.reset(size_t(page));
    return true;
}

void Refill_Shown_Screen(const QString &where)
{
    Handler_Guard::Run(where, [] {
        Main_Form &form = *Main_Form::Instance();
        Main_Form_Screens &screens = Screens();
        switch (Shown_Page()) {
        case Editor_Page:
            screens.Refill_Editor_Grid();
            break;
        case Rosters_Page: {
            // Rows 0 to 6 hold the teams' names and the summary rows.
            const int rows = form.Ui().Rosters.League_Roster_Grid->ListCount();
            screens.Roster_Clear_Grid(7, rows - 1);
            screens.Fill_Roster_Grid();
            screens.Roster_Show_Eligible_Pos();
            break;
        }
        case Picks_Page:
            screens.Fill_Picks_Grid();
            screens.Update_Picks_Option();
            break;
        case Totals_Page:
            screens.Fill_Totals_Grids(true);
            break;
        case Trade_Page:
            screens.Update_Trade_Grids();
            screens.Fill_Trade_Standings_Grid();
            break;
        case Value_Page:
            screens.Draw_Value_Chart();
            screens.Budget_Allocation_Checker();
            form.Ui().Value.Budget_Allocation_Grid->update();
            screens.Fill_Category_Value_Grid();
            screens.Fill_Fudge_Grid();
            break;
        default:
            break;
        }
    });
}

} // namespace Draft_Day
