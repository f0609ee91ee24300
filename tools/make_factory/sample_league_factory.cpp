#include "factory.h"

#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_defaults.h"
#include "data/league_schema.h"
#include "data/league_class.h"

#include <QtCore/QFile>
#include <cstdio>

namespace Factory {

bool Write_Sample_League(const QString &path)
{
    // The answers the new-league wizard would give for a 12-team auction league
    // of 13 players a team: PG, G, SG, SF, F, PF, CT, three utility and three bench.
    NewLeagueClass &answers = *Variables_Module::New_League;
    answers = NewLeagueClass();
    answers.League_Name = QStringLiteral("Sample");
    answers.Number_Teams = 12;
    answers.NBA_Pool = 2;
    answers.Valuation_Method = 0;
    answers.Draft_Type = 0;
    answers.Team_Budget = 200.0f;
    const int64_t counts[13] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 3, 3, 0};
    for (int i = 1; i <= 12; ++i)
        answers.Number_Positions[size_t(i)] = counts[i];
    answers.Number_Active = 10;
    answers.Number_Bench = 3;
    answers.Number_Reserve = 0;
    answers.Target_Team = 1;
    answers.Save_League = true;

    QFile::remove(path);
    bool ok = false;
    {
        Db::Database db;
        ok = Succeeded(Setup_Module::Create_League_Database(answers.League_Name, db, path)) &&
             Succeeded(Setup_Module::Initialize_League_Database(answers.League_Name, db));
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the sample league %s\n", qPrintable(path));
        QFile::remove(path);
    }
    return ok;
}

} // namespace Factory
