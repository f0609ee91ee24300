#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

// The toolbar pictures of the resources folder, found by name: "home_LG" (64
// pixels) and "home_SM" (16 pixels) for the icon sets built from "_LG" and "_SM"
// pairs, "plug32.png" and "plug64.png" for the sets of one size. A name without
// an extension is looked up as a PNG file.
namespace Toolbar_Icons {

// The folder the pictures are kept in: "toolbar" in the resources folder.
QString Folder();

// The picture of that name, read on first use and kept for the rest of the run;
// a null image (no picture) when the resources folder has none of that name.
QImage Picture(const QString &name);

// Forgets the pictures read so far (tests that swap the resources folder).
void Clear_Cache();

} // namespace Toolbar_Icons
