// The draft screen's current player and the flags shown of him: the player
// pane (his name, team, positions and status on the detail strip, his notes,
// news and expert comment, then his season lines; his positions serve the
// pick entry's slot search), the masks of the flags switched on, the short
// name the owner picker shows, and the cheat grid's flags cells.
#include "mainwindow/draft/draft_frame.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_graphics.h"
#include "controls/notespanel/cc_notes.h"
#include "data/nba_team_class.h"
#include "data/db/database.h"
#include "engine/draft_board_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_ui.h"

#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <stdexcept>

namespace Draft_Screen {

namespace {

// Flag n becomes the character with code 64 + n, so flag 1 gives A, 6 gives F, 7 gives G and 10
// gives J. The letters come out in flag order, and no flag switched on gives an empty mask. An
// index past the end of Flags_Selected throws from at(), which both callers catch.
QString Selected_Flags(int first, int last)
{
    QString mask;
    for (int n = first; n <= last; ++n)
        if (Global_Module::Flags_Selected.at(size_t(n)))
            mask += QChar(char16_t(64 + n));
    return mask;
}

// The NBA-team column of the current season.
QString Team_Column()
{
    // Show_Draft_Detail puts this name into its SELECT and Read_Detail reads the same name back,
    // so both must come from here. A Current_Year of 2024 gives NBA2024.
    return QStringLiteral("NBA") + QString::number(Global_Module::Current_Year);
}

// What the detail strip and the notes pane show of a player; empty for none.
struct Detail_Texts {
    // Holds the player's name, two blanks and the team's short city.
    QString Name;
    QString Position;
    QString Status;
    // Doubles as the tag of the strip's first cell, where the background painter reads it; 0
    // stands when no player is shown.
    int64_t Team = 0;
    QString Notes;
    QString News;
    QString Expert;
};

// Needs a row that holds the columns selected in Show_Draft_Detail; the caller checks for an empty
// result first.
Detail_Texts Read_Detail(const Db::RecordSet &row)
{
    Detail_Texts shown;
    shown.Team = row.Int(Team_Column());
    // May be null for a number without a team; the name then ends in its two blanks.
    const NBATeamClass *team = Global_Module::NBA_Team_At(shown.Team);
    shown.Name =
        row.Text(QStringLiteral("PlayerName")) + QStringLiteral("  ") + (team ? team->City_Short : QString());
    shown.Position = row.Text(QStringLiteral("Position"));
    shown.Status = Global_Module::Status_Text(row.Int(QStringLiteral("Status")));
    shown.Notes = row.Text(QStringLiteral("Notes"));
    shown.News = row.Text(QStringLiteral("News"));
    shown.Expert = row.Text(QStringLiteral("Expert"));
    return shown;
}

// The strip's colours: dark blue, green behind a free agent's name, and one
// colour for each group of statuses.
constexpr Colour Strip_Blue{0x1E4C76};

// Compares the displayed text, not the stored code, so it depends on the exact wording Status_Text
// returns. A text not listed here, the empty one included, falls through to the strip's blue.
Colour Status_Colour(const QString &status)
{
    if (status == QLatin1String("SUS"))
        return Colour(0x2A2A2A);
    if (status == QLatin1String("INACT") || status == QLatin1String("IA-82"))
        return Colour(0xC00808);
    if (status == QLatin1String("DEV") || status == QLatin1String("COL"))
        return Colour(0x268426);
    if (status == QLatin1String("OUT") || status == QLatin1String("RET"))
        return Colour(0x777777);
    return Strip_Blue;
}

bool Draft_Detail_Grid_CellBackgroundPaint(ListBox &strip, ListBoxGraphics &g, int row, int column)
{
    Colour fill = Strip_Blue;
    // The strip can be painted before it has a row, so the cell's tag and text are read only once
    // row 0 and the column exist.
    if (row == 0 && strip.ListCount() > 0 && column < strip.ColumnCount()) {
        // The tag is the team number set by Show_Draft_Detail: 30 leaves the name on blue, 31 and
        // above turn it green.
        if (column == 0 && strip.CellTag(0, 0).toLongLong() >= 31)
            fill = Colour(0x288E28);
        else if (column == 3)
            fill = Status_Colour(strip.Cell(0, 3));
    }
    g.ForeColor = fill;
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

bool Draft_Detail_Grid_CellTextPaint(ListBox &strip, ListBoxGraphics &g, int row, int column, int x, int y)
{
    g.ForeColor = Colour(0xFFFFFF);
    g.DrawString(strip.Cell(row, column), x, y);
    return true;
}

} // namespace

// Looks the player up, fills the notes pane and the strip, then hands over to the projections. A
// number below 1, or one without a row, goes the same way with empty texts, which clears what the
// previous player left.
void Show_Draft_Detail(int64_t player)
{
    try {
        ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
        // Set before the lookup, so it names the new player even when the query fails.
        settings.MasterIndex = player;
        Main_Form &form = *Main_Form::Instance();
        ListBox &strip = *form.Ui().Draft.Draft_Detail_Grid;
        ccNotes &notes = *form.Ui().Draft.ccNotes3;
        Detail_Texts shown;
        if (player >= 1) {
            Db::Database &db = Engine_Support::DB();
            // A placeholder can bind a value but not a column name, so the season's column is
            // joined into the text while the player's index is bound.
            const Db::RecordSet row = db.Query(
                QStringLiteral("SELECT PlayerName, ") + Team_Column() +
                    QStringLiteral(", Position, LeadPOS, Age, Status, Notes, Expert, News FROM Players "
                                   "WHERE PlayerIndex = ?"),
                {QVariant::fromValue<qint64>(player)});
            // Thrown to reach the handler below, which reports it and returns: the pane keeps its
            // earlier texts and the projections are not refilled.
            if (db.Error())
                throw std::runtime_error("player row");
            // An index that names no player shows the empty pane.
            if (!row.IsEmpty())
                shown = Read_Detail(row);
        }
        notes.NoteUser = shown.Notes;
        notes.NoteNews = shown.News;
        notes.NoteExpert = shown.Expert;
        // A new player's texts show from their top.
        notes.NotesScrollBar()->setValue(0);
        notes.update();
        if (strip.ListCount() == 0)
            strip.AddRow(QStringList());
        // The order is the strip's column order. The third cell stays blank, and the status must
        // remain at index 3, where the background painter looks for it.
        const QStringList cells = {shown.Name, shown.Position, QString(), shown.Status};
        // Stops at the smaller count, so a strip set up with fewer than four columns is not
        // written past its end.
        for (int column = 0; column < std::min(int(cells.size()), strip.ColumnCount()); ++column)
            strip.SetCell(0, column, cells.at(column));
        strip.SetCellTag(0, 0, QVariant::fromValue<qint64>(shown.Team));
        settings.PositionStore = shown.Position;
        strip.Refresh();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Show_Draft_Detail"));
        return;
    }
    // Runs for player 0 as well, after the strip and the notes have been filled.
    Show_Stat_Projections(player);
}

// Cuts at the first blank at or after the comma, so a surname of several words stays whole: "Mac
// Dow, Al" has its comma at 7 and that blank at 8, giving "Mac Dow,". Without a comma the first
// blank counts, and a name without a blank comes back unchanged.
QString Get_Selected_PlayerName(const QString &name)
{
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    const qsizetype blank = name.indexOf(QLatin1Char(' '), comma < 0 ? 0 : comma);
    return blank < 0 ? name : name.left(blank);
}

// On failure the error is reported and the mask is empty, which callers cannot tell from no flag
// being switched on.
QString Get_Selected_AF_Flags()
{
    try {
        return Selected_Flags(1, 6);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Get_Selected_AF_Flags"));
        return QString();
    }
}

QString Get_Selected_GJ_Flags()
{
    try {
        return Selected_Flags(7, 10);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Get_Selected_GJ_Flags"));
        return QString();
    }
}

// Rewrites the flags cells of one player in place, without refilling the grid. The masks are read
// from the form, so Flag_Selected_Player stores the fresh ones there before it calls this.
void Draft_Update_Player_Flags(int64_t player)
{
    try {
        const auto stored = Draft_Board_Queries::Read_Stored_Player(player);
        if (!stored)
            return;
        Main_Form *form = Main_Form::Instance();
        // The player's own status letter shows here whatever the league's switches say.
        const QString status = Draft_Board_Queries::Status_Letter(stored->Status);
        // The status letter joins both the flags and the first mask, so that it counts as switched
        // on along with the letters the user chose.
        const auto shown = Draft_Board_Queries::Make_Display_Flags(
            stored->Flags + status, form->FlagsMaskAF + status, form->FlagsMaskGJ);
        ListBoxDraftCheat &grid = *form->Ui().Draft.Draft_Cheat_Grid;
        // Every fifth column carries the player's index as its tag, from 5 to 50, ten groups at
        // most. The flags cell lies two columns to the left: for column 10 it is column 8, with
        // the G to J flags as its text and the A to F flags as its tag.
        for (int column = 5; column <= 50 && column < grid.ColumnCount(); column += 5) {
            for (int row = 0; row < grid.ListCount(); ++row) {
                if (grid.CellTag(row, column).toLongLong() != player)
                    continue;
                grid.SetCell(row, column - 2, shown.GJ);
                grid.SetCellTag(row, column - 2, shown.AF);
                // Ends the search in this group alone; the outer loop goes on, since a player can
                // be listed under more than one group.
                break;
            }
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Draft_Update_Player_Flags"));
    }
}

void Setup_Draft_Detail_Grid()
{
    ListBox &strip = *Main_Form::Instance()->Ui().Draft.Draft_Detail_Grid;
    strip.SetTextFont(QStringLiteral("System"));
    strip.SetTextSize(Layout::Font_Points(11));
    strip.SetDefaultRowHeight(16);
    strip.SetBold(true);
    // Four columns to match the four cells Show_Draft_Detail writes.
    strip.SetColumnCount(4);
    strip.SetHasBorder(false);
    strip.SetColumnWidths(QStringLiteral("46%, 18%, 23%, *"));
    strip.SetColumnAlignment(0, ListBox::AlignLeft);
    for (int column = 1; column <= 3; ++column)
        strip.SetColumnAlignment(column, ListBox::AlignCenter);
}

// Pairs the handler names with the code that answers them; Frame_Handlers joins this list with
// those of the other parts.
Screen_Handlers Detail_Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    return {
        {QStringLiteral("Draft_Detail_Grid_Open"),
         Method(unhandled,
                [](Event &e) {
                    ListBox &strip = *e.As<ListBox>();
                    strip.SetHasBorder(false);
                    // Gives the painters and Show_Draft_Detail a row 0 to work on; the latter adds
                    // one itself only when the strip is empty.
                    strip.AddRow(QStringList());
                    // Replaces the same widths that Setup_Draft_Detail_Grid sets, so whichever of
                    // the two runs last decides the layout.
                    strip.SetColumnWidths(QStringLiteral("50%, 30%, 5%, 15%"));
                    if (strip.ColumnCount() > 2)
                        strip.SetCellAlignment(0, 2, ListBox::AlignCenter);
                })},
        {QStringLiteral("Draft_Detail_Grid_CellBackgroundPaint"),
         Answer(unhandled,
                [](Event &e) {
                    return Draft_Detail_Grid_CellBackgroundPaint(*e.As<ListBox>(), *e.Cell_Graphics, e.Row,
                                                                 e.Column);
                })},
        {QStringLiteral("Draft_Detail_Grid_CellTextPaint"), Answer(unhandled,
                                                                   [](Event &e) {
                                                                       return Draft_Detail_Grid_CellTextPaint(
                                                                           *e.As<ListBox>(), *e.Cell_Graphics,
                                                                           e.Row, e.Column, e.X, e.Y);
                                                                   })},
        // A click on the strip changes nothing and selects nothing.
        {QStringLiteral("Draft_Detail_Grid_MouseDown"), Answer(unhandled, [](Event &) { return true; })},
        {QStringLiteral("ccNotes3_Open"),
         Method(unhandled,
                [](Event &e) {
                    // Program_Settings must exist before the pane opens. The notes follow the
                    // grid's font setting eight above it: a setting of 4 gives 12.
                    e.As<ccNotes>()->FontSize = Variables_Module::Program_Settings->DraftGridFontSize + 8;
                })},
    };
}

} // namespace Draft_Screen
