/*
 * Learns where a widget's texts land by rendering it onto a paint device that draws nothing and
 * notes each text. Drawn_Texts builds a Recording_Device of the widget's size, whose engine stores
 * a drawn box and the room the clip leaves; Cut_Texts keeps the texts that are partly in view but
 * stick out sideways. Both look at one widget alone, so a whole window is covered by calling them
 * for each entry of Shown_Widgets.
 */
#include "text_fit_probe.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextItem>
#include <QtWidgets/QWidget>
#include <utility>

namespace Text_Fit {

namespace {

// Claims every feature so that QPainter passes its work on instead of emulating it. Shapes and
// images are dropped; only drawTextItem records.
class Recording_Engine final : public QPaintEngine {
public:
    Recording_Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    struct Item {
        QString Text;
        QRectF Drawn;
        QRectF Room;
    };
    std::vector<Item> Items;
    QSize Bounds;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &p, const QTextItem &textItem) override
    {
        const QString text = textItem.text().trimmed();
        if (text.isEmpty())
            return;
        QPainter *painter = this->painter();
        const QTransform toDevice = painter->worldTransform();
        // The point is the left end of the baseline, so the box reaches up by the ascent: baseline
        // 20, ascent 12 and descent 4 give 8 to 24.
        const QRectF logical(p.x(), p.y() - textItem.ascent(), textItem.width(),
                             textItem.ascent() + textItem.descent());
        const QRectF drawn = toDevice.mapRect(logical);
        // The clip comes in the painter's coordinates and is mapped like the text. A clip from 10
        // to 60 in a widget 50 wide leaves 10 to 50.
        QRectF room(QPointF(0, 0), QSizeF(Bounds));
        if (painter->hasClipping())
            room = room.intersected(toDevice.mapRect(painter->clipBoundingRect()));
        Items.push_back({text, drawn, room});
    }
};

class Recording_Device final : public QPaintDevice {
public:
    explicit Recording_Device(QSize size) : size_(size) { engine_.Bounds = size; }
    QPaintEngine *paintEngine() const override { return &engine_; }
    Recording_Engine &Engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmWidthMM:
            // At 96 dpi, 96 pixels are 25.4 mm, hence 254 / 960: 480 pixels make 127 mm.
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        }
        return 0;
    }

private:
    QSize size_;
    // Mutable because paintEngine() is const but has to return a pointer to a changeable engine.
    mutable Recording_Engine engine_;
};

QString Name_Of(const QWidget *widget)
{
    // A scroll area's viewport and scroll bars go by the area's name.
    while (widget->parentWidget() && widget->objectName().startsWith(QLatin1String("qt_")))
        widget = widget->parentWidget();
    QString name = widget->objectName();
    const QVariant index = widget->property("Index");
    // Gives names like btnTeamCount[1]; a missing or negative index adds nothing.
    if (index.isValid() && index.toInt() >= 0)
        name += QStringLiteral("[%1]").arg(index.toInt());
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

} // namespace

QString Cut_Text::Describe() const
{
    return QStringLiteral("%1: \"%2\" runs %3..%4, room %5..%6")
        .arg(Widget, Text)
        .arg(Drawn.left(), 0, 'f', 0)
        .arg(Drawn.right(), 0, 'f', 0)
        .arg(Room.left(), 0, 'f', 0)
        .arg(Room.right(), 0, 'f', 0);
}

std::vector<Cut_Text> Drawn_Texts(QWidget *widget)
{
    std::vector<Cut_Text> drawn;
    if (!widget || widget->width() <= 0 || widget->height() <= 0)
        return drawn;
    Recording_Device device(widget->size());
    // The empty flags leave out DrawChildren, so each text found is this widget's own and not a
    // child's.
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const auto &item : device.Engine().Items)
        drawn.push_back({Name_Of(widget), item.Text, item.Drawn, item.Room});
    return drawn;
}

std::vector<Cut_Text> Cut_Texts(QWidget *widget, double tolerance)
{
    std::vector<Cut_Text> cut;
    for (Cut_Text &item : Drawn_Texts(widget)) {
        // Only across: a text cut at the top or bottom still reads.
        const bool fits = item.Drawn.left() >= item.Room.left() - tolerance &&
                          item.Drawn.right() <= item.Room.right() + tolerance;
        // A text wholly outside its room is a row or column scrolled out of view.
        const bool unseen = item.Drawn.right() <= item.Room.left() ||
                            item.Drawn.left() >= item.Room.right() ||
                            item.Drawn.bottom() <= item.Room.top() || item.Drawn.top() >= item.Room.bottom();
        // In a room of 0 to 50 with a tolerance of 1, a text from 10 to 51 fits, one from 10 to 60
        // is reported, and one from 60 to 90 counts as scrolled away.
        if (!fits && !unseen)
            cut.push_back(std::move(item));
    }
    return cut;
}

std::vector<QWidget *> Shown_Widgets(QWidget *root)
{
    std::vector<QWidget *> shown;
    // Lists a parent before its children. A hidden or empty widget ends the walk for everything
    // below it, and child windows are left out, though root itself may be a window.
    std::function<void(QWidget *)> walk = [&](QWidget *w) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return;
        shown.push_back(w);
        for (QObject *child : w->children())
            if (auto *c = qobject_cast<QWidget *>(child); c && !c->isWindow())
                walk(c);
    };
    walk(root);
    return shown;
}

} // namespace Text_Fit
