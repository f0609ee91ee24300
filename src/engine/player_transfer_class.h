/*
 * A plain record without behaviour: each number starts at zero and each text empty, so assigning a
 * fresh object clears whatever the previous player left behind.
 */
#pragma once

#include <QtCore/QString>
#include <cstdint>

// One player's draft record passed between screens (Global_Module::Player_Info).
class PlayerTransferClass {
public:
    int64_t Index = 0;
    QString Name;
    QString Position;
    int64_t Slot = 0;
    int64_t Keeper = 0;
    int64_t Contract = 0;
    float Salary = 0.0f;
    float ActualValue = 0.0f;
    float Inflation = 0.0f;
    int64_t Overall = 0;
    int64_t Original = 0;
    int64_t Round = 0;
    int64_t Pick = 0;
    int64_t Roto_Team = 0;
    int64_t Flag = 0;
    int64_t Skip = 0;
};
