#pragma once

#include <QtCore/QString>
#include <vector>

// The file types the program declares for its save dialogs.
struct FileType {
    QString DisplayName;
    QString Extension;
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = true; // declared for our own use, not owned by the program

    // The name filter of a file dialog, e.g. "text (*.txt)".
    QString Filter() const { return DisplayName + QStringLiteral(" (*.") + Extension + QLatin1Char(')'); }
};

namespace FileTypes {

extern const FileType Text;
// Every declared type; only Text.
const std::vector<FileType> &All();

} // namespace FileTypes
