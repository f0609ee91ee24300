/*
 * Runs the rename dialog from a table of layout records and leaves the answer in New_League.
 * Instance makes the window and builds it from Records; Handler_For ties the events named there to
 * the methods below. Event_Open fills the field, and a button then stores its answer and closes.
 * Event_Close clears the answer unless Rename was pressed, gives up the instance and lets the
 * window delete itself.
 */
#include "dialogs/rename_league.h"

#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "dialogs/league_name_field.h"
#include "layout/layout_controls.h"
#include "layout/layout_record.h"
#include "dialogs/dialog_host.h"

#include <QtCore/QPointer>

Rename_League *Rename_League::instance_ = nullptr;

namespace {

using Layout::Answer;
using Layout::Event;
using Layout::Kind;
using Layout::Method;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Label, "Label1", No_Index, "", 0, 10, 36, 95, 20, "LT", "New Name:", R"(FontName="Arial"; FontSize=13; Bold=true; TextAlignment=3)", ""},
    {0, Kind::TextField, "txtLeagueName", No_Index, "", 0, 109, 34, 251, 22, "LT", "", R"(FontName="System"; ReadOnly=false; HasBorder=true; TabStop=true; TabIndex=0)", "Open, KeyDown"},
    {0, Kind::PushButton, "btnCancel", No_Index, "", 0, 173, 75, 80, 24, "LT", "Cancel", "Default=true; Cancel=true; TabStop=true", "Action"},
    {0, Kind::PushButton, "btnRename", No_Index, "", 0, 265, 75, 80, 24, "LT", "Rename", "Default=false; Cancel=false; TabStop=true", "Action"},
};
// clang-format on

} // namespace

Rename_League::Rename_League(const QString &name)
    : Layout_Dialog(QStringLiteral("Rename League"), QSize(380, 119), Dialogs::Main_Window().Window()),
      offered_(name.trimmed())
{
    // No close box: the window ends by one of its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

Rename_League::~Rename_League()
{
    // Event_Close has already given up the instance and the deletion comes later, so a newer
    // dialog may stand here by now and must not be cleared.
    if (instance_ == this)
        instance_ = nullptr;
}

Rename_League &Rename_League::Instance(const QString &name)
{
    // While a dialog exists it is returned as it is, and the name passed in is ignored.
    if (!instance_) {
        auto *dialog = new Rename_League(name);
        instance_ = dialog;
        try {
            dialog->Build(Records);
        } catch (...) {
            // The destructor resets instance_, so a failed build leaves no half-made dialog behind
            // and the next call starts afresh.
            delete dialog;
            throw;
        }
    }
    return *instance_;
}

bool Rename_League::Exists()
{
    return instance_ != nullptr;
}

void Rename_League::Show_Modal(const QString &name)
{
    QPointer<Rename_League> dialog = &Instance(name);
    dialog->exec();
}

Layout::Handler Rename_League::Handler_For(const QString &method)
{
    const std::pair<const char *, Layout::Handler> table[] = {
        {"txtLeagueName_Open",
         Method(QString(), [](Event &e) { League_Name_Field::Filter_Pasted_Text(*e.As<QLineEdit>()); })},
        {"txtLeagueName_KeyDown",
         Answer(QString(), [this](Event &e) { return txtLeagueName_KeyDown(e.Text); })},
        {"btnCancel_Action", Method(QString(), [this](Event &) { btnCancel_Action(); })},
        {"btnRename_Action", Method(QString(), [this](Event &) { btnRename_Action(); })},
    };
    // The names are compared with case, and a name outside the table gives an empty handler. A new
    // event in Records therefore needs its line here.
    for (const auto &[name, handler] : table)
        if (method == QLatin1String(name))
            return handler;
    return {};
}

void Rename_League::Take_Handles()
{
    name_ = &Need<QLineEdit>(QStringLiteral("txtLeagueName"));
}

void Rename_League::Event_Open()
{
    name_->setText(offered_);
    Event_Shown();
}

void Rename_League::Event_Shown()
{
    League_Name_Field::Caret_At_End(*name_);
}

void Rename_League::Event_Close()
{
    // However else the window ended, nothing is to be renamed.
    if (!renamed_)
        Variables_Module::New_League->League_Name.clear();
    if (instance_ == this)
        instance_ = nullptr;
    // Deletion waits for the event loop, as the window's own code is still running at this point.
    deleteLater();
}

bool Rename_League::txtLeagueName_KeyDown(const QString &key)
{
    // True marks a key that the name field does not accept.
    return !League_Name_Field::Accepts_Key(ListBox::Key_Code(key));
}

void Rename_League::btnCancel_Action()
{
    Variables_Module::New_League->League_Name.clear();
    reject();
}

void Rename_League::btnRename_Action()
{
    // A field holding only blanks trims to the empty text, the same answer Cancel gives.
    Variables_Module::New_League->League_Name = name_->text().trimmed();
    // Must be set before accept, or Event_Close would clear the name just stored.
    renamed_ = true;
    accept();
}
