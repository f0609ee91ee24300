// The player editor grid's two fills: a season's statistics (positions "PG"
// to "All") and the players' columns ("All Players"), row by row from one
// query each; and one row shown again from the database after an edit.
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_common.h"
#include "controls/list_box_editor.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/editor_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/editor/editor_internal.h"

#include <array>

namespace Editor_Screen {

using namespace Internal;

namespace {

// Columns run from 0 to 38. Column 0 carries no data: Cells leaves its text empty and the loops
// that show or head columns start at 1.
constexpr int Stat_Columns = 39;
constexpr int Player_Columns = 14;

// The last column of each group of the statistics view; the next visible
// column carries the group's thick left line.
constexpr int Group_Ends[] = {2, 5, 8, 13, 16, 19, 22, 24, 28, 32, 36};

QString One_Decimal(double value)
{
    return List_Box_Common::Format_Number(value, QStringLiteral("0.0"));
}

// A team number with no entry in the team table gives an empty cell instead of a null access.
QString Team_Code(int64_t team)
{
    const NBATeamClass *t = Global_Module::NBA_Team_At(team);
    return t ? t->City_Short : QString();
}

// Walks the columns the grid has at the moment of the call, so it must come after SetColumnCount;
// columns added later would be missed.
void Not_Sortable(ListBox &grid)
{
    for (int c = 0; c < grid.ColumnCount(); ++c)
        grid.SetHeaderType(c, ListBox::HeaderNotSortable);
}

// The common base of the statistics queries: the current season for both the figures and the team,
// and the league's bid rounding. Run_Stats_SQL passes player 0 and then adds the view's filters,
// while Refresh_Row passes one player and uses the result as it is.
Editor_Queries::Stats_Filters Shown_Season(int64_t player)
{
    const LeagueClass &league = League();
    Editor_Queries::Stats_Filters f;
    f.Season = Settings().Season_Flag;
    f.Team_Season = f.Season;
    f.Round = league.Bid_Increment_Round;
    f.Increment = league.Bid_Increment;
    f.Player = player;
    return f;
}

// How a statistics cell of columns 6 to 38 is written: the field as the
// database gives it, or a number pattern.
enum class Shown { Text, One_Decimal, Money, Fantasy };
struct Stat_Cell {
    // Also the slot in fields_ where the reader keeps this field's position in the record set.
    int Column;
    const char *Field;
    Shown How;
};
// Keep the entries in ascending order with no gaps. Cells appends one text per entry and never
// places it by Column, so a missing or swapped entry would shift the texts under the wrong
// headings. Column 9 takes its number from points_, not from its own field.
constexpr Stat_Cell Stat_Cells[] = {
    {6, "GP", Shown::Text},          {7, "MINUTES", Shown::Text},      {8, "MPG", Shown::One_Decimal},
    {9, "", Shown::Fantasy},         {10, "ADP", Shown::One_Decimal},  {11, "RANK", Shown::Text},
    {12, "MyValue", Shown::Money},   {13, "MyInflated", Shown::Money}, {14, "FGA", Shown::Text},
    {15, "FGM", Shown::Text},        {16, "FGP", Shown::One_Decimal},  {17, "FTA", Shown::Text},
    {18, "FTM", Shown::Text},        {19, "FTP", Shown::One_Decimal},  {20, "TPA", Shown::Text},
    {21, "TPM", Shown::Text},        {22, "TPP", Shown::One_Decimal},  {23, "PTS", Shown::Text},
    {24, "PPG", Shown::One_Decimal}, {25, "REB", Shown::Text},         {26, "DRB", Shown::Text},
    {27, "ORB", Shown::Text},        {28, "RPG", Shown::One_Decimal},  {29, "AST", Shown::Text},
    {30, "APG", Shown::One_Decimal}, {31, "STL", Shown::Text},         {32, "SPG", Shown::One_Decimal},
    {33, "BLK", Shown::Text},        {34, "BPG", Shown::One_Decimal},  {35, "TRN", Shown::Text},
    {36, "TPG", Shown::One_Decimal}, {37, "PF", Shown::Text},          {38, "FPG", Shown::One_Decimal},
};

// Typing rules of the statistics view: whole numbers of at most Limit digits.
struct Typed_Column {
    int Column;
    int Limit;
};
// Listed columns get data type 1 and their digit limit in Run_Stats_SQL. Columns from 6 up that
// are not listed stay at type 0, for which the keyboard opens no editor.
constexpr Typed_Column Typed_Columns[] = {
    {6, 2},  {7, 4},  {14, 4}, {15, 4}, {17, 4}, {18, 4}, {20, 4}, {21, 4}, {23, 4},
    {24, 4}, {25, 4}, {26, 4}, {27, 4}, {29, 3}, {31, 3}, {33, 3}, {35, 3}, {37, 3},
};

// The player view's position columns 6 to 11 and their fields.
constexpr const char *Position_Fields[] = {"XPOS1", "XPOS2", "XPOS3", "XPOS4", "IPOS", "MPOS"};

} // namespace

// ------------------------------------------------------------ statistics

Internal::Stats_Row_Reader::Stats_Row_Reader(const Db::RecordSet &rs, int64_t season) : rs_(rs)
{
    // Field positions are looked up by name once here, so that reading many rows needs only
    // indexes.
    const LeagueClass &league = League();
    // Set_Statistics_Headings makes the same test to head column 9 "fpts" or "raw". Change both
    // together, or the heading will not match the field chosen for points_.
    fantasy_ = league.Valuation_Method == 5 || league.Valuation_Method == 7;
    money_ = league.Bid_Display_Format;
    player_ = rs.ColumnIndex(QStringLiteral("PlayerIndex"));
    name_ = rs.ColumnIndex(QStringLiteral("PlayerName"));
    // Each season has its own team field, named by the number: a season of 2024 reads "NBA2024".
    // The query behind the record set has to be made for the same season.
    team_ = rs.ColumnIndex(QStringLiteral("NBA") + QString::number(season));
    age_ = rs.ColumnIndex(QStringLiteral("Age"));
    position_ = rs.ColumnIndex(QStringLiteral("Position"));
    lead_ = rs.ColumnIndex(QStringLiteral("LeadPos"));
    status_ = rs.ColumnIndex(QStringLiteral("status"));
    points_ = rs.ColumnIndex(fantasy_ ? QStringLiteral("POINTS") : QStringLiteral("RAW"));
    for (const Stat_Cell &cell : Stat_Cells)
        fields_[size_t(cell.Column)] = rs.ColumnIndex(QString::fromLatin1(cell.Field));
}

int64_t Internal::Stats_Row_Reader::Player() const
{
    return rs_.Int(player_);
}

int64_t Internal::Stats_Row_Reader::Age() const
{
    return rs_.Int(age_);
}

// Builds the texts of the record the set stands on, so the caller moves the set first. A text's
// position is its grid column: six are written directly for columns 0 to 5, then the table's 33
// entries fill 6 to 38, which makes 39.
QStringList Internal::Stats_Row_Reader::Cells() const
{
    QStringList cells;
    cells.reserve(Stat_Columns);
    cells << QString() << rs_.Text(name_) << Team_Code(rs_.Int(team_)) << rs_.Text(position_)
          << rs_.Text(age_) << Global_Module::Status_Text(rs_.Int(status_));
    for (const Stat_Cell &cell : Stat_Cells) {
        const int field = fields_[size_t(cell.Column)];
        switch (cell.How) {
        case Shown::Text:
            cells << rs_.Text(field);
            break;
        case Shown::One_Decimal:
            cells << One_Decimal(rs_.Double(field));
            break;
        case Shown::Money:
            // The money pattern comes from the league's bid display format, so both value columns
            // follow that setting.
            cells << List_Box_Common::Format_Number(rs_.Double(field), money_);
            break;
        case Shown::Fantasy:
            // Fantasy points are shown as whole numbers, raw values with two decimals; the choice
            // follows the same flag that picked the field.
            cells << List_Box_Common::Format_Number(rs_.Double(points_), fantasy_ ? QStringLiteral("-#0")
                                                                                  : QStringLiteral("-0.00"));
            break;
        }
    }
    return cells;
}

// Rewrites a row that already exists, leaving column 0 alone. The tags are renewed with the texts,
// since an edit may have changed the team, position or status behind them.
void Internal::Stats_Row_Reader::Show(ListBox &grid, int row) const
{
    const QStringList cells = Cells();
    for (int c = 1; c < Stat_Columns; ++c)
        grid.SetCell(row, c, cells.at(c));
    Tag(grid, row);
}

// Keeps the numbers behind the displayed texts: the player on the row, and the team, lead position
// and status on their cells. Run_Stats_SQL calls it after AddRow, because the row must exist
// before it can be tagged.
void Internal::Stats_Row_Reader::Tag(ListBox &grid, int row) const
{
    grid.SetRowTag(row, qint64(Player()));
    grid.SetCellTag(row, 2, qint64(rs_.Int(team_)));
    grid.SetCellTag(row, 3, qint64(rs_.Int(lead_)));
    grid.SetCellTag(row, 5, qint64(rs_.Int(status_)));
}

// For each group end, takes the first column to its right with a width above zero. With columns 6
// and 7 hidden, the end at 5 gives column 8. If a whole group is hidden, two ends can give the
// same column, which merely sets the same border twice; if nothing visible follows, the end gives
// none.
std::vector<int> Internal::Group_Border_Columns(const ListBox &grid)
{
    std::vector<int> columns;
    for (int end : Group_Ends)
        for (int c = end + 1; c < Stat_Columns; ++c)
            if (grid.WidthActual(c) > 0) {
                columns.push_back(c);
                break;
            }
    return columns;
}

// The column count comes first because the header types and widths apply to existing columns.
// Group_Border_Columns reads the actual widths, so call this before it.
void Internal::Set_Statistics_Columns(ListBoxEditor &grid)
{
    grid.SetColumnCount(Stat_Columns);
    Not_Sortable(grid);
    grid.SetColumnWidths(Global_Module::EditorColStatWidths);
}

// A null nameHeading keeps the standard heading of column 1. An empty text that is not null would
// replace it, as the test is isNull and not isEmpty.
void Internal::Set_Statistics_Headings(ListBox &grid, const QString &nameHeading)
{
    const LeagueClass &league = League();
    for (int c = 1; c < Stat_Columns; ++c) {
        const QString heading = Global_Module::StatGridHeaders.at(size_t(c));
        grid.SetHeading(c, heading);
        // The "b" marks a heading of the statistics view; the player view uses "a", so a heading
        // found in both still has two different tags.
        grid.SetColumnTag(c, QString(QStringLiteral("b") + heading));
        // Needed after a change of view, since Run_Player_SQL turns columns 12 and 13 into check
        // boxes.
        grid.SetColumnType(c, ListBox::TypeNormal);
    }
    if (!nameHeading.isNull())
        grid.SetHeading(1, nameHeading);
    const bool fantasy = league.Valuation_Method == 5 || league.Valuation_Method == 7;
    grid.SetHeading(9, fantasy ? QStringLiteral("fpts") : QStringLiteral("raw"));
    grid.SetColumnAlignment(1, ListBox::AlignLeft);
    for (int c = 2; c <= 5; ++c)
        grid.SetColumnAlignment(c, ListBox::AlignCenter);
    for (int c = 6; c < Stat_Columns; ++c) {
        grid.SetColumnAlignment(c, ListBox::AlignRight);
        grid.SetColumnAlignmentOffset(c, 2);
    }
}

// Queries first, then empties the grid and builds it again. A failed query therefore leaves no
// rows of the earlier fill on show. Exceptions end here and are reported under the routine's name.
void Run_Stats_SQL(int64_t direction, int64_t teamSeason)
{
    try {
        ListBoxEditor &grid = Grid();
        const ProgramSettingsClass &s = Settings();
        Editor_Queries::Stats_Filters f = Shown_Season(0);
        // Replaces the season set by Shown_Season, so the team season can differ from the season
        // of the figures.
        f.Team_Season = teamSeason;
        f.Position = Global_Module::Position_Flag;
        f.Owner = s.Owner_Flag;
        f.Status = s.Status_Flag;
        f.NBA = s.NBA_Flag;
        // The database does the ordering, by the column last remembered for this view; the player
        // view remembers its own.
        f.Sort_Column = grid.SortColStat;
        f.Direction = direction;
        Db::Database &db = Engine_Support::DB();
        Db::RecordSet rs = db.Query(Editor_Queries::Stats_SQL(f));
        // The scroll bar stays off while rows are removed and added, and is switched on again as
        // the last step.
        grid.SetScrollBarVertical(false);
        grid.DeleteAllRows();
        if (db.Error())
            return;
        // Has to precede both the borders, which depend on the widths, and the rows, which need
        // their columns.
        Set_Statistics_Columns(grid);
        const std::vector<int> bordered = Group_Border_Columns(grid);
        // One reader serves the whole fill. It reads the record the set stands on, so MoveTo must
        // come before Cells and Tag.
        Stats_Row_Reader reader(rs, f.Season);
        for (int row = 0; row < rs.RowCount(); ++row) {
            rs.MoveTo(row);
            grid.AddRow(reader.Cells());
            reader.Tag(grid, row);
            for (int c : bordered)
                grid.SetCellBorderLeft(row, c, ListBox::LineThickSolid);
        }
        Set_Statistics_Headings(grid, QString());
        // The grid is shared with the player view, which sets type 5 on columns 6 to 11. Without
        // this reset, unlisted columns such as 9 would still open a pick list.
        for (int c = 6; c < Stat_Columns; ++c)
            grid.ColumnDataType.at(size_t(c)) = 0;
        for (const Typed_Column &t : Typed_Columns) {
            grid.ColumnDataType.at(size_t(t.Column)) = 1;
            grid.ColumnLimit.at(size_t(t.Column)) = t.Limit;
        }
        grid.LeftVisibleColumn = 1;
        grid.RightVisibleColumn = Stat_Columns - 1;
        if (grid.ListCount() > 0)
            grid.SetListIndex(0);
        grid.SetScrollBarVertical(true);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Run_Stats_SQL"));
    }
}

// --------------------------------------------------------------- players

namespace {

// Fills one row of the player view for both the full fill and Refresh_Row, so a refreshed row is
// written just like a new one. Only the team's field index is kept, because its name depends on
// the season; the other fields are read by name.
struct Player_Row_Reader {
    Player_Row_Reader(const Db::RecordSet &rs, int64_t season)
        : Rs(rs), Team(rs.ColumnIndex(QStringLiteral("NBA") + QString::number(season)))
    {
    }

