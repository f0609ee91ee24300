#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>

// The derived position columns of Players (Position, ShortPOS, LeadPOS,
// ValuePOS), computed from MPOS, IPOS and XPOS1..4 under the open league's
// switches Use_IPOS and Use_XPOS1..4.
namespace Global_Module {

// Recomputes the four columns of every player in one transaction. Failed
// after "DB Error in Global_Module.Calc_Position_Eligibility" for a refused
// write or "Error in ..." for any other failure; a refused read of the
// players is Failed without a message.
Outcome Calc_Position_Eligibility();
// Recomputes one player's columns and returns his new Position.
QString Calc_Single_Pos_Eligibility(int64_t player);
QString Calc_New_Position_String(const QString &mpos, const QString &ipos, const QString &xpos1,
                                 const QString &xpos2, const QString &xpos3, const QString &xpos4);
// One digit per two-letter code, read at characters 1, 4, 7, ...
QString Calc_ShortPos(const QString &position);
// The number (1..5) of the first code; 1 for an unknown or too short text.
int64_t Calc_LeadPos(const QString &position);
int64_t Calc_ValuePos(const QString &position);
// True for a position text made only of the position table's two-letter codes,
// one space or comma between two: "PG", "PG SG", "sf,pf". Empty is no position.
bool Is_Known_Position(const QString &position);

} // namespace Global_Module
