#include "main_form_fixture.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/scopebar/zn_scope_bar_group.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/reports/reports_screen.h"
#include "reports/report_options.h"
#include "reports/report_printing.h"
#include "support/loaded_league.h"

#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

namespace {

class Reports_Screens final : public Recording_Screens {
public:
    // The reports screen's own handlers are the real ones; a name not in its table goes to the
    // recorder.
    Layout::Handler Handler(const QString &method) override
    {
        static const Screen_Handlers table = Reports_Screen::Handlers();
        for (const auto &[name, handler] : table)
            if (name == method)
                return handler;
        return Recording_Screens::Handler(method);
    }
    // These two go straight to the real routines and are not written down.
    void Create_Print_Report(int64_t kind) override { Reports_Screen::Create_Print_Report(kind); }
    void Update_PrintOptions_Bar() override { Reports_Screen::Update_PrintOptions_Bar(); }
};

// Counts the page setups opened, keeps the page layout the last one opened
// on, and cancels it.
class Counting_Dialogs final : public Reports::Print_Dialogs {
public:
    // Holds references into the fixture, because the screen gets a new dialogs object from the
    // factory while the count and the layout have to last for the whole test.
    Counting_Dialogs(int &calls, QPageLayout &layout) : calls_(calls), layout_(layout) {}
    bool Page_Setup(QPrinter &printer) override
    {
        ++calls_;
        // Copied before the cancel, so a test can see what the printer was set to when the dialog
        // opened.
        layout_ = printer.pageLayout();
        return false;
    }
    bool Print(QPrinter &) override { return false; }

private:
    int &calls_;
    QPageLayout &layout_;
};

class Reports_Screen_Test : public Test_Support::Loaded_League {
protected:
    int players() const override { return 150; }
    void SetUp() override
    {
        Loaded_League::SetUp();
        // The whole screen counts as available, with nothing taken off its 1600 by 1000.
        displays.Available = displays.Rects;
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        Load(Make_League(Test_Support::Answers(4)));
        // Values fall as StatIndex rises (999 for 1, 998 for 2) with no ties, so the order by
        // value is fixed.
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE bstats2021 SET Value = 1000 - StatIndex")));
        Main_Form *form = Main_Form::Instance();
        form->resize(940, 590);
        form->show();
        form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(8);
        QApplication::processEvents();
        // Set after the pending events, so that the window's layout does not undo it. The height
        // of 459 is what makes the scales below come out as 419, 40 less, over the page height.
        Viewer().resize(737, 459);
        // Replaces the factory, so that printing opens no real dialog, which would wait for a
        // user.
        Reports_Screen::Make_Print_Dialogs = [this] {
            return std::make_unique<Counting_Dialogs>(dialog_calls, setup_layout);
        };
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        registration.reset();
        // This pointer is shared by the whole program, so it is emptied once the window is gone.
        Reports::Options_Source = nullptr;
        Test_Support::Messages().Clear();
    }
    Layout::BKS_ShortsViewer &Viewer()
    {
        return Main_Form::Instance()->Need<Layout::BKS_ShortsViewer>(QStringLiteral("ctlViewer"));
    }
    ZnScopeBar &Bar() { return Main_Form::Instance()->Need<ZnScopeBar>(QStringLiteral("PrintOptions")); }
    ProgramSettingsClass &Settings() { return *Variables_Module::Program_Settings; }
    // Returns a reference and so has no way to say "none"; a wrong name throws, which fails the
    // test.
    ZnScopeBarGroup &Group(const QString &name)
    {
        for (const auto &g : Bar().Groups)
            if (g->Name == name)
                return *g;
        throw std::runtime_error("no group");
    }
    // Joins the titles of all selected items, so a group with two items on would show as "A,B" and
    // fail the comparison, and a group with none gives an empty text.
    QString Selected(const QString &group)
    {
        QStringList titles;
        for (const auto &item : *Group(group).Items)
            if (item->Selected())
                titles << item->Title;
        return titles.join(QLatin1Char(','));
    }
    // Marks the item first and then tells the screen, with no mouse event in between.
    void Choose(const QString &title, const QString &group)
    {
        Bar().SetItemSelected(title, group, true);
        Reports_Screen::PrintOptions_SelectedItem(title, group);
    }
    QString Paging() { return Group(QStringLiteral("Paging")).Title; }

