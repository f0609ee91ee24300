/*
 * Adds a team at the end of the loaded league or removes a chosen one, changing the file and
 * League_Info together. Both entry points refuse or ask first, then change the team count in
 * memory, write to the file in one transaction, and finally let Reload_Teams read names and
 * budgets back. The count changes before the writes because Add_Team_Rotis_Table works from it. If
 * the operation does not succeed, the remembered values are put back after the guarded part. The
 * writers use the shared connection, so their rows belong to the caller's transaction.
 */
#include "data/league_teams.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/utility_functions.h"
#include "data/bid_formats.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "data/pick_order.h"
#include "data/league_class.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Setup_Module {

namespace {

// Yes and No, the caution icon, No the default: only Yes goes on.
bool Confirm(const QString &title, const QString &message)
{
    return Utility_Functions::QuickMessageDialog(title, message, QString(), QStringLiteral("Yes"),
                                                 QStringLiteral("No"), QString(), 1,
                                                 int64_t(Messages::Icon::Caution)) == Messages::AnswerAction;
}

// Team names and budgets of teams 1..Number_Teams from Rotis_Teams, in key order.
void Reload_Teams(Db::Database &db, LeagueClass &league)
{
    Db::RecordSet rows =
        db.Query(QStringLiteral("SELECT ShortName, Budget FROM Rotis_Teams ORDER BY MyIndex ASC"));
    // All slots from 1 up are emptied first, so that after a deletion the former last team leaves
    // no name or budget behind. Slot 0 is not touched. Team_Budget is indexed by the size of
    // Team_Short and must be at least as long.
    for (size_t i = 1; i < league.Team_Short.size(); ++i) {
        league.Team_Short[i].clear();
        league.Team_Budget[i] = 0.0f;
    }
    rows.MoveFirst();
    // Slots are filled by the order of the rows, not by the value of MyIndex. The two agree as
    // long as MyIndex runs from 1 without gaps, which the deletion preserves by shifting the
    // higher numbers down.
    for (int64_t i = 1; i <= league.Number_Teams && i < int64_t(league.Team_Short.size()) && !rows.AtEnd();
         ++i, rows.MoveNext()) {
        league.Team_Short[size_t(i)] = rows.Text(QStringLiteral("ShortName"));
        league.Team_Budget[size_t(i)] = float(rows.Double(QStringLiteral("Budget")));
    }
    league.Budget = Get_League_Budget(league.Number_Teams);
}

int64_t Count(Db::Database &db, const QString &sql)
{
    const QVariant value = db.Scalar(sql);
    // A failed query must not pass as a count of 0, because the deletion takes 0 to mean that no
    // pick was traded. The exception ends the guarded routine as Failed instead.
    if (db.Error())
        throw std::runtime_error("count failed");
    return value.toLongLong();
}

} // namespace

Outcome Add_Team_Rotis_Table(int64_t team)
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Add_Team_Rotis_Table"),
        [&] {
            Db::Database &db = Shared_Connection();
            const LeagueClass &league = *Global_Module::League_Info;
            // The budget the earlier teams had on average, in whole money units.
            const int64_t earlier = league.Number_Teams - 1;
            // Both the truncation and the integer division drop fractions: a league budget of
            // 2605.75 with 10 earlier teams gives 2605 / 10 = 260. Without an earlier team the
            // budget is 0, which also avoids a division by zero.
            const double budget =
                earlier != 0 ? double(int64_t(std::trunc(double(league.Budget))) / earlier) : 0.0;
            const QString number = QString::number(team);
            return Outcome_Of(
                db.Insert(QStringLiteral("Rotis_Teams"),
                          {{QStringLiteral("MyIndex"), qint64(team)},
                           {QStringLiteral("NickName"), QString(QStringLiteral("Team ") + number)},
                           {QStringLiteral("OwnerName"), QString(QStringLiteral("Owner ") + number)},
                           {QStringLiteral("ShortName"), QString(QStringLiteral("Short ") + number)},
                           {QStringLiteral("Budget"), budget}}));
        },
        Outcome::Failed);
}

