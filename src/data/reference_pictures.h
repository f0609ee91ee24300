#pragma once

#include "app/port.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <array>
#include <cstdint>

// The team logos and flag status icons of the resources folder. They are our
// own drawings: the build writes them as PNG files (tools/make_pictures) and
// the program opens them by name. A file that is missing or unreadable is
// drawn again in memory, so a damaged installation still shows every picture.
// The core only says which picture is wanted; the drawing is done by the
// user interface behind the Painter port.
namespace Reference_Pictures {

// Side of a logo and of a status icon in points; files hold side * scale pixels.
constexpr int Logo_Side = 64;
constexpr int Icon_Side = 10;

// "NBA" for index 0, else the team's code ("ATL" ... "FA"); empty outside 0-31.
QString Logo_Name(int64_t teamIndex);
// "medicalSet", "suspendedSet", "farmSet".
QStringList Icon_Names();

// The file name of a picture at a scale: "ATL.png", "ATL@2x.png".
QString File_Name(const QString &name, int scale);

// The tick of a set flag, "ok16.png" or "ok32.png" (side 16 or 32 pixels);
// empty for another side.
QString Tick_Name(int side);

// Draws the pictures the core asks for. The default draws nothing (a null
// picture); the program and the widget tests install the drawings of the
// user interface.
class Painter {
public:
    virtual ~Painter() = default;
    // A logo or status icon at a scale (device pixel ratio = scale); null for an
    // unknown team or name.
    virtual QImage Team_Logo(int64_t teamIndex, int scale);
    virtual QImage Status_Icon(const QString &name, int scale);
    // The tick of that side (16 or 32 pixels).
    virtual QImage Tick(int side);
    // One player flag picture: flags[1..6] the letters A-F, status 0 to 3 the
    // marker (none, "K", "L", "M"), at the display scale ScalingFactorInt.
    virtual QImage Flag_Pic(const std::array<bool, 7> &flags, int64_t status);
};

// A picture of the resources folder at scale 1 or 2: read once from its file
// and kept for the run; drawn by the Painter when the file cannot be read.
QImage Team_Logo(int64_t teamIndex, int scale);
QImage Status_Icon(const QString &name, int scale);
// The tick picture of that side, read once from its file (drawn when unreadable).
QImage Tick(int side);

} // namespace Reference_Pictures