    Reports_Screens screens;
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
    int dialog_calls = 0;
    QPageLayout setup_layout;
};

TEST_F(Reports_Screen_Test, TheBarOpensOnNoReportAndTheStartSettings)
{
    EXPECT_EQ(Selected("Report"), "None");
    EXPECT_EQ(Selected("PaperSize"), "8.5 x 11");
    EXPECT_EQ(Selected("Orientation"), "Portrait");
    EXPECT_EQ(Selected("FontSize"), "9");
    EXPECT_EQ(Selected("Paging"), "");
    EXPECT_EQ(Paging(), "Page x / y   ");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Bar().Groups[size_t(i)]->State, 1);
    EXPECT_EQ(Bar().Groups[4]->State, 2);
    EXPECT_FALSE(Viewer().GetDocument());
    // An empty preview shows no scroll bars.
    EXPECT_FALSE(Viewer().VerticalScrollbar()->isVisibleTo(&Viewer()));
    EXPECT_FALSE(Viewer().HorizontalScrollbar()->isVisibleTo(&Viewer()));
}

TEST_F(Reports_Screen_Test, TheFirstPageIsFittedToThePreview)
{
    struct Case {
        const char *paper, *orientation;
        double scale;
    };
    // Page heights are in points, 72 to the inch: 11 inches are 792, 14 inches 1008, and a letter
    // page on its side is 8.5 inches or 612 high. The scale fits that height into 419.
    const Case cases[] = {{"8.5 x 11", "Portrait", 419.0 / 792},
                          {"8.5 x 11", "Landscape", 419.0 / 612},
                          {"8.5 x 14", "Portrait", 419.0 / 1008}};
    Choose("Projections", "Report");
    for (const Case &c : cases) {
        Choose(QLatin1String(c.paper), "PaperSize");
        Choose(QLatin1String(c.orientation), "Orientation");
        EXPECT_NEAR(Viewer().Scale, c.scale, 1e-12) << c.paper << " " << c.orientation;
    }
    EXPECT_NEAR(419.0 / 792, 0.529, 5e-4);
}

TEST_F(Reports_Screen_Test, ReportChoicesStoreCodeOrientationAndOptionsPage)
{
    auto &options = Main_Form::Instance()->Need<Layout::PagePanel>(QStringLiteral("ReportOptions"));
    struct Case {
        const char *title;
        int64_t code, orientation;
        int page;
        const char *shown;
    };
    // Rosters comes twice with Projections between, so the orientation has to change in both
    // directions and not merely keep its start value.
    const Case cases[] = {{"Rosters", 3, 1, 0, "Landscape"},
                          {"Projections", 1, 0, 1, "Portrait"},
                          {"Rosters", 3, 1, 0, "Landscape"},
                          {"None", 0, 1, 0, "Landscape"},
                          {"Cheat Sheet", 4, 0, 1, "Portrait"}};
    for (const Case &c : cases) {
        Choose(QLatin1String(c.title), "Report");
        EXPECT_EQ(Settings().PrintReport, c.code) << c.title;
        EXPECT_EQ(Settings().PrintOrientation, c.orientation) << c.title;
        EXPECT_EQ(options.Value(), c.page) << c.title;
        EXPECT_EQ(Selected("Orientation"), c.shown) << c.title;
    }
    Choose("12", "FontSize");
    // The setting holds the place in the list of sizes, not the points: 12 gives 5 and 7 gives 0.
    EXPECT_EQ(Settings().PrintFontSize, 5);
    Choose("7", "FontSize");
    EXPECT_EQ(Settings().PrintFontSize, 0);
}

TEST_F(Reports_Screen_Test, PagingMovesThePreviewAndWritesTheTitle)
{
    Choose("Projections", "Report");
    // 145 of the 150 players are in the pool: three pages at 9 points.
    EXPECT_EQ(Paging(), "Page 1 / 3   ");
    Choose("Prev", "Paging");
    EXPECT_EQ(Paging(), "Page 1 / 3   ");
    Choose("Next", "Paging");
    // CurrentPage counts from 0, so 1 is the second page, while the title counts from 1.
    EXPECT_EQ(Viewer().CurrentPage, 1);
    // The paging items act as buttons: none stays selected after its work is done. Prev on the
    // first page and Next on the last leave the page as it is.
    EXPECT_EQ(Selected("Paging"), "");
    Choose("Last", "Paging");
    EXPECT_EQ(Paging(), "Page 3 / 3   ");
    Choose("Next", "Paging");
    EXPECT_EQ(Paging(), "Page 3 / 3   ");
    // A font change lays the report out again from page 1.
    Choose("7", "FontSize");
    EXPECT_EQ(Paging(), "Page 1 / 3   ");
    Choose("12", "FontSize");
    EXPECT_EQ(Paging(), "Page 1 / 4   ");
    EXPECT_EQ(Reports_Screen::Paging_Title(99, 120), "Page 100 / 120   ");
}

