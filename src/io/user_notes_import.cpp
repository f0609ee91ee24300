#include "io/user_notes_import.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/league_database.h"
#include "io/kvz_import.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace User_Notes_Import {

namespace {

// The notes sheet's columns; every sheet is read, and each row gets its own
// four cells, so a short row never inherits the cells of the row before it.
constexpr Workbook_Rows::Layout Notes_Layout{4, -1, true, false};
constexpr int Sheet_NBA_ID = 0;
constexpr int Sheet_Name = 1;
constexpr int Sheet_Team = 2;
constexpr int Sheet_Notes = 3;

const QString Where = QStringLiteral("Main_Form.btnImportNotes.Action");

} // namespace

QString Notes_Workbook(const QString &folder)
{
    const QFileInfo xls(QDir(folder).filePath(QStringLiteral("User_Notes.xls")));
    const QFileInfo xlsx(QDir(folder).filePath(QStringLiteral("User_Notes.xlsx")));
    if (xls.isFile() && xlsx.isFile())
        return xlsx.lastModified() > xls.lastModified() ? xlsx.filePath() : xls.filePath();
    if (xls.isFile())
        return xls.filePath();
    if (xlsx.isFile())
        return xlsx.filePath();
    return QString();
}

Outcome Import_User_Notes(const QString &path)
{
    Workbook book;
    std::vector<Workbook_Rows::Row> rows;
    const Outcome read = KVZ_Import::Read_Import_Workbook(path, Notes_Layout, book, rows);
    if (read == Outcome::Not_Found)
        Messages::Show(QStringLiteral("File Not Found"));
    if (read != Outcome::Done)
        return read;

    Db::Database &db = Setup_Module::Shared_Connection();
    const int64_t year = Global_Module::Current_Year;
    const bool kept = Db::Run_In_Transaction(db, Where, [&] {
        KVZ_Import::Player_Lookup players;
        if (!players.Load(db, year))
            return false;
        Db::Statement update =
            db.Prepare(QStringLiteral("UPDATE Players SET Notes = ? WHERE PlayerIndex = ?"));
        if (!update.IsValid())
            return false;
        for (const Workbook_Rows::Row &row : rows) {
            const QStringList &cells = row.Cells;
            const int64_t nbaId = Workbook_Rows::Whole_Number(cells[Sheet_NBA_ID]);
            const KVZ_Import::Player_Lookup::Player *player = nullptr;
            if (nbaId > 0) {
                player = players.By_NBA_ID(nbaId);
            } else {
                const int64_t team =
                    Global_Module::NBA_Index.Value(cells[Sheet_Team].trimmed(), KVZ_Import::Free_Agent);
                player = players.By_Name(KVZ_Import::Get_Search_Name(cells[Sheet_Name]), team);
            }
            if (!player || player->Index <= 0)
                continue;
            update.Reset();
            update.BindAll({cells[Sheet_Notes].trimmed(), qint64(player->Index)});
            if (!update.Execute())
                return false;
        }
        return true;
    });
    return kept ? Outcome::Done : Outcome::Failed;
}

Outcome Import_User_Notes()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Import_User_Notes(Notes_Workbook(folder));
}

} // namespace User_Notes_Import
