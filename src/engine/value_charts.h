#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// What the value screen's two charts show of one season, built from the player
// database without any widget: the value curve (the figure of each player who
// fills the league's rosters, best first) and the top figure per base position.
// The figure is the dollar value in an auction or fixed-salary league, the
// fantasy points under a points method, otherwise the raw value.
namespace Value_Module {

struct Value_Chart_Data {
    QString Statistic;    // the season table's column charted: "Value", "Points" or "Raw"
    int Decimals = 2;     // of the bar labels
    bool Dollars = false; // the value axes' labels carry a dollar sign

    // The curve: x is the place (1 for the best player), y his figure.
    std::vector<double> X;
    std::vector<double> Y;
    // The bars: the highest figure of positions 1 to 5 (PG, SG, SF, PF, CT)
    // among the charted players; 0 where none is above 0.
    std::array<double, 5> Top{};

    // The curve's place axis runs from 0 to 19 places past the last point.
    double X_Maximum = 19;
    // Least steps between the labels of the value axes.
    double Curve_Step_Minimum = 10;
    double Bar_Step_Minimum = 5;
};

// A ValuePos outside 1..5 in the charted rows.
struct Chart_Position_Error : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// The charts of season `year` over the draft screen's pool, limited to the
// league's roster places that count for the budget. Reads League_Info and the
// shared connection; a failed query or a row with a ValuePos outside 1..5 is a
// failure (an exception) that the caller reports, with nothing built.
Value_Chart_Data Build_Value_Charts(int64_t year);

// A value axis: from Lower to Upper in steps of Step, every bound a multiple of Step.
struct Axis_Scale {
    double Lower = 0;
    double Upper = 1;
    double Step = 1;
};
// The scale that shows low..high with zero included, the top lifted by a
// twentieth of the span and the step a 1, 2 or 5 times a power of ten, no
// smaller than minimumStep, giving at most about six steps.
Axis_Scale Value_Axis_Scale(double low, double high, double minimumStep);
// The printf pattern of a value axis's labels for its step: as many decimals
// as the step needs, after a dollar sign when the chart shows dollars ("$%.0f").
QString Value_Axis_Format(double step, bool dollars);
// A bar's label: the figure with the chart's decimals.
QString Bar_Label(double value, int decimals);

} // namespace Value_Module
