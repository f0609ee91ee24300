/*
 * Binds the dialogs' host interface to one main form, held by reference, so dialogs need not
 * include the form's own header.
 */
#pragma once

#include "dialogs/dialog_host.h"

class Main_Form;

// The main window as its dialogs reach it.
class Main_Form_Dialog_Host final : public Dialogs::Host {
public:
    explicit Main_Form_Dialog_Host(Main_Form &form) : form_(form) {}

    QWidget *Window() override;
    QWidget *Content() override;
    QWidget *Pane(const QString &name, int index) override;
    void Update_Status_Bar() override;
    void Roster_Post_Budget_Info() override;
    void Init_Draft_Needs_Grid() override;

private:
    // Not owned; the form must outlive this host.
    Main_Form &form_;
};
