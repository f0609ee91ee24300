/*
 * Recomputes a player's season statistics after a grid edit, and serves the grid's cell menus,
 * sort directions and R12 box. Post_Process_Stats reads the season totals from the database, has
 * Derive_Stats work out the rest, writes the results into the row's cells and stores them. The
 * edited total must therefore already be in the season table, and Old_REB_Ratio must hold the DRB
 * to ORB ratio from before the edit.
 */
#include "controls/list_box_editor.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "engine/calculations.h"
#include "data/db/database.h"
#include "app/program_settings_class.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int64_t Col_MPG = 8, Col_FGP = 16, Col_FTP = 19, Col_TPP = 22, Col_PTS = 23, Col_PPG = 24,
                  Col_REB = 25, Col_DRB = 26, Col_ORB = 27, Col_RPG = 28, Col_APG = 30, Col_SPG = 32,
                  Col_BPG = 34, Col_TPG = 36, Col_FPG = 38, Col_R12 = 12;

QString One_Decimal(double value)
{
    return List_Box_Common::Format_Number(value, QStringLiteral("0.0"));
}
QString Whole(int64_t value)
{
    return List_Box_Common::Format_Number(double(value), QStringLiteral("0"));
}

} // namespace

ListBoxEditor::ListBoxEditor(QWidget *parent) : ListBoxPlayerEditing(parent, 1) {}

int64_t ListBoxEditor::GetSortDirection(int64_t column) const
{
    const int64_t filter = Global_Module::Position_Flag;
    if (filter >= 0 && filter <= 8 && column >= 1 && column <= 4)
        return -1;
    return 1;
}

void ListBoxEditor::ShowMenu(int64_t row, int64_t column)
{
    const QPoint at = Menu_Position(row, column);
    if (column == 2)
        Raise(Menu_Events.NBAMenuAction, row, column, at);
    else if (column == 5)
        Raise(Menu_Events.StatusMenuAction, row, column, at);
    else if (column >= 6 && column <= 11)
        Raise(Menu_Events.PositionMenuAction, row, column, at);
}

void ListBoxEditor::Update_R12_Column(int64_t row, int64_t value)
{
    // Check mark and tag are set together so that they agree; a value other than 1, such as 2,
    // clears the box and leaves the tag 0.
    SetCellCheck(int(row), int(Col_R12), value == 1);
    SetCellTag(int(row), int(Col_R12), value == 1 ? 1 : 0);
}

ListBoxEditor::Derived ListBoxEditor::Derive_Stats(const Grid_Queries::Season_Totals &t, double oldRatio,
                                                   int64_t column)
{
    Derived result;
    Grid_Queries::Derived_Stats &s = result.Stats;
    s.REB = t.REB;
    s.DRB = t.DRB;
    s.ORB = t.ORB;
    // Taken from the totals as read, before any split, so it matches oldRatio when neither DRB nor
    // ORB has changed. No offensive rebounds gives 0 instead of a division by zero.
    result.New_REB_Ratio = t.ORB > 0 ? double(t.DRB) / double(t.ORB) : 0.0;

    // An edit of DRB or ORB always sums the total: with no offensive rebounds
    // the ratio stays 0 and would otherwise throw the typed value away.
    const bool componentEdit = column == Col_DRB || column == Col_ORB;
    // With DRB 6, ORB 2 and an oldRatio of 3.0 the ratio has not moved, so REB leads and is split;
    // a ratio of 3.5 would make REB the sum instead.
    if (!componentEdit && std::fabs(oldRatio - result.New_REB_Ratio) < 0.0001) {
        result.Split = true;
        if (t.ORB == 0 && t.DRB > 0) {
            // Only defensive rebounds so far: a ratio of 0 would move them all
            // to the offensive column.
            s.DRB = s.REB;
            s.ORB = 0;
        } else {
            // DRB is ratio / (ratio + 1) of REB: 10 rebounds at ratio 2 give 6.67, rounded to 7.
            // ORB takes the remaining 3 rather than being rounded itself, so the two still add up
            // to REB.
            s.DRB = int64_t(std::round(double(s.REB) / (oldRatio + 1.0) * oldRatio));
            s.ORB = s.REB - s.DRB;
        }
    } else {
        s.REB = s.DRB + s.ORB;
    }

    // Three-pointers are also counted in FGM, so TPM adds only their third point: FGM 10, TPM 3
    // and FTM 5 make 28.
    s.PTS = 2 * t.FGM + t.TPM + t.FTM;
    const auto rate = Calculations::Calculate_Rate_Stats;
    const auto percentage = Calculations::Calculate_Shooting_Pct;
    s.MPG = rate(t.GP, t.MINUTES);
    s.FGP = percentage(t.FGA, t.FGM);
    s.FTP = percentage(t.FTA, t.FTM);
    s.TPP = percentage(t.TPA, t.TPM);
    // RPG and PPG use the REB and PTS worked out above, not the totals as read, so they must come
    // after both.
    s.RPG = rate(t.GP, s.REB);
    s.PPG = rate(t.GP, s.PTS);
    s.APG = rate(t.GP, t.AST);
    s.SPG = rate(t.GP, t.STL);
    s.BPG = rate(t.GP, t.BLK);
    s.TPG = rate(t.GP, t.TRN);
    s.FPG = rate(t.GP, t.PF);
    return result;
}

