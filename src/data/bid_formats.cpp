/*
 * Turns the league's stored option numbers into amounts, format texts and column widths, and reads
 * a few totals and lists from the shared database. Set_Bid_Formats does the main work: it
 * estimates the highest bid, picks digit and decimal patterns from it and the increment, and
 * writes the results into League_Info. Set_Draft_Col_Widths reads a width that Set_Bid_Formats
 * derives, so it has to run after it. Text widths come from the League_Controls port.
 */
#include "data/bid_formats.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/league_controls.h"
#include "data/league_database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"

#include <algorithm>
#include <array>

namespace Setup_Module {

namespace {

// The option number is the index, so reordering these amounts would change the meaning of option
// numbers already stored: option 5 is 0.25.
constexpr std::array<float, Highest_Bid_Option + 1> Bid_Amounts{0.001f, 0.01f, 0.05f, 0.1f, 0.2f, 0.25f,
                                                                0.5f,   1.0f,  2.0f,  3.0f, 5.0f, 10.0f};

int64_t Text_Width(League_Controls::Money_Grid grid, const QString &text)
{
    return Ports::Get<League_Controls>().Money_Text_Width(grid, text);
}

// Highest amount the salary picker offers; a fixed-salary game takes the
// largest salary of the player database instead.
float Highest_Bid(const LeagueClass &league)
{
    if (league.Draft_Type == 4) {
        Db::Database &db = Shared_Connection();
        // MAX over an empty table is NULL, which converts to 0 below and gives the one-digit
        // pattern. A failed query answers 999 instead, which gives three digits.
        const QVariant highest = db.Scalar(QStringLiteral("SELECT MAX(U4) As MyMax FROM Players"));
        if (db.Error())
            return 999.0f;
        return float(highest.toDouble());
    }
    // An increment of 0.5 and a Salary_Window of 26 give 0.5 x 260 - 1 = 129.
    return float(double(league.Bid_Increment) * double(league.Salary_Window * 10) - 1.0);
}

QString Digit_Pattern(double highest)
{
    // The range starts below zero because an increment or window of 0 makes Highest_Bid return -1,
    // which still has to read as one digit.
    if (highest >= -2 && highest <= 9.99999)
        return QStringLiteral("0");
    if (highest >= 10 && highest <= 99.99999)
        return QStringLiteral("90");
    if (highest >= 100 && highest <= 999.99999)
        return QStringLiteral("990");
    if (highest >= 1000 && highest <= 9999.99999)
        return QStringLiteral("9990");
    return QStringLiteral("990");
}

// Of the amounts in Bid_Amounts, 0.001 gets three decimals, 0.01 to 0.5 get two, and 1 and above
// get none. The limit of 0.005 lies between two amounts, so float rounding cannot tip the choice.
QString Decimal_Pattern(float increment)
{
    if (increment < 0.005f)
        return QStringLiteral(".000");
    if (increment < 1.0f)
        return QStringLiteral(".00");
    return QString();
}

} // namespace

float Get_Bid_Minimum(int64_t option)
{
    return option >= 0 && option < int64_t(Bid_Amounts.size()) ? Bid_Amounts[size_t(option)] : 0.0f;
}

int64_t Get_Salary_Factor(int64_t option)
{
    // Options 0 to 4 give 4, 6, 8, 10 and 12; the steps widen after that, so the rest are listed.
    if (option >= 0 && option <= 4)
        return 2 * option + 4;
    switch (option) {
    case 5:
        return 16;
    case 6:
        return 20;
    case 7:
        return 24;
    case 8:
        return 28;
    case 9:
        return 36;
    default:
        return 0;
    }
}

float Get_Bid_Display_Cents(int64_t option)
{
    switch (option) {
    case 1:
        return 0.1f;
    case 2:
        return 0.01f;
    case 3:
        return 0.001f;
    default:
        return 1.0f;
    }
}

// Digits 2 with decimals 2 give "-##0.00", and digits 0 with decimals 0 give "-0". An option
// outside its range leaves its part out.
QString Get_Bid_Display_Format(int64_t digits, int64_t decimals)
{
    QString format;
    if (digits >= 0 && digits <= 4)
        format = QStringLiteral("-") + QString(int(digits), QLatin1Char('#')) + QStringLiteral("0");
    if (decimals >= 1 && decimals <= 3)
        format += QStringLiteral(".") + QString(int(decimals), QLatin1Char('0'));
    return format;
}

// Bid_Display_Format and Bid_Display_Format_Short are read here but not set, so they must be
// current before the call or the widths are measured on old text. For a highest bid of 129 and an
// increment of 0.5 the results are "-990.00", "990.00", the mask "999.99" and "0.00" for
// Bid_Format_XLS.
void Set_Bid_Formats()
{
    Core_Guard::Run(QStringLiteral("Setup_Module.Set_Bid_Formats"), [&] {
        LeagueClass &league = *Global_Module::League_Info;
        const float highest = Highest_Bid(league);
        const QString digits = Digit_Pattern(double(highest));
        const QString decimals = Decimal_Pattern(league.Bid_Increment);
        league.Bid_Format = QStringLiteral("-") + digits + decimals;
        league.Bid_Format_Short = digits + decimals;
        // QString::replace changes the string it is called on, so it works on a copy and
        // Bid_Format_Short keeps its zeros.
        league.Bid_Mask = QString(league.Bid_Format_Short).replace(QLatin1Char('0'), QLatin1Char('9'));
        league.Bid_Format_XLS = QStringLiteral("0") + decimals;
        league.Bid_Display_Cents = Get_Bid_Display_Cents(league.Bid_Display_Cents_Flag);
        league.Bid_Width =
            Text_Width(League_Controls::Money_Grid::Draft_Cheat, league.Bid_Display_Format) + 20;
        league.Bid_Display_Width =
            Text_Width(League_Controls::Money_Grid::Projections, league.Bid_Display_Format) + 20;
        league.Bid_Rank_Col_Width =
            Text_Width(League_Controls::Money_Grid::Draft_Cheat, league.Bid_Display_Format_Short) + 15;
    });
}

QString Draft_Cheat_Column_Widths(int64_t rankColumnWidth)
{
    // Only the first entry varies. The list has 1 + 6 x 5 + 2 x 10 = 51 entries, and a change to
    // the grid's columns has to keep this count in step.
    return QString::number(std::max<int64_t>(rankColumnWidth, 34)) +
           QStringLiteral(",0,0,0,0,*,0,0,0,0,*,0,0,0,0,*,0,0,0,0,*") +
           QStringLiteral(",0,0,0,0,*,0,0,0,0,*,0,0,0,0,0,0,0,0,0,*,0,0,0,0,0,0,0,0,0,*");
}

void Set_Draft_Col_Widths()
{
    Ports::Get<League_Controls>().Show_Draft_Cheat_Column_Widths(
        Draft_Cheat_Column_Widths(Global_Module::League_Info->Bid_Rank_Col_Width));
}

float Get_League_Budget(int64_t teams)
{
    Q_UNUSED(teams);
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Get_League_Budget"),
        [&]() -> float {
            Db::Database &db = Shared_Connection();
            const QVariant total =
                db.Scalar(QStringLiteral("SELECT SUM(Budget) AS Budget_Total FROM Rotis_Teams"));
            if (db.Error())
                return 0.0f;
            // SUM over no rows is NULL, which converts to 0.
            return float(total.toDouble());
        },
        0.0f);
}

