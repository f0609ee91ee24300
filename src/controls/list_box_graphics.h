#pragma once

#include "app/colour.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <memory>

class QImage;
class QPainter;

// The drawing surface handed to the paint events of the grids and of the
// column header strip: one cell (or one strip) in its own coordinates, with the
// pen state the handlers set by field (colour, bold, font) before they draw.
// Every drawing call applies the current fields, so a handler can change them
// between calls as it likes.
class ListBoxGraphics {
public:
    ListBoxGraphics(QPainter &painter, int width, int height, const QFont &font);

    int Width() const { return width_; }
    int Height() const { return height_; }

    Colour ForeColor{0x000000};
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // "System" or empty is the application's default family.
    QString TextFont;
    // Points; 0 is the application's default size.
    double TextSize = 0;

    void FillRect(int x, int y, int w, int h);
    // The outline covers the pixels x .. x + w - 1 and y .. y + h - 1.
    void DrawRect(int x, int y, int w, int h);
    // Both end points are drawn.
    void DrawLine(int x1, int y1, int x2, int y2);
    // Text on one line, its baseline at y, starting at x; no wrapping.
    void DrawString(const QString &text, int x, int y);
    // Part of a picture (sx, sy, sw, sh; sw or sh 0 means the whole picture)
    // scaled into the rectangle x, y, w, h.
    void DrawPicture(const QImage &picture, int x, int y, int w, int h, int sx = 0, int sy = 0, int sw = 0,
                     int sh = 0);

    int StringWidth(const QString &text) const;
    int TextAscent() const;
    int TextHeight() const;

    // The font the fields describe.
    QFont Font() const;
    QPainter &Painter() { return painter_; }

    // Resolves a font by the names the grids use: "System" or empty is the
    // application's family, a size of 0 or less the application's point size.
    static QFont Make_Font(const QString &name, double size, bool bold, bool italic = false,
                           bool underline = false);

    // The measures and laid-out texts kept for one font (defined with the
    // drawing calls).
    struct Font_Texts;

private:
    void Apply_Pen();
    void Apply_Font();
    // The font the fields describe with its kept measures, worked out again
    // only when a field changed since the last call.
    Font_Texts &Current() const;

    QPainter &painter_;
    int width_;
    int height_;
    QFont base_;

    // The fields Current() last resolved, and what they resolved to.
    struct Resolved {
        QString textFont;
        double textSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        std::shared_ptr<Font_Texts> texts;
    };
    mutable Resolved resolved_;
};
