/*
 * Handles one file the game keeps: finds the real path, takes its lock, reads it up to a limit,
 * sets it aside or replaces it whole. UsableFile yields the path that the other steps take as an
 * argument. Failures are not thrown but noted in problems_, which TakeProblems hands over.
 */
#include "kept_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include "file_guards.h"

namespace vexmere {

namespace {

// How long a read or a write waits for another game's lock on the file; a write takes milliseconds.
constexpr int LockWaitMilliseconds = 1000;

}  // namespace

KeptFile::KeptFile(QString path, KeptFileWords words) : path_(std::move(path)), words_(words) {}

std::optional<QString> KeptFile::UsableFile() {
    const QFileInfo info(path_);
    // The canonical path leads through a symbolic link, so a later rename or save acts on its
    // target and leaves the link.
    if (info.exists() && info.isFile()) return info.canonicalFilePath();
    if (!info.exists() && !info.isSymLink() && !path_.isEmpty()) return path_;
    if (path_.isEmpty())
        Note(KeptFileProblem::NoDataFolder);
    else
        Note(KeptFileProblem::NotRegularFile, path_);
    return std::nullopt;
}

bool KeptFile::Lock(QLockFile& lock, const QString& file) {
    const QString lockPath = lock.fileName();
    // Checked before anything opens the lock, since opening something other than a regular file
    // could block.
    if (const std::optional<QString> blocking = PathBlockingLock(lockPath)) {
        Note(KeptFileProblem::NotRegularFile, *blocking);
        return false;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    RemoveLockNamingNoProcess(lockPath);
    if (lock.tryLock(LockWaitMilliseconds)) return true;
    if (lock.error() == QLockFile::LockFailedError)
        Note(KeptFileProblem::LockedByAnotherGame, file);
    else
        Note(KeptFileProblem::LockUnmakeable, lockPath);
    return false;
}

std::optional<QByteArray> KeptFile::ReadText(const QString& file, qint64 largest, bool& opened) {
    QFile input(file);
    opened = input.open(QIODevice::ReadOnly);
    if (!opened) return std::nullopt;
    // One byte more than allowed shows that a file is too large: with a limit of 100, reading 101
    // refuses it. opened stays true then, which tells this case from a file that would not open.
    QByteArray text = input.read(largest + 1);
    if (text.size() > largest) return std::nullopt;
    return text;
}

bool KeptFile::SetAside(const QString& file, bool damaged) {
    // The time and FreeName keep an earlier file set aside from being in the way.
    const QString aside = FreeName(file + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    if (!QFile::rename(file, aside)) {
        Note(damaged ? KeptFileProblem::DamagedNotSetAside : KeptFileProblem::UnreadableNotSetAside, file);
        return false;
    }
    Note(damaged ? KeptFileProblem::DamagedSetAside : KeptFileProblem::UnreadableSetAside, aside);
    return true;
}

bool KeptFile::WriteText(const QString& file, const QByteArray& text) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile output(file);
    // A short write counts as a failure, and the old file then stays.
    const bool written = output.open(QIODevice::WriteOnly) && output.write(text) == text.size();
    if (!written) output.cancelWriting();
    if (written && !CommitWhole(output).has_value()) return true;
    Note(KeptFileProblem::NotWritten, file);
    return false;
}

void KeptFile::Note(const QString& problem) {
    // A repeated problem is kept once until the list is taken.
    if (!problems_.contains(problem)) problems_.append(problem);
}

void KeptFile::Note(KeptFileProblem problem, const QString& argument) {
    const QString words = words_(problem);
    // Without an argument arg is skipped, as Qt warns when the text has no place for one.
    Note(argument.isEmpty() ? words : words.arg(argument));
}

QString KeptFile::TakeProblems() {
    const QString problems = problems_.join(' ');
    problems_.clear();
    return problems;
}

}  // namespace vexmere
