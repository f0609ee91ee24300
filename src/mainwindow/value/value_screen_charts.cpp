// The two charts of the right-hand column: "Value Curve" and "Top Position
// Value". Both are rendered with Qt Charts into pictures kept in module state;
// the canvases only paint the stored picture.
#include "mainwindow/value/value_screen.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/value/value_screen_internal.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "engine/value_charts.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsLayout>
#include <QtWidgets/QGraphicsScene>
#include <cmath>

namespace Value_Screen {

namespace {

using namespace Internal;

const QColor Bar_Red(211, 47, 47);
const QColor Plot_Grey(208, 208, 208);
const QColor Grid_Grey(176, 176, 176);

// Sizes are in pixels rather than points, so text grows with the picture's scale and not with the
// screen's resolution. Qt refuses a pixel size of zero or less, hence the lower bound of 1.
QFont Chart_Font(int pixels, bool bold = false)
{
    QFont font(Layout::Font_Family(QStringLiteral("Arial")));
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

// What both charts share: a white picture and the plot area at a fixed place,
// light grey. A chart whose plot area is placed by hand lays out no title:
// Render draws it.
void Shape_Chart(QChart &chart, const QRectF &plot)
{
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    chart.setDropShadowEnabled(false);
    chart.setMargins(QMargins(0, 0, 0, 0));
    // Setting the plot area by hand stops the chart from working it out from its labels. The
    // caller's rectangle must therefore leave room for the title above, the axis labels left and
    // below, and a margin on the right.
    chart.setPlotArea(plot);
    chart.setPlotAreaBackgroundBrush(Plot_Grey);
    chart.setPlotAreaBackgroundPen(Qt::NoPen);
    // Off by default in Qt Charts; without it the grey brush set above would never show.
    chart.setPlotAreaBackgroundVisible(true);
}

// The label size is given for scale 1 and multiplied here, and both pens are s wide, so a picture
// at scale 2 looks the same as one at scale 1, only finer. Callers that want no grid lines on an
// axis switch them off after this call.
void Shape_Axis(QAbstractAxis &axis, int s, int labelPixels)
{
    axis.setLinePen(QPen(Qt::black, s));
    axis.setLabelsFont(Chart_Font(labelPixels * s));
    axis.setLabelsBrush(Qt::black);
    axis.setGridLinePen(QPen(Grid_Grey, s));
    axis.setMinorGridLineVisible(false);
}

void Value_Axis(QValueAxis &axis, const Value_Module::Axis_Scale &scale, bool dollars, int s)
{
    Shape_Axis(axis, s, 8);
    axis.setRange(scale.Lower, scale.Upper);
    // Dynamic ticks anchored at 0 fall on multiples of the step wherever the range begins: with a
    // range of -10 to 20 and a step of 10 they stand at -10, 0, 10 and 20. Fixed ticks would
    // divide the range evenly instead and could miss zero.
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(scale.Step);
    axis.setLabelFormat(Value_Module::Value_Axis_Format(scale.Step, dollars));
}

// The frame around a picture, s pixels thick.
void Draw_Frame(QPainter &painter, QSize size, int s)
{
    // Four filled rectangles without antialiasing keep the frame sharp and wholly inside the
    // picture. At a width of 400 and s = 2 the right side covers pixel columns 398 and 399.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(0, 0, size.width(), s);
    painter.drawRect(0, size.height() - s, size.width(), s);
    painter.drawRect(0, 0, s, size.height());
    painter.drawRect(size.width() - s, 0, s, size.height());
}

// Lays the chart out at s times the canvas's size and renders it with its bold
// title and its frame; `over` draws on the rendered chart (the bar labels).
QImage Render(QChart *chart, const QString &title, QSize canvas, int s,
              const std::function<void(QChart &, QPainter &)> &over = {})
{
    // A canvas of 300 by 200 at s = 2 gives a picture of 600 by 400. The chart's geometry, the
    // scene's source rectangle and the picture all use this size, so the scene is rendered one to
    // one.
    const QSize size = canvas * s;
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns the chart from here
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    // A layout normally waits for the event loop, but this scene is rendered at once and gone when
    // the function returns. The layout is therefore run by hand, before anything asks the chart
    // for positions.
    if (chart->layout())
        chart->layout()->activate();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(picture.rect()), QRectF(QPointF(0, 0), size));
    painter.setFont(Chart_Font(10 * s, true));
    painter.setPen(Qt::black);
    // The title is centred in the band between the picture's top edge and the plot area, 19 * s
    // pixels high for both charts.
    painter.drawText(QRectF(0, 0, size.width(), chart->plotArea().top()), Qt::AlignCenter, title);
    // This has to come after the layout, so that mapToPosition gives the final places, and before
    // the scene goes out of scope and deletes the chart together with its series.
    if (over)
        over(*chart, painter);
    // Drawn last, so that nothing covers the frame. It also changes the painter's pen, brush and
    // antialiasing, which the title and labels must not inherit.
    Draw_Frame(painter, size, s);
    return picture;
}

QImage Render_Value_Curve(const Value_Module::Value_Chart_Data &data, QSize canvas, int s)
{
    const int w = canvas.width();
    const int h = canvas.height();
    auto *chart = new QChart;
    // The margins at scale 1 are 40 left, 19 top, 17 right and 25 bottom. A canvas of 300 by 200
    // thus gets a plot of 243 by 156.
    Shape_Chart(*chart, QRectF(40 * s, 19 * s, (w - 57) * s, (h - 44) * s));

    auto *points = new QScatterSeries;
    points->setName(QStringLiteral("Value"));
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(5 * s);
    points->setColor(Bar_Red);
    points->setBorderColor(Bar_Red);
    // X and Y run in parallel and the loop is bounded by X, so Y must hold at least as many
    // values.
    for (size_t i = 0; i < data.X.size(); ++i)
        points->append(data.X[i], data.Y[i]);
    chart->addSeries(points);

    auto *x = new QValueAxis;
    Shape_Axis(*x, s, 8);
    x->setGridLineVisible(false);
    x->setRange(0, data.X_Maximum);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    // Labelled ticks stand at 0, 20, 40 and so on up to X_Maximum; three minor ticks divide each
    // interval into steps of 5.
    x->setTickInterval(20);
    x->setMinorTickCount(3);
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto *y = new QValueAxis;
    // For an empty Y both iterators are the end and must not be dereferenced. The tests below pass
    // 0 for both bounds in that case.
    const auto [low, high] = std::minmax_element(data.Y.begin(), data.Y.end());
    Value_Axis(*y,
               Value_Module::Value_Axis_Scale(data.Y.empty() ? 0 : *low, data.Y.empty() ? 0 : *high,
                                              data.Curve_Step_Minimum),
               data.Dollars, s);
    // The series and both axes must belong to the chart before attachAxis can join them. Without
    // the attachment the points would not follow the ranges set above.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    points->attachAxis(x);
    points->attachAxis(y);

    QLegend *legend = chart->legend();
    // A detached legend is placed by its geometry instead of taking up a chart edge. On a canvas
    // 300 wide it spans 194 to 270, inside the plot, which ends at 283.
    legend->detachFromChart();
    legend->setBackgroundVisible(true);
    legend->setBrush(Qt::white);
    legend->setPen(Qt::NoPen);
    legend->setFont(Chart_Font(10 * s));
    legend->setLabelColor(Qt::black);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    legend->setGeometry(QRectF((w - 106) * s, 30 * s, 76 * s, 20 * s));
    legend->show();

    return Render(chart, QStringLiteral("Value Curve"), canvas, s);
}

QImage Render_Top_Position(const Value_Module::Value_Chart_Data &data, QSize canvas, int s)
{
    const int w = canvas.width();
    const int h = canvas.height();
    auto *chart = new QChart;
    // The bottom margin is 19 here, against 25 for the curve, so the plot is 6 pixels taller on a
    // canvas of the same size.
    Shape_Chart(*chart, QRectF(40 * s, 19 * s, (w - 57) * s, (h - 38) * s));
    chart->legend()->hide();

    auto *bars = new QBarSet(QString());
    for (double top : data.Top)
        bars->append(top);
    bars->setColor(Bar_Red);
    bars->setBorderColor(QColor(32, 32, 32));
    auto *series = new QBarSeries;
    series->append(bars);
    // A bar takes 0.6 of its category's width, which leaves a gap of 0.4 between neighbours.
    series->setBarWidth(1.0 - 0.4);
    chart->addSeries(series);

    auto *x = new QBarCategoryAxis;
    QStringList positions;
    for (const QString &stamp : Global_Module::Position_Stamp)
        positions << stamp;
    // Bars and categories are paired by index alone, so Position_Stamp and data.Top must list the
    // positions in the same order.
    x->append(positions);
    Shape_Axis(*x, s, 8);
    x->setGridLineVisible(false);
    auto *y = new QValueAxis;
    const double highest = *std::max_element(data.Top.begin(), data.Top.end());
    // The low value passed is 0 and not the smallest bar, so the scale is chosen for bars that
    // stand on zero.
    Value_Axis(*y, Value_Module::Value_Axis_Scale(0, highest, data.Bar_Step_Minimum), data.Dollars, s);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);

