/*
 * Shows one player's card in a window built from the Records table. Make constructs the window and
 * calls Build, Take_Handles stores pointers to the named controls, and Handler_For turns event
 * names into calls on this class. Event_Open adds the empty rows, sizes and places the window, and
 * then calls Show_Roster_Stats, which fills the name strip and notes and calls Show_Player_Info
 * for the season grid. The paint methods hold no data of their own: they work from the row, the
 * column and the status code kept in a cell tag of the strip. Event_Close publishes the frame and
 * schedules the window's deletion.
 */
#include "dialogs/roster_info_window.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "controls/notespanel/cc_notes.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/roster_info_values.h"
#include "engine/value_module.h"
#include "layout/layout_properties.h"
#include "layout/layout_record.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <stdexcept>

namespace {

using Layout::Answer;
using Layout::Event;
using Layout::Kind;
using Layout::Method;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Listbox, "Roster_Info_Grid", No_Index, "", 0, 10, 26, 388, 80, "LTR", "", R"(ColumnCount=8; HasHeader=false; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; HasBorder=true; FontName="System"; TabStop=false)", "Open, CellBackgroundPaint, CellTextPaint, KeyDown"},
    {0, Kind::PushButton, "btnOK", No_Index, "", 0, 164, 293, 80, 24, "LB", "OK", "Default=false; Cancel=false; TabStop=true", "Open, Action"},
    {0, Kind::Listbox, "Player_Info_Grid", No_Index, "", 0, 10, 7, 388, 20, "LTR", "", R"(ColumnCount=3; HasHeader=false; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; HasBorder=true; Bold=true; FontName="System"; TabStop=false)", "Open, CellBackgroundPaint, CellTextPaint, KeyDown"},
    {0, Kind::ccNotes, "ccNotes2", No_Index, "", 0, 10, 113, 388, 170, "LTRB", "", "FontSize=12", ""},
};
// clang-format on

const Colour Strip_Back{0x1E4C76};
const Colour White{0xFFFFFF};
const Colour Black{0x000000};

// The status cell's background and text colours by player status code.
struct Status_Colours {
    Colour Back;
    Colour Text;
};
// Where both colours are Strip_Back the text is hidden, not absent: Show_Roster_Stats still writes
// the status text into the cell, and it is painted in the colour of its background. A new status
// code needs a case here before its text can be seen.
Status_Colours Status_Colours_Of(int64_t status)
{
    switch (status) {
    case 1:
        return {Colour(0x303030), White};
    case 2:
    case 3:
        return {Colour(0xC00808), White};
    case 4:
        return {Colour(0x268426), White};
    default:
        // Active, and the statuses the strip does not show: no visible text.
        return {Strip_Back, Strip_Back};
    }
}

// Throws when no settings are loaded, so callers can use the reference unchecked. Show_Modal calls
// this outside any Handler_Guard, so there the exception goes on to its caller.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

// Each figure carries its own number pattern, which lets the categories and the value pair share
// this one path although they may be formatted differently.
QString Figure_Text(const Roster_Info_Values::Figure &figure)
{
    return List_Box_Common::Format_Number(figure.Value, figure.Pattern);
}

} // namespace

// Sets up only the frame; the controls come from Build, called by Make. The wide size limits leave
// Event_Open free to set a width that depends on the number of categories.
Roster_Info_Window::Roster_Info_Window()
    : Layout_Dialog(QStringLiteral(" Roster Info"), QSize(408, 326), Dialogs::Main_Window().Window())
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(408, 326);
}

// Callers get either a fully built window or an exception. A window whose Build failed is deleted
// here because it was never closed, and only Event_Close would otherwise schedule its deletion.
Roster_Info_Window *Roster_Info_Window::Make()
{
    auto *window = new Roster_Info_Window();
    try {
        window->Build(Records);
    } catch (...) {
        delete window;
        throw;
    }
    return window;
}

void Roster_Info_Window::Show_Modal()
{
    if (Settings().MasterIndex < 1)
        return;
    // Event_Close calls deleteLater, so the window may be gone once exec() returns. The QPointer
    // then turns null instead of dangling; code added after exec() must test it first.
    QPointer<Roster_Info_Window> window = Make();
    window->exec();
}

// Valid only after Take_Handles has run, since the pointer is null until then. The same holds for
// the two accessors below.
ListBox &Roster_Info_Window::Player_Info_Grid() const
{
    return *playerInfo_;
}

