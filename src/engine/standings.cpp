/*
 * Computes rotisserie points from Team_Stats and ranks the teams by their sum. Sorting never moves
 * table rows: it rearranges the shared index Variables_Module::e, through which the rows are then
 * read in order. Calc_Roto_Standings sorts that index once per category, writes the points under
 * each team's own row, and finally sorts by total. Since e is shared, any other sort through it
 * replaces the ranking left there.
 */
#include "engine/standings.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "engine/engine_support.h"
#include "engine/league_totals.h"
#include "engine/money_support.h"
#include "engine/value_module.h"
#include "data/league_class.h"

#include <stdexcept>
#include <utility>

namespace Value_Module {

SingleMatrix Points{1, 35};

namespace {

// Columns of the points table besides the categories.
constexpr int64_t Total_Column = 33;
constexpr int64_t Sort_Column = 35;
// Categories weighted at or below this keep their points but add nothing.
constexpr double Least_Counted_Weight = 0.02;

// The cast turns a negative k into a huge index, which the checked at() refuses.
int64_t &E(int64_t k)
{
    return Variables_Module::e.at(size_t(k));
}

} // namespace

// Sorting only swaps entries of e, so e must first list each row once; entries beyond count stay
// untouched.
void Reset_E(int64_t count)
{
    for (int64_t t = 1; t <= count; ++t)
        E(t) = t;
}

// Partitions around a pivot value, then sorts both parts. Totals 10, 30, 20, 40 sorted descending:
// the pivot is 20 (middle 3), the first pass turns e from 1,2,3,4 into 4,2,3,1, and the parts left
// are 1..2 and the single entry 4. Rows with equal values may end up in either order.
float Quick_Sort_Single(int64_t first, int64_t last, int64_t column, bool descending, SingleMatrix &table)
{
    const auto work = [&] {
        // Fewer than two entries are in order already (and a league without
        // teams has no row to read).
        if (first >= last)
            return 0.0f;
        const int64_t middle = (first + last + 1) / 2;
        // Kept as a value, because the swaps may put another row at e(middle).
        const float pivot = table.At(E(middle), column);
        // Strict comparison stops both scans at values equal to the pivot, which keeps them from
        // running past the range.
        auto before = [&](float a, float b) { return descending ? a > b : a < b; };
        int64_t i = first;
        int64_t j = last;
        while (i <= j) {
            while (before(table.At(E(i), column), pivot))
                ++i;
            while (before(pivot, table.At(E(j), column)))
                --j;
            if (i <= j) {
                std::swap(E(i), E(j));
                ++i;
                --j;
            }
        }
        if (first < j)
            Quick_Sort_Single(first, j, column, descending, table);
        if (i < last)
            Quick_Sort_Single(i, last, column, descending, table);
        return 0.0f;
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Quick_Sort_Single"), work, 0.0f);
}

void Calc_Roto_Standings()
{
    Core_Guard::Run(QStringLiteral("Value_Module.Calc_Roto_Standings"), [&] {
        const LeagueClass &league = Engine_Support::League();
        if (!BCAT)
            throw std::runtime_error("no category parameters");
        const ValueParamClass &bcat = *BCAT;
        const int64_t teams = league.Number_Teams;
        // Must stay below 33, or category points would be written into the total's column.
        const int64_t categories = league.Number_Active_Stat_Categories;

        Reset_E(teams);
        for (int64_t c = 1; c <= categories; ++c) {
            Quick_Sort_Single(1, teams, c, bcat.Direction.at(size_t(c)) == 1, Team_Stats);
            const double weight = bcat.Scoring.at(size_t(c));
            for (int64_t j = 1; j <= teams; ++j) {
                // Teams with exactly the same total share the average of the
                // places they occupy together.
                const float total = Team_Stats.At(E(j), c);
                // Four teams with totals 50, 40, 40, 30, high first, at weight 1 get 4, 2.5, 2.5
                // and 1: the tied pair shares (3 + 2) / 2. The inner loop also meets team j
                // itself, so ties is at least 1 for any ordinary number.
                int64_t ties = 0;
                double places = 0.0;
                for (int64_t k = 1; k <= teams; ++k) {
                    if (Team_Stats.At(E(k), c) == total) {
                        ++ties;
                        places += double(teams - k + 1);
                    }
                }
                Points.At(E(j), c) = float(weight * (places / double(ties)));
            }
        }

        for (int64_t t = 1; t <= teams; ++t) {
            float &sum = Points.At(t, Total_Column);
            sum = 0.0f;
            for (int64_t c = 1; c <= categories; ++c) {
                if (bcat.Scoring.at(size_t(c)) > Least_Counted_Weight)
                    sum += Points.At(t, c);
            }
        }

        Reset_E(teams);
        for (int64_t t = 1; t <= teams; ++t)
            Points.At(t, Sort_Column) = Points.At(t, Total_Column);
        Reset_E(teams);
        Quick_Sort_Single(1, teams, Sort_Column, true, Points);
    });
}

} // namespace Value_Module
