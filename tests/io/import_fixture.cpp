/*
 * Sets up the league the import tests run on and gives them the means to judge an import
 * afterwards. SetUp writes the players to the database file, loads a league and clears the message
 * log, so that messages seen later come from the test's own calls. A test then writes a workbook
 * or a row, takes a snapshot, runs the import and compares. Stat_Row and Stat_Expected share one
 * formula, so a value read back from the database can be computed again instead of being listed.
 */
#include "import_fixture.h"

#include "io_fixtures.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "data/db/database.h"
#include "data/league_class.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <clocale>
#include <xlsxwriter.h>

namespace Import_Fixture {

const QVariant Blank = QVariant(QStringLiteral("\x01blank"));

void Write_Workbook(const QString &path, const std::vector<Sheet_Rows> &sheets)
{
    QStringList names;
    for (size_t s = 0; s < sheets.size(); ++s)
        names << QStringLiteral("Sheet%1").arg(s + 1);
    const bool written =
        Io_Fixtures::Write_Xlsx(path, names, [&](lxw_workbook *book, lxw_worksheet *sheet, int s) {
            lxw_format *bold = workbook_add_format(book);
            format_set_bold(bold);
            const Sheet_Rows &rows = sheets[size_t(s)];
            for (size_t r = 0; r < rows.size(); ++r) {
                for (int c = 0; c < rows[r].size(); ++c) {
                    const QVariant &v = rows[r][c];
                    if (!v.isValid())
                        continue;
                    // Blank is itself a text, so it is tested before the text branch.
                    // libxlsxwriter ignores a blank cell that has no format, hence the bold one
                    // passed here.
                    if (v == Blank)
                        worksheet_write_blank(sheet, lxw_row_t(r), lxw_col_t(c), bold);
                    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
                        worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), v.toDouble(), nullptr);
                    else
                        worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                               v.toString().toUtf8().constData(), nullptr);
                }
            }
        });
    // ASSERT leaves just this function: the calling test runs on without its workbook.
    ASSERT_TRUE(written) << path.toStdString();
}

QVariantList Stat_Row(double nbaId, const QVariant &name, const QVariant &team, const QString &position,
                      int base)
{
    QVariantList row{nbaId, name, team, position};
    for (int c = 4; c < 32; ++c)
        row << Stat_Expected(c, base);
    return row;
}

QVariant Stat_Expected(int column, int base)
{
    // Indexed by workbook column without a range check, so the column must lie in 0 to 31. With
    // base 6, column 4 is whole and gives 604, while column 6 is real and gives 6.06.
    static const bool real[32] = {false, false, false, false, false, false, true,  false, false, true,  false,
                                  false, true,  false, false, true,  false, true,  false, false, false, true,
                                  false, true,  false, true,  false, true,  false, true,  false, true};
    return real[column] ? QVariant(base + column / 100.0) : QVariant(double(base * 100 + column));
}

QVariantList Header(int columns)
{
    QVariantList row;
    for (int c = 0; c < columns; ++c)
        row << QStringLiteral("Head %1").arg(c);
    return row;
}

// The name is copied because a later setlocale call may overwrite the text it points to.
// previousQt_ is default-constructed, which captures Qt's default locale before the body changes
// it.
Comma_Locale::Comma_Locale() : previous_(std::setlocale(LC_ALL, nullptr))
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        // setlocale returns null and changes nothing for a locale that is not installed, so the
        // first installed one wins; with none, the C library's locale stays as it was.
        if (std::setlocale(LC_ALL, name))
            break;
    }
}

Comma_Locale::~Comma_Locale()
{
    QLocale::setDefault(previousQt_);
    std::setlocale(LC_ALL, previous_.c_str());
}

std::vector<Test_Support::Player_Row> Import_Test::Players() const
{
    return Test_Support::Numbered_Players(6);
}

void Import_Test::SetUp()
{
    Loaded_League::SetUp();
    Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(), Players());
    Load(Make_League(Test_Support::Answers(4)));
    Test_Support::Messages().Clear();
}

QString Import_Test::File(const QString &name) const
{
    return QDir(data.Path()).filePath(name);
}

// Table and key are pasted into the SQL, so they must be plain names. Ordering by the key makes
// two snapshots of unchanged rows equal line by line.
QStringList Import_Test::Snapshot(const QString &table, const QString &key)
{
    Db::Database &db = Shared();
    Db::RecordSet rows =
        db.Query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") + key);
    EXPECT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
    QStringList lines;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < rows.Columns().size(); ++c)
            cells << rows.Columns()[c] + QLatin1Char('=') + rows.Text(c);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

QStringList Import_Test::Snapshot_All()
{
    // With Current_Year 2021 the seasons run from bstats2017 to bstats2021. Rosters is not part of
    // the snapshot.
    QStringList all = Snapshot(QStringLiteral("Players"), QStringLiteral("PlayerIndex"));
    const int64_t year = Global_Module::Current_Year;
    for (int64_t season = year - 4; season <= year; ++season)
        all += Snapshot(QStringLiteral("bstats") + QString::number(season), QStringLiteral("StatIndex"));
    for (const char *table : {"League_Flags", "LP_List", "Trade_Eval"})
        all += Snapshot(QString::fromLatin1(table), QStringLiteral("MyRowID"));
    return all;
}

void Import_Test::Run(const QString &sql, const QVariantList &params)
{
    Db::Database &db = Shared();
    EXPECT_TRUE(db.Execute(sql, params)) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
}

QVariant Import_Test::Value(const QString &sql, const QVariantList &params)
{
    Db::Database &db = Shared();
    Db::RecordSet rows = db.Query(sql, params);
    EXPECT_FALSE(db.Error()) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
    return rows.IsEmpty() ? QVariant() : rows.Value(0);
}

QString Import_Test::Fail_On(const QString &event, const QString &table, const QString &when)
{
    static int count = 0;
    const QString name = QStringLiteral("injected_%1").arg(++count);
    // The counter keeps the names unique within the process. A temporary trigger belongs to this
    // connection and is not stored in the database file; RAISE(ABORT) undoes the failing statement
    // but leaves an open transaction for the caller to roll back.
    Run(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON main.%3 WHEN %4 BEGIN SELECT "
                       "RAISE(ABORT, 'injected failure'); END")
            .arg(name, event, table, when));
    return name;
}

} // namespace Import_Fixture
