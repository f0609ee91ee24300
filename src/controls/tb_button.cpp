/*
 * Builds one toolbar item and supplies its small picture. A picture set by hand wins; otherwise
 * SmallIcon derives one from Icon and does not store it, so a later change of Icon shows at the
 * next call.
 */
#include "controls/tb_button.h"

#include <QtGui/QPainter>

TBButton::TBButton(const QString &caption, const QString &name, const QString &helpTag, const QImage &icon,
                   const QImage &smallIcon, bool enabled, bool visible, QMenu *menu, int align)
    : Align(align >= 0 && align <= 2 ? align : 0), Caption(caption), Enabled(enabled), HelpTag(helpTag),
      Icon(icon), Menu(menu), Visible(visible), mName(name.isEmpty() ? caption : name), mSmallicon(smallIcon)
{
}

QImage TBButton::SmallIcon() const
{
    if (!mSmallicon.isNull())
        return mSmallicon;
    if (Icon.isNull())
        return QImage();
    // The derivation suits 32-pixel icons: whatever the icon's size, its top-left
    // 32 by 32 square is what is halved, transparency included.
    QImage small(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it is cleared first.
    small.fill(Qt::transparent);
    QPainter p(&small);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source mode writes the icon's alpha as it is instead of blending.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(0, 0, 16, 16), Icon, QRect(0, 0, 32, 32));
    p.end();
    return small;
}
