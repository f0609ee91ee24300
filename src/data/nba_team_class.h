#pragma once

#include <QtCore/QString>

// One NBA team of Global_Module::NBA_Teams (1-15 East, 16-30 West, 31 free agents).
class NBATeamClass {
public:
    QString City;
    QString City_Lower;
    QString City_Short;
    QString Nickname;
};
