/*
 * Writes the SELECT statements for the player editor's two grids and reads the row behind its
 * detail panel. Stats_SQL and Player_SQL only return text, which the caller has to run; both
 * narrow to a single player without ordering when a player key is given, and otherwise combine the
 * scope filters with an ORDER BY term from Stats_Order or Player_Order. Read_Detail runs its own
 * query with the key bound and copies the row into a Detail.
 */
#include "engine/editor_queries.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"
#include "engine/sql_filters.h"

namespace Editor_Queries {

namespace {

constexpr int64_t ADP_Column = 10;

// Statistics-view columns whose lowest figure is the best (draft position,
// rank): the grid sorts them the other way round from the other figures.
bool Lowest_First(int64_t column)
{
    return column == ADP_Column || column == 11;
}

// Only -1 means ascending; 0 and every other number sort descending.
QString Direction_Text(int64_t direction)
{
    return direction == -1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
}

// The team column orders by the current season, whatever season is shown.
QString Order_Column(const std::vector<QString> &columns, int64_t column)
{
    if (column == 2)
        return QStringLiteral("NBA") + QString::number(Global_Module::Current_Year);
    // A column number outside the list throws std::out_of_range instead of yielding a broken ORDER
    // BY.
    return columns.at(size_t(column));
}

// The "adp" column shows the average draft position: it orders by that, not
// by the VBD points its sort field names.
QString Stats_Order_Column(int64_t column)
{
    if (column == ADP_Column)
        return QStringLiteral("ADP");
    return Order_Column(Global_Module::StatSortCol, column);
}

// A number with three decimals and a point, in parentheses (never "--").
QString Three_Decimals(double value)
{
    // Two minus signs in a row start a comment in SQL, so a negative number directly after a minus
    // would cut off the statement. The parentheses keep them apart.
    return QStringLiteral("(") + QString::number(value, 'f', 3) + QStringLiteral(")");
}

// The key is written into the text because the grid statements are returned as a bare string, with
// no list of bound values beside it.
QString Player_Condition(int64_t player)
{
    return QStringLiteral("PlayerIndex = ") + Sql_Text::Number(player);
}

} // namespace

// Scales to whole increments, rounds, and scales back. With an increment of 0.5, Value becomes
// "(Round(Value * (2.000)) * (0.500))", so 7.3 goes to 14.6, then 15, then 7.5.
QString Value_Expression(const QString &column, bool round, double increment)
{
    // An increment of 0 has no multiples to round to.
    if (!round || !(increment > 0.0))
        return column;
    return QStringLiteral("(Round(") + column + QStringLiteral(" * ") + Three_Decimals(1.0 / increment) +
           QStringLiteral(")) * ") + Three_Decimals(increment);
}

QString Stats_Order(int64_t column, int64_t direction)
{
    // Flips the direction for columns 10 and 11 before the text is made: direction 1 gives "ADP
    // ASC" for column 10, while column 12 with the same direction sorts descending.
    if (Lowest_First(column))
        direction = direction == -1 ? 1 : -1;
    return Stats_Order_Column(column) + Direction_Text(direction);
}

QString Player_Order(int64_t column, int64_t direction)
{
    return Order_Column(Global_Module::PlayerSortCol, column) + Direction_Text(direction);
}

// Season picks the statistics table and the team column shown, while Team_Season picks the team
// column the NBA filter tests, so the two may differ. The inner join drops players without a row
// in that season's table; the left join keeps players who are on no roster.
QString Stats_SQL(const Stats_Filters &f)
{
    const QString season = QString::number(f.Season);
    const QString table = Sql_Text::Season_Table(f.Season);
    QString where;
    if (f.Player > 0) {
        where = Player_Condition(f.Player);
    } else {
        // The position condition in parentheses of its own: "G" and "F" are
        // two alternatives that every other filter applies to.
        where = QStringLiteral("(") + Global_Module::Filter_Get_Position(f.Position) + QStringLiteral(")") +
                Global_Module::Filter_Fantasy_Team(f.Owner) + Global_Module::Filter_Roster_Status(f.Status) +
                QStringLiteral(" AND ") + Global_Module::Filter_NBA_Team(f.NBA, f.Team_Season);
    }
    QString sql =
        QStringLiteral("SELECT PlayerIndex, PlayerName, NBA") + season +
        QStringLiteral(", Age, Position, LeadPos, status, "
                       "GP, MINUTES, MPG, POINTS, VBD, VALUE, INFLATED, RAW, RANK, ADP, "
                       "FGA, FGM, FGP, FTA, FTM, FTP, TPA, TPM, TPP, PTS, PPG, REB, DRB, ORB, RPG, "
                       "AST, APG, STL, SPG, BLK, BPG, TRN, TPG, PF, FPG, ") +
        Value_Expression(QStringLiteral("Value"), f.Round, f.Increment) + QStringLiteral(" As MyValue, ") +
        Value_Expression(QStringLiteral("Inflated"), f.Round, f.Increment) +
        QStringLiteral(" As MyInflated, Points FROM (") + table +
        QStringLiteral(" INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) "
                       "ON ") +
        table + QStringLiteral(".StatIndex = PlayerIndex) WHERE (") + where + QStringLiteral(")");
    // A single player's row needs no order, so the sort column is not looked up at all in that
    // case.
    if (f.Player <= 0)
        sql += QStringLiteral(" ORDER BY ") + Stats_Order(f.Sort_Column, f.Direction);
    return sql;
}

// Reads Players alone, so players without statistics for the season or without a roster row are
// listed too.
QString Player_SQL(const Player_Filters &f)
{
    QString where;
    if (f.Player > 0) {
        where = Player_Condition(f.Player);
    } else {
        // Codes 1 to 34 and 55 pass through unchanged; every other one, including the default 39,
        // is replaced by 151 before the filter is asked for its condition.
        const int64_t code = (f.NBA >= 1 && f.NBA <= 34) || f.NBA == 55 ? f.NBA : 151;
        where = Global_Module::Filter_NBA_Team(code, f.Team_Season);
    }
    QString sql = QStringLiteral("SELECT PlayerIndex, LeadPos, PlayerName, NBA") + QString::number(f.Season) +
                  QStringLiteral(", Position, Age, Status, MPOS, IPOS, XPOS1, XPOS2, XPOS3, XPOS4, R12, LP "
                                 "FROM Players WHERE ") +
                  where;
    if (f.Player <= 0)
        sql += QStringLiteral(" ORDER BY ") + Player_Order(f.Sort_Column, f.Direction);
    return sql;
}

// Leaves the caller's Detail untouched unless a row was read, since both early returns come before
// the first assignment.
Outcome Read_Detail(int64_t player, Detail &d)
{
    Db::Database &db = Engine_Support::DB();
    // The current season's team column is renamed to NBA so that it can be read by a fixed name
    // whatever the year. Joining a text to NULL gives NULL in SQL, so IFNULL keeps the system
    // flags of a player who has no league flags row.
    const Db::RecordSet rs = db.Query(
        QStringLiteral("SELECT PlayerIndex, PlayerName, NBA") + QString::number(Global_Module::Current_Year) +
            QStringLiteral(" As NBA, Position, Age, Status, Expert, News, Notes, R12, NoImport, "
                           "System_Flags||IFNULL(League_Flags,'') as MyFlags, Owner, Salary, Contract "
                           "FROM (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) "
                           "LEFT JOIN League_Flags ON PlayerIndex = League_Flags.Player_Index "
                           "WHERE PlayerIndex = ?"),
        {qint64(player)});
    // The error is tested before emptiness, so that a refused read is not reported as a missing
    // player.
    if (db.Error())
        return Outcome::Failed;
    if (rs.IsEmpty())
        return Outcome::Not_Found;
    d.Name = rs.Text(QStringLiteral("PlayerName"));
    d.Age = rs.Text(QStringLiteral("Age"));
    d.NBA = rs.Int(QStringLiteral("NBA"));
    d.Position = rs.Text(QStringLiteral("Position"));
    d.Status = rs.Int(QStringLiteral("Status"));
    d.Expert = rs.Text(QStringLiteral("Expert"));
    d.News = rs.Text(QStringLiteral("News"));
    d.Notes = rs.Text(QStringLiteral("Notes"));
    d.R12 = rs.Int(QStringLiteral("R12")) != 0;
    d.NoImport = rs.Int(QStringLiteral("NoImport")) != 0;
    d.Flags = rs.Text(QStringLiteral("MyFlags"));
    // Cleared first because the caller may reuse a Detail: without this, a player on no roster
    // would keep the previous player's owner. An empty optional also stays distinct from an owner
    // numbered 0.
    d.Owner.reset();
    if (!rs.IsNull(QStringLiteral("Owner")))
        d.Owner = rs.Int(QStringLiteral("Owner"));
    d.Salary = rs.Double(QStringLiteral("Salary"));
    d.Contract = rs.Int(QStringLiteral("Contract"));
    return Outcome::Done;
}

} // namespace Editor_Queries
