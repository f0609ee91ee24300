#pragma once

#include "io/workbook.h"

#include <QtCore/QStringList>
#include <cstdint>
#include <vector>

// The rows of a workbook as the imports read them: by column position, the
// header row of each sheet skipped, every row through the sheet's last used
// row, rows without a name left out, and numbers in the C locale whatever the
// user's locale is.
namespace Workbook_Rows {

// What an import reads of each sheet.
struct Layout {
    int Columns = 0;           // width of the row record: columns 0 .. Columns-1 from column A
    int Name_Column = -1;      // a row whose cell here is empty or blanks only is left out; -1: none
    bool All_Sheets = true;    // false: the first sheet only
    bool Refuse_Wider = false; // a sheet with values at column Columns or beyond is refused
};

// The statistics workbook: NBA id, name, team, position and 28 statistics.
constexpr Layout Statistics_Layout{32, 1, true, true};
// The transactions and news sheet: name, team, status, NBA id, (unused), R12, ADP, news.
constexpr Layout Transactions_Layout{8, 0, true, true};
// The ADP workbook: name, team, ADP on the first sheet; further columns are ignored.
constexpr Layout Adp_Layout{3, 0, false, false};

struct Row {
    int Sheet = 0;     // index into Workbook::Sheets()
    int Index = 0;     // the row in its sheet, from 0
    QStringList Cells; // Layout::Columns texts (Workbook::Sheet::Text), empty where no value
};

// Every data row of the workbook, sheet after sheet, in order: each sheet's
// first used row is its header and is not read. False with a message naming
// the sheet when a sheet is refused (Refuse_Wider); `rows` is then empty.
bool Read(const Workbook &book, const Layout &layout, std::vector<Row> &rows, QString &error);

// A cell's text as a number: leading and trailing blanks ignored, a point as
// the decimal separator, the longest leading part that is a number counts
// ("2.9" 2.9, "12abc" 12, "1,234" 1); 0 when there is none.
double Number(const QString &text);
// Number with its fraction cut off toward zero, held within the 64-bit range.
int64_t Whole_Number(const QString &text);

} // namespace Workbook_Rows
