#include "dialogs/quellix_pickers.h"

#include "app/variables_module.h"
#include "data/league_class.h"
#include "dialogs/add_league_form.h"
#include "dialogs/add_player_window.h"
#include "dialogs/rename_league.h"

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// The wizard leaves its answers in New_League, as every opener reads them.
bool Quellix_Pickers::New_League(NewLeagueClass &answers)
{
    Add_League_Form::Show_Modal();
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
    for (int64_t i = 0; i < 3; ++i)
        menu.addAction(QString::fromLatin1(hands[i]))->setData(qint64(i));
    const QAction *chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    return chosen->data().toLongLong();
}
