#include "mainwindow/main_form.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/port.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "app/program_settings_class.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "controls/list_box.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "data/league_list.h"
#include "mainwindow/display_screens.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_dialog_host.h"
#include "mainwindow/main_form_league_controls.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup_module_controls.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <algorithm>

Main_Form *Main_Form::instance_ = nullptr;

namespace {

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// A font as it is, in the interface font at 12 points (bold and the rest kept).
QFont System_Font_12(QFont font)
{
    font.setFamily(Layout::Font_Family(QStringLiteral("System")));
    font.setPointSizeF(Layout::Font_Points(12));
    return font;
}

} // namespace

// ------------------------------------------------------------ the one instance

Main_Form *Main_Form::Instance()
{
    if (instance_)
        return instance_;
    try {
        new Main_Form();
    } catch (...) {
        // The controls could not all be made: there is no window.
        instance_ = nullptr;
        throw;
    }
    instance_->Event_Open();
    return instance_;
}

bool Main_Form::Exists()
{
    return instance_ != nullptr;
}

void Main_Form::Destroy()
{
    delete instance_;
    instance_ = nullptr;
}

Main_Form::Main_Form(QWidget *parent)
    : QMainWindow(parent), content_(new QWidget),
      controls_(content_, QSize(Layout::Main_Form_Width, Layout::Main_Form_Height),
                [this](const QString &method) { return Handler_For(method); })
{
    // Open handlers reach the window through Instance() while it is being made.
    instance_ = this;
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialogs reach the window from its first control's Open handler on.
    dialogHost_ = std::make_unique<Main_Form_Dialog_Host>(*this);
    dialogHostInstalled_ = std::make_unique<Ports::Registration<Dialogs::Host>>(*dialogHost_);
    Layout_Window();
    controls_.Create(Layout::Main_Form_Records());
    ui_ = std::make_unique<const Main_Form_Ui>(Main_Form_Ui::Taken_From(*this));
    leagueControls_ = std::make_unique<Main_Form_League_Controls>(*this);
    leagueControlsInstalled_ = std::make_unique<Ports::Registration<League_Controls>>(*leagueControls_);
    controls_.Open_All();
}

Main_Form::~Main_Form()
{
    // A control that loses the focus runs its handler, and a handler reaches
    // the window through Instance(): the control is let go while the window
    // is whole, not as it is deleted, when Instance() would make a new window.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    if (instance_ == this)
        instance_ = nullptr;
    // No dialog reaches a window whose controls are going.
    dialogHostInstalled_.reset();
    dialogHost_.reset();
}

// The window record: the menu bar first, then the window's own properties.
void Main_Form::Layout_Window()
{
    Build_Menus();
    setCentralWidget(content_);
    content_->setObjectName(QStringLiteral("Main_Form.Content"));
    content_->resize(Layout::Main_Form_Width, Layout::Main_Form_Height);
    resize(Layout::Main_Form_Width, Layout::Main_Form_Height + menuBar()->sizeHint().height());
    setMinimumSize(Layout::Main_Form_Minimum_Width, Layout::Main_Form_Minimum_Height);
    setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral(" Quellix 2021"));
}

void Main_Form::Build_Menus()
{
    fileMenu_ = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    QAction *leagues = fileMenu_->addAction(QStringLiteral("Leagues"));
    leagues->setObjectName(QStringLiteral("FileLeagues"));
    connect(leagues, &QAction::triggered, this, [this] { FileLeagues(); });
    zoomAction_ = fileMenu_->addAction(QStringLiteral("Move to Screen 1"));
    zoomAction_->setObjectName(QStringLiteral("FileZoom"));
    connect(zoomAction_, &QAction::triggered, this, [this] { FileZoom(); });
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator"));
    QAction *quit = fileMenu_->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    helpMenu_ = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    QAction *help = helpMenu_->addAction(QStringLiteral("Quellix Help"));
    help->setObjectName(QStringLiteral("HelpContents"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] { Screens().Show_Help_Window(); });
}

