#pragma once

#include "main_form_fixture.h"
#include "support/loaded_league.h"

#include <QtCore/QStringList>
#include <memory>

class ListBoxDraftValue;

namespace Draft_Board_Test {

// The screens the board's tests see: the draft screen's handlers, fills and
// detail routine are the real ones (and are written down as they run); every
// other screen's routine is only written down.
class Board_Screens final : public Recording_Screens {
public:
    Layout::Handler Handler(const QString &method) override;
    void Fill_Draft_Value_Grid(int64_t sort, bool keep) override;
    void Fill_Draft_Stat_Grid(int64_t sort, bool keep) override;
    void Fill_Draft_All_Grid(int64_t sort, bool keep) override;
    void Show_Draft_Detail(int64_t player) override;
    void Fill_Draft_Cheat_Grid() override;
    void Fill_Draft_Gridded_View() override;
    // The draft screen's frame handlers too (the splitters, the mode bar, the player pane).
    bool With_Frame = false;
};

// A loaded auction league of four teams (slots: one PG, G, SG, SF, F, PF,
// two CT, one UT, two bench, one reserve) on a player database of 45
// players: "Player i", value 100 - 2i, inflated value 1.1 times that, ADP i
// (0 for every tenth player), age 20 + i % 10, positions cycling PG, SG, SF,
// PF, CT, "PG SG", NBA teams cycling 1 to 31 (player 31 a free agent). Every
// player status is shown, the whole NBA is the pool, and the main window is
// open on the draft screen with the board in front.
class Board_Fixture : public Test_Support::Loaded_League {
protected:
    void SetUp() override;
    void TearDown() override;
    int players() const override { return 45; }

    ListBoxDraftValue &Board();
    // Fills the value view by value, as the draft screen's switch does.
    void Fill_Value_View();
    // The players of the board's rows, in order.
    std::vector<int64_t> Players_Listed();
    // The row of a player, -1 when he is not listed.
    int Row_Of(int64_t player);
    void Sql(const QString &statement);
    // A pick stored directly: the team's first open pick gets the player.
    void Place(int64_t player, int64_t team, int64_t keeper, int64_t slot = 7);
    // Owner, slot, status and salary of the player's pick; empty when none.
    QStringList Pick_Of(int64_t player);
    // The player's stored flags: his own, then those of the league.
    QString Stored_Flags(int64_t player);

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    Board_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

} // namespace Draft_Board_Test
