/*
 * Runs the league screen's backup page, service page and account fields, leaving archives,
 * transfers and the restore itself to Backup_Module. The backup grid is built from file names in
 * the backup folder, and Row_Archive turns a row back into such a name for Restore and Delete.
 * Results go to one status line, which a background upload writes to as well when it ends. Restore
 * and the player and settings resets close their database connections before files are replaced.
 * Handlers also installs the percentage display that transfers report to.
 */
#include "mainwindow/league/league_backup_pages.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "dialogs/progress_window.h"
#include "engine/engine_view.h"
#include "engine/roster_maintenance.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/backup_remote.h"
#include "io/restore_journal.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/league/league_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QProgressBar>
#include <algorithm>
#include <cstdio>

namespace League_Backup_Pages {

namespace {

using Layout::Answer;
using Layout::Method;
using Setup_Screen::Set_Font;

Main_Form &Form()
{
    return *Main_Form::Instance();
}

ListBox &Grid()
{
    return *Form().Ui().League.Backup_Grid;
}

// Writes the backup page's status line and shows it at once: the step that
// follows may keep the interface busy.
void Status(const QString &text)
{
    auto &field = *Form().Ui().League.ByteCount;
    field.setText(text);
    field.repaint();
}

// Only the action button counts as yes; any other answer is a no. The default button is passed as
// index 0 for Yes or 1 for No, so a risky question can rest on No.
bool Yes(const QString &title, const QString &message, bool yesIsDefault = true,
         Messages::Icon icon = Messages::Icon::Question)
{
    return Utility_Functions::QuickMessageDialog(title, message, QString(), QStringLiteral("Yes"),
                                                 QStringLiteral("No"), QString(), yesIsDefault ? 0 : 1,
                                                 int64_t(icon)) == Messages::AnswerAction;
}

QString Backup_Folder()
{
    return Setup_Module::Folder_Of(QStringLiteral("Backup"));
}

// The letter is the one at position 26 of an archive's name. Delete compares the grid's cell with
// "Cloud", so that text must be the same in both places. An unknown or missing letter gives an
// empty text.
QString Kind_Text(QChar letter)
{
    switch (letter.unicode()) {
    case 'A':
        return QStringLiteral("Auto");
    case 'U':
        return QStringLiteral("User");
    case 'C':
        return QStringLiteral("Cloud");
    default:
        return QString();
    }
}

// The archive name of a grid row; empty when the row names none.
QString Row_Archive(int row)
{
    // Covers the -1 of a grid without a selection as well as a row number that a refill has made
    // too large.
    if (row < 0 || row >= Grid().ListCount())
        return QString();
    // The date, time and type cells together make up the name again, so their text must stay as
    // Fill_Backup_Grid cut it from the file name. The sort key and the size play no part.
    return Backup_Module::Archive_Name_Of_Row(Grid().Cell(row, 1), Grid().Cell(row, 2), Grid().Cell(row, 3));
}

// The pages' push buttons: the system font at size 12, not bold, 22 high.
void Button_Open(Layout::Event &e)
{
    Set_Font(*e.Control, QStringLiteral("System"), 12, false);
    e.Control->resize(e.Control->width(), Layout::Placed::League_Page_Button_Height);
    e.Control->setFocusPolicy(Qt::NoFocus);
}

// The account fields: the system font at size 12, line height 17. They are no
// tab stops, but a click must still let the user type into them.
void Account_Field_Open(Layout::Event &e)
{
    auto &field = *e.As<Layout::TextArea>();
    // The weight is read back from the field's own font, so only the family and size change.
    Set_Font(field, QStringLiteral("System"), 12, field.font().bold());
    field.setFocusPolicy(Qt::ClickFocus);
    // The field may wrap an inner editor that takes the typing, and then the editor needs the same
    // policy. Without one the field's own policy is enough.
    if (QWidget *editor = field.Editor())
        editor->setFocusPolicy(Qt::ClickFocus);
}

void Backup_Grid_Open(Layout::Event &e)
{
    ListBox &grid = *e.As<ListBox>();
    grid.SetTextFont(QStringLiteral("Arial"));
    grid.SetTextSize(Layout::Font_Points(12));
    grid.SetDefaultRowHeight(15);
    const char *headings[] = {" ", "Date", "Time", "Type", "Size"};
    for (int column = 0; column < 5; ++column)
        grid.SetHeading(column, QLatin1String(headings[column]));
    // The first column is one unit wide: it carries the sort key and is not meant to be read. The
    // other four share the width, 28 + 27 + 23 + 22 = 100 percent.
    grid.SetColumnWidths(QStringLiteral("1, 28%, 27%, 23%, 22%"));
    grid.SetColumnAlignment(3, 2);
    grid.SetColumnAlignment(4, 3);
}

// Progress of a running transfer: the import screen's bar while that screen
// is in front, else the backup page's status line.
void Show_Percent(int percent)
{
    // Reads the instance itself rather than through Form(), because a transfer may report when
    // there is no main window; then the percentage is dropped.
    Main_Form *form = Main_Form::Instance();
    if (!form)
        return;
    if (Variables_Module::Program_Settings->Import_Screen) {
        if (auto *bar = form->Ui().Import.DLProgressBar) {
            bar->setValue(percent);
            bar->repaint();
        }
        // Leaves even when the bar is absent, so a transfer of the import screen does not write
        // into the backup page's status line.
        return;
    }
    if (auto *field = form->Ui().League.ByteCount) {
        field->setText(QString::number(percent) + QLatin1Char('%'));
        field->update();
    }
}

// Replaces a working file by the factory copy of the resources folder: the
// copy is made under a temporary name first, so a failed copy keeps the file.
bool Replace_With_Factory(const QString &name, const QString &folder)
{
    // After a restore that could not put everything back, the next start
    // decides what belongs in place.
    if (const QString held = Restore_Journal::Held_Text(); !held.isEmpty()) {
        // While a held text exists, no reset replaces anything: the user sees the reason and the
        // caller gets false.
        Messages::Show(held);
        return false;
    }
    const QString source = QDir(Utility_Functions::Resources_Path()).filePath(name);
    const QString target = QDir(folder).filePath(name);
    // The temporary file lies in the target's own folder, so the final rename stays within one
    // file system and does not have to copy data.
    const QString part = target + QStringLiteral(".part");
    // A program that has the file open, if only to read it, would go on
    // using the file moved away, and a writer would write there.
    if (QFileInfo(target).isFile() && Setup_Module::League_File_In_Use(target)) {
        Messages::Show(QStringLiteral("The file \"") + name +
                       QStringLiteral("\" is in use by another program and cannot be reset. Close that "
                                      "program, then try again."));
        return false;
    }
    // QFile::copy does not overwrite, so a part file left by an earlier attempt would make the
    // copy fail.
    QFile::remove(part);
    if (!QFileInfo::exists(source) || !QFile::copy(source, part)) {
        // A failed copy may leave a partial file behind; it is removed, and the working file has
        // not been touched yet.
        QFile::remove(part);
        Messages::Show(QStringLiteral("The factory copy of ") + name +
                       QStringLiteral(" could not be made.  Nothing was changed."));
        return false;
    }
    // The copy can inherit a read-only mode from the resources folder. The working file has to be
    // writable by its owner, and the group and others may read it.
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    // SQLite keeps its write-ahead log and the log's index beside the database under these two
    // names. They belong to the old content, and a leftover log must not be applied to the factory
    // copy, so they go before the new file takes the name.
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    // On POSIX systems rename replaces an existing target in one step, so there is no moment
    // without a file of that name. The encoded names are temporaries that live until the call has
    // returned, which keeps both pointers valid.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        Messages::Show(QStringLiteral("The factory copy of ") + name +
                       QStringLiteral(" could not be put in place.  Nothing was changed."));
        return false;
    }
    return true;
}

