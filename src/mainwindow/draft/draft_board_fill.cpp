// The player board's three views: one statement each, one row per player,
// the row model every other routine of the board reads (row tag the player;
// cell tags: 1 roster status, 2 NBA team, 3 lead position, 5 player status,
// 6 and 7 the display flags; column tags the first sort direction).
#include "mainwindow/draft/draft_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/list_box_draft_value.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/draft_board_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace Draft_Screen {

namespace {

using Draft_Board_Queries::Display_Flags;

// An index for which NBA_Team_At returns null gives a blank cell.
QString Team_Short(int64_t team)
{
    const NBATeamClass *t = Global_Module::NBA_Team_At(team);
    return t ? t->City_Short : QString();
}

QString Status_Text(int64_t status)
{
    return Global_Module::Status_Text(status);
}

// One column of a view: heading, width, alignment, first sort direction
// (0: none), and whether its cells close a group with a thick right line.
struct Column {
    QString Heading;
    // The text goes unchanged into the comma-separated width list that Fill builds. The pointer is
    // not owned, so it has to be a string literal.
    const char *Width;
    int Alignment;
    // Fill stores this as the column's tag, and Sort_By_Current_Column negates it for the opposite
    // order.
    int Direction;
    bool Thick;
};

using Cell_Text = std::function<QString(const Db::RecordSet &)>;

// A view: its columns (from column 1; column 0 is the 1-pixel spacer), the
// text of each from the record, and the A-F mask of a record's flags.
struct View {
    // Columns and Texts run in parallel: entry i of both belongs to grid column i + 1. Fill takes
    // the column count from Columns and the cells from Texts, so adding to one means adding to the
    // other.
    std::vector<Column> Columns;
    std::vector<Cell_Text> Texts;
    // Fill calls this once a row with that row's status; an empty function would throw there, so
    // each view sets it before it is returned.
    std::function<QString(int64_t status)> Mask_AF;
    // A grid column number, counted with the spacer: 8 is Columns[7], the Inf$ column of the
    // shared list.
    int Sorted_Column;
};

QString Money(const Db::RecordSet &r, const char *field)
{
    return List_Box_Common::Format_Number(r.Double(QLatin1String(field)),
                                          Engine_Support::League().Bid_Display_Format);
}

// The returned function keeps the two pointers, not copies of the text, so both must point to
// string literals or other text that outlives the view.
Cell_Text Number(const char *field, const char *pattern)
{
    return [field, pattern](const Db::RecordSet &r) {
        return List_Box_Common::Format_Number(r.Double(QLatin1String(field)), QLatin1String(pattern));
    };
}

// The first eight columns the value and top-500 views share.
std::vector<Cell_Text> Shared_Texts()
{
    // The team field is named by season: a Current_Year of 2024 reads NBA2024. Fill builds the
    // same name for the team's cell tag, so the two must change together.
    const QString nba = QStringLiteral("NBA") + QString::number(Global_Module::Current_Year);
    return {
        [](const Db::RecordSet &r) { return r.Text(QStringLiteral("PlayerName")); },
        [nba](const Db::RecordSet &r) { return Team_Short(r.Int(nba)); },
        [](const Db::RecordSet &r) { return r.Text(QStringLiteral("Position")); },
        [](const Db::RecordSet &r) { return r.Text(QStringLiteral("Age")); },
        [](const Db::RecordSet &r) { return Status_Text(r.Int(QStringLiteral("Status"))); },
        Number("MyADP", "0.0"),
        [](const Db::RecordSet &r) { return Money(r, "MyValue"); },
        [](const Db::RecordSet &r) { return Money(r, "MyInflated"); },
    };
}

// The order has to match Shared_Texts entry for entry. Stat_View also relies on the first five
// being Player to Status.
std::vector<Column> Shared_Columns()
{
    using A = ListBox::Alignments;
    return {{QStringLiteral("Player"), "140", A::AlignLeft, 1, false},
            {QStringLiteral("NBA"), "45", A::AlignCenter, 1, true},
            {QStringLiteral("Pos"), "75", A::AlignCenter, 1, false},
            {QStringLiteral("Age"), "40", A::AlignCenter, 1, false},
            {QStringLiteral("Status"), "55", A::AlignCenter, -1, true},
            {QStringLiteral("ADP"), "60", A::AlignRight, 1, false},
            {QStringLiteral("Val$"), "60", A::AlignRight, -1, false},
            {QStringLiteral("Inf$"), "60", A::AlignRight, -1, false}};
}

// Flag_Step renews this mask on the form when a flag key is used. The views copy it when they are
// built, so one fill uses the same mask for all rows.
QString Mask_AF()
{
    return Main_Form::Instance()->FlagsMaskAF;
}

QString Mask_GJ()
{
    return Main_Form::Instance()->FlagsMaskGJ;
}

View Value_View()
{
    View v{Shared_Columns(), Shared_Texts(), {}, 8};
    // The thick line moves the group's end to Inf$, since the four statistics follow it.
    v.Columns[7].Thick = true;
    // The statistics the value view's last four columns show.
    const std::pair<int, const char *> extra[] = {{22, "0.0"}, {23, "0"}, {24, "0.0"}, {25, "0"}};
    const char *const fields[] = {"TPP", "PTS", "PPG", "REB"};
    // The two arrays are read side by side: i = 0 pairs heading 22 and the pattern 0.0 with the
    // field TPP. A missing heading makes at() throw while the view is being built, before Fill has
    // touched the board.
    for (size_t i = 0; i < 4; ++i) {
        v.Columns.push_back({Global_Module::StatGridHeaders.at(size_t(extra[i].first)), "60",
                             ListBox::AlignRight, -1, false});
        v.Texts.push_back(Number(fields[i], extra[i].second));
    }
    const QString mask = Mask_AF() + Draft_Board_Queries::Extra_Status_Letters();
    // The row's status is ignored here: the extra status letters are in the mask for every row,
    // whereas All_View adds just the letter of the row's own status.
    v.Mask_AF = [mask](int64_t) { return mask; };
    return v;
}

View All_View()
{
    View v{Shared_Columns(), Shared_Texts(), {}, 8};
    // Here a player's own status letter always shows.
    const QString mask = Mask_AF();
    // A QString, not a string builder: the builder would keep a reference to
    // the letter, a temporary gone once the lambda returns.
    v.Mask_AF = [mask](int64_t status) -> QString {
        return mask + Draft_Board_Queries::Status_Letter(status);
    };
    return v;
}

View Stat_View()
{
    using A = ListBox::Alignments;
    const LeagueClass &league = Engine_Support::League();
    View v{Shared_Columns(), Shared_Texts(), {}, 12};
    // Name to status, as the other views; status is 65 wide here.
    v.Columns.resize(5);
    // Both lists are cut to five, which drops ADP, Val$ and Inf$ and keeps texts and headings
    // aligned.
    v.Texts.resize(5);
    v.Columns[4].Width = "65";
    // Appends to both lists in one step, so a column added through it cannot lose its text.
    auto add = [&v](const char *heading, const char *width, int direction, bool thick, Cell_Text text) {
        v.Columns.push_back({QLatin1String(heading), width, A::AlignRight, direction, thick});
        v.Texts.push_back(std::move(text));
    };
    add("gp", "40", -1, false, Number("GP", "0"));
    add("mpg", "45", -1, true, Number("MPG", "0.0"));
    // Each branch adds exactly two columns, so rank is grid column 10 in every league and the
    // later column numbers don't shift.
    if (league.Draft_Type == 0 || league.Draft_Type == 4) {
        add("val$", "60", -1, false, [](const Db::RecordSet &r) { return Money(r, "MyValue"); });
        add("inf$", "60", -1, false, [](const Db::RecordSet &r) { return Money(r, "MyInflated"); });
    } else if (league.Valuation_Method == 5 || league.Valuation_Method == 7) {
        add("fpts", "60", -1, false, Number("POINTS", "-0"));
        add("vbd", "60", -1, false, Number("VBD", "-0"));
    } else {
        add("raw", "60", -1, false, Number("RAW", "-0.00"));
        add("raw", "60", -1, false, Number("RAW", "-0.00"));
    }
    add("rank", "60", 1, true, Number("RANK", "0"));
    add("fga", "50", -1, false, Number("FGA", "0"));
    add("fg%", "45", -1, false, Number("FGP", "0.0"));
    add("fta", "45", -1, false, Number("FTA", "0"));
    add("ft%", "45", -1, false, Number("FTP", "0.0"));
    add("3pa", "45", -1, false, Number("TPA", "0"));
    add("3p%", "45", -1, true, Number("TPP", "0.0"));
    add("pts", "45", -1, false, Number("PTS", "0"));
    add("ppg", "45", -1, true, Number("PPG", "0.0"));
    add("reb", "45", -1, false, Number("REB", "0"));
    add("rpg", "45", -1, true, Number("RPG", "0.0"));
    for (const char *field : {"APG", "SPG", "BPG", "TPG", "FPG"}) {
        // The heading is made from the field's first letter: APG gives "a" and then "apg".
        const QString heading = QString::fromLatin1(field).left(1).toLower() + QStringLiteral("pg");
        v.Columns.push_back({heading, "45", A::AlignRight, -1, false});
        v.Texts.push_back(Number(field, "0.0"));
    }
    const QString mask = Mask_AF() + Draft_Board_Queries::Extra_Status_Letters();
    v.Mask_AF = [mask](int64_t) { return mask; };
    return v;
}

// Rebuilds the board from the statement. A statement the database refuses
// leaves the board as it was, with no message.
void Fill(ListBoxDraftValue &board, const QString &statement, const View &view, bool keepSelection)
{
    // What is kept is the row number, not the player, and it must be read before the rows are
    // deleted. Without a selection it is row 0.
    const int keep = keepSelection && board.ListIndex() >= 0 ? board.ListIndex() : 0;
    Db::Database &db = Engine_Support::DB();
    Db::RecordSet rs = db.Query(statement);
    if (db.Error())
        return;

    // One more than the view's columns, for the spacer: the statistics view has 25 columns, so the
    // count is 26.
    const int count = int(view.Columns.size()) + 1;
    board.SetScrollBarVertical(false);
    board.DeleteAllRows();
    board.SetColumnCount(count);
    QStringList widths{QStringLiteral("1")};
    for (int c = 0; c < count; ++c)
        board.SetHeaderType(c, ListBox::HeaderNotSortable);
    for (int c = 1; c < count; ++c) {
        const Column &column = view.Columns[size_t(c - 1)];
        board.SetColumnTag(c, column.Direction);
        board.SetHeading(c, column.Heading);
        widths << QString::fromLatin1(column.Width);
    }
    // Type_Ahead compares the sorted column with 1 and sorts by name when it differs. Fill itself
    // calls no Sort.
    board.SetSortedColumn(view.Sorted_Column);

    const QString maskGJ = Mask_GJ();
    const QString nba = QStringLiteral("NBA") + QString::number(Global_Module::Current_Year);
    int row = 0;
    // The tags below are set by row number, so row has to advance with each record added to the
    // emptied board.
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext(), ++row) {
        const int64_t status = rs.Int(QStringLiteral("Status"));
        // Flag_Step joins stored flags and status letter in the same way when it renews one row,
        // so a change here belongs there too.
        const QString letters =
            rs.Text(QStringLiteral("MyFlags")) + Draft_Board_Queries::Status_Letter(status);
        const Display_Flags flags =
            Draft_Board_Queries::Make_Display_Flags(letters, view.Mask_AF(status), maskGJ);
        // The leading blank fills the spacer and puts the first text in column 1.
        QStringList cells{QString()};
        for (const Cell_Text &text : view.Texts)
            cells << text(rs);
        board.AddRow(cells);
        // Selected_Player reads the player back from this tag, and the flag keys act on that
        // player.
        board.SetRowTag(row, qint64(rs.Int(QStringLiteral("PlayerIndex"))));
        board.SetCellTag(row, 1, qint64(rs.Int(QStringLiteral("MyKeeper"))));
        board.SetCellTag(row, 2, qint64(rs.Int(nba)));
        board.SetCellTag(row, 3, qint64(rs.Int(QStringLiteral("LeadPos"))));
        board.SetCellTag(row, 5, qint64(status));
        board.SetCellTag(row, 6, flags.AF);
        board.SetCellTag(row, 7, flags.GJ);
        for (int c = 1; c < count; ++c)
            if (view.Columns[size_t(c - 1)].Thick)
                board.SetCellBorderRight(row, c, ListBox::LineThickSolid);
    }