ListBox &Roster_Info_Window::Roster_Info_Grid() const
{
    return *rosterInfo_;
}

ccNotes &Roster_Info_Window::Notes() const
{
    return *notes_;
}

// The strings must match the control names in Records exactly, and the template types must fit the
// Kind given there. Renaming a control means changing it in both places and in the keys of
// Handler_For.
void Roster_Info_Window::Take_Handles()
{
    playerInfo_ = &Need<ListBox>(QStringLiteral("Player_Info_Grid"));
    rosterInfo_ = &Need<ListBox>(QStringLiteral("Roster_Info_Grid"));
    notes_ = &Need<ccNotes>(QStringLiteral("ccNotes2"));
    ok_ = &Need<QPushButton>(QStringLiteral("btnOK"));
}

// Looks a handler up by control name and event name joined with an underscore, so "Open" listed
// for btnOK in Records is served by "btnOK_Open". A name without an entry gets an empty handler.
// The lambdas capture the window itself, so they must not outlive it.
Layout::Handler Roster_Info_Window::Handler_For(const QString &method)
{
    const std::pair<const char *, Layout::Handler> table[] = {
        {"btnOK_Open", Method(QString(),
                              [](Event &e) {
                                  // The record gives the button a height of 24; this raises it to
                                  // 28 and keeps the width.
                                  QWidget *button = e.Control;
                                  button->resize(button->width(), 28);
                              })},
        {"btnOK_Action", Method(QString(), [this](Event &) { close(); })},
        {"Player_Info_Grid_Open", Method(QString(), [this](Event &) { Player_Info_Grid_Open(); })},
        {"Player_Info_Grid_CellBackgroundPaint", Answer(QString(),
                                                        [this](Event &e) {
                                                            return Player_Info_Grid_CellBackgroundPaint(
                                                                *e.Cell_Graphics, e.Column);
                                                        })},
        {"Player_Info_Grid_CellTextPaint",
         Answer(QString(),
                [this](Event &e) { return Player_Info_Grid_CellTextPaint(*e.Cell_Graphics, e.Column); })},
        {"Player_Info_Grid_KeyDown", Answer(QString(), [](Event &) { return true; })},
        {"Roster_Info_Grid_Open", Method(QString(), [this](Event &) { Roster_Info_Grid_Open(); })},
        {"Roster_Info_Grid_CellBackgroundPaint", Answer(QString(),
                                                        [this](Event &e) {
                                                            return Roster_Info_Grid_CellBackgroundPaint(
                                                                *e.Cell_Graphics, e.Row, e.Column);
                                                        })},
        {"Roster_Info_Grid_CellTextPaint",
         Answer(QString(), [](Event &e) { return Roster_Info_Grid_CellTextPaint(*e.Cell_Graphics, e.Row); })},
        {"Roster_Info_Grid_KeyDown", Answer(QString(), [](Event &) { return true; })},
    };
    for (const auto &[name, handler] : table)
        if (method == QLatin1String(name))
            return handler;
    return {};
}

// Runs as the strip's Open handler and overrides part of its record, such as the border, which the
// record switches on. The status column keeps a fixed 45 pixels, and the name and the middle
// column share the rest three to one.
void Roster_Info_Window::Player_Info_Grid_Open()
{
    ListBox &strip = Player_Info_Grid();
    strip.SetTextFont(QStringLiteral("System"));
    strip.SetTextSize(Layout::Font_Points(11));
    strip.resize(strip.width(), 20);
    strip.SetDefaultRowHeight(18);
    strip.SetHasBorder(false);
    strip.SetColumnWidths(QStringLiteral("3*,1*,45"));
    strip.SetColumnAlignment(1, ListBox::AlignCenter);
    strip.SetColumnAlignment(2, ListBox::AlignCenter);
}

void Roster_Info_Window::Roster_Info_Grid_Open()
{
    ListBox &grid = Roster_Info_Grid();
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(11));
    // Five rows of 17 pixels need 85, so 86 just holds them. The grid then ends at 27 + 86 = 113,
    // where ccNotes2 begins in Records; a change to the row height or row count has to move the
    // notes too.
    grid.setGeometry(grid.x(), 27, grid.width(), 86);
    grid.SetDefaultRowHeight(17);
    grid.SetHasBorder(true);
}

