/*
 * Writes one league setting at a time to the Settings table. The type of the value picks the
 * overload, and with it the list of column names that are accepted; both overloads then go through
 * Save, which checks the name, builds the UPDATE and turns the result into an Outcome. A switch's
 * name passed with an integer value is therefore refused, and the other way round. Only the
 * database is written: the fields of the loaded league object are not touched here.
 */
#include "engine/league_setting_writers.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "engine/engine_support.h"

#include <QtCore/QStringList>

namespace Global_Module {

namespace {

// The names are spliced into the statement, so they come from these lists only.
const QStringList &Switch_Columns()
{
    // Built at the first call and kept, so the reference returned stays valid. A new switch can be
    // saved only once its column is listed here.
    static const QStringList names = {QStringLiteral("Draft_Log_Toggle"),
                                      QStringLiteral("Draft_Show_12_Man"),
                                      QStringLiteral("Draft_Show_FA"),
                                      QStringLiteral("Draft_Show_DL"),
                                      QStringLiteral("Draft_Show_AAA"),
                                      QStringLiteral("Draft_Show_Tiers"),
                                      QStringLiteral("Draft_Show_NBA"),
                                      QStringLiteral("Draft_Show_Mult_Pos"),
                                      QStringLiteral("Draft_Show_Flag_Hotkeys"),
                                      QStringLiteral("Draft_Show_Drafted"),
                                      QStringLiteral("Draft_After_Pick"),
                                      QStringLiteral("Draft_Allow_Keyboard"),
                                      QStringLiteral("Draft_Alpha_Sort"),
                                      QStringLiteral("Draft_Show_DL_Flags"),
                                      QStringLiteral("Draft_Show_AAA_Flags"),
                                      QStringLiteral("Extra_Integer_1"),
                                      QStringLiteral("Roster_Show_AAA_Flags"),
                                      QStringLiteral("Roster_Show_Positions"),
                                      QStringLiteral("Roster_Grid_Spacing"),
                                      QStringLiteral("Roster_Show_DL_Flags"),
                                      QStringLiteral("Position_Scarcity_Flag"),
                                      QStringLiteral("Use_IPOS"),
                                      QStringLiteral("Use_XPOS1"),
                                      QStringLiteral("Use_XPOS2"),
                                      QStringLiteral("Use_XPOS3"),
                                      QStringLiteral("Use_XPOS4"),
                                      QStringLiteral("Bid_Increment_Round")};
    return names;
}

const QStringList &Integer_Columns()
{
    // Being listed vouches for the name only; the value is written as the caller passed it, with
    // no range check.
    static const QStringList names = {QStringLiteral("Trade1"),
                                      QStringLiteral("Trade2"),
                                      QStringLiteral("Valuation_Method"),
                                      QStringLiteral("SAS_Factor"),
                                      QStringLiteral("Inflation_Method"),
                                      QStringLiteral("Inflation_Lock_Rate"),
                                      QStringLiteral("Target_Team"),
                                      QStringLiteral("Draft_Type"),
                                      QStringLiteral("Bid_Minimum_Flag"),
                                      QStringLiteral("Bid_Increment_Flag"),
                                      QStringLiteral("Bid_Display_Dollars_Flag"),
                                      QStringLiteral("Bid_Display_Cents_Flag"),
                                      QStringLiteral("Salary_Window"),
                                      QStringLiteral("Roster_Salary_Option")};
    return names;
}

Outcome Save(const QStringList &allowed, const QString &name, int64_t value)
{
    const QString where = QStringLiteral("Global_Module.Save_League_Setting");
    const auto work = [&] {
        Db::Database &db = Engine_Support::DB();
        // The order matters: an unlisted name stops the test before any SQL is built, and ends in
        // the same message and result as a statement the database refuses. The match is
        // case-sensitive, so "use_ipos" is not accepted. There is no WHERE, so the statement sets
        // the column in every row of Settings. Use_IPOS switched on becomes UPDATE Settings SET
        // Use_IPOS = (1).
        if (allowed.contains(name) && db.Execute(QStringLiteral("UPDATE Settings SET ") + name +
                                                 QStringLiteral(" = ") + Engine_Support::N(value)))
            return Outcome::Done;
        Messages::DB_Error(where);
        return Outcome::Failed;
    };
    // DB() throws when no league is loaded. It is called inside work so that the exception arises
    // under the guard, with Failed as the fallback result.
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace

Outcome Save_League_Setting(const QString &name, bool on)
{
    return Save(Switch_Columns(), name, on ? 1 : 0);
}

Outcome Save_League_Setting(const QString &name, int64_t value)
{
    // A plain int converts equally well to bool and to int64_t, so between these two overloads it
    // is ambiguous: callers pass an int64_t.
    return Save(Integer_Columns(), name, value);
}

} // namespace Global_Module
