/*
 * Shows the league's teams side by side in a floating window, as picks by round or as rosters with
 * salaries. Team t takes two grid columns: 2t - 1 carries the status tag and the salary figure,
 * and 2t holds the text with the player's number as its tag; the painters read both together.
 * Setup methods shape the grid and fill methods then write into it, so a change of view or text
 * size runs setup before fill. The strip above the grid keeps its choices in the program settings.
 * Instance() holds the one board in use.
 */
#include "dialogs/commissioner_board.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/text_width.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_roster.h"
#include "data/league_class.h"
#include "engine/budget.h"
#include "engine/commissioner_board_figures.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"
#include "layout/layout_record.h"
#include "dialogs/dialog_host.h"

#include <QtGui/QPalette>
#include <algorithm>
#include <stdexcept>

Commish_Window *Commish_Window::instance_ = nullptr;

namespace {

namespace Figures = Commissioner_Board_Figures;
using Layout::Answer;
using Layout::Event;
using Layout::Kind;
using Layout::Method;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Listbox, "Commish_Options_Grid", No_Index, "", 0, 14, 12, 470, 17, "LT", "", R"(ColumnCount=11; HasHeader=false; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; HasBorder=false; GridLinesVerticalStyle=3; FontName="Arial"; Bold=true; AllowFocusRing=false; TabStop=false)", "Open, CellClick, CellBackgroundPaint, CellTextPaint, MouseMove"},
    {0, Kind::PushButton, "btnMaximize", No_Index, "", 0, 506, 11, 80, 20, "RT", "Maximize", "Default=false; Cancel=false", "Action"},
    {0, Kind::ListBoxRoster, "Commish_Grid", No_Index, "", 0, 14, 38, 572, 348, "LTRB", "", R"(HasHeader=false; HasVerticalScrollbar=true; AllowAutoHideScrollbars=true; HasHorizontalScrollbar=false; HasBorder=false; AllowFocusRing=false)", "Open, CellBackgroundPaint, CellTextPaint"},
};
// clang-format on

constexpr int Body = int(Figures::First_Body_Row);

// The strip's text sizes, by its columns 1 to 7.
constexpr double Sizes[] = {0, 9, 10, 11, 12, 14, 16, 18};
constexpr int Rosters_Column = 9;
constexpr int Picks_Column = 10;

const Colour Board_Back{0xF0F0F0};
const Colour Chosen{0x9FC3E1};
const Colour White{0xFFFFFF};
const Colour Black{0x000000};
const Colour Header{0x1E4C76};
const Colour Caption{0x8C8878};
const Colour Summary{0xE0E0E0};
const Colour Stripe{0xEAEAEA};
const Colour Below{0x747474};
const Colour Open_Pick{0xC00000};

ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

bool Is_Text_Size_Column(int64_t column)
{
    return column >= 1 && column <= 7;
}

// Team numbers start at 1, so entry 0 of Team_Short is not counted as a team. With 21 entries the
// count stops at 20 even if Number_Teams is larger, which keeps the at() calls for team names
// within the list.
int Team_Count(const LeagueClass &league)
{
    return int(std::clamp<int64_t>(league.Number_Teams, 0, int64_t(league.Team_Short.size()) - 1));
}

// Every row from `first` on gets a thin right border after the caption column
// and after each team's column.
void Draw_Right_Borders(ListBox &grid, int first)
{
    // A step of 2 from column 0 meets the caption column and the text columns 2, 4, 6 and so on,
    // and passes over the status columns between them.
    for (int r = first; r < grid.ListCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); c += 2)
            grid.SetCellBorderRight(r, c, ListBox::LineThinSolid);
}

// A step of 1 draws the border under the whole row, a step of 2 only under the caption and text
// columns. A row outside the grid is ignored, so callers may pass rows that a short grid does not
// have.
void Set_Row_Bottom(ListBox &grid, int row, int style, int step)
{
    if (row < 0 || row >= grid.ListCount())
        return;
    for (int c = 0; c < grid.ColumnCount(); c += step)
        grid.SetCellBorderBottom(row, c, style);
}

