/*
 * Runs a caller's use of a kept file against a table of things that are not regular files. Each
 * entry of the table makes one of them at the file's path. The loop clears the path, makes the
 * thing, lets the caller use it and compares what stands there afterwards with what stood there
 * before. The caller's returned text must complain of the kind of file.
 */
#include "kept_file_fixture.h"

#include <QFileInfo>
#include <sys/stat.h>

#include <utility>

namespace vexmere::testing {

void KeptFileTest::ExpectOnlyARegularFileIsUsed(const std::function<QString()>& use) {
    const QString target = dir.filePath("elsewhere");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a FIFO", [this] { ASSERT_EQ(mkfifo(FilePath().toLocal8Bit().constData(), 0600), 0); }},
        {"a folder", [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(name_)); }},
        {"a link to a device", [this] { ASSERT_TRUE(QFile::link("/dev/null", FilePath())); }},
        {"a link to a folder",
         [&] {
             ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
             ASSERT_TRUE(QFile::link(target, FilePath()));
         }},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(target, FilePath())); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // QFile::remove takes away the FIFO and the links, and rmdir takes the folders. Calls that
        // find nothing to remove fail quietly, so the same three lines clean up after whichever
        // case came before.
        QFile::remove(FilePath());
        QDir(dir.path()).rmdir(name_);
        QDir(dir.path()).rmdir("elsewhere");
        make();
        const QFileInfo before(FilePath());

        const QString problems = use();

        const QFileInfo after(FilePath());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_FALSE(after.isFile() && after.size() > 0) << "nothing written in its place";
        EXPECT_FALSE(QFileInfo::exists(target) && QFileInfo(target).isFile()) << "nothing written through the link";
        EXPECT_TRUE(SetAside().isEmpty());
        EXPECT_NE(problems.indexOf("is not a regular file"), -1);
    }
}

}  // namespace vexmere::testing
