/*
 * Prepares the globals the valuation code reads and gives each test its own database file in a
 * temporary directory. SetUp creates the league, the category set and the Players and 2021 tables;
 * tests then add players and categories, run a calculation and read the result back through Column
 * or Is_Null. A player is one row in Players and one in a season table, tied by the same index. A
 * season other than 2021 needs Create_Season before a player can be added to it.
 */
#include "value_fixture.h"

#include "support/formula.h"

// Create_Season turns these names into INTEGER columns, and Add looks them up to decide how a
// number is bound, so a new statistic has to be listed here to work in both.
const QStringList Fixture_Stat_Columns = {
    QStringLiteral("GP"),  QStringLiteral("MINUTES"), QStringLiteral("FGM"), QStringLiteral("FGA"),
    QStringLiteral("FTM"), QStringLiteral("FTA"),     QStringLiteral("TPM"), QStringLiteral("TPA"),
    QStringLiteral("PTS"), QStringLiteral("REB"),     QStringLiteral("AST"), QStringLiteral("STL"),
    QStringLiteral("BLK"), QStringLiteral("TRN"),     QStringLiteral("PF")};

// Db(), League() and Cat() dereference global pointers, so the objects must be created before
// those accessors are used. A failed ASSERT here makes GoogleTest skip the test body.
void ValueFixture::SetUp()
{
    Test_Support::Messages().Clear();
    Global_Module::Current_Year = 2021;
    Global_Module::League_Info = std::make_unique<LeagueClass>();
    Value_Module::BCAT = std::make_unique<ValueParamClass>();
    // The pool filter splices this text into its IN list, giving "NBA2021 IN (1, 2)".
    Global_Module::g_League_String = QStringLiteral("1, 2");
    auto &league = *Global_Module::League_Info;
    league.Number_Teams = 2;
    league.Active_Team = 2;
    league.Fudge_Factor = {0, 100, 100, 100, 100, 100};
    league.Budget = 400.0f;
    league.Bid_Minimum = 1.0f;
    league.Bid_Increment = 1.0f;
    league.Inflation_Total = 1.0f;
    league.Inflation_Method = 2; // no computation: the factor stays 1 without a league's rosters
    league.Loaded = true;        // stands for a loaded league: the valuation reads only the player database
    Variables_Module::BasketballDB = std::make_unique<Db::Database>();
    ASSERT_TRUE(Db().Open(dir_.filePath(QStringLiteral("players.rsd")), Db::Database::Mode::ReadWriteCreate));
    // A throwaway file: no need to wait for the disk between statements.
    ASSERT_TRUE(Db().Execute(QStringLiteral("PRAGMA synchronous = OFF")));
    QString players =
        QStringLiteral("CREATE TABLE Players (PlayerIndex INTEGER PRIMARY KEY, PlayerName TEXT, "
                       "Position TEXT, LeadPOS INTEGER, Status INTEGER DEFAULT 0, LP INTEGER DEFAULT 0");
    // Add fills the same range of NBA columns, so the two loops must change together; otherwise
    // its insert names a column that does not exist.
    for (int64_t y = 2017; y <= 2021; ++y)
        players += QStringLiteral(", NBA") + QString::number(y) + QStringLiteral(" INTEGER DEFAULT 0");
    ASSERT_TRUE(Db().Execute(players + QStringLiteral(")")));
    Create_Season(2021);
}

void ValueFixture::TearDown()
{
    // The database object goes first, while dir_ still exists: as a member, dir_ is destroyed only
    // after TearDown.
    Variables_Module::BasketballDB.reset();
    Global_Module::League_Info.reset();
    Value_Module::BCAT.reset();
    Global_Module::g_League_String.clear();
}

