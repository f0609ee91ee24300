// Percent of statistic: each category contributes the player's surplus over the
// pool's replacement level times the category's constant (its weight over the
// pool's total above that level).
#include "engine/value_module.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "engine/value_module_internal.h"
#include "engine/sql_filters.h"

#include <cmath>
#include <stdexcept>

namespace Value_Module {

using namespace Detail;

namespace {

// Division by zero in floating point yields infinity or NaN instead of stopping, so the result is
// tested after the calculation.
double Finite_Or_Zero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

// Builds the text without running it. Base and Constant for the season must already be filled in,
// because their current values are written into the statement as literals. The callback supplies
// one category's term at a time.
QString Initial_Percents_Statement(float threshold, int64_t year)
{
    return Value_Statement(year, [threshold](const Category_Term_Input &c) -> QString {
        const int i = c.Category;
        const QString base = Fixed(BCAT->Base[c.Slot][i]);
        const QString constant = Fixed(BCAT->Constant[c.Slot][i]);
        const QString d = Sql_Text::Number(BCAT->Direction[i]);
        // More is better: with a numerator of 20, a base of 12, a denominator of 1 and a constant
        // of 0.01 the term is (20 - 12) * 0.01 = 0.08. A player under the base gets a negative
        // term.
        if (BCAT->Type[i] == 1 && BCAT->Direction[i] == 1)
            return QStringLiteral("(") + c.Numer + QStringLiteral(" - ") + base + QStringLiteral(") * ") + d +
                   QStringLiteral(" * ") + c.Denom + QStringLiteral(" * ") + constant;
        if (BCAT->Type[i] == 1 && BCAT->Direction[i] == -1)
            // Players below the attempts threshold are not charged for what
            // less is better: few turnovers on few shots is no merit.
            return QStringLiteral("CASE WHEN FGA >= ") + Sql_Text::Number(threshold) +
                   QStringLiteral(" THEN (") + base + QStringLiteral(" - ") + c.Numer +
                   QStringLiteral(") * ") + constant + QStringLiteral(" ELSE 0.0 END");
        // The surplus ratio is multiplied back by the denominator so that volume counts. Against a
        // base of 0.45, a ratio of 0.50 is worth 0.5 before the constant on 10 attempts, but 0.1
        // on 2.
        if (BCAT->Type[i] == 2)
            return QStringLiteral("((") + c.Numer + QStringLiteral(" * 1.0 / ") + c.Denom +
                   QStringLiteral(") - ") + base + QStringLiteral(") * ") + d + QStringLiteral(" * ") +
                   c.Denom + QStringLiteral(" * ") + constant;
        return QString();
    });
}

// Execute reports a refused statement by its return value, so the message is shown here. Callers
// that see a failure need not show another.
Outcome Calculate_Initial_Percents(float threshold, int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Initial_Percents");
    const auto work = [&] {
        const QString sql = Initial_Percents_Statement(threshold, year);
        if (Setup_Module::Shared_Connection().Execute(sql))
            return true;
        Messages::DB_Error(where);
        return false;
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

// Builds one SELECT with a total for each category, named CAT1_Total, CAT2_Total and so on, which
// Calculate_PVM_Constants looks up by number. The less-is-better totals contain the bases, so
// those must be measured before this is called.
QString PVM_Constants_Statement(const QString &Pool_Filter, int64_t Season_Year, int64_t Number_Categories)
{
    const int s = Season_Slot(Season_Year);
    // The slot and the category numbers index fixed arrays below, so both are tested before the
    // first access.
    if (s < 0 || !BCAT || Number_Categories > ValueParamClass::Max_Categories)
        throw std::runtime_error("no season or categories");
    QStringList columns;
    for (int64_t c = 1; c <= Number_Categories; ++c) {
        const QString numer = Paren(BCAT->Numer[size_t(c)].Sql());
        const QString alias = QStringLiteral(" as CAT") + QString::number(c) + QStringLiteral("_Total");
        const int64_t type = BCAT->Type[size_t(c)];
        const int64_t direction = BCAT->Direction[size_t(c)];
        // numer carries its own parentheses, which complete the ABS call.
        if (type == 1 && direction == 1)
            columns << QStringLiteral("SUM(ABS") + numer + QStringLiteral(")") + alias;
        else if (type == 1 && direction == -1)
            columns << QStringLiteral("SUM((") + Fixed(BCAT->Base[s][size_t(c)]) + QStringLiteral(" - ") +
                           numer + QStringLiteral(") * (") + numer + QStringLiteral(" > 0) * (-1))") + alias;
        else if (type == 2)
            columns << QStringLiteral("SUM") + numer + alias;
        else
            columns << QStringLiteral("0") + alias;
    }
    const QString table = Sql_Text::Season_Table(Season_Year);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM Players INNER JOIN ") + table +
           QStringLiteral(" ON Players.PlayerIndex = ") + table + QStringLiteral(".StatIndex WHERE ") +
           Pool_Filter;
}

// Turns pool totals into the factor that scales a player's surplus, so that the surplus of the
// whole pool is worth the category's weight. It reads Base for every category and, for ratio
// categories, Numer_Total and Denom_Total, all of which Calc_Raw_PVM sets first.
bool Calculate_PVM_Constants(const QString &Pool_Filter, int64_t Number_Players, int64_t Season_Year,
                             int64_t Number_Categories)
{
    const QString where = QStringLiteral("Value_Module.Calculate_PVM_Constants");
    const auto work = [&]() -> bool {
        // Without categories the SELECT would have an empty column list, so there is nothing to
        // ask and the call succeeds.
        if (Number_Categories <= 0)
            return true;
        Db::Database &db = Setup_Module::Shared_Connection();
        const QString sql = PVM_Constants_Statement(Pool_Filter, Season_Year, Number_Categories);
        Db::RecordSet rs = db.Query(sql);
        if (db.Error()) {
            Messages::DB_Error(where);
            return false;
        }
        if (rs.IsEmpty())
            throw std::runtime_error("no totals");
        const int s = Season_Slot(Season_Year);
        for (int64_t c = 1; c <= Number_Categories; ++c) {
            const size_t k = size_t(c);
            const QString column = QStringLiteral("CAT") + QString::number(c) + QStringLiteral("_Total");
            if (!rs.HasColumn(column))
                throw std::runtime_error("missing total");
            const double total = rs.Double(column);
            const double weight = BCAT->Weight[k];
            const double base = BCAT->Base[s][k];
            double constant = 0.0;
            // A total of practically nothing leaves the constant at 0, and the category adds
            // nothing to any player.
            if (total >= 0.00001) {
                // The base is taken off once per player: a total of 500, a base of 10 and 40
                // players leave a surplus of 100, so a weight of 1 gives 0.01.
                if (BCAT->Type[k] == 1 && BCAT->Direction[k] == 1)
                    constant = weight / (total - base * double(Number_Players));
                else if (BCAT->Type[k] == 1 && BCAT->Direction[k] == -1)
                    constant = weight / total;
                else if (BCAT->Type[k] == 2 && BCAT->Denom_Total[k] > 0)
                    constant = weight /
                               ((BCAT->Numer_Total[k] / BCAT->Denom_Total[k] - base) * BCAT->Denom_Total[k]);
            }
            // A pool whose total equals its replacement level has no scale:
            // the category then counts for nothing rather than for infinity.
            BCAT->Constant[s][k] = Finite_Or_Zero(constant);
        }
        return true;
    };
    return Core_Guard::Run(where, work, false);
}

// Measures the replacement level of each category in turn, then derives the constants, writes the
// percents and finally scales them into RAW. The order is fixed, since each stage reads what the
// one before it left in BCAT or in the season table. Returning false signals a refused query;
// failures already shown to the user are thrown instead.
Outcome Calc_Raw_PVM(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calc_Raw_PVM");
    return Run_Category_Pass(year, where, Ratio_Uses_Denominator, [&](const Pass_Frame &frame) {
        const auto &[db, s, pool, n] = frame;
        const QString table = Sql_Text::Season_Table(year);
        const QString prefix = Sql_Text::Season_Stem;
        // Stays 0 when no category rewards less, and then no term of the statement uses it.
        double threshold = 0.0;
        for (int i = 1; i <= Active_Categories(); ++i) {
            const int64_t type = BCAT->Type[i];
            const int64_t direction = BCAT->Direction[i];
            if (type == 1 && direction == 1) {
                const std::optional<double> base =
                    Stat_Base(BCAT->Numer[i].Sql(), year, pool, prefix, n, direction);
                if (!base)
                    return false;
                BCAT->Base[s][i] = *base;
            } else if (type == 1 && direction == -1) {
                // The shot attempts of the n-th busiest shooter become the threshold below which a
                // player is not credited for low numbers. The query is the same for every
                // less-is-better category, so repeating it does not change the threshold.
                const std::optional<double> attempts =
                    Stat_Base(QStringLiteral("FGA"), year, pool, prefix, n, 1);
                // The second query runs only if the first gave a figure. Direction -1 sorts
                // upward, so the base is the n-th lowest count.
                const std::optional<double> base =
                    attempts ? Stat_Base(BCAT->Numer[i].Sql(), year, pool, prefix, n, -1) : std::nullopt;
                if (!base)
                    return false;
                threshold = *attempts;
                BCAT->Base[s][i] = *base;
            } else if (type == 2) {
                // Value holds this category's ratios while it is measured.
                if (!db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = IFNULL((") +
                                BCAT->Numer[i].Sql() + QStringLiteral(") * 1.0 / (") + BCAT->Denom[i].Sql() +
                                QStringLiteral("), 0.0)")))
                    return false;
                const std::optional<double> base =
                    Stat_Percentile(QStringLiteral("Value"), year, pool, prefix, 85, direction);
                if (!base)
                    return false;
                BCAT->Base[s][i] = *base;
                const std::optional<double> numer =
                    Total_Above_Base(prefix, BCAT->Numer[i].Sql(), year, pool, float(*base));
                const std::optional<double> denom =
                    numer ? Total_Above_Base(prefix, BCAT->Denom[i].Sql(), year, pool, float(*base))
                          : std::nullopt;
                if (!denom)
                    return false;
                // Kept for Calculate_PVM_Constants, which runs after the loop and needs both
                // totals for every ratio category.
                BCAT->Numer_Total[i] = float(*numer);
                BCAT->Denom_Total[i] = float(*denom);
            }
        }
        // The callee shows its own message, so the pass is ended by the exception for failures
        // already shown rather than by returning false.
        if (!Calculate_PVM_Constants(pool, n, year, Active_Categories()))
            throw Db::Failure_Shown();
        if (!Succeeded(Calculate_Initial_Percents(float(threshold), year)))
            throw Db::Failure_Shown();
        // The fractions become percentages: a value of 0.08 is stored in RAW as 8.
        return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET RAW = VALUE * 100"));
    });
}

} // namespace Value_Module