// The stacked slots the roster check finds, appended to the service page's list.
class Stacked_List final : public Engine_View::View {
public:
    // Called back by the engine while Check_Stacked has this view registered. Each inner list is
    // one row, its strings in column order.
    void Show_Stacked_Slots(const std::vector<QStringList> &rows) override
    {
        ListBox &list = *Form().Ui().League.lstCheckStacked;
        for (const QStringList &row : rows)
            list.AddRow(row);
    }
};

} // namespace

// ------------------------------------------------------------------ backup page

void Fill_Backup_Grid()
{
    try {
        ListBox &grid = Grid();
        grid.DeleteAllRows();
        const QString year = QString::number(Global_Module::Current_Year);
        QFileInfoList items = QDir(Backup_Folder()).entryInfoList(QDir::Files, QDir::Name);
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            const QFileInfo &item = items[i];
            const QString name = item.fileName();
            // Only archives whose name starts with the current season's year are listed, so those
            // of other seasons stay in the folder unseen. Names ending in ".part" are not offered
            // for a restore.
            if (!name.startsWith(year) || name.endsWith(QLatin1String(".part")))
                continue;
            // The name is cut by fixed positions: the date is at 6 to 13 and the time at 16 to 23.
            // The key moves the date's last two characters to the front so that sorting as text
            // follows the calendar: the date 03-15-24 becomes 24-03-15, followed by a point and
            // the time. A change to the archive names must be matched here.
            const QString key = name.mid(12, 2) + QLatin1Char('-') + name.mid(6, 2) + QLatin1Char('-') +
                                name.mid(9, 2) + QLatin1Char('.') + name.mid(16, 8);
            // Position 26 exists only in names of at least 27 characters; a shorter one gets an
            // empty type. The size is divided as a whole number and so rounds down: 2047 bytes
            // show as 1 kb.
            grid.AddRow({key, name.mid(6, 8), name.mid(16, 8),
                         Kind_Text(name.size() > 26 ? name.at(26) : QChar()),
                         QString::number(item.size() / 1024) + QStringLiteral(" kb")});
        }
        // Sorts by the key, not by the shown date, which would order the rows by the date's first
        // two characters.
        grid.SetSortedColumn(0);
        grid.SetColumnSortDirection(0, -1);
        grid.Sort();
        // No row is selected after a refill. Save, Delete and Receive choose their row afterwards,
        // so they must set it after this call.
        grid.SetListIndex(-1);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_Backup_Grid"));
    }
}