    void Show(ListBox &grid, int row) const
    {
        const int64_t team = Rs.Int(Team);
        const int64_t status = Rs.Int(QStringLiteral("Status"));
        grid.SetRowTag(row, qint64(Rs.Int(QStringLiteral("PlayerIndex"))));
        grid.SetCell(row, 1, Rs.Text(QStringLiteral("PlayerName")));
        grid.SetCell(row, 2, Team_Code(team));
        grid.SetCellTag(row, 2, qint64(team));
        grid.SetCell(row, 3, Rs.Text(QStringLiteral("Position")));
        grid.SetCellTag(row, 3, Rs.Text(QStringLiteral("LeadPos")));
        grid.SetCell(row, 4, Rs.Text(QStringLiteral("Age")));
        grid.SetCell(row, 5, Global_Module::Status_Text(status));
        grid.SetCellTag(row, 5, qint64(status));
        for (int i = 0; i < 6; ++i) {
            const QString code = Rs.Text(QString::fromLatin1(Position_Fields[i]));
            grid.SetCell(row, 6 + i, code);
            grid.SetCellTag(row, 6 + i, qint64(Global_Module::Position_Mark.Value(code, 6)));
        }
        int column = 12;
        // R12 goes to column 12 and LP to column 13. Only a value of 1 counts as checked, and the
        // tag repeats the state as 1 or 0.
        for (const char *flag : {"R12", "LP"}) {
            const bool set = Rs.Int(QString::fromLatin1(flag)) == 1;
            grid.SetCellCheck(row, column, set);
            grid.SetCellTag(row, column, qint64(set ? 1 : 0));
            ++column;
        }
    }

