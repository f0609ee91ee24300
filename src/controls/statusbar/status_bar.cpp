/*
 * Lays out a status bar as a row of parts, paints them and answers clicks and tool tips by part. A
 * part is one index into several parallel lists, which must grow and shrink together. A part with
 * a percentage gets its width from the bar's, when it is appended and again in the first paint
 * after the bar's width changes; a part whose width is 0 or less fills the rest of the bar.
 * Setters change the lists and then ask for a repaint, either at once or at the next pass.
 */
#include "controls/statusbar/status_bar.h"

#include "controls/colour_blend.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Pixels kept clear at the right end of a filling part, for centred and right-aligned text, while
// the window can be resized.
constexpr int64_t ResizeCorner = 16;

QColor rgb(QRgb value)
{
    // fromRgb ignores the alpha bits, so six-digit constants come out opaque.
    return QColor::fromRgb(value);
}

} // namespace

StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, and the tool tip could not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
}

void StatusBar::CheckIndex(int64_t part, int64_t size) const
{
    // Runs before the lists are touched, so a bad index throws and changes nothing.
    if (part < 0 || part >= size)
        throw std::out_of_range("StatusBar: no part " + std::to_string(part));
}

void StatusBar::AppendPart(int64_t widthOrPercent, bool percent)
{
    // Every list gets one entry here; leaving one out would shift the indexes of the later parts.
    PartsText_ << QString();
    PartsWidth_.push_back(widthOrPercent);
    PartsAlign_.push_back(0);
    PartsIcon_.push_back(QImage());
    Parts3D_.push_back(false);
    PartsHelptag_ << QString();
    if (percent) {
        PartsPercent_.push_back(widthOrPercent);
        // Turns the percentage just stored as a width into pixels: 25 on a bar 400 wide becomes
        // 100.
        Resized();
    } else {
        PartsPercent_.push_back(0);
    }
}

void StatusBar::Resized()
{
    for (size_t i = 0; i < size_t(PartsText_.size()); ++i) {
        // Fixed and filling parts hold 0 here and keep their widths. The fraction is dropped: 33
        // percent of 250 is 82.
        if (PartsPercent_[i] > 0)
            PartsWidth_[i] = int64_t(double(PartsPercent_[i] * int64_t(width())) / 100.0);
    }
}

void StatusBar::RemoveAllParts()
{
    PartsText_.clear();
    PartsWidth_.clear();
    PartsAlign_.clear();
    PartsIcon_.clear();
    Parts3D_.clear();
    PartsHelptag_.clear();
    PartsPercent_.clear();
}

void StatusBar::SetText(const QString &text, int64_t part, int64_t alignment)
{
    CheckIndex(part, partCount());
    PartsText_[part] = text;
    // Painting reads 1 as centred, 2 as right-aligned and any other value as left-aligned.
    PartsAlign_[size_t(part)] = alignment;
    Invalidate();
}

void StatusBar::FitPartToText(int64_t part, int64_t minimum)
{
    CheckIndex(part, partCount());
    const size_t i = size_t(part);
    // Percentage and filling parts take their width from the bar, so they are left alone.
    if (PartsPercent_[i] > 0 || PartsWidth_[i] <= 0)
        return;
    // The room the painting gives a text: 2 pixels on either side, and the
    // icon's width and 2 more before it.
    const QImage &icon = PartsIcon_[i];
    const int64_t margins = 4 + (icon.isNull() ? 0 : icon.width() + 2);
    const QFontMetricsF metrics(TextFontOfParts(), this);
    // Rounded up, since a width even slightly below the text's would make the painting shorten it.
    // A text of 57.3 with a 16-pixel icon needs 58 + 22 = 80.
    const auto needed = int64_t(std::ceil(metrics.horizontalAdvance(PartsText_[part]))) + margins;
    const int64_t width = std::max(minimum, needed);
    if (width == PartsWidth_[i])
        return;
    PartsWidth_[i] = width;
    Invalidate();
}

QFont StatusBar::TextFontOfParts() const
{
    QFont font = this->font();
    if (!TextFont.isEmpty())
        font.setFamily(TextFont);
    // The point size always comes from TextSize, which must be above 0; only the family falls back
    // to the widget's font.
    font.setPointSizeF(TextSize);
    return font;
}

