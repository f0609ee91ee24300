// Writes the team logos and the flag status icons into the resources folder,
// each at normal and at double resolution ("ATL.png", "ATL@2x.png"), and the
// two tick pictures of a set flag ("ok16.png", "ok32.png").
//   make_pictures --out <resources folder>
#include "controls/picture_drawing.h"
#include "data/reference_pictures.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <cstdio>

namespace {

bool Save(const QImage &image, const QDir &out, const QString &fileName)
{
    if (!image.isNull() && image.save(out.filePath(fileName), "PNG"))
        return true;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(out.filePath(fileName)));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString out;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--out"))
            out = args[++i];
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: make_pictures --out <folder>\n");
        return 2;
    }
    const QDir dir(out);
    if (!QDir().mkpath(out))
        return 1;
    bool ok = true;
    for (int scale = 1; scale <= 2; ++scale) {
        for (int64_t team = 0; team <= 31; ++team) {
            const QString name = Reference_Pictures::Logo_Name(team);
            ok = Save(Picture_Drawing::Draw_Team_Logo(team, scale), dir,
                      Reference_Pictures::File_Name(name, scale)) &&
                 ok;
        }
        for (const QString &icon : Reference_Pictures::Icon_Names())
            ok = Save(Picture_Drawing::Draw_Status_Icon(icon, scale), dir,
                      Reference_Pictures::File_Name(icon, scale)) &&
                 ok;
    }
    for (int side : {16, 32})
        ok = Save(Picture_Drawing::Draw_Tick(side), dir, Reference_Pictures::Tick_Name(side)) && ok;
    return ok ? 0 : 1;
}
