/*
 * Gathers eight counts from the database and formats them as a text, with any warnings at the end.
 * The counts are all taken before any text is built, so a failed query yields just the error line
 * and never a partial report. The slots of the count array tie the two halves together: the
 * queries fill them by number and the text reads them back by the same numbers.
 */
#include "data/integrity_report.h"

#include "data/db/database.h"
#include "data/db/sql_text.h"

#include <array>
#include <optional>

namespace Database_Integrity {

namespace {

// The value of a count query's MyCount column; nothing when the query fails.
std::optional<int64_t> Count(Db::Database &db, const QString &sql)
{
    // SELECT Count(*) gives one row even for an empty table, so 0 is a real answer and nullopt
    // means a failure.
    const Db::RecordSet rows = db.Query(sql);
    if (db.Error() || rows.IsEmpty())
        return std::nullopt;
    return rows.Int(QStringLiteral("MyCount"));
}

} // namespace

QString Report(Db::Database &db, int64_t currentYear)
{
    const QString failed = QStringLiteral("Error in Query, could not perform one of the checks.");
    // Count 0 the players, n = 1..5 the players of season currentYear - n + 1,
    // 6 the Settings rows, 7 the picks numbered first overall.
    std::array<int64_t, 8> count{};
    const std::optional<int64_t> players =
        Count(db, QStringLiteral("SELECT Count(*) As MyCount FROM Players"));
    if (!players)
        return failed;
    count[0] = *players;
    // With currentYear 2021, n = 5 is season 2017 and n = 1 is 2021; the text's loop runs the same
    // way and so lists the oldest first.
    for (int64_t n = 5; n >= 1; --n) {
        const QString table = Sql_Text::Season_Table(currentYear - n + 1);
        // The join leaves out statistics rows whose StatIndex matches no player.
        const std::optional<int64_t> withStats = Count(
            db, QStringLiteral("SELECT Count(*) As MyCount FROM Players INNER JOIN ") + table +
                    QStringLiteral(" ON Players.PlayerIndex = ") + table + QStringLiteral(".StatIndex"));
        if (!withStats)
            return failed;
        count[size_t(n)] = *withStats;
    }
    const std::optional<int64_t> settings =
        Count(db, QStringLiteral("SELECT Count(*) As MyCount FROM Settings"));
    const std::optional<int64_t> firsts =
        Count(db, QStringLiteral("SELECT Count(*) As MyCount FROM Rosters WHERE Overall = 1"));
    if (!settings || !firsts)
        return failed;
    count[6] = *settings;
    count[7] = *firsts;

    const QString lf = QStringLiteral("\n");
    const QString crlf = QStringLiteral("\n\r");
    QString text = QStringLiteral("Players:  ") + QString::number(count[0]) + lf;
    text += QStringLiteral("-----------------------") + lf;
    for (int64_t n = 5; n >= 1; --n)
        text += QString::number(currentYear - n + 1) + QStringLiteral(":  ") +
                QString::number(count[size_t(n)]) + lf;
    text += QStringLiteral("=======================") + crlf;
    text += QStringLiteral("Settings Table Check:  ") + QString::number(count[6]) + crlf;
    text += QStringLiteral("Roster Table Check:  ") + QString::number(count[7]) + crlf;
    text += crlf;
    // A count of 2 brings the warning; with 1 the line is still written, but blank.
    text +=
        (count[6] > 1 ? QStringLiteral("*** Settings Table issue, contact Tech Support") : QString()) + lf;
    text += count[7] > 1 ? QStringLiteral("*** Roster duplication issue, contact Tech Support") : QString();
    return text;
}

} // namespace Database_Integrity
