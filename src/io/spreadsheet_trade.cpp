// The trade spreadsheet: the trade screen's comparison of the proposed trade,
// written side by side and opened once saved.
#include "app/outcome.h"
#include "io/spreadsheet_exports.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/league_class.h"
#include "engine/trade_comparison.h"
#include "io/export_support.h"
#include "io/spreadsheet_book.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace Utility_Functions {

namespace {

using Align = Spreadsheet_Book::Align;

// Each member holds what Add_Format returned for one particular book, so a set of these must never
// be used with another book.
struct Trade_Formats {
    int Bold_Left, Bold_Right, Bold_Centre, Decimal, Money, Plain, Rule;
};

Trade_Formats Add_Trade_Formats(Spreadsheet_Book &book)
{
    const LeagueClass &league = Export_Support::League();
    const int bold = book.Add_Font({true, 10, QString()});
    const int regular = book.Add_Font({false, 10, QString()});
    // The braces fill Trade_Formats by position, so this list must stay in the order its members
    // are declared. Two swapped entries would still compile, since all are int, and would only
    // show up as wrongly styled cells.
    return {book.Add_Format({bold, Align::Left, QString(), false}),
            book.Add_Format({bold, Align::Right, QString(), false}),
            book.Add_Format({bold, Align::Centre, QString(), false}),
            book.Add_Format({regular, Align::None, QStringLiteral(".000"), false}),
            book.Add_Format({regular, Align::None, league.Bid_Format_XLS, false}),
            book.Add_Format({regular, Align::None, QString(), false}),
            book.Add_Format({regular, Align::None, QString(), true})};
}

// Columns A and B: what the first trade team gives up; D and E: the second's.
// Below both lists, the gains: a category per row, its amount under the team
// that gains it (B the first team, C the second).
void Write_Comparison(Spreadsheet_Book &book, int sheet, const Trade_Formats &f,
                      const Trade_Module::Trade_Comparison &c)
{
    const LeagueClass &league = Export_Support::League();
    // The valuation method changes only this heading; the amounts below use the league's bid
    // format either way.
    const QString amountHeader = league.Valuation_Method == 5 || league.Valuation_Method == 7
                                     ? QStringLiteral("FPTS")
                                     : QStringLiteral("$");
    size_t longest = 0;
    for (size_t s = 0; s < 2; ++s) {
        const Trade_Module::Trade_Side &side = c.Sides[s];
        // Side 0 gets columns 0 and 1, side 1 gets columns 3 and 4. Column 2 stays empty beside
        // the lists and is used only by the gains further down.
        const int name = int(s) * 3, amount = name + 1;
        book.Write_Text(sheet, 0, name, Export_Support::Team_Short(side.Team), f.Bold_Left);
        book.Write_Text(sheet, 0, amount, amountHeader, f.Bold_Right);
        for (size_t p = 0; p < side.Players.size(); ++p) {
            book.Write_Text(sheet, int(p) + 1, name, side.Players[p].Name, f.Plain);
            book.Write_Number(sheet, int(p) + 1, amount,
                              Export_Support::Single_Figure(side.Players[p].Amount), f.Money);
            Export_Support::Yield();
        }
        longest = std::max(longest, side.Players.size());
    }
    // Row 0 holds the headings and players start at row 1, so the rule goes just below the longer
    // list. With 2 and 4 players, longest is 4: the rule is on row 5, the totals on row 6, the
    // "Gains" heading on row 8 and the first category on row 9.
    const int rule = int(longest) + 1;
    // The empty text is there only to carry the bottom border; skipping column 2 keeps the gap
    // between the two sides.
    for (int col : {0, 1, 3, 4})
        book.Write_Text(sheet, rule, col, QString(), f.Rule);
    for (size_t s = 0; s < 2; ++s) {
        book.Write_Text(sheet, rule + 1, int(s) * 3, QStringLiteral("Total"), f.Bold_Left);
        book.Write_Number(sheet, rule + 1, int(s) * 3 + 1,
                          Export_Support::Single_Figure(c.Sides[s].Amount_Total), f.Money);
    }

    int row = rule + 3;
    book.Write_Text(sheet, row, 0, QStringLiteral("Gains"), f.Bold_Left);
    book.Write_Text(sheet, row, 1, Export_Support::Team_Short(c.Sides[0].Team), f.Bold_Centre);
    book.Write_Text(sheet, row, 2, Export_Support::Team_Short(c.Sides[1].Team), f.Bold_Centre);
    // FGA is kept apart from the other gains, so it is put in front to share their loop. The
    // pointers refer into `c`, which also lets the loop recognise FGA by its address and give it
    // the plain format instead of three decimals.
    std::vector<const Trade_Module::Trade_Gain *> gains{&c.FGA};
    for (const Trade_Module::Trade_Gain &g : c.Gains)
        gains.push_back(&g);
    for (const Trade_Module::Trade_Gain *g : gains) {
        ++row;
        book.Write_Text(sheet, row, 0, g->Name, f.Plain);
        // Row is used as the column number: 1 writes the amount under the first team, 2 under the
        // second. With any other value the category keeps its name and gets no amount.
        if (g->Row == 1 || g->Row == 2)
            book.Write_Number(sheet, row, g->Row, Export_Support::Single_Figure(g->Amount),
                              g == &c.FGA ? f.Plain : f.Decimal);
        Export_Support::Yield();
    }
    book.Set_Column_Width(sheet, 0, 0, 22);
    book.Set_Column_Width(sheet, 1, 2, 10);
    book.Set_Column_Width(sheet, 3, 3, 22);
    book.Set_Column_Width(sheet, 4, 4, 10);
}

} // namespace

