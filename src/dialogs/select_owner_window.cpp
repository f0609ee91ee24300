/*
 * Lets the user pick a team from a list laid out to suit the size of the league. Band_Of chooses
 * the layout, and Event_Open applies it, numbers the cells, sizes the window and looks up whose
 * pick is next. The list, the strip above it and the Cancel button all end in Choose, which stores
 * the result in the league and closes. The list's hold_ and the strip's onNextPick_ carry the
 * hover state from the mouse handlers to the paint handlers.
 */
#include "dialogs/select_owner_window.h"

#include "app/global_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/new_pick_class.h"
#include "engine/pick_table.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <stdexcept>

namespace {

// How the teams are laid out, by their number. `Shared` gives the names the
// window's width in equal parts, when a long title has widened it.
struct Band {
    // Counts the hidden number columns too, so it is twice the number of name columns.
    int Columns;
    const char *Widths;
    const char *Shared;
    int Rows;
    int Width;
};

// Rows are rounded up so that the last team fits: 17 teams in three name columns give (17 + 2) / 3
// = 6 rows. Up to four teams still get four rows, which leaves empty places. Outside 1 to 30 there
// is no layout, and Widths and Shared are null.
Band Band_Of(int64_t teams)
{
    if (teams >= 1 && teams <= 4)
        return {2, "0,132", "0,*", 4, 140};
    if (teams == 5 || teams == 6)
        return {2, "0,132", "0,*", int(teams), 140};
    if (teams >= 7 && teams <= 16)
        return {4, "0,90,0,90", "0,*,0,*", int((teams + 1) / 2), 188};
    if (teams >= 17 && teams <= 30)
        return {6, "0,90,0,90,0,90", "0,*,0,*,0,*", int((teams + 2) / 3), 278};
    return {0, nullptr, nullptr, 0, 363};
}

// Room left and right of the title's text within its strip.
constexpr int Title_Margin = 6;

} // namespace

Select_Owner_Window::Select_Owner_Window(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Select_Owner_Window"), pointer, QSize(363, 286), parent)
{
    Make_Title(4, 18, true, QStringLiteral("Owner"));
    next_ = Make_Grid(QStringLiteral("Next_Pick_Grid"), QStringLiteral("System"), 20);
    next_->SetColumnCount(1);
    next_->SetHasBorder(true);
    owner_ = Make_Grid(QStringLiteral("Owner_Grid"), QStringLiteral("System"), 20);
    owner_->SetColumnCount(3);
    owner_->SetColumnWidths(QStringLiteral("100"));
    cancel_ =
        Make_Button(QStringLiteral("Cancel_Button"), QStringLiteral("Cancel"), QStringLiteral("Arial"), 24);
    cancel_->resize(87, 24);

    Track_Hover(*owner_, hold_, false);
    owner_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        return Owner_Grid_CellBackgroundPaint(g, row, column);
    };
    owner_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        return Text_Colour(g, hold_, row, column);
    };
    // For a release over column 3 the number is read from 3 - 1 = 2; over an even column, from
    // that column itself.
    On_Release(
        *owner_,
        [this](int row, int column) {
            // The team's number stands in the hidden column to the left of its name.
            Choose(int64_t(Sql_Text::Leading_Number(owner_->Cell(row, column - column % 2))));
        },
        [this] { Choose(-1); });

    next_->Events.MouseEnter = [this] {
        // Entering the strip drops the list's highlight, so that the two are not lit together;
        // both controls therefore need a repaint.
        hold_ = Hold{};
        onNextPick_ = true;
        owner_->InvalidateCell(-1, -1);
        next_->InvalidateCell(-1, -1);
    };
    next_->Events.MouseExit = [this] {
        onNextPick_ = false;
        next_->InvalidateCell(-1, -1);
    };
    next_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int, int) {
        g.ForeColor = Cell_Outline;
        g.DrawRect(0, 0, g.Width(), g.Height());
        g.ForeColor = onNextPick_ ? Hover_Fill : White;
        g.FillRect(2, 2, g.Width() - 4, g.Height() - 4);
        return true;
    };
    next_->Events.CellTextPaint = [this](ListBoxGraphics &g, int, int, int, int) {
        g.ForeColor = onNextPick_ ? White : Black;
        return false;
    };
    next_->Events.MouseDown = [](int, int) { return true; };
    // nextOwner_ is read at the moment of release. It is 0 when no next pick was found, and Choose
    // then stores 0 and accepts.
    next_->Events.MouseUp = [this](int, int) { Choose(nextOwner_); };

    Escape_Presses(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] { Choose(-1); });

    Open([this] { Event_Open(); });
}

