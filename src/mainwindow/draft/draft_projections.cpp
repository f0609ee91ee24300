// The draft screen's projections table: for the player of the detail pane,
// one line for each of the last four seasons (age, games, seven per-game
// averages, value and inflated value), the current season last, on dark blue.
// A click anywhere on it goes to the rosters screen.
#include "mainwindow/draft/draft_frame.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "controls/tb_canvas.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/draft_board_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

namespace Draft_Screen {

namespace {

constexpr int Columns = 11;
constexpr int Rows = 5;

const std::array<const char *, Columns> Captions = {"age", "gp",  "mpg", "ppg",  "rpg", "apg",
                                                    "spg", "bpg", "tpg", "val$", "inf$"};
// The averages of columns 2 to 8, in the table's order.
const std::array<const char *, 7> Averages = {"MPG", "PPG", "RPG", "APG", "SPG", "BPG", "TPG"};

ListBox &Table()
{
    return *Main_Form::Instance()->Ui().Draft.Projections_Grid;
}

QString Money(double amount)
{
    return List_Box_Common::Format_Number(amount, Engine_Support::League().Bid_Display_Format);
}

QString Average(double value)
{
    return List_Box_Common::Format_Number(value, QStringLiteral("0.0"));
}

// Row n (1 to 4) of the season Current_Year + n - 4, from its record.
void Show_Season(ListBox &table, int n, const Db::RecordSet &rs)
{
    table.SetCell(n, 0, QString::number(rs.Int(QStringLiteral("AGE")) + n - 4));
    table.SetCell(n, 1, QString::number(rs.Int(QStringLiteral("GP"))));
    for (int i = 0; i < int(Averages.size()); ++i)
        table.SetCell(n, 2 + i, Average(rs.Double(QLatin1String(Averages[size_t(i)]))));
    table.SetCell(n, 9, Money(rs.Double(QStringLiteral("MyValue"))));
    table.SetCell(n, 10, Money(rs.Double(QStringLiteral("MyInflated"))));
}

// The widest text a column's kind of figure takes, so that the table keeps
// its width from one player to the next: two-digit ages and games, averages
// below a hundred, and money up to a team's whole budget.
QString Widest_Sample(int column)
{
    if (column <= 1)
        return QStringLiteral("00");
    if (column <= 8)
        return Average(88.8);
    const LeagueClass &league = Engine_Support::League();
    float budget = 0.0f;
    for (int64_t team = 1; team <= league.Number_Teams && size_t(team) < league.Team_Budget.size(); ++team)
        budget = std::max(budget, league.Team_Budget[size_t(team)]);
    return Money(double(budget));
}

// The line of a season that could not be read: ages 26 to 29, zero figures.
void Show_Placeholder(ListBox &table, int n)
{
    table.SetCell(n, 0, QString::number(n + 25));
    table.SetCell(n, 1, QStringLiteral("0"));
    for (int column = 2; column <= 8; ++column)
        table.SetCell(n, column, Average(0.0));
    table.SetCell(n, 9, Money(0.0));
    table.SetCell(n, 10, Money(0.0));
}

bool Projections_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    // Rows 1 and 3 take the list's own white.
    g.ForeColor = Colour(row == 0 ? 0xC8C8C8 : row == 2 ? 0xE4E4E4 : row == 4 ? 0x2E5D88 : 0xFFFFFF);
    g.FillRect(0, 0, w, h);
    // Thick lines part the age, the statistics and the money.
    const bool thick = column == 1 || column == Columns - 2;
    g.ForeColor = Colour(column == 0 ? 0x474747 : 0x202020);
    g.DrawLine(0, 0, 0, h);
    if (thick)
        g.DrawLine(1, 0, 1, h);
    if (row == 0 || row == 4) {
        g.ForeColor = Colour(row == 0 ? 0x474747 : 0x000000);
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
    }
    return true;
}

bool Projections_Grid_CellTextPaint(ListBoxGraphics &g, int row)
{
    if (row == 4) {
        g.ForeColor = Colour(0xFFFFFF);
        g.Bold = true;
    }
    return false;
}

// Every click, the caption row's too, goes to the rosters screen.
bool Projections_Grid_MouseDown(ListBox &table, int x, int y)
{
    if (table.RowFromXY(x, y) < Rows)
        if (TBCanvas *toolbar = Main_Form::Instance()->mainToolBar())
            toolbar->Push(4, false);
    return true;
}

} // namespace

