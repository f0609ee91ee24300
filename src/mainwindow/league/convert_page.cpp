/*
 * Binds the convert page's controls to the routines that make leagues of the current season from
 * older ones. Handlers ties the window method names to small open handlers, which style the
 * controls, and to the action handlers. Two routes lead to a new league: the selected row of the
 * convert list goes to Convert_League, and a chosen classic file passes two name checks before
 * Import_League_VB6 reads it. Both refill the league list after a success. The radio buttons write
 * Convert_Rosters in the shared program settings, which the first route reads when it runs.
 */
#include "mainwindow/league/convert_page.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "io/classic_import.h"
#include "io/league_conversion.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_support.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFileDialog>

namespace Convert_Page {

namespace {

using Layout::Method;
using Setup_Screen::Set_Font;

// Callable only while the main window exists, because the instance pointer is dereferenced as it
// is.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

void Convert_List_Open(Layout::Event &e)
{
    ListBox &list = *e.As<ListBox>();
    list.SetTextFont(QStringLiteral("Arial"));
    list.SetTextSize(Layout::Font_Points(14));
    list.SetDefaultRowHeight(18);
    list.SetTabStop(false);
}

void btnConvertLeague_Open(Layout::Event &e)
{
    Set_Font(*e.Control, QStringLiteral("System"), 12, false);
    // The width stays as laid out; the height is the constant that the backup and service pages'
    // buttons use too, so the pages match.
    e.Control->resize(e.Control->width(), Layout::Placed::League_Page_Button_Height);
    e.Control->setFocusPolicy(Qt::NoFocus);
}

void optConvertRosters_Open(Layout::Event &e)
{
    Set_Font(*e.Control, QStringLiteral("System"), 12);
}

// Either radio button: the setting follows the one shown chosen.
void optConvertRosters_Action(Layout::Event &)
{
    // The reference writes straight into the shared settings object. With neither button checked
    // the setting keeps its value.
    bool &rosters = Variables_Module::Program_Settings->Convert_Rosters;
    if (Form().Ui().League.optConvertRosters[0].isChecked())
        rosters = true;
    else if (Form().Ui().League.optConvertRosters[1].isChecked())
        rosters = false;
}

void grpConvertRosters_Open(Layout::Event &e)
{
    auto &frame = *e.As<Layout::RoundRectangle>();
    frame.SetBorderColor(Colour(0x808080));
    frame.SetFillColor(Colour(0xF0F0F0));
}

void lblClassic_Open(Layout::Event &e)
{
    e.Control->hide();
}

void btnConvertClassic_Open(Layout::Event &e)
{
    e.Control->hide();
    // The control's index is the number of seasons back, the same k that Convert_Classic receives:
    // with a current year of 2020, index 1 is captioned 2019.
    e.As<QAbstractButton>()->setText(QString::number(Global_Module::Current_Year - e.Index));
}

// The hidden "Test" button beside the page panel jumps to player maintenance.
void btnTester_Action(Layout::Event &)
{
    auto &panel = *Form().Ui().Frame.Program_Panel;
    if (panel.Value() != 10)
        panel.SetValue(10);
}

} // namespace

// Returns a reference to the one stored chooser, so assigning through it replaces the file dialog
// for every later call. The default is built on the first call.
Classic_File_Chooser &Choose_Classic_File()
{
    static Classic_File_Chooser chooser = [](const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileName(Main_Form::Instance(), title, folder,
                                            QStringLiteral("League (*.rdb)"));
    };
    return chooser;
}

Screen_Handlers Handlers()
{
    const QString unhandled;
    return {
        {QStringLiteral("Convert_List_Open"), Method(unhandled, Convert_List_Open)},
        {QStringLiteral("btnConvertLeague_Open"), Method(unhandled, btnConvertLeague_Open)},
        {QStringLiteral("btnConvertLeague_Action"),
         Method(unhandled, [](Layout::Event &) { Convert_Selected_League(); })},
        {QStringLiteral("optConvertRosters_Open"), Method(unhandled, optConvertRosters_Open)},
        {QStringLiteral("optConvertRosters_Action"), Method(unhandled, optConvertRosters_Action)},
        {QStringLiteral("grpConvertRosters_Open"), Method(unhandled, grpConvertRosters_Open)},
        {QStringLiteral("lblClassic_Open"), Method(unhandled, lblClassic_Open)},
        {QStringLiteral("btnConvertClassic_Open"), Method(unhandled, btnConvertClassic_Open)},
        {QStringLiteral("btnConvertClassic_Action"),
         Method(unhandled, [](Layout::Event &e) { Convert_Classic(e.Index); })},
        {QStringLiteral("btnTester_Action"), Method(unhandled, btnTester_Action)},
    };
}

void Convert_Selected_League()
{
    try {
        ListBox &list = *Form().Ui().League.Convert_List;
        const int row = list.ListIndex();
        // A negative row means that nothing is selected; an empty list ends here too.
        if (list.ListCount() == 0 || row < 0)
            return;
        // Convert_League fills the report, which is read only after a success. A failure leaves
        // without a message from here.
        Utility_Functions::Conversion_Report report;
        if (!Succeeded(Utility_Functions::Convert_League(
                list.Cell(row, 0), Variables_Module::Program_Settings->Convert_Rosters, &report)))
            return;
        Messages::Show(Utility_Functions::League_Converted_Text(report));
        Setup_Module::Fill_League_List_Grid();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.btnConvertLeague.Action"));
    }
}

void Convert_Classic(int k)
{
    try {
        // Both the year and the starting folder follow from k: with a current year of 2020, k = 2
        // opens the dialog in the 2018 program's Leagues folder.
        const int64_t year = Global_Module::Current_Year - k;
        const QString folder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation))
                .filePath(QStringLiteral("Quellix ") + QString::number(year) + QStringLiteral("/Leagues"));
        const QString file = Choose_Classic_File()(QStringLiteral("Select a League File"), folder);
        // The chooser gives an empty text when the user cancels. The second test also turns away a
        // folder or a path that does not exist, which a replaced chooser could return.
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return;
        // The new league's name comes from the file, not from the user, so both checks below must
        // pass before the import starts.
        const QString name = Utility_Functions::Classic_League_Name(file);
        const QString loaded = Global_Module::League_Info->League_Name;
        // The comparison ignores case, so "My League" and "my league" count as the same name. With
        // no league loaded the name is empty and the check is skipped.
        if (!loaded.isEmpty() && name.compare(loaded, Qt::CaseInsensitive) == 0) {
            Messages::Show(QStringLiteral("League name currently in use."));
            return;
        }
        // Stops before the import, so a league of this season is not written over by an older one
        // of the same name.
        if (Setup_Module::League_File_Exists(name)) {
            Messages::Show(
                QStringLiteral("This league already exists in Quellix ") +
                QString::number(Global_Module::Current_Year) + QStringLiteral(".  If you still ") +
                QStringLiteral("need to convert the League, then rename the current League first."));
            return;
        }
        Utility_Functions::Classic_Import_Hooks hooks;
        auto &progress = *Form().Ui().League.prgConvert;
        hooks.Progress = [&progress](int value) { progress.setValue(value); };
        // Starts at zero, so the sentence about players left behind appears only if the import
        // counted some: 1 gives "1 rostered player", 3 gives "3 rostered players".
        int64_t leftBehind = 0;
        if (!Succeeded(Utility_Functions::Import_League_VB6(file, hooks, &leftBehind)))
            return;
        QString message =
            name + QStringLiteral(" was successfully converted  \nand can be Loaded on the Leagues screen.");
        if (leftBehind > 0)
            message +=
                QStringLiteral("\n\n") + QString::number(leftBehind) +
                (leftBehind == 1 ? QStringLiteral(" rostered player") : QStringLiteral(" rostered players")) +
                QStringLiteral(" could not be carried over.");
        Utility_Functions::QuickMessageDialog(QStringLiteral("League Converted"), message, QString(),
                                              QStringLiteral("OK"), QString(), QString(), 1, 0);
        Setup_Module::Fill_League_List_Grid();
        // The message sends the user to the league list to load the result, so the keyboard focus
        // goes there.
        Form().Ui().League.League_List->setFocus();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.btnConvertClassic.Action"));
    }
}

} // namespace Convert_Page
