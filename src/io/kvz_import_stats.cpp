/*
 * Replaces a season's statistics with those of a spreadsheet. Import_Stats takes the workbook out
 * of an archive and passes it to Import_Stats_Workbook, which reads it completely before it
 * touches the database, then clears the season and writes the matched rows in one transaction.
 * Rows that match nobody are rearranged by Unmatched_Row into the Import_Row form and returned.
 * Clear_Season serves both that import and the separate Clear_Stat_Projections.
 */
#include "io/kvz_import_stats.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "io/kvz_import_archives.h"
#include "io/workbook.h"
#include "io/workbook_rows.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace KVZ_Import {

namespace {

// The statistics spreadsheet's columns.
constexpr int Sheet_NBA_ID = 0;
constexpr int Sheet_Name = 1;
constexpr int Sheet_Team = 2;
constexpr int Sheet_Position = 3;
constexpr int Sheet_First_Stat = 4;

// Runs three statements that depend on their order: MyFlag is first set from NoImport, then
// decides which season rows are zeroed. It opens no transaction, so the caller must supply one, or
// a failure halfway would leave ADP reset and the statistics standing.
bool Clear_Season(Db::Database &db, int64_t year)
{
    // ADP is reset for all players, kept out or not. A NoImport of 1 gives MyFlag 1 and protects
    // the season row; another value, NULL included, gives 0 and the row is zeroed.
    const QString table = Sql_Text::Season_Table(year);
    return db.Execute(QStringLiteral("UPDATE Players SET ADP = 999.0")) &&
           // A row of no player is left as it is, like a kept-out player's
           // (MyFlag is NOT NULL, so it is marked 1).
           db.Execute(
               QStringLiteral("UPDATE ") + table +
               QStringLiteral(" SET MyFlag = IFNULL((SELECT CASE Players.NoImport WHEN 1 THEN 1 ELSE 0 END "
                              "FROM Players WHERE ") +
               table + QStringLiteral(".StatIndex = Players.PlayerIndex), 1)")) &&
           db.Execute(QStringLiteral("UPDATE ") + table +
                      QStringLiteral(" SET FGA=0, FGM=0, FTA=0, FTM=0, TPA=0, TPM=0, FGP=0.0, FTP=0.0, "
                                     "TPP=0.0, AST=0, STL=0, BLK=0, TRN=0, PF=0, GP=0, MINUTES=0, "
                                     "MPG=0.0, DBL2=0, TRP2=0, APG=0.0, SPG=0.0, BPG=0.0, TPG=0.0, "
                                     "FPG=0.0, REB=0, DRB=0, ORB=0, RPG=0.0, PTS=0, PPG=0.0, Value=0.0, "
                                     "Inflated=0.0, POINTS=0.0, RAW=0.0, RANK=0 WHERE MyFlag = 0"));
}

// Moves the sheet's columns one cell to the right, because cell 0 of an Import_Row stays empty
// here: the identifier goes from column 0 to cell 1, the first statistic from column 4 to cell 5.
// Missing cells read as empty text, since value() is used and not an index.
Import_Row Unmatched_Row(const QStringList &cells)
{
    Import_Row row;
    row.reserve(Import_Row_Cells);
    row << QString() << QString::number(Workbook_Rows::Whole_Number(cells.value(Sheet_NBA_ID)))
        << cells.value(Sheet_Name) << cells.value(Sheet_Team).trimmed()
        << cells.value(Sheet_Position).trimmed();
    // Stat_Columns sets both the order and the format: a real column is written with one decimal,
    // so 12.34 becomes "12.3", the others as whole numbers.
    for (size_t k = 0; k < Stat_Columns.size(); ++k) {
        const QString text = cells.value(Sheet_First_Stat + int(k));
        row << (Stat_Columns[k].Real ? QString::number(Workbook_Rows::Number(text), 'f', 1)
                                     : QString::number(Workbook_Rows::Whole_Number(text)));
    }
    return row;
}

} // namespace

bool Clear_Stat_Projections(int64_t year)
{
    try {
        Db::Database &db = Setup_Module::Shared_Connection();
        return Db::Run_In_Transaction(db, QStringLiteral("KVZ_Import.Clear_Stat_Projections"),
                                      [&] { return Clear_Season(db, year); });
    } catch (...) {
        Messages::Error(QStringLiteral("KVZ_Import.Clear_Stat_Projections"));
        return false;
    }
}

Stats_Import Import_Stats(const QString &archiveFileName, const Progress &progress)
{
    QString absent;
    const QString workbook = Get_XLS_FolderItem(archiveFileName, QStringLiteral("Offense"), &absent);
    if (workbook.isEmpty()) {
        // The explanation is shown only when the extraction filled in absent; otherwise the result
        // alone tells the caller.
        if (!absent.isEmpty())
            Messages::Show(absent + QStringLiteral("\nThe statistics were not imported."));
        Stats_Import none;
        none.Result = Outcome::Not_Found;
        return none;
    }
    // A successful import has already deleted the file, and removing it a second time does
    // nothing.
    Stats_Import result = Import_Stats_Workbook(workbook, progress);
    // The workbook is a copy taken out of the archive: a refused one is not kept either.
    QFile::remove(workbook);
    return result;
}

Stats_Import Import_Stats_Workbook(const QString &workbookPath, const Progress &progress)
{
    Stats_Import result;
    try {
        Workbook book;
        std::vector<Workbook_Rows::Row> rows;
        result.Result =
            Read_Import_Workbook(workbookPath, Workbook_Rows::Statistics_Layout, book, rows, true);
        if (result.Result != Outcome::Done)
            return result;
        // A readable workbook is not yet an import: Done is set again only after the transaction
        // has been kept.
        result.Result = Outcome::Failed;

        Db::Database &db = Setup_Module::Shared_Connection();
        const int64_t year = Global_Module::Current_Year;
        const bool kept = Db::Run_In_Transaction(db, QStringLiteral("KVZ_Import.Import_Stats"), [&] {
            Player_Lookup players;
            // Clear_Season is called directly so that clearing and writing share this transaction;
            // if a later row fails, the old statistics come back.
            if (!Clear_Season(db, year) || !players.Load(db, year))
                return false;
            Season_Stats_Writer writer(db, year);
            Sheet_Progress shown(progress, book);
            for (const Workbook_Rows::Row &row : rows) {
                shown.Row(row);
                // A team text that NBA_Index does not know counts as a free agent, and the name is
                // then looked up with that team.
                const int64_t team = Global_Module::NBA_Index.Value(row.Cells[Sheet_Team], Free_Agent);
                const auto *player = players.By_Name(Get_Search_Name(row.Cells[Sheet_Name]), team);
                if (!player) {
                    result.Unmatched.push_back(Unmatched_Row(row.Cells));
                    continue;
                }
                // A kept-out player keeps his old statistics: Clear_Season did not zero them and
                // nothing is written here.
                if (player->No_Import || player->Index <= 0) {
                    ++result.Kept_Out;
                    continue;
                }
                if (!writer.Write(player->Index, Stat_Values(row.Cells, Sheet_First_Stat)))
                    return false;
                ++result.Matched;
            }
            return true;
        });
        // A fresh result is returned because the counts and unmatched rows gathered so far
        // describe work that was rolled back.
        if (!kept)
            return Stats_Import{};
        QFile::remove(workbookPath);
        result.Result = Outcome::Done;
        return result;
    } catch (...) {
        Messages::Error(QStringLiteral("KVZ_Import.Import_Stats"));
        return Stats_Import{};
    }
}

} // namespace KVZ_Import
