/*
 * Supplies the texts, slot ranges and actions for buttons that clear rosters or set a status
 * across the whole league. A button's index selects its text and its rows, and the same index must
 * be used for both. Ranges come from the open league's slot groups, so they follow its roster
 * layout. The changes report an Outcome, and refreshing the money figures is a separate step.
 */
#include "engine/roster_bulk_changes.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/budget.h"
#include "engine/engine_support.h"
#include "engine/inflation.h"
#include "engine/roster_maintenance.h"

namespace Roster_Bulk_Changes {

namespace {

// Runs from the start of one group to the end of another, which covers the groups between them
// only while they lie in ascending slot order. Groups 0 to 7 are active, 8 is bench and 9 is
// reserve.
Slot_Range Groups(size_t first, size_t last)
{
    const LeagueClass &league = Engine_Support::League();
    return {league.Roster_Start[first], league.Roster_End[last]};
}

} // namespace

Slot_Range All_Slots()
{
    return Groups(0, 9);
}

Slot_Range Active_Slots()
{
    return Groups(0, 7);
}

Slot_Range Bench_Slots()
{
    return Groups(8, 8);
}

Slot_Range Reserve_Slots()
{
    return Groups(9, 9);
}

Clear_Button Clear_Of(int index)
{
    static const char *const texts[Clear_Count][2] = {
        {"All Players", "Clear all League Rosters?"}, {"Active", "Clear all ACTIVE Players?"},
        {"Bench", "Clear all BENCH Players?"},        {"Reserves", "Clear all RESERVE Players?"},
        {"Unfrozen", "Clear all UNFREEZE Players?"},  {"Non-Keepers", "Clear all ACTIVE except Keepers?"},
    };
    if (index < 0 || index >= Clear_Count)
        return {};
    return {QString::fromLatin1(texts[index][0]), QString::fromLatin1(texts[index][1])};
}

Slot_Range Clear_Rows(int index)
{
    switch (index) {
    case 1:
    case 5:
        return Active_Slots();
    case 2:
        return Bench_Slots();
    case 3:
        return Reserve_Slots();
    default:
        return All_Slots();
    }
}

Outcome Clear(int index)
{
    switch (index) {
    // Buttons 4 and 5 choose players by more than their slot, so they have clearing functions of
    // their own.
    case 4:
        return Utility_Functions::Clear_League_Unfreeze();
    case 5: {
        const Slot_Range r = Active_Slots();
        return Utility_Functions::Clear_League_Except_Keepers(r.First, r.Last);
    }
    default: {
        // Clear_Rows answers all slots for 0 and for any index it does not name, so callers must
        // pass only a button's index.
        const Slot_Range r = Clear_Rows(index);
        return Utility_Functions::Clear_League_Rosters(r.First, r.Last);
    }
    }
}

Status_Button Status_Of(int index)
{
    switch (index) {
    case 0:
        return {QStringLiteral("Active Slots > Keeper"),
                QStringLiteral("Set Status of ACTIVE Players to Keeper?"), 1};
    case 1:
        return {QStringLiteral("Bench Slots > Bench"), QStringLiteral("Set Status of BENCH Players to Bench"),
                5};
    case 2:
        return {QStringLiteral("Bench > Bench Paid"),
                QStringLiteral("Set Status of BENCH Players to Bench Paid?"), 6};
    case 3:
        return {QStringLiteral("Reserve Slots > Reserve"),
                QStringLiteral("Set Status of RESERVE Players to Reserve"), 7};
    default:
        return {};
    }
}

Slot_Range Status_Rows(int index)
{
    switch (index) {
    case 0:
        return Active_Slots();
    case 3:
        return Reserve_Slots();
    // Buttons 1 and 2 work on the same bench rows and differ only in the status they set, 5 or 6.
    default:
        return Bench_Slots();
    }
}

Outcome Update_Status(int64_t status, int64_t first, int64_t last)
{
    // Both slot bounds are included, and no owner is named, so the rows of every team in that
    // range change.
    if (!Engine_Support::DB().Execute(
            QStringLiteral("UPDATE Rosters SET Keeper = ? WHERE Slot >= ? AND Slot <= ?"),
            {qint64(status), qint64(first), qint64(last)})) {
        Messages::DB_Error(QStringLiteral("Options_Roster.Update_Status"));
        return Outcome::Failed;
    }
    return Outcome::Done;
}

// Nothing in these functions calls this, so a caller that wants fresh figures after a change runs
// it afterwards.
void Recalculate_Money()
{
    Value_Module::Calculate_Inflation(Global_Module::Current_Year);
    Value_Module::Calculate_Inflated_Values(Global_Module::Current_Year);
    Value_Module::Get_Budget_Info();
}

} // namespace Roster_Bulk_Changes
