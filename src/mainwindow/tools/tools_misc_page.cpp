/*
 * Runs the single commands behind buttons of the tools screen. Clearing, resetting and reversing
 * ask for confirmation and then call the engine, while the ADP import asks for a file and stops if
 * none is given. Handlers ties each button's event name to its command, and also sets fonts, frame
 * colours and visibility as the controls open.
 */
#include "mainwindow/tools/tools_misc_page.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/shipped_statistics.h"
#include "engine/tools_commands.h"
#include "io/export_support.h"
#include "io/kvz_import_adp.h"
#include "io/user_notes_import.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_support.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

namespace Tools_Misc_Page {

namespace {

using Layout::Event;
using Layout::Method;

// Dereferences the instance directly, so the commands can run only while the main window exists.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

// A question box answers Yes by default, a caution box No; only Yes goes on.
bool Confirmed(const QString &title, const QString &message, bool caution)
{
    Messages::Question q;
    q.Title = title;
    q.Message = message;
    q.ActionCaption = QStringLiteral("Yes");
    q.CancelCaption = QStringLiteral("No");
    // Buttons are counted from 0 with Yes first, so 1 makes No the default.
    q.DefaultButton = caution ? 1 : 0;
    q.IconCode = int64_t(caution ? Messages::Icon::Caution : Messages::Icon::Question);
    return Messages::Current().Ask(q) == Messages::AnswerAction;
}

// Any answer but Yes returns before the database is touched. A failed clear is reported under the
// button's name.
void Clear_Notes()
{
    if (!Confirmed(QStringLiteral(" Clear User Notes"),
                   QStringLiteral("Are you sure you want to Clear all User Notes?"), false))
        return;
    if (!Succeeded(Tools_Commands::Clear_User_Notes(Setup_Module::Shared_Connection())))
        Messages::Error(QStringLiteral("Main_Form.btnClearNotes.Action"));
}

void Clear_Flags()
{
    if (Confirmed(QStringLiteral(" Clear Player Flags"),
                  QStringLiteral("Are you sure you want to Clear all Player Flags?"), false))
        Tools_Commands::Clear_Flags(Setup_Module::Shared_Connection());
}

// Works on the projections only after a Yes. The button for it is hidden by Tools_Screen when it
// opens.
void Reset_Shipping()
{
    if (Confirmed(QStringLiteral(" Reset Projections"),
                  QStringLiteral("Are you sure you want to set Projections to last year's stats?"), false))
        Service_Module::Setup_Shipping_Database();
}

// Asks with No as the default, because the pick order is about to change. The two round boxes are
// read only after a Yes, and both numbers are checked against the league's roster size per team
// before any pick is moved.
void Reverse_Rounds()
{
    if (!Confirmed(QStringLiteral("  Reverse Picks?"),
                   QStringLiteral("Sure you want to Reverse the picks in the rounds given?"), true))
        return;
    const int64_t first = Tools_Commands::Round_Number(Form().Ui().Tools.txtMinRound->text());
    const int64_t last = Tools_Commands::Round_Number(Form().Ui().Tools.txtMaxRound->text());
    if (!Tools_Commands::Rounds_Valid(first, last, Global_Module::League_Info->Roster_Size_Team)) {
        Messages::Show(QStringLiteral("Check your Rounds to make sure they are valid for this league."));
        return;
    }
    if (Succeeded(Tools_Commands::Reverse_Rounds(first, last)))
        Messages::Show(
            QStringLiteral("Rounds reversed.  Go to the Picks screen and check the Overall Order"));
}

void Import_ADP()
{
    // The first call fetches the chooser and the second runs it with the title and the start
    // folder. A cancelled dialog gives an empty name, and the import is not started.
    const QString file =
        Choose_ADP_File()(QStringLiteral("Select the ADP Spreadsheet"), Export_Support::Start_Folder());
    if (file.isEmpty())
        return;
    // Players are matched on their teams of the season being played.
    KVZ_Import::Import_NFBC_ADP(file, Global_Module::Current_Year, true);
}

// A named function rather than a lambda, so that the loop in Handlers can register it for several
// buttons.
void Set_System_Font(Event &e)
{
    Setup_Screen::Set_Font(*e.Control, QStringLiteral("System"), 12);
}

} // namespace

// Hands out a reference to one static chooser, made on the first call. Assigning to the result
// replaces the dialog for every later import, so a test that does this should put the old one
// back.
File_Chooser &Choose_ADP_File()
{
    static File_Chooser chooser = [](const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileName(Main_Form::Instance(), title, folder,
                                            QStringLiteral("Spreadsheets (*.xls *.xlsx)"));
    };
    return chooser;
}

// Returns the event table by value: the fixed entries first, then one font entry for each button
// named in the loop. The names must match the controls' names exactly, with the event added after
// an underscore.
Screen_Handlers Handlers()
{
    const QString unhandled;
    Screen_Handlers all = {
        {QStringLiteral("btnClearNotes_Action"),
         Method(QStringLiteral("Main_Form.btnClearNotes.Action"), [](Event &) { Clear_Notes(); })},
        {QStringLiteral("btnClearFlags_Action"), Method(unhandled, [](Event &) { Clear_Flags(); })},
        {QStringLiteral("btnResetShipping_Action"), Method(unhandled, [](Event &) { Reset_Shipping(); })},
        {QStringLiteral("btnReverseRounds_Action"), Method(unhandled, [](Event &) { Reverse_Rounds(); })},
        {QStringLiteral("btnImportADP_Action"), Method(unhandled, [](Event &) { Import_ADP(); })},
        {QStringLiteral("btnImportNotes_Action"),
         Method(QStringLiteral("Main_Form.btnImportNotes.Action"),
                [](Event &) { User_Notes_Import::Import_User_Notes(); })},
        {QStringLiteral("btnImportADP_Open"), Method(unhandled, [](Event &e) { e.Control->hide(); })},
        {QStringLiteral("grpRectClearFunctions_Open"), Method(unhandled,
                                                              [](Event &e) {
                                                                  // The same fill and border colours as
                                                                  // Group_Frame_Open uses in tools_screen.cpp; change
                                                                  // both places together to keep the frames alike.
                                                                  auto &frame =
                                                                      *e.As<Layout::RoundRectangle>();
                                                                  frame.SetFillColor(Colour(0xF0F0F0));
                                                                  frame.SetBorderColor(Colour(0x808080));
                                                              })},
    };
    // The clear button keeps its record's place inside its group frame: moved
    // to the page's right it would stand outside the frame and be cut away.
    for (const char *name :
         {"btnCommish", "btnReverseRounds", "btnTextRptRosters", "btnTextRptCheat", "btnClearFlags"})
        all.push_back(
            {QString::fromLatin1(name) + QStringLiteral("_Open"), Method(unhandled, Set_System_Font)});
    return all;
}

} // namespace Tools_Misc_Page
