// What the rosters screen shows of the player in the selected cell: the slot
// rows he may fill and his statistics line; and the search that makes a
// player's cell the selection.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "controls/list_box_common.h"
#include "controls/list_box_roster.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"

#include <algorithm>
#include <array>

namespace Rosters_Screen {

using namespace Internal;

// Refreshes the read-outs for the cell at the grid's MyRow and MyCol, so the selection must be set
// before the call. Any result of Player_At below 1 is treated as player 0: the empty position
// string then clears the highlight, and the statistics line shows zeros. The grid is repainted
// last because Roster_Highlight_Pos only changes flags.
void Roster_Show_Eligible_Pos()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Show_Eligible_Pos"), [] {
        ListBoxRoster &grid = Grid();
        const int64_t player = std::max<int64_t>(Player_At(grid, grid.MyRow, grid.MyCol), 0);
        Roster_Highlight_Pos(player > 0 ? Get_Eligible_Positions(player) : QString());
        Roster_Show_Stats(player);
        grid.Refresh();
    });
}

// An empty string stands for a failed query, an unknown player, or an exception, which is
// swallowed here. Roster_Highlight_Pos takes it as "no slot lit".
QString Get_Eligible_Positions(int64_t player)
{
    try {
        Db::Database &db = Engine_Support::DB();
        const Db::RecordSet rs =
            db.Query(QStringLiteral("SELECT Position FROM Players WHERE PlayerIndex = ?"), {qint64(player)});
        if (db.Error() || rs.IsEmpty())
            return QString();
        return rs.Text(QStringLiteral("Position"));
    } catch (...) {
        return QString();
    }
}

void Roster_Highlight_Pos(const QString &positions)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Highlight_Pos"), [&] {
        ListBoxRoster &grid = Grid();
        const LeagueClass &league = League();
        auto &flags = grid.PosHighlight;
        // Rows start at 7, so with 10 active slots the active rows are 7 to 16, hence size + 6.
        // The larger of that and the grid's last row is cleared, cut to the length of the flags,
        // so no row stays lit from the previous player.
        const int64_t last = std::max<int64_t>(league.Roster_Size_Active + 6, grid.ListCount() - 1);
        for (int64_t r = First_Slot_Row; r <= std::min<int64_t>(last, int64_t(flags.size()) - 1); ++r)
            flags[size_t(r)] = false;
        // A code and its separator: the codes stand three characters apart.
        for (qsizetype i = 0; i < positions.size(); i += 3) {
            // Five characters such as "AA,BB" give "AA" at 0 and "BB" at 3; the separator itself
            // is not checked. A code missing from Position_Order falls back to group 0 and uses
            // that entry's row range.
            const int64_t group = Global_Module::Position_Order.Value(positions.mid(i, 2), 0);
            const int64_t start = league.Roster_Start.at(size_t(group));
            const int64_t end = league.Roster_End.at(size_t(group));
            for (int64_t r = start; r <= end; ++r)
                flags.at(size_t(r)) = true;
        }
    });
}

void Roster_Show_Stats(int64_t player)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Show_Stats"), [&] {
        ListBox &strip = Options();
        Db::Database &db = Engine_Support::DB();
        // A table name cannot be a bound parameter, so the season's table is joined into the text
        // while the player stays bound.
        const Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT GP, MPG, PPG, APG, RPG, SPG, BPG, TPG FROM ") +
                Sql_Text::Season_Table(Global_Module::Current_Year) + QStringLiteral(" WHERE StatIndex = ?"),
            {qint64(player)});
        // A player without a row of the season (or none selected) reads as zeros.
        const bool found = !db.Error() && !rs.IsEmpty();
        for (size_t i = 0; i < Stat_Cells.size(); ++i) {
            const QString column = QString::fromLatin1(Stat_Cells[i].Column);
            const int cell = First_Stat_Cell + int(i);
            // Games played is a whole number; the seven averages after it, cells 28 to 34, take
            // one decimal.
            if (i == 0)
                strip.SetCell(0, cell, QString::number(found ? rs.Int(column) : 0));
            else
                strip.SetCell(
                    0, cell,
                    List_Box_Common::Format_Number(found ? rs.Double(column) : 0.0, QStringLiteral("0.0")));
            strip.SetCellTag(0, cell, QString::fromLatin1(Stat_Cells[i].Label));
        }
    });
}

// Scans team by team and stops at the first match; team 3's names, for instance, are in column 6.
// Only the selection moves: the highlight and statistics line still need Roster_Show_Eligible_Pos
// afterwards.
void Roster_Search_Grid(int64_t player)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Search_Grid"), [&] {
        ListBoxRoster &grid = Grid();
        // An empty slot reads as player 0: there is no one to find.
        if (player <= 0)
            return;
        for (int64_t t = 1; t <= League().Number_Teams; ++t) {
            for (int j = 0; j < grid.ListCount(); ++j) {
                if (Player_At(grid, j, 2 * t) != player)
                    continue;
                grid.SetScrollPosition(j);
                grid.MyRow = j;
                grid.MyCol = 2 * t;
                grid.Refresh();
                return;
            }
        }
    });
}

} // namespace Rosters_Screen
