#pragma once

#include <QtCore/QRect>

// The places and sizes the screens give their controls as the controls open,
// over the design places of their records (main_form_records.cpp and
// main_form_later_records.cpp), in the same window coordinates at the designed
// size of 940 by 590. A width or height alone leaves the control's other
// dimension as its record gives it. Kept here beside the records so that the
// window's geometry is read in one place.
namespace Layout::Placed {

// ---------------------------------------------------------------- league screen
inline constexpr int League_Button_Width = 80; // the league page's buttons
inline constexpr int League_Button_Height = 26;
inline constexpr QSize txtVersion{80, 20};
inline constexpr int League_Page_Button_Height = 22; // the backup and convert pages' buttons
// The league page's buttons stand in a column from here, this far apart.
inline constexpr QPoint btnLoadLeague{464, 141};
inline constexpr int btnLoadLeague_Step = 24;

// -------------------------------------------------------------- player editor
inline constexpr int btnEditUserNotes_Width = 90;
inline constexpr int User_Flag_Width = 100;
inline constexpr int Player_Detail_Height = 23;
inline constexpr int Player_Grid_Height = 265;
inline constexpr int User_Flag_Height = 14;
// The right pane's group frames as it lays itself out: the flags' frame top,
// the room above a frame its caption takes and the caption's inset from the
// frame's left edge.
inline constexpr int grpRectEditorFlags_Top = 79;
inline constexpr int Editor_Group_Caption_Height = 16;
inline constexpr int Editor_Group_Caption_Inset = 8;
// The seasons grid's left edge in the window.
inline constexpr int Player_Grid_Isolate_Left = 10;

// ----------------------------------------------------------------- draft screen
inline constexpr int Draft_Mode_Bar_Height = 34;
inline constexpr int Draft_Target_Grid_Height = 34;
inline constexpr int Projections_Table_Height = 80;
inline constexpr int DraftPagePanel_Height = 297;

// ------------------------------------------------------- rosters and picks boards
inline constexpr int League_Roster_Grid_Height = 467;
inline constexpr int Picks_Grid_Height = 467;

// ------------------------------------------------------ league settings screen
inline constexpr QSize Setup_Button{96, 26}; // Add and Remove (1), the pool's choices
inline constexpr int Team_Button_Height = 26;
inline constexpr int btnRequalify_Height = 22;
inline constexpr int Color_Grid_Height = 372;
inline constexpr int Stat_Category_Grid_Height = 324;

// ------------------------------------------------------------ valuation screen
inline constexpr QRect lblStrSas{178, 147, 48, 54};
inline constexpr QRect lblStrSas1{542, 147, 48, 54};
inline constexpr QRect CanvasValue{628, 339, 380, 201};
inline constexpr QRect CanvasDistribution{628, 162, 380, 174};
inline constexpr QRect Regression_Grid{172, 123, 237, 370};
inline constexpr QRect Budget_Allocation_Grid{628, 88, 380, 40};
inline constexpr int Fudge_Grid_Height = 187;

// ---------------------------------------------------------------- tools screen
inline constexpr int ToolsPagePanel_Width = 972;
inline constexpr int Tools_Export_Button_Width = 107; // Transactions and Draft Log
inline constexpr int Trans_Edit_Grid_Left = 20;
inline constexpr int Trans_Edit_Grid_Height = 364;
// The news buttons stand in a row from the grid's left edge, this far apart.
inline constexpr int btnReadNews_Left = 20;
inline constexpr int btnReadNews_Step = 120;

// --------------------------------------------------------------- import screen
// The places the screen's set-up gives its controls; a width or height of 0 is
// one the set-up leaves as the record gives it.
namespace Import {
inline constexpr QRect Import_Rect{176, 88, 786, 449};
inline constexpr QRect Server_FileList_Grid{196, 106, 178, 58};
inline constexpr QRect btnImportDelete{274, 199, 66, 22};
inline constexpr QRect ProjFileList{196, 223, 178, 81};
inline constexpr QRect btnDeleteAll{287, 304, 74, 22};
inline constexpr QRect Label13{198, 397, 0, 0};
inline constexpr QRect DLProgressBar{196, 414, 270, 0};
inline constexpr QRect btnAltDownload1{196, 466, 155, 24};
inline constexpr QRect btnAltDownload2{196, 495, 155, 24};
inline constexpr QRect Import_Grid{388, 106, 0, 0};
inline constexpr QRect btnAddAsNew{595, 106, 205, 0};
inline constexpr QRect Resolve_Grid{600, 133, 0, 186};
inline constexpr QRect chkShowAll{600, 321, 0, 0};
inline constexpr QRect NoImport_Grid{536, 360, 259, 0};
inline constexpr QRect btnImportConfirm{811, 134, 80, 26};
inline constexpr QRect btnImportCancel{835, 160, 80, 26};
inline constexpr QRect txtImportMsg{813, 192, 118, 98};
inline constexpr QRect btnResetImport{794, 359, 78, 26};
} // namespace Import

} // namespace Layout::Placed
