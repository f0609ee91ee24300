#include "io/user_notes_import.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/league_database.h"
#include "engine/player_texts.h"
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

// A note is kept to the length the notes editor lets the user type.
int Note_Limit()
{
    return Player_Texts::Typing_Limit(Dialogs::Player_Text::Notes);
}

// The most note text one import writes: a full-length note on each of 4096
// rows. That is several times the players a season's database holds, so a
// real notes workbook never comes near it, and it keeps what one import adds
// to the database (and to its write-ahead log) to a few megabytes.
const qsizetype Most_Characters = qsizetype(Note_Limit()) * 4096;

struct Note_Write {
    int64_t Player = 0;
    QString Note;
};

// The note cut to `limit` characters, never between the two halves of a
// surrogate pair, without the blanks the cut may leave at its end.
QStringView Cut_Note(QStringView note, int limit)
{
    qsizetype keep = limit;
    if (keep > 0 && note[keep - 1].isHighSurrogate())
        --keep;
    return note.left(keep).trimmed();
}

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
    KVZ_Import::Player_Lookup players;
    if (!players.Load(db, Global_Module::Current_Year)) {
        Messages::DB_Error(Where);
        return Outcome::Failed;
    }
    // Every note is matched and cut before anything is written, so that a
    // workbook past the total is refused with the database untouched.
    const int limit = Note_Limit();
    std::vector<Note_Write> writes;
    qsizetype total = 0;
    int cut = 0;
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
        // A view: one long shared string that many rows name is never copied
        // whole, only the part that is kept.
        QStringView note = QStringView(cells[Sheet_Notes]).trimmed();
        if (note.size() > limit) {
            ++cut;
            note = Cut_Note(note, limit);
        }
        total += note.size();
        if (total > Most_Characters) {
            Messages::Show(QStringLiteral("The workbook \"%1\" was refused: its notes hold more than %2 "
                                          "characters in all, more than the import reads.")
                               .arg(QFileInfo(path).fileName(), QString::number(Most_Characters)));
            return Outcome::Failed;
        }
        writes.push_back({player->Index, note.toString()});
    }

    const bool kept = Db::Run_In_Transaction(db, Where, [&] {
        Db::Statement update =
            db.Prepare(QStringLiteral("UPDATE Players SET Notes = ? WHERE PlayerIndex = ?"));
        if (!update.IsValid())
            return false;
        for (const Note_Write &write : writes) {
            update.Reset();
            update.BindAll({write.Note, qint64(write.Player)});
            if (!update.Execute())
                return false;
        }
        return true;
    });
    if (!kept)
        return Outcome::Failed;
    if (cut == 1)
        Messages::Show(
            QStringLiteral("1 note was longer than %1 characters and was cut to that length.").arg(limit));
    else if (cut > 1)
        Messages::Show(QStringLiteral("%1 notes were longer than %2 characters and were cut to that length.")
                           .arg(cut)
                           .arg(limit));
    return Outcome::Done;
}

Outcome Import_User_Notes()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Import_User_Notes(Notes_Workbook(folder));
}

} // namespace User_Notes_Import
