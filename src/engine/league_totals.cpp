#include "engine/league_totals.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "engine/sql_filters.h"
#include "engine/roster_money.h"
#include "engine/roster_ledger.h"
#include "engine/value_module.h"
#include "data/league_class.h"
#include "app/program_settings_class.h"

#include <map>
#include <set>
#include <vector>
#include <stdexcept>

namespace Value_Module {

using namespace Money_Support;

SingleMatrix Team_Stats{1, 7};

namespace {

const ValueParamClass &Categories()
{
    if (!BCAT)
        throw std::runtime_error("no category parameters");
    return *BCAT;
}

// Below this a ratio category's denominator counts as nothing.
constexpr double Smallest_Denominator = 0.00001;

// The select list of the categories in use: each cell's sum, wrapped by
// `wrap`, under its alias.
template <typename Wrap> QString Category_Columns(const LeagueClass &league, Wrap wrap)
{
    QStringList list;
    for (const Category_Cell &cell : Category_Cells(league))
        list << wrap(cell.Expression) + QStringLiteral(" As ") + cell.Alias;
    return list.join(QStringLiteral(", ")) + QStringLiteral(" ");
}

QString Owner_Column()
{
    const std::optional<QString> owner = Totals_Owner_Column();
    if (!owner)
        throw std::runtime_error("no program settings");
    return *owner;
}

// The sums of the counted players, from the select list to the roster
// condition; the caller adds the owner it wants or the grouping.
QString Stat_Value_Statement(const LeagueClass &league, const QString &owner)
{
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    const QString columns = Category_Columns(
        league, [](const QString &e) -> QString { return QStringLiteral("Sum(") + e + QStringLiteral(")"); });
    return QStringLiteral("SELECT ") + owner +
           QStringLiteral(" AS MyOwner, Sum(Value) AS Value_Total, Sum(Points) AS Points_Total, ") + columns +
           QStringLiteral("FROM (Players INNER JOIN Rosters ON Players.PlayerIndex = Rosters.Player_Index) "
                          "INNER JOIN ") +
           table + QStringLiteral(" ON Players.PlayerIndex = ") + table +
           QStringLiteral(".StatIndex WHERE Keeper IN ") + Get_Value_Group();
}

// Every team's row of Query_Stat_Value_Recordset in one grouped query, with
// the row of each team that has counted players; with the query refused no
// team has one, as each team's own query would be refused. Nothing when the
// statement cannot be built: each team's own query then reports that.
struct Team_Rows {
    Db::RecordSet sums;
    std::map<int64_t, int> row;
};

std::optional<Team_Rows> Stat_Value_Rows(const LeagueClass &league)
{
    Team_Rows rows;
    QString sql;
    try {
        const QString owner = Owner_Column();
        sql = Stat_Value_Statement(league, owner) + QStringLiteral(" GROUP BY ") + owner;
    } catch (...) {
        return std::nullopt;
    }
    std::optional<Db::RecordSet> rs = Select(sql);
    if (!rs)
        return rows;
    rows.sums = std::move(*rs);
    for (rows.sums.MoveFirst(); !rows.sums.AtEnd(); rows.sums.MoveNext()) {
        if (!rows.sums.IsNull(QStringLiteral("MyOwner")))
            rows.row.emplace(rows.sums.Int(QStringLiteral("MyOwner")), rows.sums.Position());
    }
    return rows;
}

// A team's sums: Sum(Value), Sum(Points) and the categories' sums in the
// order of the select list (a ratio's numerator, then its denominator). A
// NULL sum reads 0.
struct Team_Sums {
    double Value_Total = 0.0;
    double Points_Total = 0.0;
    std::vector<double> Cells;
};

// The sums of the record set's row at its cursor.
Team_Sums Sums_Of(const LeagueClass &league, const Db::RecordSet &row)
{
    Team_Sums sums;
    sums.Value_Total = row.Double(QStringLiteral("Value_Total"));
    sums.Points_Total = row.Double(QStringLiteral("Points_Total"));
    for (const Category_Cell &cell : Category_Cells(league))
        sums.Cells.push_back(row.Double(cell.Alias));
    return sums;
}

// Every team's sums from the roster ledger, as the grouped statement adds
// them: the rows of counted players (in Players and in the season) with a
// counted status, by the totals' owner, in the order of the roster table.
// Nothing when the ledger cannot serve them.
std::optional<std::map<int64_t, Team_Sums>> Ledger_Sums(const LeagueClass &league)
{
    if (!BCAT)
        return std::nullopt;
    const std::shared_ptr<const Roster_Ledger::Rows> rows = Roster_Ledger::Current();
    if (!rows)
        return std::nullopt;
    const size_t cells = Category_Cells(league).size();
    const std::set<int64_t> valued = Codes(Get_Value_Group());
    struct Adding {
        Roster_Ledger::Sum Value, Points;
        std::vector<Roster_Ledger::Sum> Cells;
    };
    std::map<int64_t, Adding> teams;
    for (const auto &[id, r] : *rows) {
        if (r.Categories.size() != cells)
            return std::nullopt;
        if (!r.Player || !r.In_Season || !valued.contains(r.Keeper) || r.Totals_Owner_Null)
            continue;
        Adding &team = teams[r.Totals_Owner];
        team.Cells.resize(cells);
        team.Value.Add(r.Value);
        team.Points.Add(r.Points);
        for (size_t i = 0; i < cells; ++i)
            team.Cells[i].Add(r.Categories[i]);
    }
    std::map<int64_t, Team_Sums> sums;
    for (const auto &[owner, team] : teams) {
        Team_Sums &s = sums[owner];
        s.Value_Total = team.Value.Total;
        s.Points_Total = team.Points.Total;
        for (const Roster_Ledger::Sum &cell : team.Cells)
            s.Cells.push_back(cell.Total);
    }
    return sums;
}

// The team's row of the table from its sums; zeros when there are none (a
// team without counted players).
void Store_Team_Row(int64_t team, const Team_Sums *row, SingleMatrix &table)
{
    Core_Guard::Run(QStringLiteral("Value_Module.Load_Team_Stats"), [&] {
        const LeagueClass &league = Engine_Support::League();
        const ValueParamClass &bcat = Categories();
        table.At(team, 0) = 0.0f;
        size_t cell = 0;
        for (int64_t c = 1; c <= league.Number_Active_Stat_Categories; ++c) {
            float total = 0.0f;
            const int64_t type = bcat.Type.at(size_t(c));
            if (row && type == 1) {
                total = float(row->Cells.at(cell));
            } else if (row && type == 2) {
                const double numerator = row->Cells.at(cell);
                const double denominator = row->Cells.at(cell + 1);
                total = denominator > Smallest_Denominator ? float(numerator / denominator) : 0.0f;
            }
            cell += type == 2 ? 2 : 1;
            table.At(team, c) = total;
        }
    });
}

} // namespace

std::vector<Category_Cell> Category_Cells(const LeagueClass &league)
{
    const ValueParamClass &bcat = Categories();
    std::vector<Category_Cell> cells;
    for (int64_t c = 1; c <= league.Number_Active_Stat_Categories; ++c) {
        const size_t i = size_t(c);
        cells.push_back({bcat.Numer.at(i).Sql(), QStringLiteral("BCAT_Numer_") + QString::number(c)});
        if (bcat.Type.at(i) == 2)
            cells.push_back({bcat.Denom.at(i).Sql(), QStringLiteral("BCAT_Denom_") + QString::number(c)});
    }
    return cells;
}

std::optional<QString> Totals_Owner_Column()
{
    const ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    if (!settings)
        return std::nullopt;
    return settings->Trade_Screen && settings->Trade_Standings ? QStringLiteral("Owner_Trade")
                                                               : QStringLiteral("Owner");
}

void Get_League_Totals()
{
    Core_Guard::Run(QStringLiteral("Value_Module.Get_League_Totals"), [&] {
        LeagueClass &league = Engine_Support::League();
        // The sums of every team: from the roster ledger, else from one
        // grouped statement, else from each team's own.
        std::optional<std::map<int64_t, Team_Sums>> ledger = Ledger_Sums(league);
        std::optional<Team_Rows> rows = ledger ? std::nullopt : Stat_Value_Rows(league);
        for (int64_t t = 1; t <= league.Number_Teams; ++t) {
            // The team's sums, or nothing for a team without counted players:
            // that is told by its empty sums, not by the size of any figure,
            // so a large negative value total still loads.
            std::optional<Team_Sums> sums;
            if (ledger) {
                if (const auto found = ledger->find(t); found != ledger->end())
                    sums = found->second;
            } else if (!rows) {
                std::optional<Db::RecordSet> own = Query_Stat_Value_Recordset(t);
                if (Query_Recordset_Total(own, QStringLiteral("Value_Total"))) {
                    own->MoveFirst();
                    sums = Sums_Of(league, *own);
                }
            } else if (const auto row = rows->row.find(t); row != rows->row.end()) {
                rows->sums.MoveTo(row->second);
                sums = Sums_Of(league, rows->sums);
            }
            Store_Team_Row(t, sums ? &*sums : nullptr, Team_Stats);
            float &points = league.Team_FPTS.at(Team_Index(t));
            points = 0.0f;
            if (league.Valuation_Method == 5 && sums) {
                const double total = sums->Points_Total;
                if (total > 0.0)
                    points = float(double(points) + total);
            }
        }
    });
}

std::optional<Db::RecordSet> Query_Stat_Value_Recordset(int64_t team)
{
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        const QString owner = Owner_Column();
        return Select(Stat_Value_Statement(Engine_Support::League(), owner) + QStringLiteral(" AND ") +
                      owner + QStringLiteral(" = ") + Sql_Text::Number(team));
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Query_Stat_Value_Recordset"), work, std::nullopt);
}

std::optional<double> Query_Recordset_Total(const std::optional<Db::RecordSet> &rs, const QString &column)
{
    const auto work = [&]() -> std::optional<double> {
        if (!rs || rs->IsEmpty())
            return std::nullopt;
        Db::RecordSet row = *rs;
        row.MoveFirst();
        // The sums have no grouping: with no matching roster row the one row
        // holds NULL everywhere, the owner included.
        if (row.IsNull(QStringLiteral("MyOwner")))
            return std::nullopt;
        return row.Double(column);
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Query_Recordset_Total"), work, 0.0);
}

void Load_Team_Stats(int64_t team, const std::optional<Db::RecordSet> &rs, SingleMatrix &table,
                     bool hasPlayers)
{
    Db::RecordSet row = rs ? *rs : Db::RecordSet();
    row.MoveFirst();
    if (!hasPlayers || row.AtEnd()) {
        Store_Team_Row(team, nullptr, table);
        return;
    }
    const std::optional<Team_Sums> sums = Core_Guard::Run(
        QStringLiteral("Value_Module.Load_Team_Stats"),
        [&]() -> std::optional<Team_Sums> { return Sums_Of(Engine_Support::League(), row); },
        std::optional<Team_Sums>());
    if (sums)
        Store_Team_Row(team, &*sums, table);
}

std::optional<Db::RecordSet> Query_Stat_Totals_Recordset(int64_t playerSet)
{
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        const LeagueClass &league = Engine_Support::League();
        const int64_t year = Global_Module::Current_Year;
        const QString table = Sql_Text::Season_Table(year);
        const QString valueGroup = Get_Value_Group();
        // Half a bid increment below the minimum bid: a player worth that much
        // could still go for the minimum.
        const double threshold = double(league.Bid_Minimum) - double(league.Bid_Increment) * 0.5;
        const QString valueAndPool = QStringLiteral(" AND ") + table + QStringLiteral(".Value >= ") +
                                     Sql_Text::Number(threshold) + QStringLiteral(" AND ") +
                                     Global_Module::Filter_NBA_Team(37, year);
        QString join;
        QString condition;
        switch (playerSet) {
        case 0:
            join = QStringLiteral("INNER");
            condition = QStringLiteral("Keeper IN ") + valueGroup + QStringLiteral(" AND Owner = ") +
                        Sql_Text::Number(league.Target_Team);
            break;
        case 1:
            join = QStringLiteral("INNER");
            condition = QStringLiteral("Keeper IN (1,2,4,5,6,7,8)") + valueAndPool;
            break;
        case 2:
            join = QStringLiteral("LEFT");
            condition = QStringLiteral("Players.Status IN (0,1,2,3)") + valueAndPool;
            break;
        default:
            throw std::invalid_argument("player set");
        }
        const QString columns = Category_Columns(league, [](const QString &e) -> QString {
            return QStringLiteral("IfNull(SUM(") + e + QStringLiteral("),0)");
        });
        return Select(QStringLiteral("SELECT ") + columns + QStringLiteral("FROM (") + table +
                      QStringLiteral(" INNER JOIN Players ON ") + table +
                      QStringLiteral(".StatIndex = Players.PlayerIndex) ") + join +
                      QStringLiteral(" JOIN Rosters ON Players.PlayerIndex = Rosters.Player_Index WHERE ") +
                      condition);
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Query_Stat_Totals_Recordset"), work, std::nullopt);
}

} // namespace Value_Module
