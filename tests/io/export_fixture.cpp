/*
 * Turns the database and league of Import_Test into a fixed scene for the export tests and gives
 * them helpers to inspect what was written. SetUp rewrites the players, their statistics and the
 * roster rows with SQL, then Set_League fills the global league and program settings that live
 * outside the database. After an export, Files shows what is in the output folder, Read loads a
 * book that must hold one sheet, and Written builds the expected notice.
 */
#include "export_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/league_class.h"

#include <gtest/gtest.h>

void Export_Test::SetUp()
{
    // Must come first: the statements below are updates, which change nothing unless the rows
    // exist already.
    Import_Test::SetUp();
    Run(QStringLiteral("UPDATE Players SET PlayerName = 'A Very Long Player Name' WHERE PlayerIndex = 4"));
    Run(QStringLiteral("UPDATE Players SET ShortPOS = Position, R12 = 0, Status = 0"));
    Run(QStringLiteral(
        "UPDATE Players SET Status = CASE PlayerIndex WHEN 3 THEN 1 WHEN 4 THEN 3 WHEN 7 THEN 2 "
        "ELSE 0 END"));
    // A table name cannot be a bound parameter, so the year is joined into the SQL text while the
    // values are bound.
    const QString y = QString::number(Global_Module::Current_Year);
    const struct {
        int player;
        double value, inflated;
        int fga;
    } stats[] = {{1, 30, 33.3, 100}, {2, 20, 21.5, 90}, {3, 15, 16, 80},      {4, 1234, 1300, 70},
                 {5, 0, 0, 0},       {6, 45.4, 50, 60}, {7, -10, -11.76, 50}, {8, -10.01, -12, 40}};
    for (const auto &s : stats)
        Run(QStringLiteral("UPDATE bstats") + y +
                QStringLiteral(
                    " SET Value = ?, Inflated = ?, FGA = ?, MPG = 33.7, GP = 60 WHERE StatIndex = ?"),
            {s.value, s.inflated, s.fga, s.player});
    // Clears every roster row first, so those not filled by Put_Pick below hold no player.
    Run(QStringLiteral("UPDATE Rosters SET Player_Index = 0, Slot = 0, Pick = 0, Salary = 0, Keeper = 0"));
    Put_Pick(1, 1, 1, 7, 30, 1, 2, 2);
    // Contract 13 is the code without a label, since Set_League names only 1 and 2.
    Put_Pick(2, 2, 4, 8, 5, 13, 3);
    Put_Pick(3, 1, 2, 17, 4, 2, 5, 1);
    Put_Pick(4, 1, 3, 20, 1, 1, 7);
    Put_Pick(5, 3, 5, 0, 2, 1, 0);
    // With the 5 of roster row 2, owner 2 spends 305 against a budget of 260. Player 6 is given no
    // roster row.
    Put_Pick(7, 2, 8, 9, 300, 2, 4);
    Set_League();
    // Comes last so that a test sees only the messages it causes itself.
    Test_Support::Messages().Clear();
}

void Export_Test::Set_League()
{
    LeagueClass &league = League();
    const char *const shortNames[] = {"", "Alpha", "B", "Gamma", "Delta"};
    // Teams count from 1; the empty entry 0 keeps the array index equal to the team number.
    for (size_t t = 1; t <= 4; ++t) {
        league.Team_Short[t] = QString::fromLatin1(shortNames[t]);
        league.Team_Budget[t] = 260;
    }
    league.Contracts = {};
    league.Contracts[1] = QStringLiteral("Yr1");
    league.Contracts[2] = QStringLiteral("Yr2");
    const char *const positions[] = {"",   "PG",  "G",   "SG", "SF", "F", "PF",
                                     "CT", "G/F", "F/C", "UT", "BN", "RS"};
    for (size_t k = 1; k <= 12; ++k)
        league.Roster_Position_Names[k] = QString::fromLatin1(positions[k]);
    // Counts run parallel to the position names: one each for 1 to 10, three BN and two RS, 15
    // places in all.
    league.Roster_Positions = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2};
    league.Bid_Display_Format = QStringLiteral("-##0.0");
    league.Bid_Format = QStringLiteral("-990");
    league.Bid_Format_XLS = QStringLiteral("0.00");
    league.Selected_Pool = 35;
    league.Draft_Show_FA = false;
    league.Draft_Show_Regular = true;
    league.Draft_Show_DL = true;
    league.Draft_Show_AAA = false;
    league.Draft_Show_Out_NBA = false;
    league.Draft_Show_12_Man = false;
    ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
    settings.Season_Flag = Global_Module::Current_Year;
    settings.Owner_Flag = 0;
    settings.Status_Flag = 0;
    settings.NBA_Flag = 35;
    Global_Module::Position_Flag = 0;
}

void Export_Test::Put_Pick(int overall, int owner, int player, int slot, double salary, int contract,
                           int keeper, int pick)
{
    // Overall is bound last because its placeholder stands in the WHERE clause.
    Run(QStringLiteral("UPDATE Rosters SET Owner = ?, Player_Index = ?, Slot = ?, Salary = ?, Contract = ?, "
                       "Keeper = ?, Pick = ? WHERE Overall = ?"),
        {owner, player, slot, salary, contract, keeper, pick, overall});
}

Workbook::Sheet Export_Test::Read(const QString &path)
{
    Workbook book;
    const bool loaded = book.Load(path);
    EXPECT_TRUE(loaded) << path.toStdString() << ": " << book.Error_Message().toStdString();
    // Returning an empty sheet avoids indexing an empty list; the test is already marked as
    // failed.
    if (!loaded || book.Sheets().size() != 1) {
        ADD_FAILURE() << "one sheet expected in " << path.toStdString();
        return Workbook::Sheet();
    }
    return book.Sheets()[0];
}

QStringList Export_Test::Files() const
{
    // Hidden files are listed too, so a leftover with a dot name is noticed.
    return QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString Export_Test::Written(const QString &path)
{
    return QStringLiteral("File written:\n") + QDir::toNativeSeparators(path);
}
