// The player editor's detail panel: the player's bio fields, team logo,
// owner box, flag boxes and notes, and what the user can do there: switch a
// flag or marker, record the player's hand, open his notes.
#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_common.h"
#include "controls/list_box_editor.h"
#include "controls/notespanel/cc_notes.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/editor_queries.h"
#include "engine/editor_stores.h"
#include "engine/engine_support.h"
#include "engine/player_flags.h"
#include "mainwindow/editor/editor_internal.h"
#include "layout/layout_controls.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

namespace Editor_Screen {

using namespace Internal;

namespace {

// Boxes are numbered from 1: 1 to 10 stand for the flag letters A to J, 11 and 12 for the two
// markers stored in columns of their own.
constexpr int Flag_Boxes = 12;
constexpr int R12_Box = 11;
constexpr int NoImport_Box = 12;

Layout::TextArea &Detail_Field(int index)
{
    return Form().Ui().Editor.Player_Detail[index];
}

Layout::CheckBox &Flag_Box(int index)
{
    return Form().Ui().Editor.User_Flag[index];
}

void Tick(int index, bool on)
{
    // Sets only what the box shows. Storing is done by the mouse handler before it calls this.
    Flag_Box(index).SetVisualState(on ? 1 : 0);
}

QString Letter_Of(int index)
{
    // Character 64 comes just before 'A', so 1 gives A, 7 gives G and 10 gives J.
    return QString(QChar(char16_t(64 + index)));
}

QString Team_Name(int64_t team)
{
    const NBATeamClass *t = Global_Module::NBA_Team_At(team);
    return t ? t->City + QLatin1Char(' ') + t->Nickname : QStringLiteral(" ");
}

QString Owner_Text(const Editor_Queries::Detail &d)
{
    if (!d.Owner)
        return QString();
    const LeagueClass &league = League();
    // The at() calls throw if the owner or contract number lies outside the league's tables.
    // Show_Editor_Detail catches that and shows its error message.
    return QStringLiteral("Owner:  ") + league.Team_Short.at(size_t(*d.Owner)) + QLatin1Char('\n') +
           QStringLiteral("Salary:  $") + List_Box_Common::Format_Number(d.Salary, league.Bid_Format) +
           QLatin1Char('\n') + QStringLiteral("Contract:  ") + league.Contracts.at(size_t(d.Contract));
}

void Show_Notes(const Editor_Queries::Detail &d)
{
    ccNotes &notes = *Form().Ui().Editor.ccNotes1;
    notes.NoteUser = d.Notes;
    notes.NoteNews = d.News;
    notes.NoteExpert = d.Expert;
    // The scroll bar goes back to the top so that a new player's notes don't open at the previous
    // player's position.
    notes.NotesScrollBar()->setValue(0);
    notes.update();
    notes.cnvNotes()->update();
}

// --------------------------------------------------------------- the logo

Handler_Guard::Paint_Failure Logo_Failure;

void NBA_Logo_Paint(Layout::Event &e)
{
    try {
        const ProgramSettingsClass &s = Settings();
        // Show_Editor_Detail puts the team number in Current_Logo, so a player with team 0 gets
        // neither a logo nor a frame.
        if (League().Initializing || s.Current_Logo == 0)
            return;
        const auto &logos = s.isHiDPI ? Global_Module::NBA_Team_Logos_HiRes : Global_Module::NBA_Team_Logos;
        const QImage &picture = logos.At(s.Current_Logo);
        QPainter &g = *e.Graphics;
        const QRect area = e.Control->rect();
        g.drawImage(area, picture, picture.rect());
        g.setPen(QColor(0xA0, 0xA0, 0xA0));
        g.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond its rectangle at the right and bottom.
        // Taking 1 off the width and height keeps it inside the control.
        g.drawRect(area.adjusted(0, 0, -1, -1));
    } catch (...) {
        Logo_Failure.Report(QStringLiteral("Main_Form.NBA_Logo.Paint"));
    }
}

void Frame_Open(Layout::Event &e, Colour fill)
{
    auto &frame = *e.As<Layout::RoundRectangle>();
    frame.SetFillColor(fill);
    frame.SetCornerWidth(8);
    frame.SetCornerHeight(8);
    frame.SetBorderThickness(1);
    frame.SetBorderColor(Colour(0x646464));
}

void Focus_Grid()
{
    Grid().setFocus();
}

// ------------------------------------------------------------------- flags

// A click switches the stored flag, then the box shows what is stored.
bool User_Flag_MouseDown(int index)
{
    // Every path returns true, also when there is no player or the box number is out of range; in
    // those cases nothing is stored and no box changes.
    const int64_t player = Global_Module::MasterPlayerIndex;
    if (player <= 0)
        return true;
    if (index == R12_Box || index == NoImport_Box) {
        const QString column = index == R12_Box ? QStringLiteral("R12") : QStringLiteral("NoImport");
        Db::Database &db = Engine_Support::DB();
        // The toggle counts as done only if the store reports Done; any other outcome makes the
        // unit of work return false.
        Db::Run_In_Transaction(db, QStringLiteral("Main_Form.User_Flag.MouseDown"), [&] {
            return Editor_Stores::Toggle_Player_Marker(player, column) == Outcome::Done;
        });
        QVariant stored;
        // The marker is read back whatever became of the toggle, so after a failed write the box
        // still shows the stored value. If the read fails too, the box is left alone.
        if (Editor_Stores::Read_Player_Field(player, column, stored) == Outcome::Done)
            Tick(index, stored.toLongLong() != 0);
        return true;
    }
    if (index < 1 || index > 10)
        return true;
    const QString flags = Global_Module::Player_Flags_Change(player, Letter_Of(index), true);
    // Boxes 7 and 8 are redrawn as a pair from the returned flags, so both are right even when a
    // click on one changes the other.
    if (index == 7 || index == 8) {
        Tick(7, flags.contains(QLatin1Char('G')));
        Tick(8, flags.contains(QLatin1Char('H')));
    } else {
        Tick(index, flags.contains(Letter_Of(index)));
    }
    return true;
}

void User_Flag_MouseUp()
{
    // The mouse-down has already switched the flag. The release only gives the keyboard back to
    // the grid.
    Grid().Clear_Player_Header();
    Focus_Grid();
}

// ---------------------------------------------------------------- the hand

bool Contextual_Click()
{
    // Right button, or left button with Ctrl. This reads the buttons held at this moment, so it
    // works in a mouse-down handler but not after the release.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    return (buttons & Qt::RightButton) ||
           ((buttons & Qt::LeftButton) && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier));
}

bool Player_Detail_MouseDown(int index)
{
    // Only field 1, which shows the age, offers the choice of hand. Other fields and plain clicks
    // return false, with nothing done.
    if (index != 1 || !Contextual_Click())
        return false;
    const int64_t player = Settings().MasterIndex;
    if (player < 1)
        return false;
    // No value means that the dialog ended without a choice. The click still counts as answered,
    // and nothing is written.
    const std::optional<int64_t> hand = Ports::Get<Dialogs::Pickers>().Hand();
    if (!hand)
        return true;
    Db::Database &db = Engine_Support::DB();
    Db::Run_In_Transaction(db, QStringLiteral("Main_Form.Player_Detail.MouseDown"), [&] {
        return Editor_Stores::Store_Player_Field(player, QStringLiteral("Hand"), qint64(*hand)) ==
               Outcome::Done;
    });
    // The whole panel is read again from the store, whether or not the write succeeded.
    Show_Editor_Detail(player);
    return true;
}

void Arrow_Cursor(Layout::Event &e)
{
    e.Control->setCursor(Qt::ArrowCursor);
    // The text area contains an editor widget with a cursor of its own, which would cover the
    // arrow set on the outer control.
    if (auto *area = qobject_cast<Layout::TextArea *>(e.Control); area && area->Editor())
        area->Editor()->setCursor(Qt::ArrowCursor);
}

// --------------------------------------------------------------- the notes

void btnEditUserNotes_Open(Layout::Event &e)
{
    QFont font = e.Control->font();
    font.setPointSizeF(Layout::Font_Points(12));
    e.Control->setFont(font);
    e.Control->resize(Layout::Placed::btnEditUserNotes_Width, e.Control->height());
}

void btnEditUserNotes_Action()
{
    Ports::Get<Dialogs::Pickers>().Edit_Player_Text(Dialogs::Player_Text::Notes, Settings().MasterIndex);
    Show_Editor_Detail(Global_Module::MasterPlayerIndex);
    Focus_Grid();
}

} // namespace

