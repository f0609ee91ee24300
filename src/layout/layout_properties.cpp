/*
 * Applies one named setting, or a caption, to a control that already exists. Apply_Setting offers
 * the setting to four setters in turn: fields of the program's own classes, properties of the
 * control's kind, fonts, then properties common to widgets. The first to return true ends the
 * search; if all return false, a Failure is thrown. Several names are known to more than one
 * setter, so this order decides what they do. Settings that work together, such as focus and
 * scroll bars, leave their values in dynamic properties on the widget, and the result is
 * recomputed whenever one of them arrives.
 */
#include "layout/layout_properties.h"

#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box_budget.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_goal.h"
#include "controls/list_box_header.h"
#include "controls/list_box_log.h"
#include "controls/list_box_picks.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "controls/list_box_trade.h"
#include "controls/notespanel/cc_notes.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"

#include <cmath>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <initializer_list>
#include <variant>

namespace Layout {

namespace {

// ------------------------------------------------- fields of the program's classes

template <class C> struct Field {
    // Compared with the setting's name exactly, including case, so a second spelling needs its own
    // entry in the table.
    const char *Name;
    std::variant<int64_t C::*, bool C::*, Colour C::*, QString C::*, double C::*, float C::*, int C::*>
        Member;
};

// Stores the setting in the first field whose name matches and returns true, or returns false with
// the object untouched. The member pointer's type picks the accessor used to read the value, so a
// table lists only names and members. It is a plain store: no setter runs and no repaint is
// requested, which is why properties needing either are handled outside these tables.
template <class C> bool Set_Field(C &object, std::initializer_list<Field<C>> fields, const Setting &s)
{
    for (const Field<C> &f : fields) {
        if (s.Name() != QLatin1String(f.Name))
            continue;
        // The visitor is instantiated for each type in the variant, so a new field type needs an
        // entry there and, unless the numeric conversion at the end suits it, a branch here.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(object.*member)>;
                // The branches are chosen at compile time because each assignment compiles only
                // for its own type. Flags are tested before the numeric fallback; otherwise a bool
                // would be read through Integer().
                if constexpr (std::is_same_v<T, bool>)
                    object.*member = s.Flag();
                else if constexpr (std::is_same_v<T, Colour>)
                    object.*member = s.Color();
                else if constexpr (std::is_same_v<T, QString>)
                    object.*member = s.Text();
                else if constexpr (std::is_floating_point_v<T>)
                    object.*member = T(s.Real());
                else
                    object.*member = T(s.Integer());
            },
            f.Member);
        // The search stops at the first match, so if a name were listed twice, the later entry
        // would have no effect.
        return true;
    }
    // False means only that the name is not in this table. Callers chain several tables with ||
    // and rely on it to go on to the next one.
    return false;
}

// The fields that the editable grids (ListBoxPlus, ListBoxDraftValue and the
// player editing grids) share.
template <class C> bool Set_Editing_Field(C &g, const Setting &s)
{
    // Each class this is instantiated for must have all of these members under these names, or the
    // build fails. A field that only some of the grids have belongs in that grid's own table in
    // Set_Own_Property.
    return Set_Field<C>(g,
                        {{"AltColor", &C::AltColor},
                         {"CancelEdit", &C::CancelEdit},
                         {"FocusColor", &C::FocusColor},
                         {"InactiveColor", &C::InactiveColor},
                         {"LeftVisibleColumn", &C::LeftVisibleColumn},
                         {"RightVisibleColumn", &C::RightVisibleColumn},
                         {"RowCount", &C::RowCount},
                         {"ValidAlphaChars", &C::ValidAlphaChars},
                         {"ValidAlphaNumerChars", &C::ValidAlphaNumerChars},
                         {"ValidEditChars", &C::ValidEditChars},
                         {"ValidFloatChars", &C::ValidFloatChars},
                         {"ValidIntegerChars", &C::ValidIntegerChars},
                         {"ValidTextChars", &C::ValidTextChars},
                         {"xColumn", &C::xColumn}},
                        s);
}

// The cell, mouse and drag state that the rosters grid, the cheat sheet and the
// picks board share.
template <class C> bool Set_Cell_Grid_Field(C &g, const Setting &s)
{
    // Two spellings, isMouseDown and IsMouseDown, lead to the same member. Since names are matched
    // by case, both entries are needed, and if both settings are applied the later one wins.
    return Set_Field<C>(g,
                        {{"intPlayerColWidth", &C::intPlayerColWidth},
                         {"intTemp", &C::intTemp},
                         {"intValueColWidth", &C::intValueColWidth},
                         {"isDragging", &C::isDragging},
                         {"isMouseDown", &C::isMouseDown},
                         {"IsMouseDown", &C::isMouseDown},
                         {"isScrolling", &C::isScrolling},
                         {"MyCol", &C::MyCol},
                         {"MyDragCol", &C::MyDragCol},
                         {"MyDragRow", &C::MyDragRow},
                         {"MyMouseCol", &C::MyMouseCol},
                         {"MyMouseRow", &C::MyMouseRow},
                         {"MyRow", &C::MyRow},
                         {"sglTemp", &C::sglTemp},
                         {"strTemp", &C::strTemp}},
                        s);
}

