/*
 * Paints small pictograms into square images from a fixed table that maps a name to a drawing
 * function. The functions build paths with a few geometry helpers and paint them back to front, so
 * a later shape hides what lies under it. Coordinates are in the 64 by 64 square with y growing
 * downwards, and Draw scales the painter once so that the same numbers serve every output size.
 * Pen, brush and transform live in the one painter passed around: helpers leave theirs set, and
 * Draw saves and restores the state around a drawing so that the optional mark starts from the
 * plain scaled square.
 */
#include "pictograms.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <functional>

namespace Pictograms {

namespace {

using Painter = QPainter;

// A shape filled in its colour and outlined in a darker shade of it.
void Shape(Painter &p, const QPainterPath &path, const QColor &fill)
{
    // The pen is centred on the path, so the outline adds 1.25 units on each side: a shape ending
    // at 58 paints up to 59.25. Pen and brush both stay set afterwards, so a drawing that next
    // wants an unfilled path has to clear the brush itself.
    p.setPen(QPen(fill.darker(170), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// A radius of 0 or less gives square corners.
QPainterPath Rect(double x, double y, double w, double h, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath Circle(double cx, double cy, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Filling closes a path by itself but stroking does not, so without this the outline would
    // lack the edge from the last point back to the first.
    path.closeSubpath();
    return path;
}

// Changes the pen but not the brush. The round caps add half the width at both ends, which is why
// a line only half a unit long comes out as a dot.
void Line(Painter &p, double x1, double y1, double x2, double y2, const QColor &colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// An arrow along a line, its head at (x2, y2).
void Arrow(Painter &p, double x1, double y1, double x2, double y2, const QColor &colour)
{
    Line(p, x1, y1, x2, y2, colour, 6);
    // The angle is measured in the same y-down space as the points, so it can be fed back into cos
    // and sin without flipping a sign.
    const double angle = std::atan2(y2 - y1, x2 - x1);
    // Gives a point the stated length back from the end of the line, swung by turn radians to one
    // side of the shaft.
    const auto at = [&](double turn, double length) {
        return QPointF(x2 - length * std::cos(angle + turn), y2 - length * std::sin(angle + turn));
    };
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The tip lies 3 units past (x2, y2), as far as the round cap of the 6 wide shaft reaches. The
    // barbs sit 14 units back at 0.6 radians, about 11.6 along the shaft and 7.9 to the side. For
    // a line from (32, 28) down to (32, 58) that gives a tip at (32, 61) and barbs near (40, 46.4)
    // and (24, 46.4), so leave room for the head when placing an arrow.
    p.drawPolygon(
        QPolygonF({QPointF(x2 + 3 * std::cos(angle), y2 + 3 * std::sin(angle)), at(0.6, 14), at(-0.6, 14)}));
}

// A toothed ring with a round hole. The teeth stand 1.3 times r from the centre, so Gear(32, 32,
// 20, 8) reaches 26 units out and its hole is 7.6 in radius. The number of teeth is a divisor and
// must not be 0.
QPainterPath Gear(double cx, double cy, double r, int teeth)
{
    QPainterPath path;
    const double step = 2 * M_PI / teeth;
    QPolygonF outline;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        // Four points per tooth: root, tip, tip, root. The offsets are fractions of a step times
        // 1.6, so a root lies 0.48 step from the middle of the tooth and a tip 0.288. With 8 teeth
        // the step is 45 degrees, giving 21.6 and about 13 degrees. Roots must stay below half a
        // step, or neighbouring teeth would overlap, and the offsets must rise so that the outline
        // runs round without crossing itself.
        for (const auto &[da, rr] :
             {std::pair{-0.30, r}, std::pair{-0.18, r * 1.3}, std::pair{0.18, r * 1.3}, std::pair{0.30, r}}) {
            outline << QPointF(cx + rr * std::cos(a + da * step * 1.6),
                               cy + rr * std::sin(a + da * step * 1.6));
        }
    }
    path.addPolygon(outline);
    path.closeSubpath();
    path.addEllipse(QPointF(cx, cy), r * 0.38, r * 0.38);
    // A point in the hole is inside both the outline and the ellipse; the odd-even rule counts two
    // as outside and leaves it unpainted.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath Cloud()
{
    QPainterPath path;
    path.addEllipse(QRectF(6, 24, 24, 22));
    path.addEllipse(QRectF(18, 12, 28, 28));
    path.addEllipse(QRectF(34, 22, 24, 24));
    path.addRect(QRectF(16, 32, 32, 14));
    // Merges the three ellipses and the rectangle into one silhouette. Unmerged, their borders
    // would be stroked inside the cloud, and overlaps would drop out under the path's odd-even
    // fill.
    return path.simplified();
}

// Head and shoulders in one path, so that one call to Shape paints both. At scale 1 the figure is
// 26 wide and ends 34 below top. The cubic peaks at 20.5 below top, not at its control points' 16,
// which leaves a gap under the head, whose lowest point is at 15.
QPainterPath Person(double cx, double top, double scale)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, top + 8 * scale), 7 * scale, 7 * scale);
    QPainterPath body;
    body.moveTo(cx - 13 * scale, top + 34 * scale);
    body.cubicTo(cx - 13 * scale, top + 16 * scale, cx + 13 * scale, top + 16 * scale, cx + 13 * scale,
                 top + 34 * scale);
    body.closeSubpath();
    return path.united(body);
}

const QColor Blue(52, 120, 200);
const QColor Green(60, 160, 80);
const QColor Red(205, 60, 50);
const QColor Orange(235, 140, 40);
const QColor Gold(235, 190, 50);
const QColor Grey(150, 155, 160);
const QColor Brown(150, 100, 55);
const QColor Paper(250, 250, 245);
const QColor Ink(60, 60, 70);

using Drawing = std::function<void(Painter &)>;

// The table behind both Has and Draw, so a name is known exactly when it has a drawing. It is
// built on the first call and kept until the program ends, so references and iterators into it
// stay valid. Names are matched exactly, including case. To add a pictogram, add an entry whose
// function stays within 0 to 64 and leaves room for outlines; it need not undo its changes to the
// painter.
const QHash<QString, Drawing> &Drawings()
{
    static const QHash<QString, Drawing> drawings = {
        {QStringLiteral("home"),
         [](Painter &p) {
             Shape(p, Rect(14, 30, 36, 28), Paper);
             // Painted after the wall, so the roof's lower edge at 34 covers the wall's top edge
             // at 30.
             Shape(p, Polygon({{4, 34}, {32, 8}, {60, 34}}), Red);
             Shape(p, Rect(27, 40, 10, 18), Brown);
         }},
        {QStringLiteral("pencil"),
         [](Painter &p) {
             // Moves the origin to the centre so that the pencil can be laid out upright around
             // (0, 0) and then turned. Positive angles turn clockwise here, which takes the point
             // from (0, 28) to about (12, 52), the lower left. The transform is left in place for
             // Draw to restore.
             p.translate(32, 32);
             p.rotate(45);
             Shape(p, Rect(-7, -26, 14, 38), Gold);
             Shape(p, Polygon({{-7, 12}, {7, 12}, {0, 28}}), QColor(240, 210, 170));
             Shape(p, Rect(-7, -30, 14, 6), QColor(240, 130, 150));
         }},
        {QStringLiteral("chartBar"),
         [](Painter &p) {
             // The bars share the bottom edge 56: 36 + 20, 22 + 34 and 10 + 46. A change to a
             // bar's top needs the opposite change to its height.
             Shape(p, Rect(12, 36, 10, 20), Blue);
             Shape(p, Rect(27, 22, 10, 34), Green);
             Shape(p, Rect(42, 10, 10, 46), Orange);
             Line(p, 6, 58, 58, 58, Ink, 3);
         }},
        {QStringLiteral("clipboard"),
         [](Painter &p) {
             Shape(p, Rect(12, 8, 40, 52, 4), Brown);
             Shape(p, Rect(17, 14, 30, 42), Paper);
             Shape(p, Rect(24, 4, 16, 10, 3), Grey);
             // Gives three lines, at 24, 32 and 40; the next would be at 48, past the limit.
             for (int y = 24; y <= 46; y += 8)
                 Line(p, 22, y, 42, y, Ink, 2.5);
         }},
        {QStringLiteral("meeting"),
         [](Painter &p) {
             Shape(p, Person(16, 18, 0.9), Blue);
             Shape(p, Person(48, 18, 0.9), Green);
             // The middle figure is larger and comes last, so it stands in front: it spans about
             // 18 to 46 and overlaps the inner shoulders of the other two.
             Shape(p, Person(32, 10, 1.1), Orange);
         }},
        {QStringLiteral("stopwatch"),
         [](Painter &p) {
             Shape(p, Rect(27, 4, 10, 8, 2), Grey);
             Shape(p, Circle(32, 36, 23), Paper);
             Line(p, 32, 36, 32, 20, Ink, 3);
             Line(p, 32, 36, 43, 40, Red, 3);
         }},
        {QStringLiteral("gear"), [](Painter &p) { Shape(p, Gear(32, 32, 20, 8), Grey); }},
        {QStringLiteral("gearWheels"),
         [](Painter &p) {
             Shape(p, Gear(24, 38, 15, 8), Grey);
             // The centres are about 29 apart while the outer radii are 19.5 and 13, so the wheels
             // overlap and the blue one lies on top.
             Shape(p, Gear(46, 19, 10, 6), Blue);
         }},
        {QStringLiteral("scales"),
         [](Painter &p) {
             Shape(p, Rect(30, 12, 4, 42), Brown);
             Shape(p, Rect(16, 54, 32, 6, 2), Brown);
             Shape(p, Rect(8, 12, 48, 4), Gold);
             // The cords run from the beam to 9 units either side of x, thus 4 to 22 and 42 to 60.
             // The pans start one unit further out and are painted afterwards, which hides the
             // cord ends.
             for (const double x : {13.0, 51.0}) {
                 Line(p, x, 16, x - 9, 37, Ink, 1.5);
                 Line(p, x, 16, x + 9, 37, Ink, 1.5);
             }
             Shape(p, Rect(3, 36, 20, 5, 2), Gold);
             Shape(p, Rect(41, 36, 20, 5, 2), Gold);
         }},
        {QStringLiteral("cloud"),
         [](Painter &p) {
             Shape(p, Cloud(), QColor(170, 205, 240));
             Arrow(p, 32, 28, 32, 58, Blue);
         }},
        {QStringLiteral("cloudUpload"),
         [](Painter &p) {
             Shape(p, Cloud(), QColor(170, 205, 240));
             // The same cloud as in the entry above with the shaft's ends swapped; the head
             // belongs to the second point, so here it points up.
             Arrow(p, 32, 58, 32, 26, Blue);
         }},
        {QStringLiteral("bank"),
         [](Painter &p) {
             Shape(p, Polygon({{6, 22}, {32, 6}, {58, 22}}), Grey);
             // Four columns, at 12, 23, 34 and 45.
             for (int x = 12; x <= 46; x += 11)
                 Shape(p, Rect(x, 25, 6, 24), Paper);
             Shape(p, Rect(6, 50, 52, 8), Grey);
         }},
        {QStringLiteral("printer"),
         [](Painter &p) {
             Shape(p, Rect(18, 6, 28, 20), Paper);
             Shape(p, Rect(6, 22, 52, 24, 4), Grey);
             // The order makes the paper pass through the machine: the body hides the lower end of
             // the first sheet, and this second sheet lies over the body.
             Shape(p, Rect(18, 38, 28, 20), Paper);
             Line(p, 23, 46, 41, 46, Ink, 2.5);
             Line(p, 23, 52, 41, 52, Ink, 2.5);
         }},
        {QStringLiteral("tools"),
         [](Painter &p) {
             p.translate(32, 32);
             p.rotate(-45);
             Shape(p, Rect(-4, -6, 8, 34, 2), Grey);
             // The notch starts at -30, above the circle's top at -28, so the cut opens the rim
             // into a jaw instead of leaving a closed hole.
             Shape(p, Circle(0, -16, 12).subtracted(Rect(-4, -30, 8, 14)), Grey);
             // Rotations add up: -45 and 90 give 45, so the second tool crosses the first at a
             // right angle.
             p.rotate(90);
             Shape(p, Rect(-3, -26, 6, 26), QColor(200, 200, 205));
             Shape(p, Rect(-6, 0, 12, 26, 3), Red);
         }},
        {QStringLiteral("toolbox"),
         [](Painter &p) {
             // The cut reaches the handle's bottom edge at 24 and leaves an arch with two legs.
             // The box starts at 22 and covers their feet.
             Shape(p, Rect(22, 10, 20, 14, 4).subtracted(Rect(27, 15, 10, 9)), Grey);
             Shape(p, Rect(6, 22, 52, 34, 3), Red);
             Line(p, 6, 34, 58, 34, QColor(120, 30, 25), 3);
             Shape(p, Rect(28, 30, 8, 8), Gold);
         }},
        {QStringLiteral("moneybag"),
         [](Painter &p) {
             Shape(p, Polygon({{22, 6}, {42, 6}, {36, 20}, {28, 20}}), QColor(200, 160, 100));
             Shape(p, Circle(32, 40, 21), QColor(210, 170, 110));
             Shape(p, Rect(25, 18, 14, 5, 2), Brown);
             Shape(p, Circle(32, 41, 9), Gold);
         }},
        {QStringLiteral("money"),
         [](Painter &p) {
             Shape(p, Rect(4, 12, 50, 28, 3), QColor(120, 190, 120));
             Shape(p, Circle(29, 26, 8), QColor(90, 160, 90));
             // Stacks the coins from the bottom up, at 50, 44 and 38. Each is 10 high but only 6
             // above the last, so the upper coin must be painted later to lie on top.
             for (int i = 0; i < 3; ++i) {
                 QPainterPath coin;
                 coin.addEllipse(QRectF(34, 50 - 6 * i, 26, 10));
                 Shape(p, coin, Gold);
             }
         }},
        {QStringLiteral("interest"),
         [](Painter &p) {
             for (int i = 0; i < 4; ++i) {
                 QPainterPath coin;
                 coin.addEllipse(QRectF(4, 50 - 7 * i, 28, 10));
                 Shape(p, coin, Gold);
             }
             Shape(p, Circle(42, 14, 5), Green);
             Shape(p, Circle(56, 30, 5), Green);
             Line(p, 58, 10, 40, 34, Green, 4);
             Arrow(p, 38, 58, 58, 40, Green);
         }},
        {QStringLiteral("resize"),
         [](Painter &p) {
             p.setPen(QPen(Grey, 3, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(6, 6, 52, 52));
             Arrow(p, 32, 32, 54, 10, Blue);
             Arrow(p, 32, 32, 10, 54, Blue);
         }},
        {QStringLiteral("resizeWarning"),
         [](Painter &p) {
             p.setPen(QPen(Grey, 3, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(6, 6, 52, 52));
             Arrow(p, 24, 24, 50, 8, Blue);
             Arrow(p, 24, 24, 8, 50, Blue);
             Shape(p, Polygon({{44, 28}, {62, 60}, {26, 60}}), Orange);
             Line(p, 44, 38, 44, 50, Ink, 4);
             // Half a unit long and 4 wide, so the round caps turn it into the dot of the
             // exclamation mark.
             Line(p, 44, 56, 44, 56.5, Ink, 4);
         }},
        {QStringLiteral("switch"),
         [](Painter &p) {
             // A radius of half the height gives fully round ends. The knob's centre at 46 is also
             // the centre of the right end, 58 - 12, which leaves an even rim of 2 around it.
             Shape(p, Rect(6, 20, 52, 24, 12), Green);
             Shape(p, Circle(46, 32, 10), Paper);
         }},
        {QStringLiteral("help"),
         [](Painter &p) {
             Shape(p, Circle(32, 32, 26), Blue);
             QPainterPath mark;
             mark.moveTo(22, 24);
             mark.cubicTo(22, 10, 42, 10, 42, 24);
             // Continues from the end of the first curve at (42, 24) without a new moveTo, so hook
             // and stem are one stroke with no cap between them.
             mark.cubicTo(42, 32, 32, 32, 32, 40);
             p.setPen(QPen(Paper, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(mark);
             Line(p, 32, 49, 32, 49.5, Paper, 7);
         }},
        {QStringLiteral("close"),
         [](Painter &p) {
             Shape(p, Circle(32, 32, 26), Red);
             Line(p, 21, 21, 43, 43, Paper, 7);
             Line(p, 43, 21, 21, 43, Paper, 7);
         }},
        {QStringLiteral("folderCubes"),
         [](Painter &p) {
             Shape(p, Polygon({{4, 14}, {24, 14}, {30, 20}, {60, 20}, {60, 56}, {4, 56}}), Gold);
             Shape(p, Rect(12, 32, 12, 12), Blue);
             Shape(p, Rect(26, 32, 12, 12), Red);
             Shape(p, Rect(40, 32, 12, 12), Green);
         }},
        // A check mark on a green disc: the mark of the league in use.
        {QStringLiteral("ok"),
         [](Painter &p) {
             Shape(p, Circle(32, 32, 28), Green);
             p.setPen(QPen(Paper, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({QPointF(18, 33), QPointF(28, 44), QPointF(47, 21)}));
         }},
        {QStringLiteral("safe"),
         [](Painter &p) {
             Shape(p, Rect(6, 8, 52, 48, 4), Grey);
             Shape(p, Rect(12, 14, 40, 36, 2), QColor(185, 190, 195));
             Shape(p, Circle(32, 32, 10), Paper);
             Line(p, 32, 32, 38, 26, Ink, 3);
             Shape(p, Rect(12, 56, 8, 4), Ink);
             Shape(p, Rect(44, 56, 8, 4), Ink);
         }},
        {QStringLiteral("objects"),
         [](Painter &p) {
             Shape(p, Circle(18, 20, 12), Red);
             Shape(p, Rect(34, 8, 24, 24), Blue);
             Shape(p, Polygon({{32, 30}, {50, 58}, {14, 58}}), Green);
         }},
        {QStringLiteral("key"),
         [](Painter &p) {
             // The hole is cut out of the path, not painted over, so the background shows through
             // it.
             Shape(p, Circle(18, 32, 13).subtracted(Circle(14, 32, 4)), Gold);
             Shape(p,
                   Polygon({{30, 28},
                            {60, 28},
                            {60, 36},
                            {56, 36},
                            {56, 44},
                            {50, 44},
                            {50, 36},
                            {44, 36},
                            {44, 42},
                            {38, 42},
                            {38, 36},
                            {30, 36}}),
                   Gold);
         }},
        {QStringLiteral("userHeadset"),
         [](Painter &p) {
             Shape(p, Person(32, 10, 1.4), Blue);
             QPainterPath band;
             band.moveTo(18, 26);
             band.cubicTo(18, 2, 46, 2, 46, 26);
             p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
             // The brush is still blue from the figure. Left set, it would fill the arch down to
             // its open ends and cover the outline of the head.
             p.setBrush(Qt::NoBrush);
             p.drawPath(band);
             Shape(p, Rect(14, 20, 7, 12, 2), Ink);
             Shape(p, Rect(43, 20, 7, 12, 2), Ink);
             Line(p, 46, 32, 38, 36, Ink, 3);
         }},
        {QStringLiteral("listBlue"),
         [](Painter &p) {
             // Four rows, at 10, 22, 34 and 46; the line sits at y + 4, the middle of the 8 high
             // square.
             for (int y = 10; y <= 46; y += 12) {
                 Shape(p, Rect(6, y, 8, 8), Blue);
                 Line(p, 22, y + 4, 58, y + 4, Blue, 4);
             }
         }},
        {QStringLiteral("splitList"),
         [](Painter &p) {
             Line(p, 32, 6, 32, 58, Grey, 3);
             for (int y = 12; y <= 52; y += 10) {
                 Line(p, 8, y, 26, y, Blue, 4);
                 Line(p, 38, y, 56, y, Green, 4);
             }
         }},
        {QStringLiteral("player"),
         [](Painter &p) {
             Shape(p, Circle(32, 12, 8), QColor(200, 150, 110));
             Shape(p, Polygon({{18, 22}, {26, 22}, {32, 28}, {38, 22}, {46, 22}, {46, 58}, {18, 58}}), Red);
             Line(p, 26, 40, 38, 40, Paper, 4);
         }},
        {QStringLiteral("basketball"),
         [](Painter &p) {
             Shape(p, Circle(32, 32, 26), Orange);
             p.setPen(QPen(QColor(80, 40, 10), 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawLine(QPointF(32, 6), QPointF(32, 58));
             p.drawLine(QPointF(6, 32), QPointF(58, 32));
             // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock.
             // This one runs from -60 to 60 degrees, the right side of an ellipse centred at x =
             // 8, and the next from 120 to 240, the left side of its mirror image at x = 56. Only
             // these parts are drawn because the rest of both ellipses lies outside the ball.
             p.drawArc(QRectF(-6, 10, 28, 44), -60 * 16, 120 * 16);
             p.drawArc(QRectF(42, 10, 28, 44), 120 * 16, 120 * 16);
         }},
        {QStringLiteral("palette"),
         [](Painter &p) {
             QPainterPath board;
             board.addEllipse(QRectF(4, 10, 56, 44));
             // The thumb hole is subtracted, so it stays transparent.
             Shape(p, board.subtracted(Circle(40, 42, 5)), QColor(235, 215, 180));
             Shape(p, Circle(18, 26, 5), Red);
             Shape(p, Circle(30, 19, 5), Gold);
             Shape(p, Circle(44, 22, 5), Green);
             Shape(p, Circle(17, 40, 5), Blue);
         }},
        {QStringLiteral("atom"),
         [](Painter &p) {
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Blue, 3));
             for (int angle : {0, 60, 120}) {
                 // Saving and restoring per orbit keeps each turn absolute. Without it the second
                 // translate would act in the turned space and the angles would add up to 0, 60
                 // and 180.
                 p.save();
                 p.translate(32, 32);
                 p.rotate(angle);
                 p.drawEllipse(QPointF(0, 0), 27, 10);
                 p.restore();
             }
             Shape(p, Circle(32, 32, 6), Red);
         }},
        {QStringLiteral("table_selection"),
         [](Painter &p) {
             Shape(p, Rect(6, 8, 52, 48), Paper);
             // Fills exactly the third column, between the grid lines at 32 and 45. The grid is
             // drawn afterwards so that its lines stay visible over the tint.
             Shape(p, Rect(32, 8, 13, 48), QColor(120, 170, 230));
             p.setPen(QPen(Ink, 2));
             for (int x = 19; x <= 45; x += 13)
                 p.drawLine(QPointF(x, 8), QPointF(x, 56));
             for (int y = 20; y <= 44; y += 12)
                 p.drawLine(QPointF(6, y), QPointF(58, y));
         }},
        {QStringLiteral("plug"),
         [](Painter &p) {
             Shape(p, Rect(22, 4, 5, 14), Grey);
             Shape(p, Rect(37, 4, 5, 14), Grey);
             Shape(p, Rect(14, 16, 36, 22, 6), Ink);
             Shape(p, Rect(26, 38, 12, 8), Ink);
             Line(p, 32, 46, 32, 60, Ink, 5);
         }},
        {QStringLiteral("newspaper"),
         [](Painter &p) {
             Shape(p, Rect(6, 8, 52, 48, 2), Paper);
             Shape(p, Rect(12, 14, 40, 8), Ink);
             Shape(p, Rect(12, 28, 16, 14), Grey);
             // Four lines, at 30, 36, 42 and 48; the last is level with the single line under the
             // picture.
             for (int y = 30; y <= 48; y += 6)
                 Line(p, 34, y, 52, y, Ink, 2);
             Line(p, 12, 48, 28, 48, Ink, 2);
         }},
        {QStringLiteral("refresh"),
         [](Painter &p) {
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Green, 7, Qt::SolidLine, Qt::FlatCap));
             // Starts at 100 degrees, just left of the top, and runs 290 degrees counter-clockwise
             // to 30 degrees, leaving the gap at the upper right. The triangle drawn next covers
             // the start, so the arrow reads as clockwise. Flat caps end the ring exactly at these
             // angles.
             p.drawArc(QRectF(10, 10, 44, 44), 100 * 16, 290 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawPolygon(QPolygonF({QPointF(26, 2), QPointF(40, 12), QPointF(26, 22)}));
         }},
        {QStringLiteral("tableSum"),
         [](Painter &p) {
             Shape(p, Rect(6, 8, 52, 48), Paper);
             p.setPen(QPen(Grey, 2));
             for (int y = 20; y <= 44; y += 12)
                 p.drawLine(QPointF(6, y), QPointF(58, y));
             p.drawLine(QPointF(24, 8), QPointF(24, 56));
             // Square caps and mitred joins give the sum sign sharp corners, unlike the round pen
             // that Shape leaves.
             p.setPen(QPen(Blue, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({QPointF(52, 24), QPointF(52, 20), QPointF(32, 20), QPointF(42, 32),
                                       QPointF(32, 44), QPointF(52, 44), QPointF(52, 40)}));
         }},
        {QStringLiteral("trophy"),
         [](Painter &p) {
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Gold.darker(130), 4));
             // The left half of its ellipse, from 90 through 180 to 270 degrees; the next arc is
             // the right half, from -90 to 90.
             p.drawArc(QRectF(6, 12, 18, 20), 90 * 16, 180 * 16);
             p.drawArc(QRectF(40, 12, 18, 20), -90 * 16, 180 * 16);
             QPainterPath cup;
             cup.moveTo(16, 8);
             cup.lineTo(48, 8);
             cup.cubicTo(48, 30, 40, 38, 32, 38);
             cup.cubicTo(24, 38, 16, 30, 16, 8);
             Shape(p, cup, Gold);
             Shape(p, Rect(29, 38, 6, 10), Gold);
             Shape(p, Rect(18, 48, 28, 10, 2), Brown);
         }},
        {QStringLiteral("exportExcel"),
         [](Painter &p) {
             Shape(p, Rect(6, 6, 38, 52, 3), QColor(40, 130, 70));
             p.setPen(QPen(Paper, 2));
             for (int y = 18; y <= 46; y += 10)
                 p.drawLine(QPointF(10, y), QPointF(40, y));
             p.drawLine(QPointF(22, 10), QPointF(22, 54));
             // Starts on the sheet and passes its right edge at 44; the tip ends at 63, just
             // within the square.
             Arrow(p, 30, 34, 60, 34, Orange);
         }},
        {QStringLiteral("box"),
         [](Painter &p) {
             // The three faces meet at (32, 32) and darken from top to left to right, which makes
             // the box look solid. Move that corner in all three together.
             Shape(p, Polygon({{6, 22}, {32, 12}, {58, 22}, {32, 32}}), QColor(215, 170, 115));
             Shape(p, Polygon({{6, 22}, {32, 32}, {32, 60}, {6, 50}}), QColor(190, 140, 85));
             Shape(p, Polygon({{58, 22}, {32, 32}, {32, 60}, {58, 50}}), QColor(170, 120, 70));
         }},
        {QStringLiteral("cleanup"),
         [](Painter &p) {
             Line(p, 52, 4, 30, 36, Brown, 6);
             Shape(p, Polygon({{22, 30}, {40, 42}, {30, 62}, {4, 50}}), Gold);
             Line(p, 14, 46, 10, 54, Brown, 2);
             Line(p, 22, 50, 18, 58, Brown, 2);
         }},
    };
    return drawings;
}

// Expects the plain scaled square, not a drawing's own transform. The disc spans 33 to 63 in both
// directions and covers whatever the pictogram has there. Any value other than None and Ok gets
// the red disc and the cross.
void Draw_Mark(Painter &p, Mark mark)
{
    if (mark == Mark::None)
        return;
    Shape(p, Circle(48, 48, 15), mark == Mark::Ok ? Green : Red);
    if (mark == Mark::Ok) {
        p.setPen(QPen(Paper, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(40, 48), QPointF(46, 54), QPointF(56, 41)}));
    } else {
        Line(p, 42, 42, 54, 54, Paper, 5);
        Line(p, 54, 42, 42, 54, Paper, 5);
    }
}

} // namespace

bool Has(const QString &stem)
{
    return Drawings().contains(stem);
}

// An unknown stem gives a fully transparent image of the requested size, not a null one, so call
// Has first to tell the two cases apart. The size must be positive, as an image without pixels
// cannot be painted on.
QImage Draw(const QString &stem, int size, Mark mark)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and a drawing covers only part of them.
    image.fill(Qt::transparent);
    const auto found = Drawings().constFind(stem);
    if (found == Drawings().constEnd())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is floating point on purpose: 24 / 64.0 is 0.375, while whole numbers would give
    // 0 for each size below 64.
    p.scale(size / 64.0, size / 64.0);
    p.save();
    (*found)(p);
    // Some drawings, such as the pencil, leave the painter moved and turned. Without this the mark
    // would land in the wrong place.
    p.restore();
    Draw_Mark(p, mark);
    // Finishes painting before the image is handed back, since the painter must not be active on
    // it while it is moved or copied.
    p.end();
    return image;
}

} // namespace Pictograms
