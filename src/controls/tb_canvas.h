#pragma once

#include "app/colour.h"
#include "controls/tb_button.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPainter;
class TBWindow;

// The icon toolbar: an ordered list of TBButton items laid out in a row or a
// column in one of seven display types, painted with hover and selected states,
// reporting a click to its owner through Action with the item's key.
//
// Item indexes count every entry of Button (separators, blank and hidden items
// included). The selection index, the hover index and the hit test hold an item
// index, -1 for none, or -2 for the overflow mark that stands in place of the
// first item that does not fit and whose menu lists the items from there on.
//
// The owner gives the properties, sets the handlers below (an unset handler is
// an event the owner does not handle), and fills the toolbar in its Open handler.
// No list or property operation repaints: the owner calls update() when it wants
// a change seen.
class TBCanvas : public QWidget {
    Q_OBJECT
    friend class TBWindow;
    friend class TBCanvasProbe; // the tests' window on the protected and private state

public:
    // Display types: 0 to 2 big, medium and small icons with labels; 3 to 5 big,
    // medium and small icons; 6 labels only.
    enum {
        Big_Icons_Labels = 0,
        Medium_Icons_Labels,
        Small_Icons_Labels,
        Big_Icons,
        Medium_Icons,
        Small_Icons,
        Labels_Only
    };

    explicit TBCanvas(QWidget *parent = nullptr);
    ~TBCanvas() override;

    // ------------------------------------------------------------------ fields
    bool Bold = false;   // labels are measured and drawn in bold
    bool Border = false; // storage of DrawFrame
    std::vector<std::shared_ptr<TBButton>> Button;
    bool enableCustomize = false; // a contextual click offers the View menu
    bool enableDrag = false;      // a press records the pressed item's corner
    bool enableScroll = false;    // kept for the layouts; the toolbar never scrolls
    bool ForceVertical = false;
    bool Italic = false;
    Colour MyFrameColor{0x505050};
    double redrawTime = 0;
    Colour SelectedColor{0x000000};
    QString TextFont = QStringLiteral("System"); // "System": the application's font
    int TextSize = 0;                            // 0: the application's font size
    bool Underline = false;
    // Whether a Tab typed into the focused toolbar reaches its key handling
    // instead of moving the focus on.
    bool AcceptTabs = false;

    // ------------------------------------------------------------------ events
    // Set by the owner; an unset one is not raised, and one with a result counts as False.
    std::function<void(const QString &key)> Action;
    std::function<void(int minHeight)> DisplayChanged;
    std::function<bool(QPainter &g)> DrawBackground; // True: the owner drew the background
    std::function<void(const QString &helpTag)> HelpTagText;
    std::function<bool(int x, int y)> MouseDown; // True: the owner took the press
    std::function<void()> Open;
    // Declared for owners that draw over an item; the painting never raises it.
    std::function<void(int index, QPainter &g, int left, int top, int width, int height)> PaintMore;

    // -------------------------------------------------------------- properties
    // 0: momentary, no item stays selected; 1: the clicked item stays selected.
    int ButtonType() const { return mButtontype; }
    void SetButtonType(int value);
    int DisplayType() const { return mDisplaytype; }
    // A new type (compared before any correction) is stored, 0 when outside 0 to 6;
    // every item is sized again, DisplayChanged is raised with minHeight and the
    // first item goes back to the top.
    void SetDisplayType(int value);
    bool DrawFrame() const { return Border; }
    void SetDrawFrame(bool value) { Border = value; }
    // Selects an index (any value, -1 for none) without raising Action.
    void SetInitialValue(int index) { isSelected = index; }
    // The extents that show every visible item: 2 plus the items along the axis,
    // 2 plus the first visible item across it.
    int minHeight() const;
    int minWidth() const;

    // The toolbar that the customise window edits; weak, one for all toolbars.
    static QPointer<TBCanvas> Reference;
    static TBCanvas *CustomizeOwner() { return Reference.data(); }

