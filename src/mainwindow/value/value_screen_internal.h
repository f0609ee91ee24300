#pragma once

// What the value screen's files share.
#include "app/colour.h"
#include "layout/layout_events.h"
#include "mainwindow/main_form.h"
#include "mainwindow/value/value_screen.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <functional>
#include <utility>

class LeagueClass;
class ListBoxPlus;

namespace Value_Screen::Internal {

Main_Form &Form();
LeagueClass &League();

// The point size of a size as the layout records give it (one pixel a point).
double Points(double size);
// A font of the layout's kind ("System" is the interface font) at a record's size.
QFont Font(const QString &name, double size, bool bold = false);
// Moves and sizes a control to a place in window coordinates, as its record
// would have placed it.
void Place(QWidget &control, int left, int top, int width, int height);
void Place(QWidget &control, const QRect &place);
// The six keys every open cell of the screen's grids takes besides its column's:
// Return, Backspace, the left and right arrows, Delete and Escape.
QString Edit_Keys();

// A handler that answers nothing, run under the handler guard: a failure that
// escapes it is reported as "Error in <where>", or as unhandled when where is empty.
using Event_Run = std::function<void(Layout::Event &)>;
using Event_Answer = std::function<bool(Layout::Event &)>;
std::pair<QString, Layout::Handler> On(const char *method, const char *where, Event_Run run);
// A handler whose answer the control reads (a press taken, a key swallowed); a failure answers false.
std::pair<QString, Layout::Handler> Answer(const char *method, const char *where, Event_Answer run);
// A paint handler: a failure is reported once, after the paint, until the next success.
std::pair<QString, Layout::Handler> Paint(const char *method, const char *where, Event_Answer run);

// The handlers of each part of the screen.
Screen_Handlers Frame_Handlers();
Screen_Handlers Settings_Handlers();
Screen_Handlers Fudge_Handlers();
Screen_Handlers Category_Handlers();
Screen_Handlers Worksheet_Handlers();
Screen_Handlers Chart_Handlers();
Screen_Handlers Budget_Handlers();

} // namespace Value_Screen::Internal
