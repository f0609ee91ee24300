/*
 * Asks whether a drafted player should be released and leaves the answer in Cancel_Flag as well as
 * in the dialog result. Both buttons and reject lead to Answer, the one place that writes the flag
 * and closes. The constructor does all the layout and placing itself, so TitleDialogBox must hold
 * the name before the window is created.
 */
#include "dialogs/undraft_player.h"

#include "app/program_settings_class.h"
#include "app/system_sources.h"
#include "app/variables_module.h"
#include "controls/list_box_graphics.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>

Undraft_Player::Undraft_Player(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Undraft_Player"), pointer, QSize(160, 88), parent)
{
    Make_Title(4, 18, true, QStringLiteral("Player Name"));
    undraft_ =
        Make_Button(QStringLiteral("btnUndraft"), QStringLiteral("Undraft"), QStringLiteral("System"), 24);
    undraft_->setGeometry(44, 28, 72, 24);
    undraft_->setFocusPolicy(Qt::NoFocus);
    cancel_ =
        Make_Button(QStringLiteral("btnCancel"), QStringLiteral("Cancel"), QStringLiteral("System"), 24);
    cancel_->setGeometry(44, 57, 72, 24);
    cancel_->setFocusPolicy(Qt::NoFocus);
    connect(undraft_, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Answer(false); });

    Title_Label()->setFont(ListBoxGraphics::Make_Font(QStringLiteral("System"), 11, true));
    Title_Label()->setText(Variables_Module::Program_Settings->TitleDialogBox);
    // Beside the pointer, but never past an edge of the screen's usable area.
    const QVector<QRect> usable = Ports::Get<System_Sources::Screens>().Available_Rects();
    // A screen index outside the list gives the 1024 by 768 default instead of an empty area.
    const QRect area = usable.value(Screen(), QRect(0, 0, 1024, 768));
    // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 this
    // window, 160 wide, can start at 1760 at most, so a pointer at 1900 gives 1760, not 1910. The
    // inner max covers an area narrower than the window, where std::clamp would get its bounds in
    // the wrong order.
    const int left =
        std::clamp(pointer.x() + 10, area.left(), std::max(area.left(), area.right() + 1 - width()));
    const int top = std::clamp(pointer.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height()));
    move(left, top);
    setFixedSize(size());
}

// Going through Answer clears the flag; the base version would leave whatever an earlier question
// had stored.
void Undraft_Player::reject()
{
    Answer(false);
}

void Undraft_Player::Answer(bool undraft)
{
    // Despite its name, the flag is true when the player is to be undrafted. It is set before
    // done, so it is ready when the dialog returns.
    Variables_Module::Program_Settings->Cancel_Flag = undraft;
    done(undraft ? Accepted : Rejected);
}
