// The best times file: kept across instances, set aside when damaged, used only when it is a regular file, kept
// whole on a full disk and shared by games that finish at once.
#include "records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <chrono>
#include <future>
#include <latch>
#include <limits>
#include <string>
#include <thread>

#include "full_disk.h"
#include "kept_file_fixture.h"
#include "special_files.h"

namespace vexmere {
namespace {

// Each test plants or adds to a best times file inside the fixture's folder, works on it through a
// RecordsFile, and often checks the outcome through a second RecordsFile on the same path. That
// second reading matters: the object that took the Add can also show times it merely holds, so
// only a fresh one proves what reached the disk. Add tells by its result whether the time was
// written, and TakeProblems gives the text a player would see. Several tests also play the other
// game, by holding the lock file or running real processes.
class RecordsTest : public testing::KeptFileTest {
protected:
    RecordsTest() : KeptFileTest("best-times.json") {}
};

// The default finish is 2026-01-01T00:00:00Z in milliseconds since the epoch. Being fixed, it lets
// tests compare whole BestTime values.
BestTime Entry(const char* code, std::int64_t milliseconds, std::int64_t finishedAt = 1767225600000) {
    return {code, milliseconds, finishedAt};
}

// Keeps the order BestTimesOf gives, so comparing with a list such as {800, 900} checks the
// ranking as well as the values.
std::vector<std::int64_t> TimesOfShape(const std::vector<BestTime>& records, const MazeShape& shape) {
    std::vector<std::int64_t> times;
    for (const BestTime& entry : BestTimesOf(records, shape)) times.push_back(entry.Milliseconds);
    return times;
}

TEST_F(RecordsTest, TheTenBestOfEachSizeAreKeptForTheNextStart) {
    {
        RecordsFile first(FilePath());
        // Added slowest first, from 12000 down to 1000, so the late arrivals have to displace
        // earlier ones: 12000 and 11000 must be gone at the end. Each date is shifted by its own
        // i, which ties a time to its date.
        for (int i = 12; i >= 1; --i) EXPECT_TRUE(first.Add(Entry("S15x9-00001234", i * 1000, 1767225600000 + i)));
        // A single time of another size shows that the limit of ten counts per size and not over
        // the whole file.
        EXPECT_TRUE(first.Add(Entry("H3x2-00000009", 42)));
        EXPECT_EQ(first.TakeProblems(), "");
    }
    RecordsFile next(FilePath());
    const std::vector<BestTime> records = next.Load();
    const std::vector<BestTime> square = BestTimesOf(records, {RoomStyle::Square, 15, 9});
    ASSERT_EQ(square.size(), 10u);
    for (std::size_t i = 0; i < square.size(); ++i) {
        EXPECT_EQ(square[i].Milliseconds, static_cast<std::int64_t>(i + 1) * 1000);
        // Index 0 must hold 1000 ms with the base date plus 1, index 9 holds 10000 ms with the
        // base plus 10. A date rounded to seconds, or paired with the wrong time, fails here.
        EXPECT_EQ(square[i].FinishedAt, 1767225600000 + static_cast<std::int64_t>(i) + 1) << "to the millisecond";
    }
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Hex, 3, 2}), std::vector<BestTime>{Entry("H3x2-00000009", 42)});
    EXPECT_EQ(next.TakeProblems(), "");
    // Written whole and in place: no temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"best-times.json"});
}

TEST_F(RecordsTest, TheFolderIsMadeWhenItIsMissing) {
    RecordsFile records(dir.filePath("data/Vexmere/best-times.json"));
    // A file that does not exist yet is simply an empty list. The Add that follows has to make
    // both missing levels, data and Vexmere.
    EXPECT_TRUE(records.Load().empty());
    EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 900)));
    EXPECT_EQ(RecordsFile(dir.filePath("data/Vexmere/best-times.json")).Load().size(), 1u);
}