// The window's own handlers first, then the screens'.
Layout::Handler Main_Form::Handler_For(const QString &method)
{
    using Layout::Event;
    using Own = void (*)(Main_Form &, Event &);
    static const std::pair<const char *, Own> own[] = {
        {"mainToolBar_Open", [](Main_Form &f, Event &e) { f.mainToolBar_Open(*e.As<TBCanvas>()); }},
        {"mainToolBar_Action", [](Main_Form &f, Event &e) { f.mainToolBar_Action(e.Text); }},
        {"mainToolBar_DisplayChanged",
         [](Main_Form &f, Event &e) { f.mainToolBar_DisplayChanged(int(e.Number)); }},
        {"mainToolBar_HelpTagText", [](Main_Form &f, Event &e) { f.mainToolBar_HelpTagText(e.Text); }},
        {"Status_Bar_Open", [](Main_Form &f, Event &e) { f.Status_Bar_Open(*e.As<StatusBar>()); }},
        {"Status_Bar_ClickedPart", [](Main_Form &f, Event &e) { f.Status_Bar_ClickedPart(e.Number); }},
        {"grpRectLabel_Open", [](Main_Form &f, Event &e) { f.grpRectLabel_Open(*e.As<QLabel>()); }},
    };
    for (const auto &[name, run] : own)
        if (method == QLatin1String(name))
            return Until_Closed(method, [this, run = run](Event &e) {
                run(*this, e);
                return false;
            });
    return Until_Closed(method, Screens().Handler(method));
}

Layout::Handler Main_Form::Until_Closed(const QString &method, Layout::Handler handler)
{
    // The controls' own closing runs after the window's, and is meant to.
    if (!handler || method.endsWith(QLatin1String("_Close")))
        return handler;
    // A closed window has shut its databases: a key released just after Ctrl+Q,
    // or any other event that reaches a control before it goes, finds nothing
    // left to show and would say so on a screen that is no longer there.
    return [this, handler = std::move(handler)](Layout::Event &e) { return !closed_ && handler(e); };
}

// ------------------------------------------------------------------ controls

QWidget *Main_Form::Control(const QString &name) const
{
    return controls_.Find(name);
}

QWidget *Main_Form::Control(const QString &name, int index) const
{
    return controls_.Find(name, index);
}

void Main_Form::Fail_Missing(const QString &name, int index)
{
    const QString what = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    throw Missing_Control(QStringLiteral("The window has no control %1").arg(what).toStdString());
}

Layout::PagePanel *Main_Form::Program_Panel() const
{
    return Ui().Frame.Program_Panel;
}

TBCanvas *Main_Form::mainToolBar() const
{
    return Ui().Frame.mainToolBar;
}

StatusBar *Main_Form::Status_Bar() const
{
    return Ui().Frame.Status_Bar;
}

Layout::Label *Main_Form::grpRectLabel(int index) const
{
    return Ui().Frame.grpRectLabel.Find(index);
}

// Every group caption takes the interface font at 12 points; its caption, bold
// style and place are the record's.
void Main_Form::grpRectLabel_Open(QLabel &label)
{
    label.setFont(System_Font_12(label.font()));
}

// ------------------------------------------------------------------- opening

QString Main_Form::Version_Text(int major, int minor, int bug)
{
    QString text =
        QString::number(major) + QLatin1Char('.') + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
    if (bug != 0)
        text += QLatin1Char('.') + QChar(char16_t(64 + bug));
    return text;
}

QString Main_Form::Get_Program_Title() const
{
    QString title = QStringLiteral(" Quellix ") + QString::number(Global_Module::Current_Year);
    const QString league = Global_Module::League_Info ? Global_Module::League_Info->League_Name : QString();
    if (league.isEmpty())
        return title + QStringLiteral(" - No League Loaded");
    return title + QStringLiteral(" - ") + league + QStringLiteral(" Loaded");
}

