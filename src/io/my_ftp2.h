#pragma once

#include <QtCore/QDeadlineTimer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

// The program's FTP client (libcurl). Transfers are passive; when the server
// offers TLS (AUTH TLS) the control and data connections use it, with the
// server's certificate checked, and a server without it is used in the clear.
// One connection is kept from Connect to Disconnect (or destruction) and
// serves every request in between: that is one operation, with one deadline
// (Operation_Seconds from Connect) that no request runs past. Within it a
// login, a command or a listing has a deadline of its own; a file has none
// but the operation's, and is stopped when it moves slower than a floor rate,
// so a server that trickles a few bytes now and then, or claims a huge size,
// cannot hold a request or the operation without end. Nothing the client
// reports ever contains the password.
class MyFtp2 {
public:
    struct Timeouts {
        long Connect_Seconds = 20; // to reach the server and log in
        // Without an answer from the server for this long a request fails; a
        // file that moves less than Slowest_Bytes_Per_Second over this long
        // is stopped as too slow.
        long Stall_Seconds = 30;
        // A login, a command or a listing ends within Request_Seconds: a
        // listing is a few kilobytes and takes a moment, so a minute is ample
        // for a busy server.
        long Request_Seconds = 60;
        // The floor rate of a file. 32 KB/s is below the upload speed of the
        // slowest lines still in use, so a sound transfer stays above it.
        long Slowest_Bytes_Per_Second = 32 * 1024;
        // Everything from Connect to Disconnect. The program waits for the
        // server on the interface thread: five minutes take a backup of a few
        // tens of megabytes over a slow line, and no longer.
        long Operation_Seconds = 5 * 60;
    };
    // What stopped the last failed request, when it was not the server's refusal.
    enum class Stop {
        None,
        Deadline,  // the request's or the operation's deadline passed
        Too_Slow,  // a file moved slower than the floor rate
        No_Answer, // the server did not answer in time (its greeting included)
        No_Size,   // the server refused to tell a file's size (SIZE), so it could not be checked
    };
    enum class Connect_Result { Connected, Connect_Failed, Login_Failed };

    MyFtp2();
    ~MyFtp2();
    MyFtp2(const MyFtp2 &) = delete;
    MyFtp2 &operator=(const MyFtp2 &) = delete;

    // Set before Connect. The host is a name or an address (IPv6 without brackets).
    QString Hostname;
    int Port = 21;
    QString Username;
    QString Password;
    Timeouts Limits;
    // Raised while Get_File runs with the percentage done, each value at most
    // once and in rising order, ending at 100 when the file is complete.
    std::function<void(int)> Percent_Done;

    // Connects and logs in.
    Connect_Result Connect();
    // Connect, and on failure shows "FTP Connection Error # " or "FTP Login
    // Error # " with the reason, or, when the server did not answer in time,
    // "<server> did not answer in time: the connection was stopped.  Please
    // try again later.". True when connected.
    bool Connect_Or_Report(const QString &server = QStringLiteral("The server"));
    // The libcurl code of the last failed request (CURLcode), 0 after a success.
    int Connect_Fail_Reason() const { return lastCode_; }
    // True when the last request failed because the server was too slow: it
    // ran past a deadline, moved a file slower than the floor rate or did not
    // answer in time.
    bool Too_Slow() const;
    Stop Stopped_By() const { return stop_; }

    // The names in the directory the account starts in, as the server lists
    // them (NLST), or nothing when the listing failed.
    std::optional<QStringList> Dir_Names();
    // Downloads the file `remoteName` (absolute, or in the start directory)
    // into `localPath`, at most `mostBytes` of it (when not negative) and never
    // more than the download limit. The data goes to a temporary file that
    // replaces localPath only when the whole file arrived, as many bytes as the
    // server's SIZE says; after a failure localPath is as it was before. A
    // server that refuses SIZE fails it with Stop::No_Size.
    bool Get_File(const QString &remoteName, const QString &localPath, long long mostBytes = -1);
    // Closes the connection (QUIT). True unless there was none.
    bool Disconnect();

    // ----- Remote folders (absolute paths, "/" between levels). The current
    // folder is the one the last successful Change_Remote_Dir entered.
    bool Change_Remote_Dir(const QString &path);
    bool Create_Remote_Dir(const QString &path);
    QString Current_Remote_Dir() const { return currentDir_; }
    // The names in the current folder (NLST), or nothing when it cannot be listed.
    std::optional<QStringList> Current_Dir_Names();
    // Stores the local file in the current folder as `remoteName`: sent under a
    // temporary name, renamed when the whole file is there, and true only when
    // the server then reports the file's full size (a server that refuses
    // SIZE fails it with Stop::No_Size). Raises Percent_Done.
    bool Put_File(const QString &localPath, const QString &remoteName);
    bool Delete_Remote_File(const QString &remoteName);

private:
    enum class Request { Command, File };
    QByteArray Url(const QString &name = QString()) const;
    // Runs the request set up, within what is left of the operation and, for
    // a command or a listing, within Request_Seconds; a file within the floor
    // rate. Sets what stopped it.
    bool Perform(Request kind = Request::Command);

    // The size the server reports for a file (SIZE): -1 when it reports none,
    // nothing when the request itself failed.
    std::optional<long long> Remote_Size(const QString &path);
    bool Send_Commands(const QStringList &commands);

    void *curl_ = nullptr;
    int lastCode_ = 0;
    Stop stop_ = Stop::None;
    QDeadlineTimer operation_; // the operation's deadline, from Connect
    QString currentDir_;
};
