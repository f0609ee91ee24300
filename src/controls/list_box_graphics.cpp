#include "controls/list_box_graphics.h"

#include <QtCore/QHash>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QStaticText>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

// Shaping a text is the dearest part of painting a grid, and the grids show
// the same few thousand texts over and over: every font keeps its measures,
// the widths of the texts measured in it and the texts laid out for drawing,
// so that a repaint shapes only what it has not shown before.
struct ListBoxGraphics::Font_Texts {
    struct Text {
        int width = -1;
        std::optional<QStaticText> laidOut;
    };

    explicit Font_Texts(const QFont &f)
        : font(f), ascent(QFontMetrics(f).ascent()), height(QFontMetrics(f).height()),
          exactAscent(QFontMetricsF(f).ascent()), decorated(f.underline() || f.overline() || f.strikeOut())
    {
    }

    // The entry of a text; the kept texts are dropped when too many gather.
    Text &Entry(const QString &text)
    {
        constexpr qsizetype Most_Texts = 8192;
        if (texts.size() >= Most_Texts && !texts.contains(text))
            texts.clear();
        return texts[text];
    }

    const QFont font;
    const int ascent;
    const int height;
    const qreal exactAscent;
    // Lines through or under the text are drawn the usual way.
    const bool decorated;
    QHash<QString, Text> texts;
};

namespace {

std::vector<std::shared_ptr<ListBoxGraphics::Font_Texts>> &Kept_Fonts()
{
    static std::vector<std::shared_ptr<ListBoxGraphics::Font_Texts>> fonts;
    return fonts;
}

std::shared_ptr<ListBoxGraphics::Font_Texts> Texts_Of(const QFont &font)
{
    auto &fonts = Kept_Fonts();
    for (const auto &kept : fonts)
        if (kept->font == font)
            return kept;
    constexpr size_t Most_Fonts = 16;
    if (fonts.size() >= Most_Fonts)
        fonts.clear();
    fonts.push_back(std::make_shared<ListBoxGraphics::Font_Texts>(font));
    return fonts.back();
}

// Texts of a single left-to-right run without control characters: laid out
// once, they draw exactly as the painter draws them from scratch. Anything
// else (right-to-left or complex scripts, tabs, line breaks) is drawn the
// usual way.
bool Can_Keep_Laid_Out(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0xA0) || u == 0xAD || u >= 0x0590)
            return false;
    }
    return true;
}

} // namespace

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

ListBoxGraphics::Font_Texts &ListBoxGraphics::Current() const
{
    Resolved &r = resolved_;
    if (r.texts && r.textSize == TextSize && r.bold == Bold && r.italic == Italic &&
        r.underline == Underline && r.textFont == TextFont)
        return *r.texts;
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
    r.texts = Texts_Of(font);
    r.textFont = TextFont;
    r.textSize = TextSize;
    r.bold = Bold;
    r.italic = Italic;
    r.underline = Underline;
    return *r.texts;
}

QFont ListBoxGraphics::Font() const
{
    return Current().font;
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
    const QFont &font = Current().font;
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
    // A level or upright line of the thin solid pen covers exactly the pixels
    // of a one-pixel rectangle, which the painter fills far faster than it
    // strokes a line.
    if ((x1 == x2 || y1 == y2) && !painter_.testRenderHint(QPainter::Antialiasing) &&
        painter_.worldTransform().type() <= QTransform::TxTranslate) {
        painter_.fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1,
                          ForeColor.ToQColor());
        return;
    }
    Apply_Pen();
    painter_.drawLine(x1, y1, x2, y2);
}

void ListBoxGraphics::DrawString(const QString &text, int x, int y)
{
    if (text.isEmpty())
        return;
    Apply_Pen();
    Apply_Font();
    Font_Texts &texts = Current();
    if (texts.decorated || painter_.paintEngine()->type() != QPaintEngine::Raster ||
        painter_.layoutDirection() == Qt::RightToLeft ||
        painter_.worldTransform().type() > QTransform::TxTranslate || !Can_Keep_Laid_Out(text)) {
        painter_.drawText(x, y, text);
        return;
    }
    Font_Texts::Text &entry = texts.Entry(text);
    if (!entry.laidOut) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        laidOut.setTextOption(option);
        laidOut.prepare(QTransform(), texts.font);
        entry.laidOut = std::move(laidOut);
    }
    // Laid-out text is placed by its top; its baseline sits one ascent below.
    painter_.drawStaticText(QPointF(x, y - texts.exactAscent), *entry.laidOut);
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
    Font_Texts &texts = Current();
    Font_Texts::Text &entry = texts.Entry(text);
    if (entry.width < 0)
        entry.width = QFontMetrics(texts.font).horizontalAdvance(text);
    return entry.width;
}

int ListBoxGraphics::TextAscent() const
{
    return Current().ascent;
}

int ListBoxGraphics::TextHeight() const
{
    return Current().height;
}
