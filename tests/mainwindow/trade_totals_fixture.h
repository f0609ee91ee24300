// The trade and totals screens on a loaded league, for their tests.
#pragma once

#include "main_form_fixture.h"
#include "support/loaded_league.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_trade.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/totals/totals_screen.h"
#include "mainwindow/trade/trade_screen.h"

#include <QtWidgets/QApplication>

namespace Trade_Totals_Test {

inline ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// The screens as the trade and totals screens see them: their handlers and
// routines are the real ones, every other screen's only written down.
class Trade_Screens final : public Recording_Screens {
public:
    Layout::Handler Handler(const QString &method) override
    {
        static const Screen_Handlers trade = Trade_Screen::Handlers();
        static const Screen_Handlers totals = Totals_Screen::Handlers();
        for (const Screen_Handlers *table : {&trade, &totals})
            for (const auto &[name, handler] : *table)
                if (name == method)
                    return handler;
        return Recording_Screens::Handler(method);
    }
    void Setup_Trade_Screen() override { Trade_Screen::Setup_Trade_Screen(); }
    void Setup_Trade_Options() override { Trade_Screen::Setup_Trade_Options(); }
    void Update_Trade_Grids() override { Trade_Screen::Update_Trade_Grids(); }
    void Fill_Trade_Standings_Grid() override { Trade_Screen::Fill_Trade_Standings_Grid(); }
    void Setup_Totals_Screen() override { Totals_Screen::Setup_Totals_Screen(); }
    void Setup_League_Stats_Grid() override { Totals_Screen::Setup_League_Stats_Grid(); }
    void Setup_League_Standings_Grid() override { Totals_Screen::Setup_League_Standings_Grid(); }
    void Setup_League_Money_Grid() override { Totals_Screen::Setup_League_Money_Grid(); }
    void Fill_Totals_Grids(bool flag) override { Totals_Screen::Fill_Totals_Grids(flag); }
};

// A loaded league of four teams T1 to T4 on 40 players "Player i"; the slot
// layout is the one a test asks for (by default one slot of each position
// but G/F and F/C, two centers, two bench and one reserve: slots 7 to 19).
class Trade_Totals_Fixture : public Test_Support::Loaded_League {
protected:
    int players() const override { return 40; }

    void SetUp() override
    {
        Loaded_League::SetUp();
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        Test_Support::Pickers().Clear();
        Settings().Trade_Standings = true;
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        registration.reset();
        Test_Support::Pickers().Clear();
    }

    void Open(const Test_Support::Layout &layout = {0, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 2, 1})
    {
        Load(Make_League(Test_Support::Answers(4, layout, 0), [](Db::Database &league) {
            ASSERT_TRUE(league.Execute(QStringLiteral("UPDATE Rotis_Teams SET ShortName = 'T' || MyIndex")));
        }));
        // Every player scores his index in points, ten attempts and one turnover.
        Sql(QStringLiteral("UPDATE bstats2021 SET PTS = StatIndex * 10, FGA = 10, FGM = 5, AST = StatIndex, "
                           "REB = 1, STL = 1, BLK = 1, TRN = 1, GP = 60, MPG = 7, Value = StatIndex, "
                           "POINTS = StatIndex * 100"));
        Main_Form *form = Main_Form::Instance();
        form->resize(1400, 900);
        form->show();
        form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(9);
        Settings().Trade_Screen = true;
        QApplication::processEvents();
        screens.Take();
        Test_Support::Messages().Clear();
    }
    void Refresh()
    {
        Trade_Screen::Update_Trade_Grids();
        Trade_Screen::Fill_Trade_Standings_Grid();
    }
    void Sql(const QString &statement)
    {
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    int64_t Int(const QString &sql) { return Shared().Scalar(sql).toLongLong(); }
    // The team's first open pick gets the player, in the slot.
    void Place(int64_t player, int64_t team, int64_t slot)
    {
        Sql(QStringLiteral(
                "UPDATE Rosters SET Player_Index = %1, Slot = %2, Keeper = 2, Salary = 5 WHERE "
                "Overall = (SELECT Min(Overall) FROM Rosters WHERE Owner = %3 AND Player_Index = 0)")
                .arg(player)
                .arg(slot)
                .arg(team));
    }
    QStringList In_Trade()
    {
        QStringList rows;
        Db::RecordSet rs =
            Shared().Query(QStringLiteral("SELECT PlayerIndex, Team FROM Trade_Eval ORDER BY PlayerIndex"));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            rows << rs.Text(0) + QLatin1Char('/') + rs.Text(1);
        return rows;
    }
    // The row of the grid that holds the player, -1 for none.
    int Row_Of(int grid, int64_t player)
    {
        ListBoxTrade &g = Trade_Screen::Team_Grid(grid);
        for (int r = 1; r < g.ListCount(); ++r)
            if (g.RowTag(r).toLongLong() == player)
                return r;
        return -1;
    }
    int64_t Mark(int grid, int row) { return Trade_Screen::Team_Grid(grid).CellTag(row, 0).toLongLong(); }
    void Click(int grid, int64_t player) { Trade_Screen::Trade_Grid_CellClick(grid, Row_Of(grid, player)); }
    // Presses the options bar's column.
    void Press(int column)
    {
        ListBox &bar = Trade_Screen::Options_Bar();
        const QRect cell = bar.CellRect(0, column);
        Trade_Screen::Trade_Options_Grid_MouseDown(bar, cell.center().x(), cell.center().y());
    }
    // Team and points of each standings row.
    QStringList Standings()
    {
        ListBox &grid = Trade_Screen::Standings_Grid();
        QStringList rows;
        for (int r = 1; r < grid.ListCount(); ++r)
            rows << grid.Cell(r, 1) + QLatin1Char(' ') + grid.Cell(r, 4);
        return rows;
    }
    std::vector<int64_t> Owners_After()
    {
        std::vector<int64_t> owners;
        Db::RecordSet rs = Shared().Query(
            QStringLiteral("SELECT Owner_Trade FROM Rosters WHERE Player_Index > 0 ORDER BY Player_Index"));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            owners.push_back(rs.Int(0));
        return owners;
    }

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Trade_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

} // namespace Trade_Totals_Test
