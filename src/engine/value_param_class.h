#pragma once

#include "engine/category_expression.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>

// Per-category valuation parameters of the open league (Value_Module::BCAT).
// Position k (1..16) describes the k-th counted category; position 0 is none.
// Use .at() where an index comes from data: past 16 it throws std::out_of_range.
//
// The work figures of the valuation passes live here too. Those indexed by
// season ([s][k], s = year - Current_Year + 4, 0 the oldest of the five seasons)
// keep one set per season; those indexed by category only hold the figures of
// the season valued last.
class ValueParamClass {
public:
    static constexpr int Max_Categories = 16;
    static constexpr int Seasons = 5;
    template <typename T> using PerCategory = std::array<T, Max_Categories + 1>;
    template <typename T> using PerSeason = std::array<PerCategory<T>, Seasons>;

    // The category as the league's Stat_Categories row defines it.
    PerCategory<int64_t> Index{};
    PerCategory<int64_t> Type{};
    PerCategory<int64_t> Direction{};
    PerCategory<QString> Name{};
    // Checked when the league is loaded (or the formula edited); see Category_Expression.
    PerCategory<Category_Expression> Numer{};
    PerCategory<Category_Expression> Denom{};
    PerCategory<QString> Format{};
    PerCategory<double> Weight{};
    PerCategory<double> Target{};
    PerCategory<double> Scoring{};
    PerCategory<double> SGP_Denom{};
    PerCategory<double> SGP_Total{};
    PerCategory<double> SGP_Mean{};

    // The expressions rewritten for the teams' totals query (league totals).
    PerCategory<QString> Numer_Expanded{};
    PerCategory<QString> Denom_Expanded{};

    // Work figures of the valuation passes.
    PerSeason<double> Base{};
    PerSeason<double> Constant{};
    PerSeason<double> Z_Mean{};
    PerCategory<double> Numer_Total{};
    PerCategory<double> Denom_Total{};
    PerCategory<double> Z_Stdev{};
    PerCategory<double> Z_Sum{};
    PerCategory<int64_t> Z_Count{};
};
