/*
 * Sets up the tools screen's toolbar, switches its pages and runs the spreadsheet exports and text
 * reports. A toolbar press arrives as a key, which Tools_Toolbar_Action turns into a page number.
 * An export press arrives as the button's name, which Export_Button_Action looks up in
 * Export_Buttons to find the routine to run. Handlers builds the export entries from that same
 * table, so one new row there supplies both the event and the routine. File and folder dialogs go
 * through choosers that can be replaced.
 */
#include "mainwindow/tools/tools_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "io/export_support.h"
#include "io/spreadsheet_exports.h"
#include "io/text_reports.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_support.h"
#include "mainwindow/tools/tools_team_totals_page.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFileDialog>

namespace Tools_Screen {

namespace {

using Layout::Event;
using Layout::Method;

// Needs the main window to exist, as the pointer is dereferenced without a test.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

// One toolbar button: its label, the key matched in Tools_Toolbar_Action, and the start of its
// picture names, to which Create_Toolbar_Tools adds a size ending.
struct Toolbar_Button {
    const char *Caption;
    const char *Key;
    const char *Stem;
};
// Buttons are created in this order, so the first row is the one selected at the start. The keys
// are matched without regard to case, which is why ToolClear here finds toolClear in the page
// table.
const Toolbar_Button Toolbar_Buttons[] = {
    {"Export", "ToolExport", "exportExcel"},
    {"Misc", "ToolMisc", "box"},
    {"Clear", "ToolClear", "cleanup"},
    {"NBA Totals", "toolNBATotals", "tableSum"},
};

// Gives export routines with different parameters one common form. Run always receives the keepers
// choice, and the lambdas in the table drop it for routines that do not take it.
struct Export_Button {
    const char *Name;
    bool Keepers; // the routine takes the keepers choice
    Outcome (*Run)(int64_t year, bool xlsx, bool keepers, const QString &folder);
};
// Each name serves twice, as the prefix of the button's _Action event and as the key for the
// lookup in Export_Button_Action, so it must be the control's own name.
const Export_Button Export_Buttons[] = {
    {"btnExportPlayers", true, Utility_Functions::Export_Excel_Players},
    {"btnExportRosters", false,
     [](int64_t y, bool x, bool, const QString &f) {
         return Utility_Functions::Export_Excel_Rosters(y, x, f);
     }},
    {"btnExportCheat", true, Utility_Functions::Export_Excel_Cheat},
    {"btnExportTrans", false,
     [](int64_t y, bool x, bool, const QString &f) {
         return Utility_Functions::Export_Excel_Transactions(y, x, f);
     }},
    {"btnExportDraftLog", false,
     [](int64_t y, bool x, bool, const QString &f) {
         return Utility_Functions::Export_Excel_Draft_Log(y, x, f);
     }},
    {"btnExportTrade", false,
     [](int64_t y, bool x, bool, const QString &f) {
         return Utility_Functions::Export_Excel_Trade(y, x, f);
     }},
    {"btnExportNotes", false,
     [](int64_t y, bool x, bool, const QString &f) {
         return Utility_Functions::Export_Excel_Notes(y, x, f);
     }},
};

// Every button of the Export page that starts work.
Layout::PushButton *Tools_Ui::*const Page_Buttons[] = {
    &Tools_Ui::btnExportPlayers, &Tools_Ui::btnExportRosters, &Tools_Ui::btnExportCheat,
    &Tools_Ui::btnExportTrade,   &Tools_Ui::btnExportTrans,   &Tools_Ui::btnExportDraftLog,
    &Tools_Ui::btnExportNotes,   &Tools_Ui::btnImportNotes,   &Tools_Ui::btnClearNotes};

// The panel is left untouched when the wanted page is already showing.
void Show_Page(int page)
{
    auto &panel = *Form().Ui().Tools.ToolsPagePanel;
    if (panel.Value() != page)
        panel.SetValue(page);
}

// Both edge colours are the same, which gives a flat outline instead of a raised or sunken look.
void Tools_Rect_Open(Layout::Rectangle &rect)
{
    rect.SetFillColor(Colour(0xD2D2D2));
    rect.SetTopLeftColor(Colour(0x505050));
    rect.SetBottomRightColor(Colour(0x505050));
}

void Group_Frame_Open(Layout::RoundRectangle &frame)
{
    frame.SetFillColor(Colour(0xF0F0F0));
    frame.SetBorderColor(Colour(0x808080));
}

// True when the first button of the group is checked. For optExcelType that means xlsx, and for
// optKeepers it means that keepers are included.
bool Chosen(const Control_Array<Layout::RadioButton> &group)
{
    return group[0].isChecked();
}

// Starts the dialog at the desktop folder with the standard report name filled in. A cancelled
// dialog gives an empty path, and no report is written.
void Run_Text_Report_Rosters()
{
    const QString file = Choose_Save_File()(QStringLiteral("Save Roster Report As"),
                                            Export_Support::Start_Folder(QStandardPaths::DesktopLocation),
                                            Utility_Functions::Roster_Report_Name());
    if (file.isEmpty())
        return;
    Utility_Functions::Text_Report_Rosters(file);
}

} // namespace

// Returns a reference to one static chooser, so assigning to the result replaces the folder dialog
// for all later exports. A replacement must return an empty string to stand for a cancelled
// dialog.
Folder_Chooser &Choose_Folder()
{
    static Folder_Chooser chooser = [](const QString &title, const QString &folder) {
        return QFileDialog::getExistingDirectory(Main_Form::Instance(), title, folder);
    };
    return chooser;
}

// Replaceable in the same way as Choose_Folder. The proposed name is joined to the folder, so the
// dialog opens there with the name already entered.
Save_Chooser &Choose_Save_File()
{
    static Save_Chooser chooser = [](const QString &title, const QString &folder, const QString &name) {
        return QFileDialog::getSaveFileName(Main_Form::Instance(), title, QDir(folder).filePath(name),
                                            QStringLiteral("Text (*.txt)"));
    };
    return chooser;
}

void Tools_Toolbar_Open(TBCanvas &toolbar)
{
    toolbar.SetDisplayType(TBCanvas::Small_Icons_Labels);
    toolbar.SetButtonType(1);
    toolbar.SetDrawFrame(true);
    toolbar.MyFrameColor = Colour(0x505050);
    toolbar.Bold = true;
    toolbar.SelectedColor = Colour(0xBFC8D1);
    toolbar.TextFont = QStringLiteral("Arial");
    // lround goes to the nearest whole size, where the cast alone would cut off the fraction.
    toolbar.TextSize = int(std::lround(Layout::Font_Points(12)));
    // The buttons are created before the initial value is set, so that value 0 has a button to
    // refer to.
    Create_Toolbar_Tools(toolbar, 3);
    toolbar.SetInitialValue(0);
}

void Create_Toolbar_Tools(TBCanvas &toolbar, int type)
{
    if (type < 1 || type > 3)
        return;
    auto picture = [type](const Toolbar_Button &b, bool large) {
        const QString stem = QString::fromLatin1(b.Stem);
        if (type == 3)
            return Toolbar_Icons::Picture(stem + (large ? QStringLiteral("_LG") : QStringLiteral("_SM")));
        return Toolbar_Icons::Picture(stem +
                                      (type == 1 ? QStringLiteral("32.png") : QStringLiteral("64.png")));
    };
    for (const Toolbar_Button &b : Toolbar_Buttons)
        toolbar.CreateButton(QString::fromLatin1(b.Caption), QString::fromLatin1(b.Key), QString(),
                             picture(b, true), picture(b, false), true, true, nullptr, 0);
}

// Looks the key up without regard to case and shows its page; an unknown key does nothing. The
// numbers are the panel's page values, not positions in the toolbar: the second button, ToolMisc,
// leads to page 2, and no key leads to page 1.
void Tools_Toolbar_Action(const QString &key)
{
    static const std::pair<const char *, int> pages[] = {
        {"ToolExport", 0}, {"ToolMisc", 2}, {"toolCopy", 3}, {"toolClear", 4}, {"toolNBATotals", 5}};
    for (const auto &[name, page] : pages)
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            Show_Page(page);
            // Every press shows the totals as the player database holds them now.
            if (page == 5)
                Tools_Team_Totals_Page::Fill_NBA_Totals_Grid();
            return;
        }
}

