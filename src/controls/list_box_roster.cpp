/*
 * Turns a press on a player's cell into a pop-up, a database write and a repaint.
 * PerformRosterAction works out whether the press fell on the money area, then asks one of the
 * replaceable pickers in Roster_Events. It relies on state set before the call: MyRow, MyCol and
 * DragIndexStart, and on the erase rectangle in Variables_Module. After a successful write the
 * cell is changed in place, and Refresh_After_Change recomputes the money figures before it
 * signals the owner. Failures below it may simply throw, because its catch block reports them.
 */
#include "controls/list_box_roster.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/grid_queries.h"
#include "engine/budget.h"
#include "engine/engine_support.h"
#include "engine/inflation.h"
#include "engine/roster_rows.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <stdexcept>

namespace {

// QString::number ignores the user's locale, so the decimal sign is a point in the value handed to
// the database: 12.5 becomes "12.5", never "12,5". Its default format keeps six significant
// digits.
QString Decimal_Text(float value)
{
    return QString::number(double(value));
}

} // namespace

ListBoxRoster::ListBoxRoster(QWidget *parent) : ListBox(parent)
{
    // The port is looked up inside each lambda, when a picker is opened, so it need not be filled
    // yet when the grid is constructed.
    Roster_Events.Select_Status_Window = [](int64_t player) {
        return Ports::Get<Dialogs::Pickers>().Roster_Status(player);
    };
    Roster_Events.Select_Salary_Window = [](int64_t player) {
        return Ports::Get<Dialogs::Pickers>().Salary(player);
    };
    Roster_Events.Select_Salary_Contract = [](const Dialogs::Terms_Request &request) {
        return Ports::Get<Dialogs::Pickers>().Salary_And_Contract(request);
    };
}

void ListBoxRoster::Repaint_Erased_Area(QWidget *target)
{
    if (!target)
        return;
    // The pop-ups report their rectangle on the screen.
    const QPoint topLeft =
        target->mapFromGlobal(QPoint(int(Variables_Module::EraseX), int(Variables_Module::EraseY)));
    // update() only queues the repaint, clipped to the area the pop-up had covered; the rest of
    // the target is left alone.
    target->update(QRect(topLeft, QSize(int(Variables_Module::EraseW), int(Variables_Module::EraseH))));
}

void ListBoxRoster::Refresh_After_Change()
{
    // The order matters: the inflated values build on the inflation, and the signal comes last so
    // that a connected owner reads finished figures.
    Value_Module::Calculate_Inflation(Global_Module::Current_Year);
    Value_Module::Calculate_Inflated_Values(Global_Module::Current_Year);
    Value_Module::Get_Budget_Info();
    Q_EMIT Roster_Changed();
}

namespace {

// An owner may have replaced a picker with an empty function. That becomes an exception here,
// which PerformRosterAction reports, instead of a call into nothing.
template <typename Picker, typename... Args> auto Ask(const Picker &picker, Args &&...args)
{
    if (!picker)
        throw std::runtime_error("no picker");
    return picker(std::forward<Args>(args)...);
}

} // namespace