TEST_F(RecordsTest, ADamagedFileIsSetAsideAndANewOneStarted) {
    // This entry is valid by itself, so a case built from it is refused only for what surrounds
    // it.
    const QByteArray good = R"({"code": "S2x2-00000000", "milliseconds": 900, "finished": "2026-01-01T00:00:00.000Z"})";
    // One fault condemns the whole file: the list with a good entry followed by 7 still loads as
    // empty. The year case is 365 days, 31536000000 ms, plus one. The last case is valid JSON
    // followed by 1048576 blanks, so only its size can get it refused.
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
        {"the longest time there is",
         R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": 9223372036854775807, "finished": "2026-01-01T00:00:00Z"}]})"},
        {"a time of a year and a millisecond",
         R"({"bestTimes": [{"code": "S2x2-00000000", "milliseconds": 31536000001, "finished": "2026-01-01T00:00:00Z"}]})"},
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
        // The files set aside by earlier cases are removed first, so that the count of one below
        // belongs to this case alone.
        for (const QString& old : SetAside()) QFile::remove(dir.filePath(old));
        WriteText(FilePath(), text);
        RecordsFile records(FilePath());

        EXPECT_TRUE(records.Load().empty());

        const QStringList aside = SetAside();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadText(dir.filePath(aside.front())), text) << "set aside as it was, not deleted";
        EXPECT_NE(records.TakeProblems().indexOf("was kept as " + dir.filePath(aside.front())), -1);
        // Setting the damaged file aside must leave the path free, so the very next Add starts a
        // file holding just its own time.
        EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 900)));
        EXPECT_EQ(RecordsFile(FilePath()).Load(), std::vector<BestTime>{Entry("S2x2-00000000", 900)});
    }
}

TEST_F(RecordsTest, AFileDamagedAgainIsSetAsideUnderAnotherName) {
    RecordsFile records(FilePath());
    for (const QByteArray& text : {QByteArray("first"), QByteArray("second")}) {
        WriteText(FilePath(), text);
        // Only the side effect of Load is wanted here. The two files are set aside moments apart,
        // so a name that repeated would lose one of them and the count would not reach 2.
        records.Load();
    }
    EXPECT_EQ(SetAside().size(), 2);
}

TEST_F(RecordsTest, AFileThatCannotBeReadIsSetAside) {
    WriteText(FilePath(), R"({"bestTimes": []})");
    // The content is a valid empty list, so the missing permission is the only reason to set the
    // file aside. Renaming it still works, since that needs rights on the folder and not on the
    // file.
    ASSERT_EQ(chmod(FilePath().toLocal8Bit().constData(), 0), 0);
    const testing::FilePermissionsHeeded heeded;
    QFile probe(FilePath());
    // Confirms the precondition before the real check. If this process could still read the file,
    // Load would find a valid list and the test would say nothing about unreadable files.
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "no read permission, for root too";
    RecordsFile records(FilePath());
    EXPECT_TRUE(records.Load().empty());
    EXPECT_EQ(SetAside().size(), 1);
    EXPECT_NE(records.TakeProblems().indexOf("could not be read"), -1);
}

