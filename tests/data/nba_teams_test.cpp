/*
 * Checks the tables of NBA teams: names and codes by index, the dictionary that turns a code or
 * alias back into an index, and the logos. The index ties them together: 1 to 30 are teams, 31
 * stands for free agents and 0 for the league as a whole. A code read from a team entry must lead
 * back to the same index through NBA_Index, and it also names the logo's file.
 */
#include "reference_tables_fixture.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/utility_functions.h"
#include "data/setup_tables.h"
#include "data/nba_team_class.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

namespace {

using Global_Module::NBA_Index;
using Global_Module::NBA_Teams;

TEST_F(ReferenceTablesTest, TeamTableHoldsTheCanonicalCodesAndNames)
{
    struct Case {
        int index;
        const char *city, *nickname, *code, *lower;
    };
    // Entry 0 exists but has blank texts, so that a team's index is also its position in the
    // array.
    const Case cases[] = {
        {0, "", "", "", ""},
        {1, "Atlanta", "Hawks", "ATL", "atl"},
        {9, "Milwaukee", "Bucks", "MLW", "mlw"},
        {10, "Brooklyn", "Nets", "BKN", "bkn"},
        {13, "Philadelphia", "76ers", "PHI", "phi"},
        {15, "Washington", "Wizards", "WAS", "was"},
        {16, "Dallas", "Mavericks", "DAL", "dal"},
        {18, "Golden State", "Warriors", "GSW", "gsw"},
        {20, "Los Angeles", "Clippers", "LAC", "lac"},
        {21, "Los Angeles", "Lakers", "LAL", "lal"},
        {24, "New Orleans", "Pelicans", "NOR", "nor"},
        {25, "Oklahoma City", "Thunder", "OKL", "okl"},
        {26, "Phoenix", "Suns", "PHO", "pho"},
        {27, "Portland", "Trail Blazers", "POR", "por"},
        {30, "Utah", "Jazz", "UTH", "uth"},
        {31, "Free", "Agents", "FA", "fa"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        const NBATeamClass &team = *NBA_Teams[size_t(c.index)];
        EXPECT_EQ(team.City, QString::fromUtf8(c.city));
        EXPECT_EQ(team.Nickname, QString::fromUtf8(c.nickname));
        EXPECT_EQ(team.City_Short, QString::fromUtf8(c.code));
        EXPECT_EQ(team.City_Lower, QString::fromUtf8(c.lower));
    }
    // Every code is distinct, so a team list of indexes 1 to 31 can be searched by code.
    QSet<QString> codes;
    // A set keeps one copy of equal codes, so two teams sharing a code would leave fewer than 31.
    for (int i = 1; i <= 31; ++i)
        codes.insert(NBA_Teams[size_t(i)]->City_Short);
    EXPECT_EQ(codes.size(), 31);
}

TEST_F(ReferenceTablesTest, MissingTeamEntryStopsTheOpeningSequence)
{
    // Setup_NBA_Teams fills entries that already exist, so an empty pointer at 5 makes it fail
    // there. The city of entry 4 is blanked first, so finding "Chicago" afterwards proves that
    // this run wrote it.
    NBA_Teams[5].reset();
    NBA_Teams[4]->City.clear();
    bool laterStepRan = false;
    const size_t done =
        App::Run_Opening_Sequence({{QStringLiteral("Setup_NBA_Teams"), Setup_Module::Setup_NBA_Teams},
                                   {QStringLiteral("later"), [&] { laterStepRan = true; }}});
    // The result counts the steps completed, and the first one already failed.
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(laterStepRan);
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("In App.Open()")});
    EXPECT_EQ(NBA_Teams[4]->City, QStringLiteral("Chicago")) << "entries before the gap keep their values";
}

