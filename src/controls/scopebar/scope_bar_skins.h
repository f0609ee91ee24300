#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <cstdint>

// The scope bar's skin pictures. Each is read from "<name>.png" in the
// resources folder on first use and shared by every bar for the rest of the
// run. The pictures themselves are our own artwork (Artwork), written into the
// resources folder by the build.
namespace ScopeBar_Skins {

inline const QString Background = QStringLiteral("sb_background");
inline const QString LeftEdgePressed = QStringLiteral("left_edge_pressed");
inline const QString BackgroundPressed = QStringLiteral("background_pressed");
inline const QString RightEdgePressed = QStringLiteral("right_edge_pressed");
inline const QString LeftEdgeHover = QStringLiteral("left_edge_hover");
inline const QString BackgroundHover = QStringLiteral("background_hover");
inline const QString RightEdgeHover = QStringLiteral("right_edge_hover");
inline const QString PopupLeftEdge = QStringLiteral("popup_left_edge");
inline const QString PopupBackground = QStringLiteral("popup_background");
inline const QString PopupRight = QStringLiteral("popup_right");
inline const QString PopupRightPressed = QStringLiteral("popup_right_pressed");
inline const QString MeasurePopupRight = QStringLiteral("zn_sb_popup_right");

// Every skin name, in a fixed order.
const QStringList &Names();

// The skin's picture. A file that is missing or unreadable is replaced by a
// plain, flat stand-in of the artwork's size, so that the bar still draws (a
// plain bar) and measures as usual; the first such use of each name is
// reported with a warning, later ones are not, and the stand-in is kept.
const QImage &Image(const QString &name);
// The picture's width in pixels.
int64_t Width(const QString &name);

// Our drawing of the skin, as the build writes it. A null image for an unknown name.
QImage Artwork(const QString &name);
// The plain stand-in that is used when the skin's file cannot be read.
QImage Plain(const QString &name);

// Forgets every picture and every report, so that the next use reads the
// resources folder again.
void Reload();
// Uses this picture for the skin until the next Reload.
void Install(const QString &name, const QImage &image);

} // namespace ScopeBar_Skins
