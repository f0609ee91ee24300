#pragma once

#include <cstdint>

// The league's inflation factor and the players' inflated values. After every
// change of the rosters, and after every valuation, callers run
// Calculate_Inflation and then Calculate_Inflated_Values; budget figures come
// after that pair so that they see the new factor.
namespace Value_Module {

// Runs the league's method (Inflation_Method) for the current season:
// 0 classic, 1 improved classic, 3 locked; any other method leaves the factor.
// Has no handler of its own: a failure passes to the caller.
void Calculate_Inflation(int64_t season);
// True when the league's method measures the factor on the stored values of
// the current season (the rostered players' rows): classic and improved.
bool Inflation_Reads_Values();
// True when the players' values are dollars. They are in every league except
// one valued by fantasy points that drafts by pick order (snake, straight,
// third round reversal): its values stay the players' points.
bool Values_Are_Dollars();
// Money still to spend over value still to buy, rounded half up to three
// decimals and never below 1. Where values are not dollars the factor is 1.
void Calculate_Inflation_Old(int64_t season);
// Counts only the money of teams that can still buy and the owned value above
// half a bid increment below the minimum bid; four decimals, no lower bound.
// Where values are not dollars the factor is 1.
void Calculate_Inflation_Improved(int64_t season);
// 1 + Inflation_Lock_Rate percent.
void Calculate_Inflation_Locked(int64_t season);
// Inflated = Value x factor for every positive value of the season's table,
// Inflated = Value for the rest; all or nothing.
void Calculate_Inflated_Values(int64_t season);

} // namespace Value_Module
