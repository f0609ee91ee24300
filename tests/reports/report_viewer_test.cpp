/*
 * Checks when the preview's scroll bars appear and how paging is held inside a document. The
 * fixture gives each test a new 737 by 459 viewer and a three-page document of 612 by 792 pages,
 * but the test itself hands the document to the viewer, so the state before that can be checked
 * too.
 */
#include "reports/report_viewer.h"

#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

using namespace BKS_Shorts;

namespace {

class Report_Viewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer.resize(737, 459);
        viewer.SetVerticalScrollbar(new QScrollBar(&viewer));
        viewer.SetHorizontalScrollbar(new QScrollBar(&viewer));
        for (int i = 0; i < 3; ++i)
            document->AppendPage(std::make_shared<Page>(612, 792, New_Style()));
    }
    // isVisibleTo tells whether the bar would show if the viewer did; the viewer is never shown
    // here, so isVisible would be false throughout.
    bool Shown(QScrollBar *bar) { return bar->isVisibleTo(&viewer); }

    Viewer viewer;
    std::shared_ptr<Document> document = std::make_shared<Document>();
};

TEST_F(Report_Viewer, ScrollBarsShowOnlyForAPageLargerThanThePreview)
{
    EXPECT_FALSE(Shown(viewer.VerticalScrollbar()));
    EXPECT_FALSE(Shown(viewer.HorizontalScrollbar()));

    viewer.SetDocument(document);
    viewer.SetScale(419.0 / 792); // fitted: the page and its margins fill the height exactly
    EXPECT_FALSE(Shown(viewer.VerticalScrollbar()));
    EXPECT_FALSE(Shown(viewer.HorizontalScrollbar()));

    viewer.SetScale(1);
    EXPECT_TRUE(Shown(viewer.VerticalScrollbar()));
    EXPECT_FALSE(Shown(viewer.HorizontalScrollbar()));
    const int bar = viewer.VerticalScrollbar()->sizeHint().width();
    EXPECT_EQ(viewer.VerticalScrollbar()->maximum(), 792 + 40 - 459);
    EXPECT_EQ(viewer.VerticalScrollbar()->geometry().left(), 737 - bar);

    viewer.SetScale(2);
    EXPECT_TRUE(Shown(viewer.HorizontalScrollbar()));
    // The vertical bar narrows the view, so its width adds to the range: 1224 + 40 - 737 = 527,
    // plus the bar.
    EXPECT_EQ(viewer.HorizontalScrollbar()->maximum(), 1224 + 40 - (737 - bar));

    viewer.SetDocument(nullptr);
    EXPECT_FALSE(Shown(viewer.VerticalScrollbar()));
}

TEST_F(Report_Viewer, PagingStaysWithinTheDocument)
{
    viewer.SetDocument(document);
    viewer.PreviousPage();
    EXPECT_EQ(viewer.CurrentPage, 0);
    viewer.NextPage();
    viewer.NextPage();
    viewer.NextPage();
    // Three steps from page 0 would reach 3; the last index is 2.
    EXPECT_EQ(viewer.CurrentPage, 2);
    viewer.FirstPage();
    EXPECT_EQ(viewer.CurrentPage, 0);
    viewer.LastPage();
    EXPECT_EQ(viewer.CurrentPage, 2);
    // The same document again changes nothing; a new one opens at its first page.
    viewer.SetDocument(document);
    EXPECT_EQ(viewer.CurrentPage, 2);
    viewer.SetDocument(std::make_shared<Document>(*document));
    EXPECT_EQ(viewer.CurrentPage, 0);
}

} // namespace
