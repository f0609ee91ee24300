#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFile;
class QIODevice;

// How much a zip reader lists and unpacks before it refuses: archives and
// workbooks come from outside, so a small file must never unpack into an
// unbounded one, nor keep the program busy with countless tiny entries.
struct Unpack_Limits {
    int64_t Entry_Bytes = int64_t(64) << 20;  // one entry, unpacked
    int64_t Total_Bytes = int64_t(256) << 20; // every entry read from one archive
    int64_t Entries = 5000;                   // entries one archive may list

    // A size as the refusal messages give it ("64 MB", "100 KB").
    static QString Size_Text(int64_t bytes);
    // The most one entry may unpack to (the smaller limit), as Size_Text gives it.
    QString Entry_Text() const;
    // The most all entries of an archive may unpack to, as Size_Text gives it.
    QString Total_Text() const;
};

// Read access to a zip archive, zip64 included. Entries are listed once from
// the central directory when the archive opens; an entry is read whole into
// memory or copied in chunks to a device, never beyond the limits given, and
// its data counts only when its size and checksum match what the archive
// declares.
class Zip_Reader {
public:
    struct Entry {
        QString Name;     // as stored, "/" between folder levels
        int64_t Size = 0; // unpacked size the archive declares
        bool Encrypted = false;
        bool Folder = false; // the name ends in "/"
        QDateTime Modified;  // local time of the entry's stamp
    };

    enum class Status {
        Ok,
        Too_Large,       // the entry's declared or actual unpacked size beyond Entry_Bytes
        Total_Too_Large, // the entries read from the archive together beyond Total_Bytes
        Encrypted,       // an encrypted entry read without a password (the empty one does not open it)
        Bad_Password,    // an encrypted entry the password does not open
        Damaged,         // the entry's data is broken (or the archive is)
        Unsupported,     // packed or protected in a way other than deflate and zip encryption
        Write_Failed,    // the output device refused the data
    };

    explicit Zip_Reader(const QString &path, const Unpack_Limits &limits = {});
    ~Zip_Reader();
    Zip_Reader(const Zip_Reader &) = delete;
    Zip_Reader &operator=(const Zip_Reader &) = delete;

    // False when the file is missing, is not a readable zip archive (its end
    // record and its directory disagree, or an end record stands inside the
    // comment of another), or lists more entries than the limits allow. An
    // archive without entries opens, with none listed.
    bool Is_Open() const { return file_ != nullptr; }
    // True when the archive was refused for listing more entries than the
    // limits allow; told from its central directory before anything is read.
    bool Too_Many_Entries() const { return too_many_; }
    const std::vector<Entry> &Entries() const { return entries_; }
    // Index of the entry with exactly this name, or -1.
    int Find(const QString &name) const;

    // Reads entry `index` whole. The password is used only for an encrypted entry.
    Status Read(int index, QByteArray &data, const QByteArray &password = {});
    // Copies entry `index` to `out` in chunks of at most 100000 bytes. Anything
    // but Ok means that what reached `out` must be thrown away.
    Status Copy(int index, QIODevice &out, const QByteArray &password = {});

private:
    Status Stream(int index, const QByteArray &password, const std::function<bool(const char *, int)> &sink);

    bool List(int64_t at, int64_t end, uint64_t count, int64_t shift);

    // What the reader needs of an entry beyond Entry: where its local header
    // stands in the file and how its data is packed.
    struct Place {
        int64_t Header = 0; // offset of the local header in the file
        int64_t Packed = 0; // bytes of data after the local header
        uint32_t Crc = 0;
        uint16_t Flag = 0;
        uint16_t Dos_Time = 0;
        int Method = 0;
    };

    std::unique_ptr<QFile> file_; // open only while the archive can be read
    Unpack_Limits limits_;
    int64_t unpacked_ = 0; // bytes handed out so far, against Total_Bytes
    bool too_many_ = false;
    std::vector<Entry> entries_;
    std::vector<Place> places_;
};
