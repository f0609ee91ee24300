// The factory player database and sample league, checked against the NBA
// season totals they are made from.
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "data/bid_formats.h"
#include "data/db/database.h"
#include "data/nba_team_class.h"
#include "data/setup_tables.h"
#include "io/workbook.h"
#include "support/test_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <gtest/gtest.h>
#include <map>

namespace {

// One source line of the CSV, read independently of the generator.
struct SourceLine {
    int Season;
    QString Player;
    QString Team;
    qint64 PTS, FGA, FTA, TPA;
};

std::vector<SourceLine> ReadSource()
{
    std::vector<SourceLine> lines;
    QFile f(QStringLiteral(QUELLIX_DATA_CSV));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList header = in.readLine().split(QLatin1Char(','));
    const auto col = [&header](const char *name) { return header.indexOf(QString::fromLatin1(name)); };
    while (!in.atEnd()) {
        const QStringList v = in.readLine().split(QLatin1Char(','));
        if (v.size() < header.size())
            continue;
        lines.push_back({v[col("season")].toInt(), v[col("player")], v[col("team")],
                         v[col("pts")].toLongLong(), v[col("fga")].toLongLong(), v[col("fta")].toLongLong(),
                         v[col("tpa")].toLongLong()});
    }
    return lines;
}

class FactoryDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { source = new std::vector<SourceLine>(ReadSource()); }
    static void TearDownTestSuite() { delete source; }

    void SetUp() override
    {
        ASSERT_FALSE(source->empty()) << "the NBA statistics file is readable";
        ASSERT_TRUE(
            db.Open(QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("Dazuzaderi21.rsd")),
                    Db::Database::Mode::ReadOnly));
    }

    static std::vector<SourceLine> *source;
    Db::Database db;
};

std::vector<SourceLine> *FactoryDatabaseTest::source = nullptr;

TEST_F(FactoryDatabaseTest, OneRowPerPlayerAndSeasonWithTheSeasonSums)
{
    struct Totals {
        QSet<QString> Players;
        qint64 PTS = 0, FGA = 0, FTA = 0, TPA = 0;
    };
    std::map<int, Totals> expected;
    for (const SourceLine &l : *source) {
        Totals &t = expected[l.Season];
        t.Players.insert(l.Player);
        if (l.Team != QLatin1String("TOT")) { // a TOT line is the sum of the team lines
            t.PTS += l.PTS;
            t.FGA += l.FGA;
            t.FTA += l.FTA;
            t.TPA += l.TPA;
        }
    }
    QSet<QString> all;
    for (const SourceLine &l : *source)
        if (l.Season <= 2020)
            all.insert(l.Player);
    // The current season ships as a copy of the season before it. Every
    // player has a row in every season, a blank one (no games) where he did
    // not play, as the program keeps them.
    for (int season = 2017; season <= 2021; ++season) {
        const Totals &t = expected[season == 2021 ? 2020 : season];
        const QString table = QStringLiteral("bstats") + QString::number(season);
        Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT COUNT(*) AS N, SUM(GP > 0) AS Played, SUM(PTS) AS P, SUM(FGA) AS A, "
                           "SUM(FTA) AS F, SUM(TPA) AS T FROM ") +
            table);
        ASSERT_FALSE(db.Error()) << table.toStdString();
        EXPECT_EQ(rs.Int(QStringLiteral("N")), all.size()) << season;
        EXPECT_EQ(rs.Int(QStringLiteral("Played")), t.Players.size()) << season;
        EXPECT_EQ(rs.Int(QStringLiteral("P")), t.PTS) << season;
        EXPECT_EQ(rs.Int(QStringLiteral("A")), t.FGA) << season;
        EXPECT_EQ(rs.Int(QStringLiteral("F")), t.FTA) << season;
        EXPECT_EQ(rs.Int(QStringLiteral("T")), t.TPA) << season;
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Players")).toLongLong(), all.size());
}

// The team each code of the statistics site stands for, by nickname: the
// source's codes are not all the system's ("CHO", "BRK", "UTA", ...).
const QHash<QString, QString> &Source_Team_Nicknames()
{
    static const QHash<QString, QString> nicknames = {
        {"ATL", "Hawks"},         {"BOS", "Celtics"},      {"BRK", "Nets"},      {"CHI", "Bulls"},
        {"CHO", "Hornets"},       {"CLE", "Cavaliers"},    {"DAL", "Mavericks"}, {"DEN", "Nuggets"},
        {"DET", "Pistons"},       {"GSW", "Warriors"},     {"HOU", "Rockets"},   {"IND", "Pacers"},
        {"LAC", "Clippers"},      {"LAL", "Lakers"},       {"MEM", "Grizzlies"}, {"MIA", "Heat"},
        {"MIL", "Bucks"},         {"MIN", "Timberwolves"}, {"NOP", "Pelicans"},  {"NYK", "Knicks"},
        {"OKC", "Thunder"},       {"ORL", "Magic"},        {"PHI", "76ers"},     {"PHO", "Suns"},
        {"POR", "Trail Blazers"}, {"SAC", "Kings"},        {"SAS", "Spurs"},     {"TOR", "Raptors"},
        {"UTA", "Jazz"},          {"WAS", "Wizards"},
    };
    return nicknames;
}