void StatusBar::SetIcon(const QImage &icon, int64_t part)
{
    CheckIndex(part, partCount());
    PartsIcon_[size_t(part)] = icon;
    Refresh();
}

void StatusBar::SetHelpTag(const QString &text, int64_t part)
{
    // Handled before the index check, which would reject -1: the text goes to all present parts,
    // not to ones appended later.
    if (part == -1) {
        for (QString &tag : PartsHelptag_)
            tag = text;
        return;
    }
    CheckIndex(part, int64_t(PartsHelptag_.size()));
    PartsHelptag_[part] = text;
}

void StatusBar::Set3D(int64_t part, bool flag)
{
    CheckIndex(part, int64_t(Parts3D_.size()));
    Parts3D_[size_t(part)] = flag;
    Refresh();
}

bool StatusBar::Is3D(int64_t part) const
{
    CheckIndex(part, int64_t(Parts3D_.size()));
    return Parts3D_[size_t(part)];
}

int64_t StatusBar::PartAt(int64_t x) const
{
    int64_t left = 0;
    const int64_t count = partCount();
    for (int64_t i = 0; i < count; ++i) {
        // The last part reaches to the bar's right end whatever its width. With widths 100 and 50
        // on a bar 400 wide, x 120 and x 300 both give part 1, and x 400 gives -1.
        const int64_t right = i == count - 1 ? int64_t(width()) : left + PartsWidth_[size_t(i)];
        if (x >= left && x < right)
            return i;
        left += PartsWidth_[size_t(i)];
    }
    return -1;
}

bool StatusBar::MouseDown(int64_t x, int64_t)
{
    const int64_t part = PartAt(x);
    if (part < 0)
        return false;
    if (isSignalConnected(QMetaMethod::fromSignal(&StatusBar::ClickedPart)))
        Q_EMIT ClickedPart(part);
    // True means that a part was hit, whether or not anyone listens to ClickedPart.
    return true;
}

void StatusBar::MouseMove(int64_t x, int64_t)
{
    const int64_t part = PartAt(x);
    if (part < 0 || part >= int64_t(PartsHelptag_.size()))
        return;
    const QString &tag = PartsHelptag_[part];
    // Set only when the text differs, letter case aside, so moving within one part does not set it
    // again and again.
    if (QString::compare(toolTip(), tag, Qt::CaseInsensitive) != 0)
        setToolTip(tag);
}

void StatusBar::Refresh()
{
    // Paints before returning, so it must not be called while the bar is painting.
    repaint();
}

void StatusBar::Invalidate()
{
    // Only schedules a paint; several calls before the next pass end up in one.
    update();
}

bool StatusBar::WindowResizable() const
{
    const QWidget *w = window();
    // A window of fixed size has equal minimum and maximum sizes.
    return w->minimumSize() != w->maximumSize();
}

QImage StatusBar::loadMaskedPicture(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    // The left half holds the colours and the right half the mask, of which only red is read: 0
    // gives full opacity, 255 none and 64 gives 191. With an odd width the last column is not
    // used.
    const int half = picture.width() / 2;
    QImage result(half, picture.height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < half; ++x) {
            const QRgb colour = picture.pixel(x, y);
            const int maskX = half + x;
            const int opacity = maskX < picture.width() ? 255 - qRed(picture.pixel(maskX, y)) : 255;
            result.setPixel(x, y, qRgba(qRed(colour), qGreen(colour), qBlue(colour), opacity));
        }
    }
    return result;
}

// ---- painting ----

void StatusBar::gradient(QPainter *g, int64_t top, int64_t steps, QRgb first, QRgb second)
{
    Colour_Blend::Rows(g, top, steps, first, second, g->device()->width());
}

