/*
 * Implements the widgets that layout records are built from: painted frames, labels, buttons, text
 * boxes, bars and paged panels. Most setters store a value and then repaint or pass it on to the
 * Qt base class. Text boxes work in two steps instead: settings are gathered in State, and Sync
 * pushes them to whichever editor is in use. In paged panels a page change runs from SetValue
 * through Page_Changed, where the tab bar catches up, to the owner's Change.
 */
#include "layout/layout_controls.h"

#include "layout/anchors.h"

#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace Layout {

namespace {

QColor Qt_Colour(Colour c)
{
    return c.ToQColor();
}

// The palette colours a text box draws with.
void Colour_Editor(QWidget *editor, const Text_Box_State &s)
{
    // Starting from the editor's own palette keeps its other colours, such as the selection's.
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Base, Qt_Colour(s.BackgroundColor));
    pal.setColor(QPalette::Text, Qt_Colour(s.TextColor));
    editor->setPalette(pal);
}

} // namespace

// ---------------------------------------------------------------------- Canvas

Canvas::Canvas(QWidget *parent) : QWidget(parent) {}

void Canvas::paintEvent(QPaintEvent *)
{
    // Calling an empty std::function would throw, so a canvas without an owner's painting stops
    // here.
    if (!Paint)
        return;
    QPainter g(this);
    Paint(g);
}

// ------------------------------------------------------------------- Rectangle

Rectangle::Rectangle(QWidget *parent) : QWidget(parent) {}

void Rectangle::SetFillColor(Colour c)
{
    fill_ = c;
    update();
}

void Rectangle::SetTopLeftColor(Colour c)
{
    topLeft_ = c;
    update();
}

void Rectangle::SetBottomRightColor(Colour c)
{
    bottomRight_ = c;
    update();
}

void Rectangle::SetBorderThickness(double points)
{
    thickness_ = std::max(0.0, points);
    update();
}

void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Thickness is rounded to whole pixels: 0.4 gives no border, 0.5 gives one pixel and 1.5 gives
    // two.
    const int t = int(std::lround(thickness_));
    const int w = width();
    const int h = height();
    g.fillRect(rect(), Qt_Colour(fill_));
    if (t <= 0)
        return;
    g.fillRect(0, 0, w, t, Qt_Colour(topLeft_));
    g.fillRect(0, 0, t, h, Qt_Colour(topLeft_));
    // Drawn after the top and left lines, so the bottom-left and top-right corner squares, which
    // both pairs cover, take the bottom-right colour.
    g.fillRect(0, h - t, w, t, Qt_Colour(bottomRight_));
    g.fillRect(w - t, 0, t, h, Qt_Colour(bottomRight_));
}

// -------------------------------------------------------------- RoundRectangle

RoundRectangle::RoundRectangle(QWidget *parent) : QWidget(parent) {}

void RoundRectangle::SetFillColor(Colour c)
{
    fill_ = c;
    update();
}

void RoundRectangle::SetBorderColor(Colour c)
{
    border_ = c;
    update();
}

void RoundRectangle::SetBorderThickness(double points)
{
    thickness_ = std::max(0.0, points);
    update();
}

void RoundRectangle::SetCornerWidth(double points)
{
    cornerWidth_ = std::max(0.0, points);
    update();
}

void RoundRectangle::SetCornerHeight(double points)
{
    cornerHeight_ = std::max(0.0, points);
    update();
}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so the outline moves in by half the thickness to keep the
    // border inside the widget. With thickness 2 and width 100 it runs from 1 to 99 and the stroke
    // covers 0 to 100.
    const double half = thickness_ / 2;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    g.setBrush(Qt_Colour(fill_));
    // Qt draws a pen of width 0 as a one-pixel line, so no border needs NoPen.
    if (thickness_ > 0)
        g.setPen(QPen(Qt_Colour(border_), thickness_));
    else
        g.setPen(Qt::NoPen);
    // The corner sizes are the whole corner's width and height, as the records give them.
    g.drawRoundedRect(r, cornerWidth_ / 2, cornerHeight_ / 2);
}

// ----------------------------------------------------------------------- Label

