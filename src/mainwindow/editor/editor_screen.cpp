/*
 * Sets up the player editor, turns scope bar choices into filter flags and keeps the grid, detail
 * panel, chart and isolate view on the same player. A choice is stored in Position_Flag or in the
 * program settings, and the grid is then refilled by the statistics or the player query, depending
 * on Position_Flag. The selected row's tag gives the player, who is kept in MasterPlayerIndex so
 * that a later refill can find his row again. Setup_Editor_Screen has to run before the first
 * refill, because it sets the sort columns and builds the bar. The Internal accessors at the top
 * serve the other parts of the editor as well.
 */
#include "mainwindow/editor/editor_screen.h"

#include "engine/engine_support.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_editor.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "mainwindow/display_screens.h"
#include "mainwindow/editor/editor_internal.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Editor_Screen {

namespace Internal {

Main_Form &Form()
{
    return *Main_Form::Instance();
}

ListBoxEditor &Grid()
{
    return *Form().Ui().Editor.Player_Grid;
}

ListBoxEditor &Isolate_Grid()
{
    return *Form().Ui().Editor.Player_Grid_Isolate;
}

// Throws while no settings are loaded. The entry points here with a catch block turn that into an
// error message; the others, such as Show_Selected_Player, pass it on.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::logic_error("no program settings");
    return *Variables_Module::Program_Settings;
}

LeagueClass &League()
{
    return Engine_Support::League();
}

// A filter value outside 0 to 8 is neither statistics nor player mode, so callers cannot treat one
// as the negation of the other.
bool Statistics_Mode()
{
    return Global_Module::Position_Flag >= 1 && Global_Module::Position_Flag <= 8;
}

bool Player_Mode()
{
    return Global_Module::Position_Flag == 0;
}

// An index outside the grid, such as the -1 of no selection, gives 0, which callers treat as no
// player.
int64_t Row_Player(const ListBox &grid, int row)
{
    return row >= 0 && row < grid.ListCount() ? grid.RowTag(row).toLongLong() : 0;
}

int64_t Lead_Position(const ListBox &grid, int row)
{
    return row >= 0 && row < grid.ListCount() ? grid.CellTag(row, 3).toLongLong() : 0;
}

QString Field_Of(int64_t column)
{
    // Any filter value outside 1 to 8 reads the player columns here, not just 0.
    const auto &fields = Statistics_Mode() ? Global_Module::StatSortCol : Global_Module::PlayerSortCol;
    return fields.at(size_t(column));
}

} // namespace Internal

using namespace Internal;

