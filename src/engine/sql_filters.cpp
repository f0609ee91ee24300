/*
 * Turns numeric choices and switches into pieces of SQL conditions for player queries. Two
 * functions translate a pool number into a choice that Filter_NBA_Team understands, taking the
 * league's Draft_Show_FA switch into account, and the others return condition text. Nothing here
 * runs a query. The functions keep no state of their own, but their results follow the current
 * league record, g_League_String and Flags_Selected, so a text built earlier does not follow a
 * later change of these.
 */
#include "engine/sql_filters.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "data/league_class.h"

using Engine_Support::League;

namespace {

// Gives plain digits, with a minus sign where needed and no digit grouping, so the result can go
// into SQL unquoted.
QString Decimal(int64_t value)
{
    return QString::number(value);
}

} // namespace

namespace Draft_Module {

// Pool 37 keeps to the teams of g_League_String: 37 takes just those and 39 adds the value 31. Any
// other pool, a single team such as 5 included, widens to teams 1 to 30 (35) or 1 to 31 (41).
int64_t Calculate_Draft_Grid_Pool(int64_t pool)
{
    const auto work = [&]() -> int64_t {
        const LeagueClass &l = League();
        if (pool == 37)
            return l.Draft_Show_FA ? 39 : 37;
        return l.Draft_Show_FA ? 41 : 35;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Calculate_Draft_Grid_Pool"), work, 0);
}

// Adding 100 selects the twin choice in Filter_NBA_Team that also accepts the value 31: 33 gives
// BETWEEN 1 AND 15, while 133 gives the same range OR = 31. Any new pool handled here therefore
// needs both cases there. A single team is returned unchanged whatever the switch says, and an
// unlisted pool such as 35 becomes plain 37.
int64_t Get_League_Filter_Index(int64_t pool)
{
    const LeagueClass &l = League();
    if (pool >= 1 && pool <= 30)
        return pool;
    if (pool == 33 || pool == 34 || pool == 37 || pool == 51)
        return l.Draft_Show_FA ? pool + 100 : pool;
    return 37;
}

// Each group brings its own trailing comma, so groups can be combined freely. With
// Draft_Show_Regular and Draft_Show_DL on, the result is " AND Status IN (0,1,2,3,99)"; with all
// four switches off it is " AND Status IN (99)".
QString Calculate_Draft_Grid_Status()
{
    return Core_Guard::Run(QStringLiteral("Draft_Module.Calculate_Draft_Grid_Status"), [&]() -> QString {
        const LeagueClass &l = League();
        QString list = QStringLiteral("(");
        if (l.Draft_Show_Regular)
            list += QStringLiteral("0,");
        if (l.Draft_Show_DL)
            list += QStringLiteral("1,2,3,");
        if (l.Draft_Show_AAA)
            list += QStringLiteral("4,");
        if (l.Draft_Show_Out_NBA)
            list += QStringLiteral("5,6,7,");
        // The closing 99 keeps the list well formed; no player has that status.
        return QStringLiteral(" AND Status IN ") + list + QStringLiteral("99)");
    });
}

} // namespace Draft_Module

namespace Global_Module {

QString Filter_NBA_Team(int64_t choice, int64_t year)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Filter_NBA_Team"), [&]() -> QString {
        // The year is part of the column name: 2020 reads the column NBA2020, so the queried table
        // must have a column for that year.
        const QString n = QStringLiteral("NBA") + Decimal(year);
        // Inserted unchanged between parentheses, and in choices 39 and 40 followed by ",31", so
        // it has to be a comma-separated list of numbers without parentheses or a trailing comma.
        const QString pool = g_League_String;
        QString f;
        if (choice >= 1 && choice <= 30) {
            f = n + QStringLiteral(" = ") + Decimal(choice) + QStringLiteral(" ");
        } else {
            switch (choice) {
            case 31:
            case 32:
                f = n + QStringLiteral(" = 31");
                break;
            case 33:
                f = n + QStringLiteral(" BETWEEN 1 AND 15");
                break;
            case 34:
                f = n + QStringLiteral(" BETWEEN 16 AND 30");
                break;
            case 35:
            // Same teams as choice 51, but LP = 1 lets a row in whatever its team number is.
            case 36:
                f = n + QStringLiteral(" IN (1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,") +
                    QStringLiteral("16,17,18,19,20,21,22,23,24,25,26,27,28,29,30) OR LP = 1");
                break;
            case 37:
            case 38:
            case 50:
                f = n + QStringLiteral(" IN (") + pool + QStringLiteral(") OR (LP = 1)");
                break;
            case 39:
            case 40:
                f = n + QStringLiteral(" IN (") + pool + QStringLiteral(",31) OR (LP = 1)");
                break;
            case 41:
            case 42:
                f = n + QStringLiteral(" BETWEEN 1 AND 31 OR (LP = 1)");
                break;
            case 51:
                f = n + QStringLiteral(" BETWEEN 1 AND 30");
                break;
            case 52:
                f = n + QStringLiteral(" IN (") + pool + QStringLiteral(")");
                break;
            case 55:
                f = n + QStringLiteral(" BETWEEN 1 and 31");
                break;
            case 133:
                f = n + QStringLiteral(" BETWEEN 1 AND 15 OR ") + n + QStringLiteral(" = 31");
                break;
            case 134:
                f = n + QStringLiteral(" BETWEEN 16 AND 30 OR ") + n + QStringLiteral(" = 31");
                break;
            case 137:
                f = n + QStringLiteral(" IN (") + pool + QStringLiteral(") OR ") + n +
                    QStringLiteral(" = 31 OR (LP = 1)");
                break;
            case 151:
                f = n + QStringLiteral(" BETWEEN 1 AND 31");
                break;
            // Unlisted choices, 0 among them, land here. A row whose team column is NULL fails the
            // comparison and gets in only through LP = 1.
            default:
                f = n + QStringLiteral(" < 99 OR (LP = 1)");
                break;
            }
        }
        // AND binds tighter than OR in SQL, so without these parentheses a caller's further
        // conditions would apply to just one side of the OR in many of the cases above.
        return QStringLiteral("(") + f + QStringLiteral(")");
    });
}

