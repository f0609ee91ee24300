#pragma once

// Helpers shared by the files of Value_Module; not for use outside the engine.

#include "data/db/database.h"
#include "engine/value_param_class.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace Value_Module::Detail {

// A measure spliced into a statement: ten decimals, C locale, in parentheses.
// A value that is not finite is written as 0, so no statement ever carries one.
QString Fixed(double value);
// "bstats" followed by the year.
QString Season_Table(int64_t year);
// year - Current_Year + 4, or -1 when the year is not one of the five seasons.
int Season_Slot(int64_t year);
// The shared connection; nullptr when there is none.
Db::Database *Connection();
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

// Everything a writing pass needs before it starts: the shared objects, a season
// of the five and an open connection. Shows "Error in <where>" when missing.
bool Pass_Ready(int64_t year, const QString &where);

// One category's term of a value statement. A NULL statistic or a division by
// zero (a zero denominator, spread or scale) makes the term 0 rather than
// emptying the player's whole value.
QString Value_Term(const QString &term);
// head + the terms joined by " + " + " + 0)"; with no term head + "0)".
QString Sum_Of_Terms(const QString &head, const QStringList &terms);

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
