#include "app/setup_module.h"
#include "app/outcome.h"

#include "app/data_folder_lock.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/secret_store.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "engine/value_module.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "engine/new_pick_class.h"
#include "data/nba_team_class.h"
#include "engine/player_transfer_class.h"
#include "app/program_settings_class.h"
#include "io/restore_journal.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace Setup_Module {

const QString Player_Database_Name = QStringLiteral("Dazuzaderi21.rsd");
const QString Settings_Database_Name = QStringLiteral("Settings.rsd");
const QString Sample_League_Name = QStringLiteral("Sample.rsd");
const QString Projections_Archive_Name = QStringLiteral("2021-05-16 Projections.zip");

// ============================================================ data folder tree

QString Application_Data_Folder()
{
    const QString overridden = qEnvironmentVariable("QUELLIX_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        throw std::runtime_error("no application-data folder");
    return base;
}

QString Folder_Of(const QString &name)
{
    return QDir(Global_Module::Norvesk_Home_Folder).filePath(name);
}
QString Database_Folder()
{
    return Folder_Of(QStringLiteral("Database"));
}
QString Leagues_Folder()
{
    return Folder_Of(QStringLiteral("Leagues"));
}
QString Player_Database_Path()
{
    return QDir(Database_Folder()).filePath(Player_Database_Name);
}
QString Settings_Database_Path()
{
    return QDir(Database_Folder()).filePath(Settings_Database_Name);
}

Outcome Copy_Factory_File(const QString &fileName, const QString &targetFolder)
{
    const QString source = QDir(Utility_Functions::Resources_Path()).filePath(fileName);
    const QString target = QDir(targetFolder).filePath(fileName);
    if (!QFileInfo::exists(source))
        return Outcome::Not_Found;
    // Copy under a temporary name so that an interrupted copy never leaves a
    // half-written database under the real name.
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return Outcome::Failed;
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return Outcome::Failed;
    }
    return Outcome::Done;
}

Outcome Check_Folder_Structure()
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Check_Folder_Structure"),
        [&] {
            const QString year = QString::number(Global_Module::Current_Year);
            QDir base(Application_Data_Folder());
            auto ensure = [](const QString &path) {
                if (!QFileInfo::exists(path))
                    QDir().mkpath(path); // one level at a time: the parent exists by now
            };
            const QString maker = base.filePath(QStringLiteral("Norvesk"));
            ensure(maker);
            const QString product = QDir(maker).filePath(QStringLiteral("Zezururoro"));
            ensure(product);
            const QString home = QDir(product).filePath(year);
            ensure(home);
            // Another copy of the program on this folder: nothing in it is
            // read or written, not even the gaps a stopped restore left.
            if (!Succeeded(Data_Folder_Lock::Take(home)))
                return Outcome::Declined;
            const QString database = QDir(home).filePath(QStringLiteral("Database"));
            ensure(database);
            Global_Module::Norvesk_Home_Folder = home;
            // A restore that was stopped is finished or undone before anything
            // fills a gap it left: a factory copy must never take the place of
            // a file the restore had moved aside.
            const Restore_Journal::Recovery_Result recovery = Restore_Journal::Recover(home);
            const bool fill_gaps = recovery.Result != Restore_Journal::Recovery::Failed;
            if (recovery.Result != Restore_Journal::Recovery::None)
                Messages::Show(Restore_Journal::Recovery_Text(recovery));
            for (const QString &name : {Player_Database_Name, Settings_Database_Name}) {
                if ((fill_gaps || name == Settings_Database_Name) &&
                    !QFileInfo::exists(QDir(database).filePath(name)))
                    Copy_Factory_File(name, database);
            }
            const QString leagues = QDir(home).filePath(QStringLiteral("Leagues"));
            ensure(leagues);
            // A user's "SAMPLE.rsd" is the sample league too: no second one beside it.
            if (fill_gaps && !League_File_Exists(League_Name_Of_File(Sample_League_Name)))
                Copy_Factory_File(Sample_League_Name, leagues);
            for (const char *name : {"Projections", "Backup", "Reports", "Archive", "Scratch"})
                ensure(QDir(home).filePath(QString::fromLatin1(name)));
            const QString projections = QDir(home).filePath(QStringLiteral("Projections"));
            if (!QFileInfo::exists(QDir(projections).filePath(Projections_Archive_Name)))
                Copy_Factory_File(Projections_Archive_Name, projections);
            return Outcome::Done;
        },
        Outcome::Failed);
}

