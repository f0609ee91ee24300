#include "dialogs/quellix_pickers.h"

#include "dialogs/add_player_window.h"

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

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
