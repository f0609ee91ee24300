#include "factory.h"

#include "io/kvz_import_archives.h"
#include "io/zip_writer.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <cstdio>

namespace Factory {

bool Write_Projections_Archive(const QString &workbookPath, const QString &installationConf,
                               const QString &archivePath)
{
    // The archive password is the installation's setting, read from the same
    // configuration the program reads it from, so it is never part of the code.
    const QSettings config(installationConf, QSettings::IniFormat);
    const QByteArray password = config.value(QStringLiteral("ArchivePassword")).toString().toUtf8();
    const QString entry =
        KVZ_Import::Workbook_Base_Name(QFileInfo(archivePath).fileName(), QStringLiteral("Offense")) +
        QStringLiteral(".xlsx");
    Zip_Writer zip(archivePath);
    if (!zip.Add_File(entry, workbookPath, password) || !zip.Close()) {
        std::fprintf(stderr, "cannot write %s\n", QFile::encodeName(archivePath).constData());
        return false;
    }
    return true;
}

} // namespace Factory
