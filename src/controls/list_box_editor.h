#pragma once

#include "controls/list_box_player_editing.h"
#include "data/grid_queries.h"

#include <cstdint>

// The grid of the player editor screen (the main grid and the isolate grid).
// Besides the shared editing behaviour it raises the NBA-team, status and
// position menus of a cell, answers a column's first sort direction, shows a
// changed R12 flag, and after a statistic edit recomputes, shows and stores
// the player's derived statistics of the season on display.
//
// Column layout of the statistics view used here: 8 MPG, 16 FGP, 19 FTP,
// 22 TPP, 23 PTS, 24 PPG, 25 REB, 26 DRB, 27 ORB, 28 RPG, 30 APG, 32 SPG,
// 34 BPG, 36 TPG, 38 FPG; the player view has its R12 check box in column 12.
class ListBoxEditor : public ListBoxPlayerEditing {
    Q_OBJECT

public:
    explicit ListBoxEditor(QWidget *parent = nullptr);

    double New_REB_Ratio = 0;
    double Old_REB_Ratio = 0;
    int64_t SortColStat = 2;

    // -1 (ascending) for the player, team, position and age columns while the
    // position filter is 0 to 8; 1 (descending) otherwise.
    int64_t GetSortDirection(int64_t column) const;
    // Column 2 raises NBAMenuAction, 5 StatusMenuAction, 6 to 11 PositionMenuAction.
    void ShowMenu(int64_t row, int64_t column);
    void Update_R12_Column(int64_t row, int64_t value);
    // Recomputes the derived statistics of the row's player after the edit of
    // the statistic in column, shows them and stores them in the season table
    // of Season_Flag. A database error on the read ends it silently. True when
    // the values were stored (or the row holds no player); false after a
    // failure, so that the caller can undo the edit they belong to.
    bool Post_Process_Stats(int64_t row, int64_t column);

    struct Derived {
        Grid_Queries::Derived_Stats Stats;
        double New_REB_Ratio = 0;
        // True: DRB and ORB were split from REB; false: REB was summed from them.
        bool Split = false;
    };
    // The computation of Post_Process_Stats, apart from the grid and the database.
    static Derived Derive_Stats(const Grid_Queries::Season_Totals &totals, double oldRatio, int64_t column);
};
