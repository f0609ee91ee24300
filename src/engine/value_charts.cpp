/*
 * Prepares the numbers behind the value charts and the scales and labels to draw them with.
 * Build_Value_Charts picks the figure by league type, reads the pool's players best first and
 * fills the curve and the position bars in one pass. The least steps it sets are in the units of
 * the minimumStep that Value_Axis_Scale takes, and the resulting Step is what Value_Axis_Format
 * needs to choose its decimals.
 */
#include "engine/value_charts.h"

#include "data/db/sql_text.h"
#include "app/global_module.h"
#include "data/league_class.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/sql_filters.h"
#include "engine/value_module.h"

#include <algorithm>
#include <cmath>

namespace Value_Module {

Value_Chart_Data Build_Value_Charts(int64_t year)
{
    const LeagueClass &league = Engine_Support::League();
    Db::Database &db = Engine_Support::DB();
    Value_Chart_Data chart;
    // The draft type is tested before the valuation method, so a league of type 0 or 4 charts
    // dollars even when its method is 5 or 7.
    if (league.Draft_Type == 0 || league.Draft_Type == 4) {
        chart.Statistic = QStringLiteral("Value");
        chart.Decimals = int(league.Bid_Display_Cents_Flag);
        chart.Dollars = true;
    } else if (league.Valuation_Method == 5 || league.Valuation_Method == 7) {
        chart.Statistic = QStringLiteral("Points");
        chart.Decimals = 0;
    } else {
        chart.Statistic = QStringLiteral("Raw");
        chart.Decimals = 2;
    }
    chart.Curve_Step_Minimum = 10.0 * double(league.Bid_Increment);
    chart.Bar_Step_Minimum = 5.0 * double(league.Bid_Increment);

    const QString filter =
        Global_Module::Filter_NBA_Team(Draft_Module::Calculate_Draft_Grid_Pool(league.Selected_Pool), year);
    const QString table = Sql_Text::Season_Table(year);
    Db::RecordSet rows = db.Query(
        QStringLiteral("SELECT ValuePos, Value, Inflated, FGA, ") + chart.Statistic +
        QStringLiteral(" AS MyStat FROM ") + table + QStringLiteral(" INNER JOIN Players ON PlayerIndex = ") +
        table + QStringLiteral(".StatIndex WHERE ") + filter + QStringLiteral(" AND FGA > 0 ORDER BY ") +
        chart.Statistic + QStringLiteral(" DESC"));
    if (db.Error())
        throw std::runtime_error("the chart query failed");
    // Get_Number_Players gives 0 when it fails, which leaves the curve empty. With 156 places but
    // 140 rows, 140 points are drawn and the place axis ends at 159.
    const int64_t places = std::max<int64_t>(0, Get_Number_Players());
    const int count = int(std::min<int64_t>(places, rows.RowCount()));
    rows.MoveFirst();
    for (int i = 0; i < count; ++i, rows.MoveNext()) {
        const double figure = rows.Double(QStringLiteral("MyStat"));
        const int64_t position = rows.Int(QStringLiteral("ValuePos"));
        // The position becomes an index into the five bars, so it has to be checked before Top is
        // touched.
        if (position < 1 || position > 5)
            throw Chart_Position_Error("a charted player's ValuePos is outside 1..5");
        chart.X.push_back(double(i + 1));
        chart.Y.push_back(figure);
        double &top = chart.Top[size_t(position - 1)];
        if (figure > top)
            top = figure;
    }
    chart.X_Maximum = double(count + 19);
    return chart;
}

Axis_Scale Value_Axis_Scale(double low, double high, double minimumStep)
{
    double lower = std::min(0.0, low);
    double upper = std::max(0.0, high);
    // Only the top gets headroom. For 0 to 43 with no minimum step, the top becomes 45.15, a sixth
    // of the span is 7.525, the step is 10 and the axis ends at 50.
    upper += (upper - lower) * 0.05;
    const double span = upper - lower;
    double step = std::max(minimumStep, 0.0);
    if (span > 0) {
        const double rough = span / 6.0;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        // Ten times the power is the answer when even 5 times is too small, as with 7.525 above.
        double nice = 10.0 * power;
        for (const double m : {1.0, 2.0, 5.0})
            if (m * power >= rough) {
                nice = m * power;
                break;
            }
        step = std::max(step, nice);
    }
    // With no span and no minimum the step is still 0, and the divisions below need a positive
    // one. The negated test also catches a step that is not a number.
    if (!(step > 0))
        step = 1;
    Axis_Scale scale;
    scale.Step = step;
    scale.Lower = std::floor(lower / step) * step;
    scale.Upper = std::ceil(upper / step) * step;
    // When low and high are both 0, the two bounds meet, so one step is added to give the axis a
    // length.
    if (scale.Upper <= scale.Lower)
        scale.Upper = scale.Lower + step;
    return scale;
}

QString Value_Axis_Format(double step, bool dollars)
{
    // Decimals are added until the scaled step is whole within a small tolerance for rounding:
    // 0.25 becomes 2.5, then 25, which gives "%.2f".
    int decimals = 0;
    // Steps are 1, 2 or 5 times a power of ten (or a bid step's multiple): a few decimals at most.
    while (decimals < 4 &&
           std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    const QString pattern = QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
    return dollars ? QStringLiteral("$") + pattern : pattern;
}

QString Bar_Label(double value, int decimals)
{
    return QString::number(value, 'f', std::clamp(decimals, 0, 6));
}

} // namespace Value_Module
