#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>

class QWidget;

namespace Layout {

// The sides of its parent a control keeps its distance from when the parent
// changes size. Locked on both sides of a pair the control stretches; locked
// on the far side alone it moves with that side; otherwise it stays put.
enum Anchor : unsigned { Lock_Left = 1, Lock_Top = 2, Lock_Right = 4, Lock_Bottom = 8 };

// Sides from the letters of "LTRB"; any other letter fails (Layout::Failure).
unsigned Anchors_From_Text(const QString &letters);
QString Anchors_Text(unsigned locks);

// The one anchor helper. A control is attached with its rectangle in its
// parent and the parent's size that rectangle belongs to; from then on every
// size change of the parent places the control again. A control moved or sized
// by anything else (a splitter, a screen) keeps that place as its new reference.
class Anchors {
public:
    static void Attach(QWidget *control, unsigned locks, const QRect &rectInParent, const QSize &parentSize);
    static unsigned Locks(const QWidget *control);
    // Places the anchored children of parent for its current size.
    static void Follow(QWidget *parent);
    // A hidden control hears of its new size only when it is shown: until then
    // its anchored children, and theirs, are placed here at once, so that code
    // reading their places (a splitter's limits, a grid's width) sees the
    // layout the control will show with.
    static void Settle(QWidget *control);
    // Settles every control under root, parents before their children.
    static void Settle_All(QWidget *root);
};

} // namespace Layout
