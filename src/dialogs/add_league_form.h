#pragma once

#include "dialogs/layout_dialog.h"

#include <QtCore/QString>
#include <array>
#include <span>

class ListBoxPlus;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Layout {
class TabPanel;
}

// The new-league wizard: six pages (name, teams, player pool, scoring, draft
// format with budget, roster positions) and the buttons Cancel, Next and
// Create. It creates nothing itself: Create checks the name, writes the
// answers into Variables_Module::New_League and closes; the caller builds the
// league from them. Closing it any other way leaves New_League.Save_League
// false.
//
// One instance at a time: Instance() makes it, with its creation values, on
// first use after the last one closed, so every opening starts afresh.
class Add_League_Form final : public Layout_Dialog {
    Q_OBJECT

public:
    static Add_League_Form &Instance();
    static bool Exists();
    // Shows the wizard modally; its answers are in New_League when it returns.
    static void Show_Modal();
    ~Add_League_Form() override;

    // ----- Handlers of the window's controls.
    void SetupTabPanel_Change();
    bool txtLeagueName_KeyDown(const QString &key);
    void optDraftFormat_Action(int index);
    void btnSave_Action(int index);
    void lboxPositions_CellAction(int row, int column);
    bool lboxPositions_MouseDown(int x, int y);

    // Fills the positions grid with the twelve positions and their default counts.
    void Setup_lboxPositions_Grid();
    // Writes the answers of the six pages into New_League. A failure shows
    // "Error in Add_League_Form.Setup_New_League" and returns false.
    bool Setup_New_League();

protected:
    Layout::Handler Handler_For(const QString &method) override;
    void Take_Handles() override;
    void Event_Open() override;
    void Event_Close() override;
    void Event_Shown() override;

private:
    Add_League_Form();
    void Create();
    // Puts a control at a place in window coordinates.
    void Place(QWidget &control, int left, int top, int width, int height);
    void Show_Page(int page);
    void Caret_At_End();

    Layout::TabPanel *pages_ = nullptr;
    QLineEdit *leagueName_ = nullptr;
    QLineEdit *budget_ = nullptr;
    ListBoxPlus *positions_ = nullptr;
    QPushButton *create_ = nullptr;
    std::array<QRadioButton *, 27> teams_{};
    std::array<QRadioButton *, 5> formats_{};
    std::array<QRadioButton *, 2> scoring_{};
    std::array<QRadioButton *, 4> pools_{};
    bool created_ = false;
    static Add_League_Form *instance_;
};

namespace Layout {
struct Record;
}
// The wizard's layout records in creation order.
std::span<const Layout::Record> Add_League_Form_Records();