// Runs one export from start to end: finds the table row, asks for the folder, reads the options,
// then calls the routine with the page's buttons disabled. An unknown button name or a cancelled
// folder dialog ends it before any button is disabled.
void Export_Button_Action(const QString &button)
{
    const Export_Button *chosen = nullptr;
    for (const Export_Button &b : Export_Buttons)
        if (button == QLatin1String(b.Name))
            chosen = &b;
    if (!chosen)
        return;
    QString folder;
    bool xlsx = false;
    bool keepers = false;
    try {
        folder = Choose_Folder()(QStringLiteral("Select a Folder"), Export_Support::Start_Folder());
        xlsx = Chosen(Form().Ui().Tools.optExcelType);
        // For a routine that takes no keepers choice the test stops at the table's flag, so the
        // option buttons are not read and false is passed.
        keepers = chosen->Keepers && Chosen(Form().Ui().Tools.optKeepers);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.") + button + QStringLiteral(".Action"));
        return;
    }
    if (folder.isEmpty())
        return;
    // The export lets the event loop run; a second press meanwhile would start
    // a second export over the first.
    std::vector<QWidget *> disabled;
    // Only the buttons that are enabled now are disabled and remembered. One that was already
    // disabled is not in the list and so stays disabled after the export.
    for (Layout::PushButton *Tools_Ui::*member : Page_Buttons)
        if (QWidget *w = Form().Ui().Tools.*member; w->isEnabled()) {
            w->setEnabled(false);
            disabled.push_back(w);
        }
    // The outcome is not looked at here; the buttons are enabled again whether the routine reports
    // success or failure.
    chosen->Run(Global_Module::Current_Year, xlsx, keepers, folder);
    for (QWidget *w : disabled)
        w->setEnabled(true);
}

