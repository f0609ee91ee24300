#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>

// Per-category valuation parameters of the open league (Value_Module::BCAT).
// Position k (1..16) describes the k-th counted category; position 0 is none.
// Use .at() where an index comes from data: past 16 it throws std::out_of_range.
class ValueParamClass {
public:
    static constexpr int Max_Categories = 16;
    template <typename T> using PerCategory = std::array<T, Max_Categories + 1>;

    PerCategory<int64_t> Index{};
    PerCategory<int64_t> Type{};
    PerCategory<int64_t> Direction{};
    PerCategory<QString> Name{};
    PerCategory<QString> Numer{};
    PerCategory<QString> Denom{};
    PerCategory<QString> Format{};
    PerCategory<double> Weight{};
    PerCategory<double> Target{};
    PerCategory<double> Scoring{};
    PerCategory<double> SGP_Denom{};
    PerCategory<double> SGP_Total{};
    PerCategory<double> SGP_Mean{};
};
