// Measures of one category over one season's pool: bases, percentiles, totals,
// means and spreads. Each is one or two queries; none writes anything. The
// passes take them in the form that tells a refused query from a figure
// (Detail); the routines of those names give 0 for both.
#include "engine/value_module.h"

#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "engine/value_module_internal.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Value_Module {

namespace {

// SQL cannot bind a table name as a parameter, so the prefix is pasted into the statement text and
// has to pass this test before a query is built from it. Every measure calls this first, ahead of
// its own early returns: a malformed prefix is an error even when the depth asked for is 0.
Db::Database &Checked_Connection(const QString &prefix)
{
    if (!Db::Database::IsIdentifier(prefix))
        throw std::runtime_error("no such table");
    return Setup_Module::Shared_Connection();
}

// "<prefix><year>" joined one to one to Players.
QString Join(const QString &prefix, int64_t year)
{
    // The inner join drops a player with no row in that season's table. The text ends in a space,
    // so callers append their WHERE directly.
    const QString table = prefix + QString::number(year);
    return QStringLiteral("FROM Players INNER JOIN ") + table + QStringLiteral(" ON Players.PlayerIndex = ") +
           table + QStringLiteral(".StatIndex ");
}

// A ratio in real division, whatever the column types.
QString Ratio(int64_t category)
{
    // With integer columns 7 / 20 could come out as 0; 7 * 1.0 / 20 gives 0.35. The outer
    // parentheses let callers put the text beside any operator. BCAT is dereferenced without a
    // test, so callers check it first.
    return QStringLiteral("((") + BCAT->Numer.at(size_t(category)).Sql() + QStringLiteral(") * 1.0 / (") +
           BCAT->Denom.at(size_t(category)).Sql() + QStringLiteral("))");
}

// The one column of the last row of a query; 0 when there is no row, nothing
// when the query was refused.
std::optional<double> Last_Value(Db::Database &db, const QString &sql, const QString &column)
{
    // Stepped through rather than read in full: only the last row is kept.
    Db::Statement st = db.Prepare(sql);
    // A statement that could not be prepared counts as refused, which callers must be able to tell
    // from a figure of 0.
    if (!st.IsValid())
        return std::nullopt;
    bool any = false;
    int index = -1;
    double last = 0.0;
    while (st.Step()) {
        // The column is looked up once, on the first row, and the index is reused for the rest.
        if (!any)
            index = st.ColumnIndex(column);
        any = true;
        if (index >= 0)
            last = st.Double(index);
    }
    // Stepping also stops on an error, so this test comes before the value is used; otherwise a
    // row read halfway through would pass for the last one.
    if (db.Error())
        return std::nullopt;
    // No row is a valid answer, such as an empty pool. Aggregate queries do not come this way,
    // because SUM and AVG without GROUP BY yield one row even over an empty sample.
    if (!any)
        return 0.0;
    // Rows without the expected alias mean that the query text and the column name disagree. That
    // is a programming error, so it is thrown instead of being returned as a refused query.
    if (index < 0)
        throw std::runtime_error("missing column");
    return last;
}

// A measure for a pass: any failure but a refused query shows "Error in
// <where>" and ends the pass's unit quietly.
template <typename Work> std::optional<double> Measured(const QString &where, Work work)
{
    try {
        // An empty optional passes straight through with no message; reporting a refused query is
        // left to the caller.
        return work();
    } catch (...) {
        // The message is shown here, where the routine's name is known. The exception thrown next
        // tells outer code that the user has already been informed.
        Messages::Error(where);
        throw Db::Failure_Shown();
    }
}

// The routines' own answer: 0 for no figure.
template <typename Measure> double Or_Zero(Measure measure)
{
    try {
        // A refused query and a measured 0 become the same answer here. Code that must stop on a
        // refusal calls the Detail form instead.
        return measure().value_or(0.0);
    } catch (const Db::Failure_Shown &) {
        // Measured turns whatever its work throws into this one type, so catching it alone is
        // enough, and the message has already been shown.
        return 0.0;
    }
}

// Sum of squared distances over n - 1, the rostered count less one; a count of
// one or less has no spread.
double Spread(double sum_of_squares, int64_t n)
{
    // This also keeps n - 1 from being zero or negative in the division below.
    if (n <= 1)
        return 0.0;
    // A sum of 50 with n = 3 gives sqrt(50 / 2) = 5. The count comes from the caller, not from the
    // query, so it can differ from the number of rows that were summed.
    const double s = std::sqrt(sum_of_squares / double(n - 1));
    // A negative or non-finite sum would give NaN or infinity here; 0 stands for no spread and
    // keeps such values out of later arithmetic.
    return std::isfinite(s) ? s : 0.0;
}

} // namespace

