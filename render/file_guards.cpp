// The guards on the game's files, over QFileInfo, QLockFile and QSaveFile.
#include "file_guards.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

namespace vexmere {

namespace {

constexpr unsigned long LockMakingMilliseconds = 100;

}  // namespace

PathKind KindOf(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile()) return PathKind::RegularFile;
    if (!info.exists() && !info.isSymLink()) return PathKind::Nothing;
    return PathKind::Other;
}

std::optional<QString> PathBlockingLock(const QString& lockPath) {
    for (const QString& path : {lockPath, lockPath + ".rmlock"})
        if (KindOf(path) == PathKind::Other) return path;
    return std::nullopt;
}

void RemoveLockNamingNoProcess(const QString& lockPath) {
    QLockFile lock(lockPath);
    const auto namesAProcess = [&lock] { return lock.getLockInfo(nullptr, nullptr, nullptr); };
    if (KindOf(lockPath) != PathKind::RegularFile || namesAProcess()) return;
    // A QLockFile makes its file before it takes the file's flock and writes its name: a lock found empty may be in
    // that moment, so its maker is given a little time before the lock is taken for one a crash left.
    QThread::msleep(LockMakingMilliseconds);
    if (namesAProcess()) return;
    // Removing takes the lock file's flock first, which its live maker holds; one this user may not even open
    // was made by no QLockFile of this user's.
    if (!lock.removeStaleLockFile() && !QFileInfo(lockPath).isReadable()) QFile::remove(lockPath);
}

std::optional<QString> CommitWhole(QSaveFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        file.commit();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace vexmere
