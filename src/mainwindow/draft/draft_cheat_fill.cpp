// The two fills of the cheat grid: the cheat sheet, numbered rows with a group
// line every few rows, and the gridded view, cut into the tier bands of the
// gridded thresholds with each band's threshold in the number column.
#include "mainwindow/draft/draft_cheat.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/text_width.h"
#include "controls/list_box_draft_cheat.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/draft_board_queries.h"
#include "engine/draft_cheat_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <optional>
#include <stdexcept>

namespace Draft_Screen {

namespace {

using Draft_Cheat_Queries::Display_Mode;

// The player column of group g is 5 * g, so group 3 owns column 15 and its hidden data sits in
// columns 11 to 14.
constexpr int Player_Columns[] = {5, 10, 15, 20, 25};

// The statement's rows, or nothing when the database refused it.
std::optional<Db::RecordSet> Run(bool gridded)
{
    // The two fills treat a refusal differently: the cheat sheet throws and keeps its old rows,
    // while the gridded view goes on with an empty record set and ends up cleared.
    Db::Database &db = Engine_Support::DB();
    Db::RecordSet rs = db.Query(Draft_Cheat_Queries::Statement(gridded));
    if (db.Error())
        return std::nullopt;
    return rs;
}

// How every value text of this fill is written, and the value area's width
// measured on the first row (before the grid is cleared).
struct Value_Text {
    Display_Mode Mode;
    QString Mask;
    int64_t Teams = 1;

    // Round-and-pick modes pass over the mask: the statistic is turned into its text with the
    // number of teams. In the other modes the mask decides the form.
    QString Of(double stat) const
    {
        if (Mode.Round_And_Pick)
            return Draft_Cheat_Queries::Round_And_Pick(stat, Teams);
        return List_Box_Common::Format_Number(stat, Mask);
    }
};

// Expects the record set to stand on its first row and leaves it there. With no rows, or in a mode
// that is not measured, intValueColWidth keeps the width of the earlier fill.
Value_Text Prepare_Values(ListBoxDraftCheat &grid, const Db::RecordSet &rs, bool gridded)
{
    const LeagueClass &league = Engine_Support::League();
    Value_Text values{Draft_Cheat_Queries::Mode_Of(league.Draft_Display_Flag, gridded), QString(),
                      league.Number_Teams};
    values.Mask = values.Mode.Mask;
    if (rs.IsEmpty())
        return values;
    const float first = float(rs.Double(QStringLiteral("MyStat")));
    QString sampleMask = values.Mode.Sample_Mask;
    // A raw mode takes its pattern from the first statistic, and that pattern then writes every
    // value of the fill as well as the measured sample.
    if (values.Mode.Raw) {
        values.Mask = Draft_Cheat_Queries::Raw_Pattern(first);
        sampleMask = values.Mask;
    }
    if (!values.Mode.Measured)
        return values;
    // A fixed sample takes the place of the first value where the mode has one. Later rows are not
    // measured, so the width holds for them only as far as the sample is wide enough.
    const double sample = values.Mode.Fixed_Sample.value_or(double(first));
    // Measured in the font the cells are drawn in.
    grid.intValueColWidth = Text_Width::Calc_Grid_String_Width(
        grid.CellFont(), List_Box_Common::Format_Number(sample, sampleMask));
    return values;
}

// Clears the rows and names the columns. Draft_Header is indexed by group number, so entry 1 heads
// column 5 and entry 5 heads column 25. Whatever can fail without harm to the old rows has to run
// before this.
void Start_Grid(ListBoxDraftCheat &grid, const QString &numberHeading)
{
    grid.DeleteAllRows();
    grid.SetHeading(0, numberHeading);
    for (int g = 1; g <= 5; ++g) {
        grid.SetHeading(5 * g, QStringLiteral("       ") + Global_Module::Draft_Header.at(size_t(g)));
        grid.SetHeaderType(5 * g, ListBox::HeaderNotSortable);
    }
}

// Writes one player's five cells in row r of group g (player column 5g).
class Player_Cells {
public:
    // Keeps references to the grid and to the value texts, so both must outlive this object. The
    // flag masks and the target team are read once here; a change to either shows in the cells
    // after the next fill.
    Player_Cells(ListBoxDraftCheat &grid, const Value_Text &values)
        : grid_(grid), values_(values),
          maskAF_(Main_Form::Instance()->FlagsMaskAF + Draft_Board_Queries::Extra_Status_Letters()),
          maskGJ_(Main_Form::Instance()->FlagsMaskGJ), target_(Engine_Support::League().Target_Team)
    {
    }