void Show_Stat_Projections(int64_t player)
{
    try {
        ListBox &table = Table();
        table.SetColumnCount(Columns);
        while (table.ListCount() < Rows)
            table.AddRow(QStringList());
        for (int column = 0; column < Columns; ++column)
            table.SetCell(0, column, QString::fromLatin1(Captions[size_t(column)]));
        const QString money = Draft_Board_Queries::Money_Expression(QStringLiteral("Value")) +
                              QStringLiteral(" As MyValue, ") +
                              Draft_Board_Queries::Money_Expression(QStringLiteral("Inflated")) +
                              QStringLiteral(" As MyInflated ");
        Db::Database &db = Engine_Support::DB();
        for (int n = 1; n <= 4; ++n) {
            const int64_t season = Global_Module::Current_Year + n - 4;
            const Db::RecordSet rs = db.Query(
                QStringLiteral("SELECT AGE, GP, MPG, PPG, RPG, SPG, APG, BPG, TPG, FPG, POINTS, ") + money +
                    QStringLiteral("FROM ") + Sql_Text::Season_Table(season) +
                    QStringLiteral(" INNER JOIN Players ON StatIndex = PlayerIndex WHERE StatIndex = ?"),
                {QVariant::fromValue<qint64>(player)});
            // A season that cannot be read (its table missing) shows the placeholder line.
            if (!db.Error() && player != 0 && !rs.IsEmpty())
                Show_Season(table, n, rs);
            else
                Show_Placeholder(table, n);
        }
        table.SetColumnWidths(QStringLiteral("44*,44*,50*,50*,50*,50*,50*,44*,44*,60*,60*"));
        // The texts keep the grid's padding from the rules on either side: no
        // shift past the aligned place, and no column narrower than its
        // caption or its widest figure, bold as the caption and the current
        // season are drawn.
        const QFontMetricsF bold(ListBoxGraphics::Make_Font(table.TextFont(), table.TextSize(), true));
        for (int column = 0; column < Columns; ++column) {
            table.SetColumnAlignmentOffset(column, 0);
            table.SetCellBold(0, column, true);
            table.SetColumnAlignment(column, column == 0 ? ListBox::AlignCenter : ListBox::AlignRight);
            double widest = bold.horizontalAdvance(Widest_Sample(column));
            for (int row = 0; row < Rows; ++row)
                widest = std::max(widest, bold.horizontalAdvance(table.Cell(row, column)));
            table.SetColumnMinWidth(column, int(std::ceil(widest)) + 2 * ListBox::Text_Padding);
        }
        Make_Room_For_Tables();
        table.Refresh();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Show_Stat_Projections"));
    }
}

Screen_Handlers Projections_Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    return {
        {QStringLiteral("Projections_Grid_Open"),
         Method(unhandled,
                [](Event &e) {
                    ListBox &table = *e.As<ListBox>();
                    table.SetTextFont(QStringLiteral("System"));
                    table.SetTextSize(Layout::Font_Points(11));
                    table.resize(table.width(), Layout::Placed::Projections_Table_Height);
                    table.SetDefaultRowHeight(16);
                    for (int row = 0; row < Rows; ++row)
                        table.AddRow(QStringList());
                })},
        {QStringLiteral("Projections_Grid_CellBackgroundPaint"),
         Answer(unhandled,
                [](Event &e) {
                    return Projections_Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Row, e.Column);
                })},
        {QStringLiteral("Projections_Grid_CellTextPaint"),
         Answer(unhandled, [](Event &e) { return Projections_Grid_CellTextPaint(*e.Cell_Graphics, e.Row); })},
        {QStringLiteral("Projections_Grid_MouseDown"),
         Answer(unhandled, [](Event &e) { return Projections_Grid_MouseDown(*e.As<ListBox>(), e.X, e.Y); })},
        {QStringLiteral("Projections_Grid_MouseEnter"),
         Method(unhandled, [](Event &e) { e.As<ListBox>()->SetMouseCursor(Qt::PointingHandCursor); })},
        {QStringLiteral("Projections_Grid_MouseExit"),
         Method(unhandled, [](Event &e) { e.As<ListBox>()->SetMouseCursor(Qt::ArrowCursor); })},
    };
}

} // namespace Draft_Screen
