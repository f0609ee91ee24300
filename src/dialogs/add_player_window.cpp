/*
 * Asks for a new player's name, team and position in a small modal window. Ask() builds the
 * window, runs it and returns the answers, or nothing if the window was not left through Add
 * Player. Build takes the controls from the records, with the text fields and boxes made by
 * Make_Own, and Take_Handles keeps pointers to them for filling, filtering and reading. The event
 * filter limits the keys that reach those four controls, and Answers() hands over their contents
 * without further checks.
 */
#include "dialogs/add_player_window.h"

#include "app/global_module.h"
#include "data/nba_team_class.h"
#include "layout/layout_record.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

const QString Name_Characters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.'-");

// A name field takes letters, the period, the apostrophe and the hyphen, and
// Backspace, Delete and Tab; every other key is swallowed.
bool Name_Key_Passes(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    // Letters and signs are judged by the text the key produces. Arrow keys produce none and fail
    // the size test; a space or a digit fails because it is not in the list.
    const QString text = key.text();
    return text.size() == 1 && Name_Characters.contains(text.at(0));
}

// A choice is made from the list alone: only Tab, Return and the up and down
// arrows reach a box.
bool Choice_Key_Passes(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

using Layout::Kind;
using Layout::No_Index;

// Neither button is the default: Return and Escape press neither.
// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Label, "lblAddPlayer0", No_Index, "", 0, 7, 18, 58, 16, "LT", "First", R"(FontName="System"; FontSize=12; Bold=true; TextAlignment=3)", ""},
    {0, Kind::Label, "lblAddPlayer1", No_Index, "", 0, 7, 44, 58, 16, "LT", "Last", R"(FontName="System"; FontSize=12; Bold=true; TextAlignment=3)", ""},
    {0, Kind::Label, "lblAddPlayer2", No_Index, "", 0, 7, 70, 58, 16, "LT", "NBA", R"(FontName="System"; FontSize=12; Bold=true; TextAlignment=3)", ""},
    {0, Kind::Label, "lblAddPlayer3", No_Index, "", 0, 7, 99, 58, 16, "LT", "Position", R"(FontName="System"; FontSize=12; Bold=true; TextAlignment=3)", ""},
    {0, Kind::Own, "txtFirst", No_Index, "", 0, 75, 14, 203, 22, "LT", "", "", ""},
    {0, Kind::Own, "txtLast", No_Index, "", 0, 75, 40, 203, 22, "LT", "", "", ""},
    {0, Kind::Own, "cmbNBATeam", No_Index, "", 0, 75, 66, 126, 22, "LT", "", "", ""},
    {0, Kind::Own, "cmbPosition", No_Index, "", 0, 75, 95, 126, 22, "LT", "", "", ""},
    {0, Kind::PushButton, "btnAddPlayer", No_Index, "", 0, 34, 136, 95, 22, "LT", "Add Player", "Default=false; Cancel=false", "Action"},
    {0, Kind::PushButton, "btnClose", No_Index, "", 0, 176, 136, 86, 22, "LT", "Cancel", "Default=false; Cancel=false; TabStop=false", "Action"},
};
// clang-format on

QString Team_Code(size_t team)
{
    // at() throws for a number outside the list. An empty slot gives an empty text, not a skipped
    // entry, which keeps row numbers in step with team numbers.
    const auto &t = Global_Module::NBA_Teams.at(team);
    return t ? t->City_Short : QString();
}

} // namespace

Add_Player_Window::Add_Player_Window(QWidget *parent)
    : Layout_Dialog(QStringLiteral("Add New Player"), QSize(298, 178), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Virtual calls made while the constructor runs go no further than this class, so a subclass
    // could not change the build by overriding Handler_For or Make_Own.
    Build(Records);
}

Layout::Handler Add_Player_Window::Handler_For(const QString &method)
{
    if (method == QLatin1String("btnAddPlayer_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) {
            added_ = true;
            accept();
        });
    if (method == QLatin1String("btnClose_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) {
            added_ = false;
            reject();
        });
    return {};
}

