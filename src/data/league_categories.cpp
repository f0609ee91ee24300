/*
 * Loads the league's counted categories, the Stat_Categories rows with Use 1, into the valuation
 * parameters, and refuses a league whose categories cannot be used. Read_Categories makes three
 * passes over one record set: it counts against the limit, checks the formulas, then copies. A
 * refusal is thrown as an error type that carries the count or the finished message.
 * Category_Formula_Problem runs just the formula check and returns the result as text, so a league
 * can be tested without touching the parameters.
 */
#include "app/global_module.h"
#include "app/utility_functions.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "data/league_rows.h"
#include "engine/value_module.h"
#include "data/league_class.h"

namespace Setup_Module {

Category_Limit_Error::Category_Limit_Error(int64_t counted)
    : std::out_of_range("more counted categories than the valuation holds"), Counted(counted)
{
}

QString Category_Limit_Text(int64_t counted)
{
    return QStringLiteral("This league counts ") + QString::number(counted) +
           QStringLiteral(" statistical categories; at most ") +
           QString::number(ValueParamClass::Max_Categories) +
           QStringLiteral(" can be counted, so the league cannot be used.");
}

// what() stays a fixed text; the full message, with the category, the formula and the reason, is
// in Text.
Category_Formula_Error::Category_Formula_Error(const QString &category, const QString &formula,
                                               const QString &reason)
    : std::invalid_argument("category formula refused"),
      Text(QStringLiteral("The statistical category \"") + Utility_Functions::Quoted_Excerpt(category) +
           QStringLiteral("\" has a formula that cannot be used: \"") +
           Utility_Functions::Quoted_Excerpt(formula) + QStringLiteral("\" (") + reason +
           QStringLiteral("), so the league cannot be used."))
{
}

namespace {

// A formula of the league file as the check makes it; an empty Denom is none.
Category_Expression Checked_Formula(const QString &category, const QString &text, const QStringList &columns,
                                    bool required)
{
    // A blank Denom is allowed and gives a default expression; a blank Numer is required and goes
    // on to the check.
    if (!required && text.trimmed().isEmpty())
        return Category_Expression();
    QString reason;
    std::optional<Category_Expression> formula = Category_Expression::Check(text, columns, &reason);
    if (!formula)
        throw Category_Formula_Error(category, text, reason);
    return *formula;
}

// A formula column of the current row, read strictly and, with the season
// table's columns, checked.
Category_Expression Read_Formula(const Db::RecordSet &rows, const QString &column, const QString &category,
                                 const QStringList *columns, bool required)
{
    // The text is read before columns is tested, so the strict read takes place even when there
    // are no columns to check against.
    const QString text = League_Rows::Text(rows, column);
    return columns ? Checked_Formula(category, text, *columns, required) : Category_Expression();
}

// Checks the formulas of the counted rows of Stat_Categories before any is
// kept; without columns it only reads them, as strictly.
void Check_Formulas(Db::RecordSet &rows, const QStringList *columns)
{
    using namespace League_Rows;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        // Uncounted rows are skipped, so a bad formula in one does not block the league.
        if (Int(rows, QStringLiteral("Use")) != 1)
            continue;
        const QString name = Text(rows, QStringLiteral("Name"));
        Read_Formula(rows, QStringLiteral("Numer"), name, columns, true);
        Read_Formula(rows, QStringLiteral("Denom"), name, columns, false);
    }
}

const QString Categories_Query = QStringLiteral("SELECT * FROM Stat_Categories ORDER BY CatIndex ASC");

} // namespace

QString Category_Formula_Problem(Db::Database &db, const QStringList &columns)
{
    try {
        Db::RecordSet rows = League_Rows::Query(db, Categories_Query);
        Check_Formulas(rows, &columns);
        // An empty text means that every counted formula passed.
        return QString();
    } catch (const Category_Formula_Error &error) {
        // This handler must stand before the one for std::exception, a base of
        // Category_Formula_Error through std::invalid_argument, which would otherwise replace the
        // specific message with the general one.
        return error.Text;
    } catch (const std::exception &) {
        return QStringLiteral("The league's categories cannot be read, so the league cannot be used.");
    }
}

int64_t Categories_to_League_Stats()
{
    Db::Database &db = Shared_Connection();
    // The columns of the current season's table are what the formulas are checked against.
    const QStringList columns = db.TableColumns(Sql_Text::Season_Table(Global_Module::Current_Year));
    return Read_Categories(db, *Global_Module::League_Info, *Value_Module::BCAT, &columns);
}

int64_t Read_Categories(Db::Database &db, LeagueClass &league, ValueParamClass &bcat,
                        const QStringList *columns)
{
    using namespace League_Rows;
    Db::RecordSet rows = Query(db, Categories_Query);
    // Takes in all rows, used or not: 20 rows with 9 counted give 20 here and 9 in
    // Number_Counted_Stat_Categories.
    league.Number_Stat_Categories = rows.RowCount();

    // Refuse a seventeenth counted category before anything is copied, so the
    // parameters of the categories that fit are not left half replaced.
    int64_t counted = 0;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        counted += Int(rows, QStringLiteral("Use")) == 1 ? 1 : 0;
    if (counted > ValueParamClass::Max_Categories)
        throw Category_Limit_Error(counted);

    // Formulas come from the league file: each is checked before any is kept.
    Check_Formulas(rows, columns);

    int64_t n = 0;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        if (Int(rows, QStringLiteral("Use")) != 1)
            continue;
        // Counted categories fill slots from 1 up in CatIndex order, whatever gaps CatIndex has:
        // rows 2, 5 and 9 go to slots 1, 2 and 3. The limit check above keeps k at or below
        // Max_Categories. Slots past the last one are not cleared here, so readers must stop at
        // the returned count.
        const size_t k = size_t(++n);
        bcat.Index.at(k) = Int(rows, QStringLiteral("CatIndex"));
        bcat.Name.at(k) = Text(rows, QStringLiteral("Name"));
        bcat.Weight.at(k) = Real(rows, QStringLiteral("Weight"));
        bcat.Type.at(k) = Int(rows, QStringLiteral("Type"));
        bcat.Direction.at(k) = Int(rows, QStringLiteral("Direction"));
        // Names the category in a refusal by the slot filled just above, so Name has to be stored
        // before the formulas are read.
        bcat.Numer.at(k) = Read_Formula(rows, QStringLiteral("Numer"), bcat.Name.at(k), columns, true);
        bcat.Denom.at(k) = Read_Formula(rows, QStringLiteral("Denom"), bcat.Name.at(k), columns, false);
        bcat.Target.at(k) = Real(rows, QStringLiteral("Target"));
        bcat.Format.at(k) = Text(rows, QStringLiteral("Format"));
        bcat.Scoring.at(k) = Real(rows, QStringLiteral("Scoring"));
        bcat.SGP_Denom.at(k) = Real(rows, QStringLiteral("SGP_Denom"));
        bcat.SGP_Total.at(k) = Real(rows, QStringLiteral("SGP_Total"));
        bcat.SGP_Mean.at(k) = Real(rows, QStringLiteral("SGP_Mean"));
    }
    bcat.Direction[0] = 1;
    league.Number_Counted_Stat_Categories = n;
    return n;
}

} // namespace Setup_Module
