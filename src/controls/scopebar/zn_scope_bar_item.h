#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

// One selectable button of a scope bar group. Items are shared: the object an
// owner appends is the one its group keeps and the events report.
class ZnScopeBarItem {
public:
    ZnScopeBarItem() = default;
    ZnScopeBarItem(const QString &title, const QVariant &tag = QVariant(), const QImage &icon = QImage());

    QImage Icon; // null: none
    QVariant Tag;
    QString Title;

    // An item is off, selected or intermediate: writing either flag, with any
    // value, clears the other.
    bool Selected() const { return mSelected; }
    void SetSelected(bool value);
    bool IntermediateState() const { return mIntermediateState; }
    void SetIntermediateState(bool value);

    // The button at (x, y) in its selected, hover (or intermediate) or normal look.
    void DrawImage(QPainter *g, int64_t x, int64_t y, bool hover, bool imageBackground) const;
    // Width of the item drawn as a pop-up.
    int64_t PopupWidth() const;
    // Width of the item's button on the bar.
    int64_t Width() const;

private:
    bool mIntermediateState = false;
    bool mSelected = false;
};

using ZnScopeBarItemRef = std::shared_ptr<ZnScopeBarItem>;
using ZnScopeBarItemList = std::vector<ZnScopeBarItemRef>;
