/*
 * Builds two fixed-width text reports from the league database: players ranked by value for five
 * positions, and a roster block for each team. Both work inside Core_Guard::Run: they open a
 * Report_File, query, pad each field to its column, write line by line, and close the file before
 * announcing it. The columns exist only as an agreement between the heading strings and the widths
 * given to the padding functions, so a heading and its widths have to change together. Failed
 * writes leave Report_File as std::runtime_error.
 */
#include "io/text_reports.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/number_pattern.h"
#include "engine/sql_filters.h"
#include "io/export_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <stdexcept>

namespace Utility_Functions {

namespace {

// The blanks are the missing width, held between 0 and `most`. A 12-character text in width 20
// gets 8 blanks; one of 23 characters gets none and comes back whole, pushing the rest of its line
// to the right.
QString Pad(const QString &text, int64_t width, bool textFirst, int64_t most)
{
    const int64_t blanks = std::min<int64_t>(std::max<int64_t>(width - text.size(), 0), most);
    const QString fill(qsizetype(blanks), QLatin1Char(' '));
    return textFirst ? text + fill : fill + text;
}

// The roster report fills a field with at most 20 blanks.
QString Field_Left(const QString &text, int64_t width)
{
    return Pad(text, width, true, 20);
}

// Puts the blanks first, so that numbers line up at their right edge.
QString Field_Right(const QString &text, int64_t width)
{
    return Pad(text, width, false, 20);
}

// The roster report's name column (player names, and the team's short name
// over them) holds the longest names of the factory player database, 25
// characters, and a blank. Short names are filled out to the whole column, so
// that the columns after them line up; a longer name typed in by a user still
// keeps one blank before the team.
constexpr int64_t Roster_Name_Width = 26;
// Calls Pad directly because the 20-blank cap of Field_Left would leave an empty or very short
// name short of the column. A 10-character name gets 15 blanks and the closing one, 26 in all; a
// 30-character name takes 31.
QString Name_Field(const QString &name)
{
    return Pad(name, Roster_Name_Width - 1, true, Roster_Name_Width) + QLatin1Char(' ');
}
// Must stay above the rule length, which is computed from its size during static initialisation: 4
// + 26 + 39 = 69. In a row, the salary field ends under the last character of SAL$ (4 + 7 = 11),
// and the positions start under POSITIONS (4 + 7 + 4 + 7 + 8 = 30 characters in).
const QString Roster_Heading_Columns = QStringLiteral("NBA    SAL$   CONT   STATUS   POSITIONS");
// The rules are as long as the heading.
const qsizetype Roster_Rule_Length = 4 + Roster_Name_Width + Roster_Heading_Columns.size();

// Owns the output file for the length of one report. Opening, writing and flushing all throw on
// failure, so the report code needs no check after each line.
class Report_File {
public:
    explicit Report_File(const QString &path) : file_(path)
    {
        // An existing file is emptied at this point, before any query has run.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("report file");
    }
    void Line(const QString &text = QString()) { WriteUTF8(&file_, text + QLatin1Char('\n')); }
    void Put(const QString &text) { WriteUTF8(&file_, text); }
    // The notice of the file written follows only once the last bytes are out.
    void Close()
    {
        // QFile buffers writes, so a full disk may show only now. close() returns nothing, which
        // is why the flush is checked separately.
        if (!file_.flush())
            throw std::runtime_error("report file");
        file_.close();
    }

private:
    QFile file_;
};

} // namespace

QString Pad_String_Left(const QString &text, int64_t width)
{
    return Pad(text, width, true, 40);
}

QString Pad_String_Right(const QString &text, int64_t width)
{
    return Pad(text, width, false, 40);
}

void WriteUTF8(QIODevice *stream, const QString &text)
{
    if (!stream)
        throw std::runtime_error("no stream");
    const QByteArray bytes = text.toUtf8();
    // Compares bytes, not characters, as UTF-8 may need several bytes for one character. A partial
    // write counts as a failure just like the -1 of an error.
    if (stream->write(bytes) != bytes.size())
        throw std::runtime_error("write failed");
}

Outcome Text_Report_Cheat_Sheet(int64_t year)
{
    // The desktop folder is looked up inside the guarded work, so a failure there is handled like
    // one in the report itself.
    const auto work = [&] {
        return Text_Report_Cheat_Sheet(
            year, QDir(Export_Support::Desktop_Folder()).filePath(QStringLiteral("Cheat_Sheet_Report.txt")));
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Text_Report_Cheat_Sheet"), work,
                           Outcome::Failed);
}

Outcome Text_Report_Cheat_Sheet(int64_t year, const QString &path)
{
    const auto work = [&] {
        Report_File out(path);
        const QString y = QString::number(year);
        const QString pool = Global_Module::Filter_NBA_Team(37, year);
        const QString keeper = Global_Module::Filter_Keeper_Status(4);
        const QString money = Export_Support::League().Bid_Format;
        Db::Database &db = *Variables_Module::BasketballDB;
        for (size_t b = 1; b <= 5; ++b) {
            // The year is part of both a column and a table name: 2024 reads NBA2024 and
            // bstats2024. The LEFT JOIN keeps players without a roster row, whose null Keeper
            // becomes 99. `pool` is a bare condition, while `keeper` follows the status list
            // directly and so has to bring its own AND. Position is matched as a substring, so a
            // player whose text holds several of the positions appears in several blocks.
            const QString sql =
                QStringLiteral("SELECT PlayerIndex as MyIndex, Value as MyStat, PlayerName, NBA") + y +
                QStringLiteral(
                    " as NBA, Status, Position, ShortPOS, Owner, IFNULL(Keeper,99) as MyKeeper, Salary, "
                    "Value, Inflated FROM (bstats") +
                y +
                QStringLiteral(
                    " INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Player_Index) ON PlayerIndex = "
                    "StatIndex) WHERE ") +
                pool + QStringLiteral(" AND Status IN (0,1,2,3,99)") + keeper +
                QStringLiteral(" AND Value >= -10 AND Position Like '%") +
                Global_Module::Position_Short.at(b) + QStringLiteral("%' ORDER by Value DESC");
            Db::RecordSet rs = db.Query(sql);
            // The error state is taken before the heading is written, but acted on after it, so a
            // failed query still leaves its block's heading in the file.
            const bool read = !db.Error();
            out.Line(QStringLiteral("RNK  ") + Pad_String_Left(Global_Module::Draft_Header.at(b), 19) +
                     QStringLiteral("   NBA     $   POS    Status"));
            if (!read)
                throw std::runtime_error("query");
            // Ranks restart in each block, and players of equal value still get successive
            // numbers.
            int rank = 1;
            for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext(), ++rank) {
                // The fields match the heading by count: 3 + 2 + 20 + 2 puts the city 27
                // characters in, as do 5 + 19 + 3 for NBA. With a three-letter city, the value
                // then ends under the $ sign, and ShortPOS and the status start under POS and
                // Status.
                out.Put(Pad_String_Right(QString::number(rank), 3) + QStringLiteral("  "));
                out.Put(Pad_String_Left(rs.Text(QStringLiteral("PlayerName")), 20) + QStringLiteral("  "));
                out.Put(Export_Support::City_Short(rs.Int(QStringLiteral("NBA"))) + QStringLiteral("  "));
                out.Put(Pad_String_Right(
                            Number_Pattern::Format_Number(rs.Double(QStringLiteral("MyStat")), money), 4) +
                        QStringLiteral("   "));
                out.Put(Pad_String_Left(rs.Text(QStringLiteral("ShortPOS")), 6) + QStringLiteral(" "));
                out.Line(Pad_String_Left(Export_Support::Status_Text(rs.Int(QStringLiteral("Status"))), 6));
                Export_Support::Yield();
            }
            out.Line();
            Export_Support::Yield();
        }
        out.Close();
        Export_Support::Report_Written(path);
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Text_Report_Cheat_Sheet"), work,
                           Outcome::Failed);
}

