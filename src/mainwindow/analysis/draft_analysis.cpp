// The draft analysis page: the pick log and the value-against-price chart.
#include "mainwindow/analysis/draft_analysis.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/draft_panel_queries.h"
#include "layout/layout_events.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsLayout>
#include <QtWidgets/QGraphicsScene>
#include <algorithm>
#include <cmath>

namespace Draft_Analysis {

QImage picAnalysisChart;

namespace {

const LeagueClass &League()
{
    return *Global_Module::League_Info;
}

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

QString Team_Short(int64_t team)
{
    const auto &names = League().Team_Short;
    return team >= 0 && team < int64_t(names.size()) ? names[size_t(team)] : QString();
}

QFont Arial(double size, bool bold = false)
{
    QFont font;
    font.setFamily(Layout::Font_Family(QStringLiteral("Arial")));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

const QColor Over(0x005DBC);
const QColor Under(0xD32F2F);

// The tick step: at least ten bid steps, and about six ticks over the range.
double Tick_Step(double span)
{
    const double least = std::max(0.01, 10.0 * double(League().Bid_Increment));
    double step = least;
    while (span / step > 8)
        step *= 2;
    return step;
}

QImage Render(const Bars &bars, QSize canvas, double s)
{
    const QSizeF size(canvas.width() * s, canvas.height() * s);
    QGraphicsScene scene;
    auto *chart = new QChart;
    scene.addItem(chart);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setPlotAreaBackgroundBrush(QColor(0xD0D0D0));
    chart->setPlotAreaBackgroundPen(Qt::NoPen);

    auto *set = new QBarSet(QString());
    set->setColor(Over);
    set->setSelectedColor(Under);
    set->setBorderColor(QColor(0x202020));
    QList<int> under;
    for (size_t i = 0; i < bars.Difference.size(); ++i) {
        set->append(bars.Difference[i]);
        if (bars.Difference[i] < 0)
            under << int(i);
    }
    set->selectBars(under);
    auto *series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.6);
    chart->addSeries(series);

    auto *categories = new QBarCategoryAxis;
    categories->append(bars.Label);
    categories->setLabelsFont(Arial(8 * s));
    categories->setGridLineVisible(false);
    categories->setLinePen(QPen(Qt::black, s));
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    double low = 0, high = 0;
    for (double d : bars.Difference) {
        low = std::min(low, d);
        high = std::max(high, d);
    }
    const double step = Tick_Step(std::max(high - low, 1.0));
    auto *values = new QValueAxis;
    values->setRange(std::floor(low / step) * step, std::max(step, std::ceil(high / step) * step));
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(step);
    const int64_t type = League().Draft_Type;
    values->setLabelFormat(type == 0 || type == 4 ? QStringLiteral("$%.0f") : QStringLiteral("%.0f"));
    values->setLabelsFont(Arial(8 * s));
    values->setGridLineColor(QColor(0xB0B0B0));
    values->setLinePen(QPen(Qt::black, s));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    // Placed after the axes, which would otherwise lay the plot out anew.
    chart->setPlotArea(QRectF(40 * s, 19 * s, (canvas.width() - 57) * s, (canvas.height() - 38) * s));

    QImage picture(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    if (chart->layout())
        chart->layout()->activate();
    scene.render(&g, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    // A chart whose plot area is placed by hand lays out no title.
    g.setFont(Arial(10 * s, true));
    g.setPen(Qt::black);
    g.drawText(QRectF(0, 0, size.width(), chart->plotArea().top()), Qt::AlignCenter,
               QStringLiteral("Top Position Value"));
    // Each bar carries its difference in whole numbers at its end.
    g.setFont(Arial(8 * s));
    g.setPen(Qt::black);
    for (size_t i = 0; i < bars.Difference.size(); ++i) {
        const double d = bars.Difference[i];
        const QPointF end = chart->mapToPosition(QPointF(double(i), d), series);
        const QRectF box(end.x() - 20 * s, d < 0 ? end.y() : end.y() - 12 * s, 40 * s, 12 * s);
        g.drawText(box, Qt::AlignCenter, QString::number(std::lround(d)));
    }
    g.setPen(QPen(Qt::black, s));
    g.setBrush(Qt::NoBrush);
    g.drawRect(chart->plotArea());
    return picture;
}

void cnvDraftAnalysis_Paint(Layout::Event &e)
{
    try {
        QPainter &g = *e.Graphics;
        const QRect area = e.Control->rect();
        g.setPen(Qt::black);
        g.drawRect(area.adjusted(0, 0, -1, -1));
        if (picAnalysisChart.isNull())
            return;
        if (Settings().isHiDPI)
            g.drawImage(area, picAnalysisChart, picAnalysisChart.rect());
        else
            g.drawImage(QPoint(0, 0), picAnalysisChart);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.cnvDraftAnalysis.Paint"));
    }
}

} // namespace

ListBox &Log()
{
    return *Main_Form::Instance()->Ui().Analysis.Analysis_Log_Grid;
}

void Setup_Analysis_Log_Grid()
{
    try {
        ListBox &log = Log();
        log.SetHasHeader(true);
        log.SetHeading(0, QStringLiteral("#"));
        log.SetHeading(2, QStringLiteral("Player"));
        // The column shows the team that owns the pick.
        log.SetHeading(3, QStringLiteral("Team"));
        log.SetColumnWidths(Draft_Panel_Queries::Is_Price_Layout(League().Draft_Type)
                                ? QStringLiteral("7*,0,28*,16*,0,10*,9*,0")
                                : QStringLiteral("7*,0,28*,16*,10*,0,0,32"));
        log.SetColumnAlignment(0, ListBox::AlignCenter);
        log.SetColumnAlignment(2, ListBox::AlignLeft);
        log.SetColumnAlignment(3, ListBox::AlignCenter);
        log.SetColumnAlignment(4, ListBox::AlignCenter);
        log.SetColumnAlignment(5, ListBox::AlignRight);
        log.SetColumnAlignment(6, ListBox::AlignRight);
        log.SetColumnAlignmentOffset(6, 4);
        log.SetColumnType(7, ListBox::TypeCheckBox);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Analysis_Log_Grid"));
    }
}

void Fill_Analysis_Log_Grid(int64_t scroll)
{
    try {
        ListBox &log = Log();
        log.DeleteAllRows();
        const bool money = Draft_Panel_Queries::Is_Price_Layout(League().Draft_Type);
        std::optional<Db::RecordSet> rs = Draft_Panel_Queries::Draft_Log_Records(League().Draft_Type);
        if (!rs) {
            log.update();
            return;
        }
        for (int i = 0; !rs->AtEnd(); rs->MoveNext(), ++i) {
            log.AddRow();
            log.SetCell(i, 0, QString::number(i + 1));
            log.SetCell(i, 1, QString::number(rs->Int(QStringLiteral("PlayerIndex"))));
            log.SetCell(i, 2,
                        rs->Text(QStringLiteral("PlayerName")) + QStringLiteral("  ") +
                            rs->Text(QStringLiteral("ShortPOS")));
            log.SetCell(i, 3, Team_Short(rs->Int(QStringLiteral("Owner"))));
            if (money) {
                log.SetCell(i, 5,
                            List_Box_Common::Format_Number(rs->Double(QStringLiteral("Salary")),
                                                           League().Bid_Format));
                log.SetCell(i, 6,
                            List_Box_Common::Format_Number(rs->Double(QStringLiteral("Inflation")),
                                                           QStringLiteral("-#.0")));
            } else {
                log.SetCell(i, 4,
                            Draft_Panel_Queries::Round_Pick_Text(int64_t(rs->Double(QStringLiteral("Round"))),
                                                                 rs->Int(QStringLiteral("Overall")),
                                                                 League().Number_Teams));
                log.SetCellCheck(i, 7, rs->Int(QStringLiteral("Skip")) == 1);
            }
        }
        const int rowHeight = log.RowHeight();
        const int64_t visible = rowHeight > 0 ? log.height() / rowHeight : 0;
        int64_t first = scroll;
        if (scroll < 0)
            first = money ? log.ListCount() - visible
                          : Draft_Panel_Queries::Get_Current_Draft_Pick() - (visible - 1) / 2;
        log.SetScrollPosition(int(std::clamp<int64_t>(first, 0, std::max(0, log.ListCount() - 1))));
        log.update();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_Analysis_Log_Grid"));
    }
}

std::optional<Bars> Read_Bars()
{
    // The statistics of the season in play, whatever season that is.
    const QString stats = QStringLiteral("bstats%1").arg(Global_Module::Current_Year);
    Db::Database &db = *Variables_Module::BasketballDB;
    Db::RecordSet rs = db.Query(QStringLiteral("SELECT ") + stats +
                                QStringLiteral(".Value AS MyValue, Rosters.Salary AS MySalary "
                                               "FROM (Rosters INNER JOIN Players ON Rosters.Player_Index = "
                                               "Players.PlayerIndex) INNER JOIN ") +
                                stats + QStringLiteral(" ON ") + stats +
                                QStringLiteral(".StatIndex = Players.PlayerIndex WHERE Rosters.Pick > 0 "
                                               "ORDER BY Rosters.Pick ASC"));
    if (db.Error())
        return std::nullopt;
    Bars bars;
    for (int k = 1; !rs.AtEnd(); rs.MoveNext(), ++k) {
        const double d = rs.Double(QStringLiteral("MyValue")) - rs.Double(QStringLiteral("MySalary"));
        bars.Difference.push_back(d);
        bars.Colour.push_back(d < 0 ? Under : Over);
        bars.Label << QString::number(k);
    }
    return bars;
}

void Draw_Analysis_Chart()
{
    try {
        const std::optional<Bars> bars = Read_Bars();
        if (!bars)
            throw std::runtime_error("the picks could not be read");
        const ProgramSettingsClass &s = Settings();
        const double scale = s.isHiDPI ? std::max<double>(1, std::lround(s.ScalingFactor)) : 1.0;
        QWidget &canvas = *Main_Form::Instance()->Ui().Analysis.cnvDraftAnalysis;
        picAnalysisChart = Render(*bars, canvas.size(), scale);
        canvas.update();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Draw_Analysis_Chart"));
    }
}

Screen_Handlers Handlers()
{
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    return {
        {QStringLiteral("cnvBlank_Paint"),
         Method(unhandled,
                [](Event &e) { e.Graphics->fillRect(e.Control->rect(), Settings().Background.ToQColor()); })},
        {QStringLiteral("cnvDraftAnalysis_Paint"), Method(unhandled, cnvDraftAnalysis_Paint)},
    };
}

} // namespace Draft_Analysis