// The order matters: the band and the title settle the width, the row count settles the height,
// and only then is the window placed at the pointer and the button centred.
void Select_Owner_Window::Event_Open()
{
    const LeagueClass &league = Engine_Support::League();
    const int64_t teams = league.Number_Teams;
    const Band band = Band_Of(teams);
    // Without a band the window keeps the 363 pixels set by the constructor.
    if (band.Widths) {
        resize(band.Width, height());
        owner_->SetColumnCount(band.Columns);
        owner_->SetColumnWidths(QString::fromLatin1(band.Widths));
    }
    // The user confirms whose sale it is by the player's whole name: a name
    // wider than the team list widens the window, the teams sharing the width.
    const int titleWidth =
        QFontMetrics(Title_Label()->font()).horizontalAdvance(league.Selected_Player) + 2 * Title_Margin + 8;
    // For a name 180 pixels wide the title needs 180 + 12 + 8 = 200. In a four-team league the
    // window then grows from 140 to 200, and the Shared widths spread the names over it.
    if (titleWidth > width()) {
        resize(titleWidth, height());
        if (band.Widths)
            owner_->SetColumnWidths(QString::fromLatin1(band.Shared));
    }
    for (int r = 0; r < band.Rows; ++r)
        owner_->AddRow(QStringList());
    for (int c = 0; c < owner_->ColumnCount(); ++c)
        owner_->SetColumnAlignment(c, ListBox::AlignCenter);
    // Such a league has no band and so no rows; this stops before any cell is written.
    if (teams > 30)
        throw std::out_of_range("more teams than the list holds");

    int row = 0;
    int column = 0;
    // Fills downwards, then moves to the next pair of columns. With 16 teams in 8 rows, team 8
    // stands at row 7, column 0, and team 9 at row 0, column 2. Team_Short is indexed by the team
    // number itself, starting at 1.
    for (int64_t team = 1; team <= teams; ++team) {
        owner_->SetCell(row, column, QString::number(team));
        owner_->SetCell(row, column + 1, league.Team_Short.at(size_t(team)));
        if (row < band.Rows - 1) {
            ++row;
        } else {
            row = 0;
            column += 2;
        }
    }

    const int gridHeight = 20 * band.Rows + 2;
    // Draft types 0 and 4 have no strip, so the list moves up from 52 to 27 and the window is 28
    // pixels shorter: 222 instead of 250 for 8 rows.
    const bool pickFormat = league.Draft_Type != 0 && league.Draft_Type != 4;
    next_->setGeometry(4, 27, width() - 8, 22);
    next_->setVisible(pickFormat);
    owner_->setGeometry(4, pickFormat ? 52 : 27, width() - 8, gridHeight);
    resize(width(), gridHeight + (pickFormat ? 88 : 60));
    Title_Strip()->resize(width() - 8, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    Place_At_Pointer(size());

    Title_Label()->setText(league.Selected_Player);
    cancel_->move(0, height() - 28);
    Centre(cancel_);

    next_->AddRow(QStringList());
    Global_Module::Get_Next_Pick_Overall();
    // New_Pick is read only after Get_Next_Pick_Overall has run. A null pick counts as owner 0,
    // which leaves the strip blank and also avoids looking up a name for team 0.
    nextOwner_ = Global_Module::New_Pick ? Global_Module::New_Pick->Owner : 0;
    if (nextOwner_ >= 1) {
        next_->SetCell(0, 0, league.Team_Short.at(size_t(nextOwner_)));
        next_->SetColumnAlignment(0, ListBox::AlignCenter);
    }
}

bool Select_Owner_Window::Owner_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const
{
    const int columns = owner_->ColumnCount();
    const bool laidOut = columns == 2 || columns == 4 || columns == 6;
    // A name column; the team numbers' columns are never seen.
    const bool name = laidOut && (columns == 2 || column % 2 == 1);
    // The first two values mark the outer edges: of four columns, column 1 is the leftmost visible
    // one and column 3 the rightmost. With two columns the single name column is both.
    const Cell_Frame frame{columns == 2 || column == 1, columns == 2 || column == columns - 1, name, true};
    const bool exists = row >= 0 && row < owner_->ListCount();
    // Only name columns light up under the pointer. Areas below the last row take the line colour,
    // so they do not look like cells to choose.
    Paint_Framed_Cell(g, name && hold_.Is(row, column), exists ? White : Cell_Line, frame);
    return true;
}

// The team is stored before done() ends the dialog, so the caller finds it there on return. A
// negative number means cancelled; 0 still counts as accepted.
void Select_Owner_Window::Choose(int64_t team)
{
    Engine_Support::League().Selected_Team = team;
    done(team < 0 ? Rejected : Accepted);
}
