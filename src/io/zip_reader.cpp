#include "io/zip_reader.h"

#include "io/zip_crypto.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QStringDecoder>
#include <minizip/unzip.h>
#include <optional>
#include <zlib.h>

namespace {

constexpr int Chunk_Bytes = 100000;
constexpr unsigned long Utf8_Name_Flag = 0x800;

// Zip names are UTF-8 when the archive says so, and in practice also when it
// does not; a name that is not valid UTF-8 is taken byte for byte.
QString Decode_Name(const QByteArray &raw, unsigned long flag)
{
    if (flag & Utf8_Name_Flag)
        return QString::fromUtf8(raw);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : decoded;
}

QDateTime Entry_Stamp(const tm_unz &t)
{
    const QDate date(int(t.tm_year), int(t.tm_mon) + 1, int(t.tm_mday));
    const QTime time(int(t.tm_hour), int(t.tm_min), int(t.tm_sec));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace

QString Unpack_Limits::Size_Text(int64_t bytes)
{
    return bytes >= (int64_t(1) << 20) ? QString::number(bytes >> 20) + QStringLiteral(" MB")
                                       : QString::number(bytes >> 10) + QStringLiteral(" KB");
}

QString Unpack_Limits::Entry_Text() const
{
    return Size_Text(std::min(Entry_Bytes, Total_Bytes));
}

QString Unpack_Limits::Total_Text() const
{
    return Size_Text(Total_Bytes);
}

Zip_Reader::Zip_Reader(const QString &path, const Unpack_Limits &limits) : limits_(limits)
{
    const QByteArray native = QFile::encodeName(path);
    unzFile zip = unzOpen64(native.constData());
    if (!zip)
        return;
    // The count the central directory declares is refused before a single
    // entry is listed; the walk counts too, for a count that understates.
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        unzClose(zip);
        return;
    }
    if (global.number_entry > uint64_t(std::max<int64_t>(limits.Entries, 0))) {
        too_many_ = true;
        unzClose(zip);
        return;
    }
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK) {
        if (int64_t(entries_.size()) >= limits.Entries) {
            too_many_ = true;
            break;
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        QByteArray raw(int(info.size_filename), '\0');
        if (unzGetCurrentFileInfo64(zip, &info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            break;
        unz64_file_pos pos{};
        if (unzGetFilePos64(zip, &pos) != UNZ_OK)
            break;
        places_.push_back({pos.pos_in_zip_directory, pos.num_of_file, uint32_t(info.crc), uint32_t(info.flag),
                           uint32_t(info.dosDate), int(info.compression_method)});
        Entry entry;
        entry.Name = Decode_Name(raw, info.flag);
        entry.Size = int64_t(info.uncompressed_size);
        entry.Encrypted = (info.flag & 1) != 0;
        entry.Folder = entry.Name.endsWith(QLatin1Char('/'));
        entry.Modified = Entry_Stamp(info.tmu_date);
        entries_.push_back(entry);
        status = unzGoToNextFile(zip);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        // A central directory that breaks off part way (the archive is damaged)
        // or that goes on beyond the limit.
        unzClose(zip);
        entries_.clear();
        places_.clear();
        return;
    }
    handle_ = zip;
}

Zip_Reader::~Zip_Reader()
{
    if (handle_)
        unzClose(handle_);
}

int Zip_Reader::Find(const QString &name) const
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Name == name)
            return int(i);
    }
    return -1;
}

