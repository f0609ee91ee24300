/*
 * Weighs a proposed trade by reading the Trade_Eval rows of two teams, adding up each player's
 * season figures per side and turning the differences into gains. Compare_Trade drives this:
 * Player_Statement builds the query, Add_Player sums each row, ratios are divided once the sums
 * are complete, and Compute_Gains runs last on the finished sides. The category parameters in BCAT
 * and the current league decide which columns are read, so both must be loaded first.
 * Apply_Trade_Owners and Clear_Trade write the trade's effect to Rosters.Owner_Trade or take it
 * back.
 */
#include "engine/trade_comparison.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/value_module.h"

#include <cmath>
#include <stdexcept>

namespace Trade_Module {

namespace {

// Below this a ratio category's denominator counts as nothing.
constexpr double Smallest_Denominator = 0.00001;

// Throws instead of returning an empty set, so callers can use the reference without a test. It
// refers to the shared BCAT object and must not be kept beyond that object's life.
const ValueParamClass &Categories()
{
    if (!Value_Module::BCAT)
        throw Engine_Support::Missing_Object("no category parameters");
    return *Value_Module::BCAT;
}

// The alias is the link between Player_Statement, which names the column, and Add_Player, which
// reads it back: category 3 is BCAT_Numer_3 in both.
QString Numer_Column(int64_t c)
{
    return QStringLiteral("BCAT_Numer_") + QString::number(c);
}

QString Denom_Column(int64_t c)
{
    return QStringLiteral("BCAT_Denom_") + QString::number(c);
}

bool Is_Fantasy_Points(const LeagueClass &league)
{
    return league.Valuation_Method == 5 || league.Valuation_Method == 7;
}

// One player's name, figures and category terms. The formulas are checked
// ones (Category_Expression) and the player is a bound parameter, so the
// statement is prepared once and run for each traded player.
QString Player_Statement(const LeagueClass &league, const ValueParamClass &bcat)
{
    const QString stats = Sql_Text::Season_Table(Global_Module::Current_Year);
    QString sql = QStringLiteral("SELECT PlayerIndex, PlayerName, ShortPOS, ") + stats +
                  QStringLiteral(".FGA AS FGA, ") + stats + QStringLiteral(".Value AS Value, ") + stats +
                  QStringLiteral(".Points AS Points");
    for (int64_t c = 1; c <= league.Number_Active_Stat_Categories; ++c) {
        const size_t i = size_t(c);
        sql += QStringLiteral(", (") + bcat.Numer.at(i).Sql() + QStringLiteral(") AS ") + Numer_Column(c);
        // Only type 2, a ratio, gets a denominator column. Add_Player tests the same type before
        // reading it; if the two tests differed, it would ask for a column the query does not
        // have.
        if (bcat.Type.at(i) == 2)
            sql += QStringLiteral(", (") + bcat.Denom.at(i).Sql() + QStringLiteral(") AS ") + Denom_Column(c);
    }
    // The inner joins give no row for a player without a season line or a roster place, which
    // Compare_Trade skips. LIMIT 1 keeps a player with several roster rows from being counted more
    // than once.
    return sql + QStringLiteral(" FROM (") + stats +
           QStringLiteral(
               " INNER JOIN (Players INNER JOIN Rosters ON Players.PlayerIndex = Rosters.Player_Index) "
               "ON ") +
           stats + QStringLiteral(".StatIndex = Players.PlayerIndex) WHERE PlayerIndex = ? LIMIT 1");
}

// Adds the player at the statement's current row to the side.
void Add_Player(Db::Statement &row, const LeagueClass &league, const ValueParamClass &bcat, Trade_Side &side,
                std::array<float, 17> &numer, std::array<float, 17> &denom)
{
    Trade_Player player;
    player.Player = row.Int(QStringLiteral("PlayerIndex"));
    player.Name = row.Text(QStringLiteral("PlayerName"));
    player.Short_Pos = row.Text(QStringLiteral("ShortPOS"));
    player.Amount =
        row.Double(Is_Fantasy_Points(league) ? QStringLiteral("Points") : QStringLiteral("Value"));
    side.FGA += row.Int(QStringLiteral("FGA"));
    // Each addition is done in double and rounded back to float, so the order of the players can
    // affect the last digits of a total.
    side.Amount_Total = float(double(side.Amount_Total) + player.Amount);
    for (int64_t c = 1; c <= league.Number_Active_Stat_Categories; ++c) {
        const size_t i = size_t(c);
        if (bcat.Type.at(i) == 2) {
            // Ratio terms are summed apart and divided only at the end, so attempts weigh in: 4 of
            // 10 and 9 of 15 make 13/25 = 0.52, not 0.50, the mean of the two ratios.
            numer.at(i) = float(double(numer.at(i)) + row.Double(Numer_Column(c)));
            denom.at(i) = float(double(denom.at(i)) + row.Double(Denom_Column(c)));
        } else {
            side.Category.at(i) = float(double(side.Category.at(i)) + row.Double(Numer_Column(c)));
        }
    }
    side.Players.push_back(std::move(player));
}

// Row 2 when the first team's players bring more of what is good (so the
// second team gains), row 1 the other way round.
void Set_Gain(Trade_Gain &gain, float g)
{
    gain.Row = g > 0.0f ? 2 : g < 0.0f ? 1 : 0;
    gain.Amount = std::fabs(double(g));
}

void Compute_Gains(const LeagueClass &league, const ValueParamClass &bcat, Trade_Comparison &result)
{
    const Trade_Side &one = result.Sides[0];
    const Trade_Side &two = result.Sides[1];
    for (int64_t c = 1; c <= league.Number_Active_Stat_Categories; ++c) {
        const size_t i = size_t(c);
        // Leaving this category out makes Gains shorter than the category list, so an index into
        // Gains does not give the category position; the Category field does.
        if (bcat.Name.at(i).compare(QLatin1String("fga"), Qt::CaseInsensitive) == 0)
            continue;
        const int64_t direction = bcat.Direction.at(i);
        // Direction turns the difference so that a positive g means side one gives up the better
        // figure. With direction -1 and sums of 2 and 3, g is -1 * (2 - 3) = 1, and the second
        // team gains by receiving the lower figure.
        float g = float(direction) * (one.Category.at(i) - two.Category.at(i));
        // A side without attempts (nobody, or players without projections):
        // a category where less is better counts the other way round.
        if (one.FGA < 1 && direction == -1)
            g = -g;
        // When both sides are without attempts, this second turn cancels the first and g has its
        // original sign again.
        if (two.FGA < 1 && direction == -1)
            g = -g;
        Trade_Gain gain;
        gain.Category = c;
        gain.Name = bcat.Name.at(i);
        gain.Format = bcat.Format.at(i);
        Set_Gain(gain, g);
        result.Gains.push_back(std::move(gain));
    }
    result.FGA.Name = QStringLiteral("fga");
    // The net attempts ignore any direction: 40 given up against 25 gives 15 in row 2, because the
    // second team receives the 40.
    const int64_t net = one.FGA - two.FGA;
    result.FGA.Row = net > 0 ? 2 : net < 0 ? 1 : 0;
    result.FGA.Amount = double(net > 0 ? net : -net);
}

} // namespace

Outcome Compare_Trade(int64_t team1, int64_t team2, Trade_Comparison &result)
{
    // Clears what an earlier comparison left in the caller's object, since players and gains are
    // appended and totals added to what is there.
    result = Trade_Comparison();
    result.Sides[0].Team = team1;
    result.Sides[1].Team = team2;
    Db::Database &db = Engine_Support::DB();
    const LeagueClass &league = Engine_Support::League();
    const ValueParamClass &bcat = Categories();
    const Db::RecordSet trade =
        db.Query(QStringLiteral("SELECT PlayerIndex, Team FROM Trade_Eval WHERE Team IN (?, ?) "
                                "ORDER BY Position ASC"),
                 {qint64(team1), qint64(team2)});
    if (db.Error() || trade.IsEmpty())
        return Outcome::Not_Found;

    Db::Statement player = db.Prepare(Player_Statement(league, bcat));
    if (!player.IsValid())
        return Outcome::Failed;
    std::array<std::array<float, 17>, 2> numer{};
    std::array<std::array<float, 17>, 2> denom{};
    Db::RecordSet rows = trade;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        // The query returns rows of these two teams only, so a row that is not team1's belongs to
        // team2.
        const size_t s = rows.Int(QStringLiteral("Team")) == team1 ? 0 : 1;
        // SQLite refuses new bindings on a statement still in the middle of a run, so the previous
        // player's run is reset first.
        player.Reset();
        player.Bind(1, qint64(rows.Int(QStringLiteral("PlayerIndex"))));
        // A false Step means either no row or a failed read; only the database's error state tells
        // them apart.
        if (!player.Step()) {
            if (db.Error())
                return Outcome::Failed;
            continue; // no statistics this season, or on no roster
        }
        Add_Player(player, league, bcat, result.Sides[s], numer[s], denom[s]);
    }
    for (size_t s = 0; s < 2; ++s)
        for (int64_t c = 1; c <= league.Number_Active_Stat_Categories; ++c) {
            const size_t i = size_t(c);
            // Counted categories were summed straight into Category and are left alone here. The
            // ratios must be in place before Compute_Gains, which reads Category for both kinds.
            if (bcat.Type.at(i) == 2)
                result.Sides[s].Category.at(i) =
                    double(denom[s].at(i)) > Smallest_Denominator ? numer[s].at(i) / denom[s].at(i) : 0.0f;
        }
    Compute_Gains(league, bcat, result);
    return Outcome::Done;
}

