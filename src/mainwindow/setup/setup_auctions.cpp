// The auction settings page: minimum bid, bid increment, how dollar values are
// shown, the salary picker's rows and rounding to the bid increment. Each
// choice is stored and applied at once; the money formats and the amount
// widths of the grids that show money follow.

#include "data/bid_formats.h"
#include "data/league_class.h"
#include "engine/league_setting_writers.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

namespace Setup_Screen {

namespace {

// The member of a radio group selected again, quietly, after its choice was refused.
void Reselect(const Control_Array<Layout::RadioButton> &group, int64_t index)
{
    if (auto *member = group.Find(int(index)))
        Set_Quietly(*member, true);
}

// Stores a group's choice once no league is loading; a refused store selects
// the stored member again. True when the choice was stored.
bool Store_Choice(const Control_Array<Layout::RadioButton> &group, const char *column, int64_t stored,
                  int64_t index)
{
    if (League().Initializing)
        return false;
    if (Succeeded(Global_Module::Save_League_Setting(QString::fromLatin1(column), index)))
        return true;
    Reselect(group, stored);
    return false;
}

void chkBidRound_Action(QAbstractButton &box)
{
    LeagueClass &league = League();
    if (league.Initializing)
        return;
    const bool on = box.isChecked();
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Bid_Increment_Round"), on))) {
        Set_Quietly(box, league.Bid_Increment_Round);
        return;
    }
    league.Bid_Increment_Round = on;
}

// The dollars and cents groups: the display format of dollar values follows.
void Display_Action(const Control_Array<Layout::RadioButton> &group, const char *column,
                    int64_t LeagueClass::*flag, int64_t index, bool copyTiers)
{
    LeagueClass &league = League();
    if (!Store_Choice(group, column, league.*flag, index))
        return;
    league.*flag = index;
    league.Bid_Display_Format =
        Setup_Module::Get_Bid_Display_Format(league.Bid_Display_Dollars_Flag, league.Bid_Display_Cents_Flag);
    league.Bid_Display_Format_Short = QString(league.Bid_Display_Format).remove(QLatin1Char('-'));
    Measure_Cheat_Sheet_Amounts();
    Setup_Module::Set_Bid_Formats();
    // The gridded view's tiers depend on the display step that Set_Bid_Formats has just set.
    if (copyTiers && (league.Draft_Grid_Type == 1 || league.Draft_Grid_Type == 9))
        Setup_Module::Copy_Tiers(league.Draft_Grid_Type);
    Setup_Module::Set_Draft_Col_Widths();
}

void optBidMinimum_Action(int64_t index)
{
    LeagueClass &league = League();
    if (!Store_Choice(Form().Ui().Setup.optBidMinimum, "Bid_Minimum_Flag", league.Bid_Minimum_Flag, index))
        return;
    league.Bid_Minimum_Flag = index;
    league.Bid_Minimum = Setup_Module::Get_Bid_Minimum(index);
    Setup_Module::Set_Bid_Formats();
    Measure_Roster_Amounts();
}

void optBidIncrement_Action(int64_t index)
{
    LeagueClass &league = League();
    if (!Store_Choice(Form().Ui().Setup.optBidIncrement, "Bid_Increment_Flag", league.Bid_Increment_Flag,
                      index))
        return;
    league.Bid_Increment_Flag = index;
    league.Bid_Increment = Setup_Module::Get_Bid_Minimum(index);
    Setup_Module::Set_Bid_Formats();
    Setup_League_Team_Grid();
    Fill_League_Team_Grid();
    Measure_Roster_Amounts();
    Screens().Setup_Draft_Needs_Grid();
    Screens().Setup_Draft_Budget_Grid();
}

// The member that stands for the league's salary picker rows.
int64_t Salary_Menu_Member(int64_t rows)
{
    for (int64_t member = 0; member <= 7; ++member)
        if (Setup_Module::Get_Salary_Factor(member) == rows)
            return member;
    return -1;
}

void optSalaryMenu_Action(int64_t index)
{
    LeagueClass &league = League();
    if (!Store_Choice(Form().Ui().Setup.optSalaryMenu, "Salary_Window",
                      Salary_Menu_Member(league.Salary_Window), index))
        return;
    league.Salary_Window = Setup_Module::Get_Salary_Factor(index);
    Setup_Module::Set_Bid_Formats();
    Measure_Roster_Amounts();
}

} // namespace

void Add_Auction_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("chkBidRound_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.chkBidRound.Action"),
                                    [](Event &e) { chkBidRound_Action(*e.As<QAbstractButton>()); }));
    table.emplace_back(QStringLiteral("optDisplayCents_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.optDisplayCents.Action"), [](Event &e) {
                           Display_Action(Form().Ui().Setup.optDisplayCents, "Bid_Display_Cents_Flag",
                                          &LeagueClass::Bid_Display_Cents_Flag, e.Index, true);
                       }));
    table.emplace_back(QStringLiteral("optDisplayDollars_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.optDisplayDollars.Action"), [](Event &e) {
                           Display_Action(Form().Ui().Setup.optDisplayDollars, "Bid_Display_Dollars_Flag",
                                          &LeagueClass::Bid_Display_Dollars_Flag, e.Index, false);
                       }));
    table.emplace_back(QStringLiteral("optBidMinimum_Action"),
                       Guarded_Void(QString(), [](Event &e) { optBidMinimum_Action(e.Index); }));
    table.emplace_back(QStringLiteral("optBidIncrement_Action"),
                       Guarded_Void(QString(), [](Event &e) { optBidIncrement_Action(e.Index); }));
    table.emplace_back(QStringLiteral("optSalaryMenu_Action"),
                       Guarded_Void(QString(), [](Event &e) { optSalaryMenu_Action(e.Index); }));

    table.emplace_back(QStringLiteral("chkBidRound_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Font(*e.Control, QStringLiteral("System"), 12);
                       }));
    for (const char *group :
         {"optBidMinimum", "optBidIncrement", "optDisplayDollars", "optDisplayCents", "optSalaryMenu"})
        table.emplace_back(
            QString::fromLatin1(group) + QStringLiteral("_Open"),
            Guarded_Void(QString(), [](Event &e) { Set_Font(*e.Control, QStringLiteral("System"), 11); }));
    // The group frames of this page, of the draft type and of the position eligibility options.
    for (const char *frame : {"grpRectBidMin", "grpRectBidIncrement", "grpRectDollars", "grpRectCents",
                              "grpRectBidMenu", "grpRectDraftType", "grpRectPositionEligibility"})
        table.emplace_back(QString::fromLatin1(frame) + QStringLiteral("_Open"),
                           Guarded_Void(QString(), [](Event &e) {
                               auto *rect = e.As<Layout::RoundRectangle>();
                               rect->SetBorderColor(Colour(0x808080));
                               rect->SetFillColor(Colour(0xF0F0F0));
                           }));
}

} // namespace Setup_Screen
