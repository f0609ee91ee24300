/*
 * Builds the player database from the season totals. It gathers each name found in the seasons
 * before the current one, sorts the names for display and numbers them from 1, then writes one
 * Players row and one row in each season's statistics table per player. That number is both
 * PlayerIndex and StatIndex, which ties the tables together. The rows are written in one
 * transaction, and a known player's figures are checked after the commit. The team table in
 * Global_Module must be filled beforehand, because team codes are looked up there.
 */
#include "factory.h"
#include "season_totals.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/player_database.h"
#include "data/shipped_statistics.h"
#include "engine/position_eligibility.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <cstdio>

namespace Factory {

namespace {

// Loops over the seasons stop before Current_Season, so 2017 to 2020 supply the players and their
// figures. The 2021 table is filled separately, during the 2020 pass.
constexpr int First_Season = 2017;
constexpr int Current_Season = 2021;
// Real teams are numbered 1 to 30; 31 marks a season in which the player has no line.
constexpr int Free_Agent = 31;

// Names of the ten player flags A to J.
const char *Flag_Names[] = {"Sleeper", "Breakout", "Injury Risk", "Rookie", "Veteran",
                            "Upside",  "Target",   "Avoid",       "Keeper", "Watch"};

// The cast comes before the division, so 45 of 100 gives 0.45 and not 0. A zero denominator, such
// as no free throws attempted, gives 0.0.
double Ratio(int numerator, int denominator)
{
    return denominator > 0 ? double(numerator) / denominator : 0.0;
}

// Writes the totals as they are and derives the rates through Ratio. The column names need care:
// TPP is TPM over TPA, while TPG is TOV over games; TRN holds TOV, REB holds TRB, and FPG is PF
// over games.
bool Insert_Stats(Db::Database &db, int season, int64_t index, const Season_Line &l)
{
    return db.Insert(Sql_Text::Season_Table(season), {{QStringLiteral("StatIndex"), qint64(index)},
                                                      {QStringLiteral("GP"), l.G},
                                                      {QStringLiteral("MINUTES"), l.MP},
                                                      {QStringLiteral("MPG"), Ratio(l.MP, l.G)},
                                                      {QStringLiteral("FGA"), l.FGA},
                                                      {QStringLiteral("FGM"), l.FGM},
                                                      {QStringLiteral("FGP"), Ratio(l.FGM, l.FGA)},
                                                      {QStringLiteral("FTA"), l.FTA},
                                                      {QStringLiteral("FTM"), l.FTM},
                                                      {QStringLiteral("FTP"), Ratio(l.FTM, l.FTA)},
                                                      {QStringLiteral("TPA"), l.TPA},
                                                      {QStringLiteral("TPM"), l.TPM},
                                                      {QStringLiteral("TPP"), Ratio(l.TPM, l.TPA)},
                                                      {QStringLiteral("PTS"), l.PTS},
                                                      {QStringLiteral("PPG"), Ratio(l.PTS, l.G)},
                                                      {QStringLiteral("REB"), l.TRB},
                                                      {QStringLiteral("DRB"), l.DRB},
                                                      {QStringLiteral("ORB"), l.ORB},
                                                      {QStringLiteral("RPG"), Ratio(l.TRB, l.G)},
                                                      {QStringLiteral("AST"), l.AST},
                                                      {QStringLiteral("STL"), l.STL},
                                                      {QStringLiteral("BLK"), l.BLK},
                                                      {QStringLiteral("TRN"), l.TOV},
                                                      {QStringLiteral("PF"), l.PF},
                                                      {QStringLiteral("APG"), Ratio(l.AST, l.G)},
                                                      {QStringLiteral("SPG"), Ratio(l.STL, l.G)},
                                                      {QStringLiteral("BPG"), Ratio(l.BLK, l.G)},
                                                      {QStringLiteral("TPG"), Ratio(l.TOV, l.G)},
                                                      {QStringLiteral("FPG"), Ratio(l.PF, l.G)}});
}

// The program keeps one row per player in every season table, a blank one
// (every figure 0) where he did not play; the rosters and the money figures
// join the current season's table and would miss a player without a row.
bool Insert_Blank_Stats(Db::Database &db, int season, int64_t index)
{
    // Only the index and RANK are written, so the other figures of a blank row come from the
    // column defaults of the table.
    return db.Insert(Sql_Text::Season_Table(season),
                     {{QStringLiteral("StatIndex"), qint64(index)}, {QStringLiteral("RANK"), 0}});
}

// An unknown code gives -1, which falls outside the ranges the caller accepts and so stops the
// build.
int64_t Team_Index(const QString &code)
{
    return Global_Module::NBA_Index.Value(code, -1);
}

} // namespace

bool Write_Player_Database(const Season_Totals &totals, const QString &path)
{
    // Players are those of the shipped seasons; the current season's players
    // arrive with its projections.
    QSet<QString> names;
    // The current season adds no names, but its lines are needed later for the players' current
    // teams.
    if (totals.Lines.find(Current_Season) == totals.Lines.end()) {
        std::fprintf(stderr, "the statistics lack the season %d\n", Current_Season);
        return false;
    }
    for (int season = First_Season; season < Current_Season; ++season) {
        const auto it = totals.Lines.find(season);
        // With this check and the one above, the later calls of Lines.at cannot throw for a
        // missing season.
        if (it == totals.Lines.end()) {
            std::fprintf(stderr, "the statistics lack the season %d\n", season);
            return false;
        }
        for (const auto &[player, line] : it->second)
            names.insert(player);
    }
    // Player is the key used in the totals and in the identifiers; Display is the name that is
    // sorted and stored. Both are kept because the lookups below need the original key.
    struct Entry {
        QString Player;
        QString Display;
    };
    std::vector<Entry> players;
    for (const QString &p : names)
        players.push_back({p, Display_Name(p)});
    // A QSet has no dependable order, and a player's place in this list becomes his index. Names
    // that differ only in case are ordered by the second comparison. Adding or removing a player
    // shifts the indexes after him, which can also move the player that the final check looks up.
    std::sort(players.begin(), players.end(), [](const Entry &a, const Entry &b) {
        const int c = a.Display.compare(b.Display, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.Display < b.Display;
    });

    // The tables are created from nothing, so an earlier file at this path has to go first.
    QFile::remove(path);
    Db::Database db;
    if (!db.Open(path, Db::Database::Mode::ReadWriteCreate)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
        return false;
    }
    Db::Transaction transaction(db);
    bool ok = Succeeded(Player_Database::Create_Tables(db, First_Season, Current_Season));
    // The flags are numbered from 1: "Sleeper" is stored as 1 and "Watch" as 10. The loop ends at
    // the first failed insert.
    for (int i = 0; ok && i < 10; ++i)
        ok = db.Insert(QStringLiteral("System_Flag_Names"),
                       {{QStringLiteral("MyIndex"), i + 1},
                        {QStringLiteral("List"), QString::fromLatin1(Flag_Names[i])}});

    const QHash<QString, qint64> ids = Player_Identifiers(totals);
    int64_t index = 0;
    for (const Entry &e : players) {
        // A failed insert ends the loop here, and the common message after it reports the database
        // error.
        if (!ok)
            break;
        ++index;
        Db::NamedValues row = {{QStringLiteral("PlayerIndex"), qint64(index)},
                               {QStringLiteral("PlayerName"), e.Display},
                               {QStringLiteral("NBA_ID"), ids.value(e.Player)}};
        // Seasons are walked in ascending order, so this ends at the player's last season. With
        // lines for 2018 and 2019 only, it points at the 2019 line from then on, and the 2020 row
        // is blank.
        const Season_Line *latest = nullptr;
        for (int season = First_Season; season < Current_Season; ++season) {
            const auto &lines = totals.Lines.at(season);
            const auto it = lines.find(e.Player);
            int64_t team = Free_Agent;
            if (it != lines.end()) {
                latest = &it->second;
                team = Team_Index(it->second.Team);
                // Only 1 to 30 are accepted here, since a player with a line must have a real
                // team. The free agent number is set only when there is no line.
                if (team < 1 || team > 30) {
                    std::fprintf(stderr, "unknown team code %s\n", qPrintable(it->second.Team));
                    return false;
                }
                ok = ok && Insert_Stats(db, season, index, it->second);
            } else {
                ok = ok && Insert_Blank_Stats(db, season, index);
            }
            row.push_back({QStringLiteral("NBA") + QString::number(season), qint64(team)});
            // The current season's statistics start as a copy of the last
            // season shipped; its team is the one the shipped projections
            // give the player, so that they match him by name and team, or
            // else his last shipped team.
            if (season == Current_Season - 1) {
                // The last pass of the loop is the place for this, because latest is final by
                // then. For a player last seen in 2019 and not projected, the team is his 2019
                // team, while his 2021 figures are blank like those of 2020.
                const auto &current = totals.Lines.at(Current_Season);
                const auto projected = current.find(e.Player);
                const int64_t currentTeam = projected != current.end() ? Team_Index(projected->second.Team)
                                            : latest                   ? Team_Index(latest->Team)
                                                                       : Free_Agent;
                if (currentTeam < 1 || currentTeam > 31) {
                    std::fprintf(stderr, "unknown team code for %s\n", qPrintable(e.Player));
                    return false;
                }
                row.push_back({QStringLiteral("NBA") + QString::number(Current_Season), qint64(currentTeam)});
                ok = ok && (it != lines.end() ? Insert_Stats(db, Current_Season, index, it->second)
                                              : Insert_Blank_Stats(db, Current_Season, index));
            }
        }
        // latest cannot be null here, since each name was taken from one of the seasons just
        // walked. MPOS comes from the last line's position, Position from MPOS, and the three
        // columns after it from Position, so the steps must keep this order.
        const QString mpos = Position_List(latest->Position);
        const QString position = Global_Module::Calc_New_Position_String(mpos, QString(), QString(),
                                                                         QString(), QString(), QString());
        row.push_back({QStringLiteral("MPOS"), mpos});
        row.push_back({QStringLiteral("Position"), position});
        row.push_back({QStringLiteral("ShortPOS"), Global_Module::Calc_ShortPos(position)});
        row.push_back({QStringLiteral("LeadPOS"), qint64(Global_Module::Calc_LeadPos(position))});
        row.push_back({QStringLiteral("ValuePOS"), qint64(Global_Module::Calc_ValuePos(position))});
        row.push_back({QStringLiteral("Age"), latest->Age});
        // Set to 1 only when the player's last line is from 2020, the season before the current
        // one.
        row.push_back({QStringLiteral("R12"), latest->Season == Current_Season - 1 ? 1 : 0});
        ok = ok && db.Insert(QStringLiteral("Players"), row);
    }
    // Commit is tried only if every insert succeeded.
    if (!ok || !transaction.Commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(db.ErrorMessage()));
        return false;
    }

    // The check of the shipped copy relies on this pair; it must describe this file.
    const QVariant fga = db.Scalar(QStringLiteral("SELECT FGA FROM bstats2021 WHERE StatIndex = ?"),
                                   {qint64(Setup_Module::Shipped_Sentinel_StatIndex)});
    // The player is looked up by index, so new totals that change the sort order or his figures
    // call for a new pair. The table name in the query contains the year and must change together
    // with Current_Season. The data is already committed here, so a mismatch shows in the return
    // value and the message, not in a missing file.
    if (fga.toLongLong() != Setup_Module::Shipped_Sentinel_FGA) {
        std::fprintf(stderr, "the shipped-copy pair (%lld, %lld) does not match the data: FGA %lld\n",
                     (long long)Setup_Module::Shipped_Sentinel_StatIndex,
                     (long long)Setup_Module::Shipped_Sentinel_FGA, fga.toLongLong());
        return false;
    }
    // VACUUM cannot run inside a transaction, so it has to follow the commit.
    db.Execute(QStringLiteral("VACUUM"));
    return true;
}

} // namespace Factory
