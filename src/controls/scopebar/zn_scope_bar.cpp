/*
 * Lays out, paints and operates a horizontal bar of item groups from which the user picks. With
 * mSmartResize set, a paint first runs Resize, which sets each group's State (2 full, 1 title and
 * pop-up, 0 pop-up alone) to fit the width, and then draws by it. Hit testing adds up the same
 * widths, so drawing and hit testing must be changed together. A press stores its target in
 * hover_, the release acts on that target directly or through a menu, and RaiseSelection reports
 * the outcome. Mode 0 groups hold one choice; in other modes items toggle independently.
 */
#include "controls/scopebar/zn_scope_bar.h"

#include "controls/scopebar/scope_bar_metrics.h"
#include "controls/scopebar/scope_bar_skins.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>

namespace Metrics = ScopeBar_Metrics;
namespace Skins = ScopeBar_Skins;

namespace {

// The identity rule for group names and item titles: "Filter" and "filter" are the same key, both
// when looking one up and when refusing a duplicate.
bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// An item matches a tag only when its own tag has a text form: items without
// tags are never found, whatever is asked for.
bool matchesTag(const ZnScopeBarItem &item, const QVariant &tag)
{
    return !item.Tag.toString().isEmpty() && item.Tag == tag;
}

ZnScopeBarItemRef findItem(const ZnScopeBarGroup &group, const QString &title)
{
    for (size_t j = 0; j < group.Items->size(); ++j)
        if (sameText((*group.Items)[j]->Title, title))
            return (*group.Items)[j];
    return nullptr;
}

ZnScopeBarItemRef findTaggedItem(const ZnScopeBarGroup &group, const QVariant &tag)
{
    for (size_t j = 0; j < group.Items->size(); ++j)
        if (matchesTag(*(*group.Items)[j], tag))
            return (*group.Items)[j];
    return nullptr;
}

// Hands the tagged item of every group of that name to act; groups without one are passed over.
template <class Act>
void forEachTaggedItem(const std::vector<ZnScopeBarGroupRef> &groups, const QVariant &tag,
                       const QString &groupName, Act act)
{
    // The list is the bar's own, and act may repaint and so run an owner's Paint handler that
    // changes it. Hence the size is read again each round and the group is held by its own
    // reference.
    for (size_t i = 0; i < groups.size(); ++i) {
        const ZnScopeBarGroupRef group = groups[i];
        if (!sameText(group->Name, groupName))
            continue;
        if (const ZnScopeBarItemRef item = findTaggedItem(*group, tag))
            act(*group, item);
    }
}

void deselectAll(const ZnScopeBarGroup &group)
{
    for (size_t j = 0; j < group.Items->size(); ++j)
        (*group.Items)[j]->SetSelected(false);
}

// A menu row's icon is at most 16 pixels high: a taller icon is scaled to 16
// high, keeping its proportions, into a 16 by 16 picture that is transparent
// where the icon does not reach.
QImage menuIcon(const QImage &icon)
{
    // A 20 by 24 icon gives 20 * 16 / 24 = 13.3, cut to 13: it fills columns 0 to 12 and leaves
    // the last three transparent. Null and low icons pass through at their own size.
    if (icon.isNull() || icon.height() <= 16)
        return icon;
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    const int64_t scaledWidth = int64_t(double(icon.width()) * 16.0 / double(icon.height()));
    QPainter p(&small);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, int(scaledWidth), 16), icon);
    return small;
}

} // namespace

ZnScopeBar::ZnScopeBar(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends mouse moves only while a button is held, and items would not
    // light up under the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
}

ZnScopeBar::~ZnScopeBar() = default;

void ZnScopeBar::SetSmartResize(bool value)
{
    mSmartResize = value;
    Refresh();
}

// On a visible bar, repaint runs paintEvent before it returns, and with it Resize and the owner's
// Paint handler. Finish changing groups and items before calling this.
void ZnScopeBar::Refresh()
{
    // A request made while the bar paints (an owner's Paint handler changing
    // the bar) cannot paint at once; it is drawn in the next pass.
    if (painting_)
        update();
    else
        repaint();
}

