/*
 * Brings the program up through a list of named steps and then decides whether it may go on. Open
 * runs the list from Opening_Steps through Run_Opening_Sequence, where an exception ends the run,
 * and afterwards asks only whether Data_Folder_Lock holds a folder. The steps pass their results
 * on through global state rather than to each other, so their order matters. The zoom and window
 * geometry functions work from their arguments alone.
 */
#include "app/app.h"

#include "app/data_folder_lock.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "data/setup_tables.h"
#include "io/backup_module.h"
#include "io/league_conversion.h"

namespace App {

const QString Version = QStringLiteral("21.1.0");

namespace {

// Thrown by a step after which the program cannot go on; the step has said why.
struct Start_Refused {};

} // namespace

std::vector<Opening_Step> Startup_Steps()
{
    using namespace Setup_Module;
    return {
        {QStringLiteral("Current_Year"), [] { Global_Module::Current_Year = 2021; }},
        {QStringLiteral("Check_Folder_Structure"),
         [] {
             // Throwing is the way a step ends the sequence: returning normally would let the next
             // steps run without the folder.
             if (Check_Folder_Structure() == Outcome::Declined)
                 throw Start_Refused{};
         }},
        {QStringLiteral("Remove_Conversion_Leftovers"), Utility_Functions::Remove_Conversion_Leftovers},
        {QStringLiteral("Initialize_Application"), Initialize_Application},
        {QStringLiteral("Setup_NBA_Teams"), Setup_NBA_Teams},
        {QStringLiteral("Read_Settings_File"), Read_Settings_File},
        {QStringLiteral("Check_Settings_Range"), Check_Settings_Range},
        {QStringLiteral("Initialize_Settings"), Initialize_Settings},
        {QStringLiteral("Setup_Arrays"), Setup_Arrays},
        {QStringLiteral("Setup_Dictionaries"), Setup_Dictionaries},
        {QStringLiteral("Get_Scaling_Factors"), Get_Scaling_Factors},
        {QStringLiteral("Setup_Flags"), Setup_Flags},
        {QStringLiteral("Setup_Player_Grid_Columns"), Setup_Player_Grid_Columns},
        {QStringLiteral("Setup_Categories"), Setup_Categories},
    };
}

std::vector<Opening_Step> Opening_Steps()
{
    std::vector<Opening_Step> steps = Startup_Steps();
    // Last in the list, so no backup is made when an earlier step throws.
    steps.push_back({QStringLiteral("Backup_User_Data"), [] { Backup_Module::Backup_User_Data(0); }});
    return steps;
}

size_t Run_Opening_Sequence(const std::vector<Opening_Step> &steps)
{
    // Counts a step only after it returns: an exception in the third step gives 2.
    size_t done = 0;
    try {
        for (const Opening_Step &step : steps) {
            step.Run();
            ++done;
        }
    } catch (const Start_Refused &) {
    } catch (...) {
        Messages::Show(QStringLiteral("In App.Open()"), QString(), Messages::Icon::Stop);
    }
    return done;
}

bool Open()
{
    // The count is not used, so a sequence cut short still opens the program if the folder is
    // held.
    Run_Opening_Sequence(Opening_Steps());
    // Without its data folder the program has nothing to work on, and a
    // folder another copy holds is not this copy's to touch.
    return !Data_Folder_Lock::Held_Folder().isEmpty();
}

// Limits the factor to 1 to 3 and drops the fraction: 1.75 gives 1, 2.5 gives 2.
int Zoom_Factor(double scalingFactor)
{
    if (scalingFactor < 1.0)
        return 1;
    if (scalingFactor > 3.0)
        return 3;
    return int(scalingFactor);
}

// With a scaling of 2 and an available area of 1920 x 1050 at (0, 30), the result is 1920 x 1020
// at (0, 60).
QRect Move_To_Screen_1_Geometry(double scalingFactor, const QRect &available)
{
    const int factor = Zoom_Factor(scalingFactor);
    return QRect(available.left(), available.top() * factor, available.width(),
                 available.height() - available.top());
}

void UnhandledException()
{
    Messages::Unhandled();
}

} // namespace App
