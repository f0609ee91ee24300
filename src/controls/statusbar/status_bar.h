#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <vector>

// A row of parts along the foot of a window. A part is fixed (a width in
// pixels), a percentage of the bar's width, or a filling part (width 0 or
// less) that reaches the right end. The owner builds the row, then writes
// texts and icons; a press on a part is reported by ClickedPart.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    bool Deactivate = false;                   // the window is inactive; only style 4 shows it
    QList<QPointer<QWidget>> EmbeddedControls; // drawn into the bar after its parts
    int64_t LastWidth = 0;                     // the width at which the percentage parts were last worked out
    bool ShowSeparators = true;
    int64_t Style = 0; // background style 0 to 4
    QString TextFont;  // empty: the interface font
    float TextSize = 12.0f;

    // Parts. An index the row does not hold throws std::out_of_range and
    // changes nothing.
    void AppendPart(int64_t widthOrPercent, bool percent);
    bool Is3D(int64_t part) const;
    void RemoveAllParts();
    void Resized();
    void Set3D(int64_t part, bool flag);
    // part -1 sets every part's help tag.
    void SetHelpTag(const QString &text, int64_t part);
    void SetIcon(const QImage &icon, int64_t part);
    // alignment 1 centred, 2 right-aligned, anything else left-aligned.
    void SetText(const QString &text, int64_t part, int64_t alignment);
    // Gives a fixed part the width `minimum`, or more where its text and icon
    // need more to be shown whole. The parts after it move right; percentage
    // and filling parts are left as they are.
    void FitPartToText(int64_t part, int64_t minimum);
    int64_t partCount() const { return int64_t(PartsText_.size()); }

    const std::vector<bool> &Parts3D() const { return Parts3D_; }
    const std::vector<int64_t> &PartsAlign() const { return PartsAlign_; }
    const QStringList &PartsHelptag() const { return PartsHelptag_; }
    const std::vector<QImage> &PartsIcon() const { return PartsIcon_; }
    const std::vector<int64_t> &PartsPercent() const { return PartsPercent_; }
    const QStringList &PartsText() const { return PartsText_; }
    const std::vector<int64_t> &PartsWidth() const { return PartsWidth_; }

    // The part holding x (only x counts), or -1. A point on a boundary belongs
    // to the part on its right; the last part reaches the bar's right edge.
    int64_t PartAt(int64_t x) const;

    // The mouse handlers, in the bar's own coordinates.
    bool MouseDown(int64_t x, int64_t y);
    void MouseMove(int64_t x, int64_t y);

    virtual void DrawBackground(QPainter *g, int64_t style);

    // The opening: raises Open once (the first showing runs it when the window has not).
    void Raise_Open();

    // For a picture whose left half is an image and whose right half is that
    // image's mask (black opaque, white transparent): the image with the mask
    // applied. A null picture gives a null picture.
    static QImage loadMaskedPicture(const QImage &picture);

Q_SIGNALS:
    void ClickedPart(int64_t part);
    void Open();

protected:
    // The two repaint requests: at once, or at the next opportunity.
    virtual void Refresh();
    virtual void Invalidate();
    // Whether the window can be resized, which keeps a filling part's centred
    // or right-aligned text out of the window's resize corner.
    virtual bool WindowResizable() const;

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void gradient(QPainter *g, int64_t top, int64_t steps, QRgb first, QRgb second);
    void DrawSunkenFrame(QPainter *g, int64_t left, int64_t right, int64_t height);
    void CheckIndex(int64_t part, int64_t size) const;
    QFont TextFontOfParts() const;

    QStringList PartsText_;
    std::vector<int64_t> PartsWidth_;
    std::vector<int64_t> PartsAlign_;
    std::vector<QImage> PartsIcon_;
    std::vector<bool> Parts3D_;
    QStringList PartsHelptag_;
    std::vector<int64_t> PartsPercent_;
    bool opened_ = false;
};
