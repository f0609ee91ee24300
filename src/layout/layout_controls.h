#pragma once

#include "app/colour.h"
#include "reports/report_viewer.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

class QTabBar;
class QTextEdit;

// The framework's control kinds as the layout records know them, on Qt. They
// hold what the records set; what a control does belongs to its screen.
namespace Layout {

// A surface that its owner paints. An opaque canvas is filled with the
// window's background colour before its owner paints.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool on) { setAutoFillBackground(!on); }

    // The owner's painting, after the background.
    std::function<void(QPainter &g)> Paint;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A frame with a fill, the top and left border lines in one colour and the
// bottom and right lines in another.
class Rectangle : public QWidget {
    Q_OBJECT

public:
    explicit Rectangle(QWidget *parent = nullptr);

    Colour FillColor() const { return fill_; }
    void SetFillColor(Colour c);
    Colour TopLeftColor() const { return topLeft_; }
    void SetTopLeftColor(Colour c);
    Colour BottomRightColor() const { return bottomRight_; }
    void SetBottomRightColor(Colour c);
    double BorderThickness() const { return thickness_; }
    void SetBorderThickness(double points);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colour fill_{0xFFFFFF};
    Colour topLeft_{0x000000};
    Colour bottomRight_{0x000000};
    double thickness_ = 1;
};

// A filled frame with rounded corners.
class RoundRectangle : public QWidget {
    Q_OBJECT

public:
    explicit RoundRectangle(QWidget *parent = nullptr);

    Colour FillColor() const { return fill_; }
    void SetFillColor(Colour c);
    Colour BorderColor() const { return border_; }
    void SetBorderColor(Colour c);
    double BorderThickness() const { return thickness_; }
    void SetBorderThickness(double points);
    double CornerWidth() const { return cornerWidth_; }
    void SetCornerWidth(double points);
    double CornerHeight() const { return cornerHeight_; }
    void SetCornerHeight(double points);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colour fill_{0xDADADA};
    Colour border_{0x808080};
    double thickness_ = 1;
    double cornerWidth_ = 6;
    double cornerHeight_ = 6;
};

// Text alignment of the records: 0 the kind's default (left), 1 left, 2
// centred, 3 right.
Qt::Alignment Horizontal_Alignment(int64_t alignment);

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    Colour TextColor() const { return textColor_; }
    void SetTextColor(Colour c);
    int64_t TextAlignment() const { return alignment_; }
    void SetTextAlignment(int64_t alignment);
    bool Multiline() const { return wordWrap(); }
    void SetMultiline(bool on);
    bool Selectable() const { return selectable_; }
    void SetSelectable(bool on);

private:
    void Apply_Alignment();

    Colour textColor_{0x000000};
    int64_t alignment_ = 0;
    bool selectable_ = false;
};

class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);
    bool Cancel = false; // Escape presses the button
};

class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);
    // 0 unchecked, 1 checked, 2 mixed.
    int64_t VisualState() const;
    void SetVisualState(int64_t state);
};

class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);
};

// The input mask of a text box, as the records write it: a letter per place,
// "a" an optional letter or digit, "A" a required one, "9" an optional digit,
// "0" a required digit, "?" an optional letter, "L" a required letter, "C" any
// optional character, "&" any required character; other characters stand for
// themselves. The pattern that a whole text must match.
QString Mask_Pattern(const QString &mask);

// What the one-line and the several-line text boxes share: the settings a
// record gives them, kept so that the box can change its editor.
struct Text_Box_State {
    QString Text;
    bool ReadOnly = false;
    bool HasBorder = true;
    Colour BackgroundColor{0xFFFFFF};
    Colour TextColor{0x000000};
    int64_t TextAlignment = 0;
    bool Password = false;
    int64_t MaximumCharactersAllowed = 0; // 0: no limit
    QString ValidationMask;
    QString Hint;
    QString Format;
    bool AllowSpellChecking = false;
    bool AllowTabs = false;
    bool HideSelection = true;
};

// A one-line text box.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);

    Text_Box_State State;
    // Applies State to the editor.
    void Sync();
};

// A text box of several lines, or of one line when Multiline is off; a one-line
// box is a line editor, so it can hide what is typed (Password).
class TextArea : public QWidget {
    Q_OBJECT

public:
    explicit TextArea(QWidget *parent = nullptr);

    Text_Box_State State;
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool on);
    bool HasVerticalScrollbar = true;
    bool HasHorizontalScrollbar = false;

    QString Text() const;
    void SetText(const QString &text);
    // Applies State to the editor.
    void Sync();
    // The editor now in use: a QLineEdit or a QTextEdit.
    QWidget *Editor() const { return editor_; }

Q_SIGNALS:
    // The editor changed (the box switched between one and several lines).
    void Editor_Changed(QWidget *editor);

private:
    void Make_Editor();

    bool multiline_ = true;
    QWidget *editor_ = nullptr;
};

class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);
    bool Indeterminate() const { return indeterminate_; }
    void SetIndeterminate(bool on);
    void SetMaximumValue(int64_t maximum);

private:
    bool indeterminate_ = false;
    int maximum_ = 100;
};

// A slider lies across its longer side.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(QWidget *parent = nullptr);
    int64_t TickMarkStyle = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Pages that fill the panel, one shown at a time. Controls of page p are
// children of Page(p).
class PagePanel : public QWidget {
    Q_OBJECT

public:
    explicit PagePanel(QWidget *parent = nullptr);

    int PanelCount() const { return int(pages_.size()); }
    // Makes the panel hold count pages (at least 0); pages beyond it go with their controls.
    void SetPanelCount(int count);
    // The page shown, -1 when the panel has none.
    int Value() const { return value_; }
    // Shows the page; a page the panel does not hold shows none.
    void SetValue(int page);
    QWidget *Page(int page) const;

    // Raised after the page shown has changed.
    std::function<void()> Change;

protected:
    // The page shown has changed, before Change is raised.
    virtual void Page_Changed() {}

private:
    std::vector<QWidget *> pages_;
    int value_ = -1;
};

// A page panel whose pages are chosen by a row of tabs across its top, one tab
// per page. The pages fill the whole panel, as a page panel's do, so controls
// on them keep the places their records give them; the tabs lie over the
// pages' top edge, and the pages below them are framed.
class TabPanel : public PagePanel {
    Q_OBJECT

public:
    explicit TabPanel(QWidget *parent = nullptr);

    // The tabs' captions, page by page.
    void SetCaptions(const QStringList &captions);
    QTabBar *Tabs() const { return tabs_; }

protected:
    void Page_Changed() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTabBar *tabs_;
};

// The report kit's preview as the layout places it; the reports give it its work.
// The reports screen's paged preview (CurrentPage and Scale are the kit viewer's).
class BKS_ShortsViewer : public BKS_Shorts::Viewer {
    Q_OBJECT

public:
    explicit BKS_ShortsViewer(QWidget *parent = nullptr);
};

} // namespace Layout
