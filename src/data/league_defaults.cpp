/*
 * Seeds a newly created league database with its starting rows. The last function runs four groups
 * of inserts in order, each in its own transaction: draft picks, the single Settings row, the stat
 * categories and the remaining tables. The answers come from the shared
 * Variables_Module::New_League, which must be filled before the call, and the fixed content comes
 * from reference arrays and the constants below. Insert failures travel up as false or Failed and
 * only mark the result incomplete, so one bad group does not stop the next.
 */
#include "data/league_defaults.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/pick_order.h"
#include "data/setup_tables.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Setup_Module {

namespace {

// Serves both as the name given to the guard and as the text of the message for the last group, so
// the two stay the same.
const QString Where = QStringLiteral("Setup_Module.Initialize_League_Database");

// Also the least number of entries each Stat_Category array must hold, since rows are read from
// them with at().
constexpr int64_t Category_Count = 46;
// CatIndex values counted from 1, not array offsets. Membership sets Type 2 and the one-decimal
// Format; the others get Type 1 and "0".
constexpr std::array<int64_t, 16> Ratio_Categories{10, 13, 16, 20, 21, 22, 23, 24,
                                                   25, 26, 28, 29, 30, 31, 33, 38};
// Also CatIndex values counted from 1; these rows get Direction -1. The two lists may overlap: 24
// and 25 stand in both.
constexpr std::array<int64_t, 7> Lower_Is_Better{6, 7, 24, 25, 35, 36, 37};

template <size_t N> bool Contains(const std::array<int64_t, N> &set, int64_t value)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The argument lands in the middle of the sentence, so "Roster" gives "Error setting up Roster
// Table, ...".
void Show_Setup_Failure(const char *table)
{
    Messages::Show(
        QStringLiteral("Error setting up ") + QString::fromLatin1(table) +
        QStringLiteral(" Table, contact Tech support.  This league should be deleted and recreated."));
}

bool Insert_Settings_Row(Db::Database &db, const NewLeagueClass &league)
{
    // The budget decides the money flags here whatever the draft type, while the Rotis_Teams rows
    // use it only for draft types 0 and 4.
    const New_League_Money_Flags money =
        Money_Flags_For(double(league.Team_Budget), league.Valuation_Method, league.Draft_Type);
    // Decides three columns below. Method 5 with draft type 1 gives Draft_Display_Flag 5,
    // Draft_Show_Tiers 0 and Valuation_Method 5; any other method is stored as 0 with tiers shown.
    const bool fantasyPoints = league.Valuation_Method == 5;
    const bool auctionLike = league.Draft_Type == 0 || league.Draft_Type == 4;
    // The cast to qint64 picks one QVariant constructor on platforms where int64_t is long and the
    // choice would otherwise be ambiguous.
    const auto n = [](int64_t v) { return QVariant(qint64(v)); };
    const Db::NamedValues row{
        {QStringLiteral("Year"), n(Global_Module::Current_Year)},
        {QStringLiteral("Number_Teams"), n(league.Number_Teams)},
        {QStringLiteral("Use_IPOS"), n(1)},
        {QStringLiteral("Use_XPOS1"), n(1)},
        {QStringLiteral("Use_XPOS2"), n(1)},
        {QStringLiteral("Use_XPOS3"), n(1)},
        {QStringLiteral("Use_XPOS4"), n(1)},
        {QStringLiteral("Roster_Show_NBA"), n(0)},
        {QStringLiteral("Roster_Salary_Option"), n(0)},
        {QStringLiteral("Roster_Grid_Spacing"), n(1)},
        {QStringLiteral("Roster_Show_DL_Flags"), n(1)},
        {QStringLiteral("Roster_Show_AAA_Flags"), n(1)},
        {QStringLiteral("Roster_Show_Positions"), n(0)},
        {QStringLiteral("Picks_Grid_Spacing"), n(1)},
        {QStringLiteral("Inflation_Method"), n(0)},
        {QStringLiteral("Inflation_Lock_Rate"), n(0)},
        {QStringLiteral("Target_Team"), n(1)},
        {QStringLiteral("Salary_Window"), n(2)},
        {QStringLiteral("Bid_Increment_Flag"), n(money.Increment)},
        {QStringLiteral("Bid_Minimum_Flag"), n(money.Increment)},
        {QStringLiteral("Bid_Display_Dollars_Flag"), n(money.Dollars)},
        {QStringLiteral("Bid_Display_Cents_Flag"), n(money.Cents)},
        {QStringLiteral("Position_Scarcity_Flag"), n(money.Scarcity)},
        {QStringLiteral("Draft_Show_FA"), n(1)},
        {QStringLiteral("Draft_Show_AAA"), n(1)},
        {QStringLiteral("Draft_Show_DL"), n(1)},
        {QStringLiteral("Draft_Show_DL_Flags"), n(1)},
        {QStringLiteral("Draft_Show_AAA_Flags"), n(1)},
        {QStringLiteral("Draft_Show_Flag_Hotkeys"), n(1)},
        {QStringLiteral("Draft_Log_Toggle"), n(1)},
        {QStringLiteral("Draft_Allow_Keyboard"), n(0)},
        // Only a points league's pick draft opens on the fantasy points: a
        // category league has none to show, and an auction shows money.
        {QStringLiteral("Draft_Display_Flag"), n(fantasyPoints && !auctionLike ? 5 : 1)},
        {QStringLiteral("Draft_Show_12_Man"), n(0)},
        {QStringLiteral("Draft_Show_Toppers"), n(0)},
        {QStringLiteral("Draft_Show_Forecaster"), n(0)},
        {QStringLiteral("Draft_Show_NBA"), n(0)},
        {QStringLiteral("Draft_Show_Mult_Pos"), n(1)},
        {QStringLiteral("Draft_Show_Actual_Categories"), n(0)},
        {QStringLiteral("Draft_Show_Lines"), n(1)},
        {QStringLiteral("Draft_Show_Draft_Line"), n(1)},
        {QStringLiteral("Draft_Show_Drafted"), n(0)},
        {QStringLiteral("Draft_Highlight_Owned"), n(0)},
        {QStringLiteral("Draft_Show_Owned_Salary"), n(0)},
        {QStringLiteral("Draft_After_Pick"), n(0)},
        {QStringLiteral("Draft_Dock_Display"), n(0)},
        {QStringLiteral("Draft_Goals_Horz"), n(0)},
        {QStringLiteral("Draft_Needs_Total"), n(0)},
        {QStringLiteral("Draft_Alpha_Sort"), n(0)},
        {QStringLiteral("Draft_Increment_Line"), n(10)},
        {QStringLiteral("Draft_Show_Tiers"), n(fantasyPoints ? 0 : 1)},
        {QStringLiteral("Valuation_Method"), n(fantasyPoints ? 5 : 0)},
        {QStringLiteral("Draft_Type"), n(league.Draft_Type)},
        {QStringLiteral("Trade1"), n(1)},
        {QStringLiteral("Trade2"), n(2)},
        {QStringLiteral("SAS_Factor"), n(0)},
        {QStringLiteral("Budget_Position"), n(0)},
        {QStringLiteral("Reserves_Budget"), QVariant(0.0)},
        {QStringLiteral("Extra_Integer_1"), n(0)},
        {QStringLiteral("Extra_Integer_2"), n(0)},
        {QStringLiteral("Extra_Real_1"), QVariant(0.0)},
        {QStringLiteral("Extra_Real_2"), QVariant(0.0)},
        {QStringLiteral("Extra_Text_1"), QVariant(QString(""))},
        {QStringLiteral("Extra_Text_2"), QVariant(QString(""))},
    };
    return db.Insert(QStringLiteral("Settings"), row);
}

struct Position_Name {
    const char *Title;
    const char *Pos;
};
// The order is tied to Number_Positions: entry k - 1 here is written with the count at k, so
// moving a name would give it another position's count.
constexpr std::array<Position_Name, 12> Position_Names{{{"Point Guard", "PG"},
                                                        {"Guard", "G"},
                                                        {"Shooting Guard", "SG"},
                                                        {"Small Forward", "SF"},
                                                        {"Forward", "F"},
                                                        {"Power Forward", "PF"},
                                                        {"Center", "CT"},
                                                        {"Guard / Forward", "G/F"},
                                                        {"Forward / Center", "F/C"},
                                                        {"Utility", "UT"},
                                                        {"Bench", "BN"},
                                                        {"Reserve", "RES"}}};

// Each inner array is one Tiers row, numbered from 1, and its nine values become Tier1 to Tier9.
// Values fall from left to right, and the last lies far below the others. For example, the third
// array gives TierIndex 3 with Tier1 at 3500.
constexpr std::array<std::array<double, 9>, 4> Tier_Defaults{{
    {30, 24, 19, 14, 9, 4, 1, -1, -99.9},
    {35, 30, 25, 20, 15, 10, 5, 0, -99},
    {3500, 3000, 2500, 2000, 1500, 1000, 500, 0, -99},
    {3, 2.5, 2, 1.5, 1, 0.6, 0.3, 0, -99},
}};

// The ten tables after the categories, in their order. Any failed insert makes
// the group fail; a short reference array throws.
bool Insert_Other_Tables(Db::Database &db, const NewLeagueClass &league)
{
    // Only ever goes from true to false. The inserts after a failed one still run, but the
    // caller's transaction then gets false for the whole group.
    bool ok = true;
    const auto insert = [&](const char *table, const Db::NamedValues &values) {
        if (!db.Insert(QString::fromLatin1(table), values))
            ok = false;
    };
    const auto n = [](int64_t v) { return QVariant(qint64(v)); };
    const auto key = [&](const char *column, int64_t v) {
        return std::pair{QString::fromLatin1(column), n(v)};
    };

    // Draft types other than 0 and 4 ignore the entered budget: with 300 entered, type 0 writes
    // 300 for each team and type 1 writes 260.
    const double teamBudget =
        (league.Draft_Type == 0 || league.Draft_Type == 4) ? double(league.Team_Budget) : 260.0;
    for (int64_t k = 1; k <= league.Number_Teams; ++k) {
        const QString number = QString::number(k);
        insert("Rotis_Teams", {key("MyIndex", k),
                               {QStringLiteral("NickName"), QString(QStringLiteral("Team ") + number)},
                               {QStringLiteral("OwnerName"), QString(QStringLiteral("Owner ") + number)},
                               {QStringLiteral("ShortName"), QString(QStringLiteral("Short ") + number)},
                               {QStringLiteral("Budget"), teamBudget}});
    }

    // The 30 indexes are split in half. Pool 0 sets NBA_Use to 1 for 1 to 15 and to 0 for 16 to
    // 30, pool 1 does the reverse, and pools 2 and 3 use all of them.
    for (int64_t k = 1; k <= 30; ++k) {
        const bool east = k <= 15;
        // Stays -1 for a pool value outside 0 to 3; then no NBA_Teams row is inserted, and that
        // does not count as a failure.
        int64_t use = -1;
        switch (league.NBA_Pool) {
        case 0:
            use = east ? 1 : 0;
            break;
        case 1:
            use = east ? 0 : 1;
            break;
        case 2:
        case 3:
            use = 1;
            break;
        default:
            break;
        }
        if (use >= 0)
            insert("NBA_Teams", {key("NBA_Index", k), key("NBA_Use", use)});
    }

    // The reference arrays are read from element 1, so each needs at least four elements; element
    // 0 is not used here.
    for (size_t k = 1; k <= 3; ++k) {
        insert("Defaults", {key("MyIndex", int64_t(k)),
                            {QStringLiteral("Phase"), Global_Module::Defaults_Phase.at(k)},
                            key("Status", Global_Module::Defaults_Status.at(k)),
                            {QStringLiteral("Salary"), Global_Module::Defaults_Salary.at(k)},
                            key("Contract", Global_Module::Defaults_Contract.at(k))});
    }

    for (size_t k = 1; k <= 3; ++k)
        insert("Roster_Flags",
               {key("MyIndex", int64_t(k)), {QStringLiteral("List"), Defaults_Roster_Flags.at(k)}});

    for (size_t j = 1; j <= 5; ++j) {
        Db::NamedValues row{key("MyIndex", int64_t(j)),
                            {QStringLiteral("Grid"), Global_Module::MetaData_Grids.at(j)}};
        // Stays null for grids 2 and 5, whose rows then carry only MyIndex and Grid and leave the
        // Col columns to the table.
        const std::vector<int64_t> *widths = nullptr;
        if (j == 1 || j == 4)
            widths = &Global_Module::EditorColDefaults_Stats;
        else if (j == 3)
            widths = &Global_Module::EditorColDefaults_Player;
        if (widths) {
            // Column numbers start at 0, unlike the row numbers, so the width list must hold at
            // least 39 entries for Col0 to Col38.
            for (size_t c = 0; c <= 38; ++c)
                row.push_back({QStringLiteral("Col") + QString::number(c), n(widths->at(c))});
        }
        insert("ColumnWidths", row);
    }

    // Reads elements 1 to 12, so both contract arrays need at least 13 elements.
    for (size_t k = 1; k <= 12; ++k) {
        insert("Contracts", {key("MyIndex", int64_t(k)),
                             {QStringLiteral("Contract"), Global_Module::Contract_Defaults.at(k)},
                             {QStringLiteral("Notes"), Global_Module::Contract_Notes.at(k)}});
    }

    for (int64_t i = 1; i <= 10; ++i)
        insert("Fudge_Factor", {key("MyIndex", i), key("Fudge", 100)});

    for (size_t t = 0; t < Tier_Defaults.size(); ++t) {
        Db::NamedValues row{key("TierIndex", int64_t(t + 1))};
        for (size_t i = 0; i < 9; ++i)
            row.push_back({QStringLiteral("Tier") + QString::number(i + 1), Tier_Defaults[t][i]});
        insert("Tiers", row);
    }

    // Slots start at 7 while MyRowID starts at 1, hence the offset of 6: slot 7 is row 1 and slot
    // 99 is row 93.
    for (int64_t slot = 7; slot <= 99; ++slot) {
        Db::NamedValues row{key("MyRowID", slot - 6), key("Slot", slot), {QStringLiteral("Bid"), 0.0}};
        for (int i = 1; i <= 9; ++i)
            row.push_back({QStringLiteral("Buy") + QString::number(i), n(0)});
        insert("Budget", row);
    }

    // Two index bases meet here: Position_Names counts from 0, Number_Positions from 1 and so
    // needs at least 13 elements.
    for (size_t k = 1; k <= 12; ++k) {
        insert("Positions", {key("MyIndex", int64_t(k)),
                             {QStringLiteral("Title"), QString::fromLatin1(Position_Names[k - 1].Title)},
                             {QStringLiteral("POS"), QString::fromLatin1(Position_Names[k - 1].Pos)},
                             key("Count", league.Number_Positions.at(k)),
                             key("Budget", 0),
                             key("Totals", 0)});
    }
    return ok;
}

} // namespace

