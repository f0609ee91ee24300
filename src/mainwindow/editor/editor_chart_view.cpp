// The player editor's five-season chart, drawn with Qt Charts from the chart
// model into a picture that the left pane's paint only copies.
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_editor.h"
#include "data/league_class.h"
#include "engine/editor_chart.h"
#include "mainwindow/editor/editor_internal.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <cmath>

namespace Editor_Screen {

using namespace Internal;

namespace {

QFont Arial(double pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Qt accepts only pixel sizes above 0, so a size that rounds to 0 is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

QColor Rgb(uint32_t rgb)
{
    // QColor ignores the alpha byte of a QRgb, so a plain 0xRRGGBB number comes out opaque.
    return QColor(QRgb(rgb));
}

// The bars: the past seasons in one set and the current season in another,
// stacked, so that each bar takes its own colour and a bar of 0 takes no room.
QStackedBarSeries *Bars(const Editor_Chart::Model &m)
{
    auto *series = new QStackedBarSeries;
    auto *past = new QBarSet(QString());
    auto *current = new QBarSet(QString());
    // Both sets get one value per season, which keeps their bars on the same categories. With five
    // seasons, the past set holds values 0 to 3 and then a 0, the current set four zeros and then
    // value 4.
    for (int i = 0; i < Editor_Chart::Seasons; ++i) {
        const bool last = i == Editor_Chart::Seasons - 1;
        *past << (last ? 0.0 : m.Values[size_t(i)]);
        *current << (last ? m.Values[size_t(i)] : 0.0);
    }
    // A set has a single colour, so all past seasons take the colour of the first one.
    past->setColor(Rgb(m.Colours[0]));
    current->setColor(Rgb(m.Colours[Editor_Chart::Seasons - 1]));
    for (QBarSet *set : {past, current}) {
        set->setBorderColor(QColor(0x20, 0x20, 0x20));
        // The series takes ownership of the set, as the chart later does of the series.
        series->append(set);
    }
    series->setBarWidth(0.6);
    return series;
}

// The plot area in picture pixels, and the factor that turns canvas units into those pixels.
struct Chart_Frame {
    QRectF Plot;
    double Scale;
};

// The texts and lines the chart library does not draw: each bar's label, the
// age and team rows under the bars, the average and zero lines.
void Draw_Overlay(QPainter &g, QChart &chart, QAbstractSeries *series, const Editor_Chart::Model &m,
                  const Chart_Frame &f, bool hiDpi)
{
    const double s = f.Scale;
    const QRectF plot = f.Plot;
    // Maps a value through the series' axes to a height in the chart, so the series must already
    // have its axes. Render places the chart at the origin at full picture size, which makes chart
    // positions equal picture pixels.
    auto y_of = [&](double value) { return chart.mapToPosition(QPointF(0, value), series).y(); };
    const double slot = plot.width() / Editor_Chart::Seasons;
    if (m.Zero_Line) {
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(QPointF(plot.left(), y_of(0)), QPointF(plot.right(), y_of(0)));
    }
    if (m.Has_Average()) {
        g.setPen(QPen(QColor(192, 0, 0), s));
        g.drawLine(QPointF(plot.left(), y_of(m.Average)), QPointF(plot.right(), y_of(m.Average)));
    }
    g.setPen(Qt::black);
    g.setFont(Arial(8 * s, hiDpi));
    const QFontMetricsF labels(g.font());
    for (int i = 0; i < Editor_Chart::Seasons; ++i) {
        // A bar below zero has its label above the zero line: a value of -3 is placed as if it
        // were 0.
        const double top = y_of(std::max(0.0, m.Values[size_t(i)]));
        const QRectF box(plot.left() + slot * i, top - labels.height() - 2 * s, slot, labels.height());
        g.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, m.Labels[size_t(i)]);
    }
    // The age row, and the team row below it, each cell divided from the next by a tick.
    g.setFont(Arial(9 * s, true));
    const double row = QFontMetricsF(g.font()).height();
    g.setPen(QPen(Qt::black, s));
    for (int i = 0; i <= Editor_Chart::Seasons; ++i) {
        const double x = plot.left() + slot * i;
        g.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 15 * s));
        g.drawLine(QPointF(x, plot.bottom() + 30 * s), QPointF(x, plot.bottom() + 30 * s + 15 * s));
    }
    g.drawLine(QPointF(plot.left(), plot.bottom() + 30 * s), QPointF(plot.right(), plot.bottom() + 30 * s));
    for (int i = 0; i < Editor_Chart::Seasons; ++i) {
        const double x = plot.left() + slot * i;
        g.drawText(QRectF(x, plot.bottom() + 2 * s, slot, row), Qt::AlignCenter, m.Ages[size_t(i)]);
        g.drawText(QRectF(x, plot.bottom() + 32 * s, slot, row), Qt::AlignCenter, m.Teams[size_t(i)]);
    }
    // The axis lines cover only the left and bottom of the plot. In high-DPI mode these two lines
    // close the top and right, drawn one pixel wide at every scale.
    if (hiDpi) {
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(QPointF(plot.left(), plot.top() - 1), QPointF(plot.right(), plot.top() - 1));
        g.drawLine(QPointF(plot.right() - 1, plot.bottom()), QPointF(plot.right() - 1, plot.top()));
    }
}

