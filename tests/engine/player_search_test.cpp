/*
 * Checks player search from typed text to listed players, and the small rules around the dialogs.
 * The database tests build a statement, hand it with the search text to Player_Search::Run, and
 * compare indexes, order or formatted statistics. Statement building depends on shared state, the
 * league's draft settings and g_League_String, so tests set these first. The remaining tests call
 * plain functions for keystrokes, position columns, salaries and window placement, without the
 * league fixture.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "engine/player_search.h"

#include <algorithm>

namespace Engine_Test {
namespace {

using Player_Search::Add_Pool;

class Player_Search_Test : public League_Fixture {
protected:
    // Name and index are bound, so a name with an apostrophe such as O'Neal needs no escaping.
    void Rename(int64_t player, const QString &name)
    {
        ASSERT_TRUE(
            Shared().Execute(QStringLiteral("UPDATE Players SET PlayerName = ? WHERE PlayerIndex = ?"),
                             {name, qint64(player)}));
    }
    void Set_Status(int64_t player, int64_t status)
    {
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET Status = ? WHERE PlayerIndex = ?"),
                                     {qint64(status), qint64(player)}));
    }
    // Keeps the order of the result, so comparing whole vectors also checks sorting. A failed Run
    // is reported and gives an empty list; EXPECT is used because ASSERT cannot return from a
    // function with a value.
    static std::vector<int64_t> Indexes(const QString &statement, const QString &search)
    {
        const auto found = Player_Search::Run(statement, search);
        EXPECT_TRUE(found.has_value()) << statement.toStdString();
        std::vector<int64_t> ids;
        if (found)
            for (const auto &p : *found)
                ids.push_back(p.Index);
        return ids;
    }
    // Ignores order, for tests that care just whether a player is offered.
    static bool Listed(const std::vector<int64_t> &ids, int64_t player)
    {
        return std::find(ids.begin(), ids.end(), player) != ids.end();
    }
};

TEST(Player_Search_Text, KeysKeepLettersBlanksAndOneComma)
{
    struct Case {
        const char *Before;
        int Code;
        const char *After; // nullptr: unchanged
    };
    // Letters keep their typed case, and a second comma is refused. Code 8 is backspace: it
    // shortens "ab" to "a" but has nothing to remove from empty text. Digits, quotes, LIKE
    // wildcards, Enter (13) and the accented letter 0xE9 leave the text alone.
    const Case cases[] = {
        {"", 'a', "a"},        {"Sm", 'I', "SmI"},    {"ab", ' ', "ab "},    {"ab", ',', "ab,"},
        {"ab,", ',', nullptr}, {"ab", '1', nullptr},  {"ab", '\'', nullptr}, {"ab", '-', nullptr},
        {"ab", '%', nullptr},  {"ab", '_', nullptr},  {"", 8, nullptr},      {"ab", 8, "a"},
        {"ab", 13, nullptr},   {"ab", 0xE9, nullptr},
    };
    for (const Case &c : cases) {
        const auto after = Player_Search::After_Key(QString::fromLatin1(c.Before), c.Code);
        // The marker text keeps "no change" distinct from a change to empty text; no case can
        // produce it as a real result.
        const QString expected = c.After ? QString::fromLatin1(c.After) : QStringLiteral("<unchanged>");
        EXPECT_EQ(after.value_or(QStringLiteral("<unchanged>")), expected) << c.Before << " " << c.Code;
    }
    EXPECT_EQ(Player_Search::Name_Heading(QString()), QStringLiteral("Player"));
    EXPECT_EQ(Player_Search::Name_Heading(QStringLiteral("smi")), QStringLiteral("[ Smi ]"));
    // Percent, underscore and backslash each get a backslash in front, then one bare percent is
    // added as the wildcard that makes it a prefix search.
    EXPECT_EQ(Player_Search::Like_Prefix(QStringLiteral("a%b_c\\")), QStringLiteral("a\\%b\\_c\\\\%"));
}

// The typed text is a bound LIKE prefix: wildcards and quotes in it match
// only themselves, and nothing in it changes the statement.
TEST_F(Player_Search_Test, NamePrefixMatchesWildcardsAndQuotesLiterally)
{
    Rename(1, QStringLiteral("O'Neal,Shaq"));
    Rename(2, QStringLiteral("100%,Pure"));
    Rename(3, QStringLiteral("100 Percent,Fake"));
    Rename(4, QStringLiteral("Under_Score,Al"));
    Rename(5, QStringLiteral("UnderXScore,Bo"));
    Rename(6, QStringLiteral("Smith,John"));
    Rename(7, QStringLiteral("smithers,Wayne"));
    // Built once and reused for each search, since the typed text is not part of it.
    const QString statement = Player_Search::Add_List_Statement(0, Add_Pool{true, true}, false);
    struct Case {
        const char *Search;
        std::vector<int64_t> Expected;
    };
    // Each search has a near miss among the names: "100%" must not find "100 Percent", and
    // "Under_" must not find "UnderXScore". "SMI" finds both Smiths whatever their case, while the
    // comma in "Smith," shuts out smithers. No name starts with a percent sign, so a lone "%"
    // finds nobody.
    const Case cases[] = {
        {"o'n", {1}},    {"100%", {2}},       {"Under_", {4}}, {"SMI", {6, 7}},
        {"Smith,", {6}}, {"' OR 1=1 --", {}}, {"%", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Indexes(statement, QString::fromLatin1(c.Search)), c.Expected) << c.Search;
    // The quote in the SQL-like search must not cause a syntax error either.
    EXPECT_FALSE(Shared().Error());
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Players")), 60) << "nothing written";
}

// Who may still be put on a roster: the roster status and the pool boxes.
TEST_F(Player_Search_Test, AddListEligibilityByKeeperStatusAndPoolBoxes)
{
    // The pool: every NBA team; free agents (team 31) are outside it.
    QStringList teams;
    for (int t = 1; t <= 30; ++t)
        teams << QString::number(t);
    // Set before the statements below are built and run, because it defines which teams count as
    // the pool.
    Global_Module::g_League_String = teams.join(QStringLiteral(", "));
    // Players 1..9 rostered with the statuses 0..8; player 10 on no roster.
    for (int64_t keeper = 0; keeper <= 8; ++keeper)
        Place(keeper + 1, 1 + keeper % 12, 7 + keeper, keeper);
    const auto names = Indexes(Player_Search::Add_List_Statement(0, Add_Pool{}, true), QString());
    for (int64_t keeper = 0; keeper <= 8; ++keeper) {
        // A player with roster status 0, 3 or 8 can still be added; the other statuses up to 8
        // take him off the list.
        const bool free = keeper == 0 || keeper == 3 || keeper == 8;
        EXPECT_EQ(Listed(names, keeper + 1), free) << "status " << keeper;
    }
    EXPECT_TRUE(Listed(names, 10));

    // Player 31 plays for no NBA team of the pool (a free agent); 20..23 by status.
    Set_Status(20, 4);
    Set_Status(21, 5);
    Set_Status(22, 6);
    Set_Status(23, 7);
    struct Pool_Case {
        Add_Pool Pool;
        bool Free_Agent;
        bool Status_4;
    };
    // The AAA box alone brings in status 4 but not the free agent. The entire-database box brings
    // in both, so adding the AAA box to it changes nothing.
    const Pool_Case cases[] = {
        {{false, false}, false, false},
        {{false, true}, false, true},
        {{true, false}, true, true},
        {{true, true}, true, true},
    };
    for (const Pool_Case &c : cases)
        for (int64_t layout : {0, 1}) {
            // Both layouts, 0 for names and 1 for statistics, must apply the same eligibility.
            const auto ids = Indexes(Player_Search::Add_List_Statement(layout, c.Pool, true), QString());
            const std::string label = "db " + std::to_string(c.Pool.Entire_Database) + " aaa " +
                                      std::to_string(c.Pool.AAA_Players) + " layout " +
                                      std::to_string(layout);
            EXPECT_EQ(Listed(ids, 31), c.Free_Agent) << label;
            EXPECT_EQ(Listed(ids, 20), c.Status_4) << label;
            // Statuses 5, 6 and 7 stay out whichever boxes are ticked.
            for (int64_t out : {21, 22, 23})
                EXPECT_FALSE(Listed(ids, out)) << label << " status of " << out;
            // An ordinary pool player must be present each time; otherwise an empty list would
            // satisfy the negative checks.
            EXPECT_TRUE(Listed(ids, 10)) << label;
        }
}

// The statistics list orders by value until a name is typed, and leaves out
// a player without a row in the season's table.
TEST_F(Player_Search_Test, StatisticsListOrderAndSeasonRows)
{
    const int64_t year = Global_Module::Current_Year;
    // The remainder by 7 spreads values over 0 to 6 with many ties, and leaves the order of tied
    // players open.
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE bstats%1 SET Value = StatIndex % 7, FGP = 0.4567, MPG = 34.5678").arg(year)));
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DELETE FROM bstats%1 WHERE StatIndex = 5").arg(year)));
    const auto byValue =
        Player_Search::Run(Player_Search::Add_List_Statement(1, Add_Pool{true, true}, true), QString());
    // Stops here on a failed or empty result, because front() below needs at least one row.
    ASSERT_TRUE(byValue && !byValue->empty());
    EXPECT_TRUE(std::is_sorted(byValue->begin(), byValue->end(),
                               [](const auto &a, const auto &b) { return a.Value > b.Value; }));
    EXPECT_TRUE(std::none_of(byValue->begin(), byValue->end(), [](const auto &p) { return p.Index == 5; }));
    EXPECT_EQ(byValue->front().Stats.size(), 6);
    // Statistics arrive as display text: 34.5678 minutes become "34.6", and 0.4567 becomes ".457"
    // without the leading zero.
    EXPECT_EQ(byValue->front().Stats.at(1), QStringLiteral("34.6"));
    EXPECT_EQ(byValue->front().Stats.at(5), QStringLiteral(".457"));
    const auto names = Indexes(Player_Search::Add_List_Statement(0, Add_Pool{true, true}, true), QString());
    EXPECT_TRUE(Listed(names, 5)) << "the name list does not need a season row";

    // The last argument is now false, as a name is typed, and the order changes from value to
    // name.
    const auto byName = Player_Search::Run(Player_Search::Add_List_Statement(1, Add_Pool{true, true}, false),
                                           QStringLiteral("player 1"));
    // At least two matches are needed, since a single row counts as sorted in any order.
    ASSERT_TRUE(byName && byName->size() > 1);
    EXPECT_TRUE(std::is_sorted(byName->begin(), byName->end(),
                               [](const auto &a, const auto &b) { return a.Name < b.Name; }));
}

TEST_F(Player_Search_Test, FindListsOfTheDraftBoardAndOfRosteredPlayers)
{
    Place(1, 1, 7, 2); // drafted
    Place(2, 2, 7, 0); // unfrozen
    // A reference to the league that the statement builder reads; it takes no arguments, so each
    // setting must be changed before it is called again.
    LeagueClass &league = League();
    league.Draft_Show_Regular = true;
    league.Draft_Grid_Type = 1;
    league.Draft_Show_Drafted = false;
    auto draft = Indexes(Player_Search::Locate_Draft_Statement(), QString());
    EXPECT_FALSE(Listed(draft, 1));
    EXPECT_TRUE(Listed(draft, 2));
    // Player 3 was placed nowhere and must show on the board like the unfrozen one.
    EXPECT_TRUE(Listed(draft, 3));
    league.Draft_Show_Drafted = true;
    draft = Indexes(Player_Search::Locate_Draft_Statement(), QString());
    EXPECT_TRUE(Listed(draft, 1));
    league.Draft_Show_Drafted = false;
    league.Draft_Grid_Type = 2; // the value board keeps no keeper filter here
    EXPECT_TRUE(Listed(Indexes(Player_Search::Locate_Draft_Statement(), QString()), 1));

    // Exact equality, not mere membership: any player without a roster place would fail this.
    EXPECT_EQ(Indexes(Player_Search::Locate_Rostered_Statement(), QString()), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Indexes(Player_Search::Locate_Rostered_Statement(), QStringLiteral("player 2")),
              (std::vector<int64_t>{2}));
}

TEST(Player_Search_Results, PositionColumnOfThePositionGroup)
{
    using Marks = decltype(Global_Module::Position_Mark);
    // Position_Mark is global, so it must be filled before the lookups. There is a mark for CT but
    // none for C, which is why "C" gives 0 below.
    Global_Module::Position_Mark = Marks::Of({{QStringLiteral("PG"), 1},
                                              {QStringLiteral("SG"), 2},
                                              {QStringLiteral("SF"), 3},
                                              {QStringLiteral("PF"), 4},
                                              {QStringLiteral("CT"), 5}});
    // The column is five times the mark: SF gives 3 * 5 = 15, and "PG/SG" goes by its first part,
    // 1 * 5 = 5. A leading DH gives way to the next part, so "DH/PF" is 4 * 5 = 20, but the
    // unknown XX gives 0 even with PG behind it. Blanks around the position are ignored.
    const std::pair<const char *, int64_t> cases[] = {
        {"SF", 15}, {"C", 0}, {"", 0}, {"PG/SG", 5}, {" SF ", 15}, {"DH/PF", 20}, {"XX/PG", 0},
    };
    for (const auto &[position, column] : cases)
        EXPECT_EQ(Player_Search::Position_Column(QString::fromLatin1(position)), column) << position;
}

TEST(Player_Search_Results, SalaryRulesByDraftType)
{
    struct Case {
        int64_t Draft_Type;
        const char *Text;
        int64_t Teams;
        int64_t Active;
        std::optional<float> Expected;
    };
    // Types 0 and 4 take the typed number and refuse empty text. Types 1 to 3 ignore the text and
    // share out the budget: 3000 / (12 * 13) = 19.2308, rounded to 19.23. A zero count of teams or
    // active places gives 0 rather than a division by zero. Other types, such as 5 and -1, accept
    // no salary.
    const Case cases[] = {
        {0, "", 12, 13, std::nullopt}, {0, "12.5", 12, 13, 12.5f},      {0, "12.", 12, 13, 12.0f},
        {4, "7", 12, 13, 7.0f},        {4, "", 12, 13, std::nullopt},   {1, "OK", 12, 13, 19.23f},
        {2, "", 12, 13, 19.23f},       {3, "55", 12, 13, 19.23f},       {1, "OK", 0, 13, 0.0f},
        {1, "OK", 12, 0, 0.0f},        {5, "12", 12, 13, std::nullopt}, {-1, "12", 12, 13, std::nullopt},
    };
    for (const Case &c : cases) {
        LeagueClass league;
        league.Draft_Type = c.Draft_Type;
        league.Budget = 3000.0f;
        league.Number_Teams = c.Teams;
        league.Active_Team = c.Active;
        const auto salary = Player_Search::Accepted_Salary(league, QString::fromLatin1(c.Text));
        // Fatal on purpose: past this point a salary implies an expected value, so both can be
        // dereferenced.
        ASSERT_EQ(salary.has_value(), c.Expected.has_value()) << c.Draft_Type << " " << c.Text;
        if (salary) {
            // The tolerance is tighter than the rounding step, so an unrounded 19.2308 would fail
            // against 19.23.
            EXPECT_NEAR(*salary, *c.Expected, 1e-4) << c.Draft_Type << " " << c.Text;
        }
    }
}

TEST(Player_Search_Results, AddDialogPlaceInTheUsableArea)
{
    // The area starts at y = 25, so a mix-up of sizes and absolute coordinates shows in the
    // results.
    const QRect area(0, 25, 1600, 975);
    const QSize size(567, 340);
    struct Case {
        int64_t Left, Top;
        QPoint Expected;
    };
    // A fresh x is (1600 - 567) / 2 = 516 after truncation; a fresh y is 25 plus 30 % of 975 -
    // 340, which is 25 + 190 = 215. A stored coordinate is kept if it lies beyond the near edge
    // and not past the far one, and x and y are replaced independently: 1601 loses its x but keeps
    // y = 400.
    const Case cases[] = {
        {0, 0, {516, 25 + 190}},    // never closed: centred, 30 % down
        {300, 400, {300, 400}},     // where it was closed
        {1600, 1000, {1600, 1000}}, // the far edges still count as inside
        {1601, 400, {516, 400}},    // each edge tested alone
        {300, 25, {300, 215}},      // flush against the top edge: placed afresh
    };
    for (const Case &c : cases)
        EXPECT_EQ(Player_Search::Add_Dialog_Place(area, c.Left, c.Top, size), c.Expected)
            << c.Left << "," << c.Top;
}

} // namespace
} // namespace Engine_Test
