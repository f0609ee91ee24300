#include "dialogs/option_palettes.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_roster.h"
#include "controls/notespanel/cc_notes.h"
#include "data/bid_formats.h"
#include "data/league_class.h"
#include "dialogs/dialog_parts.h"
#include "engine/display_options.h"
#include "engine/engine_support.h"
#include "engine/roster_bulk_changes.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/setup_module_controls.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <cmath>
#include <vector>

namespace {

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

Main_Form &Form()
{
    return *Main_Form::Instance();
}

// Applies `set` to each named grid of the main window that exists.
template <class Grid = ListBox, class Set> void For_Grids(std::initializer_list<const char *> names, Set set)
{
    if (!Main_Form::Exists())
        return;
    for (const char *name : names)
        if (Grid *grid = Form().Get<Grid>(QString::fromLatin1(name)))
            set(*grid);
}

int Width_Of(const char *name)
{
    if (!Main_Form::Exists())
        return 0;
    QWidget *control = Form().Control(QString::fromLatin1(name));
    return control ? control->width() : 0;
}

QFont System_Font(int points, bool bold = false)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// A bold caption at its place, widened where the system font needs more room.
QLabel *Caption(const QString &text, QRect where, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(System_Font(12, true));
    label->setGeometry(where);
    label->resize(std::max(where.width(), label->sizeHint().width()), where.height());
    return label;
}

} // namespace

// ------------------------------------------------------------------ the frame

Option_Palette::Option_Palette(const QString &title, QSize size, bool closeBox)
    : QDialog(Main_Form::Exists() ? Main_Form::Instance() : nullptr)
{
    setWindowTitle(title);
    setFixedSize(size);
    setModal(true);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

int Option_Palette::Centred_Left(int mainLeft, int referenceWidth, int ownWidth, double share)
{
    return int(std::trunc(double(mainLeft) + double(referenceWidth - ownWidth) * share));
}

void Option_Palette::Place(int left, int top)
{
    move(left, top);
}

void Option_Palette::Make_Sliders(QRect font, QRect row, Slider_Setting fontSetting, Slider_Setting rowSetting)
{
    auto make = [this](QRect where, const Slider_Setting &setting) {
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setGeometry(where);
        slider->setRange(0, 8);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        // A drag reports its value once, when the thumb is released.
        slider->setTracking(false);
        slider->setFocusPolicy(Qt::NoFocus);
        // The stored value is shown without running the change: opening a
        // palette saves nothing.
        slider->setValue(int(std::clamp<int64_t>(*setting.Field, 0, 8)));
        connect(slider, &QAbstractSlider::valueChanged, this,
                [this, slider, setting](int value) { Slider_Changed(*slider, setting, value); });
        return slider;
    };
    font_ = make(font, fontSetting);
    row_ = make(row, rowSetting);
}

void Option_Palette::Slider_Changed(QSlider &slider, const Slider_Setting &setting, int value)
{
    if (!Display_Options::Save_Screen_Setting(*setting.Field, setting.Key, value)) {
        // The store refused the value (and said so): the slider shows what holds.
        const QSignalBlocker quiet(&slider);
        slider.setValue(int(*setting.Field));
        return;
    }
    if (setting.Apply)
        setting.Apply(*setting.Field);
    if (close_)
        close_->setFocus();
}

QPushButton *Option_Palette::Make_Close(QRect where)
{
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setGeometry(where);
    close_->setAutoDefault(false);
    close_->setDefault(false);
    connect(close_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    return close_;
}

QCheckBox *Option_Palette::Make_Switch(const QString &text, QRect where, bool &field, const QString &column,
                                       std::function<void()> after)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(column);
    box->setGeometry(where);
    box->setFocusPolicy(Qt::NoFocus);
    box->setChecked(field);
    connect(box, &QCheckBox::toggled, this, [box, &field, column, after](bool on) {
        if (Settings().isInitializing)
            return;
        if (!Display_Options::Save_League_Switch(field, column, on)) {
            const QSignalBlocker quiet(box);
            box->setChecked(field);
            return;
        }
        if (after)
            after();
    });
    return box;
}

void Option_Palette::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Settings().isInitializing = false;
}

void Option_Palette::Record_Closing()
{
    if (recorded_)
        return;
    recorded_ = true;
    Settings().isInitializing = false;
    Dialog_Parts::Record_Erased_Area(*this);
}

void Option_Palette::done(int result)
{
    Record_Closing();
    QDialog::done(result);
}

