#pragma once

#include <QtCore/QString>

// The texts of the toolbar's customise window. The window reads them afresh at
// every opening; a blank one leaves the window's own text in place.
namespace TBLanguage {

extern QString tbAdd;
extern QString tbAvailableTbButtons;
extern QString tbBigIcons;
extern QString tbBigIconsLabel;
extern QString tbClose;
extern QString tbCurrentTbButtons;
extern QString tbLabelsOnly;
extern QString tbMediumIconsLabel;
extern QString tbMoveDown;
extern QString tbMoveUp;
extern QString tbNewTextSeparator;
extern QString tbRemove;
extern QString tbResetDefaults;
extern QString tbSmallIcons;
extern QString tbSmallIconsLabel;
extern QString tbWindowTitle;

// Puts every text back to its default.
void Reset_Defaults();

} // namespace TBLanguage
