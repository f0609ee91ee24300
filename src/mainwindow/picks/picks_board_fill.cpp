// The pick board's layout, its full fill, the rewrite of one pick's cells, the
// team summary rows and the next-pick display of the strip.
#include "mainwindow/picks/picks_screen.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_picks.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/new_pick_class.h"
#include "engine/pick_table.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <algorithm>
#include <optional>
#include <QtGui/QFontMetricsF>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Picks_Screen {

namespace Internal {

// Throws when no settings are loaded, so callers can use the returned reference without testing
// for null.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

// Reads the tag that Write_Pick put on the label cell, one column left of the name column: element
// 0 is the overall number, 1 the position, 2 the owner. The whole tag is also copied into the
// shared RosterInfo, so a later call for another pick overwrites what an earlier one left there.
int64_t Pick_Tag(const ListBoxPicks &board, int row, int nameColumn, int element)
{
    // A cell that was never tagged gives an empty array here, which the size test below turns into
    // an exception instead of a pick numbered 0.
    const ListBoxIntegerArray tag = board.CellTag(row, nameColumn - 1).value<ListBoxIntegerArray>();
    if (tag.size() != int(Variables_Module::RosterInfo.size()))
        throw std::runtime_error("a cell without a pick");
    for (size_t k = 0; k < Variables_Module::RosterInfo.size(); ++k)
        Variables_Module::RosterInfo[k] = tag[qsizetype(k)];
    return Variables_Module::RosterInfo.at(size_t(element));
}

// Gives 0 for an open pick and also for a cell without a numeric tag, so a result below 1 means
// there is no player to act on.
int64_t Player_Tag(const ListBoxPicks &board, int row, int nameColumn)
{
    return board.CellTag(row, nameColumn).toLongLong();
}

} // namespace Internal

using Internal::Settings;