void Roster_Info_Window::Event_Open()
{
    Handler_Guard::Run(QStringLiteral("Roster_Info_Window.Open"), [this] {
        // The rows must exist before Show_Roster_Stats writes cells: one for the strip, and five
        // for the grid, made up of the headings and four seasons.
        Player_Info_Grid().AddRow(QStringList());
        List_Box_Common::Add_Rows(Roster_Info_Grid(), 5);

        const int64_t categories = Engine_Support::League().Number_Active_Stat_Categories;
        // The width grows with the league: 9 active categories give 60 * 9 + 80 = 620. This comes
        // before the placing and the centring of the button below, as both use width().
        resize(int(60 * categories + 80), height());
        // Over the rosters screen's grid, centred on its width.
        if (QWidget *form = Dialogs::Main_Window().Window())
            if (auto *rosters =
                    Dialogs::Main_Window().Pane_As<ListBox>(QStringLiteral("League_Roster_Grid"))) {
                // With a roster list 1000 wide and a window 620 wide, the left edge lands 190 to
                // the right of the form's x. A window wider than the list gives a negative offset.
                const int left = int(form->x() + (rosters->width() - width()) * 0.5);
                move(left, rosters->mapTo(form, QPoint(0, 0)).y() + 180);
            }
        setWindowTitle(QStringLiteral(" Player Info"));
        QPushButton &ok = *ok_;
        ok.move(int((width() - ok.width()) * 0.5), ok.y());
        Show_Roster_Stats(Settings().MasterIndex);
        ok.setFocus();
    });
}

// The frame is stored before deletion is scheduled. deleteLater leaves the object alive until
// control is back in the event loop, so the closing in progress can still finish on it.
void Roster_Info_Window::Event_Close()
{
    Variables_Module::EraseX = x();
    Variables_Module::EraseY = y();
    Variables_Module::EraseW = width();
    Variables_Module::EraseH = height();
    deleteLater();
}

void Roster_Info_Window::keyPressEvent(QKeyEvent *event)
{
    // Escape takes the same close() path as the OK button instead of the base class's key
    // handling; other keys are passed on.
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    Layout_Dialog::keyPressEvent(event);
}

// Fills the whole window for one player. When no card is found it returns before touching any
// control, so the window keeps what it showed.
void Roster_Info_Window::Show_Roster_Stats(int64_t index)
{
    Handler_Guard::Run(QStringLiteral("Roster_Info_Window.Show_Roster_Stats"), [this, index] {
        const std::optional<Roster_Info_Values::Player_Card> card =
            Roster_Info_Values::Read_Player_Card(Engine_Support::DB(), index, Global_Module::Current_Year);
        if (!card)
            return;
        ListBox &strip = Player_Info_Grid();
        strip.SetCell(0, 0, card->Strip);
        strip.SetCell(0, 1, QString());
        // The tag holds the status code that both strip paint methods turn into colours; the cell
        // itself holds only the text.
        strip.SetCellTag(0, 2, qlonglong(card->Status));
        strip.SetCell(0, 2, card->Status_Text);
        Show_Player_Info(index);

        ccNotes &notes = Notes();
        notes.NoteUser = card->Notes;
        notes.NoteNews = card->News;
        notes.NoteExpert = card->Expert;
        // The new notes start at the top, wherever the previous text had been scrolled to.
        notes.NotesScrollBar()->setValue(0);
        notes.update();
    });
}

