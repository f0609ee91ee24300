/*
 * Sets two teams side by side, one printed row per roster slot. Gather_Trade_Rosters, or the
 * function in Trade_Rosters_Source when one is set, fills two maps keyed by row; CreateItemReport
 * keeps them in arrPlayerIndex, and CreateRow looks its row up there while Build_Counted makes the
 * pages. A row is two blocks of eleven columns: label, name, six statistics, two values and the
 * contract. Widths, captions, grid rules and cell styles all count on that eleven.
 */
#include "reports/rpt_trade.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "reports/report_format.h"
#include "reports/report_league.h"

using namespace Reports;

namespace Reports {

// The two lists match by index, and the last entry is the one Gather_Trade_Rosters formats as a
// ratio. The extern declarations in the header give these constants external linkage; a const at
// namespace scope is otherwise local to its source file.
const std::array<const char *, 6> Trade_Stat_Columns{"PTS", "REB", "AST", "STL", "BLK", "FGP"};
const std::array<const char *, 6> Trade_Stat_Captions{"PTS", "REB", "AST", "STL", "BLK", "FG%"};

namespace {

constexpr int64_t Max_Rows = 100;

// The year becomes part of a table name, which SQL cannot take as a bound value: 2024 joins
// bstats2024. The spaces at both ends separate the text from the SELECT before it and the WHERE
// after it. Being inner joins, they leave out a rostered player without a row in that table.
QString Stats_Join(int64_t year)
{
    const QString stats = QStringLiteral("bstats%1").arg(year);
    return QStringLiteral(" FROM (") + stats + QStringLiteral(" INNER JOIN (Players INNER JOIN Rosters ") +
           QStringLiteral("ON PlayerIndex = Rosters.Player_Index) ") + QStringLiteral("ON PlayerIndex = ") +
           stats + QStringLiteral(".StatIndex) ");
}

} // namespace

Trade_Rosters Gather_Trade_Rosters(Db::Database &db, int64_t team1, int64_t team2)
{
    Trade_Rosters out;
    out.Teams = {team1, team2};
    QString select = QStringLiteral("SELECT PlayerIndex, PlayerName, Owner, Slot, Value, Inflated, Contract");
    for (const char *column : Trade_Stat_Columns)
        select += QStringLiteral(", ") + QLatin1String(column);
    const Db::RecordSet rs =
        db.Query(select + Stats_Join(Global_Module::Current_Year) + QStringLiteral("WHERE Owner IN (?, ?)"),
                 QVariantList{QVariant::fromValue<qlonglong>(team1), QVariant::fromValue<qlonglong>(team2)});
    // Failed tells the report to make no pages, which sets a failed read apart from two empty
    // rosters.
    if (db.Error()) {
        out.Failed = true;
        return out;
    }
    for (Db::RecordSet r = rs; !r.AtEnd(); r.MoveNext()) {
        // Slot 7 becomes row 1 and slot 106 row 100, the last one kept.
        const int64_t row = r.Int(QStringLiteral("Slot")) - 6;
        // A player not placed in a slot has no row to print in.
        if (row < 1 || row > Max_Rows)
            continue;
        Trade_Player p;
        p.Name = r.Text(QStringLiteral("PlayerName"));
        for (size_t i = 0; i < 5; ++i)
            p.Stats[i] = r.Text(QLatin1String(Trade_Stat_Columns[i]));
        p.Stats[5] = Pattern(r.Double(QLatin1String(Trade_Stat_Columns[5])), QStringLiteral(".000"));
        p.Value = r.Double(QStringLiteral("Value"));
        p.Inflated = r.Double(QStringLiteral("Inflated"));
        p.Contract = r.Int(QStringLiteral("Contract"));
        const int64_t owner = r.Int(QStringLiteral("Owner"));
        // If both numbers name the same team, its players all go to the first block and the second
        // stays empty. Two records for one slot leave the later one.
        if (owner == team1)
            out.Players[0][row] = p;
        else if (owner == team2)
            out.Players[1][row] = p;
    }
    return out;
}

// Empty until something sets it, and then used for each later trade report until it is changed.
// Whatever the function refers to has to live that long.
std::function<Trade_Rosters(Db::Database &)> Trade_Rosters_Source;

} // namespace Reports

namespace {

const LeagueClass &League()
{
    return *Global_Module::League_Info;
}

constexpr double Figure_Width = 22;

} // namespace

void rptTrade::SetupStyles()
{
    styles_ = Make_Styles(false, settings_.Text_Size());
}

