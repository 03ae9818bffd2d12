#include "full_disk.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

namespace vexmere::testing {

namespace {

// Big enough for the few files a test keeps there, small enough to fill in a moment.
constexpr char TmpfsOptions[] = "size=512k,mode=0755";

bool MountTmpfs(const QString& path) {
    return mount("vexmere-test", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                 TmpfsOptions) == 0;
}

void Unmount(const QString& path) { umount2(QFile::encodeName(path).constData(), MNT_DETACH); }

// Writes whole pages to the file until the disk takes no more; returns the bytes it holds then.
off_t FillWithPages(int fd, long page) {
    const std::vector<char> block(static_cast<std::size_t>(page), 'f');
    off_t size = 0;
    while (write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) size += page;
    return size;
}

}  // namespace

std::string NameOf(FullDiskKind kind) { return kind == FullDiskKind::Tmpfs ? "a full tmpfs" : "a file size limit"; }

std::vector<FullDiskKind> FullDisk::Kinds() {
    static const bool canMount = [] {
        const QTemporaryDir probe;
        if (!MountTmpfs(probe.path())) return false;
        Unmount(probe.path());
        return true;
    }();
    if (canMount) return {FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit};
    return {FullDiskKind::FileSizeLimit};
}

FullDisk::FullDisk(FullDiskKind kind) : kind_(kind), folder_(base_.filePath("disk")) {
    if (kind_ == FullDiskKind::Tmpfs) {
        mounted_ = MountTmpfs(base_.path());
        EXPECT_TRUE(mounted_) << "a tmpfs could be mounted before";
    }
    EXPECT_TRUE(QDir().mkpath(folder_));
}

FullDisk::~FullDisk() {
    Empty();
    if (!mounted_) return;
    QDir(folder_).removeRecursively();
    Unmount(base_.path());
}

void FullDisk::Fill(RoomLeft room) {
    ASSERT_FALSE(full_);
    full_ = true;
    if (kind_ == FullDiskKind::FileSizeLimit) {
        getrlimit(RLIMIT_FSIZE, &savedLimit_);
        // QLockFile writes its process, name, host, machine and boot: well under half a kilobyte.
        rlimit limit = savedLimit_;
        limit.rlim_cur = room == RoomLeft::ForALock ? 512 : 0;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &savedSignal_);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        return;
    }
    const long page = sysconf(_SC_PAGESIZE);
    const int fd = open(QFile::encodeName(base_.filePath("filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const off_t size = FillWithPages(fd, page);
    // A file takes whole pages of a tmpfs: one page given back holds a lock file and nothing after it.
    if (room == RoomLeft::ForALock) {
        EXPECT_EQ(ftruncate(fd, size - page), 0);
    }
    close(fd);
}

void FullDisk::Empty() {
    if (!full_) return;
    full_ = false;
    if (kind_ == FullDiskKind::FileSizeLimit) {
        setrlimit(RLIMIT_FSIZE, &savedLimit_);
        sigaction(SIGXFSZ, &savedSignal_, nullptr);
        return;
    }
    QFile::remove(base_.filePath("filler"));
}

}  // namespace vexmere::testing
