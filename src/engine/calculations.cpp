/*
 * Computes rounded rates, a team's expected value and the three standings-gain figures of the
 * worksheet. Calculate_SGP_Params calls Regression_Analysis once per figure; that parses the typed
 * cells again each time and uses Linear_Fit for the first figure. SGP_Param_Text turns each result
 * into display text, with Not_Computed becoming an empty string.
 */
#include "engine/calculations.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Calculations {

namespace {

// q rounded half away from zero, times 0.01, narrowed to a 32-bit float.
double Two_Decimals(double q)
{
    return double(float(std::round(q) * 0.01));
}

} // namespace

double Calculate_Rate_Stats(int64_t count, int64_t total)
{
    if (count <= 0)
        return 0.0;
    // The factor 100 keeps two decimals through the rounding: 17 over 6 is 283.33, rounded to 283,
    // giving 2.83.
    return Two_Decimals(double(total) / double(count) * 100.0);
}

double Calculate_Shooting_Pct(int64_t attempts, int64_t made)
{
    if (attempts <= 0)
        return 0.0;
    // The factor 10000 covers the percentage and its two decimals: 45 of 99 is 4545.45, rounded to
    // 4545, giving 45.45.
    return Two_Decimals(double(made) / double(attempts) * 10000.0);
}

float Calculate_ETV(float salary, float value, float money, float inflation)
{
    // The floor keeps a tiny or zero factor from blowing up the quotient. Value 200, money 260,
    // salary 220 and inflation 1.25 give 200 + 40 / 1.25 = 232.
    const double divisor = inflation > 0.8f ? double(inflation) : 0.8;
    const float unspent = money - salary;
    return float(double(value) + double(unspent) / divisor);
}

// ------------------------------------------------------------ regression worksheet

float Linear_Fit(const std::vector<float> &x, const std::vector<float> &y, int64_t first, int64_t last)
{
    if (first < 0 || last < first || size_t(last) >= x.size() || size_t(last) >= y.size())
        return 0.0f;
    const int64_t m = last - first + 1;
    float sum = 0.0f;
    for (int64_t j = first; j <= last; ++j)
        sum += x[size_t(j)];
    const float mean = float(double(sum) / double(m));
    float sxx = 0.0f;
    float sxy = 0.0f;
    for (int64_t j = first; j <= last; ++j) {
        // Taking x from the mean, not the mean from x, is what reverses the sign: x 0, 1, 2 with y
        // 10, 14, 18 gives -8 / 2 = -4. The y need no centring because the d add up to zero.
        const float d = mean - x[size_t(j)];
        sxx += d * d;
        sxy += y[size_t(j)] * d;
    }
    // Equal x give no slope; 0 keeps the worksheet's figures finite.
    if (sxx == 0.0f)
        return 0.0f;
    return float(double(sxy) / double(sxx));
}

float Regression_Analysis(const std::vector<Worksheet_Row> &rows, int64_t which, int64_t active_team)
{
    const auto work = [&]() -> float {
        size_t n = 0;
        // Rows below the first blank top figure are ignored, even if filled in.
        while (n < rows.size() && !rows[n].Top_Stat.trimmed().isEmpty())
            ++n;
        if (n < 2)
            return Not_Computed;
        std::vector<float> top(n);
        std::vector<float> bottom(n);
        bool every_bottom = true;
        for (size_t r = 0; r < n; ++r) {
            top[r] = float(Sql_Text::Leading_Number(rows[r].Top_Stat));
            const QString b = rows[r].Bottom_Stat.trimmed();
            if (b.isEmpty())
                every_bottom = false;
            else
                bottom[r] = float(Sql_Text::Leading_Number(b));
        }
        // Sorting makes the order of typing irrelevant, and fabs removes the reversed sign: 18,
        // 10, 14 gives a gap of 4. Bottom figures are not needed here, so this comes before the
        // test for them.
        if (which == 1) {
            std::vector<float> y = top;
            std::sort(y.begin(), y.end());
            std::vector<float> x(n);
            for (size_t k = 0; k < n; ++k)
                x[k] = float(k);
            return float(std::fabs(double(Linear_Fit(x, y, 0, int64_t(n) - 1))));
        }
        if (which != 2 && which != 3)
            throw std::invalid_argument("which");
        if (!every_bottom)
            return Not_Computed;
        float total = 0.0f;
        for (const float b : bottom)
            total += b;
        if (which == 2) {
            if (active_team <= 0)
                return Not_Computed;
            const double a = double(active_team);
            // Four teams with a total of 4000 average 1000; with 10 active players the base is 9 *
            // 1000 / 10 = 900.
            return float(((a - 1.0) * (double(total) / double(n))) / a);
        }
        if (total == 0.0f)
            return Not_Computed;
        float weighted = 0.0f;
        for (size_t r = 0; r < n; ++r)
            weighted += top[r] * bottom[r];
        // Tops 0.25 and 0.30 over bottoms 100 and 300 give 115 / 400 = 0.2875.
        return float(double(weighted) / double(total));
    };
    return Core_Guard::Run(QStringLiteral("Calculations.Regression_Analysis"), work, 0.0f);
}

QString SGP_Param_Text(float value)
{
    const double v = double(value);
    // Catches Not_Computed without an exact float comparison; NaN and the infinities also end up
    // as empty text.
    if (!(v > -9990.0) || !std::isfinite(v))
        return QString();
    if (v - std::floor(v) < 0.00001)
        return QString::number(std::floor(v), 'f', 0);
    QString text = QString::number(v, 'f', 5);
    // 2.5 arrives as "2.50000" and leaves as "2.5". A value just under a whole number, such as
    // 3.999999, prints as "4.00000" and loses its point below as well.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

SGP_Params Calculate_SGP_Params(const std::vector<Worksheet_Row> &rows, int64_t active_team)
{
    return {SGP_Param_Text(Regression_Analysis(rows, 1, active_team)),
            SGP_Param_Text(Regression_Analysis(rows, 2, active_team)),
            SGP_Param_Text(Regression_Analysis(rows, 3, active_team))};
}

} // namespace Calculations
