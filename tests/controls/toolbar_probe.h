#pragma once

// A toolbar for the tests: its protected and private state in reach, the modal
// menus answered by a script, the mouse-button state and the repaint requests
// counted.
#include "controls/tb_canvas.h"
#include "controls/tb_window.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <functional>
#include <vector>

class TBCanvasProbe : public TBCanvas {
public:
    explicit TBCanvasProbe(QWidget *parent = nullptr) : TBCanvas(parent) {}

    using TBCanvas::ButtonSize;
    using TBCanvas::ConstructContextualMenu;
    using TBCanvas::ContextualMenuAction;
    using TBCanvas::Disclosure;
    using TBCanvas::FindBtnAtXY;
    using TBCanvas::FindXYforBtn;
    using TBCanvas::Handle_MouseDown;
    using TBCanvas::Handle_MouseExit;
    using TBCanvas::Handle_MouseMove;
    using TBCanvas::Handle_MouseUp;
    using TBCanvas::IsVertical;
    using TBCanvas::KeyDown;
    using TBCanvas::MaskIcon;
    using TBCanvas::Simulate;

    using TBCanvas::isDragged;
    using TBCanvas::isMouseOver;
    using TBCanvas::isSelected;
    using TBCanvas::lastSize;
    using TBCanvas::leftDrag;
    using TBCanvas::Limit;
    using TBCanvas::PosCenter;
    using TBCanvas::PosRight;
    using TBCanvas::Scroll;
    using TBCanvas::topDrag;

    static Colour Darker(Colour c, int amount) { return DarkerColor(c, amount); }
    static Colour Lighter(Colour c, int amount) { return LighterColor(c, amount); }
    static Colour Invert(Colour c) { return InvertColor(c); }

    // One entry per menu popped up: its item texts and tags, separators as "-".
    struct Shown_Menu {
        QMenu *Menu = nullptr;
        QStringList Texts;
        QStringList Tags;
        QPoint At;
    };
    std::vector<Shown_Menu> Menus;
    // Chooses from a menu that pops up: the item's position, -1 to dismiss.
    std::function<int(const Shown_Menu &)> Choose = [](const Shown_Menu &) { return -1; };

    int Repaints = 0;
    // Polls of the mouse button that answer "down" before it is up.
    mutable int Held_Polls = 0;
    mutable int Polls = 0;
    std::function<void(TBWindow &)> On_Customize;

protected:
    QAction *Popup_Menu(QMenu &menu, const QPoint &globalPos) override
    {
        Shown_Menu shown;
        shown.Menu = &menu;
        shown.At = globalPos;
        for (QAction *a : menu.actions()) {
            shown.Texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            shown.Tags << a->data().toString();
        }
        Menus.push_back(shown);
        const int pick = Choose(shown);
        return (pick >= 0 && pick < menu.actions().size()) ? menu.actions().at(pick) : nullptr;
    }
    bool Mouse_Button_Down() const override
    {
        ++Polls;
        if (Held_Polls > 0) {
            --Held_Polls;
            return true;
        }
        return false;
    }
    void Request_Repaint() override
    {
        ++Repaints;
        TBCanvas::Request_Repaint();
    }
    void Show_Customize_Window(TBWindow &window) override
    {
        if (On_Customize)
            On_Customize(window);
        window.close();
    }
};

namespace Toolbar_Test {

// A square picture of one colour, opaque.
inline QImage Solid(int size, QColor colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace Toolbar_Test