Qt::Alignment Horizontal_Alignment(int64_t alignment)
{
    switch (alignment) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    // Values other than 2 and 3, unknown ones included, end up on the left.
    default:
        return Qt::AlignLeft;
    }
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    // The field defaults reach Qt only through these calls.
    SetTextColor(textColor_);
    SetSelectable(false);
    Apply_Alignment();
}

void Label::SetTextColor(Colour c)
{
    textColor_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt_Colour(c));
    setPalette(pal);
}

void Label::SetTextAlignment(int64_t alignment)
{
    alignment_ = alignment;
    Apply_Alignment();
}

void Label::SetMultiline(bool on)
{
    setWordWrap(on);
    Apply_Alignment();
}

void Label::SetSelectable(bool on)
{
    selectable_ = on;
    // Both choices replace QLabel's default flags, so links in the text do not react to the mouse
    // either way.
    setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

void Label::Apply_Alignment()
{
    // Text starts at the top of the label, as a caption over a frame does.
    setAlignment(Horizontal_Alignment(alignment_) | Qt::AlignTop);
}

// ------------------------------------------------------- buttons and check boxes

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{
    // In a dialog a push button is auto-default and may take the Enter key; with this off, only a
    // button explicitly made the default does.
    setAutoDefault(false);
}

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) {}

int64_t CheckBox::VisualState() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::SetVisualState(int64_t state)
{
    if (state == 2) {
        // The box stays tristate afterwards, so the user's clicks can reach the mixed state again
        // even after 0 or 1 has been set.
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
        return;
    }
    setCheckState(state == 1 ? Qt::Checked : Qt::Unchecked);
}

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent) {}

// ----------------------------------------------------------------- text boxes

QString Mask_Pattern(const QString &mask)
{
    QString pattern;
    // Each mask character adds one place to the pattern. The mask "00-99" needs two digits and a
    // dash and then allows up to two more digits: "12-" and "12-34" match, "1-34" does not.
    // Letters are plain A to Z, without accents.
    for (const QChar c : mask) {
        switch (c.unicode()) {
        case 'a':
            pattern += QStringLiteral("[A-Za-z0-9]?");
            break;
        case 'A':
            pattern += QStringLiteral("[A-Za-z0-9]");
            break;
        case '9':
            pattern += QStringLiteral("[0-9]?");
            break;
        case '0':
            pattern += QStringLiteral("[0-9]");
            break;
        case '?':
            pattern += QStringLiteral("[A-Za-z]?");
            break;
        case 'L':
            pattern += QStringLiteral("[A-Za-z]");
            break;
        case 'C':
            pattern += QStringLiteral(".?");
            break;
        case '&':
            pattern += QStringLiteral(".");
            break;
        default:
            // Escaped so that a literal such as "." or "(" does not act as regular expression
            // syntax.
            pattern += QRegularExpression::escape(QString(c));
        }
    }
    return pattern;
}

namespace {

QValidator *Validator_For(const QString &mask, QObject *owner)
{
    if (mask.isEmpty())
        return nullptr;
    // The validator matches the whole text by itself, so the pattern needs no anchors. Text that
    // could still grow into a match is accepted while typing.
    return new QRegularExpressionValidator(QRegularExpression(Mask_Pattern(mask)), owner);
}

void Sync_Line(QLineEdit *edit, const Text_Box_State &s)
{
    // Setting equal text again would move the cursor and clear the undo history, so it is skipped.
    if (edit->text() != s.Text)
        edit->setText(s.Text);
    edit->setReadOnly(s.ReadOnly);
    edit->setFrame(s.HasBorder);
    edit->setAlignment(Horizontal_Alignment(s.TextAlignment) | Qt::AlignVCenter);
    edit->setEchoMode(s.Password ? QLineEdit::Password : QLineEdit::Normal);
    // Zero or less falls back to 32767, the default limit of QLineEdit.
    edit->setMaxLength(s.MaximumCharactersAllowed > 0 ? int(s.MaximumCharactersAllowed) : 32767);
    edit->setPlaceholderText(s.Hint);
    // setValidator does not delete the validator it replaces, so without this each Sync would
    // leave one more child on the editor.
    delete edit->validator();
    edit->setValidator(Validator_For(s.ValidationMask, edit));
    Colour_Editor(edit, s);
}

} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // Typed text flows back into State, so a later Sync finds both equal and does not overwrite
    // the user's input.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) { State.Text = t; });
    Sync();
}

