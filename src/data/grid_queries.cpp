/*
 * Runs the single-row reads and updates behind the grids and reports each as an Outcome. The reads
 * share one path: a query with the key bound, then Failed on a database error, Not_Found when no
 * row came back, and only then the copy into the caller's struct. That struct therefore keeps its
 * earlier contents unless the result is Done. The updates return their Outcome without reading the
 * row back.
 */
#include "data/grid_queries.h"
#include "app/outcome.h"

#include "data/db/sql_text.h"

namespace Grid_Queries {

Outcome Read_Season_Totals(Db::Database &db, int64_t season, int64_t statIndex, Season_Totals &totals)
{
    // A table name cannot be a bound parameter in SQL, so it is joined into the text, while the
    // key is bound.
    Db::RecordSet rs = db.Query(QStringLiteral("SELECT * FROM ") + Sql_Text::Season_Table(season) +
                                    QStringLiteral(" WHERE StatIndex = ?"),
                                {QVariant::fromValue<qint64>(statIndex)});
    // The error test comes before the row test, so that a failed query is not taken for a missing
    // row.
    if (db.Error())
        return Outcome::Failed;
    if (rs.AtEnd())
        return Outcome::Not_Found;
    auto read = [&](const char *name) { return rs.Int(QLatin1String(name)); };
    totals.GP = read("GP");
    totals.MINUTES = read("MINUTES");
    totals.FGA = read("FGA");
    totals.FGM = read("FGM");
    totals.FTA = read("FTA");
    totals.FTM = read("FTM");
    totals.TPA = read("TPA");
    totals.TPM = read("TPM");
    totals.REB = read("REB");
    totals.DRB = read("DRB");
    totals.ORB = read("ORB");
    totals.AST = read("AST");
    totals.STL = read("STL");
    totals.BLK = read("BLK");
    totals.TRN = read("TRN");
    totals.PF = read("PF");
    return Outcome::Done;
}

Outcome Store_Derived_Stats(Db::Database &db, int64_t season, int64_t statIndex, const Derived_Stats &s)
{
    // qint64 is long long, while int64_t is plain long on some platforms; naming the type settles
    // which QVariant is made.
    auto i = [](int64_t v) { return QVariant::fromValue<qint64>(v); };
    const Db::NamedValues values = {
        {QStringLiteral("MPG"), s.MPG},    {QStringLiteral("FGP"), s.FGP},
        {QStringLiteral("FTP"), s.FTP},    {QStringLiteral("TPP"), s.TPP},
        {QStringLiteral("RPG"), s.RPG},    {QStringLiteral("PPG"), s.PPG},
        {QStringLiteral("PTS"), i(s.PTS)}, {QStringLiteral("REB"), i(s.REB)},
        {QStringLiteral("DRB"), i(s.DRB)}, {QStringLiteral("ORB"), i(s.ORB)},
        {QStringLiteral("APG"), s.APG},    {QStringLiteral("SPG"), s.SPG},
        {QStringLiteral("BPG"), s.BPG},    {QStringLiteral("TPG"), s.TPG},
        {QStringLiteral("FPG"), s.FPG},
    };
    return Outcome_Of(
        db.Update(Sql_Text::Season_Table(season), values, QStringLiteral("StatIndex"), i(statIndex)));
}

Outcome Read_Maintenance_Row(Db::Database &db, int64_t currentYear, int64_t playerIndex, Maintenance_Row &row)
{
    // The team column is named after the season, NBA2021 for 2021; the alias MyNBA lets the read
    // below use one name for any year.
    Db::RecordSet rs = db.Query(
        QStringLiteral("SELECT PlayerIndex, PlayerName, Status, NBA_ID, DOB, News, NBA") +
            QString::number(currentYear) + QStringLiteral(" As MyNBA FROM Players WHERE PlayerIndex = ?"),
        {QVariant::fromValue<qint64>(playerIndex)});
    if (db.Error())
        return Outcome::Failed;
    if (rs.AtEnd())
        return Outcome::Not_Found;
    row.PlayerName = rs.Text(QStringLiteral("PlayerName"));
    row.Status = rs.Int(QStringLiteral("Status"));
    row.NBA_ID = rs.Text(QStringLiteral("NBA_ID"));
    row.DOB = rs.IsNull(QStringLiteral("DOB")) ? QVariant() : rs.Value(QStringLiteral("DOB"));
    row.News = rs.Text(QStringLiteral("News"));
    row.MyNBA = rs.Int(QStringLiteral("MyNBA"));
    return Outcome::Done;
}

Outcome Read_Roster_Salary_Contract(Db::Database &db, int64_t playerIndex, Roster_Salary_Contract &row)
{
    // The inner join drops a player without a Rosters row, so he ends as Not_Found even though
    // Players has him.
    Db::RecordSet rs = db.Query(
        QStringLiteral("SELECT PlayerIndex, PlayerName, Salary, Contract FROM (Players INNER JOIN Rosters ON "
                       "PlayerIndex = Rosters.Player_Index) WHERE PlayerIndex = ?"),
        {QVariant::fromValue<qint64>(playerIndex)});
    if (db.Error())
        return Outcome::Failed;
    if (rs.AtEnd())
        return Outcome::Not_Found;
    row.PlayerName = rs.Text(QStringLiteral("PlayerName"));
    row.Salary = rs.Double(QStringLiteral("Salary"));
    row.Contract = rs.Int(QStringLiteral("Contract"));
    return Outcome::Done;
}

Outcome Store_Category_Target(Db::Database &db, int64_t catIndex, double target)
{
    if (!db.Execute(QStringLiteral("UPDATE Stat_Categories SET Target = ? WHERE CatIndex = ?"),
                    {target, QVariant::fromValue<qint64>(catIndex)}))
        return Outcome::Failed;
    // SQLite counts the rows an UPDATE matched, even where the value stays the same, so storing an
    // unchanged goal is Done. The count belongs to the latest write, so no other one may come
    // between.
    return db.Changes() > 0 ? Outcome::Done : Outcome::Not_Found;
}

} // namespace Grid_Queries
