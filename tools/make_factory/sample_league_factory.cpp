#include "factory.h"

#include "app/variables_module.h"
#include "data/bid_formats.h"
#include "data/db/database.h"
#include "data/league_defaults.h"
#include "data/league_schema.h"
#include "data/league_class.h"

#include <QtCore/QFile>
#include <cstdio>
#include <iterator>

namespace Factory {

namespace {

// Our own names, one word each, every one starting with a letter of its own:
// keyboard entry picks a team by the letters typed, so the first letter alone
// tells them apart. Each fits the short name's ten characters, which is what
// the boards and pop-ups show.
const char *const Team_Names[] = {"Anvils",  "Brambles", "Cobalts", "Drifters", "Embers",   "Fjords",
                                  "Geysers", "Herons",   "Ibexes",  "Jackals",  "Kestrels", "Lanterns"};

// The first bid-menu choice the league settings offer (options 0 to 7) whose
// amounts reach a team's whole budget, so every price a team can pay is one
// click: the menu holds ten amounts a row, a bid increment apart.
int64_t Bid_Menu_Option(float increment, float budget)
{
    for (int64_t option = 0; option <= 7; ++option)
        if (double(increment) * double(Setup_Module::Get_Salary_Factor(option) * 10) >= double(budget))
            return option;
    return 7;
}

bool Name_Teams_And_Size_Bid_Menu(Db::Database &db, const NewLeagueClass &answers)
{
    return Db::In_Transaction(db, [&] {
        for (int64_t team = 1; team <= answers.Number_Teams; ++team) {
            const QString name = QString::fromLatin1(Team_Names[size_t(team - 1)]);
            if (!db.Execute(
                    QStringLiteral("UPDATE Rotis_Teams SET NickName = ?, ShortName = ? WHERE MyIndex = ?"),
                    {name, name, qint64(team)}))
                return false;
        }
        const float increment = Setup_Module::Get_Bid_Minimum(
            db.Scalar(QStringLiteral("SELECT Bid_Increment_Flag FROM Settings")).toLongLong());
        return !db.Error() && db.Execute(QStringLiteral("UPDATE Settings SET Salary_Window = ?"),
                                         {qint64(Bid_Menu_Option(increment, answers.Team_Budget))});
    });
}

} // namespace

bool Write_Sample_League(const QString &path)
{
    // The answers the new-league wizard would give for a 12-team auction league
    // of 13 players a team: PG, G, SG, SF, F, PF, CT, three utility and three bench.
    NewLeagueClass &answers = *Variables_Module::New_League;
    answers = NewLeagueClass();
    answers.League_Name = QStringLiteral("Sample");
    answers.Number_Teams = int64_t(std::size(Team_Names));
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
             Succeeded(Setup_Module::Initialize_League_Database(answers.League_Name, db)) &&
             Name_Teams_And_Size_Bid_Menu(db, answers);
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the sample league %s\n", qPrintable(path));
        QFile::remove(path);
    }
    return ok;
}

} // namespace Factory