namespace {

// The widest team count the board lays out, the league's maximum.
constexpr int64_t Most_Teams = 30;
// Position counts kept per team: 0 open picks, 1 to 5 the positions, up to
// 10 for what a player database may hold beyond them.
constexpr size_t Position_Slots = 11;
using Tally = std::vector<std::array<int64_t, Position_Slots>>;

LeagueClass &League()
{
    return Engine_Support::League();
}

// What one pick shows: its pick-table row and its player, if any.
struct Pick_Facts {
    // 0 marks an open pick; Name_Text then shows the owner instead of a player.
    int64_t Player = 0;
    QString Name;
    int64_t Overall = 0;
    int64_t Round = 0;
    // The team that holds the pick now. It can differ from the team in whose column the pick
    // stands.
    int64_t Owner = 0;
    int64_t Skip = 0;
    // Filled from LeadPos in the full fill and from ValuePos when a single pick is rewritten.
    int64_t Position = 0;
};

// The query behind rs must select positionColumn besides the fixed columns read here.
Pick_Facts Read_Facts(const Db::RecordSet &rs, const QString &positionColumn)
{
    Pick_Facts f;
    f.Player = rs.Int(QStringLiteral("PlayerIndex"));
    f.Name = rs.Text(QStringLiteral("PlayerName"));
    f.Overall = rs.Int(QStringLiteral("Overall"));
    f.Round = rs.Int(QStringLiteral("Round"));
    f.Owner = rs.Int(QStringLiteral("Owner"));
    f.Skip = rs.Int(QStringLiteral("Skip"));
    f.Position = rs.Int(positionColumn);
    return f;
}

// Entry 0 of the name list is accepted as well; a number outside the list throws before it can be
// used as an index.
QString Team_Short(int64_t team)
{
    const LeagueClass &league = League();
    if (team < 0 || team >= int64_t(league.Team_Short.size()))
        throw std::out_of_range("team number");
    return league.Team_Short[size_t(team)];
}

// Round, ".", and the place in the round with two digits: 3.03.
QString Round_And_Place(int64_t overall, int64_t round)
{
    // Rounds before this one hold Number_Teams picks each. With 12 teams, overall 27 in round 3
    // gives 27 - 2 * 12 = 3, shown as 3.03.
    const int64_t place = overall - (round - 1) * League().Number_Teams;
    return QString::number(round) + QLatin1Char('.') +
           QStringLiteral("%1").arg(place, 2, 10, QLatin1Char('0'));
}

// The label text of a pick under the strip's label choice; nothing for a
// choice the strip does not offer (the label then stays as it is).
std::optional<QString> Label_Text(const Pick_Facts &f)
{
    switch (Settings().Picks_Option_Select) {
    case 0: {
        // A position of 0 or one without a short name gives an empty text, which clears the label,
        // whereas the default case below leaves the old label standing.
        const std::vector<QString> &shorts = Global_Module::Position_Short;
        return f.Position > 0 && f.Position < int64_t(shorts.size()) ? shorts[size_t(f.Position)] : QString();
    }
    case 1:
        return QString::number(f.Overall);
    case 2:
        return Round_And_Place(f.Overall, f.Round);
    case 3:
        return QString();
    default:
        return std::nullopt;
    }
}

QString Name_Text(const Pick_Facts &f)
{
    // An open pick shows its current owner, so a traded one names the new team while it stays in
    // the original team's column. Four blanks or the skip mark come before the team name.
    if (f.Player != 0)
        return f.Name;
    return (f.Skip == 1 ? QStringLiteral("(S)  ") : QStringLiteral("    ")) + Team_Short(f.Owner);
}

// Writes the pick's label and name cells with their tags.
void Write_Pick(ListBoxPicks &board, int row, int nameColumn, const Pick_Facts &f)
{
    // Only the text depends on the label choice. The tag below is written in any case, because the
    // mouse and key handlers read the pick from it.
    if (const std::optional<QString> label = Label_Text(f))
        board.SetCell(row, nameColumn - 1, *label);
    // The order and the number of elements are a contract with Pick_Tag: callers ask for elements
    // 0 and 2 by number, and a length other than that of RosterInfo makes the read throw.
    board.SetCellTag(row, nameColumn - 1,
                     QVariant::fromValue(ListBoxIntegerArray{f.Overall, f.Position, f.Owner}));
    board.SetCell(row, nameColumn, Name_Text(f));
    // Player_Tag, the drag start and Search_Picks_Grid identify the player by this number; 0 says
    // that the pick is open.
    board.SetCellTag(row, nameColumn, qint64(f.Player));
}

// Throws on an owner or position without a slot, which ends the caller's count before a partial
// summary is written. Owner 0 has a slot of its own, and Write_Summary passes over it.
void Count(Tally &tally, int64_t owner, int64_t position)
{
    if (owner < 0 || owner >= int64_t(tally.size()) || position < 0 || position >= int64_t(Position_Slots))
        throw std::out_of_range("a pick outside the tally");
    ++tally[size_t(owner)][size_t(position)];
}

// Rows 1 to 5 of each team's name column: its players by position; row 6 the
// roster slots its players leave open (negative for a team over its size).
void Write_Summary(ListBoxPicks &board, const Tally &tally)
{
    const LeagueClass &league = League();
    // Starts at 1 to leave out slot 0 and stops at the end of the tally, which can be shorter than
    // the league's team count because of Most_Teams.
    for (int64_t team = 1; team <= league.Number_Teams && team < int64_t(tally.size()); ++team) {
        const auto &counts = tally[size_t(team)];
        int64_t players = 0;
        // Positions 6 and 7 fill roster slots too, although only 1 to 5 have a row of their own.
        // Slot 0 counts open picks and must stay out: with a roster size of 15 and 9 players the
        // need is 6.
        for (size_t p = 1; p <= 7; ++p)
            players += counts[p];
        const int column = int(2 * team);
        for (int p = 1; p <= 5; ++p)
            board.SetCell(p, column, QString::number(counts[size_t(p)]));
        board.SetCell(Need_Row, column, QString::number(league.Roster_Size_Team - players));
    }
}

// The left join keeps roster rows without a matching player, so open picks come back from the
// queries as well.
const QString Pick_Join =
    QStringLiteral("FROM (Rosters LEFT JOIN Players ON PlayerIndex = Rosters.Player_Index)");

} // namespace

ListBoxPicks &Board()
{
    return *Main_Form::Instance()->Ui().Picks.Picks_Grid;
}

ListBox &Options()
{
    return *Main_Form::Instance()->Ui().Picks.Picks_Grid_Options;
}

