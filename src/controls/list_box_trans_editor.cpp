/*
 * Reloads single rows of the maintenance grid and routes its cell menus. Update_One_Row takes the
 * player's key from the row tag, reads the stored record for the current year and rewrites the
 * cells from it, turning codes into display text on the way. The row must therefore carry its tag
 * before it is called. Sorting and editing behaviour otherwise comes from the base class.
 */
#include "controls/list_box_trans_editor.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/grid_queries.h"
#include "data/db/database.h"
#include "data/nba_team_class.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <stdexcept>

namespace {

// The birth date as a short date; no stored date is an empty cell.
QString Short_Date(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return QString();
    const QString text = stored.toString().trimmed();
    if (text.isEmpty())
        return QString();
    // Only the first ten characters are parsed, so a stored time part does no harm: "1998-03-14
    // 00:00:00" is read as "1998-03-14". Anything else that is not an ISO date throws, and
    // Update_One_Row reports it.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        throw std::runtime_error("birth date is not a date");
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

ListBoxTransEditor::ListBoxTransEditor(QWidget *parent) : ListBoxPlayerEditing(parent, 0) {}

int64_t ListBoxTransEditor::GetSortDirection(int64_t) const
{
    return 1;
}

void ListBoxTransEditor::ShowMenu(int64_t row, int64_t column)
{
    // Other columns have no menu and raise nothing.
    const QPoint at = Menu_Position(row, column);
    if (column == 1)
        Raise(Menu_Events.NBAMenuAction, row, column, at);
    else if (column == 2)
        Raise(Menu_Events.StatusMenuAction, row, column, at);
}

void ListBoxTransEditor::Update_One_Row(int64_t row)
{
    try {
        const int r = int(row);
        const int64_t key = RowTag(r).toLongLong();
        Db::Database *db = Variables_Module::BasketballDB.get();
        if (!db)
            throw std::runtime_error("no player database");
        Grid_Queries::Maintenance_Row player;
        const Outcome read =
            Grid_Queries::Read_Maintenance_Row(*db, Global_Module::Current_Year, key, player);
        if (read == Outcome::Failed) {
            Messages::Show(QStringLiteral("DB Error"));
            return;
        }
        // A player no longer stored is no error; the row keeps what it shows.
        if (read == Outcome::Not_Found)
            return;
        SetCell(r, 0, player.PlayerName);
        // Having no team for the index is allowed and gives an empty cell.
        const NBATeamClass *team = Global_Module::NBA_Team_At(player.MyNBA);
        SetCell(r, 1, team ? team->City_Short : QString());
        SetCell(r, 2, Global_Module::Status_Text(player.Status));
        SetCell(r, 3, player.NBA_ID);
        SetCell(r, 4, player.NBA_ID);
        SetCell(r, 5, Short_Date(player.DOB));
        SetCell(r, 6, player.News.trimmed());
    } catch (...) {
        Messages::Error(QStringLiteral("ListBoxTransEditor.Update_One_Row"));
    }
}