// ============================================================ shared objects

QString News_Date_Text(int month, int day)
{
    return QString::number(month) + QLatin1Char('/') + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

void Initialize_Application()
{
    Core_Guard::Run(QStringLiteral("Setup_Module.Initialize_Application"), [&] {
        Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();
        Global_Module::League_Info = std::make_unique<LeagueClass>();
        Variables_Module::New_League = std::make_unique<NewLeagueClass>();
        Global_Module::New_Pick = std::make_unique<NewPickClass>();
        Value_Module::BCAT = std::make_unique<ValueParamClass>();
        for (auto &team : Global_Module::NBA_Teams)
            team = std::make_unique<NBATeamClass>();
        for (auto &info : Global_Module::Player_Info)
            info = std::make_unique<PlayerTransferClass>();
        // The application quits when its last window closes: Qt's default.
        const QDate today = QDate::currentDate();
        Global_Module::gNewsDate = News_Date_Text(today.month(), today.day());
    });
}

// ============================================================ settings database

namespace {

using Settings = ProgramSettingsClass;

struct KeyBinding {
    Setting_Key Key;
    std::function<void(Settings &, const QVariant &)> Apply;
};

int64_t StoredInteger(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return v.toLongLong();
    case QMetaType::Double:
        return int64_t(v.toDouble());
    default: {
        const QByteArray t = v.toString().toUtf8();
        return int64_t(std::strtoll(t.constData(), nullptr, 10));
    }
    }
}

QString StoredText(const QVariant &v)
{
    return (!v.isValid() || v.isNull()) ? QString() : v.toString();
}

QString AccountText(const QVariant &v)
{
    const QString t = StoredText(v).trimmed();
    return t == QLatin1String("0") ? QString() : t;
}

template <typename Field> KeyBinding IntKey(const char *key, Field field)
{
    return {{key, Setting_Form::Integer},
            [field](Settings &s, const QVariant &v) { s.*field = StoredInteger(v); }};
}

template <typename Field> KeyBinding FlagKey(const char *key, Field field)
{
    return {{key, Setting_Form::Flag},
            [field](Settings &s, const QVariant &v) { s.*field = StoredInteger(v) == 1; }};
}

template <typename Field> KeyBinding ColourKey(const char *key, Field field)
{
    return {{key, Setting_Form::Colour},
            [field](Settings &s, const QVariant &v) { s.*field = Colour_From_Setting(v); }};
}

KeyBinding StatusColourKey(const char *key, size_t element)
{
    return {{key, Setting_Form::Colour},
            [element](Settings &s, const QVariant &v) { s.Roster_Status[element] = Colour_From_Setting(v); }};
}

KeyBinding TierColourKey(const char *key, size_t element)
{
    return {{key, Setting_Form::Colour},
            [element](Settings &s, const QVariant &v) { s.Tier_Colors[element] = Colour_From_Setting(v); }};
}

template <typename Field> KeyBinding TextKey(const char *key, Field field)
{
    return {{key, Setting_Form::Text}, [field](Settings &s, const QVariant &v) { s.*field = StoredText(v); }};
}

template <typename Field> KeyBinding AccountKey(const char *key, Field field)
{
    return {{key, Setting_Form::Account},
            [field](Settings &s, const QVariant &v) { s.*field = AccountText(v); }};
}

const std::vector<KeyBinding> &Bindings()
{
    static const std::vector<KeyBinding> bindings = {
        IntKey("AppLeft", &Settings::AppLeft),
        IntKey("AppTop", &Settings::AppTop),
        IntKey("AppWidth", &Settings::AppWidth),
        IntKey("AppHeight", &Settings::AppHeight),
        FlagKey("AppMax", &Settings::AppMax),
        IntKey("EditorSplitter0", &Settings::EditorSplitter0),
        IntKey("EditorSplitter1", &Settings::EditorSplitter1),
        IntKey("EditorSplitter2", &Settings::EditorSplitter2),
        IntKey("EditorSplitter3", &Settings::EditorSplitter3),
        IntKey("DraftSplitter0", &Settings::DraftSplitter0),
        IntKey("DraftSplitter1", &Settings::DraftSplitter1),
        IntKey("DraftSplitter2", &Settings::DraftSplitter2),
        IntKey("DraftSplitter3", &Settings::DraftSplitter3),
        IntKey("DraftSplitter4", &Settings::DraftSplitter4),
        IntKey("RosterSplitter", &Settings::RosterSplitter),
        IntKey("PicksSplitter", &Settings::PicksSplitter),
        IntKey("TradeSplitter", &Settings::TradeSplitter),
        IntKey("TotalSplitter", &Settings::TotalSplitter),
        IntKey("EditorGridFontSize", &Settings::EditorGridFontSize),
        IntKey("EditorRowHeight", &Settings::EditorRowHeight),
        IntKey("DraftGridFontSize", &Settings::DraftGridFontSize),
        IntKey("DraftRowHeight", &Settings::DraftRowHeight),
        IntKey("RosterFontSize", &Settings::RosterFontSize),
        IntKey("RosterRowHeight", &Settings::RosterRowHeight),
        IntKey("PicksFontSize", &Settings::PicksFontSize),
        IntKey("PicksRowHeight", &Settings::PicksRowHeight),
        IntKey("TradeFontSize", &Settings::TradeFontSize),
        IntKey("TradeRowHeight", &Settings::TradeRowHeight),
        IntKey("TotalsFontSize", &Settings::TotalsFontSize),
        IntKey("TotalsRowHeight", &Settings::TotalsRowHeight),
        ColourKey("BackgroundColor", &Settings::Background),
        StatusColourKey("UnfrozenColor", 0),
        StatusColourKey("KeeperColor", 1),
        StatusColourKey("BoughtColor", 2),
        StatusColourKey("ToppersColor", 3),
        StatusColourKey("NoCostColor", 4),
        StatusColourKey("ReserveColor", 5),
        StatusColourKey("ReservePaidColor", 6),
        StatusColourKey("FarmColor", 7),
        StatusColourKey("ArbitrationColor", 8),
        TierColourKey("Tier1Color", 1),
        TierColourKey("Tier2Color", 2),
        TierColourKey("Tier3Color", 3),
        TierColourKey("Tier4Color", 4),
        TierColourKey("Tier5Color", 5),
        TierColourKey("Tier6Color", 6),
        TierColourKey("Tier7Color", 7),
        TierColourKey("Tier8Color", 8),
        ColourKey("RowHighlightColor", &Settings::RowHighlightColor),
        ColourKey("FocusColor", &Settings::FocusColor),
        ColourKey("GraphBarColor", &Settings::Graph_Bar_Color),
        IntKey("DraftView", &Settings::Draft_Grid_View),
        AccountKey("Email", &Settings::Email),
        AccountKey("Pin", &Settings::Pin),
        TextKey("Backup", &Settings::Backup_DIR),
        TextKey("Report", &Settings::Report_DIR),
        IntKey("AB", &Settings::AB),
        IntKey("IP", &Settings::IP),
        IntKey("Status", &Settings::Status),
        IntKey("Pos", &Settings::POS),
    };
    return bindings;
}

const QString Settings_Message =
    QStringLiteral("Problem connecting to Settings DB, please contact Tech Support.");
const QString Settings_Title = QStringLiteral(" Cannot Connect to Settings DB");

// Codes that say the file itself is not a usable settings database.
bool IsDamagedFile(int code, const QString &message)
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ||
           (code == SQLITE_ERROR && message.contains(QLatin1String("no such table"), Qt::CaseInsensitive));
}