void StatusBar::DrawBackground(QPainter *g, int64_t style)
{
    const int gw = g->device()->width();
    const int gh = g->device()->height();
    const int m = gh / 2;
    switch (style) {
    case 0:
        g->fillRect(0, 0, gw, gh, palette().color(QPalette::Window));
        g->setPen(palette().color(QPalette::Mid));
        g->drawLine(0, 0, gw - 1, 0);
        break;
    case 1:
        gradient(g, 0, 3, 0xD7D7D7, 0xE6E6E6);
        g->fillRect(0, 4, gw, gh - 4, rgb(0xECECEC));
        break;
    case 2:
        gradient(g, 0, m, 0xFFFFFF, 0xE1E1E1);
        gradient(g, m, m, 0xE1E1E1, 0xFFFFFF);
        break;
    case 3:
        g->fillRect(0, 0, gw, gh, rgb(0xFFFFFF));
        // The outline's sides fall just outside the bar; its top and bottom show.
        g->setPen(rgb(0xA0A0A0));
        g->setBrush(Qt::NoBrush);
        g->drawRect(-1, 0, gw + 1, gh - 1);
        // For a height of 24, m is 12: the upper gradient starts at row 2 with 8 steps, the line
        // lies on row 11 and the lower gradient starts at row 12 with 9.
        gradient(g, 2, m - 4, 0xF0F1F3, 0xEEEFF0);
        g->setPen(rgb(0xE8EAEB));
        g->drawLine(0, m - 1, gw, m - 1);
        gradient(g, m, m - 3, 0xE3E5E6, 0xE2E4E6);
        break;
    case 4:
        // The one style whose look depends on Deactivate, which changeEvent keeps in step with the
        // window's activation.
        g->setPen(rgb(Deactivate ? 0x999999 : 0x515151));
        g->drawLine(0, 0, gw, 0);
        if (Deactivate)
            gradient(g, 1, gh - 2, 0xEAEAEA, 0xD8D8D8);
        else
            gradient(g, 1, gh - 2, 0xCBCBCB, 0xA7A7A7);
        break;
    // An unknown style paints no background; the parts are still drawn.
    default:
        break;
    }
}

void StatusBar::DrawSunkenFrame(QPainter *g, int64_t left, int64_t right, int64_t height)
{
    // Dark on the left and top, light on the right and bottom, makes the part look pressed in. A
    // part from 0 to 100 on a bar 24 high is framed from column 1 to 98 and row 2 to 23.
    g->setPen(palette().color(QPalette::Dark));
    g->drawLine(int(left + 1), 2, int(left + 1), int(height - 1));
    g->drawLine(int(left + 1), 2, int(right - 2), 2);
    g->setPen(palette().color(QPalette::Light));
    g->drawLine(int(right - 2), 2, int(right - 2), int(height - 1));
    g->drawLine(int(left + 1), int(height - 1), int(right - 2), int(height - 1));
}