TEST_F(RecordsTest, TimesUpToAYearAreKeptAndLongerOnesRefused) {
    RecordsFile records(FilePath());
    // The limit itself is allowed and one millisecond more is not. The largest 64-bit value is
    // tried too, as arithmetic on it could overflow and slip past a careless comparison.
    EXPECT_TRUE(records.Add(Entry("S2x2-00000000", LongestBestTime)));
    EXPECT_FALSE(records.Add(Entry("S2x2-00000000", LongestBestTime + 1)));
    EXPECT_FALSE(records.Add(Entry("S2x2-00000000", std::numeric_limits<std::int64_t>::max())));
    EXPECT_NE(records.TakeProblems().indexOf("cannot be kept"), -1);
    EXPECT_EQ(RecordsFile(FilePath()).Load(), std::vector<BestTime>{Entry("S2x2-00000000", LongestBestTime)});
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(RecordsTest, ReadingKeepsTheTenBestOfASizeAndWritingIsCompact) {
    QJsonArray list;
    // Gives 14000 down to 1000, slowest first and four more than are kept. Too many times is not
    // damage: the surplus is dropped on loading and the file is still used.
    for (int i = 1; i <= 14; ++i)
        list.append(QJsonObject{
            {"code", "S15x9-00001234"}, {"milliseconds", (15 - i) * 1000}, {"finished", "2026-01-01T00:00:00.000Z"}});
    // Written indented on purpose, so that the checks for blanks and line ends below can pass only
    // if Add has rewritten the file in compact form.
    WriteText(FilePath(), QJsonDocument(QJsonObject{{"bestTimes", list}}).toJson());
    RecordsFile records(FilePath());
    EXPECT_EQ(records.Load().size(), 10u);

    EXPECT_TRUE(records.Add(Entry("S15x9-00001234", 500)));
    const std::vector<BestTime> kept = RecordsFile(FilePath()).Load();
    ASSERT_EQ(kept.size(), 10u);
    // Loading left 1000 to 10000. The new 500 pushes out 10000, so the ten are 500 and 1000 to
    // 9000.
    EXPECT_EQ(BestTimesOf(kept, {RoomStyle::Square, 15, 9}).back().Milliseconds, 9000);
    EXPECT_FALSE(ReadText(FilePath()).contains(' ')) << "no blank spends the file's room";
    EXPECT_FALSE(ReadText(FilePath()).contains('\n'));
}

// Ten times of each of the most sizes kept, each of the longest code, time and date there are.
TEST_F(RecordsTest, TheLargestFileTheGameWritesIsOneItReads) {
    const QString longestDate = "9999-12-31T23:59:59.999Z";
    // The row count starts at 10000 so that each shape gets a size of its own while the codes keep
    // the same length.
    const auto code = [](std::size_t shape) { return "S16383x" + std::to_string(10000 + shape) + "-99999999"; };
    QJsonArray list;
    for (std::size_t shape = 0; shape < MostShapesKept; ++shape)
        for (std::size_t i = 0; i < BestTimesKept; ++i)
            list.append(QJsonObject{{"code", QString::fromStdString(code(shape))},
                                    {"milliseconds", static_cast<qint64>(LongestBestTime)},
                                    {"finished", longestDate}});
    WriteText(FilePath(), QJsonDocument(QJsonObject{{"bestTimes", list}}).toJson(QJsonDocument::Compact));
    // Guards the test itself: a planted file above the limit would be set aside as damaged, and
    // the adds would then start from nothing.
    ASSERT_LE(QFileInfo(FilePath()).size(), LargestRecordsFile);
    const std::int64_t latest = QDateTime::fromString(longestDate, Qt::ISODateWithMs).toMSecsSinceEpoch();

    // One more size pushes out the one added to longest ago.
    RecordsFile records(FilePath());
    // Shapes are numbered from 0, so this code is one size beyond the most kept. All the entries
    // carry the same date, so which size is oldest can only be told from the order in the file.
    for (std::size_t i = 0; i < BestTimesKept; ++i)
        ASSERT_TRUE(records.Add({code(MostShapesKept), LongestBestTime, latest}));
    EXPECT_EQ(records.TakeProblems(), "");
    EXPECT_LE(QFileInfo(FilePath()).size(), LargestRecordsFile);
    RecordsFile next(FilePath());
    const std::vector<BestTime> kept = next.Load();
    EXPECT_EQ(next.TakeProblems(), "");
    // One whole size of ten leaves and another of ten comes, so the total is unchanged. The newest
    // stands last, and the size that stood first, code(0), is the one dropped.
    EXPECT_EQ(kept.size(), MostShapesKept * BestTimesKept);
    EXPECT_EQ(kept.back(), (BestTime{code(MostShapesKept), LongestBestTime, latest}));
    EXPECT_TRUE(BestTimesOf(kept, ShapeOf(BestTime{code(0), 0, 0})).empty());
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(RecordsTest, AFullDiskKeepsTheFileAsItWasAndTheTimeForTheNextAdd) {
    for (const testing::FullDiskKind kind : testing::FullDisk::Kinds()) {
        SCOPED_TRACE(testing::NameOf(kind));
        testing::FullDisk disk(kind);
        const QString path = disk.Folder() + "/best-times.json";
        {
            RecordsFile earlier(path);
            for (int i = 1; i <= 8; ++i) ASSERT_TRUE(earlier.Add(Entry("H3x2-00000001", i * 1000)));
        }
        const QByteArray before = ReadText(path);
        RecordsFile records(path);

        // Room for the lock is left so that the Add gets as far as writing the times, and fails
        // there rather than at the locking.
        disk.Fill(testing::RoomLeft::ForALock);
        const bool added = records.Add(Entry("S2x2-00000000", 900));
        // Read while the disk is still full, before room is made again, so it shows the state the
        // failed Add itself left.
        const QByteArray after = ReadText(path);
        disk.Empty();

        EXPECT_FALSE(added);
        EXPECT_EQ(after, before) << "not a byte lost";
        EXPECT_EQ(FilesIn(disk.Folder()), QStringList{"best-times.json"}) << "no temporary file or lock is left";
        const QString problems = records.TakeProblems();
        EXPECT_NE(problems.indexOf("could not be written to " + path), -1) << problems.toStdString();
        EXPECT_NE(problems.indexOf("This time is kept"), -1) << problems.toStdString();
        // Load joins the times on disk with the one still held in memory, so the player sees it
        // although it was never written.
        EXPECT_EQ(BestTimesOf(records.Load(), {RoomStyle::Square, 2, 2}).size(), 1u) << "the time held is shown";

        EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 800)));
        const std::vector<BestTime> kept = RecordsFile(path).Load();
        // Eight earlier times, the held 900 and the new 800 make ten: one successful Add writes
        // both.
        EXPECT_EQ(kept.size(), 10u);
        EXPECT_EQ(TimesOfShape(kept, {RoomStyle::Square, 2, 2}), (std::vector<std::int64_t>{800, 900}));
    }
}