void Write_Team_Names(ListBox &grid, const LeagueClass &league)
{
    for (int t = 1; t <= Team_Count(league); ++t) {
        grid.SetCell(0, 2 * t, league.Team_Short.at(size_t(t)));
        grid.SetCellAlignment(0, 2 * t, ListBox::AlignCenter);
    }
}

// The entry's status list on the hidden cell left of its team's column.
void Write_Status(ListBox &grid, const Figures::Entry &entry)
{
    // The tag has two uses: its presence tells the painters that the place is filled, and its
    // first number, the keeper value, picks the background colour in the rosters view. The order
    // within the list must therefore stay as it is.
    grid.SetCellTag(int(entry.Row), int(2 * entry.Team - 1),
                    QVariant::fromValue(ListBoxIntegerArray{entry.Keeper, entry.Flag}));
}

} // namespace

Commish_Window::Commish_Window()
    : Layout_Dialog(QStringLiteral(" Commissioner Window"), QSize(600, 400), Dialogs::Main_Window().Window())
{
    // A floating window: in front of the main window, which stays usable.
    setModal(false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    // Limits this far apart let the user resize and maximize the board; the grid is anchored to
    // all four edges in Records and follows.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(600, 400);
}

Commish_Window::~Commish_Window()
{
    // Event_Close has already cleared the pointer when a closed board is deleted later. By then a
    // new board may be registered, and the comparison keeps this one from wiping it out.
    if (instance_ == this)
        instance_ = nullptr;
}

Commish_Window &Commish_Window::Instance()
{
    if (!instance_) {
        auto *board = new Commish_Window();
        // Registered before Build, so code that asks for Instance() while the controls are being
        // made gets this board instead of starting another one.
        instance_ = board;
        try {
            board->Build(Records);
        } catch (...) {
            // Opening may already have set the flag, so a failed build takes it back. The
            // destructor then clears instance_, and the next call starts afresh.
            Settings().Commish_Open = false;
            delete board;
            throw;
        }
        board->show();
    }
    return *instance_;
}

bool Commish_Window::Exists()
{
    return instance_ != nullptr;
}

void Commish_Window::Show_Board()
{
    Commish_Window &board = Instance();
    board.show();
    board.raise();
    board.activateWindow();
}

void Commish_Window::Close_Board()
{
    if (instance_)
        instance_->close();
}

ListBoxRoster &Commish_Window::Commish_Grid() const
{
    return *grid_;
}

ListBox &Commish_Window::Commish_Options_Grid() const
{
    return *options_;
}

void Commish_Window::Take_Handles()
{
    grid_ = &Need<ListBoxRoster>(QStringLiteral("Commish_Grid"));
    options_ = &Need<ListBox>(QStringLiteral("Commish_Options_Grid"));
}

Layout::Handler Commish_Window::Handler_For(const QString &method)
{
    // The painting handlers fail silently: the grid then paints the cell its own way.
    auto quietly = [](auto paint) {
        return [paint](Event &e) {
            try {
                return paint(e);
            } catch (...) {
                return false;
            }
        };
    };
    // Keys are the control's name, an underscore and the event's name, as Records lists them. An
    // event added there needs a row here; a name not found gives an empty handler.
    const std::pair<const char *, Layout::Handler> table[] = {
        {"Commish_Grid_Open", Method(QString(),
                                     [this](Event &) {
                                         ListBox &grid = Commish_Grid();
                                         grid.SetHasBorder(false);
                                         grid.SetColumnAlignment(0, ListBox::AlignCenter);
                                         grid.SetColumnAlignmentOffset(0, 1);
                                     })},
        {"Commish_Grid_CellBackgroundPaint", quietly([this](Event &e) {
             return Commish_Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Row, e.Column);
         })},
        {"Commish_Grid_CellTextPaint", quietly([this](Event &e) {
             return Commish_Grid_CellTextPaint(*e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
         })},
        {"Commish_Options_Grid_Open", Method(QString(), [this](Event &) { Commish_Options_Grid_Open(); })},
        {"Commish_Options_Grid_CellClick", Answer(QString(),
                                                  [this](Event &e) {
                                                      Commish_Options_Grid_CellClick(e.Column);
                                                      return false;
                                                  })},
        {"Commish_Options_Grid_CellBackgroundPaint",
         Answer(QString(),
                [this](Event &e) {
                    return Commish_Options_Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Column);
                })},
        {"Commish_Options_Grid_CellTextPaint", Answer(QString(),
                                                      [](Event &e) {
                                                          e.Cell_Graphics->ForeColor = Black;
                                                          return false;
                                                      })},
        {"Commish_Options_Grid_MouseMove",
         Method(QString(), [this](Event &e) { Commish_Options_Grid_MouseMove(e.X, e.Y); })},
        {"btnMaximize_Action", Method(QString(), [this](Event &) { showMaximized(); })},
    };
    for (const auto &[name, handler] : table)
        if (method == QLatin1String(name))
            return handler;
    return {};
}

