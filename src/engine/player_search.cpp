/*
 * Builds the SQL behind the find-player and add-player lists, runs it, and turns the dialogs'
 * choices into a column, a salary or a window place. A key press passes through After_Key, the new
 * text is turned into a pattern by Like_Prefix, and Run binds that pattern to the one placeholder
 * that Name_Condition puts into each list statement. The statements share their leading columns,
 * so Run reads them all alike and recognises the statistics list by its extra columns. League
 * settings and the current year are read from global state when a statement is built, so a changed
 * setting needs a new statement.
 */
#include "engine/player_search.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/draft_module.h"
#include "engine/editor_stores.h"
#include "engine/engine_support.h"
#include "engine/roster_rows.h"
#include "engine/sql_filters.h"

#include <cmath>

namespace Player_Search {

namespace {

// With a current year of 2024 this gives "NBA2024". Run asks for the result column by the same
// name, so the year must not change between building a statement and running it.
QString Team_Column()
{
    return QStringLiteral("NBA") + QString::number(Global_Module::Current_Year);
}

// A player without a roster row has a null Keeper after the left join; 99 stands in for it, so the
// result column holds a number for him too.
QString Name_Columns()
{
    return QStringLiteral("SELECT PlayerIndex, PlayerName, Position, IFNULL(Keeper,99) AS MyKeeper, ") +
           Team_Column();
}

// The left join keeps players who are on no roster, and repeats a player once for each roster row
// he has.
QString Players_And_Rosters()
{
    return QStringLiteral("Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index");
}

// The draft board shows drafted players only when the league shows them or
// in its flag mode; else its cheat sheet and gridded view keep to the players
// who can still be drafted.
QString Draft_Board_Keeper_Condition()
{
    const LeagueClass &league = Engine_Support::League();
    const int64_t mode =
        Variables_Module::Program_Settings ? Variables_Module::Program_Settings->Draft_Screen_Mode : 1;
    // An empty text adds no condition, so drafted players stay in the list.
    if (league.Draft_Show_Drafted || mode == 2)
        return QString();
    if (league.Draft_Grid_Type == 1 || league.Draft_Grid_Type == 9)
        return Global_Module::Filter_Keeper_Status(4);
    return Global_Module::Filter_Keeper_Status(6);
}

QString Statistic_Text(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A ratio reads ".456", as its pattern ".000" writes it.
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace

std::optional<QString> After_Key(const QString &search, int code)
{
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ';
    if (letter)
        return search + QChar(char16_t(code));
    if (code == ',' && !search.contains(QLatin1Char(',')))
        return search + QLatin1Char(',');
    // Backspace on an empty text falls through to "nothing", as a second comma does, so the caller
    // can tell that the list needs no new query.
    if (code == 8 && !search.isEmpty())
        return search.left(search.size() - 1);
    return std::nullopt;
}

QString Name_Heading(const QString &search)
{
    if (search.isEmpty())
        return QStringLiteral("Player");
    return QStringLiteral("[ ") + Editor_Stores::Title_Case(search) + QStringLiteral(" ]");
}

// "a_b" becomes "a\_b%", so the underscore matches only itself. An empty text becomes "%", which
// matches every name that is not null.
QString Like_Prefix(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

// Run binds exactly one value, so this must stay the only placeholder in a list statement. The
// escape character named here has to match the one Like_Prefix inserts.
QString Name_Condition()
{
    return QStringLiteral(" AND PlayerName LIKE ? ESCAPE '\\'");
}

QString Locate_Draft_Statement()
{
    const LeagueClass &league = Engine_Support::League();
    // The team filter stands directly after WHERE and the later parts are simply appended, so each
    // of those must bring its own leading AND or be empty.
    return Name_Columns() + QStringLiteral(" FROM ") + Players_And_Rosters() + QStringLiteral(" WHERE ") +
           Global_Module::Filter_NBA_Team(Draft_Module::Get_League_Filter_Index(league.Selected_Pool),
                                          Global_Module::Current_Year) +
           Draft_Module::Calculate_Draft_Grid_Status() + Draft_Board_Keeper_Condition() +
           (league.Draft_Show_12_Man ? QStringLiteral(" AND R12 = 1") : QString()) + Name_Condition() +
           QStringLiteral(" ORDER BY PlayerName ASC");
}

QString Locate_Rostered_Statement()
{
    // Owner is null for a player without a roster row, so this condition also drops the unrostered
    // players the left join kept.
    return Name_Columns() + QStringLiteral(" FROM ") + Players_And_Rosters() +
           QStringLiteral(" WHERE Owner > 0") + Name_Condition() + QStringLiteral(" ORDER BY PlayerName ASC");
}

const std::vector<Stat_Column> &Stat_Columns()
{
    // The place in this table numbers the result columns: the first entry is read back as Stat1,
    // the sixth as Stat6. Add_List_Statement and Run both count through it, so they stay in step
    // when entries change.
    static const std::vector<Stat_Column> columns = {
        {"gp", "GP", -1},  {"mpg", "MPG", 1}, {"ppg", "PPG", 1},
        {"rpg", "RPG", 1}, {"apg", "APG", 1}, {"fg%", "FGP", 3},
    };
    return columns;
}

QString Add_List_Statement(int64_t layout, const Add_Pool &pool, bool searchEmpty)
{
    const QString eligible =
        Global_Module::Filter_NBA_Team(pool.Entire_Database ? 41 : 37, Global_Module::Current_Year) +
        (pool.Entire_Database || pool.AAA_Players ? QStringLiteral(" AND Status IN (0,1,2,3,4,99)")
                                                  : QStringLiteral(" AND Status IN (0,1,2,3,99)")) +
        Global_Module::Filter_Keeper_Status(4) + Name_Condition();
    if (layout == 0)
        return Name_Columns() + QStringLiteral(" FROM ") + Players_And_Rosters() + QStringLiteral(" WHERE ") +
               eligible + QStringLiteral(" ORDER BY PlayerName ASC");
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    const QString t = table + QLatin1Char('.');
    QString figures;
    const auto &columns = Stat_Columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        QString column = t + QLatin1String(columns[i].Column);
        // Only one-decimal figures are rounded in SQL. The three-decimal ratio leaves the query
        // unrounded and gets its form from Statistic_Text in Run.
        if (columns[i].Decimals == 1)
            column = QStringLiteral("ROUND(") + column + QStringLiteral(", 1)");
        figures += column + QStringLiteral(" AS Stat") + QString::number(i + 1) + QStringLiteral(", ");
    }
    // The inner join leaves out players who have no row in the season table. The figures text
    // already ends in a comma, so the value column follows it directly.
    return Name_Columns() + QStringLiteral(", ") + figures + t + QStringLiteral("Value AS MyValue, ") + t +
           QStringLiteral("Inflated AS MyInflated FROM ") + table + QStringLiteral(" INNER JOIN (") +
           Players_And_Rosters() + QStringLiteral(") ON ") + t +
           QStringLiteral("StatIndex = PlayerIndex WHERE ") + eligible +
           (searchEmpty ? QStringLiteral(" ORDER BY MyValue DESC")
                        : QStringLiteral(" ORDER BY PlayerName ASC"));
}

std::optional<std::vector<Found_Player>> Run(const QString &statement, const QString &search)
{
    Db::Database &db = Engine_Support::DB();
    Db::RecordSet rs = db.Query(statement, {Like_Prefix(search)});
    if (db.Error())
        return std::nullopt;
    const QString team = Team_Column();
    // Only the statistics list selects MyValue. For a name list Stats stays empty and both values
    // stay 0.
    const bool statistics = rs.HasColumn(QStringLiteral("MyValue"));
    std::vector<Found_Player> found;
    found.reserve(size_t(rs.RowCount()));
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        Found_Player p;
        p.Index = rs.Int(QStringLiteral("PlayerIndex"));
        p.Name = rs.Text(QStringLiteral("PlayerName"));
        p.NBA_Team = rs.Int(team);
        p.Position = rs.Text(QStringLiteral("Position"));
        if (statistics) {
            const auto &columns = Stat_Columns();
            for (size_t i = 0; i < columns.size(); ++i) {
                const QString name = QStringLiteral("Stat") + QString::number(i + 1);
                p.Stats << (columns[i].Decimals == 3 ? Statistic_Text(rs.Double(name), 3) : rs.Text(name));
            }
            p.Value = rs.Double(QStringLiteral("MyValue"));
            p.Inflated = rs.Double(QStringLiteral("MyInflated"));
        }
        found.push_back(std::move(p));
    }
    return found;
}

// A text of up to two characters is the key itself; "DH SF" gives the key "SF" from its fourth and
// fifth characters; other longer texts give their first two. SF has mark 3, hence column 15, and
// an unknown key has mark 0, hence column 0.
int64_t Position_Column(const QString &position)
{
    const QString trimmed = position.trimmed();
    QString key;
    if (trimmed.size() <= 2)
        key = trimmed;
    else if (trimmed.startsWith(QStringLiteral("DH"), Qt::CaseInsensitive))
        key = trimmed.mid(3, 2);
    else
        key = position.left(2);
    return 5 * Global_Module::Position_Mark.Value(key, 0);
}

std::optional<float> Accepted_Salary(const LeagueClass &league, const QString &text)
{
    switch (league.Draft_Type) {
    case 0:
    case 4:
        if (text.isEmpty())
            return std::nullopt;
        if (DB_Functions::Refuse_Negative_Salary(Sql_Text::Leading_Number(text)))
            return std::nullopt;
        return float(Sql_Text::Leading_Number(text));
    case 1:
    case 2:
    case 3: {
        // Multiplying as doubles keeps large counts from overflowing, and the test below prevents
        // a division by zero.
        const double spots = double(league.Number_Teams) * double(league.Active_Team);
        if (spots <= 0.0)
            return 0.0f;
        const double share = double(league.Budget) / spots;
        // Rounds half a cent upwards: a budget of 260 over 12 teams with 10 active spots is 2.1667
        // a spot, which becomes 217 cents and then 2.17.
        return float(std::floor(share * 100.0 + 0.5) * 0.01);
    }
    default:
        return std::nullopt;
    }
}

bool Add_Accepted(const LeagueClass &league)
{
    return league.Selected_Index >= 1 && league.Selected_Team >= 1;
}

// In an area starting at 0 and 1920 wide, a saved left of 0 is not past the start, so a dialog 400
// wide is centred at 760. A dialog larger than the area gets a negative offset and starts before
// the area's edge.
QPoint Add_Dialog_Place(const QRect &available, int64_t savedLeft, int64_t savedTop, QSize size)
{
    const int64_t left = available.x();
    const int64_t top = available.y();
    const int64_t x = savedLeft > left && savedLeft <= left + available.width()
                          ? savedLeft
                          : left + int64_t(std::trunc((available.width() - size.width()) * 0.5));
    const int64_t y = savedTop > top && savedTop <= top + available.height()
                          ? savedTop
                          : top + int64_t(std::trunc((available.height() - size.height()) * 0.3));
    return QPoint(int(x), int(y));
}

} // namespace Player_Search
