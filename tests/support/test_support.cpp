#include "support/test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/setup_tables.h"
#include "engine/value_module.h"

#include <QtCore/QDir>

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
    Global_Module::Current_Year = 2021;
    Setup_Module::Check_Folder_Structure();
    Setup_Module::Initialize_Application();
    Setup_Module::Setup_NBA_Teams();
    Setup_Module::Read_Settings_File();
    Setup_Module::Check_Settings_Range();
    Setup_Module::Initialize_Settings();
    Setup_Module::Setup_Arrays();
    Setup_Module::Setup_Dictionaries();
    Setup_Module::Get_Scaling_Factors();
    Setup_Module::Setup_Flags();
    Setup_Module::Setup_Player_Grid_Columns();
    Setup_Module::Setup_Categories();
    Messages().Clear();
}

void Reset_Shared_State()
{
    Variables_Module::BasketballDB.reset();
    Global_Module::SettingsDB.reset();
    Global_Module::Norvesk_Home_Folder.clear();
}

} // namespace Test_Support
