#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The report kit: documents of pages measured in points (1/72 inch, y growing
// downwards) that hold positioned text, line, rectangle and group items, drawn
// with QPainter onto the preview, a printer or a PDF. A property that an
// item's own style leaves unset is taken from the nearest enclosing container
// that sets it: the row group, then the page.
namespace BKS_Shorts {

enum class TextAlignment { Default = 0, Left = 1, Center = 2, Right = 3 };

struct StyleSet {
    std::optional<QString> TextFont;
    std::optional<double> TextSize;
    std::optional<bool> TextBold;
    std::optional<TextAlignment> TextAlign;
    std::optional<double> LineWidth;
    std::optional<QColor> LineColor;
    std::optional<QColor> FillColor;
};
using StyleRef = std::shared_ptr<StyleSet>;
StyleRef New_Style();

struct Rect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The styles in force for an item, innermost first.
class Style_Chain {
public:
    Style_Chain() = default;
    Style_Chain With(const StyleSet *inner) const;

    QString TextFont() const;
    double TextSize() const;
    bool TextBold() const;
    TextAlignment TextAlign() const;
    double LineWidth() const;
    QColor LineColor() const;
    std::optional<QColor> FillColor() const;

private:
    template <class T> std::optional<T> Find(std::optional<T> StyleSet::*field) const;
    std::vector<const StyleSet *> styles_;
};

class Item {
public:
    explicit Item(StyleRef style = {}) : Style(std::move(style)) {}
    virtual ~Item() = default;
    // Relative to the container's origin.
    virtual Rect Bounds() const = 0;
    virtual void Draw(QPainter &g, const Style_Chain &styles) const = 0;

    StyleRef Style;
};
using ItemRef = std::shared_ptr<Item>;

class TextItem final : public Item {
public:
    explicit TextItem(StyleRef style) : Item(std::move(style)) {}
    Rect Bounds() const override { return {Left, Top, Width, Height}; }
    void Draw(QPainter &g, const Style_Chain &styles) const override;

    QString Text;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

class LineItem final : public Item {
public:
    LineItem(double x1, double y1, double x2, double y2, StyleRef style = {});
    Rect Bounds() const override;
    void Draw(QPainter &g, const Style_Chain &styles) const override;

    double X1, Y1, X2, Y2;
};

// Filled with its style's fill colour and outlined with the resolved line style.
class RectItem final : public Item {
public:
    RectItem(double left, double top, double width, double height);
    Rect Bounds() const override { return {Left, Top, Width, Height}; }
    void Draw(QPainter &g, const Style_Chain &styles) const override;

    double Left, Top, Width, Height;
};

// Children are placed relative to the group's Left and Top.
class GroupItem final : public Item {
public:
    explicit GroupItem(StyleRef style) : Item(std::move(style)) {}
    void Append(ItemRef item) { children_.push_back(std::move(item)); }
    // Height: from the highest child top to the lowest child bottom.
    Rect Bounds() const override;
    void Draw(QPainter &g, const Style_Chain &styles) const override;
    const std::vector<ItemRef> &Children() const { return children_; }

    double Left = 0;
    double Top = 0;

private:
    std::vector<ItemRef> children_;
};

// Where a page lands on a device: point (x, y) is drawn at
// (ViewLeft + x * Scale, ViewTop + y * Scale).
struct View {
    double Scale = 1;
    int ViewLeft = 0;
    int ViewTop = 0;
    int ViewWidth = 0;
    int ViewHeight = 0;
};

class GraphicsRenderer {
public:
    explicit GraphicsRenderer(QPainter &g) : g_(g) {}
    QPainter &Graphics() const { return g_; }

private:
    QPainter &g_;
};

class Page {
public:
    Page(double width, double height, StyleRef style);
    double Width() const { return width_; }
    double Height() const { return height_; }
    const StyleRef &Style() const { return style_; }
    void Append(ItemRef item);
    const std::vector<ItemRef> &Items() const { return items_; }
    // Draws every item, in the order appended, through the view.
    void Render(GraphicsRenderer &renderer, const View &view) const;

private:
    double width_;
    double height_;
    StyleRef style_;
    std::vector<ItemRef> items_;
};
using PageRef = std::shared_ptr<Page>;

class Document {
public:
    // A missing page is refused (std::invalid_argument).
    void AppendPage(PageRef page);
    int64_t PageCount() const { return int64_t(pages_.size()); }
    const Page &GetPage(int64_t index) const { return *pages_.at(size_t(index)); }

private:
    std::vector<PageRef> pages_;
};

// Paper 0 is 8.5 x 11 inches, 1 is 8.5 x 14; orientation 0 portrait (width
// the short side), 1 landscape; any other value gives 0.
double GetPageWidthPts(int64_t paper, int64_t orientation);
double GetPageHeightPts(int64_t paper, int64_t orientation);

// The face every report draws with: "System", "Arial" and no name at all are
// drawn with Liberation Sans, whose widths match the design font's, so that
// reports measure the same on every machine.
QFont Report_Font(const QString &name, double size, bool bold = false);
// Width in points of the text in the report face at that size, truncated.
int64_t Text_Width(const QString &text, double size, bool bold = false);

} // namespace BKS_Shorts
