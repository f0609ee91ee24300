/*
 * Reads one player's card and his table of season values as plain data for display.
 * Read_Value_Details builds the category part of the select list once, puts it into one statement
 * per season and reads the cells back by the same aliases. The tests on a category's type in
 * Category_Columns and in the reading loop must therefore agree. Categories are counted from 1 in
 * the ValueParamClass lists and in the aliases, but from 0 in the finished row.
 */
#include "engine/roster_info_values.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/value_param_class.h"

#include <algorithm>

namespace Roster_Info_Values {

namespace {

// The category types that have a figure. Any other type adds no column to the statement and an
// empty entry to the row.
constexpr int64_t Counted = 1;
constexpr int64_t Ratio = 2;
constexpr int64_t Seasons_Shown = 4;

// The value pair of the league: its headings, columns and patterns.
struct Pair {
    QString First_Heading, Second_Heading;
    QString First_Column, Second_Column;
    QString First_Pattern, Second_Pattern;
};

// The draft type is tested first, so with type 0 or 4 the valuation method has no effect. The
// columns named here are read by name and must stand in the fixed list of Season_Statement.
Pair Value_Pair(const LeagueClass &league)
{
    if (league.Draft_Type == 0 || league.Draft_Type == 4)
        return {QStringLiteral("val$"),     QStringLiteral("inf$"),    QStringLiteral("Value"),
                QStringLiteral("Inflated"), league.Bid_Display_Format, league.Bid_Display_Format};
    if (league.Valuation_Method == 5 || league.Valuation_Method == 7)
        return {QStringLiteral("fpts"), QStringLiteral("rank"),    QStringLiteral("Points"),
                QStringLiteral("Rank"), league.Bid_Display_Format, QStringLiteral("0")};
    return {QStringLiteral("raw"),  QStringLiteral("rank"),  QStringLiteral("Raw"),
            QStringLiteral("Rank"), QStringLiteral("-0.00"), QStringLiteral("0")};
}

// The shooting percentages (field goals, free throws, three-pointers) show
// their ratio times 100.
bool Is_Percentage(int64_t catIndex)
{
    // These are values of the category's Index, not its position k among the league's categories.
    return catIndex == 10 || catIndex == 13 || catIndex == 16;
}

int64_t Categories_Of(const LeagueClass &league)
{
    // Keeps k within Max_Categories; a negative count gives no categories.
    return std::clamp<int64_t>(league.Number_Active_Stat_Categories, 0, ValueParamClass::Max_Categories);
}

} // namespace

std::optional<Player_Card> Read_Player_Card(Db::Database &db, int64_t player, int64_t season)
{
    if (player == 0)
        return std::nullopt;
    // A column name cannot be bound as a parameter, so it goes into the text: season 2024 reads
    // NBA2024 under the alias NBA.
    const QString team = QStringLiteral("NBA") + QString::number(season);
    const Db::RecordSet rs = db.Query(QStringLiteral("SELECT PlayerName, Status, ") + team +
                                          QStringLiteral(" AS NBA, Position, LeadPos, Notes, Expert, News "
                                                         "FROM Players WHERE PlayerIndex = ?"),
                                      {qlonglong(player)});
    if (rs.IsEmpty())
        return std::nullopt;

    const NBATeamClass *nba = Global_Module::NBA_Team_At(rs.Int(QStringLiteral("NBA")));
    Player_Card card;
    // Without a team the code is blank but both gaps stay, leaving six blanks between name and
    // positions.
    card.Strip = rs.Text(QStringLiteral("PlayerName")) + QStringLiteral("   ") +
                 (nba ? nba->City_Short : QString()) + QStringLiteral("   ") +
                 rs.Text(QStringLiteral("Position"));
    card.Status = rs.Int(QStringLiteral("Status"));
    card.Status_Text = Global_Module::Status_Text(card.Status);
    card.Notes = rs.Text(QStringLiteral("Notes"));
    card.News = rs.Text(QStringLiteral("News"));
    card.Expert = rs.Text(QStringLiteral("Expert"));
    return card;
}

// Every piece ends in a comma, so the result fits before the fixed columns even when it is empty.
// A counted category at 1 and a ratio at 2 give the aliases BCAT1, BCAT_Numer2 and BCAT_Denom2.
QString Category_Columns(const ValueParamClass &bcat, int64_t categories)
{
    QString columns;
    for (int64_t k = 1; k <= categories; ++k) {
        const size_t i = size_t(k);
        const QString n = QString::number(k);
        if (bcat.Type.at(i) == Counted)
            columns += bcat.Numer.at(i).Sql() + QStringLiteral(" AS BCAT") + n + QStringLiteral(", ");
        else if (bcat.Type.at(i) == Ratio)
            columns += bcat.Numer.at(i).Sql() + QStringLiteral(" AS BCAT_Numer") + n + QStringLiteral(", ") +
                       bcat.Denom.at(i).Sql() + QStringLiteral(" AS BCAT_Denom") + n + QStringLiteral(", ");
    }
    return columns;
}

QString Season_Statement(const QString &categoryColumns, int64_t player, int64_t season)
{
    // The inner join gives no row when the player is missing from either table.
    return QStringLiteral("SELECT AGE, ") + categoryColumns +
           QStringLiteral("Value, Inflated, Points, VBD, Raw, Rank FROM ") + Sql_Text::Season_Table(season) +
           QStringLiteral(" INNER JOIN Players ON StatIndex = PlayerIndex WHERE StatIndex = ") +
           Sql_Text::Number(player);
}

double Ratio_Value(int64_t catIndex, double numerator, double denominator)
{
    // Compared as float, a positive denominator too small for a float counts as 0; the negated
    // test also catches NaN.
    if (!(float(denominator) > 0.0f))
        return 0.0;
    const double quotient = numerator / denominator;
    // 45 of 100 gives 45.0 for index 10, but 0.45 for an index that is no percentage.
    return Is_Percentage(catIndex) ? quotient * 100.0 : quotient;
}

Value_Details Read_Value_Details(const LeagueClass &league, const ValueParamClass &bcat, Db::Database &db,
                                 int64_t player, int64_t currentSeason)
{
    const int64_t categories = Categories_Of(league);
    const Pair pair = Value_Pair(league);

    Value_Details details;
    details.Headings << QStringLiteral("age");
    for (int64_t k = 1; k <= categories; ++k)
        details.Headings << bcat.Name.at(size_t(k));
    details.Headings << pair.First_Heading << pair.Second_Heading;

    const QString columns = Category_Columns(bcat, categories);
    for (int64_t j = 1; j <= Seasons_Shown; ++j) {
        Season_Row row;
        // With 2024 as the current season, j runs from 2021 to 2024. Player 0 runs no statement.
        const Db::RecordSet rs =
            player == 0 ? Db::RecordSet()
                        : db.Query(Season_Statement(columns, player, currentSeason + j - Seasons_Shown));
        if (!rs.IsEmpty()) {
            row.Filled = true;
            // The age read is counted back by the season's distance from the current one: 30 shows
            // as 27 for j = 1 and as 30 for j = 4.
            row.Age = rs.Int(QStringLiteral("AGE")) + j - Seasons_Shown;
            for (int64_t k = 1; k <= categories; ++k) {
                const size_t i = size_t(k);
                const QString n = QString::number(k);
                const QString &pattern = bcat.Format.at(i);
                if (bcat.Type.at(i) == Counted) {
                    row.Categories.push_back(Figure{rs.Double(QStringLiteral("BCAT") + n), pattern});
                } else if (bcat.Type.at(i) == Ratio) {
                    const double denominator = rs.Double(QStringLiteral("BCAT_Denom") + n);
                    const double value = Ratio_Value(
                        bcat.Index.at(i), rs.Double(QStringLiteral("BCAT_Numer") + n), denominator);
                    // Without a positive denominator the 0 is shown in the category's own pattern.
                    const bool percentage = Is_Percentage(bcat.Index.at(i)) && float(denominator) > 0.0f;
                    row.Categories.push_back(Figure{value, percentage ? QStringLiteral("0.0") : pattern});
                } else {
                    // The empty entry keeps the later figures under their own headings.
                    row.Categories.push_back(std::nullopt);
                }
            }
            row.First = Figure{rs.Double(pair.First_Column), pair.First_Pattern};
            row.Second = Figure{rs.Double(pair.Second_Column), pair.Second_Pattern};
        }
        // Added even when unfilled, so season j is at position j - 1.
        details.Seasons.push_back(std::move(row));
    }
    return details;
}

} // namespace Roster_Info_Values
