#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The file steps by which a restore puts its files in place, written down and
// flushed to the disk before the first is taken. A restore stopped at any
// moment (killed, a power cut) is then finished or undone whole at the next
// start, before anything reads or replaces a file of the data folder.
//
// A restore works in a scratch folder of the data folder, ".restore-XXXXXX",
// holding "new/" (the unpacked files), "old/" (the files they replace, moved
// aside), "journal" (the steps, once all are known) and "done" (the end mark,
// once every step is on the disk). The originals are deleted only after the
// end mark is. The restore holds a lock on its scratch folder from the moment
// it is made until it is removed: the next start leaves a locked folder alone.
namespace Restore_Journal {

extern const QString Scratch_Prefix; // ".restore-"

// What a file the restore moved in was when the journal was written: a file
// that differs from it afterwards was written by someone since.
struct File_Facts {
    bool Known = false; // false in a journal written before the facts were kept
    int64_t Size = 0;
    int64_t Modified_Ns = 0; // since the epoch
    uint64_t Inode = 0;
};

// One step, with paths relative to the data folder. A move's target never
// exists when it is taken, so after any stop exactly one of its two places is
// occupied, which tells whether it was taken.
struct Step {
    enum class Kind { Make_Folder, Move };
    Kind What = Kind::Move;
    QString From;          // the folder made, or the file moved
    QString To;            // a move's target; empty for a folder
    File_Facts Facts = {}; // a move into the data folder: the file moved in
};

// Flushes a file's data, or a folder's list of entries, to the disk. False when
// the system refused.
bool Sync_File(const QString &path);
bool Sync_Folder(const QString &path);

// Why a file operation failed, from the system's error number, worded to follow
// "...: " in a message ("there is no space left on the disk").
QString Reason_Of(int error);

// The lock a restore holds on its scratch folder; released when destroyed.
class Scratch_Lock {
public:
    Scratch_Lock() = default;
    ~Scratch_Lock();
    Scratch_Lock(const Scratch_Lock &) = delete;
    Scratch_Lock &operator=(const Scratch_Lock &) = delete;
    Scratch_Lock(Scratch_Lock &&other) noexcept;
    Scratch_Lock &operator=(Scratch_Lock &&other) noexcept;

    // Takes the lock on the folder without waiting. False when another holds
    // it, or the folder is not there (or is a link).
    bool Take(const QString &folder);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Makes a new scratch folder in the data folder, locked by `lock`, and
// flushes the data folder's entries; empty, with `error` set to the system's
// error number, when it could not be made.
QString Make_Scratch(const QString &root, int &error, Scratch_Lock &lock);

// The deepest and longest path below the data folder that a restore takes
// or a journal names: far beyond the program's own files ("Leagues/<name>"
// is two parts, four below a scratch folder's "old/"). A path beyond either
// is refused whole, from one reading of it, before anything is walked.
constexpr qsizetype Path_Parts_Most = 64;
constexpr qsizetype Path_Bytes_Most = 4096; // PATH_MAX, the data folder's own path not counted
// Whether a path, its parts split by "/", is within both; `more_parts` for
// a path below a scratch folder (".restore-XXXXXX/old/..." has two more).
bool Within_Path_Limits(const QByteArray &path, qsizetype more_parts = 0);

// The longest journal a restore writes, and the most steps: as many steps
// as a restore of the most entries takes (a folder made, each file moved
// aside with SQLite's three journal files and the new one moved in), and in
// bytes twice what the program's own files need at the most entries with
// the longest names. A journal beyond either is none of ours, and a restore
// whose journal would be is refused (Journal_Budget, before anything is
// unpacked).
int64_t Journal_Ceiling();
int64_t Journal_Steps_Most();

// Adds up, from the plan alone, the most a restore's journal can hold: Fits
// is false once the steps would make a journal the next start does not read.
class Journal_Budget {
public:
    // A folder the restore makes, by its path's length in bytes.
    void Folder(qsizetype path_bytes);
    // A file put in place, moved aside first with its journal files.
    void File(qsizetype path_bytes);
    bool Fits() const;

private:
    int64_t steps_ = 0, bytes_ = 0;
};

// A restored file that changed after the restore put it in place, left there
// by an undo; Earlier is where the file it had replaced was kept, beside it,
// empty when there was none.
struct Changed_File {
    QString Path; // relative to the data folder
    QString Earlier;
};

// A restore's steps taken under a journal in its scratch folder.
class Transaction {
public:
    Transaction(const QString &root, const QString &scratch, std::vector<Step> steps);

