/*
 * Turns tools-screen requests into bulk database changes and passes back an Outcome. Round text
 * goes through Round_Number, then Rounds_Valid, before Reverse_Rounds, which does not check its
 * range itself. Work of more than one statement runs in a transaction and is left by throwing
 * Failure_Shown once a message is out.
 */
#include "engine/tools_commands.h"

#include "app/message_service.h"
#include "data/league_database.h"
#include "data/pick_order.h"

namespace Tools_Commands {

Outcome Clear_User_Notes(Db::Database &db)
{
    return Outcome_Of(db.Execute(QStringLiteral("UPDATE Players SET Notes = ''")));
}

Outcome Clear_Flags(Db::Database &db)
{
    return Outcome_Of(Db::Run_In_Transaction(db, QStringLiteral("Main_Form.btnClearFlags.Action"), [&] {
        if (!db.Execute(QStringLiteral("UPDATE Players SET System_Flags = ''"))) {
            Messages::DB_Error(QStringLiteral("Clear System Flags"));
            throw Db::Failure_Shown{};
        }
        if (!db.Execute(QStringLiteral("DELETE FROM League_Flags"))) {
            Messages::DB_Error(QStringLiteral("Clear League Flags"));
            throw Db::Failure_Shown{};
        }
        return true;
    }));
}

int64_t Round_Number(const QString &text)
{
    bool ok = false;
    // Blanks around the digits are allowed, so " 12 " gives 12, while "3.5", an empty field or an
    // overflowing number gives 0, which Rounds_Valid refuses at either end of the range.
    const int64_t n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

bool Rounds_Valid(int64_t first, int64_t last, int64_t rosterSize)
{
    return first > 0 && first <= last && last <= rosterSize;
}

Outcome Reverse_Rounds(int64_t first, int64_t last)
{
    Db::Database &db = Setup_Module::Shared_Connection();
    // Each round reports its own failure; the others are then undone with it,
    // so a draft never keeps half a reversal.
    return Outcome_Of(Db::Run_In_Transaction(db, QStringLiteral("Main_Form.btnReverseRounds.Action"), [&] {
        for (int64_t round = first; round <= last; ++round)
            if (!Succeeded(Setup_Module::Reverse_Round(round)))
                throw Db::Failure_Shown{};
        return true;
    }));
}

} // namespace Tools_Commands
