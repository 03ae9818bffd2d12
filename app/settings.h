// The per-user settings store and the reading and writing of every setting the program keeps.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "maze_view.h"

class QSettings;

namespace vexmere {

// "Brackwen Vexmere.ini" in the user's configuration folder: the user's own store.
QString DefaultSettingsPath();

// Text values by section and key, for the application "Brackwen Vexmere". A store that cannot be read
// reads as empty and one that cannot be written keeps nothing; neither stops the program. Only a regular
// file, or a symbolic link to one, is read or written: anything else in its place (a folder, a FIFO, a
// device) leaves the store at its defaults, says so in one line on stderr and is never written. The file
// is read once into a private copy that QSettings works on, and each save writes that copy back under
// the file's lock, so that no read or save can block.
class SettingsStore {
public:
    // The user's own store, at DefaultSettingsPath().
    SettingsStore();
    // A store in the INI file at filePath.
    explicit SettingsStore(const QString& filePath);
    // Saves what was written since the last save.
    virtual ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text, or defaultText when the key is absent.
    virtual std::string ReadSetting(const std::string& section, const std::string& key, const std::string& defaultText);
    virtual void WriteSetting(const std::string& section, const std::string& key, const std::string& text);
    // Puts what was written into the file now rather than when the store goes away. A save whose file
    // is no longer a regular file, or whose lock is not to be had within two seconds, gives up with one
    // line on stderr.
    void Sync();

private:
    void BackUpDamagedFile(const QByteArray& contents);
    std::optional<QByteArray> WrittenCopy();
    QString SaveContents(const QByteArray& contents) const;

    QString filePath_;
    QTemporaryDir workingFolder_;
    std::unique_ptr<QSettings> settings_;  // on the private copy; none when the file cannot be used
    bool unsaved_ = false;
    int checks_ = 0;  // copies read back, each under a name of its own
};

// The main window's bounds in its normal state, in twips, and its state: 0 normal, 1 minimised, 2 maximised.
struct WindowPlacement {
    double Top, Left, Height, Width;
    std::int16_t WindowState;
};

// Each value read that is not a number of its kind within its range is replaced by its default, on its own.

// RelativeHeightOfWall, RelativeWidthOfWall, MinWallLengthInInches, Style (the room style the user had chosen) and
// Tilt (into TiltValue).
void ReadParameterSettings(SettingsStore& store, MazeParameters& params);
// Top, Left, Height, Width, WindowState.
WindowPlacement ReadWindowPlacement(SettingsStore& store);
// The advance, backout and solution colours, blue first within each.
void ReadColourSettings(SettingsStore& store, MazeParameters& params);
// Whether each drawing runs its steps without the waits between them; read after the colours.
bool ReadDrawAtOnce(SettingsStore& store);
// Whether losing the window, by minimising it or turning to another program, pauses a maze being walked; read
// after Draw at Once, on when not kept.
bool ReadPauseWhenAway(SettingsStore& store);
// Whether a refused move beeps; read after Pause When Away.
bool ReadSound(SettingsStore& store);

// MinWallLengthInInches, RelativeWidthOfWall, RelativeHeightOfWall, Style (as "H" or "S"), Tilt.
void WriteParameterSettings(SettingsStore& store, const MazeParameters& params);
void WriteWindowState(SettingsStore& store, std::int16_t windowState);
// Top, Left, Height, Width; the state is written on its own, before the window is made normal.
void WriteWindowPlacement(SettingsStore& store, const WindowPlacement& placement);
void WriteColourSettings(SettingsStore& store, const MazeParameters& params);
// Written after the colours.
void WriteDrawAtOnce(SettingsStore& store, bool drawAtOnce);
// Written after Draw at Once.
void WritePauseWhenAway(SettingsStore& store, bool pauseWhenAway);
// Written after Pause When Away.
void WriteSound(SettingsStore& store, bool sound);

}  // namespace vexmere
