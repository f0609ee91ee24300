#pragma once

namespace Db {
class Database;
}

// How the shared connection's commits reach the disk. The league file commits
// at synchronous FULL: a pick is on the disk once its commit returns. The
// player database commits at FULL too, save the figures the program derives
// from the league (values, inflated values, ranks): a league load recomputes
// those anyway, so their commits skip the flush and a pick costs one.
// SQLite's own checkpoints would land inside whichever commit crosses the
// WAL's limit; the program runs them itself instead: after a league load,
// once the program has been idle for a moment, and at close (SQLite's
// checkpoint when the last connection closes).
namespace Durability {

// While one lives, the commits of the player database (schema main) do not
// wait for the disk. Inside a transaction that is already open nothing is
// switched: what that transaction holds may be the user's own input.
class Derived_Writes {
public:
    explicit Derived_Writes(Db::Database &db);
    ~Derived_Writes();
    Derived_Writes(const Derived_Writes &) = delete;
    Derived_Writes &operator=(const Derived_Writes &) = delete;

    bool Relaxed() const { return relaxed_; }

private:
    Db::Database &db_;
    bool relaxed_ = false;
};

// Leaves checkpoints to the program on this connection. False when SQLite refused.
bool Take_Over_Checkpoints(Db::Database &db);

// Copies what the WAL files of the player database and of the attached league
// hold back into the files, without waiting for a reader; nothing inside an
// open transaction. False when SQLite refused.
bool Checkpoint(Db::Database &db);

// (Re)starts the wait after which the shared connection is checkpointed: a
// burst of writes ends in one checkpoint once it is over.
void Checkpoint_When_Idle();

// The wait, in milliseconds.
constexpr int Idle_Wait_Ms = 1500;

} // namespace Durability
