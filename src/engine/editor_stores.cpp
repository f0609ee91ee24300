/*
 * Writes the player editor's changes to the Players table, the LP_List table and the season
 * tables, and tidies player names before they are stored. Most Players writes end in
 * Update_Players, with a column name checked as an identifier and the values bound. Toggle_LP ties
 * two places together: it changes the LP_List row first and stores the LP flag only once that has
 * worked. Database trouble comes back as an Outcome, whereas a malformed column name throws.
 */
#include "engine/editor_stores.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"

#include <cstdlib>
#include <stdexcept>

namespace Editor_Stores {

namespace {

constexpr int Longest_Typed_Name = 25;
constexpr int Longest_New_Name = 27;

// Column names go into the statement's text, where a bound value cannot stand, so each caller must
// run this check before building its SQL. It throws instead of returning Failed.
void Check_Column(const QString &column)
{
    if (!Db::Database::IsIdentifier(column))
        throw std::invalid_argument("column name");
}

Outcome Result(bool written)
{
    return written ? Outcome::Done : Outcome::Failed;
}

// The values must follow the order of the question marks: those of the assignments first and the
// player's key last, for the WHERE clause. The result is Done or Failed, with no Not_Found for an
// unknown key.
Outcome Update_Players(const QString &assignments, const QVariantList &values)
{
    Db::Database &db = Engine_Support::DB();
    return Result(db.Execute(QStringLiteral("UPDATE Players SET ") + assignments +
                                 QStringLiteral(" WHERE PlayerIndex = ?"),
                             values));
}

bool Starts_Word(QChar previous)
{
    return previous.isSpace() || previous == QLatin1Char('-') || previous == QLatin1Char('\'') ||
           previous == QLatin1Char('.');
}

} // namespace

// Brings a typed name to the "Last,First" form: " Smith , John " becomes "Smith,John". An empty
// name becomes "Player,Blank".
QString Clean_Player_Name(const QString &name)
{
    QString text = name.isEmpty() ? QStringLiteral("Player,Blank") : name;
    // The cut to 25 comes before the trim, so leading spaces use up part of the length. A name
    // without a comma gains one afterwards and can reach 26 characters.
    text = text.left(Longest_Typed_Name).trimmed();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return text + QLatin1Char(',');
    // Splits at the first comma only; a later comma stays in the second part.
    return text.left(comma).trimmed() + QLatin1Char(',') + text.mid(comma + 1).trimmed();
}

// Lowers everything first, so capitals inside a word are lost: "O'NEAL" becomes "O'Neal", but
// "McDonald" becomes "Mcdonald".
QString Title_Case(const QString &text)
{
    QString result = text.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || Starts_Word(result.at(i - 1)))
            result[i] = result.at(i).toUpper();
    return result;
}

QString New_Player_Name(const QString &last, const QString &first)
{
    // The cut counts the comma and comes before the quotes are collapsed, so the finished name may
    // be shorter than the limit.
    QString name = QString(Title_Case(last) + QLatin1Char(',') + Title_Case(first)).left(Longest_New_Name);
    // Triples must go first. Collapsing pairs first would turn three quotes into two and leave a
    // doubled quote behind.
    name.replace(QStringLiteral("'''"), QStringLiteral("'"));
    name.replace(QStringLiteral("''"), QStringLiteral("'"));
    return name;
}

// The length includes the comma that New_Player_Name puts in: "A,B" has 3 characters and is
// refused, while "A,Bo" has 4 and passes. A team or position of 0 is refused as well.
bool New_Player_Usable(const QString &name, int64_t team, int64_t position)
{
    return name.size() > 3 && team >= 1 && position >= 1;
}

Outcome Store_Player_Field(int64_t player, const QString &column, const QVariant &value)
{
    Check_Column(column);
    return Update_Players(column + QStringLiteral(" = ?"), {value, qint64(player)});
}

// Sets value only on Done; on Failed or Not_Found the caller's variable keeps what it held.
Outcome Read_Player_Field(int64_t player, const QString &column, QVariant &value)
{
    Check_Column(column);
    Db::Database &db = Engine_Support::DB();
    const Db::RecordSet rs =
        db.Query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Players WHERE PlayerIndex = ?"),
                 {qint64(player)});
    if (db.Error())
        return Outcome::Failed;
    if (rs.IsEmpty())
        return Outcome::Not_Found;
    value = rs.Value(0);
    return Outcome::Done;
}

// Flips the marker inside a single UPDATE, with no read beforehand: 0 gives |0 - 1| = 1, 1 gives
// 0, and NULL counts as 0 and so becomes 1.
Outcome Toggle_Player_Marker(int64_t player, const QString &column)
{
    Check_Column(column);
    return Update_Players(column + QStringLiteral(" = ABS(IFNULL(") + column + QStringLiteral(", 0) - 1)"),
                          {qint64(player)});
}

// R12 is derived from the status and written in the same statement, so the two cannot drift apart:
// status 3 stores R12 = 1 and status 4 stores 0. Writing Status alone through Store_Player_Field
// would skip this.
Outcome Store_Status(int64_t player, int64_t status)
{
    const int64_t r12 = status > 3 ? 0 : 1;
    return Update_Players(QStringLiteral("Status = ?, R12 = ?"),
                          {qint64(status), qint64(r12), qint64(player)});
}

