#pragma once

#include "app/outcome.h"
#include "data/db/database.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <cstdint>

// The database reads and writes of the grid controls: the season row behind a
// player-editor statistics edit, one player-maintenance row, a rostered
// player's salary and contract, and a category's goal. Every value reaches SQL
// as a bound parameter; table names are built from whole numbers only.
namespace Grid_Queries {

// The season totals of one player ("bstats" + season, the row whose StatIndex
// is the player's key); NULL reads as 0.
struct Season_Totals {
    int64_t GP = 0, MINUTES = 0, FGA = 0, FGM = 0, FTA = 0, FTM = 0, TPA = 0, TPM = 0;
    int64_t REB = 0, DRB = 0, ORB = 0, AST = 0, STL = 0, BLK = 0, TRN = 0, PF = 0;
};

// The derived values written back to the season row.
struct Derived_Stats {
    double MPG = 0, FGP = 0, FTP = 0, TPP = 0, RPG = 0, PPG = 0, APG = 0, SPG = 0, BPG = 0, TPG = 0, FPG = 0;
    int64_t PTS = 0, REB = 0, DRB = 0, ORB = 0;
};

Outcome Read_Season_Totals(Db::Database &db, int64_t season, int64_t statIndex, Season_Totals &totals);
// One update of the season row; Failed when the database refuses it. Shows nothing.
Outcome Store_Derived_Stats(Db::Database &db, int64_t season, int64_t statIndex, const Derived_Stats &stats);

// A player's row of the maintenance grid, with his NBA team of the current season.
struct Maintenance_Row {
    QString PlayerName;
    int64_t Status = 0;
    QString NBA_ID;
    QVariant DOB; // invalid when no date is stored
    QString News;
    int64_t MyNBA = 0;
};
Outcome Read_Maintenance_Row(Db::Database &db, int64_t currentYear, int64_t playerIndex,
                             Maintenance_Row &row);

// A rostered player's name, salary and contract (Players joined with Rosters).
// With no such roster row the values stay empty and 0.
struct Roster_Salary_Contract {
    QString PlayerName;
    double Salary = 0;
    int64_t Contract = 0;
};
Outcome Read_Roster_Salary_Contract(Db::Database &db, int64_t playerIndex, Roster_Salary_Contract &row);

// Sets the goal of the Stat_Categories row with that CatIndex. Not_Found when
// there is no such row.
Outcome Store_Category_Target(Db::Database &db, int64_t catIndex, double target);

} // namespace Grid_Queries
