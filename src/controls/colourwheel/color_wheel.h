#pragma once

#include "app/colour.h"

#include <QtCore/QPointF>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <optional>

// A hue, saturation and value picker. In the ring layout a hue ring
// (ToreSize wide) surrounds a square of the selected hue's saturations (left to
// right) and values (top to bottom); in the full-wheel layout one disc holds
// every hue and saturation, with an optional grey strip at the right edge. The
// owner hears of every pick through ColorSelected and moves the picker with
// SetColor.
class ColorWheel : public QWidget {
    Q_OBJECT

public:
    explicit ColorWheel(QWidget *parent = nullptr);

    double PI = 0;         // set when the control opens; every angle uses it
    int64_t ToreSize = 20; // width of the hue ring

    bool FullWheel() const { return mFullWheel; }
    // Places the cursors again for the current colour (raising ColorSelected);
    // turning the full wheel off turns the grey strip off too.
    void SetFullWheel(bool value);
    bool GreyStrip() const { return mGreyStrip; }
    // Only a full wheel has a grey strip.
    void SetGreyStrip(bool value);
    int64_t GreyStripWidth() const { return mGreyStripWidth; }
    void SetGreyStripWidth(int64_t value);
    bool ShowText() const { return mShowText; }
    void SetShowText(bool value);
    // The cursor picture; a small black and white ring when none is set.
    QImage Pointer();
    void SetPointer(const QImage &picture) { mPointer = picture; }

    // Geometry, worked out afresh from the current size and properties.
    int64_t Size();
    int64_t SquareShadeSize();
    int64_t SquareShadeX();
    int64_t CursorMaxLimit();

    // The opening: raises Open once (the first showing runs it when the window has not).
    void Raise_Open();

    // Puts the picker on a colour and raises ColorSelected with it. Called from
    // inside a ColorSelected handler it moves the picker but raises nothing, so
    // an owner that echoes the colour back does not loop.
    void SetColor(const Colour &k);

    // A filled disc with a soft edge, in the painter's pen colour; an edge of
    // -1 takes the square root of the radius.
    void FillCircleA(QPainter *g, int64_t x, int64_t y, double radius, double edge);

    // "#" and six upper-case hexadecimal digits.
    static QString FormatColor(const Colour &k);

    // The state a pick leaves.
    Colour theColor() const { return theColor_; }
    double SelectedA() const { return SelectedA_; }
    int64_t LastX() const { return LastX_; }
    int64_t LastY() const { return LastY_; }
    std::optional<QPointF> Cursor2() const { return Cursor2_; }
    bool CenterCursor() const { return CenterCursor_; }
    bool FullRefresh() const { return FullRefresh_; }

    // The mouse handlers, in the control's own coordinates.
    bool MouseDown(int64_t x, int64_t y);
    void MouseDrag(int64_t x, int64_t y);

Q_SIGNALS:
    void ColorSelected(const Colour &k);
    void Open();

protected:
    // The colour at a point; stores it as the current colour and, on the ring
    // or the disc, the point's hue as the selected hue.
    virtual Colour ColorFromXY(int64_t x, int64_t y);
    // Moves a raw pointer position to where the cursor may go for this press.
    virtual void CorrectCursorPos(int64_t &x, int64_t &y);

    // The cached drawing of the wheel or ring.
    virtual void DrawFullWheel();
    virtual void DrawWheelShader(QImage &picture);
    void DrawSquareShade();

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Pick(int64_t x, int64_t y);
    void RaiseColorSelected(const Colour &k);
    void DrawReadout(QPainter *g);
    double HueAt(int64_t x, int64_t y, double cx, double cy) const;

    QImage Buffer;
    bool CenterCursor_ = false;
    std::optional<QPointF> Cursor2_;
    bool FullRefresh_ = false;
    int64_t LastX_ = 0;
    int64_t LastY_ = 0;
    bool mFullWheel = false;
    bool mGreyStrip = false;
    int64_t mGreyStripWidth = 0;
    int64_t MouseX = 0;
    int64_t MouseY = 0;
    QImage mPointer;
    bool mShowText = false;
    int64_t mSize = 0;
    double SelectedA_ = 0;
    Colour theColor_;
    bool opened_ = false;
    bool raising_ = false;
};

// The standard HSV model on the control's colours: hue, saturation and value
// from 0 to 1, hue 0 red.
namespace Colour_HSV {
Colour FromHSV(double h, double s, double v);
double Hue(const Colour &k);
double Saturation(const Colour &k);
double Value(const Colour &k);
} // namespace Colour_HSV
