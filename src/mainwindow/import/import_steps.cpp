// The five steps of the import toolbar, the two alternative downloads and the
// older FTP path.
#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box.h"
#include "controls/tb_canvas.h"
#include "engine/budget.h"
#include "engine/value_module.h"
#include "io/kvz_import_archives.h"
#include "io/kvz_import_old_server.h"
#include "io/kvz_import_server.h"
#include "io/kvz_import_stats.h"
#include "io/kvz_import_transactions.h"
#include "io/kvz_import_web.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/import/import_screen_parts.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/main_form.h"

#include <QtCore/QDir>
#include <QtWidgets/QProgressBar>

namespace Import_Screen {

using namespace Parts;

QString Process_Done_Text(int unresolved)
{
    const QString done =
        QStringLiteral("Processing is done: the player values and inflation were recalculated.");
    if (unresolved <= 0)
        return done;
    // The rows still in the import grid matched no player and were not written,
    // so the values leave them out until they are resolved and processed again.
    const QString left =
        unresolved == 1
            ? QStringLiteral("1 imported player is still unresolved and is not in the player values.")
            : QStringLiteral("%1 imported players are still unresolved and are not in the player "
                             "values.")
                  .arg(unresolved);
    return done + QLatin1Char(' ') + left;
}

namespace {

// Notes whether anything was shown while it lives, passing every message on:
// the routines that report their failures only by a message are told apart
// from those that ran clean.
class Shown_Messages final : public Messages::Service {
public:
    Shown_Messages() : previous_(Messages::Current()), registration_(*this) {}
    void Show(const QString &text, const QString &title, Messages::Icon icon) override
    {
        ++shown_;
        previous_.Show(text, title, icon);
    }
    int64_t Ask(const Messages::Question &question) override
    {
        ++shown_;
        return previous_.Ask(question);
    }
    bool Any() const { return shown_ > 0; }

private:
    Messages::Service &previous_;
    int shown_ = 0;
    Ports::Registration<Messages::Service> registration_;
};

// Sets the progress bar and shows it at once: the step holds the interface
// thread until it ends.
void Show_Progress(double percent)
{
    QProgressBar &bar = Progress_Bar();
    bar.setValue(int(percent));
    bar.repaint();
}

constexpr int Connect_Position = 0;
constexpr int Download_Position = 1;
constexpr int Stats_Position = 3;
constexpr int Transacts_Position = 4;
constexpr int Process_Position = 6;
constexpr int Spacer_Position = 5;

void Mark_Step(int position, bool done)
{
    Set_Mark(position, done ? Mark::OK : Mark::Error);
}

void Connect()
{
    Reset_Import_Icons();
    ListBox &server = *Ui().Server_FileList_Grid;
    server.DeleteAllRows();
    server.repaint();
    QStringList names;
    const bool listed = KVZ_Import::Projections_Get_Dir_Chilkat(names);
    for (const QString &name : names) {
        server.AddRow({QString(), name});
        server.SetCellTag(server.ListCount() - 1, 1, name);
    }
    Mark_Step(Connect_Position, listed);
}

void Download()
{
    ListBox &server = *Ui().Server_FileList_Grid;
    if (server.ListCount() == 0)
        return;
    if (server.ListIndex() < 0)
        server.SetListIndex(0);
    const QString name = server.Cell(server.ListIndex(), 1);
    QDir().mkpath(KVZ_Import::Projections_Folder());
    const QString target = QDir(KVZ_Import::Projections_Folder()).filePath(name);
    Show_Progress(0);
    bool received = false;
    bool told = false;
    {
        const Shown_Messages shown;
        received = Succeeded(KVZ_Import::Projections_Download_File_Chilkat(target, name, Show_Progress));
        told = shown.Any();
    }
    Mark_Step(Download_Position, received);
    Fill_Projections_List();
    if (!received && !told)
        Messages::Show(QStringLiteral("The file \"") + name + QStringLiteral("\" could not be downloaded."));
}

void Start_Resolve_Afresh()
{
    intRowImport = -1;
    Ui().Import_Grid->SetListIndex(-1);
    intRowResolve = -1;
    Ui().Resolve_Grid->SetListIndex(-1);
}

void Stats()
{
    QString archive;
    if (!Chosen_Archive(archive))
        return;
    Ui().Resolve_Grid->DeleteAllRows();
    Close_Choice();
    Setup_Import_Grid();
    // The import clears the season and writes it in one transaction: one that
    // fails changes nothing, and the rows still waiting to be resolved stay.
    const KVZ_Import::Stats_Import imported = KVZ_Import::Import_Stats(archive, Show_Progress);
    if (imported.Result == Outcome::Done)
        Fill_Import_Grid(imported.Unmatched);
    Mark_Step(Stats_Position, imported.Result == Outcome::Done);
    Start_Resolve_Afresh();
}

void Transacts()
{
    QString archive;
    if (!Chosen_Archive(archive))
        return;
    const auto imported = KVZ_Import::Import_Transactions(archive, Show_Progress);
    Mark_Step(Transacts_Position, imported.Result == Outcome::Done);
}

void Process()
{
    bool failed = false;
    {
        // The engine's routines tell of a failure only by their message.
        const Shown_Messages shown;
        Show_Progress(0);
        Show_Progress(45);
        Value_Module::Calculate_Player_Values(Global_Module::Current_Year);
        Form().Update_Status_Bar();
        Show_Progress(75);
        Value_Module::Get_Budget_Info();
        // New values move inflation, inflated values and every screen's figures.
        Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Import_Process"));
        Show_Progress(100);
        failed = shown.Any();
    }
    Mark_Step(Process_Position, !failed);
    // The mark alone is easy to miss after a long import: the end is said.
    if (!failed)
        Messages::Show(Import_Screen::Process_Done_Text(Ui().Import_Grid->ListCount()));
}

// ----------------------------------------------------------- alternative downloads

void Alternative_Download(KVZ_Import::Alternative_Method method, const QString &failure)
{
    bool received = false;
    bool told = false;
    {
        const Shown_Messages shown;
        received = Succeeded(KVZ_Import::Alternative_Download(method));
        told = shown.Any();
    }
    Fill_Projections_List();
    if (!received && !told)
        Messages::Show(failure);
}

} // namespace

namespace Parts {

Screen_Handlers Download_Handlers()
{
    return {
        {QStringLiteral("btnAltDownload1_Action"),
         Method(QStringLiteral("Main_Form.btnAltDownload1.Action"),
                [](Layout::Event &) {
                    Alternative_Download(KVZ_Import::Alternative_Method::One,
                                         QStringLiteral("File could not be downloaded with Alt Method 1"));
                })},
        {QStringLiteral("btnAltDownload2_Action"),
         Method(QStringLiteral("Main_Form.btnAltDownload2.Action"),
                [](Layout::Event &) {
                    Alternative_Download(KVZ_Import::Alternative_Method::Two,
                                         QStringLiteral("File could not be downloaded with Alt method 2"));
                })},
    };
}

} // namespace Parts

void Import_Toolbar_Action(const QString &key)
{
    static const std::pair<const char *, void (*)()> steps[] = {
        {"ToolConnect", Connect},           {"ToolDownload", Download}, {"ToolImportStats", Stats},
        {"ToolImportTransacts", Transacts}, {"ToolProcess", Process},
    };
    for (const auto &[name, step] : steps) {
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            step();
            break;
        }
    }
    // The selection rests on the blank spacer, which starts nothing; the press
    // also repaints the toolbar, showing the step's mark.
    Toolbar().Push(Spacer_Position, false);
}

// ----------------------------------------------------------- the older FTP path

bool Projections_Get_Dir()
{
    try {
        const std::optional<QStringList> names = KVZ_Import::Old_Projections_Dir();
        if (!names)
            return false;
        ListBox &server = *Ui().Server_FileList_Grid;
        server.DeleteAllRows();
        for (const QString &name : *names) {
            server.AddRow({QString(), name});
            server.SetCellTag(server.ListCount() - 1, 1, name);
        }
        return true;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Projections_Get_Dir"));
        return false;
    }
}

void Projections_Download_File(const QString &target, const QString &name)
{
    try {
        KVZ_Import::Old_Projections_Download(target, name, [](bool complete, int code) {
            // The window may have closed while the transfer ran.
            if (!Main_Form::Exists())
                return;
            Fill_Projections_List();
            Mark_Step(Download_Position, complete);
            Toolbar().update();
            if (!complete)
                Messages::Show(KVZ_Import::FTP_Error_Text(code));
        });
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Projections_Download_File"));
    }
}

} // namespace Import_Screen