void Commish_Window::Event_Open()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Board_Back.ToQColor());
    setPalette(palette);
    Settings().Commish_Open = true;
    // Sets the font and 12 points first, so the board has a defined size when the saved choice is
    // not one of columns 1 to 7. Commish_Font holds a strip column and not a size: column 5 stands
    // for 14 points.
    Initialize_Commish_Grid();
    // A reopened board takes the size the strip still shows as chosen.
    if (Is_Text_Size_Column(Settings().Commish_Font))
        Set_Text_Size(Sizes[Settings().Commish_Font]);
    // Runs after the text size is set, because the column widths are measured with it, and before
    // the fill, because shaping the grid deletes its rows.
    Setup_Commish_Grid();
    Fill_Commish_Grid();
}

void Commish_Window::Event_Close()
{
    Settings().Commish_Open = false;
    // Cleared at once, so Exists() is false and Instance() builds a new board while this one still
    // waits for deletion. deleteLater leaves that to the event loop, since the object is still
    // running its own close handler.
    if (instance_ == this)
        instance_ = nullptr;
    deleteLater();
}

void Commish_Window::Initialize_Commish_Grid()
{
    Commish_Grid().SetTextFont(QStringLiteral("System"));
    Set_Text_Size(12);
}

void Commish_Window::Set_Text_Size(double points)
{
    ListBoxRoster &grid = Commish_Grid();
    // The size is kept in layout points for measuring text, while the grid gets the converted
    // value. Rows are 4 higher than the points, so 12 points give 16.
    textSize_ = points;
    grid.SetTextSize(Layout::Font_Points(points));
    grid.SetDefaultRowHeight(int(points) + 4);
}

void Commish_Window::Fill_Commish_Grid()
{
    if (Settings().Commish_Picks)
        Fill_Commish_Picks();
    else
        Fill_Commish_Rosters();
}

void Commish_Window::Setup_Commish_Grid()
{
    if (Settings().Commish_Picks)
        Setup_Commish_Picks();
    else
        Setup_Commish_Rosters();
}

void Commish_Window::Commish_Clear_Grid()
{
    ListBox &grid = Commish_Grid();
    // Column 0 and the rows above Body keep their contents, as captions, team names and summary
    // rows live there. The tags must go along with the text: a status tag left behind would make
    // the painters treat an empty place as filled.
    for (int c = 1; c < grid.ColumnCount(); ++c)
        for (int r = Body; r < grid.ListCount(); ++r) {
            grid.SetCell(r, c, QString());
            grid.SetCellTag(r, c, QVariant());
        }
}

int64_t Commish_Window::Caption_Width() const
{
    const ListBox &grid = Commish_Grid();
    return Text_Width::Calc_String_Width(QStringLiteral("Budget"), grid.TextFont(), int64_t(textSize_)) + 14;
}

