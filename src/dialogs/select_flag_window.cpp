/*
 * Shows a player's ten flags as a list of ticks that can be switched one by one. The constructor
 * makes the controls and their event handlers, fills the grid through Flag_Grid_Open, and only
 * then calls Open with Event_Open, which derives the window's height from the rows. A click goes
 * through Switch to the stored flags, and Read_Player then loads them back into the row tags.
 * Painting asks Ticked, which reads those tags, so they are the only copy of the state in the
 * window.
 */
#include "dialogs/select_flag_window.h"

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "data/db/database.h"
#include "data/reference_pictures.h"
#include "engine/draft_board_queries.h"
#include "engine/engine_support.h"
#include "engine/player_flags.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <stdexcept>

namespace {

// Dereferences without a test, so the program settings must be loaded before this window is
// created.
ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// Row 0 gives "A" and row 9 gives "J"; the row order is thus tied to the letters in the stored
// flags.
QString Letter_Of(int row)
{
    return QString(QChar(char16_t(u'A' + row)));
}

} // namespace

Select_Flag_Window::Select_Flag_Window(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Select_Flag_Window"), pointer, QSize(150, 256), parent)
{
    Make_Title(4, 16, false, QStringLiteral("Player"));
    grid_ = Make_Grid(QStringLiteral("Flag_Grid"), QStringLiteral("Arial"), 20);
    grid_->SetHasBorder(true);
    grid_->setGeometry(4, 23, 142, 202);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("btnClose"));
    close_->setAutoDefault(false);
    close_->setDefault(false);
    close_->setGeometry(35, 234, 80, 22);

    grid_->Events.MouseMove = [this](int x, int y) {
        // Remembers the cell under the pointer for the paint handlers. The repaint is not limited
        // to the new cell, because the one just left must lose its highlight.
        hold_ = Hold{grid_->RowFromXY(x, y), grid_->ColumnFromXY(x, y)};
        grid_->InvalidateCell(-1, -1);
    };
    grid_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        if (column == 0) {
            g.ForeColor = White;
            g.FillRect(0, 0, g.Width(), g.Height());
            // The grid may ask for rows beyond the last one, so the count is checked before the
            // row's tag is read.
            if (row < grid_->ListCount() && Ticked(row)) {
                // On a high-density screen the 32-pixel picture is drawn into the same 16 by 16
                // area, giving a sharper tick of equal size.
                if (Settings().isHiDPI)
                    g.DrawPicture(Reference_Pictures::Tick(32), 2, 2, 16, 16, 0, 0, 32, 32);
                else
                    g.DrawPicture(Reference_Pictures::Tick(16), 2, 2, 16, 16);
            }
        } else if (column == 1) {
            g.ForeColor = White;
            g.FillRect(0, 0, g.Width(), g.Height());
            if (row == hold_.Row && hold_.Col == 1) {
                g.ForeColor = Hover_Fill;
                g.FillRect(0, 2, g.Width() - 2, g.Height() - 4);
            }
        }
        return true;
    };
    grid_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        return Text_Colour(g, hold_, row, column);
    };
    // The column is ignored, so a click on the tick or on the name switches the flag.
    grid_->Events.CellClick = [this](int row, int, int, int) {
        Switch(row);
        return false;
    };
    // No key moves, switches or closes anything.
    grid_->Events.KeyDown = [](const QString &) { return true; };
    Escape_Presses(close_);
    connect(close_, &QPushButton::clicked, this, [this] { done(Accepted); });

    // An exception while filling is caught here, so it does not leave the constructor.
    try {
        Flag_Grid_Open();
    } catch (...) {
        Messages::Error(QStringLiteral("Select_Flag_Window.Flag_Grid.Open"));
    }
    Open([this] { Event_Open(); });
}

bool Select_Flag_Window::Ticked(int row) const
{
    return grid_->RowTag(row).toBool();
}

void Select_Flag_Window::Flag_Grid_Open()
{
    grid_->SetMouseCursor(Qt::PointingHandCursor);
    grid_->SetColumnCount(2);
    grid_->SetColumnWidths(QStringLiteral("20,*"));
    grid_->SetColumnAlignment(1, ListBox::AlignLeft);
    grid_->SetColumnAlignmentOffset(1, -1);
    for (int r = 0; r < 10; ++r)
        grid_->AddRow(QStringList());
    Db::Database &db = Engine_Support::DB();
    // The flags' names, in the table's stored order; a short table leaves the rest unnamed.
    Db::RecordSet names = db.Query(QStringLiteral("SELECT * FROM System_Flag_Names"));
    names.MoveFirst();
    // Names and letters are paired by position only: the first name read labels flag A. Names
    // after the tenth are not used.
    for (int r = 0; r < 10 && !names.AtEnd(); ++r, names.MoveNext())
        grid_->SetCell(r, 1, names.Text(QStringLiteral("List")));
    Read_Player();
}

// Ticks each row whose letter occurs in the stored text, in either case: "acJ" ticks rows 0, 2 and
// 9. If the player cannot be read, the title and ticks stay unchanged.
bool Select_Flag_Window::Read_Player()
{
    const auto player = Draft_Board_Queries::Read_Stored_Player(Settings().MasterIndex);
    if (!player)
        return false;
    Title_Label()->setText(player->Name);
    const QString flags = player->Flags.toUpper();
    for (int r = 0; r < 10; ++r)
        grid_->SetRowTag(r, flags.contains(Letter_Of(r)));
    grid_->InvalidateCell(-1, 0);
    return true;
}

void Select_Flag_Window::Event_Open()
{
    // Ten rows give 10 * 20 + 2 = 202, so the window becomes 262 high and the button sits at 234.
    // The window has its final size before it is placed at the pointer.
    grid_->resize(grid_->width(), grid_->ListCount() * 20 + 2);
    resize(150, grid_->height() + 60);
    Place_At_Pointer(size());
    close_->move(0, height() - 28);
    Centre(close_);
}

void Select_Flag_Window::Switch(int row)
{
    // Only rows 0 to 9 have a letter; a click elsewhere must not reach the databases.
    if (row < 0 || row > 9)
        return;
    const int64_t player = Settings().MasterIndex;
    Global_Module::Player_Flags_Change(player, Letter_Of(row), true);
    // The ticks show what the databases hold now, not what was clicked: a
    // switch that could not be stored leaves its tick as it was.
    Read_Player();
}
