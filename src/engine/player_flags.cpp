/*
 * Keeps a player's flags as strings of letters in two tables, one for the player database and one
 * for the league. Player_Flags_Change uses the letter to pick the table, builds the new string
 * with Add_Flag and Remove_Flag, writes it, and then returns what a fresh read finds in both
 * tables. A league row is inserted with a player's first league letter and deleted with his last,
 * while the system letters sit in a column of the player's own row. Player_Flags_Clear empties
 * both places.
 */
#include "engine/player_flags.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "engine/engine_support.h"

using Engine_Support::DB;
using Engine_Support::N;

namespace Global_Module {

namespace {

// System_With_Partner marks the two system letters of which setting one removes the other. None
// stands for text that is no known flag.
enum class Flag_Kind { None, System, System_With_Partner, League };

// Takes exactly one capital letter: "AB", "a" and an empty text all give None, and
// Player_Flags_Change then writes nothing and just returns the stored flags.
Flag_Kind Kind_Of(const QString &letter)
{
    if (letter.size() != 1)
        return Flag_Kind::None;
    const QChar c = letter[0];
    if (c == QLatin1Char('G') || c == QLatin1Char('H'))
        return Flag_Kind::System_With_Partner;
    if (c == QLatin1Char('I') || c == QLatin1Char('J'))
        return Flag_Kind::League;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return Flag_Kind::System;
    return Flag_Kind::None;
}

// The stored letters after the change: set when absent, cleared when present
// and toggling.
QString Changed(const QString &flags, const QString &letter, bool toggle)
{
    // With flags "ACG", the letter "C" gives "AG" when toggling and leaves "ACG" otherwise; "D"
    // gives "ACGD" either way.
    if (flags.contains(letter))
        return toggle ? Remove_Flag(flags, letter) : flags;
    return Add_Flag(flags, letter);
}

} // namespace

// New letters go to the end, so the string keeps the order in which flags were set rather than the
// alphabet.
QString Add_Flag(const QString &flags, const QString &letter)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Add_Flag"), [&]() -> QString {
        return (flags.contains(letter) ? flags : flags + letter).trimmed();
    });
}

QString Remove_Flag(const QString &flags, const QString &letter)
{
    return Core_Guard::Run(QStringLiteral("Global_Module.Remove_Flag"), [&]() -> QString {
        QString result = flags;
        if (!letter.isEmpty())
            result.remove(letter);
        return result;
    });
}

QString Player_Flags_Change(int64_t player, const QString &letter, bool toggle)
{
    Db::Database &db = DB();
    const Db::RecordSet row = db.Query(
        QStringLiteral("SELECT PlayerIndex, System_Flags FROM Players WHERE PlayerIndex = ") + N(player));
    // Flags belong to players of the player database; nobody else gets a row.
    if (db.Error() || row.IsEmpty())
        return QString();

    // A refused write is said; the flags then read back are those stored.
    bool written = true;
    const Flag_Kind kind = Kind_Of(letter);
    if (kind == Flag_Kind::System || kind == Flag_Kind::System_With_Partner) {
        const QString flags = row.Text(QStringLiteral("System_Flags"));
        QString value = Changed(flags, letter, toggle);
        // The partner goes only when the letter is newly set, which is why the old flags are
        // tested. Setting "H" on "AG" makes "AGH" and then "AH"; toggling "H" off "AH" leaves "A".
        if (kind == Flag_Kind::System_With_Partner && !flags.contains(letter))
            value =
                Remove_Flag(value, letter == QLatin1String("G") ? QStringLiteral("H") : QStringLiteral("G"));
        written = db.Execute(QStringLiteral("UPDATE Players SET System_Flags = ? WHERE PlayerIndex = ?"),
                             {value, qint64(player)});
    } else if (kind == Flag_Kind::League) {
        const Db::RecordSet league =
            db.Query(QStringLiteral("SELECT * FROM League_Flags WHERE Player_Index = ") + N(player) +
                     QStringLiteral(" ORDER BY MyRowID ASC"));
        // Without knowing the stored letters no new string can be built, so a failed read is
        // reported like a refused write.
        if (db.Error()) {
            written = false;
        } else if (league.IsEmpty()) {
            // With no row the letter cannot be present, so toggle makes no difference here.
            written =
                db.Insert(QStringLiteral("League_Flags"), {{QStringLiteral("Player_Index"), qint64(player)},
                                                           {QStringLiteral("League_Flags"), letter}});
        } else {
            // Toggling "I" off a row that holds just "I" leaves nothing to store, so the row is
            // deleted instead of kept empty. The update changes the first row found, the delete
            // removes every row of the player.
            const QString value = Changed(league.Text(QStringLiteral("League_Flags")), letter, toggle);
            if (!value.isEmpty())
                written =
                    db.Execute(QStringLiteral("UPDATE League_Flags SET League_Flags = ? WHERE MyRowID = ?"),
                               {value, qint64(league.Int(QStringLiteral("MyRowID")))});
            else
                written =
                    db.Execute(QStringLiteral("DELETE FROM League_Flags WHERE Player_Index = ") + N(player));
        }
    }
    if (!written)
        Messages::DB_Error(QStringLiteral("Global_Module.Player_Flags_Change"));

    // The left join keeps a player who has no league row. IFNULL is needed because joining text to
    // a null gives null in SQL, which would lose the system flags too. "AC" and "I" come back as
    // "ACI".
    const Db::RecordSet result = db.Query(
        QStringLiteral(
            "SELECT PlayerIndex as MyIndex, System_Flags||IFNULL(League_Flags,'') as MyFlags FROM Players "
            "LEFT JOIN League_Flags ON PlayerIndex = League_Flags.Player_Index WHERE PlayerIndex = ") +
        N(player));
    if (db.Error())
        return QString();
    return result.Text(QStringLiteral("MyFlags"));
}

Outcome Player_Flags_Clear(int64_t player)
{
    const auto work = [&] {
        // Returns before a connection is asked for, so clearing no player succeeds even without
        // one.
        if (player <= 0)
            return true;
        Db::Database &db = DB();
        // The flags lie in two files, and a commit over two files in WAL is not
        // one: each file is cleared by a statement of its own, both even when
        // one fails. An interruption between them leaves both files sound, and
        // clearing again finishes the work.
        const bool system = db.Execute(
            QStringLiteral("UPDATE Players SET System_Flags = '' WHERE PlayerIndex = ") + N(player));
        const bool league =
            db.Execute(QStringLiteral("DELETE FROM League_Flags WHERE Player_Index = ") + N(player));
        if (system && league)
            return true;
        Messages::Show(QStringLiteral("Error Clearing Player Flags."));
        return false;
    };
    return Outcome_Of(Core_Guard::Run(QStringLiteral("Global_Module.Player_Flags_Clear"), work, false));
}

} // namespace Global_Module
