/*
 * Inserts one Rosters row per team and round for a range of rounds. The three public routines
 * differ only in the pattern they pass on, which decides for each round whether overall pick
 * numbers rise or fall with the team number.
 */
#include "engine/pick_layout_services.h"

// Stand-in for the league database's pick layout until that module is merged:
// the same three insert routines, so that appending a round works meanwhile.
namespace Setup_Module {

namespace {

enum class Pattern { Snake, Straight, Third };

bool Forward(Pattern pattern, int64_t round)
{
    switch (pattern) {
    case Pattern::Straight:
        return true;
    case Pattern::Third:
        // Round 1 runs forward, 2 and 3 both backward, then directions alternate from a forward
        // round 4.
        return round == 1 || (round >= 4 && round % 2 == 0);
    case Pattern::Snake:
    default:
        return round % 2 == 1;
    }
}

bool Lay_Out(Db::Database &db, Pattern pattern, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    bool ok = true;
    // Starts after the picks of all earlier rounds, so appended rounds continue the numbering:
    // with 10 teams, round 3 begins at pick 21.
    int64_t c = teams * (firstRound - 1);
    for (int64_t r = firstRound; r <= lastRound; ++r) {
        for (int64_t t = 1; t <= teams; ++t) {
            ++c;
            // A backward round mirrors the count within the round: with 10 teams in round 2, c
            // runs 11 to 20 and 31 - c gives team 1 pick 20 and team 10 pick 11.
            const int64_t overall = Forward(pattern, r) ? c : 2 * teams * r - teams + 1 - c;
            // A failed insert does not stop the loop; later picks are still tried, and false can
            // mean a partly filled range.
            if (!db.Insert(QStringLiteral("Rosters"), {{QStringLiteral("Overall"), qint64(overall)},
                                                       {QStringLiteral("Original"), qint64(t)},
                                                       {QStringLiteral("Round"), qint64(r)},
                                                       {QStringLiteral("Owner"), qint64(t)},
                                                       {QStringLiteral("Owner_Trade"), qint64(t)}}))
                ok = false;
        }
    }
    return ok;
}

} // namespace

bool Set_Draft_Picks_Snake(Db::Database &database, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    return Lay_Out(database, Pattern::Snake, firstRound, lastRound, teams);
}

bool Set_Draft_Picks_Straight(Db::Database &database, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    return Lay_Out(database, Pattern::Straight, firstRound, lastRound, teams);
}

bool Set_Draft_Picks_Third(Db::Database &database, int64_t firstRound, int64_t lastRound, int64_t teams)
{
    return Lay_Out(database, Pattern::Third, firstRound, lastRound, teams);
}

} // namespace Setup_Module
