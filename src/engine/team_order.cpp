/*
 * Renumbers the league's teams by a given permutation, in the database and in the loaded league
 * record. All input is checked and both tables are read into memory before the first write,
 * because the updates overwrite values that later updates still need. The writes to Rosters,
 * Rotis_Teams and Settings share one transaction, and the league record follows only when that has
 * succeeded.
 */
#include "engine/pick_table.h"

#include "app/message_service.h"
#include "engine/engine_support.h"
#include "data/league_class.h"

#include <vector>

using Engine_Support::DB;
using Engine_Support::League;

namespace Global_Module {

namespace {

// What a pick held before the change; Row is its MyRowID, the one value that stays the same.
struct Pick_Row {
    int64_t Row = 0;
    int64_t Owner = 0;
    int64_t Original = 0;
    int64_t Round = 0;
};

struct Team_Row {
    int64_t Index = 0;
    QString NickName;
    QString OwnerName;
    QString ShortName;
    float Budget = 0.0f;
};

} // namespace

// new_number[k] is the new number of the team now numbered k; entry 0 is not used, so the vector
// needs at least Number_Teams + 1 entries.
Outcome Reorder_Teams(const std::vector<int64_t> &new_number)
{
    const QString where = QStringLiteral("Global_Module.Reorder_Teams");
    const auto work = [&] {
        Db::Database &db = DB();
        LeagueClass &l = League();
        const std::vector<int64_t> &e = new_number;
        const int64_t n = l.Number_Teams;
        if (n < 1 || n >= int64_t(e.size()) || n >= int64_t(l.Team_Short.size())) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        // The new numbers must be a permutation of 1..n, or two teams would merge.
        std::vector<int64_t> old(size_t(n) + 1, 0);
        // Builds the inverse: old[i] is the team that will become number i. With new numbers 3, 1,
        // 2 for teams 1, 2, 3, old[1] is 2, old[2] is 3 and old[3] is 1. A nonzero entry means the
        // number is already taken.
        for (int64_t k = 1; k <= n; ++k) {
            const int64_t to = e[size_t(k)];
            if (to < 1 || to > n || old[size_t(to)] != 0) {
                Messages::Error(where);
                return Outcome::Failed;
            }
            old[size_t(to)] = k;
        }
        // 0 stands for no team and stays 0. Other values index e directly, so they must have
        // passed the range check on the picks below.
        auto renumber = [&](int64_t team) { return team == 0 ? 0 : e[size_t(team)]; };
        // A target outside 1 to n refers to no team being moved and is kept as it is.
        const int64_t target =
            l.Target_Team >= 1 && l.Target_Team <= n ? e[size_t(l.Target_Team)] : l.Target_Team;

        Db::RecordSet picks = db.Query(QStringLiteral("SELECT * FROM Rosters ORDER BY Overall ASC"));
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        Db::RecordSet teams = db.Query(QStringLiteral("SELECT * FROM Rotis_Teams ORDER BY MyIndex ASC"));
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }

        // Every draft position keeps its overall number in every round; the
        // team that moves to a position takes its numbers over.
        const int64_t rounds = picks.RowCount() / n;
        std::vector<std::vector<int64_t>> overall(size_t(n) + 1, std::vector<int64_t>(size_t(rounds) + 1, 0));
        std::vector<Pick_Row> rows;
        for (picks.MoveFirst(); !picks.AtEnd(); picks.MoveNext()) {
            Pick_Row r{picks.Int(QStringLiteral("MyRowID")), picks.Int(QStringLiteral("Owner")),
                       picks.Int(QStringLiteral("Original")), picks.Int(QStringLiteral("Round"))};
            // These values serve as indexes just below and in renumber, so one pick out of range
            // stops the reorder before anything is written.
            if (r.Original < 0 || r.Original > n || r.Round < 0 || r.Round > rounds || r.Owner < 0 ||
                r.Owner > n) {
                Messages::Error(where);
                return Outcome::Failed;
            }
            // Example with 3 teams in snake order: position 3 holds overall 3 in round 1 and 4 in
            // round 2. When team 1 becomes team 3, its picks 1 and 6 are renumbered to 3 and 4.
            overall[size_t(r.Original)][size_t(r.Round)] = picks.Int(QStringLiteral("Overall"));
            rows.push_back(r);
        }
        if (teams.RowCount() < n) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        std::vector<Team_Row> before(size_t(n) + 1);
        // Relies on the sort by MyIndex: the i-th row is taken as team i, whatever its MyIndex is.
        for (int64_t i = 1; i <= n; ++i) {
            teams.MoveTo(int(i - 1));
            before[size_t(i)] = {teams.Int(QStringLiteral("MyIndex")), teams.Text(QStringLiteral("NickName")),
                                 teams.Text(QStringLiteral("OwnerName")),
                                 teams.Text(QStringLiteral("ShortName")),
                                 float(teams.Double(QStringLiteral("Budget")))};
        }

        const bool ok = Db::Run_In_Transaction(db, where, [&] {
            // Rows are addressed by MyRowID, since a search by old owner or overall number could
            // hit picks already renumbered in this loop.
            for (const Pick_Row &r : rows) {
                const int64_t original = renumber(r.Original);
                if (!db.Execute(
                        QStringLiteral(
                            "UPDATE Rosters SET Owner = ?, Original = ?, Overall = ? WHERE MyRowID = ?"),
                        {qint64(renumber(r.Owner)), qint64(original),
                         qint64(overall[size_t(original)][size_t(r.Round)]), qint64(r.Row)}))
                    return false;
            }
            // The rows keep their MyIndex and only their contents move: row i receives the data of
            // team old[i]. Reading from the copies in before matters, as that team's own row may
            // already be overwritten.
            for (int64_t i = 1; i <= n; ++i) {
                const Team_Row &from = before[size_t(old[size_t(i)])];
                if (!db.Execute(
                        QStringLiteral("UPDATE Rotis_Teams SET NickName = ?, OwnerName = ?, ShortName = ?, "
                                       "Budget = ? WHERE MyIndex = ?"),
                        {from.NickName, from.OwnerName, from.ShortName, double(from.Budget),
                         qint64(before[size_t(i)].Index)}))
                    return false;
            }
            return db.Execute(QStringLiteral("UPDATE Settings SET Target_Team = ?"), {qint64(target)});
        });
        if (!ok)
            return Outcome::Failed;

        // Done after the transaction, so that a failed write leaves the loaded league matching the
        // unchanged tables.
        for (int64_t i = 1; i <= n; ++i) {
            const Team_Row &from = before[size_t(old[size_t(i)])];
            l.Team_Short[size_t(i)] = from.ShortName;
            l.Team_Budget[size_t(i)] = from.Budget;
        }
        l.Target_Team = target;
        return Outcome::Done;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace Global_Module
