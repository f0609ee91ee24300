#pragma once

#include "app/dialog_port.h"

// The program's modal pickers as the core and the screens reach them: one
// implementation of Dialogs::Pickers, installed in main.cpp, that shows each
// picker's dialog window. The pick-entry pop-ups open beside the pointer (the
// keyboard pick entry beside the cheat sheet's cursor) and answer what the
// user chose, or nothing when he left without a choice. A dialog added later
// gets its override here.
class Quellix_Pickers final : public Dialogs::Pickers {
public:
    std::optional<int64_t> Roster_Status(int64_t player) override;
    std::optional<float> Salary(int64_t player) override;
    std::optional<Dialogs::Salary_Contract>
    Salary_And_Contract(const Dialogs::Terms_Request &request) override;
    std::optional<int64_t> Owner(const QString &title) override;
    bool Undraft(const QString &playerName) override;
    std::optional<int64_t> Contract() override;
    std::optional<int64_t> Pool() override;
    void Player_Flags(int64_t player) override;
    std::optional<Dialogs::Team_Salary> Keyboard_Pick() override;
    bool New_League(NewLeagueClass &answers) override;
    QString Rename_League(const QString &name) override;
    std::optional<Dialogs::Found_Player> Locate_Draft() override;
    std::optional<Dialogs::New_Player_Answers> New_Player() override;
    std::optional<int64_t> Hand() override;
    void Edit_Player_Text(Dialogs::Player_Text which, int64_t player) override;
    void Player_Notes(int64_t player) override;
    void Tiers(int64_t view) override;
    std::optional<double> Category_Goal(const Dialogs::Goal_Request &request) override;
};