// Each season has its own team column, so season 2025 writes NBA2025 and leaves the player's other
// seasons alone.
Outcome Store_NBA_Team(int64_t season, int64_t player, int64_t team)
{
    return Store_Player_Field(player, QStringLiteral("NBA") + QString::number(season), qint64(team));
}

// Only MPOS may not be blank and falls back to "SF"; the other position columns accept an empty
// code. stored is set before the write, so it holds the text that was tried even when the outcome
// is Failed.
Outcome Store_Position(int64_t player, const QString &column, const QString &code, QString &stored)
{
    stored = code;
    if (column.compare(QLatin1String("MPOS"), Qt::CaseInsensitive) == 0 && code.trimmed().isEmpty())
        stored = QStringLiteral("SF");
    return Store_Player_Field(player, column, stored);
}

Outcome LP_List_Add(int64_t player)
{
    const QString where = QStringLiteral("Main_Form.LP_List_Add");
    const auto work = [&]() -> bool {
        Db::Database &db = Engine_Support::DB();
        const QVariantList key{qint64(player)};
        return Db::Run_In_Transaction(db, where, [&] {
            // Deleting first means that adding a player who is already listed leaves one row, not
            // two. The insert runs only if the delete worked, and both belong to one transaction.
            return db.Execute(QStringLiteral("DELETE FROM LP_List WHERE Player_Index = ?"), key) &&
                   db.Insert(QStringLiteral("LP_List"), {{QStringLiteral("Player_Index"), qint64(player)}});
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

Outcome LP_List_Remove(int64_t player)
{
    const auto work = [&]() -> bool {
        Db::Database &db = Engine_Support::DB();
        if (db.Execute(QStringLiteral("DELETE FROM LP_List WHERE Player_Index = ?"), {qint64(player)}))
            return true;
        // The message is shown here, so a caller that gets Failed need not report the removal
        // again; Toggle_LP simply passes the outcome on.
        Messages::Show(QStringLiteral("Database error, could not remove player from LP List."));
        return false;
    };
    return Outcome_Of(Core_Guard::Run(QStringLiteral("Main_Form.LP_List_Remove"), work, false));
}

// Turns the stored flag over and keeps LP_List in line with it: a new flag of 1 adds the player,
// and 0 removes him. An unknown player returns Not_Found without a message.
Outcome Toggle_LP(int64_t player, const QString &where)
{
    QVariant stored;
    const Outcome read = Read_Player_Field(player, QStringLiteral("LP"), stored);
    if (read == Outcome::Not_Found)
        return Outcome::Not_Found;
    if (read == Outcome::Failed) {
        Messages::DB_Error(where);
        return Outcome::Failed;
    }
    // A NULL flag converts to 0, so a player whose LP was never set goes to 1 and onto the list.
    const int64_t next = std::llabs(stored.toLongLong() - 1);
    // The list change comes before the flag's transaction opens, since LP_List_Add runs a
    // transaction of its own. If it does not succeed, the flag is left as it was.
    if (next == 0 && LP_List_Remove(player) != Outcome::Done)
        return Outcome::Failed;
    if (next == 1 && LP_List_Add(player) != Outcome::Done)
        return Outcome::Failed;
    Db::Database &db = Engine_Support::DB();
    return Outcome_Of(Db::Run_In_Transaction(db, where, [&] {
        return Store_Player_Field(player, QStringLiteral("LP"), qint64(next)) == Outcome::Done;
    }));
}

// Writes one figure of a season and hands back the defensive to offensive rebound ratio from
// before the write.
Outcome Store_Statistic(int64_t season, int64_t player, const QString &field, double value, double &oldRatio)
{
    Check_Column(field);
    Db::Database &db = Engine_Support::DB();
    const QString table = Sql_Text::Season_Table(season);
    const QVariantList key{qint64(player)};
    // Must run before the UPDATE: field may itself be DRB or ORB, and the old ratio could not be
    // recovered afterwards.
    const Db::RecordSet rs = db.Query(
        QStringLiteral("SELECT DRB, ORB FROM ") + table + QStringLiteral(" WHERE StatIndex = ?"), key);
    // The rebounds are read only from a read that worked.
    if (db.Error())
        return Outcome::Failed;
    if (rs.IsEmpty())
        return Outcome::Not_Found;
    const int64_t drb = rs.Int(QStringLiteral("DRB"));
    const int64_t orb = rs.Int(QStringLiteral("ORB"));
    // 300 DRB and 100 ORB give 3.0. Without offensive rebounds the ratio is set to 0, which avoids
    // dividing by zero, so 0 can mean either no DRB or no ORB.
    oldRatio = orb > 0 ? double(drb) / double(orb) : 0.0;
    return Result(db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + field +
                                 QStringLiteral(" = ? WHERE StatIndex = ?"),
                             {value, qint64(player)}));
}

} // namespace Editor_Stores
