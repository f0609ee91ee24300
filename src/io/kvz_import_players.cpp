/*
 * Builds, stores and deletes a player across the Players table and the season tables.
 * Player_Values makes the Players row, Insert_Player stores it and yields the new PlayerIndex, and
 * Insert_Stats uses that index as StatIndex, so the player must come first. The single-insert
 * routines go through Block; the two routines that make a whole player go through Create, which
 * wraps the same inserts in one transaction. Deletion works in up to two transactions, league rows
 * before player rows. All of them take the season range from Current_Year at the time of the call.
 */
#include "io/kvz_import_players.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "engine/position_eligibility.h"

#include <stdexcept>

namespace KVZ_Import {

namespace {

// Sets the span for creating and deleting alike: with Current_Year 2021 the loops run from 2021 -
// 5 + 1 = 2017 to 2021. Each of those years needs its team column in Players and its season table.
constexpr int64_t Seasons = 5;
constexpr int64_t Unknown_Position_Digit = 3;

// A Players row as this module makes it; the columns not named keep the
// schema's defaults.
Db::NamedValues Player_Values(const QString &name, int64_t team, const QString &position,
                              const QString &shortPos)
{
    const int64_t year = Global_Module::Current_Year;
    // A text the table does not hold is not refused here; it gets the fallback digit. Callers that
    // must refuse it test the position beforehand.
    const int64_t digit = Global_Module::Position_Mark.Value(position, Unknown_Position_Digit);
    Db::NamedValues values{{QStringLiteral("PlayerName"), name}};
    // With year 2021 the columns of 2017 to 2020 get Free_Agent and only that of 2021 gets the
    // given team.
    for (int64_t season = year - Seasons + 1; season <= year; ++season)
        values.push_back({Team_Column(season), qint64(season == year ? team : Free_Agent)});
    const QString empty;
    values += Db::NamedValues{{QStringLiteral("NBA_ID"), -99},
                              {QStringLiteral("Position"), position},
                              {QStringLiteral("MPOS"), position},
                              {QStringLiteral("IPOS"), empty},
                              {QStringLiteral("XPOS1"), empty},
                              {QStringLiteral("XPOS2"), empty},
                              {QStringLiteral("XPOS3"), empty},
                              {QStringLiteral("XPOS4"), empty},
                              {QStringLiteral("ShortPOS"), shortPos},
                              {QStringLiteral("LeadPOS"), qint64(digit)},
                              {QStringLiteral("ValuePOS"), qint64(digit)},
                              {QStringLiteral("Age"), 26},
                              {QStringLiteral("DOB"), QStringLiteral("1955-10-10 00:00:00")},
                              {QStringLiteral("NOTES"), empty},
                              {QStringLiteral("EXPERT"), empty},
                              {QStringLiteral("NEWS"), empty},
                              {QStringLiteral("Status"), 0},
                              {QStringLiteral("System_Flags"), empty},
                              {QStringLiteral("NoImport"), 0},
                              {QStringLiteral("Experience"), -99},
                              {QStringLiteral("Height"), 0},
                              {QStringLiteral("Weight"), 0},
                              {QStringLiteral("ADP"), 999.0},
                              {QStringLiteral("R12"), 0},
                              {QStringLiteral("LP"), 0}};
    // This 5 counts the columns Rank1 to Rank5 and does not follow Seasons.
    for (int rank = 1; rank <= 5; ++rank)
        values.push_back({QStringLiteral("Rank") + QString::number(rank), 0.0});
    return values;
}

// The building blocks without their own failure handling, for the routines
// that run them in one unit and report once.
int64_t Insert_Player(const Db::NamedValues &values)
{
    Db::Database &db = Setup_Module::Shared_Connection();
    // The row id must be read straight after this insert, because a later insert on the same
    // connection, such as a season row, would replace it. 0 stands for failure, so callers test
    // for <= 0.
    return db.Insert(QStringLiteral("Players"), values) ? db.LastInsertRowId() : 0;
}

int64_t Insert_Stats(int64_t player, int64_t year, const QVariantList &values = {})
{
    // Every column the row does not name (the valuation's among them) is 0 by
    // default, except RANK.
    Db::NamedValues row{{QStringLiteral("StatIndex"), qint64(player)}, {QStringLiteral("RANK"), 0}};
    // Values are matched to columns by position alone: values[0] goes to Stat_Columns[0],
    // values[1] to Stat_Columns[1]. The shorter of the two lists ends the loop; columns not
    // reached keep their default.
    for (int k = 0; k < values.size() && k < int(Stat_Columns.size()); ++k)
        row.push_back({QString::fromLatin1(Stat_Columns[size_t(k)].Name), values[k]});
    // Returns the player's index, not the id of the new row, so success can be tested as for
    // Insert_Player.
    return Setup_Module::Shared_Connection().Insert(Sql_Text::Season_Table(year), row) ? player : 0;
}

// Does not check the position itself, so both callers run Position_Refused first. Unlike a blank
// player, this one gets a worked-out ShortPOS.
int64_t Insert_Record_Player(const Import_Row &row)
{
    const QString position = row.value(Row_Position);
    const int64_t team = Global_Module::NBA_Index.Value(row.value(Row_Team), Free_Agent);
    return Insert_Player(
        Player_Values(row.value(Row_Name), team, position, Global_Module::Calc_ShortPos(position)));
}

// An imported position is stored only when the position table holds every
// code of it; otherwise the user is told and nothing is added.
bool Position_Refused(const Import_Row &row)
{
    const QString position = row.value(Row_Position);
    if (Global_Module::Is_Known_Position(position))
        return false;
    Messages::Show(QStringLiteral("The position \"") + position + QStringLiteral("\" of ") +
                   row.value(Row_Name) +
                   QStringLiteral(" is not one of PG, SG, SF, PF and CT: the player was not added."));
    return true;
}

// Runs a creation as one unit, reporting a failure once under `where`.
Outcome Create(const QString &where, const std::function<bool(Db::Database &)> &work)
{
    // The work has two ways to fail: returning false makes the transaction fail, while an
    // exception passes out to the guard around it. Either way nothing of the unit is kept.
    const auto unit = [&] {
        Db::Database &db = Setup_Module::Shared_Connection();
        return Db::Run_In_Transaction(db, where, [&] { return work(db); });
    };
    return Outcome_Of(Core_Guard::Run(where, unit));
}

// A building block run alone.
int64_t Block(const char *routine, const std::function<int64_t()> &insert)
{
    return Core_Guard::Run(QStringLiteral("KVZ_Import.") + QLatin1String(routine), insert);
}

} // namespace

int64_t Add_Blank_Player(const QString &name, int64_t team, const QString &position)
{
    return Block("Add_Blank_Player",
                 [&] { return Insert_Player(Player_Values(name, team, position, QString())); });
}

int64_t Add_Blank_Stats(int64_t player, int64_t year)
{
    return Block("Add_Blank_Stats", [&] { return Insert_Stats(player, year); });
}

int64_t Add_Record_Player(const Import_Row &row)
{
    // Refused before the insert is tried, so the user sees the position message alone.
    if (Position_Refused(row))
        return 0;
    return Block("Add_Record_Player", [&] { return Insert_Record_Player(row); });
}

int64_t Add_Record_Stats(int64_t player, int64_t year, const Import_Row &row)
{
    return Block("Add_Record_Stats",
                 [&] { return Insert_Stats(player, year, Stat_Values(row, Row_First_Stat)); });
}

Outcome Add_New_Player(const QString &name, int64_t team, int64_t positionIndex)
{
    return Create(QStringLiteral("KVZ_Import.Add_New_Player"), [&](Db::Database &) {
        // Thrown inside the unit, so a bad index is reported by the guard and nothing has been
        // inserted yet.
        if (positionIndex < 1 || positionIndex > 5 || team < 1 || team > Free_Agent)
            throw std::out_of_range("team or position index");
        // The index counts from 1 and the table from 0: 1 reads element 0, 5 reads element 4.
        const QString position = Global_Module::Position_Stamp.at(size_t(positionIndex - 1));
        const int64_t player = Insert_Player(Player_Values(name, team, position, QString()));
        if (player <= 0)
            return false;
        const int64_t year = Global_Module::Current_Year;
        for (int64_t season = year - Seasons + 1; season <= year; ++season) {
            // One refused season row gives up the whole unit, the Players row included; otherwise
            // a player without all his seasons would remain.
            if (Insert_Stats(player, season) <= 0)
                return false;
        }
        return true;
    });
}

Outcome Add_New_Imported_Player(const Import_Row &row)
{
    // Tested before the transaction opens, so no message box holds it open and no second message
    // follows the refusal.
    if (Position_Refused(row))
        return Outcome::Failed;
    return Create(QStringLiteral("KVZ_Import.Add_New_Imported_Player"), [&](Db::Database &) {
        const int64_t player = Insert_Record_Player(row);
        if (player <= 0)
            return false;
        const int64_t year = Global_Module::Current_Year;
        // Stops before the current year, whose row is inserted below with the imported statistics;
        // with <= that season would be inserted twice.
        for (int64_t season = year - Seasons + 1; season < year; ++season) {
            if (Insert_Stats(player, season) <= 0)
                return false;
        }
        return Insert_Stats(player, year, Stat_Values(row, Row_First_Stat)) > 0;
    });
}

Outcome Delete_Player(int64_t player)
{
    const QString where = QStringLiteral("KVZ_Import.Delete_Player");
    const auto work = [&] {
        Db::Database &db = Setup_Module::Shared_Connection();
        const QVariantList key{qint64(player)};
        // Read while the row still exists, for the roster message. An index without a player is no
        // error here, and the deletes then simply match nothing.
        const QString name = db.Scalar(QStringLiteral("SELECT PlayerName FROM Players WHERE PlayerIndex = ?"),
                                       {qint64(player)})
                                 .toString();
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        // The league tables are consulted and cleared only when a league is loaded; otherwise the
        // work goes straight to the player database.
        if (Setup_Module::League_Loaded()) {
            const QVariant rostered = db.Scalar(
                QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = ?"), {qint64(player)});
            // Must come before the count is used: a failed query must not pass for a player on no
            // roster.
            if (db.Error()) {
                Messages::DB_Error(where);
                return Outcome::Failed;
            }
            if (rostered.toLongLong() > 0) {
                Messages::Show(name + QStringLiteral(" is on a roster of the league and cannot be deleted."),
                               QStringLiteral(" Delete Player"), Messages::Icon::Caution);
                return Outcome::Failed;
            }
            // The league file first: a player left in the player database
            // without his league rows is whole, and a second run removes him.
            const bool leagueDone = Db::Run_In_Transaction(db, where, [&] {
                // && stops at the first statement that fails, and the false result undoes the ones
                // before it.
                return db.Execute(QStringLiteral("DELETE FROM League_Flags WHERE Player_Index = ?"), key) &&
                       db.Execute(QStringLiteral("DELETE FROM LP_List WHERE Player_Index = ?"), key) &&
                       db.Execute(QStringLiteral("DELETE FROM Trade_Eval WHERE PlayerIndex = ?"), key);
            });
            if (!leagueDone)
                return Outcome::Failed;
        }
        // A transaction of its own: if it fails, the league rows removed above stay removed, while
        // the Players row and all season rows stay.
        return Outcome_Of(Db::Run_In_Transaction(db, where, [&] {
            if (!db.Execute(QStringLiteral("DELETE FROM Players WHERE PlayerIndex = ?"), key))
                return false;
            const int64_t year = Global_Module::Current_Year;
            for (int64_t season = year - Seasons + 1; season <= year; ++season) {
                // A table name cannot be a bound parameter, so it is built from the year; only the
                // index is bound.
                if (!db.Execute(QStringLiteral("DELETE FROM ") + Sql_Text::Season_Table(season) +
                                    QStringLiteral(" WHERE StatIndex = ?"),
                                key))
                    return false;
            }
            return true;
        }));
    };
    // The last argument is the result when the work throws, so an exception counts as a failed
    // deletion.
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace KVZ_Import