    // A reference, so the record set must outlive the reader, and each MoveTo by the caller
    // changes the row that Show reads.
    const Db::RecordSet &Rs;
    int Team;
};

} // namespace

// Takes the same course as Run_Stats_SQL but filters by NBA team only; the position, owner and
// status choices are not passed on.
void Run_Player_SQL(int64_t direction, int64_t teamSeason)
{
    try {
        ListBoxEditor &grid = Grid();
        Editor_Queries::Player_Filters f;
        f.Season = Settings().Season_Flag;
        f.Team_Season = teamSeason;
        f.NBA = Settings().NBA_Flag;
        f.Sort_Column = grid.SortColPlayer;
        f.Direction = direction;
        Db::Database &db = Engine_Support::DB();
        Db::RecordSet rs = db.Query(Editor_Queries::Player_SQL(f));
        grid.SetScrollBarVertical(false);
        grid.DeleteAllRows();
        if (db.Error())
            return;
        grid.SetColumnCount(Player_Columns);
        Not_Sortable(grid);
        const Player_Row_Reader reader(rs, f.Season);
        for (int row = 0; row < rs.RowCount(); ++row) {
            rs.MoveTo(row);
            // The row is added empty because Show writes into an existing row.
            grid.AddRow(QStringList());
            reader.Show(grid, row);
            for (int c : {2, 5, 9, 11})
                grid.SetCellBorderRight(row, c, ListBox::LineThickSolid);
        }
        for (int c = 1; c < Player_Columns; ++c) {
            const QString heading = Global_Module::PlayerGridHeaders.at(size_t(c));
            grid.SetHeading(c, heading);
            grid.SetColumnTag(c, QString(QStringLiteral("a") + heading));
        }
        grid.SetColumnWidths(Global_Module::EditorColPlayerWidths);
        grid.SetColumnAlignment(1, ListBox::AlignLeft);
        for (int c = 2; c <= 5; ++c)
            grid.SetColumnAlignment(c, ListBox::AlignCenter);
        // Type 5 makes the Return key open a pick list instead of a text editor.
        grid.ColumnDataType.at(3) = 5;
        for (int c = 6; c <= 11; ++c) {
            grid.SetColumnAlignment(c, ListBox::AlignCenter);
            grid.SetColumnAlignmentOffset(c, 2);
            grid.SetColumnType(c, ListBox::TypeNormal);
            grid.ColumnDataType.at(size_t(c)) = 5;
        }
        // Type 0 keeps the keyboard from opening an editor or a list on the check boxes.
        for (int c : {12, 13}) {
            grid.SetColumnType(c, ListBox::TypeCheckBox);
            grid.SetColumnAlignment(c, ListBox::AlignCenter);
            grid.ColumnDataType.at(size_t(c)) = 0;
        }
        grid.LeftVisibleColumn = 1;
        grid.RightVisibleColumn = Player_Columns - 1;
        if (grid.ListCount() > 0)
            grid.SetListIndex(0);
        grid.SetScrollBarVertical(true);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Run_Player_SQL"));
    }
}

namespace Internal {

// Reads one player again and writes him into his present row, without sorting or refilling. The
// view's team, owner, status and position choices are not set in the filters, so an edit that no
// longer fits them does not by itself take the row away. A failed or empty query leaves the texts
// as they were.
void Refresh_Row(int row)
{
    ListBoxEditor &grid = Grid();
    const int64_t player = Row_Player(grid, row);
    if (player <= 0)
        return;
    Db::Database &db = Engine_Support::DB();
    const int64_t season = Settings().Season_Flag;
    if (Statistics_Mode()) {
        const Db::RecordSet rs = db.Query(Editor_Queries::Stats_SQL(Shown_Season(player)));
        if (!db.Error() && !rs.IsEmpty())
            Stats_Row_Reader(rs, season).Show(grid, row);
    } else if (Player_Mode()) {
        Editor_Queries::Player_Filters f;
        f.Season = season;
        f.Team_Season = season;
        f.Player = player;
        const Db::RecordSet rs = db.Query(Editor_Queries::Player_SQL(f));
        if (!db.Error() && !rs.IsEmpty())
            Player_Row_Reader(rs, season).Show(grid, row);
    }
    grid.InvalidateCell(row, -1);
}

// Sets both seasons together, so figures and team come from the season asked for, while the bid
// rounding remains that of the current league.
Editor_Queries::Stats_Filters Season_Of_Player(int64_t season, int64_t player)
{
    Editor_Queries::Stats_Filters f = Shown_Season(player);
    f.Season = season;
    f.Team_Season = season;
    return f;
}

} // namespace Internal

} // namespace Editor_Screen
