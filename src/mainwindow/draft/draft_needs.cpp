// The needs grid: a League row and one row per team, with each team's money
// left, largest bid and average per open spot (auction and fixed-salary
// drafts), and per roster position the players it holds ("Drafted") or the
// spots it still has to fill ("Needs"); sorted by any caption.
#include "mainwindow/draft/draft_panels.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "controls/text_width.h"
#include "controls/list_box_header.h"
#include "data/league_class.h"
#include "data/setup_tables.h"
#include "engine/budget.h"
#include "engine/draft_panel_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/setup_module_controls.h"

namespace Draft_Panels {

namespace {

// Team rows are tagged with their team number from 1 up, so this value must stay above the largest
// team number. Draft_Needs_Grid_CompareRows knows the League row by it, wherever a sort has put
// the row.
constexpr int League_Row_Tag = 99;
// Column 0 holds the name, 1 to 3 the money and 4 to 15 the twelve roster positions, so position k
// is in column k + 3.
constexpr int First_Position_Column = 4;

bool Is_Money_Draft(int64_t draftType)
{
    return Draft_Panel_Queries::Is_Price_Layout(draftType);
}

// Called for every draft type; where the draft has no money, the three columns have zero width and
// the figures stay out of sight.
void Write_Money(ListBox &grid, int row, float avail, float max, float average, const QString &format)
{
    grid.SetCell(row, 1, List_Box_Common::Format_Number(avail, format));
    grid.SetCell(row, 2, List_Box_Common::Format_Number(max, format));
    grid.SetCell(row, 3, List_Box_Common::Format_Number(average, format));
}

} // namespace

int64_t Calc_Grid_Bid_Width(const ListBox &list, const QString &text)
{
    return Text_Width::Calc_Grid_String_Width(list.TextFont(), list.EffectiveTextSize(), text);
}

// Rebuilds rows, captions and widths but writes no figures; Fill_Draft_Needs_Grid does that
// afterwards and adds no rows itself, so this must run again when the number of teams, the draft
// type or the roster positions change.
void Setup_Draft_Needs_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_Draft_Needs_Grid"), [] {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Needs_Grid();
        ListBoxHeader &header = Needs_Header();
        grid.DeleteAllRows();
        // One row more than there are teams, for the League row: 12 teams need rows 0 to 12.
        List_Box_Common::Add_Rows(grid, league.Number_Teams + 1);
        if (header.Header_Count() >= 0)
            header.Remove_All_Headers();
        grid.SetHasHeader(false);
        header.Add_Header(league.Draft_Needs_Total ? QStringLiteral("Needs") : QStringLiteral("Drafted"));

        QString widths;
        if (Is_Money_Draft(league.Draft_Type)) {
            for (const char *caption : {"Left", "Max", "Avg"})
                header.Add_Header(QString::fromLatin1(caption));
            // The money columns are sized from a sample text in the league's short bid format. If
            // it measures 30, the widths are 76, 34, 33 and 33.
            const int64_t w = Calc_Grid_Bid_Width(grid, QStringLiteral("11.") + league.Bid_Format_Short);
            widths = QStringLiteral("76,%1,%2,%3").arg(w + 4).arg(w + 3).arg(w + 3);
        } else {
            // Blank captions and zero widths keep the places of the money columns, so the column
            // numbers used by filling, sorting and painting hold for every draft type.
            for (int i = 0; i < 3; ++i)
                header.Add_Header(QString());
            widths = QStringLiteral("76,0,0,0");
        }
        for (size_t k = 1; k <= 12; ++k) {
            // A position the league does not use is likewise hidden by a width of 0, not left out,
            // so the positions after it keep their columns.
            const bool used = league.Roster_Positions.at(k) > 0;
            widths += used ? QStringLiteral(",17*") : QStringLiteral(",0");
            header.Add_Header(used ? Global_Module::Draft_Needs_Title.at(k) : QString());
        }
        grid.SetColumnWidths(widths);
        // The positions share what the money leaves, but none is narrower than
        // its bold caption with the grid's padding on both sides: in a narrow
        // pane the captions would otherwise run together.
        for (size_t k = 1; k <= 12; ++k)
            Hold_Caption(grid, First_Position_Column + int(k) - 1,
                         league.Roster_Positions.at(k) > 0 ? Global_Module::Draft_Needs_Title.at(k)
                                                           : QString());
        Draft_Screen::Make_Room_For_Tables();

        Style_Caption_Strip(header);
        header.HeaderHeight = 18;

