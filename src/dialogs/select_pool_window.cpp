/*
 * Offers a grid of NBA teams under a row of four group headings and stores the choice as one
 * number. Event_Open gives every cell a tag, and the release handler copies the tag of the chosen
 * cell into the league's Selected_Pool, so the texts serve for display only. Cancel closes without
 * touching Selected_Pool, and the earlier choice stands.
 */
#include "dialogs/select_pool_window.h"

#include "app/global_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/engine_support.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <stdexcept>

namespace {

constexpr Colour Pool_Fill{0xE0E0E0};

} // namespace

Select_Pool_Window::Select_Pool_Window(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Select_Pool_Window"), pointer, QSize(282, 222), parent)
{
    Make_Title(4, 18, true, QStringLiteral("NBA Team Filter"));
    grid_ = Make_Grid(QStringLiteral("Pool_Grid"), QStringLiteral("Arial"), 20);
    grid_->SetColumnCount(4);
    grid_->SetHasBorder(true);
    cancel_ =
        Make_Button(QStringLiteral("Cancel_Button"), QStringLiteral("Cancel"), QStringLiteral("Arial"), 24);
    cancel_->resize(87, 24);

    Track_Hover(*grid_, hold_, true);
    grid_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        // Only the first heading has a grey ground, and the hover colour replaces it while the
        // pointer is there.
        const Colour fill = row == 0 && column == 0 ? Pool_Fill : White;
        Paint_Outlined_Cell(g, Cell_Outline, hold_.Is(row, column) ? Hover_Fill : fill);
        return true;
    };
    grid_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        g.Bold = row == 0;
        return Text_Colour(g, hold_, row, column);
    };
    On_Release(*grid_, [this](int row, int column) {
        // Stored before done(), so the new value is in place when the caller continues.
        Engine_Support::League().Selected_Pool = grid_->CellTag(row, column).toLongLong();
        done(Accepted);
    });
    Escape_Presses(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] { done(Rejected); });

    Open([this] { Event_Open(); });
}

void Select_Pool_Window::Event_Open()
{
    for (int r = 0; r < 9; ++r)
        grid_->AddRow(QStringList());
    // Group numbers and team numbers share one tag, so a group's number must stay above the 30
    // team indices used below.
    const std::pair<const char *, int> groups[] = {{"Pool", 37}, {"NBA", 51}, {"East", 33}, {"West", 34}};
    for (int c = 0; c < 4; ++c) {
        grid_->SetCell(0, c, QLatin1String(groups[c].first));
        grid_->SetCellTag(0, c, groups[c].second);
    }
    // The East down columns 0 and 1, the West down 2 and 3, in index order.
    int team = 0;
    // Even columns take eight teams and odd ones seven: 1 to 8, 9 to 15, 16 to 23 and 24 to 30.
    // The order of NBA_Teams therefore decides which side a team appears on.
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row <= 8 - column % 2; ++row) {
            ++team;
            grid_->SetCell(row, column, Global_Module::NBA_Teams.at(size_t(team))->City_Short);
            grid_->SetCellTag(row, column, team);
        }
    }
    // The two places left empty at the foot of the odd columns carry the tag of "Pool", so a
    // release there chooses the same as that heading.
    grid_->SetCellTag(8, 1, 37);
    grid_->SetCellTag(8, 3, 37);
    grid_->SetColumnWidths(QStringLiteral("*,*,*,*"));
    // Nine rows of 20 pixels and 2 more make 182. A further row needs this height, and the
    // window's below, to grow with it.
    grid_->setGeometry(4, 27, 244, 182);
    resize(252, 182 + 59);
    Title_Strip()->resize(width() - 8, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    for (int c = 0; c < 4; ++c)
        grid_->SetColumnAlignment(c, ListBox::AlignCenter);
    Place_At_Pointer(size());
    cancel_->move(0, height() - 28);
    Centre(cancel_);
}
