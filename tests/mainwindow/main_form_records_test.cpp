/*
 * Checks the table of control records for the main window against the widgets that Control_Set
 * makes from it. The fixture lays out the whole table on a window that is never shown, and the
 * tests read each widget back through Qt's own class names, parents and geometry. Small helpers
 * turn a widget or a record into something comparable: a class name, a caption, a flag or a page.
 * One test goes through the table alone for its batch order, another holds values written by hand,
 * which catches an error that table and widgets share. The mask test at the end needs no window.
 */
#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box.h"
#include "controls/list_box_roster.h"
#include "controls/notespanel/cc_notes.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "layout/anchors.h"
#include "layout/control_set.h"
#include "layout/layout_controls.h"
#include "layout/layout_settings.h"
#include "layout/window_splitter.h"
#include "support/test_support.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using Layout::Kind;
using Layout::No_Index;
using Layout::Record;

namespace {

// The main window's records laid out on a bare window of the designed size,
// with no handler bound and nothing opened.
class MainFormRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        // The window and the Control_Set get the same 940 by 590. The geometry check compares
        // widgets with the records' raw numbers, so change both sizes together or not at all.
        window->resize(940, 590);
        controls = std::make_unique<Layout::Control_Set>(window.get(), QSize(940, 590), nullptr);
        controls->Create(Layout::Main_Form_Records());
    }
    // A name and index that do not exist give null, which the User_Flag 0 and grpRectLabel 10
    // checks rely on. Most other callers use the result at once, so a renamed control crashes the
    // test instead of failing it.
    QWidget *Find(const char *name, int index = No_Index) const
    {
        return controls->Find(QString::fromLatin1(name), index);
    }

    // Members are destroyed in reverse order, so the set goes before the window whose raw pointer
    // it was given. Keep the window declared first.
    std::unique_ptr<QWidget> window;
    std::unique_ptr<Layout::Control_Set> controls;
};

// The class each kind is made of.
const char *Class_Of(Kind kind)
{
    // The strings must match what metaObject()->className() reports, namespace included, hence
    // "Layout::Label" but plain "ListBox".
    static const std::map<Kind, const char *> classes = {
        {Kind::PagePanel, "Layout::PagePanel"},
        {Kind::Canvas, "Layout::Canvas"},
        {Kind::Rectangle, "Layout::Rectangle"},
        {Kind::RoundRectangle, "Layout::RoundRectangle"},
        {Kind::Label, "Layout::Label"},
        {Kind::PushButton, "Layout::PushButton"},
        {Kind::CheckBox, "Layout::CheckBox"},
        {Kind::RadioButton, "Layout::RadioButton"},
        {Kind::TextField, "Layout::TextField"},
        {Kind::TextArea, "Layout::TextArea"},
        {Kind::Listbox, "ListBox"},
        {Kind::ProgressBar, "Layout::ProgressBar"},
        {Kind::WindowSplitter, "Layout::WindowSplitter"},
        {Kind::ListBoxEditor, "ListBoxEditor"},
        {Kind::ListBoxRoster, "ListBoxRoster"},
        {Kind::ListBoxLog, "ListBoxLog"},
        {Kind::ListBoxBudget, "ListBoxBudget"},
        {Kind::ListBoxGoal, "ListBoxGoal"},
        {Kind::ListBoxHeader, "ListBoxHeader"},
        {Kind::TBCanvas, "TBCanvas"},
        {Kind::ZnScopeBar, "ZnScopeBar"},
        {Kind::StatusBar, "StatusBar"},
        {Kind::ccNotes, "ccNotes"},
        {Kind::Slider, "Layout::Slider"},
        {Kind::ScrollBar, "Layout::ScrollBar"},
        {Kind::ListBoxPlus, "ListBoxPlus"},
        {Kind::ListBoxDraftValue, "ListBoxDraftValue"},
        {Kind::ListBoxDraftCheat, "ListBoxDraftCheat"},
        {Kind::ListBoxPicks, "ListBoxPicks"},
        {Kind::ListBoxTrade, "ListBoxTrade"},
        {Kind::ListBoxTransEditor, "ListBoxTransEditor"},
        {Kind::ColorWheel, "ColorWheel"},
        {Kind::BKS_ShortsViewer, "Layout::BKS_ShortsViewer"},
    };
    // A kind missing from the map gives an empty string, never null, so callers may look at its
    // first character to see whether a class is known.
    const auto it = classes.find(kind);
    return it == classes.end() ? "" : it->second;
}