// What the rosters grid and the picks board share beyond that.
template <class C> bool Set_Board_Field(C &g, const Setting &s)
{
    // The shared cell table is tried first; the second table is searched only when the first does
    // not know the name, so a setting is stored once at most.
    return Set_Cell_Grid_Field(g, s) || Set_Field<C>(g,
                                                     {{"BudgetLine", &C::BudgetLine},
                                                      {"DragIndexEnd", &C::DragIndexEnd},
                                                      {"DragIndexStart", &C::DragIndexStart},
                                                      {"isInitializing", &C::isInitializing},
                                                      {"mLastClickTicks", &C::mLastClickTicks}},
                                                     s);
}

// Takes the base class by reference, so it serves both a plain ListBoxLog and a ListBoxBudget,
// which is passed in as its base.
bool Set_Log_Field(ListBoxLog &g, const Setting &s)
{
    using C = ListBoxLog;
    return Set_Field<C>(g,
                        {{"FocusColor", &C::FocusColor},
                         {"InactiveColor", &C::InactiveColor},
                         {"mLastClickTicks", &C::mLastClickTicks},
                         {"WasRightClick", &C::WasRightClick}},
                        s);
}

// The properties of the program's own classes, by name.
bool Set_Own_Property(QWidget *control, const Setting &s)
{
    // Each cast gives null unless the control is of that class or derived from it, and a matching
    // block always returns. A derived class must therefore be tested before its base, or its own
    // fields would never be reached. Returning false from a block is not an error: the name is
    // then offered to the kind, font and common setters.
    if (auto *g = qobject_cast<ListBoxPlayerEditing *>(control)) {
        using C = ListBoxPlayerEditing;
        if (Set_Editing_Field(*g, s) || Set_Field<C>(*g,
                                                     {{"RowHighlightColor", &C::RowHighlightColor},
                                                      {"SearchName", &C::SearchName},
                                                      {"SortColPlayer", &C::SortColPlayer},
                                                      {"SortDirection", &C::SortDirection}},
                                                     s))
            return true;
        // The extra fields of ListBoxEditor are looked up only after the shared ones have failed.
        // For a player editing grid of another class the cast gives null and the result is false.
        auto *editor = qobject_cast<ListBoxEditor *>(control);
        using E = ListBoxEditor;
        return editor && Set_Field<E>(*editor,
                                      {{"New_REB_Ratio", &E::New_REB_Ratio},
                                       {"Old_REB_Ratio", &E::Old_REB_Ratio},
                                       {"SortColStat", &E::SortColStat}},
                                      s);
    }
    if (auto *g = qobject_cast<ListBoxPlus *>(control)) {
        using C = ListBoxPlus;
        return Set_Editing_Field(*g, s) || Set_Field<C>(*g,
                                                        {{"MidPoint", &C::MidPoint},
                                                         {"OriginalValue", &C::OriginalValue},
                                                         {"Suppress_Page_Dn", &C::Suppress_Page_Dn}},
                                                        s);
    }
    if (auto *g = qobject_cast<ListBoxDraftValue *>(control)) {
        using C = ListBoxDraftValue;
        return Set_Editing_Field(*g, s) || Set_Field<C>(*g,
                                                        {{"intPlayerColWidth", &C::intPlayerColWidth},
                                                         {"RowHighlightColor", &C::RowHighlightColor},
                                                         {"wasDrafted", &C::wasDrafted}},
                                                        s);
    }
    if (auto *g = qobject_cast<ListBoxRoster *>(control))
        return Set_Board_Field(*g, s);
    if (auto *g = qobject_cast<ListBoxPicks *>(control)) {
        using C = ListBoxPicks;
        return Set_Board_Field(*g, s) || Set_Field<C>(*g, {{"FocusColor", &C::FocusColor}}, s);
    }
    if (auto *g = qobject_cast<ListBoxDraftCheat *>(control)) {
        using C = ListBoxDraftCheat;
        return Set_Cell_Grid_Field(*g, s) ||
               Set_Field<C>(*g, {{"isDrafting", &C::isDrafting}, {"wasDrafted", &C::wasDrafted}}, s);
    }
    if (auto *g = qobject_cast<ListBoxTrade *>(control)) {
        using C = ListBoxTrade;
        return Set_Field<C>(*g,
                            {{"isInitializing", &C::isInitializing},
                             {"IsMouseDown", &C::isMouseDown},
                             {"isMouseDown", &C::isMouseDown},
                             {"mLastClickTicks", &C::mLastClickTicks}},
                            s);
    }
    // This test has to come before the one for ListBoxLog: a budget grid also passes that cast,
    // and MyRow and MyCol would then go unrecognised.
    if (auto *g = qobject_cast<ListBoxBudget *>(control)) {
        using C = ListBoxBudget;
        return Set_Field<C>(*g, {{"MyRow", &C::MyRow}, {"MyCol", &C::MyCol}}, s) || Set_Log_Field(*g, s);
    }
    if (auto *g = qobject_cast<ListBoxLog *>(control))
        return Set_Log_Field(*g, s);
    if (auto *g = qobject_cast<ListBoxGoal *>(control)) {
        using C = ListBoxGoal;
        return Set_Field<C>(*g, {{"mLastClickTicks", &C::mLastClickTicks}}, s);
    }
    if (auto *h = qobject_cast<ListBoxHeader *>(control)) {
        using C = ListBoxHeader;
        return Set_Field<C>(*h,
                            {{"BackColor", &C::BackColor},
                             {"BorderColor", &C::BorderColor},
                             {"DividerColor", &C::DividerColor},
                             {"FancyFill", &C::FancyFill},
                             {"HeaderHeight", &C::HeaderHeight},
                             {"TextBold", &C::TextBold},
                             {"TextColor", &C::TextColor},
                             {"TextFont", &C::TextFont}},
                            s);
    }
    if (auto *t = qobject_cast<TBCanvas *>(control)) {
        using C = TBCanvas;
        // The record's size is in the design's points, which are pixels.
        if (s.Name() == QLatin1String("TextSize")) {
            const double size = s.Real();
            // Converts with Font_Points and rounds to a whole number: at 96 dots per inch a record
            // size of 15 becomes 11.25 and is stored as 11. Zero or a negative size is stored as 0
            // and skips the conversion, because Font_Points would turn it into the application
            // font's size.
            t->TextSize = size > 0 ? int(std::lround(Font_Points(size))) : 0;
            return true;
        }
        // AllowTabs is stored in AcceptTabs here. Set_Common_Property also accepts that name but
        // drops the value, so a canvas of this class must be handled first.
        if (Set_Field<C>(*t,
                         {{"Bold", &C::Bold},
                          {"Border", &C::Border},
                          {"enableCustomize", &C::enableCustomize},
                          {"enableDrag", &C::enableDrag},
                          {"enableScroll", &C::enableScroll},
                          {"ForceVertical", &C::ForceVertical},
                          {"Italic", &C::Italic},
                          {"MyFrameColor", &C::MyFrameColor},
                          {"redrawTime", &C::redrawTime},
                          {"SelectedColor", &C::SelectedColor},
                          {"TextFont", &C::TextFont},
                          {"TextSize", &C::TextSize},
                          {"Underline", &C::Underline},
                          {"AllowTabs", &C::AcceptTabs}},
                         s))
            return true;
        // These names go through the class's setters, not a plain store, so whatever a setter does
        // beyond assignment takes place as each setting is applied.
        const QString &n = s.Name();
        if (n == QLatin1String("ButtonType"))
            t->SetButtonType(int(s.Integer()));
        else if (n == QLatin1String("DisplayType"))
            t->SetDisplayType(int(s.Integer()));
        else if (n == QLatin1String("DrawFrame"))
            t->SetDrawFrame(s.Flag());
        else if (n == QLatin1String("InitialValue"))
            t->SetInitialValue(int(s.Integer()));
        else
            return false;
        return true;
    }
    if (auto *z = qobject_cast<ZnScopeBar *>(control)) {
        using C = ZnScopeBar;
        if (Set_Field<C>(*z,
                         {{"DrawGradientBackground", &C::DrawGradientBackground},
                          {"GroupTitleBold", &C::GroupTitleBold},
                          {"GroupTitleColor", &C::GroupTitleColor},
                          {"HasBottomBorder", &C::HasBottomBorder},
                          {"HasTopBorder", &C::HasTopBorder},
                          {"OverrideHeight", &C::OverrideHeight}},
                         s))
            return true;
        // DoubleBuffer reaches the bar's setter because this class is tried early; for a control
        // that does not claim the name, the common setter accepts it and ignores the value.
        if (s.Name() == QLatin1String("SmartResize"))
            z->SetSmartResize(s.Flag());
        else if (s.Name() == QLatin1String("DoubleBuffer"))
            z->SetDoubleBuffer(s.Flag());
        else
            return false;
        return true;
    }
    if (auto *b = qobject_cast<StatusBar *>(control)) {
        using C = StatusBar;
        return Set_Field<C>(*b,
                            {{"Deactivate", &C::Deactivate},
                             {"ShowSeparators", &C::ShowSeparators},
                             {"Style", &C::Style},
                             {"TextFont", &C::TextFont},
                             {"TextSize", &C::TextSize}},
                            s);
    }
    if (auto *n = qobject_cast<ccNotes *>(control)) {
        using C = ccNotes;
        if (Set_Field<C>(*n,
                         {{"CanPosY", &C::CanPosY},
                          {"FontSize", &C::FontSize},
                          {"NoteExpert", &C::NoteExpert},
                          {"NoteNews", &C::NoteNews},
                          {"NoteUser", &C::NoteUser}},
                         s))
            return true;
        // The panel's own background: drawn only when switched on.
        if (s.Name() == QLatin1String("HasBackgroundColor")) {
            // The fill switch and the colour are held separately by Qt, so the two settings may
            // come in either order. A colour set while filling is off stays in the palette and
            // shows once filling is turned on.
            n->setAutoFillBackground(s.Flag());
        } else if (s.Name() == QLatin1String("BackgroundColor")) {
            // A palette is a value, so a copy is changed and set back. Only the Window role
            // changes; the panel's other colours stay as they were.
            QPalette pal = n->palette();
            pal.setColor(QPalette::Window, s.Color().ToQColor());
            n->setPalette(pal);
        } else if (s.Name() == QLatin1String("EraseBackground")) {
            // The name is accepted and its value dropped. Without this branch a record that
            // carries it would end in the Failure thrown by Apply_Setting.
            s.Flag();
        } else {
            return false;
        }
        return true;
    }
    if (auto *w = qobject_cast<ColorWheel *>(control)) {
        using C = ColorWheel;
        if (Set_Field<C>(*w, {{"PI", &C::PI}, {"ToreSize", &C::ToreSize}}, s))
            return true;
        const QString &n = s.Name();
        if (n == QLatin1String("FullWheel"))
            w->SetFullWheel(s.Flag());
        else if (n == QLatin1String("GreyStrip"))
            w->SetGreyStrip(s.Flag());
        else if (n == QLatin1String("GreyStripWidth"))
            w->SetGreyStripWidth(s.Integer());
        else if (n == QLatin1String("ShowText"))
            w->SetShowText(s.Flag());
        else
            return false;
        return true;
    }
    if (auto *v = qobject_cast<BKS_ShortsViewer *>(control)) {
        using C = BKS_ShortsViewer;
        return Set_Field<C>(*v, {{"CurrentPage", &C::CurrentPage}, {"Scale", &C::Scale}}, s);
    }
    if (auto *w = qobject_cast<WindowSplitter *>(control)) {
        using C = WindowSplitter;
        if (Set_Field<C>(*w,
                         {{"MinBeforeArea", &C::MinBeforeArea},
                          {"MinAfterArea", &C::MinAfterArea},
                          {"DockBefore", &C::DockBefore},
                          {"DockAfter", &C::DockAfter},
                          {"DockBeforeSize", &C::DockBeforeSize},
                          {"DockAfterSize", &C::DockAfterSize},
                          {"DoubleClickAction", &C::DoubleClickAction},
                          {"CursorSmoothing", &C::CursorSmoothing},
                          {"WinLiveMove", &C::WinLiveMove},
                          {"WinStyle", &C::WinStyle},
                          {"LinuxStyle", &C::LinuxStyle}},
                         s))
            return true;
        if (s.Name() != QLatin1String("MacStyle"))
            return false;
        // Goes through the setter, unlike WinStyle and LinuxStyle, which are stored directly by
        // the table above.
        w->SetMacStyle(s.Integer());
        return true;
    }
    // Reached for controls of none of the classes above, such as a plain button or label.
    return false;
}

