/*
 * Carries out the picker requests of the core and the screens by running dialog windows and
 * handing back their answers. Most windows take their input from shared objects (the current
 * league, Program_Settings, New_League) and leave the choice there, so a method first writes what
 * the window needs, then runs it, then reads the result. The windows run through Show say by their
 * dialog code whether a choice was made; others use a flag, an index or an empty text. The calls
 * block until the window closes.
 */
#include "dialogs/quellix_pickers.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/list_box_draft_cheat.h"
#include "data/league_class.h"
#include "dialogs/add_league_form.h"
#include "dialogs/add_player_window.h"
#include "dialogs/category_goal.h"
#include "dialogs/contract_window.h"
#include "dialogs/draft_player_keyboard.h"
#include "dialogs/find_player_window.h"
#include "dialogs/player_text_window.h"
#include "dialogs/rename_league.h"
#include "dialogs/select_flag_window.h"
#include "dialogs/select_owner_window.h"
#include "dialogs/select_pool_window.h"
#include "dialogs/select_salary_contract.h"
#include "dialogs/select_salary_window.h"
#include "dialogs/select_status_window.h"
#include "dialogs/set_tiers.h"
#include "dialogs/undraft_player.h"
#include "engine/engine_support.h"
#include "dialogs/dialog_host.h"

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <stdexcept>

namespace {

// Every showing is a window of its own, built from the shared state of that moment.
template <class Window> bool Show()
{
    // The window is gone when this returns, so callers can read a choice only from the shared
    // state, and after a false result they must not take what stands there for a choice.
    Window window(QCursor::pos());
    return window.exec() == QDialog::Accepted;
}

} // namespace

std::optional<int64_t> Quellix_Pickers::Roster_Status(int64_t)
{
    if (!Show<Select_Status_Window>())
        return std::nullopt;
    return Engine_Support::League().Selected_Status;
}

std::optional<float> Quellix_Pickers::Salary(int64_t)
{
    if (!Show<Select_Salary_Window>())
        return std::nullopt;
    return Engine_Support::League().Selected_Salary;
}

std::optional<Dialogs::Salary_Contract>
Quellix_Pickers::Salary_And_Contract(const Dialogs::Terms_Request &request)
{
    LeagueClass &league = Engine_Support::League();
    // These three go in before the window is made, because it is built from them. They are not put
    // back when the user leaves without a choice.
    league.Selected_Player = request.Player_Name;
    league.Selected_Salary = request.Current.Salary;
    league.Selected_Contract = request.Current.Contract;
    if (!Show<Select_Salary_Contract>())
        return std::nullopt;
    return Dialogs::Salary_Contract{league.Selected_Salary, league.Selected_Contract};
}

std::optional<int64_t> Quellix_Pickers::Owner(const QString &title)
{
    // The title travels in Selected_Player, so the call overwrites a player name that stood there.
    Engine_Support::League().Selected_Player = title;
    if (!Show<Select_Owner_Window>())
        return std::nullopt;
    return Engine_Support::League().Selected_Team;
}

bool Quellix_Pickers::Undraft(const QString &playerName)
{
    Variables_Module::Program_Settings->TitleDialogBox = playerName;
    Show<Undraft_Player>();
    // The dialog code is dropped here; the answer is the flag as it stands once the window has
    // closed.
    return Variables_Module::Program_Settings->Cancel_Flag;
}

std::optional<int64_t> Quellix_Pickers::Contract()
{
    if (!Show<Contract_Window>())
        return std::nullopt;
    // This choice comes back in Contract, not in the Selected_Contract that Salary_And_Contract
    // reads.
    return Engine_Support::League().Contract;
}

std::optional<int64_t> Quellix_Pickers::Pool()
{
    if (!Show<Select_Pool_Window>())
        return std::nullopt;
    return Engine_Support::League().Selected_Pool;
}

void Quellix_Pickers::Player_Flags(int64_t player)
{
    // Has to be set before Show, which builds the window from the shared state.
    Variables_Module::Program_Settings->MasterIndex = player;
    Show<Select_Flag_Window>();
}

