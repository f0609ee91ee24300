#pragma once

#include <QtCore/QString>
#include <type_traits>
#include <utility>

// What a routine tells its caller about the work it was asked to do.
//
// The error contract: a routine either shows its own message and returns its
// outcome, or shows nothing and returns its outcome (its header says which).
// A caller decides from the outcome alone; it never reads a connection's error
// flag after calling another routine, since any later statement clears it.
enum class Outcome {
    Done,      // the work was done
    Not_Found, // nothing was done: what it names does not exist
    Failed,    // the work failed; nothing of it was kept
    Declined,  // nothing was done: the user chose not to go on
};

inline bool Succeeded(Outcome outcome)
{
    return outcome == Outcome::Done;
}
inline Outcome Outcome_Of(bool done)
{
    return done ? Outcome::Done : Outcome::Failed;
}

namespace Db {
// Thrown by a step that has failed and has shown its own message: whatever
// guards the routine rolls back and says nothing more.
struct Failure_Shown {};
} // namespace Db

namespace Core_Guard {

// Shows "Error in <where>" for a failure that escaped a routine.
void Report(const QString &where);

// The one tail of a core routine that shows its own message: runs work and
// returns what it returns; a failure that escapes it is shown once as
// "Error in <where>" (nothing more when the failing step showed its own,
// Db::Failure_Shown) and the routine answers `failed` instead.
//
//   return Core_Guard::Run(QStringLiteral("Value_Module.Calc_Raw_PVM"),
//                          [&] { ...; return Outcome::Done; }, Outcome::Failed);
template <typename F, typename R = std::invoke_result_t<F &>>
R Run(const QString &where, F &&work, std::conditional_t<std::is_void_v<R>, int, R> failed = {})
{
    try {
        return work();
    } catch (const Db::Failure_Shown &) {
    } catch (...) {
        Report(where);
    }
    if constexpr (std::is_void_v<R>)
        return;
    else
        return failed;
}

} // namespace Core_Guard
