// The best times file: the user's records, in their own file in the user's data folder, apart from the settings.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <vector>

#include "best_times.h"
#include "kept_file.h"

namespace vexmere {

// The largest records file read; anything larger is no records file. The most the game keeps, MostShapesKept
// shapes of ten times each, is written in less.
inline constexpr qint64 LargestRecordsFile = 1 << 20;

// The longest time kept, a year: the honest clock runs only while a maze is played, and nobody walks one maze
// for a year, so a longer time is damage. Every time up to it shows exactly to the tenth of a second.
inline constexpr std::int64_t LongestBestTime = 365LL * 24 * 60 * 60 * 1000;

// best-times.json in the application's data folder (QStandardPaths::AppDataLocation: the folder is named after the
// organisation and application names set at start-up).
QString DefaultRecordsPath();

// Read and written whole. Only a regular file, or a link to one (whose target is then read and written), is
// used: anything else in its place is left alone and no best times are kept. A damaged or unreadable file is set
// aside (renamed, never deleted) and a new one started. Nothing here stops the game; a file that cannot be kept
// only says so, in TakeProblems. Every read-modify-write is done under <file>.lock, the lock that another game
// on the same file takes too.
class RecordsFile {
public:
    explicit RecordsFile(QString path = DefaultRecordsPath());
    // Writes the times still held, as the next Add would; one line on stderr if it cannot.
    ~RecordsFile();
    RecordsFile(const RecordsFile&) = delete;
    RecordsFile& operator=(const RecordsFile&) = delete;

    // The best times the file holds, with the times held until they can be written; none from the file when
    // there is no file yet or it had to be set aside.
    std::vector<BestTime> Load();
    // Adds the entry to what the file holds (keeping the ten best of its maze's style and size) and writes the
    // file again atomically; false when the best times cannot be written. An entry that could not be written
    // (the lock was not to be had within a second, the disk was full) is held and written with the next Add.
    bool Add(const BestTime& entry);
    // What went wrong with the file since this was last asked, in sentences for the user; empty when nothing did.
    QString TakeProblems();

private:
    bool WriteHeld();
    std::optional<std::vector<BestTime>> Read(const QString& file, bool mayRepair);
    bool Write(const QString& file, const std::vector<BestTime>& records);

    KeptFile file_;
    std::vector<BestTime> held_;  // added but not yet written, in the order added
};

}  // namespace vexmere
