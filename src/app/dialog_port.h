#pragma once

#include "app/port.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>

class NewLeagueClass;

// The modal pickers the screens open, as a port (Ports::Registration<
// Dialogs::Pickers>): the interface installs its dialogs, tests install
// scripted answers (tests/support/test_support.h). Each picker answers what
// the user chose, or nothing when it was closed without a choice; with nothing
// installed every picker is closed at once. A picker that covers part of the
// window leaves that area in Variables_Module::EraseX .. EraseH.
namespace Dialogs {

struct Salary_Contract {
    float Salary = 0.0f;
    int64_t Contract = 0;
};

// What the salary-and-contract picker shows: the player and his current terms.
struct Terms_Request {
    int64_t Player = 0;
    QString Player_Name;
    Salary_Contract Current;
};

// What the category-goal dialog shows.
// A pick entered at the keyboard: the team and the price, or the pick drafts'
// confirmation ("OK" gives the league's average price of an active spot).
struct Team_Salary {
    int64_t Team = 0;
    float Salary = 0.0f;
};

struct Goal_Request {
    int64_t Category = 0; // position 1..16 of the counted categories
    int64_t Cat_Index = 0;
    QString Description;
    double Current_Goal = 0.0;
};

// The new-player dialog's answers as its "Add Player" button leaves them.
struct New_Player_Answers {
    QString First_Name;
    QString Last_Name;
    int64_t NBA_Team = 0;       // 1 to 31; 0 when none was chosen
    int64_t Position_Index = 0; // 1 to 5: PG, SG, SF, PF, CT; 0 when none was chosen
};

// The draft screen's find-player dialog's choice: the player and the cheat
// grid's player column of his position group (0: look in every group).
struct Found_Player {
    int64_t Player = 0;
    int64_t Column = 0;
};

// The texts of a player that have an editor of their own (Players' Notes,
// News and Expert columns).
enum class Player_Text { Notes, News, Expert };

class Pickers {
public:
    virtual ~Pickers() = default;

    // The roster-status pop-up of a rostered player: a status 0..10, or -1 to
    // take him off the roster.
    virtual std::optional<int64_t> Roster_Status(int64_t /*player*/) { return std::nullopt; }
    // The salary pop-up: one of the league's bid amounts, for the player being
    // drafted or a rostered one.
    virtual std::optional<float> Salary(int64_t /*player*/) { return std::nullopt; }
    // The contract pop-up: a contract 1..10, its number in League_Info.Contracts.
    virtual std::optional<int64_t> Contract() { return std::nullopt; }
    // The salary-and-contract pop-up.
    virtual std::optional<Salary_Contract> Salary_And_Contract(const Terms_Request &) { return std::nullopt; }
    // The category-goal dialog: the goal as typed (a percentage category's goal
    // in percent).
    virtual std::optional<double> Category_Goal(const Goal_Request &) { return std::nullopt; }
    // The new-league wizard: true with the answers filled in, false when cancelled.
    virtual bool New_League(NewLeagueClass & /*answers*/) { return false; }
    // The new-player dialog: its answers, or nothing when it was cancelled or closed.
    virtual std::optional<New_Player_Answers> New_Player() { return std::nullopt; }
    // The editor of one text of a player; it stores what the user saves.
    virtual void Edit_Player_Text(Player_Text /*which*/, int64_t /*player*/) {}
    // The player detail's hand menu at the pointer: 0 "L", 1 "R", 2 "S".
    virtual std::optional<int64_t> Hand() { return std::nullopt; }

    // The team that makes a pick, titled with the player's name: a team
    // number, or 0 for a place that names no team.
    virtual std::optional<int64_t> Owner(const QString & /*title*/) { return std::nullopt; }
    // The confirmation that a drafted player leaves his team: true to undraft.
    virtual bool Undraft(const QString & /*playerName*/) { return false; }
    // The draft board's NBA team filter: a team 1..30, 33 East, 34 West,
    // 37 the league's pool, 51 every NBA team.
    virtual std::optional<int64_t> Pool() { return std::nullopt; }
    // The player's ten flags, each switched and stored as it is clicked.
    virtual void Player_Flags(int64_t /*player*/) {}
    // The notes editor of a player (his own notes, saved on request).
    virtual void Player_Notes(int64_t /*player*/) {}
    // A pick typed beside the cheat sheet's cursor.
    virtual std::optional<Team_Salary> Keyboard_Pick() { return std::nullopt; }
    // The draft screen's find-player dialog.
    virtual std::optional<Found_Player> Locate_Draft() { return std::nullopt; }
    // The rename dialog, offering a league's name: the name typed, trimmed;
    // empty when cancelled.
    virtual QString Rename_League(const QString & /*name*/) { return QString(); }
};

} // namespace Dialogs