void Option_Palette::closeEvent(QCloseEvent *event)
{
    Record_Closing();
    QDialog::closeEvent(event);
}

void Option_Palette::keyPressEvent(QKeyEvent *event)
{
    // Neither Return nor Escape closes a palette.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------------------ picks, trade, totals

namespace {

struct Grid_Palette_Setting {
    const char *Title;
    int Height;
    bool Close_Box;
    int Row_Label_Top;
    int Close_Top;
    const char *Reference;
    std::vector<const char *> Grids;
    int64_t ProgramSettingsClass::*Font;
    int64_t ProgramSettingsClass::*Row;
    const char *Font_Key;
    const char *Row_Key;
};

const Grid_Palette_Setting &Setting_Of(Grid_Palette::Screen screen)
{
    static const Grid_Palette_Setting picks{" Picks Screen Options", 212, false, 94, 172, "Picks_Grid", {"Picks_Grid"},
                                            &ProgramSettingsClass::PicksFontSize,
                                            &ProgramSettingsClass::PicksRowHeight, "PicksFontSize", "PicksRowHeight"};
    static const Grid_Palette_Setting trade{" Trade Screen Options", 216, true, 96, 177, "Trade_Total_Grid",
                                            {"Trade_Grid"}, &ProgramSettingsClass::TradeFontSize,
                                            &ProgramSettingsClass::TradeRowHeight, "TradeFontSize", "TradeRowHeight"};
    // The totals palette centres over the rosters screen's grid.
    static const Grid_Palette_Setting totals{" Totals Screen Options", 212, false, 94, 172, "League_Roster_Grid",
                                             {"League_Stats_Grid", "League_Standings_Grid", "League_Money_Grid"},
                                             &ProgramSettingsClass::TotalsFontSize,
                                             &ProgramSettingsClass::TotalsRowHeight, "TotalsFontSize",
                                             "TotalsRowHeight"};
    switch (screen) {
    case Grid_Palette::Screen::Trade:
        return trade;
    case Grid_Palette::Screen::Totals:
        return totals;
    case Grid_Palette::Screen::Picks:
        break;
    }
    return picks;
}

// Every grid of the names, the members of a control array among them.
std::vector<ListBox *> Grids_Named(const std::vector<const char *> &names)
{
    std::vector<ListBox *> grids;
    if (!Main_Form::Exists())
        return grids;
    for (const char *name : names) {
        if (auto *grid = Form().Get<ListBox>(QString::fromLatin1(name)))
            grids.push_back(grid);
        for (int i = 0; i < 2; ++i)
            if (auto *member = Form().Get<ListBox>(QString::fromLatin1(name), i))
                grids.push_back(member);
    }
    return grids;
}

} // namespace

Grid_Palette::Grid_Palette(Screen screen)
    : Option_Palette(QString::fromLatin1(Setting_Of(screen).Title), QSize(320, Setting_Of(screen).Height),
                     Setting_Of(screen).Close_Box)
{
    const Grid_Palette_Setting &setting = Setting_Of(screen);
    Caption(QStringLiteral("Font Size"), QRect(20, 20, 100, 20), this);
    Caption(QStringLiteral("Row Height"), QRect(20, setting.Row_Label_Top, 100, 20), this);
    ProgramSettingsClass &s = Settings();
    const std::vector<const char *> names = setting.Grids;
    Make_Sliders(QRect(20, 46, 280, 33), QRect(20, setting.Row_Label_Top + 26, 280, 33),
                 {&(s.*setting.Font), QString::fromLatin1(setting.Font_Key),
                  [names](int64_t v) {
                      for (ListBox *grid : Grids_Named(names))
                          grid->SetTextSize(Display_Options::Text_Size(v));
                  }},
                 {&(s.*setting.Row), QString::fromLatin1(setting.Row_Key), [names](int64_t v) {
                      for (ListBox *grid : Grids_Named(names))
                          grid->SetDefaultRowHeight(Display_Options::Row_Height(v));
                  }});
    Make_Close(QRect(120, setting.Close_Top, 80, 24));
    if (Main_Form::Exists())
        Place(Centred_Left(Form().x(), Width_Of(setting.Reference), width()), Form().y() + 200);
}

// ------------------------------------------------------------------ draft

namespace {

struct Draft_Switch {
    const char *Name;
    const char *Text;
    QRect Where;
    bool LeagueClass::*Field;
    const char *Column;
};

const Draft_Switch Draft_Switches[] = {
    {"chkShowNBA", "Show NBA Teams", {20, 20, 210, 20}, &LeagueClass::Draft_Show_NBA, "Draft_Show_NBA"},
    {"chkShowMultPos", "Show Multi-Position Eligibility", {20, 42, 245, 20}, &LeagueClass::Draft_Show_Mult_Pos,
     "Draft_Show_Mult_Pos"},
    {"chkDraftShowDL", "Show IA List and SUS Flags", {20, 64, 245, 20}, &LeagueClass::Draft_Show_DL_Flags,
     "Draft_Show_DL_Flags"},
    {"chkDraftShowAAA", "Show Development League Flags", {20, 86, 245, 20}, &LeagueClass::Draft_Show_AAA_Flags,
     "Draft_Show_AAA_Flags"},
    {"chkShowDrafted", "Show Drafted Players", {20, 108, 221, 20}, &LeagueClass::Draft_Show_Drafted,
     "Draft_Show_Drafted"},
    {"chkKeyboardDrafting", "Allow Keyboard Drafting (Enter Key)", {298, 20, 287, 20},
     &LeagueClass::Draft_Allow_Keyboard, "Draft_Allow_Keyboard"},
    {"chkDraftAfterPick", "Go to Rosters after Pick", {298, 42, 221, 20}, &LeagueClass::Draft_After_Pick,
     "Draft_After_Pick"},
    {"chkShowAllFlags", "Show Flagging Hotkeys (0-9 sets, Delete removes)", {298, 64, 327, 20},
     &LeagueClass::Draft_Show_Flag_Hotkeys, "Draft_Show_Flag_Hotkeys"},
    {"chkNameSort", "Position Views sorted by Name instead of Value", {298, 86, 327, 20},
     &LeagueClass::Draft_Alpha_Sort, "Draft_Alpha_Sort"},
};

void Apply_Draft_Font(int64_t v)
{
    if (!Main_Form::Exists())
        return;
    const int size = Display_Options::Text_Size(v);
    Main_Form &form = Form();
    auto *cheat = form.Get<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
    if (cheat)
        cheat->SetTextSize(size);
    if (auto *notes = form.Get<ccNotes>(QStringLiteral("ccNotes3"))) {
        notes->FontSize = size;
        notes->update();
    }
    Setup_Module::Init_Draft_Needs_Grid();
    if (cheat)
        cheat->intValueColWidth = Ports::Get<Main_Form_Screens>().Calc_Draft_Salary_Width(*cheat);
    Setup_Module::Set_Bid_Formats();
    Setup_Module::Set_Draft_Col_Widths();
    if (auto *value = form.Get<ListBox>(QStringLiteral("Draft_Value_Grid")))
        value->SetTextSize(size);
}

} // namespace

Options_Draft::Options_Draft() : Option_Palette(QStringLiteral(" Draft Screen Options"), QSize(625, 288), true)
{
    LeagueClass &league = Engine_Support::League();
    for (const Draft_Switch &sw : Draft_Switches) {
        QCheckBox *box = Make_Switch(QString::fromLatin1(sw.Text), sw.Where, league.*(sw.Field),
                                     QString::fromLatin1(sw.Column));
        box->setObjectName(QString::fromLatin1(sw.Name));
    }
    Caption(QStringLiteral("Font Size"), QRect(336, 114, 103, 20), this);
    Caption(QStringLiteral("Row Height"), QRect(336, 181, 100, 20), this);
    auto *line = new QLabel(QStringLiteral("Cheat Sheet line every "), this);
    line->setGeometry(0, 217, 157, 20);
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    increment_ = new QLineEdit(QString::number(league.Draft_Increment_Line), this);
    increment_->setObjectName(QStringLiteral("txtIncrementLine"));
    increment_->setGeometry(160, 216, 32, 22);
    increment_->setAlignment(Qt::AlignCenter);
    increment_->setMaxLength(2);
    increment_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), increment_));
    increment_->installEventFilter(this);

    ProgramSettingsClass &s = Settings();
    Make_Sliders(QRect(328, 138, 260, 33), QRect(328, 205, 260, 33),
                 {&s.DraftGridFontSize, QStringLiteral("DraftGridFontSize"), Apply_Draft_Font},
                 {&s.DraftRowHeight, QStringLiteral("DraftRowHeight"), [](int64_t v) {
                      For_Grids({"Draft_Cheat_Grid", "Draft_Value_Grid"}, [v](ListBox &g) {
                          g.SetDefaultRowHeight(Display_Options::Row_Height(v, true));
                      });
                  }});
    Make_Close(QRect(277, 251, 71, 22));
    if (Main_Form::Exists())
        Place(Centred_Left(Form().x(), Width_Of("DraftPagePanel"), width()), 220);
}

