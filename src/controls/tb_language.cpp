/*
 * Holds the customise window's texts as plain globals, filled with the defaults during static
 * initialisation and read by TBWindow while it is being built, so a later change shows at the next
 * opening.
 */
#include "controls/tb_language.h"

namespace TBLanguage {

// Keep these definitions above Defaults_Set: objects in one file are constructed in the order they
// are defined, and Reset_Defaults needs its strings already constructed.
QString tbAdd;
QString tbAvailableTbButtons;
QString tbBigIcons;
QString tbBigIconsLabel;
QString tbClose;
QString tbCurrentTbButtons;
QString tbLabelsOnly;
QString tbMediumIconsLabel;
QString tbMoveDown;
QString tbMoveUp;
QString tbNewTextSeparator;
QString tbRemove;
QString tbResetDefaults;
QString tbSmallIcons;
QString tbSmallIconsLabel;
QString tbWindowTitle;

// Assigns over whatever is there, so replacement texts set earlier are lost.
void Reset_Defaults()
{
    tbAdd = QStringLiteral("Add");
    tbAvailableTbButtons = QStringLiteral("Available toolbar buttons:");
    tbBigIcons = QStringLiteral("Big Icons");
    tbBigIconsLabel = QStringLiteral("Big Icons With Label");
    tbClose = QStringLiteral("Close");
    tbCurrentTbButtons = QStringLiteral("Current toolbar buttons:");
    tbLabelsOnly = QStringLiteral("Labels Only");
    tbMediumIconsLabel = QStringLiteral("Medium Icons With Label");
    tbMoveDown = QStringLiteral("Move Down");
    tbMoveUp = QStringLiteral("Move Up");
    tbNewTextSeparator = QStringLiteral("- New TextSeparator -");
    tbRemove = QStringLiteral("Remove");
    tbResetDefaults = QStringLiteral("Reset Defaults");
    tbSmallIcons = QStringLiteral("Small Icons");
    tbSmallIconsLabel = QStringLiteral("Small Icons with Label");
    tbWindowTitle = QString();
}

namespace {
// The defaults are in place before anything can read them.
const bool Defaults_Set = (Reset_Defaults(), true);
} // namespace

} // namespace TBLanguage