QString Caption_Of(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *t = qobject_cast<QLineEdit *>(w))
        return t->text();
    if (auto *a = qobject_cast<Layout::TextArea *>(w))
        return a->Text();
    // A list box has no single caption, so its column headings stand in for it, joined by tabs.
    // Headings "A", "", "B", "" give "A", two tabs and "B": the inner blank keeps its place and
    // the trailing one is dropped.
    if (auto *lb = qobject_cast<ListBox *>(w)) {
        QStringList headings;
        for (int c = 0; c < lb->ColumnCount(); ++c)
            headings << lb->Heading(c);
        while (!headings.isEmpty() && headings.last().isEmpty())
            headings.removeLast();
        return headings.join('\t');
    }
    // Any other widget counts as having no caption, so the record of such a control must have an
    // empty one to pass.
    return {};
}

// The last value a record gives a flag, or the fallback.
bool Flag_Of(const Record &r, const char *name, bool fallback)
{
    // The parameter doubles as the running result: each matching setting overwrites it, so a False
    // followed by a True for the same name gives true. Names are compared case-sensitively.
    for (const Layout::Setting &s : Layout::Parse_Settings(QString::fromUtf8(r.Settings)))
        if (s.Name() == QLatin1String(name))
            fallback = s.Flag();
    return fallback;
}

// The nearest page panel enclosing a control and the page of it the control is on.
std::pair<Layout::PagePanel *, int> Page_Of(QWidget *w)
{
    // The walk keeps a widget and its parent in step, because a panel's page is recognised as the
    // child through which the walk reached it. Starting at the parent means that a page panel is
    // reported on the page of the panel around it, not on one of its own. Going outwards, the
    // first match is the innermost panel.
    for (QWidget *child = w, *parent = w->parentWidget(); parent;
         child = parent, parent = parent->parentWidget())
        if (auto *panel = qobject_cast<Layout::PagePanel *>(parent))
            for (int p = 0; p < panel->PanelCount(); ++p)
                if (panel->Page(p) == child)
                    return {panel, p};
    // Page indices here count from 0, so -1 cannot be mistaken for a page.
    return {nullptr, -1};
}

