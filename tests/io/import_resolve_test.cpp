// Resolving an unmatched import row: the candidates offered for its name and
// writing the row onto the player chosen.
#include "import_fixture.h"

#include "io/kvz_import_resolve.h"

#include <gtest/gtest.h>

using namespace Import_Fixture;
using Test_Support::Player_Row;

namespace {

class ResolveTest : public Import_Test {
protected:
    std::vector<Player_Row> Players() const override
    {
        const char *names[] = {"Aa Bb, Cc",  "AaBb, Dd",   "Aa Bx, Ee",  "Abc De, Ff", "AbcDe, Gg",
                               "Abcx, Hh",   "ab%_\\, Ii", "abXY\\, Jj", "Solo, Kk",   "Sol Bro, Ll",
                               "O'Vel, Jan", "Quinn, Mm",  "quick, Nn",  "Quay, Oo"};
        std::vector<Player_Row> rows;
        for (int i = 0; i < int(std::size(names)); ++i)
            rows.push_back({i + 1, QString::fromUtf8(names[i]), QStringLiteral("SF"), i == 0 ? 31 : i + 1});
        return rows;
    }

    static QStringList Names(const std::vector<KVZ_Import::Candidate> &candidates)
    {
        QStringList names;
        for (const auto &c : candidates)
            names << c.PlayerName;
        return names;
    }

    // An import row with its identifier, name, team and statistics of `base`.
    static KVZ_Import::Import_Row Row(const QString &team, int base)
    {
        KVZ_Import::Import_Row row{QString(), QStringLiteral("1629029"), QStringLiteral("Traded, Ted"), team,
                                   QStringLiteral("SF")};
        for (size_t k = 0; k < KVZ_Import::Stat_Columns.size(); ++k)
            row << (KVZ_Import::Stat_Columns[k].Real ? QString::number(base + 0.5)
                                                     : QString::number(base * 10 + int(k)));
        return row;
    }
};

TEST_F(ResolveTest, CandidatesResembleTheSurname)
{
    const struct {
        const char *Name;
        bool Show_All;
        QStringList Expected;
    } cases[] = {
        // The surname and its joined form in name order; being fewer than
        // three, the names sharing the first three characters follow.
        {"Aa Bb, Zz",
         false,
         {QStringLiteral("Aa Bb, Cc"), QStringLiteral("AaBb, Dd"), QStringLiteral("Aa Bx, Ee")}},
        // A name listed by its joined form is not listed twice.
        {"Abc De, Zz",
         false,
         {QStringLiteral("Abc De, Ff"), QStringLiteral("AbcDe, Gg"), QStringLiteral("Abcx, Hh")}},
        // No comma: the whole name is the surname.
        {"Solo", false, {QStringLiteral("Solo, Kk"), QStringLiteral("Sol Bro, Ll")}},
        // A single letter, either case: three found, so nothing more.
        {"q", false, {QStringLiteral("Quay, Oo"), QStringLiteral("Quinn, Mm"), QStringLiteral("quick, Nn")}},
        // Quotes and wildcards are taken literally.
        {"ab%_\\, Zz", false, {QStringLiteral("ab%_\\, Ii")}},
        {"O'Vel, Jan", false, {QStringLiteral("O'Vel, Jan")}},
        {"Nobody", false, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Names(KVZ_Import::Resolve_Candidates(QString::fromUtf8(c.Name), c.Show_All)), c.Expected)
            << c.Name;
    EXPECT_EQ(KVZ_Import::Resolve_Candidates(QStringLiteral("Nobody"), true).size(), Players().size());
    EXPECT_TRUE(Texts().isEmpty());

    // The candidate's index and the code of his team, "FA" for a free agent.
    const auto found =
        KVZ_Import::Select_Import_Player({QString(), QString(), QStringLiteral("  Aa Bb, Zz ")}, false);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].PlayerIndex, 1);
    EXPECT_EQ(found[0].Team, QStringLiteral("FA"));
    EXPECT_EQ(found[1].PlayerIndex, 2);
    EXPECT_EQ(found[1].Team, QStringLiteral("BOS"));
}

TEST_F(ResolveTest, RowIsWrittenOntoTheChosenPlayer)
{
    Run(QStringLiteral("UPDATE Players SET Age = 31, ADP = 7.5, NoImport = 1 WHERE PlayerIndex = 3"));
    Run(QStringLiteral(
        "UPDATE bstats2021 SET DBL2 = 4, TRP2 = 2, Value = 9.5, RANK = 12 WHERE StatIndex = 3"));
    EXPECT_EQ(KVZ_Import::Resolve_Import_Stats(Row(QStringLiteral("Nowhere"), 7), 3), Outcome::Done);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT NBA_ID || ' ' || NBA2021 || ' ' || Age || ' ' || ADP || ' ' || NoImport "
                             "|| ' ' || PlayerName FROM Players WHERE PlayerIndex = 3"))
            .toString(),
        QStringLiteral("1629029 31 31 7.5 1 Aa Bx, Ee"));
    EXPECT_EQ(
        Value(QStringLiteral("SELECT GP || ' ' || MINUTES || ' ' || MPG || ' ' || FPG || ' ' || DBL2 || ' ' "
                             "|| TRP2 || ' ' || Value || ' ' || RANK FROM bstats2021 WHERE StatIndex = 3"))
            .toString(),
        QStringLiteral("70 71 7.5 7.5 0 0 9.5 12"));
    // Empty cells store 0, and a row without an identifier keeps the player's.
    Run(QStringLiteral("UPDATE Players SET NBA_ID = 777 WHERE PlayerIndex = 4"));
    KVZ_Import::Import_Row shortRow{QString(), QString(),           QString(), QStringLiteral("DAL"),
                                    QString(), QStringLiteral("12")};
    EXPECT_EQ(KVZ_Import::Resolve_Import_Stats(shortRow, 4), Outcome::Done);
    EXPECT_EQ(Value(QStringLiteral("SELECT GP || ' ' || MPG FROM bstats2021 WHERE StatIndex = 4")).toString(),
              QStringLiteral("12 0.0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NBA2021 || ' ' || NBA_ID FROM Players WHERE PlayerIndex = 4"))
                  .toString(),
              QStringLiteral("16 777"));
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ResolveTest, UnknownPlayerOrFailedWriteChangesNothing)
{
    // A player without a row for the season is not written at all.
    Run(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex = 4"));
    const QStringList before = Snapshot_All();
    EXPECT_EQ(KVZ_Import::Resolve_Import_Stats(Row(QStringLiteral("DAL"), 7), 404), Outcome::Not_Found);
    EXPECT_EQ(KVZ_Import::Resolve_Import_Stats(Row(QStringLiteral("DAL"), 7), 4), Outcome::Not_Found);
    EXPECT_EQ(Snapshot_All(), before);
    EXPECT_TRUE(Texts().isEmpty());
    // The statistics are refused after the player's row was written.
    Fail_On(QStringLiteral("UPDATE"), QStringLiteral("bstats2021"), QStringLiteral("1"));
    EXPECT_EQ(KVZ_Import::Resolve_Import_Stats(Row(QStringLiteral("DAL"), 7), 5), Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in KVZ_Import.Resolve_Import_Stats")});
    EXPECT_EQ(Snapshot_All(), before);
}

} // namespace