void Commish_Window::Shape_Grid(int64_t rows, int64_t columns)
{
    ListBox &grid = Commish_Grid();
    // Deleting the rows first drops the old view's texts, tags and borders with them. Thin lines
    // go under rows 0 to 5; the line under row 6 is left to the setup of the view.
    grid.DeleteAllRows();
    List_Box_Common::Add_Rows(grid, rows);
    grid.SetColumnCount(int(columns));
    for (int r = 0; r <= 5; ++r)
        Set_Row_Bottom(grid, r, ListBox::LineThinSolid, 1);
}

// Both fills start alike: the body emptied and, in the drafts that pay
// salaries, every team's money figures posted in rows 1 to 6.
void Commish_Window::Clear_And_Post_Budget(const LeagueClass &league)
{
    Commish_Clear_Grid();
    if (Figures::Pays_Salaries(league.Draft_Type)) {
        // Recomputes the figures that Commish_Post_Budget_Info reads next, so the two calls must
        // stay in this order.
        Value_Module::Get_Budget_Info();
        Commish_Post_Budget_Info();
    }
}

// ------------------------------------------------------------------ picks view

void Commish_Window::Setup_Commish_Picks()
{
    Handler_Guard::Run(QStringLiteral("Commish_Window.Setup_Commish_Picks"), [this] {
        const LeagueClass &league = Engine_Support::League();
        const int teams = Team_Count(league);
        ListBoxRoster &grid = Commish_Grid();
        // One caption column and two columns for each team: 12 teams give 25 columns.
        Shape_Grid(league.Roster_Size_Team + Body, 2 * teams + 1);
        Write_Team_Names(grid, league);

        const QString captions[] = {QStringLiteral("PG"), QStringLiteral("SG"), QStringLiteral("SF"),
                                    QStringLiteral("PF"), QStringLiteral("CT"), QStringLiteral("Need")};
        for (int r = 1; r <= 6 && r < grid.ListCount(); ++r) {
            for (int c = 2; c < grid.ColumnCount(); c += 2)
                grid.SetCellAlignment(r, c, ListBox::AlignRight);
            grid.SetCellAlignment(r, 0, ListBox::AlignCenter);
            grid.SetCell(r, 0, captions[r - 1]);
        }
        // A thick line under the Need row and under every fourth round.
        for (int r = 6; r < grid.ListCount(); ++r)
            if ((r + 2) % 4 == 0)
                Set_Row_Bottom(grid, r, ListBox::LineThickSolid, 2);

        grid.SetColumnWidths(Figures::Column_Widths(Caption_Width(), teams));
        // The picks view shows no salaries. A width of 0 tells the text painter to start the text
        // at the left of the cell instead of leaving room for a figure.
        grid.intValueColWidth = 0;
    });
}

void Commish_Window::Fill_Commish_Picks()
{
    Handler_Guard::Run(QStringLiteral("Commish_Window.Fill_Commish_Picks"), [this] {
        const LeagueClass &league = Engine_Support::League();
        ListBoxRoster &grid = Commish_Grid();
        // Must come before the counts are written: it may post money figures into rows 1 to 6, and
        // this view then puts the position counts and the need over them.
        Clear_And_Post_Budget(league);

        const Figures::Picks_View view = Figures::Read_Picks(league, Engine_Support::DB());
        for (const Figures::Entry &entry : view.Entries) {
            // Entries that fall outside the grid are skipped, for instance a round beyond the
            // team's roster size.
            const int row = int(entry.Row);
            const int column = int(2 * entry.Team);
            if (row >= grid.ListCount() || column >= grid.ColumnCount())
                continue;
            Write_Status(grid, entry);
            grid.SetCell(row, column, entry.Text);
            // A tag of 0 marks a pick without a player. Its text is centred here, and the text
            // painter gives it the Open_Pick colour.
            grid.SetCellTag(row, column, qlonglong(entry.Player));
            grid.SetCellAlignment(row, column, entry.Player == 0 ? ListBox::AlignCenter : ListBox::AlignLeft);
        }
        for (int t = 1; t <= Team_Count(league) && 2 * t < grid.ColumnCount(); ++t) {
            // Counts are indexed by team and then by position, both from 1, so position p belongs
            // in row p beside the captions PG to CT.
            for (int p = 1; p <= 5 && p < grid.ListCount(); ++p)
                grid.SetCell(p, 2 * t, QString::number(view.Counts.at(size_t(t)).at(size_t(p))));
            if (grid.ListCount() > 6)
                grid.SetCell(6, 2 * t, QString::number(view.Need.at(size_t(t))));
        }
        for (int r = Body; r < grid.ListCount(); ++r)
            grid.SetCell(r, 0, QString::number(r - Body + 1));
        // Row 0 is left out because the background painter draws the header's right line itself.
        Draw_Right_Borders(grid, 1);
    });
}

