/*
 * Turns database queries into spreadsheets: a cheat sheet, a draft log, team rosters, a
 * transactions sheet, player projections and user notes. Each export does its work in a lambda
 * passed to Core_Guard::Run: it registers fonts, then the formats that refer to them by index,
 * runs its query through Select, fills the cells record by record and ends in Save_Export. A
 * failed query returns before Save_Export, so no file is written for it. Which season's tables and
 * columns are read depends on shared program state, Global_Module::Current_Year or the Season_Flag
 * setting, more than on the year argument.
 */
#include "io/spreadsheet_exports.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "data/number_pattern.h"
#include "engine/draft_module.h"
#include "engine/sql_filters.h"
#include "io/export_support.h"
#include "io/spreadsheet_book.h"

#include <QtCore/QDate>
#include <optional>

namespace Utility_Functions {

using Align = Spreadsheet_Book::Align;
using Export_Support::City_Short;
using Export_Support::League;
using Export_Support::Single_Figure;
using Export_Support::Yield;

namespace {

Spreadsheet_Book::Kind Kind_Of(bool xlsx)
{
    return xlsx ? Spreadsheet_Book::Kind::Xlsx : Spreadsheet_Book::Kind::Xls;
}

// The query of an export; "DB Error" and no record set when it fails.
std::optional<Db::RecordSet> Select(const QString &sql)
{
    Db::Database &db = *Variables_Module::BasketballDB;
    Db::RecordSet rs = db.Query(sql);
    // The error state belongs to the database object, not to the record set, so it is read
    // directly after the query, before another one can run.
    if (db.Error()) {
        Messages::Show(QStringLiteral("DB Error"));
        return std::nullopt;
    }
    return rs;
}

// The digits are glued onto table and column names, so they must be plain: 2024 turns "bstats"
// into "bstats2024" and "NBA" into "NBA2024". QString::number adds no group separators, whatever
// the locale.
QString Year_Text(int64_t year)
{
    return QString::number(year);
}

} // namespace

// Shared last step of the exports. It works out the path, saves the book and tells the user the
// result, so callers just return its outcome. A refused name and a failed save end in the same
// message box and differ in the reason shown.
Outcome Save_Export(Spreadsheet_Book &book, const QString &folder, const QString &name)
{
    // The extension is taken from the book's own kind and not from a separate flag, so it can't
    // disagree with the format that Save writes.
    const QString path = Export_File_Path(folder, name, book.Book_Kind() == Spreadsheet_Book::Kind::Xlsx);
    QString reason;
    if (path.isEmpty())
        reason =
            QStringLiteral("The name \"") + name + QStringLiteral("\" would lead outside the chosen folder.");
    else if (!Succeeded(book.Save(path)))
        reason = book.Error_Message();
    else {
        Export_Support::Report_Written(path);
        return Outcome::Done;
    }
    Messages::Show(QStringLiteral("Failed to create file.\n\n") + reason);
    return Outcome::Failed;
}

// Builds the path for an export and returns an empty string when the name is refused; Save_Export
// relies on that to tell a bad name from a failed write.
QString Export_File_Path(const QString &folder, const QString &name, bool xlsx)
{
    const QString file = name + (xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
    // The name must be a single folder entry. Part of it can come from the league's name, so a
    // league called "East/West" gives "East/West Draft Log", which is refused here because the
    // slash would point into a subfolder. Backslashes are refused on every platform, and a null
    // character because it would cut the path short in C calls.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        file == QLatin1String(".") || file == QLatin1String("..") || name.contains(QChar(0)))
        return QString();
    return Export_Support::Inside(folder, file);
}

// Lists the players under each of five positions, best value first. A position k owns two columns,
// the bid at 2k-2 and the name at 2k-1, so position 1 uses columns 0 and 1 and position 5 uses
// columns 8 and 9. The season is Current_Year; the year argument has no effect.
Outcome Export_Excel_Cheat(int64_t year, bool xlsx, bool keepers, const QString &folder)
{
    const auto work = [&] {
        Q_UNUSED(year);
        const LeagueClass &league = League();
        const QString y = Year_Text(Global_Module::Current_Year);
        Spreadsheet_Book book(Kind_Of(xlsx));
        const int sheet = book.Add_Sheet(QStringLiteral("Cheat Sheet"));
        // Size 0 and a null name leave the book's default size and face in place, so this font
        // changes the weight alone.
        const int bold = book.Add_Font({true, 0, QString()});
        const int headerName = book.Add_Format({bold, Align::Left, QString(), false});
        const int headerValue = book.Add_Format({bold, Align::Right, QString(), false});
        const int value = book.Add_Format({-1, Align::Right, league.Bid_Format_XLS, false});

        // The first filter follows WHERE directly and the later ones are appended with nothing
        // between them, so each of those has to bring its own leading AND, as the R12 one does.
        // The sort matters to the layout: rows are handed out in record order below, so Value DESC
        // is what ranks each position's list, with equal values in name order.
        const QString sql =
            QStringLiteral("SELECT PlayerIndex as MyIndex, PlayerName, NBA") + y +
            QStringLiteral(" as NBA, ") +
            QStringLiteral(
                "Status, Position, ShortPOS, Owner, Value, Inflated, IFNULL(Keeper,99) as MyKeeper ") +
            QStringLiteral("FROM (bstats") + y + QStringLiteral(" INNER JOIN (Players LEFT JOIN Rosters ") +
            QStringLiteral("ON PlayerIndex = Rosters.Player_Index) ON PlayerIndex = bstats") + y +
            QStringLiteral(
                ".StatIndex) LEFT JOIN League_Flags ON PlayerIndex = League_Flags.Player_Index WHERE ") +
            Global_Module::Filter_NBA_Team(Draft_Module::Calculate_Draft_Grid_Pool(league.Selected_Pool),
                                           Global_Module::Current_Year) +
            Draft_Module::Calculate_Draft_Grid_Status() +
            Global_Module::Filter_Keeper_Status(keepers ? 6 : 4) +
            (league.Draft_Show_12_Man ? QStringLiteral(" AND R12 = 1") : QString()) +
            QStringLiteral(" ORDER BY Value DESC, PlayerName");
        std::optional<Db::RecordSet> rs = Select(sql);
        if (!rs)
            return Outcome::Failed;

        for (int k = 1; k <= 5; ++k) {
            book.Write_Text(sheet, 0, 2 * k - 1, Global_Module::Draft_Header.at(size_t(k)), headerName);
            book.Write_Text(sheet, 0, 2 * k - 2, QStringLiteral("$"), headerValue);
            book.Set_Column_Width(sheet, 2 * k - 2, 2 * k - 2, 5);
            book.Set_Column_Width(sheet, 2 * k - 1, 2 * k - 1, 17);
            Yield();
        }
        // Holds the last row used for each position. It has six entries so that k from 1 to 5 can
        // index it directly; entry 0 stays unused.
        std::array<int, 6> counts{};
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            const QString positions = rs->Text(QStringLiteral("Position"));
            // Positions are two-character codes with one character between them, hence the step of
            // 3: "PG,SG" is read as "PG" at 0 and "SG" at 3. A player with two positions is listed
            // under both.
            for (qsizetype p = 0; p < positions.size(); p += 3) {
                const int64_t k = Global_Module::Position_Mark.Value(positions.mid(p, 2), int64_t(0));
                // Codes that don't map to one of the five columns are passed over. The test also
                // keeps the index into counts within its bounds.
                if (k < 1 || k > 5)
                    continue;
                // Counting up before use puts a position's first player on row 1, below the
                // header. The lists grow separately, so one row holds unrelated players from one
                // position to the next.
                const int row = ++counts[size_t(k)];
                // The bid goes in as text already shaped by Bid_Display_Format, not as a number.
                // Spreadsheets align text to the left by default, so the right alignment has to
                // come from the cell format.
                book.Write_Text(sheet, row, int(2 * k - 2),
                                Number_Pattern::Format_Number(rs->Double(QStringLiteral("Inflated")),
                                                              league.Bid_Display_Format),
                                value);
                book.Write_Text(sheet, row, int(2 * k - 1), rs->Text(QStringLiteral("PlayerName")));
                Yield();
            }
            Yield();
        }
        return Save_Export(book, folder, league.League_Name + QStringLiteral(" Cheat Sheet"));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Cheat"), work, Outcome::Failed);
}

// Writes one row per drafted player in draft order. As in the cheat sheet, Current_Year picks the
// team column and the year argument is not used.
Outcome Export_Excel_Draft_Log(int64_t year, bool xlsx, const QString &folder)
{
    const auto work = [&] {
        Q_UNUSED(year);
        const LeagueClass &league = League();
        const QString y = Year_Text(Global_Module::Current_Year);
        Spreadsheet_Book book(Kind_Of(xlsx));
        const int sheet = book.Add_Sheet(QStringLiteral("Draft Log"));
        const int bold = book.Add_Font({true, 0, QString()});
        const int regular = book.Add_Font({false, 11, QString()});
        const int headerLeft = book.Add_Format({bold, Align::Left, QString(), false});
        const int headerRight = book.Add_Format({bold, Align::Right, QString(), false});
        const int number = book.Add_Format({-1, Align::Right, league.Bid_Format_XLS, false});
        const int money = book.Add_Format({regular, Align::None, league.Bid_Format_XLS, false});
        const int decimal = book.Add_Format({-1, Align::Right, QStringLiteral("0.0"), false});
        const int right = book.Add_Format({regular, Align::Right, QString(), false});

        static const char *const headers[] = {"#",      "Player", "NBA",  "Position", "Owner",
                                              "Salary", "Round",  "Pick", "Inf%"};
        static const double widths[] = {5, 20, 6, 12, 11, 7, 7, 7, 7};
        // Columns 1 to 4 (player, team, position, owner) hold text and get left-aligned headers;
        // the number column and those from Salary on get right-aligned ones. The headers, the
        // widths and the column numbers in the record loop must be kept in the same order.
        for (int c = 0; c < 9; ++c) {
            book.Write_Text(sheet, 0, c, QString::fromLatin1(headers[c]),
                            c >= 1 && c <= 4 ? headerLeft : headerRight);
            book.Set_Column_Width(sheet, c, c, widths[c]);
        }

        // MyPick joins round and original pick with a dot, so round 3 and pick 10 give "3.10". It
        // is written as a text cell further down; as a number it would collapse to 3.1 and look
        // like pick 1.
        QString sql =
            QStringLiteral("SELECT PlayerIndex, PlayerName, NBA") + y + QStringLiteral(" as NBA, ") +
            QStringLiteral("Position, Owner, Salary, Round, Round || '.' || Original as MyPick, Inflation ");
        // Draft types 0 and 4 keep the records with a pick number and sort by it. The other types
        // take every roster row, sorted by Overall, and because of the left join a roster row
        // without a matching player still yields a line.
        if (league.Draft_Type == 0 || league.Draft_Type == 4)
            sql += QStringLiteral("FROM (Players INNER JOIN Rosters ON PlayerIndex = Rosters.Player_Index) "
                                  "WHERE Pick > 0 ORDER BY Pick ASC");
        else
            sql += QStringLiteral(
                "FROM (Rosters LEFT JOIN Players ON Rosters.Player_Index = Players.PlayerIndex) "
                "ORDER BY Overall");
        // A failed query ends the export like every other one: an empty log
        // would pass for a draft without picks.
        std::optional<Db::RecordSet> rs = Select(sql);
        if (!rs)
            return Outcome::Failed;

        int row = 0;
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            ++row;
            // The number is the line's place in this listing, not the stored pick, so gaps in the
            // pick numbers don't show here.
            book.Write_Text(sheet, row, 0, QString::number(row), number);
            book.Write_Text(sheet, row, 1, rs->Text(QStringLiteral("PlayerName")));
            book.Write_Text(sheet, row, 2, City_Short(rs->Int(QStringLiteral("NBA"))));
            book.Write_Text(sheet, row, 3, rs->Text(QStringLiteral("Position")));
            book.Write_Text(sheet, row, 4, Export_Support::Team_Short(rs->Int(QStringLiteral("Owner"))));
            book.Write_Number(sheet, row, 5, Single_Figure(rs->Double(QStringLiteral("Salary"))), money);
            book.Write_Number(sheet, row, 6, double(rs->Int(QStringLiteral("Round"))), right);
            book.Write_Text(sheet, row, 7, rs->Text(QStringLiteral("MyPick")), right);
            book.Write_Number(sheet, row, 8, Single_Figure(rs->Double(QStringLiteral("Inflation"))), decimal);
            Yield();
        }
        return Save_Export(book, folder, league.League_Name + QStringLiteral(" Draft Log"));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Draft_Log"), work, Outcome::Failed);
}

// Lays the rosters out as a grid with one row per roster slot and three columns per team. Column 0
// names the slot, and team t has its salary in 3t-2, its contract label in 3t-1 and the player in
// 3t: team 1 uses columns 1 to 3, team 2 columns 4 to 6.
Outcome Export_Excel_Rosters(int64_t year, bool xlsx, const QString &folder)
{
    const auto work = [&] {
        Q_UNUSED(year);
        const LeagueClass &league = League();
        Spreadsheet_Book book(Kind_Of(xlsx));
        const int sheet = book.Add_Sheet(QStringLiteral("Rosters"));
        const int bold = book.Add_Font({true, 10, QString()});
        const int regular = book.Add_Font({false, 10, QString()});
        const int headerLeft = book.Add_Format({bold, Align::Left, QString(), false});
        const int headerRight = book.Add_Format({bold, Align::Right, QString(), false});
        const int headerCentre = book.Add_Format({bold, Align::Centre, QString(), false});
        const int money = book.Add_Format({regular, Align::None, league.Bid_Format_XLS, false});
        const int plain = book.Add_Format({regular, Align::None, QString(), false});
        const int centre = book.Add_Format({regular, Align::Centre, QString(), false});

        // No sort order is needed, because each record finds its own cell from Slot and Owner and
        // not from its turn in the result.
        std::optional<Db::RecordSet> rs = Select(QStringLiteral(
            "SELECT PlayerName, Owner, Salary, Slot, Keeper, Contract FROM Players INNER JOIN Rosters "
            "ON PlayerIndex = Rosters.Player_Index"));
        if (!rs)
            return Outcome::Failed;

        book.Write_Text(sheet, 0, 0, QStringLiteral("POS"), headerCentre);
        book.Set_Column_Width(sheet, 0, 0, 4);
        for (int t = 1; t <= int(league.Number_Teams); ++t) {
            book.Write_Text(sheet, 0, 3 * t - 2, QStringLiteral("$"), headerRight);
            book.Write_Text(sheet, 0, 3 * t - 1, QStringLiteral("Cnt"), headerCentre);
            book.Write_Text(sheet, 0, 3 * t, Export_Support::Team_Short(t), headerLeft);
            // One call covers both narrow columns, since the width applies from the first column
            // through the last.
            book.Set_Column_Width(sheet, 3 * t - 2, 3 * t - 1, 4);
            book.Set_Column_Width(sheet, 3 * t, 3 * t, 16);
            Yield();
        }
        int row = 0;
        for (size_t i = 1; i <= 12; ++i) {
            // A position's name is repeated once for each slot it has. With counts of 1 and 2 for
            // the first two positions, the first name fills row 1 and the second rows 2 and 3; a
            // count of 0 adds no row.
            for (int64_t n = 0; n < league.Roster_Positions[i]; ++n) {
                book.Write_Text(sheet, ++row, 0, league.Roster_Position_Names[i], headerCentre);
                Yield();
            }
            Yield();
        }
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            // Slot numbers run 6 ahead of the sheet rows: slot 7 lands on row 1, the first below
            // the header. A slot under 6 gives a negative row, and the book drops those writes, so
            // such a player does not appear.
            const int r = int(rs->Int(QStringLiteral("Slot"))) - 6;
            // This is the column of the player's name, matching the headers written above. Owner 2
            // gives 6, so the salary goes to column 4 and the contract label to column 5.
            const int c = 3 * int(rs->Int(QStringLiteral("Owner")));
            book.Write_Number(sheet, r, c - 2, Single_Figure(rs->Double(QStringLiteral("Salary"))), money);
            book.Write_Text(sheet, r, c - 1,
                            Export_Support::Contract_Label(rs->Int(QStringLiteral("Contract"))), centre);
            book.Write_Text(sheet, r, c, rs->Text(QStringLiteral("PlayerName")), plain);
            Yield();
        }
        return Save_Export(book, folder, league.League_Name + QStringLiteral(" Rosters"));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Rosters"), work, Outcome::Failed);
}

// Writes the players in a fixed eight-column layout that the import can read back. The first data
// row is a filler record and the real players follow it. The year argument is not used.
Outcome Export_Excel_Transactions(int64_t year, bool xlsx, const QString &folder)
{
    const auto work = [&] {
        Q_UNUSED(year);
        // The date becomes part of the file name, so it is written with dashes; Export_File_Path
        // would refuse a name with slashes.
        const QString dateText = QDate::currentDate().toString(QStringLiteral("MM-dd-yy"));
        Spreadsheet_Book book(Kind_Of(xlsx));
        const int sheet = book.Add_Sheet(QStringLiteral("Sheet1"));
        const int font = book.Add_Font({false, 11, QStringLiteral("Calibri")});
        const int headerLeft = book.Add_Format({font, Align::Left, QString(), false});
        const int headerRight = book.Add_Format({font, Align::Right, QString(), false});
        const int plain = book.Add_Format({font, Align::None, QString(), false});

        std::optional<Db::RecordSet> rs =
            Select(QStringLiteral("SELECT PlayerName, NBA") + Year_Text(Global_Module::Current_Year) +
                   QStringLiteral(" As NBA, Status, NBA_ID, R12, ADP, Expert, News FROM Players "
                                  "ORDER BY PlayerName ASC"));
        if (!rs)
            return Outcome::Failed;

        static const char *const headers[] = {"Player", "NBA", "Status", "NBA_ID",
                                              "Expert", "R15", "ADP",    "News"};
        static const double widths[] = {20, 6, 7, 8, 20, 8, 8, 20};
        // Headers and widths are matched by position with the column numbers in writeRow, so a
        // column that moves has to move in all three places.
        for (int c = 0; c < 8; ++c) {
            book.Set_Column_Width(sheet, c, c, widths[c]);
            book.Write_Text(sheet, 0, c, QString::fromLatin1(headers[c]),
                            c == 0 || c == 4 || c == 7 ? headerLeft : headerRight);
        }
        book.Set_Row_Height(sheet, 0, 13.5);
        // The filler row and the player rows share this lambda, which keeps their columns, formats
        // and row height the same. The team goes out as its number here, whereas the draft log and
        // the notes write a short city name.
        auto writeRow = [&](int row, const QString &name, double nba, double status, const QString &expert,
                            double r12, double adp, const QString &news) {
            book.Write_Text(sheet, row, 0, name, plain);
            book.Write_Number(sheet, row, 1, nba, plain);
            book.Write_Number(sheet, row, 2, status, plain);
            // Below 0 the import matches by name and team and keeps the stored identifier.
            book.Write_Number(sheet, row, 3, -99, plain);
            book.Write_Text(sheet, row, 4, expert, plain);
            book.Write_Number(sheet, row, 5, r12, plain);
            book.Write_Number(sheet, row, 6, adp, plain);
            book.Write_Text(sheet, row, 7, news, plain);
            book.Set_Row_Height(sheet, row, 13.5);
        };
        // Row 1 holds a made-up player whose Expert text is 300 characters long and whose News
        // text is 69. Code that reads the sheet has to expect it ahead of the real records.
        writeRow(1, QStringLiteral("Dummy,Player"), 31, 0, QString(300, QLatin1Char('A')), 0, 0,
                 QString(69, QLatin1Char('A')));
        // Starts at 1 because the filler holds that row; the first player is written to row 2.
        int row = 1;
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            writeRow(++row, rs->Text(QStringLiteral("PlayerName")), double(rs->Int(QStringLiteral("NBA"))),
                     double(rs->Int(QStringLiteral("Status"))), rs->Text(QStringLiteral("Expert")),
                     double(rs->Int(QStringLiteral("R12"))), rs->Double(QStringLiteral("ADP")),
                     rs->Text(QStringLiteral("News")));
            Yield();
        }
        return Save_Export(book, folder, dateText + QStringLiteral(" Transactions"));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Transactions"), work,
                           Outcome::Failed);
}

// Exports the projections for the players that match the filters currently set in the program. The
// season of the tables and of the team column comes from Season_Flag, while the year argument goes
// to the team filter alone.
Outcome Export_Excel_Players(int64_t year, bool xlsx, bool keepers, const QString &folder)
{
    const auto work = [&] {
        const LeagueClass &league = League();
        const ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
        const QString s = Year_Text(settings.Season_Flag);
        Spreadsheet_Book book(Kind_Of(xlsx));
        const int sheet = book.Add_Sheet(QStringLiteral("Players"));
        const int regular = book.Add_Font({false, 11, QStringLiteral("Calibri")});
        const int bold = book.Add_Font({true, 11, QStringLiteral("Calibri")});
        const int headerLeft = book.Add_Format({bold, Align::Left, QString(), false});
        const int headerCentre = book.Add_Format({bold, Align::Centre, QString(), false});
        const int headerRight = book.Add_Format({bold, Align::Right, QString(), false});
        const int left = book.Add_Format({regular, Align::Left, QString(), false});
        const int centre = book.Add_Format({regular, Align::Centre, QString(), false});
        const int right = book.Add_Format({regular, Align::Right, QString(), false});
        // This format shows one decimal, so 7 appears as 7.0; the cell still holds a number and
        // can be used in formulas.
        const int decimal = book.Add_Format({regular, Align::Right, QStringLiteral("0.0"), false});
        const int money = book.Add_Format({regular, Align::None, league.Bid_Format_XLS, false});

        // The parentheses keep the position filter together, since an OR inside it would otherwise
        // take in the AND conditions that follow. The AND before the NBA team filter is spelled
        // out here, while the other filters are appended without one and must supply their own.
        const QString where =
            QStringLiteral("(") + Global_Module::Filter_Get_Position(Global_Module::Position_Flag) +
            QStringLiteral(")") + Global_Module::Filter_Fantasy_Team(settings.Owner_Flag) +
            Global_Module::Filter_FGA_Minimum(1) + Global_Module::Filter_Roster_Status(settings.Status_Flag) +
            QStringLiteral(" AND ") + Global_Module::Filter_NBA_Team(settings.NBA_Flag, year) +
            Global_Module::Filter_Keeper_Status(keepers ? 6 : 4);
        // The sort by Value sets the order of the rows and so also the rank shown in the first
        // column. The team column keeps its season name, such as "NBA2024", because it has no
        // alias here, unlike in the other exports.
        const QString sql =
            QStringLiteral("SELECT PlayerIndex, PlayerName, NBA") + s +
            QStringLiteral(", age, position, status, ") +
            QStringLiteral("GP, MPG, FGA, FGP, FTA, FTP, TPA, TPP, REB, DRB, ORB, RPG, PTS, PPG, ") +
            QStringLiteral("AST, STL, BLK, TRN, PF, APG, SPG, BPG, TPG, FPG, ") +
            QStringLiteral("Value, Inflated, Points, Rank, IFNULL(Keeper,99) AS MyKeeper ") +
            QStringLiteral("FROM (bstats") + s +
            QStringLiteral(" INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) ") +
            QStringLiteral("ON bstats") + s + QStringLiteral(".StatIndex = PlayerIndex) WHERE (") + where +
            QStringLiteral(") ORDER BY Value DESC");
        std::optional<Db::RecordSet> rs = Select(sql);
        if (!rs)
            return Outcome::Failed;

        // Says how a column gets its value from a record; the switch in the record loop has one
        // case for each. A new kind needs a case there too, or its cells stay unwritten.
        enum Kind { Rank, Text, Team, Whole, Status, Real };
        struct Column {
            const char *header;
            // Not used for the Rank and Team kinds: the rank comes from the row counter, and the
            // team field's name depends on the season.
            const char *field;
            Kind kind;
            int format;
            int headerFormat;
            double width;
        };
        // The table order is the column order in the sheet. Headers, widths, lookups and the
        // record loop all run from it, so adding a column takes one line here, plus its field in
        // the SELECT list if the query does not fetch it yet.
        const Column columns[] = {
            {"Rnk", "", Rank, right, headerRight, 7},
            {"Players", "PlayerName", Text, left, headerLeft, 20},
            {"NBA", "", Team, centre, headerCentre, 7},
            {"Position", "position", Text, left, headerLeft, 10},
            {"Age", "AGE", Whole, centre, headerCentre, 7},
            {"Status", "Status", Status, centre, headerCentre, 8},
            {"GP", "GP", Whole, right, headerRight, 6},
            {"MPG", "MPG", Real, decimal, headerRight, 6},
            {"FPTS", "Points", Real, money, headerRight, 8},
            {"Val$", "Value", Real, money, headerRight, 8},
            {"Inf$", "Inflated", Real, money, headerRight, 8},
            {"FGA", "FGA", Whole, right, headerRight, 7},
            {"FG%", "FGP", Real, decimal, headerRight, 7},
            {"FTA", "FTA", Whole, right, headerRight, 7},
            {"FT%", "FTP", Real, decimal, headerRight, 7},
            {"3PA", "TPA", Whole, right, headerRight, 7},
            {"3P%", "TPP", Real, decimal, headerRight, 7},
            {"PTS", "PTS", Whole, right, headerRight, 7},
            {"PPG", "PPG", Real, decimal, headerRight, 7},
            {"REB", "REB", Whole, right, headerRight, 7},
            {"DRB", "DRB", Whole, right, headerRight, 7},
            {"ORB", "ORB", Whole, right, headerRight, 7},
            {"RPG", "RPG", Real, decimal, headerRight, 7},
            {"AST", "AST", Whole, right, headerRight, 7},
            {"APG", "APG", Real, decimal, headerRight, 7},
            {"STL", "STL", Whole, right, headerRight, 7},
            {"SPG", "SPG", Real, decimal, headerRight, 7},
            {"BLK", "BLK", Whole, right, headerRight, 7},
            {"BPG", "BPG", Real, decimal, headerRight, 7},
            {"TRN", "TRN", Whole, right, headerRight, 7},
            {"TPG", "TPG", Real, decimal, headerRight, 7},
            {"PF", "PF", Whole, right, headerRight, 7},
            {"FPG", "FPG", Real, decimal, headerRight, 7},
        };
        // Taken from the table at compile time, so the loops and the index array grow with it.
        constexpr int count = int(std::size(columns));
        for (int c = 0; c < count; ++c)
            book.Write_Text(sheet, 0, c, QString::fromLatin1(columns[c].header), columns[c].headerFormat);
        for (int c = 0; c < count; ++c)
            book.Set_Column_Width(sheet, c, c, columns[c].width);

        // Columns are found once; the records are read by position.
        std::array<int, count> at{};
        const QString teamField = QStringLiteral("NBA") + s;
        // The Rank column gets a lookup as well, but its case below doesn't read the result.
        for (int c = 0; c < count; ++c)
            at[size_t(c)] =
                rs->ColumnIndex(columns[c].kind == Team ? teamField : QString::fromLatin1(columns[c].field));
        int row = 0;
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            ++row;
            for (int c = 0; c < count; ++c) {
                const Column &col = columns[c];
                const int i = at[size_t(c)];
                switch (col.kind) {
                case Rank:
                    // Writes the place in this filtered list, not the Rank field that the query
                    // also fetches. The best value shown is 1, even when the filters leave out
                    // better players.
                    book.Write_Number(sheet, row, c, row, col.format);
                    break;
                case Text:
                    book.Write_Text(sheet, row, c, rs->Text(i), col.format);
                    break;
                case Team:
                    book.Write_Text(sheet, row, c, City_Short(rs->Int(i)), col.format);
                    break;
                case Whole:
                    book.Write_Number(sheet, row, c, double(rs->Int(i)), col.format);
                    break;
                case Status:
                    book.Write_Text(sheet, row, c, Export_Support::Status_Text(rs->Int(i)), col.format);
                    break;
                case Real:
                    book.Write_Number(sheet, row, c, Single_Figure(rs->Double(i)), col.format);
                    break;
                }
            }
            Yield();
        }
        return Save_Export(book, folder, league.League_Name + QStringLiteral(" Projections"));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Players"), work, Outcome::Failed);
}

// Lists the players by name with their identifier, team and user notes. The year argument is not
// used; Current_Year picks the team column.
Outcome Export_Excel_Notes(int64_t year, bool xlsx, const QString &folder)
{
    const auto work = [&] {
        Q_UNUSED(year);
        Spreadsheet_Book book(Kind_Of(xlsx));
        const int sheet = book.Add_Sheet(QStringLiteral("Transactions"));
        const int bold = book.Add_Font({true, 0, QString()});
        const int headerLeft = book.Add_Format({bold, Align::Left, QString(), false});
        const int headerRight = book.Add_Format({bold, Align::Right, QString(), false});
        const int headerCentre = book.Add_Format({bold, Align::Centre, QString(), false});
        const int small = book.Add_Font({false, 9, QStringLiteral("Arial")});
        const int body = book.Add_Format({small, Align::None, QString(), false});
        const int bodyCentre = book.Add_Format({small, Align::Centre, QString(), false});

        std::optional<Db::RecordSet> rs =
            Select(QStringLiteral("SELECT PlayerName, NBA") + Year_Text(Global_Module::Current_Year) +
                   QStringLiteral(" AS NBA, NBA_ID, Notes FROM Players ORDER BY PlayerName ASC"));
        if (!rs)
            return Outcome::Failed;

        book.Write_Text(sheet, 0, 0, QStringLiteral("NBA_ID"), headerRight);
        book.Write_Text(sheet, 0, 1, QStringLiteral("Player"), headerLeft);
        book.Write_Text(sheet, 0, 2, QStringLiteral("NBA"), headerCentre);
        book.Write_Text(sheet, 0, 3, QStringLiteral("User Notes"), headerLeft);
        static const double widths[] = {8, 20, 7, 70};
        for (int c = 0; c < 4; ++c)
            book.Set_Column_Width(sheet, c, c, widths[c]);
        int row = 0;
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            ++row;
            book.Write_Number(sheet, row, 0, double(rs->Int(QStringLiteral("NBA_ID"))), body);
            book.Write_Text(sheet, row, 1, rs->Text(QStringLiteral("PlayerName")), body);
            book.Write_Text(sheet, row, 2, City_Short(rs->Int(QStringLiteral("NBA"))), bodyCentre);
            book.Write_Text(sheet, row, 3, rs->Text(QStringLiteral("Notes")), body);
            // Row 0 keeps its default height; each player row is set to 12 points, room for one
            // line of the 9-point body font.
            book.Set_Row_Height(sheet, row, 12);
            Yield();
        }
        // The name carries neither league nor date, so a later export to the same folder in the
        // same format replaces the earlier file.
        return Save_Export(book, folder, QStringLiteral("User_Notes"));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Notes"), work, Outcome::Failed);
}

} // namespace Utility_Functions
