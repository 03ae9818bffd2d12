// A file the game keeps its own data in (the best times, the mazes left): the path it may use, the lock other
// games on the same file take too, setting a damaged file aside, and what went wrong, in its owner's words.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QLockFile;

namespace vexmere {

// What can go wrong with a kept file. The owner tells each in a sentence of its own with %1 in it: the path for
// the first two, the file for LockedByAnotherGame, the NotSetAside pair and NotWritten, the lock for
// LockUnmakeable, and the name the file was kept under for the SetAside pair.
enum class KeptFileProblem {
    NoDataFolder,  // no %1
    NotRegularFile,
    LockedByAnotherGame,
    LockUnmakeable,
    DamagedNotSetAside,
    UnreadableNotSetAside,
    DamagedSetAside,
    UnreadableSetAside,
    NotWritten,
};
using KeptFileWords = QString (*)(KeptFileProblem problem);

class KeptFile {
public:
    KeptFile(QString path, KeptFileWords words);

    // The regular file the data lives in: the path, or the file a link there leads to; a path where nothing is
    // yet is used as it is. Anything else there (a folder, a FIFO, a device, a link to one of those or to
    // nothing) is left alone, and none is given.
    std::optional<QString> UsableFile();
    // Takes the lock beside the file, waiting a second for another game's.
    bool Lock(QLockFile& lock, const QString& file);
    // At most largest bytes of the file; none when it cannot be opened (opened then false) or holds more.
    static std::optional<QByteArray> ReadText(const QString& file, qint64 largest, bool& opened);
    // Renames the file, damaged or unreadable, to a free name beside it; never deletes it.
    bool SetAside(const QString& file, bool damaged);
    // Replaces the file with the text atomically; the file stays as it was when it cannot.
    bool WriteText(const QString& file, const QByteArray& text);

    void Note(const QString& problem);
    // What went wrong with the file since this was last asked, in sentences for the user; empty when nothing did.
    QString TakeProblems();

private:
    void Note(KeptFileProblem problem, const QString& argument = {});

    QString path_;
    KeptFileWords words_;
    QStringList problems_;
};

}  // namespace vexmere