// ---------------------------------------------------------------- rosters view

void Commish_Window::Setup_Commish_Rosters()
{
    Handler_Guard::Run(QStringLiteral("Commish_Window.Setup_Commish_Rosters"), [this] {
        const LeagueClass &league = Engine_Support::League();
        const int teams = Team_Count(league);
        ListBoxRoster &grid = Commish_Grid();
        // The text painter uses this width as the box in which it sets the salary flush right,
        // before the player's name.
        grid.intValueColWidth = Calc_Commish_Salary_Width();
        Shape_Grid(league.Roster_Size_Team + Body, 2 * teams + 1);

        const Figures::Slot_Layout slots = Figures::Roster_Slot_Layout(league);
        for (int64_t row : slots.Group_Ends)
            Set_Row_Bottom(grid, int(row), ListBox::LineThickSolid, 1);
        Write_Team_Names(grid, league);

        // The empty second label goes with Commish_Post_Budget_Info, which writes rows 1, 3, 4, 5
        // and 6 and leaves row 2 free. The two must change together.
        const QString labels[] = {QStringLiteral("Need"),   QString(),
                                  QStringLiteral("Budget"), QStringLiteral("Spent"),
                                  QStringLiteral("Left"),   QStringLiteral("Max")};
        for (int r = 1; r <= 6 && r < grid.ListCount(); ++r)
            grid.SetCell(r, 0, labels[r - 1]);
        // A roster shape whose positions add up to more places than the grid has rows
        // labels only the rows there are.
        for (size_t i = 0; i < slots.Labels.size() && Body + int(i) < grid.ListCount(); ++i)
            grid.SetCell(Body + int(i), 0, slots.Labels[i]);

        grid.SetColumnWidths(Figures::Column_Widths(Caption_Width(), teams));
    });
}

void Commish_Window::Fill_Commish_Rosters()
{
    Handler_Guard::Run(QStringLiteral("Commish_Window.Fill_Commish_Rosters"), [this] {
        const LeagueClass &league = Engine_Support::League();
        ListBoxRoster &grid = Commish_Grid();
        Clear_And_Post_Budget(league);

        const Figures::Rosters_View view =
            Figures::Read_Rosters(league, Engine_Support::DB(), Global_Module::Current_Year);
        for (const Figures::Entry &entry : view.Entries) {
            const int row = int(entry.Row);
            const int column = int(2 * entry.Team);
            if (row >= grid.ListCount() || column >= grid.ColumnCount())
                continue;
            // The salary goes into the column left of the name: for team 3 the figure is in column
            // 5 and the name in column 6. The text painter draws both in column 6.
            grid.SetCell(row, column - 1, List_Box_Common::Format_Number(entry.Figure, league.Bid_Format));
            Write_Status(grid, entry);
            grid.SetCellTag(row, column, qlonglong(entry.Player));
            grid.SetCell(row, column, entry.Text);
        }
        Draw_Right_Borders(grid, 1);
    });
}

// --------------------------------------------------- budget rows and salary width

