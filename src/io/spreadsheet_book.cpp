/*
 * Holds a whole spreadsheet in memory and turns it into a file on request. The Add_ methods append
 * to lists and return the new position, which callers pass back as the sheet, font or format
 * argument of later calls. The write methods fill maps on the addressed sheet, and nothing reaches
 * the disk until Save hands the complete book to the writer for its kind.
 */
#include "io/spreadsheet_book.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <cstdio>

QString Spreadsheet_Book::Extension() const
{
    return kind_ == Kind::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls");
}

int Spreadsheet_Book::Add_Sheet(const QString &name)
{
    sheets_.push_back(Sheet{name, {}, {}, {}});
    return int(sheets_.size()) - 1;
}

int Spreadsheet_Book::Add_Font(const Font &font)
{
    fonts_.push_back(font);
    return int(fonts_.size()) - 1;
}

int Spreadsheet_Book::Add_Format(const Format &format)
{
    formats_.push_back(format);
    return int(formats_.size()) - 1;
}

void Spreadsheet_Book::Write_Text(int sheet, int row, int column, const QString &text, int format)
{
    if (row < 0 || column < 0)
        return;
    // An index outside the sheet list makes at throw, while the map creates a missing cell. A
    // second write to the same place replaces the whole cell, its format included.
    Cell &cell = sheets_.at(size_t(sheet)).Cells[{row, column}];
    cell = Cell{true, text, 0, format};
}

void Spreadsheet_Book::Write_Number(int sheet, int row, int column, double value, int format)
{
    if (row < 0 || column < 0)
        return;
    Cell &cell = sheets_.at(size_t(sheet)).Cells[{row, column}];
    cell = Cell{false, QString(), value, format};
}

void Spreadsheet_Book::Set_Column_Width(int sheet, int first, int last, double width)
{
    // Both ends are included: first 1 and last 2 set two columns, and first above last sets none.
    for (int c = first; c <= last; ++c)
        sheets_.at(size_t(sheet)).Column_Widths[c] = width;
}

void Spreadsheet_Book::Set_Row_Height(int sheet, int row, double height)
{
    if (row >= 0)
        sheets_.at(size_t(sheet)).Row_Heights[row] = height;
}

Outcome Spreadsheet_Book::Save(const QString &path)
{
    error_.clear();
    const QFileInfo target(path);
    // The temporary file lies beside the target, so the rename stays on one
    // file system and replaces an existing file in one step.
    QTemporaryFile temp(QDir(target.absolutePath())
                            .filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temp.open()) {
        error_ = QStringLiteral("can't open file for writing: ") + temp.errorString();
        return Outcome::Failed;
    }
    const QString tempPath = temp.fileName();
    // Closing releases the handle but keeps the file for the writer. The object still deletes it
    // when destroyed, so the failing returns below leave no temporary file behind.
    temp.close();
    const Outcome written = kind_ == Kind::Xlsx ? Spreadsheet_Writers::Write_Xlsx(*this, tempPath, error_)
                                                : Spreadsheet_Writers::Write_Xls(*this, tempPath, error_);
    if (!Succeeded(written))
        return Outcome::Failed;
    // A temporary file is private to its owner; the book takes the permissions
    // of the file it replaces, or those of an ordinary new file.
    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(target.absoluteFilePath())
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                              QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(tempPath, permissions);
    if (std::rename(QFile::encodeName(tempPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        error_ = QStringLiteral("can't rename the written file to ") + target.fileName();
        return Outcome::Failed;
    }
    // The file has moved to its final name, so the destructor has nothing left to remove.
    temp.setAutoRemove(false);
    return Outcome::Done;
}
