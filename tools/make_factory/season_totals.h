#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <map>

// The NBA season totals the factory files are made from, one line per player
// and season: the TOT line of a traded player (with the team of his last line),
// otherwise his single line.
namespace Factory {

struct Season_Line {
    int Season = 0;
    QString Player;   // as in the source: "First Last"
    QString Position; // the source's code, e.g. "PG" or "SF-PF"
    QString Team;     // the system's code of the team of his last line of the season
    int Age = 0;
    int G = 0, GS = 0, MP = 0, FGM = 0, FGA = 0, TPM = 0, TPA = 0, FTM = 0, FTA = 0;
    int ORB = 0, DRB = 0, TRB = 0, AST = 0, STL = 0, BLK = 0, TOV = 0, PF = 0, PTS = 0;
};

struct Season_Totals {
    // Season -> player -> line
    std::map<int, std::map<QString, Season_Line>> Lines;
};

// Reads the CSV; false with a message on stderr when it cannot be read.
bool Read_Season_Totals(const QString &csvPath, Season_Totals &totals);

// Each player's NBA identifier in the factory files: the same number for the
// same player (by his name in the source) in every season's player database
// and projections workbook, so that a season's rosters and imports find him
// again after a trade. It is derived from his name alone, within a range
// above the NBA's own player numbers, so that the two never meet; should two names meet on one
// number, the player seen in an earlier season keeps it and the later one
// takes the next free number, so that a season added to the data never
// changes an identifier already shipped.
QHash<QString, qint64> Player_Identifiers(const Season_Totals &totals);

// "Last, First", suffixes such as "Jr." or "III" kept with the last name.
QString Display_Name(const QString &player);

// The system's position list for a source code: "PG-SG" -> "PG SG", "C" -> "CT".
QString Position_List(const QString &sourceCode);

} // namespace Factory
