#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// A statistical category's formula (its Numer or Denom) that has passed the
// check every formula must pass before it reaches SQL: only column names of
// the season table (compared case-blind), unsigned numbers, + - * /,
// parentheses and blanks, forming a complete arithmetic expression. The check
// is the only way to make one, so a routine that takes this type cannot be
// handed a formula nobody checked; formulas come from league files, backups
// and the user's typing, and are checked where they enter (at league load and
// when edited).
class Category_Expression {
public:
    // The empty formula: none given (a counted category's unused Denom).
    Category_Expression() = default;

    // The formula, when it passes the check against the season table's
    // columns; otherwise nothing, with `reason` saying why.
    static std::optional<Category_Expression> Check(const QString &text, const QStringList &columns,
                                                    QString *reason = nullptr);

    bool Is_Empty() const { return text_.isEmpty(); }
    // The checked text, for splicing into SQL; empty for the empty formula.
    const QString &Sql() const { return text_; }

    bool operator==(const Category_Expression &) const = default;

private:
    explicit Category_Expression(QString text);
    QString text_;
};
