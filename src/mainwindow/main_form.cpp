#include "mainwindow/main_form.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "app/program_settings_class.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>

Main_Form *Main_Form::instance_ = nullptr;

Main_Form *Main_Form::Instance()
{
    if (!instance_)
        instance_ = new Main_Form();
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

Main_Form::Main_Form(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quellix"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Build_Menus();
    if (Variables_Module::Program_Settings) {
        const Colour background = Variables_Module::Program_Settings->Background;
        QPalette pal = palette();
        pal.setColor(QPalette::Window, background.ToQColor());
        setPalette(pal);
    }
    Restore_Geometry();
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
}

void Main_Form::Restore_Geometry()
{
    const ProgramSettingsClass *s = Variables_Module::Program_Settings.get();
    if (!s || s->AppWidth <= 0 || s->AppHeight <= 0) {
        resize(1280, 800);
        return;
    }
    setGeometry(int(s->AppLeft), int(s->AppTop), int(s->AppWidth), int(s->AppHeight));
    if (s->AppMax)
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool Main_Form::FileZoom()
{
    const double scaling =
        Variables_Module::Program_Settings ? Variables_Module::Program_Settings->ScalingFactor : 1.0;
    setGeometry(App::Move_To_Screen_1_Geometry(scaling, Utility_Functions::Available_Rect_Of_Main_Screen()));
    return true;
}

void Main_Form::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    try {
        ProgramSettingsClass *s = Variables_Module::Program_Settings.get();
        if (s && s->Commish_Open && Close_Commissioner_Board)
            Close_Commissioner_Board();
        if (s) {
            const QRect g = isMaximized() ? normalGeometry() : geometry();
            s->AppLeft = g.left();
            s->AppTop = g.top();
            s->AppWidth = g.width();
            s->AppHeight = g.height();
            s->AppMax = isMaximized();
        }
        // Without a settings connection the start-up has already said so once;
        // each write would only say it again, one message per key.
        if (s && Global_Module::SettingsDB && Global_Module::SettingsDB->IsOpen()) {
            using Setup_Module::Save_Single_Setting_Value;
            Save_Single_Setting_Value(QStringLiteral("AppLeft"), s->AppLeft);
            Save_Single_Setting_Value(QStringLiteral("AppMax"),
                                      Utility_Functions::Boolean_To_String(s->AppMax));
            Save_Single_Setting_Value(QStringLiteral("AppTop"), s->AppTop);
            Save_Single_Setting_Value(QStringLiteral("AppWidth"), s->AppWidth);
            Save_Single_Setting_Value(QStringLiteral("AppHeight"), s->AppHeight);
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
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Event_Close"));
    }
}

void Main_Form::closeEvent(QCloseEvent *event)
{
    Event_Close();
    event->accept();
}
