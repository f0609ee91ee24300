#pragma once

#include "controls/list_box_player_editing.h"

#include <cstdint>

// The grid of the player-maintenance page: per player his name, NBA team,
// status, NBA identifier (twice), birth date and news, the row tag holding his
// key. It edits like the player editor grid; its own work is reloading one
// player's row after his news was edited.
class ListBoxTransEditor : public ListBoxPlayerEditing {
    Q_OBJECT

public:
    explicit ListBoxTransEditor(QWidget *parent = nullptr);

    // 1 for every column.
    int64_t GetSortDirection(int64_t column) const;
    // Column 1 raises NBAMenuAction, column 2 StatusMenuAction.
    void ShowMenu(int64_t row, int64_t column);
    // Reloads the row's seven cells from the Players table.
    void Update_One_Row(int64_t row);
};