namespace Detail {

// Finds the value of the player at Base_Depth when the pool is sorted by the expression, best
// first for direction 1 and lowest first for -1. The query returns the first Base_Depth rows and
// Last_Value keeps the final one. With depth 120 that is the 120th player; if just 90 qualify, it
// is the 90th, so a short pool still yields a base.
std::optional<double> Stat_Base(const QString &Stat_Expression, int64_t Season_Year,
                                const QString &Pool_Filter, const QString &Table_Prefix, int64_t Base_Depth,
                                int64_t Sort_Direction)
{
    return Measured(QStringLiteral("Value_Module.Calc_Stat_Base"), [&]() -> std::optional<double> {
        Db::Database &db = Checked_Connection(Table_Prefix);
        if (Base_Depth <= 0)
            return 0.0;
        // The expression may be a sum such as A + B. Parentheses keep it whole when it is compared
        // and subtracted.
        const QString stat = QStringLiteral("(") + Stat_Expression + QStringLiteral(")");
        // Any direction other than -1 sorts from the highest down.
        const QString order = Sort_Direction == -1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        return Last_Value(db,
                          QStringLiteral("SELECT ") + stat + QStringLiteral(" as Base_Stat ") +
                              Join(Table_Prefix, Season_Year) + QStringLiteral("WHERE FGA > 0 AND ") +
                              Pool_Filter + QStringLiteral(" AND ") + stat +
                              QStringLiteral(" > -1 AND Status IN (0,1,2,3) ORDER BY ") + stat + order +
                              QStringLiteral(" LIMIT 0, ") + Sql_Text::Number(Base_Depth),
                          QStringLiteral("Base_Stat"));
    });
}

} // namespace Detail

double Calc_Stat_Base(const QString &Stat_Expression, int64_t Season_Year, const QString &Pool_Filter,
                      const QString &Table_Prefix, int64_t Base_Depth, int64_t Sort_Direction)
{
    return Or_Zero([&] {
        return Detail::Stat_Base(Stat_Expression, Season_Year, Pool_Filter, Table_Prefix, Base_Depth,
                                 Sort_Direction);
    });
}

