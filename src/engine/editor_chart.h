#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>

// The player editor's five-season chart as data: one statistic of one player
// over the seasons Current_Year - 4 to Current_Year (bar 0 the oldest), the
// bars' labels, the average of the past seasons in which he attempted a field
// goal, the ages and teams under the bars and the value axis. The screen draws
// it; everything it shows is worked out here.
namespace Editor_Chart {

constexpr int Seasons = 5;

// One season of the charted statistic. A season without a row for the player
// is a season without field-goal attempts: value 0, labelled " DNP".
struct Season_Row {
    bool Found = false;
    double Value = 0;
    double FGA = 0;
};

// The value axis: fixed bounds and step, or a step no smaller than the
// minimum step and bounds that hold the values with a margin.
struct Axis {
    double Lower = 0;
    double Upper = 5;
    double Step = 1;
};

struct Model {
    QString Statistic; // the season tables' column; empty without a player
    QString Title;
    std::array<double, Seasons> Values{};
    std::array<int64_t, Seasons> Played{}; // field-goal attempts; 0 marks a season without
    std::array<QString, Seasons> Labels;   // over each bar: its value, or " DNP"
    std::array<QString, Seasons> Ages;
    std::array<QString, Seasons> Teams;
    std::array<uint32_t, Seasons> Colours{}; // 0xRRGGBB; the current season apart
    double Average = 0;                      // no line at 0.0001 or less
    double Largest = 0;                      // never below 0
    double Smallest = 0;                     // never above 0
    int Bar_Decimals = 0;
    int Axis_Decimals = 0;
    Axis Value_Axis;
    bool Zero_Line = false; // a line at 0 when a value is below it

    bool Has_Average() const { return Average > 0.0001; }
};

// The statistic and title of a grid column: the statistics view's column, or
// field-goal attempts while the player view is shown (position filter 0).
void Statistic_Of(int64_t positionFlag, int64_t column, QString &statistic, QString &title);

// The chart with no player: zero bars labelled " DNP", ages 24 to 28, "FA"
// under each bar, no title, the axis 0 to 5.
Model Empty_Model();

// The chart of a player from his seasons, his age in the current season and
// his team index in each season (0 to 31; another index fails).
// bidDisplayFormat gives the decimals of value and inflated-value labels.
Model Build(const QString &statistic, const QString &title, const std::array<Season_Row, Seasons> &seasons,
            int64_t currentAge, const std::array<int64_t, Seasons> &teams, const QString &bidDisplayFormat);

// Reads the player's seasons, age and teams and builds his chart. A refused
// read, or a player without a Players row, fails (an exception).
Model Read(int64_t player, int64_t positionFlag, int64_t column, const QString &bidDisplayFormat);

// The smallest step between value-axis ticks for data from minimum (0 or
// below) to maximum (0 or above).
double Get_Axis_Min_Increment(double minimum, double maximum);
// Decimals of the bar labels of a statistic.
int Get_Graph_Precision(const QString &statistic, const QString &bidDisplayFormat);
// Decimals of the value axis: whole numbers for every statistic.
int Get_Axis_Precision(const QString &statistic);
// The value axis for the values' largest (>= 0) and smallest (<= 0).
Axis Value_Axis(double largest, double smallest);

} // namespace Editor_Chart
