#pragma once

// Finds text that a widget draws cut: each text a widget paints is recorded
// with the rectangle it may show in (the painter's clip, else the widget),
// and a text wider than that rectangle, or starting or ending outside it, is
// reported. Grids clip every cell, so a figure too wide for its column and a
// heading too wide for its caption are both found, as are captions of labels
// and buttons that run past their control's edge.
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace Text_Fit {

struct Cut_Text {
    QString Widget; // the object name, with its index when it has one
    QString Text;
    QRectF Drawn; // where the text runs, in the widget's coordinates
    QRectF Room;  // where it may show
    QString Describe() const;
};

// Every text widget draws (itself only, not its children), with where it runs
// and the room it may show in.
std::vector<Cut_Text> Drawn_Texts(QWidget *widget);

// The texts widget draws (itself only, not its children) that do not fit.
std::vector<Cut_Text> Cut_Texts(QWidget *widget, double tolerance = 1.0);

// Every shown widget under root, root included, that has a size.
std::vector<QWidget *> Shown_Widgets(QWidget *root);

} // namespace Text_Fit