void Save()
{
    const QString archive = Backup_Module::Backup_User_Data(1);
    Fill_Backup_Grid();
    // Success needs both a returned name and a file that really exists. The grid has been refilled
    // before this, so a new archive is already listed when the status appears.
    Status(!archive.isEmpty() && QFileInfo::exists(archive) ? QStringLiteral("Local Backup Complete")
                                                            : QStringLiteral("Local Backup Failed"));
    if (Grid().ListCount() > 0)
        Grid().SetListIndex(0);
    Grid().setFocus();
}

void Restore()
{
    // The progress window lets events through while the restore runs.
    static bool restoring = false;
    if (restoring)
        return;
    const int row = Grid().ListIndex();
    if (row < 0)
        return;
    // Read once before the question, and used again in the closing status so that it names the
    // date the user agreed to.
    const QString date = Grid().Cell(row, 1), time = Grid().Cell(row, 2);
    if (!Yes(QStringLiteral(" Restore Norvesk Data"),
             QStringLiteral("Are you sure you want to Restore the data \r\nto this Date:   ") + date +
                 QStringLiteral("  and Time:   ") + time +
                 QStringLiteral("?\r\n\r\nYou will need to re-open your league after you restore.")))
        return;
    // A row that yields no archive name, or a missing home folder, ends the restore while the
    // league is still open.
    const QString name = Row_Archive(row);
    if (name.isEmpty() || !QFileInfo(Global_Module::Norvesk_Home_Folder).isDir())
        return;
    // An archive refused from its directory alone leaves the league in use open.
    const QString archive = QDir(Backup_Folder()).filePath(name);
    if (!Backup_Module::Restore_Can_Start(archive, Global_Module::Norvesk_Home_Folder)) {
        Status(QStringLiteral("Restore Failed"));
        return;
    }
    // No file that the restore replaces may stay open.
    if (Variables_Module::BasketballDB) {
        // The league is unloaded before its connection is closed, and the list is refilled to
        // match. From here on the user has no league open, whatever becomes of the restore.
        League_Screen::Unload_League(Form());
        Variables_Module::BasketballDB->Close();
        Setup_Module::Fill_League_List_Grid();
    }
    // With the program's own connections closed, a file that another program
    // holds is refused before anything is written or the progress shows.
    if (!Backup_Module::Restore_Can_Start(archive, Global_Module::Norvesk_Home_Folder, {}, true)) {
        // The league was already unloaded above and is not loaded again here, so the user has to
        // open it even though the restore did not start.
        Status(QStringLiteral("Restore Failed"));
        return;
    }
    // The restore runs here, on the interface's thread: its window shows how
    // far it is and keeps the window painted, while the user's input waits,
    // so no second restore or other work starts meanwhile. It cannot be
    // cancelled: once the files move, only the restore's own undo may stop it.
    restoring = true;
    // Clears the flag on every way out, an exception included. If it stayed set, each later
    // restore would return at once until the program is restarted.
    const auto finished = qScopeGuard([] { restoring = false; });
    bool restored = false;
    {
        // The inner block ends the progress window before the league list and the status line are
        // updated. The percentage callback refers to this window, so the restore has to finish
        // inside the block.
        Progress_Window shown(QStringLiteral(" Restore Norvesk Data"),
                              QStringLiteral("Restoring your data..."), &Form());
        restored =
            Succeeded(Backup_Module::Restore_User_Data(archive, Global_Module::Norvesk_Home_Folder, {},
                                                       [&shown](int percent) { shown.Set_Value(percent); }));
    }
    // Refilled after a failure too, since the files may have changed before the restore stopped.
    Setup_Module::Fill_League_List_Grid();
    Status(restored ? QStringLiteral("Restored to   ") + date + QStringLiteral("  at  ") + time
                    : QStringLiteral("Restore Failed"));
}

