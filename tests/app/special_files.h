// Special files where a program expects regular ones, and the means to test code that might block on them
// without letting a regression hang the test.
#pragma once

#include <QString>
#include <linux/capability.h>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vexmere::testing {

// A FIFO at path; false if none could be made.
bool MakeFifo(const QString& path);
// A character device at path that reads and writes like /dev/null, or /dev/null itself where this user may
// make no device (and so may not replace /dev/null either); empty if neither is safe.
QString NullDevice(const QString& path);
// Takes away a FIFO or a folder at path so that a call blocked on it can go on: a reader waiting for the
// FIFO's writer gets one, and the folder goes with its contents. Anything else stays.
void ClearAway(const QString& path);

// Runs rescue on its own thread if it is not stopped within deadline: a call that blocks then fails the
// test instead of hanging it.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds deadline, std::function<void()> rescue);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // True when stopped before the deadline.
    bool Stop();

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

// Makes the calling thread heed file permissions while one lives, even when it runs as root: it drops the
// capabilities that let root read, write and search any file, and takes them up again at the end. Other
// threads keep theirs.
class FilePermissionsHeeded {
public:
    FilePermissionsHeeded();
    ~FilePermissionsHeeded();
    FilePermissionsHeeded(const FilePermissionsHeeded&) = delete;
    FilePermissionsHeeded& operator=(const FilePermissionsHeeded&) = delete;

private:
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
};

// What the program writes to stderr while one lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // Ends the capture and returns what was written.
    std::string Take();

private:
    std::FILE* file_;
    int saved_ = -1;
};

}  // namespace vexmere::testing
