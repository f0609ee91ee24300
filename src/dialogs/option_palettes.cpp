/*
 * Builds the option windows for the main window's screens and saves what is changed in them. A
 * palette's constructor queues its controls with Own and the Make_ methods, and Finish then makes
 * them all, so handles such as close_ or grid_ are set only while Finish runs. A slider or switch
 * saves through Display_Options before it touches the screen, and goes back to the stored value
 * when the save is refused. The palettes share the program settings and the current league, and
 * look up the main window's panes by name. The Show_ functions run each one modally.
 */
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
#include "dialogs/dialog_host.h"
#include "mainwindow/main_form_screens.h"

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

// Program_Settings must be set before a palette is constructed, since the constructors take the
// addresses of its fields.
ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

Dialogs::Host &Host()
{
    return Dialogs::Main_Window();
}

// Applies `set` to each named grid of the main window that exists.
template <class Grid = ListBox, class Set> void For_Grids(std::initializer_list<const char *> names, Set set)
{
    for (const char *name : names)
        if (Grid *grid = Host().Pane_As<Grid>(QString::fromLatin1(name)))
            set(*grid);
}

// A pane that is not there counts as 0 wide. Centred_Left then places the palette to the left of
// the main window's left edge, by the palette's own width times the share.
int Width_Of(const char *name)
{
    QWidget *control = Host().Pane(QString::fromLatin1(name));
    return control ? control->width() : 0;
}

QFont System_Font(int points, bool bold = false)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

Layout::Record Own_Record(const char *name, int index, QRect where)
{
    return {0,         Layout::Kind::Own, name,           index, "", 0,  where.x(),
            where.y(), where.width(),     where.height(), "LT",  "", "", ""};
}

} // namespace

// ------------------------------------------------------------------ the frame