// The Delete key and the button share this routine; fromKey changes only the status wording and
// the name given with an error.
void Delete(bool fromKey)
{
    try {
        const int row = Grid().ListIndex();
        if (row < 0)
            return;
        if (!Yes(QStringLiteral("Delete Backup File"), QStringLiteral("Delete the selected Backup File?"))) {
            Grid().setFocus();
            return;
        }
        const QString name = Row_Archive(row);
        const bool cloud = Grid().Cell(row, 3) == QLatin1String("Cloud");
        if (cloud)
            Status(fromKey ? QStringLiteral("Deleting Cloud Backup File....")
                           : QStringLiteral("Deleting Backup File From Cloud...."));
        // The account is asked for only when the row is a cloud archive, so deleting a local one
        // works without an email or PIN.
        if (!name.isEmpty()) {
            // The local archive goes whatever the server answered.
            if (cloud && Backup_Module::Account_Ready(QStringLiteral(
                             "Please enter your email and an easy to remember PIN in HOME / PASSWORDS")))
                Backup_Module::Delete_Cloud_File_Chilkat(Backup_Module::User_Folder(), name);
            QFile::remove(QDir(Backup_Folder()).filePath(name));
        }
        Fill_Backup_Grid();
        // The selection stays at the same position, which now holds the following archive. After
        // deleting the last of five rows, row 4, only 0 to 3 remain and row 3 is selected.
        if (Grid().ListCount() > 0)
            Grid().SetListIndex(std::min(row, Grid().ListCount() - 1));
        Status(QStringLiteral("Backup File Deleted"));
        Grid().setFocus();
    } catch (...) {
        Messages::Error(fromKey ? QStringLiteral("Backup_Module.Delete_Backup_File")
                                : QStringLiteral("Main_Form.btnDelete.Action"));
    }
}

void Send()
{
    auto &button = *Form().Ui().League.btnCloud;
    bool started = false;
    // The first status text marks the send as started and locks the button. If no text ever comes,
    // the grid and the focus stay as they were. The callback refers to this function's locals, so
    // it is valid only during the call.
    Backup_Module::Send_Remote_Copy([&](const QString &text) {
        started = true;
        button.setEnabled(false);
        Status(text);
    });
    button.setEnabled(true);
    if (!started)
        return;
    Fill_Backup_Grid();
    Grid().setFocus();
}

