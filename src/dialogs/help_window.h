#pragma once

#include "dialogs/layout_dialog.h"

#include <QtCore/QRect>
#include <QtCore/QString>

class QTextBrowser;

// The help window: the pages installed in the resources folder's "Help"
// folder, from its "index.html", with Home, Back, Forward and Close. Each
// opening sizes the window to the screen under the pointer and starts again
// at the home page with a fresh history.
class Help_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    Help_Window();
    QTextBrowser &Viewer() const { return *viewer_; }
    // The home page file (it need not exist).
    static QString Home_Page();
    // The window's rectangle on a screen of that available area: at least
    // 900 x 600, centred across the screen, its top at 200.
    static QRect Placement(const QRect &available);
    void Go_Home();

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;

private:
    QTextBrowser *viewer_ = nullptr;
};

namespace Help_Windows {
void Show_Modal();
}