    // The player of the record, read once and written into each of his groups.
    void Read(const Db::RecordSet &rs)
    {
        // The status letter joins the player's own flag letters before they are split, which is
        // why the A-F mask was widened by the extra status letters in the constructor.
        const QString letters = rs.Text(QStringLiteral("MyFlags")) +
                                Draft_Board_Queries::Status_Letter(rs.Int(QStringLiteral("Status")));
        flags_ = Draft_Board_Queries::Make_Display_Flags(letters, maskAF_, maskGJ_);
        index_ = rs.Int(QStringLiteral("MyIndex"));
        stat_ = rs.Double(QStringLiteral("MyStat"));
        value_ = rs.Double(QStringLiteral("Value"));
        // The code is worked out against the target team as it was when the fill began, and
        // painting and drafting later go by this stored code alone.
        status_ = Draft_Cheat_Queries::Status_Code(rs.Int(QStringLiteral("MyKeeper")),
                                                   rs.Int(QStringLiteral("Owner")), target_);
        name_ = Draft_Cheat_Queries::Name_Line(
            rs.Text(QStringLiteral("PlayerName")), rs.Int(QStringLiteral("NBA")),
            rs.Text(QStringLiteral("Position")), rs.Text(QStringLiteral("ShortPOS")));
        valueText_ = values_.Of(stat_);
    }

    // The row must exist already. For group 2 the player column is 10: the index is tagged there,
    // the name goes to 9, the G-J letters to 8, the value text to 7 and the status to 6.
    void Write(int row, int group) const
    {
        const int c = 5 * group;
        grid_.SetCell(row, c - 1, name_);
        grid_.SetCell(row, c - 3, valueText_);
        grid_.SetCell(row, c - 2, flags_.GJ);
        grid_.SetCellTag(row, c, qint64(index_));
        grid_.SetCellTag(row, c - 1, stat_);
        grid_.SetCellTag(row, c - 2, flags_.AF);
        // Written even when the value is 0, because the painter takes a valid tag here as the sign
        // that the cell holds a player.
        grid_.SetCellTag(row, c - 3, value_);
        grid_.SetCellTag(row, c - 4, qint64(status_));
    }

private:
    ListBoxDraftCheat &grid_;
    const Value_Text &values_;
    const QString maskAF_;
    const QString maskGJ_;
    const int64_t target_;
    Draft_Board_Queries::Display_Flags flags_;
    int64_t index_ = 0;
    double stat_ = 0;
    double value_ = 0;
    int64_t status_ = 0;
    QString name_;
    QString valueText_;
};

// The lines between the groups: guards, forwards and centers apart by thick lines.
void Group_Borders(ListBoxDraftCheat &grid, int row)
{
    grid.SetCellBorderRight(row, 0, ListBox::LineThinSolid);
    grid.SetCellBorderLeft(row, 10, ListBox::LineThinSolid);
    grid.SetCellBorderLeft(row, 20, ListBox::LineThinSolid);
    grid.SetCellBorderLeft(row, 15, ListBox::LineThickSolid);
    grid.SetCellBorderLeft(row, 25, ListBox::LineThickSolid);
}

// Each group is filled downwards on its own, in the order of the statement, so the players side by
// side in one row have nothing to do with each other.
void Fill_Sheet(ListBoxDraftCheat &grid)
{
    const std::optional<Db::RecordSet> result = Run(false);
    // Thrown before Start_Grid, so a refused statement leaves the rows on show as they were;
    // Guarded reports it.
    if (!result)
        throw std::runtime_error("cheat sheet statement");
    Db::RecordSet rs = *result;
    rs.MoveFirst();
    const Value_Text values = Prepare_Values(grid, rs, false);
    Start_Grid(grid, QStringLiteral("#"));

    // The next free row of each group. With 4 players in group 1 and 7 in group 3 so far, a player
    // of both groups is written into row 4 of the one and row 7 of the other.
    std::array<int, 5> next{};
    Player_Cells cells(grid, values);
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        cells.Read(rs);
        for (const int group : Draft_Cheat_Queries::Position_Groups(rs.Text(QStringLiteral("Position")))) {
            const int row = next[size_t(group - 1)]++;
            // A group's next row is at most one past the last row of the grid, since each counter
            // moves by one, so adding a single row is enough.
            if (grid.ListCount() < row + 1)
                grid.AddRow(QString::number(row + 1));
            cells.Write(row, group);
        }
    }

