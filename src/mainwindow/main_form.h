#pragma once

#include "app/colour.h"
#include "app/port.h"
#include "layout/control_set.h"

#include <QtWidgets/QMainWindow>
#include <memory>
#include <stdexcept>

class ListBox;
class League_Controls;
class Main_Form_Dialog_Host;
struct Main_Form_Ui;
class QAction;
class QLabel;
class QMenu;
class StatusBar;
class TBCanvas;

namespace Dialogs {
class Host;
} // namespace Dialogs

namespace Layout {
class Label;
class PagePanel;
class WindowSplitter;
} // namespace Layout

// A control that a routine needs and the window does not hold (a record not
// yet laid out, an array index that does not exist). The routine's own failure
// handler reports it.
class Missing_Control : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The main window: the toolbar on top, the page panel whose pages are the
// screens, the status bar at the bottom. One instance, reached through
// Main_Form::Instance(), which makes it on first use: construction creates
// every control from the layout records and opens them, then the window's own
// opening runs.
class Main_Form : public QMainWindow {
    Q_OBJECT

public:
    static Main_Form *Instance();
    static bool Exists();
    // Destroys the instance (tests; the application closes it itself).
    static void Destroy();
    ~Main_Form() override;

    // ------------------------------------------------ properties of the window
    QString FlagsMaskAF;
    QString FlagsMaskGJ;
    Colour mColorSelection{0x000000};

    // ------------------------------------------------------------- controls
    // The control of that name, or of that name and index for an array member;
    // nullptr when the window holds none. The screens reach their controls
    // through Ui(); these find one by name (the handles' making, tests).
    QWidget *Control(const QString &name) const;
    QWidget *Control(const QString &name, int index) const;
    template <class T> T *Get(const QString &name) const { return qobject_cast<T *>(Control(name)); }
    template <class T> T *Get(const QString &name, int index) const
    {
        return qobject_cast<T *>(Control(name, index));
    }
    // As Get, for a routine that cannot go on without the control: a missing one fails (Missing_Control).
    template <class T> T &Need(const QString &name) const { return Needed<T>(Get<T>(name), name, -1); }
    template <class T> T &Need(const QString &name, int index) const
    {
        return Needed<T>(Get<T>(name, index), name, index);
    }
    Layout::Control_Set &Controls() { return controls_; }
    // The screens' controls, taken once as the window is made.
    const Main_Form_Ui &Ui() const { return *ui_; }
    const Layout::Control_Set &Controls() const { return controls_; }
    // The area window coordinates are measured from: the window below its menu bar.
    QWidget *Content() const { return content_; }

    Layout::PagePanel *Program_Panel() const;
    TBCanvas *mainToolBar() const;
    StatusBar *Status_Bar() const;
    Layout::Label *grpRectLabel(int index) const;

    // ------------------------------------------------------- opening, closing
    void Event_Open();
    void Event_Close();
    void Event_Maximize();
    void Event_Resized();
    // Puts the window at its saved place and size on its display screen.
    void Setup_Main_Form();
    QString Get_Program_Title() const;
    // The version as the league screen shows it: "21.01", "21.01.C".
    static QString Version_Text(int major, int minor, int bug);

    // ------------------------------------------------------------- toolbar
    void mainToolBar_Open(TBCanvas &toolbar);
    void Create_Toolbar_Main(int type);
    void mainToolBar_Action(const QString &key);
    void mainToolBar_DisplayChanged(int height);
    void mainToolBar_HelpTagText(const QString &text);
    void Set_ToolBar_Buttons(bool value);

    // ------------------------------------------------------------ splitters
    void Lock_Display_Splitters();
    void UnLock_Display_Splitters();

    // ----------------------------------------------------------- status bar
    void Status_Bar_Open(StatusBar &bar);
    void Status_Bar_ClickedPart(int64_t part);
    void Update_Status_Bar();
    // Empties the figures a league put into the bar, once no league is loaded.
    void Clear_Status_Bar();
    // The inflation figure of a factor: "12.5%", "-3.0%", "0.0%".
    static QString Inflation_Text(double inflationTotal);

    // --------------------------------------------------- group caption labels
    void grpRectLabel_Open(QLabel &label);

    // ---------------------------------------------------------------- menus
    // "Move to Screen 1": fits the window to the main screen's usable area.
    bool FileZoom();
    bool FileLeagues() { return true; }
    QMenu *File_Menu() const { return fileMenu_; }
    QMenu *Help_Menu() const { return helpMenu_; }
    QAction *Zoom_Action() const { return zoomAction_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Main_Form(QWidget *parent = nullptr);
    void Layout_Window();
    void Build_Menus();
    Layout::Handler Handler_For(const QString &method);
    // The handler, made to do nothing once the window has closed.
    Layout::Handler Until_Closed(const QString &method, Layout::Handler handler);

    template <class T> static T &Needed(T *control, const QString &name, int index)
    {
        if (!control)
            Fail_Missing(name, index);
        return *control;
    }
    [[noreturn]] static void Fail_Missing(const QString &name, int index);

    // Toolbar commands.
    void Run_Command(const QString &key);
    bool Show_Page(int page);
    // Selects a list's first row; an empty list (no league filled it yet, or a
    // folder without league files) has none to select.
    static void Select_First_Row(ListBox &list);
    void Rosters_Refresh();
    void Draft_Refresh();
    void Value_Refresh();
    void Revalue();
    void Toggle_Layout();
    void Display_Options();
    void Restore_Highlight();
    void Set_Layout_Icon(const char *name);
    void Repaint_Erase_Rectangle();
    void Style_Splitters(int64_t style, bool show);
    // Brings every control, on shown pages and hidden ones, to the window's
    // present size, as the window's own resize would once it is shown.
    void Settle_Controls();
    // The frame the window manager puts around the window; none before it is shown.
    QMargins Frame_Margins() const;
    // Once the frame is known, fits the window, frame included, into its
    // screen's available area (a frame the placing could not count yet).
    void Fit_Frame_Once();

    QWidget *content_ = nullptr;
    Layout::Control_Set controls_;
    std::unique_ptr<const Main_Form_Ui> ui_;
    // The window as its dialogs reach it: installed while this window stands,
    // never beyond it.
    std::unique_ptr<Main_Form_Dialog_Host> dialogHost_;
    std::unique_ptr<Ports::Registration<Dialogs::Host>> dialogHostInstalled_;
    std::unique_ptr<League_Controls> leagueControls_;
    std::unique_ptr<Ports::Registration<League_Controls>> leagueControlsInstalled_;
    QMenu *fileMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *zoomAction_ = nullptr;
    bool closed_ = false;
    bool frameFitted_ = false;
    static Main_Form *instance_;
};
