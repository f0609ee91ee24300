#include "dialogs/set_tiers.h"

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "dialogs/dialog_parts.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"

#include <QtGui/QDoubleValidator>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <cmath>
#include <span>


Set_Tiers::Set_Tiers(int64_t view) : QDialog(Main_Form::Exists() ? Main_Form::Instance() : nullptr), view_(view)
{
    setWindowTitle(QStringLiteral(" Set Position Tiers"));
    setFixedSize(411, 194);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QDialog { background: #E8E8E8; }"));

    grid_ = new QTableWidget(8, 2, this);
    grid_->setGeometry(20, 20, 243, 154);
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Tier"), view == 1 ? QStringLiteral("Cheat") : QStringLiteral("Gridded")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->setColumnWidth(0, 241 / 3);
    // A heading and eight rows fill the grid without a scroll bar.
    grid_->verticalHeader()->setMinimumSectionSize(16);
    grid_->verticalHeader()->setDefaultSectionSize(16);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setFixedHeight(20);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setShowGrid(false);
    grid_->setAlternatingRowColors(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    // The threshold cells take a signed decimal of at most six characters.
    grid_->setItemDelegateForColumn(1, new Dialog_Parts::Number_Delegate(QStringLiteral("-?\\d*\\.?\\d*"), 6,
                                                                        Qt::AlignRight | Qt::AlignVCenter, grid_));
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    grid_->setFont(font);
    const auto &colours = Variables_Module::Program_Settings->Tier_Colors;
    for (int r = 0; r < 8; ++r) {
        auto *tier = new QTableWidgetItem(QString::number(r + 1));
        // The tier number only shows the tier's colour: it takes no click.
        tier->setFlags(Qt::ItemIsEnabled);
        tier->setTextAlignment(Qt::AlignCenter);
        tier->setBackground(QColor(QRgb(colours[size_t(r + 1)].rgb)));
        grid_->setItem(r, 0, tier);
        auto *value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, 1, value);
    }
    connect(grid_, &QTableWidget::cellChanged, this, &Set_Tiers::Cell_Edited);

    const char *captions[] = {"Cancel", "Apply", "Calculate"};
    const QRect places[] = {{303, 148, 70, 26}, {294, 72, 92, 26}, {294, 30, 92, 26}};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        buttons_[i]->setGeometry(places[i]);
        buttons_[i]->setAutoDefault(false);
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
    }
    connect(buttons_[0], &QPushButton::clicked, this, [this] { reject(); });
    connect(buttons_[1], &QPushButton::clicked, this, &Set_Tiers::Apply);
    connect(buttons_[2], &QPushButton::clicked, this, &Set_Tiers::Calculate);

    // The grid starts from what is stored, never from an earlier opening.
    Show(Display_Options::Stored_Tiers(view).value_or(Display_Options::Tier_Set{}));
    grid_->setCurrentCell(0, 1);
    grid_->setFocus();
    if (Main_Form::Exists()) {
        Main_Form &form = *Main_Form::Instance();
        QWidget *cheat = form.Control(QStringLiteral("Draft_Cheat_Grid"));
        const int reference = cheat ? cheat->width() : form.width();
        move(int(std::trunc(form.x() + (reference - width()) * 0.4)), 200);
    }
}

void Set_Tiers::Show(const Display_Options::Tier_Set &tiers, bool lastDropsZero)
{
    filling_ = true;
    for (int r = 0; r < 8; ++r)
        grid_->item(r, 1)->setText(Display_Options::Format_Tier(tiers[size_t(r)], lastDropsZero && r == 7));
    filling_ = false;
}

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
    const std::optional<float> above = row > 0 ? std::optional<float>(now[size_t(row - 1)]) : std::nullopt;
    const std::optional<float> below = row < 7 ? std::optional<float>(now[size_t(row + 1)]) : std::nullopt;
    const float kept = Display_Options::Ordered_Tier(now[size_t(row)], above, below);
    filling_ = true;
    grid_->item(row, 1)->setText(Display_Options::Format_Tier(kept));
    filling_ = false;
}

void Set_Tiers::Edit(int row, const QString &text)
{
    grid_->item(row, 1)->setText(text);
}

void Set_Tiers::Calculate()
{
    if (view_ == 1) {
        Show(Display_Options::Cheat_Tiers(Display_Options::Highest_Player_Value()), true);
    } else if (view_ == 9) {
        const LeagueClass &league = Engine_Support::League();
        const size_t teams = size_t(std::clamp<int64_t>(league.Number_Teams, 0, int64_t(league.Team_Budget.size()) - 1));
        const std::span<const float> budgets(league.Team_Budget.data() + 1, teams);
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

void Set_Tiers::done(int result)
{
    Dialog_Parts::Record_Erased_Area(*this);
    QDialog::done(result);
}
