#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

class QIODevice;

// Writes a zip archive (minizip) under a temporary name and puts it in place
// only when Close succeeds, so a broken write never leaves a half archive
// under the real name. Entries may be protected by a password (traditional
// zip encryption, which every unzip tool reads).
class Zip_Writer {
public:
    explicit Zip_Writer(const QString &path);
    ~Zip_Writer(); // without a successful Close the temporary file is removed
    Zip_Writer(const Zip_Writer &) = delete;
    Zip_Writer &operator=(const Zip_Writer &) = delete;

    bool Is_Open() const { return handle_ != nullptr; }
    // Adds an entry named exactly `name` (stored as UTF-8; nothing is checked,
    // so callers can also write the awkward names that readers must refuse).
    // An empty password writes the entry unprotected.
    bool Add(const QString &name, const QByteArray &data, const QByteArray &password = {},
             const QDateTime &modified = QDateTime::currentDateTime());
    bool Add_File(const QString &name, const QString &sourcePath, const QByteArray &password = {});
    // Adds an unprotected entry from an open device, read and deflated (at
    // `level`) in chunks of at most 100000 bytes, so memory does not grow
    // with the file.
    bool Add_Stream(const QString &name, QIODevice &source, const QDateTime &modified, int level);
    // Finishes the archive and renames it into place; false when anything failed.
    bool Close();

private:
    QString path_;
    QString temporary_;
    void *handle_ = nullptr;
    bool failed_ = false;
};
