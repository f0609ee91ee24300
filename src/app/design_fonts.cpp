#include "app/design_fonts.h"

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Design_Fonts {

const QString Family = QStringLiteral("Liberation Sans");

void Install()
{
    for (const char *name : {"Arial", "System", "Helvetica", "Sans Serif", "sans-serif", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(name), Family);
    // In points, as every record's size is turned into points for the screen's resolution.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    QFont font(Family);
    font.setPointSizeF(Interface_Pixels * 72.0 / dpi);
    // Qt applies the application font only to widgets made after this call,
    // and a platform theme may change it later: the toolbar and the first
    // screen would then draw in another font than the rest.
    QGuiApplication::setFont(font);
}

} // namespace Design_Fonts
