/*
 * Copies tables out of an Access file as Classic_Rows, using one libmdb handle that lives as long
 * as the source object. The constructor opens the file, fixes the text formats for dates and
 * flags, and loads the catalog that Tables walks. Scan looks its table up through Tables, binds a
 * text buffer to each column, fetches row by row and turns the cells into typed values with
 * Value_Of. The rows it returns are copies and don't depend on the handle. Failures are thrown as
 * Classic_Error.
 */
#include "io/classic_source.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <mdbtools.h>
#include <vector>

// The classic files read through libmdb (Debian's mdbtools), which opens them
// read-only and hands each column of a row over as text.
namespace Classic_Files {

namespace {

// Picks the conversion by column type. A number or date that can't be parsed is kept as its text
// instead of being dropped, so "42" in a MDB_LONGINT column becomes the integer 42 while "4x"
// stays the text "4x".
QVariant Value_Of(int type, const QByteArray &text)
{
    bool ok = false;
    switch (type) {
    case MDB_BOOL:
        // Relies on the numeric flag format set in the constructor, where false is written as "0".
        return text.trimmed() != "0";
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX: {
        const qint64 number = text.trimmed().toLongLong(&ok);
        return ok ? QVariant(number) : QVariant(QString::fromUtf8(text));
    }
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: {
        const double number = text.trimmed().toDouble(&ok);
        return ok ? QVariant(number) : QVariant(QString::fromUtf8(text));
    }
    case MDB_DATETIME: {
        // This pattern must match the format given to mdb_set_date_fmt; if the two differ, dates
        // come back as plain text.
        const QDateTime when =
            QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return when.isValid() ? QVariant(when) : QVariant(QString::fromLatin1(text));
    }
    default:
        return QString::fromUtf8(text);
    }
}

class Mdb_Source final : public Classic_Source {
public:
    explicit Mdb_Source(const QString &path) : path_(path)
    {
        const QByteArray native = QFile::encodeName(path);
        // The isFile test runs first, so a folder or a missing path never reaches mdb_open.
        if (!QFileInfo(path).isFile() || !(mdb_ = mdb_open(native.constData(), MDB_NOFLAGS)))
            throw Classic_Error(QStringLiteral("The classic file ") + path +
                                QStringLiteral(" cannot be opened."));
        mdb_set_date_fmt(mdb_, "%Y-%m-%d %H:%M:%S");
        mdb_set_boolean_fmt_numbers(mdb_);
        if (!mdb_read_catalog(mdb_, MDB_TABLE)) {
            // The destructor doesn't run for an object whose constructor throws, so the handle has
            // to be closed here.
            mdb_close(mdb_);
            mdb_ = nullptr;
            throw Classic_Error(QStringLiteral("The classic file ") + path +
                                QStringLiteral(" is damaged or no Access database."));
        }
    }
    ~Mdb_Source() override
    {
        if (mdb_)
            mdb_close(mdb_);
    }
    Mdb_Source(const Mdb_Source &) = delete;
    Mdb_Source &operator=(const Mdb_Source &) = delete;

    QStringList Tables() override
    {
        QStringList names;
        for (guint i = 0; i < mdb_->num_catalog; ++i) {
            auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb_->catalog, i));
            if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
                names << QString::fromUtf8(entry->object_name);
        }
        return names;
    }

    Classic_Rows Scan(const QString &table) override
    {
        // Finds the name as the file spells it, so "players" reaches a table stored as "Players".
        // System tables count as absent because Tables leaves them out.
        QString stored;
        for (const QString &name : Tables()) {
            if (name.compare(table, Qt::CaseInsensitive) == 0)
                stored = name;
        }
        if (stored.isEmpty())
            throw Classic_Error(QStringLiteral("The classic file has no table ") + table +
                                QStringLiteral("."));
        QByteArray name = stored.toUtf8();
        MdbTableDef *def = mdb_read_table_by_name(mdb_, name.data(), MDB_TABLE);
        if (!def)
            throw Classic_Error(QStringLiteral("The table ") + table + QStringLiteral(" cannot be read."));
        // Frees the table definition on every way out of Scan, the throws below included.
        struct Release {
            MdbTableDef *def;
            ~Release() { mdb_free_tabledef(def); }
        } release{def};
        if (!mdb_read_columns(def) || mdb_rewind_table(def) != 0)
            throw Classic_Error(QStringLiteral("The table ") + table + QStringLiteral(" cannot be read."));

        const unsigned count = def->num_cols;
        QStringList columns;
        std::vector<int> types;
        // libmdb keeps the raw addresses passed to mdb_bind_column and writes to them on each
        // fetch. Both vectors get their full size here and must not grow or be reassigned once
        // binding starts.
        std::vector<QByteArray> buffers(count);
        std::vector<int> lengths(count, 0);
        for (unsigned i = 0; i < count; ++i) {
            auto *column = static_cast<MdbColumn *>(g_ptr_array_index(def->columns, i));
            columns << QString::fromUtf8(column->name);
            types.push_back(column->col_type);
            buffers[i] = QByteArray(int(mdb_->bind_size) + 1, '\0');
            // libmdb numbers bound columns from 1, so index 0 is bound as column 1.
            mdb_bind_column(def, int(i + 1), buffers[i].data(), &lengths[i]);
        }
        QVector<QVector<QVariant>> rows;
        while (mdb_fetch_row(def)) {
            // A text of length zero takes the same branch as a null and becomes an invalid
            // QVariant.
            QVector<QVariant> row;
            for (unsigned i = 0; i < count; ++i) {
                // A null value leaves nothing bound, except a flag's, which is never null.
                if (lengths[i] == 0 && types[i] != MDB_BOOL)
                    row.push_back(QVariant());
                else
                    row.push_back(Value_Of(types[i], QByteArray(buffers[i].constData(), lengths[i])));
            }
            rows.push_back(row);
        }
        return Classic_Rows(columns, rows);
    }

private:
    QString path_;
    MdbHandle *mdb_ = nullptr;
};

} // namespace

// Never returns null: a failure in the constructor passes through to the caller as Classic_Error.
std::unique_ptr<Classic_Source> Open_Mdb(const QString &path)
{
    return std::make_unique<Mdb_Source>(path);
}

} // namespace Classic_Files
