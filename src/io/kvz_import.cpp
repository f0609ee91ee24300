/*
 * Holds the steps the spreadsheet imports share: reading the workbook into rows, turning cell
 * texts into statistics, finding the player a row belongs to and writing his season row.
 * Stat_Columns sets the order for both conversion and SQL, so values made by Stat_Values fit
 * Season_Stats_Writer::Write without names. Player_Lookup is filled once by Load and then answers
 * from memory; an import that changes a player's team or identifier has to report it through
 * Changed, or later rows are matched against old data.
 */
#include "io/kvz_import.h"

#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "io/workbook_rows.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace KVZ_Import {

// The order is binding: entry k is read from cell first + k and bound to placeholder k + 1 of the
// UPDATE.
const std::array<Stat_Column, 28> Stat_Columns = {{
    {"GP", false},  {"MINUTES", false}, {"MPG", true},  {"FGA", false}, {"FGM", false}, {"FGP", true},
    {"FTA", false}, {"FTM", false},     {"FTP", true},  {"TPA", false}, {"TPM", false}, {"TPP", true},
    {"PTS", false}, {"PPG", true},      {"REB", false}, {"DRB", false}, {"ORB", false}, {"RPG", true},
    {"AST", false}, {"APG", true},      {"STL", false}, {"SPG", true},  {"BLK", false}, {"BPG", true},
    {"TRN", false}, {"TPG", true},      {"PF", false},  {"FPG", true},
}};

// Composing first makes an "e" followed by a combining accent equal to the single accented letter.
QString Get_Search_Name(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toLower();
}

QVariant Stat_Value(const Stat_Column &column, const QString &text)
{
    if (column.Real)
        return Workbook_Rows::Number(text);
    return qint64(Workbook_Rows::Whole_Number(text));
}

QVariantList Stat_Values(const QStringList &cells, int first)
{
    QVariantList values;
    values.reserve(int(Stat_Columns.size()));
    for (size_t k = 0; k < Stat_Columns.size(); ++k)
        values << Stat_Value(Stat_Columns[k], cells.value(first + int(k)));
    return values;
}

QString Team_Column(int64_t year)
{
    return QStringLiteral("NBA") + QString::number(year);
}

Outcome Read_Import_Workbook(const QString &path, const Workbook_Rows::Layout &layout, Workbook &book,
                             std::vector<Workbook_Rows::Row> &rows, bool deleteUnloadable)
{
    // Emptied before the first check, so a failed call does not leave the rows of an earlier
    // workbook.
    rows.clear();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return Outcome::Not_Found;
    if (Workbook::Format_Of(path) == Workbook::Format::Unknown) {
        Messages::Show(QStringLiteral("Unknown file extension!"));
        return Outcome::Failed;
    }
    if (!book.Load(path)) {
        Messages::Show(book.Error_Message());
        // Only a workbook that fails to load is deleted; one refused below for its layout stays.
        if (deleteUnloadable)
            QFile::remove(path);
        return Outcome::Failed;
    }
    QString refused;
    if (!Workbook_Rows::Read(book, layout, rows, refused)) {
        Messages::Show(refused);
        return Outcome::Failed;
    }
    return Outcome::Done;
}

void Sheet_Progress::Row(const Workbook_Rows::Row &row)
{
    if (!progress_)
        return;
    // sheet_ starts at -1, which is no sheet, so the first row also reports 0.
    if (row.Sheet != sheet_) {
        sheet_ = row.Sheet;
        progress_(0.0);
    }
    const Workbook::Sheet &sheet = book_.Sheets()[size_t(row.Sheet)];
    const int first = sheet.First_Row() + 1;
    const int last = sheet.Last_Row() - 1;
    // With First_Row 0 and Last_Row 11 the range is 1 to 10: row 1 gives 0, row 4 gives 33.3 and
    // row 10 gives 100. A sheet with a single data row reports 100 at once, which also avoids
    // dividing by zero.
    progress_(last > first ? 100.0 * (row.Index - first) / (last - first) : 100.0);
}

// ------------------------------------------------------------ Season_Stats_Writer