// The reference is to a single function-local static, so an opener assigned through it stays in
// force for every later export until it is replaced. It must hold a callable, because calling an
// empty std::function throws.
Trade_Opener &Open_Saved_Trade()
{
    static Trade_Opener opener = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

Outcome Export_Trade_Total(Spreadsheet_Book &book, int sheet)
{
    const QString where = QStringLiteral("Utility_Functions.Export_Trade_Total");
    const auto work = [&] {
        const Trade_Formats formats = Add_Trade_Formats(book);
        const LeagueClass &league = Export_Support::League();
        Trade_Module::Trade_Comparison comparison;
        // Having no trade counts as success, so the caller goes on to save the empty book. The
        // comparison is read only after Done.
        switch (Trade_Module::Compare_Trade(league.Trade1, league.Trade2, comparison)) {
        case Outcome::Not_Found:
            return Outcome::Done; // no trade proposed: the book stays empty
        case Outcome::Done:
            Write_Comparison(book, sheet, formats, comparison);
            return Outcome::Done;
        default:
            // The message is given here because the caller just passes Failed on; reporting there
            // as well would show two messages for one failure.
            Core_Guard::Report(where);
            return Outcome::Failed;
        }
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

Outcome Export_Excel_Trade(int64_t year, bool xlsx, const QString &folder)
{
    const auto work = [&] {
        Q_UNUSED(year);
        Spreadsheet_Book book(xlsx ? Spreadsheet_Book::Kind::Xlsx : Spreadsheet_Book::Kind::Xls);
        const int sheet = book.Add_Sheet(QStringLiteral("Trade"));
        // A comparison that failed half way would pass for the whole trade.
        if (!Succeeded(Export_Trade_Total(book, sheet)))
            return Outcome::Failed;
        const QString name = Export_Support::League().League_Name + QStringLiteral(" Trade");
        if (!Succeeded(Save_Export(book, folder, name)))
            return Outcome::Failed;
        // Reached only after a successful save. Folder, name and xlsx must be the ones the book
        // was built and saved with, or the path would point to a different file.
        Open_Saved_Trade()(Export_File_Path(folder, name, xlsx));
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Utility_Functions.Export_Excel_Trade"), work, Outcome::Failed);
}

} // namespace Utility_Functions
