// The isolate view: a grid of the selected player's five seasons side by
// side above the player grid, shown and hidden with F8 and refilled with every
// change of the selected player while it is shown.
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_editor.h"
#include "data/db/database.h"
#include "engine/editor_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/editor/editor_internal.h"
#include "layout/layout_properties.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form_placements.h"

#include <array>
#include <memory>

namespace Editor_Screen {

using namespace Internal;

namespace {

constexpr int Seasons = 5;
// Rows run from the oldest season at 0 to the current one at 4: with Current_Year 2024, row 0 is
// 2020 and row 4 is 2024.
constexpr int Projection_Row = Seasons - 1;
// The player grid moves down by this much while the view is shown.
constexpr int Isolate_Offset = 110;

void Player_Grid_Isolate_Open(ListBoxEditor &grid)
{
    const ProgramSettingsClass &s = Settings();
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(double(s.EditorGridFontSize + 7)));
    grid.SetDefaultRowHeight(int(s.EditorRowHeight + 11));
    grid.SetHasBorder(true);
    grid.Add_Rows(Seasons);
    const QPoint at = Layout::Window_Position(&grid);
    // The target is a place in the window while move takes the parent's coordinates, so the grid
    // shifts by the difference: x 20 in the parent and 50 in the window, with a target of 12,
    // gives 20 + 12 - 50 = -18.
    grid.move(grid.x() + Layout::Placed::Player_Grid_Isolate_Left - at.x(), grid.y());
    // Exactly the five rows and the header, so the font and row height have to be set before this.
    grid.resize(grid.width(), Seasons * grid.RowHeight() + grid.HeaderHeight() + 1);
    grid.SetBold(true);
    grid.AltColor = Colour(0xDEDEDE);
    grid.FocusColor = Colour(0x1B84E5);
    grid.RowHighlightColor = Colour(0xFFFFFF);
    grid.InactiveColor = Colour(0x747474);
}

// One season's record of the player; none when he has no row in that season.
struct Season_Result {
    Db::RecordSet Rows;
    int64_t Year = 0;
    bool Found() const { return !Rows.IsEmpty(); }
};

// The row must exist already. A season without a record shows its year and nothing else, which
// keeps the five rows aligned with their years.
void Show_Season(ListBoxEditor &grid, int row, const Season_Result &season)
{
    const QString year = QString::number(season.Year);
    grid.SetCell(row, 1, row == Projection_Row ? year + QStringLiteral(" Projections") : year);
    if (!season.Found())
        return;
    const Stats_Row_Reader reader(season.Rows, season.Year);
    reader.Show(grid, row);
    // Show writes the record's own cells, column 1 among them, so the year has to be put back
    // after it.
    grid.SetCell(row, 1, row == Projection_Row ? year + QStringLiteral(" Projections") : year);
    // The age goes back one year for each row above the projections: a record age of 27 shows as
    // 27 - (4 - 1) = 24 in row 1.
    grid.SetCell(row, 4, QString::number(reader.Age() - (Projection_Row - row)));
    // Status and draft position are the projections' alone.
    if (row != Projection_Row) {
        grid.SetCell(row, 5, QString());
        grid.SetCellTag(row, 5, QVariant());
        grid.SetCell(row, 10, QString());
    }
}

} // namespace

// The player grid gives up 110 pixels at its top and gets them back on hiding, so its bottom edge
// stays in place. Nothing is queried here; Isolate_Query returns at once until Isolate_Mode is
// set, so a refill has to come after this call.
void Isolate_Toggle()
{
    ProgramSettingsClass &s = Settings();
    ListBoxEditor &grid = Grid();
    ListBoxEditor &isolate = Isolate_Grid();
    const QRect r = grid.geometry();
    if (!s.Isolate_Mode) {
        isolate.show();
        isolate.raise();
        isolate.Refresh();
        grid.setGeometry(r.x(), r.y() + Isolate_Offset, r.width(), r.height() - Isolate_Offset);
        grid.Refresh();
        s.Isolate_Mode = true;
    } else {
        grid.setGeometry(r.x(), r.y() - Isolate_Offset, r.width(), r.height() + Isolate_Offset);
        grid.Refresh();
        isolate.hide();
        s.Isolate_Mode = false;
    }
}

void Isolate_Query(int64_t player, int64_t leadPosition)
{
    if (!Settings().Isolate_Mode)
        return;
    // In player mode a lead position of 6 or more leaves the isolate grid as it was; 0, a tag
    // without a number, still runs the query.
    if (Statistics_Mode() || (Player_Mode() && leadPosition < 6))
        Run_Stats_SQL_Isolate(player);
}

// All five seasons are read before the grid is touched, then columns, rows, headings and borders
// are built in that order. Exceptions are reported here and do not reach the caller.
void Run_Stats_SQL_Isolate(int64_t player)
{
    try {
        ListBoxEditor &grid = Isolate_Grid();
        Db::Database &db = Engine_Support::DB();
        std::array<Season_Result, Seasons> seasons;
        bool refused = false;
        for (int r = 0; r < Seasons; ++r) {
            Season_Result &season = seasons[size_t(r)];
            season.Year = Global_Module::Current_Year - Projection_Row + r;
            season.Rows = db.Query(Editor_Queries::Stats_SQL(Season_Of_Player(season.Year, player)));
            refused = refused || db.Error();
        }
        // Cleared before the refusal test: after a failed query the grid is empty instead of still
        // showing the previous player.
        grid.DeleteAllRows();
        if (refused)
            return;
        Set_Statistics_Columns(grid);
        // Needs the statistics columns in place, since the groups are found from the visible
        // columns.
        const std::vector<int> separators = Group_Border_Columns(grid);
        grid.Add_Rows(Seasons);
        QString name;
        // The oldest season with a record supplies the name. With none found the name stays null
        // and column 1 gets no name heading.
        for (const Season_Result &season : seasons)
            if (season.Found() && name.isEmpty())
                name = season.Rows.Text(QStringLiteral("PlayerName"));
        Set_Statistics_Headings(grid, name);
        for (int r = 0; r < Seasons; ++r) {
            Show_Season(grid, r, seasons[size_t(r)]);
            for (int c : separators)
                grid.SetCellBorderLeft(r, c, ListBox::LineThickSolid);
        }
        // The thick line under row 3 divides the four past seasons from the projections.
        for (int c = 1; c < grid.ColumnCount(); ++c)
            grid.SetCellBorderBottom(Projection_Row - 1, c, ListBox::LineThickSolid);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Run_Stats_SQL_Isolate"));
    }
}

Screen_Handlers Internal::Isolate_Handlers()
{
    const QString unhandled;
    return {
        {QStringLiteral("Player_Grid_Isolate_Open"),
         Method(unhandled, [](Layout::Event &e) { Player_Grid_Isolate_Open(*e.As<ListBoxEditor>()); })},
        // A press on the isolate grid only sends the keyboard back to the player grid.
        {QStringLiteral("Player_Grid_Isolate_MouseDown"), Answer(unhandled,
                                                                 [](Layout::Event &) {
                                                                     Grid().setFocus();
                                                                     return true;
                                                                 })},
    };
}

} // namespace Editor_Screen
