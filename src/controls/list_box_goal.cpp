/*
 * Paints the category target panel and edits a category's goal. The painting takes its figures
 * from the Stat arrays, indexed by grid row, with row 0 as the header. An edit goes from BCAT to
 * the dialog, then to the league database and back into BCAT; it does not touch the Stat arrays,
 * so the drawn figures change only when those are filled again.
 */
#include "controls/list_box_goal.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/grid_queries.h"
#include "data/league_database.h"
#include "engine/value_module.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <stdexcept>

namespace {

const Colour Header_Fill{0x1E4C76};
const Colour Stat_Fill{0x8C8878};
const Colour Stat_Line{0x555555};
const Colour Avail_Colour{0x006EB0};
const Colour Progress_Colour{0xC40000};

bool Is_Percentage_Category(int64_t catIndex)
{
    // These are category numbers from BCAT's Index, not positions in BCAT.
    return catIndex == 10 || catIndex == 13 || catIndex == 16;
}

} // namespace

ListBoxGoal::ListBoxGoal(QWidget *parent) : ListBox(parent)
{
    // The port is looked up when the dialog is asked for, not here, so a grid can be built before
    // the port is set up.
    Goal_Events.Category_Goal = [](const Dialogs::Goal_Request &request) {
        return Ports::Get<Dialogs::Pickers>().Category_Goal(request);
    };
}

bool ListBoxGoal::CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    if (row == 0) {
        g.ForeColor = Header_Fill;
        g.FillRect(0, 0, w, h);
    } else if (column == 1) {
        g.ForeColor = Stat_Fill;
        g.FillRect(0, 0, w, h);
        if (row < ListCount() - 1) {
            g.ForeColor = Stat_Line;
            g.DrawLine(0, h - 1, w, h - 1);
        }
    } else if (column == 3) {
        // The figures lie on the list's own white.
        g.ForeColor = Colour(0xFFFFFF);
        g.FillRect(0, 0, w, h);
        // Rows without a category (below the list, or past the figure arrays) have no figures.
        if (row < ListCount() && size_t(row) < StatType.size()) {
            const float avail = StatAvail[size_t(row)];
            const float progress = StatProgress[size_t(row)];
            if (StatType[size_t(row)] == 1) {
                g.ForeColor = Avail_Colour;
                // The available share is anchored on the right, progress on the left: with w 100,
                // avail 0.25 starts at x 75 and progress 0.5 fills 50 pixels. Progress is drawn
                // second and less high, so avail still shows above and below it where they
                // overlap.
                g.FillRect(int((1 - avail) * w), 1, w, h - 2);
                g.ForeColor = Progress_Colour;
                if (h >= 13 && h <= 99)
                    g.FillRect(0, 4, int(progress * w), h - 8);
                else if (h >= 1 && h <= 12)
                    g.FillRect(0, 3, int(progress * w), h - 6);
            } else {
                g.ForeColor = Colour(0x000000);
                g.FillRect(int(w * 0.5 - 2), 0, 3, h);
                g.ForeColor = Avail_Colour;
                // Maps 0.75 to the left edge, 1.0 to the middle and 1.25 to the right edge. With w
                // 100 and avail 1.0 the marker starts at 50 - 8 = 42 and is 13 wide; the narrower
                // progress marker starts at 45, so both centre on the same spot.
                g.FillRect(int((avail - 0.75) * 2 * w - 8), 1, 13, h - 2);
                g.ForeColor = Progress_Colour;
                g.FillRect(int((progress - 0.75) * 2 * w - 5), 3, 7, h - 6);
            }
        }
    } else {
        g.ForeColor = Colour(0xFFFFFF);
        g.FillRect(0, 0, w, h);
    }
    // Drawn after the fills, which would otherwise cover this separator.
    if (column >= 1 && column <= 3) {
        g.ForeColor = Colour(0x000000);
        g.DrawLine(w - 1, 0, w - 1, h - 1);
    }
    return true;
}

bool ListBoxGoal::CellTextPaint(ListBoxGraphics &g, int row, int column, int, int)
{
    if (row == 0) {
        g.ForeColor = Colour(0xFFFFFF);
        g.Bold = true;
    } else {
        // Only sets the pen for the text and draws nothing itself.
        g.ForeColor = Colour(0x000000);
        g.Bold = column == 1;
    }
    return false;
}

void ListBoxGoal::Edit_Stat_Goal(int64_t category)
{
    try {
        if (!Global_Module::League_Info || !Value_Module::BCAT)
            throw std::runtime_error("no league or category parameters");
        ValueParamClass &bcat = *Value_Module::BCAT;
        const size_t k = size_t(category);
        const Dialogs::Goal_Request request{category, bcat.Index.at(k), bcat.Name.at(k),
                                            double(float(bcat.Target.at(k)))};
        if (!Goal_Events.Category_Goal)
            throw std::runtime_error("no goal dialog");
        const std::optional<double> typed = Goal_Events.Category_Goal(request);
        // A closed dialog, zero or a negative figure leaves the goal as it was.
        if (typed && *typed > 0.0000001) {
            // A typed 47.5 in a percentage category becomes 0.475.
            const double goal = Is_Percentage_Category(request.Cat_Index) ? *typed * 0.01 : *typed;
            // The valuation takes the goal only once the league file holds it,
            // so the two never disagree after a refused write.
            if (Grid_Queries::Store_Category_Target(Setup_Module::Shared_Connection(), request.Cat_Index,
                                                    goal) != Outcome::Done)
                throw std::runtime_error("category goal not stored");
            bcat.Target.at(k) = goal;
        }
    } catch (...) {
        Messages::Error(QStringLiteral("ListBoxGoal.Edit_Stat_Goal"));
    }
}
