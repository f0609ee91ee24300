#pragma once

#include "app/colour.h"
#include "controls/scopebar/zn_scope_bar_item.h"

#include <QtCore/QString>
#include <cstdint>
#include <memory>

class QPainter;

// One named group of a scope bar: a title and its items, shown in full (State
// 2), as its title and a pop-up button (1) or as the pop-up button alone (0).
class ZnScopeBarGroup {
public:
    // Items becomes the given list itself, not a copy; none keeps the empty list.
    ZnScopeBarGroup(const QString &name, int64_t mode, std::shared_ptr<ZnScopeBarItemList> items,
                    const QString &title);
    ZnScopeBarGroup(const QString &name, int64_t mode, const QString &title);

    std::shared_ptr<ZnScopeBarItemList> Items = std::make_shared<ZnScopeBarItemList>();
    int64_t Mode = 0; // 0 one item at a time, 1 independent toggles
    QString Name;
    int64_t State = 2;
    QString Title;
    bool TitleBold = false;

    // The group's pop-up button at (x, y), drawn CollapsedWidth(false) wide.
    void DrawPopupImage(QPainter *g, int64_t x, int64_t y) const;
    // The title at x on the title baseline; returns TitleWidth().
    int64_t DrawTitleImage(QPainter *g, int64_t x, const Colour &colour) const;
    // Width of the pop-up button for its caption.
    int64_t PopupWidth() const;
    // Width the group takes on the bar in a state; 0 for a state other than 0 to 2.
    int64_t Width(int64_t state) const;

    // The pop-up's caption: "(None)", the one marked item's title, or
    // "(Multiple)"; an item is marked when it is selected or intermediate.
    struct Caption {
        QString Text;
        int64_t Marked = 0;
        ZnScopeBarItemRef Only; // the marked item when there is exactly one
    };
    Caption PopupCaption() const;

private:
    friend class ZnScopeBar;

    int64_t CollapsedWidth(bool withTitle) const;
    int64_t FullWidth() const;
    int64_t TitleWidth() const;
};

using ZnScopeBarGroupRef = std::shared_ptr<ZnScopeBarGroup>;
