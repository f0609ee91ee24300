/*
 * Builds a four-team league, opens the main form on it and gives the draft panel tests their means
 * to change and break its data. Open must come first, since the other helpers work on the database
 * it loads. The helpers write by SQL alone, so a test refills a grid before reading it through
 * Column. TearDown destroys the form before it releases the registered screens.
 */
#include "draft_panels_fixture.h"

#include "controls/list_box.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_panels.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"

#include <QtWidgets/QApplication>

namespace Draft_Panels_Test {

void Panels_Fixture::Open(int64_t draftType, const Test_Support::Layout &layout)
{
    registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    Load(Make_League(Test_Support::Answers(4, layout, draftType)));
    // The two values run in opposite directions, so an order shows which was used: player 1 has 98
    // and 11, player 40 has 20 and 50.
    Sql(QStringLiteral("UPDATE bstats2021 SET Value = 100 - 2 * StatIndex, Inflated = 10 + StatIndex"));
    Sql(QStringLiteral("UPDATE Players SET ShortPOS = 'P' || PlayerIndex"));
    Main_Form *form = Main_Form::Instance();
    form->show();
    form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(3);
    QApplication::processEvents();
    for (const char *name : {"Draft_Log_Grid", "Draft_Log_Header", "Draft_Budget_Grid", "Draft_Money_Grid"})
        form->Need<QWidget>(QString::fromLatin1(name)).show();
    Draft_Panels::Setup_Draft_Needs_Grid();
    Draft_Panels::Setup_Draft_Log_Grid();
    Draft_Panels::Setup_Draft_Budget_Grid();
    Draft_Panels::Setup_Target_Grid();
    QApplication::processEvents();
    // Messages raised while opening are dropped, so tests see only their own.
    Test_Support::Messages().Clear();
}

void Panels_Fixture::TearDown()
{
    Main_Form::Destroy();
    registration.reset();
}

void Panels_Fixture::Sql(const QString &statement)
{
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
}

// Takes the team's open row with the lowest Overall. With none open the subquery is null, and
// nothing is changed or reported.
void Panels_Fixture::Place(int64_t player, int64_t team, int64_t slot, int64_t keeper, double salary,
                           int64_t purchase)
{
    Sql(QStringLiteral(
            "UPDATE Rosters SET Player_Index = %1, Keeper = %2, Salary = %3, Slot = %4, Pick = %5 "
            "WHERE Overall = (SELECT MIN(Overall) FROM Rosters WHERE Player_Index = 0 AND Owner = %6)")
            .arg(player)
            .arg(keeper)
            .arg(salary)
            .arg(slot)
            .arg(purchase)
            .arg(team));
}

QStringList Panels_Fixture::Column(const ListBox &grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid.ListCount(); ++r)
        texts << grid.Cell(r, column);
    return texts;
}

void Panels_Fixture::Refuse_Writes(const QString &table)
{
    // Only updates are refused, so reads still work, but a later Place on Rosters would fail too.
    Sql(QStringLiteral(
            "CREATE TRIGGER LeagueDB.refuse_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(table));
}

void Panels_Fixture::Hide_Table(const QString &table)
{
    // SQLite looks up an unqualified name among temporary tables first, so queries meet this one
    // and fail on its missing columns.
    Sql(QStringLiteral("CREATE TEMP TABLE %1 (Hidden INTEGER)").arg(table));
}

void Panels_Fixture::Show_Table(const QString &table)
{
    // The temp prefix keeps the drop away from the real table.
    Sql(QStringLiteral("DROP TABLE temp.%1").arg(table));
}

} // namespace Draft_Panels_Test
