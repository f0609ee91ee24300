// Writes the factory files into the resources folder of the build.
//   make_factory --out <resources folder> --csv <NBA season totals CSV>
//                [--installation <installation.conf>]
#include "factory.h"
#include "season_totals.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "data/setup_tables.h"

#include <QtGui/QGuiApplication>
#include <QtCore/QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    // The reference tables draw pictures and measure text: an offscreen GUI.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString out;
    QString csv;
    QString installation;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--out"))
            out = args[++i];
        else if (args[i] == QLatin1String("--csv"))
            csv = args[++i];
        else if (args[i] == QLatin1String("--installation"))
            installation = args[++i];
    }
    if (out.isEmpty() || csv.isEmpty()) {
        std::fprintf(stderr, "usage: make_factory --out <folder> --csv <file>\n");
        return 2;
    }
    QDir().mkpath(out);
    const QDir dir(out);

    // The reference tables the generators use: NBA teams and their codes,
    // positions, the defaults of a new league.
    Global_Module::Current_Year = 2021;
    Setup_Module::Initialize_Application();
    Setup_Module::Setup_NBA_Teams();
    Setup_Module::Setup_Arrays();
    Setup_Module::Setup_Dictionaries();
    Setup_Module::Setup_Player_Grid_Columns();
    Setup_Module::Setup_Categories();

    Factory::Season_Totals totals;
    if (!Factory::Read_Season_Totals(csv, totals))
        return 1;
    if (!Factory::Write_Settings_Database(dir.filePath(QStringLiteral("Settings.rsd"))))
        return 1;
    if (!Factory::Write_Player_Database(totals, dir.filePath(QStringLiteral("Dazuzaderi21.rsd"))))
        return 1;
    const QString workbook = dir.filePath(QStringLiteral("NBA_Projections_2021.xlsx"));
    if (!Factory::Write_Projections_Workbook(totals, 2021, workbook))
        return 1;
    if (!installation.isEmpty() &&
        !Factory::Write_Projections_Archive(workbook, installation,
                                            dir.filePath(Setup_Module::Projections_Archive_Name)))
        return 1;
    if (!Factory::Write_Sample_League(dir.filePath(QStringLiteral("Sample.rsd"))))
        return 1;
    return 0;
}
