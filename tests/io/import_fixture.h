#pragma once

#include "support/loaded_league.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <string>
#include <vector>

// What the import tests share: a loaded league on a small player database of
// named players, workbooks written by libxlsxwriter from rows of values, a
// snapshot of the tables an import writes, and failures injected with
// temporary triggers on the shared connection.
namespace Import_Fixture {

// A cell a workbook row holds: a double is a number cell, a text a text cell,
// an invalid QVariant no cell, and Blank a formatted cell without a value.
extern const QVariant Blank;
using Sheet_Rows = std::vector<QVariantList>;

// Writes an .xlsx workbook of the sheets ("Sheet1", ...), row 0 first.
void Write_Workbook(const QString &path, const std::vector<Sheet_Rows> &sheets);

// A row of the statistics workbook: identifier, name, team, position and the
// 28 statistics, column c (4 to 31) holding `base` * 100 + c for a whole
// number and `base` + c / 100 for a real, so every column is told apart.
QVariantList Stat_Row(double nbaId, const QVariant &name, const QVariant &team, const QString &position,
                      int base);
// The value Stat_Row puts in column c of the season table's columns.
QVariant Stat_Expected(int column, int base);

// The header row of a sheet of `columns` columns.
QVariantList Header(int columns);

// The user's locale writes decimals with a comma while the guard lives (Qt's
// default locale, and the C library's when a comma locale is installed).
class Comma_Locale {
public:
    Comma_Locale();
    ~Comma_Locale();

private:
    std::string previous_;
    QLocale previousQt_;
};

class Import_Test : public Test_Support::Loaded_League {
protected:
    // The players of the database; the default names them "Player i".
    virtual std::vector<Test_Support::Player_Row> Players() const;
    void SetUp() override;

    QString Folder() const { return data.Path(); }
    QString File(const QString &name) const;

    // The rows of a table as texts "col=value|...", in key order: what an
    // import may change, to compare before and after.
    QStringList Snapshot(const QString &table, const QString &key);
    QStringList Snapshot_All();

    // A statement on the shared connection that must succeed.
    void Run(const QString &sql, const QVariantList &params = {});
    QVariant Value(const QString &sql, const QVariantList &params = {});
    // Makes every write that matches `when` (an SQL condition on NEW or OLD)
    // of the table fail with a database error; returns the trigger's name.
    QString Fail_On(const QString &event, const QString &table, const QString &when);
};

} // namespace Import_Fixture