Season_Stats_Writer::Season_Stats_Writer(Db::Database &db, int64_t year)
    : db_(db), table_(Sql_Text::Season_Table(year))
{
    QStringList sets;
    for (const Stat_Column &c : Stat_Columns)
        sets << QString::fromLatin1(c.Name) + QStringLiteral(" = ?");
    update_ = db_.Prepare(QStringLiteral("UPDATE ") + table_ + QStringLiteral(" SET ") +
                          sets.join(QStringLiteral(", ")) +
                          QStringLiteral(", DBL2 = 0, TRP2 = 0 WHERE StatIndex = ?"));
}

// Tries the UPDATE first and inserts a row only when that changed none. A statement that could not
// be prepared in the constructor shows up here as Failed, as does a list of the wrong length.
Outcome Season_Stats_Writer::Write(int64_t player, const QVariantList &values)
{
    if (!update_.IsValid() || values.size() != int(Stat_Columns.size()))
        return Outcome::Failed;
    update_.Reset();
    update_.BindAll(values);
    // Placeholders count from 1: the statistics take 1 to 28 and the player 29.
    update_.Bind(int(Stat_Columns.size()) + 1, qint64(player));
    if (!update_.Execute())
        return Outcome::Failed;
    if (db_.Changes() > 0)
        return Outcome::Done;
    Db::NamedValues row{{QStringLiteral("StatIndex"), qint64(player)}};
    for (size_t k = 0; k < Stat_Columns.size(); ++k)
        row.push_back({QString::fromLatin1(Stat_Columns[k].Name), values[int(k)]});
    row.push_back({QStringLiteral("RANK"), 0});
    return Outcome_Of(db_.Insert(table_, row));
}

// ------------------------------------------------------------------ Player_Lookup

bool Player_Lookup::Load(Db::Database &db, int64_t year, const Key_Of &key)
{
    players_.clear();
    position_.clear();
    byKey_.clear();
    byId_.clear();
    Db::Statement query = db.Prepare(QStringLiteral("SELECT PlayerIndex, PlayerName, ") + Team_Column(year) +
                                     QStringLiteral(", NBA_ID, NoImport FROM Players ORDER BY PlayerIndex"));
    if (!query.IsValid())
        return false;
    while (query.Step()) {
        Player p{query.Int(0), query.Int(2), query.Int(3), query.Int(4) == 1};
        // The maps hold positions, not pointers, because the vector may move its elements while it
        // grows. Rows come in PlayerIndex order, so each list of positions is ascending and its
        // first match is the lowest index.
        const int at = int(players_.size());
        position_.insert(p.Index, at);
        byKey_[key(query.Text(1))].push_back(at);
        byId_[p.NBA_ID].push_back(at);
        players_.push_back(std::move(p));
    }
    return !db.Error();
}

// The key must come from the same function that was given to Load. The pointer refers into
// players_ and is valid until the next Load.
const Player_Lookup::Player *Player_Lookup::By_Name(const QString &key, int64_t team) const
{
    const auto it = byKey_.constFind(key);
    if (it == byKey_.constEnd())
        return nullptr;
    for (const int at : *it) {
        if (players_[size_t(at)].Team == team)
            return &players_[size_t(at)];
    }
    return nullptr;
}

const Player_Lookup::Player *Player_Lookup::By_NBA_ID(int64_t id) const
{
    const auto it = byId_.constFind(id);
    if (it == byId_.constEnd())
        return nullptr;
    // A player's identifier may have changed since the list was made.
    for (const int at : *it) {
        if (players_[size_t(at)].NBA_ID == id)
            return &players_[size_t(at)];
    }
    return nullptr;
}

// Only the new identifier's list is extended. The old list keeps its entry, which By_NBA_ID skips
// by comparing the player's present identifier.
void Player_Lookup::Changed(int64_t index, int64_t team, int64_t nbaId)
{
    const auto it = position_.constFind(index);
    if (it == position_.constEnd())
        return;
    Player &p = players_[size_t(*it)];
    p.Team = team;
    if (p.NBA_ID == nbaId)
        return;
    p.NBA_ID = nbaId;
    QVector<int> &holders = byId_[nbaId];
    // An identifier that changes and changes back finds its old entry still there, hence the
    // check. The sorted insert keeps the lowest PlayerIndex first: 5 put into 2, 9 gives 2, 5, 9.
    if (!holders.contains(*it))
        holders.insert(std::lower_bound(holders.begin(), holders.end(), *it), *it);
}

} // namespace KVZ_Import
