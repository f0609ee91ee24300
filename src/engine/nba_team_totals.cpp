/*
 * Builds the text grid of a season's statistics per NBA team. One grouped query adds up the
 * players' rows, and each result row becomes a line: the team's name, looked up by number, then
 * one text per entry of the figure table, which either prints a sum or divides two. The select
 * list is tied to the figure table by alias, and the table to the headings and widths by position,
 * so a change to one column has to be made in all of them.
 */
#include "engine/nba_team_totals.h"

#include "app/global_module.h"
#include "data/nba_team_class.h"
#include "engine/sql_filters.h"

namespace NBA_Team_Totals {

namespace {

// The figure of each column after the name: a sum by its alias, or a ratio of
// two sums times a scale.
struct Figure {
    // Also the numerator when Divisor is set.
    const char *Sum;
    const char *Divisor; // nullptr for a plain sum
    double Scale;
};
// One entry fewer than Columns because the name fills the first. The order must match Headings
// from its second entry on: the fifth figure, FGM over FGA times 100, lands under FG%.
const Figure Figures[Columns - 1] = {
    {"GP_Total", nullptr, 1},     {"MIN_Total", nullptr, 1},       {"FGA_Total", nullptr, 1},
    {"FGM_Total", nullptr, 1},    {"FGM_Total", "FGA_Total", 100}, {"FTA_Total", nullptr, 1},
    {"FTM_Total", nullptr, 1},    {"FTM_Total", "FTA_Total", 100}, {"TPA_Total", nullptr, 1},
    {"TPM_Total", nullptr, 1},    {"TPM_Total", "TPA_Total", 100}, {"PTS_Total", nullptr, 1},
    {"PTS_Total", "GP_Total", 1}, {"REB_Total", nullptr, 1},       {"AST_Total", nullptr, 1},
    {"STL_Total", nullptr, 1},    {"BLK_Total", nullptr, 1},       {"TRN_Total", nullptr, 1},
    {"PF_Total", nullptr, 1},
};

QString Team_Name(int64_t team)
{
    // Slot 0 is refused like a number past the end; an unknown team gets an empty name, and its
    // figures are still listed.
    if (team < 1 || team >= int64_t(Global_Module::NBA_Teams.size()))
        return QString();
    const auto &t = Global_Module::NBA_Teams[size_t(team)];
    return t ? t->City + QLatin1Char(' ') + t->Nickname : QString();
}

} // namespace

const QStringList &Headings()
{
    static const QStringList headings = {
        QStringLiteral("NBA Team"), QStringLiteral("GP"),  QStringLiteral("MIN"), QStringLiteral("FGA"),
        QStringLiteral("FGM"),      QStringLiteral("FG%"), QStringLiteral("FTA"), QStringLiteral("FTM"),
        QStringLiteral("FT%"),      QStringLiteral("3PA"), QStringLiteral("3PM"), QStringLiteral("3P%"),
        QStringLiteral("PTS"),      QStringLiteral("PPG"), QStringLiteral("REB"), QStringLiteral("AST"),
        QStringLiteral("STL"),      QStringLiteral("BLK"), QStringLiteral("TRN"), QStringLiteral("PF")};
    return headings;
}

const std::vector<int> &Widths()
{
    static const std::vector<int> widths = {140, 35, 45, 40, 40, 38, 40, 40, 38, 40,
                                            40,  40, 40, 40, 40, 40, 40, 40, 40, 40};
    return widths;
}

QString Ratio_Text(int64_t numerator, int64_t divisor, double scale)
{
    // Converting before dividing keeps the fraction: 7 of 15 at scale 100 gives 46.67, shown as
    // 46.7, where integer division would give 0.
    const float value = divisor > 0 ? float(double(numerator) / double(divisor) * scale) : 0.0f;
    return QString::number(double(value), 'f', 1);
}

std::optional<std::vector<QStringList>> Team_Lines(Db::Database &db, int64_t year)
{
    const QString y = QString::number(year);
    // The season is part of both the column and the table name: 2024 reads NBA2024 and bstats2024.
    const QString sql =
        QStringLiteral("SELECT NBA") + y +
        QStringLiteral(
            ", SUM(GP) AS GP_Total, SUM(MINUTES) AS MIN_Total, "
            "SUM(FGA) AS FGA_Total, SUM(FGM) AS FGM_Total, "
            "SUM(FTA) AS FTA_Total, SUM(FTM) AS FTM_Total, "
            "SUM(TPA) AS TPA_Total, SUM(TPM) AS TPM_Total, "
            "SUM(REB) AS REB_Total, SUM(AST) AS AST_Total, SUM(STL) AS STL_Total, "
            "SUM(BLK) AS BLK_Total, SUM(TRN) AS TRN_Total, SUM(PF) AS PF_Total, SUM(PTS) AS PTS_Total "
            "FROM Players INNER JOIN bstats") +
        y + QStringLiteral(" ON Players.PlayerIndex = bstats") + y + QStringLiteral(".StatIndex WHERE ") +
        Global_Module::Filter_NBA_Team(51, year) + QStringLiteral(" GROUP BY NBA") + y +
        QStringLiteral(" ORDER BY NBA") + y;
    Db::RecordSet rs = db.Query(sql);
    // Checked before any row is read, so a failed query stays distinct from a season without rows,
    // which gives an empty list.
    if (db.Error())
        return std::nullopt;
    std::vector<QStringList> lines;
    for (rs.MoveFirst(); !rs.AtEnd() && int(lines.size()) < Rows; rs.MoveNext()) {
        QStringList line{Team_Name(rs.Int(QStringLiteral("NBA") + y))};
        // Ratios come from the team's sums, not from averaged player percentages: 10 of 20 and 1
        // of 10 give 11 of 30, so 36.7 and not 30.0.
        for (const Figure &f : Figures) {
            const int64_t sum = rs.Int(QLatin1String(f.Sum));
            line << (f.Divisor ? Ratio_Text(sum, rs.Int(QLatin1String(f.Divisor)), f.Scale)
                               : QString::number(sum));
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace NBA_Team_Totals
