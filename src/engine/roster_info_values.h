#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class LeagueClass;
class ValueParamClass;
namespace Db {
class Database;
}

// What the roster information window shows of one player, read without any
// widget: his name strip and texts, and his value details of the last four
// seasons (the categories in use and his value pair). Numbers come with the
// pattern they are shown in; the window writes them.
namespace Roster_Info_Values {

// The player's row of Players: the strip's text (name, NBA team code and
// positions, three blanks apart), his status and his three texts.
struct Player_Card {
    QString Strip;
    int64_t Status = 0;
    QString Status_Text;
    QString Notes;
    QString News;
    QString Expert;
};
// Nothing for index 0, a failed query or a player without a row; an NBA team
// or status code outside the reference tables is a failure (an exception).
std::optional<Player_Card> Read_Player_Card(Db::Database &db, int64_t player, int64_t season);

// A number and the pattern it is shown in.
struct Figure {
    double Value = 0;
    QString Pattern;
};

// One season's row. Empty (no figures) when the season's statement failed or
// found no row: nothing is made up for it. A category that is neither counted
// nor a ratio has no figure.
struct Season_Row {
    bool Filled = false;
    int64_t Age = 0;
    std::vector<std::optional<Figure>> Categories; // 1..N as 0..N-1
    Figure First;
    Figure Second;
};

struct Value_Details {
    QStringList Headings;            // "age", the categories' names, the value pair's two
    std::vector<Season_Row> Seasons; // Current_Year - 3 .. Current_Year
};

// The select list's category part: for category k a counted category's
// numerator "AS BCAT<k>", a ratio's numerator and denominator "AS
// BCAT_Numer<k>" and "AS BCAT_Denom<k>"; only formulas that passed the
// category check reach it.
QString Category_Columns(const ValueParamClass &bcat, int64_t categories);
// The statement of one season's row.
QString Season_Statement(const QString &categoryColumns, int64_t player, int64_t season);

// The four seasons ending with `currentSeason`.
Value_Details Read_Value_Details(const LeagueClass &league, const ValueParamClass &bcat, Db::Database &db,
                                 int64_t player, int64_t currentSeason);

// A ratio category's shown value: the quotient (times 100 for the three
// shooting percentages), 0 when the denominator is 0 or less.
double Ratio_Value(int64_t catIndex, double numerator, double denominator);

} // namespace Roster_Info_Values
