#include "controls/list_box_graphics.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

ListBoxGraphics::ListBoxGraphics(QPainter &painter, int width, int height, const QFont &font)
    : painter_(painter), width_(width), height_(height), base_(font)
{
    Bold = font.bold();
    Italic = font.italic();
    Underline = font.underline();
    TextFont = font.family();
    TextSize = font.pointSizeF() > 0 ? font.pointSizeF() : 0;
}

QFont ListBoxGraphics::Make_Font(const QString &name, double size, bool bold, bool italic, bool underline)
{
    QFont font = QGuiApplication::font();
    if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(name);
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont ListBoxGraphics::Font() const
{
    QFont font = base_;
    if (TextFont != base_.family()) {
        if (TextFont.isEmpty() || TextFont.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
            font.setFamily(QGuiApplication::font().family());
        else
            font.setFamily(TextFont);
    }
    if (TextSize > 0 && TextSize != base_.pointSizeF())
        font.setPointSizeF(TextSize);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    return font;
}

void ListBoxGraphics::Apply_Pen()
{
    const QColor colour = ForeColor.ToQColor();
    if (painter_.pen().color() != colour || painter_.pen().style() != Qt::SolidLine ||
        painter_.pen().width() > 1)
        painter_.setPen(QPen(colour, 0));
}

void ListBoxGraphics::Apply_Font()
{
    const QFont font = Font();
    if (painter_.font() != font)
        painter_.setFont(font);
}

void ListBoxGraphics::FillRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    painter_.fillRect(x, y, w, h, ForeColor.ToQColor());
}

void ListBoxGraphics::DrawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    Apply_Pen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x, y, w - 1, h - 1);
}

void ListBoxGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    Apply_Pen();
    painter_.drawLine(x1, y1, x2, y2);
}

void ListBoxGraphics::DrawString(const QString &text, int x, int y)
{
    if (text.isEmpty())
        return;
    Apply_Pen();
    Apply_Font();
    painter_.drawText(x, y, text);
}

void ListBoxGraphics::DrawPicture(const QImage &picture, int x, int y, int w, int h, int sx, int sy, int sw,
                                  int sh)
{
    if (picture.isNull() || w <= 0 || h <= 0)
        return;
    const QRect source(sx, sy, sw > 0 ? sw : picture.width(), sh > 0 ? sh : picture.height());
    painter_.drawImage(QRect(x, y, w, h), picture, source);
}

int ListBoxGraphics::StringWidth(const QString &text) const
{
    return QFontMetrics(Font()).horizontalAdvance(text);
}

int ListBoxGraphics::TextAscent() const
{
    return QFontMetrics(Font()).ascent();
}

int ListBoxGraphics::TextHeight() const
{
    return QFontMetrics(Font()).height();
}
