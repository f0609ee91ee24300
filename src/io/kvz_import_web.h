#pragma once

#include "app/outcome.h"
#include "io/https_client.h"

#include <QtCore/QString>

// The alternative downloads: the newest projection archive from the
// projections web folder over HTTPS instead of the projections server. The
// folder's address is the program setting Projections_Web_Folder (ending in a
// slash); its listing page names the archives, each as a ten-character stamp,
// a blank and "Projections.zip".
namespace KVZ_Import {

// The stamp of the archive that a listing page names first: the ten characters
// that end three characters before the first "Projections" (any case),
// counting the page's characters from 1, so that a link written
// "2021-05-16%20Projections.zip" gives "2021-05-16". Empty when the word is
// missing or stands at position 13 or less, and when the stamp would not stay
// a plain file name (a slash, backslash or colon, two dots in a row, a control
// character): a page from outside never names a file elsewhere.
QString Find_Stamp(const QString &page);

// The archive file of a stamp: the stamp followed by " Projections.zip".
QString Stamp_Archive_Name(const QString &stamp);

// The two alternative methods differ only in their time limit for the archive:
// method 1 allows 20 seconds, method 2 no limit of its own (its stall timeout
// still ends a transfer that stops moving).
enum class Alternative_Method { One = 1, Two = 2 };

// Reads the listing page (30 seconds at most), finds the stamp and downloads
// that archive into the Projections folder, through a temporary file renamed
// only when complete. Done when the archive arrived; Failed for a page that did
// not arrive or names no usable stamp, a refused certificate or a failed
// transfer, with nothing shown and no file left behind: the caller refreshes
// the archive list and then tells the user.
Outcome Alternative_Download(Alternative_Method method, const Https_Client::Options &options = {});

} // namespace KVZ_Import