        // One entry for each of the 16 columns; the vector must have this size before entries 1 to
        // 3 are set below.
        header.xAlignment.assign(16, 0);
        grid.SetColumnAlignment(0, ListBox::AlignCenter);
        for (int c = 1; c <= 3; ++c) {
            grid.SetColumnAlignment(c, ListBox::AlignRight);
            grid.SetColumnAlignmentOffset(c, 1);
            header.xAlignment[size_t(c)] = 5;
        }
        for (int c = First_Position_Column; c <= 15; ++c)
            grid.SetColumnAlignment(c, ListBox::AlignCenter);
        header.update();
        grid.update();
    });
}

// Writes each team into the row of its own number, tag included, which undoes any earlier sort;
// the sort at the end then puts the rows in the chosen order again.
void Fill_Draft_Needs_Grid()
{
    const QString where = QStringLiteral("Main_Form.Fill_Draft_Needs_Grid");
    Handler_Guard::Run(where, [&] {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Needs_Grid();
        // Read first: a failed read leaves the grid as it stands, every row
        // still in agreement with its counts.
        std::optional<Db::RecordSet> rows = Draft_Panel_Queries::Needs_Roster_Rows();
        if (!rows) {
            Messages::DB_Error(where);
            return;
        }
        Value_Module::Get_Draft_Needs_Info();

        const int64_t teams = league.Number_Teams;
        grid.SetCell(0, 0, QStringLiteral("League"));
        grid.SetRowTag(0, League_Row_Tag);
        float avail = 0.0f, max = 0.0f, average = 0.0f;
        for (int64_t j = 1; j <= teams; ++j) {
            const size_t t = size_t(j);
            grid.SetRowTag(int(j), qint64(j));
            grid.SetCell(int(j), 0, league.Team_Short.at(t));
            Write_Money(grid, int(j), league.Team_Avail.at(t), league.Team_Max.at(t), league.Team_AVG.at(t),
                        league.Bid_Format);
            avail += league.Team_Avail[t];
            max += league.Team_Max[t];
            average += league.Team_AVG[t];
        }
        // The League row shows the mean per team: 100, 80 and 60 left give 80. With no teams the
        // divisor is 1, which avoids a division by zero.
        const double n = teams > 0 ? double(teams) : 1.0;
        Write_Money(grid, 0, float(double(avail) / n), float(double(max) / n), float(double(average) / n),
                    league.Bid_Format);

        const Draft_Panel_Queries::Needs_Table counts =
            Draft_Panel_Queries::Count_Draft_Needs(league, *rows, league.Draft_Needs_Total);
        for (size_t k = 1; k <= 12; ++k) {
            if (league.Roster_Positions.at(k) <= 0)
                continue;
            const int column = int(k) + 3;
            int64_t total = 0;
            for (int64_t r = 0; r <= teams; ++r) {
                const int64_t v = counts.at(size_t(r))[k];
                // Row 0 takes part in the sum and has its cell overwritten by the total after the
                // loop. If its own count is 0 and three teams have 2, 0 and 1, the League row
                // shows 3 and the second team's cell stays blank. A total of 0 is written out as a
                // figure.
                total += v;
                grid.SetCell(int(r), column, v >= 1 ? QString::number(v) : QString());
            }
            grid.SetCell(0, column, QString::number(total));
        }
        // A sort column of -1, set by a press on the name column, leaves the rows in team order.
        // Passing true keeps the direction the user chose last.
        if (Settings().DraftNeedsSortColumn >= 0)
            Sort_Draft_Needs_Grid(true);
        grid.InvalidateCell(-1, -1);
    });
}

// The column comes from the settings, so callers store it there first. A column outside 1 to 20,
// or one the grid does not have, leaves the rows as they are.
void Sort_Draft_Needs_Grid(bool keepDirection)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Sort_Draft_Needs_Grid"), [&] {
        ProgramSettingsClass &settings = Settings();
        ListBox &grid = Needs_Grid();
        const int64_t column = settings.DraftNeedsSortColumn;
        if (column < 1 || column > 20)
            return;
        // An ordinary click sorts from high to low (-1), a contextual click from low to high (1).
        if (!keepDirection)
            settings.DraftNeedsSortDirection = Needs_Header().IsContextualClick() ? 1 : -1;
        if (column >= grid.ColumnCount())
            return;
        // The rows are first put in order by column 0, so the sort on the chosen column starts
        // from name order and not from whatever the last sort left.
        grid.SetColumnSortDirection(0, ListBox::SortAscending);
        grid.SetSortedColumn(0);
        grid.Sort();
        grid.SetColumnSortDirection(int(column), settings.DraftNeedsSortDirection < 0
                                                     ? ListBox::SortDescending
                                                     : ListBox::SortAscending);
        grid.SetSortedColumn(int(column));
        grid.Sort();
    });
}

// ------------------------------------------------------------------ handlers

void Draft_Needs_Grid_Open(ListBox &grid)
{
    Setup_Module::Init_Draft_Needs_Grid();
    grid.SetHasBorder(false);
    if (QWidget *panel = grid.parentWidget())
        grid.setGeometry(0, grid.y(), panel->width(), grid.height());
    Needs_Header().Attach_to_Listbox(&grid);
}

