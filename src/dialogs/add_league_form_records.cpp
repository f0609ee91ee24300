// The new-league wizard's controls with their creation values. The Open
// handlers of several controls change their text sizes, heights and places
// afterwards (add_league_form.cpp).
#include "dialogs/add_league_form.h"

#include "layout/layout_record.h"

#include <array>

namespace {

using Layout::Kind;
using Layout::No_Index;
using Layout::Record;

// Entry i reads i + 4. Setup_New_League works out the number of teams by the same sum, so both
// have to change together.
constexpr const char *Team_Captions[27] = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                                           "13", "14", "15", "16", "17", "18", "19", "20", "21",
                                           "22", "23", "24", "25", "26", "27", "28", "29", "30"};

// Button i goes into one of three columns of nine: i = 13 gives column 1, row 4, hence left 123,
// top 148 and the caption 17. Button 8, which reads 12, is the one that starts checked. Valid
// values of i are 0 to 26; beyond that the arrays would be read past their ends. The Open handler
// later moves the buttons, with the same split into columns and rows.
constexpr Record Team_Record(int i)
{
    constexpr int lefts[3] = {63, 123, 187};
    return {0,
            Kind::RadioButton,
            "optNumberTeams",
            i,
            "SetupTabPanel",
            2,
            lefts[i / 9],
            76 + 18 * (i % 9),
            40,
            13,
            "LT",
            Team_Captions[i],
            i == 8 ? "Value=true; TabStop=false" : "Value=false; TabStop=false",
            "Open"};
}

// Expands to one Team_Record call for each index in the sequence, in rising order, so slot i of
// the array holds button i. The array takes its length from the sequence.
template <size_t... I> constexpr std::array<Record, sizeof...(I)> Team_Records(std::index_sequence<I...>)
{
    return {Team_Record(int(I))...};
}

// clang-format off
constexpr Record Head[] = {
    {0, Kind::TabPanel, "SetupTabPanel", No_Index, "", 0, 20, 18, 420, 370, "LT", "Name\tTeams\tPool\tScoring\tFormat\tPositions", "PanelCount=6; SelectedPanelIndex=0", "Change"},
    // Page "Name".
    {0, Kind::Label, "lblLeagueName", No_Index, "SetupTabPanel", 1, 29, 76, 96, 19, "LT", "League Name:", "Bold=true; TextAlignment=3", "Open"},
    {0, Kind::TextField, "txtLeagueName", No_Index, "SetupTabPanel", 1, 131, 74, 248, 24, "LT", "My League", "ReadOnly=false; HasBorder=true; MaximumCharactersAllowed=30; AllowTabs=false; AllowSpellChecking=false; TabStop=false", "Open, KeyDown"},
    {0, Kind::Label, "lblNote", No_Index, "SetupTabPanel", 1, 49, 156, 297, 81, "LT", "Note", "Multiline=true; TextAlignment=1", "Open"},
};

