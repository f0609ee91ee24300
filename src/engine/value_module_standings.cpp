// Standings gain points and z-scores: the two raw-value passes that measure a
// player in units of the category's spread between teams or between players.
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

// Bound by reference, so no text is copied during static initialisation, when a global of another
// source file may not be constructed yet.
const QString &Prefix = Sql_Text::Season_Stem;

} // namespace

// ============================================================ standings gain points

QString SGP_Statement(int64_t year, double threshold)
{
    // The callback returns the SQL term for one category and slot. It reads its figures from BCAT
    // at the moment the text is built, so Base, Numer_Total and Denom_Total must be filled before
    // this function is called.
    return Value_Statement(year, [threshold](const Category_Term_Input &c) -> QString {
        const int i = c.Category;
        const QString points = Fixed(BCAT->SGP_Denom[i]);
        const int64_t type = BCAT->Type[i];
        const int64_t direction = BCAT->Direction[i];
        // A plain count is divided by the figure worth one standings point: 50 with a denominator
        // of 10 scores 5.
        if (type == 1 && direction == 1)
            return QStringLiteral("(") + c.Numer + QStringLiteral(" / ") + points + QStringLiteral(")");
        // Where less is better, the score is the distance below the slot's base: base 4.0, figure
        // 2.5 and denominator 0.5 give 3.0. Players under the FGA threshold score 0, otherwise a
        // low figure from hardly playing would count as a strength.
        if (type == 1 && direction == -1)
            return QStringLiteral("CASE WHEN FGA >= ") + Fixed(threshold) + QStringLiteral(" THEN (") +
                   Fixed(BCAT->Base[c.Slot][i]) + QStringLiteral(" - ") + c.Numer + QStringLiteral(") / ") +
                   points + QStringLiteral(" ELSE 0.0 END");
        // The `* 1.0` keeps SQLite from dividing whole numbers as integers. With a team of 450 in
        // 1000, a player of 10 in 20 makes it 460 / 1020 = 0.451; against a mean of 0.450 and a
        // denominator of 0.002 he scores about 0.49.
        if (type == 2 && (direction == 1 || direction == -1)) {
            // The player joins an average team; his worth is the change of its ratio.
            const QString team_ratio = QStringLiteral("((") + Fixed(BCAT->Numer_Total[i]) +
                                       QStringLiteral(" + ") + c.Numer + QStringLiteral(" * 1.0) / (") +
                                       Fixed(BCAT->Denom_Total[i]) + QStringLiteral(" + ") + c.Denom +
                                       QStringLiteral("))");
            const QString mean = Fixed(BCAT->SGP_Mean[i]);
            // Both branches divide the same change; only the sign differs, so that a lower ratio
            // gains points when direction is -1.
            if (direction == 1)
                return QStringLiteral("(") + team_ratio + QStringLiteral(" - ") + mean +
                       QStringLiteral(") / ") + points;
            return QStringLiteral("(") + mean + QStringLiteral(" - ") + team_ratio + QStringLiteral(") / ") +
                   points;
        }
        // Any other mix of type and direction gets an empty term.
        return QString();
    });
}