// Why the settings file could not be read: SQLite's code and text.
struct Read_Failure {
    int Code = 0;
    QString Message;
};

// Opens the settings file and reads its rows; what went wrong when either failed.
std::optional<Read_Failure> OpenAndQuery(Db::Database &db, const QString &path, Db::RecordSet &rows)
{
    if (db.Open(path, Db::Database::Mode::ReadWrite)) {
        rows = db.Query(QStringLiteral("SELECT * FROM AllSettings"));
        if (!db.Error())
            return std::nullopt;
    }
    return Read_Failure{db.ErrorCode(), db.ErrorMessage()};
}

// Keeps a damaged settings file under another name and puts the factory copy in
// its place. Returns the name the damaged file was kept under, empty on failure.
QString SetAsideDamagedFile(const QString &path)
{
    const QString aside = path + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::rename(path, aside))
        return QString();
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    Copy_Factory_File(Settings_Database_Name, QFileInfo(path).absolutePath());
    return aside;
}

// Takes every right of others away from the file and returns the rights it
// had. The owner's own are kept: a read-only file is never made writable.
QFileDevice::Permissions RestrictToOwner(const QString &path)
{
    // The file's own mode: the "user" rights say what this account may do
    // (everything, for an administrator), and setting them would set the
    // owner's.
    const QFileDevice::Permissions before =
        QFileInfo(path).permissions() &
        ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QFile::setPermissions(
        path, before & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    return before;
}

// The PIN is a secret: the keyring holds it when one answers; otherwise it stays
// in the settings file, which is then readable by its owner only.
void ApplySecretPin(Settings &settings, Db::Database &db, const QString &path)
{
    if (const auto stored = Secret_Store::Read(QStringLiteral("Pin")); stored && !stored->isEmpty()) {
        settings.Pin = *stored;
    } else if (!settings.Pin.isEmpty() &&
               Succeeded(Secret_Store::Write(QStringLiteral("Pin"), settings.Pin))) {
        // Once in the keyring it leaves the file; while it cannot, the file
        // stays its owner's only.
        if (db.Execute(QStringLiteral("UPDATE AllSettings SET Setting = '' WHERE Object = 'Pin'")))
            return;
    }
    if (!settings.Pin.isEmpty())
        RestrictToOwner(path);
}

} // namespace