Zip_Reader::Status Zip_Reader::Stream(int index, const QByteArray &password,
                                      const std::function<bool(const char *, int)> &sink)
{
    if (!handle_ || index < 0 || size_t(index) >= entries_.size())
        return Status::Damaged;
    const Entry &entry = entries_[size_t(index)];
    const Place &place = places_[size_t(index)];
    if (entry.Size > limits_.Entry_Bytes)
        return Status::Too_Large;
    if (unpacked_ + entry.Size > limits_.Total_Bytes)
        return Status::Total_Too_Large;
    if (place.Method != 0 && place.Method != Z_DEFLATED)
        return Status::Unsupported;
    unz64_file_pos pos{place.Offset, place.Number};
    int method = 0, level = 0;
    // The raw data, decrypted and inflated here: minizip's own decryption may
    // be compiled out.
    if (unzGoToFilePos64(handle_, &pos) != UNZ_OK ||
        unzOpenCurrentFile2(handle_, &method, &level, 1) != UNZ_OK)
        return Status::Damaged;

    // With zip encryption, data that does not inflate or fails its checksum
    // means a wrong password.
    const Status broken = entry.Encrypted ? Status::Bad_Password : Status::Damaged;
    std::optional<Zip_Crypto> crypto;
    if (entry.Encrypted)
        crypto.emplace(password);
    // The last byte of the encryption header repeats a byte of the checksum
    // (or of the time when sizes follow the data): a quick password check.
    const uint8_t check = (place.Flag & 8) ? uint8_t(place.Dos_Date >> 8) : uint8_t(place.Crc >> 24);
    int headerLeft = entry.Encrypted ? Zip_Crypto::Header_Bytes : 0;

    const bool inflating = place.Method == Z_DEFLATED;
    z_stream z{};
    if (inflating && inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        unzCloseCurrentFile(handle_);
        return Status::Damaged;
    }
    std::vector<char> in(Chunk_Bytes), out(Chunk_Bytes);
    uLong crc = crc32(0L, Z_NULL, 0);
    int64_t total = 0;
    bool ended = !inflating;
    Status status = Status::Ok;
    auto deliver = [&](const char *bytes, int length) {
        total += length;
        if (total > limits_.Entry_Bytes || unpacked_ + total > limits_.Total_Bytes) {
            status = total > limits_.Entry_Bytes ? Status::Too_Large : Status::Total_Too_Large;
            return false;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes), uInt(length));
        if (!sink(bytes, length)) {
            status = Status::Write_Failed;
            return false;
        }
        return true;
    };
    while (status == Status::Ok) {
        const int read = unzReadCurrentFile(handle_, in.data(), unsigned(in.size()));
        if (read <= 0) {
            if (read < 0)
                status = Status::Damaged;
            break;
        }
        char *data = in.data();
        int length = read;
        if (crypto) {
            crypto->Decrypt(data, length);
            const int skipped = std::min(headerLeft, length);
            headerLeft -= skipped;
            if (skipped > 0 && headerLeft == 0 && uint8_t(data[skipped - 1]) != check) {
                status = Status::Bad_Password;
                break;
            }
            data += skipped;
            length -= skipped;
        }
        if (!inflating) {
            if (length > 0)
                deliver(data, length);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef *>(data);
        z.avail_in = uInt(length);
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            const int result = inflate(&z, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                status = broken;
                break;
            }
            ended = ended || result == Z_STREAM_END;
            const int produced = int(out.size() - z.avail_out);
            if (produced > 0 && !deliver(out.data(), produced))
                break;
        } while (z.avail_out == 0 && !ended);
    }
    if (inflating)
        inflateEnd(&z);
    const int closed = unzCloseCurrentFile(handle_);
    unpacked_ += total;
    if (status == Status::Ok && (!ended || headerLeft > 0 || total != entry.Size || crc != place.Crc))
        status = broken;
    if (status == Status::Ok && closed != UNZ_OK)
        status = Status::Damaged;
    return status;
}

Zip_Reader::Status Zip_Reader::Read(int index, QByteArray &data, const QByteArray &password)
{
    data.clear();
    if (index >= 0 && size_t(index) < entries_.size())
        data.reserve(qsizetype(std::min(entries_[size_t(index)].Size, limits_.Entry_Bytes)));
    const Status status = Stream(index, password, [&data](const char *bytes, int length) {
        data.append(bytes, length);
        return true;
    });
    if (status != Status::Ok)
        data.clear();
    return status;
}

Zip_Reader::Status Zip_Reader::Copy(int index, QIODevice &out, const QByteArray &password)
{
    return Stream(index, password,
                  [&out](const char *bytes, int length) { return out.write(bytes, length) == length; });
}