void StatusBar::paintEvent(QPaintEvent *)
{
    const int64_t W = width();
    const int64_t H = height();
    // Skips a bar hidden by an explicit call. isVisible() would also turn away a bar not yet shown
    // that is being rendered into a picture.
    const bool hidden = testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
    if (hidden || W < 1 || H < 1)
        return;
    // Must come before any part is placed, because the percentage widths still belong to the old
    // bar width.
    if (W != LastWidth) {
        LastWidth = W;
        Resized();
    }

    QPainter p(this);
    const double gh = p.device()->height();
    DrawBackground(&p, Style);

    const QFont font = TextFontOfParts();
    p.setFont(font);
    const QFontMetricsF metrics(font, this);
    const double th = metrics.height();
    const double ascent = metrics.ascent();
    int64_t baseline;
    // Style 0 centres the text in the height less 2 and moves it down by 2. With height 24, text
    // height 15 and ascent 12 the baseline is 12 + 3 + 2 = 17; the other styles give 12 + 4 = 16.
    if (Style == 0)
        baseline = int64_t(ascent + double(int64_t(gh - 2 - th) / 2) + 2);
    else
        baseline = int64_t(ascent + double(int64_t(gh - th) / 2));

    const auto drawText = [&](const QString &text, int64_t x, int64_t room) {
        if (text.isEmpty() || room <= 0)
            return;
        // Text wider than its room is cut at the right and ends in an ellipsis.
        p.drawText(QPointF(double(x), double(baseline)),
                   metrics.elidedText(text, Qt::ElideRight, double(room)));
    };

    int64_t x = 0;
    for (int64_t i = 0; i < partCount(); ++i) {
        p.setPen(palette().color(QPalette::WindowText));
        const QString &text = PartsText_[i];
        const QImage &icon = PartsIcon_[size_t(i)];
        // The icon's width and a gap of 2; zero without an icon, so the same sums serve both
        // cases.
        const int64_t k = icon.isNull() ? 0 : icon.width() + 2;
        const int64_t L = x + 2 + k;
        const double tw = metrics.horizontalAdvance(text);
        const int64_t iw = icon.width();
        const int64_t ih = icon.height();
        const int64_t align = PartsAlign_[size_t(i)];
        const int64_t w = PartsWidth_[size_t(i)];
        int64_t T = L;

        if (w > 0) {
            if (align == 1) {
                // Centres the text but never starts it left of L, so a long text loses only its
                // end. At x 0, with w 100, no icon and a text of 40, T is 2 + 28 = 30.
                T = std::max(L, L + int64_t(double(w - 4 - k) - tw) / 2);
                if (!icon.isNull())
                    p.drawImage(QPoint(int(T - k), int((H - ih) / 2)), icon);
            } else if (align == 2) {
                // The text ends 2 pixels before the part's right edge: at x 0, w 100 and a text of
                // 40 give 58.
                T = int64_t(std::max(double(L), double(x + w - 2) - tw));
                if (!icon.isNull())
                    p.drawImage(QRectF(double(T - k), double(int64_t(double(H) - double(ih) / 2.0) / 2),
                                       double(iw) / 2.0, double(ih) / 2.0),
                                icon);
            } else if (!icon.isNull()) {
                p.drawImage(QPoint(int(x + 2), int((H - ih) / 2)), icon);
            }
            drawText(text, T, w - 4 - k);

            const int64_t R = x + w;
            if (Style == 0) {
                const int grey =
                    (palette().color(QPalette::Shadow).red() + palette().color(QPalette::Window).red()) / 2;
                if (Parts3D_[size_t(i)])
                    DrawSunkenFrame(&p, x, R, H);
                if (ShowSeparators) {
                    p.setPen(QColor(grey, grey, grey));
                    p.drawLine(int(R - 1), 1, int(R - 1), int(gh - 1));
                }
            } else if (Style == 2 && ShowSeparators) {
                // The three columns reach two pixels into the next part, whose contents start at x
                // + 2 and so stay clear of them.
                const int bottom = int(gh - 1);
                p.setPen(rgb(0xCCCCCC));
                p.drawLine(int(R - 1), 0, int(R - 1), bottom);
                p.setPen(rgb(0x808080));
                p.drawLine(int(R), 0, int(R), bottom);
                p.setPen(rgb(0xCCCCCC));
                p.drawLine(int(R + 1), 0, int(R + 1), bottom);
            }
            x = R;
            continue;
        }

        // A filling part: from here to the right end.
        const int64_t A = WindowResizable() ? W - ResizeCorner : W;
        if (align == 1 || align == 2) {
            if (align == 1)
                T = std::max(L, L + int64_t(double(A - x - 4 - k) - tw) / 2);
            else
                T = int64_t(std::max(double(L), double(A - 2) - tw));
            if (!icon.isNull())
                p.drawImage(QPoint(int(T - k), int((H - ih) / 2)), icon);
            drawText(text, T, A - x - 4 - k);
        } else {
            if (!icon.isNull())
                p.drawImage(QPoint(int(x + 2), int((H - ih) / 2)), icon);
            drawText(text, L, W - x - 4 - k);
        }
        if (Style == 0 && Parts3D_[size_t(i)])
            DrawSunkenFrame(&p, x, W, H);
        // Leaves only the last pixel column for later parts, so a filling part belongs at the end
        // of the row.
        x = W - 1;
    }

    for (const QPointer<QWidget> &control : EmbeddedControls) {
        // A QPointer turns null when its widget is destroyed, so a control deleted elsewhere is
        // passed over.
        if (!control)
            continue;
        // Going through screen coordinates gives the control's place relative to the bar even when
        // it is not the bar's child.
        const QPoint at = control->mapToGlobal(QPoint(0, 0)) - mapToGlobal(QPoint(0, 0));
        control->render(&p, at, QRegion(), QWidget::DrawChildren);
    }
}

// ---- toolkit events ----

void StatusBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Raise_Open();
}

void StatusBar::Raise_Open()
{
    if (opened_)
        return;
    // Set before the signal, so that a handler which shows the bar again does not raise Open
    // twice. Later showings find it set.
    opened_ = true;
    Q_EMIT Open();
}

void StatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        Deactivate = false;
        Refresh();
    } else {
        Deactivate = true;
        Invalidate();
    }
}

void StatusBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A press that hits no part is ignored, and Qt then offers it to the parent widget.
    if (MouseDown(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void StatusBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseMove(at.x(), at.y());
}