// Reads the player's whole record first and then fills the panel from it, so a failed read never
// leaves a mixture of two players. Anything thrown on the way ends in one error message.
void Show_Editor_Detail(int64_t player)
{
    try {
        ProgramSettingsClass &s = Settings();
        // Set before the read, because the hand and notes commands take their player from here. It
        // names the requested player even if the read then fails.
        s.MasterIndex = player;
        if (player < 1) {
            Clear_Editor_Detail();
            Draw_Editor_Chart();
            return;
        }
        Editor_Queries::Detail d;
        const Outcome read = Editor_Queries::Read_Detail(player, d);
        // A failed read leaves the panel as it was, while a player who doesn't exist empties it.
        if (read == Outcome::Failed)
            return;
        if (read == Outcome::Not_Found) {
            Clear_Editor_Detail();
            return;
        }
        // Checked before the first field is written, so a bad team number changes nothing on the
        // panel. Valid numbers run from 0 to 31.
        if (d.NBA < 0 || d.NBA > 31)
            throw std::out_of_range("NBA team index");
        // The logo is painted later from this setting, so it must be in place before the update
        // below is requested.
        s.Current_Logo = d.NBA;
        Logo_Failure.Reset();
        Detail_Field(0).SetText(d.Name);
        Detail_Field(1).SetText(d.Age);
        Detail_Field(2).SetText(Team_Name(d.NBA));
        Detail_Field(3).SetText(d.Position);
        Detail_Field(4).SetText(QString());
        Detail_Field(5).SetText(Global_Module::Status_Text(d.Status));
        Show_Notes(d);
        Form().Ui().Editor.txtOwner->SetText(Owner_Text(d));
        Form().Ui().Editor.NBA_Logo->update();
        // The stored flags are a string of letters: "AG" ticks boxes 1 and 7 and clears the other
        // eight.
        for (int i = 1; i <= 10; ++i)
            Tick(i, d.Flags.contains(Letter_Of(i)));
        Tick(R12_Box, d.R12);
        Tick(NoImport_Box, d.NoImport);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Show_Editor_Detail"));
    }
}

