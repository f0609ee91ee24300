/*
 * Holds a league name to a fixed set of character codes. Accepts_Key judges single keys and
 * Filtered whole texts, both through Is_Name_Character, so typed and pasted names obey one list.
 */
#include "dialogs/league_name_field.h"

#include "app/handler_guard.h"

#include <QtWidgets/QLineEdit>

namespace League_Name_Field {

namespace {

bool Is_Name_Character(int code)
{
    return code == 32 || code == 33 || code == 39 || code == 45 || code == 46 || code == 95 ||
           (code >= 48 && code <= 57) || (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

} // namespace

bool Accepts_Key(int code)
{
    const bool shortcut = code == 1 || code == 3 || code == 22 || code == 24 || code == 26;
    return code == 8 || code == 28 || code == 29 || code == 127 || shortcut || Is_Name_Character(code);
}

QString Filtered(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (Is_Name_Character(c.unicode()))
            kept += c;
    return kept;
}

void Filter_Pasted_Text(QLineEdit &field)
{
    Handler_Guard::Connect(&field, &QLineEdit::textEdited, &field, QString(), [&field](const QString &text) {
        const QString kept = Filtered(text);
        if (kept == text)
            return;
        // The caret stays after what was inserted, less what was taken out.
        const qsizetype removedBefore =
            field.cursorPosition() - Filtered(text.left(field.cursorPosition())).size();
        // Pasting "a/b" into an empty field leaves the caret at 3; the text before it loses one
        // character, so the caret goes to 2, after "ab".
        const int position = int(field.cursorPosition() - removedBefore);
        // setText does not emit textEdited, so this handler is not entered again. It moves the
        // caret to the end, so the position is set afterwards.
        field.setText(kept);
        field.setCursorPosition(position);
    });
}

void Select_Whole(QLineEdit &field)
{
    field.setFocus();
    field.selectAll();
}

void Caret_At_End(QLineEdit &field)
{
    field.setFocus();
    field.deselect();
    field.setCursorPosition(int(field.text().size()));
}

} // namespace League_Name_Field
