#pragma once

#include "app/dialog_port.h"

// The program's own modal pickers, installed by main(): each answer of the
// port that has a window of its own opens it over the active window.
class Quellix_Pickers final : public Dialogs::Pickers {
public:
    std::optional<Dialogs::New_Player_Answers> New_Player() override;
    std::optional<int64_t> Hand() override;
};
