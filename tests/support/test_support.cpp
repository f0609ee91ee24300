#include "support/test_support.h"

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
    Answers.clear();
}

RecordingMessages &Messages()
{
    static RecordingMessages recorder;
    return recorder;
}

namespace {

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
    const auto fill = New_Leagues.front();
    New_Leagues.pop_front();
    fill(answers);
    return answers.Save_League;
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

void Scripted_Pickers::Clear()
{
    Statuses.clear();
    Salaries.clear();
    Terms.clear();
    Goals.clear();
    New_Leagues.clear();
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
    qputenv("QUELLIX_DATA_DIR", dir_.path().toUtf8());
}

TempDataDir::~TempDataDir()
{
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

void Reset_Shared_State()
{
    Shared_State::Reset_All();
    Messages().Clear();
    Pickers().Clear();
}

} // namespace Test_Support
