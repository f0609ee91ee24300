// The Excel 97-2003 reader behind Workbook::Load (freexl).
#include "io/workbook.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <freexl.h>
#include <memory>

namespace Workbook_Readers {

namespace {

struct Xls_Closer {
    void operator()(const void *handle) const { freexl_close(handle); }
};

Workbook::Cell Cell_Of(const FreeXL_CellValue &value)
{
    Workbook::Cell cell;
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.Type = Workbook::Cell_Type::Number;
        cell.Number = value.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        cell.Type = Workbook::Cell_Type::Number;
        cell.Number = value.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // freexl gives dates and times as ISO text ("2021-05-16").
        cell.Type = Workbook::Cell_Type::Text;
        cell.Text = QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
        break;
    default:
        break;
    }
    return cell;
}

} // namespace

bool Load_Xls(const QString &path, const Unpack_Limits &limits, std::vector<Workbook::Sheet> &sheets,
              QString &error)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.size() > limits.Entry_Bytes) {
        error =
            QStringLiteral("The workbook \"%1\" was refused: it is larger than %2.").arg(name, limits.Text());
        return false;
    }
    const void *raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &raw);
    std::unique_ptr<const void, Xls_Closer> handle(raw);
    if (opened != FREEXL_OK || !raw) {
        error = QStringLiteral("The workbook \"%1\" could not be read: it is not an Excel 97-2003 workbook, "
                               "or it is damaged.")
                    .arg(name);
        return false;
    }
    unsigned int protection = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
        protection == FREEXL_BIFF_OBFUSCATED) {
        error =
            QStringLiteral("The workbook \"%1\" is protected by a password and cannot be read.").arg(name);
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        error = QStringLiteral("The workbook \"%1\" could not be read: it is damaged.").arg(name);
        return false;
    }
    for (unsigned short s = 0; s < count; ++s) {
        const char *sheetName = nullptr;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_get_worksheet_name(raw, s, &sheetName) != FREEXL_OK ||
            freexl_select_active_worksheet(raw, s) != FREEXL_OK ||
            freexl_worksheet_dimensions(raw, &rows, &cols) != FREEXL_OK) {
            error = QStringLiteral("The workbook \"%1\" could not be read: its sheet %2 is damaged.")
                        .arg(name)
                        .arg(s + 1);
            return false;
        }
        Workbook::Sheet sheet(QString::fromUtf8(sheetName ? sheetName : ""));
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value{};
                if (freexl_get_cell_value(raw, r, c, &value) != FREEXL_OK)
                    continue;
                const Workbook::Cell cell = Cell_Of(value);
                if (cell.Type != Workbook::Cell_Type::Empty)
                    sheet.Put(int(r), int(c), cell);
            }
        }
        sheets.push_back(std::move(sheet));
    }
    return true;
}

} // namespace Workbook_Readers
