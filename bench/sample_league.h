// The sample league opened the way the program opens it, from fresh copies of
// the factory player database and league in a private data folder: shared by
// the benchmarks that time the engine on real data.
#pragma once

#include "counting_messages.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_load.h"
#include "data/shipped_statistics.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cstdio>

namespace Bench {

class Sample_League {
public:
    Sample_League() : previous_(qgetenv("QUELLIX_DATA_DIR"))
    {
        qputenv("QUELLIX_DATA_DIR", dir_.path().toUtf8());
        App::Run_Opening_Sequence(App::Startup_Steps());
    }
    ~Sample_League()
    {
        Variables_Module::BasketballDB.reset();
        Global_Module::SettingsDB.reset();
        Global_Module::Norvesk_Home_Folder.clear();
        qputenv("QUELLIX_DATA_DIR", previous_);
    }
    Sample_League(const Sample_League &) = delete;
    Sample_League &operator=(const Sample_League &) = delete;

    // Empty when the league is open, else what went wrong.
    QString Open()
    {
        const QString player_file = Setup_Module::Player_Database_Path();
        const QString league_file =
            QDir(Setup_Module::Leagues_Folder()).filePath(Setup_Module::Sample_League_Name);
        if (!QFileInfo::exists(player_file) || !QFileInfo::exists(league_file))
            return QStringLiteral("the factory files are missing from the resources folder");
        if (!Succeeded(Setup_Module::Open_League(QFileInfo(league_file).completeBaseName())))
            return QStringLiteral("the sample league did not open");
        return QString();
    }

private:
    Plain_Display display_;
    Ports::Registration<System_Sources::Screens> displayInstalled_{display_};
    QTemporaryDir dir_;
    QByteArray previous_;
};

} // namespace Bench
