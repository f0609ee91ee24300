#pragma once

#include "app/outcome.h"
#include "data/db/database.h"
#include "data/league_teams.h"
#include "io/restore_journal.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtCore/QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Carrying last season's leagues into this season. Last season's data folder
// stands beside this season's (named by the year before); its files are only
// ever read: each is copied into the conversion's scratch folder and the copy
// opened, so not even SQLite's journal files appear beside them. The new
// league is written in that scratch folder too, in one transaction, and moves
// to its name in "Leagues" only when everything is committed; a conversion
// that fails leaves no file. The scratch folder, "Conversion-" and six
// letters in the season's "Scratch" folder, is locked by its conversion from
// just after it is made until it is gone (the kernel's lock on the folder
// itself, which goes with the process however it ends), so that the start
// after a killed conversion finds and removes exactly the conversion's own
// leftovers.
namespace Utility_Functions {

// Raised by a step of a conversion that has already shown its message.
struct Conversion_Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the steps of one conversion share.
struct League_Conversion {
    // Held until the scratch folder is gone, so it comes before it.
    Restore_Journal::Scratch_Lock Scratch_Lock;
    // Before the connections, so that it goes after them: they use files in it.
    std::unique_ptr<QTemporaryDir> Scratch;
    QString Name;
    bool Rosters = true;
    Db::Database Source;     // a private copy of last season's league file
    Db::Database Target;     // the new league, under its temporary name
    QString Target_Path;     // that temporary name, in the scratch folder
    int64_t Left_Behind = 0; // rostered players of last season not carried
    QStringList Left_Names;  // the first of them, at most Named_Left_Behind, each with why
    QString Rosters_Why;     // why the carry-over could not start, when it says so
};

// How many of the players left behind the closing message names.
constexpr int Named_Left_Behind = 10;

// The most roster rows a league holds: 30 teams of 93 slots (numbered 7 to
// 99). Last season's league with more is refused before any of them is read.
constexpr int64_t Max_Roster_Rows = Setup_Module::Max_League_Teams * (99 - 6);
// The most rows of each of last season's settings tables the conversion reads
// whole (Settings, Positions, Defaults, Rotis_Teams, Tiers, Roster_Flags,
// Stat_Categories, Contracts, NBA_Teams): a league keeps a few dozen, and
// this many keep what the conversion holds far below 200 MB.
constexpr int64_t Max_Settings_Rows = 10000;

// What a conversion that succeeded tells in its closing message.
struct Conversion_Report {
    int64_t Left_Behind = 0; // rostered players of last season not carried
    QString Why;             // why none of them was carried, when that is known
    QStringList Names;       // the first of them by last season's names, in pick order, each
                             // followed by why he stayed, in brackets
};

struct League_Conversion_Step {
    QString Name;
    std::function<void(League_Conversion &)> Run;
};

// The steps after the checks, in order: create the new league file from last
// season's positions and basic settings, begin the transaction, copy the
// positions, contracts, NBA team pool, categories, roster defaults, teams and
// settings, check the categories the league ends with, carry the rosters (only
// when asked), commit. A step fails by throwing.
std::vector<League_Conversion_Step> League_Conversion_Steps();

// Converts last season's league `name` into a league of this season, with its
// rosters when `rosters` is true. Last season's file is first checked as a
// load checks a league (Setup_Module::League_Contents_Trouble) and read
// strictly; the new league is checked the same way before it takes its name.
// Refusals show their own message and return Failed, leaving every file as
// it was: a reserved name, a league of that name already here, an old file
// that cannot be opened, and "The league "<name>" cannot be converted:
// <reason>." for a name this season's folder cannot hold
// (Setup_Module::League_Name_Problem: "its name <reason>"), a figure out of
// range (a draft type, a target team or a valuation method the program never
// stores among them), a value of the wrong kind, a missing table, column or
// row, a damaged file or a missing one, and rosters of more rows than a
// league holds ("its rosters hold more than 2790 rows; a league holds at most
// 2790") or a settings table of more than Max_Settings_Rows ("its table
// Contracts holds more than 10000 rows; ..."), counted without reading more
// than one beyond. A roster carry-over that cannot find or read last
// season's player database says so in the report and shows nothing; one that
// fails otherwise shows "Error converting Rosters, but League was converted"
// and leaves the league converted with open picks. `report`, when given,
// receives how many rostered players of last season were not carried, the
// first of them by name, and why. Done when the league was converted.
Outcome Convert_League(const QString &name, bool rosters, Conversion_Report *report = nullptr);
Outcome Convert_League(const QString &name, bool rosters, const std::vector<League_Conversion_Step> &steps,
                       Conversion_Report *report = nullptr);

// A new league is written under a temporary name beside its final one (no
// stale file left there) and takes its name only when it is whole; Failed,
// silently, when a league of that name came meanwhile or the rename failed.
QString New_League_Part_Path(const QString &name);
Outcome Put_New_League_In_Place(const QString &name, const QString &partPath);

// The one message shown after a successful conversion: that the league was
// converted, and how many rostered players were not carried, the first of
// them by name, each with why, or why none was when the report knows.
QString League_Converted_Text(const Conversion_Report &report);

// Carries last season's rostered players into the new league's open picks,
// inside a savepoint of the conversion's transaction: each player is found in
// this season's player database by his NBA identifier (names beginning alike)
// or by his name (compared lower-cased, his NBA team unchanged), and takes his
// owner's next open pick. Failed, with the savepoint rolled back, when it could
// not run (after its message: this season's player database's, or "Error in
// Utility_Functions.Convert_Rosters"; silently, with the file and the folder
// said in Rosters_Why, when last season's player database is missing or
// cannot be read); players it could not place are counted in Left_Behind and
// the first of them named in Left_Names with the reason ("Name (not in the
// <year> player database)", "(no player of that NBA identifier, name and team
// this season)", "(no roster slot)", ...), every rostered player counted when
// it failed. Each table is read once, so that the time grows with the rows,
// not with their square; of last season's player database only the rostered
// players are read, so that what is held grows with the rosters, however
// many players that database holds.
Outcome Convert_Rosters(League_Conversion &conversion);

// A player carried into the new league: his number in this season's player
// database, his owner, and what he keeps of his old roster row.
struct Carried_Player {
    int64_t Index = 0;
    int64_t Owner = 0;
    int64_t Slot = 0;
    float Salary = 0.0f;
    int64_t Keeper = 0;
    int64_t Contract = 0;
    int64_t Pick = 0; // below 0: the next of the new league
};
// Writes the player into his owner's next open pick (value, inflation and
// flag cleared); Failed, silently, when the owner has none or the salary is
// no amount (below zero, or too large for the roster's figure); otherwise
// what Add_To_Roster_Table answers (it shows its own message).
Outcome Place_Player(Db::Database &target, const Carried_Player &player);

// The overall number of the owner's next open pick in the league on `db`: the
// first not marked to be skipped, else the first skipped one; 0 when he has
// none.
int64_t Get_Team_Next_Overall(Db::Database &db, int64_t owner);

// The categories a converted league ends with must load: at most as many
// counted as the valuation holds, and every formula one the formula check
// accepts. Otherwise shows why and throws Conversion_Refused.
void Check_Converted_Categories(Db::Database &target);

// A player name as both sides of a name match compare it.
QString Player_Name_Key(const QString &name);

// The players of a player database by name (Player_Name_Key), each name's
// rows in the database's order, with their NBA team of that season.
struct Named_Player {
    int64_t Index = 0;
    int64_t Team = 0;
};
QHash<QString, QVector<Named_Player>> Players_By_Name(Db::Database &players, int64_t year);

// Makes the conversion's scratch folder in the season's "Scratch" folder and
// takes its lock; false when either cannot be had.
bool Make_Conversion_Scratch(League_Conversion &conversion);

// Removes what killed conversions left in the season's "Scratch" folder:
// each of their scratch folders that no running conversion holds, taking its
// lock first and removing, while holding it, the files a conversion makes
// there (the copies of last season's files, the unfinished new league, their
// SQLite journals and the lock file of earlier versions), then the folder
// when nothing else is in it. Nothing else is touched; last season's folder
// never. Answers how many folders went. Run at start-up.
int Remove_Conversion_Leftovers();

// Last season's data folder and the files in it.
QString Last_Season_Folder();
QString Last_Season_League_Path(const QString &name);
QString Last_Season_Player_Database_Path();

} // namespace Utility_Functions