// Rebuilds rows, headings and widths from the league's settings but writes no picks. It has to run
// before Fill_Picks_Grid, which throws when a round has no row, and a fill is needed afterwards
// because the old rows are deleted.
void Setup_Picks_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_Picks_Grid"), [] {
        const LeagueClass &league = League();
        ListBoxPicks &board = Board();
        const int64_t teams = std::min(league.Number_Teams, Most_Teams);
        // One caption column, then a label and a name column per team: 12 teams give 25 columns,
        // with team 3 in columns 5 and 6.
        const int columns = int(2 * teams + 1);
        board.DeleteAllRows();
        for (int64_t r = 0; r < league.Roster_Size_Team + First_Pick_Row; ++r)
            board.AddRow();
        board.SetColumnCount(columns);
        for (int row = 0; row <= 5; ++row)
            for (int column = 0; column < columns; ++column)
                board.SetCellBorderBottom(row, column, ListBox::LineThinSolid);
        for (int64_t team = 1; team <= teams; ++team) {
            board.SetCell(0, int(2 * team), league.Team_Short[size_t(team)]);
            board.SetCellAlignment(0, int(2 * team), ListBox::AlignCenter);
        }
        const QStringList captions = {QStringLiteral("PG"), QStringLiteral("SG"), QStringLiteral("SF"),
                                      QStringLiteral("PF"), QStringLiteral("CT"), QStringLiteral("Need")};
        for (int row = 1; row <= Need_Row; ++row)
            board.SetCell(row, 0, captions[row - 1]);

        // The caption column is measured with the board's own font, so its width follows the
        // chosen text size.
        const QFont font = ListBoxGraphics::Make_Font(board.TextFont(), board.TextSize(), false);
        const int64_t caption =
            int64_t(std::trunc(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Profit")))) + 14;
        if (league.Roster_Grid_Spacing) {
            // The team columns share what the caption column leaves.
            QStringList widths{QString::number(caption)};
            for (int64_t team = 1; team <= teams; ++team)
                widths << QStringLiteral("0") << QStringLiteral("*");
            board.SetColumnWidths(widths.join(QLatin1Char(',')));
            board.SetScrollBarHorizontal(false);
        } else {
            // Without the grid spacing option a team column gets an equal share of the form's
            // width, but at least 140 pixels. A width of 1300 with a caption of 60 and 12 teams
            // gives 103, raised to 140, and the scroll bar reaches the rest. The test for teams
            // avoids a division by zero.
            const int64_t share = teams > 0 ? (Main_Form::Instance()->width() - caption) / teams : 0;
            const int width = int(std::max<int64_t>(share, 140));
            board.SetColumnWidth(0, QString::number(caption));
            for (int64_t team = 1; team <= teams; ++team) {
                board.SetColumnWidth(int(2 * team - 1), QStringLiteral("0"));
                board.SetColumnWidth(int(2 * team), QString::number(width));
                board.SetColumnMinWidth(int(2 * team), width);
            }
            board.SetScrollBarHorizontal(true);
        }
        // Comes last because the actual width of the first team's name column is known only once
        // the widths are set.
        board.intPlayerColWidth = board.WidthActual(2);
    });
}

