#pragma once

// The program's shared objects (the module-level objects of Global_Module,
// Variables_Module, the reference tables of Setup_Module and the figures of
// Value_Module) as one whole.
namespace Shared_State {

// Puts every shared object back as it is when the program is loaded, before
// the opening sequence: connections closed, the data folder let go
// (Data_Folder_Lock::Release), objects absent, tables empty,
// numbers at their first values. Tests run it after each test, so no test
// sees what another left behind. A new shared object is reset here too.
void Reset_All();

} // namespace Shared_State
