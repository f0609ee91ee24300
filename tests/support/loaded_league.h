#pragma once

// A league loaded the way the program loads one, for tests of anything that
// needs a league: a started application in a private data folder, a small
// player database made with the one Players schema (Player_Database), a
// league file made by the league creation code from new-league answers, and
// the league loaded by the league load (Setup_Module::Open_League).
//
//   class MyTest : public Test_Support::Loaded_League {};
//   TEST_F(MyTest, X) { Load(Make_League(Answers(4))); ... }

#include "data/db/database.h"
#include "support/test_support.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class LeagueClass;
class NewLeagueClass;

namespace Test_Support {

// One player of the test player database. Columns not named keep the schema's
// defaults; the current season's table holds a row for every player.
struct Player_Row {
    int64_t Index = 0;
    QString Name;         // "Player <index>" when empty
    QString Position;     // Position and MPOS
    int64_t NBA_Team = 1; // of the current season
    double U4 = 0.0;
};

// Players 1..count, "Player i", positions cycling PG, SG, SF, PF, CT, "PG SG",
// NBA teams cycling 1..31, U4 = 10 x i.
std::vector<Player_Row> Numbered_Players(int count);

// Writes a player database at path (replacing any file there): Players, the
// five seasons' statistics tables and ten player flag names "Flag 1".."Flag 10".
void Write_Player_Database(const QString &path, const std::vector<Player_Row> &players);

// Slot counts of the twelve roster positions (element 0 unused).
using Layout = std::array<int64_t, 13>;

// New-league answers: the given teams and layout, budget 260, the whole NBA in
// the pool, a snake draft unless told otherwise.
NewLeagueClass Answers(int64_t teams, const Layout &layout = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2},
                       int64_t draftType = 1, const QString &name = QStringLiteral("My League"));

class Loaded_League : public ::testing::Test {
protected:
    // Starts the application in the private data folder and writes a player
    // database of Numbered_Players(players()) at the program's path.
    void SetUp() override;
    virtual int players() const { return 6; }

    // A league file in the "Leagues" folder made from the answers, with its
    // tables and starting rows; `change` may then alter the file on a
    // connection of its own. Returns the league's name.
    QString Make_League(const NewLeagueClass &answers,
                        const std::function<void(Db::Database &)> &change = {});
    // Loads a league by the league load; a failure fails the test with the messages shown.
    void Load(const QString &name);

    // The league file of a league name, and a connection of its own on a file.
    static QString Path_Of(const QString &name);
    static std::unique_ptr<Db::Database> Look_At(const QString &path);
    static Db::Database &Shared();
    static LeagueClass &League();
    static QStringList Texts() { return Messages().Texts; }

    TempDataDir data;
};

} // namespace Test_Support
