/*
 * Checks two player-flag tables and the marker and roster colours by asking them for known keys
 * and comparing the stored values. The first two tests only read what start-up built. The last one
 * empties both flag tables and runs their setup again under an unusable display scale.
 */
#include "reference_tables_fixture.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "support/fixed_sources.h"
#include "data/setup_tables.h"
#include "app/program_settings_class.h"

namespace {

using Global_Module::PlayerFlags_AF;
using Global_Module::PlayerFlags_GJ;

TEST_F(ReferenceTablesTest, FlagPictureKeysAreOrderedLettersWithOneMarker)
{
    // An accepted key is an ascending run of distinct letters A to F, gaps allowed, followed by at
    // most one of K, L or M. Six optional letters and four endings give 64 * 4 = 256 keys.
    for (const char *key : {"", "K", "L", "M", "ACF", "ACFK", "ABCDEF", "ABCDEFM", "BDL"})
        EXPECT_TRUE(PlayerFlags_AF.Has_Key(QString::fromLatin1(key))) << key;
    for (const char *key : {"CA", "KL", "AKL", "G", "AA", "KA"})
        EXPECT_FALSE(PlayerFlags_AF.Has_Key(QString::fromLatin1(key))) << key;
}

TEST_F(ReferenceTablesTest, NameAndMarkerColours)
{
    EXPECT_EQ(PlayerFlags_GJ.Count(), 13);
    const struct {
        const char *key;
        uint32_t colour;
    } names[] = {{"", 0x000000},   {"G", 0x002AC6},   {"H", 0xC50000},
                 {"IJ", 0x000000}, {"HIJ", 0xC50000}, {"GHIJ", 0x002AC6}};
    // G decides the colour when present, then H; IJ adds nothing, so HIJ matches H and GHIJ
    // matches G.
    for (const auto &n : names)
        EXPECT_EQ(PlayerFlags_GJ.At(QString::fromLatin1(n.key)).rgb, n.colour) << n.key;
    EXPECT_FALSE(PlayerFlags_GJ.Has_Key(QStringLiteral("GH")));
    EXPECT_FALSE(PlayerFlags_GJ.Has_Key(QStringLiteral("GHI")));

    const uint32_t markers[11] = {0xFFFFFF, 0xCF2525, 0x448E44, 0x3368B6, 0xE96B17, 0x9B4EE2,
                                  0xA0C2F4, 0x0000C0, 0xC00000, 0x000000, 0x000000};
    for (size_t n = 0; n < 11; ++n)
        EXPECT_EQ(Variables_Module::DraftMarkerColors[n].rgb, markers[n]) << n;

    const uint32_t roster[4] = {0x000000, 0x0018C8, 0xC80000, 0x006B00};
    EXPECT_EQ(Variables_Module::RosterFlagColors.Count(), 4);
    for (int64_t f = 0; f < 4; ++f)
        EXPECT_EQ(Variables_Module::RosterFlagColors.At(f).rgb, roster[f]) << f;
}

TEST_F(ReferenceTablesTest, AScaleThatCannotBeDrawnFailsTheFlagTableOnce)
{
    // A display scale that cannot be drawn fails the table as a whole, not 256 times.
    PlayerFlags_AF = {};
    // Start-up has already filled both tables, so they must be emptied first or Exists would be
    // true whatever the failed run did.
    PlayerFlags_GJ = {};
    Variables_Module::Program_Settings->ScalingFactorInt = 0;
    Setup_Module::Setup_Flags();
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Setup_Flags")});
    EXPECT_FALSE(PlayerFlags_AF.Exists());
    EXPECT_FALSE(PlayerFlags_GJ.Exists());
}

} // namespace
