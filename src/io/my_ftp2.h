#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

// The program's FTP client (libcurl). Transfers are passive; when the server
// offers TLS (AUTH TLS) the control and data connections use it, with the
// server's certificate checked, and a server without it is used in the clear.
// Every request has a connect timeout, a stall timeout (a transfer that moves
// no byte for Stall_Seconds fails) and a deadline, so that a server sending a
// few bytes now and then cannot hold a request without end. One connection is
// kept from Connect to Disconnect (or destruction) and serves every request in
// between. Nothing the client reports ever contains the password.
class MyFtp2 {
public:
    struct Timeouts {
        long Connect_Seconds = 20; // to reach the server and log in
        long Stall_Seconds = 30;   // without a byte or an answer from the server
        // A login, a command or a listing ends within Request_Seconds; a file
        // gets that and the time its size takes at Slowest_Bytes_Per_Second.
        // A listing is a few kilobytes and takes a moment: a minute is ample
        // for a busy server. 32 KB/s is below the upload speed of the slowest
        // lines still in use, so a sound transfer always ends in time.
        long Request_Seconds = 60;
        long Slowest_Bytes_Per_Second = 32 * 1024;

        // The deadline of a request that moves a file of `bytes`, in milliseconds.
        long long Deadline_Ms(long long bytes = 0) const;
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
    // Error # " with the reason. True when connected.
    bool Connect_Or_Report();
    // The libcurl code of the last failed request (CURLcode), 0 after a success.
    int Connect_Fail_Reason() const { return lastCode_; }
    // True when the last request failed because the server was too slow: it
    // ran past its deadline or stalled.
    bool Too_Slow() const;

    // The names in the directory the account starts in, as the server lists
    // them (NLST), or nothing when the listing failed.
    std::optional<QStringList> Dir_Names();
    // Downloads the file `remoteName` of the start directory into `localPath`.
    // The data goes to a temporary file that replaces localPath only when the
    // whole file arrived; after a failure localPath is as it was before.
    bool Get_File(const QString &remoteName, const QString &localPath);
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
    // the server then reports the file's full size. Raises Percent_Done.
    bool Put_File(const QString &localPath, const QString &remoteName);
    bool Delete_Remote_File(const QString &remoteName);

private:
    QByteArray Url(const QString &name = QString()) const;
    // Runs the request set up, within the deadline of a file of `fileBytes`
    // (none for a command or a listing).
    bool Perform(long long fileBytes = 0);

    // The size the server reports for a file (SIZE), -1 when it reports none.
    long long Remote_Size(const QString &path);
    bool Send_Commands(const QStringList &commands);

    void *curl_ = nullptr;
    int lastCode_ = 0;
    QString currentDir_;
};
