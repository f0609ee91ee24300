#pragma once

#include <QtCore/QString>
#include <climits>
#include <span>

// The layout records of a window: one record per control, in creation order.
// A record is data, read by the one creation routine (Layout::Control_Set);
// nothing is laid out by hand per screen.
namespace Layout {

// The kinds a record can create: the framework's own kinds, then the
// program's control classes.
enum class Kind {
    PagePanel,
    Canvas,
    Rectangle,
    RoundRectangle,
    Label,
    PushButton,
    CheckBox,
    RadioButton,
    TextField,
    TextArea,
    Listbox,
    ProgressBar,
    Slider,
    ScrollBar,
    WindowSplitter,
    ListBoxPlus,
    ListBoxEditor,
    ListBoxRoster,
    ListBoxDraftValue,
    ListBoxDraftCheat,
    ListBoxPicks,
    ListBoxTrade,
    ListBoxLog,
    ListBoxBudget,
    ListBoxGoal,
    ListBoxHeader,
    ListBoxTransEditor,
    TBCanvas,
    ZnScopeBar,
    StatusBar,
    ColorWheel,
    ccNotes,
    BKS_ShortsViewer,
    TabPanel,
    // A control of the window's own class, made by the window's maker
    // (Control_Set::Maker); placed, anchored and set like any other.
    Own,
};

QString Kind_Name(Kind kind);

// The index of a control that is no member of a control array.
inline constexpr int No_Index = INT_MIN;

// One control.
//
// Parent is the record's InitialParent: empty for the window itself, a name, or
// an array member written as name, "$" and index ("League_Rect$1"). Page is the
// record's TabPanelIndex: the page, counted from 1, of the nearest enclosing page
// panel, 0 where no page panel encloses the control. The rectangle is in window
// coordinates at the window's designed size, whatever the parent. Anchors holds
// the locked sides as letters of "LTRB".
//
// Caption is the kind's text: the caption of a button, check box or radio
// button, the text of a label or text box, the tab-separated headings of a list.
//
// Settings is the rest of the record: "Name=value" pairs separated by ";",
// applied in order, so a property named twice keeps its last value. A value is
// a quoted text ("Arial", with \" for a quote), a colour (&cRRGGBB), true or
// false, a number, or a bare word taken as text; a name alone means true. The
// word Baseline pulls in the values that every control of the kind has unless
// its table says otherwise (Layout::Baseline), so a record of such a table lists
// only what differs. Events lists the handled events in the order they are bound.
//
// The properties each kind takes are those of Layout::Apply_Setting
// (layout_properties.cpp), its events those of Layout::Bind_Event
// (layout_events.cpp); a record that names another fails when it is applied,
// so the table test that creates every control finds it.
struct Record {
    int Batch; // the creation step (_CreateControls<Batch>)
    Kind Type;
    const char *Name;
    int Index;
    const char *Parent;
    int Page;
    int Left, Top, Width, Height;
    const char *Anchors;
    const char *Caption;
    const char *Settings;
    const char *Events;
};

// The main window's records in creation order.
std::span<const Record> Main_Form_Records();

// The window record of the main window: its size at creation (the size its
// control records are laid out for) and its smallest size.
inline constexpr int Main_Form_Width = 940;
inline constexpr int Main_Form_Height = 590;
inline constexpr int Main_Form_Minimum_Width = 600;
inline constexpr int Main_Form_Minimum_Height = 480;

} // namespace Layout