QString Build_NBA_String()
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Build_NBA_String"),
        [&]() -> QString {
            Db::Database &db = Shared_Connection();
            Db::RecordSet rows = db.Query(QStringLiteral("SELECT * FROM NBA_Teams ORDER BY NBA_Index ASC"));
            if (db.Error()) {
                Messages::Show(QStringLiteral("Error Reading NBA_Teams Table."));
                return QStringLiteral("99");
            }
            LeagueClass &league = *Global_Module::League_Info;
            // The count restarts only after the table has been read, so a failed read leaves the
            // previous pool size in place.
            league.NBA_Pool_Size = 0;
            QStringList teams;
            // The row's own index names the team, so a missing row cannot shift the others.
            for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
                const int64_t index = rows.Int(QStringLiteral("NBA_Index"));
                if (index < 1 || index > 30 || rows.Int(QStringLiteral("NBA_Use")) != 1)
                    continue;
                teams << QString::number(index);
                ++league.NBA_Pool_Size;
            }
            if (teams.isEmpty()) {
                Messages::Show(QStringLiteral("No NBA Teams Selected for League Pool!!"));
                // 99 lies outside the accepted indexes 1 to 30, so it cannot be mistaken for a
                // listed team; the pool size is 0 by now.
                return QStringLiteral("99");
            }
            return teams.join(QStringLiteral(", "));
        },
        QString());
}

QString Calc_Editor_Col_Widths(int64_t row, int64_t last)
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Calc_Editor_Col_Widths"),
        [&]() -> QString {
            Db::Database &db = Shared_Connection();
            Db::RecordSet rows = db.Query(QStringLiteral("SELECT * FROM ColumnWidths WHERE MyIndex = ") +
                                          Sql_Text::Number(row));
            if (db.Error() || rows.IsEmpty())
                return QString();
            rows.MoveFirst();
            const auto width = [&](int64_t column) {
                return rows.Int(QStringLiteral("Col") + QString::number(column));
            };
            QString text;
            for (int64_t i = 0; i < last; ++i) {
                const int64_t value = width(i);
                text += QString::number(value);
                // Statistics columns from 6 on share the room left by the fixed ones.
                text += (i >= 6 && value != 0 && row != 3) ? QStringLiteral("*,") : QStringLiteral(",");
            }
            // The last column is added outside the loop, so it gets neither an asterisk nor a
            // trailing comma. With last = 7 and each width 40, a row other than 3 ends in
            // "40*,40".
            return text + QString::number(width(last));
        },
        QString());
}

void Copy_Tiers(int64_t kind)
{
    LeagueClass &league = *Global_Module::League_Info;
    for (size_t i = 1; i <= 9; ++i) {
        if (kind == 1)
            league.Tiers[i] = league.Tiers_Cheat[i];
        else if (kind == 9)
            league.Tiers[i] =
                float(double(league.Tiers_Gridded[i]) +
                      double(league.Bid_Minimum) * 0.5 * double(league.Bid_Display_Cents) - 0.0001);
    }
}

} // namespace Setup_Module