namespace {

ZnScopeBar &Scope_Bar()
{
    return *Form().Ui().Editor.EditorScopeBar;
}

// Works on a copy of the control's font, so weight and style survive and only family and size
// change.
QFont System_Font(QFont font, double size)
{
    font.setFamily(Layout::Font_Family(QStringLiteral("System")));
    font.setPointSizeF(Layout::Font_Points(size));
    return font;
}

void Use_System_Font(QWidget &control, double size)
{
    control.setFont(System_Font(control.font(), size));
}

// With clear false the rows are added below those the list already has.
void Fill_List(ListBox &list, const QStringList &rows, bool clear = true)
{
    if (clear)
        list.DeleteAllRows();
    for (const QString &row : rows)
        list.AddRow(row);
    list.SetColumnAlignment(0, ListBox::AlignCenter);
}

// Teams count from 1 but the list from 0, so team 1 is entry 0 and team 31 entry 30. The team pick
// list relies on this order when it stores its row plus 1.
QStringList Team_Codes()
{
    QStringList codes;
    for (size_t team = 1; team <= 31; ++team)
        codes << Global_Module::NBA_Teams.at(team)->City_Short;
    return codes;
}

QStringList Texts(const std::vector<QString> &entries, size_t count)
{
    QStringList texts;
    for (size_t i = 0; i < count; ++i)
        texts << entries.at(i);
    return texts;
}

void Append_Group(ZnScopeBar &bar, const QString &group, const std::vector<std::pair<QString, qint64>> &items)
{
    bar.AppendGroup(group, 0, QString());
    for (const auto &[title, tag] : items)
        bar.AppendItem(group, std::make_shared<ZnScopeBarItem>(title, QVariant(tag)));
}

void Build_Scope_Bar()
{
    ZnScopeBar &bar = Scope_Bar();
    std::vector<std::pair<QString, qint64>> positions;
    // The tag is 0 for every position because this group is resolved by title, through
    // Position_Flag_Order, when it is chosen.
    for (const QString &title : Global_Module::Position_Scope)
        positions.emplace_back(title, 0);
    Append_Group(bar, QStringLiteral("position"), positions);
    Append_Group(bar, QStringLiteral("status"),
                 {{QStringLiteral("All"), 0},
                  {QStringLiteral("Inact"), 2},
                  {QStringLiteral("Dev"), 3},
                  {QStringLiteral("Out"), 4}});
    // The tags of these four lie above 31, clear of the team numbers that follow, since both end
    // up in NBA_Flag.
    std::vector<std::pair<QString, qint64>> teams{{QStringLiteral("Pool"), 39},
                                                  {QStringLiteral("NBA"), 55},
                                                  {QStringLiteral("East"), 33},
                                                  {QStringLiteral("West"), 34}};
    const QStringList codes = Team_Codes();
    for (int team = 1; team <= 31; ++team)
        teams.emplace_back(codes.at(team - 1), team);
    Append_Group(bar, QStringLiteral("nba"), teams);
    std::vector<std::pair<QString, qint64>> seasons;
    // Five seasons, newest first, with the year itself as the tag: 2024 down to 2020 when
    // Current_Year is 2024.
    for (int64_t year = Global_Module::Current_Year; year >= Global_Module::Current_Year - 4; --year)
        seasons.emplace_back(QString::number(year), year);
    Append_Group(bar, QStringLiteral("season"), seasons);
    Append_Group(bar, QStringLiteral("owner"),
                 {{QStringLiteral("All"), 0}, {QStringLiteral("Owned"), 1}, {QStringLiteral("Avail"), 2}});

    bar.SetItemSelected(QStringLiteral("All"), QStringLiteral("position"), true);
    bar.SetItemSelected(QStringLiteral("All"), QStringLiteral("status"), true);
    bar.SetItemSelected(QStringLiteral("Pool"), QStringLiteral("nba"), true);
    bar.SetItemSelected(QString::number(Global_Module::Current_Year), QStringLiteral("season"), true);
    bar.SetItemSelected(QStringLiteral("All"), QStringLiteral("owner"), true);
}

// The saved splitter places: bars 1 and 2 as percentages of bar 3's place.
void Restore_Splitters()
{
    ProgramSettingsClass &s = Settings();
    const int64_t usable = Display_Screens::Available_Area(s.AppMainScreen).width() - 12;
    // The limit is written back to the settings and must come before the shares below, which are
    // computed from it.
    if (usable < s.EditorSplitter3)
        s.EditorSplitter3 = usable;
    auto bar = [](int index) -> Layout::WindowSplitter & { return Form().Ui().Editor.EditorSplitter[index]; };
    auto share = [&s](int64_t percent) {
        // With bar 3 at 996, a saved 50 gives 50 * (996 + 4) * 0.01 + 4 = 504; fractions are cut
        // off.
        return int64_t(std::trunc(double(percent * (s.EditorSplitter3 + 4)) * 0.01 + 4));
    };
    bar(0).SetPosition(s.EditorSplitter0);
    bar(1).SetPosition(share(s.EditorSplitter1));
    bar(2).SetPosition(share(s.EditorSplitter2));
    bar(3).SetPosition(s.EditorSplitter3);
    Resize_Editor_Right();
    Display_Editor_Recalc_Mins();
}

// Refills the grid in the mode of the position filter, ordered by the mode's
// remembered column; any other filter value leaves the grid as it is.
void Refill_Grid()
{
    ListBoxEditor &grid = Grid();
    const int64_t season = Settings().Season_Flag;
    if (Statistics_Mode()) {
        // The direction is taken for the remembered column of this mode, so switching between
        // statistics and players keeps a sort column for each.
        grid.SortDirection = grid.GetSortDirection(grid.SortColStat);
        Run_Stats_SQL(grid.SortDirection, season);
        grid.xColumn = grid.SortColStat;
    } else if (Player_Mode()) {
        grid.SortDirection = grid.GetSortDirection(grid.SortColPlayer);
        Run_Player_SQL(grid.SortDirection, season);
        grid.xColumn = grid.SortColPlayer;
    }
}

void BackCanvasEditor_Paint(Layout::Event &e)
{
    e.Graphics->fillRect(e.Control->rect(), Settings().Background.ToQColor());
}

} // namespace