// Makes the controls that the records mark as Kind::Own, going by name; a name it does not know
// gives null. The filter is installed at once but takes effect from Take_Handles on, because
// eventFilter recognises the controls by the stored pointers.
QWidget *Add_Player_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    const QLatin1String name(record.Name);
    if (name == QLatin1String("txtFirst") || name == QLatin1String("txtLast")) {
        auto *field = new QLineEdit(parent);
        field->setMaxLength(name == QLatin1String("txtFirst") ? 20 : 25);
        field->installEventFilter(this);
        return field;
    }
    if (name == QLatin1String("cmbNBATeam") || name == QLatin1String("cmbPosition")) {
        auto *box = new QComboBox(parent);
        box->setEditable(false);
        box->installEventFilter(this);
        return box;
    }
    return nullptr;
}

void Add_Player_Window::Take_Handles()
{
    txtFirst_ = &Need<QLineEdit>(QStringLiteral("txtFirst"));
    txtLast_ = &Need<QLineEdit>(QStringLiteral("txtLast"));
    cmbNBATeam_ = &Need<QComboBox>(QStringLiteral("cmbNBATeam"));
    cmbPosition_ = &Need<QComboBox>(QStringLiteral("cmbPosition"));
    btnAddPlayer_ = &Need<QPushButton>(QStringLiteral("btnAddPlayer"));
    btnClose_ = &Need<QPushButton>(QStringLiteral("btnClose"));
}

void Add_Player_Window::Event_Open()
{
    // Teams 1 to 31 land in rows 0 to 30, so row 30, chosen below, is team 31. Leaving an entry
    // out would shift the numbers that Answers() works out.
    for (size_t team = 1; team <= 31; ++team)
        cmbNBATeam_->addItem(Team_Code(team));
    cmbNBATeam_->setCurrentIndex(30);
    for (size_t p = 0; p < 5 && p < Global_Module::Position_Stamp.size(); ++p)
        cmbPosition_->addItem(Global_Module::Position_Stamp[p]);
    cmbPosition_->setCurrentIndex(2);
    // Each call places its second control right after its first, so the calls have to run in this
    // order to form one chain.
    setTabOrder(txtFirst_, txtLast_);
    setTabOrder(txtLast_, cmbNBATeam_);
    setTabOrder(cmbNBATeam_, cmbPosition_);
    setTabOrder(cmbPosition_, btnAddPlayer_);
    txtFirst_->setFocus();
}

Dialogs::New_Player_Answers Add_Player_Window::Answers() const
{
    Dialogs::New_Player_Answers answers;
    answers.First_Name = txtFirst_->text();
    answers.Last_Name = txtLast_->text();
    // Rows count from 0 and the answers from 1: row 30 gives 31. A box with nothing selected
    // reports -1 and gives 0.
    answers.NBA_Team = cmbNBATeam_->currentIndex() + 1;
    answers.Position_Index = cmbPosition_->currentIndex() + 1;
    return answers;
}

std::optional<Dialogs::New_Player_Answers> Add_Player_Window::Ask(QWidget *parent)
{
    Add_Player_Window window(parent);
    window.exec();
    if (!window.Added())
        return std::nullopt;
    // The fields are read while the window still exists; it is destroyed on return, and the
    // answers go out as a separate object.
    return window.Answers();
}

bool Add_Player_Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return Layout_Dialog::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    const bool nameField = watched == txtFirst_ || watched == txtLast_;
    const bool choice = watched == cmbNBATeam_ || watched == cmbPosition_;
    if (!nameField && !choice)
        return Layout_Dialog::eventFilter(watched, event);
    const bool passes = nameField ? Name_Key_Passes(key) : Choice_Key_Passes(key);
    if (passes)
        return Layout_Dialog::eventFilter(watched, event);
    // A shortcut override accepted keeps the key from the window's shortcuts;
    // a key press filtered out has no effect on the control.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    // True stops the key press before the control sees it, so typing 7 in a name field changes
    // nothing. A shortcut override gets false and goes on to the control, already accepted.
    return event->type() == QEvent::KeyPress;
}

void Add_Player_Window::keyPressEvent(QKeyEvent *event)
{
    // Escape and Return close nothing here: only the buttons and the close box do.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog would close on Escape and press a default button on Return. Accepting the event
        // also keeps it from going on to the parent.
        event->accept();
        return;
    }
    Layout_Dialog::keyPressEvent(event);
}
