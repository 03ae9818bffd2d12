// The settings store on QSettings, and one table that drives the reading, writing and checking of every setting.
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>

#include "file_guards.h"

namespace vexmere {

namespace {

constexpr char ApplicationName[] = "Brackwen Vexmere";

// A flag is written as "0" or "1" and read only from those two texts.
enum class SettingKind { Double, Single, Integer, Flag, Text };

struct SettingDefinition {
    const char* Section;
    const char* Key;
    SettingKind Kind;
    const char* Default;      // in the form it is written in
    double Minimum, Maximum;  // numbers only
};

enum class SettingId : std::size_t {
    RelativeHeightOfWall,
    RelativeWidthOfWall,
    MinWallLengthInInches,
    Style,
    Tilt,
    Top,
    Left,
    Height,
    Width,
    WindowState,
    AdvanceBlue,
    AdvanceGreen,
    AdvanceRed,
    BackoutBlue,
    BackoutGreen,
    BackoutRed,
    SolutionBlue,
    SolutionGreen,
    SolutionRed,
    DrawAtOnce,
    PauseWhenAway,
    Sound,
    Count
};

// A window far larger than any desktop is a damaged value, not a placement.
constexpr double PlacementLimitTwips = 1.0e6;

// Every setting once, in the order SettingId names them. The wall ranges are those of the parameters dialog,
// the tilt range that of the tilt scroll bar.
constexpr std::array<SettingDefinition, static_cast<std::size_t>(SettingId::Count)> SettingsTable{{
    {"parms", "RelativeHeightOfWall", SettingKind::Double, "2", 0.20, 4.00},
    {"parms", "RelativeWidthOfWall", SettingKind::Double, "0.25", 0.20, 0.50},
    {"parms", "MinWallLengthInInches", SettingKind::Double, "0.25", 0.20, 0.50},
    {"style", "Style", SettingKind::Text, "S", 0, 0},
    {"tilt", "Tilt", SettingKind::Integer, "45", 30, 60},
    {"frmTollvane", "Top", SettingKind::Single, "1356", -PlacementLimitTwips, PlacementLimitTwips},
    {"frmTollvane", "Left", SettingKind::Single, "1512", -PlacementLimitTwips, PlacementLimitTwips},
    {"frmTollvane", "Height", SettingKind::Single, "5136", 1, PlacementLimitTwips},
    {"frmTollvane", "Width", SettingKind::Single, "6096", 1, PlacementLimitTwips},
    {"frmTollvane", "WindowState", SettingKind::Integer, "0", 0, 2},
    {"colors", "AdvanceBlue", SettingKind::Integer, "0", 0, 255},
    {"colors", "AdvanceGreen", SettingKind::Integer, "255", 0, 255},
    {"colors", "AdvanceRed", SettingKind::Integer, "0", 0, 255},
    {"colors", "BackoutBlue", SettingKind::Integer, "0", 0, 255},
    {"colors", "BackoutGreen", SettingKind::Integer, "255", 0, 255},
    {"colors", "BackoutRed", SettingKind::Integer, "255", 0, 255},
    {"colors", "SolutionBlue", SettingKind::Integer, "0", 0, 255},
    {"colors", "SolutionGreen", SettingKind::Integer, "0", 0, 255},
    {"colors", "SolutionRed", SettingKind::Integer, "255", 0, 255},
    {"play", "DrawAtOnce", SettingKind::Flag, "0", 0, 1},
    {"play", "PauseWhenAway", SettingKind::Flag, "1", 0, 1},
    {"play", "Sound", SettingKind::Flag, "1", 0, 1},
}};

struct ColourField {
    SettingId Setting;
    std::int16_t MazeParameters::*Field;
};

// The colours in the order they are read and written.
constexpr std::array<ColourField, 9> ColourFields{{
    {SettingId::AdvanceBlue, &MazeParameters::AdvanceBlue},
    {SettingId::AdvanceGreen, &MazeParameters::AdvanceGreen},
    {SettingId::AdvanceRed, &MazeParameters::AdvanceRed},
    {SettingId::BackoutBlue, &MazeParameters::BackoutBlue},
    {SettingId::BackoutGreen, &MazeParameters::BackoutGreen},
    {SettingId::BackoutRed, &MazeParameters::BackoutRed},
    {SettingId::SolutionBlue, &MazeParameters::SolutionBlue},
    {SettingId::SolutionGreen, &MazeParameters::SolutionGreen},
    {SettingId::SolutionRed, &MazeParameters::SolutionRed},
}};

const SettingDefinition& Definition(SettingId id) { return SettingsTable[static_cast<std::size_t>(id)]; }

QString KeyPath(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

// The number a text holds if it is one of the setting's kind, finite and within the setting's range.
std::optional<double> ConvertSetting(const SettingDefinition& setting, const QString& text) {
    bool ok = false;
    double value = 0.0;
    switch (setting.Kind) {
    case SettingKind::Double:
        value = text.toDouble(&ok);
        break;
    case SettingKind::Single:
        value = text.toFloat(&ok);
        break;
    case SettingKind::Integer:
        // Any decimal number, rounded half to even (the default rounding mode).
        value = std::nearbyint(text.toDouble(&ok));
        break;
    case SettingKind::Flag:
        ok = text == "0" || text == "1";
        value = text == "1";
        break;
    case SettingKind::Text:
        return std::nullopt;
    }
    if (!ok || !std::isfinite(value) || value < setting.Minimum || value > setting.Maximum) return std::nullopt;
    return value;
}

// Doubles to 15 significant digits, singles to 7, integers in decimal; none of the ranges needs an exponent.
QString FormatSetting(SettingKind kind, double value) {
    switch (kind) {
    case SettingKind::Double:
        return QString::number(value, 'g', 15);
    case SettingKind::Single:
        return QString::number(value, 'g', 7);
    case SettingKind::Integer:
    case SettingKind::Flag:
        return QString::number(static_cast<long long>(value));
    case SettingKind::Text:
        break;
    }
    return {};
}

double ReadNumber(SettingsStore& store, SettingId id) {
    const SettingDefinition& setting = Definition(id);
    const std::string text = store.ReadSetting(setting.Section, setting.Key, setting.Default);
    if (const std::optional<double> value = ConvertSetting(setting, QString::fromStdString(text))) return *value;
    return QString::fromLatin1(setting.Default).toDouble();
}

std::int16_t ReadInteger(SettingsStore& store, SettingId id) {
    return static_cast<std::int16_t>(ReadNumber(store, id));
}

std::string ReadText(SettingsStore& store, SettingId id) {
    const SettingDefinition& setting = Definition(id);
    return store.ReadSetting(setting.Section, setting.Key, setting.Default);
}

void WriteNumber(SettingsStore& store, SettingId id, double value) {
    const SettingDefinition& setting = Definition(id);
    store.WriteSetting(setting.Section, setting.Key, FormatSetting(setting.Kind, value).toStdString());
}

void WriteText(SettingsStore& store, SettingId id, const std::string& text) {
    const SettingDefinition& setting = Definition(id);
    store.WriteSetting(setting.Section, setting.Key, text);
}

}  // namespace

// ---- The store ------------------------------------------------------------------------------

namespace {

// How long a save waits for another program's lock on the file before it gives up.
constexpr int LockWaitMilliseconds = 2000;

void Warn(const QString& text) { std::fprintf(stderr, "vexmere: %s\n", qPrintable(text)); }

// The contents of a regular file, empty when there is none yet or it cannot be read (QSettings reads such
// a file as empty too); nothing when the path names anything else.
std::optional<QByteArray> ReadRegularFile(const QString& path) {
    switch (KindOf(path)) {
    case PathKind::Nothing:
        return QByteArray();
    case PathKind::Other:
        return std::nullopt;
    case PathKind::RegularFile:
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// Replaces the regular file at path, or the one a symbolic link there leads to (the link stays), with
// contents; nothing else is replaced. Returns why it could not, or nothing.
QString WriteRegularFile(const QString& path, const QByteArray& contents) {
    if (KindOf(path) == PathKind::Other) return path + " is not a regular file";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(contents) != contents.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    return CommitWhole(file).value_or(QString());
}

}  // namespace

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + ApplicationName + ".ini";
}

SettingsStore::SettingsStore() : SettingsStore(DefaultSettingsPath()) {}

SettingsStore::SettingsStore(const QString& filePath) : filePath_(filePath) {
    const std::optional<QByteArray> contents = ReadRegularFile(filePath_);
    if (!contents) {
        Warn(filePath_ + " is not a regular file: the settings keep their defaults and are not saved");
        return;
    }
    const QString copyPath = workingFolder_.filePath("settings.ini");
    const QString failure =
        workingFolder_.isValid() ? WriteRegularFile(copyPath, *contents) : workingFolder_.errorString();
    if (!failure.isEmpty()) {
        Warn("the settings in " + filePath_ + " cannot be read: " + failure);
        return;
    }
    settings_ = std::make_unique<QSettings>(copyPath, QSettings::IniFormat);
    if (settings_->status() == QSettings::FormatError) BackUpDamagedFile(*contents);
}

SettingsStore::~SettingsStore() { Sync(); }

std::string SettingsStore::ReadSetting(const std::string& section, const std::string& key,
                                       const std::string& defaultText) {
    if (!settings_) return defaultText;
    return settings_->value(KeyPath(section, key), QString::fromStdString(defaultText)).toString().toStdString();
}

void SettingsStore::WriteSetting(const std::string& section, const std::string& key, const std::string& text) {
    if (!settings_) return;
    settings_->setValue(KeyPath(section, key), QString::fromStdString(text));
    unsaved_ = true;
}

void SettingsStore::Sync() {
    if (!unsaved_) return;
    unsaved_ = false;
    settings_->sync();
    const std::optional<QByteArray> contents = WrittenCopy();
    const QString failure = contents ? SaveContents(*contents) : "its copy cannot be written";
    if (!failure.isEmpty()) Warn("the settings are not saved to " + filePath_ + ": " + failure);
}

// QSettings writes the copy through a QSaveFile, which on a full disk commits it cut short or empty (see
// CommitWhole), and reports no error. The copy is read again by a QSettings of its own, on a name no other has
// used (QSettings shares what it read of a file among all that open it), and must hold every value.
std::optional<QByteArray> SettingsStore::WrittenCopy() {
    QFile copy(settings_->fileName());
    if (settings_->status() == QSettings::AccessError || !copy.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray contents = copy.readAll();
    const QString checkPath = workingFolder_.filePath("check-" + QString::number(++checks_) + ".ini");
    bool whole = WriteRegularFile(checkPath, contents).isEmpty();
    if (whole) {
        const QSettings check(checkPath, QSettings::IniFormat);
        QStringList keys = settings_->allKeys();
        keys.sort();
        QStringList checkKeys = check.allKeys();
        checkKeys.sort();
        whole = keys == checkKeys && std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
                    return check.value(key) == settings_->value(key);
                });
    }
    QFile::remove(checkPath);
    return whole ? std::optional(contents) : std::nullopt;
}

// Writes contents to the file while holding <file>.lock, the lock that QSettings in any other program takes
// to write the same file.
QString SettingsStore::SaveContents(const QByteArray& contents) const {
    const QString lockPath = filePath_ + ".lock";
    if (const std::optional<QString> blocking = PathBlockingLock(lockPath)) return *blocking + " is not a regular file";
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    RemoveLockNamingNoProcess(lockPath);
    QLockFile lock(lockPath);
    if (!lock.tryLock(LockWaitMilliseconds))
        return lock.error() == QLockFile::LockFailedError ? "another program holds " + lockPath
                                                          : lockPath + " cannot be made";
    return WriteRegularFile(filePath_, contents);
}

void SettingsStore::BackUpDamagedFile(const QByteArray& contents) {
    // QSettings keeps what it could read of a malformed file and replaces the file at the next save; the
    // copy keeps the rest for the user. A newer damaged file replaces an older copy.
    const QString failure = WriteRegularFile(filePath_ + ".bak", contents);
    if (!failure.isEmpty()) Warn("the damaged settings file " + filePath_ + " is not backed up: " + failure);
}

// ---- Reading and writing the settings -------------------------------------------------------

void ReadParameterSettings(SettingsStore& store, MazeParameters& params) {
    params.RelativeHeightOfWall = ReadNumber(store, SettingId::RelativeHeightOfWall);
    params.RelativeWidthOfWall = ReadNumber(store, SettingId::RelativeWidthOfWall);
    params.MinWallLengthInInches = ReadNumber(store, SettingId::MinWallLengthInInches);
    params.Style = StyleFromLetter(ReadText(store, SettingId::Style));
    params.TiltValue = ReadInteger(store, SettingId::Tilt);
}

WindowPlacement ReadWindowPlacement(SettingsStore& store) {
    WindowPlacement placement{};
    placement.Top = ReadNumber(store, SettingId::Top);
    placement.Left = ReadNumber(store, SettingId::Left);
    placement.Height = ReadNumber(store, SettingId::Height);
    placement.Width = ReadNumber(store, SettingId::Width);
    placement.WindowState = ReadInteger(store, SettingId::WindowState);
    return placement;
}

void ReadColourSettings(SettingsStore& store, MazeParameters& params) {
    for (const ColourField& colour : ColourFields) params.*colour.Field = ReadInteger(store, colour.Setting);
}

bool ReadDrawAtOnce(SettingsStore& store) { return ReadNumber(store, SettingId::DrawAtOnce) != 0; }

bool ReadPauseWhenAway(SettingsStore& store) { return ReadNumber(store, SettingId::PauseWhenAway) != 0; }
bool ReadSound(SettingsStore& store) { return ReadNumber(store, SettingId::Sound) != 0; }

void WriteParameterSettings(SettingsStore& store, const MazeParameters& params) {
    WriteNumber(store, SettingId::MinWallLengthInInches, params.MinWallLengthInInches);
    WriteNumber(store, SettingId::RelativeWidthOfWall, params.RelativeWidthOfWall);
    WriteNumber(store, SettingId::RelativeHeightOfWall, params.RelativeHeightOfWall);
    WriteText(store, SettingId::Style, std::string(1, StyleLetter(params.Style)));
    WriteNumber(store, SettingId::Tilt, params.TiltValue);
}

void WriteWindowState(SettingsStore& store, std::int16_t windowState) {
    WriteNumber(store, SettingId::WindowState, windowState);
}

void WriteWindowPlacement(SettingsStore& store, const WindowPlacement& placement) {
    WriteNumber(store, SettingId::Top, placement.Top);
    WriteNumber(store, SettingId::Left, placement.Left);
    WriteNumber(store, SettingId::Height, placement.Height);
    WriteNumber(store, SettingId::Width, placement.Width);
}

void WriteColourSettings(SettingsStore& store, const MazeParameters& params) {
    for (const ColourField& colour : ColourFields) WriteNumber(store, colour.Setting, params.*colour.Field);
}

void WriteDrawAtOnce(SettingsStore& store, bool drawAtOnce) { WriteNumber(store, SettingId::DrawAtOnce, drawAtOnce); }

void WritePauseWhenAway(SettingsStore& store, bool pauseWhenAway) {
    WriteNumber(store, SettingId::PauseWhenAway, pauseWhenAway);
}
void WriteSound(SettingsStore& store, bool sound) { WriteNumber(store, SettingId::Sound, sound); }

}  // namespace vexmere
