#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>

class QPainter;
class QScrollBar;

// A player's three free texts, one below the other, each headed by its source
// label ("USER", "NEWS", "TOVEL") drawn into the start of its first line, on a
// canvas with a vertical scroll bar. The owner writes the texts and FontSize,
// then asks the panel to redraw.
class ccNotes : public QWidget {
    Q_OBJECT

public:
    explicit ccNotes(QWidget *parent = nullptr);

    int64_t CanPosY = 0; // added to every y of the drawing: the negated scroll value
    int64_t FontSize = 12;
    QString NoteExpert;
    QString NoteNews;
    QString NoteUser;

    // The opening: raises Open once (the first showing runs it when the window has not).
    void Raise_Open();

    QWidget *cnvNotes() const { return cnvNotes_; }
    QScrollBar *NotesScrollBar() const { return NotesScrollBar_; }

    // The handlers wired to the children.
    void cnvNotes_Paint(QPainter *g);
    // deltaY is in wheel notches, positive when scrolling down. Answers false:
    // the wheel is not consumed.
    bool cnvNotes_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);
    void NotesScrollBar_ValueChanged();

    // The font of the texts and labels at FontSize.
    QFont NotesFont(bool bold) const;
    // Height of a text wrapped to a width, by the rule the drawing uses.
    int64_t WrappedHeight(const QString &text, int64_t wrapWidth) const;
    // Height of the whole drawing before scrolling; the scroll bar reaches
    // exactly far enough to show its end.
    int64_t ContentHeight() const;

Q_SIGNALS:
    void Open();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void UpdateScrollRange();

    QWidget *cnvNotes_ = nullptr;
    QScrollBar *NotesScrollBar_ = nullptr;
    bool opened_ = false;
};
