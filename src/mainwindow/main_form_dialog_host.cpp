/*
 * Hands each call a dialog makes on its host to the main form or to a screen's static routine,
 * keeping no state beyond the form reference.
 */
#include "mainwindow/main_form_dialog_host.h"

#include "mainwindow/main_form.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/setup_module_controls.h"

QWidget *Main_Form_Dialog_Host::Window()
{
    return &form_;
}

QWidget *Main_Form_Dialog_Host::Content()
{
    return form_.Content();
}

QWidget *Main_Form_Dialog_Host::Pane(const QString &name, int index)
{
    // Layout::No_Index marks a control that stands alone; another index picks one member of a
    // control array.
    return index == Layout::No_Index ? form_.Control(name) : form_.Control(name, index);
}

void Main_Form_Dialog_Host::Update_Status_Bar()
{
    form_.Update_Status_Bar();
}

void Main_Form_Dialog_Host::Roster_Post_Budget_Info()
{
    Rosters_Screen::Roster_Post_Budget_Info();
}

void Main_Form_Dialog_Host::Init_Draft_Needs_Grid()
{
    Setup_Module::Init_Draft_Needs_Grid();
}
