/*
 * Ties the control name btnCommish_Action to a handler that looks up the Main_Form_Screens port
 * and shows the commissioner window.
 */
#include "mainwindow/board/commissioner_board_openers.h"

#include "app/port.h"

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

} // namespace Commissioner_Board_Openers
