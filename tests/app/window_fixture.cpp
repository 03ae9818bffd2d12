/*
 * Runs the real window under a test's control: Open fills a settings file, builds the window on a
 * recording store, replaces its clocks, sound and ending with the fixture's own, and only then
 * runs Form_Load. Drawing advances through DrawWindowToEnd, while Press and Type deliver keys by
 * two different routes. The window holds a reference to the store, so it is destroyed first
 * wherever both are replaced.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "window_drive.h"
#include "window_parts.h"

namespace vexmere::testing {

std::ostream& operator<<(std::ostream& out, const SettingKey& key) { return out << key.section << "/" << key.key; }

std::string RecordingStore::ReadSetting(const std::string& section, const std::string& key,
                                        const std::string& defaultText) {
    reads.push_back({section, key});
    return SettingsStore::ReadSetting(section, key, defaultText);
}

void RecordingStore::WriteSetting(const std::string& section, const std::string& key, const std::string& text) {
    writes.push_back({{section, key}, text});
    SettingsStore::WriteSetting(section, key, text);
}

std::vector<SettingKey> RecordingStore::WrittenKeys() const {
    std::vector<SettingKey> keys;
    for (const auto& write : writes) keys.push_back(write.first);
    return keys;
}

// Runs through all writes so that a later one wins: after "1" and then "2" for one key the result
// is "2".
std::string RecordingStore::WrittenText(const std::string& section, const std::string& key) const {
    std::string text;
    for (const auto& write : writes)
        if (write.first == SettingKey{section, key}) text = write.second;
    return text;
}

void WindowTest::TearDown() {
    window.reset();
    QCoreApplication::processEvents();
}

void WindowTest::Open(const StoredValues& stored) {
    window.reset();
    store.reset();
    {
        // Seeding goes through a plain store, so these writes never appear in the recorded ones,
        // and Sync puts them in the file before the recording store opens it.
        SettingsStore seed(StorePath());
        for (const auto& [key, text] : stored) seed.WriteSetting(key.section, key.key, text);
        seed.Sync();
    }
    store = std::make_unique<RecordingStore>(StorePath());
    window = std::make_unique<MainWindow>(
        *store, [this] { return clockSeconds += 0.5f; }, 0.0);
    window->beepSound = [this] { ++beeps; };
    window->endProgram = [this] { ++programEnds; };
    window->steadyClock = [this] { return steady; };
    window->historyPath = HistoryPath();
    // A timer can still be armed, which DrawWindowToEnd looks at, but with a day's interval the
    // event loop does not fire it during a test.
    Timer1(*window)->setInterval(TimerNeverDue);
    GameTimer(*window)->setInterval(TimerNeverDue);
    window->Form_Load();
    Focus();
}

void WindowTest::OpenAndDraw(const StoredValues& stored) {
    Open(stored);
    DrawToEnd();
    ASSERT_EQ(View().Cursor.DrawPhase, PhaseDone);
}

void WindowTest::Focus() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Picture1(*window)->setFocus();
    QCoreApplication::processEvents();
}

int WindowTest::DrawToEnd() { return DrawWindowToEnd(*window); }

bool WindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    // Filters on the application run before those on the widget, so the spy sees the key press
    // only if none of them took it. It returns false to let the widget handle the key as usual.
    struct Spy : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            reached = reached || event->type() == QEvent::KeyPress;
            return false;
        }
        bool reached = false;
    } spy;
    target->installEventFilter(&spy);
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
    target->removeEventFilter(&spy);
    return spy.reached;
}

void WindowTest::Type(int key, Qt::KeyboardModifiers modifiers) {
    Focus();
    QTest::keyClick(Picture1(*window), static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
}

std::string WindowTest::Status() const { return Label1(*window)->text().toStdString(); }

}  // namespace vexmere::testing