QCheckBox &Options_Draft::Switch(const QString &name) const
{
    return *findChild<QCheckBox *>(name);
}

void Options_Draft::Commit_Increment_Line()
{
    const int64_t lines = Display_Options::Clamp_Increment_Line(increment_->text());
    increment_->setText(QString::number(lines));
    if (lines != Engine_Support::League().Draft_Increment_Line)
        Display_Options::Save_Increment_Line(lines);
}

bool Options_Draft::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == increment_ && event->type() == QEvent::FocusOut)
        Commit_Increment_Line();
    return Option_Palette::eventFilter(watched, event);
}

// ------------------------------------------------------------------ rosters

Options_Roster::Options_Roster()
    : Option_Palette(QStringLiteral(" Roster Screen Functions and Options"), QSize(593, 298), true)
{
    LeagueClass &league = Engine_Support::League();
    const char *captions[] = {"Undraft Players", "Set Status", "Options"};
    const QRect captionPlaces[] = {{27, 12, 116, 15}, {180, 12, 129, 15}, {387, 12, 109, 15}};
    const QRect groups[] = {{20, 28, 133, 214}, {173, 28, 188, 214}, {380, 28, 193, 214}};
    for (int i = 0; i < 3; ++i) {
        auto *group = new Layout::RoundRectangle(this);
        group->setGeometry(groups[i]);
        group->SetBorderColor(Colour(0x808080u));
        group->SetFillColor(Colour(i < 2 ? 0xD4D4D4u : 0xD0D0D0u));
        group->SetCornerWidth(6);
        group->SetCornerHeight(6);
        group->lower();
        Caption(QString::fromLatin1(captions[i]), QRect(captionPlaces[i]), this);
    }
    for (int i = 0; i < Roster_Bulk_Changes::Clear_Count; ++i) {
        clear_[i] = new QPushButton(Roster_Bulk_Changes::Clear_Of(i).Caption, this);
        clear_[i]->setGeometry(38, 44 + 28 * i, 94, 22);
        clear_[i]->setAutoDefault(false);
        clear_[i]->setFocusPolicy(Qt::NoFocus);
        connect(clear_[i], &QPushButton::clicked, this, [this, i] { Clear_Rosters(i); });
    }
    for (int i = 0; i < Roster_Bulk_Changes::Status_Count; ++i) {
        status_[i] = new QPushButton(Roster_Bulk_Changes::Status_Of(i).Caption, this);
        status_[i]->setGeometry(189, 44 + 28 * i + (i == 3 ? 1 : 0), 156, 22);
        status_[i]->setAutoDefault(false);
        status_[i]->setFocusPolicy(Qt::NoFocus);
        connect(status_[i], &QPushButton::clicked, this, [this, i] { Change_Status(i); });
    }
    auto repaint = [] { For_Grids({"League_Roster_Grid"}, [](ListBox &g) { g.update(); }); };
    Make_Switch(QStringLiteral("All Teams on 1 Screen"), QRect(396, 40, 169, 20), league.Roster_Grid_Spacing,
                QStringLiteral("Roster_Grid_Spacing"), [] {
                    Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
                    screens.Setup_Roster_Grid();
                    screens.Fill_Roster_Grid();
                    screens.Setup_Picks_Grid();
                })
        ->setObjectName(QStringLiteral("chkRosterSpacing"));
    Make_Switch(QStringLiteral("Show Multi-Positions"), QRect(396, 59, 169, 20), league.Roster_Show_Positions,
                QStringLiteral("Roster_Show_Positions"), repaint)
        ->setObjectName(QStringLiteral("chkRosterShowPositions"));
    Make_Switch(QStringLiteral("Show IA and SUS Flags"), QRect(396, 78, 169, 20), league.Roster_Show_DL_Flags,
                QStringLiteral("Roster_Show_DL_Flags"), repaint)
        ->setObjectName(QStringLiteral("chkRosterShowDL"));
    Make_Switch(QStringLiteral("Show Demoted Flags"), QRect(396, 97, 169, 20), league.Roster_Show_AAA_Flags,
                QStringLiteral("Roster_Show_AAA_Flags"), repaint)
        ->setObjectName(QStringLiteral("chkRosterShowAAA"));
    Caption(QStringLiteral(" Font Size"), QRect(392, 130, 100, 20), this);
    Caption(QStringLiteral("Row Height"), QRect(392, 185, 100, 20), this);
    ProgramSettingsClass &s = Settings();
    Make_Sliders(QRect(392, 150, 167, 27), QRect(392, 205, 167, 33),
                 {&s.RosterFontSize, QStringLiteral("RosterFontSize"),
                  [](int64_t v) {
                      For_Grids<ListBoxRoster>({"League_Roster_Grid"}, [v](ListBoxRoster &g) {
                          g.SetTextSize(Display_Options::Text_Size(v));
                          g.intValueColWidth = Ports::Get<Main_Form_Screens>().Calc_Roster_Salary_Width(g);
                          g.update();
                      });
                  }},
                 {&s.RosterRowHeight, QStringLiteral("RosterRowHeight"), [](int64_t v) {
                      For_Grids({"League_Roster_Grid"},
                                [v](ListBox &g) { g.SetDefaultRowHeight(Display_Options::Row_Height(v)); });
                  }});
    Make_Close(QRect(256, 260, 80, 22));
    if (Main_Form::Exists())
        Place(Centred_Left(Form().x(), Width_Of("League_Roster_Grid"), width()), Form().y() + 200);
}