namespace Detail {

// Does for a ratio category what Stat_Base does for a counted one, but takes a zero-based row
// offset instead of a depth. Offset 0 is the first player in order and offset 9 the tenth. An
// offset past the end of the pool finds no row and gives 0, where Stat_Base would fall back on the
// last player available.
std::optional<double> Stat_Base_Qualitative(int64_t Category_Index, int64_t Season_Year,
                                            const QString &Pool_Filter, const QString &Table_Prefix,
                                            int64_t Row_Offset)
{
    return Measured(
        QStringLiteral("Value_Module.Calc_Stat_Base_Qualitative"), [&]() -> std::optional<double> {
            Db::Database &db = Checked_Connection(Table_Prefix);
            // This must come before Ratio and the Direction lookup, which both read through BCAT.
            if (!BCAT)
                throw std::runtime_error("no categories");
            const QString ratio = Ratio(Category_Index);
            const QString order = BCAT->Direction.at(size_t(Category_Index)) == -1 ? QStringLiteral(" ASC")
                                                                                   : QStringLiteral(" DESC");
            // The denominator test keeps out players with no attempts, whose ratio is undefined.
            // The small lower bound then drops ratios of zero, which would otherwise head an
            // ascending sort.
            return Last_Value(db,
                              QStringLiteral("SELECT ") + ratio + QStringLiteral(" As Base_Stat ") +
                                  Join(Table_Prefix, Season_Year) + QStringLiteral("WHERE (") +
                                  BCAT->Denom.at(size_t(Category_Index)).Sql() +
                                  QStringLiteral(") > 0 AND ") + Pool_Filter + QStringLiteral(" AND ") +
                                  ratio + QStringLiteral(" > 0.000001 AND Status IN (0,1,2,3) ORDER BY ") +
                                  ratio + order + QStringLiteral(" LIMIT ") +
                                  Sql_Text::Number(std::max<int64_t>(Row_Offset, 0)) + QStringLiteral(", 1"),
                              QStringLiteral("Base_Stat"));
        });
}

} // namespace Detail

double Calc_Stat_Base_Qualitative(int64_t Category_Index, int64_t Season_Year, const QString &Pool_Filter,
                                  const QString &Table_Prefix, int64_t Row_Offset)
{
    return Or_Zero([&] {
        return Detail::Stat_Base_Qualitative(Category_Index, Season_Year, Pool_Filter, Table_Prefix,
                                             Row_Offset);
    });
}

namespace Detail {

// Counts the qualifying players, turns the percentile into a row number and reads that single row.
// The same WHERE text serves both queries, so the count and the row refer to the same set of
// players. The share is counted from the top for direction 1 and from the bottom otherwise: 85
// with direction 1 is the value that about 85 percent of the players reach or exceed.
std::optional<double> Stat_Percentile(const QString &Stat_Expression, int64_t Season_Year,
                                      const QString &Pool_Filter, const QString &Table_Prefix,
                                      int64_t Percentile, int64_t Sort_Direction)
{
    return Measured(QStringLiteral("Value_Module.Calculate_Percentile"), [&]() -> std::optional<double> {
        Db::Database &db = Checked_Connection(Table_Prefix);
        const QString stat = QStringLiteral("(") + Stat_Expression + QStringLiteral(")");
        const QString where =
            QStringLiteral("WHERE ") + stat + QStringLiteral(" > 0.0001 AND ") + Pool_Filter;
        const QVariant count = db.Scalar(QStringLiteral("SELECT Count(*) as MyCount ") +
                                         Join(Table_Prefix, Season_Year) + where);
        // Without this check a refused count would be taken as 0 players and the second query
        // would run on a wrong offset.
        if (db.Error())
            return std::nullopt;
        // With 210 players and percentile 85, 17850 * 0.01 = 178.5 is cut to 178. The offset is
        // then 177, which selects the 178th row.
        const int64_t k = int64_t(std::floor(double(count.toLongLong() * Percentile) * 0.01));
        // Fewer players than make one percentile step take the first in order.
        const int64_t offset = std::max<int64_t>(k - 1, 0);
        // Here only 1 sorts downward, whereas Stat_Base sorts downward for everything except -1.
        // The two differ for any other direction value.
        const QString order = Sort_Direction == 1 ? QStringLiteral(" DESC ") : QStringLiteral(" ASC ");
        return Last_Value(db,
                          QStringLiteral("SELECT ") + stat + QStringLiteral(" as Median_Stat ") +
                              Join(Table_Prefix, Season_Year) + where + QStringLiteral(" ORDER BY ") + stat +
                              order + QStringLiteral("LIMIT ") + Sql_Text::Number(offset) +
                              QStringLiteral(" , 1"),
                          QStringLiteral("Median_Stat"));
    });
}

} // namespace Detail

