#pragma once

#include "app/colour.h"
#include "app/outcome.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <cstdint>
#include <type_traits>

// Start-up work of the application shell: the data folder tree, the shared
// objects and the settings database. The reference-table builders that the
// opening sequence also runs are declared in data/setup_tables.h.
namespace Setup_Module {

// --- Data folder tree -------------------------------------------------------
// Makes the season's folder tree under Application_Data_Folder() and puts the
// factory files in it that are not there yet. A failure that stops it is
// shown as "Error in Setup_Module.Check_Folder_Structure" (Failed); a factory
// file that cannot be copied is left out silently. The season folder is taken
// for this process first (Data_Folder_Lock::Take); when it cannot be, the
// refusal is shown and nothing below the season folder is read or written
// (Declined): the program must end.
Outcome Check_Folder_Structure();
// The base under which "Norvesk/Zezururoro/<year>" lies: QUELLIX_DATA_DIR when
// set, else the XDG data home.
QString Application_Data_Folder();
QString Database_Folder();
QString Leagues_Folder();
QString Folder_Of(const QString &name); // a folder of the season folder by name
QString Player_Database_Path();
QString Settings_Database_Path();

// Factory file names kept in the resources folder.
extern const QString Player_Database_Name;   // "Dazuzaderi21.rsd"
extern const QString Settings_Database_Name; // "Settings.rsd"
extern const QString Sample_League_Name;     // "Sample.rsd"
// The factory projections workbook packed as the projections server packs its
// archives; the first start puts it in the "Projections" folder.
extern const QString Projections_Archive_Name; // "2021-05-16 Projections.zip"

// Copies a factory file into a folder (through a temporary name) and makes the
// copy writable. Not_Found when the factory file is missing, Failed when the
// copy failed. Shows nothing.
Outcome Copy_Factory_File(const QString &fileName, const QString &targetFolder);

// --- Shared objects ---------------------------------------------------------
// Creates the shared objects; a failure is shown as "Error in
// Setup_Module.Initialize_Application".
void Initialize_Application();
// Today's date as the news editor shows it: month without leading zero, "/",
// two-digit day.
QString News_Date_Text(int month, int day);

// --- Settings database --------------------------------------------------------
enum class Setting_Form { Integer, Flag, Colour, Text, Account };
struct Setting_Key {
    const char *Key;
    Setting_Form Form;
};
// The sixty keys of AllSettings in their documented order.
const std::vector<Setting_Key> &Settings_Keys();

// Opens the settings database and copies its rows into Program_Settings. A
// missing or unreadable file shows the one caution that says so (a damaged
// file is kept aside and the factory settings put in its place) and answers
// Failed when no settings could be read; an unexpected failure shows "Error
// in Setup_Module.Read_Settings_File" (Failed).
Outcome Read_Settings_File();
// Colour from a stored value: "&c" and six hexadecimal digits, else the value's
// general conversion (an integer as 0xRRGGBB, anything else black).
Colour Colour_From_Setting(const QVariant &stored);
QString Colour_To_Setting(Colour colour);

// A value handed to Save_Single_Setting_Value; its kind decides the stored form.
class SettingValue {
public:
    enum class Kind { Integer, Text, Colour, Real, Boolean, Other };

    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    SettingValue(T v) : kind_(Kind::Integer), value_(qint64(v))
    {
    }
    SettingValue(bool v) : kind_(Kind::Boolean), value_(v) {}
    SettingValue(double v) : kind_(Kind::Real), value_(v) {}
    SettingValue(float v) : kind_(Kind::Real), value_(double(v)) {}
    SettingValue(const QString &v) : kind_(Kind::Text), value_(v) {}
    SettingValue(const char *v) : kind_(Kind::Text), value_(QString::fromUtf8(v)) {}
    SettingValue(Colour v) : kind_(Kind::Colour), value_(qint64(v.rgb)) {}
    static SettingValue Other(const QVariant &v) { return SettingValue(Kind::Other, v); }

    Kind kind() const { return kind_; }
    const QVariant &value() const { return value_; }

private:
    SettingValue(Kind k, const QVariant &v) : kind_(k), value_(v) {}
    Kind kind_;
    QVariant value_;
};

// Stores one key's value in its row of AllSettings (a key without a row is not
// added: Not_Found, showing nothing). A refused write, such as into a
// read-only settings file, is shown as "DB Error in
// Setup_Module.Save_Single_Setting_Value" (Failed).
Outcome Save_Single_Setting_Value(const QString &key, const SettingValue &value);
// Stores the splitter positions in one transaction. Shows "DB Error in
// Setup_Module.Save_All_Settings" when it is not kept, or "Error in
// Setup_Module.Save_All_Settings" for an unexpected failure (Failed). Failed,
// showing nothing, when the settings database is not open.
Outcome Save_All_Settings();

// The secret settings (the backup account's PIN, the archive password) go to
// the desktop keyring; without one they fall back to the settings database,
// whose file is then made readable by its owner only. A save that fails
// leaves the file's mode as it was. Shows what Save_Single_Setting_Value shows.
Outcome Save_Secret_Setting(const QString &key, const QString &value);

// Brings the settings into their ranges; a font or row-height step out of
// range is stored again as 4. Shows what Save_Single_Setting_Value shows;
// Failed when a store failed.
Outcome Check_Settings_Range();
// Fills the settings that are not stored in the settings database; a failure is
// shown as "Error in Setup_Module.Initialize_Settings".
void Initialize_Settings();

// --- Display scaling ----------------------------------------------------------
// Shows what Utility_Functions::MyScalingFactor shows.
void Get_Scaling_Factors();

} // namespace Setup_Module
