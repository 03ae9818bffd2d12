// The best times file: kept across instances, set aside when damaged, and used only when it is a regular file.
#include "records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

namespace vexmere {
namespace {

class RecordsTest : public ::testing::Test {
protected:
    QString FilePath() const { return dir.filePath("best-times.json"); }
    static void WriteText(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray ReadText(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The files set aside next to the records file.
    QStringList SetAside() const { return QDir(dir.path()).entryList({"best-times.json.damaged-*"}, QDir::Files); }

    QTemporaryDir dir;
};

BestTime Entry(const char* code, std::int64_t milliseconds, std::int64_t finishedAt = 1767225600000) {
    return {code, milliseconds, finishedAt};
}

TEST_F(RecordsTest, TheTenBestOfEachSizeAreKeptForTheNextStart) {
    {
        RecordsFile first(FilePath());
        for (int i = 12; i >= 1; --i) EXPECT_TRUE(first.Add(Entry("S15x9-00001234", i * 1000, 1767225600000 + i)));
        EXPECT_TRUE(first.Add(Entry("H3x2-00000009", 42)));
        EXPECT_EQ(first.TakeProblems(), "");
    }
    RecordsFile next(FilePath());
    const std::vector<BestTime> records = next.Load();
    const std::vector<BestTime> square = BestTimesOf(records, {RoomStyle::Square, 15, 9});
    ASSERT_EQ(square.size(), 10u);
    for (std::size_t i = 0; i < square.size(); ++i) {
        EXPECT_EQ(square[i].Milliseconds, static_cast<std::int64_t>(i + 1) * 1000);
        EXPECT_EQ(square[i].FinishedAt, 1767225600000 + static_cast<std::int64_t>(i) + 1) << "to the millisecond";
    }
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Hex, 3, 2}), std::vector<BestTime>{Entry("H3x2-00000009", 42)});
    EXPECT_EQ(next.TakeProblems(), "");
    // Written whole and in place: no temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"best-times.json"});
}

TEST_F(RecordsTest, TheFolderIsMadeWhenItIsMissing) {
    RecordsFile records(dir.filePath("data/Vexmere/best-times.json"));
    EXPECT_TRUE(records.Load().empty());
    EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 900)));
    EXPECT_EQ(RecordsFile(dir.filePath("data/Vexmere/best-times.json")).Load().size(), 1u);
}

TEST_F(RecordsTest, ADamagedFileIsSetAsideAndANewOneStarted) {
    const QByteArray good = R"({"code": "S2x2-00000000", "milliseconds": 900, "finished": "2026-01-01T00:00:00.000Z"})";
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", "best times: many"},
        {"cut short", "{\"bestTimes\": [" + good},
        {"no list", "{}"},
        {"a list of the wrong kind", R"({"bestTimes": {"a": 1}})"},
        {"a list at the top", "[" + good + "]"},
        {"an entry that is no object", "{\"bestTimes\": [" + good + ", 7]}"},
        {"a code that names no maze",
         R"({"bestTimes": [{"code": "S1x2-00000000", "milliseconds": 900, "finished": "2026-01-01T00:00:00Z"}]})"},
        {"a time below zero",
         R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": -1, "finished": "2026-01-01T00:00:00Z"}]})"},
        {"a time in parts of a millisecond",
         R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": 1.5, "finished": "2026-01-01T00:00:00Z"}]})"},
        {"a time as text",
         R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": "900", "finished": "2026-01-01T00:00:00Z"}]})"},
        {"no date", R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": 900}]})"},
        {"a date that is none",
         R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": 900, "finished": "yesterday"}]})"},
        {"more than a records file holds", "{\"bestTimes\": [" + good + "]}" + QByteArray(1 << 20, ' ')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        for (const QString& old : SetAside()) QFile::remove(dir.filePath(old));
        WriteText(FilePath(), text);
        RecordsFile records(FilePath());

        EXPECT_TRUE(records.Load().empty());

        const QStringList aside = SetAside();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadText(dir.filePath(aside.front())), text) << "set aside as it was, not deleted";
        EXPECT_NE(records.TakeProblems().indexOf("was kept as " + dir.filePath(aside.front())), -1);
        EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 900)));
        EXPECT_EQ(RecordsFile(FilePath()).Load(), std::vector<BestTime>{Entry("S2x2-00000000", 900)});
    }
}

TEST_F(RecordsTest, AFileDamagedAgainIsSetAsideUnderAnotherName) {
    RecordsFile records(FilePath());
    for (const QByteArray& text : {QByteArray("first"), QByteArray("second")}) {
        WriteText(FilePath(), text);
        records.Load();
    }
    EXPECT_EQ(SetAside().size(), 2);
}

TEST_F(RecordsTest, AFileThatCannotBeReadIsSetAside) {
    WriteText(FilePath(), R"({"bestTimes": []})");
    ASSERT_EQ(chmod(FilePath().toLocal8Bit().constData(), 0), 0);
    QFile probe(FilePath());
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads files without read permission";
    RecordsFile records(FilePath());
    EXPECT_TRUE(records.Load().empty());
    EXPECT_EQ(SetAside().size(), 1);
    EXPECT_NE(records.TakeProblems().indexOf("could not be read"), -1);
}

TEST_F(RecordsTest, OnlyARegularFileIsReadOrWritten) {
    const QString target = dir.filePath("elsewhere");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a FIFO", [this] { ASSERT_EQ(mkfifo(FilePath().toLocal8Bit().constData(), 0600), 0); }},
        {"a folder", [this] { ASSERT_TRUE(QDir(dir.path()).mkdir("best-times.json")); }},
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
        QFile::remove(FilePath());
        QDir(dir.path()).rmdir("best-times.json");
        QDir(dir.path()).rmdir("elsewhere");
        make();
        const QFileInfo before(FilePath());
        RecordsFile records(FilePath());

        EXPECT_TRUE(records.Load().empty());
        EXPECT_FALSE(records.Add(Entry("S2x2-00000000", 900)));

        const QFileInfo after(FilePath());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_FALSE(after.isFile() && after.size() > 0) << "nothing written in its place";
        EXPECT_FALSE(QFileInfo::exists(target) && QFileInfo(target).isFile()) << "nothing written through the link";
        EXPECT_TRUE(SetAside().isEmpty());
        EXPECT_NE(records.TakeProblems().indexOf("is not a regular file"), -1);
    }
}

TEST_F(RecordsTest, ALinkToARegularFileIsFollowedAndStaysALink) {
    const QString target = dir.filePath("kept/times.json");
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    WriteText(target, R"({"bestTimes": []})");
    ASSERT_TRUE(QFile::link(target, FilePath()));
    RecordsFile records(FilePath());

    EXPECT_TRUE(records.Add(Entry("H3x2-00000001", 1234)));

    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
    EXPECT_EQ(RecordsFile(target).Load(), std::vector<BestTime>{Entry("H3x2-00000001", 1234)});
    EXPECT_EQ(records.Load(), std::vector<BestTime>{Entry("H3x2-00000001", 1234)});

    // A damaged target is set aside where it lies, and the link leads to the new file.
    WriteText(target, "damaged");
    EXPECT_TRUE(records.Load().empty());
    EXPECT_EQ(QDir(dir.filePath("kept")).entryList({"times.json.damaged-*"}, QDir::Files).size(), 1);
    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
    EXPECT_TRUE(records.Add(Entry("H3x2-00000001", 1000)));
    EXPECT_EQ(RecordsFile(target).Load().size(), 1u);
}

}  // namespace
}  // namespace vexmere
