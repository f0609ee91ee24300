#pragma once

#include "data/reference_pictures.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <array>
#include <cstdint>

// Our own drawings of the reference pictures: the team logos, the flag status
// icons, the tick of a set flag and the player flag pictures. The build writes
// the first three as files (tools/make_pictures); the program draws them again
// when a file cannot be read, through the Painter installed at start-up.
namespace Picture_Drawing {

// A logo or status icon at a scale (device pixel ratio = scale). Null for an
// unknown team or name.
QImage Draw_Team_Logo(int64_t teamIndex, int scale);
QImage Draw_Status_Icon(const QString &name, int scale);
// The green check mark of side 16 or 32 pixels; null for another side.
QImage Draw_Tick(int side);

// One flag picture at the display scale ScalingFactorInt: 70*s x 11*s pixels,
// transparent, the status icon (1 "medicalSet", 2 "suspendedSet", 3 "farmSet")
// at the right edge and one block per set letter A-F (flags[1..6]) to its left.
// A null picture after "Error in Setup_Module.Build_Flag_Pic" on failure.
QImage Build_Flag_Pic(const std::array<bool, 7> &flags, int64_t status);

// The painter the program and the widget tests install.
class Drawn_Pictures final : public Reference_Pictures::Painter {
public:
    QImage Team_Logo(int64_t teamIndex, int scale) override;
    QImage Status_Icon(const QString &name, int scale) override;
    QImage Tick(int side) override;
    QImage Flag_Pic(const std::array<bool, 7> &flags, int64_t status) override;
};

} // namespace Picture_Drawing
