// Writes the scope bar's skin pictures into the resources folder:
//   make_skins --out <folder>
#include "controls/scopebar/scope_bar_skins.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <cstdio>
#include <cstring>

// Returns 2 for a missing folder argument and 1 when the folder or a picture cannot be written.
int main(int argc, char **argv)
{
    QString out;
    // Stops one short of the end, so an "--out" without a value is ignored. If it is given twice,
    // the last one counts.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0)
            out = QString::fromLocal8Bit(argv[i + 1]);
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: make_skins --out <folder>\n");
        return 2;
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "make_skins: cannot create %s\n", qPrintable(out));
        return 1;
    }
    // The first failure ends the run, and pictures saved before it stay in the folder.
    for (const QString &name : ScopeBar_Skins::Names()) {
        const QString path = QDir(out).filePath(name + QStringLiteral(".png"));
        if (!ScopeBar_Skins::Artwork(name).save(path, "PNG")) {
            std::fprintf(stderr, "make_skins: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
