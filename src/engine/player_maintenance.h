#pragma once

#include "app/outcome.h"
#include "data/db/database.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <cstdint>
#include <optional>
#include <vector>

// The player-maintenance page's rows and its writes: every player's NBA team
// of the current season, status, NBA identifier, birth date and news, and one
// field of one player stored at a time. Values reach SQL as bound parameters.
namespace Player_Maintenance {

// The four loads of the page's buttons: all players by name, players with
// news (latest first by text), by key, by birth date.
enum class Load_Order { All_Players = 0, Only_News = 1, By_Index = 2, By_DOB = 3 };

constexpr int Columns = 7;
const QStringList &Headings();

struct Row {
    int64_t Player = 0;
    QStringList Cells; // the seven cells: name, team code, status, NBA_ID twice, birth date, news
};

// The rows of a load in the order of the button. A birth date that is no date,
// a status or a team out of range shows as an empty cell. Failed when the
// query failed.
Outcome Load(Db::Database &db, int64_t year, Load_Order order, std::vector<Row> &rows);
// One player's row as a load shows it; Not_Found when he is not there.
Outcome Load_One(Db::Database &db, int64_t year, int64_t player, Row &row);

// The cells of stored values: the team's short code ("FA" for a free agent,
// empty for none), the status abbreviation (empty for an active player) and
// the birth date in the locale's short form; empty for a value out of range.
QString Team_Text(int64_t team);
QString Status_Text(int64_t status);
QString Date_Text(const QVariant &stored, const QLocale &locale = QLocale());

// The whole number an identifier cell begins with: digits up to the first
// other character; 0 when it begins with none.
int64_t NBA_ID_Of(const QString &text);
// A typed birth date in one of the locale's forms (short, long, or the short
// form with a four-digit year) or as yyyy-MM-dd; nothing when it is no date.
std::optional<QDate> Date_Of(const QString &text, const QLocale &locale = QLocale());

// The single-field writes; false when the database refused the write.
bool Store_NBA_ID(Db::Database &db, int64_t player, int64_t nbaId);
bool Store_DOB(Db::Database &db, int64_t player, const QDate &date);
bool Store_Status(Db::Database &db, int64_t player, int64_t status);
bool Store_Team(Db::Database &db, int64_t year, int64_t player, int64_t team);

} // namespace Player_Maintenance
