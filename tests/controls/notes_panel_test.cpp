// The notes panel: its children's places, the bands behind the texts, the
// frame, and scrolling that reaches the end of any text.
#include "controls/notespanel/cc_notes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

QImage canvas(ccNotes &notes)
{
    return notes.cnvNotes()->grab().toImage();
}

class NotesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes.resize(272, 91);
        notes.show(); // the children follow the panel's size once it is shown
    }
    // Height of block 1 as the panel measures it.
    int64_t userHeight()
    {
        return notes.WrappedHeight(QString(11, ' ') + notes.NoteUser, canvasWidth() - 10);
    }
    int canvasWidth() { return notes.cnvNotes()->width(); }
    ccNotes notes;
};

TEST_F(NotesTest, ChildrenKeepToTheirEdges)
{
    ccNotes designed;
    EXPECT_EQ(designed.cnvNotes()->geometry(), QRect(0, 0, 135, 86));
    EXPECT_EQ(designed.NotesScrollBar()->geometry(), QRect(134, 0, 16, 86));
    EXPECT_EQ(notes.cnvNotes()->geometry(), QRect(0, 0, 257, 91));
    EXPECT_EQ(notes.NotesScrollBar()->geometry(), QRect(256, 0, 16, 91));
    EXPECT_EQ(notes.FontSize, 12);
    EXPECT_EQ(notes.CanPosY, 0);
}

TEST_F(NotesTest, BandsByTheTextsPresent)
{
    // Bands are probed near the right end of their first row, clear of any text.
    struct Case {
        const char *name;
        bool user, news, expert;
        QRgb band1, band2;
    };
    const Case cases[] = {
        {"user only", true, false, false, 0xFFFFFF, 0},
        {"user and news", true, true, false, 0xECECED, 0xD2D2D2},
        {"all three", true, true, true, 0xECECED, 0xD2D2D2},
        {"user and expert", true, false, true, 0xD8D8D8, 0},
        {"news only", false, true, false, 0, 0xD8D8D8},
        {"news and expert", false, true, true, 0, 0xD8D8D8},
        {"expert only", false, false, true, 0, 0},
        {"none", false, false, false, 0, 0},
    };
    for (const Case &c : cases) {
        notes.NoteUser = c.user ? "Rebounds well." : "";
        notes.NoteNews = c.news ? "Sprained ankle." : "";
        notes.NoteExpert = c.expert ? "Sleeper pick." : "";
        const QImage image = canvas(notes);
        const int probe = canvasWidth() - 5;
        const int64_t h1 = c.user ? userHeight() : 0;
        if (c.user) {
            EXPECT_EQ(at(image, probe, 1), c.band1) << c.name;
            EXPECT_EQ(at(image, probe, int(h1 + 3)), c.band1) << c.name;
        }
        if (c.news) {
            const int top = c.user ? int(h1 + 4) : 0;
            const int64_t h2 = notes.WrappedHeight(QString(12, ' ') + notes.NoteNews, canvasWidth() - 10);
            EXPECT_EQ(at(image, probe, top + 1), c.band2) << c.name;
            EXPECT_EQ(at(image, probe, int(top + h2 + 4)), c.band2)
                << c.name; // one row more than the advance
            EXPECT_EQ(at(image, probe, int(top + h2 + 5)), 0xFFFFFFu) << c.name;
        }
        if (!c.user && !c.news) {
            EXPECT_EQ(at(image, probe, 5), 0xFFFFFFu) << c.name;
        }
        // The frame: left, top and bottom lines, the right one left of the covered column.
        EXPECT_EQ(at(image, 0, 40), 0x656565u) << c.name;
        EXPECT_EQ(at(image, 100, 0), 0x656565u) << c.name;
        EXPECT_EQ(at(image, 100, 90), 0x656565u) << c.name;
        EXPECT_EQ(at(image, canvasWidth() - 2, 40), 0x656565u) << c.name;
    }
}

