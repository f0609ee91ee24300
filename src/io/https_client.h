#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

// The program's HTTPS client (libcurl). It speaks https only, with TLS 1.2 or
// later, checks the server's certificate and its host name on every request,
// follows a redirect only to another https address, and takes an HTTP error
// status as a failed request. Every request has a connect timeout and a stall
// timeout besides its own time limit. One connection serves the requests
// until Close (or destruction).
class Https_Client {
public:
    struct Options {
        long Connect_Seconds = 20;
        long Stall_Seconds = 30; // a request that moves no byte for this long fails
        // Certificate authorities to trust instead of the system's (a PEM file).
        QString CA_File;
    };

    Https_Client();
    explicit Https_Client(Options options);
    ~Https_Client();
    Https_Client(const Https_Client &) = delete;
    Https_Client &operator=(const Https_Client &) = delete;

    // The body at url, received within timeLimit seconds (0: no limit of its
    // own); nothing when the request failed. A body beyond 4 MB fails.
    std::optional<QByteArray> Get(const QByteArray &url, long timeLimit);
    // Downloads url into path within timeLimit seconds (0: no limit of its
    // own). The data goes to a temporary file that replaces path only when the
    // whole body arrived; after a failure path is as it was and no other file
    // is left.
    bool Get_File(const QByteArray &url, const QString &path, long timeLimit);
    // Lets go of the connection.
    void Close();

    // The libcurl code of the last request (CURLcode), 0 after a success.
    int Last_Code() const { return lastCode_; }

private:
    bool Prepare(const QByteArray &url, long timeLimit);

    Options options_;
    void *curl_ = nullptr;
    int lastCode_ = 0;
};
