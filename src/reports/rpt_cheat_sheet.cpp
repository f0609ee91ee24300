/*
 * Builds the cheat sheet from one query. CreateItemReport reads the print settings, makes the
 * styles from them, sorts the players found into a list per position and hands a Counted_Table to
 * Build_Counted, which calls back for widths and rows. The lists keep the query's order, so a
 * player's rank is simply the place in the list. Widths, captions, separators and row texts all
 * follow one layout of 11 columns: the rank, then a figure and a name for each of five positions.
 */
#include "reports/rpt_cheat_sheet.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "reports/report_format.h"
#include "reports/report_options.h"

using namespace Reports;

namespace {

const LeagueClass &League()
{
    // Dereferenced as it is, so the league must be loaded before widths or rows are made.
    return *Global_Module::League_Info;
}

// The separator at each column's right edge, in the band and in the body.
Rule Separator(int column)
{
    // Thick rules close the rank, the two guard positions, the two forward positions and the
    // center; plain ones part the positions within a pair. Odd columns have none, so a figure and
    // its name read as one.
    switch (column) {
    case 0:
    case 4:
    case 8:
    case 10:
        return Rule::Thick;
    case 2:
    case 6:
        return Rule::Plain;
    default:
        return Rule::None;
    }
}

QString Figure_Column(int64_t choice)
{
    switch (choice) {
    case 1:
        return QStringLiteral("Value");
    case 2:
        return QStringLiteral("Points");
    case 3:
        return QStringLiteral("VBD");
    default:
        return QStringLiteral("Inflated");
    }
}

} // namespace

int rptCheatSheet::Position_Column(const QString &code)
{
    static const QStringList codes{QStringLiteral("PG"), QStringLiteral("SG"), QStringLiteral("SF"),
                                   QStringLiteral("PF"), QStringLiteral("CT")};
    // indexOf gives -1 for an unknown code, which becomes column 0.
    return int(codes.indexOf(code)) + 1;
}

void rptCheatSheet::SetupStyles()
{
    styles_ = Make_Styles(false, settings_.Text_Size());
}

Width_List rptCheatSheet::Widths(double pageWidth) const
{
    const double s = settings_.Text_Size();
    const double rank = double(BKS_Shorts::Text_Width(QStringLiteral("9999"), s) + 4);
    const double value = double(BKS_Shorts::Text_Width(League().Bid_Display_Format, s) + 5);
    // The five names share equally what the rank and the figures leave, so the columns add up to
    // the page width less both margins.
    const double name = (pageWidth - 2 * Margin - rank - 5 * value) * 0.2;
    Width_List widths{rank};
    for (int k = 1; k <= 5; ++k) {
        widths.push_back(value);
        widths.push_back(name);
    }
    return widths;
}

Pages rptCheatSheet::CreateItemReport(Db::Database &db, bool gridFlag)
{
    settings_ = Current_Print_Settings();
    // Needs the settings read just above, since the text size goes into the styles.
    SetupStyles();
    aroPage.clear();
    // The figure is read with the player, so no lookup runs per cell.
    // Missing options are reported by the filters.
    int64_t choice = 0;
    // A failure here is swallowed and leaves choice 0, the inflated value.
    try {
        if (Options_Source)
            choice = Options_Source().Value;
    } catch (...) {
    }
    const QString stats = QStringLiteral("bstats%1").arg(Global_Module::Current_Year);
    // The order is by Value whichever figure is shown, so the choice changes the numbers printed
    // but not the ranks. A player without a keeper entry gets 99, which both keeper lists contain.
    const QString sql = Filtered_Players_Sql(
        QStringLiteral("rptCheatSheet"),
        QStringLiteral("PlayerIndex, Position, IFNULL(Keeper,99) as MyKeeper, PlayerName, ") + stats +
            QLatin1Char('.') + Figure_Column(choice) + QStringLiteral(" AS MyFigure"),
        QStringLiteral("Value DESC, PlayerName"));
    Db::RecordSet rs = db.Query(sql);
    if (db.Error())
        return aroPage;
    for (; !rs.AtEnd(); rs.MoveNext()) {
        const QString position = rs.Text(QStringLiteral("Position"));
        const Entry entry{Printed_Name(rs.Text(QStringLiteral("PlayerName"))),
                          rs.Double(QStringLiteral("MyFigure"))};
        // Codes are two letters with one character between them: "PG,SG" is read at 0 and 3, and
        // the player enters both columns.
        for (qsizetype i = 0; i < position.size(); i += 3)
            arrPlayerIndex[size_t(Position_Column(position.mid(i, 2)))].push_back(entry);
    }
    int64_t total = 0;
    // The longest printed column sets the number of rows; column 0 is left out, as it is never
    // printed.
    for (int k = 1; k <= 5; ++k)
        total = std::max(total, int64_t(arrPlayerIndex[size_t(k)].size()));

    Counted_Table table;
    table.Total = total;
    // Must stay equal to the height CreateRow gives its rows, as Build_Counted takes one height
    // for both.
    table.Band_Height = settings_.Font_Size + 9;
    table.Widths_Of = [this](double pageWidth) { return Widths(pageWidth); };
    table.Make_Row = [this](const Width_List &widths, int64_t rank) { return CreateRow(widths, rank); };
    // The rule lies on the row's top, so rows 11, 21 and 31 get a thick one and the ranks stand in
    // blocks of ten.
    table.Grid.Row_Rule = [](int64_t r) { return r > 1 && (r - 1) % 10 == 0 ? Rule::Thick : Rule::Gray; };
    table.Grid.Row_Inset = [](Rule) { return 0.4; };
    table.Grid.Column_Rule = Separator;
    table.Grid.Column_Inset = [](Rule) { return 1.0; };
    table.Captions = {QStringLiteral("#"),
                      QString(),
                      QStringLiteral("Point Guard"),
                      QString(),
                      QStringLiteral("Shooting Guard"),
                      QString(),
                      QStringLiteral("Small Forward"),
                      QString(),
                      QStringLiteral("Power Forward"),
                      QString(),
                      QStringLiteral("Center")};
    table.Caption_Style = [this](int column) {
        return column == 0 ? styles_.oRightColumnStyle : styles_.oTitleStyle;
    };
    table.Separator = Separator;
    aroPage = Build_Counted(settings_, styles_, oRowCount, table, gridFlag);
    return aroPage;
}

GroupRef rptCheatSheet::CreateRow(const Width_List &widths, int64_t rank)
{
    QStringList texts{QString::number(rank)};
    for (int k = 1; k <= 5; ++k) {
        const std::vector<Entry> &column = arrPlayerIndex[size_t(k)];
        if (rank > int64_t(column.size())) {
            // A column that has run out still adds two blank texts, so the later positions stay
            // under their own captions.
            texts << QString() << QString();
            continue;
        }
        const Entry &e = column[size_t(rank - 1)];
        texts << Pattern(e.Figure, League().Bid_Display_Format) << e.Name;
    }
    const auto style = [this](size_t j) {
        // Rank and figures, in column 0 and the odd columns, align right; the names in the even
        // columns align left.
        return j == 0 || j % 2 == 1 ? styles_.oRightColumnStyle : styles_.oLeftColumnStyle;
    };
    return Make_Row(styles_, widths, texts, style, 2, 1, double(settings_.Font_Size + 9));
}
