/*
 * Reads the season statistics from a CSV file into a map by season and player, and derives from it
 * the identifiers, display names and position lists for the factory files. Reading checks the
 * header first, then cuts each line into fields, translates the team code and merges the several
 * lines of a traded player into one. Any bad line ends the reading with a message, and lines taken
 * before it stay in the totals. The identifiers depend on the order of the map, so they are the
 * same for the same data.
 */
#include "season_totals.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <cstdio>

namespace Factory {

namespace {

// Splits one CSV line; fields may be quoted with doubled quotes inside.
QStringList Split_Csv(const QString &line)
{
    QStringList fields;
    QString field;
    // While this is set, commas belong to the field. A quote left open therefore takes in the rest
    // of the line.
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one, and the second is skipped so
                // that it does not end the field: "a ""b"" c" gives a "b" c.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here. A line ending in a comma thus yields
    // an empty last field.
    fields << field;
    return fields;
}

// The statistics site's team codes and the system's code of each team. The
// system's team dictionary knows only its own codes and their common aliases,
// so every code is translated here and the shipped files hold system codes.
const QHash<QString, QString> &System_Team_Codes()
{
    static const QHash<QString, QString> codes = {
        {"ATL", "ATL"}, {"BOS", "BOS"}, {"BRK", "BKN"}, {"CHI", "CHI"}, {"CHO", "CHA"}, {"CLE", "CLE"},
        {"DAL", "DAL"}, {"DEN", "DEN"}, {"DET", "DET"}, {"GSW", "GSW"}, {"HOU", "HOU"}, {"IND", "IND"},
        {"LAC", "LAC"}, {"LAL", "LAL"}, {"MEM", "MEM"}, {"MIA", "MIA"}, {"MIL", "MLW"}, {"MIN", "MIN"},
        {"NOP", "NOR"}, {"NYK", "NYK"}, {"OKC", "OKL"}, {"ORL", "ORL"}, {"PHI", "PHI"}, {"PHO", "PHO"},
        {"POR", "POR"}, {"SAC", "SAC"}, {"SAS", "SAS"}, {"TOR", "TOR"}, {"UTA", "UTH"}, {"WAS", "WAS"},
    };
    return codes;
}

} // namespace

bool Read_Season_Totals(const QString &csvPath, Season_Totals &totals)
{
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(csvPath));
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList header = Split_Csv(in.readLine());
    // Fields are found by their column name, so the columns may stand in any order and extra ones
    // do no harm.
    QHash<QString, int> col;
    for (int i = 0; i < header.size(); ++i)
        col.insert(header[i].trimmed(), i);
    // Checked once here, because looking up a missing name in col would give 0 and quietly read
    // the first column.
    for (const char *needed :
         {"season", "player", "pos", "age", "team", "g",   "gs",  "mp",  "fgm", "fga", "tpm", "tpa",
          "ftm",    "fta",    "orb", "drb", "trb",  "ast", "stl", "blk", "tov", "pf",  "pts"}) {
        if (!col.contains(QString::fromLatin1(needed))) {
            std::fprintf(stderr, "%s lacks the column %s\n", qPrintable(csvPath), needed);
            return false;
        }
    }
    int lineNo = 1;
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        ++lineNo;
        if (raw.trimmed().isEmpty())
            continue;
        const QStringList f = Split_Csv(raw);
        // Every index in col is below the header's size, so this check keeps the field accesses
        // below in range.
        if (f.size() < header.size()) {
            std::fprintf(stderr, "%s:%d: too few fields\n", qPrintable(csvPath), lineNo);
            return false;
        }
        // Empty or non-numeric text counts as 0, without a message.
        auto num = [&](const char *name) { return f[col.value(QString::fromLatin1(name))].toInt(); };
        Season_Line line;
        line.Season = num("season");
        line.Player = f[col.value(QStringLiteral("player"))];
        line.Position = f[col.value(QStringLiteral("pos"))];
        line.Team = f[col.value(QStringLiteral("team"))].trimmed();
        // TOT marks the sum over several teams and has no system code, so it is kept as it is
        // until a team line replaces it.
        if (line.Team != QLatin1String("TOT")) {
            const QString code = System_Team_Codes().value(line.Team);
            if (code.isEmpty()) {
                std::fprintf(stderr, "%s:%d: unknown team code %s\n", qPrintable(csvPath), lineNo,
                             qPrintable(line.Team));
                return false;
            }
            line.Team = code;
        }
        line.Age = num("age");
        line.G = num("g");
        line.GS = num("gs");
        line.MP = num("mp");
        line.FGM = num("fgm");
        line.FGA = num("fga");
        line.TPM = num("tpm");
        line.TPA = num("tpa");
        line.FTM = num("ftm");
        line.FTA = num("fta");
        line.ORB = num("orb");
        line.DRB = num("drb");
        line.TRB = num("trb");
        line.AST = num("ast");
        line.STL = num("stl");
        line.BLK = num("blk");
        line.TOV = num("tov");
        line.PF = num("pf");
        line.PTS = num("pts");

