// Fantasy points: a weighted sum of each player's statistics, and his points
// above the replacement player of his lead position (VBD).
#include "engine/value_module.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "engine/value_module_internal.h"
#include "engine/sql_filters.h"
#include "data/league_class.h"

#include <stdexcept>

namespace Value_Module {

using namespace Detail;

// Unlike the percent method this uses no base or pool; every row of the season is scored from its
// own statistics. Direction supplies the sign: 3 turnovers with a scoring weight of 1 and
// direction -1 take away 3 points.
QString FPTS_Statement(int64_t year)
{
    const int n = Active_Categories();
    if (n < 0 || !BCAT)
        throw std::runtime_error("no categories");
    QStringList terms;
    for (int i = 1; i <= n; ++i)
        terms << Value_Term(QStringLiteral("((") + BCAT->Numer[i].Sql() + QStringLiteral(") * ") +
                            Sql_Text::Number(BCAT->Scoring[i]) + QStringLiteral(") * ") +
                            Sql_Text::Number(BCAT->Direction[i]));
    return Sum_Of_Terms(
        QStringLiteral("UPDATE ") + Sql_Text::Season_Table(year) + QStringLiteral(" SET Points = ("), terms);
}

// Writes Points and saves the old value in one transaction, so a failure of either update leaves
// neither behind. Value itself is untouched here; Points_to_Value overwrites it and therefore has
// to run afterwards, or RAW would receive the new points instead of the earlier value.
Outcome Calc_Raw_FPTS(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calc_Raw_FPTS");
    const auto work = [&]() -> bool {
        if (!Pass_Ready(year, where))
            return false;
        if (!Check_Categories(year, [](int64_t, int64_t) { return false; }))
            return false;
        Db::Database &db = Setup_Module::Shared_Connection();
        // RAW keeps the value the season held before this valuation.
        return Db::Run_In_Transaction(db, where, [&] {
            return db.Execute(FPTS_Statement(year)) &&
                   db.Execute(QStringLiteral("UPDATE ") + Sql_Text::Season_Table(year) +
                              QStringLiteral(" SET RAW = VALUE"));
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

// Works out how many players the whole league starts at each of five lead positions, the depth at
// which Calculate_VBD_Base looks for the replacement player. Twelve teams with two slots give 24.
// The unnamed argument is not used.
void Calculate_VBD_Depths(int64_t)
{
    Core_Guard::Run(QStringLiteral("Value_Module.Calculate_VBD_Depths"), [&] {
        if (!Global_Module::League_Info)
            throw std::runtime_error("no league");
        LeagueClass &league = *Global_Module::League_Info;
        const int64_t teams = league.Number_Teams;
        const auto &rp = league.Roster_Positions;
        auto &depth = league.VBD_Depth;
        // Positions without slots must not keep a depth from an earlier call; a depth of 0 later
        // yields a base of 0.
        depth.fill(0);
        if (rp[1] > 0)
            depth[1] = teams * rp[1];
        if (rp[3] > 0)
            depth[2] = teams * rp[3];
        // The G slots count only when there are no PG and no SG slots; the F
        // slots only when there are no SF and no PF slots.
        if (rp[1] == 0 && rp[3] == 0) {
            // Shared slots are split evenly between the two positions and the fraction is dropped:
            // 11 teams with 3 slots give 11 * 1.5 = 16.5, so 16 for each.
            const int64_t guards = int64_t(double(teams) * (double(rp[2]) * 0.5));
            depth[1] = guards;
            depth[2] = guards;
        }
        if (rp[4] > 0)
            depth[3] = teams * rp[4];
        if (rp[6] > 0)
            depth[4] = teams * rp[6];
        if (rp[4] == 0 && rp[6] == 0) {
            // The same halving and rounding down as for the guards.
            const int64_t forwards = int64_t(double(teams) * (double(rp[5]) * 0.5));
            depth[3] = forwards;
            depth[4] = forwards;
        }
        if (rp[7] > 0)
            depth[5] = teams * rp[7];
    });
}

// Returns the points of the depth-th best player with this lead position, or of the last one found
// when there are fewer. Here a refused query cannot be told from a base of 0.
double Calculate_VBD_Base(int64_t year, int64_t depth, int64_t position)
{
    const auto work = [&]() -> double {
        Db::Database &db = Setup_Module::Shared_Connection();
        if (depth <= 0)
            return 0.0;
        const QString table = Sql_Text::Season_Table(year);
        Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT POINTS FROM Players INNER JOIN ") + table +
            QStringLiteral(" ON Players.PlayerIndex = ") + table +
            QStringLiteral(".StatIndex WHERE LeadPOS = ") + Sql_Text::Number(position) +
            QStringLiteral(" AND ") + Global_Module::Filter_NBA_Team(37, year) +
            QStringLiteral(" AND POINTS > -999 ORDER BY POINTS DESC LIMIT ") + Sql_Text::Number(depth));
        if (db.Error() || rs.IsEmpty())
            return 0.0;
        // Rows run from the highest points down, so the last of the limited set is the replacement
        // player.
        rs.MoveLast();
        return rs.Double(QStringLiteral("POINTS"));
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Calculate_VBD_Base"), work, 0.0);
}

// Handles one lead position per call and leaves the VBD of other players as it was, so a full
// valuation needs a call for each position. With a base of 1200, a player on 1500 points gets 300.
Outcome Calc_Marginal_FPTS(int64_t position, float base, int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calc_Marginal_FPTS");
    const auto work = [&]() -> bool {
        Db::Database &db = Setup_Module::Shared_Connection();
        const QString table = Sql_Text::Season_Table(year);
        // The flag is a working mark inside the season table. Setting it and using it belong in
        // one transaction, so that a failed step does not leave flags from a half-finished run.
        return Db::Run_In_Transaction(db, where, [&] {
            // The flags of the previous position are cleared first. In the next statement a row
            // without a matching player gets NULL from the subquery, which fails the MyFlag = 1
            // test and so keeps its VBD.
            return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET MyFlag = 0")) &&
                   db.Execute(QStringLiteral("UPDATE ") + table +
                              QStringLiteral(" SET MyFlag = (SELECT CASE Players.LeadPos WHEN ") +
                              Sql_Text::Number(position) +
                              QStringLiteral(" THEN 1 ELSE 0 END FROM Players WHERE ") + table +
                              QStringLiteral(".StatIndex = Players.PlayerIndex)")) &&
                   db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET VBD = Points - ") +
                              Sql_Text::Number(base) + QStringLiteral(" WHERE MyFlag = 1"));
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

// Replaces Value with the fantasy points for every row of the season. The earlier figures survive
// only in RAW, where Calc_Raw_FPTS put them.
Outcome Points_to_Value(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Points_to_Value");
    const auto work = [&]() -> bool {
        Db::Database &db = Setup_Module::Shared_Connection();
        if (!db.Execute(QStringLiteral("UPDATE ") + Sql_Text::Season_Table(year) +
                        QStringLiteral(" Set Value = Points"))) {
            Messages::DB_Error(where);
            return false;
        }
        return true;
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

} // namespace Value_Module