// Every control of the table stands as its record says: name, index, kind,
// parent, page, place and size, anchors, caption, visible and enabled.
TEST_F(MainFormRecords, EveryControlStandsAsItsRecordSays)
{
    // The loop below visits only controls that were made, so a record that produced none would go
    // unnoticed without this count.
    ASSERT_EQ(controls->Entries().size(), Layout::Main_Form_Records().size());
    std::map<QString, size_t> created;
    for (const auto &e : controls->Entries()) {
        const Record &r = *e.Source;
        const QString name = QString::fromUtf8(r.Name);
        const QString full = r.Index == No_Index ? name : QStringLiteral("%1[%2]").arg(name).arg(r.Index);
        SCOPED_TRACE(full.toStdString());
        QWidget *w = e.Control;
        EXPECT_EQ(r.Index == No_Index ? controls->Find(name) : controls->Find(name, r.Index), w);
        EXPECT_EQ(w->objectName(), name);
        // Kinds that Class_Of does not list skip the class check but go through all the others.
        if (*Class_Of(r.Type)) {
            EXPECT_STREQ(w->metaObject()->className(), Class_Of(r.Type));
        }
        // Parent: the control the record names, made earlier; on a page panel, the page.
        const QString parent = QString::fromUtf8(r.Parent);
        if (parent.isEmpty()) {
            EXPECT_EQ(w->parentWidget(), window.get());
        } else {
            // A parent that is a member of an array is written with a dollar sign. "League_Rect$2"
            // splits at position 11 into the name League_Rect and index 2, and becomes
            // "League_Rect[2]" below to match the form of the keys in created.
            const qsizetype dollar = parent.indexOf('$');
            QWidget *p = dollar < 0 ? controls->Find(parent)
                                    : controls->Find(parent.left(dollar), parent.mid(dollar + 1).toInt());
            ASSERT_NE(p, nullptr);
            const QString pName =
                dollar < 0 ? parent
                           : QStringLiteral("%1[%2]").arg(parent.left(dollar), parent.mid(dollar + 1));
            ASSERT_TRUE(created.count(pName)) << "the parent is made first";
            if (auto *panel = qobject_cast<Layout::PagePanel *>(p))
                EXPECT_EQ(w->parentWidget(), panel->Page(r.Page - 1));
            else
                EXPECT_EQ(w->parentWidget(), p);
        }
        // Only the keys are ever looked up. The control is entered after its parent check, so a
        // record naming itself as parent fails.
        created[full] = created.size();
        // Page: the stored page of the nearest enclosing page panel, 0 without one.
        const auto [panel, page] = Page_Of(w);
        // Records count pages from 1 and Page_Of from 0, so a control on page index 5 must have 6
        // in its record.
        EXPECT_EQ(r.Page, panel ? page + 1 : 0);
        // Records hold window coordinates however deeply a control is nested, while a widget's own
        // position is relative to its parent, hence the mapping.
        EXPECT_EQ(QRect(w->mapTo(window.get(), QPoint()), w->size()),
                  QRect(r.Left, r.Top, r.Width, r.Height));
        EXPECT_EQ(Layout::Anchors::Locks(w), Layout::Anchors_From_Text(QString::fromUtf8(r.Anchors)));
        if (r.Type != Kind::ccNotes) {
            EXPECT_EQ(Caption_Of(w), QString::fromUtf8(r.Caption));
        }
        // isVisible() would be false for every control here, since the window is not shown;
        // isHidden() tells the control's own state.
        EXPECT_EQ(!w->isHidden(), Flag_Of(r, "Visible", true));
        // isEnabled() is also false inside a disabled parent, so a control there would need
        // Enabled set to false in its own record.
        EXPECT_EQ(w->isEnabled(), Flag_Of(r, "Enabled", true));
    }
}

TEST_F(MainFormRecords, BatchesHoldTheirControlsInOrder)
{
    std::map<int, int> perBatch;
    int last = 0;
    for (const Record &r : Layout::Main_Form_Records()) {
        // Batch numbers may repeat or skip but not fall: 0, 0, 1, 3 passes and 1, 0 fails.
        EXPECT_GE(r.Batch, last) << r.Name;
        last = r.Batch;
        ++perBatch[r.Batch];
    }
    EXPECT_EQ(perBatch[0], 30);
    EXPECT_EQ(perBatch[1], 30);
    EXPECT_EQ(perBatch[3], 30);
    EXPECT_EQ(perBatch[4], 30);
    // The frame's own controls come last.
    const auto records = Layout::Main_Form_Records();
    EXPECT_STREQ(records[records.size() - 2].Name, "Status_Bar");
    EXPECT_STREQ(records[records.size() - 1].Name, "mainToolBar");
}