std::optional<Dialogs::Team_Salary> Quellix_Pickers::Keyboard_Pick()
{
    Dialogs::Host &host = Dialogs::Main_Window();
    const auto *cheat = host.Pane_As<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
    const QWidget *content = host.Content();
    // The placement needs both the grid and the content area, so without either the call throws
    // instead of answering nothing, which would look like a cancelled pick.
    if (!cheat || !content)
        throw std::runtime_error("the main window has no cheat sheet");
    const ListBoxDraftCheat &sheet = *cheat;
    const QPoint origin = content->mapToGlobal(QPoint(0, 0));
    const int top = sheet.mapTo(content, QPoint(0, 0)).y();
    Draft_Player_Keyboard::Placement place;
    place.Main_Left = origin.x();
    place.Main_Top = origin.y();
    place.Main_Height = content->height();
    place.Cell_X = int(List_Box_Common::GetCellX(sheet, sheet.MyCol));
    place.Player_Column_Width = sheet.WidthActual(5);
    // Counts from the top of the content area. With the sheet at 40, a header of 20, rows of 18,
    // the cursor on row 12 and the list scrolled to row 5, it gives 40 + 20 + 7 * 18 = 186.
    place.Cell_Y = top + sheet.HeaderHeight() + int(sheet.MyRow - sheet.ScrollPosition()) * sheet.RowHeight();
    Draft_Player_Keyboard window(place);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return Dialogs::Team_Salary{Engine_Support::League().Selected_Team,
                                Engine_Support::League().Selected_Salary};
}

// The wizard leaves its answers in New_League, as every opener reads them.
bool Quellix_Pickers::New_League(NewLeagueClass &answers)
{
    Add_League_Form::Show_Modal();
    // The caller's object is overwritten as a whole, also when Save_League comes back false.
    answers = *Variables_Module::New_League;
    return answers.Save_League;
}

QString Quellix_Pickers::Rename_League(const QString &name)
{
    ::Rename_League::Show_Modal(name);
    return Variables_Module::New_League->League_Name;
}

std::optional<Dialogs::New_Player_Answers> Quellix_Pickers::New_Player()
{
    return Add_Player_Window::Ask(QApplication::activeWindow());
}

std::optional<int64_t> Quellix_Pickers::Hand()
{
    QMenu menu(QApplication::activeWindow());
    const char *hands[] = {"L", "R", "S"};
    // Each entry carries its position as data, so R answers 1 and the answer does not hang on the
    // caption.
    for (int64_t i = 0; i < 3; ++i)
        menu.addAction(QString::fromLatin1(hands[i]))->setData(qint64(i));
    const QAction *chosen = menu.exec(QCursor::pos());
    // The menu gives no action when it is dismissed without a choice.
    if (!chosen)
        return std::nullopt;
    return chosen->data().toLongLong();
}

std::optional<Dialogs::Found_Player> Quellix_Pickers::Locate_Draft()
{
    Find_Player_Window::Show_Modal(Find_Player_Window::Kind::Draft);
    const LeagueClass &league = Engine_Support::League();
    // An index below 1 stands for no player found.
    if (league.Selected_Index < 1)
        return std::nullopt;
    return Dialogs::Found_Player{league.Selected_Index, league.Selected_Pos_Column};
}

void Quellix_Pickers::Edit_Player_Text(Dialogs::Player_Text which, int64_t player)
{
    Player_Text_Window::Show_Modal(which, player);
}

void Quellix_Pickers::Player_Notes(int64_t player)
{
    Player_Text_Window::Show_Modal(Dialogs::Player_Text::Notes, player);
}

void Quellix_Pickers::Tiers(int64_t view)
{
    Set_Tiers window(view);
    window.exec();
}

std::optional<double> Quellix_Pickers::Category_Goal(const Dialogs::Goal_Request &request)
{
    return ::Category_Goal::Ask(request);
}