bool ListBoxRoster::PerformRosterAction(int64_t x, int64_t, int64_t row, int64_t column)
{
    try {
        LeagueClass &league = Engine_Support::League();
        const int r = int(row);
        const int c = int(column);
        // Team columns come in pairs of a zero-width option column and a name column, so MyCol / 2
        // - 1 is the number of name columns to the left. With a label column of 100, name columns
        // of 120 and MyCol 4, left is 100 + 1 * 120 = 220. All name columns are taken to be as
        // wide as column 2.
        const int64_t left = WidthActual(0) + (MyCol / 2 - 1) * WidthActual(2);
        const int64_t right = left + intValueColWidth + 6;
        // The column edges are measured from the start of the grid's content, so the scroll offset
        // is added to the pointer position before comparing.
        const int64_t at = x + ScrollPositionX();
        const bool onMoney = left <= at && at <= right;

        if (!onMoney) {
            const std::optional<int64_t> status = Ask(Roster_Events.Select_Status_Window, DragIndexStart);
            Repaint_Erased_Area(viewport());
            // An empty answer (picker closed) equals neither -1 nor a value from 0 to 10, so it
            // passes both branches and changes no entry.
            if (status == -1) {
                // The key has to be read before the tags are cleared below. The cells are emptied
                // only once the delete has gone through, so a refused one leaves the grid as it
                // was.
                const int64_t player = CellTag(int(MyRow), int(MyCol)).toLongLong();
                if (DB_Functions::Delete_Player_Roster_File(player) == Outcome::Failed)
                    return false;
                SetCell(int(MyRow), int(MyCol), QString());
                SetCell(int(MyRow), int(MyCol - 1), QString());
                SetCellTag(int(MyRow), int(MyCol), QVariant());
                SetCellTag(int(MyRow), int(MyCol - 1), QVariant());
                Q_EMIT Player_Removed();
            } else if (status && *status >= 0 && *status <= 10) {
                if (DB_Functions::Roster_Update_Table(DragIndexStart, QStringLiteral("Keeper"),
                                                      QString::number(*status)) == Outcome::Failed)
                    return false;
                // The status lives in the tag of the option column, one to the left of the name
                // column passed in. The tag is checked first because element 0 is overwritten
                // below.
                const QVariant tag = CellTag(r, c - 1);
                if (!tag.canConvert<ListBoxIntegerArray>() || tag.value<ListBoxIntegerArray>().isEmpty())
                    throw std::runtime_error("roster cell tag holds no integer array");
                ListBoxIntegerArray info = tag.value<ListBoxIntegerArray>();
                info[0] = *status;
                // RosterInfo has a fixed size; where the tag's array is shorter, the remaining
                // elements are set to 0 so that nothing of an earlier player stays behind.
                for (size_t i = 0; i < Variables_Module::RosterInfo.size(); ++i)
                    Variables_Module::RosterInfo[i] = qsizetype(i) < info.size() ? info[qsizetype(i)] : 0;
                // info is a copy taken out of the QVariant, so the new status reaches the cell
                // only by storing the array again.
                SetCellTag(r, c - 1, QVariant::fromValue(info));
                InvalidateCell(r, c);
            }
            // Also reached when the picker was closed without a choice; a refused write has
            // already returned.
            Refresh_After_Change();
            return false;
        }

        if (league.Roster_Salary_Option == 0) {
            const std::optional<float> salary = Ask(Roster_Events.Select_Salary_Window, DragIndexStart);
            Repaint_Erased_Area(window());
            // Zero is a valid salary. An empty answer, or -1 and below, leaves the row untouched.
            if (salary && *salary > -1.0f) {
                if (DB_Functions::Roster_Update_Table(DragIndexStart, QStringLiteral("Salary"),
                                                      Decimal_Text(*salary)) == Outcome::Failed)
                    return false;
                // The money text belongs to the option column c - 1, which has no width of its
                // own, so it is the name cell that gets invalidated.
                SetCell(r, c - 1, List_Box_Common::Format_Number(*salary, league.Bid_Format));
                InvalidateCell(int(MyRow), int(MyCol));
                Refresh();
                Refresh_After_Change();
            }
            return false;
        }

        if (league.Roster_Salary_Option == 4) {
            Db::Database &db = Engine_Support::DB();
            Grid_Queries::Roster_Salary_Contract current;
            if (Grid_Queries::Read_Roster_Salary_Contract(db, DragIndexStart, current) == Outcome::Failed)
                throw std::runtime_error("roster row could not be read");
            // The row's present salary and contract go into the request, so the picker knows the
            // terms it is changing.
            const Dialogs::Terms_Request request{
                DragIndexStart, current.PlayerName, {float(current.Salary), current.Contract}};
            const std::optional<Dialogs::Salary_Contract> terms =
                Ask(Roster_Events.Select_Salary_Contract, request);
            Repaint_Erased_Area(window());
            // A salary is kept even when no contract was chosen, and a contract
            // without a new salary; the row keeps what was not chosen.
            const bool newSalary = terms && terms->Salary > -0.1f;
            // Contract numbers count from 1 here, so 0 means none was chosen. A closed picker
            // makes both flags false and the whole block is skipped.
            const bool newContract = terms && terms->Contract >= 1;
            if (newSalary || newContract) {
                // The value not chosen is filled from the row just read, since the cell text below
                // needs both. With a current salary of 12, contract 2 and only contract 3 chosen,
                // the text is built from 12 and 3 while just the contract is written.
                const float salary = newSalary ? terms->Salary : float(current.Salary);
                const int64_t contract = newContract ? terms->Contract : current.Contract;
                // The salary and the contract are one change: a refused write
                // (which shows its own message) keeps neither, and nothing is
                // shown as changed.
                const bool written =
                    Db::Run_In_Transaction(db, QStringLiteral("ListBoxRoster.PerformRosterAction"), [&] {
                        if (newSalary &&
                            DB_Functions::Roster_Update_Table(DragIndexStart, QStringLiteral("Salary"),
                                                              Decimal_Text(salary)) == Outcome::Failed)
                            throw Db::Failure_Shown();
                        if (newContract &&
                            DB_Functions::Roster_Update_Table(DragIndexStart, QStringLiteral("Contract"),
                                                              QString::number(contract)) == Outcome::Failed)
                            throw Db::Failure_Shown();
                        return true;
                    });
                // Nothing on screen has been touched yet, so leaving here keeps the grid in step
                // with the rolled-back database.
                if (!written)
                    return false;
                SetCell(r, c - 1,
                        List_Box_Common::Format_Number(salary, league.Bid_Format) +
                            league.Contracts.at(size_t(contract)));
                InvalidateCell(int(MyRow), int(MyCol));
                Refresh();
                Refresh_After_Change();
            }
        }
        return false;
    } catch (...) {
        // Exceptions stop here and do not travel on into the event handling that called this
        // method.
        Messages::Error(QStringLiteral("ListBoxRoster.PerformRosterAction"));
        return false;
    }
}
