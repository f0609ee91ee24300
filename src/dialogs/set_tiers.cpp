/*
 * Edits the eight position tier thresholds of one draft view. Records describes the grid and the
 * three buttons; Make_Own builds the grid, Take_Handles keeps pointers to the widgets and
 * Handler_For connects the buttons to their actions. The cell texts are the working copy: Show
 * writes them, Shown reads them back, and Cell_Edited corrects a typed value against its
 * neighbours. The filling_ flag separates the program's own writes from the user's. Nothing
 * reaches storage until Apply passes the shown set on.
 */
#include "dialogs/set_tiers.h"

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "dialogs/dialog_parts.h"
#include "engine/engine_support.h"
#include "dialogs/dialog_host.h"
#include "layout/layout_record.h"

#include <QtGui/QDoubleValidator>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <cmath>
#include <span>

namespace {

using Layout::Kind;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Own, "Tier_Grid", No_Index, "", 0, 20, 20, 243, 154, "LT", "", "", ""},
    {0, Kind::PushButton, "btnTiers", 0, "", 0, 303, 148, 70, 26, "LT", "Cancel", "Default=false; Cancel=true; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnTiers", 1, "", 0, 294, 72, 92, 26, "LT", "Apply", "Default=false; Cancel=false; AllowFocus=false", "Action"},
    {0, Kind::PushButton, "btnTiers", 2, "", 0, 294, 30, 92, 26, "LT", "Calculate", "Default=false; Cancel=false; AllowFocus=false", "Action"},
};
// clang-format on

} // namespace

Set_Tiers::Set_Tiers(int64_t view)
    : Layout_Dialog(QStringLiteral(" Set Position Tiers"), QSize(411, 194), Dialogs::Main_Window().Window()),
      view_(view)
{
    // CustomizeWindowHint turns off Qt's default title bar buttons, so those wanted are named one
    // by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QDialog { background: #E8E8E8; }"));
    // The layout is built after view_ is set, because Make_Own reads it for the heading of the
    // second column.
    Build(Records);
}

Layout::Handler Set_Tiers::Handler_For(const QString &method)
{
    if (method != QLatin1String("btnTiers_Action"))
        return {};
    // One handler serves the three buttons and tells them apart by the index in Records: 0 is
    // Cancel, 1 is Apply and 2 is Calculate.
    return Layout::Method(QString(), [this](Layout::Event &e) {
        switch (e.Index) {
        case 0:
            reject();
            break;
        case 1:
            Apply();
            break;
        default:
            Calculate();
            break;
        }
    });
}