    // For the value view the text starts "1,140,45,75", the spacer's width first.
    board.SetColumnWidths(widths.join(QLatin1Char(',')));
    for (int c = 1; c < count; ++c)
        board.SetColumnAlignment(c, view.Columns[size_t(c - 1)].Alignment);
    // Walk_Columns stops at these bounds, so the arrow keys don't move onto the spacer in column
    // 0.
    board.LeftVisibleColumn = 1;
    board.RightVisibleColumn = count - 1;
    // A shorter list moves the selection to its last row: row 40 kept with 30 rows left selects
    // 29. An empty board gets no selection.
    if (board.ListCount() > 0)
        board.SetListIndex(std::min(keep, board.ListCount() - 1));
    board.SetScrollBarVertical(true);
}

// Statement and view are built inside the passed function, so an exception from either is reported
// under the routine's name, like one from the filling. A refused query throws nothing in Fill and
// passes silently.
void Fill_Guarded(const char *routine, const std::function<void()> &fill)
{
    try {
        fill();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.") + QLatin1String(routine));
    }
}

} // namespace

ListBoxDraftValue &Board()
{
    return *Main_Form::Instance()->Ui().Draft.Draft_Value_Grid;
}

void Fill_Draft_Value_Grid(int64_t sortKey, bool keepSelection)
{
    // Capturing by reference works because Fill_Guarded runs the function before it returns, while
    // the arguments still exist.
    Fill_Guarded("Fill_Draft_Value_Grid", [&] {
        Fill(Board(), Draft_Board_Queries::Value_View_Statement(sortKey), Value_View(), keepSelection);
    });
}

void Fill_Draft_All_Grid(int64_t sortKey, bool keepSelection)
{
    Fill_Guarded("Fill_Draft_All_Grid", [&] {
        Fill(Board(), Draft_Board_Queries::All_View_Statement(sortKey), All_View(), keepSelection);
    });
}

void Fill_Draft_Stat_Grid(int64_t sortColumn, bool keepSelection)
{
    Q_UNUSED(sortColumn); // the view is ordered by name or value alone
    Fill_Guarded("Fill_Draft_Stat_Grid", [&] {
        Fill(Board(), Draft_Board_Queries::Stat_View_Statement(), Stat_View(), keepSelection);
    });
}

} // namespace Draft_Screen
