#pragma once

#include "io/zip_reader.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <vector>

// A spreadsheet workbook read whole into memory, in either format the imports
// accept: Excel 97-2003 (".xls", read with freexl) or Office Open XML
// (".xlsx", read with minizip and QXmlStreamReader). The shape follows what the
// import routines ask of a spreadsheet library: the sheets in order, each with
// its used range and typed cells.
//
// Workbooks come from outside and are treated as hostile: an XML part with a
// document type declaration is refused, nothing unpacks beyond the limits
// (an ".xls" file counts as one part), only cells that hold a value are kept,
// and a workbook beyond the bounds below is refused. An ".xls" file is read in
// a child process. Every refusal leaves a clear message in Error_Message() and
// yields no sheet.
// The largest workbook read: its sheets, and its cells that hold a value over
// all sheets.
struct Workbook_Bounds {
    int Sheets = 64;
    int64_t Rows = 250000;   // rows a sheet declares or fills
    int Columns = 1024;      // a value beyond this column refuses the workbook
    int64_t Cells = 4000000; // declared in a sheet, or holding a value over all sheets
};

class Workbook {
public:
    // The rows and columns of a sheet: the format's own limits.
    static constexpr int Max_Rows = 1048576;
    static constexpr int Max_Cols = 16384;
    using Bounds = Workbook_Bounds;

    enum class Format { Unknown, Binary, Xml };
    enum class Cell_Type { Empty, Number, Text, Boolean, Blank, Error };

    struct Cell {
        Cell_Type Type = Cell_Type::Empty;
        double Number = 0.0; // Number; 1 or 0 for Boolean
        QString Text;        // Text
    };

    class Sheet {
    public:
        explicit Sheet(const QString &name = QString()) : name_(name) {}
        const QString &Name() const { return name_; }
        // The used range: rows and columns are counted from 0, and Last_Row and
        // Last_Col are one past the last row and column that hold a value
        // (number, text, boolean or error; a formatted empty cell does not
        // count). A sheet without values has all four at 0.
        int First_Row() const { return firstRow_; }
        int Last_Row() const { return lastRow_; }
        int First_Col() const { return firstCol_; }
        int Last_Col() const { return lastCol_; }
        bool Is_Empty() const { return lastRow_ == 0; }

        Cell_Type Type(int row, int col) const;
        double Read_Number(int row, int col) const;  // 0 unless a number or boolean
        QString Read_String(int row, int col) const; // empty unless text
        // The cell as the imports take it: a text cell's text exactly as stored,
        // a number in decimal with a point and no exponent ("12", "0.375"), a
        // boolean as "1" or "0"; empty, blank and error cells give empty text.
        QString Text(int row, int col) const;
        // Text of every column from `first` to before `last` of one row, put
        // at the same places in `cells` (which holds at least `last` entries);
        // the places of columns without a value are left as they are.
        void Row_Text(int row, int first, int last, QStringList &cells) const;

        // The rows that hold a value, in order.
        std::vector<int> Rows() const;

        // Used by the readers that fill the sheet; an empty or blank cell is
        // not kept.
        void Put(int row, int col, const Cell &cell);

    private:
        static quint64 Key(int row, int col) { return (quint64(quint32(row)) << 16) | quint16(col); }
        // The cell at the key, or null. The cells are kept in one array in
        // key order (readers give them nearly so), sorted on the first look.
        const Cell *Find(int row, int col) const;
        static QString Text_Of(const Cell &cell);
        void Sort() const;
        struct Entry {
            quint64 Key;
            Cell Value;
        };
        QString name_;
        mutable std::vector<Entry> cells_;
        mutable bool sorted_ = true;
        int firstRow_ = 0, lastRow_ = 0, firstCol_ = 0, lastCol_ = 0;
    };

    // The format the file name's ending asks for: ".xls" is tested first, then
    // ".xlsx", letters compared without regard to case.
    static Format Format_Of(const QString &path);
    // A number as Sheet::Text writes it.
    static QString Number_Text(double value);

    // Reads the whole workbook. False with Error_Message() set: "Unknown file
    // extension!" for a name that ends neither way, else a sentence naming the
    // file and what is wrong with it.
    bool Load(const QString &path, const Unpack_Limits &limits = {}, const Bounds &bounds = {});
    const QString &Error_Message() const { return error_; }
    const std::vector<Sheet> &Sheets() const { return sheets_; }

private:
    std::vector<Sheet> sheets_;
    QString error_;
};

// The two readers behind Workbook::Load; each fills `sheets` or sets `error`.
namespace Workbook_Readers {
bool Load_Xls(const QString &path, const Unpack_Limits &limits, const Workbook::Bounds &bounds,
              std::vector<Workbook::Sheet> &sheets, QString &error);
bool Load_Xlsx(const QString &path, const Unpack_Limits &limits, const Workbook::Bounds &bounds,
               std::vector<Workbook::Sheet> &sheets, QString &error);
// The program that reads ".xls" files; empty: quellix-xls-reader beside the
// program. Tests put a stand-in here.
extern QString Xls_Reader_Program;
} // namespace Workbook_Readers
