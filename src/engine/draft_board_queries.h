#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <optional>

// What the draft screen's player board asks of the league and the player
// database: the one statement behind each of its three views, the flag letters
// a row shows beside the player's name, and the price of a pick nobody typed.
// Statements hold only numbers and the program's own texts; every setting
// comes from the shared League_Info and the draft screen's flag selection.
namespace Draft_Board_Queries {

// The statement of the value view: the players of the league's pool, with the
// shooting, points and rebounds figures its last columns show,
// ordered by the sort key: 1 name, 2 NBA team, 3 lead position, 4 age,
// 5 status (descending), 6 ADP, anything else value (descending).
QString Value_View_Statement(int64_t sortKey);
// The top-500 view: every player on an NBA team or a free agent, whatever the
// league's pool, ordered by the same sort keys.
QString All_View_Statement(int64_t sortKey);
// The statistics view of the position group Position_Draft_Flag, ordered by
// name or by value as League_Info.Draft_Alpha_Sort says.
QString Stat_View_Statement();

// The ORDER BY column and direction of a sort key, as "MyValue DESC".
QString Order_By(int64_t sortKey, int64_t season);
// The money expression of a statistics column ("Value" or "Inflated"), brought
// to the nearest bid increment when League_Info.Bid_Increment_Round is on.
QString Money_Expression(const QString &column);

// The A-F and G-J letters a row shows of a player's letters (his flags and his
// status letter): the letters of each mask, in the mask's order, that the
// player carries, whatever their case. The stored text is only searched,
// never used as a pattern, so any character in it is harmless.
struct Display_Flags {
    QString AF;
    QString GJ;
};
Display_Flags Make_Display_Flags(const QString &letters, const QString &maskAF, const QString &maskGJ);
// The status letter among a player's flags: "L" for status 1, "K" for 2 and 3,
// "M" for 4, empty for the rest.
QString Status_Letter(int64_t status);
// A player's name, status and flags as the databases hold them: his flags
// in the player database, then his flags of the open league.
struct Stored_Player {
    QString Name;
    int64_t Status = 0;
    QString Flags;
};
// Nothing when the player cannot be read; shows no message.
std::optional<Stored_Player> Read_Stored_Player(int64_t player);

// "KL" when the league shows the DL letters, then "M" when it shows the AAA one.
QString Extra_Status_Letters();

// The price of a new pick when nobody types one (the board's and the cheat
// sheet's pick entries): by the draft type, the default salary of the slot's
// roster phase (auction; 0 outside the three phases), the player's fixed
// salary (fixed salary game; 99 when he has none) or the target team's money
// per open slot (pick drafts). -1 asks the user. A lookup that fails shows its
// message and gives no price, so no pick is ever made at a price an error chose.
std::optional<float> Get_Default_Salary(int64_t slot, int64_t player);

// True for a price of -1 (within a thousandth), which asks the user.
bool Asks_For_Salary(float salary);
// True for a price the draft accepts: 0 or more.
bool Is_Salary_Chosen(float salary);
// True when a price was given with the pick (-50 or more); the cleared
// selection's -99 asks for the slot's default.
bool Is_Price_Typed(float salary);

} // namespace Draft_Board_Queries
