// The draft screen's current player and the flags shown of him: the player
// the detail pane shows (his positions serve the pick entry's slot search),
// the masks of the flags switched on, and the cheat grid's flags cells.
#include "mainwindow/draft/draft_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "engine/draft_board_queries.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"

#include <stdexcept>

namespace Draft_Screen {

namespace {

QString Selected_Flags(int first, int last)
{
    QString mask;
    for (int n = first; n <= last; ++n)
        if (Global_Module::Flags_Selected.at(size_t(n)))
            mask += QChar(char16_t(64 + n));
    return mask;
}

} // namespace

void Show_Draft_Detail(int64_t player)
{
    try {
        ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
        settings.MasterIndex = player;
        if (player < 1) {
            settings.PositionStore.clear();
            return;
        }
        Db::Database &db = Engine_Support::DB();
        const Db::RecordSet row = db.Query(
            QStringLiteral("SELECT Position FROM Players WHERE PlayerIndex = ") + Sql_Text::Number(player));
        if (db.Error())
            throw std::runtime_error("player row");
        settings.PositionStore = row.Text(QStringLiteral("Position"));
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Show_Draft_Detail"));
    }
}

QString Get_Selected_PlayerName(const QString &name)
{
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    const qsizetype blank = name.indexOf(QLatin1Char(' '), comma < 0 ? 0 : comma);
    return blank < 0 ? name : name.left(blank);
}

QString Get_Selected_AF_Flags()
{
    try {
        return Selected_Flags(1, 6);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Get_Selected_AF_Flags"));
        return QString();
    }
}

QString Get_Selected_GJ_Flags()
{
    try {
        return Selected_Flags(7, 10);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Get_Selected_GJ_Flags"));
        return QString();
    }
}

void Draft_Update_Player_Flags(int64_t player)
{
    try {
        const auto stored = Draft_Board_Queries::Read_Stored_Player(player);
        if (!stored)
            return;
        Main_Form *form = Main_Form::Instance();
        // The player's own status letter shows here whatever the league's switches say.
        const QString status = Draft_Board_Queries::Status_Letter(stored->Status);
        const auto shown = Draft_Board_Queries::Make_Display_Flags(
            stored->Flags + status, form->FlagsMaskAF + status, form->FlagsMaskGJ);
        ListBoxDraftCheat &grid = form->Need<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
        for (int column = 5; column <= 50 && column < grid.ColumnCount(); column += 5) {
            for (int row = 0; row < grid.ListCount(); ++row) {
                if (grid.CellTag(row, column).toLongLong() != player)
                    continue;
                grid.SetCell(row, column - 2, shown.GJ);
                grid.SetCellTag(row, column - 2, shown.AF);
                break;
            }
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Draft_Update_Player_Flags"));
    }
}

} // namespace Draft_Screen
