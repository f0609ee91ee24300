// Writes the factory databases into the resources folder of the build.
//   make_factory --out <resources folder> --csv <NBA season totals CSV>
#include "factory.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString out;
    QString csv;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--out"))
            out = args[++i];
        else if (args[i] == QLatin1String("--csv"))
            csv = args[++i];
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: make_factory --out <folder> --csv <file>\n");
        return 2;
    }
    QDir().mkpath(out);
    if (!Factory::Write_Settings_Database(QDir(out).filePath(QStringLiteral("Settings.rsd"))))
        return 1;
    return 0;
}
