/*
 * Reads the formatting of an .xls file straight from its bytes, for tests to check.
 * Workbook_Stream_Of follows the sector chains of the compound file and returns the workbook
 * stream; Read_Xls_Stream walks that stream's records and gathers fonts, formats and cells, which
 * Format_Of then joins. The walk needs fonts and number formats to stand before the XF records
 * that refer to them.
 */
#include "spreadsheet_readback.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

namespace Readback {

namespace {

quint16 U16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 U32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Bit 0 of the flag byte at `at` tells two bytes per character from one; count is in characters.
QString Unicode(const QByteArray &b, qsizetype at, int count)
{
    const bool wide = b[at] & 1;
    QString text;
    for (int i = 0; i < count; ++i)
        text += wide ? QChar(U16(b, at + 1 + 2 * i)) : QChar(uchar(b[at + 1 + i]));
    return text;
}

} // namespace

Xls_Format Xls_Sheet::Format_Of(int row, int column) const
{
    // A cell without a record gives -1, which as size_t exceeds any index, so at() throws instead
    // of returning a wrong format.
    return Xfs.at(size_t(Cell_Xf.value((quint64(row) << 16) | quint64(column), -1)));
}

Xls_Sheet Read_Xls_Stream(const QByteArray &s)
{
    struct Font {
        bool bold;
        double size;
        QString name;
    };
    std::vector<Font> fonts;
    QHash<int, QString> formats;
    Xls_Sheet sheet;
    // The first BOF opens the workbook's globals, the second the first sheet; later sheets raise
    // the count past 2 and are ignored.
    int bofs = 0;
    for (qsizetype at = 0; at + 4 <= s.size();) {
        const int type = U16(s, at);
        const int size = U16(s, at + 2);
        const QByteArray body = s.mid(at + 4, size);
        at += 4 + size;
        switch (type) {
        case 0x0809:
            ++bofs;
            break;
        case 0x0031:
            // Height is in twentieths of a point, so 200 gives 10; a weight of 700 or more is
            // bold.
            fonts.push_back({U16(body, 6) >= 700, U16(body, 0) / 20.0, Unicode(body, 15, uchar(body[14]))});
            // The filler keeps the vector's index equal to the file's, so index 5 finds the fifth
            // font.
            if (fonts.size() == 4)
                fonts.push_back({}); // BIFF has no font 4
            break;
        case 0x041E:
            formats.insert(U16(body, 0), Unicode(body, 4, U16(body, 2)));
            break;
        case 0x00E0: {
            const Font &f = fonts.at(U16(body, 0));
            Xls_Format x;
            x.Number_Format = formats.value(U16(body, 2));
            x.Align = uchar(body[6]) & 7;
            x.Bold = f.bold;
            x.Size = f.size;
            x.Font = f.name;
            x.Bottom_Border = ((U32(body, 10) >> 12) & 0xF) == 2;
            sheet.Xfs.push_back(x);
            break;
        }
        case 0x007D:
            if (bofs == 2)
                sheet.Column_Width_Units.insert(U16(body, 0), U16(body, 4));
            break;
        case 0x0208:
            if (bofs == 2)
                sheet.Row_Height_Twips.insert(U16(body, 0), U16(body, 6));
            break;
        case 0x0201:
        case 0x00FD:
        case 0x0203:
            if (bofs == 2)
                sheet.Cell_Xf.insert((quint64(U16(body, 0)) << 16) | U16(body, 2), U16(body, 4));
            break;
        default:
            break;
        }
    }
    return sheet;
}

QByteArray Workbook_Stream_Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray f = file.readAll();
    // Sector 0 begins right after the 512-byte header.
    auto sector = [&f](quint32 n) { return f.mid(512 + qsizetype(n) * 512, 512); };
    // The FAT from the header's list (enough for the files of the tests).
    QByteArray fat;
    const quint32 fatSectors = U32(f, 0x2C);
    for (quint32 i = 0; i < fatSectors && i < 109; ++i)
        fat += sector(U32(f, 0x4C + 4 * i));
    auto chain = [&](quint32 start) {
        QByteArray data;
        // Values from 0xFFFFFFFA up are markers, not sectors, and end the chain.
        for (quint32 n = start; n < 0xFFFFFFFA; n = U32(fat, 4 * n))
            data += sector(n);
        return data;
    };
    const QByteArray directory = chain(U32(f, 0x30));
    for (qsizetype e = 0; e + 128 <= directory.size(); e += 128) {
        // The length is in bytes and includes the terminator: "Workbook" has 18, and 18 / 2 - 1 =
        // 8.
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(directory.constData() + e),
                                                U16(directory, e + 64) / 2 - 1);
        if (name == QLatin1String("Workbook"))
            return chain(U32(directory, e + 116)).left(U32(directory, e + 120));
    }
    return {};
}

} // namespace Readback
