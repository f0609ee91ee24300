/*
 * Small lookups and path helpers for writing exports. Each team, status or contract number is
 * checked against its table before it is used. League and City_Short throw when there is nothing
 * to return, while the other lookups give empty text.
 */
#include "io/export_support.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace Export_Support {

// The reference points into the global League_Info and must not be kept beyond the life of that
// object.
const LeagueClass &League()
{
    if (!Global_Module::League_Info)
        throw std::logic_error("no league");
    return *Global_Module::League_Info;
}

QString City_Short(int64_t team)
{
    const auto &teams = Global_Module::NBA_Teams;
    if (team < 0 || size_t(team) >= teams.size() || !teams[size_t(team)])
        throw std::out_of_range("NBA team index");
    return teams[size_t(team)]->City_Short;
}

QString Team_Short(int64_t team)
{
    const auto &names = League().Team_Short;
    // Numbering starts at 1, so slot 0 is never read.
    return team >= 1 && size_t(team) < names.size() ? names[size_t(team)] : QString();
}

QString Status_Text(int64_t status)
{
    const auto &texts = Global_Module::Status;
    return status >= 0 && size_t(status) < texts.size() ? texts[size_t(status)] : QString();
}

QString Contract_Label(int64_t contract)
{
    const auto &labels = League().Contracts;
    return contract >= 0 && size_t(contract) < labels.size() ? labels[size_t(contract)] : QString();
}

void Yield()
{
    // Pending events are handled inside this call, so user actions can run in the middle of the
    // caller's loop and change shared state.
    QCoreApplication::processEvents();
}

QString Inside(const QString &folder, const QString &file)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString joined = QDir::cleanPath(base + QLatin1Char('/') + file);
    // The file must sit directly in the folder. With folder "/a/b", "../c" cleans to "/a/c", whose
    // parent is "/a", and is refused; "sub/c" is refused too. The comparison is textual and
    // doesn't resolve symbolic links.
    if (QFileInfo(joined).absolutePath() != base)
        return QString();
    return joined;
}

double Single_Figure(double stored)
{
    const float single = float(stored);
    // The double 0.1 is not exactly a float's value, so it is returned unchanged, as are
    // infinities and NaN.
    if (!std::isfinite(stored) || double(single) != stored)
        return stored;
    // The shortest text that reads back as the same float, read as a double.
    std::array<char, 32> text{};
    // Must be given the float: its shortest text is "0.1", while the same value passed as a double
    // would print as 0.10000000149011612.
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), single);
    double figure = stored;
    if (written.ec != std::errc() || std::from_chars(text.data(), written.ptr, figure).ec != std::errc())
        return stored;
    return figure;
}

QString Desktop_Folder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // mkpath also succeeds when the folder already exists.
    if (desktop.isEmpty() || !QDir().mkpath(desktop))
        return QDir::homePath();
    return desktop;
}

QString Start_Folder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

void Report_Written(const QString &path)
{
    Messages::Show(QStringLiteral("File written:\n") + QDir::toNativeSeparators(path));
}

} // namespace Export_Support
