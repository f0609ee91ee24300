#include "layout/layout_settings.h"

#include <QtCore/QStringList>

namespace Layout {

void Setting::Refuse(const char *wanted) const
{
    throw Failure(QStringLiteral("%1: \"%2\" is no %3").arg(name_, value_, QString::fromLatin1(wanted)));
}

int64_t Setting::Integer() const
{
    bool ok = false;
    const int64_t v = value_.toLongLong(&ok);
    if (!ok || quoted_)
        Refuse("whole number");
    return v;
}

double Setting::Real() const
{
    bool ok = false;
    const double v = value_.toDouble(&ok);
    if (!ok || quoted_)
        Refuse("number");
    return v;
}

bool Setting::Flag() const
{
    if (!quoted_ && value_ == QLatin1String("true"))
        return true;
    if (!quoted_ && value_ == QLatin1String("false"))
        return false;
    Refuse("flag");
}

Colour Setting::Color() const
{
    bool ok = false;
    const uint v = value_.mid(2).toUInt(&ok, 16);
    if (quoted_ || !value_.startsWith(QLatin1String("&c")) || value_.size() != 8 || !ok)
        Refuse("colour");
    return Colour(v);
}

namespace {

[[noreturn]] void Malformed(const QString &text, qsizetype at)
{
    throw Failure(QStringLiteral("malformed settings at %1: %2").arg(at).arg(text));
}

bool Is_Name_Char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

std::vector<Setting> Parse_Settings(const QString &text)
{
    std::vector<Setting> settings;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i].isSpace())
            ++i;
    };
    while (true) {
        skipBlanks();
        if (i >= n)
            break;
        const qsizetype nameStart = i;
        while (i < n && Is_Name_Char(text[i]))
            ++i;
        const QString name = text.mid(nameStart, i - nameStart);
        if (name.isEmpty())
            Malformed(text, i);
        skipBlanks();
        QString value = QStringLiteral("true");
        bool quoted = false;
        if (i < n && text[i] == QLatin1Char('=')) {
            ++i;
            skipBlanks();
            if (i < n && text[i] == QLatin1Char('"')) {
                quoted = true;
                value.clear();
                ++i;
                while (i < n && text[i] != QLatin1Char('"')) {
                    if (text[i] == QLatin1Char('\\') && i + 1 < n)
                        ++i;
                    value += text[i++];
                }
                if (i >= n)
                    Malformed(text, i);
                ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < n && text[i] != QLatin1Char(';'))
                    ++i;
                value = text.mid(valueStart, i - valueStart).trimmed();
                if (value.isEmpty())
                    Malformed(text, valueStart);
            }
            skipBlanks();
        }
        settings.emplace_back(name, value, quoted);
        if (i >= n)
            break;
        if (text[i] != QLatin1Char(';'))
            Malformed(text, i);
        ++i;
    }
    return settings;
}

QStringList Parse_Events(const QString &text)
{
    QStringList events;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            events << name;
    }
    return events;
}

} // namespace Layout