QWidget *Set_Tiers::Make_Own(const Layout::Record &record, QWidget *parent)
{
    if (QLatin1String(record.Name) != QLatin1String("Tier_Grid"))
        return nullptr;
    auto *grid = new QTableWidget(8, 2, parent);
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Tier"), view_ == 1 ? QStringLiteral("Cheat") : QStringLiteral("Gridded")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->setColumnWidth(0, 241 / 3);
    // A heading and eight rows fill the grid without a scroll bar.
    grid->verticalHeader()->setMinimumSectionSize(16);
    // Eight rows of 16 pixels and a heading of 20 come to 148, which fits in the 154 that the
    // grid's record gives it.
    grid->verticalHeader()->setDefaultSectionSize(16);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setFixedHeight(20);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setShowGrid(false);
    grid->setAlternatingRowColors(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    // The threshold cells take a signed decimal of at most six characters.
    grid->setItemDelegateForColumn(1, new Dialog_Parts::Number_Delegate(QStringLiteral("-?\\d*\\.?\\d*"), 6,
                                                                        Qt::AlignRight | Qt::AlignVCenter,
                                                                        grid));
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    grid->setFont(font);
    const auto &colours = Variables_Module::Program_Settings->Tier_Colors;
    for (int r = 0; r < 8; ++r) {
        auto *tier = new QTableWidgetItem(QString::number(r + 1));
        // The tier number only shows the tier's colour: it takes no click.
        tier->setFlags(Qt::ItemIsEnabled);
        tier->setTextAlignment(Qt::AlignCenter);
        // Tier r + 1 uses the colour with the same index, so entry 0 is skipped. The index is not
        // checked: Tier_Colors must hold at least nine entries.
        tier->setBackground(QColor(QRgb(colours[size_t(r + 1)].rgb)));
        grid->setItem(r, 0, tier);
        // The item is created even though it is still empty, because Show, Shown, Edit and
        // Cell_Edited use the pointer from item() without testing it.
        auto *value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(r, 1, value);
    }
    return grid;
}

void Set_Tiers::Take_Handles()
{
    grid_ = &Need<QTableWidget>(QStringLiteral("Tier_Grid"));
    for (int i = 0; i < 3; ++i)
        buttons_[i] = &Need<QPushButton>(QStringLiteral("btnTiers"), i);
    // Connected after the grid has been filled and grid_ has been set. Earlier, setItem would
    // raise cellChanged and Cell_Edited would run with a null grid_.
    connect(grid_, &QTableWidget::cellChanged, this, &Set_Tiers::Cell_Edited);
}

void Set_Tiers::Event_Open()
{
    // The grid starts from what is stored, never from an earlier opening.
    Show(Display_Options::Stored_Tiers(view_).value_or(Display_Options::Tier_Set{}));
    grid_->setCurrentCell(0, 1);
    grid_->setFocus();
    if (QWidget *window = Dialogs::Main_Window().Window()) {
        QWidget &form = *window;
        QWidget *cheat = Dialogs::Main_Window().Pane(QStringLiteral("Draft_Cheat_Grid"));
        // The window goes four tenths of the way into the space left over beside it, measured on
        // the cheat grid when that pane exists and otherwise on the main window. With the form at
        // 100 and a reference width of 911, this window's 411 leave 500, so it opens at 300.
        const int reference = cheat ? cheat->width() : form.width();
        move(int(std::trunc(form.x() + (reference - width()) * 0.4)), 200);
    }
}

// Each setText raises cellChanged. Without filling_, Cell_Edited would correct a new value against
// a neighbour still holding the old set's number. With lastDropsZero, tier 8 alone is formatted by
// the other rule.
void Set_Tiers::Show(const Display_Options::Tier_Set &tiers, bool lastDropsZero)
{
    filling_ = true;
    for (int r = 0; r < 8; ++r)
        grid_->item(r, 1)->setText(Display_Options::Format_Tier(tiers[size_t(r)], lastDropsZero && r == 7));
    filling_ = false;
}

// The values come from the cell texts, so Apply stores the thresholds at the precision shown,
// including computed ones.
Display_Options::Tier_Set Set_Tiers::Shown() const
{
    Display_Options::Tier_Set tiers{};
    for (int r = 0; r < 8; ++r)
        tiers[size_t(r)] = Display_Options::Read_Tier(grid_->item(r, 1)->text());
    return tiers;
}

void Set_Tiers::Cell_Edited(int row, int column)
{
    if (filling_ || column != 1)
        return;
    const Display_Options::Tier_Set now = Shown();
    // The first tier has no neighbour above and the last has none below; an empty optional tells
    // Ordered_Tier that the side is open.
    const std::optional<float> above = row > 0 ? std::optional<float>(now[size_t(row - 1)]) : std::nullopt;
    const std::optional<float> below = row < 7 ? std::optional<float>(now[size_t(row + 1)]) : std::nullopt;
    const float kept = Display_Options::Ordered_Tier(now[size_t(row)], above, below);
    // The corrected text raises cellChanged again, and the flag stops that second call at once.
    filling_ = true;
    grid_->item(row, 1)->setText(Display_Options::Format_Tier(kept));
    filling_ = false;
}

void Set_Tiers::Edit(int row, const QString &text)
{
    // A changed text raises cellChanged, so Cell_Edited has applied the ordering rule before this
    // returns.
    grid_->item(row, 1)->setText(text);
}

// The result is only shown; the user still has to press Apply to store it. A view other than 1 or
// 9 leaves the grid unchanged.
void Set_Tiers::Calculate()
{
    if (view_ == 1) {
        Show(Display_Options::Cheat_Tiers(Display_Options::Highest_Player_Value()), true);
    } else if (view_ == 9) {
        const LeagueClass &league = Engine_Support::League();
        // Entry 0 of Team_Budget is no team, so at most size - 1 teams can be read: with 31
        // entries, a team count of 40 is cut to 30. The span below then starts at entry 1.
        const size_t teams =
            size_t(std::clamp<int64_t>(league.Number_Teams, 0, int64_t(league.Team_Budget.size()) - 1));
        const std::span<const float> budgets(league.Team_Budget.data() + 1, teams);
        // When no tiers can be worked out from the budgets, the grid keeps what it shows.
        if (const auto tiers = Display_Options::Gridded_Tiers(budgets))
            Show(*tiers);
    }
}

void Set_Tiers::Apply()
{
    // A refused write keeps the window open with what was typed.
    if (Succeeded(Display_Options::Apply_Tiers(view_, Shown())))
        accept();
}

// In a QDialog both accept and reject end in done, so this covers Apply as well as Cancel. The
// area is recorded first, because the base call hides the window.
void Set_Tiers::done(int result)
{
    Dialog_Parts::Record_Erased_Area(*this);
    Layout_Dialog::done(result);
}
