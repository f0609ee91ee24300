/*
 * Finds the main window's screen x for dialogs that place themselves.
 */
#include "dialogs/dialog_host.h"

namespace Dialogs {

int Main_Window_Left()
{
    QWidget *window = Main_Window().Window();
    return window ? window->x() : 0;
}

} // namespace Dialogs
