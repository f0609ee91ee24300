#include "io/zip_reader.h"

#include "io/zip_crypto.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QStringDecoder>
#include <limits>
#include <optional>
#include <zlib.h>

// The archive's records are read here rather than through the system's
// minizip: on 64-bit systems it never applies the zip64 extra field, so an
// entry of a zip64 archive would carry 0xffffffff for its sizes and offset.

namespace {

constexpr int Chunk_Bytes = 100000;
// One byte past the longest path (PATH_MAX) a name may stand for.
constexpr int Name_Bytes_Kept = 4097;
constexpr uint16_t Utf8_Name_Flag = 0x800;
constexpr uint32_t No_32 = 0xffffffff; // the figure is in the zip64 field

constexpr uint32_t Local_Signature = 0x04034b50;
constexpr uint32_t Central_Signature = 0x02014b50;
constexpr uint32_t End64_Signature = 0x06064b50;
constexpr uint32_t Locator_Signature = 0x07064b50;
constexpr int Local_Bytes = 30, Central_Bytes = 46, End_Bytes = 22, End64_Bytes = 56, Locator_Bytes = 20;
constexpr uint16_t Zip64_Field = 0x0001;

// A little-endian figure of `width` bytes at `at`; the caller has checked the length.
uint64_t Number(const QByteArray &bytes, qsizetype at, int width)
{
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes[at + i]);
    return value;
}

uint16_t U16(const QByteArray &bytes, qsizetype at)
{
    return uint16_t(Number(bytes, at, 2));
}

uint32_t U32(const QByteArray &bytes, qsizetype at)
{
    return uint32_t(Number(bytes, at, 4));
}

// A size or offset as a signed figure: one beyond any file counts as the
// largest, so that the limits refuse it rather than wrap it.
int64_t Figure(uint64_t value)
{
    return int64_t(std::min<uint64_t>(value, uint64_t(std::numeric_limits<int64_t>::max())));
}

// `length` bytes at `at`, or fewer when the file holds fewer there.
QByteArray Read_At(QFile &file, int64_t at, int64_t length)
{
    if (at < 0 || length < 0 || at > file.size() || length > file.size() - at || !file.seek(at))
        return {};
    return file.read(length);
}

// Where the central directory stands: its first record, the end of its
// records, and how many it declares. `shift` is what stands before the
// archive proper (a self-extracting stub), added to every offset it declares.
struct Directory {
    int64_t Start = 0, End = 0, Shift = 0;
    uint64_t Count = 0;
};

std::optional<Directory> Find_Directory(QFile &file)
{
    const int64_t size = file.size();
    if (size < End_Bytes)
        return std::nullopt;
    // The end record closes the file, followed by a comment of at most 64 KB:
    // the real one is the record whose comment reaches exactly to the end of
    // the file. A second such record means one stands inside the comment of
    // the other, and which directory is meant cannot be told.
    const int64_t from = std::max<int64_t>(0, size - End_Bytes - 0xffff);
    const QByteArray tail = Read_At(file, from, size - from);
    const char signature[] = {'P', 'K', 5, 6};
    qsizetype at = -1;
    for (qsizetype found = tail.lastIndexOf(QByteArrayView(signature, 4), tail.size() - End_Bytes);
         found >= 0; found = found > 0 ? tail.lastIndexOf(QByteArrayView(signature, 4), found - 1) : -1) {
        if (found + End_Bytes + U16(tail, found + 20) != tail.size())
            continue;
        if (at >= 0)
            return std::nullopt;
        at = found;
    }
    if (at < 0)
        return std::nullopt;
    const int64_t endRecord = from + at;
    uint64_t disk = U16(tail, at + 4), directoryDisk = U16(tail, at + 6);
    uint64_t onDisk = U16(tail, at + 8), count = U16(tail, at + 10);
    uint64_t directorySize = U32(tail, at + 12), directoryOffset = U32(tail, at + 16);
    int64_t recordsEnd = endRecord;

    // The zip64 end record, named by the locator just before the end record,
    // holds the figures that overflow the end record's fields; a field of the
    // end record that does not overflow must say what the zip64 record says.
    const QByteArray locator = Read_At(file, endRecord - Locator_Bytes, Locator_Bytes);
    if (locator.size() == Locator_Bytes && U32(locator, 0) == Locator_Signature) {
        const int64_t at64 = Figure(Number(locator, 8, 8));
        const QByteArray end64 = Read_At(file, at64, End64_Bytes);
        if (end64.size() != End64_Bytes || U32(end64, 0) != End64_Signature || at64 >= endRecord)
            return std::nullopt;
        const auto agrees = [](uint64_t plain, uint64_t wide, uint64_t overflow) {
            return plain == overflow || plain == wide;
        };
        if (!agrees(onDisk, Number(end64, 24, 8), 0xffff) || !agrees(count, Number(end64, 32, 8), 0xffff) ||
            !agrees(directorySize, Number(end64, 40, 8), No_32) ||
            !agrees(directoryOffset, Number(end64, 48, 8), No_32))
            return std::nullopt;
        disk = U32(end64, 16);
        directoryDisk = U32(end64, 20);
        onDisk = Number(end64, 24, 8);
        count = Number(end64, 32, 8);
        directorySize = Number(end64, 40, 8);
        directoryOffset = Number(end64, 48, 8);
        recordsEnd = at64;
    }
    // One volume only; its records end where the end records begin.
    if (disk != 0 || directoryDisk != 0 || onDisk != count || directorySize > uint64_t(recordsEnd) ||
        directoryOffset > uint64_t(recordsEnd) - directorySize)
        return std::nullopt;
    Directory directory;
    directory.Shift = recordsEnd - int64_t(directorySize + directoryOffset);
    directory.Start = directory.Shift + int64_t(directoryOffset);
    directory.End = recordsEnd;
    directory.Count = count;
    // A stub before the archive moves the directory by its length. When a
    // directory record stands where the offset says, nothing was moved, and
    // the size is what does not fit.
    if (directory.Shift > 0) {
        const QByteArray first = Read_At(file, int64_t(directoryOffset), 4);
        if (first.size() == 4 && U32(first, 0) == Central_Signature)
            return std::nullopt;
    }
    return directory;
}

