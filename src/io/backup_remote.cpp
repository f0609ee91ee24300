/*
 * Keeps copies of backup archives on an FTP server, fetches them back into "Backup", and exchanges
 * support bundles by a four-digit code. An operation that opens a connection gets it from
 * Get_FTP_Data_Connection and, where it has several steps, hands that one connection down to the
 * helpers, which depend on the remote folder entered last. Failures travel as return values. The
 * connection remembers why a request was stopped, and Told_Why_Stopped turns that into the
 * message, so a caller asks it before showing a general text. Remote copies are recognized by the
 * kind letter C, and only those are ever trimmed or mirrored. The account's folder name is built
 * from the settings as they stand, so Account_Ready has to pass before it is used.
 */
#include "io/backup_remote.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/curl_support.h"
#include "io/restore_journal.h"
#include "io/zip_reader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <algorithm>

namespace Backup_Module {

// Looked up at every percentage report, not when a connection is made: it can be set, replaced or
// emptied while a connection lives.
std::function<void(int)> Percent_Display;
// Handed to each connection just before it connects; a change here reaches the next connection,
// not one already open.
MyFtp2::Timeouts Remote_Limits;
// The most files and bytes one run of Sync_To_Cloud_Chilkat fetches; what is left over waits for
// the next run.
Receive_Bounds Receive_Limits;

namespace {

// Dereferences the shared settings unchecked: they must exist before anything here is called.
ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

QString Year_Text()
{
    return QString::number(Global_Module::Current_Year);
}

QString Backup_Folder()
{
    return Setup_Module::Folder_Of(QStringLiteral("Backup"));
}

// A remote copy: an archive name of the layout with the kind letter C.
bool Is_Remote_Copy_Name(const QString &name)
{
    // The length is tested before position 26 is read. In "2021__01-01-21__00.48.21__U.zip" the
    // year takes 0 to 3, the date 6 to 13, the time 16 to 23, and the kind letter stands at 26.
    return Backup_Module::Archive_Time(name).isValid() && name.size() == 31 &&
           name.at(26).toUpper() == QLatin1Char('C');
}

// Letter case is ignored because the answer decides what is downloaded and what is deleted: a copy
// held as "__c.zip" must match the server's "__C.zip".
bool Contains(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// A trim keeps the five oldest remote copies and the six newest.
constexpr int Oldest_Kept = 5;
// With Oldest_Kept this makes 11, the count at which a trim stops deleting.
constexpr int Newest_Kept = 6;

// The most remote copies one trim deletes. A Send adds one copy, so a folder
// kept in trim needs one deletion; one that grew while earlier trims failed,
// or that another computer filled under the same account, catches up within a
// few Sends. A listing of thousands of names, from a damaged or hostile
// server, must not turn one Send into thousands of requests, nor take that
// many archives of "Backup" with it.
constexpr int Most_Trimmed_Per_Send = 20;

// The words may carry a verb as well: 1 gives "1 more is", 3 gives "3 more are". Zero takes the
// plural.
QString Count_Text(int count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

// What a request stopped by its deadline, the floor rate, the server's
// silence or its refusal of SIZE says; empty when none stopped it. The
// operation is named, never the folder: its name holds the account's PIN.
QString Stopped_Text(const MyFtp2 &ftp, const QString &operation)
{
    const QString later = QStringLiteral("  Please try again later.");
    switch (ftp.Stopped_By()) {
    case MyFtp2::Stop::None:
        break;
    case MyFtp2::Stop::Deadline:
        return QStringLiteral("The backup server was too slow: ") + operation +
               QStringLiteral(" did not end in time and was stopped.") + later;
    case MyFtp2::Stop::Too_Slow:
        // The rate comes from the connection's own limits, not from Remote_Limits, which may have
        // changed since it was opened.
        return QStringLiteral("The backup server was too slow: ") + operation +
               QStringLiteral(" moved less than ") +
               Unpack_Limits::Size_Text(ftp.Limits.Slowest_Bytes_Per_Second) +
               QStringLiteral(" a second and was stopped.") + later;
    case MyFtp2::Stop::No_Answer:
        return QStringLiteral("The backup server did not answer in time: ") + operation +
               QStringLiteral(" was stopped.") + later;
    case MyFtp2::Stop::No_Size:
        return QStringLiteral("The backup server refused to tell the size of a file (SIZE), so ") +
               operation + QStringLiteral(" could not be checked and was given up.");
    }
    return QString();
}

// After a failed request: when the server stopped it (too slow, silent, or
// refusing SIZE), says so, naming the operation; true when it did.
bool Told_Why_Stopped(const MyFtp2 &ftp, const QString &operation)
{
    // False means that nothing was shown, so the caller may still show its own text; true means
    // the user has been told. This keeps a failure to one message.
    const QString text = Stopped_Text(ftp, operation);
    if (text.isEmpty())
        return false;
    Messages::Show(text);
    return true;
}

} // namespace

// Null when the account is not set up or the server cannot be reached; each caller has to test for
// it before using the connection.
std::unique_ptr<MyFtp2> Get_FTP_Data_Connection()
{
    const auto work = [&]() -> std::unique_ptr<MyFtp2> {
        const ProgramSettingsClass &s = Settings();
        const QString server = s.Backup_Server.trimmed();
        if (server.isEmpty() || s.Backup_User.isEmpty()) {
            Messages::Show(QStringLiteral("The backup server's account is not set up, so remote backups "
                                          "cannot be reached.  Contact Technical Support."));
            return nullptr;
        }
        auto ftp = std::make_unique<MyFtp2>();
        const QUrl address(server.contains(QLatin1String("://")) ? server
                                                                 : QStringLiteral("ftp://") + server);
        ftp->Hostname = address.host();
        ftp->Port = address.port(21);
        ftp->Username = s.Backup_User;
        ftp->Password = s.Backup_Password;
        ftp->Limits = Remote_Limits;
        ftp->Percent_Done = [](int percent) {
            if (Percent_Display)
                Percent_Display(percent);
        };
        if (!ftp->Connect_Or_Report(QStringLiteral("The backup server")))
            return nullptr;
        return ftp;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Get_FTP_Data_Connection"), work);
}

// 0 when the folder could be entered at once, 21 when it had to be created first, -1 when it could
// be neither entered nor created. Any failure to enter leads to the attempt to create. After 0 or
// 21 the connection stands in the folder.
int64_t Create_Cloud_Folder_Chilkat(MyFtp2 &ftp, const QString &path)
{
    const auto work = [&] {
        if (ftp.Change_Remote_Dir(path))
            return 0;
        if (!ftp.Create_Remote_Dir(path))
            return -1;
        return ftp.Change_Remote_Dir(path) ? 21 : -1;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Create_Cloud_Folder_Chilkat"), work, -1);
}

// 0 when sent, -1 when the remote folder cannot be entered, 6 when the transfer fails or throws.
// The file keeps its local name without the path. The two failures found by return value show
// nothing here; the caller tells the user.
int64_t Cloud_Upload_File_Chilkat(MyFtp2 &ftp, const QString &path, const QString &file)
{
    const auto work = [&] {
        if (!ftp.Change_Remote_Dir(path))
            return -1;
        return ftp.Put_File(file, QFileInfo(file).fileName()) ? 0 : 6;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Cloud_Upload_File_Chilkat"), work, 6);
}

Outcome Download_Cloud_File_Chilkat(MyFtp2 &ftp, const QString &remoteName, const QString &file,
                                    int64_t mostBytes)
{
    const auto work = [&] {
        // A name without a leading "/" is taken as lying in the folder the connection entered
        // last, so its meaning depends on the calls before; a full path does not.
        QString remote = remoteName;
        if (!remote.startsWith(QLatin1Char('/')))
            remote = ftp.Current_Remote_Dir() + QLatin1Char('/') + remoteName;
        return Outcome_Of(ftp.Get_File(remote, file, mostBytes));
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Download_Cloud_File_Chilkat"), work,
                           Outcome::Failed);
}

// No value means that the listing failed, an empty list that the folder holds nothing. The two
// must stay apart: Sync_To_Cloud_Chilkat deletes local remote copies that the listing lacks, so a
// failure passed on as an empty list would delete them all.
std::optional<QStringList> Get_Cloud_Dir_Listing_Chilkat(MyFtp2 &ftp, const QString &path)
{
    try {
        std::optional<QStringList> names;
        if (ftp.Change_Remote_Dir(path))
            names = ftp.Current_Dir_Names();
        if (!names) {
            Told_Why_Stopped(ftp, QStringLiteral("the listing of the backup folder"));
            return std::nullopt;
        }
        // Drops "." and ".." along with hidden names.
        names->removeIf([](const QString &name) { return name.startsWith(QLatin1Char('.')); });
        return names;
    } catch (...) {
        Messages::Show(QStringLiteral("error in method"));
        return std::nullopt;
    }
}

Outcome Delete_Cloud_File_Chilkat(const QString &path, const QString &name)
{
    const auto ftp = Get_FTP_Data_Connection();
    if (!ftp)
        return Outcome::Failed;
    if (!ftp->Change_Remote_Dir(path) || !ftp->Delete_Remote_File(name)) {
        Told_Why_Stopped(*ftp, QStringLiteral("the deletion of \"") + name + QLatin1Char('"'));
        return Outcome::Failed;
    }
    // Done needs both the deletion and a good disconnect.
    return Outcome_Of(ftp->Disconnect());
}

Outcome Trim_Cloud_Backups_Chilkat(MyFtp2 &ftp, const QString &path)
{
    const auto work = [&] {
        const std::optional<QStringList> listing = Get_Cloud_Dir_Listing_Chilkat(ftp, path);
        if (!listing)
            return Outcome::Failed;
        // Only remote copies are trimmed: a listing that names an automatic or
        // user backup must not delete it here, nor its file in "Backup".
        QStringList names;
        for (const QString &name : *listing)
            if (Is_Remote_Copy_Name(name))
                names << name;
        // The loop below treats positions as ages, so the list must be sorted oldest first before
        // it.
        Sort_By_Archive_Time(names);
        const QDir backup(Backup_Folder());
        // Every deletion goes over the connection that listed the folder.
        for (int deleted = 0; names.size() > Oldest_Kept + Newest_Kept && deleted < Most_Trimmed_Per_Send;
             ++deleted) {
            // Position 5 is the first copy after the five oldest; taking it moves the next one
            // into its place. Of 13 copies, those at 5 and 6 go and 11 stay. Of 40, one trim takes
            // 20. The name leaves the list even when its deletion fails, and the attempt counts,
            // so the loop ends after at most 20 requests.
            const QString name = names.takeAt(Oldest_Kept);
            if (ftp.Delete_Remote_File(name)) {
                // The local twin goes only once the server's copy is gone; otherwise the next
                // Receive would find it missing and fetch it again.
                if (backup.exists(name))
                    QFile::remove(backup.filePath(name));
            } else if (Told_Why_Stopped(ftp, QStringLiteral("the deletion of old backups"))) {
                // A server that stopped the request ends the trim, since further deletions would
                // meet the same. A deletion that failed for another reason is passed over, and the
                // trim may still end as Done.
                return Outcome::Failed;
            }
        }
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Trim_Cloud_Backups_Chilkat"), work, Outcome::Failed);
}

// Makes the remote copies in "Backup" match the server's: missing ones are fetched, those the
// server lacks are deleted. Nothing is uploaded, and automatic and user archives are left alone.
// Done only when every missing copy arrived.
Outcome Sync_To_Cloud_Chilkat()
{
    const auto work = [&] {
        const auto ftp = Get_FTP_Data_Connection();
        if (!ftp)
            return Outcome::Failed;
        const QString folder = User_Folder();
        const std::optional<QStringList> remote = Get_Cloud_Dir_Listing_Chilkat(*ftp, folder);
        if (!remote) {
            ftp->Disconnect();
            return Outcome::Failed;
        }
        const QDir backup(Backup_Folder());
        QStringList local;
        for (const QString &name : backup.entryList(QDir::Files))
            if (Is_Remote_Copy_Name(name.trimmed()))
                local << name.trimmed();
        // Newest first: when a Receive stops at its bounds, the copies most
        // likely wanted are here.
        QStringList missing;
        // The name becomes a path in "Backup" further down, so the layout test also limits which
        // file names a server's listing can bring about here.
        for (const QString &name : *remote)
            if (Is_Remote_Copy_Name(name) && !Contains(local, name))
                missing << name;
        Sort_By_Archive_Time(missing);
        std::reverse(missing.begin(), missing.end());
        bool whole = true;
        int fetched = 0;
        int64_t bytes = 0;
        for (int i = 0; i < missing.size(); ++i) {
            const QString &name = missing[i];
            // Counts the current copy too, as it is not fetched yet: at i = 3 of 5 missing copies
            // it reads "2 more are".
            const QString more = Count_Text(int(missing.size()) - i, "more is", "more are") +
                                 QStringLiteral(" on the server.  Press Receive again to fetch them.");
            // Counts successes, not attempts, so a failed download uses up none of the allowance.
            if (fetched >= Receive_Limits.Files) {
                whole = false;
                Messages::Show(QStringLiteral("One Receive fetches at most ") +
                               Count_Text(Receive_Limits.Files, "backup", "backups") + QStringLiteral(": ") +
                               Count_Text(fetched, "was", "were") + QStringLiteral(" fetched, and ") + more);
                break;
            }
            // What this run may still fetch, given to the download as its cap: of 1000 bytes with
            // 900 fetched, 100 are left. Never below zero, even if the files on disk add up to
            // more than the bound.
            const int64_t left = std::max<int64_t>(0, Receive_Limits.Bytes - bytes);
            const QString path = backup.filePath(name);
            if (Succeeded(Download_Cloud_File_Chilkat(*ftp, folder + QLatin1Char('/') + name, path, left))) {
                ++fetched;
                bytes += QFileInfo(path).size();
                continue;
            }
            // One failure makes the whole run Failed, though the copies already fetched stay and
            // later ones may still be tried.
            whole = false;
            // The next downloads would wait as long on the same server.
            if (Told_Why_Stopped(*ftp, QStringLiteral("the download of \"") + name + QLatin1Char('"')))
                break;
            // A failure that is neither a stop nor a size over the limit is passed over without a
            // message, and the next copy is tried.
            if (ftp->Connect_Fail_Reason() != Curl_Support::Over_Limit_Code())
                continue;
            // Decides which limit was hit. If something was fetched and less than the general
            // download limit was left, this run's allowance was the tighter one, and a new run
            // with a full allowance may succeed. If nothing was fetched, pressing Receive again
            // would meet the same allowance, so the file itself is named as too large instead.
            if (fetched > 0 && left < Curl_Support::Download_Limit()) {
                Messages::Show(QStringLiteral("One Receive fetches at most ") +
                               Unpack_Limits::Size_Text(Receive_Limits.Bytes) +
                               QStringLiteral(" of backups: ") + Count_Text(fetched, "was", "were") +
                               QStringLiteral(" fetched, and ") + more);
                break;
            }
            Messages::Show(Curl_Support::Over_Limit_Text(name));
        }
        // Compares with the full listing, not with what was fetched, so it is right even after the
        // loop stopped early. The folder is read again because the downloads have changed it.
        for (const QString &name : backup.entryList(QDir::Files))
            if (Is_Remote_Copy_Name(name) && !Contains(*remote, name))
                QFile::remove(backup.filePath(name));
        ftp->Disconnect();
        return Outcome_Of(whole);
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Sync_To_Cloud_Chilkat"), work, Outcome::Failed);
}

// A change of year, email or PIN leads to another folder; copies sent before stay in the former
// one.
QString User_Folder()
{
    return QLatin1Char('/') + Year_Text() + QLatin1Char('/') + Settings().Email + QLatin1Char('_') +
           Settings().Pin;
}

// Tests for missing entries first, then the email, then the PIN, and shows one message for the
// first that fails.
bool Account_Ready(const QString &missingMessage)
{
    const ProgramSettingsClass &s = Settings();
    if (s.Email.isEmpty() || s.Pin.isEmpty()) {
        Messages::Show(missingMessage);
        return false;
    }
    // The two name a folder on the server: nothing in them may lead elsewhere.
    static const QRegularExpression email(QStringLiteral(R"(^[a-z0-9._%+\-]+@[a-z0-9\-]+(\.[a-z0-9\-]+)+$)"));
    static const QRegularExpression pin(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    // The pattern lists small letters only and ignores no case, so an address with capitals is
    // refused; its domain needs at least one dot.
    if (!email.match(s.Email).hasMatch()) {
        Messages::Show(QStringLiteral("The email address \"") + s.Email +
                       QStringLiteral("\" is not valid.  Please correct it under HOME / PASSWORDS."));
        return false;
    }
    if (!pin.match(s.Pin).hasMatch()) {
        Messages::Show(QStringLiteral("The PIN may hold up to five letters and digits only.  Please correct "
                                      "it under HOME / PASSWORDS."));
        return false;
    }
    return true;
}

// Connects before packing, so an unreachable server costs no new archive. `status` is called
// without a test and must not be empty.
Outcome Send_Remote_Copy(const std::function<void(const QString &)> &status)
{
    if (!Account_Ready(QStringLiteral("Please enter email address and an easy to remember PIN under HOME / "
                                      "PASSWORDS for cloud backups.")))
        return Outcome::Failed;
    // A half-restored data folder is neither packed nor a reason to trim the
    // server's copies: the Send ends before it connects.
    if (Restore_Journal::Refuse_While_Held())
        return Outcome::Failed;
    const auto ftp = Get_FTP_Data_Connection();
    if (!ftp)
        return Outcome::Failed;
    const QString folder = User_Folder();
    status(QStringLiteral("Connecting...."));
    const QString archive = Backup_User_Data(2);
    bool sent = false;
    // An empty path means that Backup_User_Data has already shown its message: nothing is sent or
    // renamed, but the trim below may still run.
    if (!archive.isEmpty() && QFileInfo::exists(archive)) {
        // The result can be ignored: the upload enters the folder itself and fails when it is not
        // there.
        Create_Cloud_Folder_Chilkat(*ftp, folder);
        sent = Cloud_Upload_File_Chilkat(*ftp, folder, archive) == 0;
        if (!sent) {
            // Kept as a user backup: the next Receive would delete a remote
            // copy that the server does not hold.
            QString kept = archive;
            // The letter is counted from the end because `archive` is a full path: the fifth
            // character from the end is the one before ".zip".
            kept.replace(kept.size() - 5, 1, QLatin1Char('U'));
            // QFile::rename does not overwrite, so a file already under that name has to go first.
            QFile::remove(kept);
            QFile::rename(archive, kept);
            status(QStringLiteral("Cloud Backup Failed"));
            QString why = Stopped_Text(*ftp, QStringLiteral("the upload of the backup"));
            if (why.isEmpty())
                why = QStringLiteral("The backup could not be sent to the server.");
            Messages::Show(why + QStringLiteral("  It is kept on this computer as a user backup."));
        }
    }
    // A server too slow for the upload would be as slow for the trim: the
    // one message is said and the Send ends.
    if (sent || !ftp->Too_Slow())
        Trim_Cloud_Backups_Chilkat(*ftp, folder);
    ftp->Disconnect();
    // Reports the upload alone; a trim that failed does not turn a sent backup into a failure.
    return Outcome_Of(sent);
}

// Returns the code for the user to pass on, "0000" when no connection was made, or an empty string
// when the bundle could not be made or sent.
QString Send_Support_Data()
{
    // The upper bound is exclusive: 1000 to 9999, so the code has four digits and can never be
    // confused with "0000".
    const int64_t code = QRandomGenerator::global()->bounded(1000, 10000);
    const auto ftp = Get_FTP_Data_Connection();
    if (!ftp)
        return QStringLiteral("0000");
    const QString bundle = Backup_Support_Data(code);
    if (bundle.isEmpty() || !QFileInfo::exists(bundle)) {
        Messages::Show(QStringLiteral("Sending File to Support failed"));
        return QString();
    }
    // One folder per year shared by all accounts. It is not created here: if it is missing, the
    // upload fails.
    const QString folder = QLatin1Char('/') + Year_Text() + QStringLiteral("/Tech_Support");
    if (Cloud_Upload_File_Chilkat(*ftp, folder, bundle) != 0) {
        if (!Told_Why_Stopped(*ftp, QStringLiteral("the upload of the support data")))
            Messages::Show(QStringLiteral("Sending File to Support failed"));
        return QString();
    }
    ftp->Disconnect();
    // Stored only after the upload, so the settings never name a bundle that was not sent.
    Settings().TechSupportUpload = code;
    return QString::number(code);
}

// Puts the code where the layout has minutes and seconds: "4821" gives
// "2021__01-01-21__00.48.21__U.zip". The letter U keeps the file out of the trim and of the
// deletions of a Receive. The code must have four characters, or the two halves overlap or lose
// some; the same code gives the same name again.
QString Support_Backup_Name(const QString &code)
{
    return QStringLiteral("2021__01-01-21__00.") + code.left(2) + QLatin1Char('.') + code.right(2) +
           QStringLiteral("__U.zip");
}

Outcome Get_Support_Data(const QString &code)
{
    const QString trimmed = code.trimmed();
    // Checked before the code goes into a remote path and a local file name; blanks around it are
    // already removed.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(trimmed).hasMatch()) {
        Messages::Show(QStringLiteral("The support code is four digits."));
        return Outcome::Failed;
    }
    // The prefix runs straight into the code with no separator, so it must bring its own "/" where
    // one is needed. The path starts with "/", so the connection's current folder plays no part.
    const QString remote = QLatin1Char('/') + Year_Text() + QLatin1Char('/') +
                           Settings().Support_Path_Prefix + trimmed + QStringLiteral(".zip");
    const QString local = QDir(Backup_Folder()).filePath(Support_Backup_Name(trimmed));
    const auto ftp = Get_FTP_Data_Connection();
    if (!ftp)
        return Outcome::Failed;
    const bool fetched = Succeeded(Download_Cloud_File_Chilkat(*ftp, remote, local));
    // Told_Why_Stopped shows its message as it is tested, so the general text appears only when no
    // stop explains the failure.
    if (!fetched &&
        !Told_Why_Stopped(*ftp, QStringLiteral("the download of the support data of code ") + trimmed))
        Messages::Show(QStringLiteral("The support data of code ") + trimmed +
                       QStringLiteral(" could not be fetched."));
    ftp->Disconnect();
    return Outcome_Of(fetched);
}

} // namespace Backup_Module
