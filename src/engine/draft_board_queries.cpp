/*
 * Builds the SELECT texts of three player lists out of shared pieces, and works out the flag
 * letters and the default price that go with a player. Select_Head, Select_Tail and From_Joins
 * give the columns and joins, the filter helpers add conditions, and a sort order closes the text.
 * The pieces are joined as plain text, so their order matters, and Order_By relies on the aliases
 * MyADP and MyValue that the shared pieces define. League settings are read at the time of the
 * call, so a statement has to be built again after one of them changes.
 */
#include "engine/draft_board_queries.h"

#include "engine/editor_queries.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "data/db/sql_text.h"
#include "app/message_service.h"
#include "data/league_class.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/sql_filters.h"

#include <cmath>

using Engine_Support::DB;
using Engine_Support::League;
using Engine_Support::N;

namespace Draft_Board_Queries {

namespace {

QString Year()
{
    return QString::number(Global_Module::Current_Year);
}

// Columns and joins the three views share; the statistics view selects more
// columns between the two halves.
QString Select_Head()
{
    // The text ends in a comma, as Select_Tail's does, so another column must follow it.
    return QStringLiteral("SELECT PlayerIndex, LeadPos, PlayerName, Position, Age, Status, ");
}

QString Select_Tail()
{
    const QString year = Year();
    // An ADP of 0 becomes 999 so that such players sort last by ADP, and a player without a roster
    // row gets Keeper 99. Joining text to NULL gives NULL in SQL, so without the IFNULL a player
    // with no league flags would lose his system flags as well.
    return QStringLiteral("CASE ADP WHEN 0 THEN 999 ELSE ADP END AS MyADP, NBA") + year +
           QStringLiteral(
               ", IFNULL(Keeper,99) as MyKeeper, System_Flags||IFNULL(League_Flags,'') as MyFlags, ");
}

QString From_Joins()
{
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    // The text opens with the alias because the caller has just written the money expression of
    // Value in front of it. The inner join drops players without a row in the season's table; the
    // left joins keep those who have no roster or league flag row.
    return QStringLiteral(" As MyValue, ") + Money_Expression(QStringLiteral("Inflated")) +
           QStringLiteral(" As MyInflated FROM (") + table +
           QStringLiteral(" INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) "
                          "ON PlayerIndex = ") +
           table +
           QStringLiteral(".StatIndex) LEFT JOIN League_Flags ON PlayerIndex = League_Flags.Player_Index ");
}

// Drafted players stay listed only when the league shows them.
QString Roster_Status_Filter()
{
    return Global_Module::Filter_Keeper_Status(League().Draft_Show_Drafted ? 6 : 4);
}

QString Twelve_Man_Filter()
{
    // The condition brings its own AND, so it can only follow another condition; when the option
    // is off it adds nothing.
    return League().Draft_Show_12_Man ? QStringLiteral(" AND R12 = 1") : QString();
}

QString Flags_Filter()
{
    return League().Draft_Filter_Flags ? Global_Module::Get_Flags_Filter(true) : QString();
}

} // namespace

QString Order_By(int64_t sortKey, int64_t season)
{
    // A season of 2020 turns key 2 into "NBA2020 ASC". A key that is not listed falls to the value
    // order, so the ORDER BY is never left empty.
    switch (sortKey) {
    case 1:
        return QStringLiteral("PlayerName ASC");
    case 2:
        return QStringLiteral("NBA") + QString::number(season) + QStringLiteral(" ASC");
    case 3:
        return QStringLiteral("LeadPos ASC");
    case 4:
        return QStringLiteral("Age ASC");
    case 5:
        return QStringLiteral("Status DESC");
    case 6:
        return QStringLiteral("MyADP ASC");
    default:
        return QStringLiteral("MyValue DESC");
    }
}

QString Money_Expression(const QString &column)
{
    const LeagueClass &league = League();
    return Editor_Queries::Value_Expression(column, league.Bid_Increment_Round, double(league.Bid_Increment));
}

// The team filter comes straight after WHERE. The filters behind it are appended without a joining
// word, so each has to start with its own AND or be empty.
QString Value_View_Statement(int64_t sortKey)
{
    // The shooting, points and rebounds its last four columns show.
    return Select_Head() + QStringLiteral("TPP, PTS, PPG, REB, ") + Select_Tail() +
           Money_Expression(QStringLiteral("Value")) + From_Joins() + QStringLiteral("WHERE ") +
           Global_Module::Filter_NBA_Team(Draft_Module::Get_League_Filter_Index(League().Selected_Pool),
                                          Global_Module::Current_Year) +
           Draft_Module::Calculate_Draft_Grid_Status() + Roster_Status_Filter() + Twelve_Man_Filter() +
           Flags_Filter() + QStringLiteral(" ORDER BY ") + Order_By(sortKey, Global_Module::Current_Year);
}

// Neither the league's pool, the draft grid status nor the twelve-man option narrows this list;
// the options for drafted players and for flags still do.
QString All_View_Statement(int64_t sortKey)
{
    return Select_Head() + Select_Tail() + Money_Expression(QStringLiteral("Value")) + From_Joins() +
           QStringLiteral("WHERE ") + Global_Module::Filter_NBA_Team(55, Global_Module::Current_Year) +
           Roster_Status_Filter() + Flags_Filter() + QStringLiteral(" ORDER BY ") +
           Order_By(sortKey, Global_Module::Current_Year);
}

// The position condition stands in parentheses so that an OR inside it cannot swallow the AND
// conditions after it. The value order uses the plain Value column and not MyValue, so players
// whose shown prices round to the same bid still sort by their exact value.
QString Stat_View_Statement()
{
    return Select_Head() +
           QStringLiteral(
               "GP, MPG, FGA, FGP, FTA, FTP, TPA, TPP, PTS, PPG, REB, DRB, RPG, APG, SPG, BPG, TPG, "
               "FPG, ") +
           Select_Tail() + QStringLiteral("POINTS, VBD, RAW, RANK, ") +
           Money_Expression(QStringLiteral("Value")) + From_Joins() + QStringLiteral("WHERE (") +
           Global_Module::Filter_Get_Position(Global_Module::Position_Draft_Flag) + QStringLiteral(") AND ") +
           Global_Module::Filter_NBA_Team(Draft_Module::Get_League_Filter_Index(League().Selected_Pool),
                                          Global_Module::Current_Year) +
           Draft_Module::Calculate_Draft_Grid_Status() + Roster_Status_Filter() + Twelve_Man_Filter() +
           Flags_Filter() + QStringLiteral(" ORDER BY ") +
           (League().Draft_Alpha_Sort ? QStringLiteral("PlayerName ASC") : QStringLiteral("Value DESC"));
}

Display_Flags Make_Display_Flags(const QString &letters, const QString &maskAF, const QString &maskGJ)
{
    Display_Flags shown;
    if (letters.isEmpty())
        return shown;
    const QString carried = letters.toUpper();
    // The loop walks the mask, so the result takes the mask's order and case, and a letter the
    // player carries twice shows once for each place in the mask: letters "ca" against the mask
    // "ABC" give "AC".
    auto keep = [&carried](const QString &mask) {
        QString kept;
        for (const QChar c : mask)
            if (carried.contains(c.toUpper()))
                kept += c;
        return kept;
    };
    shown.AF = keep(maskAF);
    shown.GJ = keep(maskGJ);
    return shown;
}

QString Status_Letter(int64_t status)
{
    return Global_Module::Status_to_Flag.Value(status, QString());
}

std::optional<Stored_Player> Read_Stored_Player(int64_t player)
{
    Db::Database &db = DB();
    // The left joins let a player without a roster or league flag row still be found, with his
    // system flags alone.
    const Db::RecordSet rs = db.Query(
        QStringLiteral(
            "SELECT PlayerIndex AS MyIndex, PlayerName, Status, System_Flags||IFNULL(League_Flags,'') AS "
            "MyFlags FROM (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) LEFT JOIN "
            "League_Flags ON PlayerIndex = League_Flags.Player_Index WHERE PlayerIndex = ") +
        N(player));
    if (db.Error() || rs.IsEmpty())
        return std::nullopt;
    return Stored_Player{rs.Text(QStringLiteral("PlayerName")), rs.Int(QStringLiteral("Status")),
                         rs.Text(QStringLiteral("MyFlags"))};
}

QString Extra_Status_Letters()
{
    const LeagueClass &league = League();
    QString extra;
    if (league.Draft_Show_DL_Flags)
        extra += QStringLiteral("KL");
    if (league.Draft_Show_AAA_Flags)
        extra += QStringLiteral("M");
    return extra;
}

std::optional<float> Get_Default_Salary(int64_t slot, int64_t player)
{
    const QString where = QStringLiteral("Main_Form.Get_Default_Salary");
    // The lookup runs inside Core_Guard::Run, which is handed an empty price as its fallback, so a
    // failure is not mistaken for a price of 0.
    const auto work = [&]() -> std::optional<float> {
        const LeagueClass &league = League();
        switch (league.Draft_Type) {
        case 0: {
            // Both ends of a range count as inside. Roster positions 0 to 7 form one phase, from
            // the first slot of position 0 to the last of position 7, and share one price;
            // positions 8 and 9 have their own.
            auto within = [slot](int64_t first, int64_t last) { return slot >= first && slot <= last; };
            if (within(league.Roster_Start[0], league.Roster_End[7]))
                return league.Default_Salary.at(1);
            if (within(league.Roster_Start[8], league.Roster_End[8]))
                return league.Default_Salary.at(2);
            if (within(league.Roster_Start[9], league.Roster_End[9]))
                return league.Default_Salary.at(3);
            return 0.0f;
        }
        case 4: {
            Db::Database &db = DB();
            const Db::RecordSet row = db.Query(
                QStringLiteral("SELECT PlayerIndex, U4 FROM Players WHERE PlayerIndex = ") + N(player));
            if (db.Error()) {
                Messages::DB_Error(where);
                return std::nullopt;
            }
            if (row.IsEmpty()) {
                Messages::Error(where);
                return std::nullopt;
            }
            // Blank is tested on the text before the number is read, so a stored 0 remains a price
            // of 0 and is not taken for a missing salary.
            if (row.Text(QStringLiteral("U4")).trimmed().isEmpty())
                return 99.0f;
            return float(row.Double(QStringLiteral("U4")));
        }
        default: {
            // Slot and player play no part here. The average is rounded to cents: 12.3456 becomes
            // 1234.56, then 1235, then 12.35.
            const float average = league.Team_AVG.at(size_t(league.Target_Team));
            return float(std::round(double(average) * 100.0) / 100.0);
        }
        }
    };
    return Core_Guard::Run(where, work, std::nullopt);
}

bool Asks_For_Salary(float salary)
{
    return salary >= -1.001f && salary <= -0.999f;
}

// The small slack lets a zero that carries a rounding error pass. A price of -1 fails here yet
// passes Is_Price_Typed, so it has to be caught with Asks_For_Salary first if the user is to be
// asked.
bool Is_Salary_Chosen(float salary)
{
    return salary > -0.0001f;
}

// The limit lies between the two special prices: -1 counts as given with the pick, -99 does not.
bool Is_Price_Typed(float salary)
{
    return salary >= -50.0f;
}

} // namespace Draft_Board_Queries
