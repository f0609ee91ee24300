/*
 * Finds a team logo, status icon or tick by name, reading its file from the resources folder or
 * else asking the Painter port to draw it. Each public request first turns its argument into a
 * file name and gives a null picture when there is none, so unknown teams, icons and sizes reach
 * neither the disk nor the painter. The rest goes through Picture_Once, which shares one cache
 * keyed by full path.
 */
#include "data/reference_pictures.h"

#include "app/utility_functions.h"
#include "data/setup_tables.h"

#include <QtCore/QDir>
#include <QtCore/QHash>

namespace Reference_Pictures {

namespace {

QHash<QString, QImage> &Cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

// Each file is read once per run and its picture kept; a file that cannot be
// read is replaced by the drawing, which is kept in its place. Nothing is kept
// while no painter draws, so that the painter installed later is asked.
template <typename Draw> QImage Picture_Once(const QString &fileName, Draw draw)
{
    // The full path is the key, so the two scales of one picture are separate entries.
    const QString path = QDir(Utility_Functions::Resources_Path()).filePath(fileName);
    const auto it = Cache().constFind(path);
    if (it != Cache().cend())
        return *it;
    QImage image(path);
    if (image.isNull())
        image = draw();
    if (!image.isNull())
        Cache().insert(path, image);
    return image;
}

int Clamp_Scale(int scale)
{
    return scale >= 2 ? 2 : 1;
}

} // namespace

QImage Painter::Team_Logo(int64_t, int)
{
    return QImage();
}

QImage Painter::Status_Icon(const QString &, int)
{
    return QImage();
}

QImage Painter::Tick(int)
{
    return QImage();
}

QImage Painter::Flag_Pic(const std::array<bool, 7> &, int64_t)
{
    return QImage();
}

QString Logo_Name(int64_t teamIndex)
{
    // Row 0 of the team table has an empty code, so the league's own logo needs this case.
    if (teamIndex == 0)
        return QStringLiteral("NBA");
    // Must precede the row access below, which does no bounds check of its own.
    if (teamIndex < 0 || teamIndex > 31)
        return QString();
    return QString::fromLatin1(Setup_Module::NBA_Team_Rows()[size_t(teamIndex)].City_Short);
}

QStringList Icon_Names()
{
    return {QStringLiteral("medicalSet"), QStringLiteral("suspendedSet"), QStringLiteral("farmSet")};
}

QString File_Name(const QString &name, int scale)
{
    return scale >= 2 ? name + QStringLiteral("@2x.png") : name + QStringLiteral(".png");
}

QImage Team_Logo(int64_t teamIndex, int scale)
{
    const QString name = Logo_Name(teamIndex);
    if (name.isEmpty())
        return QImage();
    scale = Clamp_Scale(scale);
    return Picture_Once(File_Name(name, scale),
                        [&] { return Ports::Get<Painter>().Team_Logo(teamIndex, scale); });
}

QImage Status_Icon(const QString &name, int scale)
{
    // The name becomes part of a file path, so it has to be one of the three known icons first.
    if (!Icon_Names().contains(name))
        return QImage();
    scale = Clamp_Scale(scale);
    return Picture_Once(File_Name(name, scale),
                        [&] { return Ports::Get<Painter>().Status_Icon(name, scale); });
}

QString Tick_Name(int side)
{
    return side == 16 || side == 32 ? QStringLiteral("ok%1.png").arg(side) : QString();
}

QImage Tick(int side)
{
    const QString name = Tick_Name(side);
    if (name.isEmpty())
        return QImage();
    return Picture_Once(name, [side] { return Ports::Get<Painter>().Tick(side); });
}

} // namespace Reference_Pictures
