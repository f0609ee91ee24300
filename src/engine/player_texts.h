#pragma once

#include "app/dialog_port.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>
#include <optional>

// The texts of a player that the user edits in windows of their own: his
// notes, the expert comment and the news (columns of Players).
namespace Player_Texts {

QString Column(Dialogs::Player_Text which);
// How many characters typing and pasting may bring the text to; a stored text
// longer than that is still shown and kept whole.
int Typing_Limit(Dialogs::Player_Text which);

// The stored text whole, or nullopt when no player has that index.
std::optional<QString> Load(Dialogs::Player_Text which, int64_t player);
// Stores the text without its leading and trailing white space. A write that
// fails or finds no player shows "DB Error in <where>" and answers false.
bool Save(Dialogs::Player_Text which, int64_t player, const QString &text, const QString &where);

// The notes' date stamp: "6/5/21 ".
QString Date_Stamp(const QDate &date);
// The eight roster-move phrases, by button.
inline constexpr int Roster_Move_Count = 8;
QString Roster_Move_Phrase(int index);
// The whole note a roster-move button writes: the date and the phrase.
QString Roster_Move_Note(const QString &date, int index);

} // namespace Player_Texts
