#pragma once

#include "reports/bks_shorts.h"

#include <QtCore/QString>
#include <cstdint>

class QPrinter;

namespace Reports {

// The platform's page setup and print dialogs, each answering whether the
// user went on; behind an interface so that tests can answer them.
class Print_Dialogs {
public:
    virtual ~Print_Dialogs() = default;
    virtual bool Page_Setup(QPrinter &printer) = 0;
    virtual bool Print(QPrinter &printer) = 0;
};

// QPageSetupDialog and QPrintDialog, modal and free-standing.
class Platform_Print_Dialogs final : public Print_Dialogs {
public:
    bool Page_Setup(QPrinter &printer) override;
    bool Print(QPrinter &printer) override;
};

// Prints the document's pages through the dialogs: a new printer at its
// highest resolution whose page layout starts from the print bar's choice
// (the paper code of the report kit, 0 for 8.5 x 11 and 1 for 8.5 x 14
// inches, any other code leaving the printer's own paper; landscape exactly
// when orientation is 1), then the page setup and print dialogs; each chosen
// page (the range clamped to the document) is drawn on its own sheet from the
// sheet's top-left corner, scaled to fill the sheet's width or height with its
// proportions kept. Without a document or pages, or when a dialog is
// cancelled, nothing is printed. Returns the number of sheets drawn.
int64_t Print_Document(const BKS_Shorts::Document *document, int64_t paper, int64_t orientation,
                       Print_Dialogs &dialogs);

// Draws the chosen pages, first and last counted from 1, onto the printer (which
// has its output set); the range is clamped to the document. Returns the number
// of sheets drawn.
int64_t Render_To_Printer(const BKS_Shorts::Document &document, QPrinter &printer, int64_t first,
                          int64_t last);

// Writes every page of the document to a PDF file, each page at its own size.
bool Save_Pdf(const BKS_Shorts::Document &document, const QString &path);

} // namespace Reports
