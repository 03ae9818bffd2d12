// The best times file: the user's records, in their own file in the user's data folder, apart from the settings.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "best_times.h"

namespace vexmere {

// best-times.json in the application's data folder (QStandardPaths::AppDataLocation: the folder is named after the
// organisation and application names set at start-up).
QString DefaultRecordsPath();

// Read and written whole. Only a regular file, or a link to one (whose target is then read and written), is
// used: anything else in its place is left alone and no best times are kept. A damaged or unreadable file is set
// aside (renamed, never deleted) and a new one started. Nothing here stops the game; a file that cannot be kept
// only says so, in TakeProblems.
class RecordsFile {
public:
    explicit RecordsFile(QString path = DefaultRecordsPath());

    // The best times the file holds; none when there is no file yet or it had to be set aside.
    std::vector<BestTime> Load();
    // Adds the entry to what the file holds (keeping the ten best of its maze's style and size) and writes the
    // file again atomically; false when the best times cannot be kept.
    bool Add(const BestTime& entry);
    // What went wrong with the file since this was last asked, in sentences for the user; empty when nothing did.
    QString TakeProblems();

private:
    std::optional<QString> UsableFile();
    std::optional<std::vector<BestTime>> Read(const QString& file);
    bool SetAside(const QString& file, const QString& what);
    bool Write(const QString& file, const std::vector<BestTime>& records);
    void Note(const QString& problem);

    QString path_;
    QStringList problems_;
};

}  // namespace vexmere