// Matches by substring, so a position text holding both PG and SG is found by choices 1, 2 and 3.
// Choices 2 and 5 are the unions of their neighbours.
QString Filter_Get_Position(int64_t choice)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Filter_Get_Position"), [&]() -> QString {
        switch (choice) {
        case 1:
            return QStringLiteral("position LIKE '%PG%'");
        case 2:
            return QStringLiteral("position LIKE '%PG%' OR position LIKE '%SG%'");
        case 3:
            return QStringLiteral("position LIKE '%SG%'");
        case 4:
            return QStringLiteral("position LIKE '%SF%'");
        case 5:
            return QStringLiteral("position LIKE '%SF%' OR position LIKE '%PF%'");
        case 6:
            return QStringLiteral("position LIKE '%PF%'");
        case 7:
            return QStringLiteral("position LIKE '%CT%'");
        // LIKE '%' accepts any text, even an empty one, but not NULL.
        default:
            return QStringLiteral("position LIKE '%'");
        }
    });
}

QString Filter_Roster_Status(int64_t choice)
{
    const QString in = QStringLiteral(" AND Status IN ");
    switch (choice) {
    case 0:
        return in + QStringLiteral("(0, 1, 2, 3, 4, 5, 6, 7)");
    case 1:
        return in + QStringLiteral("(0, 1, 2, 3)");
    case 2:
        return in + QStringLiteral("(1, 2, 3)");
    case 3:
        return in + QStringLiteral("(4)");
    case 4:
        return in + QStringLiteral("(5, 6, 7)");
    // No condition at all, which differs from choice 0: that one still drops rows whose Status is
    // NULL or outside 0 to 7.
    default:
        return QString();
    }
}

// For choices 1 and 2, a Keeper of 0 or 3 makes a row count as not owned even when Owner is set.
// Choices 3 to 32 look at Owner alone.
QString Filter_Fantasy_Team(int64_t choice)
{
    if (choice == 1)
        return QStringLiteral(" AND (Owner > 0 AND Keeper NOT IN (0,3))");
    if (choice == 2)
        return QStringLiteral(" AND (Owner IS NULL OR Keeper IN (0,3))");
    // The first two entries are taken, so owner numbers are shifted by two: choice 3 means owner 1
    // and choice 32 means owner 30.
    if (choice >= 3 && choice <= 32)
        return QStringLiteral(" AND Owner = ") + Decimal(choice - 2);
    return QString();
}

QString Filter_Keeper_Status(int64_t choice)
{
    switch (choice) {
    case 0:
        // 99 lies above the limit and has to be named to be included.
        return QStringLiteral(" AND (MyKeeper = 99 or MyKeeper < 4)");
    case 1:
        return QStringLiteral(" AND MyKeeper < 5");
    case 2:
        return QStringLiteral(" AND MyKeeper = 99");
    case 3:
        return QStringLiteral(" AND (MyKeeper = 99 or Keeper < 5)");
    case 4:
        return QStringLiteral(" AND MyKeeper in (0,3,8,99)");
    case 5:
        return QStringLiteral(" AND MyKeeper in (1,2,3,4,5,6)");
    default:
        return QString();
    }
}

QString Filter_FGA_Minimum(int64_t minimum)
{
    // Zero means no condition rather than FGA >= 0, which would drop rows whose FGA is NULL.
    if (minimum == 0)
        return QString();
    // A negative minimum goes in parentheses, so that no "--" can form.
    const QString number = minimum > 0 ? Decimal(minimum) : Sql_Text::Number(minimum);
    return QStringLiteral(" AND FGA >= ") + number;
}

// Flags 1 to 10 stand for the letters A to J (64 + 1 is 'A'). With flags 1 and 3 selected and
// anyOf set, the terms are LIKE '%A%' OR LIKE '%C%' OR, and the closing term completes them.
// Flags_Selected is indexed from 1, so it needs at least eleven entries.
QString Get_Flags_Filter(bool anyOf)
{
    QString terms;
    for (int n = 1; n <= 10; ++n) {
        if (!Flags_Selected.at(size_t(n)))
            continue;
        terms += QStringLiteral("MyFlags LIKE ('%") + QChar(char16_t(64 + n)) +
                 (anyOf ? QStringLiteral("%') OR ") : QStringLiteral("%') AND "));
    }
    if (terms.isEmpty())
        return QString();
    // Each term ends with a joining word, so a last operand must follow. 1=1 changes nothing in an
    // AND chain but would let every row through an OR chain; there a test for Z is used, a letter
    // outside A to J.
    return QStringLiteral(" AND (") + terms +
           (anyOf ? QStringLiteral("MyFlags LIKE ('%Z%'))") : QStringLiteral("1=1)"));
}

} // namespace Global_Module