void Commish_Window::Commish_Post_Budget_Info()
{
    Handler_Guard::Run(QStringLiteral("Commish_Window.Commish_Post_Budget_Info"), [this] {
        const LeagueClass &league = Engine_Support::League();
        ListBox &grid = Commish_Grid();
        const std::vector<Figures::Budget_Row> rows = Figures::Budget_Rows(league);
        // Entry 0 is passed over, since teams count from 1; entry t belongs to column 2t.
        for (size_t t = 1; t < rows.size(); ++t) {
            const int column = int(2 * t);
            for (int r = 1; r <= 6; ++r)
                grid.SetCellAlignment(r, column, ListBox::AlignRight);
            const Figures::Budget_Row &row = rows[t];
            grid.SetCell(1, column, List_Box_Common::Format_Number(double(row.Need), QStringLiteral("0")));
            grid.SetCell(3, column, List_Box_Common::Format_Number(double(row.Budget), league.Bid_Format));
            grid.SetCell(4, column, List_Box_Common::Format_Number(double(row.Spent), league.Bid_Format));
            grid.SetCell(5, column, List_Box_Common::Format_Number(double(row.Left), league.Bid_Format));
            grid.SetCell(6, column, List_Box_Common::Format_Number(double(row.Max), league.Bid_Format));
        }
    });
}

int64_t Commish_Window::Calc_Commish_Salary_Width()
{
    return Handler_Guard::Run(
        QStringLiteral("Commish_Window.Calc_Commish_Salary_Width"),
        [this]() -> int64_t {
            const ListBox &grid = Commish_Grid();
            const int64_t width = Text_Width::Calc_String_Width(Engine_Support::League().Bid_Format_Short,
                                                                grid.TextFont(), int64_t(textSize_));
            // A format that measures less than 1 pixel still gets a box of 14, so the salaries
            // keep some room before the names.
            return width < 1 ? 14 : width;
        },
        0);
}

// --------------------------------------------------------------- options strip

void Commish_Window::Commish_Options_Grid_Open()
{
    ListBox &strip = Commish_Options_Grid();
    strip.AddRow(QStringList());
    strip.SetTextFont(QStringLiteral("Arial"));
    strip.SetTextSize(Layout::Font_Points(12));
    strip.SetDefaultRowHeight(16);
    strip.resize(470, 17);
    strip.SetBold(true);
    // The fixed widths add up to 400, so the last column gets the remaining 70 of the strip's 470
    // pixels, as wide as the one for Rosters.
    strip.SetColumnWidths(QStringLiteral("40,30,30,30,30,30,30,30,80,70,*"));
    // The numbers in columns 1 to 7 must agree with Sizes: a click takes the size from the
    // caption, while a reopened board takes it from Sizes by the saved column.
    const QString captions[] = {QStringLiteral("Font:"),   QStringLiteral("9"),    QStringLiteral("10"),
                                QStringLiteral("11"),      QStringLiteral("12"),   QStringLiteral("14"),
                                QStringLiteral("16"),      QStringLiteral("18"),   QStringLiteral("Display:"),
                                QStringLiteral("Rosters"), QStringLiteral("Picks")};
    for (int c = 0; c < 11; ++c)
        strip.SetCell(0, c, captions[c]);
    for (int c = 1; c <= 7; ++c)
        strip.SetColumnAlignment(c, ListBox::AlignCenter);
    strip.SetColumnAlignment(8, ListBox::AlignRight);
    strip.SetColumnAlignment(Rosters_Column, ListBox::AlignCenter);
    strip.SetColumnAlignment(Picks_Column, ListBox::AlignCenter);
}

void Commish_Window::Commish_Options_Grid_CellClick(int column)
{
    ProgramSettingsClass &settings = Settings();
    if (Is_Text_Size_Column(column)) {
        // The column is saved, not the size, because the strip's painter compares columns. A click
        // on column 5 saves 5 and sets 14 points from the caption.
        settings.Commish_Font = column;
        Set_Text_Size(Commish_Options_Grid().Cell(0, column).toDouble());
    } else if (column == Rosters_Column) {
        settings.Commish_Picks = false;
    } else if (column == Picks_Column) {
        settings.Commish_Picks = true;
    }
    Commish_Options_Grid().InvalidateCell(-1, -1);
    // A new size changes the measured column widths and a new view changes borders and captions,
    // so a fill alone would not do for either.
    Setup_Commish_Grid();
    Fill_Commish_Grid();
}