// Works in picture pixels throughout: each canvas measure is multiplied by scale. The chart is
// built and rendered from an off-screen scene, then the overlay is painted over it with the same
// painter.
QImage Render(const Editor_Chart::Model &m, QSize canvas, double scale, const QColor &background, bool hiDpi)
{
    const QSizeF size(canvas.width() * scale, canvas.height() * scale);
    QGraphicsScene scene;
    auto *chart = new QChart;
    // The scene now owns the chart, and the chart will own its series and axes. All are destroyed
    // with the scene on return, so no pointer to them may leave this function.
    scene.addItem(chart);
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->hide();
    // The scene is rendered once, at once. An animated chart would be caught before its bars had
    // grown.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(m.Title);
    chart->setTitleFont(Arial(10 * scale, true));
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    // Fixed margins of 42 left, 18 top, 8 right and 32 bottom, before scaling. A canvas of 300 by
    // 200 at scale 2 gives a plot at (84, 36) measuring 500 by 300.
    const QRectF plot(42 * scale, 18 * scale, (canvas.width() - 50) * scale, (canvas.height() - 50) * scale);
    chart->setPlotArea(plot);
    chart->setPlotAreaBackgroundVisible(false);

    QStackedBarSeries *series = Bars(m);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    // The axis drops duplicate categories, so the index serves as a unique name. It is never seen,
    // as the labels are hidden.
    for (int i = 0; i < Editor_Chart::Seasons; ++i)
        categories->append(QString::number(i));
    categories->setLabelsVisible(false);
    categories->setGridLineVisible(false);
    categories->setLinePen(QPen(Qt::black, scale));
    chart->addAxis(categories, Qt::AlignBottom);
    // An axis can be attached only after both it and the series have been added to the chart.
    series->attachAxis(categories);
    auto *values = new QValueAxis;
    const Editor_Chart::Axis &a = m.Value_Axis;
    values->setRange(a.Lower, a.Upper);
    // Both ends count as ticks: 0 to 20 in steps of 5 gives 4 + 1 = 5. Rounding matters because a
    // quotient such as 0.3 / 0.1 falls just under 3 and would be cut to 2.
    values->setTickCount(int(std::lround((a.Upper - a.Lower) / a.Step)) + 1);
    values->setLabelFormat(QStringLiteral("%.") + QString::number(m.Axis_Decimals) + QStringLiteral("f"));
    values->setLabelsFont(Arial(9 * scale, true));
    values->setGridLineVisible(false);
    values->setMinorGridLineVisible(false);
    values->setLinePen(QPen(Qt::black, scale));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    QImage picture(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    picture.fill(background);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // Scene, source and target rectangles are equal, so the scene is drawn without scaling and the
    // overlay's positions fit it.
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.render(&g, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    Draw_Overlay(g, *chart, series, m, {chart->plotArea(), scale}, hiDpi);
    return picture;
}

// Shared by the paint handler, which reports through it, and Draw_Editor_Chart, which resets it
// once a new picture is in place.
Handler_Guard::Paint_Failure Chart_Failure;

void EditorLeftCanvas_Paint(Layout::Event &e)
{
    try {
        const ProgramSettingsClass &s = Settings();
        const QImage &picture = Variables_Module::picEditorChart;
        if (s.Initializing || picture.isNull())
            return;
        // The high-DPI picture is larger than the control by the scale, so it is fitted to the
        // control's rectangle. Otherwise the two sizes match and it is copied pixel for pixel.
        if (s.isHiDPI)
            e.Graphics->drawImage(e.Control->rect(), picture, picture.rect());
        else
            e.Graphics->drawImage(QPoint(0, 0), picture);
    } catch (...) {
        Chart_Failure.Report(QStringLiteral("Main_Form.EditorLeftCanvas.Paint"));
    }
}

} // namespace

void Draw_Editor_Chart()
{
    try {
        const ListBoxEditor &grid = Grid();
        const ProgramSettingsClass &s = Settings();
        const int row = grid.ListCount() > 0 ? grid.ListIndex() : -1;
        // Player 0 stands for no selection and leads to the empty model, so the old player's chart
        // is replaced and not left standing.
        const int64_t player = row >= 0 ? Row_Player(grid, row) : 0;
        const Editor_Chart::Model model = player > 0
                                              ? Editor_Chart::Read(player, Global_Module::Position_Flag,
                                                                   grid.xColumn, League().Bid_Display_Format)
                                              : Editor_Chart::Empty_Model();
        // The scale is a whole number of at least 1: a factor of 1.25 gives 1, and 1.5 gives 2.
        const double scale = s.isHiDPI ? std::max<double>(1, std::lround(s.ScalingFactor)) : 1.0;
        QWidget &canvas = *Form().Ui().Editor.EditorLeftCanvas;
        const QColor background = s.Background.ToQColor();
        // The shared picture is assigned only when Render has succeeded. If it throws, the
        // previous chart stays and the error is shown. The update must come after the assignment,
        // since the paint handler reads this picture.
        Variables_Module::picEditorChart = Render(model, canvas.size(), scale, background, s.isHiDPI);
        Chart_Failure.Reset();
        canvas.update();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Draw_Editor_Chart"));
    }
}

namespace Internal {

Screen_Handlers Chart_Handlers()
{
    return {{QStringLiteral("EditorLeftCanvas_Paint"), [](Layout::Event &e) {
                 EditorLeftCanvas_Paint(e);
                 return false;
             }}};
}

} // namespace Internal

} // namespace Editor_Screen
