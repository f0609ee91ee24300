#pragma once

// What the import screen's files share: the window and its controls, the
// handlers' guard, the striped grids' painting and the resolve state's reset.
// Private to the screen.

#include "mainwindow/import/import_screen.h"
#include "layout/layout_events.h"

#include "io/kvz_import.h"

#include <QtCore/QString>
#include <functional>
#include <vector>

class ListBox;
class Main_Form;
struct Import_Ui;
class TBCanvas;
class QPushButton;
class QProgressBar;
namespace Layout {
class TextArea;
}

namespace Import_Screen::Parts {

Main_Form &Form();
const Import_Ui &Ui();
TBCanvas &Toolbar();
QProgressBar &Progress_Bar();
Layout::TextArea &Message_Area();

// The screen's handlers are the window's methods (Layout::Method, Layout::Answer).
using Layout::Answer;
using Layout::Method;

// The grids' rows white and &cE8EFF7 in turn from row 0; below the last row
// nothing. A selected row keeps the list's own highlight.
bool Striped_Background(Layout::Event &e);
// Cell text in regular weight (the headings stay bold).
bool Regular_Text(Layout::Event &e);

// Disables "Cancel" and "Confirm" and empties the message area.
void Close_Choice();
// The archive the imports read: the selected row of the archive list, or its
// only row; nothing when the list is empty, or after "More than 1 Projections
// File available.  Please Select a File." when several rows are listed and
// none is selected.
bool Chosen_Archive(QString &fileName);

// Puts the unmatched rows of a statistics import into the import grid: 33
// columns, the statistics unseen, the headings "Select to Resolve" and "NBA".
void Fill_Import_Grid(const std::vector<KVZ_Import::Import_Row> &rows);

// The handlers of each part of the screen.
Screen_Handlers Resolve_Handlers();
Screen_Handlers List_Handlers();
Screen_Handlers Download_Handlers();

} // namespace Import_Screen::Parts
