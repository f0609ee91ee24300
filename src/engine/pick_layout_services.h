#pragma once

#include "data/db/database.h"

#include <cstdint>

// Pick layout routines of the league database that adding a roster position
// uses to append a round. Each inserts the picks of rounds firstRound to
// lastRound for teams 1..teams on the given connection; true when every insert
// succeeded. The caller owns the transaction.
namespace Setup_Module {

bool Set_Draft_Picks_Snake(Db::Database &database, int64_t firstRound, int64_t lastRound, int64_t teams);
bool Set_Draft_Picks_Straight(Db::Database &database, int64_t firstRound, int64_t lastRound, int64_t teams);
bool Set_Draft_Picks_Third(Db::Database &database, int64_t firstRound, int64_t lastRound, int64_t teams);

} // namespace Setup_Module
