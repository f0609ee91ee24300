#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>

// One item of an icon toolbar: an icon button, a separator (caption "-") or a
// blank item (no caption, name or pictures, disabled) that only takes room.
// A plain object: sizing, drawing and clicks belong to the toolbar, and a change
// made here shows at the toolbar's next repaint.
class TBButton {
public:
    // The name falls back to the caption when it is empty; an alignment outside
    // 0 to 2 is stored as 0.
    TBButton(const QString &caption, const QString &name, const QString &helpTag, const QImage &icon,
             const QImage &smallIcon, bool enabled, bool visible, QMenu *menu, int align);

    int Align = 0; // 0 left group, 1 centred group, 2 right group
    QString Caption;
    bool Enabled = true;
    int Height = 0; // set by the toolbar's sizing for its display type
    QString HelpTag;
    QImage Icon; // a null image is "no picture"
    // When present, a click pops up this menu's items instead of acting at once.
    QPointer<QMenu> Menu;
    bool Visible = true;
    int Width = 0; // set by the toolbar's sizing for its display type

    const QString &Name() const { return mName; }

    // The small picture as it was set; without one, a 16 by 16 picture made anew
    // on every read from the top-left 32 by 32 square of Icon; without either, none.
    QImage SmallIcon() const;
    void SetSmallIcon(const QImage &picture) { mSmallicon = picture; }

    bool IsSeparator() const { return Caption == QLatin1String("-"); }

private:
    QString mName;
    QImage mSmallicon;
};
