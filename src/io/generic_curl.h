#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class QFile;
class QSaveFile;

// One libcurl transfer in the form the background transfers take: its options
// are set on the interface thread, then it runs at once (Perform) or, into a
// file opened beforehand (CreateMTOutputFile), on a worker (PerformMT). The
// result codes are libcurl's (0 success, 67 login denied, 78 remote file not
// found, ...). ftp, ftps and https addresses are allowed; an FTP server that
// offers TLS is used through it, and on every secured connection the server's
// certificate and host name are checked unless the options say otherwise.
// Nothing the transfer keeps or reports contains the password.
class GenericCURL {
public:
    GenericCURL();
    ~GenericCURL();
    GenericCURL(const GenericCURL &) = delete;
    GenericCURL &operator=(const GenericCURL &) = delete;

    QString OptionURL;
    QString OptionUsername;
    QString OptionPassword;
    // There is no verbose or debug output: it would carry the login.
    bool CollectOutputData = false;
    bool OptionSSLVerifyPeer = true;
    bool OptionSSLVerifyHost = true;
    bool OptionDirListOnly = false; // bare names of a folder's entries, one a line
    long OptionConnectionTimeout = 20;
    long OptionTimeOut = 0;  // seconds for the whole transfer; 0 none
    long Stall_Seconds = 30; // a transfer that moves no byte for this long fails

    // Runs the transfer here and returns its result code; with CollectOutputData
    // what it received is kept in OutputData (4 MB at most).
    int Perform();
    QByteArray OutputData() const { return output_; }

    // Opens the file a threaded transfer writes to: a temporary file beside
    // path, which CloseMTOutputFile puts in place. False when it cannot be made.
    bool CreateMTOutputFile(const QString &path);
    // Runs the transfer into the output file; called from the worker. An FTP
    // download asks for the file's size first, so that a transfer cut off
    // part way is a failure (18) even when the server reports it complete.
    int PerformMT();
    // Closes the output file: after a transfer that succeeded it replaces the
    // target; after any other ending (failed, aborted, never run) the partial
    // file is deleted and the target stays as it was. True when the target is
    // the whole file.
    bool CloseMTOutputFile();
    // Asks a running transfer to stop; it then ends with code 42 (aborted).
    void Abort() { abort_ = true; }

    // Attaches the local file a threaded upload sends, read from its start:
    // PerformMT then uploads it. An FTP upload goes to a temporary name that
    // is renamed once the server holds the whole file. False when the file
    // cannot be opened.
    bool AttachMTInputFile(const QString &path);
    // The upload's progress text ("Uploading  57%"); read from any thread.
    QString ProgressMessage() const;
    // The progress text of the four counts of libcurl's progress callback.
    static QString Progress_Text(int64_t downloadTotal, int64_t downloaded, int64_t uploadTotal,
                                 int64_t uploaded);

private:
    friend struct GenericCURL_Callbacks;
    friend struct GenericCURL_Upload;
    void *Make_Handle();
    int PerformMTUpload();

    QByteArray output_;
    std::unique_ptr<QSaveFile> out_;
    int result_ = -1; // of PerformMT; -1 not run
    std::atomic<bool> abort_{false};
    std::unique_ptr<QFile> in_;
    mutable std::mutex progressLock_;
    QString progress_;
};

// A worker that runs one transfer: run() calls PerformMT on d, stores the code
// in error and then sets done, in that order, so that whoever sees done also
// sees the code.
class GenericThread : public QThread {
public:
    // A worker still running when it goes (the program closes) stops its transfer first.
    ~GenericThread() override;

    std::shared_ptr<GenericCURL> d;
    std::atomic<bool> done{false};
    std::atomic<int> error{0};

protected:
    void run() override;
};
