/*
 * Stands in for the user in tests: one recorder takes messages and questions, another takes modal
 * pickers, and both answer from queues that a test fills before it runs the code under test. Each
 * call is noted before its answer is looked up, so an opening is recorded even when nothing is
 * queued. Both recorders are single objects shared by the whole test program, and
 * Reset_Shared_State empties them together with the program's shared objects. TempDataDir points
 * the data folder variable at a folder of its own and calls that same reset when it ends.
 */
#include "support/test_support.h"
#include <QtCore/QFile>
#include <QtCore/QDirIterator>
#include <QtCore/QDir>
#include <QtCore/QCryptographicHash>

#include "app/app.h"
#include "app/shared_state.h"
#include "data/league_class.h"

namespace Test_Support {

void RecordingMessages::Show(const QString &text, const QString &title, Messages::Icon)
{
    Texts << text;
    Titles << title;
}

int64_t RecordingMessages::Ask(const Messages::Question &question)
{
    Questions.push_back(question);
    // Questions go into Texts and Titles too, so Contains finds a question's message as well as a
    // shown one.
    Texts << question.Message;
    Titles << question.Title;
    if (!Answers.empty()) {
        const int64_t a = Answers.front();
        Answers.pop_front();
        return a;
    }
    return question.CancelCaption.isEmpty() ? Messages::AnswerAction : Messages::AnswerCancel;
}

void RecordingMessages::Clear()
{
    Texts.clear();
    Titles.clear();
    Questions.clear();
    // An answer left queued here would be given to the first question of a later test.
    Answers.clear();
}

RecordingMessages &Messages()
{
    static RecordingMessages recorder;
    return recorder;
}

namespace {

// Takes the front answer of a queue. An empty queue and a queued nullopt both close the picker,
// but the second is used up: with {nullopt, 5} queued, the first call returns nullopt, the second
// 5 and the third nullopt again.
template <typename T> std::optional<T> Next(std::deque<std::optional<T>> &queue)
{
    if (queue.empty())
        return std::nullopt;
    std::optional<T> answer = queue.front();
    queue.pop_front();
    return answer;
}

} // namespace

std::optional<int64_t> Scripted_Pickers::Roster_Status(int64_t player)
{
    Asked << QStringLiteral("Roster_Status %1").arg(player);
    return Next(Statuses);
}

std::optional<float> Scripted_Pickers::Salary(int64_t player)
{
    Asked << QStringLiteral("Salary %1").arg(player);
    return Next(Salaries);
}

std::optional<int64_t> Scripted_Pickers::Contract()
{
    Asked << QStringLiteral("Contract");
    return Next(Contracts);
}

std::optional<Dialogs::Salary_Contract>
Scripted_Pickers::Salary_And_Contract(const Dialogs::Terms_Request &request)
{
    Asked << QStringLiteral("Salary_And_Contract %1").arg(request.Player);
    Terms_Asked.push_back(request);
    return Next(Terms);
}

std::optional<double> Scripted_Pickers::Category_Goal(const Dialogs::Goal_Request &request)
{
    Asked << QStringLiteral("Category_Goal %1").arg(request.Category);
    Goals_Asked.push_back(request);
    return Next(Goals);
}

bool Scripted_Pickers::New_League(NewLeagueClass &answers)
{
    Asked << QStringLiteral("New_League");
    if (New_Leagues.empty())
        return false;
    // Copied before the pop, which destroys the queued function. It changes the caller's answers
    // directly, and those changes stay even when Save_League is false.
    const auto fill = New_Leagues.front();
    New_Leagues.pop_front();
    fill(answers);
    return answers.Save_League;
}

std::optional<Dialogs::New_Player_Answers> Scripted_Pickers::New_Player()
{
    Asked << QStringLiteral("New_Player");
    // Gives the same three outcomes as Next: nothing queued, a queued nullopt that is removed, or
    // a queued answer.
    if (New_Players.empty() || !New_Players.front()) {
        if (!New_Players.empty())
            New_Players.pop_front();
        return std::nullopt;
    }
    const Dialogs::New_Player_Answers answer = *New_Players.front();
    New_Players.pop_front();
    return answer;
}

void Scripted_Pickers::Edit_Player_Text(Dialogs::Player_Text which, int64_t player)
{
    // Indexed by the numeric value of Player_Text, so the names must stay in the order of that
    // enum and cover each of its values.
    const char *names[] = {"Notes", "News", "Expert"};
    Asked << QStringLiteral("Edit_Player_Text %1 %2").arg(QLatin1String(names[int(which)])).arg(player);
}

std::optional<int64_t> Scripted_Pickers::Hand()
{
    Asked << QStringLiteral("Hand");
    return Next(Hands);
}

std::optional<int64_t> Scripted_Pickers::Owner(const QString &title)
{
    Asked << QStringLiteral("Owner ") + title;
    return Next(Owners);
}

bool Scripted_Pickers::Undraft(const QString &playerName)
{
    Asked << QStringLiteral("Undraft ") + playerName;
    if (Undrafts.empty())
        return false;
    const bool answer = Undrafts.front();
    Undrafts.pop_front();
    return answer;
}

std::optional<int64_t> Scripted_Pickers::Pool()
{
    Asked << QStringLiteral("Pool");
    return Next(Pools);
}

void Scripted_Pickers::Player_Flags(int64_t player)
{
    Asked << QStringLiteral("Player_Flags %1").arg(player);
    // Calling an empty std::function throws, hence the test. Unlike a queued answer the hook is
    // not used up; it runs at each opening until Clear.
    if (While_Flags_Open)
        While_Flags_Open(player);
}

void Scripted_Pickers::Player_Notes(int64_t player)
{
    Asked << QStringLiteral("Player_Notes %1").arg(player);
}

std::optional<Dialogs::Team_Salary> Scripted_Pickers::Keyboard_Pick()
{
    Asked << QStringLiteral("Keyboard_Pick");
    return Next(Keyboard_Picks);
}

std::optional<Dialogs::Found_Player> Scripted_Pickers::Locate_Draft()
{
    Asked << QStringLiteral("Locate_Draft");
    return Next(Found_Players);
}

QString Scripted_Pickers::Rename_League(const QString &name)
{
    Asked << QStringLiteral("Rename_League ") + name;
    if (Renames.empty())
        return QString();
    const QString typed = Renames.front();
    Renames.pop_front();
    return typed;
}

void Scripted_Pickers::Tiers(int64_t view)
{
    Asked << QStringLiteral("Tiers %1").arg(view);
}

void Scripted_Pickers::Clear()
{
    Owners.clear();
    Undrafts.clear();
    Contracts.clear();
    Pools.clear();
    Keyboard_Picks.clear();
    Found_Players.clear();
    // The hook may refer to locals of the test that set it, so it must not outlive that test.
    While_Flags_Open = nullptr;
    Statuses.clear();
    Salaries.clear();
    Terms.clear();
    Goals.clear();
    New_Leagues.clear();
    New_Players.clear();
    Hands.clear();
    Renames.clear();
    Asked.clear();
    Terms_Asked.clear();
    Goals_Asked.clear();
}

Scripted_Pickers &Pickers()
{
    static Scripted_Pickers pickers;
    return pickers;
}

TempDataDir::TempDataDir() : previous_(qgetenv("QUELLIX_DATA_DIR"))
{
    // The old value was read in the initializer list, before this line overwrites it.
    qputenv("QUELLIX_DATA_DIR", dir_.path().toUtf8());
}

TempDataDir::~TempDataDir()
{
    // Runs while the variable still names this folder and the folder still exists; dir_ removes it
    // only after this body has ended.
    Reset_Shared_State();
    qputenv("QUELLIX_DATA_DIR", previous_);
}

QString TempDataDir::Home() const
{
    return dir_.path() + QStringLiteral("/Norvesk/Zezururoro/2021");
}

void Start_Application()
{
    App::Run_Opening_Sequence(App::Startup_Steps());
    Messages().Clear();
}

QByteArray File_Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<std::string, std::string> Folder_Digests(const QString &folder)
{
    // The map is ordered by path, so the order in which the iterator meets the files does not
    // affect a comparison. Empty folders leave no entry.
    std::map<std::string, std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // EXPECT_TRUE does not stop the walk: an unreadable file fails the test, and the remaining
        // files are still digested.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        files[QDir(folder).relativeFilePath(file.fileName()).toStdString()] =
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                .toHex()
                .left(16)
                .toStdString();
    }
    return files;
}

void Reset_Shared_State()
{
    // Comes first, so that anything recorded during the reset is cleared as well.
    Shared_State::Reset_All();
    Messages().Clear();
    Pickers().Clear();
}

bool Under_CI()
{
    // The case is ignored, so "TRUE" counts; an unset variable or "1" does not.
    return qgetenv("CI").compare("true", Qt::CaseInsensitive) == 0;
}

testing::TestPartResult::Type Lacking_Result()
{
    return Under_CI() ? testing::TestPartResult::kFatalFailure : testing::TestPartResult::kSkip;
}

} // namespace Test_Support
