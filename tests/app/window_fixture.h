// The real main window on the offscreen platform for the window's tests: its settings in a temporary file that
// records what is read and written, its timers ticked only by the test, and clocks that move as the test says.
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "main_window.h"
#include "settings.h"

namespace vexmere::testing {

struct SettingKey {
    std::string section;
    std::string key;
    friend bool operator==(const SettingKey&, const SettingKey&) = default;
};

std::ostream& operator<<(std::ostream& out, const SettingKey& key);

using StoredValues = std::vector<std::pair<SettingKey, std::string>>;

// A store in a file that remembers what was read and written, in order.
class RecordingStore : public SettingsStore {
public:
    explicit RecordingStore(const QString& filePath) : SettingsStore(filePath) {}

    std::string ReadSetting(const std::string& section, const std::string& key,
                            const std::string& defaultText) override;
    void WriteSetting(const std::string& section, const std::string& key, const std::string& text) override;

    std::vector<SettingKey> WrittenKeys() const;
    // The last text written to the key; empty if none was.
    std::string WrittenText(const std::string& section, const std::string& key) const;

    std::vector<SettingKey> reads;
    std::vector<std::pair<SettingKey, std::string>> writes;
};

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    QString StorePath() const { return dir.filePath("vexmere.ini"); }
    QString HistoryPath() const { return dir.filePath("undo-history.json"); }

    // Creates the window on a store holding the given values, runs its start-up and gives its picture the focus;
    // the drawing timer is then only ever ticked by the test.
    void Open(const StoredValues& stored = {});
    // Opens the window and draws its first maze to the end.
    void OpenAndDraw(const StoredValues& stored = {});
    void Focus();
    int DrawToEnd();
    // Sends a key to the widget that receives it first; true when it got past the key preview.
    bool Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key as the user types it, shortcuts included, to the window made active again after any dialog.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    MazeView& View() { return window->View(); }
    std::string Status() const;

    static constexpr int TimerNeverDue = 24 * 3600 * 1000;

    QTemporaryDir dir;
    std::unique_ptr<RecordingStore> store;
    std::unique_ptr<MainWindow> window;
    // The time of day moves on at every reading; the steady clock only when the test moves it.
    float clockSeconds = 36000.0f;
    double steady = 5000;
    int beeps = 0;
    int programEnds = 0;
};

}  // namespace vexmere::testing
