#include "engine/league_opening.h"

#include "app/global_module.h"
#include "data/durability.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "engine/budget.h"
#include "engine/position_eligibility.h"
#include "engine/value_module.h"

namespace Setup_Module {

bool Load_And_Value_League(const QString &name, const Load_Progress &progress)
{
    const auto report = [&progress](int64_t value) {
        if (progress)
            progress(value);
    };
    if (!Succeeded(Open_League(name)))
        return false;
    report(10);
    Global_Module::Calc_Position_Eligibility();
    report(20);
    // Newest season first.
    for (int64_t n = 5; n >= 1; --n) {
        Value_Module::Calculate_Player_Values(Global_Module::Current_Year + n - 5);
        report(20 + 16 * (6 - n));
    }
    Value_Module::Get_Budget_Info();
    // The seasons just written leave the WAL files long: emptied now, before
    // the first pick.
    Durability::Checkpoint(Shared_Connection());
    return true;
}

} // namespace Setup_Module
