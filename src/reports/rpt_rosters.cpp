#include "reports/rpt_rosters.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "reports/report_format.h"
#include "reports/report_league.h"

using namespace Reports;

namespace {

const LeagueClass &League()
{
    return *Global_Module::League_Info;
}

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
            const int64_t row = r.Int(QStringLiteral("Slot")) - 6;
            const int64_t owner = r.Int(QStringLiteral("Owner"));
            // A player outside the grid (not placed, waiting to be placed
            // again, or of no team) has no cell to print in.
            if (row < 0 || row > Max_Rows || owner < 0 || owner > Max_Teams)
                continue;
            arrPlayerIndex[size_t(row)][size_t(owner)] = r.Int(QStringLiteral("PlayerIndex"));
        }
    }

    const int64_t total = std::min<int64_t>(League().Roster_Size_Team, Max_Rows);
    const int64_t h = settings_.Font_Size + 9;
    QStringList captions{QStringLiteral("#")};
    for (int64_t k = 1; k <= Team_Count(); ++k)
        captions << QString() << League().Team_Short[size_t(k)];

    Page_Loop loop;
    loop.Y0 = Margin + double(h);
    loop.Page_Style = styles_.oDefaultStyle;
    loop.More = [&] { return oRowCount < total; };
    loop.Widths_Of = [this](double pageWidth) { return Widths(pageWidth); };
    loop.Rows_Of = [&](Page &, double room, const Width_List &widths) {
        return Create_Rows(
            oRowCount, room, [&] { return oRowCount < total; },
            [&](int64_t n) { return CreateRow(db, widths, n); });
    };
    loop.Grid = [&](Page &page, const std::vector<GroupRef> &rows, const Width_List &widths) {
        Grid_Lines grid;
        grid.Row_Rule = [](int64_t n) { return Thick_Slot(League(), n + 6) ? Rule::Thick : Rule::Gray; };
        grid.Row_Inset = [](Rule) { return 0.4; };
        grid.Column_Rule = [](int column) { return column % 2 == 0 ? Rule::Thick : Rule::None; };
        grid.Column_Inset = [](Rule) { return 1.0; };
        Add_Grid(page, rows, oRowCount - int64_t(rows.size()) + 1, widths, grid, styles_);
    };
    Width_List widths;
    aroPage = Build_Pages(settings_, loop, gridFlag, widths);
    for (const PageRef &page : aroPage)
        CreateHeaderRow(*page, widths, captions, h);
    return aroPage;
}

void rptRosters::CreateHeaderRow(Page &page, const Width_List &widths, const QStringList &captions,
                                 int64_t bandHeight)
{
    Band band;
    band.Height = double(bandHeight);
    band.Caption_Height = double(bandHeight);
    band.Caption_Style = [this](int column) { return column == 0 ? styles_.oRightColumnStyle : styles_.oTitleStyle; };
    band.Separator = [](int column) { return column % 2 == 0 ? Rule::Thick : Rule::None; };
    Add_Band(page, widths, captions, band, styles_);
}

GroupRef rptRosters::CreateRow(Db::Database &db, const Width_List &widths, int64_t row)
{
    QStringList texts{Slot_Label(League(), row)};
    for (int64_t k = 1; k <= Team_Count(); ++k) {
        const int64_t player = arrPlayerIndex[size_t(row)][size_t(k)];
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
        const int64_t type = League().Draft_Type;
        texts << (type == 0 || type == 4 ? Pattern(rs.Double(QStringLiteral("Salary")), League().Bid_Format_Short)
                                         : Pattern(rs.Double(QStringLiteral("Round")), QStringLiteral("#0")))
              << Printed_Name(rs.Text(QStringLiteral("PlayerName")));
    }
    auto group = std::make_shared<GroupItem>(styles_.oRowStyle);
    const double h = double(settings_.Font_Size + 9);
    double x = 0;
    for (size_t j = 0; j < widths.size() && j < size_t(texts.size()); ++j) {
        const StyleRef &style = j == 0 ? styles_.oCenterColumnStyle
                                : j % 2 == 1 ? styles_.oRightColumnStyle
                                             : styles_.oLeftColumnStyle;
        group->Append(Cell(style, texts[qsizetype(j)], x + 2, 1, widths[j] - 4, h));
        x += widths[j];
    }
    return group;
}
