/*
 * Deals with the time when the current season's statistics are still a copy of the prior season's.
 * One part makes that copy with a single SQL update between the two season tables. The other
 * recognises it at a league load by one sentinel row and tells the user how to import the real
 * figures. Both take the season from Global_Module::Current_Year and work on the shared
 * connection, so these must be set first.
 */
#include "data/shipped_statistics.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"

#include <QtCore/QStringList>
#include <stdexcept>

namespace {

} // namespace

namespace Setup_Module {

// Names the season before the given one: for 2025 the text speaks of the 2024 statistics.
QString Imported_Status_Notice(int64_t currentYear)
{
    return QStringLiteral("Only the ") + QString::number(currentYear - 1) +
           QStringLiteral(" statistics are in the player database so far.  ") +
           QStringLiteral("After the league loads, click on the IMPORT button in the main menu, select \"") +
           Projections_Archive_Name +
           QStringLiteral("\" in its list of archives (it is already in the Projections folder) and click "
                          "\"3. Stats\".  Then click \"5. Process\" to finish.");
}

void Check_Imported_Status()
{
    Core_Guard::Run(QStringLiteral("Setup_Module.Check_Imported_Status"), [&] {
        Db::Database &db = Shared_Connection();
        Db::RecordSet rows = db.Query(
            QStringLiteral("SELECT FGA FROM ") + Sql_Text::Season_Table(Global_Module::Current_Year) +
            QStringLiteral(" WHERE StatIndex = ") + Sql_Text::Number(Shipped_Sentinel_StatIndex));
        // A failed query, such as one on a missing table, and an absent row both end here quietly,
        // so this check does not hold up a league load.
        if (db.Error() || rows.IsEmpty())
            return;
        rows.MoveFirst();
        // One figure stands for the whole table. Once an import gives this row another FGA, the
        // notice no longer appears.
        if (rows.Int(QStringLiteral("FGA")) == Shipped_Sentinel_FGA)
            Messages::Show(Imported_Status_Notice(Global_Module::Current_Year));
    });
}

} // namespace Setup_Module

namespace Service_Module {

// These names go straight into the SQL of Setup_Shipping_Database, so each must be a column of the
// season tables. The list decides the type as well: these are cast to INTEGER, those of the next
// list to REAL.
const char *const Shipped_Integer_Columns[18] = {"FGA", "FGM",     "FTA", "FTM", "TPA", "TPM",
                                                 "AST", "STL",     "BLK", "TRN", "PF",  "RANK",
                                                 "GP",  "MINUTES", "REB", "DRB", "ORB", "PTS"};
const char *const Shipped_Real_Columns[16] = {"FGP", "FTP", "TPP", "Value", "Inflated", "POINTS",
                                              "VBD", "RAW", "MPG", "RPG",   "APG",      "SPG",
                                              "BPG", "TPG", "FPG", "PPG"};

Outcome Setup_Shipping_Database()
{
    const QString where = QStringLiteral("Service_Module.Setup_Shipping_Database");
    return Core_Guard::Run(
        where,
        [&] {
            Db::Database &db = Setup_Module::Shared_Connection();
            const QString current = Sql_Text::Season_Table(Global_Module::Current_Year);
            const QString prior = Sql_Text::Season_Table(Global_Module::Current_Year - 1);
            // Rows are paired by StatIndex, so a player who has a row in only one
            // season leaves every other pair in place.
            QStringList sets;
            // Yields parts such as "FGA = CAST(prior.FGA AS INTEGER)". Both tables have the same
            // column names, so the source needs its prior prefix.
            for (const char *column : Shipped_Integer_Columns)
                sets << QString::fromLatin1(column) + QStringLiteral(" = CAST(prior.") +
                            QString::fromLatin1(column) + QStringLiteral(" AS INTEGER)");
            for (const char *column : Shipped_Real_Columns)
                sets << QString::fromLatin1(column) + QStringLiteral(" = CAST(prior.") +
                            QString::fromLatin1(column) + QStringLiteral(" AS REAL)");
            // The 34 assignments form one statement, so a row takes over all its figures together.
            // StatIndex is qualified on both sides because both tables have it.
            const QString sql = QStringLiteral("UPDATE ") + current + QStringLiteral(" SET ") +
                                sets.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + prior +
                                QStringLiteral(" AS prior WHERE prior.StatIndex = ") + current +
                                QStringLiteral(".StatIndex");
            // A database error comes back through Outcome_Of; the Failed below is the result when
            // something throws instead.
            return Outcome_Of(Db::Run_In_Transaction(db, where, [&] { return db.Execute(sql); }));
        },
        Outcome::Failed);
}

} // namespace Service_Module
