#include "main_form_fixture.h"

#include "layout/layout_controls.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// The main window as it opens, with the screens behind its pages recording.
class MainFormPages : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        form = &Open();
    }

    // A control's place in the window's content area.
    QRect Place(const char *name, int index = Layout::No_Index) const
    {
        QWidget *w = form->Control(QString::fromLatin1(name), index);
        EXPECT_NE(w, nullptr) << name;
        return w ? QRect(w->mapTo(form->Content(), QPoint()), w->size()) : QRect();
    }

    // Selects the pages that hold a control, outermost first, so that it is on view.
    static void Show_Pages_Of(QWidget *w)
    {
        std::vector<std::pair<Layout::PagePanel *, int>> pages;
        for (QWidget *child = w, *parent = w->parentWidget(); parent;
             child = parent, parent = parent->parentWidget())
            if (auto *panel = qobject_cast<Layout::PagePanel *>(parent))
                for (int p = 0; p < panel->PanelCount(); ++p)
                    if (panel->Page(p) == child)
                        pages.emplace_back(panel, p);
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            it->first->SetValue(it->second);
        QApplication::processEvents();
    }

    Main_Form *form = nullptr;
};

// Every page of the screen panel, and every page of each page panel on it, is
// shown and drawn in turn; nothing fails and no message is raised.
TEST_F(MainFormPages, WalkingEveryPageAndInnerPageRaisesNothing)
{
    Layout::PagePanel *program = form->Program_Panel();
    ASSERT_EQ(program->PanelCount(), 15);
    int drawn = 0;
    auto draw = [&] {
        QApplication::processEvents();
        EXPECT_FALSE(form->grab().isNull());
        ++drawn;
    };
    for (int page = 0; page < program->PanelCount(); ++page) {
        SCOPED_TRACE(page);
        program->SetValue(page);
        draw();
        for (auto *inner : program->Page(page)->findChildren<Layout::PagePanel *>()) {
            for (int p = 0; p < inner->PanelCount(); ++p) {
                inner->SetValue(p);
                draw();
            }
            inner->SetValue(0);
        }
    }
    EXPECT_EQ(drawn, 15 + 7 + 5 + 9 + 5 + 6 + 5 + 5) << "the league, draft, settings, totals, reports, value "
                                                        "and tools panels";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
}

// Growing the window moves and stretches the controls of the later screens as
// their anchors say, each relative to its container, by the time their page is
// on view.
TEST_F(MainFormPages, GrowingTheWindowFollowsTheAnchors)
{
    struct Case {
        const char *Name;
        int Index;
        int Dx, Dy, Dw, Dh; // per point the window grows across and down
    };
    const Case cases[] = {
        {"bbPrint", Layout::No_Index, 1, 0, 0, 0},            // top and right
        {"ctlViewer", Layout::No_Index, 0, 0, 1, 1},          // all four
        {"ReportOptions", Layout::No_Index, 0, 0, 0, 1},      // downwards only
        {"Trade_Grid", 1, 0, 0, 0, 1},                        // left, top and bottom
        {"Trade_Options_Grid", Layout::No_Index, 0, 0, 0, 0}, // left and top
        {"Tools_Toolbar", Layout::No_Index, 0, 0, 0, 1},
        {"Tools_Rect", 0, 0, 0, 0, 1}, // all four, in a panel that grows downwards
        {"Trans_Edit_Grid", Layout::No_Index, 0, 0, 1, 1},
        {"TotalsPagePanel", Layout::No_Index, 0, 0, 0, 1},
        {"cnvBlank", Layout::No_Index, 0, 0, 1, 1},
        {"Analysis_Log_Grid", Layout::No_Index, 0, 0, 0, 1},
        {"cnvDraftAnalysis", Layout::No_Index, 0, 0, 1, 0},
        {"Draft_Cheat_Grid", Layout::No_Index, 0, 0, 0, 1}, // in a panel that grows downwards
        {"Picks_Grid", Layout::No_Index, 0, 0, 0, 1},
        {"BackCanvasSetup", Layout::No_Index, 0, 0, 1, 1},
        {"SetupPagePanel", Layout::No_Index, 0, 0, 0, 0},
    };
    std::vector<QRect> before;
    for (const Case &c : cases) {
        Show_Pages_Of(form->Control(QString::fromLatin1(c.Name), c.Index));
        before.push_back(Place(c.Name, c.Index));
    }
    const QSize designed = form->Content()->size();
    form->resize(form->size() + QSize(200, 120));
    QApplication::processEvents();
    const QSize grown = form->Content()->size() - designed;
    ASSERT_EQ(grown, QSize(200, 120));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.Name);
        Show_Pages_Of(form->Control(QString::fromLatin1(c.Name), c.Index));
        const QRect expected = before[i]
                                   .translated(c.Dx * grown.width(), c.Dy * grown.height())
                                   .adjusted(0, 0, c.Dw * grown.width(), c.Dh * grown.height());
        EXPECT_EQ(Place(c.Name, c.Index), expected);
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
}

} // namespace