bool ListBoxEditor::Post_Process_Stats(int64_t row, int64_t column)
{
    try {
        Db::Database *db = Variables_Module::BasketballDB.get();
        if (!db || !Variables_Module::Program_Settings)
            throw std::runtime_error("no database or settings");
        const int64_t season = Variables_Module::Program_Settings->Season_Flag;
        bool isNumber = false;
        const int64_t key = RowTag(int(row)).toLongLong(&isNumber);
        // A row without a player key selects nothing, as a failed statement would.
        if (!isNumber)
            return true;
        Grid_Queries::Season_Totals totals;
        const Outcome read = Grid_Queries::Read_Season_Totals(*db, season, key, totals);
        if (read == Outcome::Failed)
            return false;
        // Ends in the catch below, so a missing season row shows a message, whereas a failed read
        // returns false without one.
        if (read == Outcome::Not_Found)
            throw std::runtime_error("no season row for the player");

        const Derived d = Derive_Stats(totals, Old_REB_Ratio, column);
        New_REB_Ratio = d.New_REB_Ratio;
        const Grid_Queries::Derived_Stats &s = d.Stats;
        const int r = int(row);
        // Only the computed side of the rebounds is rewritten; the other side keeps what its cells
        // already show.
        if (d.Split) {
            SetCell(r, Col_DRB, Whole(s.DRB));
            SetCell(r, Col_ORB, Whole(s.ORB));
        } else {
            SetCell(r, Col_REB, Whole(s.REB));
        }
        SetCell(r, Col_MPG, One_Decimal(s.MPG));
        SetCell(r, Col_FGP, One_Decimal(s.FGP));
        SetCell(r, Col_FTP, One_Decimal(s.FTP));
        SetCell(r, Col_TPP, One_Decimal(s.TPP));
        SetCell(r, Col_PTS, Whole(s.PTS));
        SetCell(r, Col_PPG, One_Decimal(s.PPG));
        SetCell(r, Col_RPG, One_Decimal(s.RPG));
        SetCell(r, Col_APG, One_Decimal(s.APG));
        SetCell(r, Col_SPG, One_Decimal(s.SPG));
        SetCell(r, Col_BPG, One_Decimal(s.BPG));
        SetCell(r, Col_TPG, One_Decimal(s.TPG));
        SetCell(r, Col_FPG, One_Decimal(s.FPG));
        if (Succeeded(Grid_Queries::Store_Derived_Stats(*db, season, key, s)))
            return true;
        Messages::DB_Error(QStringLiteral("ListBoxEditor.Post_Process_Stats"));
        return false;
    } catch (...) {
        Messages::Error(QStringLiteral("ListBoxEditor.Post_Process_Stats"));
        return false;
    }
}