// ---------------------------------------------------------------------- fonts

bool Is(const Setting &s, const char *name)
{
    // An exact match, including case: "fontname" does not match "FontName".
    return s.Name() == QLatin1String(name);
}

// Handles family, size and the three style flags. List boxes take them through their own setters;
// buttons, labels and text inputs take them through the widget's QFont. Other controls get false,
// and as Set_Common_Property does not know these five names either, such a setting ends in a
// Failure unless the class claimed it earlier.
bool Set_Font_Property(QWidget *control, const Setting &s)
{
    if (auto *lb = qobject_cast<ListBox *>(control)) {
        // The family name is passed on as written, without Font_Family. A size of zero or less
        // goes to the list box as 0, whereas the other controls below get the application font's
        // size for it.
        if (Is(s, "FontName"))
            lb->SetTextFont(s.Text());
        else if (Is(s, "FontSize"))
            lb->SetTextSize(s.Real() > 0 ? Font_Points(s.Real()) : 0);
        else if (Is(s, "Bold"))
            lb->SetBold(s.Flag());
        else if (Is(s, "Italic"))
            lb->SetItalic(s.Flag());
        else if (Is(s, "Underline"))
            lb->SetUnderline(s.Flag());
        else
            return false;
        return true;
    }
    const bool textKind = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control) ||
                          qobject_cast<QLineEdit *>(control) || qobject_cast<TextArea *>(control);
    if (!textKind)
        return false;
    // Starts from the control's current font and changes one attribute, so settings add up: Bold
    // followed by FontSize leaves a bold font in the new size. Building a fresh QFont would lose
    // what earlier settings did.
    QFont font = control->font();
    if (Is(s, "FontName")) {
        font.setFamily(Font_Family(s.Text()));
    } else if (Is(s, "FontSize")) {
        // Fractions are kept: at 96 dots per inch a size of 15 gives 11.25 points. Zero or less
        // gives the application font's size.
        font.setPointSizeF(Font_Points(s.Real()));
    } else if (Is(s, "Bold")) {
        font.setBold(s.Flag());
    } else if (Is(s, "Italic")) {
        font.setItalic(s.Flag());
    } else if (Is(s, "Underline")) {
        font.setUnderline(s.Flag());
    } else {
        return false;
    }
    control->setFont(font);
    return true;
}

