#pragma once

// Builders of the reference tables that the opening sequence runs: NBA teams,
// reference arrays, lookup dictionaries, player flags, grid columns and the
// statistical categories.
namespace Setup_Module {

void Setup_NBA_Teams();
void Setup_Arrays();
void Setup_Dictionaries();
void Setup_Flags();
void Setup_Player_Grid_Columns();
void Setup_Categories();

} // namespace Setup_Module
