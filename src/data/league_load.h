#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <stdexcept>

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

// Marks in Players.LP exactly the players of the league's LP_List, in one
// transaction.
void Setup_LP_List();

// Copies the league's stored settings into League_Info, derives the values
// that depend on them and shows them in the main window's controls. Needs the
// league attached and League_Info.Initializing set. A failure ends the load
// with one message by its kind; the fields set before it keep their new values.
// True when the whole load ran.
bool Setup_League();

// Copies the counted rows of Stat_Categories into BCAT positions 1..n in
// CatIndex order and returns n. Shows nothing: a failure passes to the caller.
int64_t Categories_to_League_Stats();

// The league database's share of opening a league: checks the league's file,
// sets League_Info.Initializing and League_Name, builds the shared connection
// with the file attached, marks the always-pooled players, tells the user when
// the current season still holds the shipped statistics and loads the
// settings. A file that is no usable league is refused with a message before
// anything changes. Initializing stays set: the caller clears it once it has
// valued the players and refreshed its screens.
bool Open_League(const QString &name);

} // namespace Setup_Module
