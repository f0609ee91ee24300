/*
 * Updates existing players from a transactions sheet. Import_Transactions extracts the workbook
 * and removes it afterwards; Import_Transactions_Workbook reads it and then handles all rows in
 * one transaction. Each row is matched through a Player_Lookup, checked, and written with a single
 * prepared statement. The lookup is told of each change, so the order of the rows can affect how
 * later ones match.
 */
#include "io/kvz_import_transactions.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "io/kvz_import_archives.h"

#include <QtCore/QFile>
#include <cmath>

namespace KVZ_Import {

namespace {

// The transactions sheet's columns.
constexpr int Sheet_Name = 0;
constexpr int Sheet_Team = 1;
constexpr int Sheet_Status = 2;
constexpr int Sheet_NBA_ID = 3;
constexpr int Sheet_R12 = 5;
constexpr int Sheet_ADP = 6;
constexpr int Sheet_News = 7;

// The row's team index, or 0 when the cell holds no team index: the team is
// written into the player's row, so nothing else may get there.
int64_t Team_Of(const QString &text)
{
    // Fractions and values outside 1 to Free_Agent give 0: "5" gives 5, while "5.5" and "0" give
    // 0. The range is tested before the cast, so a huge number never reaches the conversion.
    const double team = Workbook_Rows::Number(text);
    return team >= 1 && team <= Free_Agent && team == std::trunc(team) ? int64_t(team) : 0;
}

} // namespace

Transactions_Import Import_Transactions(const QString &archiveFileName, const Progress &progress)
{
    // An empty path is passed on as well, leaving the message and the result to the import
    // routine.
    const QString workbook = Get_XLS_FolderItem(archiveFileName, QStringLiteral("Transactions"));
    Transactions_Import result = Import_Transactions_Workbook(workbook, progress);
    // The workbook is a copy taken out of the archive: a refused one is not kept either.
    if (!workbook.isEmpty())
        QFile::remove(workbook);
    return result;
}

Transactions_Import Import_Transactions_Workbook(const QString &workbookPath, const Progress &progress)
{
    const QString where = QStringLiteral("KVZ_Import.Import_Transactions");
    Transactions_Import result;
    const auto work = [&] {
        // The callback is optional, and calling an empty one would throw.
        if (progress)
            progress(0.0);
        Workbook book;
        std::vector<Workbook_Rows::Row> rows;
        result.Result = Read_Import_Workbook(workbookPath, Workbook_Rows::Transactions_Layout, book, rows);
        if (result.Result == Outcome::Not_Found)
            Messages::Show(QStringLiteral("Transactions not posted after Camp"));
        if (result.Result != Outcome::Done)
            return result;
        result.Result = Outcome::Failed;

        Db::Database &db = Setup_Module::Shared_Connection();
        const int64_t year = Global_Module::Current_Year;
        const bool kept = Db::Run_In_Transaction(db, where, [&] {
            // The counts start from zero whenever this body runs, so they describe this
            // transaction alone.
            result.Updated = result.Skipped = 0;
            Player_Lookup players;
            if (!players.Load(db, year))
                return false;
            // Prepared once and reused for every row. The values bound in the loop must keep the
            // order of these placeholders, with PlayerIndex last.
            Db::Statement update =
                db.Prepare(QStringLiteral("UPDATE Players SET ") + Team_Column(year) +
                           QStringLiteral(" = ?, Status = ?, NBA_ID = ?, R12 = ?, ADP = ?, "
                                          "NEWS = ? WHERE PlayerIndex = ?"));
            if (!update.IsValid())
                return false;
            Sheet_Progress shown(progress, book);
            for (const Workbook_Rows::Row &row : rows) {
                shown.Row(row);
                const QStringList &cells = row.Cells;
                const int64_t team = Team_Of(cells[Sheet_Team]);
                const int64_t nbaId = Workbook_Rows::Whole_Number(cells[Sheet_NBA_ID]);
                // The identifier is tried first because it stays the same when a name is spelled
                // differently or the team has changed. Rows with 0 or less skip this search, or
                // they could hit players who have no identifier.
                const Player_Lookup::Player *player = nbaId > 0 ? players.By_NBA_ID(nbaId) : nullptr;
                if (!player) {
                    // A row whose identifier no player holds yet may name a
                    // player who has none: the identifier is then stored.
                    const auto *named = players.By_Name(Get_Search_Name(cells[Sheet_Name]), team);
                    // A name match is dropped when both sides have an identifier, as they then
                    // differ. For a row with 77, a player holding 55 is not taken, but one holding
                    // 0 is, and gets 77.
                    if (named && (nbaId <= 0 || named->NBA_ID <= 0))
                        player = named;
                }
                // A status the status table does not hold is never stored.
                const int64_t status = Workbook_Rows::Whole_Number(cells[Sheet_Status]);
                // The status is an index into the table: with 4 entries, 0 to 3 pass and 4 does
                // not.
                const bool knownStatus = status >= 0 && status < int64_t(Global_Module::Status.size());
                // Any one of these reasons skips the whole row, so a bad team or status also keeps
                // its ADP and news from being stored. The import itself goes on.
                if (!player || player->Index <= 0 || team == 0 || !knownStatus) {
                    ++result.Skipped;
                    continue;
                }
                // A row without an identifier must not wipe the stored one: row 0 and player 55
                // give 55.
                const int64_t storedId = nbaId > 0 ? nbaId : player->NBA_ID;
                // The statement still holds the previous row's run and has to be reset before new
                // values are bound.
                update.Reset();
                update.BindAll({qint64(team), qint64(status), qint64(storedId),
                                qint64(Workbook_Rows::Whole_Number(cells[Sheet_R12])),
                                Workbook_Rows::Number(cells[Sheet_ADP]), cells[Sheet_News],
                                qint64(player->Index)});
                if (!update.Execute())
                    return false;
                // Keeps the lookup in step with the table, so that a later row is matched against
                // the team and identifier just written.
                players.Changed(player->Index, team, storedId);
                ++result.Updated;
            }
            return true;
        });
        // The counts of a rolled-back run are discarded with a fresh result, whose outcome is
        // Failed.
        if (!kept)
            return Transactions_Import{};
        QFile::remove(workbookPath);
        result.Result = Outcome::Done;
        return result;
    };
    return Core_Guard::Run(where, work, Transactions_Import{});
}

} // namespace KVZ_Import
