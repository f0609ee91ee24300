/*
 * Lays out, renumbers and reverses the draft picks stored in Rosters. A draft type is turned into
 * a pattern, the pattern decides for each round whether it runs forward or backward, and
 * Overall_Pick computes the number from that; inserting and renumbering both use this one formula.
 * The insert routines and Renumber_Picks work on the database they are given and leave the
 * transaction to the caller, while Set_Overall_Picks and Reverse_Round use the shared connection
 * and open their own.
 */
#include "data/pick_order.h"
#include "app/outcome.h"

#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"

#include <stdexcept>
#include <vector>

namespace Setup_Module {

namespace {

// The most rows Reverse_Round accepts for one round: 30 pass, 31 throw.
constexpr int64_t Max_Teams = 30;

bool Insert_Picks(Db::Database &db, Pick_Pattern pattern, int64_t firstRound, int64_t lastRound,
                  int64_t teams)
{
    Db::Statement insert = db.Prepare(QStringLiteral(
        "INSERT INTO Rosters (Overall, Original, Round, Owner, Owner_Trade) VALUES (?, ?, ?, ?, ?)"));
    if (!insert.IsValid())
        return false;
    bool ok = true;
    // A failed insert does not end the loops; the remaining rows are still tried and the result is
    // false. Rows that went in stay unless the caller's transaction undoes them.
    for (int64_t round = firstRound; round <= lastRound; ++round) {
        for (int64_t team = 1; team <= teams; ++team) {
            insert.Reset();
            // The values follow the column list of the INSERT. Original, Owner and Owner_Trade all
            // start as the same team, as no pick has been traded yet.
            insert.BindAll({qint64(Overall_Pick(pattern, round, team, teams)), qint64(team), qint64(round),
                            qint64(team), qint64(team)});
            if (!insert.Execute())
                ok = false;
        }
    }
    return ok;
}

} // namespace

std::optional<Pick_Pattern> Pick_Pattern_Of(int64_t draftType)
{
    switch (draftType) {
    case 0:
    case 1:
    case 4:
        return Pick_Pattern::Snake;
    case 2:
        return Pick_Pattern::Straight;
    case 3:
        return Pick_Pattern::Third_Round_Reversal;
    default:
        return std::nullopt;
    }
}

bool Is_Forward_Round(Pick_Pattern pattern, int64_t round)
{
    switch (pattern) {
    case Pick_Pattern::Snake:
        return round % 2 != 0;
    case Pick_Pattern::Straight:
        return true;
    case Pick_Pattern::Third_Round_Reversal:
        // Round 3 repeats the order of round 2; from there on it alternates.
        return round == 1 || (round >= 4 && round % 2 == 0);
    }
    // Reached only by a value outside the three enumerators, which then counts as forward.
    return true;
}

int64_t Overall_Pick(Pick_Pattern pattern, int64_t round, int64_t team, int64_t teams)
{
    // With 10 teams, team 3 gets pick 3 in round 1 of a snake draft, and 2 x 10 - 3 + 1 = 18 in
    // round 2. A backward round gives its last team the first number of the block, here 11.
    return Is_Forward_Round(pattern, round) ? (round - 1) * teams + team : round * teams - team + 1;
}

Outcome Set_Draft_Picks_Snake(Db::Database &db, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    return Outcome_Of(Insert_Picks(db, Pick_Pattern::Snake, firstRound, lastRound, teams));
}

Outcome Set_Draft_Picks_Straight(Db::Database &db, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    return Outcome_Of(Insert_Picks(db, Pick_Pattern::Straight, firstRound, lastRound, teams));
}

Outcome Set_Draft_Picks_Third(Db::Database &db, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    return Outcome_Of(Insert_Picks(db, Pick_Pattern::Third_Round_Reversal, firstRound, lastRound, teams));
}

Outcome Set_Draft_Picks_For_Type(Db::Database &db, int64_t draftType, int64_t firstRound, int64_t lastRound,
                                 int64_t teams)
{
    const auto pattern = Pick_Pattern_Of(draftType);
    // Returns before the database is touched, so no rows are written for an unknown type.
    if (!pattern)
        return Outcome::Not_Found;
    return Outcome_Of(Insert_Picks(db, *pattern, firstRound, lastRound, teams));
}

Outcome Renumber_Picks(Db::Database &db, Pick_Pattern pattern, int64_t rounds, int64_t teams)
{
    Db::RecordSet rows = db.Query(
        QStringLiteral("SELECT MyRowID, Round, Original FROM Rosters ORDER BY Round ASC, Original ASC"));
    if (db.Error())
        return Outcome::Failed;
    // Check the whole layout first: a walk over a table of another shape would
    // pair rows with the wrong places and scramble the draft order.
    if (rounds < 0 || teams < 0 || rows.RowCount() != rounds * teams)
        throw Pick_Layout_Error("pick rows do not match rounds x teams");
    rows.MoveFirst();
    for (int64_t round = 1; round <= rounds; ++round) {
        for (int64_t team = 1; team <= teams; ++team, rows.MoveNext()) {
            // The count alone is not enough: a doubled row and a missing one cancel out. The
            // query's sort order matches these loops, so each row has to be exactly the place the
            // loops have reached.
            if (rows.Int(QStringLiteral("Round")) != round || rows.Int(QStringLiteral("Original")) != team)
                throw Pick_Layout_Error("pick rows do not match rounds x teams");
        }
    }
    Db::Statement update = db.Prepare(QStringLiteral("UPDATE Rosters SET Overall = ? WHERE MyRowID = ?"));
    if (!update.IsValid())
        return Outcome::Failed;
    // The checking walk has moved past the last row, so the rows are rewound before the writing
    // walk.
    rows.MoveFirst();
    for (int64_t round = 1; round <= rounds; ++round) {
        for (int64_t team = 1; team <= teams; ++team, rows.MoveNext()) {
            update.Reset();
            update.BindAll({qint64(Overall_Pick(pattern, round, team, teams)),
                            qint64(rows.Int(QStringLiteral("MyRowID")))});
            // Stops at the first failed update. Rows already renumbered are left to the caller's
            // transaction, which Set_Overall_Picks provides.
            if (!update.Execute())
                return Outcome::Failed;
        }
    }
    return Outcome::Done;
}

Outcome Set_Overall_Picks(int64_t draftType, int64_t rounds, int64_t teams)
{
    const QString where = QStringLiteral("Setup_Module.Set_Overall_Picks");
    return Core_Guard::Run(
        where,
        [&] {
            const auto pattern = Pick_Pattern_Of(draftType);
            if (!pattern)
                throw std::invalid_argument("draft type without a pick pattern");
            Db::Database &db = Shared_Connection();
            // Run_In_Transaction takes a plain bool, so the Outcome is narrowed by Succeeded and
            // widened again by Outcome_Of. A Pick_Layout_Error is not caught in the lambda.
            return Outcome_Of(Db::Run_In_Transaction(
                db, where, [&] { return Succeeded(Renumber_Picks(db, *pattern, rounds, teams)); }));
        },
        Outcome::Failed);
}

Outcome Reverse_Round(int64_t round)
{
    Db::Database &db = Shared_Connection();
    Db::RecordSet rows = db.Query(QStringLiteral("SELECT MyRowID, Overall FROM Rosters WHERE Round = ") +
                                  Sql_Text::Number(round) + QStringLiteral(" ORDER by Original ASC"));
    if (db.Error()) {
        Messages::DB_Error(QStringLiteral("Setup_Module.Reverse_Round"));
        return Outcome::Failed;
    }
    // Checked before the transaction opens, so an oversized round changes nothing.
    if (rows.RowCount() > Max_Teams)
        throw std::out_of_range("a round holds more picks than a league has teams");
    // The old numbers are copied first, in the same order as the rows, and only then written back.
    std::vector<int64_t> overall;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        overall.push_back(rows.Int(QStringLiteral("Overall")));
    return Outcome_Of(Db::Run_In_Transaction(db, QStringLiteral("Setup_Module.Reverse_Round"), [&] {
        Db::Statement update = db.Prepare(QStringLiteral("UPDATE Rosters SET Overall = ? WHERE MyRowID = ?"));
        bool ok = update.IsValid();
        const size_t count = overall.size();
        rows.MoveFirst();
        // Row k receives the number of its mirror place: 8, 7, 6, 5 becomes 5, 6, 7, 8, and a
        // second call restores the old order. The loop ends at the first failed update. An empty
        // round writes nothing and succeeds if the statement was prepared.
        for (size_t k = 0; ok && k < count; ++k, rows.MoveNext()) {
            update.Reset();
            update.BindAll({qint64(overall[count - 1 - k]), qint64(rows.Int(QStringLiteral("MyRowID")))});
            ok = update.Execute();
        }
        return ok;
    }));
}

} // namespace Setup_Module
