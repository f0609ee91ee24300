/*
 * Builds a player's five-season chart as plain data, with no drawing. Read chooses the column
 * through Statistic_Of, fetches one row per season and then the age and team columns, and passes
 * everything to Build, which fills a Model: values, then average, axis, colours and labels.
 * Value_Axis takes its starting step from Get_Axis_Min_Increment and widens it until few enough
 * intervals remain. Refused reads, an unusable column name and a team index outside 0 to 31 end in
 * exceptions, so a caller never receives a half-filled Model.
 */
#include "engine/editor_chart.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/nba_team_class.h"
#include "engine/engine_support.h"

#include <cmath>
#include <stdexcept>

namespace Editor_Chart {

namespace {

constexpr uint32_t Past_Colour = 0x006EB0;
constexpr uint32_t Current_Colour = 0xC0C0C0;
// Intervals the automatic scale allows before it widens its step.
constexpr int Most_Intervals = 8;

// The season of bar 0. With Current_Year 2025 and five seasons this is 2021, and bar i is that
// year plus i.
int64_t First_Season()
{
    return Global_Module::Current_Year - (Seasons - 1);
}

// Falls back to an empty text when the lookup gives no team, so the bar then has no team code
// under it.
QString Team_Code(int64_t team)
{
    const NBATeamClass *t = Global_Module::NBA_Team_At(team);
    return t ? t->City_Short : QString();
}

bool Is_Percentage(const QString &statistic)
{
    for (const char *name : {"FGP", "FTP", "TPP"})
        if (statistic.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Needs Statistic, Bar_Decimals, Values and Played filled in first. " DNP" follows from Played,
// not from the value: a season with attempts and a figure of 0 is still labelled with its number.
void Fill_Labels(Model &m)
{
    for (int i = 0; i < Seasons; ++i) {
        if (m.Played[size_t(i)] == 0)
            m.Labels[size_t(i)] = QStringLiteral(" DNP");
        else if (Is_Percentage(m.Statistic))
            m.Labels[size_t(i)] = Fixed(m.Values[size_t(i)], 1);
        else
            m.Labels[size_t(i)] = Fixed(m.Values[size_t(i)], m.Bar_Decimals);
    }
}

void Fill_Colours(Model &m)
{
    for (int i = 0; i < Seasons; ++i)
        m.Colours[size_t(i)] = i == Seasons - 1 ? Current_Colour : Past_Colour;
}

} // namespace

// The chart and title lists are both read one entry past the grid column, so column 3 takes entry
// 4 of each. The two lists must stay in step, or a chart would carry another statistic's title.
void Statistic_Of(int64_t positionFlag, int64_t column, QString &statistic, QString &title)
{
    if (positionFlag >= 1 && positionFlag <= 8) {
        statistic = Global_Module::StatChartFields.at(size_t(column + 1));
        title = Global_Module::StatGridColumns.At(column + 1);
    } else {
        statistic = QStringLiteral("FGA");
        title = QStringLiteral("FGA");
    }
}

Model Empty_Model()
{
    Model m;
    for (int i = 0; i < Seasons; ++i) {
        m.Ages[size_t(i)] = QString::number(24 + i);
        m.Teams[size_t(i)] = QStringLiteral("FA");
    }
    // Played is still all zero here, which is what makes Fill_Labels write " DNP" over each bar.
    Fill_Colours(m);
    Fill_Labels(m);
    m.Value_Axis = Value_Axis(0, 0);
    return m;
}

// Works only from its arguments and the team lookup, reading nothing from the database. The arrays
// run oldest season first, and the last entry is the current season.
Model Build(const QString &statistic, const QString &title, const std::array<Season_Row, Seasons> &seasons,
            int64_t currentAge, const std::array<int64_t, Seasons> &teams, const QString &bidDisplayFormat)
{
    Model m;
    m.Statistic = statistic;
    m.Title = title;
    m.Bar_Decimals = Get_Graph_Precision(statistic, bidDisplayFormat);
    m.Axis_Decimals = Get_Axis_Precision(statistic);
    double sum = 0;
    int count = 0;
    for (int i = 0; i < Seasons; ++i) {
        const Season_Row &s = seasons[size_t(i)];
        const double value = s.Found ? s.Value : 0.0;
        // Attempts are cut to a whole number, so 0.6 counts as 0: the season is labelled " DNP"
        // and stays out of the average, though its value still sets the bar and the axis.
        const int64_t played = s.Found ? int64_t(std::trunc(s.FGA)) : 0;
        m.Values[size_t(i)] = value;
        m.Played[size_t(i)] = played;
        // Both extremes start at 0, which keeps the zero line inside the range and meets
        // Value_Axis's condition of largest >= 0 and smallest <= 0.
        m.Largest = std::max(m.Largest, value);
        m.Smallest = std::min(m.Smallest, value);
        // The current season is a projection: it never enters the average.
        if (i < Seasons - 1 && played > 0) {
            sum += value;
            ++count;
        }
        const int64_t team = teams[size_t(i)];
        if (team < 0 || team > 31)
            throw std::out_of_range("NBA team index");
        m.Teams[size_t(i)] = Team_Code(team);
        // Counts back from the current age: at 28 the bars read 24, 25, 26, 27 and 28.
        m.Ages[size_t(i)] = QString::number(currentAge + i - (Seasons - 1));
    }
    // Past values of 20, 10 and 15 plus one season without attempts average 45 / 3 = 15. With no
    // season to count the average is 0, and Has_Average is then false.
    m.Average = count > 0 ? sum / count : 0.0;
    m.Zero_Line = m.Smallest < 0;
    m.Value_Axis = Value_Axis(m.Largest, m.Smallest);
    Fill_Colours(m);
    Fill_Labels(m);
    return m;
}

Model Read(int64_t player, int64_t positionFlag, int64_t column, const QString &bidDisplayFormat)
{
    QString statistic;
    QString title;
    Statistic_Of(positionFlag, column, statistic, title);
    // A column name cannot be bound as a parameter, so it goes into the statement's text and must
    // pass as an identifier first.
    if (!Db::Database::IsIdentifier(statistic))
        throw std::invalid_argument("chart column");
    Db::Database &db = Engine_Support::DB();
    const QVariantList key{qint64(player)};
    std::array<Season_Row, Seasons> seasons;
    QString teamColumns;
    // Each season has its own table, hence one query per year. The same loop collects the year's
    // team column, so the columns of the later Players query come in bar order.
    for (int i = 0; i < Seasons; ++i) {
        const int64_t year = First_Season() + i;
        const Db::RecordSet rs =
            db.Query(QStringLiteral("SELECT ") + statistic + QStringLiteral(", FGA FROM ") +
                         Sql_Text::Season_Table(year) + QStringLiteral(" WHERE StatIndex = ?"),
                     key);
        if (db.Error())
            throw std::runtime_error("season read refused");
        // A season without a row keeps the default Season_Row, whose Found is false; Build treats
        // it as value 0 with no attempts. The values are read by position because the statistic
        // may itself be FGA, which then appears twice.
        if (!rs.IsEmpty())
            seasons[size_t(i)] = {true, rs.Double(0), rs.Double(1)};
        teamColumns += QStringLiteral(", NBA") + QString::number(year);
    }
    const Db::RecordSet bio = db.Query(QStringLiteral("SELECT AGE") + teamColumns +
                                           QStringLiteral(" FROM Players WHERE PlayerIndex = ?"),
                                       key);
    if (db.Error() || bio.IsEmpty())
        throw std::runtime_error("player read refused");
    std::array<int64_t, Seasons> teams{};
    // Column 0 is the age, so the team of bar i is in column i + 1.
    for (int i = 0; i < Seasons; ++i)
        teams[size_t(i)] = bio.Int(i + 1);
    return Build(statistic, title, seasons, bio.Int(0), teams, bidDisplayFormat);
}

// Takes the minimum first, the reverse of Value_Axis's argument order. The result is above 0 for
// whatever range comes in, which the division by the step in Value_Axis relies on.
double Get_Axis_Min_Increment(double minimum, double maximum)
{
    // Tiny remainders on the wrong side of 0 are flattened, so the range cannot come out negative
    // and miss the first row.
    if (minimum > -0.000001)
        minimum = 0;
    if (maximum < 0.000001)
        maximum = 0;
    // The maximum gets 15 percent of headroom: 0 to 20 gives a range of 23, which falls in the
    // 10.0001 to 35.0001 row and yields a step of 5.
    const double range = 1.15 * maximum - minimum;
    struct Row {
        double From, To, Step;
    };
    static constexpr Row rows[] = {
        {-0.0001, 0.2601, 0.05},     {0.2601, 0.5001, 0.1},        {0.5001, 0.8001, 0.2},
        {0.8001, 1.5001, 0.25},      {1.5001, 3.0001, 0.5},        {3.0001, 5.0001, 1},
        {5.0001, 10.0001, 2},        {10.0001, 35.0001, 5},        {35.0001, 50.0001, 10},
        {50.0001, 100.0001, 20},     {100.0001, 200.0001, 25},     {200.0001, 300.0001, 50},
        {300.0001, 800.0001, 100},   {800.0001, 1200.0001, 200},   {1200.0001, 2000.0001, 400},
        {2000.0001, 4000.0001, 500}, {4000.0001, 6000.0001, 1000},
    };
    // Neighbouring rows share a bound and the first match wins, so the smaller step is used
    // exactly on a bound.
    for (const Row &r : rows)
        if (range >= r.From && range <= r.To)
            return r.Step;
    // Ranges above the table start from 10 and depend on the widening in Value_Axis to reach a
    // usable step.
    return 10;
}

int Get_Graph_Precision(const QString &statistic, const QString &bidDisplayFormat)
{
    const QString name = statistic.toLower();
    if (name == QLatin1String("value") || name == QLatin1String("inflated")) {
        // Counts the characters after the point: "0.00" gives 4 - 1 - 1 = 2 decimals, and a format
        // without a point gives 0.
        const qsizetype point = bidDisplayFormat.indexOf(QLatin1Char('.'));
        return point < 0 ? 0 : int(bidDisplayFormat.size() - point - 1);
    }
    for (const char *one : {"mpg", "fgp", "ftp", "tpp", "rpg", "apg", "spg", "bpg", "tpg", "ppg", "fpg"})
        if (name == QLatin1String(one))
            return 1;
    return 0;
}

int Get_Axis_Precision(const QString &)
{
    return 0;
}

Axis Value_Axis(double largest, double smallest)
{
    // With largest >= 0 and smallest <= 0, equal values mean that both are 0, so an empty chart
    // gets a plain 0 to 5 axis.
    if (std::fabs(largest - smallest) < 1e-10)
        return {0, 5, 1};
    if (largest >= 1e-10) {
        // For 20 and -5 the spread is 25, high is 22.875 and low is -7.5. The step of 5 needs
        // about 6.1 intervals, so it stands, and the bounds round outwards to -10 and 25.
        const double spread = largest - smallest;
        const double high = largest + 0.115 * spread;
        const double low = smallest < 0 ? smallest - 0.1 * spread : 0.0;
        const double minimum = Get_Axis_Min_Increment(smallest, largest);
        double step = minimum;
        // Three widenings multiply the step by 10, so a start of 10 runs 20, 50, 100, 200, 500. A
        // largest value of 10000 stops at 2000, with an upper bound of 12000.
        static constexpr double widen[] = {2, 2.5, 2};
        for (int k = 0; (high - low) / step > Most_Intervals; ++k)
            step *= widen[k % 3];
        // The 1e-9 keeps a bound that lies on a tick, but for rounding error, from being pushed
        // out by a whole extra step.
        const double lower = std::floor(low / step + 1e-9) * step;
        double upper = std::ceil(high / step - 1e-9) * step;
        if (upper <= lower)
            upper = lower + step;
        return {lower, upper, step};
    }
    struct Fixed_Scale {
        double From, Lower, Upper, Step;
    };
    // Reached when no value is above 0 but one is below. The first row whose From is not above the
    // smallest value applies: -7 passes the -5 row and takes -12 to 20 by 4. The rows must stay in
    // descending order of From.
    static constexpr Fixed_Scale scales[] = {
        {-5, -8, 20, 4}, {-9, -12, 20, 4}, {-12, -15, 20, 5}, {-15, -20, 40, 5}, {-20, -30, 60, 10},
    };
    for (const Fixed_Scale &s : scales)
        if (smallest >= s.From)
            return {s.Lower, s.Upper, s.Step};
    return {-50, 100, 25};
}

} // namespace Editor_Chart
