#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtCore/QStringList>
#include <cstdint>
#include <vector>

class ListBox;

// The draft analysis page: a log of the draft's picks beside a bar chart of
// each made pick's value less its price. Built for a loaded league; no
// toolbar command shows the page yet.
namespace Draft_Analysis {

Screen_Handlers Handlers();

ListBox &Log();

// Headings, widths, alignments and column types for the league's draft type.
void Setup_Analysis_Log_Grid();
// Lists the picks again; scroll of 0 or more is the first visible row, a
// negative one asks for the latest purchases (auction) or the pick on the
// clock in the middle (pick drafts).
void Fill_Analysis_Log_Grid(int64_t scroll);

// One bar a made pick, in the order entered: value less price, its colour
// and its label.
struct Bars {
    std::vector<double> Difference;
    std::vector<QColor> Colour;
    QStringList Label;
};
// The made picks of players with a row in the current season's statistics;
// nothing when the query fails.
std::optional<Bars> Read_Bars();

// The last chart drawn; none until the first.
extern QImage picAnalysisChart;
// Reads the bars, draws the chart at the canvas's size (times the display's
// whole scale factor) and has the canvas repainted.
void Draw_Analysis_Chart();

} // namespace Draft_Analysis
