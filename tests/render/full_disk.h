// A folder whose disk runs full, so that a test can watch a save fail the way it fails for a user.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

namespace vexmere::testing {

// How the disk is made full. Tmpfs: a small tmpfs of the test's own, filled to the brim, so that writes fail with
// ENOSPC; only a user who may mount file systems has it (root, as the tests run in CI). FileSizeLimit: every file
// this process writes may grow only so far (RLIMIT_FSIZE, with SIGXFSZ ignored), so that writes past it fail with
// EFBIG; anyone may have it, but it limits the files written elsewhere in the meantime too.
enum class FullDiskKind { Tmpfs, FileSizeLimit };
std::string NameOf(FullDiskKind kind);

// What a full disk leaves: room for a lock file (a few hundred bytes) and no more, or nothing.
enum class RoomLeft { ForALock, None };

class FullDisk {
public:
    // The kinds this user can have: FileSizeLimit always, and Tmpfs first where a tmpfs can be mounted.
    static std::vector<FullDiskKind> Kinds();

    explicit FullDisk(FullDiskKind kind);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The folder on the disk, empty at first; writing there is free until Fill.
    QString Folder() const { return folder_; }
    // Fills the disk, leaving room; a file size limit holds for this whole process until Empty.
    void Fill(RoomLeft room);
    // Frees what Fill took.
    void Empty();

private:
    FullDiskKind kind_;
    QTemporaryDir base_;
    QString folder_;
    bool mounted_ = false;
    bool full_ = false;
    rlimit savedLimit_{};
    struct sigaction savedSignal_ {};
};

}  // namespace vexmere::testing