        // Lines TOT, NYK, BRK of one player end as the TOT numbers with team BKN: the first is
        // stored whole, the others change only the team. Without a TOT line the first line's
        // numbers stay.
        auto &season = totals.Lines[line.Season];
        auto it = season.find(line.Player);
        if (it == season.end()) {
            season.emplace(line.Player, line);
        } else if (line.Team == QLatin1String("TOT")) {
            // A TOT line comes first in the source; should it not, it still wins.
            const QString lastTeam = it->second.Team;
            // The assignment overwrites the team as well, hence the copy taken before it and put
            // back after it.
            it->second = line;
            it->second.Team = lastTeam;
        } else {
            // A later team line of a traded player: his team is the last one.
            it->second.Team = line.Team;
        }
    }
    return true;
}

QHash<QString, qint64> Player_Identifiers(const Season_Totals &totals)
{
    // Identifiers run from 5,000,000 to 9,999,999. Changing either constant changes the numbers of
    // the players.
    constexpr quint64 First = 5'000'000;
    constexpr quint64 Span = 5'000'000;
    QHash<QString, qint64> ids;
    QSet<qint64> taken;
    // Seasons in order, players by name within a season: a newcomer comes
    // after every player of the seasons before.
    for (const auto &[season, lines] : totals.Lines) {
        for (const auto &[player, line] : lines) {
            if (ids.contains(player))
                continue;
            // FNV-1a over the name as the source spells it.
            quint64 hash = 14695981039346656037ULL;
            // The cast to quint8 keeps bytes above 127 from being sign-extended where char is
            // signed, which would alter the hash of accented names. The product wraps at 64 bits,
            // as FNV-1a expects.
            for (const char byte : player.toUtf8()) {
                hash ^= quint8(byte);
                hash *= 1099511628211ULL;
            }
            quint64 slot = hash % Span;
            // On a collision the next slot is tried, going from 4,999,999 back to 0. This ends as
            // long as there are fewer than five million names.
            while (taken.contains(qint64(First + slot)))
                slot = (slot + 1) % Span;
            ids.insert(player, qint64(First + slot));
            taken.insert(qint64(First + slot));
        }
    }
    return ids;
}

QString Display_Name(const QString &player)
{
    // Last names of several words, which the rule below would cut wrongly: the first would become
    // "Moute, Luc Mbah a". The match is on the exact spelling in the source.
    static const QHash<QString, QString> exceptions = {
        {QStringLiteral("Luc Mbah a Moute"), QStringLiteral("Mbah a Moute, Luc")},
        {QStringLiteral("Metta World Peace"), QStringLiteral("World Peace, Metta")},
    };
    if (const auto it = exceptions.constFind(player); it != exceptions.constEnd())
        return *it;
    QStringList parts = player.simplified().split(QLatin1Char(' '));
    // A single name has no first part, so it is returned without a comma.
    if (parts.size() < 2)
        return player.simplified();
    static const QStringList suffixes = {QStringLiteral("Jr."), QStringLiteral("Sr."), QStringLiteral("II"),
                                         QStringLiteral("III"), QStringLiteral("IV"),  QStringLiteral("V")};
    int lastStart = parts.size() - 1;
    // "John Smith Jr." becomes "Smith Jr., John". With only two words the suffix has to serve as
    // the last name, or nothing would be left for the first.
    if (suffixes.contains(parts.last()) && parts.size() >= 3)
        lastStart = parts.size() - 2;
    const QString last = parts.mid(lastStart).join(QLatin1Char(' '));
    const QString first = parts.mid(0, lastStart).join(QLatin1Char(' '));
    return last + QStringLiteral(", ") + first;
}

QString Position_List(const QString &sourceCode)
{
    QStringList codes;
    for (QString code : sourceCode.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        code = code.trimmed().toUpper();
        if (code == QLatin1String("C"))
            code = QStringLiteral("CT");
        if (code == QLatin1String("G"))
            code = QStringLiteral("SG");
        if (code == QLatin1String("F"))
            code = QStringLiteral("SF");
        // Different codes can map to the same position, so "G-SG" gives "SG" just once. The
        // source's order is kept: "G-F" gives "SG SF".
        if (!codes.contains(code))
            codes << code;
    }
    return codes.join(QLatin1Char(' '));
}

} // namespace Factory
