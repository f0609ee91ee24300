/*
 * Builds a zip archive in a ".part" file next to the target, feeding entries to minizip by two
 * routes. Add deflates a whole entry in memory, encrypts it if asked and passes on the finished
 * bytes, with Add_File loading a file for it; Add_Stream lets minizip deflate chunk by chunk. Both
 * write through one shared handle, and an entry that fails there sets failed_, which is not
 * cleared again and makes Close discard the archive. Close comes last: it drops the handle, so
 * later calls return false.
 */
#include "io/zip_writer.h"

#include "io/zip_crypto.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QRandomGenerator>
#include <cstdio>
#include <minizip/zip.h>
#include <zlib.h>

namespace {

constexpr unsigned long Utf8_Name_Flag = 0x800;
constexpr unsigned long Encrypted_Flag = 0x1;

// The data as a raw deflate stream; a null array when zlib fails.
QByteArray Deflate(const QByteArray &data)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return QByteArray();
    // deflateBound gives the worst-case size, so a single Z_FINISH call can complete the stream.
    // Empty data still yields a few bytes, which keeps a null result unambiguous as failure.
    QByteArray packed(qsizetype(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(packed.data());
    z.avail_out = uInt(packed.size());
    const int result = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        return QByteArray();
    packed.truncate(qsizetype(z.total_out));
    return packed;
}

} // namespace

Zip_Writer::Zip_Writer(const QString &path) : path_(path), temporary_(path + QStringLiteral(".part"))
{
    QFile::remove(temporary_);
    handle_ = zipOpen64(QFile::encodeName(temporary_).constData(), APPEND_STATUS_CREATE);
}

Zip_Writer::~Zip_Writer()
{
    // A handle still set here means Close never ran; minizip has to release the file before it is
    // removed.
    if (handle_) {
        zipClose(handle_, nullptr);
        QFile::remove(temporary_);
    }
}

bool Zip_Writer::Add(const QString &name, const QByteArray &data, const QByteArray &password,
                     const QDateTime &modified)
{
    if (!handle_)
        return false;
    // Taken over the plain data, before packing: the encryption header and the entry's closing
    // call both need it.
    const uLong crc =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    // Deflated and encrypted here and handed to minizip raw, since the
    // system's minizip may be built without encryption.
    QByteArray packed = Deflate(data);
    if (packed.isNull()) {
        failed_ = true;
        return false;
    }
    if (!password.isEmpty()) {
        QByteArray header(Zip_Crypto::Header_Bytes, '\0');
        QRandomGenerator::system()->generate(header.begin(), header.end() - 2);
        // Zip_Reader compares the last decrypted header byte with the checksum's top byte. A
        // checksum of 0x12345678 ends the header with 0x34, 0x12. The header goes in front before
        // encrypting, because the cipher runs through it into the data.
        header[Zip_Crypto::Header_Bytes - 2] = char(crc >> 16);
        header[Zip_Crypto::Header_Bytes - 1] = char(crc >> 24);
        packed.prepend(header);
        Zip_Crypto(password).Encrypt(packed.data(), packed.size());
    }
    zip_fileinfo info{};
    const QDate date = modified.date();
    const QTime time = modified.time();
    info.tmz_date = {uInt(time.second()), uInt(time.minute()),    uInt(time.hour()),
                     uInt(date.day()),    uInt(date.month() - 1), uInt(date.year())};
    // minizip gets no password and cannot tell that the bytes are encrypted, so the flag is set by
    // hand.
    const uLong flag = Utf8_Name_Flag | (password.isEmpty() ? 0 : Encrypted_Flag);
    const QByteArray encodedName = name.toUtf8();
    const bool opened =
        zipOpenNewFileInZip4_64(handle_, encodedName.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, nullptr, 0, 0, flag, data.size() > 0x7fffffff) == ZIP_OK;
    const bool written =
        opened && zipWriteInFileInZip(handle_, packed.constData(), unsigned(packed.size())) == ZIP_OK;
    // For raw data minizip cannot work out the unpacked size and checksum, so they are supplied
    // here.
    const bool closed = opened && zipCloseFileInZipRaw64(handle_, ZPOS64_T(data.size()), crc) == ZIP_OK;
    failed_ = failed_ || !(opened && written && closed);
    return opened && written && closed;
}

bool Zip_Writer::Add_File(const QString &name, const QString &sourcePath, const QByteArray &password)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        // One unreadable source spoils the whole archive, even if the caller ignores the result.
        failed_ = true;
        return false;
    }
    return Add(name, source.readAll(), password, QFileInfo(source).lastModified());
}

bool Zip_Writer::Add_Stream(const QString &name, QIODevice &source, const QDateTime &modified, int level)
{
    if (!handle_)
        return false;
    zip_fileinfo info{};
    const QDate date = modified.date();
    const QTime time = modified.time();
    info.tmz_date = {uInt(time.second()), uInt(time.minute()),    uInt(time.hour()),
                     uInt(date.day()),    uInt(date.month() - 1), uInt(date.year())};
    const QByteArray encodedName = name.toUtf8();
    // Not raw, unlike Add: minizip deflates and keeps the checksum and sizes itself.
    bool ok = zipOpenNewFileInZip4_64(handle_, encodedName.constData(), &info, nullptr, 0, nullptr, 0,
                                      nullptr, Z_DEFLATED, level, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                      Z_DEFAULT_STRATEGY, nullptr, 0, 0, Utf8_Name_Flag, 0) == ZIP_OK;
    const bool opened = ok;
    QByteArray chunk(100000, '\0');
    while (ok) {
        const qint64 read = source.read(chunk.data(), chunk.size());
        if (read < 0)
            ok = false;
        // Zero ends the data with ok unchanged, so an empty source gives a valid empty entry.
        if (read <= 0)
            break;
        ok = zipWriteInFileInZip(handle_, chunk.constData(), unsigned(read)) == ZIP_OK;
    }
    if (opened)
        ok = zipCloseFileInZip(handle_) == ZIP_OK && ok;
    failed_ = failed_ || !ok;
    return ok;
}

bool Zip_Writer::Close()
{
    if (!handle_)
        return false;
    const bool closed = zipClose(handle_, nullptr) == ZIP_OK;
    // Cleared even when closing failed, so the destructor does not close the handle twice.
    handle_ = nullptr;
    // rename() replaces an older archive of the same name in one step.
    if (failed_ || !closed ||
        std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) != 0) {
        // An earlier archive at path_ is still intact at this point.
        QFile::remove(temporary_);
        return false;
    }
    return true;
}
