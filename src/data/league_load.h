#pragma once

#include "app/outcome.h"
#include "data/league_controls.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Db {
class Database;
}
class LeagueClass;
class ValueParamClass;

// Loading a league: its always-pooled players, its stored settings into
// Global_Module::League_Info, and its counted categories into Value_Module::BCAT.
namespace Setup_Module {

// Raised by Categories_to_League_Stats when a league counts more categories
// than the valuation parameters hold; nothing has been copied then.
struct Category_Limit_Error : std::out_of_range {
    explicit Category_Limit_Error(int64_t counted);
    int64_t Counted;
};
// The message shown for a league that counts too many categories.
QString Category_Limit_Text(int64_t counted);

// Raised by Categories_to_League_Stats when a counted category's formula fails
// the formula check (Category_Expression); nothing has been copied then.
struct Category_Formula_Error : std::invalid_argument {
    Category_Formula_Error(const QString &category, const QString &formula, const QString &reason);
    QString Text; // the message shown
};

// Marks in Players.LP exactly the players of the league's LP_List, in one
// transaction. Shows "DB Error in Setup_Module.Setup_LP_List" when it is not
// kept, or "Error in Setup_Module.Setup_LP_List" for an unexpected failure
// (Failed, nothing changed).
Outcome Setup_LP_List();

// Copies the league's stored settings into League_Info and derives the values
// that depend on them; what the league screen's controls are to show of them
// goes to `shown`. Needs the league attached and League_Info.Initializing set.
// Its reads are Read_League_Tables and Read_Player_Flag_Names.
// A failure ends with one message by its kind; the fields set before it keep
// their new values (the league load then unloads the league). True when the
// whole of it ran.
bool Setup_League(League_Controls::League_Settings *shown = nullptr);

// What the league load reads of a league's own tables, on `db` (the tables
// unqualified), read strictly (League_Rows) in the load's order: the
// Defaults, Settings, Rotis_Teams, Tiers, Fudge_Factor and Positions rows,
// the Stat_Categories rows (Read_Categories) and the Roster_Flags rows, into
// `league`, `shown` and `bcat`, with the figures derived from them alone.
// Changes no shared object, so the league file check (League_Contents_Trouble)
// runs the load's own reads on objects of its own. `columns` as for
// Read_Categories. Throws what those reads throw: League_Rows::Nil_Error and
// Retype_Error, Category_Limit_Error, Category_Formula_Error.
void Read_League_Tables(Db::Database &db, LeagueClass &league, League_Controls::League_Settings &shown,
                        ValueParamClass &bcat, const QStringList *columns);
// What the league load reads of the player database (on `db`, its tables
// unqualified): the names of the player flags, the first ten rows of
// System_Flag_Names, read strictly. Throws as Read_League_Tables.
void Read_Player_Flag_Names(Db::Database &db, League_Controls::League_Settings &shown);

// The reason of a league the load refuses, as its message tells it:
// "The league "<name>" cannot be loaded: <why>."
QString Cannot_Load_Text(const QString &name, const QString &why);

// The caption of the spread factor (-40 to 40) beside its slider: "Factor:  "
// alone for 0, else followed by the sign, a blank and the digits ("Factor:  + 7").
QString Sas_Label(int64_t factor);

// The position factors of the league's Fudge_Factor rows 1 to 5 (by MyIndex),
// in percent, into elements 1 to 5 of factors; a missing row counts as 100, no
// change. Reads strictly, as the league load does (League_Rows): a failure
// passes to the caller and leaves factors as they were.
void Read_Fudge_Factors(Db::Database &db, std::array<int64_t, 6> &factors);

// The check Categories_to_League_Stats makes of the formulas, on the league
// file open on `db` (its Stat_Categories table unqualified) against the season
// table's `columns`: the message the league load shows for the first counted
// category whose formula fails, or a sentence saying the categories cannot be
// read; empty when every formula passes. Shows nothing.
QString Category_Formula_Problem(Db::Database &db, const QStringList &columns);

// Copies the counted rows of Stat_Categories into BCAT positions 1..n in
// CatIndex order, each formula checked against the current season table's
// columns, and returns n. Shows nothing: a failure passes to the caller.
int64_t Categories_to_League_Stats();
// The same on a connection and objects given: the rows of Stat_Categories
// (unqualified on `db`) read strictly into `bcat`, their count and the counted
// ones' into `league`. With `columns` each counted formula is checked against
// them (Category_Formula_Error) and kept; without, it is read as text only.
// Throws Category_Limit_Error before anything is copied, and what the strict
// reads throw.
int64_t Read_Categories(Db::Database &db, LeagueClass &league, ValueParamClass &bcat,
                        const QStringList *columns);

// A league load in progress: what its steps share.
struct League_Load {
    QString Name; // as the caller gave it
    QString Path; // the league's file, found by the first step
    League_Controls::League_Settings Shown;
};
// One step of the load: false when it failed, having shown its own message.
struct League_Load_Step {
    QString Name;
    std::function<bool(League_Load &)> Run;
};

// The core steps of a league load in their order: check the league's file
// (Check_League_File: it recovers a file left by a crash, and refuses one in
// use, damaged, read-only, not a league, out of range, or one whose rows the
// load cannot read); build the shared connection (refusing a player database
// the load cannot read, before anything is written to it) with the file
// attached as "LeagueDB"; mark the
// always-pooled players; tell the user when the current season still holds
// the shipped statistics; load the settings (Setup_League); put the league
// file in WAL journal mode with synchronous FULL, last, so that a refused file
// is never written.
std::vector<League_Load_Step> League_Load_Steps();

// Loads a league all or nothing. It starts by unloading the league in use (a
// fresh League_Info, Initializing set, Inflation_Total 1, and fresh category
// parameters), then runs the steps. When one fails, or a failure escapes one
// ("Error in Setup_Module.Open_League"), the league file is detached and no
// league is loaded: League_Info is fresh again, and the engine's writers
// refuse to run. On success (Done) League_Info.Loaded is set and the league
// screen's controls are shown the settings (League_Controls). Initializing
// stays set: the caller clears it once it has valued the players and
// refreshed its screens. Shows the one message of the step that failed, or
// "Error in Setup_Module.Open_League" (Failed).
Outcome Load_League(const QString &name, const std::vector<League_Load_Step> &steps);
// Load_League with the core steps.
Outcome Open_League(const QString &name);
// Leaves no league loaded: the league file detached, a fresh League_Info and
// fresh category parameters, and nothing derived from a league kept.
void Unload_League();
// True while a league is loaded whole.
bool League_Loaded();

} // namespace Setup_Module
