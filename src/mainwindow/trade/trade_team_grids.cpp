// The trade screen's two team grids: one trade team's roster by slot, the
// players in the proposed trade marked, their look, and the click that puts a
// player into the trade or takes him out.
#include "mainwindow/trade/trade_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_trade.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"
#include "data/nba_team_class.h"
#include "engine/trade_eval.h"
#include "layout/layout_events.h"

#include <QtCore/QSet>
#include <QtGui/QFontMetrics>
#include <algorithm>
#include <array>
#include <vector>
#include <stdexcept>

namespace Trade_Screen {

using Internal::Settings;

namespace {

// Fills, marks and paints two roster grids and acts on their clicks. Fill_Trade_Grid plans every
// row in memory from the league's slots and the team's roster, then writes the differences to the
// grid. Highlight_Trade_Grid compares the players in Trade_Eval with the rows and keeps the result
// in tags, which the paint routines and the click read back. The row tag holds the player, the tag
// of column 3 his LeadPOS, and the tag of column 0 the kind of row: Heading_Tag, 1 for traded, 0
// for not. Since marking goes by the row tags, a grid must be filled before it is highlighted.
constexpr Colour Below_Rows{0x747474};
constexpr Colour Heading{0x1E5078};
constexpr Colour Position_Strip{0x8C8878};
constexpr Colour Strip_Rule{0x505050};
constexpr Colour Traded{0xABC8E5};
constexpr Colour Plain{0xFFFFFF};
constexpr Colour Black{0x000000};

// A tag that was never set reads as 0, so an empty slot has no player and an unmarked row counts
// as not traded.
int64_t Tag(const QVariant &tag)
{
    return tag.isValid() ? tag.toLongLong() : 0;
}

// The last row of each of the six position bands (positions 1-3, 4-6, 7,
// 8-9, 10, 11); a band without slots has none (0).
std::array<int, 6> Band_Ends(const LeagueClass &league)
{
    static constexpr std::array<std::pair<int, int>, 6> bands = {
        {{1, 3}, {4, 6}, {7, 7}, {8, 9}, {10, 10}, {11, 11}}};
    std::array<int, 6> ends{};
    int last = 0;
    for (size_t b = 0; b < bands.size(); ++b) {
        int rows = 0;
        for (int p = bands[b].first; p <= bands[b].second; ++p)
            rows += int(league.Roster_Positions.at(size_t(p)));
        last += rows;
        // With 3, 2 and 0 slots in the first three bands the ends are 3, 5 and 0, and the fourth
        // band counts on from row 5.
        ends[b] = rows > 0 ? last : 0;
    }
    return ends;
}

QString Money(double amount, const LeagueClass &league)
{
    return List_Box_Common::Format_Number(amount, league.Bid_Display_Format);
}

// What one row of a team grid shows: its texts and its tags.
struct Row_Plan {
    // Indexed by grid column: 0 is the slot's position name, set by Fill_Trade_Grid; 1 to 13
    // belong to the player and stay empty for an open slot.
    std::array<QString, 14> Text;
    // Stays invalid for an open slot; writing it to the row tag then clears the player of an
    // earlier fill.
    QVariant Player;
    QVariant Lead;
};

// Fills all of the row but column 0. An NBA or Contract number outside its table throws from at(),
// and as planning comes before any writing, Fill_Trade_Grid then reports the error with the grid
// still as it was.
void Plan_Player(Row_Plan &row, const Db::RecordSet &rs, const LeagueClass &league)
{
    row.Player = qint64(rs.Int(QStringLiteral("PlayerIndex")));
    row.Text[1] = rs.Text(QStringLiteral("PlayerName"));
    const std::unique_ptr<NBATeamClass> &nba =
        Global_Module::NBA_Teams.at(size_t(rs.Int(QStringLiteral("NBA"))));
    row.Text[2] = nba ? nba->City_Short : QString();
    row.Text[3] = rs.Text(QStringLiteral("ShortPOS"));
    row.Lead = rs.Text(QStringLiteral("LeadPOS"));
    row.Text[4] = rs.Text(QStringLiteral("GP"));
    size_t column = 5;
    for (const char *average : {"MPG", "PPG", "RPG", "APG", "SPG"})
        row.Text[column++] =
            List_Box_Common::Format_Number(rs.Double(QString::fromLatin1(average)), QStringLiteral("0.0"));
    const double value = rs.Double(QStringLiteral("Value"));
    const double salary = rs.Double(QStringLiteral("Salary"));
    row.Text[10] = Money(value, league);
    row.Text[11] = Money(salary, league);
    // The pft column is value less salary, rounded to single precision before it is formatted:
    // 12.5 less 8 gives 4.5.
    row.Text[12] = Money(double(float(value - salary)), league);
    row.Text[13] = league.Contracts.at(size_t(rs.Int(QStringLiteral("Contract"))));
}

// Each refill writes only what changed, so that a click repaints only the
// cells it changed rather than both whole grids.
void Put_Text(ListBox &grid, int row, int column, const QString &text)
{
    if (grid.Cell(row, column) != text)
        grid.SetCell(row, column, text);
}

void Put_Borders(ListBox &grid, int row, int column, int bottom, int right)
{
    if (grid.CellBorderBottom(row, column) != bottom)
        grid.SetCellBorderBottom(row, column, bottom);
    if (grid.CellBorderRight(row, column) != right)
        grid.SetCellBorderRight(row, column, right);
}

void Put_Alignment(ListBox &grid, int column, int alignment)
{
    if (grid.ColumnAlignment(column) != alignment)
        grid.SetColumnAlignment(column, alignment);
}

// The team's players by slot: his current roster, before the trade.
Db::RecordSet Roster_Of(Db::Database &db, int64_t team)
{
    const QString stats = Sql_Text::Season_Table(Global_Module::Current_Year);
    // Table and column names change with the season and cannot be bound as parameters, so they are
    // joined into the text; only the owner is bound. The inner joins drop a player who lacks a row
    // in either Rosters or the season's table.
    return db.Query(QStringLiteral("SELECT PlayerIndex, PlayerName, LeadPOS, ShortPOS, ") +
                        Sql_Text::Season_Table(QStringLiteral("NBA"), Global_Module::Current_Year) +
                        QStringLiteral(" AS NBA, Contract, Salary, Slot, ") + stats +
                        QStringLiteral(".Value AS Value, GP, MPG, PPG, RPG, APG, SPG FROM ") + stats +
                        QStringLiteral(" INNER JOIN (Players INNER JOIN Rosters ON PlayerIndex = "
                                       "Rosters.Player_Index) ON PlayerIndex = ") +
                        stats +
                        QStringLiteral(".StatIndex WHERE PlayerIndex > 0 AND Owner = ? ORDER BY Slot ASC"),
                    {qint64(team)});
}

} // namespace

void Fit_Team_Columns(ListBoxTrade &grid)
{
    // The designed proportions of columns 4 to 13. They add up to 131, the divisor in the fit test
    // below, so a changed share needs a changed divisor.
    static const int shares[] = {11, 11, 11, 11, 13, 14, 16, 16, 16, 12};
    QFont bold = grid.CellFont();
    bold.setBold(true);
    const QFontMetrics plainMetrics(grid.CellFont());
    const QFontMetrics boldMetrics(bold);
    // The widest text of a column, its caption in bold, with the grid's
    // padding and a gap to the next column's text.
    auto need = [&](int column) {
        int widest = 0;
        for (int r = 0; r < grid.ListCount(); ++r)
            widest = std::max(widest,
                              (r == 0 ? boldMetrics : plainMetrics).horizontalAdvance(grid.Cell(r, column)));
        return widest + 5;
    };
    // A name is never shortened: a long one widens its column.
    int name = 98;
    for (int r = 1; r < grid.ListCount(); ++r)
        name = std::max(name, plainMetrics.horizontalAdvance(grid.Cell(r, 1)) + 6);
    // Entry 0 is column 4 and entry 9 is column 13, the same offset as in shares.
    std::array<int, 10> needs{};
    int totalNeed = 0;
    for (int i = 0; i < 10; ++i) {
        needs[size_t(i)] = need(4 + i);
        totalNeed += needs[size_t(i)];
    }
    // The columns share the width as designed while that leaves every text
    // whole; on a narrower grid the team and position columns take only what
    // they need and the figures share the rest by what theirs need.
    int nba = 35;
    int pos = 40;
    // Each figure column is tested with its share of what the first four columns leave. At a width
    // of 470 and a name of 98, 264 pixels remain, and a share of 11 gets 264 * 11 / 131 = 22; a
    // single column that needs more rejects the design.
    bool designFits = true;
    for (int i = 0; i < 10; ++i)
        designFits = designFits &&
                     (grid.viewport()->width() - 33 - name - nba - pos) * shares[i] / 131 >= needs[size_t(i)];
    if (!designFits) {
        // The minimum lets these two columns shrink to their text but never grow past the designed
        // 35 and 40.
        nba = std::min(nba, need(2));
        pos = std::min(pos, need(3));
    }
    QStringList entries;
    // The starred entries are proportions, not pixels, so either set of numbers divides whatever
    // width the fixed columns leave.
    for (int i = 0; i < 10; ++i)
        entries << QString::number(designFits || totalNeed == 0 ? shares[i] : needs[size_t(i)]) +
                       QLatin1Char('*');
    const QString widths =
        QStringLiteral("33,%1,%2,%3,").arg(name).arg(nba).arg(pos) + entries.join(QLatin1Char(','));
    if (grid.ColumnWidths() != widths)
        grid.SetColumnWidths(widths);
}

void Fill_Trade_Grid(int index, int64_t team)
{
    try {
        ListBoxTrade &grid = Team_Grid(index);
        const LeagueClass &league = Engine_Support::League();
        // A negative roster size counts as 0 and leaves the caption row alone.
        const int last = int(std::max<int64_t>(league.Roster_Size_Team, 0));
        const std::array<int, 6> bands = Band_Ends(league);

        std::vector<Row_Plan> rows(size_t(last) + 1);
        const char *const captions[] = {"Player", "NBA", "Pos", "gp",  "mpg", "ppg", "rpg",
                                        "apg",    "spg", "val", "sal", "pft", "con"};
        for (size_t c = 1; c <= 13; ++c)
            rows[0].Text[c] = QString::fromLatin1(captions[c - 1]);
        int n = 0;
        // Slots are named in position order and stop at the roster size. If the positions hold
        // fewer slots than that, the remaining rows keep an empty column 0.
        for (size_t p = 1; p <= 12; ++p)
            for (int64_t k = 0; k < league.Roster_Positions.at(p) && n < last; ++k)
                rows[size_t(++n)].Text[0] = league.Roster_Position_Names.at(p);
        Db::Database &db = Engine_Support::DB();
        Db::RecordSet rs = Roster_Of(db, team);
        // When the query fails the plan keeps its slot names without players, so the grid shows
        // open slots rather than the previous team.
        if (!db.Error()) {
            for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
                // A player not placed in a slot (0) or waiting for one (above
                // 99) has no row of the grid.
                const int64_t row = rs.Int(QStringLiteral("Slot")) - 6;
                // Row 1 is slot 7: with a roster size of 20, slots 7 to 26 have rows.
                if (row < 1 || row > last)
                    continue;
                Plan_Player(rows[size_t(row)], rs, league);
            }
        }

        // Rows are rebuilt only when their number changes. Otherwise the old cells stay, which the
        // comparisons in the Put routines need in order to save any repainting, and so do the
        // traded marks in column 0.
        if (grid.ListCount() != last + 1) {
            grid.DeleteAllRows();
            for (int r = 0; r <= last; ++r)
                grid.AddRow(QStringList());
        }
        grid.SetCellTag(0, 0, Heading_Tag);
        for (int r = 0; r <= last; ++r) {
            const Row_Plan &plan = rows[size_t(r)];
            if (r > 0) {
                grid.SetRowTag(r, plan.Player);
                grid.SetCellTag(r, 3, plan.Lead);
            }
            // Row 0 is excluded because 0 in the list stands for a band without slots, not for the
            // caption row.
            const bool bandEnd = std::find(bands.begin(), bands.end(), r) != bands.end() && r > 0;
            // The band end is tested first, so a last row that also closes a band gets the thick
            // line.
            const int bottom = bandEnd               ? ListBox::LineThickSolid
                               : r == 0 || r == last ? ListBox::LineThinSolid
                                                     : ListBox::LineDefault;
            for (int c = 0; c < 14; ++c) {
                Put_Text(grid, r, c, plan.Text[size_t(c)]);
                const int right = c == 0 || c == 2   ? ListBox::LineThinSolid
                                  : c == 3 || c == 9 ? ListBox::LineThickSolid
                                                     : ListBox::LineDefault;
                Put_Borders(grid, r, c, bottom, right);
            }
        }
        for (int c : {0, 2, 13})
            Put_Alignment(grid, c, ListBox::AlignCenter);
        for (int c = 4; c <= 12; ++c)
            Put_Alignment(grid, c, ListBox::AlignRight);
        // Comes after the cells are written, because the widths are measured from the grid's own
        // texts.
        Fit_Team_Columns(grid);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_Trade_Grid"));
    }
}

