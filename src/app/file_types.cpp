/*
 * Defines the one file type the program declares and a list holding a copy of it, built on first
 * call.
 */
#include "app/file_types.h"

namespace FileTypes {

const FileType Text{QStringLiteral("text"),
                    QStringLiteral("txt"),
                    QStringLiteral("TEXT"),
                    QStringLiteral("R*ch"),
                    QString(),
                    true};

const std::vector<FileType> &All()
{
    static const std::vector<FileType> all{Text};
    return all;
}

} // namespace FileTypes