bool Commish_Window::Commish_Options_Grid_CellBackgroundPaint(ListBoxGraphics &g, int column) const
{
    const ProgramSettingsClass &settings = Settings();
    bool choice = true;
    bool chosen = false;
    if (Is_Text_Size_Column(column))
        chosen = column == settings.Commish_Font;
    else if (column == Rosters_Column)
        chosen = !settings.Commish_Picks;
    else if (column == Picks_Column)
        chosen = settings.Commish_Picks;
    else
        choice = false;
    g.ForeColor = !choice ? Board_Back : chosen ? Chosen : White;
    g.FillRect(0, 0, g.Width(), g.Height());
    if (choice) {
        g.ForeColor = Black;
        g.DrawLine(0, 0, g.Width(), 0);
    }
    return true;
}

void Commish_Window::Commish_Options_Grid_MouseMove(int x, int y)
{
    ListBox &strip = Commish_Options_Grid();
    const int column = strip.ColumnFromXY(x, y);
    const bool choice = Is_Text_Size_Column(column) || column == Rosters_Column || column == Picks_Column;
    strip.SetMouseCursor(choice ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ------------------------------------------------------------------- painting

bool Commish_Window::Commish_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const
{
    const ListBox &grid = Commish_Grid();
    const int lastRow = grid.ListCount() - 1;
    auto fill = [&g](Colour colour) {
        g.ForeColor = colour;
        g.FillRect(0, 0, g.Width(), g.Height());
    };
    if (row > lastRow) {
        fill(Below);
    } else if (row == 0) {
        fill(Header);
        g.ForeColor = Black;
        g.DrawLine(g.Width() - 1, 0, g.Width() - 1, g.Height());
    } else if (row <= 6) {
        fill(column == 0 ? Caption : Summary);
    } else if (column == 0) {
        fill(Caption);
        g.ForeColor = Black;
        g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
    } else {
        // The text cell in column 2t looks at the status in column 2t - 1. No status means an
        // empty place, painted white. In the picks view filled places are striped by even and odd
        // rows; in the rosters view the first number of the status is the index into
        // Roster_Status.
        const QVariant status = column - 1 < grid.ColumnCount() ? grid.CellTag(row, column - 1) : QVariant();
        if (!status.isValid())
            fill(White);
        else if (Settings().Commish_Picks)
            fill(row % 2 == 0 ? Stripe : White);
        else
            fill(Settings().Roster_Status.at(size_t(status.value<ListBoxIntegerArray>().at(0))));
    }
    return true;
}

bool Commish_Window::Commish_Grid_CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y) const
{
    const ListBoxRoster &grid = Commish_Grid();
    // Header and summary rows get only their colour and weight here; returning false leaves the
    // drawing to the grid. The body cells below are drawn by this method, which then returns true.
    if (row == 0) {
        g.ForeColor = White;
        g.Bold = true;
        return false;
    }
    if (row <= 6) {
        g.ForeColor = Black;
        g.Bold = column == 0;
        return false;
    }
    if (column == 0) {
        g.ForeColor = Black;
        g.Bold = true;
        g.DrawString(grid.Cell(row, column), x, y);
        return true;
    }
    g.Bold = false;
    g.ForeColor = grid.CellTag(row, column).toLongLong() > 0 ? Black : Open_Pick;
    // A place without a status has nothing to show, and true keeps the grid from drawing it.
    if (!grid.CellTag(row, column - 1).isValid())
        return true;
    // The figure ends at the right edge of the box: with a box of 30 and a figure 18 wide it
    // starts at x + 12, and the name follows at x + 33. With a box of 0, as in the picks view, the
    // text starts at x.
    const int box = int(grid.intValueColWidth);
    const QString figure = grid.Cell(row, column - 1);
    g.DrawString(figure, x + box - g.StringWidth(figure), y);
    g.DrawString(grid.Cell(row, column), box < 1 ? x : x + box + 3, y);
    return true;
}
