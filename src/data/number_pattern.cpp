/*
 * Turns a number into text by a spreadsheet-like pattern. The pattern is first cut into sections
 * and one is chosen by the sign of the value; that section is then split into a prefix, the digit
 * picture and a suffix. The digits are rounded, trimmed, padded and grouped to fit the picture,
 * and the sign is settled last, because it depends on what is left after rounding.
 */
#include "data/number_pattern.h"

#include <QtCore/QStringList>
#include <cmath>

namespace Number_Pattern {

namespace {

// "9" is an optional digit place like "#": the league's money formats
// ("-990.00") are written with it.
bool Is_Placeholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('9');
}

} // namespace

QString Format_Number(double value, const QString &pattern)
{
    // NaN and the infinities are written like zero.
    if (!std::isfinite(value))
        value = 0;
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15);

    const QStringList sections = pattern.split(QLatin1Char(';'));
    QString section = sections.at(0);
    bool signInPattern = false;
    // The magnitude goes on with the second section, and signInPattern keeps a minus from being
    // put in front: "0;(0)" turns -5 into "(5)".
    if (value < 0 && sections.size() >= 2) {
        section = sections.at(1);
        value = -value;
        signInPattern = true;
    } else if (value == 0 && sections.size() >= 3) {
        section = sections.at(2);
    }

    // The number's picture runs from the first digit place to the last digit
    // place, grouping comma or point; what stands around it is copied.
    int first = -1;
    int last = -1;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        // Makes the point of ".00" part of the picture; otherwise it would be copied as prefix
        // text.
        const bool leadingPoint =
            c == QLatin1Char('.') && i + 1 < section.size() && Is_Placeholder(section.at(i + 1));
        if (first < 0 && (Is_Placeholder(c) || leadingPoint))
            first = i;
        if (first >= 0 && (Is_Placeholder(c) || c == QLatin1Char(',') || c == QLatin1Char('.')))
            last = i;
    }
    // A section without a digit place is plain text: "0;0;none" writes 0 as "none".
    if (first < 0)
        return section;
    QString prefix = section.left(first);
    QString suffix = section.mid(last + 1);
    const QString body = section.mid(first, last - first + 1);
    if (prefix.contains(QLatin1Char('%')) || suffix.contains(QLatin1Char('%')))
        value *= 100;

    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const int point = int(body.indexOf(QLatin1Char('.')));
    const QString intPicture = point >= 0 ? body.left(point) : body;
    const QString fracPicture = point >= 0 ? body.mid(point + 1) : QString();
    const int minInt = int(intPicture.count(QLatin1Char('0')));
    const int maxFrac = int(fracPicture.count(QLatin1Char('0')) + fracPicture.count(QLatin1Char('#')) +
                            fracPicture.count(QLatin1Char('9')));
    int minFrac = 0;
    // Only the zeros directly after the point force digits. "0.0#" has minFrac 1 and maxFrac 2, so
    // 2.5 is first "2.50" and then trimmed to "2.5".
    for (QChar c : fracPicture) {
        if (c != QLatin1Char('0'))
            break;
        ++minFrac;
    }
    const bool grouping = intPicture.contains(QLatin1Char(','));

    const QString digits = QString::number(magnitude, 'f', maxFrac);
    const int dot = int(digits.indexOf(QLatin1Char('.')));
    QString intDigits = dot >= 0 ? digits.left(dot) : digits;
    QString fracDigits = dot >= 0 ? digits.mid(dot + 1) : QString();
    while (fracDigits.size() > minFrac && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);
    // Without a "0" before the point the lone zero goes: "#.##" writes 0.5 as ".5".
    if (intDigits == QLatin1String("0") && minInt == 0)
        intDigits.clear();
    while (intDigits.size() < minInt)
        intDigits.prepend(QLatin1Char('0'));
    if (grouping) {
        // Works from the right so that earlier positions stay valid; i > 0 avoids a leading comma
        // in "123456".
        for (int i = int(intDigits.size()) - 3; i > 0; i -= 3)
            intDigits.insert(i, QLatin1Char(','));
    }
    QString number = intDigits;
    if (!fracDigits.isEmpty())
        number += QLatin1Char('.') + fracDigits;

    // Looks at the rounded digits, so -0.004 in "0.00" gives "0.00" and not "-0.00".
    bool anyNonZero = false;
    for (QChar c : number)
        anyNonZero = anyNonZero || (c.isDigit() && c != QLatin1Char('0'));
    const bool showMinus = negative && anyNonZero;

    // A "-" or "+" before the number marks where the sign goes.
    const int minusAt = int(prefix.indexOf(QLatin1Char('-')));
    const int plusAt = int(prefix.indexOf(QLatin1Char('+')));
    if (plusAt >= 0) {
        prefix.replace(plusAt, 1, showMinus ? QStringLiteral("-") : QStringLiteral("+"));
        signInPattern = true;
    } else if (minusAt >= 0) {
        // The pattern "-990.00" writes -5.5 as "-5.50" and 5.5 as "5.50".
        if (showMinus)
            prefix[minusAt] = QLatin1Char('-');
        else
            prefix.remove(minusAt, 1);
        signInPattern = true;
    }
    QString result = prefix + number + suffix;
    if (showMinus && !signInPattern)
        result.prepend(QLatin1Char('-'));
    return result;
}

} // namespace Number_Pattern
