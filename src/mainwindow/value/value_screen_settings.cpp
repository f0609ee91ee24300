// The settings in the league's Settings row: the valuation method (page 0),
// the spread factor and the scarcity option (page 1), the inflation method and
// its locked rate (page 3).
#include "mainwindow/value/value_screen_internal.h"

#include "app/global_module.h"
#include "app/port.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "engine/calculations.h"
#include "engine/inflation.h"
#include "engine/league_setting_writers.h"
#include "mainwindow/draft_day_refresh.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_league_controls.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <QtCore/QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace Value_Screen::Internal {

namespace {

void Group_Box_Open(Layout::RoundRectangle &box)
{
    box.SetBorderColor(Colour(0x808080));
    box.SetFillColor(Colour(0xF0F0F0));
}

// Shows the option of the league's value again after a write that failed, raising nothing.
void Show_Option(const Control_Array<Layout::RadioButton> &array, int64_t index)
{
    Main_Form_League_Controls::Select_Member(array, index, true);
}

// ----------------------------------------------------------- valuation method

void OptValueMethod_Action(int64_t code)
{
    LeagueClass &league = League();
    // Events raised while the league is being initialized are ignored; otherwise setting the
    // controls from the league would write the same settings back.
    if (league.Initializing)
        return;
    // The setting is saved first and the league object changed only on success. After a failure
    // the league still holds the old method, which is what the option buttons are set back to. The
    // other settings here keep the same order.
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Valuation_Method"), code))) {
        Show_Option(Form().Ui().Value.OptValueMethod, league.Valuation_Method);
        return;
    }
    // Has to be set before the two grids are set up again, since their layout depends on the
    // method.
    league.Valuation_Method = code;
    // The totals screen's statistics grid has a fantasy-points column under one method only.
    Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
    screens.Setup_League_Stats_Grid();
    screens.Setup_League_Money_Grid();
}

// ------------------------------------------------------- spread and scarcity

void sldStrSas_ValueChanged(Layout::Event &e)
{
    LeagueClass &league = League();
    // Only member 0 of the control array stands for this setting; events from other members are
    // passed over.
    if (league.Initializing || e.Index != 0)
        return;
    // The slider's position is the factor plus 40, so position 40 means 0 and position 25 means
    // -15. The restore below adds the 40 back.
    const int64_t factor = e.Number - 40;
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("SAS_Factor"), factor))) {
        auto *slider = e.As<QAbstractSlider>();
        // Without the blocker, setValue would raise ValueChanged again and start another save from
        // within the failed one.
        const QSignalBlocker quiet(slider);
        slider->setValue(int(league.SAS_Factor + 40));
        return;
    }
    league.SAS_Factor = factor;
    // The label changes only after the save, so after a failure it still matches the restored
    // slider.
    Form().Ui().Value.lblStrSas11->setText(Setup_Module::Sas_Label(factor));
}

void chkScarcity_Action(Layout::Event &e)
{
    LeagueClass &league = League();
    if (league.Initializing || e.Index != 0)
        return;
    auto *box = e.As<Layout::CheckBox>();
    // Any visual state other than 0 counts as on.
    const bool on = box->VisualState() != 0;
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Position_Scarcity_Flag"), on))) {
        // The box is put back silently, so that the correction is not taken for another click and
        // saved.
        const QSignalBlocker quiet(box);
        box->SetVisualState(league.Position_Scarcity_Flag ? 1 : 0);
        return;
    }
    league.Position_Scarcity_Flag = on;
}

// ------------------------------------------------------------------ inflation

void Recompute_Inflation()
{
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Recompute_Inflation"));
}

void optInflationMethod_Action(int64_t code)
{
    LeagueClass &league = League();
    if (league.Initializing)
        return;
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Inflation_Method"), code))) {
        // Nothing changed, so there is nothing to compute again.
        Show_Option(Form().Ui().Value.optInflationMethod, league.Inflation_Method);
        return;
    }
    // The new method must be in place before the refresh, which computes inflation again.
    league.Inflation_Method = code;
    Recompute_Inflation();
}