TEST_F(RecordsTest, ALockHeldByAnotherGameKeepsTheTimeForTheNextAddOrTheEnd) {
    const QString lockPath = FilePath() + ".lock";
    QLockFile other(lockPath);
    ASSERT_TRUE(other.tryLock());
    // Should an Add wait for the lock without end, this releases it after ten seconds, so the test
    // fails at Stop instead of hanging.
    testing::Watchdog watch(std::chrono::seconds(10), [&] { other.unlock(); });
    {
        RecordsFile records(FilePath());
        EXPECT_FALSE(records.Add(Entry("S2x2-00000000", 900)));
        EXPECT_FALSE(QFileInfo::exists(FilePath()));
        const QString problems = records.TakeProblems();
        EXPECT_NE(problems.indexOf("Another game is writing the best times to " + FilePath()), -1)
            << problems.toStdString();
        // Reading does not need the lock: the held time is shown while the other game still has
        // it.
        EXPECT_EQ(records.Load(), std::vector<BestTime>{Entry("S2x2-00000000", 900)});
        other.unlock();
        EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 800)));
        EXPECT_EQ(TimesOfShape(RecordsFile(FilePath()).Load(), {RoomStyle::Square, 2, 2}),
                  (std::vector<std::int64_t>{800, 900}));

        ASSERT_TRUE(other.tryLock());
        EXPECT_FALSE(records.Add(Entry("S2x2-00000000", 700)));
        // Released before the block ends, because the records try to write the held 700 as they
        // are destroyed and need the lock for that.
        other.unlock();
    }
    EXPECT_TRUE(watch.Stop()) << "an Add waited too long";
    EXPECT_EQ(TimesOfShape(RecordsFile(FilePath()).Load(), {RoomStyle::Square, 2, 2}),
              (std::vector<std::int64_t>{700, 800, 900}))
        << "the time held is written when the records go away";
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"best-times.json"});
}

TEST_F(RecordsTest, ALockThatNamesNoProcessIsStaleAtOnce) {
    const QString lockPath = FilePath() + ".lock";
    // A QLockFile names its owner's process number on the first line. None of these contents has
    // one, so there is no owner to wait for and the Add must succeed without any message.
    for (const QByteArray& left : {QByteArray(), QByteArray("\n\n"), QByteArray("no process\n")}) {
        SCOPED_TRACE(left.toStdString());
        WriteText(lockPath, left);
        testing::Watchdog watch(std::chrono::seconds(10), [&] { QFile::remove(lockPath); });
        RecordsFile records(FilePath());
        EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 900)));
        EXPECT_TRUE(watch.Stop());
        EXPECT_EQ(records.TakeProblems(), "");
    }
    // One just being made, which its maker holds under flock before it writes its name, stays.
    WriteText(lockPath, "");
    QFile making(lockPath);
    ASSERT_TRUE(making.open(QIODevice::ReadOnly));
    // A flock belongs to the opened file and not to the process, so it also stands against the
    // Add's own opening of the file within this same process.
    ASSERT_EQ(flock(making.handle(), LOCK_EX | LOCK_NB), 0);
    RecordsFile records(FilePath());
    EXPECT_FALSE(records.Add(Entry("S2x2-00000000", 800)));
    EXPECT_TRUE(QFileInfo::exists(lockPath));
    making.close();
    // The records still hold the 800 and try to write it when they go at the end of the test, so
    // the lock is cleared away first.
    QFile::remove(lockPath);
}