void Main_Form::Event_Open()
{
    ProgramSettingsClass &s = Settings();
    try {
        s.Initializing = true;
        Setup_Main_Form();
        Setup_Module::Resize_Controls();
        Set_ToolBar_Buttons(false);
        Ui().Frame.Program_Panel->SetValue(2);
        Ui().League.txtEmail->SetText(s.Email);
        Ui().League.txtPin->SetText(s.Pin);
        if (Setup_Module::Fill_League_List_Grid() > 0) {
            auto &list = *Ui().League.League_List;
            list.setFocus();
            Select_First_Row(list);
        }
        setWindowTitle(Get_Program_Title());
        const QStringList version = App::Version.split(QLatin1Char('.'));
        Ui().League.txtVersion->setText(
            Version_Text(version.value(0).toInt(), version.value(1).toInt(), version.value(2).toInt()));
        Ui().League.btnLoadLeague[1].setEnabled(true);
        Ui().League.btnConvertLeague->setEnabled(true);
        Ui().League.btnConvertClassic[0].setEnabled(true);
        Ui().League.btnConvertClassic[1].setEnabled(true);
        TBCanvas &toolbar = *Ui().Frame.mainToolBar;
        toolbar.Button.at(14)->Visible = false;
        toolbar.update();
        Main_Form_Screens &screens = Screens();
        screens.Setup_Editor_Screen();
        screens.Setup_Roster_Screen();
        screens.Setup_Picks_Screen();
        screens.Setup_Trade_Screen();
        screens.Setup_NBA_Pool_Grid();
        screens.Setup_Positions_Grid();
        screens.Setup_Fudge_Grid();
        screens.Setup_Settings_Screen();
        screens.Setup_Contract_Grid();
        screens.Setup_Defaults_Grid();
        screens.Setup_LRG_Options();
        screens.Setup_Trade_Options();
        screens.Setup_Picks_Options();
        screens.Setup_Draft_Screen();
        screens.Setup_Import_Screen();
        screens.Setup_Draft_Filter_Grid();
        screens.Setup_Draft_Detail_Grid();
        screens.Setup_Category_Grid(0);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Open"));
    }
    // Also after a failed step: a window left initialising would never again
    // follow a resize or a splitter.
    s.DisplayLock = true;
    s.Initializing = false;
}

void Main_Form::Event_Maximize()
{
    Settings().AppMax = true;
}

void Main_Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        Event_Maximize();
}

// ----------------------------------------------------------------- placement

void Main_Form::Setup_Main_Form()
{
    try {
        ProgramSettingsClass &s = Settings();
        const int64_t screen = Utility_Functions::Get_Current_Screen(s.AppLeft + 100, 200);
        s.AppMainScreen = screen;
        const QRect a = Display_Screens::Available_Area(screen);
        setGeometry(a);
        s.AppTop = std::max<int64_t>(s.AppTop, a.top());
        s.AppLeft = std::max<int64_t>(s.AppLeft, a.left());
        s.AppWidth = std::min<int64_t>(s.AppWidth, a.width());
        s.AppHeight = std::min<int64_t>(s.AppHeight, a.height());
        s.AppHeight = std::max<int64_t>(s.AppHeight, Layout::Main_Form_Minimum_Height);
        s.AppWidth = std::max<int64_t>(s.AppWidth, Layout::Main_Form_Minimum_Width);
        // The far edges too: a window saved right of or below the screen it is
        // placed on opens on that screen, not out of sight.
        const int64_t right = int64_t(a.left()) + a.width();
        const int64_t bottom = int64_t(a.top()) + a.height();
        s.AppLeft = std::max<int64_t>(a.left(), std::min<int64_t>(s.AppLeft, right - s.AppWidth));
        s.AppTop = std::max<int64_t>(a.top(), std::min<int64_t>(s.AppTop, bottom - s.AppHeight));
        s.AppTop = std::max<int64_t>(s.AppTop, 0);
        s.AppLeft = std::max<int64_t>(s.AppLeft, 0);
        const QRect saved(int(s.AppLeft), int(s.AppTop), int(s.AppWidth), int(s.AppHeight));
        // The frame counts too: a window of the area's full height would put
        // its title bar above the screen. Before the window is first shown the
        // frame is not known yet; Fit_Frame_Once fits it again then.
        setGeometry(Display_Screens::Fit_Frame_Into(a, Frame_Margins(), s.AppMax ? a : saved));
        Settle_Controls();
        QPalette pal = palette();
        pal.setColor(QPalette::Window, s.Background.ToQColor());
        setPalette(pal);
        setAutoFillBackground(true);
        const League_Ui &league = Ui().League;
        for (QWidget *label : std::initializer_list<QWidget *>{league.lblExistingLeagues, league.lblVersion,
                                                               league.lblLoadStatus, league.lblConvertList})
            label->setFont(System_Font_12(label->font()));
        Ui().League.btnTester->setVisible(false);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Main_Form"));
    }
}