// --------------------------------------------------------- the framework's kinds

// The Qt focus policy of the record's TabStop and AllowFocus. A kind that takes
// no focus of its own (a canvas, a label) takes it only when AllowFocus says so.
void Update_Focus(QWidget *control)
{
    // The widget's policy is saved on the first call, before anything here overwrites it. Later
    // calls must start from this saved value and not from the current policy, or a control once
    // set to NoFocus would look like one that takes no focus by nature.
    QVariant base = control->property("layoutBaseFocus");
    if (!base.isValid()) {
        base = int(control->focusPolicy());
        control->setProperty("layoutBaseFocus", base);
    }
    const auto basePolicy = Qt::FocusPolicy(base.toInt());
    const QVariant allowSet = control->property("layoutAllowFocus");
    const QVariant tabSet = control->property("layoutTabStop");
    // A setting that was given wins; otherwise the saved policy decides. For a widget that began
    // with NoFocus, TabStop = true alone still ends in NoFocus; when AllowFocus = true follows,
    // both are known and the result is StrongFocus. The reverse order ends the same way.
    const bool allow = allowSet.isValid() ? allowSet.toBool() : basePolicy != Qt::NoFocus;
    const bool tabStop = tabSet.isValid() ? tabSet.toBool() : (basePolicy & Qt::TabFocus) != 0;
    // The list box is told its tab stop even when focus is refused below, so its own flag can be
    // true while its policy is NoFocus.
    if (auto *lb = qobject_cast<ListBox *>(control))
        lb->SetTabStop(tabStop);
    // AllowFocus overrides TabStop. With focus allowed, StrongFocus accepts both Tab and click,
    // while ClickFocus leaves the control out of the Tab chain.
    if (!allow)
        control->setFocusPolicy(Qt::NoFocus);
    else
        control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

// Recomputes both scroll bar policies from three dynamic properties, so the settings can arrive in
// any order. A property that was never set reads as an invalid QVariant, which is how "not given"
// is told from false.
void Update_Scroll_Bars(ListBox *lb)
{
    // Unless the record says otherwise a scroll bar shows only while the rows overflow.
    const QVariant autoHideSet = lb->property("layoutAutoHide");
    const bool autoHide = !autoHideSet.isValid() || autoHideSet.toBool();
    // Being hidden takes precedence over auto-hide: a bar that is not wanted stays off whatever
    // the auto-hide setting is.
    auto policy = [autoHide](bool shown) {
        return !shown ? Qt::ScrollBarAlwaysOff : autoHide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    const QVariant vertical = lb->property("layoutVertical");
    const QVariant horizontal = lb->property("layoutHorizontal");
    // The defaults differ: the vertical bar is wanted unless switched off, the horizontal one only
    // if switched on. With AllowAutoHideScrollbars = false as the only setting, the vertical bar
    // is always on and the horizontal one always off.
    lb->setVerticalScrollBarPolicy(policy(!vertical.isValid() || vertical.toBool()));
    lb->setHorizontalScrollBarPolicy(policy(horizontal.isValid() && horizontal.toBool()));
}

// Maps names to ListBox setters and returns false for the rest, which leaves font and common names
// such as Bold or Visible to the later setters.
bool Set_List_Property(ListBox *lb, const Setting &s)
{
    if (Is(s, "ColumnCount")) {
        lb->SetColumnCount(int(s.Integer()));
    } else if (Is(s, "ColumnWidths")) {
        lb->SetColumnWidths(s.Text());
    } else if (Is(s, "HasHeader")) {
        lb->SetHasHeader(s.Flag());
    } else if (Is(s, "InitialValue")) {
        lb->SetInitialValue(s.Text());
    } else if (Is(s, "DefaultRowHeight")) {
        lb->SetDefaultRowHeight(int(s.Integer()));
    } else if (Is(s, "GridLinesHorizontalStyle")) {
        lb->SetGridLinesHorizontalStyle(int(s.Integer()));
    } else if (Is(s, "GridLinesVerticalStyle")) {
        lb->SetGridLinesVerticalStyle(int(s.Integer()));
    } else if (Is(s, "HasVerticalScrollbar") || Is(s, "HasHorizontalScrollbar") ||
               Is(s, "AllowAutoHideScrollbars")) {
        const char *key = Is(s, "HasVerticalScrollbar")     ? "layoutVertical"
                          : Is(s, "HasHorizontalScrollbar") ? "layoutHorizontal"
                                                            : "layoutAutoHide";
        // The value must be stored before the update, which reads it back from the property. The
        // keys are the ones Update_Scroll_Bars looks up, so a change to one has to be made in both
        // places.
        lb->setProperty(key, s.Flag());
        Update_Scroll_Bars(lb);
    } else if (Is(s, "RequiresSelection")) {
        lb->SetRequiresSelection(s.Flag());
    } else if (Is(s, "RowSelectionType")) {
        lb->SetSelectionType(int(s.Integer()));
    } else if (Is(s, "HasBorder")) {
        lb->SetHasBorder(s.Flag());
    } else if (Is(s, "HeadingIndex")) {
        lb->SetSortedColumn(int(s.Integer()));
    } else if (Is(s, "AllowFocusRing")) {
        // Takes the name before Set_Common_Property, which would set a widget attribute for it and
        // not tell the list box.
        lb->SetUseFocusRing(s.Flag());
    } else if (Is(s, "AllowResizableColumns") || Is(s, "AllowRowDragging") || Is(s, "AllowRowReordering") ||
               Is(s, "AllowExpandableRows") || Is(s, "DropIndicatorVisible")) {
        // Kept for the record; the program's grids never let the user do these.
        lb->setProperty(s.Name().toLatin1().constData(), s.Flag());
    } else {
        return false;
    }
    return true;
}

// Shared by TextField and TextArea. The value is written to the box's State and the box's Sync is
// then called, so the setting is kept even if other settings later cause another Sync. The caller
// must pass the State of the same box; otherwise Sync would run on a box that did not change.
template <class Box> bool Set_Text_Box_Property(Box *box, Text_Box_State &st, const Setting &s)
{
    if (Is(s, "Text"))
        st.Text = s.Text();
    else if (Is(s, "ReadOnly"))
        st.ReadOnly = s.Flag();
    else if (Is(s, "HasBorder"))
        st.HasBorder = s.Flag();
    else if (Is(s, "BackgroundColor"))
        st.BackgroundColor = s.Color();
    else if (Is(s, "TextColor"))
        st.TextColor = s.Color();
    else if (Is(s, "TextAlignment"))
        st.TextAlignment = s.Integer();
    else if (Is(s, "Password"))
        st.Password = s.Flag();
    else if (Is(s, "MaximumCharactersAllowed"))
        st.MaximumCharactersAllowed = s.Integer();
    else if (Is(s, "ValidationMask"))
        st.ValidationMask = s.Text();
    else if (Is(s, "Hint"))
        st.Hint = s.Text();
    else if (Is(s, "Format"))
        st.Format = s.Text();
    else if (Is(s, "AllowSpellChecking"))
        st.AllowSpellChecking = s.Flag();
    else if (Is(s, "AllowTabs"))
        st.AllowTabs = s.Flag();
    else if (Is(s, "HideSelection"))
        st.HideSelection = s.Flag();
    else
        return false;
    // Reached only when a name matched; an unknown name returns above without a Sync.
    box->Sync();
    return true;
}

// Order matters here, because Qt keeps the value within the current range. With a range of 0 to
// 99, Value = 150 is cut to 99, and raising MaximumValue to 200 afterwards does not bring 150
// back. The limits therefore have to be applied before the value.
bool Set_Slider_Property(QAbstractSlider *slider, const Setting &s)
{
    if (Is(s, "MinimumValue"))
        slider->setMinimum(int(s.Integer()));
    else if (Is(s, "MaximumValue"))
        slider->setMaximum(int(s.Integer()));
    else if (Is(s, "Value"))
        slider->setValue(int(s.Integer()));
    else if (Is(s, "LineStep"))
        slider->setSingleStep(int(s.Integer()));
    else if (Is(s, "PageStep"))
        slider->setPageStep(int(s.Integer()));
    else if (Is(s, "AllowLiveScrolling"))
        slider->setTracking(s.Flag());
    else if (auto *own = qobject_cast<Slider *>(slider); own && Is(s, "TickMarkStyle"))
        own->TickMarkStyle = s.Integer();
    else
        return false;
    return true;
}

// Finds the control's kind by casting and handles the names particular to it. As in
// Set_Own_Property, a matching block always returns, and false passes the name on to the font and
// common setters.
bool Set_Kind_Property(QWidget *control, const Setting &s)
{
    if (auto *lb = qobject_cast<ListBox *>(control))
        return Set_List_Property(lb, s);
    if (auto *p = qobject_cast<PagePanel *>(control)) {
        // SelectedPanelIndex and Value both go to SetValue, so if a record gives both, the one
        // applied last decides the page.
        if (Is(s, "PanelCount"))
            p->SetPanelCount(int(s.Integer()));
        else if (Is(s, "SelectedPanelIndex") || Is(s, "Value"))
            p->SetValue(int(s.Integer()));
        else
            return false;
        return true;
    }
    if (auto *r = qobject_cast<Rectangle *>(control)) {
        if (Is(s, "FillColor"))
            r->SetFillColor(s.Color());
        else if (Is(s, "TopLeftColor"))
            r->SetTopLeftColor(s.Color());
        else if (Is(s, "BottomRightColor"))
            r->SetBottomRightColor(s.Color());
        else if (Is(s, "BorderThickness"))
            r->SetBorderThickness(s.Real());
        else
            return false;
        return true;
    }
    if (auto *r = qobject_cast<RoundRectangle *>(control)) {
        if (Is(s, "FillColor"))
            r->SetFillColor(s.Color());
        else if (Is(s, "BorderColor"))
            r->SetBorderColor(s.Color());
        else if (Is(s, "BorderThickness"))
            r->SetBorderThickness(s.Real());
        else if (Is(s, "CornerWidth"))
            r->SetCornerWidth(s.Real());
        else if (Is(s, "CornerHeight"))
            r->SetCornerHeight(s.Real());
        else
            return false;
        return true;
    }
    if (auto *l = qobject_cast<Label *>(control)) {
        if (Is(s, "Text"))
            l->setText(s.Text());
        else if (Is(s, "TextColor"))
            l->SetTextColor(s.Color());
        else if (Is(s, "TextAlignment"))
            l->SetTextAlignment(s.Integer());
        else if (Is(s, "Multiline"))
            l->SetMultiline(s.Flag());
        else if (Is(s, "Selectable"))
            l->SetSelectable(s.Flag());
        else
            return false;
        return true;
    }
    if (auto *b = qobject_cast<PushButton *>(control)) {
        if (Is(s, "Caption"))
            b->setText(s.Text());
        else if (Is(s, "Default"))
            b->setDefault(s.Flag());
        else if (Is(s, "Cancel"))
            b->Cancel = s.Flag();
        else
            return false;
        return true;
    }
    if (auto *c = qobject_cast<CheckBox *>(control)) {
        // Value and VisualState set the same state: Value = true becomes state 1 and false becomes
        // 0, while VisualState passes its number through unchanged. The later of the two wins.
        if (Is(s, "Caption"))
            c->setText(s.Text());
        else if (Is(s, "VisualState"))
            c->SetVisualState(s.Integer());
        else if (Is(s, "Value"))
            c->SetVisualState(s.Flag() ? 1 : 0);
        else
            return false;
        return true;
    }
    if (auto *r = qobject_cast<RadioButton *>(control)) {
        if (Is(s, "Caption"))
            r->setText(s.Text());
        else if (Is(s, "Value"))
            r->setChecked(s.Flag());
        else
            return false;
        return true;
    }
    if (auto *t = qobject_cast<TextField *>(control))
        return Set_Text_Box_Property(t, t->State, s);
    if (auto *t = qobject_cast<TextArea *>(control)) {
        // These three names belong to the text area alone. Any other name goes to the shared text
        // box setter, which calls Sync itself, so Sync runs once for each accepted setting on
        // either path.
        if (Is(s, "Multiline"))
            t->SetMultiline(s.Flag());
        else if (Is(s, "HasVerticalScrollbar"))
            t->HasVerticalScrollbar = s.Flag();
        else if (Is(s, "HasHorizontalScrollbar"))
            t->HasHorizontalScrollbar = s.Flag();
        else
            return Set_Text_Box_Property(t, t->State, s);
        t->Sync();
        return true;
    }
    if (auto *p = qobject_cast<ProgressBar *>(control)) {
        if (Is(s, "Value"))
            p->setValue(int(s.Integer()));
        else if (Is(s, "MaximumValue"))
            p->SetMaximumValue(s.Integer());
        else if (Is(s, "Indeterminate"))
            p->SetIndeterminate(s.Flag());
        else
            return false;
        return true;
    }
    // Tests for Qt's base class, so sliders and other controls derived from it share one setter;
    // TickMarkStyle is accepted only for a Slider.
    if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        return Set_Slider_Property(slider, s);
    if (auto *c = qobject_cast<Canvas *>(control)) {
        // Handled here so that a canvas gets its own SetTransparent; the common setter would only
        // switch the widget's background fill. Names other than Transparent go on to the later
        // setters.
        if (!Is(s, "Transparent"))
            return false;
        c->SetTransparent(s.Flag());
        return true;
    }
    return false;
}

// Last in the chain, so it sees only names that the more specific setters declined. Names with no
// effect on the widget are still accepted: their values are read and dropped, and the record loads
// without a Failure.
bool Set_Common_Property(QWidget *control, const Setting &s)
{
    if (Is(s, "Visible")) {
        // A child made visible here appears on screen only once its parent is shown. One hidden
        // here stays hidden when the parent is shown.
        control->setVisible(s.Flag());
    } else if (Is(s, "Enabled")) {
        control->setEnabled(s.Flag());
    } else if (Is(s, "TabStop")) {
        // Stored first because Update_Focus works from the properties; AllowFocus follows the same
        // pattern.
        control->setProperty("layoutTabStop", s.Flag());
        Update_Focus(control);
    } else if (Is(s, "AllowFocus")) {
        control->setProperty("layoutAllowFocus", s.Flag());
        Update_Focus(control);
    } else if (Is(s, "TabIndex")) {
        // Kept as a dynamic property only: Qt's own tab order is not changed here.
        control->setProperty("TabIndex", qlonglong(s.Integer()));
    } else if (Is(s, "Tooltip")) {
        control->setToolTip(s.Text());
    } else if (Is(s, "Transparent")) {
        // An opaque control fills its area with the window's background first.
        control->setAutoFillBackground(!s.Flag());
    } else if (Is(s, "AllowFocusRing")) {
        // Qt uses this attribute on macOS only; on other platforms it changes nothing.
        control->setAttribute(Qt::WA_MacShowFocusRect, s.Flag());
    } else if (Is(s, "DoubleBuffer") || Is(s, "AllowTabs") || Is(s, "AllowAutoDeactivate")) {
        // Qt buffers every widget; the others are mechanics of the original toolkit.
        s.Flag();
    } else if (Is(s, "FontUnit") || Is(s, "MacButtonStyle") || Is(s, "_ScrollOffset") ||
               Is(s, "_ScrollWidth")) {
        s.Integer();
    } else if (Is(s, "DataField") || Is(s, "DataSource")) {
        s.Text();
    } else {
        return false;
    }
    return true;
}

} // namespace

// An empty name or "System", in any case, stands for the application font's family; other names
// are returned unchanged, without a check that the font is installed.
QString Font_Family(const QString &name)
{
    if (name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return QApplication::font().family();
    return name;
}

// Converts a size in pixels to points using the primary screen's logical vertical resolution. At
// 96 dots per inch 16 becomes 12 points; at 72 it stays 16. Zero or less means no size was chosen
// and gives the application font's size. The result is fixed when the setting is applied and does
// not follow a later change of screen.
double Font_Points(double recordSize)
{
    if (recordSize <= 0)
        return QApplication::font().pointSizeF();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // There may be no primary screen, and the resolution is checked again below, so 96 stands in
    // for both a missing and a zero value and the division is always possible.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return recordSize * 72.0 / (dpi > 0 ? dpi : 96.0);
}

// The control's class decides which properties exist; the kind serves only to name it in the
// error. The control must not be null: the casts would all fail, and the common setter would then
// use the pointer.
void Apply_Setting(QWidget *control, Kind kind, const Setting &setting)
{
    // The order is part of the behaviour. Bold on a TBCanvas is stored in its own field, and
    // Transparent on a Canvas reaches its setter, because these are tried before the more general
    // handlers. Evaluation stops at the first true, so one setting is handled once.
    if (Set_Own_Property(control, setting) || Set_Kind_Property(control, setting) ||
        Set_Font_Property(control, setting) || Set_Common_Property(control, setting))
        return;
    // An unknown name is treated as an error, not skipped, so a misspelt property shows up at
    // once. Settings applied to the control before this one stay in place.
    throw Failure(QStringLiteral("%1 has no property %2").arg(Kind_Name(kind), setting.Name()));
}

// Puts the caption where each class keeps its main text: the label of a button, the content of a
// text input, the initial value of a list box. For a tab panel it is split at tab characters, so
// "One", a tab and "Two" give two captions, and an empty text gives a single empty one. Controls
// without a place for it accept an empty caption silently and throw for any other.
void Apply_Caption(QWidget *control, Kind kind, const QString &caption)
{
    if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(caption);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(caption);
    else if (auto *t = qobject_cast<TextField *>(control))
        t->setText(caption);
    else if (auto *a = qobject_cast<TextArea *>(control))
        a->SetText(caption);
    else if (auto *lb = qobject_cast<ListBox *>(control))
        lb->SetInitialValue(caption);
    else if (auto *tabs = qobject_cast<TabPanel *>(control))
        tabs->SetCaptions(caption.split(QLatin1Char('\t')));
    else if (!caption.isEmpty())
        throw Failure(QStringLiteral("%1 has no caption").arg(Kind_Name(kind)));
}

} // namespace Layout
