#include "app/app.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "engine/new_pick_class.h"
#include "data/nba_team_class.h"
#include "engine/player_transfer_class.h"
#include "app/program_settings_class.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "engine/value_module.h"
#include "support/fixed_sources.h"
#include "support/test_support.h"

#include "io/restore_journal.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Googletest builds a new fixture for each test, so each one starts with its own temporary data
// folder. The member is constructed before SetUp runs, so the folder is already there when a test
// body begins.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder outlives a single test; without clearing, a message left by an earlier test
        // would break the checks that nothing was said.
        Test_Support::Messages().Clear();
        Global_Module::Current_Year = 2021;
    }
    Test_Support::TempDataDir data;
};

TEST_F(FolderTest, FirstStartCreatesTheTreeAndCopiesTheFactoryFiles)
{
    Setup_Module::Check_Folder_Structure();
    EXPECT_EQ(Global_Module::Norvesk_Home_Folder, data.Home());
    // The folder name is streamed into the expectation so that a failure tells which of the seven
    // is missing.
    for (const char *f : {"Database", "Leagues", "Projections", "Backup", "Reports", "Archive", "Scratch"})
        EXPECT_TRUE(QFileInfo(QDir(data.Home()).filePath(QString::fromLatin1(f))).isDir()) << f;
    const QString settings = QDir(data.Home()).filePath(QStringLiteral("Database/Settings.rsd"));
    ASSERT_TRUE(QFileInfo::exists(settings));
    // A file copied by Qt takes over the permissions of its source, so a read-only resource would
    // give a settings file that cannot be saved.
    EXPECT_TRUE(QFileInfo(settings).isWritable()) << "copies out of the resources folder are writable";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Runs the check three times: to build the tree, to repair it after a file and a folder are
// deleted, and to meet a settings file with foreign content. A user's own league must survive the
// repair unchanged.
TEST_F(FolderTest, ExistingFilesAreNeverReplacedAndMissingOnesComeBack)
{
    Setup_Module::Check_Folder_Structure();
    const QString settings = Setup_Module::Settings_Database_Path();
    const QString league = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Mine.rsd"));
    {
        // The inner block ends the life of the QFile, which flushes and closes it before the
        // folder check looks at the disk.
        QFile f(league);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    QFile::remove(settings);
    QDir(Setup_Module::Folder_Of(QStringLiteral("Backup"))).removeRecursively();
    {
        // Leaves an unrelated file beside the missing one, so the settings file has to be missed
        // by its own name and not because its folder is gone.
        QFile f(settings + QStringLiteral(".marker"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Setup_Module::Check_Folder_Structure();
    EXPECT_TRUE(QFileInfo::exists(settings)) << "a deleted settings file is replaced";
    EXPECT_TRUE(QFileInfo(Setup_Module::Folder_Of(QStringLiteral("Backup"))).isDir());
    QFile f(league);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));

    // A settings file that exists is left as it is, whatever it holds.
    {
        QFile s(settings);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // These three bytes are no database, so the file can survive the next run only if its
        // presence decides and its content does not.
        s.write("old");
    }
    Setup_Module::Check_Folder_Structure();
    QFile s(settings);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), QByteArray("old"));
}

// On a file system that tells upper from lower case, a plain existence test for Sample.rsd would
// miss SAMPLE.RSD and add a second copy. The lookup therefore has to ignore case.
TEST_F(FolderTest, NoFactorySampleLeagueBesideOneOfThatNameInOtherLetters)
{
    Setup_Module::Check_Folder_Structure();
    const QDir leagues(Setup_Module::Leagues_Folder());
    ASSERT_TRUE(QFile::rename(leagues.filePath(QStringLiteral("Sample.rsd")),
                              leagues.filePath(QStringLiteral("SAMPLE.RSD"))));
    Setup_Module::Check_Folder_Structure();
    // Comparing the whole listing catches both a second file and a change to the name the user
    // gave.
    EXPECT_EQ(leagues.entryList(QDir::Files), QStringList{QStringLiteral("SAMPLE.RSD")});

    ASSERT_TRUE(QFile::remove(leagues.filePath(QStringLiteral("SAMPLE.RSD"))));
    Setup_Module::Check_Folder_Structure();
    EXPECT_EQ(leagues.entryList(QDir::Files), QStringList{QStringLiteral("Sample.rsd")})
        << "with no file of that name the factory copy comes back";
}

// More scratch folders than the process may hold descriptors: the start
// takes them one at a time, so it removes every empty one, tells nothing
// and still puts the factory copies in place. Run in a child process, whose
// descriptor limit is lowered for it alone.
TEST_F(FolderTest, MoreScratchFoldersThanDescriptorsAreAllHandledSilently)
{
    // With 300 folders against 128 descriptors, holding one open per folder would run out before
    // half of them were handled.
    constexpr rlim_t Limit = 128;
    constexpr int Folders = 300;
    const QString home = data.Home();
    // The number is padded to six digits, so folder 7 ends in 000007. The folders stay empty,
    // which is what lets the start remove them.
    for (int i = 0; i < Folders; ++i)
        ASSERT_TRUE(QDir().mkpath(QDir(home).filePath(Restore_Journal::Scratch_Prefix +
                                                      QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')))));
    // The child records messages in its own copy of the memory, which the parent cannot read, so
    // they are handed over through this file.
    const QString said = QDir(data.Path()).filePath(QStringLiteral("said.txt"));
    const pid_t child = ::fork();
    // The child leaves through _exit on every path. That skips destructors and exit handlers, so
    // it neither goes on to the remaining tests nor tears down the fixture the parent still uses.
    if (child == 0) {
        const rlimit lowered{Limit, Limit};
        // Exit codes tell the parent what went wrong: 2 for the limit, 3 for the message file, 4
        // for a start that did not report Done.
        if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
            ::_exit(2);
        Test_Support::Messages().Clear();
        const Outcome started = Setup_Module::Check_Folder_Structure();
        // Opening this file after the start also needs a free descriptor, so a start that used
        // them up would show here as exit code 3.
        QFile file(said);
        if (!file.open(QIODevice::WriteOnly))
            ::_exit(3);
        file.write(Test_Support::Messages().Texts.join(QLatin1Char('|')).toUtf8());
        file.close();
        ::_exit(started == Outcome::Done ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child ended by itself; a child killed by a signal
    // must stop the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Test_Support::File_Bytes(said), QByteArray());
    // Hidden entries are asked for explicitly, since entryList otherwise leaves out names that
    // begin with a dot.
    EXPECT_TRUE(
        QDir(home)
            .entryList({Restore_Journal::Scratch_Prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden)
            .isEmpty());
    EXPECT_TRUE(QFileInfo::exists(
        QDir(home).filePath(QStringLiteral("Database/") + Setup_Module::Player_Database_Name)));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(home).filePath(QStringLiteral("Leagues/") + Setup_Module::Sample_League_Name)));
}

// The pointers are asserted before use because a null one would crash the checks below. The values
// are those present right after Initialize_Application, with no other opening step called here.
TEST(StartupTest, InitializeApplicationCreatesTheSharedObjects)
{
    Setup_Module::Initialize_Application();
    ASSERT_TRUE(Variables_Module::Program_Settings);
    ASSERT_TRUE(Global_Module::League_Info);
    ASSERT_TRUE(Variables_Module::New_League);
    ASSERT_TRUE(Global_Module::New_Pick);
    ASSERT_TRUE(Value_Module::BCAT);
    // Walks the whole array, so an entry left without an object is found wherever it lies.
    for (const auto &team : Global_Module::NBA_Teams)
        EXPECT_TRUE(team);
    for (const auto &info : Global_Module::Player_Info)
        EXPECT_TRUE(info);
    const ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    EXPECT_EQ(s.Commish_Font, 4);
    EXPECT_EQ(s.PrintFontSize, 2);
    EXPECT_EQ(s.Draft_Grid_View, 1);
    EXPECT_EQ(s.Draft_Screen_Mode, 1);
    EXPECT_EQ(s.DraftNeedsSortDirection, 1);
    EXPECT_EQ(s.ScalingFactor, 1.0);
    EXPECT_TRUE(s.Trade_Standings);
    EXPECT_EQ(s.ColorBlueHighlight, Colour(0x4884BC));
    EXPECT_EQ(s.ColorGreenHighlight, Colour(0x448E44));
    EXPECT_EQ(s.Roster_Status.size(), 11u);
    EXPECT_EQ(s.Tier_Colors.size(), 10u);
    const LeagueClass &league = *Global_Module::League_Info;
    EXPECT_EQ(league.Selected_Pool, 37);
    EXPECT_EQ(league.Draft_Grid_Type, 1);
    EXPECT_EQ(league.Bid_Minimum, 1.0f);
    EXPECT_TRUE(league.Initializing);
    EXPECT_EQ(league.Inflation_Total, 1.0f);
}

// The two parts are formatted differently: month 3 and day 7 give 3/07, not 03/07 or 3/7.
TEST(StartupTest, NewsDateHasTheMonthPlainAndTheDayInTwoDigits)
{
    EXPECT_EQ(Setup_Module::News_Date_Text(3, 7), QStringLiteral("3/07"));
    EXPECT_EQ(Setup_Module::News_Date_Text(11, 25), QStringLiteral("11/25"));
    EXPECT_EQ(Setup_Module::News_Date_Text(12, 5), QStringLiteral("12/05"));
    EXPECT_EQ(Setup_Module::News_Date_Text(1, 9), QStringLiteral("1/09"));
}

// Teams are counted from 1, and slots past Number_Teams must not be added. With three teams the
// sum is 200 + 200.5 + 199.5 = 600; taking in slot 4 would give 1600.
TEST(StartupTest, LeagueBudgetSumsTheTeams)
{
    Setup_Module::Initialize_Application();
    LeagueClass &league = *Global_Module::League_Info;
    league.Number_Teams = 0;
    // With no teams the budget must be set to zero rather than keep an earlier value.
    league.Calc_League_Budget();
    EXPECT_EQ(league.Budget, 0.0f);
    league.Number_Teams = 3;
    league.Team_Budget[1] = 200;
    league.Team_Budget[2] = 200.5f;
    league.Team_Budget[3] = 199.5f;
    league.Team_Budget[4] = 1000;
    league.Calc_League_Budget();
    EXPECT_EQ(league.Budget, 600.0f);
}

class OpeningSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Messages().Clear(); }
    Test_Support::TempDataDir data;
};

// Runs the real steps in order on the temporary folder. The return value equals the number of
// steps when the sequence gets to its end.
TEST_F(OpeningSequenceTest, WholeSequenceRunsQuietlyOnAFreshFolder)
{
    // Must stay in scope while the steps run, because the scaling step would otherwise depend on
    // the screens of the machine.
    Test_Support::Fixed_Screens screens(1.0);
    const auto steps = App::Opening_Steps();
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(App::Run_Opening_Sequence(steps), 15u);
    EXPECT_EQ(Global_Module::Current_Year, 2021);
    // The pointer is tested first, so a database that was never created fails the expectation
    // instead of crashing.
    EXPECT_TRUE(Global_Module::SettingsDB && Global_Module::SettingsDB->IsOpen());
    EXPECT_EQ(Variables_Module::Program_Settings->AppWidth, 1400);
    EXPECT_EQ(Variables_Module::Program_Settings->Season_Flag, 2021);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString();
}

// Each step is wrapped to record its name. Setup_Arrays reports an error and returns normally, as
// a step does that has dealt with its own failure, so the sequence sees nothing and goes on to the
// fifteenth step.
TEST_F(OpeningSequenceTest, StepWithItsOwnHandlerLetsTheSequenceGoOn)
{
    auto steps = App::Opening_Steps();
    std::vector<QString> ran;
    for (auto &step : steps) {
        // The original function is copied before step.Run is replaced; a wrapper that called
        // step.Run itself would call itself without end.
        const auto run = step.Run;
        const QString name = step.Name;
        step.Run = [run, name, &ran] {
            ran.push_back(name);
            if (name == QLatin1String("Setup_Arrays")) {
                Messages::Error(QStringLiteral("Setup_Module.Setup_Arrays"));
                return;
            }
            // The backup step is recorded but not carried out, so it still counts among the
            // fifteen.
            if (name != QLatin1String("Backup_User_Data"))
                run();
        };
    }
    EXPECT_EQ(App::Run_Opening_Sequence(steps), 15u);
    EXPECT_EQ(ran.size(), 15u);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Setup_Arrays")});
}

// Here the exception leaves the step, so Run_Opening_Sequence has to catch it, report it under its
// own name and start no further step. The exception's text does not appear in the message.
TEST_F(OpeningSequenceTest, FailurePassedOnStopsTheSequenceWithItsMessage)
{
    auto steps = App::Opening_Steps();
    std::vector<QString> ran;
    for (auto &step : steps) {
        const QString name = step.Name;
        const auto run = step.Run;
        step.Run = [run, name, &ran] {
            ran.push_back(name);
            if (name == QLatin1String("Get_Scaling_Factors"))
                throw std::runtime_error("no window");
            if (name != QLatin1String("Backup_User_Data"))
                run();
        };
    }
    EXPECT_EQ(App::Run_Opening_Sequence(steps), 10u);
    EXPECT_EQ(ran.back(), QStringLiteral("Get_Scaling_Factors"));
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("In App.Open()")});
}

// One row of the scaling table: the factor the screen reports, then the flag and sizes expected
// from it. The flag picture measures 70 by 11 for each whole step, so a Whole of 3 gives 210 by
// 33.
struct ScalingCase {
    double Factor;
    bool HiDPI;
    int64_t Whole, Width, Height;
};

TEST(ScalingTest, FactorsFollowTheRangeTable)
{
    // The results are stored in the shared settings object, which has to exist before the first
    // factor is worked out.
    Setup_Module::Initialize_Application();
    // Fractions are cut, so 2.5 counts as 2 and 1.5 as 1. A factor beyond the table, such as 1000,
    // still sets the HiDPI flag but falls back to whole factor 1; negative and NaN factors give
    // the plain screen.
    const ScalingCase cases[] = {{1.0, false, 1, 70, 11},  {2.0, true, 2, 140, 22},
                                 {3.0, true, 3, 210, 33},  {1.5, false, 1, 70, 11},
                                 {2.5, true, 2, 140, 22},  {1000, true, 1, 70, 11},
                                 {-1.0, false, 1, 70, 11}, {std::nan(""), false, 1, 70, 11}};
    Test_Support::Fixed_Screens screens;
    for (const ScalingCase &c : cases) {
        screens.Scale = c.Factor;
        Setup_Module::Get_Scaling_Factors();
        const ProgramSettingsClass &s = *Variables_Module::Program_Settings;
        EXPECT_EQ(s.isHiDPI, c.HiDPI) << c.Factor;
        EXPECT_EQ(s.ScalingFactorInt, c.Whole) << c.Factor;
        EXPECT_EQ(Variables_Module::gFlagWidth, c.Width) << c.Factor;
        EXPECT_EQ(Variables_Module::gFlagHeight, c.Height) << c.Factor;
    }
}

// A source that throws must not pass its exception on: the caller gets the neutral factor 1.0 and
// the failure is reported once.
TEST(ScalingTest, FailingSourceFallsBackToOneWithItsMessage)
{
    Test_Support::Messages().Clear();
    Test_Support::Fixed_Screens screens;
    screens.Fail = true;
    EXPECT_EQ(Utility_Functions::MyScalingFactor(), 1.0);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Utility_Functions.MyScalingFactor")});
}

// A point on the far edge belongs to the screen, so x = 1440 is inside a screen 1440 wide,
// although QRect itself ends at 1439. Points on no screen give index 0.
TEST(ScreenTest, PointsFindTheirScreenEdgesIncluded)
{
    Test_Support::Fixed_Screens screens(1.0, {QRect(0, 0, 1440, 900)});
    EXPECT_EQ(Utility_Functions::Get_Current_Screen(1440, 900), 0);
    EXPECT_EQ(Utility_Functions::Get_Current_Screen(1441, 10), 0);
    // The first two screens share x = 1440 and the earlier one wins, so 1440 gives 0 and 1441
    // gives 1. The third lies left of the origin, which makes negative coordinates valid.
    screens.Rects = {QRect(0, 0, 1440, 900), QRect(1440, 0, 1920, 900), QRect(-800, 0, 800, 600)};
    const std::tuple<int, int, int> cases[] = {
        {1440, 100, 0}, {1441, 100, 1}, {-5, 100, 2}, {-100, 50, 2}, {5000, 5000, 0}};
    for (const auto &[x, y, screen] : cases)
        EXPECT_EQ(Utility_Functions::Get_Current_Screen(x, y), screen) << x << "," << y;
}

TEST(ZoomTest, MoveToScreenOneUsesTheWholeFactor)
{
    // The factor is cut to a whole number but never drops below 1, so 2.7 gives 2 and 0.5 gives 1.
    const std::pair<double, int> factors[] = {{0.5, 1}, {1.0, 1}, {2.7, 2}, {3.0, 3}, {3.5, 3}};
    for (const auto &[scaling, whole] : factors)
        EXPECT_EQ(App::Zoom_Factor(scaling), whole) << scaling;
    const QRect available(0, 25, 1440, 875);
    // At factor 1 the top stays at 25 and the height shrinks by those 25, from 875 to 850. At
    // factor 2 the top moves to 50.
    EXPECT_EQ(App::Move_To_Screen_1_Geometry(1.0, available), QRect(0, 25, 1440, 850));
    EXPECT_EQ(App::Move_To_Screen_1_Geometry(2.0, available).top(), 50);
}

TEST(ConversionTest, BooleansAndTheirStoredForms)
{
    for (bool b : {true, false})
        EXPECT_EQ(Utility_Functions::Integer_To_Boolean(Utility_Functions::Boolean_To_Integer(b)), b);
    // Unlike the C++ conversion, not every non-zero number is true: 2 and -1 both read as false.
    EXPECT_FALSE(Utility_Functions::Integer_To_Boolean(2));
    EXPECT_FALSE(Utility_Functions::Integer_To_Boolean(-1));
    EXPECT_EQ(Utility_Functions::Boolean_To_String(false), QStringLiteral("0"));
    EXPECT_EQ(Utility_Functions::Boolean_To_String(true), QStringLiteral("1"));
}

// A quoted name keeps at most 60 characters, the cut one ending in an
// ellipsis, and never ends in half of a character outside the basic plane.
TEST(ConversionTest, QuotedExcerptsAreCutToSixtyCharacters)
{
    const QString sixty = QString(60, QLatin1Char('a'));
    // This character takes two QChar units, so it can straddle the cut.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // The limit counts QChar units and includes the ellipsis, leaving 59 for text. After 58
    // letters the pair would fill units 59 and 60, so it is dropped whole and the result is 59
    // long. After 57 letters it fits, and the result is exactly 60.
    const struct {
        const char *What;
        QString Text;
        QString Expected;
    } cases[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("PTS"), QStringLiteral("PTS")},
        {"exactly the limit", sixty, sixty},
        {"one past", sixty + QLatin1Char('b'), QString(59, QLatin1Char('a')) + QChar(0x2026)},
        {"a megabyte", QStringLiteral("Hostile") + QString(1 << 20, QLatin1Char('x')),
         QStringLiteral("Hostile") + QString(52, QLatin1Char('x')) + QChar(0x2026)},
        {"a pair across the cut", QString(58, QLatin1Char('a')) + clef + QStringLiteral("bb"),
         QString(58, QLatin1Char('a')) + QChar(0x2026)},
        {"a pair before the cut", QString(57, QLatin1Char('a')) + clef + QStringLiteral("bb"),
         QString(57, QLatin1Char('a')) + clef + QChar(0x2026)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Utility_Functions::Quoted_Excerpt(c.Text), c.Expected);
    }
}

