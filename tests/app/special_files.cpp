/*
 * Sets up and undoes the conditions that tests of blocking or refused file access need. The path
 * helpers make FIFOs and null devices and remove them again, which also frees a reader stuck on a
 * FIFO. The three classes work by scope: constructing one starts a timer thread, drops
 * capabilities or redirects stderr, and destroying it ends that, so an early return from a test
 * ends it too.
 */
#include "special_files.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vexmere::testing {

bool MakeFifo(const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

QString NullDevice(const QString& path) {
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return path;
    return geteuid() == 0 ? QString() : QStringLiteral("/dev/null");
}

void ClearAway(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // lstat looks at the link itself, so a symbolic link stays, whatever it points to.
    if (lstat(name.constData(), &status) != 0) return;
    if (S_ISDIR(status.st_mode)) {
        QDir(path).removeRecursively();
    } else if (S_ISFIFO(status.st_mode)) {
        // Opening for writing without waiting lets a reader blocked in open go on; it then reads nothing.
        const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK);
        // The name goes before the writer closes, so a reader that sees end of file cannot open
        // this FIFO again and block.
        unlink(name.constData());
        if (writer >= 0) close(writer);
    }
}

Watchdog::Watchdog(std::chrono::milliseconds deadline, std::function<void()> rescue)
    : thread_([this, deadline, rescue = std::move(rescue)] {
          std::unique_lock lock(mutex_);
          if (stopped_.wait_for(lock, deadline, [this] { return stop_; })) return;
          rescued_ = true;
          lock.unlock();
          rescue();
      }) {}

Watchdog::~Watchdog() { Stop(); }

bool Watchdog::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_one();
    if (thread_.joinable()) thread_.join();
    // Read after the join, when the thread can no longer write it; a second call joins nothing and
    // gives the same answer.
    return !rescued_;
}

namespace {

__user_cap_header_struct ThisThread() { return {_LINUX_CAPABILITY_VERSION_3, 0}; }

}  // namespace

FilePermissionsHeeded::FilePermissionsHeeded() {
    __user_cap_header_struct header = ThisThread();
    syscall(SYS_capget, &header, saved_);
    __user_cap_data_struct heeded[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(saved_), std::end(saved_), heeded);
    // The permitted set keeps these bits, which is what lets the destructor raise them again.
    heeded[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    syscall(SYS_capset, &header, heeded);
}

FilePermissionsHeeded::~FilePermissionsHeeded() {
    __user_cap_header_struct header = ThisThread();
    syscall(SYS_capset, &header, saved_);
}

StderrCapture::StderrCapture() : file_(std::tmpfile()) {
    if (!file_) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    dup2(fileno(file_), STDERR_FILENO);
}

StderrCapture::~StderrCapture() { Take(); }

std::string StderrCapture::Take() {
    if (!file_) return {};
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::rewind(file_);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
    std::fclose(file_);
    // Null marks the capture as over, so the destructor does nothing after an explicit Take.
    file_ = nullptr;
    return text;
}

}  // namespace vexmere::testing
