// The toolbar's item list, properties, opening, sizing and layout.
#include "controls/tb_canvas.h"

#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/tb_canvas_walk.h"
#include "app/program_settings_class.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <cmath>
#include <stdexcept>

// QPointer turns null by itself when the toolbar it names is destroyed.
QPointer<TBCanvas> TBCanvas::Reference;

TBCanvas::TBCanvas(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

TBCanvas::~TBCanvas() = default;

// ====================================================================== opening

void TBCanvas::Event_Open()
{
    if (opened_)
        return;
    // Set before the handler runs, so that an Open handler which shows the toolbar or calls
    // Event_Open again does not start a second opening.
    opened_ = true;
    // The scaling step needs the program settings; a toolbar made before them
    // (a test, a tool window) simply goes without.
    if (Variables_Module::Program_Settings)
        Setup_Module::Get_Scaling_Factors();
    if (Open)
        Open();
    // Every toolbar keeps its selection once open, whatever its layout gave.
    SetButtonType(1);
    // Back to "no layout yet": until the next layout pass the hit test finds the overflow mark by
    // the far edge.
    Limit = -1;
}

void TBCanvas::showEvent(QShowEvent *e)
{
    // Opening comes before the base handling, so the owner's items are in the list by the time the
    // toolbar is first painted.
    Event_Open();
    QWidget::showEvent(e);
}

// =================================================================== properties

void TBCanvas::SetButtonType(int value)
{
    mButtontype = (value == 0 || value == 1) ? value : 0;
}

void TBCanvas::SetDisplayType(int value)
{
    // The raw value is compared: 9 on a toolbar of type 0 is not equal, so it is stored as 0 again
    // and the steps below still run.
    if (value == mDisplaytype)
        return;
    mDisplaytype = (value >= 0 && value <= 6) ? value : 0;
    // Sizing must come before DisplayChanged, because minHeight adds up the stored item heights.
    ButtonSize(0);
    if (DisplayChanged)
        DisplayChanged(minHeight());
    Scroll = 1;
}

// Three visible buttons of type 0 need 2 + 53 = 55 pixels in a row, where the first visible item
// stands for the rest, and 2 + 3 * 53 = 161 in a column.
int TBCanvas::minHeight() const
{
    const bool vertical = IsVertical();
    int total = 2;
    for (const auto &b : Button) {
        if (!b->Visible)
            continue;
        total += b->Height;
        if (!vertical)
            break;
    }
    return total;
}

int TBCanvas::minWidth() const
{
    const bool vertical = IsVertical();
    int total = 2;
    for (const auto &b : Button) {
        if (!b->Visible)
            continue;
        total += b->Width;
        if (vertical)
            break;
    }
    return total;
}

// Worked out from the current size at each call, so a resize can turn a row into a column. A
// square toolbar counts as a row.
bool TBCanvas::IsVertical() const
{
    return ForceVertical || width() < height();
}

// The whole part of the pixel ratio, at least 1: 1.5 gives 1 and 2.75 gives 2.
int TBCanvas::HiDPI() const
{
    const QWidget *top = window();
    const double ratio = top ? top->devicePixelRatioF() : 1.0;
    const int whole = int(std::trunc(ratio));
    return whole >= 1 ? whole : 1;
}

// ============================================================== list operations

void TBCanvas::Append(std::shared_ptr<TBButton> item)
{
    if (!item)
        return;
    Button.push_back(std::move(item));
    // Only the new item needs sizing, since no item's size depends on its neighbours.
    ButtonSize(Count() - 1);
    Layout_Changed();
}

int TBCanvas::CountVisible() const
{
    int n = 0;
    for (const auto &b : Button)
        n += b->Visible ? 1 : 0;
    return n;
}

void TBCanvas::CreateButton(const QString &caption, const QString &name, const QString &helpTag,
                            const QImage &icon, const QImage &smallIcon, bool enabled, bool visible,
                            QMenu *menu, int align)
{
    Append(
        std::make_shared<TBButton>(caption, name, helpTag, icon, smallIcon, enabled, visible, menu, align));
}

// The empty name falls back to the caption, so all separators made here share the name "-", and a
// lookup by that name finds the first.
void TBCanvas::CreateTextSeparator()
{
    Append(std::make_shared<TBButton>(QStringLiteral("-"), QString(), QString(), QImage(), QImage(), true,
                                      true, nullptr, 0));
}

std::shared_ptr<TBButton> TBCanvas::GetButton(const QString &name) const
{
    for (const auto &b : Button) {
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0)
            return b;
    }
    return nullptr;
}

