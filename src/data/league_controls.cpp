/*
 * Keeps one unowned port pointer for League_Window to hand out, null until installed.
 */
#include "data/league_controls.h"

namespace Setup_Module {

namespace {
League_Controls *installed = nullptr;
}

void Install_League_Controls(League_Controls *controls)
{
    installed = controls;
}

League_Controls *League_Window()
{
    return installed;
}

} // namespace Setup_Module
