#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The rostered rows of the league (every status that fills a slot or counts
// for money: 1, 2 and 4 to 8) joined to the player and the current season,
// held in memory between picks. The inflation, budgets, needs and league
// totals after a pick all add up the same rows; reading them from SQL on
// every pick would cost a pass over the rosters per figure.
//
// The rows are kept up to date row by row: the connection reports every row
// it writes, and only the roster rows written, or whose player's row was
// written, are read again. Everything the reports cannot vouch for reads the
// rows anew: a table made, changed or dropped, another connection's commit, a
// file opened, attached or detached, a write SQLite does not report (a table
// emptied at once), or any change of what is read (the season, the categories,
// the owner column). Inside an open transaction the rows are read whole and
// not kept: a rollback would take back rows read in it.
namespace Value_Module::Roster_Ledger {

// A number as SQLite holds it; a NULL is Null with Number 0.
struct Cell {
    bool Null = true;
    double Number = 0.0;
};

struct Row {
    int64_t Owner = 0; // 0 for a NULL owner
    bool Owner_Null = false;
    // The owner the league totals group by (Owner, or Owner_Trade while the
    // trade screen shows standings after the trade).
    int64_t Totals_Owner = 0;
    bool Totals_Owner_Null = false;
    int64_t Keeper = 0;
    int64_t Slot = 0;
    Cell Salary;
    bool Player = false;    // the player is in Players
    bool In_Season = false; // and in the current season's table
    Cell Value;
    Cell Points;
    // The categories' sums in the league totals' select list: each active
    // category's numerator and, for a ratio, its denominator.
    std::vector<Cell> Categories;
};

// Rows by roster row id: the order a scan of the roster table gives.
using Rows = std::map<int64_t, Row>;

// The rows as they stand; nothing when they cannot be read, or hold a value
// the sums here would not add up as SQL does (text in a number column).
// The category cells are read by the category expressions the league has now;
// a row holds none when they are not loaded or do not make a statement. Shows
// nothing; the connection's error flag tells a failed read.
std::shared_ptr<const Rows> Current();

// Runs `write`, which writes only columns of `table` (a table of the player
// database) that the rows do not hold (the inflated values, say): its writes
// are not read back. Gives what `write` gives.
bool Quiet_Write(const QString &table, const std::function<bool()> &write);

// SQLite's SUM in the order the rows are added: NULL when no number was
// added; reads 0 then.
struct Sum {
    bool Any = false;
    double Total = 0.0;
    void Add(const Cell &c)
    {
        if (c.Null)
            return;
        Any = true;
        Total += c.Number;
    }
};

} // namespace Value_Module::Roster_Ledger