// Reads the picks in one query, writes their cells and tallies them by owner on the way, then
// writes the summary. A failed query is reported and leaves the board as it was; a pick outside
// the board throws in mid-fill, after earlier picks have been written.
void Fill_Picks_Grid()
{
    const QString where = QStringLiteral("Main_Form.Fill_Picks_Grid");
    Handler_Guard::Run(where, [&] {
        const LeagueClass &league = League();
        Db::Database &db = Engine_Support::DB();
        Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT PlayerIndex, PlayerName, Original, Overall, Owner, Round, Skip, LeadPos, "
                           "ValuePos ") +
            Pick_Join + QStringLiteral(" ORDER BY Pick ASC"));
        if (db.Error()) {
            Messages::DB_Error(where);
            return;
        }
        ListBoxPicks &board = Board();
        const int64_t teams = std::min(league.Number_Teams, Most_Teams);
        // One slot more than the teams, so that a team number can be used directly as an index.
        Tally tally(size_t(teams + 1));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
            const Pick_Facts f = Read_Facts(rs, QStringLiteral("LeadPos"));
            Count(tally, f.Owner, f.Position);
            const int64_t original = rs.Int(QStringLiteral("Original"));
            const int64_t boardRow = f.Round + Need_Row;
            if (original < 1 || original > teams || f.Round < 1 || boardRow >= board.ListCount())
                throw std::out_of_range("a pick outside the board");
            // The column follows the original team while the tally above follows the owner: a
            // traded pick keeps its place but counts for its new team.
            Write_Pick(board, int(boardRow), int(2 * original), f);
        }
        Write_Summary(board, tally);
        const int last = board.ListCount() - 1;
        for (int row = 1; row <= last; ++row)
            for (int64_t column = 0; column <= 2 * teams; column += 2)
                board.SetCellBorderRight(row, int(column), ListBox::LineThinSolid);
        for (int row = Need_Row; row <= last; ++row) {
            // Holds for rows 6, 10, 14 and so on, which puts a thick line under the summary and
            // then under every fourth round.
            if ((row + 2) % 4 != 0)
                continue;
            for (int64_t column = 0; column <= 2 * teams; column += 2)
                board.SetCellBorderBottom(row, int(column), ListBox::LineThickSolid);
        }
        for (int row = First_Pick_Row; row <= last; ++row)
            board.SetCell(row, 0, QString::number(row - Need_Row));
        board.InvalidateCell(-1, -1);
    });
}

// Expects the name column, from which the original team and the round are worked out: row 9,
// column 8 is team 4, round 3. The summary rows are not touched, so callers follow up with
// Picks_Post_Draft_Info.
void Update_Picks_Cell(int64_t row, int64_t column)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Update_Picks_Cell"), [&] {
        ListBoxPicks &board = Board();
        Db::Database &db = Engine_Support::DB();
        const Db::RecordSet rs =
            db.Query(QStringLiteral(
                         "SELECT PlayerIndex, PlayerName, ValuePos, Original, Overall, Owner, Round, Skip ") +
                         Pick_Join + QStringLiteral(" WHERE Original = ? AND Round = ?"),
                     {qint64(column / 2), qint64(row - Need_Row)});
        // A pick that cannot be read keeps what the board shows.
        if (!db.Error() && !rs.IsEmpty())
            Write_Pick(board, int(row), int(column), Read_Facts(rs, QStringLiteral("ValuePos")));
        // The label lies in a separate cell, so both cells of the pair must be redrawn.
        board.InvalidateCell(int(row), int(column - 1));
        board.InvalidateCell(int(row), int(column));
    });
}

// Counts the whole pick table anew instead of adjusting single figures, so it is correct after a
// draft, an undraft or a swap alike. A failed query leaves the old figures without a message.
void Picks_Post_Draft_Info()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Picks_Post_Draft_Info"), [] {
        Db::Database &db = Engine_Support::DB();
        Db::RecordSet rs = db.Query(QStringLiteral("SELECT Owner, ValuePos, Pick ") + Pick_Join +
                                    QStringLiteral(" ORDER BY Pick ASC"));
        if (db.Error())
            return;
        Tally tally(size_t(std::min(League().Number_Teams, Most_Teams) + 1));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            Count(tally, rs.Int(QStringLiteral("Owner")), rs.Int(QStringLiteral("ValuePos")));
        ListBoxPicks &board = Board();
        Write_Summary(board, tally);
        board.InvalidateCell(-1, -1);
    });
}

void Update_Picks_Option()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Update_Picks_Option"), [] {
        // Must come before Next_Pick is read, or the strip would show the pick that was next
        // before the change.
        Global_Module::Get_Next_Pick_Overall();
        const NewPickClass &next = Engine_Support::Next_Pick();
        ListBox &strip = Options();
        // Without an owner there is no next pick to show. Both cells are blanked so that the last
        // one does not linger.
        if (next.Owner < 1) {
            strip.SetCell(0, 0, QString());
            strip.SetCell(0, 1, QString());
        } else {
            strip.SetCell(0, 0, Team_Short(next.Owner));
            strip.SetCell(0, 1, Round_And_Place(next.Overall, next.Round));
        }
        strip.InvalidateCell(0, 0);
        strip.InvalidateCell(0, 1);
    });
}

} // namespace Picks_Screen
