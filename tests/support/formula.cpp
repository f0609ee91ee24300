/*
 * Turns formula text into a checked expression for tests, with the names in the season table's
 * column list as the allowed columns.
 */
#include "support/formula.h"

#include "data/player_database.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace Test_Support {

namespace {

QStringList Season_Column_Names()
{
    QStringList names;
    // An entry's first word is its name, so "PTS INTEGER" would give "PTS"; the type after it is
    // dropped.
    for (const QString &column : QString::fromLatin1(Player_Database::Season_Columns).split(QLatin1Char(',')))
        names << column.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

} // namespace

Category_Expression Formula(const QString &text)
{
    if (text.trimmed().isEmpty())
        return Category_Expression();
    static const QStringList columns = Season_Column_Names();
    QString reason;
    const std::optional<Category_Expression> formula = Category_Expression::Check(text, columns, &reason);
    EXPECT_TRUE(formula.has_value()) << text.toStdString() << ": " << reason.toStdString();
    return formula.value_or(Category_Expression());
}

} // namespace Test_Support