Width_List rptTrade::Widths(double pageWidth) const
{
    const double w = double(BKS_Shorts::Text_Width(QStringLiteral("AAAA"), settings_.Text_Size()));
    // Two label columns and 2 * 9 = 18 figure columns are fixed, and the names share the rest.
    // With 700 usable and w = 26 that is (700 - 60 - 396) / 2 = 122 for each name.
    const double player = (pageWidth - 2 * Margin - 2 * (w + 4) - 18 * Figure_Width) * 0.5;
    Width_List widths;
    for (int block = 0; block < 2; ++block) {
        widths.push_back(w + 4);
        widths.push_back(player);
        for (int i = 0; i < 9; ++i)
            widths.push_back(Figure_Width);
    }
    return widths;
}

Pages rptTrade::CreateItemReport(Db::Database &db, bool gridFlag)
{
    settings_ = Current_Print_Settings();
    SetupStyles();
    aroPage.clear();
    // An empty std::function tests false and would throw if called, so this check selects the
    // rosters of teams 1 and 2 instead.
    arrPlayerIndex = Trade_Rosters_Source ? Trade_Rosters_Source(db) : Gather_Trade_Rosters(db, 1, 2);
    if (arrPlayerIndex.Failed)
        return aroPage;

    Counted_Table table;
    // Players in rows past this total stay in the maps but are not printed.
    table.Total = std::min<int64_t>(League().Roster_Size_Team, Max_Rows);
    table.Band_Height = settings_.Font_Size + 9;
    for (int64_t team : arrPlayerIndex.Teams) {
        // Two captions here, six statistics and three more below make the eleven of a block. A
        // team number outside Team_Short gets a blank name, which keeps the later captions in
        // place.
        table.Captions << QStringLiteral("#")
                       << (team >= 0 && team < int64_t(League().Team_Short.size())
                               ? League().Team_Short[size_t(team)]
                               : QString());
        for (const char *caption : Trade_Stat_Captions)
            table.Captions << QLatin1String(caption);
        table.Captions << QStringLiteral("Val$") << QStringLiteral("Inf$") << QStringLiteral("CNT");
    }
    table.Widths_Of = [this](double pageWidth) { return Widths(pageWidth); };
    table.Make_Row = [this](const Width_List &widths, int64_t row) { return CreateRow(widths, row); };
    table.Grid.Row_Rule = [](int64_t r) { return Thick_Slot(League(), r + 6) ? Rule::Thick : Rule::Gray; };
    table.Grid.Row_Inset = [](Rule) { return 0.4; };
    table.Grid.Column_Rule = [](int j) {
        // Columns 0 and 11 are the two # columns and 10 is the first block's CNT. Plain rules go
        // to FG% in both blocks (7 and 7 + 11 = 18) and to the last column, 21.
        if (j == 0 || j == 10 || j == 11)
            return Rule::Thick;
        return j == 7 || j == 18 || j == 21 ? Rule::Plain : Rule::None;
    };
    table.Grid.Column_Inset = [](Rule r) { return r == Rule::Thick ? 1.0 : 0.0; };
    table.Caption_Style = [this](int column) {
        return column == 0 ? styles_.oRightColumnStyle : styles_.oTitleStyle;
    };
    // The band has no separators of its own.
    table.Separator = [](int) { return Rule::None; };
    aroPage = Build_Counted(settings_, styles_, oRowCount, table, gridFlag);
    return aroPage;
}

GroupRef rptTrade::CreateRow(const Width_List &widths, int64_t row)
{
    const QString label = Slot_Label(League(), row);
    QStringList texts;
    for (const auto &block : arrPlayerIndex.Players) {
        texts << label;
        const auto found = block.find(row);
        // The label is already in, so ten blanks complete the block's eleven cells and keep the
        // second team in its own columns.
        if (found == block.end()) {
            for (int i = 0; i < 10; ++i)
                texts << QString();
            continue;
        }
        const Trade_Player &p = found->second;
        texts << Printed_Name(p.Name);
        for (const QString &stat : p.Stats)
            texts << stat;
        // A contract number outside the league's list prints as a blank cell.
        const int64_t c = p.Contract;
        texts << Pattern(p.Value, League().Bid_Format) << Pattern(p.Inflated, League().Bid_Format)
              << (c >= 0 && c < int64_t(League().Contracts.size()) ? League().Contracts[size_t(c)]
                                                                   : QString());
    }
    const auto style = [this](size_t j) {
        // Gives the place within the block: column 12 is 12 % 11 = 1, the second team's player
        // name.
        const size_t k = j % 11;
        return k == 0   ? styles_.oCenterColumnStyle
               : k == 1 ? styles_.oLeftColumnStyle
                        : styles_.oRightColumnStyle;
    };
    return Make_Row(styles_, widths, texts, style, 2, 1, double(settings_.Font_Size + 9));
}
