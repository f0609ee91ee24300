/*
 * Prints the figures of Value_Module's Team_Stats, so the database argument is not read here.
 * CreateItemReport sizes that shared table, has the league totals worked out, builds a single page
 * directly and adds the header band last. CreateRow depends on both Team_Stats and categories_,
 * which therefore have to be set before the first row is made.
 */
#include "reports/rpt_totals.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "engine/league_totals.h"
#include "engine/value_module.h"
#include "reports/report_format.h"

using namespace Reports;

namespace {

const LeagueClass &League()
{
    return *Global_Module::League_Info;
}

// The team column keeps this width whatever the page size; the other widths are worked out from
// the page.
constexpr double Team_Column = 60;

} // namespace

void rptTotals::SetupStyles()
{
    styles_ = Make_Styles(false, settings_.Text_Size());
}

Pages rptTotals::CreateItemReport(Db::Database &, bool gridFlag)
{
    settings_ = Current_Print_Settings();
    SetupStyles();
    aroPage.clear();
    const int64_t teams = League().Number_Teams;
    // Team_Stats is shared, so its other readers see the new size too. The resize comes before the
    // totals are worked out, and a negative number of teams counts as 0.
    Value_Module::Team_Stats.Resize(std::max<int64_t>(teams, 0), 17);
    Value_Module::Get_League_Totals();
    // At most 16 categories: with "ab" at index 0 a row uses indexes 0 to 16, seventeen in all.
    categories_ = std::clamp<int64_t>(League().Number_Active_Stat_Categories, 0, 16);

    const int64_t h = settings_.Font_Size + 9;
    QStringList captions{QStringLiteral("Team"), QStringLiteral("ab")};
    // Categories count from 1 here and in CreateRow, so caption i and cell i belong to the same
    // category.
    for (int64_t i = 1; i <= categories_; ++i)
        captions << Value_Module::BCAT->Name[size_t(i)];

    const double w = settings_.Page_Width();
    const double pageHeight = settings_.Page_Height();
    auto page = std::make_shared<Page>(w, pageHeight, styles_.oDefaultStyle);
    Width_List widths{Team_Column};
    for (int64_t i = 0; i < categories_ + 2; ++i)
        widths.push_back((page->Width() - 96) / double(categories_ + 2));
    // Rows begin directly under the header band, which takes h from the top margin down.
    const double y0 = Margin + double(h);
    // Create_Rows is handed oRowCount and the end test reads the same member, so the rows stop at
    // the last team.
    const std::vector<GroupRef> rows = Create_Rows(
        oRowCount, page->Height() - Margin - y0, [&] { return oRowCount < teams; },
        [&](int64_t t) { return CreateRow(widths, t); });
    Place_Rows(*page, rows, y0);
    if (gridFlag) {
        Grid_Lines grid;
        grid.Row_Rule = [](int64_t) { return Rule::Gray; };
        grid.Row_Inset = [](Rule) { return 0.4; };
        grid.Column_Rule = [](int) { return Rule::Thick; };
        grid.Column_Inset = [](Rule) { return 1.0; };
        Add_Grid(*page, rows, 1, widths, grid, styles_);
    }
    aroPage.push_back(page);
    // aroPage was cleared above, so front() is the page just added. It gets its header even when
    // there are no teams.
    CreateHeaderAny(*aroPage.front(), widths, captions, h, int64_t(Margin));
    return aroPage;
}

void rptTotals::CreateHeaderAny(Page &page, const Width_List &widths, const QStringList &captions,
                                int64_t bandHeight, int64_t bandTop)
{
    Band band;
    band.Top = double(bandTop);
    band.Height = double(bandHeight);
    band.Caption_Top = double(bandTop + 1);
    band.Caption_Height = double(bandHeight);
    band.Caption_Style = [this](int column) {
        return column == 0 ? styles_.oTitleStyle : styles_.oRightColumnStyle;
    };
    band.Separator = [](int) { return Rule::Thick; };
    Add_Band(page, widths, captions, band, styles_);
}

GroupRef rptTotals::CreateRow(const Width_List &widths, int64_t team)
{
    const auto &stats = Value_Module::Team_Stats;
    // A cell outside Team_Stats reads as 0, so the row still has a text for each category.
    const auto cell = [&](int64_t i) {
        return team <= stats.UpperRow() && i <= stats.UpperColumn() ? double(stats.At(team, i)) : 0.0;
    };
    QStringList texts{team < int64_t(League().Team_Short.size()) ? League().Team_Short[size_t(team)]
                                                                 : QString(),
                      Pattern(cell(0), QStringLiteral("0"))};
    for (int64_t i = 1; i <= categories_; ++i)
        texts << Signed_Pattern(cell(i), Value_Module::BCAT->Format[size_t(i)]);
    const auto style = [this](size_t j) {
        return j == 0 ? styles_.oCenterColumnStyle : styles_.oRightColumnStyle;
    };
    return Make_Row(styles_, widths, texts, style, 2, 0, double(settings_.Font_Size + 9));
}