const std::vector<Setting_Key> &Settings_Keys()
{
    static const std::vector<Setting_Key> keys = [] {
        std::vector<Setting_Key> k;
        for (const KeyBinding &b : Bindings())
            k.push_back(b.Key);
        return k;
    }();
    return keys;
}

Colour Colour_From_Setting(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return Colour();
    if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int)
        return Colour(uint32_t(stored.toLongLong()));
    if (stored.typeId() == QMetaType::Double)
        return Colour(uint32_t(int64_t(stored.toDouble())));
    const QString text = stored.toString().trimmed();
    if (text.startsWith(QLatin1String("&c"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("&h"), Qt::CaseInsensitive)) {
        bool ok = false;
        const uint value = text.mid(2).toUInt(&ok, 16);
        return ok ? Colour(uint32_t(value)) : Colour();
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? Colour(uint32_t(value)) : Colour();
}

QString Colour_To_Setting(Colour colour)
{
    return QStringLiteral("&c") +
           QStringLiteral("%1").arg(colour.rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

Outcome Read_Settings_File()
{
    using Global_Module::SettingsDB;
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Read_Settings_File"),
        [&] {
            SettingsDB = std::make_unique<Db::Database>();
            const QString path = Settings_Database_Path();
            if (!QFileInfo::exists(path)) {
                Messages::Show(Settings_Message, Settings_Title, Messages::Icon::Caution);
                return Outcome::Failed;
            }
            Db::RecordSet rows;
            if (const std::optional<Read_Failure> failure = OpenAndQuery(*SettingsDB, path, rows)) {
                SettingsDB->Close();
                QString text = Settings_Message;
                if (IsDamagedFile(failure->Code, failure->Message)) {
                    const QString aside = SetAsideDamagedFile(path);
                    if (!aside.isEmpty()) {
                        text += QStringLiteral("\n\nThe settings file could not be read. It was kept as \"") +
                                QFileInfo(aside).fileName() + QStringLiteral("\"");
                        if (QFileInfo::exists(path) && !OpenAndQuery(*SettingsDB, path, rows))
                            text += QStringLiteral(" and the factory settings were put in its place.");
                        else {
                            SettingsDB->Close();
                            text += QLatin1Char('.');
                        }
                    }
                }
                if (!SettingsDB->IsOpen()) {
                    Messages::Show(text, Settings_Title, Messages::Icon::Caution);
                    return Outcome::Failed;
                }
                Messages::Show(text, Settings_Title, Messages::Icon::Caution);
            }
            if (!rows.HasColumn(QStringLiteral("Object")) || !rows.HasColumn(QStringLiteral("Setting")))
                throw std::runtime_error("AllSettings lacks its columns");
            Settings &settings = *Variables_Module::Program_Settings;
            const std::vector<KeyBinding> &bindings = Bindings();
            for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
                const QString key = rows.Text(QStringLiteral("Object"));
                for (const KeyBinding &b : bindings) {
                    if (key.compare(QLatin1String(b.Key.Key), Qt::CaseInsensitive) == 0) {
                        b.Apply(settings, rows.Value(QStringLiteral("Setting")));
                        break;
                    }
                }
            }
            ApplySecretPin(settings, *SettingsDB, path);
            return Outcome::Done;
        },
        Outcome::Failed);
}

namespace {

// Save_Single_Setting_Value's work: Done when the value was stored, or is of
// a kind that is not stored; Not_Found when the key has no row (a key is
// never added here). A failure is shown here.
Outcome Store_Setting(const QString &key, const SettingValue &value)
{
    using Kind = SettingValue::Kind;
    const QString where = QStringLiteral("Setup_Module.Save_Single_Setting_Value");
    if (value.kind() == Kind::Real || value.kind() == Kind::Boolean)
        return Outcome::Done;
    return Core_Guard::Run(
        where,
        [&]() -> Outcome {
            Db::Database *db = Global_Module::SettingsDB.get();
            if (!db)
                throw std::runtime_error("no settings connection");
            const QVariant rowId =
                db->Scalar(QStringLiteral("SELECT MyRowID FROM AllSettings WHERE Object = ?"), {key});
            if (db->Error()) {
                if (value.kind() == Kind::Other)
                    throw std::runtime_error("settings query failed");
                Messages::Show(QStringLiteral("Error: ") + QString::number(db->ErrorCode()));
                return Outcome::Failed;
            }
            if (!rowId.isValid())
                return Outcome::Not_Found;
            QVariant stored;
            switch (value.kind()) {
            case Kind::Integer:
                stored = QString::number(value.value().toLongLong());
                break;
            case Kind::Text:
                stored = value.value().toString().trimmed();
                break;
            case Kind::Colour:
                stored = Colour_To_Setting(Colour(uint32_t(value.value().toLongLong())));
                break;
            default:
                stored = value.value();
                break;
            }
            // A settings file that cannot be written (read-only, full disk) is said so.
            if (!db->Execute(QStringLiteral("UPDATE AllSettings SET Setting = ? WHERE MyRowID = ?"),
                             {stored, rowId})) {
                Messages::DB_Error(where);
                return Outcome::Failed;
            }
            return Outcome::Done;
        },
        Outcome::Failed);
}

} // namespace

Outcome Save_Single_Setting_Value(const QString &key, const SettingValue &value)
{
    return Store_Setting(key, value);
}

Outcome Save_Secret_Setting(const QString &key, const QString &value)
{
    const QString trimmed = value.trimmed();
    if (Succeeded(Secret_Store::Write(key, trimmed)))
        return Save_Single_Setting_Value(key, QString());
    if (trimmed.isEmpty())
        return Save_Single_Setting_Value(key, trimmed);
    // The secret goes into the file only once others cannot read it; a save
    // that fails leaves the file's mode as it was.
    const QString path = Settings_Database_Path();
    const QFileDevice::Permissions before = RestrictToOwner(path);
    const Outcome stored = Store_Setting(key, trimmed);
    if (stored == Outcome::Failed)
        QFile::setPermissions(path, before);
    return stored;
}

namespace {

struct SplitterKey {
    const char *Key;
    int64_t ProgramSettingsClass::*Field;
    int64_t Minimum; // 0: none
    int64_t Default;
};

const SplitterKey Splitter_Keys[] = {
    {"EditorSplitter0", &ProgramSettingsClass::EditorSplitter0, 217, 284},
    {"EditorSplitter1", &ProgramSettingsClass::EditorSplitter1, 0, 28},
    {"EditorSplitter2", &ProgramSettingsClass::EditorSplitter2, 0, 64},
    {"EditorSplitter3", &ProgramSettingsClass::EditorSplitter3, 0, 1100},
    {"DraftSplitter0", &ProgramSettingsClass::DraftSplitter0, 217, 277},
    {"DraftSplitter1", &ProgramSettingsClass::DraftSplitter1, 0, 23},
    {"DraftSplitter2", &ProgramSettingsClass::DraftSplitter2, 0, 47},
    {"DraftSplitter3", &ProgramSettingsClass::DraftSplitter3, 0, 73},
    {"DraftSplitter4", &ProgramSettingsClass::DraftSplitter4, 0, 1280},
    {"RosterSplitter", &ProgramSettingsClass::RosterSplitter, 500, 1908},
    {"PicksSplitter", &ProgramSettingsClass::PicksSplitter, 500, 1908},
    {"TradeSplitter", &ProgramSettingsClass::TradeSplitter, 500, 1024},
    {"TotalSplitter", &ProgramSettingsClass::TotalSplitter, 700, 1024},
};

} // namespace

Outcome Save_All_Settings()
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Save_All_Settings"),
        [&] {
            Db::Database *db = Global_Module::SettingsDB.get();
            ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
            if (!db)
                throw std::runtime_error("no settings connection");
            for (const SplitterKey &k : Splitter_Keys) {
                if (k.Minimum > 0 && settings.*k.Field < k.Minimum)
                    settings.*k.Field = k.Minimum;
            }
            if (!db->IsOpen())
                return Outcome::Failed;
            return Outcome_Of(
                Db::Run_In_Transaction(*db, QStringLiteral("Setup_Module.Save_All_Settings"), [&] {
                    bool failed = false;
                    for (const SplitterKey &k : Splitter_Keys) {
                        const QString key = QString::fromLatin1(k.Key);
                        const QVariant rowId = db->Scalar(
                            QStringLiteral("SELECT MyRowID FROM AllSettings WHERE Object = ?"), {key});
                        if (db->Error()) {
                            failed = true;
                            continue;
                        }
                        const bool written =
                            rowId.isValid() && !rowId.isNull()
                                ? db->Execute(
                                      QStringLiteral("UPDATE AllSettings SET Setting = ? WHERE Object = ?"),
                                      {qint64(settings.*k.Field), key})
                                : db->Execute(QStringLiteral(
                                                  "INSERT INTO AllSettings (Object, Setting) VALUES (?, ?)"),
                                              {key, qint64(k.Default)});
                        failed = failed || !written;
                    }
                    return !failed;
                }));
        },
        Outcome::Failed);
}

