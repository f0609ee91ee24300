/*
 * Turns rows of the Players table into the texts of a maintenance list, turns typed text back into
 * values, and stores single columns. Load and Load_One share the same query and row builder, so a
 * row read again alone has the same cells as in the full list. The team lies in a column named
 * after the year, so reading and Store_Team must be given the same year to see each other's
 * values. Parsing and storing are separate steps, and the Store functions write what they are
 * given without checking it.
 */
#include "engine/player_maintenance.h"

#include "app/global_module.h"
#include "data/nba_team_class.h"

namespace Player_Maintenance {

namespace {

// Indexed by the numeric value of Load_Order, so the entries must follow the order of its
// enumerators and cover each one.
const char *const Order_Clause[] = {"PlayerName ASC", "News DESC", "PlayerIndex ASC",
                                    "DOB ASC, PlayerName ASC"};

// The year picks the column: 2024 reads NBA2024. The alias MyNBA spares Row_Of from knowing the
// year.
QString Select(int64_t year)
{
    return QStringLiteral("SELECT PlayerIndex, PlayerName, Status, NBA_ID, DOB, News, NBA") +
           QString::number(year) + QStringLiteral(" As MyNBA FROM Players");
}

Row Row_Of(const Db::RecordSet &rs)
{
    Row row;
    row.Player = rs.Int(QStringLiteral("PlayerIndex"));
    const QString nbaId = rs.Text(QStringLiteral("NBA_ID"));
    // The cells must stay in the order of Headings(), where NBA_ID also stands twice.
    row.Cells = {rs.Text(QStringLiteral("PlayerName")),
                 Team_Text(rs.Int(QStringLiteral("MyNBA"))),
                 Status_Text(rs.Int(QStringLiteral("Status"))),
                 nbaId,
                 nbaId,
                 Date_Text(rs.Value(QStringLiteral("DOB"))),
                 rs.Text(QStringLiteral("News"))};
    return row;
}

// The column name is joined into the SQL because it cannot be bound, so it must come from code and
// not from typed text. The value and the player are bound.
bool Store(Db::Database &db, const QString &column, const QVariant &value, int64_t player)
{
    return db.Execute(QStringLiteral("UPDATE Players SET ") + column +
                          QStringLiteral(" = ? WHERE PlayerIndex = ?"),
                      {value, QVariant::fromValue<qint64>(player)});
}

} // namespace

const QStringList &Headings()
{
    static const QStringList headings = {
        QStringLiteral("Player"), QStringLiteral("NBA"), QStringLiteral("Status"), QStringLiteral("NBA_ID"),
        QStringLiteral("NBA_ID"), QStringLiteral("DOB"), QStringLiteral("News")};
    return headings;
}

QString Team_Text(int64_t team)
{
    // A number outside the table gives an empty text, and so does an entry that is not filled.
    if (team < 0 || team >= int64_t(Global_Module::NBA_Teams.size()))
        return QString();
    const auto &t = Global_Module::NBA_Teams[size_t(team)];
    return t ? t->City_Short : QString();
}

QString Status_Text(int64_t status)
{
    if (status < 0 || status >= int64_t(Global_Module::Status.size()))
        return QString();
    return Global_Module::Status[size_t(status)];
}

QString Date_Text(const QVariant &stored, const QLocale &locale)
{
    if (!stored.isValid() || stored.isNull())
        return QString();
    // Only the first ten characters count, so "1995-03-07 00:00:00" is read as 1995-03-07. Text
    // that is no ISO date shows as empty.
    const QDate date = QDate::fromString(stored.toString().trimmed().left(10), Qt::ISODate);
    return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString();
}

// Reads the leading digits and stops at the first other character: "203abc" gives 203, "abc" and
// an empty text give 0.
int64_t NBA_ID_Of(const QString &text)
{
    int64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Stops while another digit still fits: the largest value let through, times 10 plus 9,
        // stays below INT64_MAX. Digits after that are dropped.
        if (value > (INT64_MAX - 9) / 10)
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Tries the locale's short and long forms, then the ISO form; the first format that yields a valid
// date wins.
std::optional<QDate> Date_Of(const QString &text, const QLocale &locale)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QStringList formats = {shortFormat, locale.dateFormat(QLocale::LongFormat)};
    // Lets a four-digit year be typed where the locale shortens it: "dd.MM.yy" adds "dd.MM.yyyy".
    // A format that already has "yyyy" is left out, as the replacement would double it to eight
    // letters.
    if (!shortFormat.contains(QStringLiteral("yyyy")))
        formats << shortFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    formats << QStringLiteral("yyyy-MM-dd");
    for (const QString &format : formats) {
        const QDate date = locale.toDate(typed, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

Outcome Load(Db::Database &db, int64_t year, Load_Order order, std::vector<Row> &rows)
{
    // Cleared before the query, so after a failure the caller holds no rows of an earlier load.
    rows.clear();
    Db::RecordSet rs =
        db.Query(Select(year) + QStringLiteral(" ORDER BY ") + QLatin1String(Order_Clause[int(order)]));
    if (db.Error())
        return Outcome::Failed;
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        // News made up of blanks alone counts as none.
        if (order == Load_Order::Only_News && rs.Text(QStringLiteral("News")).trimmed().isEmpty())
            continue;
        rows.push_back(Row_Of(rs));
    }
    return Outcome::Done;
}

// The row is assigned only on Done; otherwise it keeps what the caller had in it.
Outcome Load_One(Db::Database &db, int64_t year, int64_t player, Row &row)
{
    Db::RecordSet rs = db.Query(Select(year) + QStringLiteral(" WHERE PlayerIndex = ?"),
                                {QVariant::fromValue<qint64>(player)});
    if (db.Error())
        return Outcome::Failed;
    if (rs.AtEnd())
        return Outcome::Not_Found;
    row = Row_Of(rs);
    return Outcome::Done;
}

bool Store_NBA_ID(Db::Database &db, int64_t player, int64_t nbaId)
{
    return Store(db, QStringLiteral("NBA_ID"), QVariant::fromValue<qint64>(nbaId), player);
}

bool Store_DOB(Db::Database &db, int64_t player, const QDate &date)
{
    // The form the imports store birth dates in.
    return Store(db, QStringLiteral("DOB"), date.toString(QStringLiteral("yyyy-MM-dd 00:00:00")), player);
}

bool Store_Status(Db::Database &db, int64_t player, int64_t status)
{
    return Store(db, QStringLiteral("Status"), QVariant::fromValue<qint64>(status), player);
}

bool Store_Team(Db::Database &db, int64_t year, int64_t player, int64_t team)
{
    return Store(db, QStringLiteral("NBA") + QString::number(year), QVariant::fromValue<qint64>(team),
                 player);
}

} // namespace Player_Maintenance
