#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <functional>
#include <vector>

// The application object's own work: the opening sequence, the window-fitting
// menu command and the last stop for failures that no routine handled.
namespace App {

extern const QString Version; // "21.1.0"

struct Opening_Step {
    QString Name;
    std::function<void()> Run;
};

// The steps that build the program's state, in their order: the opening
// sequence without its closing automatic backup. Tests and benchmarks start
// with these, so they start as the program does.
std::vector<Opening_Step> Startup_Steps();
// The fifteen steps of the opening sequence: the start-up steps, then the backup.
std::vector<Opening_Step> Opening_Steps();

// Runs the steps in order. A step that handles its own failures reports them and
// the sequence goes on; a failure that a step passes on (an exception) stops the
// sequence and shows "In App.Open()". A data folder that cannot be taken
// (Data_Folder_Lock) stops it silently after its own message. Returns the
// number of steps that ran whole.
size_t Run_Opening_Sequence(const std::vector<Opening_Step> &steps);

// The Open event: runs the opening sequence. False when the program holds no
// data folder, most often because another copy runs with it: the program then
// ends.
bool Open();

// "Move to Screen 1": the window rectangle that fits the main screen's usable area.
int Zoom_Factor(double scalingFactor);
QRect Move_To_Screen_1_Geometry(double scalingFactor, const QRect &available);

// Reports a failure nothing else handled; the program goes on.
void UnhandledException();

} // namespace App
