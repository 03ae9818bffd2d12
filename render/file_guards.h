// Guards shared by the files the game writes: what a path names, locks that name no process, and saves that
// replace a file only once every byte of it is written.
#pragma once

#include <QString>
#include <optional>

class QRegularExpression;
class QSaveFile;

namespace vexmere {

// What a path names, following symbolic links: nothing yet (a file may be made there), a regular file, or
// anything else (a folder, a FIFO, a device, a socket, a link that leads nowhere or round in a loop), which
// opening could block on, never finish reading or, when replaced, destroy.
enum class PathKind { Nothing, RegularFile, Other };
PathKind KindOf(const QString& path);

// QLockFile reads a lock it finds to see whether it is stale, and takes <lock>.rmlock to remove one: anything
// but a regular file in either place could block it. The first such path, or nothing.
std::optional<QString> PathBlockingLock(const QString& lockPath);

// A lock file that names no process (left empty or unreadable by a crash between making and writing it) is
// stale after a tenth of a second, where QLockFile would wait for it to grow 30 s old. A live QLockFile holds its
// lock file under flock from just after making it, and names itself in it, so one that is just being written stays.
void RemoveLockNamingNoProcess(const QString& lockPath);

// A name for a file set aside beside the others: base itself unless something is there, else base-2, base-3 ...
QString FreeName(const QString& base);

// Removes what a save killed before it finished left beside the file: QSaveFile's temporary file, named after the
// file and six letters (the name it takes on its way into place), empty or holding the start of the file's own
// text, which ownStart matches. Nothing else there is touched.
void RemoveSaveLeftovers(const QString& file, const QRegularExpression& ownStart);

// Ends a save begun with open(): the file is replaced only when every byte written has reached the disk.
// QSaveFile::commit flushes its write buffer but heeds only the failures of write() itself, so a file small
// enough to sit in the buffer would replace the old one empty or cut short on a full disk; the buffer is
// flushed and checked first. On any failure the save is cancelled and the old file stays as it was. Returns
// why the file was not replaced, or nothing.
std::optional<QString> CommitWhole(QSaveFile& file);

}  // namespace vexmere
