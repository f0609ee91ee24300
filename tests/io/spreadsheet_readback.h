#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <vector>

// What a reader of an .xls file's records sees of its formatting, which the
// import's reader (freexl) does not tell: each cell's font, alignment, number
// format and border, the column widths and the row heights.
namespace Readback {

struct Xls_Format {
    QString Number_Format; // empty for general
    int Align = 0;         // 0 general, 1 left, 2 centre, 3 right
    bool Bold = false;
    double Size = 0;
    QString Font;
    bool Bottom_Border = false;
};

struct Xls_Sheet {
    QHash<quint64, int> Cell_Xf; // (row << 16 | column) -> XF index
    std::vector<Xls_Format> Xfs;
    QHash<int, int> Column_Width_Units;
    QHash<int, int> Row_Height_Twips;
    Xls_Format Format_Of(int row, int column) const;
};

// The first sheet of a BIFF8 workbook stream.
Xls_Sheet Read_Xls_Stream(const QByteArray &stream);
// The "Workbook" stream of a compound file.
QByteArray Workbook_Stream_Of(const QString &path);

} // namespace Readback