// Only requests a paint: several calls before control returns to the event loop are merged into
// one, where Refresh paints at each call.
void ZnScopeBar::Invalidate()
{
    update();
}

// The index is optional and is set to -1 when nothing matches, so a caller can't mistake an older
// value for a hit.
ZnScopeBarGroupRef ZnScopeBar::FindGroup(const QString &name, int64_t *index) const
{
    for (size_t i = 0; i < Groups.size(); ++i) {
        if (sameText(Groups[i]->Name, name)) {
            if (index)
                *index = int64_t(i);
            return Groups[i];
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

// ---- groups and items ----

void ZnScopeBar::AppendGroup(const QString &name, int64_t mode, const QString &title)
{
    // The name is the group's key, so an empty one, or one that differs from an existing name only
    // in case, is ignored without a report.
    if (name.isEmpty() || FindGroup(name))
        return;
    auto group = std::make_shared<ZnScopeBarGroup>(name, mode, title);
    group->TitleBold = GroupTitleBold;
    Groups.push_back(group);
    Refresh();
}

// With three groups the indexes 0 to 2 are accepted and 3 is ignored. The group at the index and
// those after it move one place to the right.
void ZnScopeBar::InsertGroup(int64_t index, const QString &name, int64_t mode, const QString &title)
{
    // Only the place of an existing group is taken; AppendGroup adds at the end.
    if (index < 0 || index > int64_t(Groups.size()) - 1)
        return;
    if (name.isEmpty() || FindGroup(name))
        return;
    Groups.insert(Groups.begin() + index, std::make_shared<ZnScopeBarGroup>(name, mode, title));
    Refresh();
}

// If a press or the pointer still refers to this group, hover_ keeps the object alive, but the
// group is no longer drawn or found by name.
void ZnScopeBar::RemoveGroup(const QString &name)
{
    int64_t index = -1;
    if (!FindGroup(name, &index))
        return;
    Groups.erase(Groups.begin() + index);
    Refresh();
}

// Changes the shown Title only. The Name stays, so later calls must go on using the old name to
// find the group.
void ZnScopeBar::RenameGroup(const QString &name, const QString &title)
{
    const ZnScopeBarGroupRef group = FindGroup(name);
    if (!group)
        return;
    group->Title = title;
    Refresh();
}

void ZnScopeBar::AppendItem(const QString &groupName, const ZnScopeBarItemRef &item)
{
    if (!item || Groups.empty())
        return;
    const ZnScopeBarGroupRef group = FindGroup(groupName);
    if (!group) {
        Refresh();
        return;
    }
    // Titles are the key within a group: findItem returns the first match, so a second item with
    // the same title could not be reached by title.
    if (findItem(*group, item->Title))
        return;
    group->Items->push_back(item);
    // The first item of a one-choice group is selected at once, so that the group starts with a
    // choice. The size is tested after the push, hence 1 and not 0.
    if (group->Mode == 0 && group->Items->size() == 1)
        SetItemSelected(item->Title, groupName, true);
    Refresh();
}

void ZnScopeBar::InsertItem(const QString &groupName, const ZnScopeBarItemRef &item, int64_t index)
{
    if (!item || Groups.empty() || index < 0)
        return;
    for (size_t i = 0; i < Groups.size(); ++i) {
        const ZnScopeBarGroupRef group = Groups[i];
        if (!sameText(group->Name, groupName))
            continue;
        if (findItem(*group, item->Title))
            return;
        // Any index past the last place appends. In an empty group that holds for index 0 too (0 >
        // -1), so the first item goes through AppendItem and is selected there in Mode 0.
        if (index > int64_t(group->Items->size()) - 1)
            AppendItem(groupName, item);
        else
            group->Items->insert(group->Items->begin() + index, item);
    }
    Refresh();
}

// Takes out the first item with that title. Removing the chosen item of a Mode 0 group does not
// select another in its place.
void ZnScopeBar::RemoveItem(const QString &itemTitle, const QString &groupName)
{
    if (Groups.empty())
        return;
    const ZnScopeBarGroupRef group = FindGroup(groupName);
    if (!group || group->Items->empty())
        return;
    ZnScopeBarItemList &items = *group->Items;
    for (size_t j = 0; j < items.size(); ++j) {
        if (sameText(items[j]->Title, itemTitle)) {
            items.erase(items.begin() + int64_t(j));
            Refresh();
            return;
        }
    }
}

// ---- selection ----

ZnScopeBarItemList ZnScopeBar::SelectedItems() const
{
    ZnScopeBarItemList selected;
    for (const ZnScopeBarGroupRef &group : Groups)
        for (const ZnScopeBarItemRef &item : *group->Items)
            if (item->Selected())
                selected.push_back(item);
    return selected;
}

// Selects from program code: RaiseSelection is not called here, so an owner that changes the
// selection in its own handler does not get a signal back from this method.
void ZnScopeBar::SetItemSelected(const QString &itemTitle, const QString &groupName, bool value)
{
    for (size_t i = 0; i < Groups.size(); ++i) {
        const ZnScopeBarGroupRef group = Groups[i];
        if (!sameText(group->Name, groupName))
            continue;
        const ZnScopeBarItemRef item = findItem(*group, itemTitle);
        if (!item)
            continue;
        if (group->Mode == 0 && value) {
            // Clearing the whole group first, the item itself included, leaves exactly this one
            // selected whatever the state was before.
            deselectAll(*group);
            item->SetSelected(true);
            Invalidate();
        } else if (group->Mode == 0) {
            // Shows at the bar's next repaint.
            item->SetSelected(false);
        } else {
            item->SetSelected(value);
            Refresh();
        }
    }
}

// Works like SetItemSelected but finds the item by tag. The two differ in Mode 0 with false: by
// title the item is deselected, by tag nothing changes.
void ZnScopeBar::SetTaggedItemSelected(const QVariant &tag, const QString &groupName, bool value)
{
    forEachTaggedItem(Groups, tag, groupName,
                      [&](const ZnScopeBarGroup &group, const ZnScopeBarItemRef &item) {
                          if (group.Mode != 0) {
                              item->SetSelected(value);
                              Refresh();
                          } else if (value) {
                              deselectAll(group);
                              item->SetSelected(true);
                              Refresh();
                          }
                          // Mode 0 with false: a one-choice group keeps its choice.
                      });
}

void ZnScopeBar::SetTaggedItemIntermediate(const QVariant &tag, const QString &groupName, bool value)
{
    forEachTaggedItem(Groups, tag, groupName, [&](const ZnScopeBarGroup &, const ZnScopeBarItemRef &item) {
        item->SetIntermediateState(value);
        Refresh();
    });
}

// The signal is chosen by the state after the change, and wasSelected carries the state before it.
// Clicking the current choice of a Mode 0 group thus raises SelectedItem with true, while
// switching an item off elsewhere raises DeselectedItem with true.
void ZnScopeBar::RaiseSelection(const ZnScopeBarItemRef &item, const QString &groupName, bool wasSelected)
{
    if (item->Selected()) {
        if (isSignalConnected(QMetaMethod::fromSignal(&ZnScopeBar::SelectedItem)))
            Q_EMIT SelectedItem(item, groupName, wasSelected);
    } else if (isSignalConnected(QMetaMethod::fromSignal(&ZnScopeBar::DeselectedItem))) {
        Q_EMIT DeselectedItem(item, groupName, wasSelected);
    }
}

// The number is used as a QPalette colour role. Outside the valid range, 0 to NColorRoles - 1, the
// cast would name no role, so a fixed colour is returned instead.
Colour ZnScopeBar::ThemeColor(int64_t brush)
{
    if (brush < 0 || brush >= int64_t(QPalette::NColorRoles))
        return Colour(0xFF0000u);
    return Colour::FromQColor(QGuiApplication::palette().color(QPalette::ColorRole(brush)));
}

// ---- fitting and hit testing ----

int64_t ZnScopeBar::RequiredWidthForCurrentGroupConfiguration() const
{
    // Slots lie between groups only: widths of 100, 80 and 60 need 240 + 2 * 15 = 270 pixels. The
    // widths are those of the current States, so the sum shrinks as Resize collapses groups.
    int64_t required = 0;
    for (size_t i = 0; i < Groups.size(); ++i) {
        if (i > 0)
            required += Metrics::GroupSlot;
        required += Groups[i]->Width(Groups[i]->State);
    }
    return required;
}

// Takes one group one step down, from 2 to 1 or from 1 to 0, and leaves it at 0. The flag looks at
// the first group alone, which is enough for the right-to-left order in which Resize calls this.
void ZnScopeBar::CollapseGroup(int64_t groupIndex)
{
    if (Groups.empty() || groupIndex < 0 || groupIndex > int64_t(Groups.size()) - 1)
        return;
    ZnScopeBarGroup &group = *Groups[size_t(groupIndex)];
    if (group.State > 0)
        --group.State;
    allGroupsFullyCollapsed_ = Groups.front()->State == 0;
}

void ZnScopeBar::Resize()
{
    if (Groups.empty())
        return;
    // Each pass starts from the full layout, so groups open again when the bar has become wider or
    // its contents shorter.
    for (const ZnScopeBarGroupRef &group : Groups)
        group->State = 2;
    if (width() >= RequiredWidthForCurrentGroupConfiguration())
        return;
    // Right to left, one step at a time: every group to its title and pop-up,
    // then every group to its pop-up alone. The first group reaches State 0
    // last, so the flag ends the walk when nothing more can be collapsed.
    const int64_t last = int64_t(Groups.size()) - 1;
    int64_t current = last;
    // Two steps per group bound the walk. With three groups the indexes run 2, 1, 0 and again 2,
    // 1, 0, and the walk stops at the first layout that fits.
    for (int64_t steps = 0; steps < 2 * int64_t(Groups.size()); ++steps) {
        CollapseGroup(current);
        current = current == 0 ? last : current - 1;
        if (width() >= RequiredWidthForCurrentGroupConfiguration() || allGroupsFullyCollapsed_)
            break;
    }
}

void ZnScopeBar::DetermineGroupAtXCoordinate(int64_t x)
{
    if (Groups.empty()) {
        hover_.MouseOverGroup = nullptr;
        return;
    }
    int64_t left = 0;
    for (size_t i = 0; i < Groups.size(); ++i) {
        const int64_t w = Groups[i]->Width(Groups[i]->State);
        // Both edges count, and the slot between groups belongs to neither. With widths of 100 and
        // 80 the groups cover 0 to 100 and 115 to 195, so x = 107 finds nothing and leaves the
        // target as CheckMouse reset it.
        if (x >= left && x <= left + w) {
            hover_.MouseOverGroup = Groups[i];
            hover_.MouseOverGroupIndex = int64_t(i);
            return;
        }
        left += w + Metrics::GroupSlot;
    }
}

void ZnScopeBar::DetermineItemAtXYCoordinate(int64_t x, int64_t y)
{
    const ZnScopeBarGroupRef group = hover_.MouseOverGroup;
    // Three pixels at the top and bottom are dead: on a bar 26 high, y from 3 to 23 can hit a
    // button.
    if (!group || group->Items->empty() || y < Metrics::ButtonTop || y > height() - Metrics::ButtonTop) {
        hover_.MouseOverItem = nullptr;
        return;
    }
    int64_t left = 0;
    for (const ZnScopeBarGroupRef &other : Groups) {
        if (sameText(other->Name, group->Name))
            break;
        left += other->Width(other->State) + Metrics::GroupSlot;
    }

    int64_t w = left;
    if (group->State == 2) {
        if (!group->Title.isEmpty())
            w += Metrics::ElementGap + group->TitleWidth();
        const ZnScopeBarItemList &items = *group->Items;
        for (size_t j = 0; j < items.size(); ++j) {
            // An item's range includes the gap in front of it, so there are no dead spots between
            // buttons. Without a title, widths of 40 and 30 from 0 give 0 to 45 and 45 to 80; x =
            // 45 goes to the first, as the search stops there.
            const int64_t end = w + Metrics::ElementGap + items[j]->Width();
            if (x >= w && x <= end) {
                hover_.MouseOverItem = items[j];
                hover_.MouseOverItemIndex = int64_t(j);
                return;
            }
            w = end;
        }
        return;
    }
    if (group->State == 1 && !group->Title.isEmpty())
        w += Metrics::ElementGap + group->TitleWidth();
    // A point on the title lies left of w and does not count as the pop-up. The right limit is
    // generous, since the group search has already confined x to the group. The stored w is where
    // ShowPopup opens the menu.
    if (x >= w && x <= w + group->Width(group->State)) {
        hover_.MouseOverPopup = true;
        hover_.MouseOverPopupX = w;
    }
}

void ZnScopeBar::CheckMouse(int64_t x, int64_t y)
{
    // Start from nothing found: the two searches below mostly record hits, and an old item or
    // pop-up flag would otherwise survive a miss.
    hover_ = HoverState();
    if (x < 0 || x > width() || y < 0 || y > height())
        return;
    DetermineGroupAtXCoordinate(x);
    if (hover_.MouseOverGroup)
        DetermineItemAtXYCoordinate(x, y);
    Refresh();
}

// ---- painting ----

void ZnScopeBar::paintEvent(QPaintEvent *)
{
    // While this is set, Refresh asks for a later paint instead of calling repaint, which must not
    // be entered again from inside a paint.
    painting_ = true;
    QPainter p(this);
    const int64_t w = width();
    const int64_t h = height();
    if (DrawGradientBackground)
        p.drawImage(QRect(0, 0, int(w), int(h)), Skins::Image(Skins::Background));
    else if (doubleBuffer_)
        p.fillRect(QRect(0, 0, int(w), int(h)), QColor(0xE8E8E8));
    if (HasTopBorder) {
        p.setPen(QColor(0x515151));
        p.drawLine(0, 0, int(w), 0);
    }
    if (HasBottomBorder) {
        p.setPen(QColor(0xBFBFBF));
        p.drawLine(0, int(h - 1), int(w), int(h - 1));
    }
    // Has to come before DrawGroups, which chooses between the full and the collapsed form by
    // State. Hit testing later reads the States that this pass leaves behind.
    if (mSmartResize)
        Resize();
    DrawGroups(&p, w, h);
    if (isSignalConnected(QMetaMethod::fromSignal(&ZnScopeBar::Paint)))
        Q_EMIT Paint(&p);
    painting_ = false;
}

// A running x passes from left to right: each drawing step takes it and returns where the next one
// starts.
void ZnScopeBar::DrawGroups(QPainter *g, int64_t width, int64_t height)
{
    int64_t x = 0;
    for (size_t i = 0; i < Groups.size(); ++i) {
        const ZnScopeBarGroupRef &group = Groups[i];
        if (group->State == 2)
            x = DrawFullGroup(group, x, g);
        else
            x = DrawCollapsedGroup(group, group->State == 1, x, g);
        // A separator needs a following group and more than its own 15 pixels of room. With x at
        // 390 on a bar 400 wide, 10 remain and it is left out.
        if (i + 1 < Groups.size() && width - x > Metrics::GroupSlot)
            x = DrawGroupSeparator(x, g, OverrideHeight > 0 ? OverrideHeight : height);
    }
}

int64_t ZnScopeBar::DrawGroupSeparator(int64_t x, QPainter *g, int64_t height)
{
    // At a height of 26 the line runs from y 5 to y 20, 10 pixels into the slot; the next group
    // then starts at x + 15.
    const double half = double(height) / 2.0;
    g->setPen(QColor(0x929292));
    g->drawLine(QLineF(double(x + 10), half - 8.0, double(x + 10), half + 7.0));
    return x + Metrics::GroupSlot;
}

// Each element is drawn 5 pixels after the previous one's end: from x = 0 a title 40 wide ends at
// 45 and the first item starts at 50. DetermineItemAtXYCoordinate adds the same gaps, so a change
// here must be made there too, or clicks land beside the buttons.
int64_t ZnScopeBar::DrawFullGroup(const ZnScopeBarGroupRef &group, int64_t x, QPainter *g)
{
    if (group->Items->empty())
        return x;
    if (!group->Title.isEmpty())
        x = x + DrawTitle(group, x + Metrics::ElementGap, g) + Metrics::ElementGap;
    const HoverState &hover = hover_;
    for (size_t j = 0; j < group->Items->size(); ++j) {
        const ZnScopeBarItemRef &item = (*group->Items)[j];
        // Compared by name and title, not by object; this is enough because both are kept unique
        // by the appending methods.
        const bool hovered = hover.MouseOverGroup && sameText(hover.MouseOverGroup->Name, group->Name) &&
                             hover.MouseOverItem && sameText(hover.MouseOverItem->Title, item->Title);
        x = DrawItem(item, x + Metrics::ElementGap, g, hovered);
    }
    return x;
}

// Used for States 1 and 0, which differ only in the title. An empty group draws nothing and
// returns x unchanged, as in DrawFullGroup.
int64_t ZnScopeBar::DrawCollapsedGroup(const ZnScopeBarGroupRef &group, bool withTitle, int64_t x,
                                       QPainter *g)
{
    if (group->Items->empty())
        return x;
    if (withTitle && !group->Title.isEmpty())
        x = x + group->DrawTitleImage(g, x + Metrics::ElementGap, GroupTitleColor) + Metrics::ElementGap;
    return DrawPopup(group, x + Metrics::ElementGap, g);
}

int64_t ZnScopeBar::DrawItem(const ZnScopeBarItemRef &item, int64_t x, QPainter *g, bool hover)
{
    if (!item || !g)
        return x;
    item->DrawImage(g, x, Metrics::ButtonTop, hover, DrawGradientBackground);
    return x + item->Width();
}

int64_t ZnScopeBar::DrawPopup(const ZnScopeBarGroupRef &group, int64_t x, QPainter *g)
{
    if (!group || group->Items->empty() || !g)
        return x;
    group->DrawPopupImage(g, x, Metrics::ButtonTop);
    return x + group->PopupWidth();
}

// Returns the title's width, not the next x as DrawItem and DrawPopup do; the caller adds it to x
// itself, so 0 stands for nothing drawn.
int64_t ZnScopeBar::DrawTitle(const ZnScopeBarGroupRef &group, int64_t x, QPainter *g)
{
    if (!group || !g)
        return 0;
    return group->DrawTitleImage(g, x, GroupTitleColor);
}

// ---- mouse ----

bool ZnScopeBar::MouseDown(int64_t x, int64_t y)
{
    // The target is found afresh at the press, so a click works even when no mouse move came
    // before it.
    CheckMouse(x, y);
    return true;
}

void ZnScopeBar::MouseMove(int64_t x, int64_t y)
{
    CheckMouse(x, y);
}

void ZnScopeBar::MouseDrag(int64_t x, int64_t y)
{
    // While the button is held the target of the press stands; leaving the bar
    // cancels it for good.
    if (x < 0 || x > width() || y < 0 || y > height()) {
        // Clearing the group is what cancels the click, because MouseUp gives up without one;
        // moving back in with the button held does not search again.
        hover_.MouseOverGroup = nullptr;
        hover_.MouseOverItem = nullptr;
        Refresh();
    }
}

void ZnScopeBar::MouseExit()
{
    hover_.MouseOverGroup = nullptr;
    hover_.MouseOverItem = nullptr;
    hover_.MouseOverPopup = false;
    Refresh();
}

// The release position is ignored: what counts is the target found by the press, as long as
// MouseDrag has not cleared it.
void ZnScopeBar::MouseUp(int64_t, int64_t)
{
    // Own references to the group and, below, the item are needed because the repaint and the
    // signal handlers can change hover_ or remove either from the bar.
    const ZnScopeBarGroupRef group = hover_.MouseOverGroup;
    if (!group)
        return;
    if (group->State != 2) {
        if (hover_.MouseOverPopup)
            ShowPopup(hover_.MouseOverGroupIndex);
        return;
    }
    const ZnScopeBarItemRef item = hover_.MouseOverItem;
    if (!item)
        return;
    // Read before the change, since RaiseSelection reports the earlier state along with the new
    // one.
    const bool wasSelected = item->Selected();
    if (group->Mode == 0) {
        if (!wasSelected) {
            item->SetSelected(true);
            // Items bearing the clicked title are the same choice and keep their state.
            for (size_t j = 0; j < group->Items->size(); ++j) {
                const ZnScopeBarItemRef &other = (*group->Items)[j];
                if (!sameText(other->Title, item->Title))
                    other->SetSelected(false);
            }
        }
    } else {
        item->SetSelected(!item->Selected());
    }
    Refresh();
    // The hover references are the objects the press found; unlike the indexes
    // they stay right when the owner has changed the groups since the press.
    RaiseSelection(item, group->Name, wasSelected);
}

// ---- pop-up menus ----

void ZnScopeBar::ShowPopup(int64_t groupIndex)
{
    if (groupIndex < 0 || groupIndex > int64_t(Groups.size()) - 1)
        return;
    const ZnScopeBarGroupRef group = Groups[size_t(groupIndex)];
    if (!group || group->Items->empty() || hover_.MouseOverPopupX < 0)
        return;

    // The rows are copies of titles, states and icons, so the menu does not depend on the items
    // while it is open.
    std::vector<PopupRow> rows;
    for (size_t j = 0; j < group->Items->size(); ++j) {
        const ZnScopeBarItem &item = *(*group->Items)[j];
        rows.push_back(PopupRow{item.Title, item.Selected(), menuIcon(item.Icon)});
    }
    const int64_t chosen = ExecPopupMenu(rows, mapToGlobal(QPoint(int(hover_.MouseOverPopupX), 0)));
    if (chosen < 0 || chosen >= int64_t(rows.size()))
        return;
    const PopupRow &row = rows[size_t(chosen)];
    // Picking the current choice of a one-choice group does nothing and raises no signal, unlike a
    // click on its button in a full group, which raises SelectedItem again.
    if (row.Checked && group->Mode == 0)
        return;
    // Looked up again by title, not by row number, because events are handled while the menu is
    // open and the owner may have moved or removed items.
    const ZnScopeBarItemRef item = findItem(*group, row.Text);
    if (!item)
        return;
    const bool wasSelected = item->Selected();
    if (group->Mode == 0) {
        deselectAll(*group);
        item->SetSelected(true);
    } else {
        item->SetSelected(!item->Selected());
    }
    Refresh();
    RaiseSelection(item, group->Name, wasSelected);
}

int64_t ZnScopeBar::ExecPopupMenu(const std::vector<PopupRow> &rows, const QPoint &globalPos)
{
    QMenu menu(this);
    std::vector<QAction *> actions;
    for (const PopupRow &row : rows) {
        // A literal "&" in a title is not a shortcut marker.
        QAction *action = menu.addAction(QString(row.Text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Only selected rows are made checkable, so the others carry no check state at all.
        action->setCheckable(row.Checked);
        action->setChecked(row.Checked);
        if (!row.Icon.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(row.Icon)));
        actions.push_back(action);
    }
    // Blocks until the menu closes. Dismissing it gives a null action, which equals no row, so the
    // loop falls through to -1. A row number is returned because the actions go away with the
    // menu.
    QAction *chosen = menu.exec(globalPos);
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen)
            return int64_t(i);
    return -1;
}

// ---- toolkit events ----

void ZnScopeBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Raise_Open();
}

void ZnScopeBar::Raise_Open()
{
    if (opened_)
        return;
    // Set before the signal, so that a handler that hides and shows the bar again does not raise
    // Open a second time. Later shows end at the test above.
    opened_ = true;
    doubleBuffer_ = false;
    Q_EMIT Open();
}

void ZnScopeBar::mousePressEvent(QMouseEvent *event)
{
    // Other buttons do nothing here but are accepted, so the press is not passed on to the parent
    // widget.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    if (MouseDown(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void ZnScopeBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A move event names no single button, so the set of held buttons tells a drag, which keeps
    // the press's target, from plain hovering, which searches again.
    if (event->buttons() & Qt::LeftButton)
        MouseDrag(at.x(), at.y());
    else
        MouseMove(at.x(), at.y());
}

void ZnScopeBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

// Without this the last item under the pointer would stay highlighted after the pointer has left
// the bar.
void ZnScopeBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    MouseExit();
}

// The bar takes no keys, no wheel and no contextual menu, and keeps them from
// its owner.
void ZnScopeBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
void ZnScopeBar::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
void ZnScopeBar::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}
void ZnScopeBar::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}