// The system's team index of a source code, found through the team's nickname;
// -1 for a code the test does not know.
int64_t Team_Of_Source_Code(const QString &code)
{
    const QString nickname = Source_Team_Nicknames().value(code);
    for (int64_t i = 1; i <= 30; ++i)
        if (!nickname.isEmpty() && Global_Module::NBA_Teams[size_t(i)]->Nickname == nickname)
            return i;
    return -1;
}

// The team of each player's last line of the season, as the source spells it.
std::map<std::pair<int, QString>, QString> Last_Teams(const std::vector<SourceLine> &source)
{
    std::map<std::pair<int, QString>, QString> lastTeam;
    for (const SourceLine &l : source)
        if (l.Team != QLatin1String("TOT"))
            lastTeam[{l.Season, l.Player}] = l.Team;
    return lastTeam;
}

TEST_F(FactoryDatabaseTest, EveryTeamCodeMapsToItsTeamInEverySeason)
{
    Setup_Module::Initialize_Application();
    Setup_Module::Setup_NBA_Teams();
    // Per season and team: the players whose last line was with that team.
    std::map<std::pair<int, int64_t>, int> expected;
    for (const auto &[key, team] : Last_Teams(*source)) {
        if (key.first > 2020)
            continue;
        const int64_t index = Team_Of_Source_Code(team);
        ASSERT_GE(index, 1) << team.toStdString();
        ++expected[{key.first, index}];
    }
    for (int season = 2017; season <= 2020; ++season) {
        const QString year = QString::number(season);
        for (int64_t team = 1; team <= 30; ++team) {
            const QVariant n =
                db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE NBA") + year +
                              QStringLiteral(" = ? AND PlayerIndex IN (SELECT StatIndex FROM bstats") + year +
                              QStringLiteral(")"),
                          {qint64(team)});
            EXPECT_EQ(n.toInt(), (expected[{season, team}])) << season << " team " << team;
        }
    }
    const QVariant outside = db.Scalar(QStringLiteral(
        "SELECT COUNT(*) FROM Players WHERE NBA2017 NOT BETWEEN 1 AND 31 OR NBA2018 NOT BETWEEN 1 AND 31 "
        "OR NBA2019 NOT BETWEEN 1 AND 31 OR NBA2020 NOT BETWEEN 1 AND 31 OR NBA2021 NOT BETWEEN 1 AND 31"));
    EXPECT_EQ(outside.toInt(), 0);
    // The current season's team: the projections' for their players (the
    // import test matches every returning player by it), else the last one
    // shipped; nobody of the shipped seasons is left a free agent by it.
    const QVariant unplaced = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE NBA2021 = 31"));
    EXPECT_EQ(unplaced.toInt(), 0);
}

TEST_F(FactoryDatabaseTest, ProjectionsWorkbookNamesTeamsByTheSystemCodes)
{
    Setup_Module::Initialize_Application();
    Setup_Module::Setup_NBA_Teams();
    Workbook book;
    ASSERT_TRUE(book.Load(
        QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("NBA_Projections_2021.xlsx"))))
        << book.Error_Message().toStdString();
    ASSERT_FALSE(book.Sheets().empty());
    const Workbook::Sheet &sheet = book.Sheets().front();
    QHash<QString, int> rowsOfCode;
    for (int row = 1; row < sheet.Last_Row(); ++row)
        ++rowsOfCode[sheet.Text(row, 2)];

    // The 2021 players of each team in the source, counted by the system's code.
    QHash<QString, int> expected;
    for (const auto &[key, team] : Last_Teams(*source)) {
        if (key.first != 2021)
            continue;
        const int64_t index = Team_Of_Source_Code(team);
        ASSERT_GE(index, 1) << team.toStdString();
        ++expected[Global_Module::NBA_Teams[size_t(index)]->City_Short];
    }
    EXPECT_EQ(rowsOfCode, expected);
    // Charlotte's players, "CHO" in the source, are the system's "CHA".
    EXPECT_GT(rowsOfCode.value(QStringLiteral("CHA")), 10);
    EXPECT_FALSE(rowsOfCode.contains(QStringLiteral("CHO")));
}

