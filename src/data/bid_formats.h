#pragma once

#include <QtCore/QString>
#include <cstdint>

// The league's money options turned into amounts, number formats, an input
// mask and column widths, plus the league-derived values the load needs: the
// total budget, the NBA teams of the player pool, the editor's column widths
// and the tier limits of the current draft grid.
namespace Setup_Module {

// The last of the minimum-bid and bid-increment options, numbered from 0.
constexpr int64_t Highest_Bid_Option = 11;

// Amount of a minimum-bid or bid-increment option 0..11; 0 for any other.
float Get_Bid_Minimum(int64_t option);
// Rows of the salary picker of a stored option 0..9; 0 for any other.
int64_t Get_Salary_Factor(int64_t option);
// Display unit of a decimals option: 1, 0.1, 0.01 or 0.001.
float Get_Bid_Display_Cents(int64_t option);
// Number format of displayed values for a digits option 0..4 and a decimals
// option 0..3, as "-#0.00".
QString Get_Bid_Display_Format(int64_t digits, int64_t decimals);

// Derives Bid_Format, Bid_Format_Short, Bid_Mask, Bid_Format_XLS,
// Bid_Display_Cents and the three money-column widths of League_Info.
void Set_Bid_Formats();
// The cheat sheet's column widths from Bid_Rank_Col_Width (at least 34).
void Set_Draft_Col_Widths();
QString Draft_Cheat_Column_Widths(int64_t rankColumnWidth);

// Sum of Budget over every Rotis_Teams row (the argument does not narrow it);
// 0 on a database error.
float Get_League_Budget(int64_t teams);
// The NBA team indexes of the league's pool joined by ", ", or "99" when there
// is none; sets League_Info.NBA_Pool_Size.
QString Build_NBA_String();
// Column-width text of a player-editor grid from ColumnWidths row `row`,
// columns 0..last; empty when the row cannot be read.
QString Calc_Editor_Col_Widths(int64_t row, int64_t last);
// Copies the tier limits of draft grid type 1 (cheat sheet) or 9 (gridded
// view) into League_Info.Tiers(1..9); other types change nothing.
void Copy_Tiers(int64_t kind);

} // namespace Setup_Module