// Fills the season grid, whose columns are the age, one per category, and the value pair last. The
// column count comes from the headings, so these must number three more than the categories: 9
// categories need 12 headings, with the pair in columns 10 and 11.
void Roster_Info_Window::Show_Player_Info(int64_t index)
{
    Handler_Guard::Run(QStringLiteral("Roster_Info_Window.Show_Player_Info"), [this, index] {
        const LeagueClass &league = Engine_Support::League();
        // BCAT is dereferenced in the next call, so its absence has to stop the method here,
        // before the grid is changed.
        if (!Value_Module::BCAT)
            throw std::runtime_error("no category parameters");
        const Roster_Info_Values::Value_Details details = Roster_Info_Values::Read_Value_Details(
            league, *Value_Module::BCAT, Engine_Support::DB(), index, Global_Module::Current_Year);

        ListBox &grid = Roster_Info_Grid();
        const int columns = int(details.Headings.size());
        grid.SetColumnCount(columns);
        for (int c = 0; c < columns; ++c)
            grid.SetCell(0, c, details.Headings.at(c));
        for (size_t j = 0; j < details.Seasons.size(); ++j) {
            const Roster_Info_Values::Season_Row &season = details.Seasons[j];
            // Row 0 holds the headings, so season j goes to row j + 1. With the five rows added in
            // Event_Open there is room for four seasons.
            const int row = int(j) + 1;
            // A season that could not be read stays empty.
            if (!season.Filled)
                continue;
            grid.SetCell(row, 0, QString::number(season.Age));
            // A category without a figure is skipped, and its cell is not written.
            for (size_t k = 0; k < season.Categories.size(); ++k)
                if (season.Categories[k])
                    grid.SetCell(row, int(k) + 1, Figure_Text(*season.Categories[k]));
            grid.SetCell(row, columns - 2, Figure_Text(season.First));
            grid.SetCell(row, columns - 1, Figure_Text(season.Second));
        }

        // Both value columns get the league's bid width plus 3, and the categories share what
        // remains equally. For 12 columns and a bid width of 35 the text is "40,", nine times
        // "1*,", then "38,38".
        const QString money = QString::number(league.Bid_Width + 3);
        QString widths = QStringLiteral("40,");
        for (int c = 1; c <= columns - 3; ++c)
            widths += QStringLiteral("1*,");
        grid.SetColumnWidths(widths + money + QLatin1Char(',') + money);
        for (int c = 0; c < columns; ++c) {
            grid.SetColumnAlignmentOffset(c, 2);
            grid.SetCellBold(0, c, true);
            grid.SetColumnAlignment(c, c == 0 ? ListBox::AlignCenter : ListBox::AlignRight);
        }
        grid.Refresh();
    });
}

// The row count is tested first because a paint can come before Event_Open has added the strip's
// row, when there is no tag to read. Until then the status cell looks like the rest of the strip.
bool Roster_Info_Window::Player_Info_Grid_CellBackgroundPaint(ListBoxGraphics &g, int column) const
{
    const ListBox &strip = Player_Info_Grid();
    g.ForeColor = column == 2 && strip.ListCount() > 0
                      ? Status_Colours_Of(strip.CellTag(0, 2).toLongLong()).Back
                      : Strip_Back;
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

// Chooses the text colour only and draws nothing itself, hence the false result, unlike the
// background handler, which does its own painting.
bool Roster_Info_Window::Player_Info_Grid_CellTextPaint(ListBoxGraphics &g, int column) const
{
    const ListBox &strip = Player_Info_Grid();
    g.ForeColor = column == 2 && strip.ListCount() > 0
                      ? Status_Colours_Of(strip.CellTag(0, 2).toLongLong()).Text
                      : White;
    return false;
}

// Fills the cell first and then draws the rules over it; the other way round the fill would cover
// them. Of 12 columns, 1 and 10 get a rule two pixels wide on their left, 2 to 9 a thin one, and
// 11 a thin one on each side.
bool Roster_Info_Window::Roster_Info_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const
{
    const int columns = Roster_Info_Grid().ColumnCount();
    const Colour fills[] = {Colour(0xC8C8C8), White, Colour(0xE4E4E4), White, Colour(0x2E5D88)};
    // This test also keeps the index within fills, which has one colour for each of the five rows;
    // other rows get no fill.
    if (row >= 0 && row <= 4) {
        g.ForeColor = fills[row];
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    // Double rules set the age column and the value pair off from the categories.
    g.ForeColor = Colour(0x202020);
    if (column == 1 || column == columns - 2) {
        g.FillRect(0, 0, 2, g.Height());
    } else if (column >= 2 && column <= columns - 3) {
        g.DrawLine(0, 0, 0, g.Height());
    } else if (column == columns - 1) {
        g.DrawLine(0, 0, 0, g.Height());
        g.DrawLine(g.Width(), 0, g.Width(), g.Height());
    }
    g.ForeColor = Colour(0x474747);
    // The heading row is ruled off below, and the last season both above and below.
    if (row == 0 || row == 4)
        g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
    if (row == 4)
        g.DrawLine(0, 0, g.Width(), 0);
    return true;
}

// Row 4 has the dark fill from the background handler, so its text must be white to be readable.
// The two methods have to agree on which row that is.
bool Roster_Info_Window::Roster_Info_Grid_CellTextPaint(ListBoxGraphics &g, int row)
{
    g.ForeColor = row == 4 ? White : Black;
    g.Bold = row == 0 || row == 4;
    return false;
}
