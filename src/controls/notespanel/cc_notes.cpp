/*
 * Lays out and paints up to three wrapped texts on a canvas, scrolled by moving the drawing and
 * not the widget. The scroll bar's value, negated, becomes CanPosY, which the paint code adds to
 * its y positions. ContentHeight repeats the layout steps of cnvNotes_Paint without drawing, and
 * UpdateScrollRange derives the bar's maximum from it, so a change to spacing or widths has to be
 * made in both. Because the owner writes the texts straight into public fields, the range is
 * brought up to date at each paint as well as on resize.
 */
#include "controls/notespanel/cc_notes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <climits>

namespace {

constexpr int ScrollBarWidth = 16;
constexpr int TextLeft = 4;
// Shared by measuring and drawing; with different flags the measured heights would no longer match
// the painted lines.
constexpr int WrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Texts from other systems may break their lines with a lone carriage return.
QString composed(const QString &text, int spaces)
{
    // The pair is replaced before the lone carriage return; the other way round, each "\r\n" would
    // become two line breaks. The leading spaces keep the start of the first line free for the
    // bold label.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QString(spaces, QLatin1Char(' ')) + lines;
}

// The canvas: everything on it is drawn by the panel.
class NotesCanvas final : public QWidget {
public:
    explicit NotesCanvas(ccNotes *owner) : QWidget(owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        owner_->cnvNotes_Paint(&p);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        // Whole notches only; a fine-grained wheel adds up until it makes one.
        pending_ += -event->angleDelta().y();
        // Division truncates towards zero and the remainder keeps its sign, so both directions add
        // up alike. Three events of -50 bring pending_ to 50, 100 and 150; the third yields one
        // notch and leaves 30.
        const int notches = pending_ / 120;
        pending_ -= notches * 120;
        const QPoint at = event->position().toPoint();
        if (owner_->cnvNotes_MouseWheel(at.x(), at.y(), event->angleDelta().x() / 120, notches))
            event->accept();
        else
            event->ignore();
    }

private:
    ccNotes *owner_;
    int pending_ = 0;
};

} // namespace

ccNotes::ccNotes(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(150, 86);

    cnvNotes_ = new NotesCanvas(this);
    cnvNotes_->setObjectName(QStringLiteral("cnvNotes"));
    cnvNotes_->setFocusPolicy(Qt::NoFocus);
    cnvNotes_->setGeometry(0, 0, 135, 86);

    NotesScrollBar_ = new QScrollBar(Qt::Vertical, this);
    NotesScrollBar_->setObjectName(QStringLiteral("NotesScrollBar"));
    NotesScrollBar_->setFocusPolicy(Qt::NoFocus);
    NotesScrollBar_->setGeometry(134, 0, ScrollBarWidth, 86);
    NotesScrollBar_->setRange(0, 0);
    NotesScrollBar_->setValue(0);
    NotesScrollBar_->setSingleStep(1);
    NotesScrollBar_->setPageStep(20);
    NotesScrollBar_->setTracking(true);
    // Connected after the initial range and value are set, so constructing the panel does not run
    // the handler.
    connect(NotesScrollBar_, &QScrollBar::valueChanged, this, [this] { NotesScrollBar_ValueChanged(); });
}

QFont ccNotes::NotesFont(bool bold) const
{
    QFont font = QGuiApplication::font();
    // Qt rejects point sizes of zero or less, so a FontSize below 1 counts as 1.
    font.setPointSize(int(std::max<int64_t>(1, FontSize)));
    font.setBold(bold);
    return font;
}

int64_t ccNotes::WrappedHeight(const QString &text, int64_t wrapWidth) const
{
    const QFontMetrics metrics(NotesFont(false));
    // The height limit is practically endless, yet a quarter of INT_MAX leaves room for adding
    // offsets without overflow.
    return metrics
        .boundingRect(QRect(0, 0, int(std::max<int64_t>(1, wrapWidth)), INT_MAX / 4), WrapFlags, text)
        .height();
}

int64_t ccNotes::ContentHeight() const
{
    const int64_t W = cnvNotes_->width();
    const int64_t ascent = QFontMetrics(NotesFont(false)).ascent();
    // y is the baseline of a block's first line, so a block's top is y - ascent. At FontSize 12
    // the first baseline is 14; a user text 40 high puts the next one at 14 + 40 + 4 = 58 and the
    // next band's top at 44.
    int64_t y = NotesFont(false).pointSize() + 2;
    int64_t bandTop = 0;
    int64_t bottom = 0;
    if (!NoteUser.isEmpty()) {
        const int64_t h = WrappedHeight(composed(NoteUser, 11), W - 10);
        bottom = std::max(bottom, y - ascent + h);
        bandTop = h + 4;
        bottom = std::max(bottom, bandTop);
        y += h + 4;
    }
    if (!NoteNews.isEmpty()) {
        const int64_t h = WrappedHeight(composed(NoteNews, 12), W - 10);
        bottom = std::max({bottom, y - ascent + h, bandTop + h + 5});
        y += h + 4;
    }
    if (!NoteExpert.isEmpty()) {
        // This last block wraps two pixels wider than the others, as in the painting, and y need
        // not advance after it.
        const int64_t h = WrappedHeight(composed(NoteExpert, 13), W - 8);
        bottom = std::max(bottom, y - ascent + h);
    }
    // A little room under the last line, clear of the frame.
    return bottom > 0 ? bottom + 2 : 0;
}