void Receive()
{
    // Asked before the status changes, so a missing account leaves the page as it was.
    if (!Backup_Module::Account_Ready(
            QStringLiteral("Please enter your email and an easy to remember PIN in HOME / PASSWORDS")))
        return;
    Status(QStringLiteral("Syncing Cloud Backup Lists...."));
    const bool synced = Succeeded(Backup_Module::Sync_To_Cloud_Chilkat());
    Status(synced ? QStringLiteral("Syncing Complete") : QStringLiteral("Syncing Failed"));
    // The list is read again after a failed sync too, because some archives may have arrived
    // before it stopped.
    Fill_Backup_Grid();
    Grid().setFocus();
    if (Grid().ListCount() > 0)
        Grid().SetListIndex(0);
}

// True means only that the upload has started. How it ended is told later by the completion
// handler below, through the status line.
bool Cloud_Upload_File(const QString &url, const QString &file)
{
    try {
        // One background transfer runs at a time: a second request is turned down while the first
        // is under way.
        if (file.isEmpty() || Backup_Module::Background_Transfer_Running())
            return false;
        const ProgramSettingsClass &s = *Variables_Module::Program_Settings;
        // Held by a shared pointer because the transfer goes on after this function has returned.
        auto transfer = std::make_shared<GenericCURL>();
        transfer->OptionURL = url;
        transfer->OptionUsername = s.Backup_User;
        transfer->OptionPassword = s.Backup_Password;
        transfer->OptionConnectionTimeout = 10;
        transfer->OptionTimeOut = 60;
        if (!transfer->AttachMTInputFile(file)) {
            Messages::Show(QStringLiteral("Failed to create Local File, contact Tech Support"));
            return false;
        }
        return Backup_Module::Start_Background_Upload(transfer, Status, [](bool complete, int) {
            // The settings are fetched again here, since this runs when the upload ends and the
            // reference taken above is gone by then.
            ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
            // A positive TechSupportUpload means that the file sent was a support bundle, and its
            // number is part of the file's name: 1234 stands for Support_1234.zip in the Scratch
            // folder. Otherwise it was a backup archive and the grid is refreshed.
            if (settings.TechSupportUpload <= 0) {
                Fill_Backup_Grid();
                if (Grid().ListCount() > 0)
                    Grid().SetListIndex(0);
            } else if (complete) {
                // The bundle stays here until the server holds it.
                QFile::remove(QDir(Setup_Module::Folder_Of(QStringLiteral("Scratch")))
                                  .filePath(QStringLiteral("Support_") +
                                            QString::number(settings.TechSupportUpload) +
                                            QStringLiteral(".zip")));
            }
            Form().Ui().League.btnCloud->setEnabled(true);
            Status(complete ? QStringLiteral("Cloud Backup Complete")
                            : QStringLiteral("Cloud Backup Failed"));
            // Cleared last, because the branch above needs the number. Left set, it would make the
            // next ordinary backup count as a support bundle.
            settings.TechSupportUpload = 0;
        });
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Cloud_Upload_File"));
        return false;
    }
}

// ------------------------------------------------------------------ service page

void Send_Data()
{
    const QString code = Backup_Module::Send_Support_Data();
    // An empty code means there is none to show, and the field keeps its text.
    if (!code.isEmpty())
        Form().Ui().League.txtSupportCode->setText(code);
}

void Get_Data(bool controlHeld)
{
    // The button does nothing on a plain click. The handler reads the keyboard at the moment of
    // the press and passes on whether Control is down.
    if (!controlHeld)
        return;
    Backup_Module::Get_Support_Data(Form().Ui().League.txtSupportCode->text());
}

void Reset_Player_Database()
{
    if (!Yes(QString(), QStringLiteral("Reset Player Database back to Default?")))
        return;
    // Tested before the connection is closed, so a missing folder leaves the open database alone.
    if (!QFileInfo(Setup_Module::Database_Folder()).isDir())
        return;
    // A league load that was refused may have left the connection open on
    // the file; it must not read the file moved away.
    if (Variables_Module::BasketballDB)
        Variables_Module::BasketballDB->Close();
    // The result is not needed: Replace_With_Factory shows its own message for each refusal or
    // failure.
    Replace_With_Factory(Setup_Module::Player_Database_Name, Setup_Module::Database_Folder());
}

