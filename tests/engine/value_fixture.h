#pragma once

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/value_module.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// A small player database on the shared connection: Players and one season
// table per year on demand, a league of a few teams whose pool is NBA teams 1
// and 2, and an empty category set. Statistic columns are INTEGER, as the
// imported statistics are.
class ValueFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Player {
        std::map<QString, double> Stats;
        QString Position = QStringLiteral("PG");
        int64_t Lead = 1;
        int64_t Status = 0;
        int64_t Team = 1; // NBA team in every season
        int64_t LP = 0;
    };

    void Create_Season(int64_t year);
    // Adds a player with a row in the season table; returns his index.
    int64_t Add(const Player &player, int64_t year = 2021);
    int64_t Add(std::map<QString, double> stats, int64_t team = 1, int64_t status = 0);
    // Category slot k (1..16); the number of active categories follows the highest slot set.
    void Category(int k, int64_t type, int64_t direction, const QString &numer,
                  const QString &denom = QStringLiteral("1"));

    double Column(int64_t index, const QString &column, int64_t year = 2021);
    bool Is_Null(int64_t index, const QString &column, int64_t year = 2021);
    void Set_Column(const QString &column, double value, int64_t year = 2021);

    Db::Database &Db() { return *Variables_Module::BasketballDB; }
    LeagueClass &League() { return *Global_Module::League_Info; }
    ValueParamClass &Cat() { return *Value_Module::BCAT; }
    QStringList &Texts() { return Test_Support::Messages().Texts; }

    QTemporaryDir dir_;
    int64_t next_ = 1;
};

// Statistic columns of the fixture's season tables.
extern const QStringList Fixture_Stat_Columns;
