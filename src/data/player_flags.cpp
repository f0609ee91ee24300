// Player flag pictures (letters A-F with a status marker), name colours
// (letters G-J), the flag filter's marker colours and the roster flag colours.
#include "data/setup_tables.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/reference_pictures.h"
#include "app/program_settings_class.h"

#include <QtGui/QPainter>
#include <stdexcept>

namespace Setup_Module {

namespace {

// Block colours of the letters A to F (index 1 to 6).
constexpr QRgb Letter_Colours[7] = {0, 0xC00000, 0x3E7A34, 0x003CD0, 0xFF7800, 0x9B4EE2, 0x5E9DE4};

// The integer display scale; the flag pictures are drawn at it.
int Flag_Scale()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    const int64_t s = Variables_Module::Program_Settings->ScalingFactorInt;
    if (s < 1 || s > 3)
        throw std::out_of_range("display scale");
    return int(s);
}

Lookup_Dictionary<QString, QImage> Flag_Pictures()
{
    Flag_Scale(); // a scale that cannot be drawn fails the table once, not 256 pictures
    const QString markers[4] = {QString(), QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("M")};
    std::vector<std::pair<QString, QImage>> list;
    list.reserve(256);
    for (int i = 0; i < 256; ++i) {
        std::array<bool, 7> flags{};
        QString key;
        for (int k = 1; k <= 6; ++k) {
            flags[size_t(k)] = (i >> (k - 1)) & 1;
            if (flags[size_t(k)])
                key += QChar(char16_t(u'A' + k - 1));
        }
        const int status = i / 64;
        key += markers[status];
        list.emplace_back(key, Build_Flag_Pic(flags, status));
    }
    return Lookup_Dictionary<QString, QImage>::Of(list);
}

} // namespace

QImage Build_Flag_Pic(const std::array<bool, 7> &flags, int64_t status)
{
    try {
        if (status < 0 || status > 3)
            throw std::out_of_range("flag status");
        const int s = Flag_Scale();
        QImage picture(70 * s, 11 * s, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        int x = status > 0 ? picture.width() - 10 * s : picture.width() - 9 * s;
        if (status > 0) {
            const QImage icon =
                Reference_Pictures::Status_Icon(Reference_Pictures::Icon_Names()[status - 1], s);
            if (icon.isNull())
                throw std::runtime_error("status icon");
            // The icon's top-left 10 x 10 points, whatever its pixel density.
            const qreal side = Reference_Pictures::Icon_Side * icon.devicePixelRatio();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(x, s, 10 * s, 10 * s), icon, QRectF(0, 0, side, side));
            x -= 10 * s;
        }
        for (int k = 6; k >= 1; --k) {
            if (!flags[size_t(k)])
                continue;
            painter.fillRect(QRect(x, s, 9 * s, 10 * s), QColor(Letter_Colours[k]));
            x -= 10 * s;
        }
        return picture;
    } catch (...) {
        Messages::Error(QStringLiteral("Setup_Module.Build_Flag_Pic"));
        return QImage();
    }
}

std::vector<Table_Step> Flag_Steps()
{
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
