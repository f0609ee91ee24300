#pragma once

#include "app/variables_module.h"
#include "data/db/database.h"

#include <algorithm>
#include <chrono>
#include <vector>

// The timing helpers the draft-day benchmarks share.
namespace Bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The time below which `share` of the times lie (0.5: the median).
inline double Percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, size_t(share * double(times.size())))];
}

// The program's one connection: the player database with the league attached.
inline Db::Database &Db()
{
    return *Variables_Module::BasketballDB;
}

} // namespace Bench
