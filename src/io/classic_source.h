#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <cstdint>
#include <memory>
#include <stdexcept>

// The files of the program's classic version (Access databases), read-only.
// A source offers its tables' rows; the few queries the classic import runs
// (every row, a greater-than filter, an ordering, a count, a find by number)
// work on those rows, so any reader of the files, or a fake of one, serves.
namespace Classic_Files {

// A failure to open or read a classic file, or a read past the rows or of a
// column that is not there; its text is the message shown.
struct Classic_Error : std::runtime_error {
    explicit Classic_Error(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

// Rows of a table or of a query's answer, walked with a cursor. Values are
// integers, reals, texts, flags or date-times; a null value is invalid.
class Classic_Rows {
public:
    Classic_Rows() = default;
    Classic_Rows(QStringList columns, QVector<QVector<QVariant>> rows);

    const QStringList &Columns() const { return columns_; }
    int Row_Count() const { return int(rows_.size()); }
    bool Eof() const { return pos_ >= rows_.size(); }
    void Move_Next() { ++pos_; }

    // The column's value in the current row (name compared case-blind);
    // Classic_Error without a current row or without the column.
    QVariant Field(const QString &column) const;
    // As a whole number (a real's fraction dropped, a flag 1 or 0) or a real;
    // null reads as 0. Classic_Error for text that is no number.
    int64_t Int(const QString &column) const;
    double Real(const QString &column) const;
    // As text; null reads as the empty text.
    QString Text(const QString &column) const;

    // "WHERE column > value"
    Classic_Rows Where_Greater(const QString &column, int64_t value) const;
    // "ORDER BY column ASC", equal values kept in their order.
    Classic_Rows Ordered_By(const QString &column) const;
    // "SELECT Count(*) WHERE first = a AND second = b"
    int64_t Count_Where(const QString &first, int64_t a, const QString &second, int64_t b) const;
    // Moves to the first row, from the top, whose column equals the number;
    // false, and at the end, when none does.
    bool Find(const QString &column, int64_t value);

private:
    int Column_Index(const QString &column) const; // Classic_Error when absent

    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    qsizetype pos_ = 0;
};

class Classic_Source {
public:
    virtual ~Classic_Source() = default;
    // The user tables of the file.
    virtual QStringList Tables() = 0;
    // Every row of a table in the file's order ("SELECT * FROM table");
    // Classic_Error when the table is not there or cannot be read.
    virtual Classic_Rows Scan(const QString &table) = 0;
};

// Opens a classic file read-only with libmdb; Classic_Error when it is no
// Access database that can be read.
std::unique_ptr<Classic_Source> Open_Mdb(const QString &path);

} // namespace Classic_Files
