// The Excel 97-2003 writer: a BIFF8 workbook stream (globals, then one
// substream per sheet) inside a compound file of 512-byte sectors.
#include "io/spreadsheet_book.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QtEndian>
#include <algorithm>
#include <cmath>

namespace Spreadsheet_Writers {

namespace {

constexpr int Max_Record_Data = 8224;
constexpr int First_Custom_Format = 164;
// XFs 0 to 14 are style XFs and 15 the default cell XF, as every reader expects.
constexpr int First_Cell_Xf = 16;
constexpr int Default_Cell_Xf = 15;

class Bytes {
public:
    void U8(int v) { data.append(char(v & 0xFF)); }
    void U16(int v)
    {
        U8(v);
        U8(v >> 8);
    }
    void U32(quint32 v)
    {
        U16(int(v & 0xFFFF));
        U16(int(v >> 16));
    }
    void F64(double v)
    {
        char raw[8];
        qToLittleEndian(v, raw);
        data.append(raw, 8);
    }
    void Zeros(int n) { data.append(QByteArray(n, '\0')); }
    QByteArray data;
};

bool Is_Latin1(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Character data of an XLUnicodeString after its option byte.
void Characters(Bytes &out, const QString &text, bool compressed)
{
    for (QChar c : text)
        compressed ? out.U8(c.unicode()) : out.U16(c.unicode());
}

// cch of `lengthBytes` (1 or 2), the option byte, the characters.
void Unicode_String(Bytes &out, const QString &text, int lengthBytes)
{
    const bool compressed = Is_Latin1(text);
    lengthBytes == 1 ? out.U8(int(text.size())) : out.U16(int(text.size()));
    out.U8(compressed ? 0 : 1);
    Characters(out, text, compressed);
}

class Stream {
public:
    void Record(int type, const Bytes &body) { Record(type, body.data); }
    void Record(int type, const QByteArray &body)
    {
        Bytes head;
        head.U16(type);
        head.U16(int(body.size()));
        data.append(head.data);
        data.append(body);
    }
    QByteArray data;
};

// The shared string table, cut into CONTINUE records where it grows past a
// record's limit. A string's count and option byte never part; characters that
// run over begin their CONTINUE record with a fresh option byte.
void Write_Sst(Stream &stream, const QStringList &strings, int total)
{
    QByteArray current;
    bool first = true;
    auto flush = [&] {
        stream.Record(first ? 0x00FC : 0x003C, current);
        current.clear();
        first = false;
    };
    Bytes head;
    head.U32(quint32(total));
    head.U32(quint32(strings.size()));
    current = head.data;
    for (const QString &text : strings) {
        const bool compressed = Is_Latin1(text);
        const int width = compressed ? 1 : 2;
        if (current.size() + 3 + width > Max_Record_Data)
            flush();
        Bytes h;
        h.U16(int(text.size()));
        h.U8(compressed ? 0 : 1);
        current.append(h.data);
        qsizetype done = 0;
        while (done < text.size()) {
            qsizetype room = (Max_Record_Data - current.size()) / width;
            if (room <= 0) {
                flush();
                current.append(char(compressed ? 0 : 1));
                continue;
            }
            const qsizetype n = std::min(room, text.size() - done);
            Bytes chars;
            Characters(chars, text.mid(done, n), compressed);
            current.append(chars.data);
            done += n;
        }
    }
    flush();
}

int Twips(double points)
{
    return int(std::lround(points * 20));
}

void Font_Record(Stream &stream, bool bold, double size, const QString &name)
{
    Bytes b;
    b.U16(Twips(size));
    b.U16(0);      // not italic, not struck out
    b.U16(0x7FFF); // automatic colour
    b.U16(bold ? 700 : 400);
    b.U16(0); // no super- or subscript
    b.U8(0);  // no underline
    b.U8(0);  // family
    b.U8(0);  // character set
    b.U8(0);
    Unicode_String(b, name, 1);
    stream.Record(0x0031, b);
}

int Alignment_Code(Spreadsheet_Book::Align align)
{
    switch (align) {
    case Spreadsheet_Book::Align::Left:
        return 1;
    case Spreadsheet_Book::Align::Centre:
        return 2;
    case Spreadsheet_Book::Align::Right:
        return 3;
    case Spreadsheet_Book::Align::None:
        break;
    }
    return 0;
}

void Xf_Record(Stream &stream, int font, int numberFormat, bool style, int alignment, bool bottomBorder)
{
    Bytes b;
    b.U16(font);
    b.U16(numberFormat);
    b.U16(style ? 0xFFF5 : 0x0001); // style XF without parent / cell XF of style 0, locked
    b.U8(alignment | 0x20);         // vertical alignment bottom
    b.U8(0);
    b.U8(0);
    b.U8(style ? 0x00 : 0xF8);             // a cell XF states every attribute itself
    b.U32(bottomBorder ? (2u << 12) : 0u); // medium bottom line
    b.U32(bottomBorder ? (8u << 7) : 0u);  // black
    b.U16(0x20C0);                         // pattern colours: window text on window background
    stream.Record(0x00E0, b);
}

const QString Default_Font_Name = QStringLiteral("Arial");
constexpr double Default_Font_Size = 10;

// Font records are numbered with index 4 left out (BIFF has no font 4).
int Font_Record_Index(int bookFont)
{
    if (bookFont < 0)
        return 0;
    return bookFont + 5;
}

} // namespace

QByteArray Xls_Workbook_Stream(const Spreadsheet_Book &book)
{
    // Number formats: one FORMAT record per distinct text.
    QHash<QString, int> formatIds;
    QStringList formatTexts;
    for (const auto &format : book.Formats())
        if (!format.Number_Format.isEmpty() && !formatIds.contains(format.Number_Format)) {
            formatIds.insert(format.Number_Format, First_Custom_Format + int(formatTexts.size()));
            formatTexts.append(format.Number_Format);
        }

    // Shared strings, each text once.
    QHash<QString, int> stringIds;
    QStringList strings;
    int totalStrings = 0;
    for (const auto &sheet : book.Sheets())
        for (const auto &[at, cell] : sheet.Cells)
            if (cell.Is_Text && !cell.Text.isEmpty()) {
                ++totalStrings;
                if (!stringIds.contains(cell.Text)) {
                    stringIds.insert(cell.Text, int(strings.size()));
                    strings.append(cell.Text);
                }
            }

    Stream globals;
    {
        Bytes bof;
        bof.U16(0x0600);
        bof.U16(0x0005); // workbook globals
        bof.U16(0x0DBB);
        bof.U16(0x07CC);
        bof.U32(0);
        bof.U32(0x06);
        globals.Record(0x0809, bof);
    }
    {
        Bytes codepage;
        codepage.U16(1200); // UTF-16
        globals.Record(0x0042, codepage);
        Bytes window;
        for (int v : {0x0000, 0x0000, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
            window.U16(v);
        globals.Record(0x003D, window);
    }
    for (int i = 0; i < 4; ++i)
        Font_Record(globals, false, Default_Font_Size, Default_Font_Name);
    for (const auto &font : book.Fonts())
        Font_Record(globals, font.Bold, font.Size > 0 ? font.Size : Default_Font_Size,
                    font.Name.isEmpty() ? Default_Font_Name : font.Name);
    for (int i = 0; i < formatTexts.size(); ++i) {
        Bytes b;
        b.U16(First_Custom_Format + i);
        Unicode_String(b, formatTexts.at(i), 2);
        globals.Record(0x041E, b);
    }
    for (int i = 0; i < First_Cell_Xf - 1; ++i)
        Xf_Record(globals, 0, 0, true, 0, false);
    Xf_Record(globals, 0, 0, false, 0, false);
    for (const auto &format : book.Formats())
        Xf_Record(globals, Font_Record_Index(format.Font),
                  format.Number_Format.isEmpty() ? 0 : formatIds.value(format.Number_Format), false,
                  Alignment_Code(format.Horizontal), format.Bottom_Border);
    {
        Bytes style; // the built-in "Normal" style
        style.U16(0x8000);
        style.U8(0);
        style.U8(0xFF);
        globals.Record(0x0293, style);
    }

    // The sheets' BOUNDSHEET records point at their substreams; their size is
    // known in advance, so the offsets follow from the globals' length.
    std::vector<int> sheetNameSizes;
    qsizetype boundSheetBytes = 0;
    for (const auto &sheet : book.Sheets()) {
        Bytes b;
        Unicode_String(b, sheet.Name, 1);
        boundSheetBytes += 4 + 6 + b.data.size();
    }
    Stream tail;
    Write_Sst(tail, strings, totalStrings);
    tail.Record(0x000A, QByteArray());

    std::vector<QByteArray> substreams;
    for (const auto &sheet : book.Sheets()) {
        Stream s;
        Bytes bof;
        bof.U16(0x0600);
        bof.U16(0x0010); // worksheet
        bof.U16(0x0DBB);
        bof.U16(0x07CC);
        bof.U32(0);
        bof.U32(0x06);
        s.Record(0x0809, bof);
        int lastRow = 0, lastCol = 0;
        for (const auto &[at, cell] : sheet.Cells) {
            lastRow = std::max(lastRow, at.first + 1);
            lastCol = std::max(lastCol, at.second + 1);
        }
        {
            Bytes dim;
            dim.U32(0);
            dim.U32(quint32(lastRow));
            dim.U16(0);
            dim.U16(lastCol);
            dim.U16(0);
            s.Record(0x0200, dim);
        }
        for (const auto &[column, width] : sheet.Column_Widths) {
            Bytes b;
            b.U16(column);
            b.U16(column);
            // Units of 1/256 of a character, with the cell's padding.
            b.U16(int(std::lround((width * 7 + 5) / 7 * 256)) & 0xFFFF);
            b.U16(Default_Cell_Xf);
            b.U16(0x0002); // custom width
            b.U16(0);
            s.Record(0x007D, b);
        }
        for (const auto &[row, height] : sheet.Row_Heights) {
            Bytes b;
            b.U16(row);
            b.U16(0);
            b.U16(lastCol);
            b.U16(Twips(height));
            b.U16(0);
            b.U16(0);
            b.U16(0x0140); // height set by hand
            b.U16(Default_Cell_Xf);
            s.Record(0x0208, b);
        }
        for (const auto &[at, cell] : sheet.Cells) {
            Bytes b;
            b.U16(at.first);
            b.U16(at.second);
            b.U16(cell.Format < 0 ? Default_Cell_Xf : First_Cell_Xf + cell.Format);
            if (cell.Is_Text && cell.Text.isEmpty()) {
                // The string table has no room for an empty text: a formatted blank cell says the same.
                s.Record(0x0201, b);
            } else if (cell.Is_Text) {
                b.U32(quint32(stringIds.value(cell.Text)));
                s.Record(0x00FD, b);
            } else {
                b.F64(cell.Number);
                s.Record(0x0203, b);
            }
        }
        Bytes window;
        window.U16(0x06B6);
        window.U16(0);
        window.U16(0);
        window.U16(0x40);
        window.Zeros(10);
        s.Record(0x023E, window);
        s.Record(0x000A, QByteArray());
        substreams.push_back(s.data);
    }

    quint32 offset = quint32(globals.data.size() + boundSheetBytes + tail.data.size());
    for (size_t i = 0; i < book.Sheets().size(); ++i) {
        Bytes b;
        b.U32(offset);
        b.U16(0); // visible worksheet
        Unicode_String(b, book.Sheets()[i].Name, 1);
        globals.Record(0x0085, b);
        offset += quint32(substreams[i].size());
    }
    QByteArray stream = globals.data + tail.data;
    for (const QByteArray &s : substreams)
        stream += s;
    return stream;
}

QByteArray Compound_File(const QByteArray &workbook)
{
    constexpr quint32 Free = 0xFFFFFFFF, End = 0xFFFFFFFE, Fat_Sector = 0xFFFFFFFD, Difat_Sector = 0xFFFFFFFC;
    constexpr int Sector = 512;
    // A stream below 4096 bytes would belong in the mini stream; padding it
    // keeps every stream in ordinary sectors.
    QByteArray stream = workbook;
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    const quint32 streamSectors = quint32((stream.size() + Sector - 1) / Sector);
    quint32 fatSectors = 1, difatSectors = 0;
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const quint32 directory = streamSectors;
    const quint32 firstFat = directory + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    std::vector<quint32> fat(size_t(fatSectors) * 128, Free);
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : End;
    fat[directory] = End;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = Fat_Sector;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = Difat_Sector;

    Bytes out;
    out.data.reserve(qsizetype(streamSectors + 1 + fatSectors + difatSectors + 1) * Sector);
    // Header.
    out.data.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    out.Zeros(16);
    out.U16(0x003E);
    out.U16(0x0003);
    out.U16(0xFFFE);
    out.U16(9); // 512-byte sectors
    out.U16(6); // 64-byte mini sectors
    out.Zeros(6);
    out.U32(0);
    out.U32(fatSectors);
    out.U32(directory);
    out.U32(0);
    out.U32(4096);
    out.U32(End); // no mini FAT
    out.U32(0);
    out.U32(difatSectors ? firstDifat : End);
    out.U32(difatSectors);
    for (quint32 i = 0; i < 109; ++i)
        out.U32(i < fatSectors ? firstFat + i : Free);

    // The stream.
    out.data.append(stream);
    out.Zeros(int(qsizetype(streamSectors) * Sector - stream.size()));

    // The directory: the root, the "Workbook" stream, two unused entries.
    auto entry = [&out](const QString &name, int type, quint32 child, quint32 start, quint32 size) {
        const qsizetype at = out.data.size();
        for (QChar c : name)
            out.U16(c.unicode());
        out.Zeros(int(64 - (out.data.size() - at)));
        out.U16(name.isEmpty() ? 0 : int((name.size() + 1) * 2));
        out.U8(type);
        out.U8(type ? 1 : 0); // black
        out.U32(0xFFFFFFFF);
        out.U32(0xFFFFFFFF);
        out.U32(child);
        out.Zeros(16 + 4 + 8 + 8);
        out.U32(start);
        out.U32(size);
        out.U32(0);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, End, 0);
    entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, quint32(stream.size()));
    entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    entry(QString(), 0, 0xFFFFFFFF, 0, 0);

    for (quint32 v : fat)
        out.U32(v);
    // DIFAT sectors: 127 FAT sector numbers and the next DIFAT sector each.
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 k = 109 + d * 127 + i;
            out.U32(k < fatSectors ? firstFat + k : Free);
        }
        out.U32(d + 1 < difatSectors ? firstDifat + d + 1 : End);
    }
    return out.data;
}

Outcome Write_Xls(const Spreadsheet_Book &book, const QString &path, QString &error)
{
    // Row and column numbers are 16 bits wide in the records: past the
    // format's 65,536 rows and 256 columns they would wrap onto other cells.
    for (const auto &sheet : book.Sheets())
        if (!sheet.Cells.empty() && (sheet.Cells.rbegin()->first.first > 65535 ||
                                     std::any_of(sheet.Cells.begin(), sheet.Cells.end(),
                                                 [](const auto &c) { return c.first.second > 255; }))) {
            error = QStringLiteral("the sheet \"") + sheet.Name +
                    QStringLiteral(
                        "\" is larger than an Excel 97-2003 workbook holds (65,536 rows, 256 columns)");
            return Outcome::Failed;
        }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("can't open file for writing: ") + file.errorString();
        return Outcome::Failed;
    }
    const QByteArray bytes = Compound_File(Xls_Workbook_Stream(book));
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = QStringLiteral("can't write the file: ") + file.errorString();
        return Outcome::Failed;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("can't write the file: ") + file.errorString();
        return Outcome::Failed;
    }
    return Outcome::Done;
}

} // namespace Spreadsheet_Writers
