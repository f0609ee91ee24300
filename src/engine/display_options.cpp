/*
 * Computes and stores the values behind the display options: text and row sizes, league switches,
 * the separator interval, editor column widths and tier thresholds. The savers write the database
 * first and change the value in memory only once that write has succeeded, so a refused write
 * leaves both as they were. Tier thresholds are proposed by Cheat_Tiers or Gridded_Tiers, kept in
 * order by Ordered_Tier, and reach the Tiers table and the league through Apply_Tiers. A Tier_Set
 * counts from 0, while the Tier columns and the league's own sets are filled from 1.
 */
#include "engine/display_options.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "app/setup_module.h"
#include "data/bid_formats.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/league_setting_writers.h"
#include "engine/sql_filters.h"

#include <QtCore/QRegularExpression>
#include <cmath>

namespace Display_Options {

// The index is not clamped here or in Row_Height, so the caller keeps it in range; the top index 8
// gives 15 points.
int Text_Size(int64_t index)
{
    return int(index) + 7;
}

int Row_Height(int64_t index, bool draftGrid)
{
    return int(index) + (draftGrid ? 10 : 11);
}

bool Save_Screen_Setting(int64_t &field, const QString &key, int64_t value)
{
    if (Setup_Module::Save_Single_Setting_Value(key, value) != Outcome::Done)
        return false;
    field = value;
    return true;
}

bool Save_League_Switch(bool &field, const QString &column, bool on)
{
    if (!Succeeded(Global_Module::Save_League_Setting(column, on)))
        return false;
    field = on;
    return true;
}

namespace {

// The leading decimal number of a text, as the number readers of the palettes
// take it: optional sign, digits, an optional fraction; nothing gives 0.
double Leading_Number(const QString &text)
{
    // The pattern is anchored at the start and built once. Text after the number is ignored, so
    // "12abc" reads 12 and "1,5" reads 1, while a sign or digit behind other characters, as in
    // "x5", reads 0.
    static const QRegularExpression number(QStringLiteral(R"(^\s*([-+]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

} // namespace

int64_t Clamp_Increment_Line(const QString &text)
{
    // The fraction is cut, not rounded: "12.9" gives 12, and text without a number gives 0 and so
    // 4. Clamping while still a double keeps a huge typed number from overflowing the integer
    // conversion.
    const double n = std::trunc(Leading_Number(text));
    return int64_t(std::clamp(n, 4.0, 50.0));
}

Outcome Save_Increment_Line(int64_t lines)
{
    Db::Database &db = Engine_Support::DB();
    // The UPDATE has no WHERE, so each row of Settings takes the value; a statement that runs but
    // changes no row counts as failed too.
    if (!db.Execute(QStringLiteral("UPDATE Settings SET Draft_Increment_Line = ?"), {qint64(lines)}) ||
        db.Changes() < 1) {
        Messages::DB_Error(QStringLiteral("Options_Draft.txtIncrementLine.LostFocus"));
        return Outcome::Failed;
    }
    Engine_Support::League().Draft_Increment_Line = lines;
    return Outcome::Done;
}

Outcome Save_Editor_Col_Width(int64_t column, int64_t width)
{
    // The column number becomes part of a column name, which SQL cannot bind as a parameter, so it
    // is checked before the statement is built.
    if (column < 1 || column > 38)
        return Outcome::Failed;
    Db::Database &db = Engine_Support::DB();
    // A width outside the range is pulled to its end rather than refused: -5 is stored as 0 and
    // 1200 as 999.
    if (!db.Execute(QStringLiteral("UPDATE ColumnWidths SET Col%1 = ? WHERE MyIndex = 1").arg(column),
                    {qint64(std::clamp<int64_t>(width, 0, 999))}) ||
        db.Changes() != 1) {
        Messages::DB_Error(QStringLiteral("Options_Editor.Editor_Col_Grid.CellAction"));
        return Outcome::Failed;
    }
    Global_Module::EditorColStatWidths = Setup_Module::Calc_Editor_Col_Widths(1, 38);
    return Outcome::Done;
}

std::vector<int64_t> Editor_Col_Widths()
{
    Db::RecordSet rs =
        Engine_Support::DB().Query(QStringLiteral("SELECT * FROM ColumnWidths WHERE MyIndex = 1"));
    std::vector<int64_t> widths;
    if (rs.IsEmpty())
        return widths;
    for (int n = 1; n <= 38; ++n)
        widths.push_back(rs.Int(QStringLiteral("Col") + QString::number(n)));
    return widths;
}

float Ordered_Tier(float value, std::optional<float> above, std::optional<float> below)
{
    const float top = above.value_or(100000000.0f);
    const float bottom = below.value_or(-100000000.0f);
    // With 10 above and 5 below, a typed 12 becomes 9.99 and a typed 3 becomes 5.01.
    if (value > top - 0.01f)
        value = top - 0.01f;
    if (value < bottom + 0.01f)
        value = bottom + 0.01f;
    // This overrides both limits, even for a value already between them: with 5 above and 4.5
    // below the result is 4.75 whatever was typed.
    if (top - bottom < 1.0f)
        value = (top + bottom) * 0.5f;
    // What the cell keeps is the value as shown, two decimals.
    return Read_Tier(Format_Tier(value));
}

Tier_Set Cheat_Tiers(float highest)
{
    // The base is 1.3 times the highest value. A highest of 50 gives 65, so the first threshold is
    // 39 and the seventh 1.3.
    const float d = float(double(highest) * 0.8 + double(highest) * 0.5);
    static constexpr double shares[] = {0.6, 0.47, 0.36, 0.28, 0.2, 0.09, 0.02};
    Tier_Set tiers{};
    for (size_t i = 0; i < 7; ++i)
        tiers[i] = float(double(d) * shares[i]);
    // The last threshold lies below zero but no lower than -0.5: a highest of 50 would give -1.95
    // and is held at -0.5, while 10 gives -0.39.
    tiers[7] = std::max(float(double(d) * -0.03), -0.5f);
    return tiers;
}

std::optional<Tier_Set> Gridded_Tiers(std::span<const float> budgets)
{
    // Leaving here also keeps the average below from dividing by zero.
    if (budgets.empty())
        return std::nullopt;
    float sum = 0.0f;
    for (float b : budgets)
        sum += b;
    const double average = double(sum) / double(budgets.size());
    Tier_Set tiers{};
    // Filled from the lowest threshold, which is 0, up to the highest, each rounded to a half. An
    // average of 200 makes a step of about 3.83, so the seventh threshold is 4 and the first 27.
    for (int j = 0; j < 8; ++j)
        tiers[size_t(7 - j)] = float(0.5 * std::round(average * 0.0191429 * j * 2.0));
    return tiers;
}

float Highest_Player_Value()
{
    const QString year = QString::number(Global_Module::Current_Year);
    const QString filter = Global_Module::Filter_NBA_Team(Variables_Module::Program_Settings->NBA_Flag,
                                                          Global_Module::Current_Year);
    Db::Database &db = Engine_Support::DB();
    db.ClearError();
    const QVariant highest = db.Scalar(QStringLiteral("SELECT Max(Value) AS MyMax FROM bstats") + year +
                                       QStringLiteral(" INNER JOIN Players ON bstats") + year +
                                       QStringLiteral(".StatIndex = PlayerIndex WHERE ") + filter);
    // A failed query and a query without a value differ: the first answers 30, the second 0.
    if (db.Error())
        return 30.0f;
    return highest.isValid() ? highest.toFloat() : 0.0f;
}

QString Format_Tier(float value, bool dropZeroWhole)
{
    QString text = QString::number(double(value), 'f', 2);
    // A tiny negative such as -0.001 rounds to "-0.00", so its sign is dropped.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    if (dropZeroWhole) {
        // Only a whole part that is exactly zero matches: "-0.50" becomes "-.50" and "0.39"
        // becomes ".39", while "10.50" stays.
        if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
        else if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
    }
    return text;
}

float Read_Tier(const QString &text)
{
    return float(Leading_Number(text));
}

namespace {

int64_t Tier_Row(int64_t view)
{
    return view == 1 ? 1 : 2;
}

} // namespace

std::optional<Tier_Set> Stored_Tiers(int64_t view)
{
    Db::RecordSet rs = Engine_Support::DB().Query(QStringLiteral("SELECT * FROM Tiers WHERE TierIndex = ?"),
                                                  {qint64(Tier_Row(view))});
    if (rs.IsEmpty())
        return std::nullopt;
    Tier_Set tiers{};
    for (size_t i = 0; i < 8; ++i)
        tiers[i] = float(rs.Double(QStringLiteral("Tier") + QString::number(i + 1)));
    return tiers;
}

Outcome Apply_Tiers(int64_t view, const Tier_Set &tiers)
{
    if (view != 1 && view != 9)
        return Outcome::Done;
    QString sql = QStringLiteral("UPDATE Tiers SET ");
    QVariantList params;
    // The values are added in the same order as their placeholders, and the row number comes last
    // because its placeholder stands in the WHERE.
    for (size_t i = 0; i < 8; ++i) {
        sql += QStringLiteral("Tier%1 = ?%2").arg(i + 1).arg(i < 7 ? QStringLiteral(", ") : QString());
        params << double(tiers[i]);
    }
    sql += QStringLiteral(" WHERE TierIndex = ?");
    params << qint64(Tier_Row(view));
    Db::Database &db = Engine_Support::DB();
    if (!db.Execute(sql, params) || db.Changes() != 1) {
        Messages::DB_Error(QStringLiteral("Set_Tiers.OKCancel.Action"));
        return Outcome::Failed;
    }
    LeagueClass &league = Engine_Support::League();
    // Element 0 of the league's set is left untouched. The set is filled before Copy_Tiers runs,
    // so the copy finds the new thresholds.
    auto &set = view == 1 ? league.Tiers_Cheat : league.Tiers_Gridded;
    for (size_t i = 0; i < 8; ++i)
        set[i + 1] = tiers[i];
    Setup_Module::Copy_Tiers(view);
    return Outcome::Done;
}

} // namespace Display_Options