// ============================================================ range check and defaults

Outcome Check_Settings_Range()
{
    Outcome outcome = Outcome::Done;
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    s.AppHeight = std::max<int64_t>(s.AppHeight, 480);
    s.AppWidth = std::max<int64_t>(s.AppWidth, 600);
    s.AppTop = std::max<int64_t>(s.AppTop, 0);
    s.AppLeft = std::max<int64_t>(s.AppLeft, 0);

    const std::pair<const char *, int64_t ProgramSettingsClass::*> indexes[] = {
        {"DraftGridFontSize", &ProgramSettingsClass::DraftGridFontSize},
        {"EditorGridFontSize", &ProgramSettingsClass::EditorGridFontSize},
        {"EditorRowHeight", &ProgramSettingsClass::EditorRowHeight},
        {"RosterFontSize", &ProgramSettingsClass::RosterFontSize},
        {"RosterRowHeight", &ProgramSettingsClass::RosterRowHeight},
        {"DraftRowHeight", &ProgramSettingsClass::DraftRowHeight},
        {"PicksFontSize", &ProgramSettingsClass::PicksFontSize},
        {"TotalsFontSize", &ProgramSettingsClass::TotalsFontSize},
        {"PicksRowHeight", &ProgramSettingsClass::PicksRowHeight},
        {"TradeFontSize", &ProgramSettingsClass::TradeFontSize},
        {"TradeRowHeight", &ProgramSettingsClass::TradeRowHeight},
        {"TotalsRowHeight", &ProgramSettingsClass::TotalsRowHeight},
    };
    for (const auto &[key, field] : indexes) {
        if (s.*field > 8 || s.*field < 0) {
            s.*field = 4;
            if (Save_Single_Setting_Value(QString::fromLatin1(key), int64_t(4)) == Outcome::Failed)
                outcome = Outcome::Failed;
        }
    }

    if (s.DraftSplitter1 > 60 || s.DraftSplitter2 > 90 || s.DraftSplitter3 > 95) {
        s.DraftSplitter1 = 25;
        s.DraftSplitter2 = 50;
        s.DraftSplitter3 = 75;
    }

    s.RosterSplitter = std::max<int64_t>(s.RosterSplitter, 700);
    for (int64_t ProgramSettingsClass::*field :
         {&ProgramSettingsClass::TradeSplitter, &ProgramSettingsClass::TotalSplitter,
          &ProgramSettingsClass::PicksSplitter}) {
        if (s.*field < 700)
            s.*field = s.RosterSplitter;
    }
    return outcome;
}

