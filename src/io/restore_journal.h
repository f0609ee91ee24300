#pragma once

#include <QtCore/QString>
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
// end mark is.
namespace Restore_Journal {

extern const QString Scratch_Prefix; // ".restore-"

// One step, with paths relative to the data folder. A move's target never
// exists when it is taken, so after any stop exactly one of its two places is
// occupied, which tells whether it was taken.
struct Step {
    enum class Kind { Make_Folder, Move };
    Kind What = Kind::Move;
    QString From; // the folder made, or the file moved
    QString To;   // a move's target; empty for a folder
};

// Flushes a file's data, or a folder's list of entries, to the disk. False when
// the system refused.
bool Sync_File(const QString &path);
bool Sync_Folder(const QString &path);

// Why a file operation failed, from the system's error number, worded to follow
// "...: " in a message ("there is no space left on the disk").
QString Reason_Of(int error);

// Makes a new scratch folder in the data folder; empty, with `error` set to
// the system's error number, when it could not be made.
QString Make_Scratch(const QString &root, int &error);

// A restore's steps taken under a journal in its scratch folder.
class Transaction {
public:
    Transaction(const QString &root, const QString &scratch, std::vector<Step> steps);

    // Writes the journal and flushes it. False, with `why`, when it could not be.
    bool Begin(QString &why);
    // Takes the steps in order. False at the first that fails, with `why`
    // naming the file and the reason; the steps taken stay for Undo.
    bool Run(QString &why);
    // Flushes every folder the steps touched, then writes and flushes the end
    // mark: from here on the restore counts as done, even if stopped.
    bool Commit();
    // Takes back every step taken, newest first, and flushes. False when a
    // step could not be taken back: the journal then stays, so that the next
    // start tries again, and the moved-aside files stay in the scratch folder.
    bool Undo();

private:
    QString root_, scratch_;
    std::vector<Step> steps_;
};

// Removes a scratch folder whose restore is done or undone: every file but
// the end mark and the journal first, then the journal, the end mark last,
// so that a stop part way leaves a state that means the same. A folder with a
// journal and no end mark is left whole (false): its restore is neither.
bool Remove_Scratch(const QString &scratch);

enum class Recovery { None, Undone, Completed, Failed };
struct Recovery_Result {
    Recovery Result = Recovery::None;
    QString Kept; // the scratch folder left in place when Failed
};

// Finishes or undoes every interrupted restore of the data folder, as its
// scratch folder tells: with the end mark it is completed (the set aside
// originals are deleted), with a journal alone it is undone, without either
// nothing had been replaced yet. The worst outcome of all folders counts.
Recovery_Result Recover(const QString &root);

// The message for a recovery, empty for None.
QString Recovery_Text(const Recovery_Result &result);

// Called after each file step of a restore and of its clean-up, with the
// step's number counted from 1; unset in the program. Tests stop a restore
// there, as a kill would.
extern std::function<void(int)> After_Step;

} // namespace Restore_Journal