Outcome Add_Draft_Picks_Team(int64_t team)
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Add_Draft_Picks_Team"),
        [&] {
            Db::Database &db = Shared_Connection();
            const int64_t rounds = Global_Module::League_Info->Roster_Size_Team;
            // The team gets one pick for each round. Owner equal to Original marks a pick as not
            // traded, which is what the checks before a deletion compare. Overall is 0 only for
            // now; Add_Team_To_League calls Renumber_Picks once these rows exist.
            for (int64_t round = 1; round <= rounds; ++round) {
                if (!db.Insert(QStringLiteral("Rosters"), {{QStringLiteral("Overall"), qint64(0)},
                                                           {QStringLiteral("Original"), qint64(team)},
                                                           {QStringLiteral("Round"), qint64(round)},
                                                           {QStringLiteral("Owner"), qint64(team)},
                                                           {QStringLiteral("Owner_Trade"), qint64(0)}}))
                    return Outcome::Failed;
            }
            return Outcome::Done;
        },
        Outcome::Failed);
}

Outcome Add_Team_To_League()
{
    const QString where = QStringLiteral("Setup_Module.Add_Team_To_League");
    LeagueClass &league = *Global_Module::League_Info;
    // Kept outside the guarded part, so the count can be restored even when an exception ends that
    // part early.
    const int64_t before = league.Number_Teams;
    const Outcome added = Core_Guard::Run(
        where,
        [&] {
            if (league.Number_Teams >= Max_League_Teams) {
                Messages::Show(QStringLiteral("Maximum of 30 teams allowed"));
                return Outcome::Failed;
            }
            if (!Confirm(QStringLiteral("  Add New Team?"),
                         QStringLiteral("Sure you want to Add a Team to the League?")))
                return Outcome::Declined;
            Db::Database &db = Shared_Connection();
            const auto pattern = Pick_Pattern_Of(league.Draft_Type);
            // The new team takes the next number, 11 in a league of 10.
            const int64_t team = ++league.Number_Teams;
            const bool ok = Db::Run_In_Transaction(db, where, [&] {
                // The chain stops at the first step that fails, and its order matters: the pick
                // rows must exist before they are renumbered, and the pattern is tested before it
                // is dereferenced. A draft type without a pattern thus fails the whole addition.
                return Succeeded(Add_Team_Rotis_Table(team)) &&
                       db.Execute(QStringLiteral("UPDATE Settings SET Number_Teams = ") +
                                  Sql_Text::Number(team)) &&
                       Succeeded(Add_Draft_Picks_Team(team)) && pattern &&
                       Succeeded(Renumber_Picks(db, *pattern, league.Roster_Size_Team, team));
            });
            if (!ok)
                return Outcome::Failed;
            Reload_Teams(db, league);
            return Outcome::Done;
        },
        Outcome::Failed);
    // This covers a refusal, a "no" and a failure alike; where the count was not yet raised, it
    // changes nothing.
    if (!Succeeded(added))
        league.Number_Teams = before;
    return added;
}

