/*
 * Answers Control+N on a grid of players: the selected row's tag is read as the player number,
 * kept in MasterIndex and passed to the news editor through the dialog port. Afterwards the erased
 * area is repainted, the row refreshed and the focus returned.
 */
#include "mainwindow/tools/maintenance_keys.h"

#include "app/dialog_port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_trans_editor.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/main_form.h"

namespace Maintenance_Keys {

bool Trans_Edit_Grid_KeyDown(ListBox &grid)
{
    if (!(grid.KeyModifiers() & Qt::ControlModifier) || grid.KeyCode() != Qt::Key_N)
        return false;
    const int row = grid.ListIndex();
    // Without a selected row the answer is still true, as it is after an edit.
    if (row < 0)
        return true;
    Variables_Module::Program_Settings->MasterIndex = grid.RowTag(row).toLongLong();
    Ports::Get<Dialogs::Pickers>().Edit_Player_Text(Dialogs::Player_Text::News,
                                                    Variables_Module::Program_Settings->MasterIndex);
    if (Main_Form::Exists())
        Draft_Screen::Repaint_Erased_Area(*Main_Form::Instance());
    // For any other kind of ListBox the cast gives null and the row refresh is skipped.
    if (auto *editor = qobject_cast<ListBoxTransEditor *>(&grid))
        editor->Update_One_Row(row);
    grid.setFocus();
    return true;
}

Screen_Handlers Handlers()
{
    return {{QStringLiteral("Trans_Edit_Grid_KeyDown"),
             Layout::Answer(QString(), [](Layout::Event &e) { return Trans_Edit_Grid_KeyDown(*e.As<ListBox>()); })}};
}

} // namespace Maintenance_Keys