void TextField::Sync()
{
    Sync_Line(this, State);
}

TextArea::TextArea(QWidget *parent) : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    Make_Editor();
}

void TextArea::SetMultiline(bool on)
{
    if (on == multiline_)
        return;
    // Taken from the live editor before Make_Editor deletes it; the new editor is filled from
    // State.
    State.Text = Text();
    multiline_ = on;
    Make_Editor();
}

QString TextArea::Text() const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor_))
        return line->text();
    // The cast holds because Make_Editor creates nothing but these two editor types.
    return static_cast<QTextEdit *>(editor_)->toPlainText();
}

void TextArea::SetText(const QString &text)
{
    State.Text = text;
    Sync();
}

void TextArea::Make_Editor()
{
    // The first call deletes a null pointer, which does nothing. A deleted widget leaves its
    // layout by itself, so the new editor simply takes the free place.
    delete editor_;
    if (multiline_) {
        auto *edit = new QTextEdit(this);
        // Pasted text loses its formatting.
        edit->setAcceptRichText(false);
        editor_ = edit;
    } else {
        editor_ = new QLineEdit(this);
    }
    layout()->addWidget(editor_);
    // Focus given to the box goes on to its editor, so this is renewed with every new editor.
    setFocusProxy(editor_);
    Sync();
    // Emitted last, when the editor is already filled. The constructor's call comes before anyone
    // can connect, so the first editor has to be fetched through Editor().
    Q_EMIT Editor_Changed(editor_);
}

