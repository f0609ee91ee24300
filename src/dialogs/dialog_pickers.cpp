/*
 * Passes the port's goal request on to the goal dialog.
 */
#include "dialogs/dialog_pickers.h"

#include "dialogs/category_goal.h"

std::optional<double> Dialog_Pickers::Category_Goal(const Dialogs::Goal_Request &request)
{
    // The leading :: is needed: inside this member, plain Category_Goal names the method itself.
    return ::Category_Goal::Ask(request);
}
