#pragma once

#include "app/outcome.h"
#include "io/zip_reader.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

// The projection archives on the local side: the password-protected zip files
// in the season's "Projections" folder, named by a ten-character label, a blank
// and "Projections.zip", and the spreadsheets extracted beside them. The import
// screen lists and deletes archives through these routines, and the imports
// obtain their workbook from Get_XLS_FolderItem.
namespace KVZ_Import {

// The "Projections" folder of the season's data folder.
QString Projections_Folder();

// True when characters 12 to 26 of the name read "Projections.zip", in any case.
bool Is_Projection_Archive(const QString &fileName);
// The archive list's caption: the name's first ten characters, " Projections ",
// the size in kilobytes rounded half up, " kb" ("2021-05-16 Projections 51 kb").
QString Archive_Label(const QString &fileName, qint64 bytes);

struct Archive_Item {
    QString File_Name; // the name in the Projections folder (the list row's tag)
    QString Label;     // Archive_Label of the file
};
// The archives of the Projections folder in the reverse of the folder's name
// order (the newest label first); other files are left out. Empty when the
// folder is missing.
std::vector<Archive_Item> Projection_Archives();

// A name that stays a plain file name in a folder: not empty, not "." or "..",
// no "/", "\" or control character. Names from a server listing or a list row
// are used as file names only when they pass.
bool Is_Plain_File_Name(const QString &name);

// Deletes the file of that name (the tag of the selected list row) from the
// Projections folder. Done when no such file remains; a name that is not a
// plain file name deletes nothing and gives Failed. Shows nothing.
Outcome Delete_Projections_One_File(const QString &fileName);
// Deletes everything in the Projections folder, archives and extracted
// spreadsheets alike; what the file system refuses stays (Failed, silently).
// A missing folder is no failure.
Outcome Delete_Projections_All_Files();

// The file that the archive entry `path` ("/" between levels) maps to below
// `folder`, creating the folders on the way (the returned item itself is not
// created). Empty for an entry that would leave the folder: a ".." part, an
// absolute path, a backslash, a drive ("C:"), or a way through a symbolic link.
// An empty path gives the folder itself.
QString Get_File_Path(const QString &folder, const QString &path);

struct Unzip_Result {
    // Failed when an entry was refused, did not open, or could not be written
    // (the entries that were extracted stay); shows nothing.
    Outcome Result = Outcome::Done;
    QStringList Extracted; // the files written, as Get_File_Path names them
    QStringList Reasons;   // one sentence for each problem, for the user
};
// Extracts every entry whose name contains `kind` (any case, folder parts
// included) into the archive's own folder. Each file is written under a
// temporary name and put in place only when all of its data arrived and
// checked, replacing an older file of the name; an entry the password does not
// open, or that is refused, leaves no file. An archive that cannot be read, or
// that lists more entries than the limits allow, is a problem too and nothing
// of it is extracted. The password is never part of a reason.
Unzip_Result Unzip_Projections(const QString &archivePath, const QString &password, const QString &kind,
                               const Unpack_Limits &limits = {});

// The name, without its ending, of the workbook of `kind` that an archive
// holds: the archive name's first eight characters, a blank and the kind
// ("2021-05- Offense" in "2021-05-16 Projections.zip").
QString Workbook_Base_Name(const QString &archiveFileName, const QString &kind);

// Extracts the entries of `kind` ("Offense" or "Transactions") from the archive
// of that file name in the Projections folder, with the archive password of the
// program settings, and returns the workbook it holds: "<the archive name's
// first eight characters> <kind>.xls" or the same name ending ".xlsx".
// Empty after "File does not exist" or "There was a problem unzipping the file"
// (followed by the reasons, one a line) has been shown, and empty without a
// message when the archive holds no workbook of the kind, so that the caller
// shows its own ("Transactions not posted after Camp").
// Files of the kind extracted elsewhere than the archive's top level (from a
// sub-folder of it) are removed again, and `absent`, when given, receives the
// reason there is no workbook in a form the caller can show after its own
// words; it stays empty when a message has been shown or a workbook is handed over.
QString Get_XLS_FolderItem(const QString &archiveFileName, const QString &kind, QString *absent = nullptr);

} // namespace KVZ_Import