void Reset_Settings()
{
    if (!Yes(QString(), QStringLiteral("Reset Settings File back to Default?")))
        return;
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    // Copied before the reset, because reading the factory file below loads its values in place of
    // the user's.
    const QString email = s.Email, pin = s.Pin;
    if (QFileInfo(Setup_Module::Database_Folder()).isDir()) {
        // The settings file must not be held open by the program itself when its name passes to
        // the factory copy.
        if (Global_Module::SettingsDB)
            Global_Module::SettingsDB->Close();
        if (!Replace_With_Factory(Setup_Module::Settings_Database_Name, Setup_Module::Database_Folder())) {
            // The file was kept, and the settings go on being saved into it.
            if (Global_Module::SettingsDB &&
                !Global_Module::SettingsDB->Open(Setup_Module::Settings_Database_Path()))
                Messages::Error(QStringLiteral("Main_Form.btnResetSettings.Action"));
            return;
        }
    }
    // The order matters: the new file is read, its values are checked, and only then are the email
    // and PIN written into it. Saved before the replacement, they would be lost with the old file.
    Setup_Module::Read_Settings_File();
    Setup_Module::Check_Settings_Range();
    Setup_Module::Save_Single_Setting_Value(QStringLiteral("Email"), email);
    Setup_Module::Save_Secret_Setting(QStringLiteral("Pin"), pin);
}

void Reset_Sample_League()
{
    if (!Yes(QString(), QStringLiteral("Reset Sample League back to Default?")))
        return;
    if (!QFileInfo(Setup_Module::Leagues_Folder()).isDir())
        return;
    Replace_With_Factory(Setup_Module::Sample_League_Name, Setup_Module::Leagues_Folder());
    Setup_Module::Fill_League_List_Grid();
}

void Check_Stacked()
{
    // The roster check reports through the engine's view, so the list has to be registered before
    // the check runs. It is declared first because locals are destroyed in reverse order: the
    // registration ends while the list still exists.
    Stacked_List list;
    const Ports::Registration<Engine_View::View> shown(list);
    Utility_Functions::Check_Roster_Stacked();
}

void Fix_Duplication()
{
    // The default answer is No here, so pressing Return by habit does not start a repair that
    // deletes rows.
    if (!Yes(QStringLiteral("  Fix League File?"), QStringLiteral("Attemp to fix the League File?"), false,
             Messages::Icon::Caution))
        return;
    // The repair deletes rows: it runs only on a file that holds the
    // duplicates the integrity report warns of.
    Db::Database &db = Setup_Module::Shared_Connection();
    const QString schema = Setup_Module::League_Schema;
    // More than one row in Settings is one of the two signs of duplicated data.
    const int64_t settings =
        db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + schema + QStringLiteral(".Settings"))
            .toLongLong();
    // The other sign: the pick with Overall 1 should occur once, so a count of 2 shows that the
    // roster rows were doubled.
    const int64_t firstPicks = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + schema +
                                         QStringLiteral(".Rosters WHERE Overall = 1"))
                                   .toLongLong();
    // Either sign is enough for the repair. Counts of 1 and 1 stop here, as do the zeros of empty
    // tables; 1 and 2 go on.
    if (settings <= 1 && firstPicks <= 1) {
        Messages::Show(QStringLiteral("The League File holds no duplicated rows: nothing was changed."));
        return;
    }
    Utility_Functions::Fix_Roster_Duplication();
}

// ------------------------------------------------------------------ account and archive

void Email_Leave()
{
    auto &field = *Form().Ui().League.txtEmail;
    // Spaces at the ends are dropped and capitals lowered, so the same address typed in two ways
    // is stored as one. The field is rewritten below to show what was saved.
    const QString email = field.Text().trimmed().toLower();
    Variables_Module::Program_Settings->Email = email;
    field.SetText(email);
    Setup_Module::Save_Single_Setting_Value(QStringLiteral("Email"), email);
}