// Reads SGP_Denom, SGP_Mean and SGP_Total from BCAT without working them out, so they must be set
// before the call. For each pool it first derives the bases and team totals, then lets
// SGP_Statement turn them into values.
Outcome Calc_Raw_SGP(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calc_Raw_SGP");
    const auto ratios = [](int64_t type, int64_t) { return type == 2; };
    return Run_Category_Pass(year, where, ratios, [&](const Pass_Frame &frame) {
        const auto &[db, s, pool, n] = frame;
        double threshold = 0.0;
        for (int i = 1; i <= Active_Categories(); ++i) {
            if (BCAT->Type[i] == 1 && BCAT->Direction[i] == -1) {
                const std::optional<double> attempts =
                    Stat_Base(QStringLiteral("FGA"), year, pool, Prefix, n, 1);
                // The pool's largest figure: the player who does worst scores 0.
                const std::optional<double> base =
                    attempts ? Stat_Base(BCAT->Numer[i].Sql(), year, pool, Prefix, 9999, -1) : std::nullopt;
                if (!base)
                    return false;
                // The base is stored only once both lookups have succeeded. The threshold comes
                // from the same FGA lookup for each inverse category, so one variable serves them
                // all.
                threshold = *attempts;
                BCAT->Base[s][i] = *base;
            } else if (BCAT->Type[i] == 2) {
                // The numerator is derived from mean times total so that the team's own ratio
                // equals SGP_Mean exactly; a player who adds nothing to either side then scores 0.
                BCAT->Denom_Total[i] = BCAT->SGP_Total[i];
                BCAT->Numer_Total[i] = BCAT->SGP_Mean[i] * BCAT->SGP_Total[i];
            }
        }
        const QString table = Sql_Text::Season_Table(year);
        // The order matters: RAW takes its copy from VALUE, so the scoring statement has to
        // succeed first.
        if (!db.Execute(SGP_Statement(year, threshold)) ||
            !db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET RAW = VALUE")))
            return false;
        return true;
    });
}

// ============================================================ z-score

QString Initial_Z_Scores_Statement(double threshold, int64_t year, const Attempts_Bases &attempts)
{
    return Value_Statement(year, [threshold, &attempts](const Category_Term_Input &c) -> QString {
        const int i = c.Category;
        // The mean is kept per slot, but the spread has one entry per category, so measuring
        // another slot overwrites it.
        const QString mean = Fixed(BCAT->Z_Mean[c.Slot][i]);
        const QString spread = Fixed(BCAT->Z_Stdev[i]);
        const QString d = Sql_Text::Number(BCAT->Direction[i]);
        const int64_t type = BCAT->Type[i];
        if (type == 1 && BCAT->Direction[i] == 1)
            return QStringLiteral("(") + c.Numer + QStringLiteral(" - ") + mean + QStringLiteral(") * ") + d +
                   QStringLiteral(" * ") + c.Denom + QStringLiteral(" / ") + spread;
        // The subtraction is turned round so that a figure below the mean scores above zero: mean
        // 2.0, figure 1.5 and spread 0.5 give 1.0, while a figure of 3.0 gives -2.0.
        if (type == 1 && BCAT->Direction[i] == -1)
            return QStringLiteral("CASE WHEN FGA >= ") + Sql_Text::Number(threshold) +
                   QStringLiteral(" THEN (") + mean + QStringLiteral(" - ") + c.Numer +
                   QStringLiteral(") / ") + spread + QStringLiteral(" ELSE 0.0 END");
        // For example, 9 of 18 against a mean of 0.45, with 12 reference attempts and a spread of
        // 0.025, gives 0.05 * 1.5 / 0.025 = 3.0.
        if (type == 2)
            // A ratio counts in proportion to the volume behind it.
            return QStringLiteral("((") + c.Numer + QStringLiteral(" * 1.0 / ") + c.Denom +
                   QStringLiteral(") - ") + mean + QStringLiteral(") * ") + d + QStringLiteral(" * (") +
                   c.Denom + QStringLiteral(" * 1.0 / ") + Sql_Text::Number(attempts[size_t(i)]) +
                   QStringLiteral(") / ") + spread;
        return QString();
    });
}

// Needs Z_Mean and Z_Stdev already measured. A failed statement is reported here, so a caller
// should not report it again.
Outcome Calculate_Initial_Z_Scores(double threshold, int64_t year, const Attempts_Bases &attempts)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Initial_Z_Scores");
    const auto work = [&] {
        const QString sql = Initial_Z_Scores_Statement(threshold, year, attempts);
        if (Setup_Module::Shared_Connection().Execute(sql))
            return true;
        Messages::DB_Error(where);
        return false;
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

namespace {

// A category where less is better is measured over the players who take at
// least the threshold's attempts, the same players whom its term scores:
// base = their worst figure, mean = their average, spread around that mean.
bool Measure_Inverse_Category(Db::Database &db, int i, int s, int64_t year, const QString &pool, int64_t n,
                              double threshold)
{
    // The parentheses do double duty: they group the expression in the comparisons and also form
    // the argument list of MAX and AVG below.
    const QString stat = Paren(BCAT->Numer[i].Sql());
    const QString table = Sql_Text::Season_Table(year);
    // Both queries share this text, so mean and spread cover the same players. The test against -1
    // also drops NULL figures, since a comparison with NULL is never true.
    const QString sample = QStringLiteral("FROM Players INNER JOIN ") + table +
                           QStringLiteral(" ON Players.PlayerIndex = ") + table +
                           QStringLiteral(".StatIndex WHERE FGA > 0 AND FGA >= ") +
                           Sql_Text::Number(threshold) + QStringLiteral(" AND ") + pool +
                           QStringLiteral(" AND ") + stat + QStringLiteral(" > -1 AND Status IN (0,1,2,3)");
    Db::RecordSet rs = db.Query(QStringLiteral("SELECT MAX") + stat + QStringLiteral(" As Base_Stat, AVG") +
                                stat + QStringLiteral(" As Base_AVG ") + sample);
    if (db.Error())
        return false;
    const double base = rs.IsEmpty() ? 0.0 : rs.Double(QStringLiteral("Base_Stat"));
    const double mean = rs.IsEmpty() ? 0.0 : rs.Double(QStringLiteral("Base_AVG"));
    const QString distance =
        QStringLiteral("(") + stat + QStringLiteral(" - ") + Sql_Text::Number(mean) + QStringLiteral(")");
    // SQLite has no built-in standard deviation, so SQL adds up the squared distances and the root
    // is taken below. This needs a second query because the mean must be known first.
    const QVariant sum = db.Scalar(QStringLiteral("SELECT SUM(") + distance + QStringLiteral(" * ") +
                                   distance + QStringLiteral(") ") + sample);
    if (db.Error())
        return false;
    // Nothing is stored until both queries have succeeded, so a failure leaves this category's
    // earlier figures as they were.
    BCAT->Base[s][i] = base;
    BCAT->Z_Mean[s][i] = mean;
    // A squared sum of 4.75 with n = 20 gives sqrt(4.75 / 19) = 0.5. With n of 1 or less the
    // divisor would be zero or negative, so the spread is set to 0.
    const double spread = n > 1 ? std::sqrt(sum.toDouble() / double(n - 1)) : 0.0;
    BCAT->Z_Stdev[i] = std::isfinite(spread) ? spread : 0.0;
    return true;
}

} // namespace

Outcome Calc_Raw_Z_Score(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calc_Raw_Z_Score");
    return Run_Category_Pass(year, where, Ratio_Uses_Denominator, [&](const Pass_Frame &frame) {
        const auto &[db, s, pool, n] = frame;
        // A quarter more players than the pool holds, rounded down: 150 gives 187. Only the cut
        // for ratio categories uses it.
        const int64_t threshold_offset = int64_t(double(n) * 1.25);
        const std::optional<double> threshold = Stat_Base(QStringLiteral("FGA"), year, pool, Prefix, n, 1);
        if (!threshold)
            return false;
        // Only ratio categories fill their entry, and only their terms read it; the others stay 0.
        Attempts_Bases attempts{};
        for (int i = 1; i <= Active_Categories(); ++i) {
            const int64_t type = BCAT->Type[i];
            const int64_t direction = BCAT->Direction[i];
            if (type == 1 && direction == 1) {
                const QString stat = BCAT->Numer[i].Sql();
                // Each step needs the result of the one before, so a failure anywhere leaves the
                // last optional empty and the single check on it covers the whole chain.
                const std::optional<double> base = Stat_Base(stat, year, pool, Prefix, n, direction);
                const std::optional<double> mean =
                    base ? Stat_Mean(stat, year, pool, Prefix, *base) : std::nullopt;
                const std::optional<double> spread =
                    mean ? Stat_Stdev(stat, year, pool, Prefix, n, *base, *mean) : std::nullopt;
                if (!spread)
                    return false;
                BCAT->Base[s][i] = *base;
                BCAT->Z_Mean[s][i] = *mean;
                BCAT->Z_Stdev[i] = *spread;
            } else if (type == 1 && direction == -1) {
                if (!Measure_Inverse_Category(db, i, s, year, pool, n, *threshold))
                    return false;
            } else if (type == 2) {
                const std::optional<double> tries = Stat_Base(BCAT->Denom[i].Sql(), year, pool, Prefix, n, 1);
                const std::optional<double> cut =
                    tries ? Stat_Base_Qualitative(i, year, pool, Prefix, threshold_offset) : std::nullopt;
                const std::optional<double> reference =
                    cut ? Stat_Base_Qualitative(i, year, pool, Prefix, n) : std::nullopt;
                const std::optional<double> spread =
                    reference ? Stat_Stdev_Qualitative(i, year, pool, Prefix, n, *cut, *reference)
                              : std::nullopt;
                if (!spread)
                    return false;
                attempts[size_t(i)] = *tries;
                // For a ratio the centre is the qualitative base found for n players, not an
                // average from Stat_Mean.
                BCAT->Z_Mean[s][i] = *reference;
                BCAT->Z_Stdev[i] = *spread;
            }
        }
        // The failure has already been reported by the call itself; throwing keeps it apart from
        // the plain false returned for the failed measurements above.
        if (!Succeeded(Calculate_Initial_Z_Scores(*threshold, year, attempts)))
            throw Db::Failure_Shown();
        return true;
    });
}

} // namespace Value_Module