// Chooses the flags by budget band, then lets valuation method 5 override the two display flags.
// The braces follow the struct's field order: increment, dollars, cents, scarcity. A budget of 40
// gives 3, 0, 2, 0, and 260 falls through to 7, 1, 0, 0, as does a negative budget.
New_League_Money_Flags Money_Flags_For(double teamBudget, int64_t valuationMethod, int64_t draftType)
{
    New_League_Money_Flags flags;
    // Returning here skips the method 5 override as well, so an unknown draft type keeps the
    // struct's defaults whatever the method.
    if (draftType < 0 || draftType > 4)
        return flags; // increment 7, dollars 1, cents 0, scarcity 1
    // The band limits as the format table has them; no Single lies between a
    // band's upper limit and the next band's lower one.
    if (teamBudget >= 0 && teamBudget <= 25.9999999)
        flags = {1, 0, 2, 0};
    else if (teamBudget >= 26 && teamBudget <= 51.999999)
        flags = {3, 0, 2, 0};
    else if (teamBudget >= 52 && teamBudget <= 149.999999)
        flags = {7, 1, 2, 0};
    else
        flags = {7, 1, 0, 0};
    // Must come after the bands, which assign all four fields. Increment and scarcity keep the
    // band's values: budget 40 with method 5 ends as 3, 2, 0, 0.
    if (valuationMethod == 5) {
        flags.Dollars = 2;
        flags.Cents = 0;
    }
    return flags;
}

