// The player-maintenance rows and writes: the four loads, odd stored values
// that show as empty cells, typed identifiers and dates, and refused writes.
#include "support/loaded_league.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "engine/player_maintenance.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

using Player_Maintenance::Load_Order;

// Pins the user's locale while it lives.
class Pinned_Locale {
public:
    // Members are initialised before this body runs, so previous_ already holds the old default
    // when the new one is set.
    explicit Pinned_Locale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~Pinned_Locale() { QLocale::setDefault(previous_); }

private:
    // Default construction copies the current default locale; giving this member another
    // initialiser would break the restore in the destructor.
    QLocale previous_;
};

const QLocale English_US(QLocale::English, QLocale::UnitedStates);

class PlayerMaintenanceTest : public Test_Support::Loaded_League {
protected:
    // Must agree with the four answers in SetUp and with the CASE branches there, which treat
    // players 1 to 4.
    int players() const override { return 4; }
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
        // The year becomes part of a column name, NBA followed by the year, which cannot be bound
        // as a parameter and so is put into the text.
        const QString y = QString::number(Global_Module::Current_Year);
        // Player 1 a free agent with news of blanks; 2 with a status, a team and
        // a date out of range; 3 without a team; 2 and 4 born the same day.
        Run(QStringLiteral(
                "UPDATE Players SET PlayerName = CASE PlayerIndex WHEN 1 THEN 'Dee' WHEN 2 THEN 'Cee' "
                "WHEN 3 THEN 'Bee' ELSE 'Aye' END, NBA%1 = CASE PlayerIndex WHEN 1 THEN 31 WHEN 2 THEN 40 "
                "WHEN 3 THEN 0 ELSE 1 END, Status = CASE PlayerIndex WHEN 2 THEN 9 WHEN 4 THEN 6 ELSE 0 END, "
                "NBA_ID = 100 + PlayerIndex, News = CASE PlayerIndex WHEN 1 THEN '   ' WHEN 3 THEN 'Old' "
                "WHEN 4 THEN 'New' ELSE '' END, DOB = CASE PlayerIndex WHEN 1 THEN 'not a date' "
                "WHEN 3 THEN '1990-01-02 00:00:00' WHEN 4 THEN '1998-09-19 00:00:00' ELSE "
                "'1998-09-19' END")
                .arg(y));
    }

    // Takes SQL text without bound values. A failure is reported with the database's own message,
    // but the calling test runs on.
    static void Run(const QString &sql)
    {
        ASSERT_TRUE(Shared().Execute(sql)) << Shared().ErrorMessage().toStdString();
    }

    // Flattens each row to "player:cell|cell|...", so one comparison covers row order, cell order
    // and empty cells. A failed load is reported and the rows are still returned.
    static QStringList Load_Rows(Load_Order order)
    {
        std::vector<Player_Maintenance::Row> rows;
        EXPECT_EQ(Player_Maintenance::Load(Shared(), Global_Module::Current_Year, order, rows),
                  Outcome::Done);
        QStringList lines;
        for (const auto &row : rows)
            lines << QString::number(row.Player) + QLatin1Char(':') + row.Cells.join(u'|');
        return lines;
    }
};

TEST_F(PlayerMaintenanceTest, TheFourLoadsWithOddRowsShownEmpty)
{
    // Short dates follow the default locale; without the pin "9/19/98" would depend on the
    // machine.
    const Pinned_Locale pinned(English_US);
    const QStringList all = Load_Rows(Load_Order::All_Players);
    // Rows come in name order, the reverse of index order here. Cells are name, team, status, the
    // identifier twice, birth date and news. Team 1 shows as ATL and 31 as FA, while 0 and 40 show
    // nothing; status 6 shows as OUT, while 0 and 9 stay empty. News made of blanks is shown as
    // stored.
    EXPECT_EQ(all, (QStringList{QStringLiteral("4:Aye|ATL|OUT|104|104|9/19/98|New"),
                                QStringLiteral("3:Bee|||103|103|1/2/90|Old"),
                                QStringLiteral("2:Cee|||102|102|9/19/98|"),
                                QStringLiteral("1:Dee|FA||101|101||   ")}));
    // By news, descending; news of blanks is left out.
    EXPECT_EQ(Load_Rows(Load_Order::Only_News), (QStringList{all[1], all[0]}));
    EXPECT_EQ(Load_Rows(Load_Order::By_Index), (QStringList{all[3], all[2], all[1], all[0]}));
    // The text without a date sorts first; equal dates go by name.
    EXPECT_EQ(Load_Rows(Load_Order::By_DOB), (QStringList{all[1], all[2], all[0], all[3]}));
    EXPECT_TRUE(Texts().isEmpty());
}