    // Each bar carries its figure just above it, with the chart's decimals.
    return Render(
        chart, QStringLiteral("Top Position Value"), canvas, s, [&](QChart &laidOut, QPainter &painter) {
            painter.setFont(Chart_Font(8 * s));
            painter.setPen(Qt::black);
            // Taken after the font is set, since the widths measured must be those of the label
            // font and not of the title's.
            const QFontMetrics metrics(painter.font());
            for (int i = 0; i < int(data.Top.size()); ++i) {
                const QString label = Value_Module::Bar_Label(data.Top[size_t(i)], data.Decimals);
                // Category i is centred on x = i, so this is the middle of the bar's top edge. A
                // negative value is raised to 0, which keeps its label above the zero line.
                const QPointF top =
                    laidOut.mapToPosition(QPointF(i, std::max(0.0, data.Top[size_t(i)])), series);
                // drawText takes the left end of the baseline. A label 20 wide over a bar centred
                // at 100 starts at 90, and its baseline lies 3 * s above the bar.
                painter.drawText(QPointF(top.x() - metrics.horizontalAdvance(label) / 2.0, top.y() - 3 * s),
                                 label);
            }
        });
}

// The pictures' scale: the display's on a high-density display, else 1.
int Picture_Scale()
{
    const ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    if (!settings || !settings->isHiDPI)
        return 1;
    // The factor is rounded to a whole number: 1.25 gives 1, 1.5 gives 2. Paint_Picture fits the
    // picture to the canvas, so the two need not match exactly.
    return std::max(1, int(std::lround(settings->ScalingFactor)));
}

// On a high-density display the picture is fitted to the canvas, which brings one of 600 pixels
// back to 300 units. Otherwise it is drawn pixel for pixel from the corner, so a resized canvas
// keeps the old size until Draw_Value_Chart runs again.
void Paint_Picture(QPainter &g, const QWidget &canvas, const QImage &picture)
{
    if (picture.isNull())
        return;
    const ProgramSettingsClass *settings = Variables_Module::Program_Settings.get();
    if (settings && settings->isHiDPI)
        g.drawImage(QRect(0, 0, canvas.width(), canvas.height()), picture);
    else
        g.drawImage(QPoint(0, 0), picture);
}

} // namespace