Outcome Apply_Trade_Owners(int64_t team1, int64_t team2)
{
    Db::Database &db = Engine_Support::DB();
    // Each traded player goes to the other trade team, whatever team numbers
    // the league holds; rows already right are not written.
    const QString after = QStringLiteral(
        "CASE WHEN Player_Index IN (SELECT PlayerIndex FROM Trade_Eval WHERE Team = ?1) THEN ?2 "
        "WHEN Player_Index IN (SELECT PlayerIndex FROM Trade_Eval WHERE Team = ?2) THEN ?1 ELSE Owner END");
    // The CASE text appears twice, but the numbered parameters ?1 and ?2 let two bound values
    // serve every use. IS NOT also compares NULL, so a row whose Owner_Trade is still NULL is
    // filled in, which <> would pass over.
    const bool done = db.Execute(QStringLiteral("UPDATE Rosters SET Owner_Trade = ") + after +
                                     QStringLiteral(" WHERE Owner_Trade IS NOT ") + after,
                                 {qint64(team1), qint64(team2)});
    return done ? Outcome::Done : Outcome::Failed;
}

Outcome Clear_Trade()
{
    Db::Database &db = Engine_Support::DB();
    const bool kept = Db::In_Transaction(db, [&db] {
        // The reset is tried only after the delete has succeeded, and a failure of either makes
        // the whole unit fail.
        return db.Execute(QStringLiteral("DELETE FROM Trade_Eval")) &&
               db.Execute(
                   QStringLiteral("UPDATE Rosters SET Owner_Trade = Owner WHERE Owner_Trade IS NOT Owner"));
    });
    return kept ? Outcome::Done : Outcome::Failed;
}

} // namespace Trade_Module