void ccNotes::UpdateScrollRange()
{
    // The whole text can be reached however long it is, and a text that fits
    // does not scroll.
    const int64_t hidden = std::max<int64_t>(0, ContentHeight() - cnvNotes_->height());
    // With 200 pixels of content on an 86 pixel canvas the maximum is 114. If the maximum drops
    // below the current value, QScrollBar lowers the value and emits valueChanged, which corrects
    // CanPosY.
    NotesScrollBar_->setMaximum(int(std::min<int64_t>(hidden, INT_MAX)));
}

void ccNotes::cnvNotes_Paint(QPainter *g)
{
    UpdateScrollRange();
    const int W = cnvNotes_->width();
    const int H = cnvNotes_->height();
    const QFont regular = NotesFont(false);
    const QFont bold = NotesFont(true);
    const int ascent = QFontMetrics(regular).ascent();
    // Read after UpdateScrollRange, which may just have changed CanPosY through the scroll bar's
    // signal.
    const int64_t offset = CanPosY;

    // Raise_Open marks the canvas as opaque, so Qt does not clear it beforehand and the whole area
    // has to be filled here.
    g->fillRect(0, 0, W, H, QColor(0xFFFFFF));
    int64_t y = regular.pointSize() + 2;
    int64_t bandTop = 0;

    // Draws the text with its first baseline at y, then the label on that same baseline, over the
    // spaces composed() put in front. The callers fill the band first, since it would otherwise
    // cover the text.
    const auto drawBlock = [&](const QString &text, int64_t wrapWidth, const QString &label,
                               QRgb labelColour) {
        g->setFont(regular);
        g->setPen(QColor(Qt::black));
        g->drawText(
            QRect(TextLeft, int(y + offset - ascent), int(std::max<int64_t>(1, wrapWidth)), INT_MAX / 4),
            WrapFlags, text);
        g->setFont(bold);
        g->setPen(QColor::fromRgb(labelColour));
        g->drawText(QPoint(TextLeft, int(y + offset)), label);
    };

    if (!NoteUser.isEmpty()) {
        const QString text = composed(NoteUser, 11);
        const int64_t h = WrappedHeight(text, W - 10);
        // The user band is tinted only to set it off from a text below; standing alone it stays
        // white.
        QRgb band = 0xFFFFFF;
        if (!NoteNews.isEmpty())
            band = 0xECECED;
        else if (!NoteExpert.isEmpty())
            band = 0xD8D8D8;
        g->fillRect(QRect(1, int(bandTop + offset), W - 3, int(h + 4)), QColor::fromRgb(band));
        drawBlock(text, W - 10, QStringLiteral("USER"), 0x186018);
        bandTop = h + 4;
        y += h + 4;
    }
    if (!NoteNews.isEmpty()) {
        const QString text = composed(NoteNews, 12);
        const int64_t h = WrappedHeight(text, W - 10);
        const QRgb band = NoteUser.isEmpty() ? 0xD8D8D8 : 0xD2D2D2;
        g->fillRect(QRect(1, int(bandTop + offset), W - 3, int(h + 5)), QColor::fromRgb(band));
        drawBlock(text, W - 10, QStringLiteral("NEWS"), 0xC00000);
        y += h + 4;
    }
    if (!NoteExpert.isEmpty())
        drawBlock(composed(NoteExpert, 13), W - 8, QStringLiteral("TOVEL"), 0x191C95);

    // The frame stays put while the texts scroll; its right side lies one
    // pixel left of the column the scroll bar covers.
    g->setPen(QColor(0x656565));
    g->setBrush(Qt::NoBrush);
    g->drawRect(0, 0, W - 2, H - 1);
}

bool ccNotes::cnvNotes_MouseWheel(int64_t, int64_t, int64_t, int64_t deltaY)
{
    // One notch moves two units of the bar, which are pixels here. setValue keeps the result
    // within the range, so scrolling past either end does nothing.
    NotesScrollBar_->setValue(int(NotesScrollBar_->value() + 2 * deltaY));
    return false;
}

void ccNotes::NotesScrollBar_ValueChanged()
{
    CanPosY = -NotesScrollBar_->value();
    cnvNotes_->update();
}

void ccNotes::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The canvas stretches both ways; the scroll bar keeps to the right edge.
    cnvNotes_->setGeometry(0, 0, std::max(0, width() - (ScrollBarWidth - 1)), height());
    // The canvas is one pixel wider than the space left of the bar: at width 150 it covers 0 to
    // 134 and the bar starts at 134.
    NotesScrollBar_->setGeometry(width() - ScrollBarWidth, 0, ScrollBarWidth, height());
    UpdateScrollRange();
}

void ccNotes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Raise_Open();
}

void ccNotes::Raise_Open()
{
    if (opened_)
        return;
    // Set before the signal, so a slot that shows the panel or calls this again does not raise
    // Open twice.
    opened_ = true;
    cnvNotes_->setAttribute(Qt::WA_OpaquePaintEvent);
    Q_EMIT Open();
}