TEST(PlayerMaintenanceTyping, IdentifiersAndDates)
{
    // Reading stops at the first character that is not a digit, so "123/45" gives 123. Text with
    // no leading digits gives 0, and leading zeros do not count.
    const std::pair<const char *, int64_t> ids[] = {{"", 0},      {"1629027", 1629027}, {"123/45", 123},
                                                    {"12'3", 12}, {"abc", 0},           {"007", 7}};
    for (const auto &[text, id] : ids)
        EXPECT_EQ(Player_Maintenance::NBA_ID_Of(QLatin1String(text)), id) << text;

    const QLocale german(QLocale::German, QLocale::Germany);
    // The locale decides which local form is accepted: "19.09.1998" is a date in German but not in
    // US English. The ISO form also works under US English, surrounding blanks are ignored, and
    // the two-digit year 98 means 1998. An invalid QDate here stands for "no date".
    const std::tuple<const char *, QLocale, QDate> dates[] = {{"9/19/1998", English_US, QDate(1998, 9, 19)},
                                                              {" 9/19/98 ", English_US, QDate(1998, 9, 19)},
                                                              {"1998-09-19", English_US, QDate(1998, 9, 19)},
                                                              {"19.09.1998", german, QDate(1998, 9, 19)},
                                                              {"13/45/2000", English_US, QDate()},
                                                              {"", English_US, QDate()},
                                                              {"19.09.1998", English_US, QDate()}};
    for (const auto &[text, locale, date] : dates)
        EXPECT_EQ(Player_Maintenance::Date_Of(QLatin1String(text), locale).value_or(QDate()), date) << text;
}

TEST_F(PlayerMaintenanceTest, WritesAndRefusedWrites)
{
    const int64_t year = Global_Module::Current_Year;
    Db::Database &db = Shared();
    EXPECT_TRUE(Player_Maintenance::Store_NBA_ID(db, 1, 555));
    EXPECT_TRUE(Player_Maintenance::Store_DOB(db, 1, QDate(2001, 2, 3)));
    EXPECT_TRUE(Player_Maintenance::Store_Status(db, 1, 7));
    EXPECT_TRUE(Player_Maintenance::Store_Team(db, year, 1, 31));
    Player_Maintenance::Row row;
    ASSERT_EQ(Player_Maintenance::Load_One(db, year, 1, row), Outcome::Done);
    // mid(1, 5) skips the name and the news. The locale is not pinned in this test, so the
    // expected date is formatted with the same default locale.
    EXPECT_EQ(row.Cells.mid(1, 5).join(u'|'),
              QStringLiteral("FA|RET|555|555|") +
                  QLocale().toString(QDate(2001, 2, 3), QLocale::ShortFormat));
    EXPECT_EQ(Player_Maintenance::Load_One(db, year, 99, row), Outcome::Not_Found);

    // The trigger names no columns, so it refuses updates of any column of Players, and one
    // trigger covers all four Store calls.
    Run(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Players BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_FALSE(Player_Maintenance::Store_NBA_ID(db, 1, 1));
    EXPECT_FALSE(Player_Maintenance::Store_DOB(db, 1, QDate(2002, 1, 1)));
    EXPECT_FALSE(Player_Maintenance::Store_Status(db, 1, 0));
    EXPECT_FALSE(Player_Maintenance::Store_Team(db, year, 1, 1));
    Run(QStringLiteral("DROP TRIGGER temp.refuse"));
    // Reads back after the trigger is gone: the identifier must still be 555, not the refused 1.
    ASSERT_EQ(Player_Maintenance::Load_One(db, year, 1, row), Outcome::Done);
    EXPECT_EQ(row.Cells[3], QStringLiteral("555"));

    std::vector<Player_Maintenance::Row> rows;
    // A year the league has no data for must come back as Failed, so a caller can tell it from an
    // empty list.
    EXPECT_EQ(Player_Maintenance::Load(db, 1900, Load_Order::All_Players, rows), Outcome::Failed);
}

} // namespace