// Builds the screen's event table: opening handlers for style and size, the toolbar and report
// actions, and last one action for each row of Export_Buttons.
Screen_Handlers Handlers()
{
    const QString unhandled;
    Screen_Handlers all = {
        {QStringLiteral("Tools_Toolbar_Open"),
         Method(QStringLiteral("Main_Form.Tools_Toolbar.Open"),
                [](Event &e) { Tools_Toolbar_Open(*e.As<TBCanvas>()); })},
        {QStringLiteral("Tools_Toolbar_Action"),
         Method(unhandled, [](Event &e) { Tools_Toolbar_Action(e.Text); })},
        {QStringLiteral("ToolsPagePanel_Open"),
         Method(
             unhandled,
             [](Event &e) { e.Control->resize(Layout::Placed::ToolsPagePanel_Width, e.Control->height()); })},
        {QStringLiteral("Tools_Rect_Open"),
         Method(unhandled, [](Event &e) { Tools_Rect_Open(*e.As<Layout::Rectangle>()); })},
        {QStringLiteral("grpRectExcelFormat_Open"),
         Method(unhandled, [](Event &e) { Group_Frame_Open(*e.As<Layout::RoundRectangle>()); })},
        {QStringLiteral("grpRectExportKeepers_Open"),
         Method(unhandled, [](Event &e) { Group_Frame_Open(*e.As<Layout::RoundRectangle>()); })},
        {QStringLiteral("optExcelType_Open"),
         Method(unhandled,
                [](Event &e) { Setup_Screen::Set_Font(*e.Control, QStringLiteral("System"), 12); })},
        {QStringLiteral("btnExportTrans_Open"),
         Method(unhandled,
                [](Event &e) {
                    // Only the width is set from the layout constant; the button keeps its height.
                    e.Control->resize(Layout::Placed::Tools_Export_Button_Width, e.Control->height());
                })},
        {QStringLiteral("btnExportDraftLog_Open"),
         Method(unhandled,
                [](Event &e) {
                    e.Control->resize(Layout::Placed::Tools_Export_Button_Width, e.Control->height());
                })},
        // The shipping reset stays a hidden command of the page.
        {QStringLiteral("btnResetShipping_Open"), Method(unhandled, [](Event &e) { e.Control->hide(); })},
        {QStringLiteral("btnTextRptCheat_Action"),
         Method(QStringLiteral("Main_Form.btnTextRptCheat.Action"),
                [](Event &) { Utility_Functions::Text_Report_Cheat_Sheet(Global_Module::Current_Year); })},
        {QStringLiteral("btnTextRptRosters_Action"),
         Method(QStringLiteral("Main_Form.btnTextRptRosters.Action"),
                [](Event &) { Run_Text_Report_Rosters(); })},
    };
    for (const Export_Button &b : Export_Buttons) {
        // The lambda below takes its own copy of the name, because this variable is gone by the
        // time the button is pressed.
        const QString name = QString::fromLatin1(b.Name);
        all.push_back({name + QStringLiteral("_Action"),
                       Method(unhandled, [name](Event &) { Export_Button_Action(name); })});
    }
    return all;
}

} // namespace Tools_Screen