QMargins Main_Form::Frame_Margins() const
{
    const QWindow *window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void Main_Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window manager tells the frame's size only once the window is on
    // the screen; its first exposure is the earliest moment it is known.
    if (QWindow *window = windowHandle(); window && !frameFitted_)
        window->installEventFilter(this);
}

bool Main_Form::eventFilter(QObject *watched, QEvent *event)
{
    if (!frameFitted_ && watched == windowHandle() && event->type() == QEvent::Expose)
        Fit_Frame_Once();
    return QMainWindow::eventFilter(watched, event);
}

void Main_Form::Fit_Frame_Once()
{
    const QMargins frame = Frame_Margins();
    // A window without a frame, or one the window manager has not framed yet.
    if (frame.isNull())
        return;
    frameFitted_ = true;
    windowHandle()->removeEventFilter(this);
    if (!Variables_Module::Program_Settings)
        return;
    const QRect a = Display_Screens::Available_Area(Settings().AppMainScreen);
    setGeometry(Display_Screens::Fit_Frame_Into(a, frame, geometry()));
}

bool Main_Form::FileZoom()
{
    const double scaling =
        Variables_Module::Program_Settings ? Variables_Module::Program_Settings->ScalingFactor : 1.0;
    const QRect available = Utility_Functions::Available_Rect_Of_Main_Screen();
    // The frame too must stay on the screen, title bar included.
    setGeometry(Display_Screens::Fit_Frame_Into(available, Frame_Margins(),
                                                App::Move_To_Screen_1_Geometry(scaling, available)));
    return true;
}

// ------------------------------------------------------------------- closing

void Main_Form::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    ProgramSettingsClass *s = Variables_Module::Program_Settings.get();
    if (!s)
        return;
    const QPoint pointer = QCursor::pos();
    const int64_t screen = Utility_Functions::Get_Current_Screen(pointer.x(), pointer.y());
    if (s->Commish_Open)
        Screens().Close_Commish_Window();
    // A window that fills the area leaves only its frame's sides to it.
    const int available = Display_Screens::Available_Area(screen).width();
    s->AppMax = width() == available || frameGeometry().width() == available;
    const QRect g = geometry();
    // Without a settings connection the start-up has already said so once;
    // each write would only say it again, one message per key.
    const bool saving = Global_Module::SettingsDB && Global_Module::SettingsDB->IsOpen();
    using Setup_Module::Save_Single_Setting_Value;
    if (g.left() >= 0) {
        s->AppLeft = g.left();
        if (saving) {
            Save_Single_Setting_Value(QStringLiteral("AppLeft"), int64_t(g.left()));
            Save_Single_Setting_Value(QStringLiteral("AppMax"), int64_t(s->AppMax ? 1 : 0));
        }
    }
    if (g.top() >= 0) {
        s->AppTop = g.top();
        if (saving)
            Save_Single_Setting_Value(QStringLiteral("AppTop"), int64_t(g.top()));
    }
    if (g.width() >= Layout::Main_Form_Minimum_Width) {
        s->AppWidth = g.width();
        if (saving)
            Save_Single_Setting_Value(QStringLiteral("AppWidth"), int64_t(g.width()));
    }
    if (g.height() >= Layout::Main_Form_Minimum_Height) {
        s->AppHeight = g.height();
        if (saving)
            Save_Single_Setting_Value(QStringLiteral("AppHeight"), int64_t(g.height()));
    }
    if (saving) {
        int64_t view = Global_Module::League_Info ? Global_Module::League_Info->Draft_Grid_Type : 1;
        if (view != 1 && view != 9)
            view = 1;
        Save_Single_Setting_Value(QStringLiteral("DraftView"), view);
        Setup_Module::Save_All_Settings();
    }
    if (Variables_Module::BasketballDB)
        Variables_Module::BasketballDB->Close();
    if (Global_Module::SettingsDB)
        Global_Module::SettingsDB->Close();
}

void Main_Form::closeEvent(QCloseEvent *event)
{
    try {
        Event_Close();
    } catch (...) {
        App::UnhandledException();
    }
    controls_.Close_All();
    event->accept();
}