namespace {

// The installation's configuration file in the resources folder.
QString Installation_Setting(const QString &key)
{
    const QString path =
        QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("installation.conf"));
    if (!QFileInfo::exists(path))
        return QString();
    QSettings config(path, QSettings::IniFormat);
    return config.value(key).toString();
}

// A secret of the installation: the keyring's copy when one answers, else the
// installation's configuration.
QString Installation_Secret(const QString &key)
{
    const auto fromKeyring = Secret_Store::Read(key);
    return fromKeyring ? *fromKeyring : Installation_Setting(key);
}

} // namespace

void Initialize_Settings()
{
    Core_Guard::Run(QStringLiteral("Setup_Module.Initialize_Settings"), [&] {
        ProgramSettingsClass &s = *Variables_Module::Program_Settings;
        s.Archive_Password = Installation_Secret(QStringLiteral("ArchivePassword"));
        s.Projections_Server = Installation_Setting(QStringLiteral("ProjectionsServer"));
        s.Projections_User = Installation_Secret(QStringLiteral("ProjectionsUser"));
        s.Projections_Password = Installation_Secret(QStringLiteral("ProjectionsPassword"));
        s.Projections_Web_Folder = Installation_Setting(QStringLiteral("ProjectionsWebFolder"));
        s.Old_Projections_Server = Installation_Setting(QStringLiteral("OldProjectionsServer"));
        s.Old_Projections_User = Installation_Secret(QStringLiteral("OldProjectionsUser"));
        s.Old_Projections_Password = Installation_Secret(QStringLiteral("OldProjectionsPassword"));
        s.Backup_Server = Installation_Setting(QStringLiteral("BackupServer"));
        s.Backup_User = Installation_Secret(QStringLiteral("BackupUser"));
        s.Backup_Password = Installation_Secret(QStringLiteral("BackupPassword"));
        s.Support_Path_Prefix = Installation_Setting(QStringLiteral("SupportPathPrefix"));
        if (s.Support_Path_Prefix.isEmpty())
            s.Support_Path_Prefix = QStringLiteral("Tech_Support/Support_");
        s.DisplayLock = true;
        s.Season_Flag = Global_Module::Current_Year;
        s.Owner_Flag = 0;
        s.Status_Flag = 0;
        s.NBA_Flag = 50;
        s.DraftNeedsSortColumn = -1;
        s.DraftNeedsSortDirection = 1;
        s.PrintFontSize = 2;
        s.Convert_Rosters = true;
        const char *tags[] = {"Keeper", "Drafted",    "Topper",  "No Cost",
                              "Bench",  "Bench Paid", "Reserve", "Arbitration"};
        for (size_t i = 0; i < 8; ++i)
            s.Status_Tags[i + 1] = QString::fromLatin1(tags[i]);
    });
}

// ============================================================ display scaling

void Get_Scaling_Factors()
{
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    const double factor = Utility_Functions::MyScalingFactor();
    s.ScalingFactor = factor;
    s.isHiDPI = factor >= 1.999999;
    int64_t whole = 1;
    if (factor >= 0.0 && factor <= 1.5)
        whole = 1;
    else if (factor >= 1.5 && factor <= 2.5)
        whole = 2;
    else if (factor >= 2.5 && factor <= 999.0)
        whole = 3;
    s.ScalingFactorInt = whole;
    Variables_Module::gFlagWidth = 70 * whole;
    Variables_Module::gFlagHeight = 11 * whole;
}

} // namespace Setup_Module
