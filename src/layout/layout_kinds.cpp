/*
 * Answers three questions about a control kind: its name as text, a new widget of its class, and
 * the property values it starts from. Each function works from the Kind value alone and keeps no
 * state. The property values are a single string of Name=value pairs separated by semicolons, put
 * together from a common beginning and a part for the kind. A new kind has to be added to the name
 * table and to Create_Of_Kind, and to Baseline if it needs more than the common pairs.
 */
#include "layout/layout_kinds.h"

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
#include "controls/list_box_trans_editor.h"
#include "controls/notespanel/cc_notes.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"

namespace Layout {

// Uses the kind's numeric value as an index into the table, so the names must stand in the order
// in which the enum declares its values. The text also appears in the failure message of
// Bind_Event. A value outside the enum would read past the table.
QString Kind_Name(Kind kind)
{
    static const char *const names[] = {"PagePanel",
                                        "Canvas",
                                        "Rectangle",
                                        "RoundRectangle",
                                        "Label",
                                        "PushButton",
                                        "CheckBox",
                                        "RadioButton",
                                        "TextField",
                                        "TextArea",
                                        "Listbox",
                                        "ProgressBar",
                                        "Slider",
                                        "ScrollBar",
                                        "WindowSplitter",
                                        "ListBoxPlus",
                                        "ListBoxEditor",
                                        "ListBoxRoster",
                                        "ListBoxDraftValue",
                                        "ListBoxDraftCheat",
                                        "ListBoxPicks",
                                        "ListBoxTrade",
                                        "ListBoxLog",
                                        "ListBoxBudget",
                                        "ListBoxGoal",
                                        "ListBoxHeader",
                                        "ListBoxTransEditor",
                                        "TBCanvas",
                                        "ZnScopeBar",
                                        "StatusBar",
                                        "ColorWheel",
                                        "ccNotes",
                                        "BKS_ShortsViewer",
                                        "TabPanel",
                                        "Own"};
    // Stops the build when a kind is added without a name, or the other way round, as long as Own
    // stays the last value. The table has 35 names, so Own has to be 34. It compares lengths only:
    // two names in the wrong order still pass.
    static_assert(sizeof(names) / sizeof(names[0]) == size_t(Kind::Own) + 1);
    return QString::fromLatin1(names[size_t(kind)]);
}

// Makes a new widget of the class for the kind and hands it the parent, which owns it under Qt's
// rules; with a null parent the caller has to delete it. The switch has no default, so a compiler
// that warns about unhandled enum values can point out a kind that was forgotten here.
QWidget *Create_Of_Kind(Kind kind, QWidget *parent)
{
    switch (kind) {
    case Kind::PagePanel:
        return new PagePanel(parent);
    case Kind::Canvas:
        return new Canvas(parent);
    case Kind::Rectangle:
        return new Rectangle(parent);
    case Kind::RoundRectangle:
        return new RoundRectangle(parent);
    case Kind::Label:
        return new Label(parent);
    case Kind::PushButton:
        return new PushButton(parent);
    case Kind::CheckBox:
        return new CheckBox(parent);
    case Kind::RadioButton:
        return new RadioButton(parent);
    case Kind::TextField:
        return new TextField(parent);
    case Kind::TextArea:
        return new TextArea(parent);
    // The kind is spelt Listbox and the class ListBox; the text from Kind_Name follows the kind.
    case Kind::Listbox:
        return new ListBox(parent);
    case Kind::ProgressBar:
        return new ProgressBar(parent);
    case Kind::Slider:
        return new Slider(parent);
    case Kind::ScrollBar:
        return new ScrollBar(parent);
    case Kind::WindowSplitter:
        return new WindowSplitter(parent);
    case Kind::ListBoxPlus:
        return new ListBoxPlus(parent);
    case Kind::ListBoxEditor:
        return new ListBoxEditor(parent);
    case Kind::ListBoxRoster:
        return new ListBoxRoster(parent);
    case Kind::ListBoxDraftValue:
        return new ListBoxDraftValue(parent);
    case Kind::ListBoxDraftCheat:
        return new ListBoxDraftCheat(parent);
    case Kind::ListBoxPicks:
        return new ListBoxPicks(parent);
    case Kind::ListBoxTrade:
        return new ListBoxTrade(parent);
    case Kind::ListBoxLog:
        return new ListBoxLog(parent);
    case Kind::ListBoxBudget:
        return new ListBoxBudget(parent);
    case Kind::ListBoxGoal:
        return new ListBoxGoal(parent);
    case Kind::ListBoxHeader:
        return new ListBoxHeader(parent);
    case Kind::ListBoxTransEditor:
        return new ListBoxTransEditor(parent);
    case Kind::TBCanvas:
        return new TBCanvas(parent);
    case Kind::ZnScopeBar:
        return new ZnScopeBar(parent);
    case Kind::StatusBar:
        return new StatusBar(parent);
    case Kind::ColorWheel:
        return new ColorWheel(parent);
    case Kind::ccNotes:
        return new ccNotes(parent);
    case Kind::BKS_ShortsViewer:
        return new BKS_ShortsViewer(parent);
    case Kind::TabPanel:
        return new TabPanel(parent);
    // No class stands for this kind, so the result is null and the caller must test for it before
    // using the widget.
    case Kind::Own:
        break;
    }
    return nullptr;
}

namespace {

// Shared by the plain list box and most of its variants. The pieces join into one string: each
// begins with a space and the one before it ends with a semicolon. The last pair has no semicolon
// after it, so whoever appends more has to begin with one. Raw literals let the quotes around text
// values stand without escapes.
const char *const ListboxBaseline =
    R"(ColumnWidths=""; DefaultRowHeight=-1; HasHeader=false; HasBorder=true; GridLinesHorizontalStyle=1;)"
    R"( GridLinesVerticalStyle=1; HasVerticalScrollbar=true; HasHorizontalScrollbar=false;)"
    R"( AllowAutoHideScrollbars=false; AllowResizableColumns=false; AllowRowDragging=false;)"
    R"( AllowRowReordering=false; AllowExpandableRows=false; DropIndicatorVisible=false; RowSelectionType=0;)"
    R"( FontName="System"; FontSize=0; Bold=false; TabStop=false)";

const char *const CanvasBaseline = "TabStop=false; AllowFocus=false; AllowTabs=false";

} // namespace

// Builds the starting properties in two parts: the switch picks the pairs of the kind, and the
// return puts Visible and Enabled in front. For a Canvas the result is "Visible=true;
// Enabled=true; TabStop=false; AllowFocus=false; AllowTabs=false".
QString Baseline(Kind kind)
{
    QString baseline;
    switch (kind) {
    case Kind::Canvas:
    case Kind::ColorWheel:
    case Kind::BKS_ShortsViewer:
        // QStringLiteral accepts only a literal, so the shared constants are converted at run time
        // instead.
        baseline = QString::fromLatin1(CanvasBaseline);
        break;
    case Kind::CheckBox:
        baseline =
            QStringLiteral(R"(VisualState=0; FontName="System"; FontSize=0; Bold=false; TabStop=false)");
        break;
    case Kind::Label:
        // The label differs from the other kinds here in starting with TabStop=true.
        baseline = QStringLiteral(R"(FontName="System"; FontSize=12; Bold=true; TextColor=&c000000;)"
                                  R"( Multiline=false; Selectable=false; TabStop=true)");
        break;
    case Kind::Listbox:
    case Kind::ListBoxEditor:
    case Kind::ListBoxRoster:
    case Kind::ListBoxDraftValue:
    case Kind::ListBoxDraftCheat:
    case Kind::ListBoxPicks:
    case Kind::ListBoxTrade:
    case Kind::ListBoxLog:
    case Kind::ListBoxBudget:
    case Kind::ListBoxGoal:
    case Kind::ListBoxTransEditor:
        baseline = QString::fromLatin1(ListboxBaseline);
        break;
    // Adds its own pairs after the shared ones, beginning with the semicolon that the shared
    // string lacks. HasHeader, HasVerticalScrollbar and Bold then occur twice: first as false,
    // true and false, later as true, false and true. The values meant for this kind count only if
    // the reader lets the later pair win, so the order of the two parts must not be changed.
    case Kind::ListBoxPlus:
        baseline =
            QString::fromLatin1(ListboxBaseline) +
            QStringLiteral(
                R"(; HasHeader=true; HasVerticalScrollbar=false; Bold=true; RequiresSelection=true;)"
                R"( AltColor=&cEDF3FE; FocusColor=&c000000; InactiveColor=&c888888; xColumn=1;)"
                R"( LeftVisibleColumn=0; RightVisibleColumn=999; RowCount=1; MidPoint=-1; CancelEdit=false;)"
                R"( Suppress_Page_Dn=false; OriginalValue=""; ValidEditChars="";)"
                R"( ValidAlphaChars="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";)"
                R"( ValidAlphaNumerChars="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-_";)"
                R"( ValidFloatChars="0123456789."; ValidIntegerChars="0123456789";)"
                R"( ValidTextChars="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz _-'")");
        break;
    case Kind::PagePanel:
    case Kind::TabPanel:
        baseline = QStringLiteral("PanelCount=5; SelectedPanelIndex=0");
        break;
    case Kind::PushButton:
        baseline = QStringLiteral(
            R"(FontName="System"; FontSize=12; Bold=false; Default=false; Cancel=false; TabStop=false)");
        break;
    case Kind::RadioButton:
        baseline =
            QStringLiteral(R"(Value=false; FontName="System"; FontSize=12; Bold=false; TabStop=false)");
        break;
    case Kind::Rectangle:
        baseline = QStringLiteral(
            "FillColor=&cFFFFFF; TopLeftColor=&c000000; BottomRightColor=&c000000; BorderThickness=1");
        break;
    case Kind::RoundRectangle:
        baseline = QStringLiteral(
            "FillColor=&cDADADA; BorderColor=&c808080; BorderThickness=1; CornerWidth=6; CornerHeight=6");
        break;
    // The range of 0 to 255 starts near its middle at 128; a page step of 16 crosses it in 16
    // steps.
    case Kind::Slider:
        baseline = QStringLiteral("MinimumValue=0; MaximumValue=255; Value=128; LineStep=1; PageStep=16;"
                                  " TickMarkStyle=2; AllowLiveScrolling=true; TabStop=false");
        break;
    // The font pairs are named TextFont and TextSize here, not FontName and FontSize, so a change
    // to font defaults elsewhere has no counterpart under the same names. The focus, tab and
    // tab-stop pairs repeat CanvasBaseline as separate text and do not follow a change made there.
    case Kind::TBCanvas:
        baseline =
            QStringLiteral(R"(TextFont="System"; TextSize=0; Bold=true; DrawFrame=true;)"
                           R"( MyFrameColor=&c505050; SelectedColor=&cCCD2D8; ButtonType=1; DisplayType=2;)"
                           R"( ForceVertical=false; enableCustomize=false; enableDrag=false;)"
                           R"( enableScroll=false; redrawTime=0; AllowFocus=false; AllowTabs=false;)"
                           R"( TabStop=false)");
        break;
    // Gives a font name but no FontSize pair, unlike the label and the buttons. ReadOnly starts as
    // true, so a field that is to be typed in must have it set to false.
    case Kind::TextField:
        baseline = QStringLiteral(R"(FontName="System"; Bold=false; HasBorder=true; ReadOnly=true;)"
                                  R"( BackgroundColor=&cFFFFFF; TextColor=&c000000; Format=""; Hint="";)"
                                  R"( ValidationMask=""; MaximumCharactersAllowed=0; Password=false;)"
                                  R"( AllowSpellChecking=false; AllowTabs=false; TabStop=false)");
        break;
    case Kind::WindowSplitter:
        baseline =
            QStringLiteral("DockBefore=false; DockAfter=false; DockBeforeSize=40; DockAfterSize=40;"
                           " DoubleClickAction=0; MacStyle=2; WinStyle=2; LinuxStyle=2; TabStop=false");
        break;
    // Text areas, progress bars, scroll bars, list box headers, scope bars, status bars, ccNotes
    // and Own end up here with just the common pairs. A new kind does too, without any warning
    // from the compiler, since the default hides the missing case.
    default:
        break;
    }
    // The two forms differ in the separator: without pairs of the kind's own, the string must not
    // end in a dangling semicolon.
    return baseline.isEmpty() ? QStringLiteral("Visible=true; Enabled=true")
                              : QStringLiteral("Visible=true; Enabled=true; ") + baseline;
}

} // namespace Layout
