// The lists of the import page: the server's files, the downloaded archives
// with Delete and Delete All, and the players kept out of imports.
#include "app/message_service.h"
#include "controls/list_box.h"
#include "io/kvz_import_archives.h"
#include "io/kvz_import_excluded.h"
#include "mainwindow/import/import_screen_parts.h"
#include "mainwindow/main_form_ui.h"

namespace Import_Screen {

using namespace Parts;

namespace {

// A modal question with OK and Cancel, the caution icon and Cancel as the
// default button; true only for OK.
bool Confirmed(const QString &text, const QString &title)
{
    Messages::Question question;
    question.Title = title;
    question.Message = text;
    question.ActionCaption = QStringLiteral("OK");
    question.CancelCaption = QStringLiteral("Cancel");
    question.DefaultButton = 1;
    question.IconCode = int64_t(Messages::Icon::Caution);
    // Any answer other than the action button counts as a refusal.
    return Messages::Current().Ask(question) == Messages::AnswerAction;
}

bool ProjFileList_MouseDown(Layout::Event &)
{
    // Picking an archive drops a half-made match. The row numbers are reset along with the grids'
    // selections because Confirm checks the numbers and not the highlight.
    intRowImport = -1;
    Ui().Import_Grid->SetListIndex(-1);
    intRowResolve = -1;
    Ui().Resolve_Grid->SetListIndex(-1);
    Close_Choice();
    return false;
}

void btnImportDelete_Action(Layout::Event &)
{
    ListBox &archives = *Ui().ProjFileList;
    if (archives.ListIndex() < 0)
        return;
    // The visible cell holds only a label; the file name is in the tag that Fill_Projections_List
    // put on column 1.
    const QString fileName = archives.CellTag(archives.ListIndex(), 1).toString();
    if (fileName.isEmpty())
        return;
    // The result is kept until the list has been filled again, so the user sees the current
    // archives behind the error message, whether or not the file went.
    const bool deleted = Succeeded(KVZ_Import::Delete_Projections_One_File(fileName));
    Fill_Projections_List();
    if (!deleted)
        Messages::Error(QStringLiteral("KVZ_Import.Delete_Projections_One_File"));
}

void btnDeleteAll_Action(Layout::Event &)
{
    if (!Confirmed(QStringLiteral("Delete All Projection Files?"), QStringLiteral(" Delete Projections")))
        return;
    // The list is then read again instead of just being emptied, so an archive that is still there
    // stays visible.
    KVZ_Import::Delete_Projections_All_Files();
    Fill_Projections_List();
}

// The player is identified by the row tag that Fill_NoImport_Grid stored, not by the text of a
// cell.
void NoImport_Grid_CellAction(Layout::Event &e)
{
    // The grid is filled again from the file, so after a refused write it
    // shows what is stored.
    if (!Succeeded(KVZ_Import::Flip_No_Import(Ui().NoImport_Grid->RowTag(e.Row).toLongLong())))
        Messages::DB_Error(QStringLiteral("KVZ_Import.Flip_No_Import"));
    Fill_NoImport_Grid();
}

// Clears the exclusion for all players at once, which is why it asks first, while a click on a
// single row does not. The grid is refilled after success and failure alike.
void btnResetImport_Action(Layout::Event &)
{
    if (!Confirmed(QStringLiteral("Reset all edited players, to allow projections import?"),
                   QStringLiteral("Reset NoImport Flag")))
        return;
    if (!Succeeded(KVZ_Import::Reset_No_Import()))
        Messages::DB_Error(QStringLiteral("KVZ_Import.Reset_No_Import"));
    Fill_NoImport_Grid();
}

} // namespace

namespace Parts {

Screen_Handlers List_Handlers()
{
    const QString unhandled;
    // The server list's Open event has an entry that does nothing; its columns are set from the
    // placement table of the import page.
    const auto nothing = [](Layout::Event &) {};
    // The archive list answers false for its background, the same answer Striped_Background gives
    // for a row past the end, so no stripes are drawn in it.
    return {
        {QStringLiteral("Server_FileList_Grid_CellTextPaint"), Answer(unhandled, Regular_Text)},
        {QStringLiteral("Server_FileList_Grid_Open"), Method(unhandled, nothing)},
        {QStringLiteral("ProjFileList_CellBackgroundPaint"),
         Answer(unhandled, [](Layout::Event &) { return false; })},
        {QStringLiteral("ProjFileList_CellTextPaint"), Answer(unhandled, Regular_Text)},
        {QStringLiteral("ProjFileList_MouseDown"), Answer(unhandled, ProjFileList_MouseDown)},
        {QStringLiteral("btnImportDelete_Action"), Method(unhandled, btnImportDelete_Action)},
        {QStringLiteral("btnDeleteAll_Action"),
         Method(QStringLiteral("KVZ_Import.Delete_Projections_All_Files"), btnDeleteAll_Action)},
        {QStringLiteral("NoImport_Grid_CellAction"),
         Method(QStringLiteral("Main_Form.NoImport_Grid.CellAction"), NoImport_Grid_CellAction)},
        {QStringLiteral("NoImport_Grid_CellBackgroundPaint"), Answer(unhandled, Striped_Background)},
        {QStringLiteral("NoImport_Grid_CellTextPaint"), Answer(unhandled, Regular_Text)},
        {QStringLiteral("btnResetImport_Action"),
         Method(QStringLiteral("Main_Form.btnResetImport.Action"), btnResetImport_Action)},
    };
}

} // namespace Parts

void Fill_Projections_List()
{
    try {
        ListBox &archives = *Ui().ProjFileList;
        archives.DeleteAllRows();
        for (const KVZ_Import::Archive_Item &item : KVZ_Import::Projection_Archives()) {
            archives.AddRow({QStringLiteral(" "), item.Label});
            // The row just added is the last one. Its tag goes on column 1, where both the Delete
            // button and Chosen_Archive look for the file name.
            archives.SetCellTag(archives.ListCount() - 1, 1, item.File_Name);
        }
        // Nothing stays selected after a refill, so Delete does nothing until a row is picked, and
        // Chosen_Archive selects a lone archive by itself.
        archives.SetListIndex(-1);
    } catch (...) {
        Messages::Error(QStringLiteral("KVZ_Import.Fill_Projections_List"));
    }
}

void Fill_NoImport_Grid()
{
    try {
        ListBox &grid = *Ui().NoImport_Grid;
        grid.DeleteAllRows();
        for (const KVZ_Import::Excluded_Player &p : KVZ_Import::Excluded_Players()) {
            // The cells must follow the columns set for this grid: the index in the zero-width
            // column 0, then name and team, and an empty text under the check box.
            grid.AddRow({QString::number(p.PlayerIndex), p.PlayerName, p.Team, QString()});
            const int row = grid.ListCount() - 1;
            grid.SetRowTag(row, qint64(p.PlayerIndex));
            // Each player listed is an excluded one, so the box starts ticked. A click on it
            // reaches NoImport_Grid_CellAction, which flips the stored flag and fills the grid
            // again.
            grid.SetCellCheck(row, 3, true);
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_NoImport_Grid"));
    }
}

} // namespace Import_Screen
