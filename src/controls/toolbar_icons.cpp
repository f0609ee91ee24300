/*
 * Finds toolbar pictures by name in the resources folder and keeps each result in one shared
 * table, so a name is read from disk once until Clear_Cache empties it.
 */
#include "controls/toolbar_icons.h"

#include "app/utility_functions.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

namespace Toolbar_Icons {

namespace {

QHash<QString, QImage> &Cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

} // namespace

QString Folder()
{
    return QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("toolbar"));
}

QImage Picture(const QString &name)
{
    QHash<QString, QImage> &cache = Cache();
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QImage picture;
    // Only plain file names: a name is never a way out of the folder.
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
        name != QLatin1String("..")) {
        const QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".png") : name;
        picture.load(QDir(Folder()).filePath(file));
    }
    // Failed loads and refused names are kept too, as null images, so a picture added to the
    // folder later is not seen before Clear_Cache.
    cache.insert(name, picture);
    return picture;
}

void Clear_Cache()
{
    Cache().clear();
}

} // namespace Toolbar_Icons
