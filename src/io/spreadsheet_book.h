#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>
#include <map>
#include <vector>

// A spreadsheet book of one or more sheets built in memory and written in
// either format the exports offer: Excel 97-2003 (".xls", our own BIFF8
// writer) or Office Open XML (".xlsx", libxlsxwriter). The operations are the
// ones the exports use: fonts, formats with a custom number format, text and
// number cells, column widths and row heights.
//
// Save writes the whole file under a temporary name in the target folder and
// renames it only once it is complete, so a failed save never leaves a half
// file and never replaces an existing one.
class Spreadsheet_Book {
public:
    enum class Kind { Xls, Xlsx };
    enum class Align { None, Left, Centre, Right };

    struct Font {
        bool Bold = false;
        double Size = 0; // points; 0 the book's default size
        QString Name;    // empty: the book's default face
    };
    struct Format {
        int Font = -1; // index from Add_Font; -1 the book's default font
        Align Horizontal = Align::None;
        QString Number_Format;      // empty: general
        bool Bottom_Border = false; // a medium line under the cell
    };
    struct Cell {
        bool Is_Text = false;
        QString Text;
        double Number = 0;
        int Format = -1; // index from Add_Format; -1 none
    };
    struct Sheet {
        QString Name;
        std::map<std::pair<int, int>, Cell> Cells; // (row, column), in row order
        std::map<int, double> Column_Widths;       // characters
        std::map<int, double> Row_Heights;         // points
    };

    explicit Spreadsheet_Book(Kind kind) : kind_(kind) {}
    Kind Book_Kind() const { return kind_; }
    // ".xls" or ".xlsx".
    QString Extension() const;

    int Add_Sheet(const QString &name);
    int Add_Font(const Font &font);
    int Add_Format(const Format &format);

    // A cell at a negative row or column is not written, as the library of the
    // original did: the write is dropped.
    void Write_Text(int sheet, int row, int column, const QString &text, int format = -1);
    void Write_Number(int sheet, int row, int column, double value, int format = -1);
    void Set_Column_Width(int sheet, int first, int last, double width);
    void Set_Row_Height(int sheet, int row, double height);

    // Writes the book to `path`: Done, or Failed with Error_Message() set when
    // the file could not be written; nothing is left at `path` then (an
    // existing file stays as it was). Shows nothing.
    Outcome Save(const QString &path);
    const QString &Error_Message() const { return error_; }

    const std::vector<Sheet> &Sheets() const { return sheets_; }
    const std::vector<Font> &Fonts() const { return fonts_; }
    const std::vector<Format> &Formats() const { return formats_; }

private:
    Kind kind_;
    std::vector<Sheet> sheets_;
    std::vector<Font> fonts_;
    std::vector<Format> formats_;
    QString error_;
};

// The two file writers behind Spreadsheet_Book::Save; each writes the whole
// file at `path` (Done) or sets `error` (Failed). Neither shows anything.
namespace Spreadsheet_Writers {
Outcome Write_Xls(const Spreadsheet_Book &book, const QString &path, QString &error);
Outcome Write_Xlsx(const Spreadsheet_Book &book, const QString &path, QString &error);
// The bytes of the BIFF8 workbook stream and of the compound file around it.
QByteArray Xls_Workbook_Stream(const Spreadsheet_Book &book);
QByteArray Compound_File(const QByteArray &workbook);
} // namespace Spreadsheet_Writers