void Highlight_Trade_Grid(int index)
{
    try {
        ListBoxTrade &grid = Team_Grid(index);
        Db::Database &db = Engine_Support::DB();
        Db::RecordSet trade = db.Query(QStringLiteral("SELECT PlayerIndex FROM Trade_Eval"));
        // A failed read leaves the marks as they stand instead of clearing them.
        if (db.Error())
            return;
        QSet<int64_t> traded;
        for (trade.MoveFirst(); !trade.AtEnd(); trade.MoveNext())
            traded.insert(trade.Int(QStringLiteral("PlayerIndex")));
        for (int r = 1; r < grid.ListCount(); ++r) {
            if (Tag(grid.CellTag(r, 0)) >= Heading_Tag)
                continue;
            const int64_t player = Tag(grid.RowTag(r));
            const int mark = player > 0 && traded.contains(player) ? 1 : 0;
            // An unset tag also reads as 0, so validity is tested separately and a new row gets a
            // real 0. The mark colours columns 1 to 13, so repainting cell 0 would not be enough.
            if (Tag(grid.CellTag(r, 0)) != mark || !grid.CellTag(r, 0).isValid()) {
                grid.SetCellTag(r, 0, mark);
                grid.InvalidateCell(r, -1);
            }
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Highlight_Trade_Grid"));
    }
}

void Trade_Grid_Open(ListBoxTrade &grid)
{
    const ProgramSettingsClass &s = Settings();
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetHasBorder(false);
    // The settings count up from a base: a TradeFontSize of 2 gives size 9 here, and a
    // TradeRowHeight of 2 gives 13 below.
    grid.SetTextSize(Layout::Font_Points(double(s.TradeFontSize + 7)));
    grid.SetDefaultRowHeight(int(s.TradeRowHeight + 11));
}

bool Trade_Grid_CellBackgroundPaint(ListBoxTrade &grid, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    auto fill = [&](Colour c) {
        g.ForeColor = c;
        g.FillRect(0, 0, w, h);
    };
    // Tested first, so that the branches below read tags only of rows the grid has.
    if (row >= grid.ListCount()) {
        fill(Below_Rows);
    } else if (Tag(grid.CellTag(row, 0)) == Heading_Tag) {
        fill(Heading);
        g.ForeColor = Black;
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
    } else if (column == 0) {
        fill(Position_Strip);
        const bool lastRow = row == grid.ListCount() - 1;
        // The last row has no successor; checking that first keeps the tag of row + 1 from being
        // read past the end.
        if (!lastRow && Tag(grid.CellTag(row + 1, 0)) < Heading_Tag) {
            g.ForeColor = Strip_Rule;
            g.DrawLine(0, h - 1, w, h - 1);
        }
    } else {
        fill(Tag(grid.CellTag(row, 0)) == 1 ? Traded : Plain);
    }
    return true;
}

bool Trade_Grid_CellTextPaint(ListBoxTrade &grid, ListBoxGraphics &g, int row, int column, int x, int y)
{
    if (Tag(grid.CellTag(row, 0)) == Heading_Tag) {
        g.ForeColor = Colour(0xFFFFFF);
        g.Bold = true;
    } else {
        g.ForeColor = Black;
        g.Bold = column == 0;
    }
    // The other columns only get their colour and weight here; false is returned without drawing
    // their text.
    if (column != 1)
        return false;
    // The name is never shortened: it may run into the next column.
    g.DrawString(grid.Cell(row, column), x, y);
    return true;
}

void Trade_Grid_CellClick(int index, int row)
{
    const LeagueClass &league = Engine_Support::League();
    ListBoxTrade &grid = Team_Grid(index);
    // Grid 1 shows the second trade team and the other grid the first.
    const int64_t team = index == 1 ? league.Trade2 : league.Trade1;
    Db::Database &db = Engine_Support::DB();
    const QVariant count = db.Scalar(
        QStringLiteral("SELECT Count(*) AS MyCount FROM Trade_Eval WHERE Team = ?"), {qint64(team)});
    // The row is checked before its tag is read; a heading or an open slot then yields player 0
    // and changes nothing.
    if (!db.Error() && row >= 0 && row < grid.ListCount()) {
        const int64_t player = Tag(grid.RowTag(row));
        const int64_t traded = count.toLongLong();
        if (player > 0) {
            // The mark in column 0 decides the direction: a marked player is taken out, an
            // unmarked one is added while his team has fewer than Most_Traded players in the
            // trade.
            if (Tag(grid.CellTag(row, 0)) != 0) {
                if (traded > 0)
                    Global_Module::Trade_Remove_Player(player);
            } else if (traded < Most_Traded) {
                // LeadPOS was stored as text; one that is not a whole number converts to 0.
                Global_Module::Trade_Add_Player(player, team, grid.CellTag(row, 3).toString().toLongLong());
            }
        }
    }
    // Runs whether or not the click changed the trade.
    Update_Trade_Grids();
    Fill_Trade_Standings_Grid();
}

} // namespace Trade_Screen
