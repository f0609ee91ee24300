#include "data/setup_tables.h"

// The reference tables are filled in by their own module; until then the
// builders leave the declared arrays as they are.
namespace Setup_Module {

void Setup_NBA_Teams() {}
void Setup_Arrays() {}
void Setup_Dictionaries() {}
void Setup_Flags() {}
void Setup_Player_Grid_Columns() {}
void Setup_Categories() {}

} // namespace Setup_Module
