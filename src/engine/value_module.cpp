#include "engine/value_module.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/durability.h"
#include "data/league_database.h"
#include "engine/value_module_internal.h"
#include "engine/value_module_season.h"
#include "engine/category_expression.h"
#include "engine/inflation.h"
#include "engine/sql_filters.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Value_Module {

std::unique_ptr<ValueParamClass> BCAT;
std::array<double, 6> Base_Category{};
std::array<std::array<float, 6>, 6> Bottom_Stat_Percent{};
std::array<std::array<double, 6>, 6> Total_Stat_Percent{};

// ============================================================ shared helpers

namespace Detail {

QString Fixed(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    return QStringLiteral("(") + QString::number(value, 'f', 10) + QStringLiteral(")");
}

int Season_Slot(int64_t year)
{
    const int64_t s = year - Global_Module::Current_Year + 4;
    return (s >= 0 && s < ValueParamClass::Seasons) ? int(s) : -1;
}

int Active_Categories()
{
    if (!Global_Module::League_Info)
        return -1;
    const int64_t n = Global_Module::League_Info->Number_Active_Stat_Categories;
    return (n >= 0 && n <= ValueParamClass::Max_Categories) ? int(n) : -1;
}

bool Pass_Ready(int64_t year, const QString &where)
{
    try {
        if (BCAT && Global_Module::League_Info && Season_Slot(year) >= 0 && Active_Categories() >= 0 &&
            Setup_Module::Shared_Connection().TableExists(Sql_Text::Season_Table(year)))
            return true;
    } catch (const std::runtime_error &) {
        // no connection: told below like every other missing object
    }
    Messages::Error(where);
    return false;
}

Outcome Run_Category_Pass(int64_t year, const QString &where,
                          const std::function<bool(int64_t, int64_t)> &uses_denominator,
                          const std::function<bool(const Pass_Frame &)> &measure)
{
    const auto work = [&] {
        if (!Pass_Ready(year, where) || !Check_Categories(year, uses_denominator))
            return Outcome::Failed;
        const Pass_Frame frame{Setup_Module::Shared_Connection(), Season_Slot(year),
                               Global_Module::Filter_NBA_Team(37, year), Get_Number_Players()};
        Work_Figures_Guard figures;
        if (!Db::Run_In_Transaction(frame.Db, where, [&] { return measure(frame); }))
            return Outcome::Failed;
        figures.Keep();
        return Outcome::Done;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

QString Value_Term(const QString &term)
{
    return QStringLiteral("IFNULL(") + term + QStringLiteral(", 0)");
}

QString Sum_Of_Terms(const QString &head, const QStringList &terms)
{
    if (terms.isEmpty())
        return head + QStringLiteral("0)");
    return head + terms.join(QStringLiteral(" + ")) + QStringLiteral(" + 0)");
}

QString Paren(const QString &expression)
{
    return QStringLiteral("(") + expression + QStringLiteral(")");
}

QString Value_Statement(int64_t year, const std::function<QString(const Category_Term_Input &)> &term)
{
    const int s = Season_Slot(year);
    const int n = Active_Categories();
    if (s < 0 || n < 0 || !BCAT)
        throw std::runtime_error("no season or categories");
    QStringList terms;
    for (int i = 1; i <= n; ++i) {
        const QString t =
            term(Category_Term_Input{s, i, Paren(BCAT->Numer[i].Sql()), Paren(BCAT->Denom[i].Sql())});
        if (!t.isEmpty())
            terms << Value_Term(t);
    }
    return Sum_Of_Terms(
        QStringLiteral("UPDATE ") + Sql_Text::Season_Table(year) + QStringLiteral(" SET Value = ("), terms);
}

Work_Figures_Guard::Work_Figures_Guard()
{
    if (BCAT)
        copy_ = std::make_unique<ValueParamClass>(*BCAT);
}

Work_Figures_Guard::~Work_Figures_Guard()
{
    if (keep_ || !copy_ || !BCAT)
        return;
    BCAT->Base = copy_->Base;
    BCAT->Constant = copy_->Constant;
    BCAT->Z_Mean = copy_->Z_Mean;
    BCAT->Numer_Total = copy_->Numer_Total;
    BCAT->Denom_Total = copy_->Denom_Total;
    BCAT->Z_Stdev = copy_->Z_Stdev;
}

bool Ratio_Uses_Denominator(int64_t type, int64_t direction)
{
    return (type == 1 && direction == 1) || type == 2;
}

bool Check_Categories(int64_t, const std::function<bool(int64_t, int64_t)> &uses_denominator)
{
    // The formulas were checked where they entered (Category_Expression); a
    // pass needs only those it uses to be there.
    const int n = Active_Categories();
    for (int i = 1; i <= n; ++i) {
        const bool missing =
            BCAT->Numer[i].Is_Empty() ||
            (uses_denominator(BCAT->Type[i], BCAT->Direction[i]) && BCAT->Denom[i].Is_Empty());
        if (missing) {
            Messages::Show(QStringLiteral("The statistical category \"") +
                               Utility_Functions::Quoted_Excerpt(BCAT->Name[i]) +
                               QStringLiteral("\" has a formula that cannot be used: \"\" (the formula is "
                                              "empty). The players' values were not recalculated."),
                           QStringLiteral("Statistical Categories"), Messages::Icon::Stop);
            return false;
        }
    }
    return true;
}

} // namespace Detail

bool Check_Category_Expression(const QString &expression, const QStringList &columns, QString *reason)
{
    return Category_Expression::Check(expression, columns, reason).has_value();
}

// ============================================================ driver

int64_t Get_Number_Players()
{
    const auto work = [&]() -> int64_t {
        if (!Global_Module::League_Info)
            throw std::runtime_error("no league");
        const LeagueClass &league = *Global_Module::League_Info;
        const int64_t bench = league.Roster_Position_Budget[11] ? league.Bench_Team : 0;
        const int64_t reserves = league.Roster_Position_Budget[12] ? league.Reserves_Team : 0;
        return league.Number_Teams * (league.Active_Team + bench + reserves);
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Get_Number_Players"), work, 0);
}

namespace {

// Position factors and dollars after a raw-value pass.
void Convert_To_Dollars(int64_t year, bool by_position_group)
{
    Fudge_Players(year);
    if (by_position_group)
        Calculate_Scarcity_Values(year);
    else
        Calculate_Regular_Values(year);
}

void Fantasy_Points(int64_t year)
{
    LeagueClass &league = *Global_Module::League_Info;
    if (!Succeeded(Calc_Raw_FPTS(year)))
        return;
    Calculate_VBD_Depths(year);
    for (int64_t p = 1; p <= 5; ++p) {
        const int64_t depth = league.VBD_Depth[size_t(p)] >= 1 ? league.VBD_Depth[size_t(p)] : 999;
        const double base = Calculate_VBD_Base(year, depth, p);
        Calc_Marginal_FPTS(p, float(base), year);
    }
    switch (league.Draft_Type) {
    case 0:
    case 4:
        if (Succeeded(Points_to_Value(year)))
            Convert_To_Dollars(year, false);
        break;
    case 1:
    case 2:
    case 3:
        Points_to_Value(year);
        break;
    default:
        break;
    }
}

// The shared connection, or none when it is not open: the season's unit is
// then not begun, and the first step says what is missing.
Db::Database *Open_Connection()
{
    try {
        return &Setup_Module::Shared_Connection();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void Calculate_Player_Values(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Player_Values");
    // The steps' own units become parts of this one, so the season is written
    // with one commit. A step that fails still undoes only its own part and
    // reports it, as it would on its own; what the others wrote is kept.
    std::optional<Durability::Derived_Writes> derived;
    std::optional<Db::Transaction> season;
    Db::Database *db = Open_Connection();
    if (db) {
        derived.emplace(*db);
        season.emplace(*db);
    }
    try {
        if (!Detail::Pass_Ready(year, where))
            return;
        // Read once, valued in memory, written once; the passes statement by
        // statement only when the rows cannot be read so, to say what is wrong.
        if (const std::optional<bool> done = Detail::Value_Season_In_Memory(*db, year)) {
            if (*done && season->Started() && !season->Commit())
                Messages::DB_Error(where);
            return;
        }
        const LeagueClass &league = *Global_Module::League_Info;
        // A raw pass that fails leaves the season as it was; converting what
        // stands in Value then would turn last run's dollars into new dollars.
        switch (league.Valuation_Method) {
        case 0:
        case 6:
            if (Succeeded(Calc_Raw_PVM(year)))
                Convert_To_Dollars(year, false);
            break;
        case 1:
            if (Succeeded(Calc_Raw_SGP(year)))
                Convert_To_Dollars(year, false);
            break;
        case 8:
            if (Succeeded(Calc_Raw_Z_Score(year)))
                Convert_To_Dollars(year, league.Position_Scarcity_Flag);
            break;
        case 5:
        case 7:
            Fantasy_Points(year);
            break;
        default:
            break;
        }
        Calculate_Inflation(Global_Module::Current_Year);
        Calculate_Inflated_Values(year);
        Update_Rankings(year);
    } catch (...) {
        Messages::Error(where);
    }
    // A failure that made SQLite end the whole transaction has left nothing
    // to commit; that step has said so.
    if (season && season->Started() && db && db->InTransaction() && !season->Commit())
        Messages::DB_Error(where);
}

Outcome Update_Rankings(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Update_Rankings");
    const auto work = [&]() -> bool {
        Db::Database &db = Setup_Module::Shared_Connection();
        if (Detail::Season_Slot(year) < 0) {
            Messages::Error(where);
            return false;
        }
        const QString table = Sql_Text::Season_Table(year);
        const QString pool = Global_Module::Filter_NBA_Team(37, year);
        // The pool numbered in one statement, not one update a player, and
        // only the ranks that change written. StatIndex as the second key
        // keeps the order of equal values the same from one run to the next.
        const Durability::Derived_Writes derived(db);
        const QString ranked = QStringLiteral("SELECT StatIndex AS Ranked_Index, ROW_NUMBER() OVER (ORDER BY "
                                              "Value DESC, StatIndex) AS Place FROM Players INNER JOIN ") +
                               table + QStringLiteral(" ON Players.PlayerIndex = ") + table +
                               QStringLiteral(".StatIndex WHERE ") + pool;
        return Db::Run_In_Transaction(db, where, [&] {
            return db.Execute(QStringLiteral("UPDATE ") + table +
                              QStringLiteral(" SET RANK = 999 WHERE RANK IS NOT 999 AND StatIndex NOT IN "
                                             "(SELECT Ranked_Index FROM (") +
                              ranked + QStringLiteral("))")) &&
                   db.Execute(QStringLiteral("UPDATE ") + table +
                              QStringLiteral(" SET RANK = Ranked.Place FROM (") + ranked +
                              QStringLiteral(") AS Ranked WHERE ") + table +
                              QStringLiteral(".StatIndex = Ranked.Ranked_Index AND ") + table +
                              QStringLiteral(".RANK IS NOT Ranked.Place"));
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

} // namespace Value_Module
