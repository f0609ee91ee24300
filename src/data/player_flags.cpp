// Player flag pictures (letters A-F with a status marker), name colours
// (letters G-J), the flag filter's marker colours and the roster flag colours.
// The pictures are drawn by the user interface's painter; this table says
// which letters and marker each key stands for.
#include "data/setup_tables.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/reference_pictures.h"
#include "app/program_settings_class.h"

#include <stdexcept>

namespace Setup_Module {

namespace {

// The counter i packs a whole picture: bits 0 to 5 are the letters A to F and the two bits above
// them the status. So i = 69 (64 + 4 + 1) sets A and C with status 1 and gives the key "ACK".
// Letters stand in alphabetical order with the marker last, and a lookup has to build its key the
// same way.
Lookup_Dictionary<QString, QImage> Flag_Pictures()
{
    Flag_Scale(); // a scale that cannot be drawn fails the table once, not 256 pictures
    const QString markers[4] = {QString(), QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("M")};
    std::vector<std::pair<QString, QImage>> list;
    list.reserve(256);
    for (int i = 0; i < 256; ++i) {
        // Sized 7 because the painter reads the letters at 1 to 6; element 0 stays false.
        std::array<bool, 7> flags{};
        QString key;
        for (int k = 1; k <= 6; ++k) {
            flags[size_t(k)] = (i >> (k - 1)) & 1;
            if (flags[size_t(k)])
                key += QChar(char16_t(u'A' + k - 1));
        }
        // 256 pictures in four blocks of 64, so the quotient runs from 0 to 3 and stays inside
        // markers.
        const int status = i / 64;
        key += markers[status];
        list.emplace_back(key, Ports::Get<Reference_Pictures::Painter>().Flag_Pic(flags, status));
    }
    return Lookup_Dictionary<QString, QImage>::Of(list);
}

} // namespace

// Throws instead of falling back to a default, so Flag_Pictures stops before it draws anything and
// Run_Table_Steps reports the failure.
int Flag_Scale()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    const int64_t s = Variables_Module::Program_Settings->ScalingFactorInt;
    if (s < 1 || s > 3)
        throw std::out_of_range("display scale");
    // The range check above makes this narrowing from 64 bits lossless.
    return int(s);
}

std::vector<Table_Step> Flag_Steps()
{
    // The pictures come first and are the step that depends on the display scale. If it throws,
    // the run ends there and the three colour tables below are not assigned either.
    return {
        {QStringLiteral("PlayerFlags_AF"), [] { Global_Module::PlayerFlags_AF = Flag_Pictures(); }},
        {QStringLiteral("DraftMarkerColors"),
         [] {
             Variables_Module::DraftMarkerColors = {Colour(0xFFFFFF), Colour(0xCF2525), Colour(0x448E44),
                                                    Colour(0x3368B6), Colour(0xE96B17), Colour(0x9B4EE2),
                                                    Colour(0xA0C2F4), Colour(0x0000C0), Colour(0xC00000),
                                                    Colour(0x000000), Colour(0x000000)};
         }},
        {QStringLiteral("RosterFlagColors"),
         [] {
             Variables_Module::RosterFlagColors =
                 Lookup_Dictionary<int64_t, Colour>::Of({{0, Colour(0x000000)},
                                                         {1, Colour(0x0018C8)},
                                                         {2, Colour(0xC80000)},
                                                         {3, Colour(0x006B00)}});
         }},
        {QStringLiteral("PlayerFlags_GJ"),
         [] {
             const Colour black(0x000000), blue(0x002AC6), red(0xC50000);
             std::vector<std::pair<QString, Colour>> list;
             const std::pair<const char *, Colour> entries[] = {
                 {"", black},   {"G", blue},  {"H", red},    {"I", black}, {"GI", blue},
                 {"HI", red},   {"J", black}, {"GJ", blue},  {"HJ", red},  {"IJ", black},
                 {"GIJ", blue}, {"HIJ", red}, {"GHIJ", blue}};
             for (const auto &e : entries)
                 list.emplace_back(QString::fromLatin1(e.first), e.second);
             Global_Module::PlayerFlags_GJ = Lookup_Dictionary<QString, Colour>::Of(list);
         }},
    };
}

void Setup_Flags()
{
    Run_Table_Steps(Flag_Steps(), QStringLiteral("Setup_Module.Setup_Flags"));
}

} // namespace Setup_Module