QCheckBox &Options_Roster::Switch(const QString &name) const
{
    return *findChild<QCheckBox *>(name);
}

namespace {

// OK and Cancel, Cancel the default; only OK goes on.
bool Confirmed(const QString &title, const QString &question)
{
    Messages::Question q;
    q.Title = title;
    q.Message = question;
    q.ActionCaption = QStringLiteral("OK");
    q.CancelCaption = QStringLiteral("Cancel");
    q.DefaultButton = 1;
    q.IconCode = 1;
    return Messages::Current().Ask(q) == Messages::AnswerAction;
}

} // namespace

void Options_Roster::Clear_Rosters(int index)
{
    Handler_Guard::Run(QStringLiteral("Options_Roster.btnClearRosters.Action"), [this, index] {
        if (!Confirmed(QStringLiteral("Clear Rosters"), Roster_Bulk_Changes::Clear_Of(index).Question))
            return;
        if (!Succeeded(Roster_Bulk_Changes::Clear(index)))
            return;
        const Roster_Bulk_Changes::Slot_Range rows = Roster_Bulk_Changes::Clear_Rows(index);
        Ports::Get<Main_Form_Screens>().Roster_Clear_Grid(rows.First, rows.Last);
        Refresh_After_Change();
    });
}

void Options_Roster::Change_Status(int index)
{
    Handler_Guard::Run(QStringLiteral("Options_Roster.btnChangeStatus.Action"), [this, index] {
        const Roster_Bulk_Changes::Status_Button button = Roster_Bulk_Changes::Status_Of(index);
        if (!Confirmed(QStringLiteral("Update Rosters"), button.Question))
            return;
        const Roster_Bulk_Changes::Slot_Range rows = Roster_Bulk_Changes::Status_Rows(index);
        if (!Succeeded(Roster_Bulk_Changes::Update_Status(button.Status, rows.First, rows.Last)))
            return;
        Refresh_After_Change();
    });
}