void TextArea::Sync()
{
    if (auto *line = qobject_cast<QLineEdit *>(editor_)) {
        Sync_Line(line, State);
        return;
    }
    // The several-line editor takes no password, length limit, hint or mask from State; those act
    // in one-line mode only.
    auto *edit = static_cast<QTextEdit *>(editor_);
    if (edit->toPlainText() != State.Text)
        edit->setPlainText(State.Text);
    edit->setReadOnly(State.ReadOnly);
    edit->setFrameShape(State.HasBorder ? QFrame::Box : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(HasVerticalScrollbar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(HasHorizontalScrollbar ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
    // Long lines run on when a horizontal bar can reach them, and otherwise wrap at the box's
    // width.
    edit->setLineWrapMode(HasHorizontalScrollbar ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // The option is copied, changed and set back so that its other settings survive; on the
    // document it applies to all paragraphs.
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(Horizontal_Alignment(State.TextAlignment));
    edit->document()->setDefaultTextOption(option);
    Colour_Editor(edit, State);
}

// --------------------------------------------------------- progress and sliders

ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void ProgressBar::SetIndeterminate(bool on)
{
    indeterminate_ = on;
    // Qt shows a busy bar when minimum and maximum are both 0. The wanted maximum waits in
    // maximum_: 50 set while busy takes effect when this is switched off. Qt resets a value
    // outside the new range, so progress has to be set again after a busy spell.
    setRange(0, on ? 0 : maximum_);
}

void ProgressBar::SetMaximumValue(int64_t maximum)
{
    maximum_ = int(maximum);
    if (!indeterminate_)
        setMaximum(maximum_);
}

Slider::Slider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void Slider::resizeEvent(QResizeEvent *event)
{
    // A square counts as horizontal: 100 by 20 and 50 by 50 lie across, 20 by 100 stands upright.
    // It is decided before the base class handles the resize, so that it works with the new
    // orientation.
    setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    QSlider::resizeEvent(event);
}

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {}

void ScrollBar::resizeEvent(QResizeEvent *event)
{
    // The same rule as for Slider.
    setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    QScrollBar::resizeEvent(event);
}

// ------------------------------------------------------------------- PagePanel

namespace {

// A page fills its panel whatever the panel's size.
class Page_Filler : public QObject {
public:
    // As a child of the panel the filler is deleted with it, so nobody else has to keep it.
    explicit Page_Filler(PagePanel *panel) : QObject(panel), panel_(panel)
    {
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The panel already has its new size when this event arrives. Pages not shown are hidden
        // and would learn of their size late, so each is settled at once.
        if (watched == panel_ && event->type() == QEvent::Resize)
            for (int p = 0; p < panel_->PanelCount(); ++p) {
                panel_->Page(p)->setGeometry(panel_->rect());
                Anchors::Settle(panel_->Page(p));
            }
        // False lets the event go on to the panel's own resizeEvent.
        return false;
    }

private:
    PagePanel *panel_;
};

} // namespace

PagePanel::PagePanel(QWidget *parent) : QWidget(parent)
{
    new Page_Filler(this);
}

void PagePanel::SetPanelCount(int count)
{
    count = std::max(0, count);
    while (int(pages_.size()) > count) {
        delete pages_.back();
        pages_.pop_back();
    }
    while (int(pages_.size()) < count) {
        auto *page = new QWidget(this);
        // The panel's name is built in here, so it should be set before the count is. Numbers
        // start at 0, as in Page().
        page->setObjectName(QStringLiteral("%1.Page%2").arg(objectName()).arg(pages_.size()));
        page->setGeometry(rect());
        page->setVisible(int(pages_.size()) == value_);
        pages_.push_back(page);
    }
    // If the page shown was removed, the first page is shown, not the nearest: page 2 of three,
    // cut to two pages, gives page 0. A panel that showed none also starts at page 0, and one cut
    // to no pages ends at -1.
    if (value_ >= count || (value_ < 0 && count > 0))
        SetValue(count > 0 ? 0 : -1);
}

void PagePanel::SetValue(int page)
{
    const int shown = (page >= 0 && page < PanelCount()) ? page : -1;
    // Choosing the page already shown raises nothing.
    if (shown == value_)
        return;
    // Stored before the callbacks run, so Page_Changed and Change read the new page from Value().
    value_ = shown;
    for (int p = 0; p < PanelCount(); ++p)
        pages_[size_t(p)]->setVisible(p == value_);
    Page_Changed();
    if (Change)
        Change();
}

QWidget *PagePanel::Page(int page) const
{
    return (page >= 0 && page < PanelCount()) ? pages_[size_t(page)] : nullptr;
}

// ------------------------------------------------------------------- TabPanel

TabPanel::TabPanel(QWidget *parent) : PagePanel(parent), tabs_(new QTabBar(this))
{
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::NoFocus);
    // Only clicks are listened to, so setCurrentIndex in Page_Changed cannot loop back into
    // SetValue. A click beside the tabs reports -1.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab >= 0)
            SetValue(tab);
    });
}

void TabPanel::SetCaptions(const QStringList &captions)
{
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (const QString &caption : captions)
        tabs_->addTab(caption);
    // No layout manages the bar, so it is sized by hand here and in resizeEvent. Refilling it also
    // loses the selection, which Page_Changed then restores from Value().
    tabs_->resize(tabs_->sizeHint());
    Page_Changed();
}

void TabPanel::Page_Changed()
{
    // Pages made after the tabs would lie over them.
    tabs_->raise();
    // A page without a caption leaves the current tab as it is.
    if (Value() >= 0 && Value() < tabs_->count())
        tabs_->setCurrentIndex(Value());
}

void TabPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame begins on the last pixel row of the tabs, so that they join: with tabs 30 high it
    // starts at 29.
    frame.rect = rect().adjusted(0, tabs_->height() - 1, 0, 0);
    frame.tabBarSize = tabs_->size();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

void TabPanel::resizeEvent(QResizeEvent *event)
{
    PagePanel::resizeEvent(event);
    // A bar wider than the panel is cut to the panel's width: a wish of 300 in a panel of 200
    // gives 200.
    tabs_->resize(std::min(width(), tabs_->sizeHint().width()), tabs_->sizeHint().height());
}

void TabPanel::showEvent(QShowEvent *event)
{
    PagePanel::showEvent(event);
    // Growing a panel that already shows a page does not pass through Page_Changed, so the tabs
    // are raised again on showing.
    Page_Changed();
}

BKS_ShortsViewer::BKS_ShortsViewer(QWidget *parent) : BKS_Shorts::Viewer(parent) {}

} // namespace Layout
