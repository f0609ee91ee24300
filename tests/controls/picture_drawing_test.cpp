/*
 * Checks the player flag pictures pixel by pixel at two display scales, and the drawing of team
 * logos and status icons whose files are missing. The parameterised fixture fixes the screen
 * scale, runs the start-up steps and then reads finished pictures by key from the shared
 * PlayerFlags_AF table. The other tests call the drawing functions directly, two of them with the
 * resource folder pointed at an empty temporary one. Errors are observed through the shared
 * message list.
 */
#include "data/reference_tables_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/picture_drawing.h"
#include "data/reference_pictures.h"
#include "data/setup_tables.h"
#include "support/fixed_sources.h"

#include <QtCore/QTemporaryDir>

namespace {

using Global_Module::PlayerFlags_AF;

constexpr QRgb None = 0; // fully transparent
constexpr QRgb A = 0xC00000, C = 0x003CD0, F = 0x5E9DE4, Medical = 0xD01010;

// The flag pictures at one display scale, built the way start-up builds them.
class FlagPictureTest : public ReferenceTablesTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ReferenceTablesTest::SetUp();
        // The scale has to be in place before the factors are taken, and the factors before the
        // flags are drawn, because the pictures come out in pixels of that scale: 70 points are
        // 140 pixels at scale 2.
        screens.Scale = double(GetParam());
        Setup_Module::Get_Scaling_Factors();
        Setup_Module::Setup_Flags();
    }
    int s() const { return GetParam(); }
    Test_Support::Fixed_Screens screens;

    // The colour of a point (x, y in points) of a picture, checked at the first
    // and the last pixel of that point; None when transparent.
    static QRgb At(const QImage &picture, int x, int y, int scale)
    {
        // At scale 2 point 5 covers pixels 10 and 11 in each direction, so a picture drawn off the
        // point grid would show two colours here.
        const QRgb first = picture.pixel(x * scale, y * scale);
        const QRgb last = picture.pixel(x * scale + scale - 1, y * scale + scale - 1);
        EXPECT_EQ(first, last) << "point " << x << "," << y << " is not one colour";
        return qAlpha(first) == 0 ? None : (first & 0xFFFFFF);
    }
};

TEST_P(FlagPictureTest, PictureSizeMatchesTheFlagSourceRectangle)
{
    // Six letters on or off and four statuses give 64 x 4 = 256 pictures.
    ASSERT_EQ(PlayerFlags_AF.Count(), 256);
    const QImage &picture = PlayerFlags_AF.At(QStringLiteral("ACK"));
    EXPECT_EQ(picture.width(), 70 * s());
    EXPECT_EQ(picture.height(), 11 * s());
    EXPECT_EQ(picture.width(), Variables_Module::gFlagWidth);
    EXPECT_EQ(picture.height(), Variables_Module::gFlagHeight);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_P(FlagPictureTest, BlocksSitRightAlignedBesideTheStatusIcon)
{
    struct Probe {
        const char *key;
        int x, y; // in points
        QRgb expected;
    };
    // A block is 9 points wide with a gap of 1, and row 0 stays clear. With a marker the last
    // block covers 50-58 and leaves 60-69 to the icon; without one it moves 11 points right to
    // 61-69. So A starts at 50 - 10 = 40 in ACK and at 61 - 10 = 51 in AF.
    const Probe probes[] = {
        {"", 0, 0, None},      {"", 35, 5, None},     {"", 69, 10, None},      {"F", 61, 1, F},
        {"F", 69, 10, F},      {"F", 60, 5, None},    {"F", 65, 0, None},      {"FK", 50, 1, F},
        {"FK", 58, 10, F},     {"FK", 59, 5, None},   {"FK", 60, 1, None},     {"FK", 65, 5, Medical},
        {"ACK", 40, 5, A},     {"ACK", 48, 5, A},     {"ACK", 49, 5, None},    {"ACK", 50, 5, C},
        {"ACK", 58, 5, C},     {"ACK", 39, 5, None},  {"K", 65, 5, Medical},   {"K", 59, 5, None},
        {"K", 65, 0, None},    {"ABCDEFM", 0, 1, A},  {"ABCDEFM", 8, 10, A},   {"ABCDEFM", 9, 5, None},
        {"ABCDEFM", 50, 5, F}, {"ABCDEFM", 58, 5, F}, {"ABCDEFM", 0, 0, None}, {"AF", 51, 5, A},
        {"AF", 60, 5, None},   {"AF", 61, 5, F},      {"AF", 50, 5, None},
    };
    for (const Probe &p : probes) {
        const QImage &picture = PlayerFlags_AF.At(QString::fromLatin1(p.key));
        EXPECT_EQ(At(picture, p.x, p.y, s()), p.expected)
            << '"' << p.key << "\" at " << p.x << "," << p.y << " scale " << s();
    }
}

TEST_P(FlagPictureTest, EveryMarkerHasItsOwnIcon)
{
    // The three icons differ from one another and all stay in the icon square.
    const QImage k = PlayerFlags_AF.At(QStringLiteral("K"));
    const QImage l = PlayerFlags_AF.At(QStringLiteral("L"));
    const QImage m = PlayerFlags_AF.At(QStringLiteral("M"));
    EXPECT_NE(k, l);
    EXPECT_NE(l, m);
    EXPECT_NE(k, m);
    for (const QImage *pic : {&k, &l, &m}) {
        int inside = 0;
        for (int y = 0; y < pic->height(); ++y)
            for (int x = 0; x < pic->width(); ++x)
                if (qAlpha(pic->pixel(x, y)) != 0) {
                    EXPECT_GE(x, 60 * s());
                    EXPECT_GE(y, s());
                    ++inside;
                }
        // More than 10 pixels at scale 1 and 40 at scale 2; a blank picture would pass the
        // position checks above.
        EXPECT_GT(inside, 10 * s() * s());
    }
}

INSTANTIATE_TEST_SUITE_P(Scale, FlagPictureTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int> &scale) {
                             // Gives the test names x1 and x2, which works for scales of one
                             // digit.
                             return std::string("x") + char('0' + scale.param);
                         });

