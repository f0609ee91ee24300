#pragma once

#include "app/outcome.h"
#include "data/db/database.h"
#include "io/workbook.h"
#include "io/workbook_rows.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// What the imports of projected statistics, transactions and ADP share: the
// form in which names are compared, the season's statistics columns, the row
// of an unmatched import as the import screen keeps it, and progress reports.
// All of them work on the player database through the shared connection
// (Variables_Module::BasketballDB), with the loaded league attached.
namespace KVZ_Import {

// The NBA team index of free agents: the team of a code no dictionary knows.
constexpr int64_t Free_Agent = 31;

// Progress of a long import, as a percentage from 0 to 100.
using Progress = std::function<void(double percent)>;

// The key under which a player's name is compared with a spreadsheet's: the
// name in Unicode composed form, lower-cased by Qt (accented capitals too).
// Nothing is trimmed. The same function is applied to the stored names and to
// the spreadsheet's, so no name ever reaches SQL text.
QString Get_Search_Name(const QString &name);

// One of the 28 statistics of a season table, in the order of the statistics
// spreadsheet (columns 4 to 31) and of an import row (cells 5 to 32).
struct Stat_Column {
    const char *Name; // column of bstats<year>
    bool Real;        // a real; otherwise a whole number
};
extern const std::array<Stat_Column, 28> Stat_Columns;

// A statistic's value from a cell text: a whole number is cut toward zero, a
// real taken as it stands; read in the C locale, 0 when the text is no number.
QVariant Stat_Value(const Stat_Column &column, const QString &text);
// The 28 statistics from the texts cells[first] to cells[first + 27].
QVariantList Stat_Values(const QStringList &cells, int first);

// An import row that matched no player, as the import screen lists it: 33
// texts. Cell 1 the NBA identifier, 2 the name as read, 3 the NBA team code
// trimmed, 4 the position trimmed, 5 to 32 the 28 statistics (whole numbers,
// reals with one decimal); cell 0 is empty. A shorter list reads as empty
// cells (QStringList::value).
using Import_Row = QStringList;
constexpr int Import_Row_Cells = 33;
constexpr int Row_NBA_ID = 1;
constexpr int Row_Name = 2;
constexpr int Row_Team = 3;
constexpr int Row_Position = 4;
constexpr int Row_First_Stat = 5;

// The season's NBA team column of Players: "NBA" followed by the year.
QString Team_Column(int64_t year);

// Reads an import's workbook whole, before anything is changed: Not_Found,
// silently, when there is no such file; Failed after "Unknown file extension!"
// for a name ending neither ".xls" nor ".xlsx", the reader's message for a
// workbook that does not load (the file is then deleted when
// deleteUnloadable), or the refusal of a sheet wider than the layout.
Outcome Read_Import_Workbook(const QString &path, const Workbook_Rows::Layout &layout, Workbook &book,
                             std::vector<Workbook_Rows::Row> &rows, bool deleteUnloadable = false);

// Reports an import's progress through the rows of each sheet: 0 when a sheet
// begins, 100 at its last row.
class Sheet_Progress {
public:
    Sheet_Progress(const Progress &progress, const Workbook &book) : progress_(progress), book_(book) {}
    void Row(const Workbook_Rows::Row &row);

private:
    const Progress &progress_;
    const Workbook &book_;
    int sheet_ = -1;
};

// Writes the 28 statistics (in Stat_Columns order) onto players' rows of a
// season table, with DBL2 and TRP2 0; the other columns keep their values. A
// player who has no row for the season gets one (all its other columns 0), so
// the statistics are never lost to a gap in the table. Shows nothing.
class Season_Stats_Writer {
public:
    Season_Stats_Writer(Db::Database &db, int64_t year);
    // Done, or Failed when a statement failed.
    Outcome Write(int64_t player, const QVariantList &values);

private:
    Db::Database &db_;
    QString table_;
    Db::Statement update_;
};

// The players as the imports look them up, read once at the start of an
// import: the first player (lowest PlayerIndex) of a name key on a team, or
// of an NBA identifier, as a query in the table's order would find him.
class Player_Lookup {
public:
    struct Player {
        int64_t Index = 0;
        int64_t Team = 0;
        int64_t NBA_ID = 0;
        bool No_Import = false;
    };
    using Key_Of = std::function<QString(const QString &name)>;

    // Reads every player with the season's team; false when the query failed.
    bool Load(Db::Database &db, int64_t year, const Key_Of &key = Get_Search_Name);
    const Player *By_Name(const QString &key, int64_t team) const;
    const Player *By_NBA_ID(int64_t id) const;
    // Records a team and an identifier written for a player, so that the
    // lookups of later rows see them.
    void Changed(int64_t index, int64_t team, int64_t nbaId);

private:
    std::vector<Player> players_; // in PlayerIndex order
    QHash<int64_t, int> position_;
    QHash<QString, QVector<int>> byKey_;
    QHash<int64_t, QVector<int>> byId_;
};

} // namespace KVZ_Import
