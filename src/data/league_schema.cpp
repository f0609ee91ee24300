/*
 * Holds the table layout of a league file as data and creates a new file from it. Build_Tables
 * describes each table with small column helpers, League_Tables keeps the one list, and
 * Create_Table_Statement turns an entry into SQL. Create_League_Database opens the file and runs
 * these statements in list order within one transaction. A change of layout therefore belongs in
 * Build_Tables, but SQL elsewhere spells table and column names as text and has to follow.
 */
#include "data/league_schema.h"
#include "app/outcome.h"

#include "app/message_service.h"

namespace Setup_Module {

namespace {

// The default stays empty because the first column of a table gets no Default clause. The helper
// must therefore be used for the first column only: in a later place the statement would read
// "Default  Not Null" and be invalid.
League_Column Key(const char *name)
{
    return {QString::fromLatin1(name), QStringLiteral("Integer"), QString()};
}
League_Column Int(const char *name, int value)
{
    return {QString::fromLatin1(name), QStringLiteral("Integer"), QString::number(value)};
}
League_Column Real(const char *name, const char *value)
{
    return {QString::fromLatin1(name), QStringLiteral("Real"), QString::fromLatin1(value)};
}
// The default goes into the statement exactly as given, so a text literal has to bring its own
// quotes. The two single quotes used here by default stand for the empty text.
League_Column Text(const char *name, const char *value = "''")
{
    return {QString::fromLatin1(name), QStringLiteral("Text"), QString::fromLatin1(value)};
}

// Numbered columns such as Col0..Col44 or Tier1..Tier9.
void Add_Numbered(std::vector<League_Column> &columns, const char *prefix, int first, int last,
                  const League_Column &like)
{
    // Both ends are included, so 0 to 44 adds 45 columns. Only Type and Default are taken from the
    // sample column, which is why callers give it an empty name.
    for (int i = first; i <= last; ++i)
        columns.push_back({QString::fromLatin1(prefix) + QString::number(i), like.Type, like.Default});
}

std::vector<League_Table> Build_Tables()
{
    // The order of the entries is the order of creation, and within an entry the first column
    // becomes the primary key by its place alone. A new column must therefore never be put in
    // front of the key.
    std::vector<League_Table> tables;

    // The team routines write Number_Teams and Target_Team here with an UPDATE that has no WHERE,
    // so it reaches every row of the table.
    tables.push_back({QStringLiteral("Settings"),
                      {Key("MyRowID"),
                       Int("Year", 10),
                       Int("Number_Teams", 1),
                       Int("Use_XPOS1", 1),
                       Int("Use_XPOS2", 1),
                       Int("Use_XPOS3", 1),
                       Int("Use_XPOS4", 1),
                       Int("Use_IPOS", 1),
                       Int("Roster_Show_NBA", 0),
                       Int("Roster_Salary_Option", 0),
                       Int("Roster_Grid_Spacing", 1),
                       Int("Roster_Show_DL_Flags", 1),
                       Int("Roster_Show_AAA_Flags", 1),
                       Int("Roster_Show_Positions", 0),
                       Int("Picks_Grid_Spacing", 1),
                       Int("Inflation_Method", 0),
                       Int("Inflation_Lock_Rate", 0),
                       Int("Position_Scarcity_Flag", 1),
                       Int("Target_Team", 1),
                       Int("Bid_Display_Dollars_Flag", 1),
                       Int("Bid_Display_Cents_Flag", 0),
                       Int("Bid_Increment_Flag", 0),
                       Int("Bid_Minimum_Flag", 0),
                       Int("Bid_Increment_Round", 0),
                       Int("Salary_Window", 1),
                       Int("Draft_Allow_Keyboard", 0),
                       Int("Draft_Show_FA", 1),
                       Int("Draft_Show_DL", 1),
                       Int("Draft_Show_AAA", 1),
                       Int("Draft_Show_DL_Flags", 1),
                       Int("Draft_Show_AAA_Flags", 1),
                       Int("Draft_Display_Flag", 1),
                       Int("Draft_Log_Toggle", 1),
                       Int("Draft_Show_Out_NBA", 0),
                       Int("Draft_Show_12_Man", 0),
                       Int("Draft_Show_Toppers", 0),
                       Int("Draft_Show_Forecaster", 0),
                       Int("Draft_Show_NBA", 0),
                       Int("Draft_Show_Mult_Pos", 1),
                       Int("Draft_Show_Actual_Categories", 0),
                       Int("Draft_Show_Tiers", 0),
                       Int("Draft_Show_Lines", 1),
                       Int("Draft_Show_Draft_Line", 1),
                       Int("Draft_Show_Drafted", 0),
                       Int("Draft_Show_Flag_Hotkeys", 1),
                       Int("Draft_Highlight_Owned", 0),
                       Int("Draft_Show_Owned_Salary", 0),
                       Int("Draft_After_Pick", 0),
                       Int("Draft_Dock_Display", 0),
                       Int("Draft_Goals_Horz", 0),
                       Int("Draft_Needs_Total", 0),
                       Int("Draft_Alpha_Sort", 0),
                       Int("Draft_Increment_Line", 10),
                       Int("Valuation_Method", 0),
                       Int("Draft_Type", 0),
                       Int("Trade1", 0),
                       Int("Trade2", 0),
                       Int("SAS_Factor", 0),
                       Int("Extra_Integer_1", 0),
                       Int("Extra_Integer_2", 0),
                       Real("Extra_Real_1", "0.0"),
                       Real("Extra_Real_2", "0.0"),
                       Text("Extra_Text_1"),
                       Text("Extra_Text_2"),
                       Int("Budget_Position", 0),
                       Real("Reserves_Budget", "0.0")}});

    tables.push_back(
        {QStringLiteral("Stat_Categories"),
         {Key("CatIndex"), Int("Use", 1), Int("Display", 0), Text("Name"), Real("Weight", "1.0"),
          Real("ZFactor", "1.0"), Real("Scoring", "1.0"), Int("Type", 1), Int("Direction", 1), Text("Numer"),
          Text("Denom"), Real("Target", "1.0"), Text("Format"), Real("SGP_Denom", "1.0"),
          Real("SGP_Total", "1.0"), Real("SGP_Mean", "1.0"), Text("Description")}});

    tables.push_back(
        {QStringLiteral("Defaults"),
         {Key("MyIndex"), Text("Phase"), Int("Status", 1), Real("Salary", "0.0"), Int("Contract", 1)}});

    tables.push_back({QStringLiteral("Roster_Flags"), {Key("MyIndex"), Text("List")}});

    League_Table widths{QStringLiteral("ColumnWidths"), {Key("MyIndex"), Text("Grid")}};
    // The numbered columns follow MyIndex and Grid, so the table ends up with 47 columns.
    Add_Numbered(widths.Columns, "Col", 0, 44, Int("", 0));
    tables.push_back(widths);

    tables.push_back({QStringLiteral("NBA_Teams"), {Key("NBA_Index"), Int("NBA_Use", 0)}});

    tables.push_back(
        {QStringLiteral("Positions"),
         {Key("MyIndex"), Text("POS"), Int("Count", 1), Int("Budget", 1), Int("Totals", 1), Text("Title")}});

    tables.push_back({QStringLiteral("Fudge_Factor"), {Key("MyIndex"), Int("Fudge", 100)}});

    League_Table tiers{QStringLiteral("Tiers"), {Key("TierIndex")}};
    // With the key this makes ten columns, each tier a Real that starts at 0.0.
    Add_Numbered(tiers.Columns, "Tier", 1, 9, Real("", "0.0"));
    tables.push_back(tiers);

    // Add_Draft_Picks_Team fills only Overall, Original, Round, Owner and Owner_Trade and leaves
    // the rest to the database. Columns such as Player_Index and Salary are Not Null, so that
    // insert works only because they have defaults here. A column added without a usable default
    // would break it.
    tables.push_back(
        {QStringLiteral("Rosters"),
         {Key("MyRowID"), Int("Player_Index", 0), Int("Slot", 0), Int("Keeper", 0), Int("Contract", 0),
          Int("Overall", 0), Int("Original", 0), Int("Round", 0), Int("Owner", 0), Int("Owner_Trade", 0),
          Int("Pick", 0), Real("Salary", "0.0"), Real("ActualValue", "0.0"), Real("Inflation", "0.0"),
          Int("Flag", 0), Int("Skip", 0)}});

    League_Table budget{QStringLiteral("Budget"), {Key("MyRowID"), Int("Slot", 1), Real("Bid", "0.0")}};
    // Buy1 to Buy9 come after the key, Slot and Bid, twelve columns in all.
    Add_Numbered(budget.Columns, "Buy", 1, 9, Int("", 0));
    tables.push_back(budget);

    // MyIndex is the team number itself: Add_Team_Rotis_Table sets it explicitly, and deleting a
    // team shifts the numbers above it down by one.
    tables.push_back(
        {QStringLiteral("Rotis_Teams"),
         {Key("MyIndex"), Text("NickName"), Text("OwnerName"), Text("ShortName"), Real("Budget", "0.0")}});

    tables.push_back({QStringLiteral("Contracts"), {Key("MyIndex"), Text("Contract"), Text("Notes", "11")}});

    tables.push_back(
        {QStringLiteral("Trade_Eval"),
         {Key("MyRowID"), Int("PlayerIndex", 0), Int("Position", 0), Int("Team", 0), Int("DestTeam", 0)}});

    tables.push_back({QStringLiteral("User_Flag_Names"), {Key("MyRowID"), Int("MyIndex", 0), Text("List")}});

    tables.push_back(
        {QStringLiteral("League_Flags"), {Key("MyRowID"), Int("Player_Index", 0), Text("League_Flags")}});

    tables.push_back({QStringLiteral("LP_List"), {Key("MyRowID"), Int("Player_Index", 0)}});

    return tables;
}

} // namespace

const std::vector<League_Table> &League_Tables()
{
    // The list is built at the first call and lives until the program ends, so references to it
    // and its entries stay valid. Initialization of a local static runs once even when several
    // threads arrive together.
    static const std::vector<League_Table> tables = Build_Tables();
    return tables;
}

QStringList League_Table_Names()
{
    // The names come out in creation order, because they are taken from the same list.
    QStringList names;
    for (const League_Table &table : League_Tables())
        names << table.Name;
    return names;
}

// Names, types and defaults are joined without quoting or escaping, so they must already be valid
// SQL. Fudge_Factor, for example, becomes "Create Table Fudge_Factor (MyIndex Integer Not Null
// Primary Key, Fudge Integer Default 100 Not Null)".
QString Create_Table_Statement(const League_Table &table)
{
    QStringList definitions;
    for (size_t i = 0; i < table.Columns.size(); ++i) {
        const League_Column &column = table.Columns[i];
        // Position decides which column is the key. Its Type and Default fields are not consulted,
        // the Integer type being written out here.
        if (i == 0)
            definitions << column.Name + QStringLiteral(" Integer Not Null Primary Key");
        else
            definitions << column.Name + QLatin1Char(' ') + column.Type + QStringLiteral(" Default ") +
                               column.Default + QStringLiteral(" Not Null");
    }
    return QStringLiteral("Create Table ") + table.Name + QStringLiteral(" (") +
           definitions.join(QStringLiteral(", ")) + QLatin1Char(')');
}

Outcome Create_League_Database(const QString &name, Db::Database &database, const QString &path)
{
    Q_UNUSED(name);
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Create_League_Database"),
        [&] {
            // Opening comes before the transaction and outside its error report, so a path that
            // cannot be opened ends here without a message.
            if (!database.Open(path, Db::Database::Mode::ReadWriteCreate))
                return Outcome::Failed;
            // Every statement runs even after a failure, so that the one message
            // names the first fault while the file is checked as a whole.
            bool failed = false;
            int firstCode = 0;
            QString firstMessage;
            // The value the inner function returns decides the fate of all tables together: false
            // after any failed statement, so no partly built layout is committed.
            const bool created = Db::In_Transaction(database, [&] {
                for (const League_Table &table : League_Tables()) {
                    // Execute stands left of the && so that it runs for each table even after a
                    // failure. With the operands swapped, the first fault would stop all later
                    // statements from running.
                    if (!database.Execute(Create_Table_Statement(table)) && !failed) {
                        failed = true;
                        // Code and message are copied at once, since the statements that still
                        // follow use the same connection and could replace them.
                        firstCode = database.ErrorCode();
                        firstMessage = database.ErrorMessage();
                    }
                }
                return !failed;
            });
            // The message waits until the transaction has ended, so the file is not held in an
            // open transaction while the user reads it.
            if (failed)
                Messages::Show(QStringLiteral("Database Error: ") + QString::number(firstCode) +
                               QStringLiteral("\n\n") + firstMessage);
            return Outcome_Of(created);
        },
        Outcome::Failed);
}

} // namespace Setup_Module
