#pragma once

#include "mainwindow/draft/draft_screen.h"

// The parts of the draft screen's frame, each with its own handlers; the
// frame's table joins them. Not for other screens.
namespace Draft_Screen {

Screen_Handlers Splitter_Handlers();
Screen_Handlers Mode_Bar_Handlers();
Screen_Handlers Detail_Handlers();
Screen_Handlers Projections_Handlers();

// The mode bar.
ListBox &Mode_Bar();

} // namespace Draft_Screen
