/*
 * Helpers the grids share to time clicks, turn rows and columns into pixels, filter keys, search
 * and fill a list, and format figures. They work through ListBox's public methods; the last click
 * time and the search text stay with the caller and come in by reference. Only Format_Number keeps
 * state here, a cache shared by all callers.
 */
#include "controls/list_box_common.h"

#include "app/system_sources.h"
#include "controls/list_box.h"
#include "data/number_pattern.h"

#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>

namespace List_Box_Common {

int64_t Ticks()
{
    // The default clock counts from the machine's start, so the first click of
    // a run is never taken for the second half of a double-click.
    return Ports::Get<System_Sources::Clock>().Ticks();
}

bool WasDoubleClick(int64_t &lastClickTicks)
{
    const int64_t now = Ticks();
    // True leaves lastClickTicks alone, so the span runs from the last click that gave false: from
    // 0, clicks at 100, 120 and 140 give false, true, false.
    if (now - lastClickTicks <= 30)
        return true;
    lastClickTicks = Ticks();
    return false;
}

void CheckLastRow(ListBox &list, int64_t row, int64_t topRow)
{
    const int64_t rowHeight = list.RowHeight();
    // Height 200 with rows of 20 gives 10: under topRow 0, row 11 scrolls down by one and row 10
    // does not.
    const int64_t rows = rowHeight > 0 ? list.height() / rowHeight : 0;
    if (rows < row - topRow)
        list.SetScrollPosition(int(topRow + 1));
}

int64_t GetNumberVisibleRows(const ListBox &list)
{
    const int64_t rowHeight = list.RowHeight();
    if (rowHeight <= 0)
        return list.height() - 1;
    return list.height() / rowHeight - 1;
}

int64_t GetCellX(const ListBox &list, int64_t column)
{
    int64_t x = 0;
    for (int c = 0; c < column; ++c)
        x += list.WidthActual(c);
    return x;
}

int64_t GetCellY(const ListBox &list, int64_t row)
{
    return list.HeaderHeight() + row * list.RowHeight();
}

// True means the key is refused. Types 0 and 5 refuse every key, and an empty key is refused for
// all types; table matters only for types 9 and 10.
bool Key_Valid_Check(Key_Table table, const Char_Sets &sets, int64_t dataType, const QString &key)
{
    QString allowed;
    switch (dataType) {
    case 0:
    case 5:
        return true;
    case 1:
        allowed = sets.Integer + sets.Edit;
        break;
    case 2:
        allowed = sets.Integer + sets.Edit + QLatin1Char('-');
        break;
    case 3:
        allowed = sets.Float + sets.Edit;
        break;
    case 4:
        allowed = sets.Float + sets.Edit + QLatin1Char('-');
        break;
    case 6:
        allowed = sets.Alpha + sets.Edit;
        break;
    case 7:
        allowed = sets.AlphaNumer + sets.Edit;
        break;
    case 8:
        allowed = sets.Text + sets.Edit;
        break;
    case 9:
        if (table == Key_Table::Plus)
            return true;
        allowed = sets.Integer + sets.Edit;
        break;
    case 10:
        if (table == Key_Table::Plus) {
            allowed = sets.Float + sets.Edit;
            break;
        }
        [[fallthrough]];
    default:
        allowed = sets.Text + sets.Float + QLatin1Char('-') + sets.Edit;
        break;
    }
    if (key.isEmpty())
        return true;
    return !allowed.contains(key, Qt::CaseInsensitive);
}

void Search_ListBox_Player(ListBox &list, int column, const QString &text)
{
    for (int i = 0; i <= list.ListCount() - 1; ++i) {
        // A cell shorter than text cannot match, while an empty text matches row 0 at once.
        const QString lead = list.Cell(i, column).left(text.size());
        if (QString::compare(lead, text, Qt::CaseInsensitive) == 0) {
            list.SetScrollPosition(i);
            list.SetListIndex(i);
            return;
        }
    }
}

void Clear_Player_Header(ListBox &list, int column, const QString &caption, QString &searchName)
{
    if (searchName.isEmpty())
        return;
    list.SetHeading(column, caption);
    searchName.clear();
}

void Add_Rows(ListBox &list, int64_t count)
{
    // Clamping comes before the narrowing, so a negative count adds nothing and a huge one cannot
    // wrap.
    list.AddRows(int(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max())));
}

QString Format_Number(double value, const QString &pattern)
{
    // The grids refill after every pick and write the same few hundred
    // figures in the same few patterns each time: the texts written are kept
    // by pattern and value, so that a pattern is worked through once a figure.
    static QHash<QString, QHash<quint64, QString>> written;
    constexpr qsizetype Most_Kept = 4096;
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof value);
    // Keyed by bits, 0.0 and -0.0 get separate entries and a NaN can be found again.
    std::memcpy(&bits, &value, sizeof bits);
    // Must run before the reference below is taken, which clear() would leave dangling. A 33rd
    // pattern drops all kept texts.
    if (written.size() >= 32 && !written.contains(pattern))
        written.clear();
    QHash<quint64, QString> &texts = written[pattern];
    if (const auto kept = texts.constFind(bits); kept != texts.cend())
        return *kept;
    if (texts.size() >= Most_Kept)
        texts.clear();
    return *texts.insert(bits, Number_Pattern::Format_Number(value, pattern));
}

} // namespace List_Box_Common
