// The guards on the game's files, over QFileInfo, QLockFile and QSaveFile.
#include "file_guards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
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

QString FreeName(const QString& base) {
    QString name = base;
    for (int i = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++i) name = base + "-" + QString::number(i);
    return name;
}

void RemoveSaveLeftovers(const QString& file, const QRegularExpression& ownStart) {
    const QFileInfo info(file);
    const QRegularExpression ownName('^' + QRegularExpression::escape(info.fileName()) + "\\.[A-Za-z]{6}$");
    for (const QFileInfo& entry : info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!ownName.match(entry.fileName()).hasMatch()) continue;
        QFile leftover(entry.filePath());
        if (!leftover.open(QIODevice::ReadOnly)) continue;
        const QByteArray start = leftover.read(64);
        leftover.close();
        if (start.isEmpty() || ownStart.match(QString::fromUtf8(start)).hasMatch()) leftover.remove();
    }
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