TEST_F(NotesTest, LabelsStandOnTheFirstBaseline)
{
    notes.NoteExpert = "Sleeper pick.";
    const QImage image = canvas(notes);
    // "TOVEL" in its blue, in the rows just above baseline 14 and not below the descent.
    int blue = 0;
    for (int y = 0; y < 91; ++y) {
        for (int x = 1; x < 60; ++x) {
            const QRgb p = at(image, x, y);
            if (qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60) {
                ++blue;
                EXPECT_LE(y, 14) << "label below its baseline";
                EXPECT_GE(y, 2) << "label above its line";
            }
        }
    }
    EXPECT_GT(blue, 10);
}

TEST_F(NotesTest, ScrollingReachesTheEndOfALongText)
{
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("Line %1 of a long news story about the player. ").arg(i);
    notes.NoteNews = longText;
    canvas(notes);
    const int64_t content = notes.ContentHeight();
    EXPECT_GT(content, 91 + 100); // longer than the old fixed range could show
    EXPECT_EQ(notes.NotesScrollBar()->maximum(), content - 91);

    notes.NotesScrollBar()->setValue(notes.NotesScrollBar()->maximum());
    EXPECT_EQ(notes.CanPosY, -(content - 91));
    // The end of the text is on the canvas: ink in its lowest text rows.
    const QImage image = canvas(notes);
    int ink = 0;
    for (int y = 60; y < 88; ++y)
        for (int x = 4; x < 250; ++x)
            ink += qGray(image.pixel(x, y)) < 0x80;
    EXPECT_GT(ink, 0);

    notes.NotesScrollBar()->setValue(0);
    EXPECT_EQ(notes.CanPosY, 0);
}

TEST_F(NotesTest, ShortTextsDoNotScroll)
{
    notes.NoteUser = "Short.";
    canvas(notes);
    EXPECT_EQ(notes.NotesScrollBar()->maximum(), 0);
    EXPECT_FALSE(notes.cnvNotes_MouseWheel(5, 5, 0, 3));
    EXPECT_EQ(notes.CanPosY, 0);
}

TEST_F(NotesTest, WheelNotchesMoveTwoPixels)
{
    notes.NoteNews = QString("word ").repeated(400);
    canvas(notes);
    QWheelEvent down(QPointF(20, 20), notes.cnvNotes()->mapToGlobal(QPointF(20, 20)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(notes.cnvNotes(), &down);
    EXPECT_EQ(notes.NotesScrollBar()->value(), 2);
    EXPECT_EQ(notes.CanPosY, -2);
    EXPECT_FALSE(down.isAccepted()); // the wheel goes on to the owner

    notes.cnvNotes_MouseWheel(0, 0, 0, -10); // never past the resting position
    EXPECT_EQ(notes.CanPosY, 0);
}

TEST_F(NotesTest, ScrolledBandsMoveAndTheFrameStays)
{
    notes.NoteUser = QString("word ").repeated(200);
    notes.NoteNews = QString("news ").repeated(200);
    canvas(notes);
    const int64_t h1 = userHeight();
    notes.NotesScrollBar()->setValue(int(h1));
    const QImage image = canvas(notes);
    const int probe = canvasWidth() - 5;
    EXPECT_EQ(at(image, probe, 5), 0xD2D2D2u); // the news band is now at the top
    EXPECT_EQ(at(image, 100, 0), 0x656565u);
}

TEST_F(NotesTest, LineBreaksAreMeasuredAsDrawn)
{
    // Each break adds one line's spacing, whatever the font's leading.
    const int64_t one = notes.WrappedHeight("a", 200);
    const int64_t two = notes.WrappedHeight("a\nb", 200);
    const int64_t three = notes.WrappedHeight("a\nb\nc", 200);
    EXPECT_GT(two, one);
    EXPECT_EQ(three - two, two - one);
    notes.NoteUser = "a\nb\nc";
    const int64_t newlines = notes.ContentHeight();
    notes.NoteUser = "a\rb\rc"; // lone carriage returns break lines too
    EXPECT_EQ(notes.ContentHeight(), newlines);
    const int band = int(three + 3);
    EXPECT_EQ(at(canvas(notes), canvasWidth() - 5, band), 0xFFFFFFu); // user only: a white band
}

TEST(NotesPanel, OpensOnce)
{
    ccNotes notes;
    int opened = 0;
    QObject::connect(&notes, &ccNotes::Open, &notes, [&] { ++opened; });
    notes.show();
    notes.hide();
    notes.show();
    EXPECT_EQ(opened, 1);
}

} // namespace
