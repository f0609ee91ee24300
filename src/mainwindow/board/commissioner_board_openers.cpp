#include "mainwindow/board/commissioner_board_openers.h"

#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "dialogs/roster_info_window.h"

#include <stdexcept>

namespace Commissioner_Board_Openers {

Screen_Handlers Handlers()
{
    const QString unhandled;
    return {
        {QStringLiteral("btnCommish_Action"),
         Layout::Method(unhandled,
                        [](Layout::Event &) { Ports::Get<Main_Form_Screens>().Show_Commish_Window(); })},
    };
}

void Show_Roster_Info(int64_t player)
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    Variables_Module::Program_Settings->MasterIndex = player;
    Roster_Info_Window::Show_Modal();
}

} // namespace Commissioner_Board_Openers
