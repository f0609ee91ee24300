// A season valued in memory reads its pool from the cells where it can and
// leaves any other pool text to SQLite, with the same figures either way; the
// functions it gives the connection write nothing outside a valuation.
#include "value_fixture.h"

#include <array>

using namespace Value_Module;

namespace {

class SeasonWalkTest : public ValueFixture {
protected:
    void SetUp() override
    {
        ValueFixture::SetUp();
        Create_Season(2021);
        // Positions in mixed case and odd spellings, teams in and out of the
        // pool, players listed by LP, statuses counted and not.
        const QStringList positions = {QStringLiteral("pg"), QStringLiteral("Sg/c"), QStringLiteral("SF"),
                                       QStringLiteral("pF"), QStringLiteral("ct"),   QStringLiteral(" PG "),
                                       QStringLiteral("G2"), QStringLiteral("C"),    QStringLiteral("")};
        for (int i = 1; i <= 40; ++i) {
            Player p;
            p.Position = positions[i % positions.size()];
            p.Lead = 1 + i % 5;
            p.Team = i % 7 == 0 ? 12 : 1 + i % 3;
            p.LP = i % 11 == 0 ? 1 : 0;
            p.Status = i % 9 == 0 ? 5 : i % 4;
            p.Stats = {{QStringLiteral("PTS"), 37.0 * i + i % 6},
                       {QStringLiteral("FGM"), 11.0 * i + 3 * (i % 4)},
                       {QStringLiteral("FGA"), 25.0 * i},
                       {QStringLiteral("REB"), 400.0 - 9 * i}};
            Add(p);
        }
        Category(1, 1, 1, QStringLiteral("PTS"));
        Category(2, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
        Category(3, 1, 1, QStringLiteral("REB"));
    }

    // Every figure a valuation writes, row by row.
    std::vector<std::array<double, 7>> Figures()
    {
        std::vector<std::array<double, 7>> rows;
        Db::RecordSet rs = Db().Query(QStringLiteral(
            "SELECT Value, RAW, POINTS, VBD, Inflated, MyFlag, RANK FROM bstats2021 ORDER BY StatIndex"));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
            std::array<double, 7> row{};
            for (int c = 0; c < 7; ++c)
                row[size_t(c)] = rs.Double(c);
            rows.push_back(row);
        }
        return rows;
    }
};

} // namespace

TEST_F(SeasonWalkTest, APoolListLeftToSqliteGivesTheSameFigures)
{
    struct Case {
        int64_t Method;
        bool Scarcity;
    };
    for (const Case c : {Case{0, false}, Case{8, true}}) {
        League().Valuation_Method = c.Method;
        League().Position_Scarcity_Flag = c.Scarcity;
        Global_Module::g_League_String = QStringLiteral("1, 2");
        Calculate_Player_Values(2021);
        const auto read = Figures();
        // The same pool, written so that only SQLite reads it.
        for (const char *column : {"Value", "Inflated"})
            Set_Column(QString::fromLatin1(column), 0);
        Global_Module::g_League_String = QStringLiteral("(1), 2");
        Calculate_Player_Values(2021);
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Figures(), read) << "method " << c.Method;
    }
}

TEST_F(SeasonWalkTest, TheSeasonFunctionsWriteNothingOutsideAValuation)
{
    League().Valuation_Method = 0;
    Calculate_Player_Values(2021);
    const auto valued = Figures();
    EXPECT_FALSE(
        Db().Execute(QStringLiteral("UPDATE bstats2021 SET Value = quellix_season_figure(StatIndex, 1)")));
    EXPECT_FALSE(Db().Execute(QStringLiteral("SELECT quellix_season_row(StatIndex) FROM bstats2021")));
    Db().ClearError();
    EXPECT_EQ(Figures(), valued);
}