void Pin_Leave()
{
    // Unlike the email, the PIN keeps its capitals, and the trimmed form is not written back into
    // the field. It is stored through the routine for secret settings.
    const QString pin = Form().Ui().League.txtPin->Text().trimmed();
    Variables_Module::Program_Settings->Pin = pin;
    Setup_Module::Save_Secret_Setting(QStringLiteral("Pin"), pin);
}

void Archive()
{
    if (!Yes(QStringLiteral("Archive Draft Data"),
             QStringLiteral(
                 "Archive your Draft Data?  You should do this ONCE, immediately after your last draft "
                 "of the year.  This allows you to use the program during the summmer, but still be "
                 "able to analyze a snapshot of your drafts the following offseason.")))
        return;
    Backup_Module::Archive_Draft();
}

Screen_Handlers Handlers()
{
    // Besides returning the table, this call installs the percentage display. Until it has run,
    // transfers do not report to Show_Percent.
    Backup_Module::Percent_Display = Show_Percent;
    const QString unhandled;
    // Wraps a routine without arguments as an event handler. It takes a plain function pointer,
    // which is copied into the handler, so a lambda passed here must not capture anything; Delete
    // therefore gets its argument inside one.
    const auto action = [](const char *where, void (*run)()) {
        return Method(QString::fromLatin1(where), [run](Layout::Event &) { run(); });
    };
    return {
        {QStringLiteral("Backup_Grid_Open"), Method(unhandled, Backup_Grid_Open)},
        {QStringLiteral("Backup_Grid_MouseDown"), Answer(unhandled,
                                                         [](Layout::Event &) {
                                                             // A click in the grid wipes the last result, so an
                                                             // old "Complete" or "Failed" is not taken for the
                                                             // newly chosen row.
                                                             Status(QString());
                                                             return false;
                                                         })},
        {QStringLiteral("Backup_Grid_KeyDown"), Answer(unhandled,
                                                       [](Layout::Event &e) {
                                                           // The key goes through the same routine as the
                                                           // button and so asks the same question before
                                                           // anything is removed.
                                                           if (ListBox::Key_Code(e.Text) == 127)
                                                               Delete(true);
                                                           return false;
                                                       })},
        {QStringLiteral("btnBackup_Action"), action("", Save)},
        {QStringLiteral("btnRestore_Action"), action("", Restore)},
        {QStringLiteral("btnDelete_Action"), action("Main_Form.btnDelete.Action", [] { Delete(false); })},
        {QStringLiteral("btnCloud_Action"), action("Main_Form.btnCloud.Action", Send)},
        {QStringLiteral("btnSyncCloud_Action"), action("Main_Form.btnSyncCloud.Action", Receive)},
        {QStringLiteral("btnSupport_Action"), action("Main_Form.btnSupport.Action", Send_Data)},
        {QStringLiteral("btnGetData_Action"),
         action("Main_Form.btnGetData.Action",
                [] { Get_Data(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)); })},
        {QStringLiteral("btnResetPlayer_Action"),
         action("Main_Form.btnResetPlayer.Action", Reset_Player_Database)},
        {QStringLiteral("btnResetSettings_Action"),
         action("Main_Form.btnResetSettings.Action", Reset_Settings)},
        {QStringLiteral("btnResetSample_Action"),
         action("Main_Form.btnResetSample.Action", Reset_Sample_League)},
        {QStringLiteral("btnCheckStacked_Action"), action("", Check_Stacked)},
        {QStringLiteral("btnFixDuplication_Action"), action("", Fix_Duplication)},
        {QStringLiteral("txtEmail_LostFocus"), action("", Email_Leave)},
        {QStringLiteral("txtPin_LostFocus"), action("", Pin_Leave)},
        {QStringLiteral("btnArchive_Action"), action("", Archive)},
        {QStringLiteral("txtEmail_Open"), Method(unhandled, Account_Field_Open)},
        {QStringLiteral("txtPin_Open"), Method(unhandled, Account_Field_Open)},
        {QStringLiteral("btnBackup_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnRestore_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnDelete_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnCloud_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnSyncCloud_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnArchive_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnSupport_Open"), Method(unhandled, Button_Open)},
        {QStringLiteral("btnGetData_Open"), Method(unhandled, Button_Open)},
    };
}

} // namespace League_Backup_Pages
