#pragma once

#include "app/handler_guard.h"

#include "app/colour.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class ListBox;
class ListBoxGraphics;

// A strip of captions drawn directly above a list box, one caption per list-box
// column, lined up with the list box's current column widths. It keeps no
// geometry of its own: it sits above the attached list box, as wide as it, and
// draws in its font.
class ListBoxHeader : public QWidget {
    Q_OBJECT

public:
    explicit ListBoxHeader(QWidget *parent = nullptr);

    Colour BackColor{0xE8E8E8};
    Colour BorderColor{0xC8C8C8};
    Colour DividerColor{0xC3C3C3};
    bool FancyFill = true;
    // 0: the list box's row height plus 2.
    int64_t HeaderHeight = 0;
    bool TextBold = false;
    Colour TextColor{0x000000};
    // Kept for the layouts; the captions take the list box's font.
    QString TextFont = QStringLiteral("System");
    // Alignment per caption: 0 centred, -n left-aligned n pixels in, n
    // right-aligned n pixels in from the column's right edge. Same index as xHeader.
    std::vector<int64_t> xAlignment;
    std::vector<QString> xHeader;
    QPointer<ListBox> xParent;

    void Add_Header(const QString &caption);
    // At the index when it lies past the end (empty captions fill the gap), else appended.
    void Add_Header(const QString &caption, int64_t index);
    void Attach_to_Listbox(ListBox *list);
    // The caption at the index; empty past the last. A negative index fails (std::out_of_range).
    QString Header(int64_t index) const;
    void Header(int64_t index, const QString &caption);
    // The list-box column under x (pixels from the strip's left edge), or -1.
    int64_t Header_Clicked(int64_t x) const;
    // The last caption index: the count less one.
    int64_t Header_Count() const { return int64_t(xHeader.size()) - 1; }
    void Remove_All_Headers();
    void Remove_Header(int64_t index);
    // True while a press of the right button or a Control-click is handled.
    bool IsContextualClick() const { return contextualClick_; }

    // The strip's height as the next paint sets it.
    int Strip_Height() const;
    // Moves the strip above the attached list box (done at every paint too).
    void Follow_List_Box();

    // The owner's handlers.
    struct Handlers {
        std::function<void()> Open;
        std::function<void()> Activate;
        std::function<void(int64_t x)> MouseDown;
        std::function<void()> MouseEnter;
        std::function<void()> MouseExit;
    };
    Handlers Events;

    // Where a caption of textWidth pixels starts in a column from x, w wide.
    static int Caption_Left(int64_t alignment, int x, int w, int textWidth);

    // The opening: raises Open once (the first showing runs it when the window has not).
    void Raise_Open();

    // Draws the strip on g (the whole strip); used by paintEvent.
    void Paint(ListBoxGraphics &g);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Handler_Guard::Paint_Failure paintFailure_;
    template <typename F> void Guard(F &&f);
    bool opened_ = false;
    bool contextualClick_ = false;
    // The attached list box as an object, for telling its events apart while
    // it may be half destroyed.
    QObject *watched_ = nullptr;
};
