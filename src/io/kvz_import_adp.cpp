/*
 * Matches the rows of an ADP spreadsheet to players by name and team, stores their ADP values when
 * asked to, and writes a text report of the rows without a match. The workbook is read before the
 * transaction opens; matching and storing then happen inside it, and the report follows only once
 * it has succeeded. Stored and spreadsheet names both pass through Adp_Search_Name, so a change
 * there affects both sides alike.
 */
#include "io/kvz_import_adp.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "io/export_support.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>

namespace KVZ_Import {

const QString Adp_Report_Name = QStringLiteral("ADP_Players_Not_Found.txt");

namespace {

constexpr int Adp_Name = 0;
constexpr int Adp_Team = 1;
constexpr int Adp_Value = 2;

// True only when the bytes were all written and the commit succeeded; until then an earlier report
// under that name stays in place.
bool Write_Report(const QString &path, const Adp_Import &result)
{
    QByteArray text;
    for (const QString &line : result.Missed)
        text += line.toUtf8() + '\n';
    text += "\n\nPLAYERS UPDATED: " + QByteArray::number(result.Found) + '\n';
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

} // namespace

// For example " Smith Jr., John " is trimmed, becomes "Smith Jr.,John", then "Smith,John", and
// ends as "smith,john".
QString Adp_Search_Name(const QString &name)
{
    QString cleaned = name.trimmed();
    if (const int comma = cleaned.indexOf(QStringLiteral(", ")); comma >= 0)
        cleaned.remove(comma + 1, 1);
    if (const int suffix = cleaned.indexOf(QStringLiteral(" JR."), 0, Qt::CaseInsensitive); suffix >= 0)
        cleaned.remove(suffix, 4);
    return Get_Search_Name(cleaned);
}

Adp_Import Import_NFBC_ADP(const QString &file, int64_t year, bool write, const QString &reportFolder)
{
    const QString where = QStringLiteral("KVZ_Import.Import_NFBC_ADP");
    Adp_Import result;
    const auto work = [&] {
        Workbook book;
        std::vector<Workbook_Rows::Row> rows;
        result.Result = Read_Import_Workbook(file, Workbook_Rows::Adp_Layout, book, rows);
        if (result.Result != Outcome::Done)
            return result;
        result.Result = Outcome::Failed;

        Db::Database &db = Setup_Module::Shared_Connection();
        const bool kept = Db::Run_In_Transaction(db, where, [&] {
            // The tallies are cleared inside the transaction body, so running it again would not
            // count rows twice.
            result.Found = 0;
            result.Missed.clear();
            Player_Lookup players;
            if (!players.Load(db, year, Adp_Search_Name))
                return false;
            // Comes before the loop so that players without a row end at 999.0; after it, the
            // matched values would be overwritten.
            if (write && !db.Execute(QStringLiteral("UPDATE Players SET ADP = 999.0")))
                return false;
            Db::Statement store =
                db.Prepare(QStringLiteral("UPDATE Players SET ADP = ? WHERE PlayerIndex = ?"));
            if (!store.IsValid())
                return false;
            for (const Workbook_Rows::Row &row : rows) {
                const QString &name = row.Cells[Adp_Name];
                const QString &team = row.Cells[Adp_Team];
                const auto *player = players.By_Name(
                    Adp_Search_Name(name), Global_Module::NBA_Index.Value(team.trimmed(), Free_Agent));
                if (!player || player->Index <= 0) {
                    result.Missed << QStringLiteral("NOT FOUND:  ") + name + QStringLiteral("  ") + team;
                    continue;
                }
                // Counts rows, not players: two rows for one player add 2, and the later row's ADP
                // is the one that stays. It also counts when nothing is stored.
                ++result.Found;
                if (!write)
                    continue;
                store.Reset();
                store.BindAll({Workbook_Rows::Number(row.Cells[Adp_Value]), qint64(player->Index)});
                if (!store.Execute())
                    return false;
            }
            return true;
        });
        // A fresh result drops the matches gathered before the failure, since their changes were
        // not kept.
        if (!kept)
            return Adp_Import{};
        // Set before the report is tried, so a report that cannot be written does not turn a
        // stored import into a failure.
        result.Result = Outcome::Done;

        const QString report = QDir(reportFolder.isEmpty() ? Export_Support::Desktop_Folder() : reportFolder)
                                   .filePath(Adp_Report_Name);
        if (Write_Report(report, result))
            result.Report_Path = report;
        else
            Messages::Show(QStringLiteral("The report of the players not found could not be written to \"") +
                           report + QStringLiteral("\"."));
        return result;
    };
    return Core_Guard::Run(where, work, Adp_Import{});
}

} // namespace KVZ_Import
