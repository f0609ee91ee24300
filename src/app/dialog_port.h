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
struct Goal_Request {
    int64_t Category = 0; // position 1..16 of the counted categories
    int64_t Cat_Index = 0;
    QString Description;
    double Current_Goal = 0.0;
};

class Pickers {
public:
    virtual ~Pickers() = default;

    // The roster-status pop-up of a rostered player: a status 0..10, or -1 to
    // take him off the roster.
    virtual std::optional<int64_t> Roster_Status(int64_t /*player*/) { return std::nullopt; }
    // The salary pop-up of a rostered player.
    virtual std::optional<float> Salary(int64_t /*player*/) { return std::nullopt; }
    // The salary-and-contract pop-up.
    virtual std::optional<Salary_Contract> Salary_And_Contract(const Terms_Request &) { return std::nullopt; }
    // The category-goal dialog: the goal as typed (a percentage category's goal
    // in percent).
    virtual std::optional<double> Category_Goal(const Goal_Request &) { return std::nullopt; }
    // The new-league wizard: true with the answers filled in, false when cancelled.
    virtual bool New_League(NewLeagueClass & /*answers*/) { return false; }
    // The rename dialog, offering a league's name: the name typed, trimmed;
    // empty when cancelled.
    virtual QString Rename_League(const QString & /*name*/) { return QString(); }
};

} // namespace Dialogs
