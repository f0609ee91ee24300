#pragma once

#include <QtCore/QString>

class QLineEdit;

// The text field in which a league's name is typed (the new-league wizard, the
// rename dialog). A name becomes a file name, so the field takes only letters,
// digits, blanks and ! ' - . _ besides the editing keys.
namespace League_Name_Field {

// True when the field takes a key, by its character code: Backspace (8), the
// left and right arrows (28, 29), forward delete (127), the usual editing
// shortcuts (Ctrl+A, C, V, X, Z: 1, 3, 22, 24, 26), the blank, ! ' - . _, the
// digits and the letters A-Z and a-z. Every other key is refused.
bool Accepts_Key(int code);
// The text without the characters a typed name cannot hold.
QString Filtered(const QString &text);
// Text that reaches the field other than by typing (pasted, dropped) passes
// the same filter as typed keys.
void Filter_Pasted_Text(QLineEdit &field);
// Gives the field the focus with its whole text selected, so that typing
// replaces a name offered by default.
void Select_Whole(QLineEdit &field);
// Gives the field the focus with the caret after its text, nothing selected.
// Showing a dialog hands its focus widget the focus as a Tab would, which
// selects a field's whole text: the dialog calls this once shown as well.
void Caret_At_End(QLineEdit &field);

} // namespace League_Name_Field