// Between making its file and taking the file's flock, another game's QLockFile holds an empty lock that nothing
// guards yet; it names itself a moment later, and its lock must stand.
TEST_F(RecordsTest, ALockInTheMomentOfItsMakingStays) {
    const QString lockPath = FilePath() + ".lock";
    WriteText(lockPath, "");
    // The maker names itself well within the tenth of a second an empty lock is given, however late its thread
    // starts, and holds the lock until the Add is over.
    std::latch started(1);
    std::promise<void> added;
    std::thread maker([&, done = added.get_future()] {
        // Counted down before the sleep, so the Add cannot start until this thread is running.
        // Otherwise a slow thread start could use up the time the empty lock is given.
        started.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QFile made(lockPath);
        ASSERT_TRUE(made.open(QIODevice::ReadWrite));
        ASSERT_EQ(flock(made.handle(), LOCK_EX | LOCK_NB), 0);
        // The same three lines a QLockFile writes: process number, application name, host name.
        // The number is that of this running process, so the lock cannot pass for one left by a
        // dead game.
        made.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                   QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
        // QFile buffers what is written. Without the flush the lock would still look empty to the
        // Add while this thread waits with the file open.
        made.flush();
        done.wait();
    });
    started.wait();
    RecordsFile records(FilePath());
    EXPECT_FALSE(records.Add(Entry("S2x2-00000000", 800))) << "the other game holds the lock";
    // Only after the Add has returned may the maker close its file and drop the flock. The join
    // would never end without this.
    added.set_value();
    maker.join();
    EXPECT_TRUE(QFileInfo::exists(lockPath));
    QFile::remove(lockPath);
}

TEST_F(RecordsTest, TwoGamesAddingAtOnceLoseNoTime) {
    constexpr int AddsEach = 40;
    QProcess first, second;
    // The row counts keep the processes on different sizes, 2x2 to 41x2 and 2x3 to 41x3. With one
    // time for each size the limit of ten never drops any, so a missing time means that one
    // process overwrote the other's.
    for (auto [process, rows] : {std::pair{&first, "2"}, std::pair{&second, "3"}})
        process->start(VEXMERE_RECORDS_ADDER, {FilePath(), rows, QString::number(AddsEach)});
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const std::vector<BestTime> records = RecordsFile(FilePath()).Load();
    // 40 from each process, 80 in all. The loop below then checks each size, so a lost time is
    // named by its columns and rows.
    EXPECT_EQ(records.size(), 2u * AddsEach);
    for (const std::int32_t rows : {2, 3})
        for (std::int32_t columns = 2; columns < 2 + AddsEach; ++columns)
            EXPECT_EQ(BestTimesOf(records, {RoomStyle::Square, columns, rows}).size(), 1u) << columns << "x" << rows;
}

TEST_F(RecordsTest, LeftoversOfAKilledAddAreClearedAtTheNextWrite) {
    // What an interrupted write leaves: the file's own name, a dot and six letters, either empty
    // or holding the beginning of a records file.
    const std::pair<const char*, QByteArray> leftovers[] = {{"best-times.json.AbCdEf", ""},
                                                            {"best-times.json.XyZwVu", R"({"bestTimes":[{"co)"}};
    // Each of these misses one mark and must survive: Notes1 has a digit, backup is six letters
    // but holds other text, other.json belongs to another file, and AbCdEfG has seven letters.
    const std::pair<const char*, QByteArray> others[] = {{"best-times.json.Notes1", ""},
                                                         {"best-times.json.backup", "my own notes"},
                                                         {"other.json.AbCdEf", ""},
                                                         {"best-times.json.AbCdEfG", ""}};
    for (const auto& [name, text] : leftovers) WriteText(dir.filePath(name), text);
    for (const auto& [name, text] : others) WriteText(dir.filePath(name), text);
    RecordsFile records(FilePath());
    EXPECT_TRUE(records.Add(Entry("S2x2-00000000", 900)));
    QStringList expected{"best-times.json"};
    for (const auto& [name, text] : others) expected << name;
    expected.sort();
    EXPECT_EQ(FilesIn(dir.path()), expected);
}

TEST_F(RecordsTest, OnlyARegularFileIsReadOrWritten) {
    // The steps run against what the fixture puts at the path. Neither call may use it, and the
    // problems are returned for the fixture to judge.
    ExpectOnlyARegularFileIsUsed([this] {
        RecordsFile records(FilePath());
        EXPECT_TRUE(records.Load().empty());
        EXPECT_FALSE(records.Add(Entry("S2x2-00000000", 900)));
        return records.TakeProblems();
    });
}

TEST_F(RecordsTest, ALinkToARegularFileIsFollowedAndStaysALink) {
    const QString target = dir.filePath("kept/times.json");
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    WriteText(target, R"({"bestTimes": []})");
    ASSERT_TRUE(QFile::link(target, FilePath()));
    RecordsFile records(FilePath());

    // Renaming a new file onto the link's own path would replace the link with a regular file. The
    // write has to go to the target instead, as the next two checks show.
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
    // The 1234 went when the target was overwritten with the damaged text, so the new file holds
    // only the 1000.
    EXPECT_EQ(RecordsFile(target).Load().size(), 1u);
}

}  // namespace
}  // namespace vexmere