// Builds each row from its CatIndex: the two lists above decide type, format and direction, and
// the reference arrays supply the rest. Row 24, for example, reads element 23 and gets Use 0, Type
// 2, Format "0.0" and Direction -1.
Outcome Setup_Categories_Table(Db::Database &db)
{
    // The exception from a short array is caught here rather than left to the caller's guard, so
    // Initialize_League_Database can report the Categories group and still go on to the other
    // tables.
    try {
        bool ok = true;
        for (int64_t i = 1; i <= Category_Count; ++i) {
            // CatIndex counts from 1, the reference arrays from 0.
            const size_t a = size_t(i - 1);
            const bool ratio = Contains(Ratio_Categories, i);
            const Db::NamedValues row{
                {QStringLiteral("CatIndex"), qint64(i)},
                {QStringLiteral("Use"), qint64(i <= 5 ? 1 : 0)},
                {QStringLiteral("Name"), Stat_Category_Names.at(a)},
                {QStringLiteral("Scoring"), 1.0},
                {QStringLiteral("Display"), qint64(0)},
                {QStringLiteral("Type"), qint64(ratio ? 2 : 1)},
                {QStringLiteral("Weight"), 1.0},
                {QStringLiteral("ZFactor"), 1.0},
                {QStringLiteral("Direction"), qint64(Contains(Lower_Is_Better, i) ? -1 : 1)},
                {QStringLiteral("Numer"), Stat_Category_Numer.at(a)},
                {QStringLiteral("Denom"), Stat_Category_Denom.at(a)},
                {QStringLiteral("Description"), Stat_Category_Description.at(a)},
                {QStringLiteral("Target"), Stat_Category_Target.at(a)},
                {QStringLiteral("Format"), ratio ? QStringLiteral("0.0") : QStringLiteral("0")},
                {QStringLiteral("SGP_Denom"), Stat_Category_SGP_Denom.at(a)},
                {QStringLiteral("SGP_Total"), Stat_Category_SGP_Total.at(a)},
                {QStringLiteral("SGP_Mean"), Stat_Category_SGP_Mean.at(a)},
            };
            // A failed insert is remembered but the loop continues; undoing the rows is left to
            // the caller's transaction.
            if (!db.Insert(QStringLiteral("Stat_Categories"), row))
                ok = false;
        }
        return Outcome_Of(ok);
    } catch (...) {
        return Outcome::Failed;
    }
}

