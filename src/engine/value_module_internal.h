#pragma once

// Helpers shared by the files of Value_Module; not for use outside the engine.

#include "app/outcome.h"
#include "data/db/database.h"
#include "engine/value_param_class.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Value_Module::Detail {

// A measure spliced into a statement: ten decimals, C locale, in parentheses.
// A value that is not finite is written as 0, so no statement ever carries one.
QString Fixed(double value);
// year - Current_Year + 4, or -1 when the year is not one of the five seasons.
int Season_Slot(int64_t year);
// The number of active categories, or -1 when it is not 0 .. 16.
int Active_Categories();

// Makes sure the active categories have the formulas a pass builds SQL from:
// every Numer, and every Denom for which `uses_denominator`(type, direction)
// is true. The formulas themselves were checked where they entered
// (Category_Expression). Shows the reason and returns false on the first one
// missing.
bool Check_Categories(int64_t year, const std::function<bool(int64_t, int64_t)> &uses_denominator);
// The percent-of-statistic and z-score passes divide by a category's Denom for
// ratio categories (type 2) and for counted categories that point upward.
bool Ratio_Uses_Denominator(int64_t type, int64_t direction);

// The category measures for the passes (value_module_measures.cpp and
// Base_Percent), under the error contract: the figure, or nothing when the
// query was refused, which they do not show (the pass reports its own "DB
// Error in …" as its unit is rolled back). Any other failure shows "Error in
// Value_Module.<routine of that name>" and throws Db::Failure_Shown, which
// ends the pass's unit quietly. The routines of Value_Module's header give 0
// for no figure and are left for callers outside a pass.
std::optional<double> Stat_Base(const QString &expression, int64_t year, const QString &pool,
                                const QString &prefix, int64_t depth, int64_t direction);
std::optional<double> Stat_Base_Qualitative(int64_t category, int64_t year, const QString &pool,
                                            const QString &prefix, int64_t offset);
std::optional<double> Stat_Percentile(const QString &expression, int64_t year, const QString &pool,
                                      const QString &prefix, int64_t percentile, int64_t direction);
std::optional<double> Total_Above_Base(const QString &prefix, const QString &expression, int64_t year,
                                       const QString &pool, float base);
std::optional<double> Stat_Mean(const QString &expression, int64_t year, const QString &pool,
                                const QString &prefix, double base);
std::optional<double> Stat_Stdev(const QString &expression, int64_t year, const QString &pool,
                                 const QString &prefix, int64_t n, double base, double mean);
std::optional<double> Stat_Stdev_Qualitative(int64_t category, int64_t year, const QString &pool,
                                             const QString &prefix, int64_t n, double threshold,
                                             double reference);
std::optional<double> Pool_Base_Percent(const QString &filter, int64_t n, const QString &table, int64_t year);

// The replacement level of each position group 1 to 4 for position
// scarcity, from each group's pool values best first (`lists`) and the
// league's roster places; `n` places are filled in all. A group whose list
// gives no level is left without one.
struct Group_Levels {
    std::array<float, 5> Level{};
    std::array<bool, 5> Has_Level{};
    bool Complete() const; // every group has its level
};
Group_Levels Replacement_Levels(const std::array<std::vector<double>, 5> &lists, int64_t n);

// Everything a writing pass needs before it starts: the shared objects, a season
// of the five and an open connection. Shows "Error in <where>" when missing.
bool Pass_Ready(int64_t year, const QString &where);

// What a category pass measures with: the shared connection, the season's slot
// of the five, the draft pool's condition and the number of players drafted.
struct Pass_Frame {
    Db::Database &Db;
    int Slot = 0;
    QString Pool;
    int64_t Players = 0;
};

// The frame the raw category passes run in: the pass must be ready
// (Pass_Ready) and the active categories must have the formulas it divides by
// (Check_Categories with uses_denominator); then measure runs as one unit and
// the category work figures are put back unless the unit is kept. Shows one
// message: the missing piece's, "DB Error in <where>" when the unit is not
// kept, nothing more for a step that threw Db::Failure_Shown, "Error in
// <where>" for any other failure.
Outcome Run_Category_Pass(int64_t year, const QString &where,
                          const std::function<bool(int64_t, int64_t)> &uses_denominator,
                          const std::function<bool(const Pass_Frame &)> &measure);

// One category's term of a value statement. A NULL statistic or a division by
// zero (a zero denominator, spread or scale) makes the term 0 rather than
// emptying the player's whole value.
QString Value_Term(const QString &term);
// head + the terms joined by " + " + " + 0)"; with no term head + "0)".
QString Sum_Of_Terms(const QString &head, const QStringList &terms);
// An expression in parentheses, as a category's formula enters a term.
QString Paren(const QString &expression);

// What the term of one active category is built from.
struct Category_Term_Input {
    int Slot = 0;     // the season's slot of the five
    int Category = 0; // 1 to the number of active categories
    QString Numer;    // the category's numerator, in parentheses
    QString Denom;    // its denominator, in parentheses
};
// "UPDATE <season table> SET Value = (" and the sum of the active categories'
// terms, each made safe with Value_Term; `term` gives a category's term, empty
// for a category of no known shape (it adds nothing). Throws when the season
// is not one of the five or the categories are missing.
QString Value_Statement(int64_t year, const std::function<QString(const Category_Term_Input &)> &term);

// Keeps a copy of the category work figures and puts it back unless the pass
// that changes them finishes: a rolled-back pass leaves memory as it found it.
class Work_Figures_Guard {
public:
    Work_Figures_Guard();
    ~Work_Figures_Guard();
    Work_Figures_Guard(const Work_Figures_Guard &) = delete;
    Work_Figures_Guard &operator=(const Work_Figures_Guard &) = delete;
    void Keep() { keep_ = true; }

private:
    std::unique_ptr<ValueParamClass> copy_;
    bool keep_ = false;
};

} // namespace Value_Module::Detail
