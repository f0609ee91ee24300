/*
 * Derives a player's position text from his stored source positions and the league's switches,
 * then derives a digit string and two numbers from that text and writes all four back.
 * Build_From_Row makes the text and Write_Row the other three values, so the bulk and the single
 * recalculation store the same results. The code relies on two-letter codes with one separator
 * between them, which puts a code at every third character. The work runs inside Core_Guard under
 * the function's name.
 */
#include "engine/position_eligibility.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "engine/engine_support.h"
#include "data/league_class.h"

using Engine_Support::DB;
using Engine_Support::League;
using Engine_Support::N;

namespace Global_Module {

namespace {

// There is no WHERE here, so the bulk run reads every player and the single run can append its own
// condition.
const QString Select_Columns = QStringLiteral("SELECT PlayerIndex, Position, LeadPOS, ValuePOS, ShortPOS, "
                                              "MPOS, IPOS, XPOS1, XPOS2, XPOS3, XPOS4 FROM Players");

// Write_Row binds by place, so the order of these placeholders and of its value list must change
// together.
const QString Update_Columns = QStringLiteral(
    "UPDATE Players SET Position = ?, ShortPOS = ?, LeadPOS = ?, ValuePOS = ? WHERE PlayerIndex = ?");

int64_t Position_Number(const QString &position)
{
    if (position.size() < 2)
        return 1;
    // "SF" is found at 4, plus 1 is 5, halved to 2, plus 1 gives 3. An absent code gives 0 here
    // and therefore 1 as its number.
    const qsizetype place =
        QStringLiteral("PGSGSFPFCT").indexOf(position.left(2), 0, Qt::CaseInsensitive) + 1; // 0 when absent
    return int64_t(place / 2 + 1);
}

QString Build_From_Row(const Db::RecordSet &rs)
{
    return Calc_New_Position_String(rs.Text(QStringLiteral("MPOS")), rs.Text(QStringLiteral("IPOS")),
                                    rs.Text(QStringLiteral("XPOS1")), rs.Text(QStringLiteral("XPOS2")),
                                    rs.Text(QStringLiteral("XPOS3")), rs.Text(QStringLiteral("XPOS4")));
}

bool Write_Row(Db::Statement &update, int64_t player, const QString &position)
{
    // The bulk run uses one prepared statement for all players, so it is reset before each new set
    // of values.
    update.Reset();
    update.BindAll({position, Calc_ShortPos(position), qint64(Calc_LeadPos(position)),
                    qint64(Calc_ValuePos(position)), qint64(player)});
    return update.Execute();
}

} // namespace

QString Calc_New_Position_String(const QString &mpos, const QString &ipos, const QString &xpos1,
                                 const QString &xpos2, const QString &xpos3, const QString &xpos4)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Calc_New_Position_String"), [&]() -> QString {
        const LeagueClass &l = League();
        QString list = mpos.isEmpty() ? QStringLiteral("SF") : mpos;
        // IPOS replaces the main position, while the extra positions below are added to the list.
        if (l.Use_IPOS && !ipos.isEmpty())
            list = ipos;
        const std::array<std::pair<bool, const QString *>, 4> extras = {
            {{l.Use_XPOS1, &xpos1}, {l.Use_XPOS2, &xpos2}, {l.Use_XPOS3, &xpos3}, {l.Use_XPOS4, &xpos4}}};
        for (const auto &[use, extra] : extras) {
            if (!use || extra->isEmpty())
                continue;
            // With MPOS "PG", XPOS1 "SG" and XPOS2 "pg", all switched on, the result is "PG SG":
            // the repeat is skipped whatever its letter case. Trimming first keeps a single blank
            // before the added code.
            if (!list.contains(*extra, Qt::CaseInsensitive))
                list = list.trimmed() + QLatin1Char(' ') + *extra;
        }
        list = list.trimmed();
        return list.isEmpty() ? QStringLiteral("SF") : list;
    });
}

// "PG SF" is read at 0 and 3 and gives "13". A code missing from the table counts as 3, the digit
// of SF.
QString Calc_ShortPos(const QString &position)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Calc_ShortPos"), [&]() -> QString {
        QString digits;
        for (qsizetype at = 0; at < position.size(); at += 3)
            digits += QString::number(Position_Mark.Value(position.mid(at, 2), 3));
        return digits;
    });
}

bool Is_Known_Position(const QString &position)
{
    // The codes sit at characters 1, 4, 7, ..., as the derived columns read them.
    if (position.isEmpty() || position.size() % 3 != 2)
        return false;
    for (qsizetype at = 0; at < position.size(); at += 3) {
        if (!Position_Mark.Has_Key(position.mid(at, 2)))
            return false;
        if (at + 2 < position.size() && position[at + 2] != QLatin1Char(' ') &&
            position[at + 2] != QLatin1Char(','))
            return false;
    }
    return true;
}

int64_t Calc_LeadPos(const QString &position)
{
    const auto work = [&]() -> int64_t { return Position_Number(position); };
    return Core_Guard::Run(QStringLiteral("Global_Module.Calc_LeadPos"), work, 0);
}

int64_t Calc_ValuePos(const QString &position)
{
    const auto work = [&]() -> int64_t { return Position_Number(position); };
    return Core_Guard::Run(QStringLiteral("Global_Module.Calc_ValuePos"), work, 0);
}

Outcome Calc_Position_Eligibility()
{
    const QString where = QStringLiteral("Global_Module.Calc_Position_Eligibility");
    const auto work = [&] {
        Db::Database &db = DB();
        Db::RecordSet rs = db.Query(Select_Columns);
        if (db.Error())
            return Outcome::Failed;
        return Outcome_Of(Db::Run_In_Transaction(db, where, [&] {
            Db::Statement update = db.Prepare(Update_Columns);
            bool ok = update.IsValid();
            // The loop stops at the first write that fails, and that false result is what the
            // transaction receives.
            for (rs.MoveFirst(); ok && !rs.AtEnd(); rs.MoveNext())
                ok = Write_Row(update, rs.Int(QStringLiteral("PlayerIndex")), Build_From_Row(rs));
            return ok;
        }));
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

QString Calc_Single_Pos_Eligibility(int64_t player)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Calc_Single_Pos_Eligibility"), [&]() -> QString {
        Db::Database &db = DB();
        const Db::RecordSet rs =
            db.Query(Select_Columns + QStringLiteral(" WHERE PlayerIndex = ") + N(player));
        if (db.Error())
            return QStringLiteral("SF");
        // No such player: nothing to write.
        if (rs.IsEmpty())
            return QString();
        const QString position = Build_From_Row(rs);
        Db::Statement update = db.Prepare(Update_Columns);
        if (!update.IsValid() || !Write_Row(update, player, position))
            throw std::runtime_error("position columns not written");
        return position;
    });
}

} // namespace Global_Module