// Facts of the screens that other code relies on, written out by hand.
TEST_F(MainFormRecords, ScreensStandAsTheirTablesGiveThem)
{
    EXPECT_EQ(Find("User_Flag", 0), nullptr) << "the flags are members 1 to 12";
    for (int i = 1; i <= 12; ++i)
        EXPECT_NE(Find("User_Flag", i), nullptr) << i;
    EXPECT_EQ(Find("grpRectLabel", 10), nullptr);
    // Each position is relative to its own parent, so adding them up the chain of frames gives the
    // flag's place measured from whatever holds BackCanvasEditor.
    EXPECT_EQ(Find("User_Flag", 12)->geometry().topLeft() + Find("grpRectEditorFlags")->geometry().topLeft() +
                  Find("EditorRightCanvas")->geometry().topLeft() + Find("BackCanvasEditor")->pos(),
              QPoint(686, 133 - 54))
        << "window coordinates inside nested frames";
    EXPECT_EQ(Page_Of(Find("Resolve_Grid")).second, 5) << "inside Import_Rect inside BackCanvasImport";
    auto *program = qobject_cast<Layout::PagePanel *>(Find("Program_Panel"));
    // Stops the test if the count is off, so that Page(13) is not asked of a shorter panel.
    ASSERT_EQ(program->PanelCount(), 15);
    EXPECT_EQ(program->Value(), 0);
    EXPECT_TRUE(program->Page(13)->findChildren<QWidget *>().isEmpty()) << "page 13 holds no control";
    auto *leaguePages = qobject_cast<Layout::PagePanel *>(Find("LeaguePagePanel"));
    EXPECT_EQ(leaguePages->PanelCount(), 7);
    // Array index and page index both start at 0 here, so League_Rect 0 has page 1 in its record.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(Find("League_Rect", i)->parentWidget(), leaguePages->Page(i)) << i;
    EXPECT_EQ(Find("btnResetSample")->parentWidget(), Find("grpRectFactory"));
    EXPECT_EQ(Find("grpRectLabel", 9)->parentWidget(), Find("League_Rect", 2));
    for (const char *disabled :
         {"btnCorrectNames", "btnFixDuplication", "btnCheckStacked", "btnConvertLeague"})
        EXPECT_FALSE(Find(disabled)->isEnabled()) << disabled;
    for (const char *hidden : {"Player_Grid_Isolate", "lblClassic"})
        EXPECT_TRUE(Find(hidden)->isHidden()) << hidden;
    EXPECT_TRUE(Find("Player_Detail", 4)->isHidden());
    EXPECT_TRUE(Find("btnConvertClassic", 0)->isHidden());
    EXPECT_FALSE(Find("btnTester")->isHidden()) << "until the window's set-up hides it";
    EXPECT_TRUE(qobject_cast<QAbstractButton *>(Find("optConvertRosters", 0))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton *>(Find("optConvertRosters", 1))->isChecked());
    auto *tester = qobject_cast<Layout::Label *>(Find("Label11"));
    EXPECT_EQ(tester->text(),
              QStringLiteral("Important:  These functions should only be used if there is a problem "
                             "that can't be fixed.  Contact Technical Support first."));
    EXPECT_EQ(qobject_cast<ListBox *>(Find("Backup_Grid"))->ColumnCount(), 5);
    EXPECT_TRUE(qobject_cast<ListBox *>(Find("Backup_Grid"))->HasHeader());
    EXPECT_EQ(Find("btnArchive")->toolTip(),
              QStringLiteral("Archives all Player and League data.  Do this after "
                             "your last draft so that a snapshot of your drafts is "
                             "maintained."));
    auto *bar = qobject_cast<Layout::WindowSplitter *>(Find("RosterSplitter"));
    EXPECT_EQ(bar->MacStyle(), 2);
    EXPECT_EQ(bar->Position(), 807);
    EXPECT_EQ(qobject_cast<ListBoxRoster *>(Find("League_Roster_Grid"))->MyCol, 3);
    auto *toolbar = qobject_cast<TBCanvas *>(Find("mainToolBar"));
    EXPECT_EQ(toolbar->DisplayType(), 0);
    EXPECT_EQ(toolbar->TextFont, QStringLiteral("Arial"));
    EXPECT_FALSE(toolbar->DrawFrame());
    EXPECT_EQ(qobject_cast<ZnScopeBar *>(Find("EditorScopeBar"))->GroupTitleColor, Colour(0x7A7A7A));
    // The PIN field: one line, at most five letters or digits, masked.
    auto *pin = qobject_cast<Layout::TextArea *>(Find("txtPin"));
    EXPECT_FALSE(pin->Multiline());
    EXPECT_EQ(pin->State.MaximumCharactersAllowed, 5);
    EXPECT_TRUE(pin->State.Password);
}

TEST(MaskPattern, OptionalAndRequiredPlaces)
{
    // The anchors make the whole text match. Without them "12-4" would pass on its "12", and
    // "123456" on its first five characters.
    const QRegularExpression pin(QStringLiteral("^%1$").arg(Layout::Mask_Pattern(QStringLiteral("aaaaa"))));
    for (const char *ok : {"", "a", "12345", "A1b2C"})
        EXPECT_TRUE(pin.match(QString::fromLatin1(ok)).hasMatch()) << ok;
    // One text is a character too long for five places; the others contain a hyphen or a space.
    for (const char *bad : {"123456", "12-4", "ab cd"})
        EXPECT_FALSE(pin.match(QString::fromLatin1(bad)).hasMatch()) << bad;
}

} // namespace