// True swallows the key: the field takes digits and Backspace; Return hands
// the focus on, so that the rate is stored as the field loses it.
bool txtInflationLock_KeyDown(const QString &key)
{
    // Only the first character decides. An empty key becomes 0 and is swallowed, as are a minus
    // sign and a decimal point.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 8 || (code >= '0' && code <= '9'))
        return false;
    if (code == 13) {
        // Moving the focus to the first option is what makes the field lose it, so Return stores
        // the rate through txtInflationLock_LostFocus and needs no save of its own.
        Form().Ui().Value.optInflationMethod[0].setFocus();
        return false;
    }
    return true;
}

void txtInflationLock_LostFocus(Layout::TextField &field)
{
    const double typed = Sql_Text::Leading_Number(field.text());
    // The inner clamp bounds the double so that it converts to an integer without overflow, and
    // the outer one sets the real range of 0 to 99. So 250 becomes 100 and then 99, -5 becomes -1
    // and then 0, and 12.7 becomes 12.
    const int64_t rate = std::clamp<int64_t>(int64_t(std::trunc(std::clamp(typed, -1.0, 100.0))), 0, 99);
    // The field shows the corrected rate at once, even when no league is loaded to store it in.
    field.setText(QString::number(rate));
    // Nothing to store before a league is loaded (the screen cannot be reached then).
    if (!Global_Module::League_Info || !Global_Module::League_Info->Loaded)
        return;
    LeagueClass &league = League();
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Inflation_Lock_Rate"), rate))) {
        // The typed rate was not stored, so the field returns to the rate the league still holds.
        field.setText(QString::number(league.Inflation_Lock_Rate));
        return;
    }
    // Nothing compares the new rate with the old one, so leaving the field unchanged also saves
    // the rate and computes inflation again.
    league.Inflation_Lock_Rate = rate;
    Recompute_Inflation();
}

} // namespace

Screen_Handlers Settings_Handlers()
{
    using Layout::Event;
    // These helpers are locals, while the handlers live on after the function returns. The lambdas
    // below therefore capture system12 by value; a reference would dangle.
    auto arial12 = [](Event &e) { e.Control->setFont(Font(QStringLiteral("Arial"), 12)); };
    auto system12 = [](Event &e) { e.Control->setFont(Font(QStringLiteral("System"), 12)); };
    auto group = [](Event &e) { Group_Box_Open(*e.As<Layout::RoundRectangle>()); };
    return {
        On("grpRectValueMethod_Open", "", group),
        On("OptValueMethod_Open", "", arial12),
        On("OptValueMethod_Action", "", [](Event &e) { OptValueMethod_Action(e.Index); }),

        On("grpRectStrSas_Open", "", group),
        On("grpRectAuctionOptions_Open", "", group),
        On("lblStrSas_Open", "",
           [system12](Event &e) {
               // The labels get their font and their place in one Open handler, because a second
               // handler under the same name would be a separate entry in the list.
               system12(e);
               Place(*e.Control, Layout::Placed::lblStrSas);
           }),
        On("lblStrSas1_Open", "",
           [system12](Event &e) {
               system12(e);
               Place(*e.Control, Layout::Placed::lblStrSas1);
           }),
        On("sldStrSas_ValueChanged", "Main_Form.sldStrSas.ValueChanged", sldStrSas_ValueChanged),
        On("chkScarcity_Open", "", arial12),
        On("chkScarcity_Action", "", chkScarcity_Action),

        On("grpRectInflationMethod_Open", "", group),
        On("optInflationMethod_Open", "", arial12),
        On("optInflationMethod_Action", "", [](Event &e) { optInflationMethod_Action(e.Index); }),
        On("txtInflationLock_Open", "", system12),
        Answer("txtInflationLock_KeyDown", "", [](Event &e) { return txtInflationLock_KeyDown(e.Text); }),
        On("txtInflationLock_LostFocus", "Main_Form.txtInflationLock.LostFocus",
           [](Event &e) { txtInflationLock_LostFocus(*e.As<Layout::TextField>()); }),
    };
}

} // namespace Value_Screen::Internal
