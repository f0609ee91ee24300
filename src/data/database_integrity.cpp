/*
 * Builds a text report from counting queries on the shared connection. Count throws when a query
 * fails and Roster_Slots_Out_Of_Range answers with an empty optional; Database_Integrity_Report
 * turns either into one fixed failure text, so a half-built report is not returned. The roster
 * check takes its slot limits from League_Info, which is why it needs a loaded league.
 */
#include "data/database_integrity.h"

#include "app/global_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_load.h"

#include <stdexcept>

namespace Setup_Module {

namespace {

// Waiting players are stored from slot 100 up; none is stored above 120.
constexpr int64_t First_Waiting_Slot = 100;
constexpr int64_t Last_Waiting_Slot = 120;

const QString Query_Failed_Text = QStringLiteral("Error in Query, could not perform one of the checks.");

int64_t Count(Db::Database &db, const QString &sql)
{
    const QVariant count = db.Scalar(sql);
    // A failed Scalar gives an empty value that would convert to 0, so the error has to be tested
    // before the number is believed.
    if (db.Error())
        throw std::runtime_error("integrity query failed");
    return count.toLongLong();
}

} // namespace

std::optional<int64_t> Roster_Slots_Out_Of_Range(Db::Database &db)
{
    if (!League_Loaded())
        return std::nullopt;
    const LeagueClass &league = *Global_Module::League_Info;
    // The outer brackets make NOT cover the three accepted cases together. A row whose Slot is
    // NULL makes the test NULL and is not counted.
    const QVariant count =
        db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE NOT (Slot = 0 OR Slot BETWEEN ") +
                  Sql_Text::Number(league.Roster_Start[0]) + QStringLiteral(" AND ") +
                  Sql_Text::Number(league.Roster_End[9]) + QStringLiteral(" OR Slot BETWEEN ") +
                  Sql_Text::Number(First_Waiting_Slot) + QStringLiteral(" AND ") +
                  Sql_Text::Number(Last_Waiting_Slot) + QStringLiteral(")"));
    if (db.Error())
        return std::nullopt;
    return count.toLongLong();
}

QString Database_Integrity_Report()
{
    try {
        Db::Database &db = Shared_Connection();
        const QString lf = QStringLiteral("\n");
        const QString lfcr = QStringLiteral("\n\r");
        QString text = QStringLiteral("Players:  ") +
                       QString::number(Count(db, QStringLiteral("SELECT COUNT(*) FROM Players"))) + lf +
                       QStringLiteral("-----------------------") + lf;
        // For a Current_Year of 2024 this covers 2020 to 2024. A season table that does not exist
        // fails its query, and with it the whole report.
        for (int64_t year = Global_Module::Current_Year - 4; year <= Global_Module::Current_Year; ++year) {
            const QString table = Sql_Text::Season_Table(year);
            text += QString::number(year) + QStringLiteral(":  ") +
                    QString::number(Count(db, QStringLiteral("SELECT COUNT(*) FROM Players INNER JOIN ") +
                                                  table + QStringLiteral(" ON Players.PlayerIndex = ") +
                                                  table + QStringLiteral(".StatIndex"))) +
                    lf;
        }
        const int64_t settings = Count(db, QStringLiteral("SELECT COUNT(*) FROM Settings"));
        // One pick is first overall, so a count above 1 means roster rows are stored more than
        // once.
        const int64_t firsts = Count(db, QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Overall = 1"));
        const std::optional<int64_t> strays = Roster_Slots_Out_Of_Range(db);
        if (!strays)
            return Query_Failed_Text;
        text += QStringLiteral("=======================") + lfcr + QStringLiteral("Settings Table Check:  ") +
                QString::number(settings) + lfcr + QStringLiteral("Roster Table Check:  ") +
                QString::number(firsts) + lfcr + lfcr;
        // The line feed is added with or without the warning, so the lines after it keep their
        // place.
        text +=
            (settings > 1 ? QStringLiteral("*** Settings Table issue, contact Tech Support") : QString()) +
            lf;
        text += firsts > 1 ? QStringLiteral("*** Roster duplication issue, contact Tech Support") : QString();
        if (*strays > 0)
            text += lf + QStringLiteral("*** Roster slot issue, contact Tech Support");
        return text;
    } catch (...) {
        return Query_Failed_Text;
    }
}

} // namespace Setup_Module