void Options_Roster::Refresh_After_Change()
{
    Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
    screens.Fill_Roster_Grid();
    Roster_Bulk_Changes::Recalculate_Money();
    if (Main_Form::Exists()) {
        if (Form().Get<ListBox>(QStringLiteral("League_Roster_Grid")))
            Rosters_Screen::Roster_Post_Budget_Info();
        Form().Update_Status_Bar();
    }
    if (Settings().Commish_Open)
        screens.Fill_Commish_Grid();
}

// ------------------------------------------------------------------ editor


Options_Editor::Options_Editor() : Option_Palette(QStringLiteral(" Editor Screen Options"), QSize(530, 384), false)
{
    grid_ = new QTableWidget(19, 4, this);
    grid_->setGeometry(15, 15, 272, 348);
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Column"), QStringLiteral("Width"), QStringLiteral("Column"), QStringLiteral("Width")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setFixedHeight(18);
    grid_->verticalHeader()->setMinimumSectionSize(16);
    grid_->verticalHeader()->setDefaultSectionSize(17);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setAlternatingRowColors(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    // Width cells take up to three digits.
    for (int column : {1, 3})
        grid_->setItemDelegateForColumn(
            column, new Dialog_Parts::Number_Delegate(QStringLiteral("\\d{0,3}"), 3, Qt::AlignCenter, grid_));
    QFont bold = grid_->font();
    bold.setBold(true);
    grid_->setFont(bold);
    const std::vector<int64_t> widths = Display_Options::Editor_Col_Widths();
    const auto &names = Global_Module::StatGridHeaders;
    filling_ = true;
    for (int r = 0; r < 19; ++r) {
        for (int side = 0; side < 2; ++side) {
            const size_t n = size_t(r + 1 + 19 * side);
            auto *name = new QTableWidgetItem(n < names.size() ? names[n] : QString());
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            name->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, 2 * side, name);
            auto *width = new QTableWidgetItem(n - 1 < widths.size() ? QString::number(widths[n - 1]) : QString());
            width->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, 2 * side + 1, width);
        }
    }
    filling_ = false;
    connect(grid_, &QTableWidget::cellChanged, this, &Options_Editor::Width_Edited);

    Caption(QStringLiteral(" Font Size"), QRect(328, 34, 93, 20), this);
    Caption(QStringLiteral("Row Height"), QRect(328, 104, 100, 20), this);
    ProgramSettingsClass &s = Settings();
    QTableWidget *grid = grid_;
    Make_Sliders(QRect(328, 60, 172, 33), QRect(328, 130, 172, 33),
                 {&s.EditorGridFontSize, QStringLiteral("EditorGridFontSize"),
                  [grid](int64_t v) {
                      For_Grids({"Player_Grid"}, [v](ListBox &g) { g.SetTextSize(Display_Options::Text_Size(v)); });
                      grid->setFocus();
                  }},
                 {&s.EditorRowHeight, QStringLiteral("EditorRowHeight"), [grid](int64_t v) {
                      For_Grids({"Player_Grid"},
                                [v](ListBox &g) { g.SetDefaultRowHeight(Display_Options::Row_Height(v)); });
                      grid->setFocus();
                  }});
    advance_ = Make_Switch(QStringLiteral("Move Right after Stat Edit"), QRect(328, 217, 182, 20),
                           Engine_Support::League().Editor_Return_Advance, QStringLiteral("Extra_Integer_1"));
    advance_->setObjectName(QStringLiteral("chkReturnAdvance"));
    Make_Close(QRect(386, 331, 67, 22));
    if (Main_Form::Exists())
        Place(Centred_Left(Form().x(), Width_Of("Player_Grid"), width()), Form().y() + 200);
    grid_->setCurrentCell(0, 0);
    grid_->setFocus();
}

