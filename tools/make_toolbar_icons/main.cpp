// Writes the toolbar pictures into the "toolbar" folder of the resources folder.
//   make_toolbar_icons --out <resources folder>
// Icon sets made of pairs get "<stem>_LG" at 64 pixels and "<stem>_SM" at 16;
// the sets of one size get "<name>32.png" and "<name>64.png".
#include "pictograms.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <cstdio>

namespace {

// Stems of the "_LG" / "_SM" pairs.
const char *const Pair_Stems[] = {
    "home",          "pencil",    "chartBar",  "clipboard",   "meeting",     "stopwatch",   "gear",
    "scales",        "cloud",     "bank",      "printer",     "tools",       "moneybag",    "resize",
    "resizeWarning", "switch",    "help",      "close",       "folderCubes", "cloudUpload", "toolbox",
    "safe",          "objects",   "key",       "userHeadset", "listBlue",    "player",      "basketball",
    "gearWheels",    "money",     "splitList", "palette",     "atom",        "interest",    "table_selection",
    "plug",          "newspaper", "refresh",   "tableSum",    "trophy",      "exportExcel", "box",
    "cleanup"};

// Names of the one-size sets, with the pictogram each shows and its mark.
struct Single {
    // Start of the file name. Singles get the size and ".png" added to it, while names in Sized
    // already end in their size.
    const char *Name;
    // Key of the drawing in Pictograms. It need not resemble the file name, and several entries
    // may share one.
    const char *Stem;
    // Passed on to the drawing, so that one pictogram serves for the plain, Ok and Error pictures.
    Pictograms::Mark Mark;
};

// Each entry yields two files: "cloud_downloadOK" draws "cloud" with the Ok mark into
// "cloud_downloadOK32.png" and "cloud_downloadOK64.png".
const Single Singles[] = {
    {"folder_cubes", "folderCubes", Pictograms::Mark::None},
    {"cloud_upload", "cloudUpload", Pictograms::Mark::None},
    {"toolbox", "toolbox", Pictograms::Mark::None},
    {"safe", "safe", Pictograms::Mark::None},
    {"objects", "objects", Pictograms::Mark::None},
    {"key", "key", Pictograms::Mark::None},
    {"atom", "atom", Pictograms::Mark::None},
    {"gearwheels", "gearWheels", Pictograms::Mark::None},
    {"basketball", "basketball", Pictograms::Mark::None},
    {"money_interest", "interest", Pictograms::Mark::None},
    {"table_selection_column", "table_selection", Pictograms::Mark::None},
    {"moneybag", "moneybag", Pictograms::Mark::None},
    {"plug", "plug", Pictograms::Mark::None},
    {"cloud_download", "cloud", Pictograms::Mark::None},
    {"newspaper", "newspaper", Pictograms::Mark::None},
    {"refresh", "refresh", Pictograms::Mark::None},
    {"plugOK", "plug", Pictograms::Mark::Ok},
    {"plugError", "plug", Pictograms::Mark::Error},
    {"cloud_downloadOK", "cloud", Pictograms::Mark::Ok},
    {"basketballOK", "basketball", Pictograms::Mark::Ok},
    {"newspaperOK", "newspaper", Pictograms::Mark::Ok},
    {"refreshOK", "refresh", Pictograms::Mark::Ok},
    {"cloud_downloadError", "cloud", Pictograms::Mark::Error},
    {"basketballError", "basketball", Pictograms::Mark::Error},
    {"newspaperError", "newspaper", Pictograms::Mark::Error},
    {"refreshError", "refresh", Pictograms::Mark::Error},
    {"tableSum", "tableSum", Pictograms::Mark::None},
    {"podium_trophy", "trophy", Pictograms::Mark::None},
    {"money_bill_coins", "money", Pictograms::Mark::None},
    {"exportExcel", "exportExcel", Pictograms::Mark::None},
    {"box", "box", Pictograms::Mark::None},
    {"cleanup", "cleanup", Pictograms::Mark::None},
};

// Small pictures of one size each, by the size in their names.
const Single Sized[] = {
    {"ok16", "ok", Pictograms::Mark::None},
    {"ok32", "ok", Pictograms::Mark::None},
};

// Draws one pictogram and saves it as a PNG. The folder must already exist, and failures are
// reported here, so callers need only keep the result.
bool Write(const QDir &folder, const QString &file, const QString &stem, int size, Pictograms::Mark mark)
{
    // Asked before drawing, so that a misspelt stem in the tables above is reported by its name
    // and not as a file that cannot be written.
    if (!Pictograms::Has(stem)) {
        std::fprintf(stderr, "make_toolbar_icons: no pictogram \"%s\"\n", qPrintable(stem));
        return false;
    }
    const QString path = folder.filePath(file);
    if (!Pictograms::Draw(stem, size, mark).save(path, "PNG")) {
        std::fprintf(stderr, "make_toolbar_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString out;
    // An "--out" in last place has no value and is passed over. The value itself is skipped, so it
    // is never taken for an option, and a repeated option replaces the earlier one.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--out"))
            out = args[++i];
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: make_toolbar_icons --out <resources folder>\n");
        return 2;
    }
    const QDir folder(QDir(out).filePath(QStringLiteral("toolbar")));
    // Creates the missing parent folders too, and also succeeds if the folder is already there.
    if (!QDir().mkpath(folder.path()))
        return 1;
    // Write stands to the left of && in each statement below, so it runs even after an earlier
    // failure. One run thus reports every picture that fails; with the operands swapped, the first
    // failure would skip all the rest.
    bool ok = true;
    for (const char *stem : Pair_Stems) {
        const QString s = QString::fromLatin1(stem);
        ok = Write(folder, s + QStringLiteral("_LG.png"), s, 64, Pictograms::Mark::None) && ok;
        ok = Write(folder, s + QStringLiteral("_SM.png"), s, 16, Pictograms::Mark::None) && ok;
    }
    for (const Single &single : Singles) {
        const QString name = QString::fromLatin1(single.Name);
        for (int size : {32, 64})
            ok = Write(folder, name + QString::number(size) + QStringLiteral(".png"),
                       QString::fromLatin1(single.Stem), size, single.Mark) &&
                 ok;
    }
    // The size is read from the last two characters of the name, "ok16" giving 16. A new entry
    // therefore has to end in a two-digit size, or the number would come out wrong or as 0.
    for (const Single &sized : Sized) {
        const QString name = QString::fromLatin1(sized.Name);
        ok = Write(folder, name + QStringLiteral(".png"), QString::fromLatin1(sized.Stem),
                   name.right(2).toInt(), sized.Mark) &&
             ok;
    }
    // A single failed picture makes the exit code 1, though the others have been written. A wrong
    // call gives 2, so a build script can tell the two apart.
    return ok ? 0 : 1;
}