void TBCanvas::Insert(int index, std::shared_ptr<TBButton> item)
{
    // The index is checked before the item, so a bad index throws even when the item is null.
    if (index < 0 || index > Count())
        throw std::out_of_range("TBCanvas::Insert: index outside the items");
    if (!item)
        return;
    Button.insert(Button.begin() + index, std::move(item));
    ButtonSize(index);
    Layout_Changed();
}

void TBCanvas::Remove(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TBCanvas::Remove: index outside the items");
    Button.erase(Button.begin() + index);
    Layout_Changed();
}

void TBCanvas::Remove(const QString &name)
{
    for (int i = 0; i < Count(); ++i) {
        if (Button[size_t(i)]->Name().compare(name, Qt::CaseInsensitive) == 0) {
            // Returning at once matters: the erase has shifted the later items down, and only the
            // first match is to go.
            Remove(i);
            return;
        }
    }
}

// An old layout would draw a newly appended item as the overflow mark, or keep
// the mark for items that are gone: the next paint lays the toolbar out again.
// Limit itself stays until then, as the hit test and the menus know it.
void TBCanvas::Layout_Changed()
{
    lastSize = 0;
}

// ======================================================================= sizing

QFont TBCanvas::Label_Font(bool bold) const
{
    QFont font = QGuiApplication::font();
    if (!TextFont.isEmpty() && TextFont.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(TextFont);
    // Qt accepts only point sizes above zero; otherwise the application font's size stays.
    if (TextSize > 0)
        font.setPointSize(TextSize);
    font.setBold(bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    return font;
}

// Sizes the items from start to the end, a negative start meaning all. The label's width L sets
// the width in the labelled types: in type 0 a 60-pixel label gives 74, while a 30-pixel one gets
// the minimum of 56.
void TBCanvas::ButtonSize(int start)
{
    // Measured on this control, so that the widths fit the labels as painted here.
    const QFontMetricsF metrics(Label_Font(Bold), this);
    const bool vertical = IsVertical();
    for (int i = std::max(start, 0); i < Count(); ++i) {
        TBButton &b = *Button[size_t(i)];
        const int L = int(std::trunc(metrics.horizontalAdvance(b.Caption)));
        switch (mDisplaytype) {
        case 0:
            b.Height = 53;
            b.Width = std::max(56, L + 14);
            break;
        case 1:
            // Taken from the toolbar's height at this moment; a later change of height reaches the
            // item only through another sizing.
            b.Height = height() - 2;
            b.Width = std::max(42, L + 16);
            break;
        case 2:
            b.Height = 39;
            b.Width = std::max(32, L + 45);
            break;
        case 3:
            b.Height = 45;
            b.Width = 48;
            break;
        case 4:
            b.Height = 39;
            b.Width = 42;
            break;
        case 5:
            b.Height = 23;
            b.Width = 32;
            break;
        default:
            b.Height = 23;
            b.Width = std::max(32, L + 16);
            break;
        }
        // In a column the items span the toolbar, whatever width their type gave them. The
        // separator step comes last so that its 3 pixels along the axis replace the type's size.
        if (vertical)
            b.Width = width() - 2;
        if (b.IsSeparator()) {
            if (vertical)
                b.Height = 3;
            else
                b.Width = 3;
        }
    }
}

// ======================================================================= layout

bool TBCanvas::Disclosure()
{
    // Decides whether all visible items fit along the axis and sets Limit to match; true means
    // overflow.
    const bool vertical = IsVertical();
    const int extent = vertical ? height() : width();
    if (extent >= (vertical ? minHeight() : minWidth())) {
        Limit = Count();
        return false;
    }
    int p = 1;
    for (int j = 0; j < Count(); ++j) {
        const TBButton &b = *Button[size_t(j)];
        if (!b.Visible)
            continue;
        const int s = vertical ? b.Height : b.Width;
        // 12 pixels are kept back for the overflow mark. With four 56-pixel items in a row 200
        // wide, the first three end at 57, 113 and 169, below 188; the fourth would end at 225, so
        // Limit becomes 3.
        if (p + s >= extent - 12) {
            Limit = j;
            return true;
        }
        p += s;
    }
    return true;
}

void TBCanvas::Simulate()
{
    if (Disclosure()) {
        // With an overflow there is no spare room to share between the groups.
        PosCenter = 0;
        PosRight = 0;
        return;
    }
    if (IsVertical())
        return;
    int sums[3] = {0, 0, 0};
    int group = 0;
    for (const auto &b : Button) {
        if (!b->Visible)
            continue;
        int size = 3;
        // The group only moves forward: alignments 0, 1, 0, 2 are summed in groups 0, 1, 1, 2. A
        // separator counts in the group reached so far, whatever its own alignment.
        if (!b->IsSeparator()) {
            if (b->Align == 1 && group == 0)
                group = 1;
            else if (b->Align == 2)
                group = 2;
            size = b->Width;
        }
        sums[group] += size + offset;
    }
    const int W = width();
    // The centred group sits in the middle of the space between the other two, not of the toolbar.
    // For a width of 400 and sums of 100, 60 and 80, it starts at 100 + 160 / 2 = 180 and the
    // right group at 320.
    PosCenter = sums[0] + (W - sums[0] - sums[1] - sums[2]) / 2;
    PosRight = W - sums[2];
}

void TBCanvas::FindXYforBtn(int index, int &left, int &top) const
{
    // For an index outside the items or a hidden item, left and top keep the caller's values, so
    // they need a starting value.
    if (index < 0 || index >= Count() || !Button[size_t(index)]->Visible)
        return;
    // The same rules as in FindBtnAtXY, so that positions and hits agree.
    const TBCanvas_Walk::Rules rules{Limit, Scroll, offset, PosCenter, PosRight, IsVertical()};
    TBCanvas_Walk::Walk(Button, rules, [&](int j, int x, int y, const TBButton &) {
        if (j != index)
            return true;
        left = x;
        top = y;
        return false;
    });
}

int TBCanvas::FindBtnAtXY(int x, int y) const
{
    const int W = width();
    const int H = height();
    if (x <= 0 || y <= 0 || x >= W || y >= H)
        return -1;
    const bool vertical = IsVertical();
    // After a layout where everything fits, Limit equals Count(). An item appended since then
    // makes this false until the next layout: with Limit 5 and six items, 5 < 5 fails.
    const bool allFit = Count() - 1 < Limit;
    int found = -1;
    const TBCanvas_Walk::Rules rules{Limit, Scroll, offset, PosCenter, PosRight, vertical};
    TBCanvas_Walk::Walk(Button, rules, [&](int j, int bx, int by, const TBButton &b) {
        if (!allFit) {
            // Every item before Limit is drawn whole, so it is hit where it is
            // drawn; the walk ends where the overflow mark stands in. Before the
            // first layout the far edge decides.
            const bool atMark =
                Limit >= 0 ? j >= Limit : (vertical ? by + b.Height > H - 14 : bx + b.Width > W - 14);
            if (atMark) {
                // Past the last whole item only the strip at the far end is the mark: in a row 200
                // wide, x from 187 to 199, within the item's height. The gap before it hits
                // nothing.
                if (vertical)
                    found = y > H - 14 ? -2 : -1;
                else
                    found = (x > W - 14 && y < b.Height) ? -2 : -1;
                return false;
            }
        }
        // Left edges belong to the item and right edges do not, while top and bottom both count.
        // Where two items in a column share an edge, the earlier one is hit, as the walk stops
        // there.
        if (by <= y && y <= by + b.Height && bx <= x && x < bx + b.Width) {
            found = j;
            return false;
        }
        return true;
    });
    return found;
}