void Clear_Editor_Detail()
{
    // Only the display is emptied. Clearing the boxes through Tick leaves the stored flags
    // untouched.
    for (int i = 0; i <= 5; ++i)
        Detail_Field(i).SetText(QString());
    Form().Ui().Editor.txtOwner->SetText(QString());
    Form().Ui().Editor.txtGamesPlayed->SetText(QString());
    for (int i = 1; i <= Flag_Boxes; ++i)
        Tick(i, false);
    Form().Ui().Editor.EditorMiddleCanvas->update();
}

// Binds the layout's event names to the functions above. Answer wraps those whose bool result goes
// back to the caller, Method those that return nothing.
Screen_Handlers Internal::Detail_Handlers()
{
    const QString unhandled;
    // One handler shared by three entries: the games-played, owner and detail fields all pass the
    // focus straight on to the grid, so none of them keeps the keyboard.
    const auto focus = Method(unhandled, [](Layout::Event &) { Focus_Grid(); });
    return {
        {QStringLiteral("NBA_Logo_Paint"),
         [](Layout::Event &e) {
             NBA_Logo_Paint(e);
             return false;
         }},
        {QStringLiteral("grpRectEditorGames_Open"),
         Method(unhandled, [](Layout::Event &e) { Frame_Open(e, Colour(0xFFFFFF)); })},
        {QStringLiteral("grpRectEditorOwner_Open"),
         Method(unhandled, [](Layout::Event &e) { Frame_Open(e, Colour(0xFFFFFF)); })},
        {QStringLiteral("grpRectEditorFlags_Open"),
         Method(unhandled, [](Layout::Event &e) { Frame_Open(e, Settings().Background); })},
        {QStringLiteral("txtGamesPlayed_GotFocus"), focus},
        {QStringLiteral("txtOwner_GotFocus"), focus},
        {QStringLiteral("User_Flag_MouseDown"),
         Answer(QStringLiteral("Main_Form.User_Flag.MouseDown"),
                [](Layout::Event &e) { return User_Flag_MouseDown(e.Index); })},
        {QStringLiteral("User_Flag_MouseUp"),
         Method(unhandled, [](Layout::Event &) { User_Flag_MouseUp(); })},
        {QStringLiteral("User_Flag_Open"), Method(unhandled,
                                                  [](Layout::Event &e) {
                                                      e.Control->resize(Layout::Placed::User_Flag_Width,
                                                                        e.Control->height());
                                                  })},
        {QStringLiteral("Player_Detail_GotFocus"), focus},
        {QStringLiteral("Player_Detail_MouseDown"),
         Answer(QStringLiteral("Main_Form.Player_Detail.MouseDown"),
                [](Layout::Event &e) { return Player_Detail_MouseDown(e.Index); })},
        {QStringLiteral("Player_Detail_MouseMove"), Method(unhandled, Arrow_Cursor)},
        {QStringLiteral("btnEditUserNotes_Open"), Method(unhandled, btnEditUserNotes_Open)},
        {QStringLiteral("btnEditUserNotes_Action"),
         Method(unhandled, [](Layout::Event &) { btnEditUserNotes_Action(); })},
        {QStringLiteral("ccNotes1_Open"),
         Method(unhandled,
                [](Layout::Event &e) { e.As<ccNotes>()->FontSize = Settings().EditorGridFontSize + 8; })},
    };
}

} // namespace Editor_Screen
