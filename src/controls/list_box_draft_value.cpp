/*
 * Passes the grid's own character texts, and the search text kept in the program settings, to the
 * shared list box helpers.
 */
#include "controls/list_box_draft_value.h"

#include "app/variables_module.h"
#include "app/program_settings_class.h"

#include <stdexcept>

void ListBoxDraftValue::Clear_Player_Header()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    List_Box_Common::Clear_Player_Header(*this, 1, QStringLiteral("Player"),
                                         Variables_Module::Program_Settings->SearchName);
}

bool ListBoxDraftValue::Key_Valid_Check(int64_t dataType, const QString &key) const
{
    // Filled by position, so the order must match Char_Sets: Integer, Float, Alpha, AlphaNumer,
    // Text, Edit.
    const List_Box_Common::Char_Sets sets{ValidIntegerChars,    ValidFloatChars, ValidAlphaChars,
                                          ValidAlphaNumerChars, ValidTextChars,  ValidEditChars};
    return List_Box_Common::Key_Valid_Check(List_Box_Common::Key_Table::Player, sets, dataType, key);
}
