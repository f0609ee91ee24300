#pragma once

#include "layout/layout_record.h"

#include <span>

namespace Layout {

// The main window's records of batches 5 to 14 in creation order, all but the
// frame's status bar and toolbar, which close the whole table.
std::span<const Record> Main_Form_Later_Records();

} // namespace Layout
