#pragma once

#include "app/dialog_port.h"

// The modal pickers of the interface, installed by the program for the
// Dialogs::Pickers port.
class Dialog_Pickers final : public Dialogs::Pickers {
public:
    std::optional<double> Category_Goal(const Dialogs::Goal_Request &request) override;
};
