#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class LeagueClass;

// The type-ahead player lists of the find-player dialogs (draft board, picks
// and rosters screens) and of the add-to-roster dialog: the search text they
// keep, the statements behind them, and the add dialog's salary rule. The
// typed text reaches a statement only as the bound LIKE pattern of
// Like_Prefix; every other part of a statement is the program's own text.
namespace Player_Search {

// ----- The search text: letters, blanks and at most one comma.
// The text after a key (its character code): a letter or a blank is added; a
// comma is added once; Backspace removes the last character. Nothing when the
// key leaves the text as it was.
std::optional<QString> After_Key(const QString &search, int code);
// The heading of the name column: "Player" for an empty text, else the text
// in title case between "[ " and " ]".
QString Name_Heading(const QString &search);

// ----- The name match.
// The LIKE pattern of names that begin with the text: its "%", "_" and "\"
// escaped with "\", then "%". Bound to the "?" of Name_Condition.
QString Like_Prefix(const QString &text);
// " AND PlayerName LIKE ? ESCAPE '\'".
QString Name_Condition();

// ----- The lists.
// One player of a list. Stats hold the statistics list's six figures as text.
struct Found_Player {
    int64_t Index = 0;
    QString Name;
    int64_t NBA_Team = 0; // the current season's team index
    QString Position;
    QStringList Stats;
    double Value = 0.0;
    double Inflated = 0.0;
};

// The draft board's list: the board's pool, statuses and keeper filter.
QString Locate_Draft_Statement();
// Players who hold a place on a team's roster (one row per such place).
QString Locate_Rostered_Statement();

// The add dialog's pool boxes.
struct Add_Pool {
    bool Entire_Database = false;
    bool AAA_Players = false;
};
// The players who may still be put on a roster: of the pool the boxes give,
// of the statuses 0 to 3 (and 4 with either box), on no roster or rostered as
// unfrozen, topper or under arbitration. Layout 0 is the name list, by name;
// 1 the statistics list, by value while nothing is typed, else by name.
QString Add_List_Statement(int64_t layout, const Add_Pool &pool, bool searchEmpty);
// The statistics list's six figures: heading, season column, and decimals
// (-1 the stored value, 1 rounded to one place by the query, 3 a ratio
// written ".000").
struct Stat_Column {
    const char *Heading;
    const char *Column;
    int Decimals;
};
const std::vector<Stat_Column> &Stat_Columns();

// Runs a list statement with the search text bound. Nothing when the
// database refused it; shows no message.
std::optional<std::vector<Found_Player>> Run(const QString &statement, const QString &search);

// ----- Results.
// The cheat-sheet column of the position group of a position text: 5 PG, 10
// SG, 15 SF, 20 PF, 25 CT; 0 when the position has no group.
int64_t Position_Column(const QString &position);

// The salary the add dialog accepts from its salary field, by draft type:
// auction and fixed salary game the typed amount (nothing while the field is
// empty); the pick drafts the even share of the budget over every team's
// active spots, to the cent (0 when the league has no teams or spots);
// nothing for any other draft type.
std::optional<float> Accepted_Salary(const LeagueClass &league, const QString &text);
// Whether the opener of the add dialog puts the chosen player on a team.
bool Add_Accepted(const LeagueClass &league);

// Where the add dialog opens within a screen's usable area: at its place of
// last closing when that edge lies strictly inside the area's start and not
// past its end (each edge tested alone), else centred across and at 30 % of
// the free height down.
QPoint Add_Dialog_Place(const QRect &available, int64_t savedLeft, int64_t savedTop, QSize size);

} // namespace Player_Search
