/*
 * Lays the league's rosters out as a grid in two steps. CreateItemReport first reads who fills
 * which slot into arrPlayerIndex, then gives Build_Counted callbacks that produce one row at a
 * time, and CreateRow queries each player again for the price or round and the name. Widths,
 * captions, texts and styles share one pattern, column 0 and then a pair per team, which makes 1 +
 * 2n columns for n teams. Settings and styles come first because the widths are measured in the
 * current text size.
 */
#include "reports/rpt_rosters.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "reports/report_format.h"
#include "reports/report_league.h"

using namespace Reports;

namespace {

// League_Info has to point to a league before the report is built.
const LeagueClass &League()
{
    return *Global_Module::League_Info;
}

// Keeps team numbers inside the columns of arrPlayerIndex: 34 teams print as 30, a negative number
// as none.
int64_t Team_Count()
{
    return std::clamp<int64_t>(League().Number_Teams, 0, rptRosters::Max_Teams);
}

} // namespace

void rptRosters::SetupStyles()
{
    styles_ = Make_Styles(false, settings_.Text_Size());
}

Width_List rptRosters::Widths(double pageWidth) const
{
    const double s = settings_.Text_Size();
    const int64_t n = Team_Count();
    const double first = double(BKS_Shorts::Text_Width(QStringLiteral("AAAA"), s) + 4);
    const double value = double(BKS_Shorts::Text_Width(League().Bid_Format_Short, s) + 5);
    // The player columns share what the fixed ones leave. With 700 usable, first = 40, value = 30
    // and 10 teams, each gets (700 - 40 - 300) / 10 = 36. Without teams the test avoids a division
    // by zero and only the first column remains.
    const double player = n > 0 ? (pageWidth - 2 * Margin - first - double(n) * value) / double(n) : 0;
    Width_List widths{first};
    for (int64_t k = 1; k <= n; ++k) {
        widths.push_back(value);
        widths.push_back(player);
    }
    return widths;
}

Pages rptRosters::CreateItemReport(Db::Database &db, bool gridFlag)
{
    settings_ = Current_Print_Settings();
    SetupStyles();
    aroPage.clear();
    const Db::RecordSet rs = db.Query(QStringLiteral(
        "SELECT PlayerIndex, PlayerName, Owner, Slot FROM Players INNER JOIN Rosters ON PlayerIndex = "
        "Rosters.Player_Index"));
    if (!db.Error()) {
        for (Db::RecordSet r = rs; !r.AtEnd(); r.MoveNext()) {
            // Slot 7 is row 1, so the player in slot 7 of team 3 goes to arrPlayerIndex[1][3]. A
            // later record for the same slot and team replaces the earlier one.
            const int64_t row = r.Int(QStringLiteral("Slot")) - 6;
            const int64_t owner = r.Int(QStringLiteral("Owner"));
            // A player outside the grid (not placed, waiting to be placed
            // again, or of no team) has no cell to print in.
            if (row < 0 || row > Max_Rows || owner < 0 || owner > Max_Teams)
                continue;
            arrPlayerIndex[size_t(row)][size_t(owner)] = r.Int(QStringLiteral("PlayerIndex"));
        }
    }

    Counted_Table table;
    // The cap keeps the rows within arrPlayerIndex, however large the league's rosters are.
    table.Total = std::min<int64_t>(League().Roster_Size_Team, Max_Rows);
    table.Band_Height = settings_.Font_Size + 9;
    table.Widths_Of = [this](double pageWidth) { return Widths(pageWidth); };
    table.Make_Row = [&](const Width_List &widths, int64_t row) { return CreateRow(db, widths, row); };
    // Thick_Slot is asked by slot, so the + 6 undoes the - 6 above; Slot_Label in CreateRow is
    // given the row itself.
    table.Grid.Row_Rule = [](int64_t n) { return Thick_Slot(League(), n + 6) ? Rule::Thick : Rule::Gray; };
    table.Grid.Row_Inset = [](Rule) { return 0.4; };
    // Even columns are the # and the player columns; the odd ones, price or round, get no rule.
    table.Grid.Column_Rule = [](int column) { return column % 2 == 0 ? Rule::Thick : Rule::None; };
    table.Grid.Column_Inset = [](Rule) { return 1.0; };
    table.Captions = {QStringLiteral("#")};
    for (int64_t k = 1; k <= Team_Count(); ++k)
        table.Captions << QString() << League().Team_Short[size_t(k)];
    table.Caption_Style = [this](int column) {
        return column == 0 ? styles_.oRightColumnStyle : styles_.oTitleStyle;
    };
    table.Separator = table.Grid.Column_Rule;
    aroPage = Build_Counted(settings_, styles_, oRowCount, table, gridFlag);
    return aroPage;
}

GroupRef rptRosters::CreateRow(Db::Database &db, const Width_List &widths, int64_t row)
{
    QStringList texts{Slot_Label(League(), row)};
    for (int64_t k = 1; k <= Team_Count(); ++k) {
        const int64_t player = arrPlayerIndex[size_t(row)][size_t(k)];
        // An empty slot still adds two blank texts, or the teams to its right would move two
        // columns to the left.
        if (player <= 0) {
            texts << QString() << QString();
            continue;
        }
        const Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT PlayerIndex, PlayerName, Salary, Round FROM Players INNER JOIN Rosters ON "
                           "PlayerIndex = Rosters.Player_Index WHERE PlayerIndex = ?"),
            QVariantList{QVariant::fromValue<qlonglong>(player)});
        if (rs.AtEnd()) {
            texts << QString() << QString();
            continue;
        }
        // Draft types 0 and 4 show the salary; with any other type the column shows the round.
        const int64_t type = League().Draft_Type;
        texts << (type == 0 || type == 4
                      ? Pattern(rs.Double(QStringLiteral("Salary")), League().Bid_Format_Short)
                      : Pattern(rs.Double(QStringLiteral("Round")), QStringLiteral("#0")))
              << Printed_Name(rs.Text(QStringLiteral("PlayerName")));
    }
    const auto style = [this](size_t j) {
        return j == 0       ? styles_.oCenterColumnStyle
               : j % 2 == 1 ? styles_.oRightColumnStyle
                            : styles_.oLeftColumnStyle;
    };
    return Make_Row(styles_, widths, texts, style, 2, 1, double(settings_.Font_Size + 9));
}
