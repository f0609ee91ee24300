#pragma once

#include "app/outcome.h"
#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <vector>

class LeagueClass;

// The target team's budget plan, kept in the league's Budget table (one row
// per slot number 7 to 99; row 99 the reserve budget): a planned bid and up to
// nine target players per slot. Nothing here shows a message: each routine
// answers what happened and the planner reports it.
namespace Budget_Plan {

// A slot's nine target places (Buy1 .. Buy9), 0 for an empty place; nothing
// when the row could not be read, an empty list when the slot has no row.
std::optional<std::vector<int64_t>> Slot_Targets(int64_t slot);

// Lists the player in the first empty place of the slot's targets, unless he
// is listed already or all nine places are taken (Done, nothing changes).
// Not_Found when the slot has no Budget row.
Outcome Add_Player(int64_t player, int64_t slot);
// Empties every place of the slot's targets that holds the player; the
// others keep their places.
Outcome Remove_Player(int64_t player, int64_t slot);
// Stores the planned bid of the slot (the reserve budget for slot 99).
Outcome Change_Bid(int64_t slot, double bid);

// The target team's players in slots: Slot, Player_Index, Salary, Keeper.
std::optional<Db::RecordSet> Owned_Players(int64_t team);
// The reserve budget (Bid of slot 99); 0 when there is none.
std::optional<double> Reserve_Budget();
// The planned bids above 0: Slot, Bid in slot order.
std::optional<Db::RecordSet> Planned_Bids();
// The season column the targets are listed and valued by: "Inflated" while
// the draft screen shows inflated values (display mode 2), else "Value".
QString Target_Value_Column(int64_t draftDisplayFlag);
// The targets, best first: PlayerIndex, PlayerName, Owner (NULL on no
// roster), Keeper and the value column.
std::optional<Db::RecordSet> Target_Players(const std::vector<int64_t> &players, const QString &valueColumn);

// The planner's money: the main slots, the bench and the reserve, and what is
// left of the team's budget once the blocks that count against it and the
// reserve budget are taken off.
struct Money {
    float Main = 0.0f;
    float Bench = 0.0f;
    float Reserve = 0.0f;
    double Reserve_Budget = 0.0;
};
double Money_Left(const LeagueClass &league, int64_t team, const Money &money);

} // namespace Budget_Plan
