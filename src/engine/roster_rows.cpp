/*
 * Reads and rewrites single pick rows of the Rosters table, mostly between the table and the
 * shared PlayerTransferClass records. Rows are neither inserted nor deleted here: a pick without a
 * player stays as a row with Player_Index 0. The functions that take a database write without
 * showing a message, except Add_To_Roster_Table; the others fetch the shared connection, run under
 * Core_Guard and report a failure. A write first looks up the MyRowID of the first matching row
 * and then updates that one row. Not_Found means there was no such row, Failed that the figures or
 * a statement were refused.
 */
#include "engine/roster_rows.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"

#include <cmath>
#include <initializer_list>

using Engine_Support::DB;
using Engine_Support::First_Roster_Row;
using Engine_Support::N;
using Engine_Support::Record;

namespace DB_Functions {

const QString Negative_Salary_Text = QStringLiteral("A salary cannot be negative.");

// Gives true when the salary was refused and the message shown, so a caller just returns and adds
// no message of its own. A NaN is not less than 0 and passes here; All_Finite is the test that
// stops it.
bool Refuse_Negative_Salary(double salary)
{
    if (!(salary < 0.0))
        return false;
    Messages::Show(Negative_Salary_Text);
    return true;
}

namespace {

// The columns of a rostered player that single-column edits may change.
bool Is_Editable_Column(const QString &column)
{
    // The comparison is case-sensitive: "salary" is not accepted for "Salary".
    static const QStringList columns = {QStringLiteral("Keeper"), QStringLiteral("Flag"),
                                        QStringLiteral("Salary"), QStringLiteral("Contract")};
    return columns.contains(column);
}

// A pick's money figures: a value that is no finite number is never stored.
bool All_Finite(std::initializer_list<float> values)
{
    for (const float v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Shows "DB Error in <where>" when the write failed and passes the outcome on.
Outcome Reported(Outcome outcome, const QString &where)
{
    // Only Failed is announced. Not_Found goes back silently, and it is up to the caller to tell
    // the user.
    if (outcome == Outcome::Failed)
        Messages::DB_Error(where);
    return outcome;
}

// Writes the player columns into the first pick numbered `overall`.
Outcome Write_Pick(Db::Database &db, int64_t overall, const QString &columns, const QVariantList &values)
{
    // The lookup has two ways to come back without a row: no value when the statement failed, 0
    // when no pick has this number.
    const std::optional<int64_t> row = First_Roster_Row(db, QStringLiteral("Overall"), overall);
    if (!row)
        return Outcome::Failed;
    if (*row == 0)
        return Outcome::Not_Found;
    // The values fill the question marks of `columns` from left to right, and the row id goes last
    // for the one in the WHERE clause. A column added to a caller's text needs its value at the
    // same place in the list.
    QVariantList params = values;
    params << qint64(*row);
    return db.Execute(QStringLiteral("UPDATE Rosters SET ") + columns + QStringLiteral(" WHERE MyRowID = ?"),
                      params)
               ? Outcome::Done
               : Outcome::Failed;
}

} // namespace

// Fills the pick numbered record.Overall from the record alone, with Flag and Skip set back to 0.
// The figures are tested first, so a refused record keeps its Pick unchanged.
Outcome Write_Transfer_Record(Db::Database &database, PlayerTransferClass &record)
{
    if (!All_Finite({record.Salary, record.Inflation, record.ActualValue}))
        return Outcome::Failed;
    // A negative Pick asks for the next free number: with 41 as the highest Pick in the table the
    // record gets 42. The number is written into the caller's record, where it stays whatever the
    // update below returns.
    if (record.Pick < 0) {
        const Db::RecordSet rs = database.Query(QStringLiteral("SELECT MAX(Pick) AS High_Pick FROM Rosters"));
        if (database.Error())
            return Outcome::Failed;
        record.Pick = rs.Int(QStringLiteral("High_Pick")) + 1;
    }
    return Write_Pick(database, record.Overall,
                      QStringLiteral("Player_Index = ?, Slot = ?, Salary = ?, Keeper = ?, Contract = ?, "
                                     "Pick = ?, Inflation = ?, ActualValue = ?, Flag = 0, Skip = 0"),
                      {qint64(record.Index), qint64(record.Slot), double(record.Salary),
                       qint64(record.Keeper), qint64(record.Contract), qint64(record.Pick),
                       double(record.Inflation), double(record.ActualValue)});
}

// Turns the player's pick back into an open one. The row keeps Owner, Original, Round, Overall and
// Flag, so the pick still belongs to its team and its place in the draft.
Outcome Empty_Player_Pick(Db::Database &database, int64_t playerIndex)
{
    // Player 0 marks open picks: there is no pick of "player 0" to empty.
    if (playerIndex <= 0)
        return Outcome::Not_Found;
    const std::optional<int64_t> row =
        First_Roster_Row(database, QStringLiteral("Player_Index"), playerIndex);
    if (!row)
        return Outcome::Failed;
    if (*row == 0)
        return Outcome::Not_Found;
    const bool ok = database.Execute(
        QStringLiteral("UPDATE Rosters SET Player_Index = 0, Slot = 0, Keeper = 0, Contract = 0, Pick = 0, "
                       "Salary = 0.0, Inflation = 0.0, ActualValue = 0.0, Skip = 0 WHERE MyRowID = ") +
        N(*row));
    return ok ? Outcome::Done : Outcome::Failed;
}

// Writes shared record 0, which the caller must have filled, into the pick its Overall names.
Outcome Add_To_Roster_Table(Db::Database &database)
{
    const QString where = QStringLiteral("DB_Functions.Add_To_Roster_Table");
    const auto work = [&]() -> Outcome {
        // Thrown inside the guarded work, so a closed connection is handled by Core_Guard like any
        // other failure.
        if (!database.IsOpen())
            throw Engine_Support::Missing_Object("no database connection");
        PlayerTransferClass &record = Record(0);
        // Write_Transfer_Record makes the same test but only answers Failed, which Reported would
        // announce as a database error. Testing here first gives the plain error message, also for
        // a salary of minus infinity, which would otherwise count as negative.
        if (!All_Finite({record.Salary, record.Inflation, record.ActualValue})) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        if (Refuse_Negative_Salary(record.Salary))
            return Outcome::Failed;
        return Reported(Write_Transfer_Record(database, record), where);
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

// Differs from Write_Transfer_Record in that slot, keeper and pick row come from the arguments,
// not from the record, and the record's Flag is stored. The record is not changed, and its Pick is
// written as it stands: a negative one is not replaced by the next number.
Outcome Write_Player_Columns(Db::Database &database, const PlayerTransferClass &record, int64_t slot,
                             int64_t keeper, int64_t overall)
{
    if (!All_Finite({record.Salary, record.Inflation, record.ActualValue}))
        return Outcome::Failed;
    return Write_Pick(database, overall,
                      QStringLiteral("Player_Index = ?, Slot = ?, Keeper = ?, Contract = ?, "
                                     "Pick = ?, Salary = ?, Inflation = ?, ActualValue = ?, "
                                     "Flag = ?, Skip = 0"),
                      {qint64(record.Index), qint64(slot), qint64(keeper), qint64(record.Contract),
                       qint64(record.Pick), double(record.Salary), double(record.Inflation),
                       double(record.ActualValue), qint64(record.Flag)});
}

// Works on a local record, so the shared ones keep their contents. Zeros for everything but
// `overall` turn that row into an open pick, which is how Roster_Moves::Swap_Players vacates the
// old pick of a player who moves to an empty slot.
Outcome Change_Roster_File(int64_t playerIndex, int64_t slot, int64_t keeper, int64_t contract, int64_t pick,
                           float salary, float inflation, float actualValue, int64_t flag, int64_t overall)
{
    const QString where = QStringLiteral("DB_Functions.Change_Roster_File");
    const auto work = [&]() -> Outcome {
        Db::Database &db = DB();
        PlayerTransferClass record;
        record.Index = playerIndex;
        record.Contract = contract;
        record.Pick = pick;
        record.Salary = salary;
        record.Inflation = inflation;
        record.ActualValue = actualValue;
        record.Flag = flag;
        if (!All_Finite({salary, inflation, actualValue})) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        if (Refuse_Negative_Salary(salary))
            return Outcome::Failed;
        return Reported(Write_Player_Columns(db, record, slot, keeper, overall), where);
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

// Opens the player's pick again and leaves the row in place. A player without a pick gives
// Not_Found and no message.
Outcome Delete_Player_Roster_File(int64_t playerIndex)
{
    const auto work = [&]() -> Outcome {
        return Reported(Empty_Player_Pick(DB(), playerIndex),
                        QStringLiteral("DB_Functions.Delete_Player_Roster_File"));
    };
    return Core_Guard::Run(QStringLiteral("DB_Functions.Delete_Player_Roster_File"), work, Outcome::Failed);
}

// Expects `rs` to stand on a row. Money columns are read as double and narrowed to the float the
// record holds; Position, Name and Skip are left as they were.
void Read_Pick_Row(const Db::RecordSet &rs, PlayerTransferClass &r)
{
    r.Index = rs.Int(QStringLiteral("Player_Index"));
    r.Contract = rs.Int(QStringLiteral("Contract"));
    r.Keeper = rs.Int(QStringLiteral("Keeper"));
    r.Roto_Team = rs.Int(QStringLiteral("Owner"));
    r.Salary = float(rs.Double(QStringLiteral("Salary")));
    r.Slot = rs.Int(QStringLiteral("Slot"));
    r.Original = rs.Int(QStringLiteral("Original"));
    r.Overall = rs.Int(QStringLiteral("Overall"));
    r.Round = rs.Int(QStringLiteral("Round"));
    r.Pick = rs.Int(QStringLiteral("Pick"));
    r.ActualValue = float(rs.Double(QStringLiteral("ActualValue")));
    r.Flag = rs.Int(QStringLiteral("Flag"));
    r.Inflation = float(rs.Double(QStringLiteral("Inflation")));
}

// Resets the same fields that Read_Pick_Row fills. A field added to one of the two belongs in the
// other, or a cleared record would keep a value of the previous player.
void Clear_Pick_Fields(PlayerTransferClass &r)
{
    r.Index = 0;
    r.Contract = 0;
    r.Keeper = 0;
    r.Roto_Team = 0;
    r.Salary = 0.0f;
    r.Slot = 0;
    r.Original = 0;
    r.Overall = 0;
    r.Round = 0;
    r.Pick = 0;
    r.ActualValue = 0.0f;
    r.Flag = 0;
    r.Inflation = 0.0f;
}

// Has no result to tell whether a row was read: after an error or for a player without a pick the
// record still holds its old contents. A caller that must know sets Index to 0 beforehand and
// compares it afterwards, as Read_Pick in Roster_Moves does.
void Get_Rosters_Info_Index(int64_t which, int64_t playerIndex)
{
    Core_Guard::Run(QStringLiteral("DB_Functions.Get_Rosters_Info_Index"), [&] {
        PlayerTransferClass &r = Record(which);
        Db::Database &db = DB();
        const Db::RecordSet rs = db.Query(QStringLiteral("SELECT * FROM Rosters WHERE Player_Index = ") +
                                          N(playerIndex) + QStringLiteral(" ORDER BY MyRowID ASC LIMIT 1"));
        if (db.Error())
            return;
        // Open picks all carry player 0, so the row found for 0 would be an arbitrary open pick;
        // the record is cleared instead.
        if (playerIndex == 0) {
            Clear_Pick_Fields(r);
            return;
        }
        if (rs.IsEmpty())
            return;
        Read_Pick_Row(rs, r);
    });
}

// Puts the record's player into the pick `overall`, which need not be the pick he was read from.
// The record keeps its old Slot and Keeper: Swap_Players relies on this when it writes the second
// player to the first one's former slot.
Outcome Roster_Update_Player_Record(int64_t which, int64_t slot, int64_t keeper, int64_t overall)
{
    const QString where = QStringLiteral("DB_Functions.Roster_Update_Player_Record");
    const auto work = [&]() -> Outcome {
        const PlayerTransferClass &r = Record(which);
        Db::Database &db = DB();
        // ActualValue is not tested because the statement stores 0.0 in its place.
        if (!All_Finite({r.Salary, r.Inflation})) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        return Reported(Write_Pick(db, overall,
                                   QStringLiteral("Player_Index = ?, Slot = ?, Keeper = ?, Contract = ?, "
                                                  "Pick = ?, Salary = ?, Inflation = ?, ActualValue = 0.0, "
                                                  "Flag = ?, Skip = 0"),
                                   {qint64(r.Index), qint64(slot), qint64(keeper), qint64(r.Contract),
                                    qint64(r.Pick), double(r.Salary), double(r.Inflation), qint64(r.Flag)}),
                        where);
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

Outcome Roster_Update_Table(int64_t playerIndex, const QString &column, const QString &value)
{
    const QString where = QStringLiteral("DB_Functions.Roster_Update_Table");
    const auto work = [&]() -> Outcome {
        Db::Database &db = DB();
        // The column name is spliced into the statement, so only the program's
        // own four names are accepted; any other behaves like a missing column.
        if (!Is_Editable_Column(column)) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        // Comes before the player is looked up, so a negative salary shows its message even when
        // there is no pick to change. The same leading number is tested here and stored below.
        if (column == QLatin1String("Salary") && Refuse_Negative_Salary(Sql_Text::Leading_Number(value)))
            return Outcome::Failed;
        if (playerIndex <= 0)
            return Outcome::Not_Found;
        const std::optional<int64_t> row = First_Roster_Row(db, QStringLiteral("Player_Index"), playerIndex);
        // A lookup that failed has no value, skips this return and reaches the next condition,
        // where it is reported as a database error.
        if (row && *row == 0)
            return Outcome::Not_Found;
        // Integer affinity stores a whole number as an integer.
        if (!row || !db.Execute(QStringLiteral("UPDATE Rosters SET ") + column +
                                    QStringLiteral(" = ? WHERE MyRowID = ?"),
                                {Sql_Text::Leading_Number(value), qint64(*row)})) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        return Outcome::Done;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace DB_Functions

namespace Global_Module {

// Empties a shared record in memory only; the Rosters table is not touched.
void Clear_Player_Info(int64_t index)
{
    PlayerTransferClass &r = Engine_Support::Record(index);
    // The flag stays with the record, as Name and Skip do.
    const int64_t flag = r.Flag;
    DB_Functions::Clear_Pick_Fields(r);
    r.Flag = flag;
    // Position is no column of the pick row, so Clear_Pick_Fields leaves it and it has to be
    // emptied here.
    r.Position.clear();
}

} // namespace Global_Module