Screen_Handlers Handlers()
{
    const QString unhandled;
    Screen_Handlers handlers{
        {QStringLiteral("BackCanvasEditor_Paint"), Method(unhandled, BackCanvasEditor_Paint)},
        {QStringLiteral("EditorScopeBar_Open"),
         Method(unhandled, [](Layout::Event &e) { e.Control->setAutoFillBackground(false); })},
        {QStringLiteral("EditorScopeBar_MouseEnter"),
         Method(unhandled, [](Layout::Event &e) { e.Control->setCursor(Qt::PointingHandCursor); })},
        {QStringLiteral("EditorScopeBar_SelectedItem"),
         Method(unhandled,
                [](Layout::Event &e) {
                    // An event without an item is ignored; Text carries the name of the group the
                    // item belongs to.
                    if (e.Item)
                        EditorScopeBar_SelectedItem(e.Item->Title, e.Item->Tag, e.Text);
                })},
    };
    // Each part supplies its own handlers, and their order follows this list after the four above.
    for (const Screen_Handlers &part : {Grid_Handlers(), Pick_List_Handlers(), Detail_Handlers(),
                                        Chart_Handlers(), Isolate_Handlers(), Splitter_Handlers()})
        handlers.insert(handlers.end(), part.begin(), part.end());
    return handlers;
}

// The steps share one try block, so an exception in one skips all that follow, the scope bar
// included.
void Setup_Editor_Screen()
{
    try {
        Main_Form &form = Form();
        for (int i = 0; i <= 5; ++i) {
            QWidget &field = form.Ui().Editor.Player_Detail[i];
            Use_System_Font(field, 12);
            field.resize(field.width(), Layout::Placed::Player_Detail_Height);
        }
        Use_System_Font(*form.Ui().Editor.txtGamesPlayed, 11);
        Use_System_Font(*form.Ui().Editor.txtOwner, 11);
        ListBoxEditor &grid = Grid();
        // Starting sort columns, 12 for statistics and 1 for players; Refill_Grid reads them, so
        // they must be set before any refill.
        grid.SortColStat = 12;
        grid.SortColPlayer = 1;
        Fill_List(*form.Ui().Editor.NBATeamList, Team_Codes());
        const QStringList statuses = Texts(Global_Module::Status, 8);
        Fill_List(*form.Ui().Editor.StatusList, statuses);
        // Added without clearing, so rows already in the maintenance list stay above the eight
        // statuses.
        Fill_List(*form.Ui().Maintenance.StatusListTrans, statuses, false);
        Fill_List(*form.Ui().Editor.PositionList, Texts(Global_Module::Position_Short, 6));
        Restore_Splitters();
        Build_Scope_Bar();
        // The filter the bar shows as chosen: the league's pool.
        Settings().NBA_Flag = 39;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Editor_Screen"));
    }
}

void Load_EditorScopeBar_Owners()
{
    try {
        ZnScopeBar &bar = Scope_Bar();
        const QString owner = QStringLiteral("owner");
        // The old group goes first, otherwise the teams of the previous league would remain beside
        // the new ones.
        bar.RemoveGroup(owner);
        std::vector<std::pair<QString, qint64>> items{
            {QStringLiteral("All"), 0}, {QStringLiteral("Owned"), 1}, {QStringLiteral("Avail"), 2}};
        const LeagueClass &league = League();
        for (int64_t team = 1; team <= league.Number_Teams; ++team)
            items.emplace_back(league.Team_Short.at(size_t(team)), team + 2);
        Append_Group(bar, owner, items);
        bar.SetItemSelected(QStringLiteral("All"), owner, true);
        // Kept in step with the "All" just selected; the grid is not refilled here.
        Settings().Owner_Flag = 0;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Load_EditorScopeBar_Owners"));
    }
}

