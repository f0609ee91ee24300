/*
 * Passes the budget panel's changes on to Budget_Plan and turns a failed outcome or an exception
 * into a message, so callers get neither a result nor an exception from the write.
 */
#include "controls/list_box_budget.h"

#include "app/message_service.h"
#include "engine/budget_plan.h"

#include <functional>

namespace {

void Write(const char *routine, const std::function<Outcome()> &write)
{
    const QString where = QStringLiteral("ListBoxBudget.") + QLatin1String(routine);
    try {
        // Only Outcome::Failed is reported here; any other outcome passes in silence.
        if (write() == Outcome::Failed)
            Messages::DB_Error(where);
    } catch (...) {
        Messages::Error(where);
    }
}

} // namespace

void ListBoxBudget::Add_Player(int64_t player, int64_t slot)
{
    Write("Add_Player", [&] { return Budget_Plan::Add_Player(player, slot); });
}

void ListBoxBudget::Remove_Player(int64_t player, int64_t slot)
{
    Write("Remove_Player", [&] { return Budget_Plan::Remove_Player(player, slot); });
}

void ListBoxBudget::Change_Bid(int64_t slot, double bid)
{
    Write("Change_Bid", [&] { return Budget_Plan::Change_Bid(slot, bid); });
}
