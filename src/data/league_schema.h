#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

// The format of a league file: seventeen tables, each keyed by its first column
// (Integer, the row id); every other column Not Null with a default.
namespace Setup_Module {

struct League_Column {
    QString Name;
    QString Type;    // "Integer", "Real" or "Text"
    QString Default; // as written in the statement; empty for the key
};

struct League_Table {
    QString Name;
    std::vector<League_Column> Columns; // the key first
};

// The seventeen tables in the order they are created (Settings first, LP_List last).
const std::vector<League_Table> &League_Tables();
QStringList League_Table_Names();
QString Create_Table_Statement(const League_Table &table);

// Creates the database file at path through the connection (which is left open)
// and the seventeen tables in one transaction. Done when everything was
// committed; on a failed table statement shows "Database Error: " with the code
// and message of the first failure and answers Failed with nothing committed.
// A file that cannot be opened is Failed, showing nothing; an unexpected
// failure shows "Error in Setup_Module.Create_League_Database". name is the
// league's name and does not influence the result.
Outcome Create_League_Database(const QString &name, Db::Database &database, const QString &path);

} // namespace Setup_Module