// Builds the figures once for both charts and renders at the canvases' present sizes. A failure is
// reported here and does not reach the caller, so ReValue goes on with its remaining refreshes.
void Draw_Value_Chart()
{
    try {
        Main_Form &form = Form();
        QWidget &curveCanvas = *form.Ui().Value.CanvasValue;
        QWidget &barCanvas = *form.Ui().Value.CanvasDistribution;
        const Value_Module::Value_Chart_Data data =
            Value_Module::Build_Value_Charts(Global_Module::Current_Year);
        const int s = Picture_Scale();
        // Both pictures are rendered before either is stored. If one of them throws, the canvases
        // keep the former pair and not one new chart beside an old one.
        QImage curve = Render_Value_Curve(data, curveCanvas.size(), s);
        QImage bars = Render_Top_Position(data, barCanvas.size(), s);
        Variables_Module::picValueChart = std::move(curve);
        Variables_Module::picDistributionChart = std::move(bars);
        curveCanvas.update();
        barCanvas.update();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Draw_Value_Chart"));
    }
}

namespace Internal {

Screen_Handlers Chart_Handlers()
{
    using Layout::Event;
    return {
        On("CanvasValue_Open", "", [](Event &e) { Place(*e.Control, Layout::Placed::CanvasValue); }),
        On("CanvasDistribution_Open", "",
           [](Event &e) { Place(*e.Control, Layout::Placed::CanvasDistribution); }),
        Paint("CanvasValue_Paint", "Main_Form.CanvasValue.Paint",
              [](Event &e) {
                  Paint_Picture(*e.Graphics, *e.Control, Variables_Module::picValueChart);
                  return false;
              }),
        Paint("CanvasDistribution_Paint", "Main_Form.CanvasDistribution.Paint",
              [](Event &e) {
                  Paint_Picture(*e.Graphics, *e.Control, Variables_Module::picDistributionChart);
                  return false;
              }),
    };
}

} // namespace Internal

} // namespace Value_Screen