Option_Palette::Option_Palette(const QString &title, QSize size, bool closeBox)
    : Layout_Dialog(title, size, Dialogs::Main_Window().Window())
{
    // With CustomizeWindowHint the window gets only the title bar parts named here, so the close
    // box appears only when closeBox asks for it.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The palettes are local variables of the Show_ functions. Deleting one on close would destroy
    // an object that still belongs to the stack.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// Spreads the difference between the two widths by share and drops the fraction. With a share of
// 0.5, a main window at 100, a reference 901 wide and a palette 320 wide give 100 + 290.5, cut to
// 390. A palette wider than its reference starts to the left of mainLeft.
int Option_Palette::Centred_Left(int mainLeft, int referenceWidth, int ownWidth, double share)
{
    return int(std::trunc(double(mainLeft) + double(referenceWidth - ownWidth) * share));
}

void Option_Palette::Place(int left, int top)
{
    move(left, top);
}

// Queues a control without making it. records_ and makers_ grow together, so that the record and
// the maker of one control have the same position; Make_Own depends on that. The maker runs later,
// during Finish, so it must hold copies of the caller's locals or references to things that live
// longer than the palette.
void Option_Palette::Own(const char *name, int index, QRect where, std::function<QWidget *(QWidget *)> make)
{
    records_.push_back(Own_Record(name, index, where));
    makers_.push_back(std::move(make));
}

// Comes after the last Own. Build walks records_ itself, so adding a record while it runs could
// move the vector's storage under it.
void Option_Palette::Finish()
{
    Build(records_);
}

// Finds the maker by the record's position in records_, so the reference has to be to an element
// of that vector and not to a copy. A position past the makers, which includes a negative
// difference turned into a huge size_t, gives nullptr and so the kind's own control.
QWidget *Option_Palette::Make_Own(const Layout::Record &record, QWidget *parent)
{
    const auto at = size_t(&record - records_.data());
    return at < makers_.size() ? makers_[at](parent) : nullptr;
}

// A caption's room is widened where the system font needs more.
void Option_Palette::Take_Handles()
{
    // Labels only grow: one with room to spare keeps its given width, and the height stays as laid
    // out.
    for (QLabel *label : captions_)
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

void Option_Palette::Make_Caption(const QString &text, QRect where)
{
    // All captions share one name, so the number of records queued so far serves as the index that
    // tells them apart. In the draft palette nine switches come first, and its two captions get 9
    // and 10.
    Own("lblCaption", int(records_.size()), where, [this, text](QWidget *parent) {
        auto *label = new QLabel(text, parent);
        label->setFont(System_Font(12, true));
        captions_.push_back(label);
        return label;
    });
}

// Queues the font and row height sliders, which differ only in place and setting. Each setting
// holds a pointer to the stored field, the key it is saved under and the change to run afterwards.
// The field must outlive the palette, as the sliders read it again whenever they change.
void Option_Palette::Make_Sliders(QRect font, QRect row, Slider_Setting fontSetting,
                                  Slider_Setting rowSetting)
{
    // Both makers keep a copy of this lambda, because they run in Finish, after this method has
    // returned.
    auto make = [this](QWidget *parent, const Slider_Setting &setting) {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        // The sliders have nine steps, 0 to 8. A stored value outside them shows at the nearer
        // end, so 12 shows as 8, but the stored 12 stays until the user picks another step.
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
        // Connected only after the starting value is set, or that setValue would already count as
        // a change.
        connect(slider, &QAbstractSlider::valueChanged, this,
                [this, slider, setting](int value) { Slider_Changed(*slider, setting, value); });
        return slider;
    };
    Own("sldFontSize", Layout::No_Index, font, [this, make, fontSetting](QWidget *parent) {
        font_ = make(parent, fontSetting);
        return font_;
    });
    Own("sldRowHeight", Layout::No_Index, row, [this, make, rowSetting](QWidget *parent) {
        row_ = make(parent, rowSetting);
        return row_;
    });
}

// Saves first and applies second. After a refused save the slider is put back with its signals
// blocked; otherwise the correction would arrive here as a new change and be saved in its turn.
void Option_Palette::Slider_Changed(QSlider &slider, const Slider_Setting &setting, int value)
{
    if (!Display_Options::Save_Screen_Setting(*setting.Field, setting.Key, value)) {
        // The store refused the value (and said so): the slider shows what holds.
        const QSignalBlocker quiet(&slider);
        slider.setValue(int(*setting.Field));
        return;
    }
    // Apply gets the field and not the slider's value, so the grids follow what is stored.
    if (setting.Apply)
        setting.Apply(*setting.Field);
    // close_ is filled by its own maker, so it is tested before use. The focus is moved after
    // Apply and therefore wins over a focus that Apply has set.
    if (close_)
        close_->setFocus();
}

// The button ends the palette through done, the same way on as the close box takes, so
// Record_Closing runs for both. It is neither default nor auto-default, which keeps Return from
// pressing it while it has the focus.
void Option_Palette::Make_Close(QRect where)
{
    Own("btnClose", Layout::No_Index, where, [this](QWidget *parent) {
        close_ = new QPushButton(QStringLiteral("Close"), parent);
        close_->setAutoDefault(false);
        close_->setDefault(false);
        connect(close_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
        return close_;
    });
}

// The maker keeps a reference to field, so the bool must live as long as the palette. The callers
// pass fields of the current league.
void Option_Palette::Make_Switch(const char *name, const QString &text, QRect where, bool &field,
                                 const QString &column, std::function<void()> after)
{
    Own(name, Layout::No_Index, where, [this, text, &field, column, after](QWidget *parent) {
        return Switch_Box(parent, text, field, column, after);
    });
}

// Makes a check box that shows field and saves each toggle under column. It is connected after
// setChecked, so showing the stored state saves nothing. When the save is refused the box returns
// to field with its signals blocked, and after is not run.
QCheckBox *Option_Palette::Switch_Box(QWidget *parent, const QString &text, bool &field,
                                      const QString &column, std::function<void()> after)
{
    auto *box = new QCheckBox(text, parent);
    box->setFocusPolicy(Qt::NoFocus);
    box->setChecked(field);
    connect(box, &QCheckBox::toggled, this, [box, &field, column, after](bool on) {
        // Toggles are ignored while the program settings are initializing; showEvent clears that
        // flag once the palette is on screen.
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

// From here on the switches save. The flag belongs to the shared settings object, so clearing it
// affects everything else that reads it.
void Option_Palette::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Settings().isInitializing = false;
}

// Does the closing work once, however the palette ends. The close box reaches closeEvent first,
// and QDialog's closeEvent then rejects the dialog, which calls done; recorded_ stops the second
// pass.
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
    // Before the base call, while the window has not yet been hidden by it.
    Record_Closing();
    Layout_Dialog::done(result);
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
        // Accepted here, the key does not reach Layout_Dialog, which would click an enabled cancel
        // button on Escape.
        event->accept();
        return;
    }
    Layout_Dialog::keyPressEvent(event);
}

// ------------------------------------------------------------------ picks, trade, totals

namespace {

// What sets the picks, trade and totals palettes apart. Reference names the pane the palette is
// centred over, and Grids the panes its sliders change; the two can differ, as for trade. Font and
// Row are member pointers, so that one constructor can bind its sliders to different fields of the
// settings.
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

// Returns a reference to a static table, so it stays valid after the call and can be used in the
// constructor's base initializer as well as in its body. A value that is neither Trade nor Totals
// gets the picks table.
const Grid_Palette_Setting &Setting_Of(Grid_Palette::Screen screen)
{
    static const Grid_Palette_Setting picks{" Picks Screen Options",
                                            212,
                                            false,
                                            94,
                                            172,
                                            "Picks_Grid",
                                            {"Picks_Grid"},
                                            &ProgramSettingsClass::PicksFontSize,
                                            &ProgramSettingsClass::PicksRowHeight,
                                            "PicksFontSize",
                                            "PicksRowHeight"};
    static const Grid_Palette_Setting trade{" Trade Screen Options",
                                            216,
                                            true,
                                            96,
                                            177,
                                            "Trade_Total_Grid",
                                            {"Trade_Grid"},
                                            &ProgramSettingsClass::TradeFontSize,
                                            &ProgramSettingsClass::TradeRowHeight,
                                            "TradeFontSize",
                                            "TradeRowHeight"};
    // The totals palette centres over the rosters screen's grid.
    static const Grid_Palette_Setting totals{
        " Totals Screen Options",
        212,
        false,
        94,
        172,
        "League_Roster_Grid",
        {"League_Stats_Grid", "League_Standings_Grid", "League_Money_Grid"},
        &ProgramSettingsClass::TotalsFontSize,
        &ProgramSettingsClass::TotalsRowHeight,
        "TotalsFontSize",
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
    for (const char *name : names) {
        if (auto *grid = Host().Pane_As<ListBox>(QString::fromLatin1(name)))
            grids.push_back(grid);
        // Besides the pane without an index, members 0 and 1 are looked up; a control array with
        // more members would need a higher limit here.
        for (int i = 0; i < 2; ++i)
            if (auto *member = Host().Pane_As<ListBox>(QString::fromLatin1(name), i))
                grids.push_back(member);
    }
    return grids;
}

} // namespace

// Lays out one of the three grid palettes from its table. The row slider sits 26 below its label:
// for picks the label is at 94 and the slider at 120, ending at 153, above the Close button at
// 172.
Grid_Palette::Grid_Palette(Screen screen)
    : Option_Palette(QString::fromLatin1(Setting_Of(screen).Title), QSize(320, Setting_Of(screen).Height),
                     Setting_Of(screen).Close_Box)
{
    const Grid_Palette_Setting &setting = Setting_Of(screen);
    Make_Caption(QStringLiteral("Font Size"), QRect(20, 20, 100, 20));
    Make_Caption(QStringLiteral("Row Height"), QRect(20, setting.Row_Label_Top, 100, 20));
    ProgramSettingsClass &s = Settings();
    // The sliders' lambdas keep their own copy of the names. They look the grids up at each
    // change, so no pointer to a grid is held between changes.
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
    Finish();
    // Without a main window there is nothing to centre over, and the palette is left where Qt puts
    // it.
    if (const QWidget *form = Host().Window())
        Place(Centred_Left(form->x(), Width_Of(setting.Reference), width()), form->y() + 200);
}

// ------------------------------------------------------------------ draft

namespace {

// One check box of the draft palette: its control name and text, its place, the league field it
// shows and the column that field is saved under. Field and Column must name the same setting,
// since a toggle passes both to the save.
struct Draft_Switch {
    const char *Name;
    const char *Text;
    QRect Where;
    bool LeagueClass::*Field;
    const char *Column;
};

// Two columns of boxes, at x 20 and x 298, with rows 22 apart from y 20. A new entry needs nothing
// but its line here, as the constructor loops over the table.
const Draft_Switch Draft_Switches[] = {
    {"chkShowNBA", "Show NBA Teams", {20, 20, 210, 20}, &LeagueClass::Draft_Show_NBA, "Draft_Show_NBA"},
    {"chkShowMultPos",
     "Show Multi-Position Eligibility",
     {20, 42, 245, 20},
     &LeagueClass::Draft_Show_Mult_Pos,
     "Draft_Show_Mult_Pos"},
    {"chkDraftShowDL",
     "Show IA List and SUS Flags",
     {20, 64, 245, 20},
     &LeagueClass::Draft_Show_DL_Flags,
     "Draft_Show_DL_Flags"},
    {"chkDraftShowAAA",
     "Show Development League Flags",
     {20, 86, 245, 20},
     &LeagueClass::Draft_Show_AAA_Flags,
     "Draft_Show_AAA_Flags"},
    {"chkShowDrafted",
     "Show Drafted Players",
     {20, 108, 221, 20},
     &LeagueClass::Draft_Show_Drafted,
     "Draft_Show_Drafted"},
    {"chkKeyboardDrafting",
     "Allow Keyboard Drafting (Enter Key)",
     {298, 20, 287, 20},
     &LeagueClass::Draft_Allow_Keyboard,
     "Draft_Allow_Keyboard"},
    {"chkDraftAfterPick",
     "Go to Rosters after Pick",
     {298, 42, 221, 20},
     &LeagueClass::Draft_After_Pick,
     "Draft_After_Pick"},
    {"chkShowAllFlags",
     "Show Flagging Hotkeys (0-9 sets, Delete removes)",
     {298, 64, 327, 20},
     &LeagueClass::Draft_Show_Flag_Hotkeys,
     "Draft_Show_Flag_Hotkeys"},
    {"chkNameSort",
     "Position Views sorted by Name instead of Value",
     {298, 86, 327, 20},
     &LeagueClass::Draft_Alpha_Sort,
     "Draft_Alpha_Sort"},
};

// Carries a new font step to all parts of the draft screen. The cheat sheet grid gets its text
// size first, because Calc_Draft_Salary_Width is handed that grid further down and should meet it
// with the new size. Panes that are missing are skipped one by one, but without a main window
// nothing is done.
void Apply_Draft_Font(int64_t v)
{
    Dialogs::Host &form = Host();
    if (!form.Window())
        return;
    const int size = Display_Options::Text_Size(v);
    auto *cheat = form.Pane_As<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
    if (cheat)
        cheat->SetTextSize(size);
    // The notes panel has its size assigned to a field, so it is asked to repaint separately.
    if (auto *notes = form.Pane_As<ccNotes>(QStringLiteral("ccNotes3"))) {
        notes->FontSize = size;
        notes->update();
    }
    form.Init_Draft_Needs_Grid();
    if (cheat)
        cheat->intValueColWidth = Ports::Get<Main_Form_Screens>().Calc_Draft_Salary_Width(*cheat);
    Setup_Module::Set_Bid_Formats();
    Setup_Module::Set_Draft_Col_Widths();
    if (auto *value = form.Pane_As<ListBox>(QStringLiteral("Draft_Value_Grid")))
        value->SetTextSize(size);
}

} // namespace

Options_Draft::Options_Draft()
    : Option_Palette(QStringLiteral(" Draft Screen Options"), QSize(625, 288), true)
{
    LeagueClass &league = Engine_Support::League();
    // Each box is bound to the league that is current now. No follow-up is passed, unlike for the
    // roster switches.
    for (const Draft_Switch &sw : Draft_Switches)
        Make_Switch(sw.Name, QString::fromLatin1(sw.Text), sw.Where, league.*(sw.Field),
                    QString::fromLatin1(sw.Column));
    Make_Caption(QStringLiteral("Font Size"), QRect(336, 114, 103, 20));
    Make_Caption(QStringLiteral("Row Height"), QRect(336, 181, 100, 20));
    Own("lblIncrementLine", Layout::No_Index, QRect(0, 217, 157, 20), [](QWidget *parent) {
        auto *line = new QLabel(QStringLiteral("Cheat Sheet line every "), parent);
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return line;
    });
    Own("txtIncrementLine", Layout::No_Index, QRect(160, 216, 32, 22), [this, &league](QWidget *parent) {
        increment_ = new QLineEdit(QString::number(league.Draft_Increment_Line), parent);
        increment_->setAlignment(Qt::AlignCenter);
        // Length and validator both stop at two digits. The pattern also allows an empty field, so
        // that the old number can be deleted before a new one is typed; Commit_Increment_Line
        // turns whatever is left into a number.
        increment_->setMaxLength(2);
        increment_->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), increment_));
        // The palette watches for the field losing the focus, which is the only event that commits
        // it. Return does not, as the palette swallows that key.
        increment_->installEventFilter(this);
        return increment_;
    });

    ProgramSettingsClass &s = Settings();
    Make_Sliders(QRect(328, 138, 260, 33), QRect(328, 205, 260, 33),
                 {&s.DraftGridFontSize, QStringLiteral("DraftGridFontSize"), Apply_Draft_Font},
                 {&s.DraftRowHeight, QStringLiteral("DraftRowHeight"), [](int64_t v) {
                      For_Grids({"Draft_Cheat_Grid", "Draft_Value_Grid"}, [v](ListBox &g) {
                          g.SetDefaultRowHeight(Display_Options::Row_Height(v, true));
                      });
                  }});
    Make_Close(QRect(277, 251, 71, 22));
    Finish();
    // The top is a fixed 220, where the other palettes count 200 down from the main window's top.
    if (const QWidget *form = Host().Window())
        Place(Centred_Left(form->x(), Width_Of("DraftPagePanel"), width()), 220);
}

// The name must belong to one of this palette's check boxes, as the pointer found is dereferenced
// directly. It can be called only after Finish.
QCheckBox &Options_Draft::Switch(const QString &name) const
{
    return *findChild<QCheckBox *>(name);
}

// Writes the clamped number back into the field, so that the user sees the value in force, and
// saves it only when it differs from the league's. Leaving the field unchanged costs no save.
void Options_Draft::Commit_Increment_Line()
{
    const int64_t lines = Display_Options::Clamp_Increment_Line(increment_->text());
    increment_->setText(QString::number(lines));
    if (lines != Engine_Support::League().Draft_Increment_Line)
        Display_Options::Save_Increment_Line(lines);
}

bool Options_Draft::eventFilter(QObject *watched, QEvent *event)
{
    // The focus is also lost when another window becomes active, so a half-typed number can be
    // committed then. The event is only observed and still goes on to the field.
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
    // The group frames lie under everything made after them.
    for (int i = 0; i < 3; ++i)
        Own("grpRoster", i, groups[i], [i](QWidget *parent) {
            auto *group = new Layout::RoundRectangle(parent);
            group->SetBorderColor(Colour(0x808080u));
            group->SetFillColor(Colour(i < 2 ? 0xD4D4D4u : 0xD0D0D0u));
            group->SetCornerWidth(6);
            group->SetCornerHeight(6);
            return group;
        });
    for (int i = 0; i < 3; ++i)
        Make_Caption(QString::fromLatin1(captions[i]), QRect(captionPlaces[i]));
    // The index ties a button to its entry in Roster_Bulk_Changes: it picks the caption here and
    // the question, the change and the rows in Clear_Rosters. clear_ needs room for Clear_Count
    // buttons.
    for (int i = 0; i < Roster_Bulk_Changes::Clear_Count; ++i)
        Own("btnClearRosters", i, QRect(38, 44 + 28 * i, 94, 22), [this, i](QWidget *parent) {
            clear_[i] = new QPushButton(Roster_Bulk_Changes::Clear_Of(i).Caption, parent);
            clear_[i]->setAutoDefault(false);
            clear_[i]->setFocusPolicy(Qt::NoFocus);
            connect(clear_[i], &QPushButton::clicked, this, [this, i] { Clear_Rosters(i); });
            return clear_[i];
        });
    // Buttons are 28 apart from 44, with one pixel more for index 3, which lands at 44 + 84 + 1 =
    // 129.
    for (int i = 0; i < Roster_Bulk_Changes::Status_Count; ++i)
        Own("btnChangeStatus", i, QRect(189, 44 + 28 * i + (i == 3 ? 1 : 0), 156, 22),
            [this, i](QWidget *parent) {
                status_[i] = new QPushButton(Roster_Bulk_Changes::Status_Of(i).Caption, parent);
                status_[i]->setAutoDefault(false);
                status_[i]->setFocusPolicy(Qt::NoFocus);
                connect(status_[i], &QPushButton::clicked, this, [this, i] { Change_Status(i); });
                return status_[i];
            });
    // Enough for switches that need no new grid layout; the spacing switch below sets the grid up
    // and fills it again instead.
    auto repaint = [] { For_Grids({"League_Roster_Grid"}, [](ListBox &g) { g.update(); }); };
    Make_Switch("chkRosterSpacing", QStringLiteral("All Teams on 1 Screen"), QRect(396, 40, 169, 20),
                league.Roster_Grid_Spacing, QStringLiteral("Roster_Grid_Spacing"), [] {
                    // A step that fails ends the rebuild there; the switch stays saved.
                    Handler_Guard::Run(QStringLiteral("Options_Roster.chkRosterSpacing.Action"), [] {
                        // The grid is set up before it is filled, and the picks grid follows last.
                        Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
                        screens.Setup_Roster_Grid();
                        screens.Fill_Roster_Grid();
                        screens.Setup_Picks_Grid();
                    });
                });
    Make_Switch("chkRosterShowPositions", QStringLiteral("Show Multi-Positions"), QRect(396, 59, 169, 20),
                league.Roster_Show_Positions, QStringLiteral("Roster_Show_Positions"), repaint);
    Make_Switch("chkRosterShowDL", QStringLiteral("Show IA and SUS Flags"), QRect(396, 78, 169, 20),
                league.Roster_Show_DL_Flags, QStringLiteral("Roster_Show_DL_Flags"), repaint);
    Make_Switch("chkRosterShowAAA", QStringLiteral("Show Demoted Flags"), QRect(396, 97, 169, 20),
                league.Roster_Show_AAA_Flags, QStringLiteral("Roster_Show_AAA_Flags"), repaint);
    Make_Caption(QStringLiteral(" Font Size"), QRect(392, 130, 100, 20));
    Make_Caption(QStringLiteral("Row Height"), QRect(392, 185, 100, 20));
    ProgramSettingsClass &s = Settings();
    Make_Sliders(QRect(392, 150, 167, 27), QRect(392, 205, 167, 33),
                 {&s.RosterFontSize, QStringLiteral("RosterFontSize"),
                  [](int64_t v) {
                      // The salary column's width is worked out after the new text size is set,
                      // since the grid itself is what Calc_Roster_Salary_Width is given.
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
    Finish();
    if (const QWidget *form = Host().Window())
        Place(Centred_Left(form->x(), Width_Of("League_Roster_Grid"), width()), form->y() + 200);
}

QCheckBox &Options_Roster::Switch(const QString &name) const
{
    return *findChild<QCheckBox *>(name);
}

namespace {

// OK and Cancel, Cancel the default; only OK goes on.
bool Confirmed(const QString &title, const QString &question)
{
    // DefaultButton 1 stands for the cancel button and IconCode 1 for the warning icon in
    // MessageBoxService. As a cancel caption is given, closing the box with Escape or its close
    // button also comes back as Cancel, so the result is then false.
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

// Asks, changes the data, then the screen. A refusal or a failed Clear returns before the grid is
// touched, so the grid goes on showing rosters that were not cleared. On success the rows of the
// cleared range are emptied before Refresh_After_Change fills the grid again.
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

// Sets one status over the button's range of roster slots. Unlike clearing, this empties no grid
// rows first: the players stay where they are, and the refill in Refresh_After_Change is enough.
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

// Brings the main window up to date after a bulk change. The money is recalculated before the
// budget information and the status bar are renewed, so these come after the new sums. The Commish
// grid is filled only while its screen is open.
void Options_Roster::Refresh_After_Change()
{
    Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
    screens.Fill_Roster_Grid();
    Roster_Bulk_Changes::Recalculate_Money();
    if (Host().Window()) {
        if (Host().Pane_As<ListBox>(QStringLiteral("League_Roster_Grid")))
            Host().Roster_Post_Budget_Info();
        Host().Update_Status_Bar();
    }
    if (Settings().Commish_Open)
        screens.Fill_Commish_Grid();
}

// ------------------------------------------------------------------ editor

Options_Editor::Options_Editor()
    : Option_Palette(QStringLiteral(" Editor Screen Options"), QSize(530, 384), false)
{
    // The maker sets grid_, which the two sliders' lambdas use. They run only when a slider is
    // moved, long after Finish has made the grid.
    Own("Width_Grid", Layout::No_Index, QRect(15, 15, 272, 348),
        [this](QWidget *parent) { return Make_Width_Grid(parent); });
    Make_Caption(QStringLiteral(" Font Size"), QRect(328, 34, 93, 20));
    Make_Caption(QStringLiteral("Row Height"), QRect(328, 104, 100, 20));
    ProgramSettingsClass &s = Settings();
    Make_Sliders(QRect(328, 60, 172, 33), QRect(328, 130, 172, 33),
                 {&s.EditorGridFontSize, QStringLiteral("EditorGridFontSize"),
                  [this](int64_t v) {
                      For_Grids({"Player_Grid"},
                                [v](ListBox &g) { g.SetTextSize(Display_Options::Text_Size(v)); });
                      grid_->setFocus();
                  }},
                 {&s.EditorRowHeight, QStringLiteral("EditorRowHeight"), [this](int64_t v) {
                      For_Grids({"Player_Grid"},
                                [v](ListBox &g) { g.SetDefaultRowHeight(Display_Options::Row_Height(v)); });
                      grid_->setFocus();
                  }});
    // The column is called Extra_Integer_1, unlike the field it stores, so searching for one name
    // does not find the other.
    Make_Switch("chkReturnAdvance", QStringLiteral("Move Right after Stat Edit"), QRect(328, 217, 182, 20),
                Engine_Support::League().Editor_Return_Advance, QStringLiteral("Extra_Integer_1"));
    Make_Close(QRect(386, 331, 67, 22));
    Finish();
    // Need finds the control only once Finish has made it, and throws if the name does not match
    // the one given above.
    advance_ = &Need<QCheckBox>(QStringLiteral("chkReturnAdvance"));
    if (const QWidget *form = Host().Window())
        Place(Centred_Left(form->x(), Width_Of("Player_Grid"), width()), form->y() + 200);
    grid_->setCurrentCell(0, 0);
    grid_->setFocus();
}

// Makes a table of 38 column names and widths in two halves of 19 rows: names in columns 0 and 2,
// widths in 1 and 3. The names cannot be edited; a changed width goes to Width_Edited.
QTableWidget *Options_Editor::Make_Width_Grid(QWidget *parent)
{
    grid_ = new QTableWidget(19, 4, parent);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Column"), QStringLiteral("Width"),
                                      QStringLiteral("Column"), QStringLiteral("Width")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->horizontalHeader()->setFixedHeight(18);
    // Rows cannot be lower than the minimum, so that is brought below 17 first. The 19 rows of 17
    // and the header of 18 take 341 of the grid's 348, which is why it can do without a scroll
    // bar.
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
    // Filling changes cells too. Width_Edited ignores such changes while this is set, and it is
    // connected only after the loop.
    filling_ = true;
    for (int r = 0; r < 19; ++r) {
        for (int side = 0; side < 2; ++side) {
            // Numbers run from 1 down the left half and on down the right: row 0 on the right is 0
            // + 1 + 19 = 20. Headers are read at n, widths at n - 1, so 20 takes names[20] and
            // widths[19]. Where either list is too short the cell stays empty.
            const size_t n = size_t(r + 1 + 19 * side);
            auto *name = new QTableWidgetItem(n < names.size() ? names[n] : QString());
            // Leaving out ItemIsEditable keeps the names read-only despite the grid's edit
            // triggers.
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            name->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, 2 * side, name);
            auto *width =
                new QTableWidgetItem(n - 1 < widths.size() ? QString::number(widths[n - 1]) : QString());
            width->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, 2 * side + 1, width);
        }
    }
    filling_ = false;
    connect(grid_, &QTableWidget::cellChanged, this, &Options_Editor::Width_Edited);

    return grid_;
}

// Saves one edited width and passes the widths on to the player grid. If the save fails, the cell
// shows the stored width again and the player grid is left alone.
void Options_Editor::Width_Edited(int row, int column)
{
    if (filling_ || (column != 1 && column != 3))
        return;
    const int64_t width = int64_t(Display_Options::Read_Tier(grid_->item(row, column)->text().trimmed()));
    // The same numbering as in Make_Width_Grid: row 4 of the right half is 4 + 20 = 24, stored at
    // position 23.
    const int64_t n = column == 1 ? row + 1 : row + 20;
    // The setText calls below would emit cellChanged and enter this method again. The cell still
    // repaints, because the table's model has signals of its own.
    const QSignalBlocker quiet(grid_);
    if (!Succeeded(Display_Options::Save_Editor_Col_Width(n, width))) {
        const std::vector<int64_t> stored = Display_Options::Editor_Col_Widths();
        grid_->item(row, column)
            ->setText(size_t(n - 1) < stored.size() ? QString::number(stored[size_t(n - 1)]) : QString());
        return;
    }
    // Written from the number, so the cell shows the width that was saved and not the text as
    // typed.
    grid_->item(row, column)->setText(QString::number(width));
    if (auto *player = Host().Pane_As<ListBox>(QStringLiteral("Player_Grid"))) {
        player->SetColumnWidths(Global_Module::EditorColStatWidths);
        player->update();
    }
}

namespace Option_Palettes {

namespace {
// Makes a new palette for each opening, so its controls start from the values stored now and its
// closing flags start afresh. exec returns once the palette is closed, and only then is it
// destroyed. Grid_Palette needs a Screen argument and so is not shown through this.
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
