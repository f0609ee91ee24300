/*
 * Builds the query of the cheat sheet and its gridded form, and turns the rows it brings into
 * texts, status codes and grid positions. Mode_Of translates the display flag into a column, a
 * sort order and number masks, which Statement joins with the conditions taken from the league's
 * settings. Band_Layout then hands out grid rows band by band and remembers its place between
 * calls. It never goes back to a higher band, so players have to be placed from the highest figure
 * down.
 */
#include "engine/draft_cheat_queries.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/draft_board_queries.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/sql_filters.h"

#include <algorithm>
#include <cmath>

using Engine_Support::League;

namespace Draft_Cheat_Queries {

namespace {

Display_Mode Money_Mode(const QString &column)
{
    // Shown column and sort column start out equal. Mode_Of may later replace Stat with ADP or a
    // rounded expression, while Order keeps the plain column.
    Display_Mode mode;
    mode.Stat = column;
    mode.Order = column;
    mode.Direction = QStringLiteral(" DESC");
    mode.Mask = League().Bid_Display_Format;
    mode.Sample_Mask = mode.Mask;
    return mode;
}

Display_Mode Stat_Mode(const QString &column, const QString &direction, const QString &mask,
                       const QString &sample)
{
    Display_Mode mode;
    mode.Stat = column;
    mode.Order = column;
    mode.Direction = direction;
    mode.Mask = mask;
    mode.Sample_Mask = sample;
    return mode;
}

// Players still to be drafted, unless drafted players are shown or the screen
// is flagging (a flag can be set on anyone).
QString Roster_Status_Filter()
{
    const bool flagging =
        Variables_Module::Program_Settings && Variables_Module::Program_Settings->Draft_Screen_Mode == 2;
    // The || binds before the ?:, so either reason alone selects 6. Program settings that are not
    // set yet count as not flagging.
    return Global_Module::Filter_Keeper_Status(League().Draft_Show_Drafted || flagging ? 6 : 4);
}

QString Conditions()
{
    const LeagueClass &league = League();
    return Global_Module::Filter_NBA_Team(Draft_Module::Get_League_Filter_Index(league.Selected_Pool),
                                          Global_Module::Current_Year) +
           Draft_Module::Calculate_Draft_Grid_Status() + Roster_Status_Filter() +
           (league.Draft_Show_12_Man ? QStringLiteral(" AND R12 = 1") : QString()) +
           (league.Draft_Filter_Flags ? Global_Module::Get_Flags_Filter(true) : QString());
}

} // namespace

int64_t Opening_Display_Flag(int64_t stored, int64_t valuationMethod)
{
    constexpr int64_t Value = 1;
    constexpr int64_t Fantasy_Points = 5;
    // A stored flag of 5 stays only with valuation methods 5 and 7; with method 4, for example, it
    // opens as 1. Other stored flags pass unchanged.
    const bool pointsLeague = valuationMethod == 5 || valuationMethod == 7;
    return stored == Fantasy_Points && !pointsLeague ? Value : stored;
}

Display_Mode Mode_Of(int64_t displayFlag, bool gridded)
{
    Display_Mode mode;
    switch (displayFlag) {
    case 1:
        mode = Money_Mode(QStringLiteral("VALUE"));
        break;
    case 2:
        mode = Money_Mode(QStringLiteral("INFLATED"));
        break;
    case 3:
    case 4:
        // The tier bands of the gridded view are dollar thresholds: it shows
        // the dollar values, best first, as in the true-value mode.
        if (gridded)
            return Mode_Of(1, true);
        // Only the shown figure changes to ADP: Order remains VALUE, descending, so these two
        // modes list players by value and not by ADP.
        mode = Money_Mode(QStringLiteral("VALUE"));
        mode.Stat = QStringLiteral("ADP");
        mode.Mask = QStringLiteral("0.0");
        mode.Sample_Mask = displayFlag == 3 ? QStringLiteral("000.0") : QStringLiteral("00.00");
        mode.Round_And_Pick = displayFlag == 4;
        break;
    case 5:
        mode = Stat_Mode(QStringLiteral("POINTS"), QStringLiteral(" DESC"), QStringLiteral("-0"),
                         QStringLiteral("0"));
        break;
    case 6:
        mode = Stat_Mode(QStringLiteral("VBD"), QStringLiteral(" DESC"), QStringLiteral("-0"),
                         QStringLiteral("0"));
        break;
    case 7:
        // The one mode sorted ascending, since rank 1 is the best.
        mode = Stat_Mode(QStringLiteral("RANK"), QStringLiteral(" ASC"), QStringLiteral("0"),
                         QStringLiteral("0"));
        mode.Fixed_Sample = 999.0;
        break;
    case 9:
        // No mask is set here because the number of decimals depends on the size of the figures,
        // which Raw_Pattern judges.
        mode = Stat_Mode(QStringLiteral("RAW"), QStringLiteral(" DESC"), QString(), QString());
        mode.Raw = true;
        break;
    default:
        // Flags without a case of their own land here. Those below 3, such as 0, still get the
        // rounded expression further down, while 8 shows the plain column.
        mode = Money_Mode(QStringLiteral("VALUE"));
        mode.Measured = false;
        break;
    }
    // Dollar values show rounded to the bid increment; the order stays unrounded.
    if (displayFlag < 3 && (mode.Stat == QLatin1String("VALUE") || mode.Stat == QLatin1String("INFLATED")))
        mode.Stat = Draft_Board_Queries::Money_Expression(mode.Stat);
    return mode;
}

QString Statement(bool gridded)
{
    const QString season = QString::number(Global_Module::Current_Year);
    const Display_Mode mode = Mode_Of(League().Draft_Display_Flag, gridded);
    // MyStat carries whatever the mode shows, while Value and Inflated are also selected plain and
    // unrounded. The name as second sort key gives players with equal figures a fixed order.
    return QStringLiteral("SELECT PlayerIndex AS MyIndex, ") + mode.Stat +
           QStringLiteral(" AS MyStat, PlayerName, NBA") + season +
           QStringLiteral(" AS NBA, System_Flags||IFNULL(League_Flags,'') AS MyFlags, "
                          "Status, Position, ShortPOS, Owner, IFNULL(Keeper,99) AS MyKeeper, Salary, Value, "
                          "Inflated") +
           (gridded ? QString() : QStringLiteral(", VBD")) + QStringLiteral(" FROM (") +
           Sql_Text::Season_Table(Global_Module::Current_Year) +
           QStringLiteral(
               " INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Player_Index) ON PlayerIndex "
               "= StatIndex) LEFT JOIN League_Flags ON PlayerIndex = League_Flags.Player_Index WHERE ") +
           Conditions() + QStringLiteral(" ORDER BY ") + mode.Order + mode.Direction +
           QStringLiteral(", PlayerName ASC");
}

QString Raw_Pattern(float first)
{
    // The bounds overlap slightly so that a 10 or 100 with a float error keeps the finer pattern:
    // 10 gives "0.00", 55 gives "0.0" and 250 gives "0". A figure below -999 also ends at "0".
    if (first >= -999.0f && first <= 10.00001f)
        return QStringLiteral("0.00");
    if (first >= 10.0f && first <= 100.00001f)
        return QStringLiteral("0.0");
    return QStringLiteral("0");
}

QString Round_And_Pick(double adp, int64_t teams)
{
    const float v = float(adp);
    if (v >= 998.8f)
        return QStringLiteral("--.--");
    // At least one team keeps the division below from failing, and at least pick 1 lets an ADP of
    // 0 show as 1.01.
    teams = std::max<int64_t>(teams, 1);
    const int64_t n = std::max<int64_t>(int64_t(std::floor(double(v) + 0.5)), 1);
    // Subtracting 1 first keeps the last pick of a round in that round. With 12 teams, pick 24
    // gives round 2, pick 12, shown as 2.12, and pick 25 gives 3.01.
    const int64_t round = (n - 1) / teams + 1;
    const int64_t pick = n - (round - 1) * teams;
    return QString::number(round) + QLatin1Char('.') +
           QStringLiteral("%1").arg(pick, 2, 10, QLatin1Char('0'));
}

int64_t Status_Code(int64_t keeper, int64_t owner, int64_t targetTeam)
{
    // A draftable code passes through as it is; the others are reduced to whether the target team
    // owns the player. Neither 999 nor -999 is draftable, so the result can be given to
    // Is_Draftable again.
    if (Is_Draftable(keeper))
        return keeper;
    return owner == targetTeam ? 999 : -999;
}

bool Is_Draftable(int64_t statusCode)
{
    // 99 is what Statement puts in for a player without a roster row.
    return statusCode == 0 || statusCode == 3 || statusCode == 8 || statusCode == 99;
}

std::vector<int> Position_Groups(const QString &position)
{
    std::vector<int> groups;
    // Each position takes two letters and one separator, hence the step of 3. A mark that is not
    // known counts as group 3, and an empty text gives no groups.
    for (qsizetype at = 0; at < position.size(); at += 3)
        groups.push_back(int(Global_Module::Position_Mark.Value(position.mid(at, 2), 3)));
    return groups;
}

QString Name_Line(const QString &name, int64_t nbaTeam, const QString &position, const QString &shortPos)
{
    const LeagueClass &league = League();
    QString line = name;
    if (league.Draft_Show_NBA) {
        const auto &teams = Global_Module::NBA_Teams;
        // A team number outside the list, or one without an entry, simply adds no city to the
        // name.
        if (nbaTeam >= 0 && size_t(nbaTeam) < teams.size() && teams[size_t(nbaTeam)])
            line += QStringLiteral("  ") + teams[size_t(nbaTeam)]->City_Lower;
    }
    // More than two characters means more than one position.
    if (league.Draft_Show_Mult_Pos && position.size() > 2)
        line += QStringLiteral(" (") + shortPos + QLatin1Char(')');
    return line;
}

Band_Layout::Band_Layout(const std::array<float, 10> &tiers, double firstStat) : tiers_(tiers)
{
    // Bands above the best player are skipped without using up rows. With thresholds 30 and 20 and
    // a best figure of 25, the 30 is passed and the 20 ends the loop.
    while (band_ < 8 && double(tiers_[size_t(band_ + 1)]) > firstStat)
        ++band_;
}

int Band_Layout::Place(double stat, int group)
{
    int advance = 0;
    // A figure equal to the threshold stays in the upper band, matching the test in the
    // constructor.
    while (band_ < 8 && stat < double(tiers_[size_t(band_ + 1)])) {
        ++advance;
        const int top = Rows();
        // All groups start the new band on the same row, below the longest column: if the columns
        // have reached rows 3 and 1, both go on at row 3.
        next_.fill(top);
        ++band_;
        starts_[size_t(band_)] = top;
        // The band just left held nobody: it keeps one empty row of its own.
        if (advance >= 2) {
            // Crossing two thresholds at once from row 3 leaves row 3 to the empty band and starts
            // the next at row 4.
            next_.fill(top + 1);
            starts_[size_t(band_)] = top + 1;
        }
    }
    // A group outside 1 to 5 goes to the nearest column. The caller gets the free row, and the
    // column then moves on by one.
    int &next = next_.at(size_t(std::clamp(group, 1, 5) - 1));
    return next++;
}

int Band_Layout::Rows() const
{
    // The longest column decides, so this is also the first row free in every column.
    return *std::max_element(next_.begin(), next_.end());
}

int Tier_Of(float value, const std::array<float, 10> &tiers)
{
    // The search runs from the lowest threshold up. With 30 and 20 as the first two, 25 passes the
    // 20, falls short of the 30 and gets tier 2. Below the eighth threshold the answer is 0, and
    // reaching the first gives 1.
    for (int k = 8; k >= 1; --k)
        if (value < tiers[size_t(k)])
            return k == 8 ? 0 : k + 1;
    return 1;
}

} // namespace Draft_Cheat_Queries
