/*
 * Loads one league at a time into objects the program shares: League_Info, BCAT and the display
 * strings derived from them. Load_League unloads whatever was there, runs a list of steps that
 * share one League_Load record, and either marks the league as loaded or unloads again. The steps
 * build on each other: the file's path leads to the attached database, and Setup_League reads its
 * tables over that connection. The table readers take their connection and targets as arguments
 * and report trouble by throwing; Setup_League turns those exceptions into a message and a false
 * result. Control settings are gathered in a separate record and reach the screen after the last
 * step succeeds.
 */
#include "data/league_load.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/bid_formats.h"
#include "data/league_controls.h"
#include "engine/value_module.h"
#include "data/league_database.h"
#include "engine/roster_positions.h"
#include "data/league_rows.h"
#include "data/shipped_statistics.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "app/program_settings_class.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <array>

namespace Setup_Module {

namespace {

using League_Rows::Flag;
using League_Rows::Int;
using League_Rows::Real;
using League_Rows::Text;
using Shown = League_Controls::League_Settings;

QString Name(const char *column)
{
    return QString::fromLatin1(column);
}

// Walks the first `count` rows of a table. A table with fewer rows gives
// nothing for the missing ones: the fields keep the empty value the caller set.
template <typename Each> void For_Rows(Db::RecordSet &rows, int64_t count, Each each)
{
    // The callback gets a row number starting at 1, matching the arrays filled here, whose element
    // 0 is not a row's slot. With count 3 and a table of two rows, it runs for 1 and 2 and slot 3
    // stays as it was. A count of zero or less runs nothing.
    rows.MoveFirst();
    for (int64_t i = 1; i <= count && !rows.AtEnd(); ++i, rows.MoveNext())
        each(size_t(i));
}

void Load_Defaults(Db::Database &db, LeagueClass &league)
{
    // The row's position picks the slot, not a key in the row: the first row fills element 1 of
    // all three arrays.
    Db::RecordSet rows = League_Rows::Query(db, QStringLiteral("SELECT * FROM Defaults"));
    for (size_t i = 1; i <= 3; ++i) {
        league.Default_Status[i] = 0;
        league.Default_Contract[i] = 0;
        league.Default_Salary[i] = 0.0f;
    }
    For_Rows(rows, 3, [&](size_t i) {
        league.Default_Status[i] = Int(rows, Name("Status"));
        league.Default_Contract[i] = Int(rows, Name("Contract"));
        league.Default_Salary[i] = float(Real(rows, Name("Salary")));
    });
}

// The Settings row, column by column in the order the screens depend on, with
// the derived values set at their places in that order.
void Load_Settings(Db::Database &db, LeagueClass &league, Shown &shown)
{
    Db::RecordSet rows = League_Rows::Query(db, Settings_Query);
    // Without this row there is nothing sensible to fall back on, so the load is refused, whereas
    // the tables read through For_Rows may be short. Setup_League shows this text as the reason.
    if (rows.IsEmpty())
        throw League_Rows::Nil_Error("the table Settings has no row");
    rows.MoveFirst();

    // Stored as read, without a range check; Load_Teams limits its own use of it to what the team
    // arrays hold.
    league.Number_Teams = Int(rows, Name("Number_Teams"));
    league.Percent_Spend_Active = 1.0f;
    league.Target_Team = Int(rows, Name("Target_Team"));
    league.Trade1 = Int(rows, Name("Trade1"));
    league.Trade2 = Int(rows, Name("Trade2"));
    league.Valuation_Method = Int(rows, Name("Valuation_Method"));
    league.Draft_Display_Flag = Int(rows, Name("Draft_Display_Flag"));
    league.Draft_Log_Toggle = Flag(rows, Name("Draft_Log_Toggle"));
    league.Draft_Show_Drafted = Flag(rows, Name("Draft_Show_Drafted"));
    league.Draft_Show_NBA = Flag(rows, Name("Draft_Show_NBA"));
    league.Draft_Allow_Keyboard = Flag(rows, Name("Draft_Allow_Keyboard"));
    league.Draft_Show_Mult_Pos = Flag(rows, Name("Draft_Show_Mult_Pos"));
    league.Draft_Show_FA = Flag(rows, Name("Draft_Show_FA"));
    league.Draft_Show_Tiers = Flag(rows, Name("Draft_Show_Tiers"));
    league.Draft_Alpha_Sort = Flag(rows, Name("Draft_Alpha_Sort"));
    league.Draft_Type = Int(rows, Name("Draft_Type"));
    league.Draft_After_Pick = Flag(rows, Name("Draft_After_Pick"));
    league.Draft_Show_DL = Flag(rows, Name("Draft_Show_DL"));
    league.Draft_Show_AAA = Flag(rows, Name("Draft_Show_AAA"));
    league.Draft_Show_Flag_Hotkeys = Flag(rows, Name("Draft_Show_Flag_Hotkeys"));
    league.Draft_Increment_Line = Int(rows, Name("Draft_Increment_Line"));
    league.Draft_Show_DL_Flags = Flag(rows, Name("Draft_Show_DL_Flags"));
    league.Draft_Show_AAA_Flags = Flag(rows, Name("Draft_Show_AAA_Flags"));

    // The draft screen's grid is a program setting, not a league setting.
    league.Draft_Show_Regular = true;
    league.Selected_Pool = 37;
    // Program_Settings may be null, which counts as view 1. Only 1 and 9 are accepted as a
    // league's grid type, so a stored view of 5 also becomes 1. Setup_League later picks the tiers
    // to copy by this type.
    const int64_t view =
        Variables_Module::Program_Settings ? Variables_Module::Program_Settings->Draft_Grid_View : 1;
    league.Draft_Grid_Type = (view == 1 || view == 9) ? view : 1;

    league.Roster_Salary_Option = Int(rows, Name("Roster_Salary_Option"));
    league.Roster_Grid_Spacing = Flag(rows, Name("Roster_Grid_Spacing"));
    league.Roster_Show_AAA_Flags = Flag(rows, Name("Roster_Show_AAA_Flags"));
    league.Roster_Show_DL_Flags = Flag(rows, Name("Roster_Show_DL_Flags"));
    league.Roster_Show_Positions = Flag(rows, Name("Roster_Show_Positions"));
    league.Picks_Grid_Spacing = Flag(rows, Name("Picks_Grid_Spacing"));
    // This setting lives in a column with a general name, so a search for the field's name does
    // not find it in the table.
    league.Editor_Return_Advance = Flag(rows, Name("Extra_Integer_1"));

    shown.Draft_Log_Visible = league.Draft_Log_Toggle;
    shown.Draft_Page = 0;

    // The stored option is kept in a local because both forms are needed: the league keeps the
    // factor derived from it, while the menu is shown the option itself.
    const int64_t salaryOption = Int(rows, Name("Salary_Window"));
    league.Salary_Window = Get_Salary_Factor(salaryOption);
    league.Bid_Minimum_Flag = Int(rows, Name("Bid_Minimum_Flag"));
    league.Bid_Increment_Flag = Int(rows, Name("Bid_Increment_Flag"));
    // The minimum and the increment are both stored as flags, and the same function turns either
    // flag into an amount. The flags are kept beside the amounts because the controls are given
    // the flags.
    league.Bid_Minimum = Get_Bid_Minimum(league.Bid_Minimum_Flag);
    league.Bid_Increment = Get_Bid_Minimum(league.Bid_Increment_Flag);
    league.Bid_Display_Dollars_Flag = Int(rows, Name("Bid_Display_Dollars_Flag"));
    league.Bid_Display_Cents_Flag = Int(rows, Name("Bid_Display_Cents_Flag"));
    league.Bid_Increment_Round =
        Utility_Functions::Integer_To_Boolean(Int(rows, Name("Bid_Increment_Round")));
    league.Bid_Display_Format =
        Get_Bid_Display_Format(league.Bid_Display_Dollars_Flag, league.Bid_Display_Cents_Flag);
    // The short format is the full one without its first dash; a later dash stays, so "a-b-c"
    // would become "ab-c". A format with no dash is the same in both fields.
    league.Bid_Display_Format_Short = league.Bid_Display_Format;
    const qsizetype dash = league.Bid_Display_Format_Short.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        league.Bid_Display_Format_Short.remove(dash, 1);

    league.Position_Scarcity_Flag = Flag(rows, Name("Position_Scarcity_Flag"));
    league.Inflation_Lock_Rate = Int(rows, Name("Inflation_Lock_Rate"));
    league.Inflation_Method = Int(rows, Name("Inflation_Method"));
    league.SAS_Factor = Int(rows, Name("SAS_Factor"));
    // Methods 1 and 2 are not offered any more; the file keeps its value until
    // the user picks a method again.
    if (league.Inflation_Method == 1 || league.Inflation_Method == 2)
        league.Inflation_Method = 0;

    league.Use_XPOS1 = Flag(rows, Name("Use_XPOS1"));
    league.Use_XPOS2 = Flag(rows, Name("Use_XPOS2"));
    league.Use_XPOS3 = Flag(rows, Name("Use_XPOS3"));
    league.Use_XPOS4 = Flag(rows, Name("Use_XPOS4"));
    league.Use_IPOS = Flag(rows, Name("Use_IPOS"));

    // The order matters here: Use_IPOS comes first, ahead of the four XPOS options.
    shown.Position_Options = {league.Use_IPOS, league.Use_XPOS1, league.Use_XPOS2, league.Use_XPOS3,
                              league.Use_XPOS4};
    shown.Value_Method = league.Valuation_Method;
    shown.Draft_Type = league.Draft_Type;
    shown.Bid_Minimum = league.Bid_Minimum_Flag;
    shown.Bid_Increment = league.Bid_Increment_Flag;
    shown.Display_Dollars = league.Bid_Display_Dollars_Flag;
    shown.Display_Cents = league.Bid_Display_Cents_Flag;
    shown.Bid_Round = league.Bid_Increment_Round;
    shown.Position_Scarcity = league.Position_Scarcity_Flag;
    shown.Salary_Menu = salaryOption;
    // Taken after the replacement above, so a file that stores method 1 or 2 shows as 0 on the
    // screen.
    shown.Inflation_Method = league.Inflation_Method;
    shown.Inflation_Lock_Text = QString::number(league.Inflation_Lock_Rate);
    // Moves the range -40 to 40 onto a slider that starts at 0: a factor of -40 gives 0, 0 gives
    // 40 and 7 gives 47.
    shown.Stars_Position = league.SAS_Factor + 40;
    shown.Stars_Label = Sas_Label(league.SAS_Factor);
}

void Load_Teams(Db::Database &db, LeagueClass &league)
{
    Db::RecordSet rows = League_Rows::Query(db, QStringLiteral("SELECT * FROM Rotis_Teams"));
    // Element 0 is no team's slot, so an array of N elements holds N - 1 teams. With 31 elements,
    // a stored count of 40 is cut to 30, and a negative count becomes 0. Number_Teams itself is
    // not changed.
    const int64_t teams = std::clamp<int64_t>(league.Number_Teams, 0, int64_t(league.Team_Short.size()) - 1);
    // Clears every slot, not just those of this league's teams, so slots past the last team hold
    // an empty name and a zero budget.
    for (size_t i = 0; i < league.Team_Short.size(); ++i) {
        league.Team_Short[i].clear();
        league.Team_Budget[i] = 0.0f;
    }
    For_Rows(rows, teams, [&](size_t i) {
        league.Team_Short[i] = Text(rows, Name("ShortName"));
        league.Team_Budget[i] = float(Real(rows, Name("Budget")));
    });
}

void Load_Tiers(Db::Database &db, LeagueClass &league)
{
    Db::RecordSet rows = League_Rows::Query(db, QStringLiteral("SELECT * FROM Tiers"));
    // Indexed by row number, with a null at 0 that the loops from 1 never reach. Row 1 fills the
    // cheat tiers, row 2 the gridded ones and row 3 the Fpts ones, so the order of the rows
    // decides which set gets which values.
    std::array<std::array<float, 10> *, 4> sets{nullptr, &league.Tiers_Cheat, &league.Tiers_Gridded,
                                                &league.Tiers_Fpts};
    // Zeroes all ten elements. The rows supply only Tier1 to Tier9, so element 0 of each set stays
    // 0.
    for (size_t s = 1; s <= 3; ++s)
        sets[s]->fill(0.0f);
    For_Rows(rows, 3, [&](size_t s) {
        for (size_t t = 1; t <= 9; ++t)
            (*sets[s])[t] = float(Real(rows, QStringLiteral("Tier") + QString::number(t)));
    });
    // Only element 0 of Tiers is set here, to a fixed value that comes from no row; Setup_League
    // has the tiers of the shown grid copied later, once the money formats are set.
    league.Tiers[0] = 1000000.0f;
}

void Load_Positions(Db::Database &db, LeagueClass &league)
{
    // The query has to return the rows in slot order, because the sums below depend on position: 1
    // to 10 are active, 11 is the bench and 12 the reserves.
    Db::RecordSet rows = League_Rows::Query(db, Positions_Query);
    for (size_t i = 1; i <= 12; ++i) {
        league.Roster_Position_Names[i].clear();
        league.Roster_Positions[i] = 0;
        league.Roster_Position_Budget[i] = false;
        league.Roster_Position_Totals[i] = false;
    }
    For_Rows(rows, 12, [&](size_t i) {
        league.Roster_Position_Names[i] = Text(rows, Name("POS"));
        league.Roster_Positions[i] = Int(rows, Name("Count"));
        league.Roster_Position_Budget[i] = Flag(rows, Name("Budget"));
        league.Roster_Position_Totals[i] = Flag(rows, Name("Totals"));
    });
    // Summed from zero so that a second read into the same object does not add to the first. With
    // a count of 1 in each of the ten active rows, 3 on the bench and 2 in reserve, the active
    // size is 10 and the team size 15.
    league.Active_Team = 0;
    for (size_t i = 1; i <= 10; ++i)
        league.Active_Team += league.Roster_Positions[i];
    league.Bench_Team = league.Roster_Positions[11];
    league.Reserves_Team = league.Roster_Positions[12];
    league.Roster_Size_Active = league.Active_Team;
    league.Roster_Size_Team = league.Roster_Size_Active + league.Bench_Team + league.Reserves_Team;
}

void Load_Roster_Flag_Names(Db::Database &db, Shown &shown)
{
    // Roster_Flags_Named ends as the number of the last row read, at most 3: two rows give 2. An
    // empty table leaves it at its initial value.
    Db::RecordSet roster = League_Rows::Query(db, QStringLiteral("SELECT * FROM Roster_Flags"));
    For_Rows(roster, 3, [&](size_t i) {
        shown.Roster_Flag_Names[i] = Text(roster, Name("List"));
        shown.Roster_Flags_Named = int64_t(i);
    });
}

} // namespace

QString Sas_Label(int64_t factor)
{
    // For -7 the unsigned conversion wraps around, and subtracting it from 0 wraps back to 7,
    // giving "Factor:  - 7". Negating the signed value instead would overflow for the smallest
    // int64_t.
    QString label = QStringLiteral("Factor:  ");
    if (factor != 0)
        // The magnitude unsigned: the smallest factor has no positive counterpart.
        label += (factor > 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) +
                 QString::number(factor > 0 ? quint64(factor) : 0 - quint64(factor));
    return label;
}

void Read_Fudge_Factors(Db::Database &db, std::array<int64_t, 6> &factors)
{
    // By MyIndex, not by the order of the rows: a table that lacks a row would
    // otherwise hand the next position's factor to this one.
    Db::RecordSet rows = League_Rows::Query(
        db, QStringLiteral("SELECT MyIndex, Fudge FROM Fudge_Factor WHERE MyIndex BETWEEN 1 AND 5"));
    // The rows go into a local array first, so a strict read that throws halfway leaves the
    // caller's factors whole. The 100s stand for missing rows. The query's limit of 1 to 5 keeps
    // MyIndex inside the array; if an index occurs twice, the row read last wins.
    std::array<int64_t, 6> read{0, 100, 100, 100, 100, 100};
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        read[size_t(Int(rows, Name("MyIndex")))] = Int(rows, Name("Fudge"));
    factors = read;
}

void Read_League_Tables(Db::Database &db, LeagueClass &league, Shown &shown, ValueParamClass &bcat,
                        const QStringList *columns)
{
    // Load_Settings has to run before Load_Teams, which takes the number of teams from it. A throw
    // from any reader leaves the objects partly filled, so the caller must discard them.
    Load_Defaults(db, league);
    Load_Settings(db, league, shown);
    Load_Teams(db, league);
    Load_Tiers(db, league);
    Read_Fudge_Factors(db, league.Fudge_Factor);
    Load_Positions(db, league);
    league.Number_Active_Stat_Categories = Read_Categories(db, league, bcat, columns);
    Load_Roster_Flag_Names(db, shown);
}

void Read_Player_Flag_Names(Db::Database &db, Shown &shown)
{
    Db::RecordSet players = League_Rows::Query(db, QStringLiteral("SELECT * FROM System_Flag_Names"));
    // Names past the last row keep what `shown` already held; unlike the roster flags, no count is
    // recorded.
    For_Rows(players, 10, [&](size_t i) { shown.Player_Flag_Names[i] = Text(players, Name("List")); });
}

QString Cannot_Load_Text(const QString &name, const QString &why)
{
    // The reason is a clause without its full stop, which is added here. An empty Settings table
    // thus ends the message with "cannot be loaded: the table Settings has no row."
    return QStringLiteral("The league \"") + name + QStringLiteral("\" cannot be loaded: ") + why +
           QLatin1Char('.');
}

namespace {

// A league whose settings cannot be read is named with what was wrong with it.
void Show_Refused(const QString &why)
{
    // The name comes from League_Info, where the Setup_Databases step puts it before Setup_League
    // runs.
    Messages::Show(Cannot_Load_Text(Global_Module::League_Info->League_Name, why),
                   QStringLiteral(" Cannot Load League"), Messages::Icon::Caution);
}

} // namespace

bool Setup_League(League_Controls::League_Settings *shownTo)
{
    try {
        Db::Database &db = Shared_Connection();
        LeagueClass &league = *Global_Module::League_Info;
        Shown shown;

        // Everything read first, by the readers the league file check runs
        // too; then what the rest of the program derives from it.
        const QStringList columns = db.TableColumns(Sql_Text::Season_Table(Global_Module::Current_Year));
        // Passing the season table's columns has each counted formula checked against them; a null
        // pointer would have the formulas read as plain text.
        Read_League_Tables(db, league, shown, *Value_Module::BCAT, &columns);
        Read_Player_Flag_Names(db, shown);

        Global_Module::EditorColStatWidths = Calc_Editor_Col_Widths(1, 38);
        Global_Module::EditorColPlayerWidths = Calc_Editor_Col_Widths(3, 21);
        Set_Bid_Formats();
        // The tiers of the grid shown, after the money formats they depend on.
        Copy_Tiers(league.Draft_Grid_Type);
        Global_Module::Set_Roster_Position_Length();
        Global_Module::g_League_String = Build_NBA_String();
        league.Budget = Get_League_Budget(league.Number_Teams);
        // Copied out only once everything has succeeded, so a failed setup leaves the caller's
        // record untouched.
        if (shownTo)
            *shownTo = shown;
        return true;
    } catch (const Category_Formula_Error &error) {
        // The exception's text is already the whole message, so it is not wrapped by
        // Cannot_Load_Text as the reasons below are.
        Messages::Show(error.Text, QStringLiteral(" Cannot Load League"), Messages::Icon::Caution);
    } catch (const Category_Limit_Error &error) {
        Messages::Show(Category_Limit_Text(error.Counted), QStringLiteral(" Cannot Load League"),
                       Messages::Icon::Caution);
    } catch (const League_Rows::Retype_Error &error) {
        Show_Refused(QString::fromStdString(error.what()));
    } catch (const League_Rows::Nil_Error &error) {
        Show_Refused(QString::fromStdString(error.what()));
    } catch (...) {
        // Catches what the typed handlers above do not, so a failed read gets its message here and
        // does not reach Load_League's guard, which would report it under a different heading.
        Show_Refused(QStringLiteral("its settings could not be read"));
    }
    return false;
}

Outcome Setup_LP_List()
{
    const QString where = QStringLiteral("Setup_Module.Setup_LP_List");
    return Core_Guard::Run(
        where,
        [&] {
            Db::Database &db = Shared_Connection();
            return Outcome_Of(Db::Run_In_Transaction(db, where, [&] {
                // Clears every mark, then sets those on the list. If players 5 and 9 were marked
                // and the list holds 9 and 12, then 9 and 12 end up marked. The transaction
                // matters because a failure between the two updates would otherwise leave no
                // player marked. A listed index with no player matches nothing in the join.
                return db.Execute(QStringLiteral("UPDATE Players SET LP = 0")) &&
                       db.Execute(QStringLiteral(
                           "UPDATE Players SET LP = 1 WHERE PlayerIndex IN (SELECT PlayerIndex FROM "
                           "Players INNER JOIN LP_List ON Players.PlayerIndex = LP_List.Player_Index)"));
            }));
        },
        Outcome::Failed);
}

void Unload_League()
{
    if (Variables_Module::BasketballDB && Variables_Module::BasketballDB->IsOpen()) {
        Db::Database &db = *Variables_Module::BasketballDB;
        // An open transaction is ended first, since SQLite can refuse to detach a database that a
        // transaction still uses. Its uncommitted changes are dropped.
        if (db.InTransaction())
            db.Rollback();
        db.Detach(League_Schema); // fails harmlessly when nothing is attached
    }
    // An existing object is overwritten in place, so references to it stay valid; one is created
    // only when there is none yet. Callers can therefore use League_Info and BCAT without a null
    // check after this function.
    if (Global_Module::League_Info)
        *Global_Module::League_Info = LeagueClass();
    else
        Global_Module::League_Info = std::make_unique<LeagueClass>();
    if (Value_Module::BCAT)
        *Value_Module::BCAT = ValueParamClass();
    else
        Value_Module::BCAT = std::make_unique<ValueParamClass>();
    Global_Module::g_League_String.clear();
    Global_Module::EditorColStatWidths.clear();
    Global_Module::EditorColPlayerWidths.clear();
    // What the painters showed is gone: a painter that failed on it reports its next failure.
    Handler_Guard::New_Content();
}

std::vector<League_Load_Step> League_Load_Steps()
{
    // The order is part of the design: the first step sets Path, the second derives the league's
    // name from it and connects, and the later ones work on that connection.
    return {
        {QStringLiteral("Check_League_File"),
         [](League_Load &load) {
             load.Path = League_File_Path(load.Name);
             return Check_League_File(load.Name, load.Path);
         }},
        {QStringLiteral("Setup_Databases"),
         [](League_Load &load) {
             LeagueClass &league = *Global_Module::League_Info;
             // The name as the file carries it, so that the list marks it as the one in use.
             league.League_Name = League_Name_Of_File(QFileInfo(load.Path).fileName());
             if (Succeeded(Setup_Databases(league.League_Name)))
                 return true;
             // The database error is shown only while a connection is open; without one, this step
             // fails without adding a message.
             if (Variables_Module::BasketballDB && Variables_Module::BasketballDB->IsOpen())
                 Messages::DB_Error(QStringLiteral("Setup_Module.Open_League"));
             return false;
         }},
        {QStringLiteral("Setup_LP_List"), [](League_Load &) { return Succeeded(Setup_LP_List()); }},
        {QStringLiteral("Check_Imported_Status"),
         [](League_Load &) {
             // Informs the user only; its outcome cannot stop the load.
             Check_Imported_Status();
             return true;
         }},
        {QStringLiteral("Setup_League"), [](League_Load &load) { return Setup_League(&load.Shown); }},
        // Last, so that a league refused by any step above keeps its file as it was.
        {QStringLiteral("Journal_Mode"),
         [](League_Load &) {
             // The league file is written like the player database: in WAL,
             // each commit on the disk before it counts as done.
             Db::Database &db = Shared_Connection();
             const QString mode =
                 db.Scalar(QStringLiteral("PRAGMA ") + League_Schema + QStringLiteral(".journal_mode = WAL"))
                     .toString();
             if (db.Error() || mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 ||
                 !db.Execute(QStringLiteral("PRAGMA ") + League_Schema +
                             QStringLiteral(".synchronous = FULL"))) {
                 Messages::DB_Error(QStringLiteral("Setup_Module.Open_League"));
                 return false;
             }
             return true;
         }},
    };
}

Outcome Load_League(const QString &name, const std::vector<League_Load_Step> &steps)
{
    // The old league goes first, so a failed load leaves no league in use rather than the previous
    // one.
    Unload_League();
    League_Load load;
    load.Name = name;
    // The final false is the result when an exception escapes a step, so it is handled like a step
    // that returned false.
    const bool loaded = Core_Guard::Run(
        QStringLiteral("Setup_Module.Open_League"),
        [&] {
            for (const League_Load_Step &step : steps) {
                // Stops at the first failure, since later steps rely on earlier ones. The step has
                // already dealt with its own message, so none is added here.
                if (!step.Run(load))
                    return false;
            }
            return true;
        },
        false);
    if (!loaded) {
        // Undoes what the completed steps did in memory: the attached file, the league's name and
        // any settings read before the failure.
        Unload_League();
        return Outcome::Failed;
    }
    // Set only after every step has passed, so League_Loaded stays false for anything that asks
    // during the load.
    Global_Module::League_Info->Loaded = true;
    // Paints during the load showed a league half loaded; the loaded one is new content.
    Handler_Guard::New_Content();
    Ports::Get<League_Controls>().Show_League_Settings(load.Shown);
    return Outcome::Done;
}

Outcome Open_League(const QString &name)
{
    return Load_League(name, League_Load_Steps());
}

bool League_Loaded()
{
    // League_Info is null until something creates it, so this can be asked before the first load.
    return Global_Module::League_Info && Global_Module::League_Info->Loaded;
}

} // namespace Setup_Module