void Options_Editor::Width_Edited(int row, int column)
{
    if (filling_ || (column != 1 && column != 3))
        return;
    const int64_t width = int64_t(Display_Options::Read_Tier(grid_->item(row, column)->text().trimmed()));
    const int64_t n = column == 1 ? row + 1 : row + 20;
    const QSignalBlocker quiet(grid_);
    if (!Succeeded(Display_Options::Save_Editor_Col_Width(n, width))) {
        const std::vector<int64_t> stored = Display_Options::Editor_Col_Widths();
        grid_->item(row, column)->setText(size_t(n - 1) < stored.size() ? QString::number(stored[size_t(n - 1)])
                                                                        : QString());
        return;
    }
    grid_->item(row, column)->setText(QString::number(width));
    if (auto *player = Main_Form::Exists() ? Form().Get<ListBox>(QStringLiteral("Player_Grid")) : nullptr) {
        player->SetColumnWidths(Global_Module::EditorColStatWidths);
        player->update();
    }
}

namespace Option_Palettes {

namespace {
template <class Palette> void Show()
{
    Palette palette;
    palette.exec();
}
} // namespace

void Show_Picks()
{
    Grid_Palette palette(Grid_Palette::Screen::Picks);
    palette.exec();
}

void Show_Trade()
{
    Grid_Palette palette(Grid_Palette::Screen::Trade);
    palette.exec();
}

void Show_Totals()
{
    Grid_Palette palette(Grid_Palette::Screen::Totals);
    palette.exec();
}

void Show_Draft()
{
    Show<Options_Draft>();
}

void Show_Roster()
{
    Show<Options_Roster>();
}

void Show_Editor()
{
    Show<Options_Editor>();
}

} // namespace Option_Palettes
