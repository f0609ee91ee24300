#pragma once

#include <QtCore/QString>

// Writers of the factory files. Each returns false with a message on stderr.
namespace Factory {

struct Season_Totals;

bool Write_Settings_Database(const QString &path);
// The player database: Players, one statistics table per season, flag names.
bool Write_Player_Database(const Season_Totals &totals, const QString &path);
// A season's totals as a projections workbook in the import's column layout.
bool Write_Projections_Workbook(const Season_Totals &totals, int season, const QString &path);
// The projections workbook in a projections archive, as the projections server
// delivers it, protected by the installation's archive password.
bool Write_Projections_Archive(const QString &workbookPath, const QString &installationConf,
                               const QString &archivePath);
// The sample league: a 12-team auction league with the defaults of a new league
// but for its team names and a bid menu that reaches a team's budget.
bool Write_Sample_League(const QString &path);

} // namespace Factory
