/*
 * Creates the settings database anew, with one row for each key in the program's own list of
 * settings keys. The value of a key comes from a fixed table or, if the table lacks it, from the
 * form of the setting. The old file is removed first, then the table and all its rows are written
 * in one transaction. An error at any step ends in a message and a false result.
 */
#include "factory.h"

#include "app/setup_module.h"
#include "data/db/database.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <cstdio>

namespace Factory {

namespace {

// Factory values of the settings keys; every key the reader knows gets a row.
QVariant Factory_Value(const QString &key, Setup_Module::Setting_Form form)
{
    // Only keys that need a value other than the fallback below have to be listed, though some are
    // spelled out anyway. An entry whose key is not in Settings_Keys() is never written.
    static const QHash<QString, QVariant> values = {
        {QStringLiteral("AppLeft"), 40},
        {QStringLiteral("AppTop"), 40},
        {QStringLiteral("AppWidth"), 1400},
        {QStringLiteral("AppHeight"), 900},
        {QStringLiteral("AppMax"), 0},
        {QStringLiteral("EditorSplitter0"), 284},
        {QStringLiteral("EditorSplitter1"), 28},
        {QStringLiteral("EditorSplitter2"), 64},
        {QStringLiteral("EditorSplitter3"), 1100},
        {QStringLiteral("DraftSplitter0"), 277},
        {QStringLiteral("DraftSplitter1"), 23},
        {QStringLiteral("DraftSplitter2"), 47},
        {QStringLiteral("DraftSplitter3"), 73},
        // The right-hand bars of the draft, rosters and picks screens start at
        // the right edge of the widest usual screen; each window brings them
        // in to its own edge, so that those screens fill it.
        {QStringLiteral("DraftSplitter4"), 1908},
        {QStringLiteral("RosterSplitter"), 1908},
        {QStringLiteral("PicksSplitter"), 1908},
        {QStringLiteral("TradeSplitter"), 1024},
        {QStringLiteral("TotalSplitter"), 1024},
        {QStringLiteral("BackgroundColor"), QStringLiteral("&cD6D9DF")},
        {QStringLiteral("UnfrozenColor"), QStringLiteral("&cFFFFFF")},
        {QStringLiteral("KeeperColor"), QStringLiteral("&cC6E0B4")},
        {QStringLiteral("BoughtColor"), QStringLiteral("&cFFFFFF")},
        {QStringLiteral("ToppersColor"), QStringLiteral("&cFFE699")},
        {QStringLiteral("NoCostColor"), QStringLiteral("&cBDD7EE")},
        {QStringLiteral("ReserveColor"), QStringLiteral("&cD9D9D9")},
        {QStringLiteral("ReservePaidColor"), QStringLiteral("&cF8CBAD")},
        {QStringLiteral("FarmColor"), QStringLiteral("&cE2EFDA")},
        {QStringLiteral("ArbitrationColor"), QStringLiteral("&cFCE4D6")},
        {QStringLiteral("Tier1Color"), QStringLiteral("&cC6EFCE")},
        {QStringLiteral("Tier2Color"), QStringLiteral("&cDDEBF7")},
        {QStringLiteral("Tier3Color"), QStringLiteral("&cFFF2CC")},
        {QStringLiteral("Tier4Color"), QStringLiteral("&cFCE4D6")},
        {QStringLiteral("Tier5Color"), QStringLiteral("&cEDEDED")},
        {QStringLiteral("Tier6Color"), QStringLiteral("&cE4DFEC")},
        {QStringLiteral("Tier7Color"), QStringLiteral("&cDAEEF3")},
        {QStringLiteral("Tier8Color"), QStringLiteral("&cF2DCDB")},
        {QStringLiteral("RowHighlightColor"), QStringLiteral("&cCCE0FF")},
        {QStringLiteral("FocusColor"), QStringLiteral("&c3875D7")},
        {QStringLiteral("GraphBarColor"), QStringLiteral("&c4884BC")},
        {QStringLiteral("DraftView"), 1},
        {QStringLiteral("Email"), QString()},
        {QStringLiteral("Pin"), QString()},
        {QStringLiteral("Backup"), QString()},
        {QStringLiteral("Report"), QString()},
    };
    // The table is asked before the form, so an entry there also wins over the font-size and
    // row-height rule below.
    const auto it = values.constFind(key);
    if (it != values.constEnd())
        return *it;
    // A number or flag without an entry starts at 0, apart from the indexes named below, and any
    // other form starts as an empty string. A key newly added to the program's list thus gets a
    // row without a change here.
    switch (form) {
    case Setup_Module::Setting_Form::Integer:
    case Setup_Module::Setting_Form::Flag:
        // Font-size and row-height indexes sit in the middle of their scale.
        return key.endsWith(QLatin1String("FontSize")) || key.endsWith(QLatin1String("RowHeight")) ? 4 : 0;
    default:
        return QString();
    }
}

} // namespace

bool Write_Settings_Database(const QString &path)
{
    // The open mode below would accept an existing file, and CREATE TABLE would then fail on the
    // table already in it.
    QFile::remove(path);
    Db::Database db;
    if (!db.Open(path, Db::Database::Mode::ReadWriteCreate)) {
        std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(path), qPrintable(db.ErrorMessage()));
        return false;
    }
    // Declared after db, so it is destroyed before the database it refers to. Keep this order.
    Db::Transaction transaction(db);
    // Setting has no declared type, so SQLite keeps each value as it was bound: numbers as
    // integers, text as text. The result is not checked here, since without the table the first
    // INSERT fails too.
    db.Execute(QStringLiteral("CREATE TABLE AllSettings (MyRowID INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "Object TEXT NOT NULL, Setting)"));
    for (const Setup_Module::Setting_Key &k : Setup_Module::Settings_Keys()) {
        const QString key = QString::fromLatin1(k.Key);
        db.Execute(QStringLiteral("INSERT INTO AllSettings (Object, Setting) VALUES (?, ?)"),
                   {key, Factory_Value(key, k.Form)});
        // Leaves the loop at the first error, so that the message below tells of that one and not
        // of a later statement.
        if (db.Error())
            break;
    }
    // After an error the commit is not even tried.
    if (db.Error() || !transaction.Commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(db.ErrorMessage()));
        return false;
    }
    return true;
}

} // namespace Factory
