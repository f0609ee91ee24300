#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <vector>

// The proposed trade between two teams weighed side by side: the players each
// team gives up, what they are worth, and which team comes out ahead in the
// net field-goal attempts and in every category the league counts. One
// computation, shared by the trade screen's comparison grid and by anything
// else that shows or writes out the same comparison.
namespace Trade_Module {

// One player a trade team gives up.
struct Trade_Player {
    int64_t Player = 0;
    QString Name;
    QString Short_Pos;
    // His value, or his fantasy points in a league valued by fantasy points
    // (methods 5 and 7), as stored.
    double Amount = 0.0;
};

// What one trade team gives up. The totals are single precision, added up
// player by player in the order of the list.
struct Trade_Side {
    int64_t Team = 0;
    std::vector<Trade_Player> Players;
    int64_t FGA = 0;
    float Amount_Total = 0.0f;
    // By category position 1..16: a counted category's sum, a ratio
    // category's numerator sum over its denominator sum (0 when that is not
    // above 0.00001).
    std::array<float, 17> Category{};
};

// Which trade team gains in one column of the comparison and by how much.
// Row 1 is the first trade team, row 2 the second; 0 when neither gains.
struct Trade_Gain {
    int64_t Category = 0; // position in the league's categories; 0 for the net field-goal attempts
    QString Name;         // "fga" for the net attempts, else the category's name
    QString Format;       // the category's mask; empty for the net attempts
    int Row = 0;
    double Amount = 0.0; // never negative
};

struct Trade_Comparison {
    // Side 0 is what the first trade team gives up, side 1 the second's.
    std::array<Trade_Side, 2> Sides;
    // The net field-goal attempts: the team that receives more of them.
    Trade_Gain FGA;
    // One per category in use, in their order, except a category named "fga"
    // (any letter case), whose column the net attempts already are.
    std::vector<Trade_Gain> Gains;
};

// Compares what team1 and team2 give up in the proposed trade (Trade_Eval).
// Players are listed in the order of their Position in Trade_Eval; a player
// without a statistics row for the current season, or on no roster, is left
// out of both sides. Rows of other teams are ignored.
//   Done:      `result` holds the comparison;
//   Not_Found: the proposed trade has no player of either team, or could not
//              be read; `result` is left empty;
//   Failed:    a player's figures could not be read; `result` holds the
//              players read before.
// Shows nothing: the caller reports a failure under its own name.
Outcome Compare_Trade(int64_t team1, int64_t team2, Trade_Comparison &result);

// Writes every roster row's owner after the trade (Rosters.Owner_Trade): its
// owner, except the players that team1 or team2 gives up in the proposed
// trade, who go to the other of the two. One statement: on failure nothing is
// changed. Shows nothing.
Outcome Apply_Trade_Owners(int64_t team1, int64_t team2);

// Drops the whole proposed trade, of every team, and puts every roster row's
// owner after the trade back to its owner, as one unit. Shows nothing.
Outcome Clear_Trade();

} // namespace Trade_Module
