/*
 * Saves position factors and category parameters to the league database, then to the memory the
 * valuation reads. A category write goes from CatIndex to a BCAT position, then through Column_Of
 * to the row and through Array_Of to the array. Exceptions in the writers become Failed.
 */
#include "engine/value_settings.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/value_module.h"

#include <algorithm>

namespace Value_Module {

namespace {

// The column names are spliced into the statement, so they come from here only.
const char *Column_Of(Category_Parameter which)
{
    // Column_Of and Array_Of must pair each parameter with the same figure, or the file and memory
    // drift apart. A value outside the enum yields no column name, so the UPDATE fails before
    // Array_Of is asked.
    switch (which) {
    case Category_Parameter::Scoring:
        return "Scoring";
    case Category_Parameter::SGP_Denom:
        return "SGP_Denom";
    case Category_Parameter::SGP_Total:
        return "SGP_Total";
    case Category_Parameter::SGP_Mean:
        return "SGP_Mean";
    case Category_Parameter::Weight:
        return "Weight";
    }
    return nullptr;
}

ValueParamClass::PerCategory<double> &Array_Of(ValueParamClass &c, Category_Parameter which)
{
    switch (which) {
    case Category_Parameter::Scoring:
        return c.Scoring;
    case Category_Parameter::SGP_Denom:
        return c.SGP_Denom;
    case Category_Parameter::SGP_Total:
        return c.SGP_Total;
    case Category_Parameter::SGP_Mean:
        return c.SGP_Mean;
    case Category_Parameter::Weight:
        break;
    }
    return c.Weight;
}

} // namespace

Outcome Save_Fudge_Factor(int64_t position, int64_t percent)
{
    // The position also indexes Fudge_Factor below, so it is checked before anything is written.
    if (position < 1 || position > 5)
        return Outcome::Not_Found;
    try {
        LeagueClass &league = Engine_Support::League();
        Db::Database &db = Engine_Support::DB();
        // ON CONFLICT needs a unique MyIndex; SQLite rejects the statement without one.
        if (!db.Execute(QStringLiteral("INSERT INTO Fudge_Factor (MyIndex, Fudge) VALUES (?, ?) "
                                       "ON CONFLICT (MyIndex) DO UPDATE SET Fudge = excluded.Fudge"),
                        {qint64(position), qint64(percent)}))
            return Outcome::Failed;
        league.Fudge_Factor[size_t(position)] = percent;
        return Outcome::Done;
    } catch (...) {
        return Outcome::Failed;
    }
}

Outcome Reset_Fudge_Factors()
{
    try {
        LeagueClass &league = Engine_Support::League();
        Db::Database &db = Engine_Support::DB();
        // An UPDATE that matches no row still succeeds, so an empty table also ends in Done, with
        // 100 in memory.
        if (!db.Execute(QStringLiteral("UPDATE Fudge_Factor SET Fudge = ?"), {qint64(Fudge_Neutral)}))
            return Outcome::Failed;
        for (size_t p = 1; p <= 5; ++p)
            league.Fudge_Factor[p] = Fudge_Neutral;
        return Outcome::Done;
    } catch (...) {
        return Outcome::Failed;
    }
}

int64_t Category_Position(int64_t catIndex)
{
    if (!BCAT || !Global_Module::League_Info)
        return 0;
    // Caps the search at the arrays' last position: a count of 20 still searches 1 to 16. Starting
    // at 1 keeps the unused slot 0 from matching a catIndex of 0.
    const int64_t counted = std::min<int64_t>(Global_Module::League_Info->Number_Active_Stat_Categories,
                                              ValueParamClass::Max_Categories);
    for (int64_t k = 1; k <= counted; ++k)
        if (BCAT->Index[size_t(k)] == catIndex)
            return k;
    return 0;
}

Outcome Save_Category_Parameter(int64_t catIndex, Category_Parameter which, double value)
{
    try {
        const int64_t position = Category_Position(catIndex);
        if (position == 0)
            return Outcome::Not_Found;
        Db::Database &db = Engine_Support::DB();
        const QString sql = QStringLiteral("UPDATE Stat_Categories SET ") +
                            QString::fromLatin1(Column_Of(which)) + QStringLiteral(" = ? WHERE CatIndex = ?");
        // An UPDATE that finds no row is no SQL error, so the change count is what reveals a
        // missing category row.
        if (!db.Execute(sql, {value, qint64(catIndex)}) || db.Changes() != 1)
            return Outcome::Failed;
        // BCAT is set here, as Category_Position returns 0 without it.
        Array_Of(*BCAT, which)[size_t(position)] = value;
        return Outcome::Done;
    } catch (...) {
        return Outcome::Failed;
    }
}

} // namespace Value_Module