void ValueFixture::Create_Season(int64_t year)
{
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS bstats") + QString::number(year) +
                  QStringLiteral(" (StatIndex INTEGER PRIMARY KEY");
    // With INTEGER columns SQLite divides 55 / 100 to 0, which lets the ratio tests notice a
    // missing conversion to real.
    for (const QString &c : Fixture_Stat_Columns)
        sql += QStringLiteral(", ") + c + QStringLiteral(" INTEGER DEFAULT 0");
    sql += QStringLiteral(
        ", Value REAL DEFAULT 0, RAW REAL DEFAULT 0, Points REAL DEFAULT 0, VBD REAL DEFAULT 0, "
        "MyFlag INTEGER DEFAULT 0, Inflated REAL DEFAULT 0, RANK INTEGER DEFAULT 0)");
    ASSERT_TRUE(Db().Execute(sql));
}

// The index is returned even when an insert fails, because EXPECT_TRUE records the failure and
// carries on.
int64_t ValueFixture::Add(const Player &player, int64_t year)
{
    const int64_t index = next_++;
    Db::NamedValues p{{QStringLiteral("PlayerIndex"), qint64(index)},
                      {QStringLiteral("PlayerName"), QStringLiteral("Player %1").arg(index)},
                      {QStringLiteral("Position"), player.Position},
                      {QStringLiteral("LeadPOS"), qint64(player.Lead)},
                      {QStringLiteral("Status"), qint64(player.Status)},
                      {QStringLiteral("LP"), qint64(player.LP)}};
    for (int64_t y = 2017; y <= 2021; ++y)
        p.push_back({QStringLiteral("NBA") + QString::number(y), qint64(player.Team)});
    EXPECT_TRUE(Db().Insert(QStringLiteral("Players"), p));
    Db::NamedValues s{{QStringLiteral("StatIndex"), qint64(index)}};
    for (const auto &[column, value] : player.Stats) {
        // A whole number in a listed column is bound as an integer, 900.0 as 900, while a fraction
        // such as 12.5 stays a double. REAL columns such as Value take the other branch.
        if (Fixture_Stat_Columns.contains(column) && value == double(int64_t(value)))
            s.push_back({column, qint64(value)});
        else
            s.push_back({column, value});
    }
    EXPECT_TRUE(Db().Insert(QStringLiteral("bstats") + QString::number(year), s));
    return index;
}

int64_t ValueFixture::Add(std::map<QString, double> stats, int64_t team, int64_t status)
{
    Player p;
    p.Stats = std::move(stats);
    p.Team = team;
    p.Status = status;
    return Add(p);
}

// Base and Constant are left alone, so a test that runs the value statement directly sets them
// itself.
void ValueFixture::Category(int k, int64_t type, int64_t direction, const QString &numer,
                            const QString &denom)
{
    Cat().Index[k] = k;
    Cat().Name[k] = numer;
    Cat().Type[k] = type;
    Cat().Direction[k] = direction;
    Cat().Numer[k] = Test_Support::Formula(numer);
    Cat().Denom[k] = Test_Support::Formula(denom);
    Cat().Weight[k] = 1.0;
    Cat().Scoring[k] = 1.0;
    Cat().SGP_Denom[k] = 1.0;
    Cat().SGP_Total[k] = 1.0;
    Cat().SGP_Mean[k] = 1.0;
    // The count is the highest slot, not the number of calls: setting slot 3 alone makes three
    // categories active.
    League().Number_Active_Stat_Categories = std::max<int64_t>(League().Number_Active_Stat_Categories, k);
}

double ValueFixture::Column(int64_t index, const QString &column, int64_t year)
{
    return Db()
        .Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM bstats") + QString::number(year) +
                    QStringLiteral(" WHERE StatIndex = ?"),
                {qint64(index)})
        .toDouble();
}

// The NULL test runs inside SQLite, since a result converted to a number need not tell NULL from
// 0.
bool ValueFixture::Is_Null(int64_t index, const QString &column, int64_t year)
{
    return Db()
        .Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" IS NULL FROM bstats") +
                    QString::number(year) + QStringLiteral(" WHERE StatIndex = ?"),
                {qint64(index)})
        .toBool();
}

// There is no WHERE clause, so all rows of the season get the value.
void ValueFixture::Set_Column(const QString &column, double value, int64_t year)
{
    ASSERT_TRUE(Db().Execute(QStringLiteral("UPDATE bstats") + QString::number(year) +
                                 QStringLiteral(" SET ") + column + QStringLiteral(" = ?"),
                             {value}));
}
