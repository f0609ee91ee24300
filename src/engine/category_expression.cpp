/*
 * Decides whether a typed formula may be spliced into SQL. Check turns away empty, overlong and
 * comment-like text first and then hands the rest to Formula_Parser, which walks the grammar
 * without building a tree or computing anything. Expression, Term and Unary call each other
 * downwards, with parentheses leading back up to Expression, and all of them advance the shared
 * position at_. A Category_Expression with text in it is made only after the whole text has been
 * accepted.
 */
#include "engine/category_expression.h"

#include "app/utility_functions.h"

namespace {

// Recursive descent over the whitelist grammar:
//   expr   := term (('+' | '-') term)*
//   term   := unary (('*' | '/') unary)*
//   unary  := ('+' | '-') unary | number | column | '(' expr ')'
class Formula_Parser {
public:
    Formula_Parser(const QString &text, const QStringList &columns) : text_(text), columns_(columns) {}

    // Meant for one call per object, as neither the position nor the reason is reset.
    bool Parse(QString *reason)
    {
        bool ok = Expression(0);
        if (ok) {
            Skip_Blanks();
            // A valid beginning is not enough: in "FG 3", with FG a column, the expression ends
            // after FG and the leftover "3" is refused.
            ok = at_ == text_.size() || Fail_Here();
        }
        if (!ok && reason)
            *reason = reason_;
        return ok;
    }

private:
    // Bounds the recursion, and with it the stack, for input made of many parentheses or signs.
    static constexpr int Max_Depth = 32;

    void Skip_Blanks()
    {
        while (at_ < text_.size() && (text_[at_] == QLatin1Char(' ') || text_[at_] == QLatin1Char('\t')))
            ++at_;
    }

    bool Fail(const QString &why)
    {
        // Answers false in every case, so that callers can return its result directly.
        if (reason_.isEmpty())
            reason_ = why;
        return false;
    }

    bool Fail_Here()
    {
        if (at_ >= text_.size())
            return Fail(QStringLiteral("the formula ends too early"));
        return Fail(QStringLiteral("unexpected \"") + text_[at_] + QStringLiteral("\""));
    }

    // Blanks are skipped even when the character does not match, so a failed try may still move
    // the position, though never past anything but blanks.
    bool Accept(QChar c)
    {
        Skip_Blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Expression(int depth)
    {
        if (depth > Max_Depth)
            return Fail(QStringLiteral("the formula is nested too deeply"));
        if (!Term(depth))
            return false;
        // Operators of one level are handled in a loop at the same depth, so a long sum does not
        // use up the nesting limit; only parentheses and signs do.
        while (Accept(QLatin1Char('+')) || Accept(QLatin1Char('-'))) {
            if (!Term(depth))
                return false;
        }
        return true;
    }

    bool Term(int depth)
    {
        if (!Unary(depth))
            return false;
        while (Accept(QLatin1Char('*')) || Accept(QLatin1Char('/'))) {
            if (!Unary(depth))
                return false;
        }
        return true;
    }

    bool Unary(int depth)
    {
        // Needed besides the test in Expression, because a run of signs recurses from Unary to
        // Unary without passing through there.
        if (depth > Max_Depth)
            return Fail(QStringLiteral("the formula is nested too deeply"));
        // Signs may repeat when blanks part them, as in "- -FG"; the unbroken "--" has already
        // been refused by Check.
        if (Accept(QLatin1Char('+')) || Accept(QLatin1Char('-')))
            return Unary(depth + 1);
        if (Accept(QLatin1Char('('))) {
            if (!Expression(depth + 1))
                return false;
            return Accept(QLatin1Char(')')) || Fail(QStringLiteral("a closing parenthesis is missing"));
        }
        Skip_Blanks();
        if (at_ >= text_.size())
            return Fail_Here();
        const QChar c = text_[at_];
        // isDigit also accepts digits of other scripts. Number takes only ASCII ones, so such a
        // character leads there, counts as no digit and is refused.
        if (c.isDigit() || c == QLatin1Char('.'))
            return Number();
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_'))
            return Column();
        return Fail_Here();
    }

    bool Number()
    {
        const qsizetype start = at_;
        int digits = 0;
        while (at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 128) {
            ++at_;
            ++digits;
        }
        if (at_ < text_.size() && text_[at_] == QLatin1Char('.')) {
            ++at_;
            while (at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 128) {
                ++at_;
                ++digits;
            }
        }
        // "12", "12." and ".5" pass, while a lone "." is refused at its own position. Exponents
        // are not read: "1e5" stops after the 1 and Parse refuses the "e".
        if (digits == 0) {
            at_ = start;
            return Fail_Here();
        }
        return true;
    }

    bool Column()
    {
        const qsizetype start = at_;
        while (at_ < text_.size()) {
            const QChar c = text_[at_];
            // Digits are allowed here, though Unary lets no name begin with one.
            const bool ok = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_') ||
                            (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
            if (!ok)
                break;
            ++at_;
        }
        const QString name = text_.mid(start, at_ - start);
        // Function calls fail as well: their name is not in the list, and a column name followed
        // by "(" leaves text that Parse refuses.
        if (!columns_.contains(name, Qt::CaseInsensitive))
            return Fail(QStringLiteral("\"") + Utility_Functions::Quoted_Excerpt(name) +
                        QStringLiteral("\" is not a statistics column"));
        return true;
    }

    const QString &text_;
    const QStringList &columns_;
    qsizetype at_ = 0;
    QString reason_;
};

} // namespace

std::optional<Category_Expression> Category_Expression::Check(const QString &expression,
                                                              const QStringList &columns, QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return std::optional<Category_Expression>();
    };
    // Only the emptiness test ignores line breaks; one inside or around a formula is refused by
    // the parser, which skips just spaces and tabs.
    if (expression.trimmed().isEmpty())
        return refuse(QStringLiteral("the formula is empty"));
    if (expression.size() > 200)
        return refuse(QStringLiteral("the formula is too long"));
    // SQL would read these as the start of a comment, whatever the grammar says.
    if (expression.contains(QLatin1String("--")) || expression.contains(QLatin1String("/*")))
        return refuse(QStringLiteral("\"--\" and \"/*\" are not allowed"));
    if (!Formula_Parser(expression, columns).Parse(reason))
        return std::nullopt;
    // The text is kept exactly as typed, including its blanks and letter case.
    return Category_Expression(expression);
}

Category_Expression::Category_Expression(QString text) : text_(std::move(text)) {}