void Refill_Editor_Grid()
{
    ListBoxEditor &grid = Grid();
    const int64_t player = Global_Module::MasterPlayerIndex;
    // Read before the refill, which rebuilds the rows.
    const int top = grid.ScrollPosition();
    Refill_Grid();
    for (int row = 0; row < grid.ListCount(); ++row) {
        // If the filters no longer let the player through, no row matches and the selection stays
        // as the refill left it, though his details are still shown below.
        if (player > 0 && Row_Player(grid, row) == player) {
            grid.SetListIndex(row);
            break;
        }
    }
    // Comes after the selection, so that the old scroll place wins over any scrolling the
    // selection caused.
    grid.SetScrollPosition(top);
    if (player > 0)
        Show_Editor_Detail(player);
}

void EditorScopeBar_SelectedItem(const QString &title, const QVariant &tag, const QString &group)
{
    try {
        ProgramSettingsClass &s = Settings();
        const QString name = group.toLower();
        // Found by title, not tag; a title missing from the dictionary gives 0, which is player
        // mode. A group name matching none of the five changes no filter, but the grid is still
        // refilled.
        if (name == QLatin1String("position"))
            Global_Module::Position_Flag = Global_Module::Position_Flag_Order.Value(title, 0);
        else if (name == QLatin1String("season"))
            s.Season_Flag = tag.toLongLong();
        else if (name == QLatin1String("owner"))
            s.Owner_Flag = tag.toLongLong();
        else if (name == QLatin1String("status"))
            s.Status_Flag = tag.toLongLong();
        else if (name == QLatin1String("nba"))
            s.NBA_Flag = tag.toLongLong();
        ListBoxEditor &grid = Grid();
        grid.Clear_Player_Header();
        Refill_Grid();
        // With no rows there is no player to follow, so the panel is cleared, the chart redrawn
        // and the isolate view left alone.
        if (grid.ListCount() == 0) {
            Clear_Editor_Detail();
            Draw_Editor_Chart();
            return;
        }
        const int row = grid.ListIndex();
        Global_Module::MasterPlayerIndex = Row_Player(grid, row);
        Show_Editor_Detail(Global_Module::MasterPlayerIndex);
        // Runs after the refill because the lead position is read from the new row, and is skipped
        // for player 0.
        if (s.Isolate_Mode && Global_Module::MasterPlayerIndex > 0)
            Isolate_Query(Global_Module::MasterPlayerIndex, Lead_Position(grid, row));
        if (row >= 0)
            Draw_Editor_Chart();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.EditorScopeBar.SelectedItem"));
    }
}

void Editor_Set_ColWidths()
{
    QString widths = QStringLiteral("34");
    // Gives 1 + 10 * 5 = 51 widths; the visible columns are 0, 5, 10 and so on up to 50.
    for (int group = 0; group < 10; ++group)
        widths += QStringLiteral(",0,0,0,0,*");
    for (ListBoxEditor *grid : {&Grid(), &Isolate_Grid()}) {
        grid->SetColumnWidths(widths);
        grid->Refresh();
    }
}

// With no row selected the player becomes 0 and is still passed on to the detail panel and the
// isolate view. MasterPlayerIndex set here is what Refill_Editor_Grid uses to select the row
// again.
void Show_Selected_Player()
{
    ListBoxEditor &grid = Grid();
    const int row = grid.ListIndex();
    Global_Module::MasterPlayerIndex = Row_Player(grid, row);
    Show_Editor_Detail(Global_Module::MasterPlayerIndex);
    Draw_Editor_Chart();
    if (Settings().Isolate_Mode)
        Isolate_Query(Global_Module::MasterPlayerIndex, Lead_Position(grid, row));
}

} // namespace Editor_Screen

// The rectangle is in the main window's own coordinates, and the repaint is only scheduled, not
// done before this returns.
void Editor_Screen::Internal::Repaint_Erase_Rectangle()
{
    // Qt repaints what a closed window uncovered; the update only makes sure
    // of it for the window's own content.
    Form().update(QRect(int(Variables_Module::EraseX), int(Variables_Module::EraseY),
                        int(Variables_Module::EraseW), int(Variables_Module::EraseH)));
}