TEST_F(ReferenceTablesTest, AFlagStatusWithoutAnIconIsReportedOnce)
{
    // A status outside 0-3 has no icon: no picture, one message.
    std::array<bool, 7> flags{};
    flags[1] = true;
    EXPECT_TRUE(Picture_Drawing::Build_Flag_Pic(flags, 4).isNull());
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Build_Flag_Pic")});
}

TEST_F(ReferenceTablesTest, MissingPictureFilesAreDrawnInstead)
{
    QTemporaryDir empty;
    const QByteArray previous = qgetenv("QUELLIX_RESOURCES_DIR");
    qputenv("QUELLIX_RESOURCES_DIR", empty.path().toUtf8());
    const QImage logo = Reference_Pictures::Team_Logo(24, 2);
    const QImage icon = Reference_Pictures::Status_Icon(QStringLiteral("farmSet"), 1);
    // Put back before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would inherit the empty folder.
    qputenv("QUELLIX_RESOURCES_DIR", previous);

    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(2 * Reference_Pictures::Logo_Side, 2 * Reference_Pictures::Logo_Side));
    EXPECT_EQ(logo, Picture_Drawing::Draw_Team_Logo(24, 2));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(10, 10));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(ReferenceTablesTest, APictureNobodyDrewIsAskedForAgain)
{
    // Without a painter a missing file gives no picture; the painter installed
    // afterwards is asked, not the empty answer kept from before.
    QTemporaryDir empty;
    const QByteArray previous = qgetenv("QUELLIX_RESOURCES_DIR");
    qputenv("QUELLIX_RESOURCES_DIR", empty.path().toUtf8());
    QImage before;
    {
        // The registration ends with this block, so the second request for the same logo and scale
        // meets the drawing painter again.
        Reference_Pictures::Painter nothing;
        const Ports::Registration<Reference_Pictures::Painter> installed(nothing);
        before = Reference_Pictures::Team_Logo(7, 1);
    }
    const QImage after = Reference_Pictures::Team_Logo(7, 1);
    qputenv("QUELLIX_RESOURCES_DIR", previous);

    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(after, Picture_Drawing::Draw_Team_Logo(7, 1));
    EXPECT_FALSE(after.isNull());
}

} // namespace
