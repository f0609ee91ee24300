#include "controls/list_box_roster.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "controls/list_box_hooks.h"
#include "data/grid_queries.h"

#include <stdexcept>

namespace {

QString Decimal_Text(float value)
{
    return QString::number(double(value));
}

LeagueClass &League()
{
    if (!Global_Module::League_Info)
        throw std::runtime_error("no league object");
    return *Global_Module::League_Info;
}

} // namespace

ListBoxRoster::ListBoxRoster(QWidget *parent) : ListBox(parent) {}

void ListBoxRoster::Repaint_Erased_Area(QWidget *target)
{
    if (!target)
        return;
    // The pop-ups report their rectangle on the screen.
    const QPoint topLeft =
        target->mapFromGlobal(QPoint(int(Variables_Module::EraseX), int(Variables_Module::EraseY)));
    target->update(QRect(topLeft, QSize(int(Variables_Module::EraseW), int(Variables_Module::EraseH))));
}

void ListBoxRoster::Refresh_After_Change()
{
    using namespace Grid_Hooks;
    Call(Calculate_Inflation, "Calculate_Inflation", Global_Module::Current_Year);
    Call(Calculate_Inflated_Values, "Calculate_Inflated_Values", Global_Module::Current_Year);
    Call(Get_Budget_Info, "Get_Budget_Info");
    Call(Roster_Post_Budget_Info, "Roster_Post_Budget_Info");
    Call(Update_Status_Bar, "Update_Status_Bar");
    if (Variables_Module::Program_Settings && Variables_Module::Program_Settings->Commish_Open)
        Call(Fill_Commish_Grid, "Fill_Commish_Grid");
}

bool ListBoxRoster::PerformRosterAction(int64_t x, int64_t, int64_t row, int64_t column)
{
    using namespace Grid_Hooks;
    try {
        LeagueClass &league = League();
        const int r = int(row);
        const int c = int(column);
        const int64_t left = WidthActual(0) + (MyCol / 2 - 1) * WidthActual(2);
        const int64_t right = left + intValueColWidth + 6;
        const int64_t at = x + ScrollPositionX();
        const bool onMoney = left <= at && at <= right;

        if (!onMoney) {
            Call(Select_Status_Window, "Select_Status_Window");
            Repaint_Erased_Area(viewport());
            const int64_t status = league.Selected_Status;
            if (status == -1) {
                const int64_t player = CellTag(int(MyRow), int(MyCol)).toLongLong();
                Call(Delete_Player_Roster_File, "Delete_Player_Roster_File", player);
                SetCell(int(MyRow), int(MyCol), QString());
                SetCell(int(MyRow), int(MyCol - 1), QString());
                SetCellTag(int(MyRow), int(MyCol), QVariant());
                SetCellTag(int(MyRow), int(MyCol - 1), QVariant());
                Call(Roster_Show_Eligible_Pos, "Roster_Show_Eligible_Pos");
            } else if (status >= 0 && status <= 10) {
                Call(Roster_Update_Table, "Roster_Update_Table", DragIndexStart, QStringLiteral("Keeper"),
                     QString::number(status));
                const QVariant tag = CellTag(r, c - 1);
                if (!tag.canConvert<ListBoxIntegerArray>() || tag.value<ListBoxIntegerArray>().isEmpty())
                    throw std::runtime_error("roster cell tag holds no integer array");
                ListBoxIntegerArray info = tag.value<ListBoxIntegerArray>();
                info[0] = status;
                for (size_t i = 0; i < Variables_Module::RosterInfo.size(); ++i)
                    Variables_Module::RosterInfo[i] = qsizetype(i) < info.size() ? info[qsizetype(i)] : 0;
                SetCellTag(r, c - 1, QVariant::fromValue(info));
                InvalidateCell(r, c);
            }
            Refresh_After_Change();
            return false;
        }

        if (league.Roster_Salary_Option == 0) {
            Call(Select_Salary_Window, "Select_Salary_Window");
            Repaint_Erased_Area(window());
            if (league.Selected_Salary > -1.0f) {
                Call(Roster_Update_Table, "Roster_Update_Table", DragIndexStart, QStringLiteral("Salary"),
                     Decimal_Text(league.Selected_Salary));
                SetCell(r, c - 1, List_Box_Common::Format_Number(league.Selected_Salary, league.Bid_Format));
                InvalidateCell(int(MyRow), int(MyCol));
                Refresh();
                Refresh_After_Change();
            }
            return false;
        }

        if (league.Roster_Salary_Option == 4) {
            Db::Database *db = Variables_Module::BasketballDB.get();
            if (!db)
                throw std::runtime_error("no player database");
            Grid_Queries::Roster_Salary_Contract current;
            if (Grid_Queries::Read_Roster_Salary_Contract(*db, DragIndexStart, current) ==
                Grid_Queries::Result::Db_Error)
                throw std::runtime_error("roster row could not be read");
            league.Selected_Index = DragIndexStart;
            league.Selected_Player = current.PlayerName;
            league.Selected_Salary = float(current.Salary);
            league.Selected_Contract = current.Contract;
            Call(Select_Salary_Contract, "Select_Salary_Contract");
            Repaint_Erased_Area(window());
            if (league.Selected_Salary > -0.1f && league.Selected_Contract >= 1) {
                // The writer reports its own database error; the contract is not
                // written over a salary that was refused, nor shown as changed.
                Call(Roster_Update_Table, "Roster_Update_Table", DragIndexStart, QStringLiteral("Salary"),
                     Decimal_Text(league.Selected_Salary));
                if (!db->Error())
                    Call(Roster_Update_Table, "Roster_Update_Table", DragIndexStart,
                         QStringLiteral("Contract"), QString::number(league.Selected_Contract));
                if (!db->Error()) {
                    SetCell(r, c - 1,
                            List_Box_Common::Format_Number(league.Selected_Salary, league.Bid_Format) +
                                league.Contracts.at(size_t(league.Selected_Contract)));
                    InvalidateCell(int(MyRow), int(MyCol));
                    Refresh();
                    Refresh_After_Change();
                }
            }
            league.Selected_Index = -1;
            league.Selected_Player.clear();
            league.Selected_Salary = -1.0f;
            league.Selected_Contract = -1;
        }
        return false;
    } catch (...) {
        Messages::Error(QStringLiteral("ListBoxRoster.PerformRosterAction"));
        return false;
    }
}