TEST(QuestionTest, AnswersComeBackAndAFailedDialogNeverActs)
{
    auto &m = Test_Support::Messages();
    m.Clear();
    // Queues the reply the recorder will give, here the third button, which the dialog function
    // returns as 1.
    m.Answers = {Messages::AnswerAlternate};
    EXPECT_EQ(Utility_Functions::QuickMessageDialog(QStringLiteral("T"), QStringLiteral("M"), QString(),
                                                    QStringLiteral("Save"), QStringLiteral("Cancel"),
                                                    QStringLiteral("Don't Save"), 0, 0),
              1);
    ASSERT_EQ(m.Questions.size(), 1u);
    EXPECT_EQ(m.Questions[0].AlternateCaption, QStringLiteral("Don't Save"));

    // A dialog service whose question fails while its plain messages still work, so the error
    // report can be caught in Shown.
    class Failing final : public Messages::Service {
    public:
        QStringList Shown;
        void Show(const QString &text, const QString &, Messages::Icon) override { Shown << text; }
        int64_t Ask(const Messages::Question &) override { throw std::runtime_error("no dialog"); }
    } failing;
    // Starts at a value that is no expected answer, so a result that was never assigned cannot
    // pass.
    int64_t withCancel = -1;
    int64_t withoutCancel = -1;
    {
        // The failing service is installed for this block alone. It is declared outside, so it
        // outlives its registration.
        Ports::Registration<Messages::Service> installed(failing);
        withCancel = Utility_Functions::QuickMessageDialog(QString(), QStringLiteral("Delete?"), QString(),
                                                           QStringLiteral("Delete"), QStringLiteral("Cancel"),
                                                           QString(), 0, 0);
        withoutCancel = Utility_Functions::QuickMessageDialog(
            QString(), QStringLiteral("Done"), QString(), QStringLiteral("OK"), QString(), QString(), 0, 0);
    }
    // A failed question with a Cancel button gives 2, neither the action's 0 nor the alternate's
    // 1, so nothing is deleted by accident. With a lone OK button there is nothing to refuse, and
    // 0 comes back.
    EXPECT_EQ(withCancel, 2);
    EXPECT_EQ(withoutCancel, 0);
    EXPECT_EQ(failing.Shown.first(), QStringLiteral("Error in Utility_Functions.QuickMessageDialog"));
}

} // namespace

#include "app/file_types.h"

namespace {

TEST(FileTypesTest, TheTextTypeIsTheOnlyOne)
{
    ASSERT_EQ(FileTypes::All().size(), 1u);
    EXPECT_EQ(FileTypes::Text.Extension, QStringLiteral("txt"));
    // The filter is built from the type's name and extension in the form Qt's file dialogs expect.
    EXPECT_EQ(FileTypes::Text.Filter(), QStringLiteral("text (*.txt)"));
}

} // namespace
