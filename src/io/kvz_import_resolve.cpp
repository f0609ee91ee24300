/*
 * Finds existing players who may be meant by an import row that matched nobody, and writes such a
 * row onto the one chosen. Select_Import_Player takes the name out of the row and
 * Resolve_Candidates turns it into prefix searches over Players; the PlayerIndex of a candidate is
 * what Resolve_Import_Stats then expects. Both database routines use the shared connection and the
 * current year, which selects the team column, so a list and the write that follows it belong
 * together only while that year stands.
 */
#include "io/kvz_import_resolve.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "data/nba_team_class.h"
#include "io/workbook_rows.h"

namespace KVZ_Import {

namespace {

// A LIKE pattern for the names that begin with the text, taken literally.
QString Prefix_Pattern(const QString &text)
{
    // A backslash goes before each character that LIKE would treat specially, to be undone by the
    // ESCAPE clause in Resolve_Candidates: A_B becomes A\_B% and matches a real underscore only.
    // An empty text gives a bare %, which matches every name.
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped + QLatin1Char('%');
}

} // namespace

QString Team_Code(int64_t team)
{
    // The sign is tested before the cast to size_t, where a negative index would become a huge
    // one. A slot that holds no team also gives an empty code.
    if (team < 0 || team >= int64_t(Global_Module::NBA_Teams.size()) ||
        !Global_Module::NBA_Teams[size_t(team)])
        return QString();
    return Global_Module::NBA_Teams[size_t(team)]->City_Short;
}

std::vector<Candidate> Resolve_Candidates(const QString &name, bool showAll)
{
    std::vector<Candidate> found;
    const auto work = [&] {
        Db::Database &db = Setup_Module::Shared_Connection();
        // Emptying the name turns both prefixes into a bare %, so the first search lists
        // everybody; an empty name does the same. The second search then adds nobody, because its
        // NOT conditions exclude every name.
        const QString used = showAll ? QString() : name;
        // "De Long, Al" gives the surname "De Long" and the joined form "DeLong", so either
        // spelling is found. Only the first blank goes: "De La Cruz" becomes "DeLa Cruz".
        const QString surname = used.section(QLatin1Char(','), 0, 0);
        QString joined = surname;
        if (const int blank = joined.indexOf(QLatin1Char(' ')); blank >= 0)
            joined.remove(blank, 1);

        // The loop below reads these columns by position: 0 the index, 1 the name, 2 the team
        // index that Team_Code turns into a short name.
        const QString select = QStringLiteral("SELECT PlayerIndex, PlayerName, ") +
                               Team_Column(Global_Module::Current_Year) +
                               QStringLiteral(" FROM Players WHERE ");
        const QString like = QStringLiteral("PlayerName LIKE ? ESCAPE '\\'");
        const QString order = QStringLiteral(" ORDER BY PlayerName");
        // Each prefix fills one ? of the condition in order, so the list needs as many entries as
        // the condition has LIKEs. A refused query only leaves this call, so the second search is
        // still tried after the first has failed.
        const auto add = [&](const QString &where, const QVariantList &prefixes) {
            QVariantList patterns;
            for (const QVariant &p : prefixes)
                patterns << Prefix_Pattern(p.toString());
            Db::RecordSet rows = db.Query(select + where + order, patterns);
            if (db.Error())
                return;
            for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
                found.push_back({rows.Int(0), rows.Text(1), Team_Code(rows.Int(2))});
        };
        add(like + QStringLiteral(" OR ") + like, {surname, joined});
        // Too few look-alikes: add the names that share the first three
        // characters, leaving out those listed already.
        if (found.size() < 3)
            add(like + QStringLiteral(" AND NOT ") + like + QStringLiteral(" AND NOT ") + like,
                {used.left(3), surname, joined});
    };
    Core_Guard::Run(QStringLiteral("KVZ_Import.Fill_Resolve_Grid"), work);
    return found;
}

std::vector<Candidate> Select_Import_Player(const Import_Row &row, bool showAll)
{
    return Resolve_Candidates(row.value(Row_Name).trimmed(), showAll);
}

Outcome Resolve_Import_Stats(const Import_Row &row, int64_t playerIndex)
{
    const QString where = QStringLiteral("KVZ_Import.Resolve_Import_Stats");
    const auto work = [&] {
        Db::Database &db = Setup_Module::Shared_Connection();
        const int64_t year = Global_Module::Current_Year;
        const QVariant found = db.Scalar(
            QStringLiteral("SELECT PlayerIndex FROM Players WHERE PlayerIndex = ?"), {qint64(playerIndex)});
        // The error is tested before the value, so that a refused query is reported as Failed and
        // not taken for a missing player.
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        if (!found.isValid())
            return Outcome::Not_Found;
        // A candidate without a row of the season is not a player of it:
        // nothing of him changes.
        const QVariant season =
            db.Scalar(QStringLiteral("SELECT StatIndex FROM ") + Sql_Text::Season_Table(year) +
                          QStringLiteral(" WHERE StatIndex = ?"),
                      {qint64(playerIndex)});
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        if (!season.isValid())
            return Outcome::Not_Found;
        const int64_t team = Global_Module::NBA_Index.Value(row.value(Row_Team), Free_Agent);
        const qint64 nbaId = Workbook_Rows::Whole_Number(row.value(Row_NBA_ID));
        // The player's row and his season statistics stand or fall together: the statistics are
        // written only if the UPDATE succeeded, and a false result from either makes the outcome
        // Failed. The numbered parameter ?1 is used twice but bound once; with 0 the CASE keeps
        // the stored identifier, with 123 it stores 123.
        const bool written = Db::Run_In_Transaction(db, where, [&] {
            // A row without an identifier keeps the one the player has.
            return db.Execute(QStringLiteral(
                                  "UPDATE Players SET NBA_ID = CASE WHEN ?1 > 0 THEN ?1 ELSE NBA_ID END, ") +
                                  Team_Column(year) + QStringLiteral(" = ?2 WHERE PlayerIndex = ?3"),
                              {nbaId, qint64(team), qint64(playerIndex)}) &&
                   Succeeded(
                       Season_Stats_Writer(db, year).Write(playerIndex, Stat_Values(row, Row_First_Stat)));
        });
        return written ? Outcome::Done : Outcome::Failed;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace KVZ_Import