TEST_F(Reports_Screen_Test, NoReportEmptiesThePreviewAndKeepsItsScale)
{
    Choose("Projections", "Report");
    const double scale = Viewer().Scale;
    Choose("None", "Report");
    EXPECT_FALSE(Viewer().GetDocument());
    // Only the document goes. The scale and the old paging title stay, and Next has nothing to
    // move.
    EXPECT_EQ(Viewer().Scale, scale);
    Choose("Next", "Paging");
    EXPECT_EQ(Selected("Paging"), "");
    EXPECT_EQ(Paging(), "Page 1 / 3   ");

    // Codes without a report differ from None: they give a document with no pages at scale 1. The
    // ASSERT keeps the next line from reading through an empty pointer.
    for (int64_t code : {2, 7, -1}) {
        Reports_Screen::Create_Print_Report(code);
        ASSERT_TRUE(Viewer().GetDocument()) << code;
        EXPECT_EQ(Viewer().GetDocument()->PageCount(), 0) << code;
        EXPECT_EQ(Viewer().Scale, 1) << code;
    }
}

TEST_F(Reports_Screen_Test, AnOptionChangeRebuildsTheReport)
{
    // Makes player 1, the first in the list, a keeper before the report is built, so that the
    // keeper option has someone to leave out.
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Rosters SET Player_Index = 1, Keeper = 1, Slot = 7 WHERE Overall = 1")));
    Choose("Projections", "Report");
    // Takes the first group item on the first page as the first player's row; its second child
    // holds the name, which the cast relies on.
    const auto first_name = [this] {
        const auto &page = Viewer().GetDocument()->GetPage(0);
        for (const auto &item : page.Items())
            if (const auto *row = dynamic_cast<const BKS_Shorts::GroupItem *>(item.get()))
                return static_cast<const BKS_Shorts::TextItem &>(*row->Children().at(1)).Text;
        return QString();
    };
    EXPECT_EQ(first_name(), "Player_1");
    Main_Form::Instance()->Need<Layout::RadioButton>(QStringLiteral("optKeeper"), 1).click();
    EXPECT_EQ(first_name(), "Player_2");
    EXPECT_EQ(Paging(), "Page 1 / 3   ");
}

TEST_F(Reports_Screen_Test, PrintWithoutPagesOpensNoDialog)
{
    // Called directly while no report is chosen: with no pages to print it must return before
    // asking for the dialogs. The same action by its button opens one once pages exist.
    Reports_Screen::bbPrint_Action();
    EXPECT_EQ(dialog_calls, 0);
    Choose("Projections", "Report");
    Main_Form::Instance()->Need<Layout::PushButton>(QStringLiteral("bbPrint")).click();
    EXPECT_EQ(dialog_calls, 1);
}

TEST_F(Reports_Screen_Test, ThePageSetupOpensOnThePaperAndOrientationOfTheBar)
{
    Choose("Projections", "Report");
    const struct {
        const char *paper, *orientation;
        QPageSize::PageSizeId id;
        QPageLayout::Orientation turned;
    } cases[] = {{"8.5 x 14", "Landscape", QPageSize::Legal, QPageLayout::Landscape},
                 {"8.5 x 11", "Portrait", QPageSize::Letter, QPageLayout::Portrait}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paper);
        Choose(c.paper, "PaperSize");
        Choose(c.orientation, "Orientation");
        Main_Form::Instance()->Need<Layout::PushButton>(QStringLiteral("bbPrint")).click();
        EXPECT_EQ(setup_layout.pageSize().id(), c.id);
        EXPECT_EQ(setup_layout.orientation(), c.turned);
    }
}

} // namespace
