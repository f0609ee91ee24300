#pragma once

// What every test program shares. The test main (test_main.cpp) starts a Qt
// application on the offscreen platform in a private data folder, installs
// the recording message service and the scripted pickers below, and after
// every test puts the whole shared state back as at program load
// (Reset_Shared_State), so tests pass in any order (--gtest_shuffle).
//
// Related helpers in this folder:
//   fixed_sources.h  fixed screens, scale and clock (System_Sources ports)
//   loaded_league.h  a league loaded by the league load, on a small player database
//                    made with the one Players schema (Player_Database)
//   formula.h        category formulas made by the one formula check
//   child_process.h  work run in a process of its own (the test program started
//                    again), for tests that kill it midway
//   idle_reader.h    another program that holds a database open, idle
// Any other port a test needs answered (League_Controls, Engine_View, ...) is
// installed with a Ports::Registration held by the test or its fixture.

#include "app/dialog_port.h"
#include "app/message_service.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NewLeagueClass;

namespace Test_Support {

// Records every message and answers questions from a queue (default: the
// action button, or "cancel" when the question offers one and nothing is queued).
class RecordingMessages final : public Messages::Service {
public:
    void Show(const QString &text, const QString &title, Messages::Icon icon) override;
    int64_t Ask(const Messages::Question &question) override;

    QStringList Texts;
    QStringList Titles;
    std::vector<Messages::Question> Questions;
    std::deque<int64_t> Answers;

    void Clear();
    bool Contains(const QString &text) const { return Texts.contains(text); }
};

// The recorder the test program installs for every test.
RecordingMessages &Messages();

// Answers the modal pickers (Dialogs::Pickers) as RecordingMessages answers
// questions: each picker takes the next answer queued for it, and a picker
// with nothing queued is closed without a choice. Asked records each opening,
// as "<picker> <player, category or title>".
class Scripted_Pickers final : public Dialogs::Pickers {
public:
    std::optional<int64_t> Roster_Status(int64_t player) override;
    std::optional<float> Salary(int64_t player) override;
    std::optional<int64_t> Contract() override;
    std::optional<Dialogs::Salary_Contract>
    Salary_And_Contract(const Dialogs::Terms_Request &request) override;
    std::optional<double> Category_Goal(const Dialogs::Goal_Request &request) override;
    bool New_League(NewLeagueClass &answers) override;
    std::optional<Dialogs::New_Player_Answers> New_Player() override;
    void Edit_Player_Text(Dialogs::Player_Text which, int64_t player) override;
    std::optional<int64_t> Hand() override;
    std::optional<int64_t> Owner(const QString &title) override;
    bool Undraft(const QString &playerName) override;
    std::optional<int64_t> Pool() override;
    void Player_Flags(int64_t player) override;
    void Player_Notes(int64_t player) override;
    std::optional<Dialogs::Team_Salary> Keyboard_Pick() override;
    std::optional<Dialogs::Found_Player> Locate_Draft() override;
    QString Rename_League(const QString &name) override;
    void Tiers(int64_t view) override;

    std::deque<std::optional<int64_t>> Statuses;
    std::deque<std::optional<float>> Salaries;
    std::deque<std::optional<int64_t>> Contracts;
    std::deque<std::optional<Dialogs::Salary_Contract>> Terms;
    std::deque<std::optional<double>> Goals;
    // Each fills the wizard's answers as the user would; the wizard is then
    // finished (true) when the answers ask for the league to be saved.
    std::deque<std::function<void(NewLeagueClass &)>> New_Leagues;
    std::deque<std::optional<Dialogs::New_Player_Answers>> New_Players;
    std::deque<std::optional<int64_t>> Hands;
    std::deque<std::optional<int64_t>> Owners;
    std::deque<bool> Undrafts; // nothing queued: Cancel
    std::deque<std::optional<int64_t>> Pools;
    std::deque<std::optional<Dialogs::Team_Salary>> Keyboard_Picks;
    std::deque<std::optional<Dialogs::Found_Player>> Found_Players;
    // Runs while the flag picker is open, as the user's clicks would.
    std::function<void(int64_t player)> While_Flags_Open;
    // The names typed in the rename dialog; with none queued it is cancelled.
    std::deque<QString> Renames;

    QStringList Asked;
    std::vector<Dialogs::Terms_Request> Terms_Asked;
    std::vector<Dialogs::Goal_Request> Goals_Asked;

    void Clear();
};

// The pickers the test program installs for every test.
Scripted_Pickers &Pickers();

// A fresh data folder (QUELLIX_DATA_DIR) for one test; removed afterwards,
// with the shared state reset.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    QString Path() const { return dir_.path(); }
    // The season folder .../Norvesk/Zezururoro/2021.
    QString Home() const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// Starts as the program starts (App::Startup_Steps: the season year, the folder
// tree with its factory copies, the shared objects, the reference tables and
// the settings), in the current data folder. Messages are cleared afterwards.
void Start_Application();
// Puts every shared object back as at program load (Shared_State::Reset_All)
// and clears the recorded messages and pickers. Runs after every test.
void Reset_Shared_State();

// Every file below a folder, hidden ones included, by its path relative to the
// folder, with a short digest of its bytes: two calls compare equal when no
// file was added, removed or changed in between.
std::map<std::string, std::string> Folder_Digests(const QString &folder);
// A file's bytes; empty when it cannot be read.
QByteArray File_Bytes(const QString &path);

// True when the tests run under CI (the environment variable CI is "true"),
// where the install script has put in every tool and file system the tests
// use, so that a test lacking one fails rather than skips and a dropped
// install step shows.
bool Under_CI();
// How a test lacking a tool or a file system ends: skipped, or failed under CI.
testing::TestPartResult::Type Lacking_Result();

} // namespace Test_Support

// Ends a test that lacks a tool or a file system (`what`, as "pdfinfo"): a
// skip on a developer's machine, a failure under CI. One statement, safe as
// the sole statement of an if.
#define QUELLIX_SKIP_FOR_LACK_OF(what)                                                                       \
    return GTEST_MESSAGE_("", Test_Support::Lacking_Result())                                                \
           << (what) << " is missing"                                                                        \
           << (Test_Support::Under_CI() ? "; under CI the install script must provide it" : "")