// Zip names are UTF-8 when the archive says so, and in practice also when it
// does not; a name that is not valid UTF-8 is taken byte for byte.
QString Decode_Name(const QByteArray &raw, uint16_t flag)
{
    if (flag & Utf8_Name_Flag)
        return QString::fromUtf8(raw);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : decoded;
}

QDateTime Entry_Stamp(uint16_t dosDate, uint16_t dosTime)
{
    const QDate date(1980 + (dosDate >> 9), (dosDate >> 5) & 0xf, dosDate & 0x1f);
    const QTime time(dosTime >> 11, (dosTime >> 5) & 0x3f, (dosTime & 0x1f) * 2);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

// Replaces the figures of a central record that say "see the zip64 field"
// with the field's, in the field's order; false when the field lacks one.
bool Apply_Zip64(const QByteArray &extra, uint64_t &size, uint64_t &packed, uint64_t &header)
{
    qsizetype at = 0;
    while (at + 4 <= extra.size()) {
        const uint16_t id = U16(extra, at);
        const qsizetype length = U16(extra, at + 2);
        at += 4;
        if (at + length > extra.size())
            break;
        if (id == Zip64_Field) {
            qsizetype next = at;
            for (uint64_t *figure : {&size, &packed, &header}) {
                if (*figure != No_32)
                    continue;
                if (next + 8 > at + length)
                    return false;
                *figure = Number(extra, next, 8);
                next += 8;
            }
            return true;
        }
        at += length;
    }
    return size != No_32 && packed != No_32 && header != No_32;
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
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return;
    file_ = std::move(file);
    const std::optional<Directory> directory = Find_Directory(*file_);
    // The count the central directory declares is refused before a single
    // entry is listed.
    if (directory && directory->Count > uint64_t(std::max<int64_t>(limits.Entries, 0)))
        too_many_ = true;
    if (!directory || too_many_ ||
        !List(directory->Start, directory->End, directory->Count, directory->Shift)) {
        file_.reset();
        entries_.clear();
        places_.clear();
    }
}

// Lists the central records from `at` to `end`, which must fill the span
// exactly and number `count`: a directory the end record describes otherwise
// is not the one the archive was written with. False for a directory that
// breaks off, holds another count, or whose records do not hold together.
bool Zip_Reader::List(int64_t at, int64_t end, uint64_t count, int64_t shift)
{
    for (uint64_t i = 0; at < end; ++i) {
        if (i >= count)
            return false;
        const QByteArray record = Read_At(*file_, at, std::min<int64_t>(Central_Bytes, end - at));
        if (record.size() != Central_Bytes || U32(record, 0) != Central_Signature)
            return false;
        const uint16_t flag = U16(record, 8);
        const int nameBytes = U16(record, 28), extraBytes = U16(record, 30), commentBytes = U16(record, 32);
        const int64_t next = at + Central_Bytes + nameBytes + extraBytes + commentBytes;
        if (next > end)
            return false;
        const QByteArray nameAndExtra = Read_At(*file_, at + Central_Bytes, nameBytes + extraBytes);
        if (nameAndExtra.size() != nameBytes + extraBytes)
            return false;
        // A name longer than any path is kept cut one byte past the longest,
        // so that whoever checks its length still refuses it: at the count's
        // limit, names a zip archive allows to be 64 KB would otherwise hold
        // hundreds of megabytes.
        const QByteArray name = nameAndExtra.left(std::min(nameBytes, Name_Bytes_Kept));
        uint64_t size = U32(record, 24), packed = U32(record, 20), header = U32(record, 42);
        if (!Apply_Zip64(nameAndExtra.mid(nameBytes), size, packed, header))
            return false;
        const int64_t headerAt = Figure(header);
        if (headerAt > file_->size() - shift)
            return false;
        places_.push_back(
            {shift + headerAt, Figure(packed), U32(record, 16), flag, U16(record, 12), int(U16(record, 10))});
        Entry entry;
        entry.Name = Decode_Name(name, flag);
        entry.Size = Figure(size);
        entry.Encrypted = (flag & 1) != 0;
        entry.Folder = nameBytes > 0 && nameAndExtra.at(nameBytes - 1) == '/';
        entry.Modified = Entry_Stamp(U16(record, 14), U16(record, 12));
        entries_.push_back(entry);
        at = next;
    }
    return at == end && entries_.size() == count;
}

Zip_Reader::~Zip_Reader() = default;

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
    if (!file_ || index < 0 || size_t(index) >= entries_.size())
        return Status::Damaged;
    const Entry &entry = entries_[size_t(index)];
    const Place &place = places_[size_t(index)];
    if (entry.Size > limits_.Entry_Bytes)
        return Status::Too_Large;
    if (unpacked_ + entry.Size > limits_.Total_Bytes)
        return Status::Total_Too_Large;
    if (place.Method != 0 && place.Method != Z_DEFLATED)
        return Status::Unsupported;
    // The data follows the local header, whose name and extra field may
    // differ in length from the central record's.
    const QByteArray local = Read_At(*file_, place.Header, Local_Bytes);
    if (local.size() != Local_Bytes || U32(local, 0) != Local_Signature || U16(local, 8) != place.Method)
        return Status::Damaged;
    const int64_t start = place.Header + Local_Bytes + U16(local, 26) + U16(local, 28);
    if (start > file_->size() || place.Packed > file_->size() - start || !file_->seek(start))
        return Status::Damaged;

    // With zip encryption, data that does not inflate or fails its checksum
    // means a wrong password, or none: an entry may be protected by the empty
    // one, so it is tried too.
    Status broken = Status::Damaged;
    if (entry.Encrypted)
        broken = password.isEmpty() ? Status::Encrypted : Status::Bad_Password;
    std::optional<Zip_Crypto> crypto;
    if (entry.Encrypted)
        crypto.emplace(password);
    // The last byte of the encryption header repeats a byte of the checksum
    // (or of the time when sizes follow the data): a quick password check.
    const uint8_t check = (place.Flag & 8) ? uint8_t(place.Dos_Time >> 8) : uint8_t(place.Crc >> 24);
    int headerLeft = entry.Encrypted ? Zip_Crypto::Header_Bytes : 0;

    const bool inflating = place.Method == Z_DEFLATED;
    z_stream z{};
    if (inflating && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return Status::Damaged;
    std::vector<char> in(Chunk_Bytes), out(Chunk_Bytes);
    uLong crc = crc32(0L, Z_NULL, 0);
    int64_t total = 0;
    int64_t packedLeft = place.Packed;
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
    // A deflate stream ends by itself: what follows it is not read.
    while (status == Status::Ok && packedLeft > 0 && !(inflating && ended)) {
        const int wanted = int(std::min<int64_t>(packedLeft, Chunk_Bytes));
        if (file_->read(in.data(), wanted) != wanted) {
            status = Status::Damaged;
            break;
        }
        packedLeft -= wanted;
        char *data = in.data();
        int length = wanted;
        if (crypto) {
            crypto->Decrypt(data, length);
            const int skipped = std::min(headerLeft, length);
            headerLeft -= skipped;
            if (skipped > 0 && headerLeft == 0 && uint8_t(data[skipped - 1]) != check) {
                status = broken;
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
    unpacked_ += total;
    if (status == Status::Ok && (!ended || headerLeft > 0 || total != entry.Size || crc != place.Crc))
        status = broken;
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