Outcome Delete_Team_From_League(int64_t team)
{
    const QString where = QStringLiteral("Setup_Module.Delete_Team_From_League");
    LeagueClass &league = *Global_Module::League_Info;
    const int64_t teamsBefore = league.Number_Teams;
    const int64_t targetBefore = league.Target_Team;
    const Outcome deleted = Core_Guard::Run(
        where,
        [&] {
            // Three teams must remain, so a league of 4 can still lose one and a league of 3
            // cannot.
            if (league.Number_Teams < 4) {
                Messages::Show(QStringLiteral("Cannot have less than 3 Teams"));
                return Outcome::Failed;
            }
            if (team < 1 || team > league.Number_Teams) {
                Messages::Show(QStringLiteral("Invalid Selection, please select a Team"));
                return Outcome::Failed;
            }
            Db::Database &db = Shared_Connection();
            const QString k = Sql_Text::Number(team);
            // Picks are deleted by Owner further down, so one this team gave away would survive.
            // The shift of Original would then credit it to the team numbered one lower.
            if (Count(db, QStringLiteral("SELECT Count(*) as MyCount FROM Rosters WHERE Original = ") + k +
                              QStringLiteral(" AND Owner <> ") + k) > 0) {
                Messages::Show(QStringLiteral("The Team to be deleted has traded at least 1 pick.\n"
                                              "Go to the Picks Screen and put all traded picks \n"
                                              "back on the Team you are trying to delete."));
                return Outcome::Failed;
            }
            // Picks the team received would go with it and leave their original
            // teams a round short, which breaks the draft order.
            if (Count(db, QStringLiteral("SELECT Count(*) as MyCount FROM Rosters WHERE Owner = ") + k +
                              QStringLiteral(" AND Original <> ") + k) > 0) {
                Messages::Show(
                    QStringLiteral("The Team to be deleted holds at least 1 pick of another team.\n"
                                   "Go to the Picks Screen and put all traded picks \n"
                                   "back on the Teams they came from."));
                return Outcome::Failed;
            }
            if (!Confirm(QStringLiteral("  Delete Team #") + QString::number(team),
                         QStringLiteral("Delete  '") + league.Team_Short.at(size_t(team)) +
                             QStringLiteral("'  from League?")))
                return Outcome::Declined;

            const int64_t teams = --league.Number_Teams;
            const bool ok = Db::Run_In_Transaction(db, where, [&] {
                // The row of the deleted team must go first, because MyIndex is a unique key and
                // the next team takes over its number. Deleting team 3 of 5 turns 4 and 5 into 3
                // and 4.
                bool done =
                    db.Execute(QStringLiteral("DELETE FROM Rotis_Teams WHERE MyIndex = ") + k) &&
                    db.Execute(
                        QStringLiteral("UPDATE Rotis_Teams SET MyIndex = MyIndex - 1 WHERE MyIndex > ") + k);
                // The target follows its team when a lower number disappears: with target 5,
                // deleting team 3 makes it 4. Deleting the target itself selects the team before
                // it, but never less than 1. A target below the deleted team stays as it is.
                if (done && team <= league.Target_Team) {
                    league.Target_Team = std::max<int64_t>(league.Target_Team - 1, 1);
                    done = db.Execute(QStringLiteral("UPDATE Settings SET Target_Team = ") +
                                      Sql_Text::Number(league.Target_Team));
                }
                // After the delete no row has this Owner, and the two checks above rule out one
                // left with this Original. The >= therefore moves only the higher teams, each down
                // by one.
                done = done && db.Execute(QStringLiteral("DELETE FROM Rosters WHERE Owner = ") + k) &&
                       db.Execute(QStringLiteral("UPDATE Rosters SET Owner = (Owner - 1) WHERE Owner >= ") +
                                  k) &&
                       db.Execute(
                           QStringLiteral("UPDATE Rosters SET Original = (Original - 1) WHERE Original >= ") +
                           k);
                // Close the gaps in the draft order; hand-reversed rounds stay reversed.
                if (done) {
                    // Reading by the old Overall keeps the sequence while the numbers close up:
                    // picks 1, 2, 4, 5 become 1, 2, 3, 4.
                    Db::RecordSet rows =
                        db.Query(QStringLiteral("SELECT MyRowID, Overall FROM Rosters ORDER BY Overall ASC"));
                    Db::Statement update =
                        db.Prepare(QStringLiteral("UPDATE Rosters SET Overall = ? WHERE MyRowID = ?"));
                    done = update.IsValid();
                    int64_t overall = 0;
                    for (rows.MoveFirst(); done && !rows.AtEnd(); rows.MoveNext()) {
                        // One prepared statement serves all rows, so it is reset before the next
                        // pair of values is bound. The first failed update ends the loop and makes
                        // the transaction fail.
                        update.Reset();
                        update.BindAll({qint64(++overall), qint64(rows.Int(QStringLiteral("MyRowID")))});
                        done = update.Execute();
                    }
                }
                return done && db.Execute(QStringLiteral("UPDATE Settings SET Number_Teams = ") +
                                          Sql_Text::Number(teams));
            });
            if (!ok)
                return Outcome::Failed;
            // Names and budgets are read back only after the transaction succeeded, so League_Info
            // does not take them from changes that were not kept.
            Reload_Teams(db, league);
            return Outcome::Done;
        },
        Outcome::Failed);
    // Target_Team needs restoring as well, because it is lowered inside the transaction and a
    // later statement can still fail.
    if (!Succeeded(deleted)) {
        league.Number_Teams = teamsBefore;
        league.Target_Team = targetBefore;
    }
    return deleted;
}

} // namespace Setup_Module
