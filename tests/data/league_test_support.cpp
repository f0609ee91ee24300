/*
 * Creates league files for the tests from one set of default answers, which a test can adjust
 * before the file is made.
 */
#include "league_test_support.h"

#include "data/league_class.h"

namespace League_Test {

void Default_New_League(NewLeagueClass &league)
{
    league = Test_Support::Answers(4);
}

QString League_Fixture::Make_League(const QString &name, const std::function<void(NewLeagueClass &)> &change)
{
    NewLeagueClass answers;
    Default_New_League(answers);
    answers.League_Name = name;
    // Calling an empty std::function throws, and the default argument is empty.
    if (change)
        change(answers);
    return Path_Of(Loaded_League::Make_League(answers));
}

void League_Fixture::Open(const QString &name, const std::function<void(NewLeagueClass &)> &change)
{
    Make_League(name, change);
    Load(name);
}

} // namespace League_Test
