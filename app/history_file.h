// The undo history file: the mazes the user left, kept across runs in their own file beside the best times.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "kept_file.h"
#include "kept_mazes.h"

namespace vexmere {

// The largest history file read; anything larger is no history file. The game writes no larger one: it leaves
// out the oldest mazes until the rest fit.
inline constexpr qint64 LargestHistoryFile = 1 << 23;

// undo-history.json in the application's data folder (QStandardPaths::AppDataLocation), beside the best times.
QString DefaultHistoryPath();

// Read and written whole, as the best times file is. Only a regular file, or a link to one (whose target is then
// read and written), is used: anything else in its place is left alone and no history is kept. A damaged or
// unreadable file is set aside (renamed, never deleted). Nothing here stops the game; a file that cannot be kept
// only says so, in TakeProblems. Reading and writing are done under <file>.lock.
class HistoryFile {
public:
    explicit HistoryFile(QString path = DefaultHistoryPath());

    // The mazes the file holds, oldest first, at most MazesKept of the newest; none when there is no file yet or
    // it had to be set aside.
    std::vector<LeftMaze> Load();
    // Replaces the file with these mazes, atomically; false when it cannot, the file then as it was.
    bool Save(const std::vector<LeftMaze>& mazes);
    // What went wrong with the file since this was last asked, in sentences for the user; empty when nothing did.
    QString TakeProblems();

private:
    KeptFile file_;
};

}  // namespace vexmere