TEST_F(FactoryDatabaseTest, NamesKeepApostrophesAccentsAndSuffixes)
{
    const std::pair<const char *, const char *> cases[] = {
        {"%Russell, D'Angelo%", "Russell, D'Angelo"}, {"%Don_i_, Luka%", "Dončić, Luka"},
        {"%Joki_, Nikola%", "Jokić, Nikola"},         {"Hardaway Jr., Tim", "Hardaway Jr., Tim"},
        {"Bagley III, Marvin", "Bagley III, Marvin"},
    };
    for (const auto &[pattern, name] : cases) {
        const QVariant found =
            db.Scalar(QStringLiteral("SELECT PlayerName FROM Players WHERE PlayerName LIKE ?"),
                      {QString::fromUtf8(pattern)});
        EXPECT_EQ(found.toString(), QString::fromUtf8(name)) << pattern;
    }
}

TEST_F(FactoryDatabaseTest, PositionsUseTheSystemCodes)
{
    EXPECT_EQ(
        db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE Position = '' OR Position LIKE '%C %' "
                                 "OR Position = 'C' OR ShortPOS = ''"))
            .toInt(),
        0);
    EXPECT_GT(
        db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE Position LIKE '%CT%' AND LeadPOS = 5"))
            .toInt(),
        50);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM System_Flag_Names")).toInt(), 10);
}

TEST(FactoryFilesTest, SampleLeagueAndProjectionsWorkbookShip)
{
    const QDir resources(Utility_Functions::Resources_Path());
    EXPECT_GT(QFileInfo(resources.filePath(QStringLiteral("NBA_Projections_2021.xlsx"))).size(), 10000);
    Db::Database league;
    ASSERT_TRUE(league.Open(resources.filePath(QStringLiteral("Sample.rsd")), Db::Database::Mode::ReadOnly));
    EXPECT_EQ(league.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rotis_Teams")).toInt(), 12);
    EXPECT_EQ(league.Scalar(QStringLiteral("SELECT Draft_Type FROM Settings")).toInt(), 0);
}

// Keyboard entry picks a team by the letters typed (letters only), and the
// bid menu is how a price is picked with the mouse: in the sample league one
// letter tells every team apart, and the menu reaches every team's budget.
TEST(FactoryFilesTest, SampleLeagueTeamsDifferInTheFirstLetterAndTheBidMenuCoversTheBudget)
{
    Db::Database league;
    ASSERT_TRUE(league.Open(QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("Sample.rsd")),
                            Db::Database::Mode::ReadOnly));
    Db::RecordSet teams =
        league.Query(QStringLiteral("SELECT NickName, ShortName, Budget FROM Rotis_Teams ORDER BY MyIndex"));
    ASSERT_FALSE(league.Error());
    QSet<QChar> firsts;
    double budget = 0;
    int count = 0;
    for (teams.MoveFirst(); !teams.AtEnd(); teams.MoveNext(), ++count) {
        const QString name = teams.Text(QStringLiteral("NickName"));
        const QString shortName = teams.Text(QStringLiteral("ShortName"));
        ASSERT_FALSE(shortName.isEmpty());
        EXPECT_TRUE(shortName.front().isLetter()) << shortName.toStdString();
        EXPECT_FALSE(firsts.contains(shortName.front().toUpper()))
            << shortName.toStdString() << " shares its first letter";
        firsts.insert(shortName.front().toUpper());
        // One word, within the teams page's limits of 45 and 10 characters.
        EXPECT_FALSE(name.contains(QLatin1Char(' ')) || shortName.contains(QLatin1Char(' ')))
            << name.toStdString();
        EXPECT_LE(name.size(), 45);
        EXPECT_LE(shortName.size(), 10);
        budget = std::max(budget, teams.Double(QStringLiteral("Budget")));
    }
    EXPECT_EQ(count, 12);

    const int64_t option = league.Scalar(QStringLiteral("SELECT Salary_Window FROM Settings")).toLongLong();
    const float increment = Setup_Module::Get_Bid_Minimum(
        league.Scalar(QStringLiteral("SELECT Bid_Increment_Flag FROM Settings")).toLongLong());
    // Options 0 to 7 are the ones the league settings page offers.
    EXPECT_TRUE(option >= 0 && option <= 7) << option;
    EXPECT_GT(budget, 0.0);
    EXPECT_GE(double(increment) * double(Setup_Module::Get_Salary_Factor(option)) * 10.0, budget)
        << "bid menu option " << option;
}

} // namespace
