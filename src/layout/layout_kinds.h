#pragma once

#include "layout/layout_record.h"

#include <QtCore/QString>

class QWidget;

namespace Layout {

// A new control of the kind, child of parent.
QWidget *Create_Of_Kind(Kind kind, QWidget *parent);

// The values every control of the kind has unless its record says otherwise,
// as a settings text; empty for a kind without a baseline.
QString Baseline(Kind kind);

} // namespace Layout