    // --------------------------------------------------------- list operations
    // Adds the item at the end and sizes it.
    virtual void Append(std::shared_ptr<TBButton> item);
    virtual int Count() const { return int(Button.size()); }
    virtual int CountVisible() const;
    virtual void CreateButton(const QString &caption, const QString &name, const QString &helpTag,
                              const QImage &icon, const QImage &smallIcon, bool enabled, bool visible,
                              QMenu *menu, int align);
    // Appends a separator: caption "-", name "-", enabled and visible.
    virtual void CreateTextSeparator();
    // The first item whose name matches regardless of case, or none.
    virtual std::shared_ptr<TBButton> GetButton(const QString &name) const;
    // Puts the item at index 0 to Count() and sizes the items from there on;
    // throws std::out_of_range, changing nothing, for any other index.
    virtual void Insert(int index, std::shared_ptr<TBButton> item);
    // Selects an item from code and handles it as a click, once the mouse button
    // is up. relative adds index to the selection; a result outside the items
    // changes nothing. -2 (not relative) shows the overflow menu.
    virtual void Push(int index, bool relative);
    // Removes the item at index 0 to Count() - 1; throws std::out_of_range,
    // changing nothing, for any other index. The selection index is not moved.
    virtual void Remove(int index);
    // Removes the first item whose name matches regardless of case, if any.
    virtual void Remove(const QString &name);

    // The opening: reads the display's scaling factors, raises Open for the owner
    // to fill the toolbar, then makes the selection stick (ButtonType 1). Runs
    // once; the first showing runs it when the owner has not.
    void Event_Open();
    bool Is_Open() const { return opened_; }

protected:
    virtual void ButtonSize(int start);
    virtual int HiDPI() const;
    virtual bool IsVertical() const;
    // Mode 0 hands the icon back; a positive mode washes it with light grey, a
    // negative one with black, at just under half opacity, keeping its transparency.
    virtual QImage MaskIcon(const QImage &icon, int mode) const;
    virtual void Redraw_NEW(QPainter &g);
    // The layout pass: Limit, PosCenter and PosRight.
    virtual void Simulate();

    // Framework services, overridable so that a derived toolbar (or a test) can
    // stand in for the modal parts.
    // Pops the menu up at a screen point and answers the chosen item or nullptr.
    virtual QAction *Popup_Menu(QMenu &menu, const QPoint &globalPos);
    virtual bool Mouse_Button_Down() const;
    virtual void Request_Repaint();
    virtual void Show_Customize_Window(TBWindow &window);

    // Framework events.
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

    // The handlers behind them, in the terms of the control.
    bool ConstructContextualMenu(QMenu &base, int x, int y);
    bool ContextualMenuAction(QAction *hitItem);
    bool KeyDown(const QString &key);
    bool Handle_MouseDown(int x, int y, bool contextual);
    void Handle_MouseMove(int x, int y);
    void Handle_MouseExit();
    void Handle_MouseUp(int x, int y) { handleMouseUp(x, y); }

    int isDragged = -1;
    int isMouseOver = -1;
    int isSelected = -1;
    int lastSize = 0;
    int leftDrag = 0;
    int Limit = -1; // the first item that does not fit; Count() when all fit; -1 before any layout
    int offset = 0;
    int PosCenter = 0;
    int PosRight = 0;
    int Scroll = 1;
    int topDrag = 0;

private:
    static Colour DarkerColor(Colour c, int amount);
    static Colour LighterColor(Colour c, int amount);
    static Colour InvertColor(Colour c);

    bool Disclosure();
    void FindXYforBtn(int index, int &left, int &top) const;
    int FindBtnAtXY(int x, int y) const;
    void handleMouseUp(int x, int y);

    QFont Label_Font(bool bold) const;
    void Layout_Changed();
    void Raise_Action(const QString &key);
    void Activate_Button(int index);
    void Show_Overflow_Menu();
    void Draw_Content(QPainter &g, const TBButton &b, int j, int x, int y, int w, int h);
    void Draw_Overflow_Mark(QPainter &g, int x, int y);

    int DownTime = 0;
    int LastMouseDown = 0;
    int mButtontype = 0;
    int mDisplaytype = 0;
    bool noDrag = false;
    int X_Down = 0;
    int Y_Down = 0;
    bool opened_ = false;
};