// A team can have several keys: BKN, BRK and BRO all give 10. Blanks are not trimmed, so "NO "
// misses although "NO" gives 24. With 31 as the fallback, "FA" looks the same as a missing key
// here; the next test reads it through At, which has no fallback.
TEST_F(ReferenceTablesTest, TeamCodesAndAliasesResolveCaseBlind)
{
    struct Case {
        const char *text;
        int64_t expected;
    };
    const Case cases[] = {
        {"NBA", 0},
        {"ATL", 1},
        {"CHA", 3},
        {"CHR", 3},
        {"MLW", 9},
        {"MIL", 9},
        {"BKN", 10},
        {"BRK", 10},
        {"BRO", 10},
        {"NYK", 11},
        {"NY", 11},
        {"WAS", 15},
        {"WSH", 15},
        {"GSW", 18},
        {"GS", 18},
        {"NOR", 24},
        {"NO", 24},
        {"NOP", 24},
        {"OKL", 25},
        {"OKC", 25},
        {"PHO", 26},
        {"PHX", 26},
        {"SAS", 29},
        {"SAN", 29},
        {"SA", 29},
        {"UTH", 30},
        {"UTA", 30},
        {"FA", 31},
        {"bkn", 10},
        {"Nop", 24},
        {"uta", 30},
        // Not a key: the imports' default (31, free agent) comes back.
        {"", 31},
        {"XYZ", 31},
        {"TOT", 31},
        {"CHO", 31}, // the statistics site's own code: the factory generator translates it
        {"NO ", 31},
        {" ATL", 31},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NBA_Index.Value(QString::fromLatin1(c.text), 31), c.expected) << '"' << c.text << '"';
    // The team menus pass 0 as their default and so select no row.
    EXPECT_EQ(NBA_Index.Value(QStringLiteral("XYZ"), 0), 0);
}

TEST_F(ReferenceTablesTest, TeamIndexDictionaryCoversEveryIndex)
{
    // 46 keys lead to 32 different indexes, 0 to 31, so 14 of the keys are aliases. A new alias
    // changes the first number only.
    EXPECT_EQ(NBA_Index.Count(), 46);
    QSet<int64_t> indexes;
    for (const QString &key : NBA_Index.Keys())
        indexes.insert(NBA_Index.At(key));
    EXPECT_EQ(indexes.size(), 32);
    for (int64_t i = 1; i <= 31; ++i)
        EXPECT_EQ(NBA_Index.At(NBA_Teams[size_t(i)]->City_Short), i);
}

TEST_F(ReferenceTablesTest, LogosAreReadFromTheResourceFilesAtBothResolutions)
{
    using Global_Module::NBA_Team_Logos;
    using Global_Module::NBA_Team_Logos_HiRes;
    ASSERT_EQ(NBA_Team_Logos.Count(), 32);
    ASSERT_EQ(NBA_Team_Logos_HiRes.Count(), 32);
    const QDir resources(Utility_Functions::Resources_Path());
    for (int64_t i = 0; i <= 31; ++i) {
        SCOPED_TRACE(i);
        const QImage &normal = NBA_Team_Logos.At(i);
        const QImage &hiRes = NBA_Team_Logos_HiRes.At(i);
        // A null image has width and height 0, so two missing logos would pass the size checks
        // below, as 0 = 2 x 0.
        ASSERT_FALSE(normal.isNull());
        EXPECT_EQ(hiRes.width(), 2 * normal.width());
        EXPECT_EQ(hiRes.height(), 2 * normal.height());
        // With a ratio of 2, twice the pixels cover the same logical size, so either image fits
        // the same place in a layout.
        EXPECT_DOUBLE_EQ(hiRes.devicePixelRatio(), 2.0);
        EXPECT_EQ(hiRes.deviceIndependentSize(), normal.deviceIndependentSize());
        // Entry 0 has a blank code, so its file name has to be given here.
        const QString name = i == 0 ? QStringLiteral("NBA") : NBA_Teams[size_t(i)]->City_Short;
        const QImage file(resources.filePath(name + QStringLiteral(".png")));
        // QImage reports an unreadable file only by being null, so this separates a missing file
        // from a wrong picture.
        ASSERT_FALSE(file.isNull()) << "the build writes " << qPrintable(name) << ".png";
        EXPECT_EQ(normal, file);
    }
}

} // namespace