    // Writes the journal, with what each file to be moved in is, and flushes
    // it. False, with `why`, when it could not be.
    bool Begin(QString &why);
    // Takes the steps in order. False at the first that fails, with `why`
    // naming the file and the reason; the steps taken stay for Undo.
    // `after_step` hears of each step taken.
    bool Run(QString &why, const std::function<void()> &after_step = {});
    // Flushes every folder the steps touched, then writes and flushes the end
    // mark: from here on the restore counts as done, even if stopped.
    bool Commit();
    // Removes an end mark a failed Commit left and flushes that, then takes
    // back every step taken, newest first, and flushes. A file moved in that
    // changed since stays where it is, and the file it replaced goes beside it
    // under a name that says so (listed in `changed`). False when a step could
    // not be taken back: the journal then stays, so that the next start tries
    // again, and the moved-aside files stay in the scratch folder.
    // `moved`, when given, tells whether the undo moved or removed anything:
    // a journal whose steps were never taken is undone without a trace.
    bool Undo(std::vector<Changed_File> *changed = nullptr, bool *moved = nullptr);

private:
    QString root_, scratch_;
    std::vector<Step> steps_;
};

// Removes a scratch folder whose restore is done or undone: the journal
// first when the end mark is there (from then on the folder tells a restore
// that finished and whose clean-up began, which the next start finishes
// silently), then every other file, the end mark last, so that a stop part
// way leaves a state that means the same. A folder with a journal and no end
// mark is left whole (false): its restore is neither.
bool Remove_Scratch(const QString &scratch);

// The outcome of a start's look at the scratch folders, the worst counting.
// Failed: a restore is left unresolved (it could not be, its folder was
// refused, or a live restore holds it); nothing may fill its gaps.
enum class Recovery { None, Undone, Completed, Failed };
struct Recovery_Result {
    Recovery Result = Recovery::None;
    struct Kept_Folder {
        QString Path;   // the scratch folder left in place
        QString Reason; // why nothing in it was touched; empty when an undo failed
    };
    std::vector<Kept_Folder> Kept;
    int Undone = 0, Completed = 0;     // folders whose restore was undone, completed
    QStringList Running;               // folders a live restore holds, left alone
    std::vector<Changed_File> Changed; // restored files left in place by an undo
};

// Finishes or undoes every interrupted restore of the data folder, as its
// scratch folder tells: with the end mark it is completed (the set aside
// originals are deleted), with a journal alone it is undone, without either
// nothing had been replaced yet. Only what a restore's user was not told is
// told: an end mark without its journal (the restore finished and its
// clean-up began) and an undo that moved nothing are finished silently.
// Every folder is looked at before anything is moved, each under its lock
// in turn, and handled under its lock taken again: one at a time, however
// many there are. Nothing found is trusted: a folder a live restore holds,
// one that changed between the look and its handling, one that is or holds
// a link at any part of a path it names, the last included, a journal that
// is not a regular file, is larger than a restore writes, names a path
// beyond a restore's depth or length, names anything but moves between the
// data folder and its own folder, or names a file that another journal
// names, is left whole. Each path is read once and walked part by part once.
Recovery_Result Recover(const QString &root);

// The message for a recovery, empty for None.
QString Recovery_Text(const Recovery_Result &result);

// After a restore could not put back every file: the program works on no
// database of the data folder until it is started again (false only puts the
// state back as at program load). Held_Text is the message a refused work
// shows, empty while nothing is held.
void Hold_Data(bool held = true);
QString Held_Text();
// Shows Held_Text and answers true while the data folder is held: the check
// at the start of every routine that makes, replaces or removes a database.
bool Refuse_While_Held();

// Called after each file step of a restore and of its clean-up, with the
// step's number counted from 1; unset in the program. Tests stop a restore
// there, as a kill would.
extern std::function<void(int)> After_Step;

// Called before each rename and each flush of the journal's routines with
// "rename" or "sync" and the path; a non-zero answer fails the operation
// with that error number. Unset in the program; tests inject I/O errors.
extern std::function<int(const char *operation, const QString &path)> Inject_Failure;

} // namespace Restore_Journal