double Calculate_Percentile(const QString &Stat_Expression, int64_t Season_Year, const QString &Pool_Filter,
                            const QString &Table_Prefix, int64_t Percentile, int64_t Sort_Direction)
{
    return Or_Zero([&] {
        return Detail::Stat_Percentile(Stat_Expression, Season_Year, Pool_Filter, Table_Prefix, Percentile,
                                       Sort_Direction);
    });
}

namespace Detail {

// Sums the expression over pool players whose Value column is at or above the base. The selection
// looks at Value and not at the summed expression, so the caller must have stored the deciding
// figure in Value beforehand, as Calc_Raw_PVM does with a category's ratios. Numerator and
// denominator can then be totalled over the same players by two calls.
std::optional<double> Total_Above_Base(const QString &Table_Prefix, const QString &Stat_Expression,
                                       int64_t Season_Year, const QString &Pool_Filter, float Base_Value)
{
    return Measured(
        QStringLiteral("Value_Module.Calculate_Total_Above_Base"), [&]() -> std::optional<double> {
            Db::Database &db = Checked_Connection(Table_Prefix);
            return Last_Value(db,
                              QStringLiteral("SELECT SUM(") + Stat_Expression +
                                  QStringLiteral(") as Stat_Total ") + Join(Table_Prefix, Season_Year) +
                                  QStringLiteral("WHERE Value >= ") + Sql_Text::Number(Base_Value) +
                                  QStringLiteral(" AND ") + Pool_Filter,
                              QStringLiteral("Stat_Total"));
        });
}

} // namespace Detail

float Calculate_Total_Above_Base(const QString &Table_Prefix, const QString &Stat_Expression,
                                 int64_t Season_Year, const QString &Pool_Filter, float Base_Value)
{
    return float(Or_Zero([&] {
        return Detail::Total_Above_Base(Table_Prefix, Stat_Expression, Season_Year, Pool_Filter, Base_Value);
    }));
}

// ============================================================ mean and spread

namespace {

// The counted sample of the mean and the spread: qualifying pool players above the base.
QString Counted_Sample(const QString &stat, const QString &pool, const QString &base)
{
    // stat and base arrive as finished SQL text, with stat already in parentheses. The comparison
    // with the base is strict, so a player exactly on it is left out. Mean and spread share this
    // text because distances are meaningful only when measured over the players that were
    // averaged.
    return QStringLiteral("WHERE FGA > 0 AND ") + pool + QStringLiteral(" AND ") + stat +
           QStringLiteral(" > -1 AND Status IN (0,1,2,3) AND ") + stat + QStringLiteral(" > ") + base;
}

} // namespace

namespace Detail {

std::optional<double> Stat_Mean(const QString &expression, int64_t year, const QString &pool,
                                const QString &prefix, double base)
{
    return Measured(QStringLiteral("Value_Module.Calc_Stat_Mean"), [&]() -> std::optional<double> {
        Db::Database &db = Checked_Connection(prefix);
        const QString stat = QStringLiteral("(") + expression + QStringLiteral(")");
        // NaN or infinity would not be readable as a number in the statement, so 0 takes its
        // place. The base is rounded to five decimals, 12.3456789 becoming (12.34568), and the
        // parentheses keep a negative base apart from the operator before it.
        const QString five = QStringLiteral("(") + QString::number(std::isfinite(base) ? base : 0.0, 'f', 5) +
                             QStringLiteral(")");
        // AVG is written with no bracket of its own; the parentheses around stat serve as those of
        // the function call.
        return Last_Value(db,
                          QStringLiteral("SELECT AVG") + stat + QStringLiteral(" As Base_AVG ") +
                              Join(prefix, year) + Counted_Sample(stat, pool, five),
                          QStringLiteral("Base_AVG"));
    });
}

} // namespace Detail

// The two unnamed arguments take no part in the result.
double Calc_Stat_Mean(const QString &expression, int64_t year, const QString &pool, const QString &prefix,
                      int64_t, int64_t, double base)
{
    return Or_Zero([&] { return Detail::Stat_Mean(expression, year, pool, prefix, base); });
}

