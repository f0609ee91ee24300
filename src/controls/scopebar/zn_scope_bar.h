#pragma once

#include "app/colour.h"
#include "controls/scopebar/zn_scope_bar_group.h"
#include "controls/scopebar/zn_scope_bar_item.h"

#include <QtWidgets/QWidget>
#include <cstdint>
#include <vector>

// A one-row strip of named groups of selectable buttons. The owner fills it
// (AppendGroup, AppendItem), makes the first choices (SetItemSelected) and
// hears of the user's choices through SelectedItem and DeselectedItem. With
// SmartResize on, groups collapse to pop-up buttons when the bar is too narrow.
class ZnScopeBar : public QWidget {
    Q_OBJECT

public:
    explicit ZnScopeBar(QWidget *parent = nullptr);
    ~ZnScopeBar() override;

    bool DrawGradientBackground = true;
    std::vector<ZnScopeBarGroupRef> Groups;
    bool GroupTitleBold = true; // given to each group AppendGroup makes
    Colour GroupTitleColor{0x7A7A7A};
    bool HasBottomBorder = true;
    bool HasTopBorder = false;
    int64_t OverrideHeight = 0; // above 0: the separators' height in place of the bar's

    bool SmartResize() const { return mSmartResize; }
    void SetSmartResize(bool value);

    // The canvas's own buffering. With the image background off, a buffered bar
    // fills its background flat and an unbuffered one leaves it to its parent.
    // Opening turns it off; the owner's Open handler may turn it on again.
    bool DoubleBuffer() const { return doubleBuffer_; }
    void SetDoubleBuffer(bool value) { doubleBuffer_ = value; }

    // Groups and items. Names and titles are compared ignoring letter case.
    virtual void AppendGroup(const QString &name, int64_t mode, const QString &title);
    virtual void AppendItem(const QString &groupName, const ZnScopeBarItemRef &item);
    virtual void CollapseGroup(int64_t groupIndex);
    virtual void InsertGroup(int64_t index, const QString &name, int64_t mode, const QString &title);
    virtual void InsertItem(const QString &groupName, const ZnScopeBarItemRef &item, int64_t index);
    virtual void RemoveGroup(const QString &name);
    virtual void RemoveItem(const QString &itemTitle, const QString &groupName);
    virtual void RenameGroup(const QString &name, const QString &title);

    // Selection set from code: never raises SelectedItem or DeselectedItem.
    virtual ZnScopeBarItemList SelectedItems() const;
    virtual void SetItemSelected(const QString &itemTitle, const QString &groupName, bool value);
    virtual void SetTaggedItemIntermediate(const QVariant &tag, const QString &groupName, bool value);
    virtual void SetTaggedItemSelected(const QVariant &tag, const QString &groupName, bool value);

    // Maps a theme brush number to a colour of the platform's palette; RGB
    // 0xFF0000 when the platform has no such brush.
    static Colour ThemeColor(int64_t brush);

    // What lies under the pointer, as the last check of its position found it.
    struct HoverState {
        ZnScopeBarGroupRef MouseOverGroup;
        int64_t MouseOverGroupIndex = -1;
        ZnScopeBarItemRef MouseOverItem;
        int64_t MouseOverItemIndex = -1;
        bool MouseOverPopup = false;
        int64_t MouseOverPopupX = -1;
    };
    const HoverState &Hover() const { return hover_; }
    bool AllGroupsFullyCollapsed() const { return allGroupsFullyCollapsed_; }

    // The opening: raises Open once (the first showing runs it when the window has not).
    void Raise_Open();

    // The width the groups need in their current states.
    int64_t RequiredWidthForCurrentGroupConfiguration() const;

    // The mouse handlers, in the bar's own coordinates; the widget's mouse
    // events come through them.
    bool MouseDown(int64_t x, int64_t y);
    void MouseDrag(int64_t x, int64_t y);
    void MouseExit();
    void MouseMove(int64_t x, int64_t y);
    void MouseUp(int64_t x, int64_t y);

    // One row of a collapsed group's pop-up menu.
    struct PopupRow {
        QString Text;
        bool Checked = false;
        QImage Icon; // null: none
    };

Q_SIGNALS:
    // The item the user acted on, its group's Name and whether the item was
    // selected before the click or menu choice.
    void DeselectedItem(const ZnScopeBarItemRef &item, const QString &groupName, bool wasSelected);
    void Open();
    // Raised last in every paint so that the owner can draw over the bar.
    void Paint(QPainter *g);
    void SelectedItem(const ZnScopeBarItemRef &item, const QString &groupName, bool wasSelected);

protected:
    // The two repaint requests: the whole bar at once (with its background
    // erased), or at the next drawing pass.
    virtual void Refresh();
    virtual void Invalidate();
    // Shows the rows as a pop-up menu with its top-left corner at a screen point
    // and waits; the chosen row's index, or -1 when the menu was dismissed.
    virtual int64_t ExecPopupMenu(const std::vector<PopupRow> &rows, const QPoint &globalPos);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void CheckMouse(int64_t x, int64_t y);
    void DetermineGroupAtXCoordinate(int64_t x);
    void DetermineItemAtXYCoordinate(int64_t x, int64_t y);
    void Resize();

    void DrawGroups(QPainter *g, int64_t width, int64_t height);
    int64_t DrawCollapsedGroup(const ZnScopeBarGroupRef &group, bool withTitle, int64_t x, QPainter *g);
    int64_t DrawFullGroup(const ZnScopeBarGroupRef &group, int64_t x, QPainter *g);
    int64_t DrawGroupSeparator(int64_t x, QPainter *g, int64_t height);
    int64_t DrawItem(const ZnScopeBarItemRef &item, int64_t x, QPainter *g, bool hover);
    int64_t DrawPopup(const ZnScopeBarGroupRef &group, int64_t x, QPainter *g);
    int64_t DrawTitle(const ZnScopeBarGroupRef &group, int64_t x, QPainter *g);

    void ShowPopup(int64_t groupIndex);

    // The first group of that name and its index, or none and -1.
    ZnScopeBarGroupRef FindGroup(const QString &name, int64_t *index = nullptr) const;
    void RaiseSelection(const ZnScopeBarItemRef &item, const QString &groupName, bool wasSelected);

    bool allGroupsFullyCollapsed_ = false;
    HoverState hover_;
    bool mSmartResize = false;
    bool doubleBuffer_ = false;
    bool opened_ = false;
    bool painting_ = false;
};
