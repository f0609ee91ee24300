/*
 * Turns one query result into printed pages in a single forward pass. CreateItemReport loads
 * settings and styles first, then hands Build_Pages callbacks that pull rows from the record set,
 * and adds the header rows afterwards. Row_Texts, Captions and the width fractions describe the
 * same seventeen columns by position, so a column that is added, moved or dropped has to change in
 * all three and in Column_Style. The record set's cursor is shared by the callbacks: a row is read
 * before the cursor moves on.
 */
#include "reports/rpt_players.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/nba_team_class.h"
#include "reports/report_format.h"
#include "reports/report_options.h"

using namespace Reports;

namespace {

// One fraction per column, in the order of Captions. With a usable width of 700 the Player column
// gets 0.15 * 700 = 105 and GP gets 0.04 * 700 = 28.
constexpr double Fractions[] = {0.05, 0.15, 0.06, 0.08, 0.04, 0.06, 0.04, 0.05, 0.05,
                                0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.06, 0.06};

} // namespace

Width_List rptPlayers::Widths(double usable)
{
    Width_List widths;
    for (double f : Fractions)
        widths.push_back(f * usable);
    return widths;
}

QStringList rptPlayers::Captions()
{
    return {QStringLiteral("#"),        QStringLiteral("Player"), QStringLiteral("NBA"),
            QStringLiteral("Position"), QStringLiteral("Age"),    QStringLiteral("Status"),
            QStringLiteral("GP"),       QStringLiteral("MPG"),    QStringLiteral("PPG"),
            QStringLiteral("RPG"),      QStringLiteral("APG"),    QStringLiteral("SPG"),
            QStringLiteral("BPG"),      QStringLiteral("TPG"),    QStringLiteral("FPG"),
            QStringLiteral("Val$"),     QStringLiteral("Inf$")};
}

QStringList rptPlayers::Row_Texts(const Db::RecordSet &rs, int64_t rowNumber, int64_t year)
{
    QStringList texts;
    // Seven texts here, eight from the loop and two after it make the seventeen. The NBA column is
    // named by the year: 2024 reads NBA2024.
    texts << QString::number(rowNumber) << Printed_Name(rs.Text(QStringLiteral("PlayerName")))
          << NBA_Team_Text(rs.Int(QStringLiteral("NBA%1").arg(year))) << rs.Text(QStringLiteral("Position"))
          << rs.Text(QStringLiteral("Age")) << Status_Text(rs.Int(QStringLiteral("Status")))
          << rs.Text(QStringLiteral("GP"));
    for (const char *column : {"MPG", "PPG", "RPG", "APG", "SPG", "BPG", "TPG", "FPG"})
        texts << One_Decimal(rs.Double(QLatin1String(column)));
    texts << Dollars(rs.Double(QStringLiteral("Value"))) << Dollars(rs.Double(QStringLiteral("Inflated")));
    return texts;
}

// Reads settings_, so the print settings have to be loaded before this runs.
void rptPlayers::SetupStyles()
{
    styles_ = Make_Styles(true, settings_.Text_Size());
}

namespace {

StyleRef Column_Style(const Report_Styles &s, int column)
{
    // The test for 6 and up has to come before the one for 2 and up, or the statistics would be
    // centred with columns 2 to 5. Only the player name, column 1, reaches the default style.
    if (column == 0 || column >= 6)
        return s.oRightColumnStyle;
    if (column >= 2)
        return s.oCenterColumnStyle;
    return s.oDefaultStyle;
}

} // namespace

Pages rptPlayers::CreateItemReport(Db::Database &db, bool gridFlag)
{
    settings_ = Current_Print_Settings();
    SetupStyles();
    aroPage.clear();
    const QString sql =
        Filtered_Players_Sql(QStringLiteral("rptPlayers"), QStringLiteral("*, IFNULL(Keeper,99) AS MyKeeper"),
                             QStringLiteral("Value DESC"));
    Db::RecordSet rs = db.Query(sql);
    // aroPage was cleared above, so a failed query gives a report without pages.
    if (db.Error())
        return aroPage;

    const double f = double(settings_.Font_Size + 11);
    Page_Loop loop;
    // Rows start one band height below the top margin, which leaves that strip for the header row.
    loop.Y0 = Margin + f;
    loop.Page_Style = styles_.oDefaultStyle;
    loop.More = [&rs] { return !rs.AtEnd(); };
    loop.Widths_Of = [](double pageWidth) { return Widths(pageWidth - 2 * Margin); };
    loop.Rows_Of = [&](Page &, double room, const Width_List &widths) {
        return Create_Rows(
            oRowCount, room, [&rs] { return !rs.AtEnd(); },
            [&](int64_t n) { return CreateRow(rs, widths, n); }, [&rs] { rs.MoveNext(); });
    };
    // The rule counter runs on across the pages of this build.
    int64_t ruled = 0;
    loop.Grid = [&](Page &page, const std::vector<GroupRef> &rows, const Width_List &widths) {
        Grid_Lines grid;
        // With rows numbered from 1 the thick rule falls on 11, 21, 31 and so on. The n > 1 keeps
        // row 1 plain, since (1 - 1) % 10 is 0 as well.
        grid.Row_Rule = [](int64_t n) { return n > 1 && (n - 1) % 10 == 0 ? Rule::Thick : Rule::Plain; };
        grid.Row_Inset = [](Rule r) { return r == Rule::Thick ? 1.0 : 0.4; };
        grid.Column_Rule = [](int) { return Rule::Plain; };
        grid.Column_Inset = [](Rule) { return 0.0; };
        Add_Grid(page, rows, ruled + 1, widths, grid, styles_);
        // Raised only after the grid is added: 40 rows on the first page make the second page
        // start at 41.
        ruled += int64_t(rows.size());
    };
    Width_List widths;
    // The header rows below need the widths from this call, so they cannot be made before it.
    aroPage = Build_Pages(settings_, loop, gridFlag, widths);
    const QStringList captions = Captions();
    for (const PageRef &page : aroPage)
        CreateHeaderRow(*page, widths, captions, int64_t(f));
    return aroPage;
}

void rptPlayers::CreateHeaderRow(Page &page, const Width_List &widths, const QStringList &captions,
                                 int64_t bandHeight)
{
    Band band;
    band.Height = double(bandHeight);
    band.Caption_Inset = 3;
    band.Caption_Top = 20;
    band.Caption_Height = double(settings_.Font_Size + 11);
    band.Caption_Style = [this](int column) { return Column_Style(styles_, column); };
    band.Separator = [](int) { return Rule::Plain; };
    Add_Band(page, widths, captions, band, styles_);
}

GroupRef rptPlayers::CreateRow(const Db::RecordSet &rs, const Width_List &widths, int64_t rowNumber)
{
    const QStringList texts = Row_Texts(rs, rowNumber, Global_Module::Current_Year);
    const auto style = [this](size_t column) { return Column_Style(styles_, int(column)); };
    // The same Font_Size + 11 as the header band and the start of the rows in CreateItemReport;
    // change them together.
    return Make_Row(styles_, widths, texts, style, 3, 2, double(settings_.Font_Size + 11));
}
