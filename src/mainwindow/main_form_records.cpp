/*
 * Holds the first part of the main window's control table as plain data and joins it, on request,
 * with the records kept elsewhere into one list. The array carries batches 0 to 4 and ends with
 * two batch 14 rows for the frame. Main_Form_Records cuts the array at the first batch 14 row and
 * sets the result of Main_Form_Later_Records into the gap. The joined table is built on the first
 * call and handed out as a read-only view from then on. Row order is therefore data in its own
 * right: moving a row changes when its control comes in the creation order.
 */
#include "layout/layout_record.h"
#include "mainwindow/main_form_later_records.h"

#include <algorithm>
#include <vector>

// The main window's control records in creation order: the screen page panel,
// the import, league, rosters, player editor and draft screens' first controls
// (batches 0 to 4), then the later batches' records, and last the frame's
// status bar and toolbar.
// Window coordinates at the designed size of 940 by 590.
namespace Layout {

namespace {

// clang-format off
const Record Records[] = {
    {0, Kind::PagePanel, "Program_Panel", No_Index, "", 0, 0, 54, 940, 513, "LTRB", "", "PanelCount=15; SelectedPanelIndex=0", ""},
    {0, Kind::ListBoxEditor, "Player_Grid_Isolate", No_Index, "Program_Panel", 1, 10, 294, 766, 56, "LT", "", R"(Visible=false; HasBorder=true; HasHeader=true; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; AllowAutoHideScrollbars=false; ColumnCount=1; DefaultRowHeight=-1; RequiresSelection=true; TabStop=false; AllowFocusRing=false; SortColPlayer=2; SortColStat=2; SortDirection=0; xColumn=1; RowCount=1; LeftVisibleColumn=0; RightVisibleColumn=999; AltColor=&cEDF3FE; RowHighlightColor=&cFFFFCC; FocusColor=&c000000; InactiveColor=&c888888; CancelEdit=false; SearchName=""; Old_REB_Ratio=0; New_REB_Ratio=0; ValidAlphaChars="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"; ValidAlphaNumerChars="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-_"; ValidFloatChars="0123456789."; ValidIntegerChars="0123456789"; ValidEditChars=""; ValidTextChars="")", "Open, MouseDown"},
    {0, Kind::ZnScopeBar, "PrintOptions", No_Index, "Program_Panel", 9, 10, 64, 840, 26, "LTR", "", "DrawGradientBackground=true; GroupTitleBold=true; GroupTitleColor=&c000000; HasTopBorder=false; HasBottomBorder=false; OverrideHeight=0; SmartResize=true; AllowFocusRing=true; AllowFocus=false", "Open, SelectedItem"},
    {0, Kind::Canvas, "BackCanvasImport", No_Index, "Program_Panel", 6, 0, 54, 940, 513, "LTRB", "", "Transparent=false; AllowFocus=false; TabStop=false", "Paint"},
    {0, Kind::Rectangle, "Import_Rect", No_Index, "BackCanvasImport", 6, 176, 88, 735, 449, "LT", "", "FillColor=&cC8C8C8; TopLeftColor=&c555555; BottomRightColor=&c555555; BorderThickness=1", "Open"},
    {0, Kind::Listbox, "Resolve_Grid", No_Index, "Import_Rect", 6, 586, 136, 194, 186, "LT", "", "ColumnCount=3; HasHeader=true; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; Bold=true; RequiresSelection=true; AllowFocusRing=false; TabStop=false", "KeyDown, MouseDown, CellTextPaint, KeyUp, CellBackgroundPaint"},
    {0, Kind::Listbox, "Server_FileList_Grid", No_Index, "Import_Rect", 6, 206, 108, 157, 72, "LT", "Norvesk Server", R"(ColumnCount=2; ColumnWidths="150"; HasHeader=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; Bold=true; AllowFocusRing=false; TabStop=false)", "CellTextPaint, Open"},
    {0, Kind::Listbox, "Import_Grid", No_Index, "Import_Rect", 6, 379, 108, 194, 214, "LT", "", "ColumnCount=3; HasHeader=true; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; Bold=true; RequiresSelection=true; AllowFocusRing=false; TabStop=false", "KeyDown, MouseDown, CellTextPaint, CellBackgroundPaint"},
    {0, Kind::Listbox, "ProjFileList", No_Index, "Import_Rect", 6, 206, 238, 157, 103, "LT", "Downloaded Files", R"(ColumnCount=2; ColumnWidths="150"; HasHeader=true; HasVerticalScrollbar=true; AllowAutoHideScrollbars=true; Bold=true; AllowFocusRing=false; TabStop=false)", "CellBackgroundPaint, CellTextPaint, MouseDown"},
    {0, Kind::PushButton, "btnImportDelete", No_Index, "Import_Rect", 6, 283, 214, 78, 22, "LT", "Delete", "TabStop=false", "Action"},
    {0, Kind::CheckBox, "chkShowAll", No_Index, "Import_Rect", 6, 590, 328, 189, 15, "LT", "Show All Players in Database", "VisualState=0; TabStop=false", "Action"},
    {0, Kind::Label, "Label13", No_Index, "Import_Rect", 6, 208, 398, 143, 18, "LT", "Progress", R"(FontName="Arial"; FontSize=12; Bold=true; TextColor=&c000000)", ""},
    {0, Kind::Listbox, "NoImport_Grid", No_Index, "Import_Rect", 6, 491, 366, 289, 142, "LT", "", "ColumnCount=3; HasHeader=true; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; Bold=true; RequiresSelection=true; AllowFocusRing=false; TabStop=false", "CellTextPaint, CellAction, CellBackgroundPaint"},
    {0, Kind::PushButton, "btnDeleteAll", No_Index, "Import_Rect", 6, 277, 347, 86, 24, "LT", "Delete All", "TabStop=false", "Action"},
    {0, Kind::PushButton, "btnAddAsNew", No_Index, "Import_Rect", 6, 586, 108, 194, 24, "LT", "Add as New Player", "TabStop=false", "Action, MouseDown"},
    {0, Kind::PushButton, "btnImportConfirm", No_Index, "Import_Rect", 6, 813, 136, 71, 26, "LT", "Confirm", "Bold=true; TabStop=false", "Action"},
    {0, Kind::PushButton, "btnImportCancel", No_Index, "Import_Rect", 6, 813, 165, 71, 26, "LT", "Cancel", "Bold=true; TabStop=false", "Action"},
    {0, Kind::TextArea, "txtImportMsg", No_Index, "Import_Rect", 6, 792, 192, 106, 78, "LT", "", "ReadOnly=true; Multiline=true; TextAlignment=2; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; BackgroundColor=&cFFFFFF; TextColor=&c000000; AllowFocusRing=false; TabStop=false", ""},
    {0, Kind::PushButton, "btnResetImport", No_Index, "Import_Rect", 6, 784, 366, 71, 26, "LT", "Reset All", "TabStop=false", "Action"},
    {0, Kind::PushButton, "btnAltDownload1", No_Index, "Import_Rect", 6, 206, 466, 155, 24, "LT", "Alternate Download 1", "TabStop=false", "Action"},
    {0, Kind::ProgressBar, "DLProgressBar", No_Index, "Import_Rect", 6, 206, 414, 155, 20, "LT", "", "Value=0; MaximumValue=100; Indeterminate=false", ""},
    {0, Kind::PushButton, "btnAltDownload2", No_Index, "Import_Rect", 6, 206, 495, 155, 24, "LT", "Alternate Download 2", "", "Action"},
    {0, Kind::TBCanvas, "Import_Toolbar", No_Index, "BackCanvasImport", 6, 39, 88, 138, 449, "LT", "", R"(ButtonType=0; DisplayType=2; Border=false; DrawFrame=true; MyFrameColor=&c505050; SelectedColor=&cCCD2D8; Bold=true; InitialValue=0; enableCustomize=false; enableDrag=false; enableScroll=false; ForceVertical=false; TextFont="System"; TextSize=0; redrawTime=0; AllowFocus=false; TabStop=false)", "Open, Action"},
    {0, Kind::Canvas, "BackCanvasLeague", No_Index, "Program_Panel", 3, 0, 54, 940, 513, "LTRB", "", "Transparent=false; AllowFocus=false; TabStop=false", "Paint"},
    {0, Kind::TBCanvas, "League_Toolbar", No_Index, "BackCanvasLeague", 3, 39, 88, 130, 357, "LT", "", R"(ButtonType=1; DisplayType=2; Border=false; DrawFrame=true; MyFrameColor=&c505050; SelectedColor=&cCCD2D8; Bold=true; InitialValue=0; enableCustomize=false; enableDrag=false; enableScroll=false; ForceVertical=false; TextFont="System"; TextSize=0; redrawTime=0; AllowFocus=false; TabStop=false)", "Open, Action"},
    {0, Kind::PagePanel, "LeaguePagePanel", No_Index, "BackCanvasLeague", 3, 168, 88, 430, 357, "LT", "", "PanelCount=7; SelectedPanelIndex=0", ""},
    {0, Kind::Rectangle, "League_Rect", 1, "LeaguePagePanel", 2, 168, 88, 430, 357, "LT", "", "BorderThickness=1; FillColor=&cC8C8C8; TopLeftColor=&c555555; BottomRightColor=&c555555", "Open"},
    {0, Kind::PushButton, "btnBackup", No_Index, "League_Rect$1", 2, 494, 132, 80, 24, "LT", "Save", "FontSize=12; TabStop=false", "Action, Open"},
    {0, Kind::PushButton, "btnRestore", No_Index, "League_Rect$1", 2, 494, 313, 80, 24, "LT", "Restore", "FontSize=12; TabStop=false", "Action, Open"},
    {0, Kind::Listbox, "Backup_Grid", No_Index, "League_Rect$1", 2, 199, 112, 274, 276, "LT", "", "ColumnCount=5; HasHeader=true; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=true; RequiresSelection=true; AllowFocusRing=false; TabStop=false", "Open, CellTextPaint, MouseDown, KeyDown"},
    {1, Kind::PushButton, "btnDelete", No_Index, "League_Rect$1", 2, 494, 338, 80, 24, "LT", "Delete", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::PushButton, "btnCloud", No_Index, "League_Rect$1", 2, 494, 208, 80, 24, "LT", "Send", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::TextField, "ByteCount", No_Index, "League_Rect$1", 2, 199, 403, 379, 22, "LT", "", "Bold=true; FontSize=12; TextAlignment=2; BackgroundColor=&cFFFFFF; TextColor=&c000000; AllowFocusRing=false; TabStop=false", ""},
    {1, Kind::Label, "Label1", No_Index, "League_Rect$1", 2, 476, 115, 116, 18, "LT", "Local Backup", "Bold=true; FontSize=12; TextAlignment=2", ""},
    {1, Kind::PushButton, "btnSyncCloud", No_Index, "League_Rect$1", 2, 494, 234, 80, 24, "LT", "Receive", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::Label, "Label14", No_Index, "League_Rect$1", 2, 476, 191, 116, 18, "LT", "Cloud Backup", "Bold=true; FontSize=12; TextAlignment=2", ""},
    {1, Kind::Label, "Label15", No_Index, "League_Rect$1", 2, 476, 296, 116, 18, "LT", "Selected File", "Bold=true; FontSize=12; TextAlignment=2", ""},
    {1, Kind::Rectangle, "League_Rect", 2, "LeaguePagePanel", 3, 168, 88, 430, 357, "LT", "", "BorderThickness=1; FillColor=&cC8C8C8; TopLeftColor=&c555555; BottomRightColor=&c555555", "Open"},
    {1, Kind::Label, "Label11", No_Index, "League_Rect$2", 3, 380, 108, 198, 77, "LT", "Important:  These functions should only be used if there is a problem that can't be fixed.  Contact Technical Support first.", "Multiline=true; FontSize=12; Bold=false; TextAlignment=2", ""},
    {1, Kind::PushButton, "btnCorrectNames", No_Index, "League_Rect$2", 3, 320, 283, 132, 24, "LT", "Check Database", "FontSize=12; Enabled=false; TabStop=false", "Action, Open"},
    {1, Kind::TextField, "txtSupportCode", No_Index, "League_Rect$2", 3, 395, 216, 87, 22, "LT", "", "FontSize=12; TextAlignment=2; BackgroundColor=&cFFFFFF; TextColor=&c000000; AllowFocusRing=false; TabStop=false", ""},
    {1, Kind::PushButton, "btnSupport", No_Index, "League_Rect$2", 3, 395, 191, 87, 24, "LT", "Send Data", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::RoundRectangle, "grpRectFactory", No_Index, "League_Rect$2", 3, 196, 125, 172, 129, "LT", "", "BorderColor=&c808080; BorderThickness=1; FillColor=&cDADADA; CornerWidth=6; CornerHeight=6", "Open"},
    {1, Kind::PushButton, "btnResetSample", No_Index, "grpRectFactory", 3, 216, 211, 132, 26, "LT", "Sample League", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::PushButton, "btnResetSettings", No_Index, "grpRectFactory", 3, 216, 177, 132, 26, "LT", "Settings File", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::PushButton, "btnResetPlayer", No_Index, "grpRectFactory", 3, 216, 143, 132, 26, "LT", "Player Database", "FontSize=12; TabStop=false", "Action, Open"},
    {1, Kind::Label, "grpRectLabel", 9, "League_Rect$2", 3, 203, 109, 115, 15, "LT", "Reset to Factory", "Bold=true; FontSize=12; TextAlignment=1", "Open"},
    {1, Kind::PushButton, "btnFixDuplication", No_Index, "League_Rect$2", 3, 463, 283, 115, 24, "LT", "Fix Duplication", "FontSize=12; Enabled=false; TabStop=false", "Action, Open"},
    {1, Kind::PushButton, "btnGetData", No_Index, "League_Rect$2", 3, 494, 191, 87, 24, "LT", "Get Data", "FontSize=12; TabStop=true", "Action, Open"},
    {1, Kind::PushButton, "btnCheckStacked", No_Index, "League_Rect$2", 3, 196, 283, 111, 24, "LT", "Check Stacked", "FontSize=12; Enabled=false; TabStop=false", "Action, Open"},
    {1, Kind::Listbox, "lstCheckStacked", No_Index, "League_Rect$2", 3, 196, 311, 382, 114, "LT", "", "ColumnCount=3; HasHeader=false; HasVerticalScrollbar=true; RequiresSelection=true; AllowFocusRing=false; TabStop=true", ""},
    {1, Kind::Rectangle, "League_Rect", 0, "LeaguePagePanel", 1, 168, 88, 430, 357, "LT", "", "BorderThickness=1; FillColor=&cC8C8C8; TopLeftColor=&c484848; BottomRightColor=&c484848", "Open"},
    {1, Kind::Label, "lblExistingLeagues", No_Index, "League_Rect$0", 1, 202, 118, 115, 21, "LT", "Existing Leagues", "Bold=true; FontSize=12; TextAlignment=1", "Open"},
    {1, Kind::Listbox, "League_List", No_Index, "League_Rect$0", 1, 199, 137, 239, 218, "LT", "", R"(ColumnCount=1; HasHeader=false; FontName="Arial"; FontSize=14; HasVerticalScrollbar=true; RequiresSelection=true; AllowFocusRing=false; TabStop=false)", "KeyDown, Open, DoubleClick, CellTextPaint"},
    {1, Kind::PushButton, "btnLoadLeague", 0, "League_Rect$0", 1, 469, 137, 76, 24, "LT", "Load", R"(FontName="Arial"; FontSize=12; Bold=true; TabStop=false)", "Open, Action"},
    {1, Kind::PushButton, "btnLoadLeague", 1, "League_Rect$0", 1, 469, 163, 76, 24, "LT", "Create", R"(FontName="Arial"; FontSize=12; Bold=true; TabStop=false)", "Open, Action"},
    {1, Kind::PushButton, "btnLoadLeague", 2, "League_Rect$0", 1, 469, 189, 76, 24, "LT", "Delete", R"(FontName="Arial"; FontSize=12; Bold=true; TabStop=false)", "Open, Action"},
    {1, Kind::PushButton, "btnLoadLeague", 3, "League_Rect$0", 1, 469, 215, 76, 24, "LT", "Rename", R"(FontName="Arial"; FontSize=12; Bold=true; TabStop=false)", "Open, Action"},
    {1, Kind::PushButton, "btnLoadLeague", 4, "League_Rect$0", 1, 469, 241, 76, 24, "LT", "Copy", R"(FontName="Arial"; FontSize=12; Bold=true; TabStop=false)", "Open, Action"},
    {1, Kind::ProgressBar, "LoadProgress", No_Index, "League_Rect$0", 1, 199, 393, 349, 20, "LT", "", "Value=0; MaximumValue=100; Indeterminate=false", ""},
    {2, Kind::Label, "lblLoadStatus", No_Index, "League_Rect$0", 1, 203, 376, 100, 17, "LT", "Load Status", "Bold=true; FontSize=12; TextAlignment=1", ""},
    {2, Kind::Label, "lblVersion", No_Index, "League_Rect$0", 1, 468, 308, 80, 16, "LT", "Version", "Bold=true; FontSize=12; TextAlignment=2", ""},
    {2, Kind::TextField, "txtVersion", No_Index, "League_Rect$0", 1, 468, 325, 80, 20, "LT", "", "Bold=true; FontSize=12; TextAlignment=2; BackgroundColor=&cFFFFFF; TextColor=&c000000; AllowFocusRing=false; TabStop=false", "GotFocus, Open"},
    {2, Kind::Rectangle, "League_Rect", 3, "LeaguePagePanel", 4, 168, 88, 430, 357, "LT", "", "FillColor=&cC8C8C8; TopLeftColor=&c555555; BottomRightColor=&c555555; BorderThickness=1", "Open"},
    {2, Kind::TextArea, "txtEmail", No_Index, "League_Rect$3", 4, 288, 348, 272, 24, "LT", "", "Multiline=false; HasBorder=true; BackgroundColor=&cFFFFFF; TextColor=&c000000; TextAlignment=1; FontSize=12; HideSelection=true; AllowSpellChecking=false; TabStop=false", "Open, LostFocus"},
    {2, Kind::Label, "MyLabel", 3, "League_Rect$3", 4, 227, 351, 55, 18, "LT", "Email", "Bold=true; TextAlignment=3; TextColor=&c000000; Multiline=false; Selectable=false", "Open"},
    {2, Kind::TextArea, "txtPin", No_Index, "League_Rect$3", 4, 288, 376, 88, 24, "LT", "", R"(Multiline=false; HasBorder=true; BackgroundColor=&cFFFFFF; TextColor=&c000000; TextAlignment=1; FontSize=12; HideSelection=true; AllowSpellChecking=false; TabStop=false; MaximumCharactersAllowed=5; ValidationMask="aaaaa"; Password=true)", "Open, LostFocus"},
    {2, Kind::Label, "MyLabel", 4, "League_Rect$3", 4, 188, 379, 94, 18, "LT", "5 Digit Pin", "Bold=true; TextAlignment=3; TextColor=&c000000; Multiline=false; Selectable=false", "Open"},
    {2, Kind::Label, "MyLabel", 5, "League_Rect$3", 4, 294, 330, 260, 18, "LT", "Only needed for Cloud Backups", R"(FontName="Arial"; FontSize=12; Bold=true; TextAlignment=1; TextColor=&c000000; Multiline=false; Selectable=false)", "Open"},
    {2, Kind::Rectangle, "League_Rect", 4, "LeaguePagePanel", 5, 168, 88, 430, 357, "LT", "", "FillColor=&cC8C8C8; TopLeftColor=&c555555; BottomRightColor=&c555555; BorderThickness=1", "Open"},
    {2, Kind::PushButton, "btnArchive", No_Index, "League_Rect$4", 5, 213, 136, 80, 24, "LT", "Archive", R"(FontSize=12; TabStop=false; Tooltip="Archives all Player and League data.  Do this after your last draft so that a snapshot of your drafts is maintained.")", "Action, Open"},
    {2, Kind::Label, "Label12", No_Index, "League_Rect$4", 5, 341, 127, 198, 131, "LT", "The Archive function should be used once, just after your final draft, to preserve a copy of the state of your Leagues and Player Database as it was with preseason information.", "Multiline=true; TextAlignment=2; FontSize=12; Bold=false; TextColor=&c000000; Selectable=false", ""},
    {2, Kind::Rectangle, "League_Rect", 5, "LeaguePagePanel", 6, 168, 88, 430, 357, "LT", "", "FillColor=&cC8C8C8; TopLeftColor=&c555555; BottomRightColor=&c555555; BorderThickness=1", "Open"},
    {2, Kind::Listbox, "Convert_List", No_Index, "League_Rect$5", 6, 199, 137, 239, 218, "LT", "", "ColumnCount=1; HasHeader=false; HasBorder=true; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; AllowAutoHideScrollbars=false; DefaultRowHeight=-1; RowSelectionType=0; RequiresSelection=true; AllowFocusRing=false; TabStop=false", "Open"},
    {2, Kind::PushButton, "btnConvertLeague", No_Index, "League_Rect$5", 6, 469, 137, 100, 24, "LT", "Convert", "Enabled=false; FontSize=12; TabStop=false", "Action, Open"},
    {2, Kind::Label, "lblConvertList", No_Index, "League_Rect$5", 6, 202, 118, 229, 21, "LT", "2020 Leagues", "FontSize=12; Bold=true; TextAlignment=1; TextColor=&c000000; Multiline=false", ""},
    {2, Kind::PushButton, "btnConvertClassic", 0, "League_Rect$5", 6, 469, 299, 100, 24, "LT", "2020", "Visible=false; Enabled=false; FontSize=12; TabStop=false", "Action, Open"},
    {2, Kind::Label, "lblClassic", No_Index, "League_Rect$5", 6, 469, 283, 100, 16, "LT", "Classic", "Visible=false; FontSize=12; Bold=true; TextAlignment=2; TextColor=&c000000", "Open"},
    {2, Kind::PushButton, "btnConvertClassic", 1, "League_Rect$5", 6, 469, 329, 100, 24, "LT", "2019", "Visible=false; Enabled=false; FontSize=12; TabStop=false", "Action, Open"},
    {2, Kind::ProgressBar, "prgConvert", No_Index, "League_Rect$5", 6, 199, 393, 349, 20, "LT", "", "Value=0; MaximumValue=100; Indeterminate=false", ""},
    {2, Kind::Label, "lblConvertProgress", No_Index, "League_Rect$5", 6, 202, 375, 199, 20, "LT", "Conversion Progress", "FontSize=12; Bold=true; TextAlignment=1; TextColor=&c000000; Multiline=false", ""},
    {3, Kind::RoundRectangle, "grpConvertRosters", No_Index, "League_Rect$5", 6, 469, 193, 100, 58, "LT", "", "FillColor=&cDADADA; BorderColor=&c808080; BorderThickness=1; CornerWidth=6; CornerHeight=6", "Open"},
    {3, Kind::RadioButton, "optConvertRosters", 1, "grpConvertRosters", 6, 483, 220, 76, 20, "LT", "Clear", "FontSize=12; Value=false; TabStop=false", "Action, Open"},
    {3, Kind::RadioButton, "optConvertRosters", 0, "grpConvertRosters", 6, 483, 202, 76, 20, "LT", "Import", "FontSize=12; Value=true; TabStop=false", "Action, Open"},
    {3, Kind::Label, "MyLabel", 6, "League_Rect$5", 6, 476, 177, 109, 16, "LT", "2020 Rosters", "FontSize=12; Bold=true; TextAlignment=1; TextColor=&c000000; Multiline=false", "Open"},
    {3, Kind::Rectangle, "League_Rect", 6, "LeaguePagePanel", 7, 168, 88, 430, 357, "LT", "", "FillColor=&cC8C8C8; TopLeftColor=&c000000; BottomRightColor=&c000000; BorderThickness=1", "Open"},
    {3, Kind::PushButton, "btnTester", No_Index, "BackCanvasLeague", 3, 748, 121, 80, 26, "LT", "Test", R"(FontName="Arial"; FontSize=13; Bold=true; TabStop=false)", "Action"},
    {3, Kind::Canvas, "BackCanvasRoster", No_Index, "Program_Panel", 2, 0, 54, 940, 513, "LTRB", "", "Transparent=false; AllowFocus=false; TabStop=false", "Paint"},
    {3, Kind::Listbox, "LRG_Options", No_Index, "BackCanvasRoster", 2, 10, 64, 794, 20, "LT", "", R"(ColumnCount=10; HasHeader=false; HasBorder=true; DefaultRowHeight=20; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; FontName="Arial"; FontSize=11; Bold=true; AllowFocusRing=false; TabStop=false)", "CellBackgroundPaint, CellTextPaint, MouseMove, MouseDown, Open"},
    {3, Kind::ListBoxRoster, "League_Roster_Grid", No_Index, "BackCanvasRoster", 2, 10, 92, 794, 459, "LTB", "", R"(ColumnCount=25; HasHeader=false; HasBorder=true; HasHorizontalScrollbar=true; HasVerticalScrollbar=true; AllowAutoHideScrollbars=true; DefaultRowHeight=-1; RowSelectionType=0; RequiresSelection=true; AllowFocusRing=false; TabStop=false; BudgetLine=0; DragIndexStart=0; DragIndexEnd=0; intPlayerColWidth=0; intValueColWidth=0; intTemp=0; isDragging=false; isInitializing=true; isMouseDown=false; isScrolling=false; mLastClickTicks=0; MyCol=3; MyRow=0; MyDragCol=0; MyDragRow=-1; MyMouseCol=-1; MyMouseRow=-1; sglTemp=0; strTemp="")", "CellBackgroundPaint, Open, CellTextPaint, MouseUp, MouseDrag, MouseDown, KeyUp, KeyDown, MouseMove"},
    {3, Kind::WindowSplitter, "RosterSplitter", No_Index, "BackCanvasRoster", 2, 807, 56, 8, 505, "LTB", "", "MinBeforeArea=0; MinAfterArea=0; DockBefore=false; DockBeforeSize=40; DockAfter=false; DockAfterSize=40; WinLiveMove=false; CursorSmoothing=false; MacStyle=2; WinStyle=2; LinuxStyle=2; DoubleClickAction=0; TabStop=false", "Open, HitTest, MouseUp, Paint, SplitterMoved"},
    {3, Kind::Canvas, "BackCanvasEditor", No_Index, "Program_Panel", 1, 0, 56, 776, 235, "LT", "", "AllowFocus=false; Transparent=true; AllowFocusRing=false; TabStop=false", "Paint"},
    {3, Kind::Canvas, "EditorRightCanvas", No_Index, "BackCanvasEditor", 1, 518, 63, 258, 180, "LT", "", "AllowFocus=false; Transparent=true; AllowFocusRing=false; TabStop=false", ""},
    {3, Kind::RoundRectangle, "grpRectEditorGames", No_Index, "EditorRightCanvas", 1, 518, 169, 134, 74, "LTRB", "", "FillColor=&cDADADA; BorderColor=&c808080; BorderThickness=1; CornerWidth=6; CornerHeight=6; TabStop=false", "Open"},
    {3, Kind::TextArea, "txtGamesPlayed", No_Index, "grpRectEditorGames", 1, 525, 175, 120, 61, "LTRB", "", "ReadOnly=true; Multiline=true; HasBorder=false; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; FontSize=11; AllowSpellChecking=false; AllowFocusRing=false; TabStop=false", "GotFocus"},
    {3, Kind::Label, "grpRectLabel", 6, "EditorRightCanvas", 1, 525, 153, 124, 15, "LT", "Not used yet", "Bold=true; FontSize=12; TextColor=&c000000; Multiline=false; Selectable=false; TabStop=true", "Open"},
    {3, Kind::RoundRectangle, "grpRectEditorOwner", No_Index, "EditorRightCanvas", 1, 664, 169, 112, 74, "LT", "", "FillColor=&cDADADA; BorderColor=&c808080; BorderThickness=1; CornerWidth=6; CornerHeight=6; TabStop=false", "Open"},
    {3, Kind::TextArea, "txtOwner", No_Index, "grpRectEditorOwner", 1, 671, 175, 98, 61, "LTRB", "", R"(ReadOnly=true; Multiline=true; HasBorder=false; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; FontName="Courier New"; FontSize=12; TextAlignment=1; AllowFocusRing=false; TabStop=false)", "GotFocus"},
    {3, Kind::Label, "grpRectLabel", 22, "EditorRightCanvas", 1, 671, 153, 98, 15, "LT", "Owner", "Bold=true; FontSize=12; TextColor=&c000000; Multiline=false; Selectable=false; TabStop=true", "Open"},
    {3, Kind::RoundRectangle, "grpRectEditorFlags", No_Index, "EditorRightCanvas", 1, 518, 79, 257, 74, "LT", "", "FillColor=&cF0F0F0; BorderColor=&c808080; BorderThickness=1; CornerWidth=6; CornerHeight=6; TabStop=false", "Open"},
    {3, Kind::CheckBox, "User_Flag", 12, "grpRectEditorFlags", 1, 686, 133, 80, 13, "LT", "No Import", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 11, "grpRectEditorFlags", 1, 686, 117, 80, 13, "LT", "15 Man", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 10, "grpRectEditorFlags", 1, 686, 101, 80, 13, "LT", "League 2", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 9, "grpRectEditorFlags", 1, 686, 85, 80, 13, "LT", "League 1", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 8, "grpRectEditorFlags", 1, 611, 133, 80, 13, "LT", "System 8", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 7, "grpRectEditorFlags", 1, 611, 117, 80, 13, "LT", "System 7", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 6, "grpRectEditorFlags", 1, 611, 101, 80, 13, "LT", "System 6", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 5, "grpRectEditorFlags", 1, 611, 85, 80, 13, "LT", "System 5", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 4, "grpRectEditorFlags", 1, 531, 133, 80, 13, "LT", "System 4", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 3, "grpRectEditorFlags", 1, 531, 117, 80, 13, "LT", "System 3", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {3, Kind::CheckBox, "User_Flag", 2, "grpRectEditorFlags", 1, 531, 101, 80, 13, "LT", "System 2", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {4, Kind::CheckBox, "User_Flag", 1, "grpRectEditorFlags", 1, 531, 85, 80, 13, "LT", "System 1", R"(FontName="Arial"; FontSize=12; VisualState=0; TabStop=false)", "MouseDown, MouseUp, Open"},
    {4, Kind::Label, "grpRectLabel", 5, "EditorRightCanvas", 1, 525, 63, 115, 15, "LT", "Player Flags", "Bold=true; FontSize=12; TextColor=&c000000; Multiline=false; Selectable=false; TabStop=true", "Open"},
    {4, Kind::Canvas, "EditorMiddleCanvas", No_Index, "BackCanvasEditor", 1, 230, 69, 274, 174, "LT", "", "AllowFocus=false; Transparent=true; AllowFocusRing=false; TabStop=false", ""},
    {4, Kind::TextArea, "Player_Detail", 3, "EditorMiddleCanvas", 1, 321, 95, 75, 23, "TR", "", R"(ReadOnly=true; Multiline=false; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; AllowSpellChecking=false; FontName="Arial"; FontSize=10; TextAlignment=1; AllowFocusRing=false; TabStop=false)", "GotFocus, MouseDown, MouseMove"},
    {4, Kind::TextArea, "Player_Detail", 1, "EditorMiddleCanvas", 1, 368, 69, 28, 23, "TR", "", R"(ReadOnly=true; Multiline=false; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; AllowSpellChecking=false; FontName="Arial"; FontSize=10; TextAlignment=2; AllowFocusRing=false; TabStop=false)", "GotFocus, MouseDown, MouseMove"},
    {4, Kind::TextArea, "Player_Detail", 2, "EditorMiddleCanvas", 1, 231, 95, 86, 23, "LTR", "", R"(ReadOnly=true; Multiline=false; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; AllowSpellChecking=false; FontName="Arial"; FontSize=10; TextAlignment=1; AllowFocusRing=false; TabStop=false)", "GotFocus, MouseDown, MouseMove"},
    {4, Kind::TextArea, "Player_Detail", 0, "EditorMiddleCanvas", 1, 230, 69, 133, 23, "LTR", "", R"(ReadOnly=true; Multiline=false; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; AllowSpellChecking=false; FontName="Arial"; FontSize=10; Bold=true; TextAlignment=1; AllowFocusRing=false; TabStop=false)", "GotFocus, MouseDown, MouseMove"},
    {4, Kind::Canvas, "NBA_Logo", No_Index, "EditorMiddleCanvas", 1, 404, 69, 100, 75, "TR", "", "AllowFocus=false; Transparent=true; AllowFocusRing=false; TabStop=false", "Paint"},
    {4, Kind::TextArea, "Player_Detail", 4, "EditorMiddleCanvas", 1, 263, 121, 75, 23, "TR", "", R"(ReadOnly=true; Multiline=false; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; AllowSpellChecking=false; FontName="Arial"; FontSize=10; TextAlignment=2; Visible=false; AllowFocusRing=false; TabStop=false)", "GotFocus, MouseDown, MouseMove"},
    {4, Kind::PushButton, "btnEditUserNotes", No_Index, "EditorMiddleCanvas", 1, 230, 122, 32, 24, "LT", "Notes", "TabStop=false", "Action, Open"},
    {4, Kind::TextArea, "Player_Detail", 5, "EditorMiddleCanvas", 1, 342, 121, 54, 23, "TR", "", R"(ReadOnly=true; Multiline=false; HasBorder=true; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; AllowSpellChecking=false; FontName="Arial"; FontSize=10; TextAlignment=2; AllowFocusRing=false; TabStop=false)", "GotFocus, MouseDown, MouseMove"},
    {4, Kind::ccNotes, "ccNotes1", No_Index, "EditorMiddleCanvas", 1, 231, 151, 272, 91, "LTRB", "", R"(NoteExpert=""; NoteNews=""; NoteUser=""; FontSize=12; CanPosY=0; BackgroundColor=&cFFFFFF; HasBackgroundColor=false; EraseBackground=false; AllowFocus=false; AllowFocusRing=false; TabStop=false)", "Open"},
    {4, Kind::Canvas, "EditorLeftCanvas", No_Index, "BackCanvasEditor", 1, 10, 69, 204, 174, "LT", "", "Transparent=false; AllowFocus=false; AllowFocusRing=false; TabStop=false", "Paint"},
    {4, Kind::ZnScopeBar, "EditorScopeBar", No_Index, "BackCanvasEditor", 1, 10, 260, 766, 26, "LT", "", "DoubleBuffer=true; DrawGradientBackground=true; GroupTitleBold=true; GroupTitleColor=&c7A7A7A; HasTopBorder=false; HasBottomBorder=false; OverrideHeight=0; SmartResize=true; AllowFocus=false; AllowFocusRing=false; TabStop=true", "SelectedItem, Open, MouseEnter"},
    {4, Kind::Canvas, "BackCanvasDraft", No_Index, "Program_Panel", 4, 0, 54, 940, 513, "LTRB", "", "Transparent=false; TabStop=false; AllowFocusRing=false; AllowFocus=false", "Paint"},
    {4, Kind::Canvas, "DraftCanvas2", No_Index, "BackCanvasDraft", 4, 231, 64, 219, 146, "LT", "", "TabStop=false; AllowFocusRing=false; AllowFocus=false; Transparent=true", ""},
    {4, Kind::Listbox, "Projections_Grid", No_Index, "DraftCanvas2", 4, 231, 80, 218, 67, "LTR", "", R"(ColumnCount=8; DefaultRowHeight=17; FontName="Arial"; FontSize=12; HasBorder=false; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; TabStop=false; AllowFocusRing=false; HasHeader=false)", "Open, CellTextPaint, CellBackgroundPaint, MouseDown, MouseEnter, MouseExit"},
    {4, Kind::Listbox, "Draft_Detail_Grid", No_Index, "DraftCanvas2", 4, 231, 64, 219, 16, "LTR", "", "ColumnCount=3; DefaultRowHeight=-1; Bold=true; HasBorder=false; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; TabStop=false; AllowFocusRing=false; HasHeader=false", "Open, MouseDown, CellBackgroundPaint, CellTextPaint"},
    {4, Kind::ccNotes, "ccNotes3", No_Index, "DraftCanvas2", 4, 231, 160, 219, 50, "LTRB", "", R"(NoteExpert=""; NoteNews=""; NoteUser=""; FontSize=12; CanPosY=0; BackgroundColor=&cFFFFFF; HasBackgroundColor=false; EraseBackground=false; TabStop=false; AllowFocusRing=false; AllowFocus=false)", "Open"},
    {4, Kind::Canvas, "DraftCanvas4", No_Index, "BackCanvasDraft", 4, 660, 64, 144, 146, "LT", "", "Transparent=false; TabStop=false; AllowFocusRing=false; AllowFocus=false", ""},
    {4, Kind::ListBoxHeader, "Draft_Log_Header", No_Index, "DraftCanvas4", 4, 660, 64, 144, 17, "LTR", "", R"(DoubleBuffer=true; Transparent=true; BackColor=&cE8E8E8; BorderColor=&cC8C8C8; DividerColor=&cC3C3C3; FancyFill=true; HeaderHeight=0; TextBold=false; TextColor=&c000000; TextFont="Arial"; TabStop=false; AllowFocusRing=false; AllowFocus=false)", "Open, Activate"},
    {4, Kind::ListBoxLog, "Draft_Log_Grid", No_Index, "DraftCanvas4", 4, 660, 81, 144, 129, "LTRB", "", R"(ColumnCount=8; DefaultRowHeight=16; FontName="Arial"; FontSize=12; HasBorder=true; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; AllowAutoHideScrollbars=false; RequiresSelection=true; FocusColor=&c000000; InactiveColor=&c888888; WasRightClick=false; mLastClickTicks=0; TabStop=false; AllowFocusRing=false; HasHeader=false)", "Open, CellBackgroundPaint, CellTextPaint, MouseDown, CellAction, MouseUp"},
    {4, Kind::ListBoxBudget, "Draft_Budget_Grid", No_Index, "DraftCanvas4", 4, 660, 64, 144, 106, "LTRB", "", "ColumnCount=8; DefaultRowHeight=-1; HasBorder=true; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; RequiresSelection=true; FocusColor=&c000000; InactiveColor=&c888888; MyRow=1; MyCol=0; WasRightClick=false; mLastClickTicks=0; TabStop=false; AllowFocusRing=false; HasHeader=false", "Open, MouseDown, MouseUp, CellBackgroundPaint, CellTextPaint, KeyDown, MouseEnter, MouseExit"},
    {4, Kind::Listbox, "Draft_Money_Grid", No_Index, "DraftCanvas4", 4, 660, 176, 144, 34, "LRB", "", "ColumnCount=2; DefaultRowHeight=-1; HasBorder=false; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; RequiresSelection=true; TabStop=false; AllowFocusRing=false; HasHeader=false", "CellBackgroundPaint, Open, MouseDown"},
    {4, Kind::Canvas, "DraftCanvas1", No_Index, "BackCanvasDraft", 4, 10, 64, 207, 146, "LT", "", "TabStop=false; AllowFocusRing=false; AllowFocus=false; Transparent=true", ""},
    {4, Kind::ListBoxGoal, "Draft_Target_Grid", No_Index, "DraftCanvas1", 4, 10, 65, 207, 63, "LTR", "", R"(ColumnCount=5; DefaultRowHeight=-1; FontName="Arial"; FontSize=12; HasBorder=false; GridLinesVerticalStyle=1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; mLastClickTicks=0; TabStop=false; AllowFocusRing=false; HasHeader=false)", "Open, MouseDown, MouseUp"},
    {4, Kind::Listbox, "Draft_Filter_Grid", No_Index, "BackCanvasDraft", 4, 10, 221, 794, 31, "LT", "", R"(ColumnCount=10; DefaultRowHeight=20; FontName="Arial"; FontSize=11; Bold=true; HasBorder=true; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=false; HasHorizontalScrollbar=false; TabStop=false; AllowFocusRing=false; HasHeader=false)", "CellBackgroundPaint, CellTextPaint, MouseDown, MouseMove"},
    {4, Kind::Canvas, "DraftCanvas3", No_Index, "BackCanvasDraft", 4, 464, 64, 182, 146, "LT", "", "TabStop=false; AllowFocusRing=false; AllowFocus=false; Transparent=true", ""},
    {4, Kind::Listbox, "Draft_Needs_Grid", No_Index, "DraftCanvas3", 4, 464, 81, 182, 129, "LTRB", "", R"(ColumnCount=16; DefaultRowHeight=16; FontName="Arial"; FontSize=12; HasBorder=true; GridLinesHorizontalStyle=1; GridLinesVerticalStyle=1; HasVerticalScrollbar=true; HasHorizontalScrollbar=false; AllowAutoHideScrollbars=false; TabStop=false; AllowFocusRing=false; HasHeader=false)", "Open, MouseDown, CellBackgroundPaint, CellTextPaint, CompareRows"},
    {4, Kind::ListBoxHeader, "Draft_Needs_Header", No_Index, "DraftCanvas3", 4, 464, 64, 182, 17, "LTR", "", R"(Transparent=false; DoubleBuffer=false; BackColor=&cE8E8E8; BorderColor=&cC8C8C8; DividerColor=&cC3C3C3; FancyFill=true; HeaderHeight=0; TextBold=false; TextColor=&c000000; TextFont="Arial"; TabStop=false; AllowFocusRing=false; AllowFocus=false)", "Open, Activate, MouseDown, MouseExit, MouseEnter"},
    {14, Kind::StatusBar, "Status_Bar", No_Index, "", 0, 0, 568, 940, 22, "LRB", "", R"(TextFont=""; TextSize=12; ShowSeparators=true; Style=0; Deactivate=false; Transparent=true; AllowFocus=false; TabIndex=11; TabStop=false)", "ClickedPart, Open"},
    {14, Kind::TBCanvas, "mainToolBar", No_Index, "", 0, 0, 0, 940, 52, "LTR", "", R"(TextFont="Arial"; TextSize=11; Bold=true; DisplayType=0; ButtonType=1; InitialValue=-1; Border=false; DrawFrame=false; Italic=false; Underline=false; MyFrameColor=&c505050; SelectedColor=&cCCD2D8; enableScroll=true; enableCustomize=false; enableDrag=false; ForceVertical=false; Transparent=true; AllowFocus=false; TabIndex=12; TabStop=false)", "DisplayChanged, HelpTagText, Open, Action"},
};
// clang-format on

} // namespace

// A new row for batches 0 to 4 belongs above the batch 14 rows and below the row of its parent.
// Each parent named in the array stands earlier than its children: grpRectFactory, for example,
// comes before btnResetSample, which names it. A parent that is a member of a control array is
// written with its index, as in League_Rect$1. Members of one array need not stand in index order,
// so take the index from the row and not from its position: League_Rect runs 1, 2, 0, 3, 4, 5, 6
// and User_Flag runs down from 12 to 1.
std::span<const Record> Main_Form_Records()
{
    // Built inside a function-local static, so the lambda runs on the first call and later calls
    // go straight to the return. The language makes that first run safe when several threads
    // arrive together: one builds and the others wait. Building on demand also keeps the join out
    // of program start-up, where the order in which separate source files initialise their globals
    // is not fixed. If the build throws, for instance for lack of memory, the static stays unset
    // and the next call tries again.
    static const std::vector<Record> all = [] {
        // The span takes its length from the array, so adding a row needs no count changed here.
        // Places in the rows are measured from the window and not from the parent: btnResetSample
        // at 216, 211 inside grpRectFactory at 196, 125 stands 20 to the right and 86 down within
        // that frame. The number before the place is the page of the enclosing page panel, counted
        // from 1. LeaguePagePanel has 7 pages, and League_Rect 0 to 6 stand on pages 1 to 7. Rows
        // outside a page panel carry 0.
        const std::span<const Record> first(Records);
        // Finds where the frame's rows begin. The array has 143 rows, and the first with batch 14
        // is Status_Bar at position 141, so rows 0 to 140 lie before the cut and rows 141 and 142
        // from it on. The test looks at the batch alone and stops at the first match. A batch 14
        // row set higher up would therefore carry each row below it to the end of the table,
        // behind the later records. With no such row the result is first.end(), and the later
        // records would simply follow the whole array.
        const auto frame =
            std::find_if(first.begin(), first.end(), [](const Record &r) { return r.Batch == 14; });
        // Fetched once, during the build, and copied below, so the finished table does not depend
        // on this span. The later records have batch 14 rows of their own. These do not disturb
        // the cut, because the search above covers this file's array alone, and they keep their
        // place ahead of the frame's rows. The rows are taken in the order given, with no sorting
        // or check for duplicates, so the batch numbers come out right only if both sources are
        // already in order.
        const std::span<const Record> later = Main_Form_Later_Records();
        // The range is half open: it copies up to the row before the cut, Draft_Needs_Header, and
        // leaves out Status_Bar. The iterators point into the array and not into the vector, so
        // they stay valid however often the vector grows in the two inserts that follow.
        std::vector<Record> table(first.begin(), frame);
        // Must come before the frame is added, or the status bar and toolbar would land in the
        // middle of the table. It must also come after the first part, which holds Program_Panel
        // at position 0 and the screens' back canvases, so that a later record naming one of these
        // finds its parent already listed. The call asks for table.end() afresh, as growth may
        // have moved the vector's storage. An empty span adds nothing.
        table.insert(table.end(), later.begin(), later.end());
        // Closes the table with the rows from the cut on, in array order: the status bar, then
        // mainToolBar. If the later records number 100, the status bar moves from position 141 to
        // 241 and the toolbar from 142 to 242, 243 rows in all. These two have no parent and lie
        // outside the page panel's area: the toolbar covers heights 0 to 52, Program_Panel runs
        // from 54 to 567, and the status bar from 568 to 590, the bottom of the designed window.
        table.insert(table.end(), frame, first.end());
        // The vector is moved or built in place in the static, so the rows are not copied a second
        // time. It owns its records, and nothing in it refers to the spans and iterators that end
        // with the lambda.
        return table;
    }();
    // The vector turns into a span, a pointer and a length, without copying a row. As the vector
    // is const and static, its storage does not move, so a caller may keep the span, or a pointer
    // to a record, for as long as the program runs; neither may be used once static objects are
    // being destroyed at exit. Each call gives a view of the same records, which suits comparing
    // rows by address. Changes made to controls at run time are not written back here, so the
    // table keeps giving the design values.
    return all;
}

} // namespace Layout
