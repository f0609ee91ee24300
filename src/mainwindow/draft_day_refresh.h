#pragma once

#include <QtCore/QString>

// The refresh that follows every write changing the draft's figures (an
// undraft, a price, salary, contract or status, a move or swap of players or
// picks, a change of order, a revaluation): the draft screen's pick refresh
// (needs, log, targets, inflation and inflated values, money bars, status bar,
// the open commissioner board) with the screen in front refilled in place of
// the drafted row. A screen that is hidden is only marked: it refills when it
// is next shown, so a write pays for one screen, not for all of them.
namespace Draft_Day {

// Pages of the main window's program panel that show draft figures.
enum Page : int {
    Editor_Page = 0,
    Rosters_Page = 1,
    Draft_Page = 3,
    Totals_Page = 6,
    Picks_Page = 7,
    Trade_Page = 9,
    Value_Page = 11,
};

// After the write: the figures recomputed, the screen in front refilled, the
// others marked to refill when shown. A failing step is reported under its
// own routine's name (`where` for the screen's refill) and the others still run.
void Refresh_After_Write(const QString &where);

// Marks every screen's figures as out of date but the one in front (after a
// pick that refreshed the screen in front by its own steps).
void Mark_Hidden_Stale();

// True, once, when the page's figures changed while it was hidden: the caller
// that shows the page refills it.
bool Take_Stale(int page);

// The screen in front refilled from the stored league, as its own switch does,
// keeping its selection; nothing for a page without draft figures.
void Refill_Shown_Screen(const QString &where);

} // namespace Draft_Day