QString Roster_Report_Name()
{
    return Export_Support::League().League_Name + QStringLiteral(" Roster Report.txt");
}

Outcome Text_Report_Rosters(const QString &path)
{
    const auto work = [&] {
        const LeagueClass &league = Export_Support::League();
        // The slot range of each roster position: slots are numbered from 7.
        std::array<int64_t, 13> first{}, last{};
        // Turns the position counts into consecutive slot ranges. Counts of 2 and 1 give position
        // 1 slots 7 to 8 and position 2 slot 9. A count of 0 leaves last one below first, so no
        // slot can match it.
        int64_t next = 7;
        for (size_t k = 1; k <= 12; ++k) {
            first[k] = next;
            next += league.Roster_Positions[k];
            last[k] = next - 1;
        }
        Report_File out(path);
        Db::Database &db = *Variables_Module::BasketballDB;
        const QString y = QString::number(Global_Module::Current_Year);
        // Slot > 6 agrees with the numbering that starts at 7 above. The order by slot is what
        // lists a team's players position by position, as the loop below doesn't sort.
        Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT PlayerIndex, PlayerName, NBA") + y +
            QStringLiteral(
                ", Status, Position, Owner, Slot, Salary, Contract, Keeper FROM Players INNER JOIN "
                "Rosters ON PlayerIndex = Rosters.Player_Index WHERE Slot > 6 ORDER BY Owner ASC, Slot ASC"));
        // Returns instead of throwing, so the guard sees an ordinary result. The file is already
        // open and truncated by then.
        if (db.Error())
            return Outcome::Failed;
        const QString nbaField = QStringLiteral("NBA") + y;
        const QString money = league.Bid_Display_Format;
        // The same record set is walked from the start for each team, so a team without players
        // still gets its heading, zero counts and full budget.
        for (int64_t t = 1; t <= league.Number_Teams; ++t) {
            int64_t actives = 0, bench = 0, reserves = 0;
            float spent = 0;
            out.Line(QStringLiteral("#   ") + Name_Field(Export_Support::Team_Short(t)) +
                     Roster_Heading_Columns);
            out.Line(QString(Roster_Rule_Length, QLatin1Char('=')));
            for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
                if (rs.Int(QStringLiteral("Owner")) == t) {
                    const int64_t slot = rs.Int(QStringLiteral("Slot"));
                    // 0 stands for a slot outside all twelve ranges. Such a player is still
                    // listed, with a blank position, and his salary can still count, but he is in
                    // none of the three totals.
                    size_t k = 0;
                    for (size_t p = 1; p <= 12 && k == 0; ++p)
                        if (slot >= first[p] && slot <= last[p])
                            k = p;
                    // Positions 1 to 10 count as active, 11 as bench and 12 as reserve.
                    if (k >= 1 && k <= 10)
                        ++actives;
                    else if (k == 11)
                        ++bench;
                    else if (k == 12)
                        ++reserves;
                    const double salary = rs.Double(QStringLiteral("Salary"));
                    out.Line(
                        Field_Left(k ? league.Roster_Position_Names[k] : QString(), 4) +
                        Name_Field(rs.Text(QStringLiteral("PlayerName"))) +
                        Field_Left(Export_Support::City_Short(rs.Int(nbaField)), 4) +
                        Field_Right(Number_Pattern::Format_Number(salary, money), 7) +
                        QStringLiteral("    ") +
                        Field_Left(Export_Support::Contract_Label(rs.Int(QStringLiteral("Contract"))), 7) +
                        Field_Left(Export_Support::Status_Text(rs.Int(QStringLiteral("Status"))), 8) +
                        rs.Text(QStringLiteral("Position")));
                    // Only these Keeper codes charge the salary to the team. Players with another
                    // code are listed with their salary but leave `spent` unchanged.
                    switch (rs.Int(QStringLiteral("Keeper"))) {
                    case 1:
                    case 2:
                    case 4:
                    case 6:
                        spent = spent + float(salary);
                        break;
                    default:
                        break;
                    }
                }
                Export_Support::Yield();
            }
            // Goes negative when the salaries exceed the budget; nothing clamps it.
            const float left = league.Team_Budget[size_t(t)] - spent;
            out.Line(QString(Roster_Rule_Length, QLatin1Char('-')));
            out.Line(QString::number(actives) + QStringLiteral(" Actives, ") + QString::number(bench) +
                     QStringLiteral(" Bench, ") + QString::number(reserves) +
                     QStringLiteral(" Reserves   $") + Number_Pattern::Format_Number(double(spent), money) +
                     QStringLiteral(" Spent / $") + Number_Pattern::Format_Number(double(left), money) +
                     QStringLiteral(" Left to Spend"));
            out.Line();
            out.Line();
            Export_Support::Yield();
        }
        out.Close();
        Export_Support::Report_Written(path);
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Text_Report_Rosters"), work, Outcome::Failed);
}

} // namespace Utility_Functions
