/*
 * Reads and writes one of three text columns of a player and composes the short dated notes for
 * roster moves. Load and Save both take the column name from Column, so a text is read from the
 * place it was stored. The note functions only build strings and leave storing to the caller.
 */
#include "engine/player_texts.h"

#include "app/message_service.h"
#include "data/db/database.h"
#include "engine/engine_support.h"

namespace Player_Texts {

using Dialogs::Player_Text;

// A column name cannot be a bound parameter, so it is joined into the SQL; it comes only from
// these fixed names.
QString Column(Player_Text which)
{
    switch (which) {
    case Player_Text::Notes:
        return QStringLiteral("Notes");
    case Player_Text::News:
        return QStringLiteral("News");
    case Player_Text::Expert:
        return QStringLiteral("Expert");
    }
    return QStringLiteral("Notes");
}

int Typing_Limit(Player_Text which)
{
    return which == Player_Text::News ? 255 : 1024;
}

std::optional<QString> Load(Player_Text which, int64_t player)
{
    if (player < 1)
        return std::nullopt;
    Db::RecordSet rs = Engine_Support::DB().Query(QStringLiteral("SELECT PlayerIndex, ") + Column(which) +
                                                      QStringLiteral(" FROM Players WHERE PlayerIndex = ?"),
                                                  {qint64(player)});
    if (rs.IsEmpty())
        return std::nullopt;
    // Column 1 is the text, since PlayerIndex is selected before it.
    return rs.Text(1);
}

bool Save(Player_Text which, int64_t player, const QString &text, const QString &where)
{
    Db::Database &db = Engine_Support::DB();
    if (!db.Execute(QStringLiteral("UPDATE Players SET ") + Column(which) +
                        QStringLiteral(" = ? WHERE PlayerIndex = ?"),
                    {text.trimmed(), qint64(player)}) ||
        db.Changes() != 1) {
        Messages::DB_Error(where);
        return false;
    }
    return true;
}

QString Date_Stamp(const QDate &date)
{
    // Only the year is padded: 5 June 2005 gives "6/5/05 ".
    return QStringLiteral("%1/%2/%3 ")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString Roster_Move_Phrase(int index)
{
    static const char *const phrases[Roster_Move_Count] = {
        " Signed to a contract.",
        " Waived by ",
        " Released by ",
        " Traded to ",
        " Has made the roster.",
        " Claimed off waivers from ",
        " Team declined to pick up their team option.",
        " Team exercised their team option.",
    };
    // An index out of range gives an empty phrase, which leaves Roster_Move_Note with the date
    // alone.
    if (index < 0 || index >= Roster_Move_Count)
        return QString();
    return QString::fromLatin1(phrases[index]);
}

QString Roster_Move_Note(const QString &date, int index)
{
    return date + Roster_Move_Phrase(index);
}

} // namespace Player_Texts