// Done requires all four groups to succeed. After a partial failure the groups already committed
// stay in the file, and Create_League removes that file when the result is not Done.
Outcome Initialize_League_Database(const QString &leagueName, Db::Database &db)
{
    Q_UNUSED(leagueName);
    return Core_Guard::Run(
        Where,
        [&] {
            // A reference to the shared answers, not a copy; Create_League stores the wizard's
            // answers there before calling.
            const NewLeagueClass &league = *Variables_Module::New_League;
            bool complete = true;

            // One round for each roster place: 10 active, 3 bench and 2 reserve make 15 rounds.
            const int64_t rounds = league.Number_Active + league.Number_Bench + league.Number_Reserve;
            // The draft pick routine reports an Outcome, while the transaction wrapper is given a
            // yes or no, hence Succeeded.
            if (!Db::In_Transaction(db, [&] {
                    return Succeeded(
                        Set_Draft_Picks_For_Type(db, league.Draft_Type, 1, rounds, league.Number_Teams));
                })) {
                // The draft pick rows are reported to the user under the name "Roster".
                Show_Setup_Failure("Roster");
                complete = false;
            }

            if (!Db::In_Transaction(db, [&] { return Insert_Settings_Row(db, league); })) {
                Show_Setup_Failure("Settings");
                complete = false;
            }

            if (!Db::In_Transaction(db, [&] { return Succeeded(Setup_Categories_Table(db)); })) {
                Show_Setup_Failure("Categories");
                complete = false;
            }

            // This group covers ten tables and returns a single result, so the message names the
            // routine instead of a table.
            if (!Db::In_Transaction(db, [&] { return Insert_Other_Tables(db, league); })) {
                Messages::Show(QStringLiteral("Database Error in ") + Where);
                complete = false;
            }
            return Outcome_Of(complete);
        },
        Outcome::Failed);
}

} // namespace Setup_Module