// A press on the name column drops the sort and refills, which brings back team order. Presses on
// other columns are just reported as handled.
bool Draft_Needs_Grid_MouseDown(ListBox &grid, int x, int y)
{
    const int column = grid.ColumnFromXY(x, y);
    if (column == 0) {
        Settings().DraftNeedsSortColumn = -1;
        Fill_Draft_Needs_Grid();
        return true;
    }
    // Right of the columns, the last 14 pixels are not claimed: in a grid 300 wide, x = 285
    // returns true and x = 286 returns false.
    if (column < 0)
        return x < grid.width() - 14;
    return true;
}

bool Draft_Needs_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    const int64_t teams = Engine_Support::League().Number_Teams;
    Q_UNUSED(grid);
    // Row 0 is the League row, so the last team is in row number teams; anything below it is empty
    // space and gets a flat fill.
    if (row > teams) {
        g.ForeColor = Colour(0x747474);
        g.FillRect(0, 0, w, h);
        return true;
    }
    // The list draws no background of its own under a cell painted here, so
    // the plain rows are filled too.
    g.ForeColor = Colour(row % 2 == 1 ? 0xE4E4E4 : 0xFFFFFF);
    g.FillRect(0, 0, w, h);
    if (row == 0) {
        g.ForeColor = Colour(0x242424);
        g.DrawLine(0, h - 1, w - 1, h - 1);
    }
    // This fill covers the stripe and the League row's line drawn above, so the name column draws
    // its own row lines, with none under the last team.
    if (column == 0) {
        g.ForeColor = Colour(0x8C8878);
        g.FillRect(0, 0, w, h);
        if (row < teams) {
            g.ForeColor = Colour(0x555555);
            g.DrawLine(0, h - 1, w - 1, h - 1);
        }
        g.ForeColor = Colour(0x242424);
        g.DrawLine(w - 1, 0, w - 1, h);
    } else if (column == 3 || column == 6 || column == 9 || column == 10 || column == 13) {
        // These columns close groups: column 3 ends the money, and 6, 9, 10 and 13 end positions
        // 3, 6, 7 and 10.
        g.ForeColor = Colour(0x242424);
        g.DrawLine(w - 1, 0, w - 1, h);
    }
    return true;
}

bool Draft_Needs_Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column)
{
    // Painting can reach rows below the list, so the row is checked before its tag is read. The
    // tag is compared, not the row number, because sorting moves the teams.
    if (row < grid.ListCount() && grid.RowTag(row).toLongLong() == Engine_Support::League().Target_Team)
        g.ForeColor = Colour(0xB00000);
    g.Bold = column == 0;
    // Only colour and weight are set here; false leaves drawing the text to the grid.
    return false;
}

bool Draft_Needs_Grid_CompareRows(ListBox &grid, int row1, int row2, int column, int &result)
{
    // Results are given in ascending terms and the grid turns them round for a descending sort. To
    // keep the League row on top, its result must counter that: ascending gives -1, descending
    // gives 1, which is then reversed.
    const int64_t direction = Settings().DraftNeedsSortDirection;
    if (grid.RowTag(row1).toLongLong() == League_Row_Tag) {
        result = int(-direction);
        return true;
    }
    if (grid.RowTag(row2).toLongLong() == League_Row_Tag) {
        result = int(direction);
        return true;
    }
    // Column 0 holds names, so false leaves its comparison to the grid.
    if (column < 1 || column > 99)
        return false;
    const auto number = [&](int row) {
        // Thousands commas would make the conversion fail and yield 0, so "1,250" is read as 1250.
        // A blank position cell counts as 0.
        return QString(grid.Cell(row, column)).remove(QLatin1Char(',')).toDouble();
    };
    const double a = number(row1);
    const double b = number(row2);
    result = a < b ? -1 : a > b ? 1 : 0;
    return true;
}

// A press on the first caption switches between the two counts and needs a refill, as the figures
// change. The other captions only reorder rows already filled; a press outside the captions
// matches neither branch.
void Draft_Needs_Header_MouseDown(ListBoxHeader &header, int x)
{
    const int64_t column = header.Header_Clicked(x);
    if (column == 0) {
        LeagueClass &league = Engine_Support::League();
        league.Draft_Needs_Total = !league.Draft_Needs_Total;
        header.Header(0, league.Draft_Needs_Total ? QStringLiteral("Needs") : QStringLiteral("Drafted"));
        Fill_Draft_Needs_Grid();
    } else if (column >= 1 && column <= 20) {
        Settings().DraftNeedsSortColumn = column;
        Sort_Draft_Needs_Grid(false);
    }
}

} // namespace Draft_Panels