namespace Detail {

// The mean is passed in, not recomputed, so it should come from Stat_Mean with the same
// expression, pool and base. Values 10 and 14 around a mean of 12 give a sum of 4 + 4 = 8, and
// with n = 2 a spread of sqrt(8), about 2.83.
std::optional<double> Stat_Stdev(const QString &expression, int64_t year, const QString &pool,
                                 const QString &prefix, int64_t n, double base, double mean)
{
    return Measured(QStringLiteral("Value_Module.Calc_Stat_Stdev"), [&]() -> std::optional<double> {
        Db::Database &db = Checked_Connection(prefix);
        const QString stat = QStringLiteral("(") + expression + QStringLiteral(")");
        const QString distance =
            QStringLiteral("(") + stat + QStringLiteral(" - ") + Sql_Text::Number(mean) + QStringLiteral(")");
        const std::optional<double> sum =
            Last_Value(db,
                       QStringLiteral("SELECT SUM(") + distance + QStringLiteral(" * ") + distance +
                           QStringLiteral(") As Stat_Total ") + Join(prefix, year) +
                           Counted_Sample(stat, pool, Sql_Text::Number(base)),
                       QStringLiteral("Stat_Total"));
        // Spread is skipped for a refused query, so the refusal reaches the caller instead of
        // turning into a spread of 0.
        return sum ? std::optional<double>(Spread(*sum, n)) : std::nullopt;
    });
}

} // namespace Detail

double Calc_Stat_Stdev(const QString &expression, int64_t year, const QString &pool, const QString &prefix,
                       int64_t n, int64_t, double base, double mean)
{
    return Or_Zero([&] { return Detail::Stat_Stdev(expression, year, pool, prefix, n, base, mean); });
}

namespace Detail {

// Measures distances of the players' ratios from a reference chosen by the caller, over those
// strictly above the threshold. The ratio filters match Stat_Base_Qualitative, so players without
// attempts or with a zero ratio do not widen the spread.
std::optional<double> Stat_Stdev_Qualitative(int64_t category, int64_t year, const QString &pool,
                                             const QString &prefix, int64_t n, double threshold,
                                             double reference)
{
    return Measured(
        QStringLiteral("Value_Module.Calc_Stat_Stdev_Qualitative"), [&]() -> std::optional<double> {
            Db::Database &db = Checked_Connection(prefix);
            if (!BCAT)
                throw std::runtime_error("no categories");
            const QString ratio = Ratio(category);
            const QString distance = QStringLiteral("(") + ratio + QStringLiteral(" - ") +
                                     Sql_Text::Number(reference) + QStringLiteral(")");
            const std::optional<double> sum =
                Last_Value(db,
                           QStringLiteral("SELECT SUM(") + distance + QStringLiteral(" * ") + distance +
                               QStringLiteral(") As Stat_Total ") + Join(prefix, year) +
                               QStringLiteral("WHERE (") + BCAT->Denom.at(size_t(category)).Sql() +
                               QStringLiteral(") > 0 AND ") + pool + QStringLiteral(" AND ") + ratio +
                               QStringLiteral(" > 0.000001 AND Status IN (0,1,2,3) AND ") + ratio +
                               QStringLiteral(" > ") + Sql_Text::Number(threshold),
                           QStringLiteral("Stat_Total"));
            return sum ? std::optional<double>(Spread(*sum, n)) : std::nullopt;
        });
}

} // namespace Detail

double Calc_Stat_Stdev_Qualitative(int64_t category, int64_t year, const QString &pool, const QString &prefix,
                                   int64_t n, double threshold, double reference)
{
    return Or_Zero([&] {
        return Detail::Stat_Stdev_Qualitative(category, year, pool, prefix, n, threshold, reference);
    });
}

} // namespace Value_Module
