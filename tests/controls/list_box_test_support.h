#pragma once

#include "controls/list_box.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <memory>

// Small helpers for the grid tests: a shown top-level window holding a grid,
// synthetic keys and clicks, and pixel probes of a grabbed grid.
namespace Grid_Test {

// A top-level window holding one control, shown and active.
template <typename T> struct Window {
    std::unique_ptr<QWidget> Top = std::make_unique<QWidget>();
    T *Control = new T(Top.get());

    explicit Window(int width = 400, int height = 300)
    {
        Top->resize(width + 40, height + 80);
        Control->setGeometry(20, 40, width, height);
        Top->show();
        Top->activateWindow();
        QApplication::processEvents();
    }
    T &operator*() { return *Control; }
    T *operator->() { return Control; }
};

inline void Key(QWidget *target, int qtKey, const QString &text = QString(),
                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Types printable text one character at a time.
inline void Type(QWidget *target, const QString &text)
{
    for (QChar c : text) {
        const int qtKey = c.isLetter()  ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                          : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                                        : int(c.unicode());
        Key(target, qtKey, QString(c));
    }
}

// A key typed into the grid, or into its open edit field when there is one.
inline void Key_On_Grid(ListBox &grid, int qtKey, const QString &text = QString())
{
    QWidget *target = grid.ActiveTextControl() ? static_cast<QWidget *>(grid.ActiveTextControl()) : &grid;
    Key(target, qtKey, text);
}

inline void Type_On_Grid(ListBox &grid, const QString &text)
{
    for (QChar c : text) {
        QWidget *target = grid.ActiveTextControl() ? static_cast<QWidget *>(grid.ActiveTextControl()) : &grid;
        Type(target, QString(c));
    }
}

inline void Press(ListBox &grid, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *view = grid.viewport();
    const QPointF local(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, local, view->mapToGlobal(local), button, button, modifiers);
    QApplication::sendEvent(view, &press);
}

inline void Release(ListBox &grid, int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *view = grid.viewport();
    const QPointF local(x, y);
    QMouseEvent release(QEvent::MouseButtonRelease, local, view->mapToGlobal(local), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
}

inline void Click(ListBox &grid, int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    Press(grid, x, y, button);
    Release(grid, x, y, button);
}

// Clicks the middle of a cell as it is laid out now.
inline void Click_Cell(ListBox &grid, int row, int column)
{
    const QRect r = grid.CellRect(row, column);
    Click(grid, r.center().x(), r.center().y());
}

// The grid's content area as painted.
inline QImage Grab(ListBox &grid)
{
    QApplication::processEvents();
    return grid.viewport()->grab().toImage();
}

inline uint32_t Rgb(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// The colour in the middle of a cell, away from any line or text.
inline uint32_t Cell_Colour(ListBox &grid, const QImage &image, int row, int column)
{
    const QRect r = grid.CellRect(row, column);
    return Rgb(image, r.right() - 2, r.top() + 2);
}

} // namespace Grid_Test