// The index of a radio button is data: Setup_New_League stores it directly for the pool and the
// draft format, and maps 0 and 1 to 0 and 5 for scoring. Renumbering would change what is saved.
// The buttons with Value=true give pool 2, scoring 1 and format 0 unless the user picks another.
// The push buttons name no parent, so they lie outside the tab panel; btnSave_Action goes by their
// index, not their place, as Create has index 2 but stands between Cancel and Next.
constexpr Record Tail[] = {
    // Page "Pool".
    {0, Kind::RadioButton, "optNBAPool", 0, "SetupTabPanel", 3, 66, 73, 154, 18, "LT", "Eastern Conference", "Value=false; TabStop=false", "Open"},
    {0, Kind::RadioButton, "optNBAPool", 1, "SetupTabPanel", 3, 66, 91, 154, 18, "LT", "Western Conference", "Value=false; TabStop=false", "Open"},
    {0, Kind::RadioButton, "optNBAPool", 2, "SetupTabPanel", 3, 66, 109, 154, 18, "LT", "NBA (use all Teams)", "Value=true; TabStop=false", "Open"},
    {0, Kind::RadioButton, "optNBAPool", 3, "SetupTabPanel", 3, 66, 127, 191, 18, "LT", "Hybrid (set inside Program)", "Value=false; TabStop=false", "Open"},
    // Page "Scoring".
    {0, Kind::RadioButton, "optScoringSystem", 0, "SetupTabPanel", 4, 66, 73, 181, 18, "LT", "Rotisserie Categories", "Value=false; TabStop=false", "Open"},
    {0, Kind::RadioButton, "optScoringSystem", 1, "SetupTabPanel", 4, 66, 91, 181, 18, "LT", "Fantasy Points (per stat)", "Value=true; TabStop=false", "Open"},
    // Page "Format".
    {0, Kind::Label, "lblBudget", No_Index, "SetupTabPanel", 5, 148, 52, 104, 18, "LT", "Team Budget", "Bold=true; TextAlignment=2", "Open"},
    {0, Kind::TextField, "txtBudget", No_Index, "SetupTabPanel", 5, 171, 71, 58, 22, "LT", "100", "ReadOnly=false; HasBorder=true; FontSize=12; TextAlignment=2; AllowFocusRing=false; MaximumCharactersAllowed=0; TabStop=false", "Open"},
    {0, Kind::RadioButton, "optDraftFormat", 0, "SetupTabPanel", 5, 66, 73, 98, 18, "LT", "Auction", "Value=true; FontSize=12; TabStop=false", "Action, Open"},
    {0, Kind::RadioButton, "optDraftFormat", 1, "SetupTabPanel", 5, 66, 91, 98, 18, "LT", "Snake Draft", "Value=false; FontSize=12; TabStop=false", "Action, Open"},
    {0, Kind::RadioButton, "optDraftFormat", 2, "SetupTabPanel", 5, 66, 109, 148, 18, "LT", "Straight Draft", "Value=false; FontSize=12; TabStop=false", "Action, Open"},
    {0, Kind::RadioButton, "optDraftFormat", 3, "SetupTabPanel", 5, 66, 127, 148, 18, "LT", "Third Round Reversal", "Value=false; FontSize=12; TabStop=false", "Action, Open"},
    {0, Kind::RadioButton, "optDraftFormat", 4, "SetupTabPanel", 5, 66, 145, 163, 18, "LT", "Fixed Salary Game", "Value=false; FontSize=12; TabStop=false", "Action, Open"},
    // Page "Positions".
    {0, Kind::ListBoxPlus, "lboxPositions", No_Index, "SetupTabPanel", 6, 47, 61, 160, 312, "LT", "", R"(Baseline; ColumnCount=2; HasHeader=true; HasBorder=true; DefaultRowHeight=-1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; RowSelectionType=0; RequiresSelection=true; AllowFocusRing=false; Bold=false; AltColor=&cEDF3FE; FocusColor=&c000000; InactiveColor=&c888888; xColumn=1)", "Open, CellAction, MouseDown"},
    // The buttons.
    {0, Kind::PushButton, "btnSave", 0, "", 0, 48, 400, 72, 22, "LT", "Cancel", "Default=false; Cancel=false; TabStop=false", "Action, Open"},
    {0, Kind::PushButton, "btnSave", 1, "", 0, 337, 400, 72, 22, "LT", "Next", "Default=false; Cancel=false; TabStop=false", "Action, Open"},
    {0, Kind::PushButton, "btnSave", 2, "", 0, 149, 400, 72, 22, "LT", "Create", "Default=false; Cancel=false; TabStop=false; Enabled=false", "Action, Open"},
};
// clang-format on

constexpr auto Teams = Team_Records(std::make_index_sequence<27>());

// Copies the three lists one after another into one array whose length comes from the arguments: 4
// + 27 + 17 gives 48 records. A record added to Head or Tail therefore needs no count changed by
// hand.
template <size_t A, size_t B, size_t C>
constexpr std::array<Record, A + B + C> Join(const Record (&a)[A], const std::array<Record, B> &b,
                                             const Record (&c)[C])
{
    std::array<Record, A + B + C> all{};
    size_t n = 0;
    for (const Record &r : a)
        all[n++] = r;
    for (const Record &r : b)
        all[n++] = r;
    for (const Record &r : c)
        all[n++] = r;
    return all;
}

// The order counts, as it is the order of creation: SetupTabPanel comes first in Head, ahead of
// the controls that name it as their parent.
constexpr auto Records = Join(Head, Teams, Tail);

} // namespace

// The span looks into a constant with static storage, so it stays valid for the whole run of the
// program and the caller frees nothing.
std::span<const Layout::Record> Add_League_Form_Records()
{
    return Records;
}
