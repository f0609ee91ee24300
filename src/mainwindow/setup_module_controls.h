#pragma once

// The routines of Setup_Module that work on the main window's controls; they
// live with the window because the core library holds no widgets.
namespace Setup_Module {

// Gives the player editor's twelve flag check boxes (User_Flag 1 to 12) the
// height 14. No handler of its own: a missing box fails to the caller.
void Resize_Controls();

// Applies the draft grids' font size setting (DraftGridFontSize) to the draft
// needs grid and repaints its caption strip. No handler of its own: a failure
// passes to the caller.
void Init_Draft_Needs_Grid();

} // namespace Setup_Module