    // With an interval of 5 the lines fall under rows 4 and 9, numbered 5 and 10. An interval of 0
    // draws one under every row, and testing it first keeps the remainder from dividing by zero.
    const int64_t interval = Engine_Support::League().Draft_Increment_Line;
    for (int row = 0; row < grid.ListCount(); ++row) {
        Group_Borders(grid, row);
        if (interval == 0 || (row + 1) % interval == 0) {
            grid.SetCellBorderBottom(row, 0, ListBox::LineThinSolid);
            for (const int c : Player_Columns)
                grid.SetCellBorderBottom(row, c, ListBox::LineThinSolid);
        }
    }
}

// The row of a player comes from the band of his statistic, so unlike the cheat sheet a group can
// have empty cells between its players.
void Fill_Gridded(ListBoxDraftCheat &grid)
{
    const std::optional<Db::RecordSet> result = Run(true);
    Db::RecordSet rs = result.value_or(Db::RecordSet());
    rs.MoveFirst();
    const Value_Text values = Prepare_Values(grid, rs, true);
    Start_Grid(grid, QStringLiteral(" "));
    // The band layout below starts from the statistic of the first record, so an empty result has
    // to stop here, with the grid cleared and its headings set.
    if (rs.IsEmpty())
        return;

    const LeagueClass &league = Engine_Support::League();
    Draft_Cheat_Queries::Band_Layout bands(league.Tiers, rs.Double(QStringLiteral("MyStat")));
    Player_Cells cells(grid, values);
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        cells.Read(rs);
        const double stat = rs.Double(QStringLiteral("MyStat"));
        for (const int group : Draft_Cheat_Queries::Position_Groups(rs.Text(QStringLiteral("Position")))) {
            // Place may open more than one row at once, hence the loop that adds rows until the
            // grid has as many as the layout.
            const int row = bands.Place(stat, group);
            while (grid.ListCount() < bands.Rows())
                grid.AddRow(QStringList());
            cells.Write(row, group);
        }
    }

    for (int row = 0; row < grid.ListCount(); ++row)
        Group_Borders(grid, row);
    if (grid.ListCount() > 0)
        grid.SetCell(0, 0, QStringLiteral("$"));
    // A start of 0 or less is skipped, which keeps the $ in row 0 and makes start - 1 a valid row.
    // For a band starting at row 12 the threshold goes into row 12, and the lines and the mark go
    // to row 11.
    for (size_t k = 1; k <= 8; ++k) {
        const int start = bands.Band_Starts()[k];
        if (start <= 0 || start >= grid.ListCount())
            continue;
        grid.SetCell(
            start, 0,
            List_Box_Common::Format_Number(double(league.Tiers_Gridded[k]), league.Bid_Display_Format));
        // Marks the last row of the band above; Paint_Number_Cell looks for this value to draw its
        // line.
        grid.SetCellTag(start - 1, 0, qint64(-999));
        for (const int c : Player_Columns)
            grid.SetCellBorderBottom(start - 1, c, ListBox::LineThinSolid);
    }
}

// Sheet is called inside the try, so a failure to reach the grid is reported like one in the fill
// itself, and no exception gets out to the caller.
void Guarded(const char *routine, void (*fill)(ListBoxDraftCheat &))
{
    try {
        fill(Sheet());
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.") + QLatin1String(routine));
    }
}

} // namespace

ProgramSettingsClass &Cheat::Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Main_Form_Screens &Cheat::Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

// Needs the main window and its draft grid to exist already, as neither pointer is tested.
ListBoxDraftCheat &Sheet()
{
    return *Main_Form::Instance()->Ui().Draft.Draft_Cheat_Grid;
}

void Fill_Draft_Cheat_Grid()
{
    Guarded("Fill_Draft_Cheat_Grid", Fill_Sheet);
}

void Fill_Draft_Gridded_View()
{
    Guarded("Fill_Draft_Gridded_View", Fill_Gridded);
}

// Goes through the screens port instead of calling the two fills above directly, so whatever
// implements the port decides what a refill involves.
void Fill_Draft_Cheat_View()
{
    Main_Form_Screens &screens = Cheat::Screens();
    if (Engine_Support::League().Draft_Grid_Type == 1)
        screens.Fill_Draft_Cheat_Grid();
    else
        screens.Fill_Draft_Gridded_View();
}

} // namespace Draft_Screen
