// The undo history file: kept across runs, set aside when damaged, used only when it is a regular file, and kept
// whole on a full disk and while another game writes it.
#include "history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "full_disk.h"
#include "kept_file_fixture.h"
#include "special_files.h"

namespace vexmere {
namespace {

// The name given here is the one from which FilePath() and the pattern for files set aside are
// built, so the tests need not spell it out again.
class HistoryFileTest : public testing::KeptFileTest {
protected:
    HistoryFileTest() : KeptFileTest("undo-history.json") {}
};

// A square maze left with a track of rooms along its first row from the start room, and one room backed out of.
LeftMaze Square(LeftBy why, std::int32_t trackRooms, double seconds = 12.5) {
    // Rooms lie at odd grid coordinates with a passage between them, hence the step of 2: three
    // track rooms are (1, 1), (3, 1) and (5, 1). The maze has 15 columns, so a track of 15 rooms
    // ends at x 29, the last room of the row.
    KeptMaze maze{{RoomStyle::Square, 15, 9, DigitsFromValue(1234)}, {{}, {{1, 3}}, seconds, false, true}};
    for (std::int32_t i = 0; i < trackRooms; ++i) maze.Progress.OnTrack.push_back({1 + 2 * i, 1});
    return {why, maze};
}

// Hexagonal rooms start at (3, 2), and the next room straight down lies four grid rows further, at
// (3, 6).
LeftMaze Hex(LeftBy why) {
    return {why, {{RoomStyle::Hex, 9, 5, DigitsFromValue(36470322)}, {{{3, 2}, {3, 6}}, {}, 0.25, true, false}}};
}

// A maze of as many rooms as a square grid holds, with a track that runs along its first rows, rows long.
LeftMaze LongTrack(std::int32_t rows) {
    // Even rows run left to right and odd rows right to left, so the last room of one row and the
    // first of the next are neighbours and the track has no jump. The largest x is 1 + 2 * 16382 =
    // 32765.
    constexpr std::int32_t Columns = 16383;
    KeptMaze maze{{RoomStyle::Square, Columns, Columns, DigitsFromValue(99999999)}, {{}, {}, 1, false, false}};
    for (std::int32_t row = 0; row < rows; ++row)
        for (std::int32_t i = 0; i < Columns; ++i)
            maze.Progress.OnTrack.push_back({1 + 2 * (row % 2 == 0 ? i : Columns - 1 - i), 1 + 2 * row});
    return {LeftBy::Resize, maze};
}

TEST_F(HistoryFileTest, TheMazesLeftComeBackInTheNextRunInTheirOrder) {
    // Eight mazes, each left in a different way, in both styles. The times include both ends of
    // what a file may hold, 0 and 31536000 seconds, which is 365 days.
    const std::vector<LeftMaze> left = {Square(LeftBy::NewMaze, 3),   Hex(LeftBy::Style),
                                        Square(LeftBy::Clear, 1, 0),  Square(LeftBy::OpenMazeCode, 2),
                                        Square(LeftBy::PlayAgain, 2), Square(LeftBy::WallLength, 2),
                                        Square(LeftBy::Resize, 2),    Square(LeftBy::Exit, 4, 31536000)};
    {
        // The first object goes out of scope before the second one loads, so what comes back can
        // have come only from the file.
        HistoryFile first(FilePath());
        EXPECT_TRUE(first.Load().empty());
        EXPECT_TRUE(first.Save(left));
        EXPECT_EQ(first.TakeProblems(), "");
    }
    HistoryFile next(FilePath());
    EXPECT_EQ(next.Load(), left);
    EXPECT_EQ(next.TakeProblems(), "");
    // Written whole and in place, compactly: no temporary file beside it, no blank.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"undo-history.json"});
    EXPECT_FALSE(ReadText(FilePath()).contains(' '));
}

TEST_F(HistoryFileTest, TheFolderIsMadeWhenItIsMissing) {
    // Neither of the two folders in this path exists yet. Loading finds no file and gives an empty
    // list, and the save has to make both levels.
    HistoryFile history(dir.filePath("data/Vexmere/undo-history.json"));
    EXPECT_TRUE(history.Load().empty());
    EXPECT_TRUE(history.Save({Square(LeftBy::NewMaze, 2)}));
    EXPECT_EQ(HistoryFile(dir.filePath("data/Vexmere/undo-history.json")).Load().size(), 1u);
}

TEST_F(HistoryFileTest, ADamagedFileIsSetAsideAndTheNextSaveStartsANewOne) {
    const auto entry = [](const QByteArray& fields) { return "{\"undoHistory\": [{" + fields + "}]}"; };
    const QByteArray code = R"("code": "S15x9-00001234")";
    const QByteArray rest = R"("backedOut": [], "seconds": 1, "solutionSeen": false, "hintTaken": false)";
    // The pieces below are cut from this one sound entry, so that a case differs from it in a
    // single respect. The test ends by reading the entry unspoiled, which shows that the cases
    // fail for their own fault and not for a common one.
    const QByteArray good = R"("leftBy": "clear", )" + code + R"(, "track": [1, 1, 3, 1], )" + rest;
    // Some cases are sound JSON with a wrong meaning. The code names 15 by 9 rooms, so the lowest
    // row has y 2 * 9 - 1 = 17 and a room at (1, 19) lies beyond it. A track has to begin in the
    // start room (1, 1) and may not enter a room twice. The last case is a good entry followed by
    // blanks, which JSON allows, so its size alone must have it refused.
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", "mazes: many"},
        {"cut short", "{\"undoHistory\": [{" + good},
        {"no list", "{}"},
        {"a list of the wrong kind", R"({"undoHistory": {"a": 1}})"},
        {"a list at the top", "[{" + good + "}]"},
        {"an entry that is no object", "{\"undoHistory\": [{" + good + "}, 7]}"},
        {"a way of leaving there is not", entry(R"("leftBy": "quit", )" + code + R"(, "track": [1, 1], )" + rest)},
        {"a code that names no maze", entry(R"("leftBy": "clear", "code": "S1x9-00001234", "track": [1, 1], )" + rest)},
        {"no track", entry(R"("leftBy": "clear", )" + code + ", " + rest)},
        {"half a room", entry(R"("leftBy": "clear", )" + code + R"(, "track": [1, 1, 3], )" + rest)},
        {"a cell below zero", entry(R"("leftBy": "clear", )" + code + R"(, "track": [1, 1, -1, 1], )" + rest)},
        {"a cell as text", entry(R"("leftBy": "clear", )" + code + R"(, "track": [1, "1"], )" + rest)},
        {"a cell in parts", entry(R"("leftBy": "clear", )" + code + R"(, "track": [1, 1.5], )" + rest)},
        {"a track from another room", entry(R"("leftBy": "clear", )" + code + R"(, "track": [3, 1, 5, 1], )" + rest)},
        {"a room twice", entry(R"("leftBy": "clear", )" + code + R"(, "track": [1, 1, 3, 1, 1, 1], )" + rest)},
        {"a room beyond the maze", entry(R"("leftBy": "clear", )" + code + R"(, "track": [1, 1, 1, 19], )" + rest)},
        {"a time as text", entry(good.left(good.indexOf("\"seconds\"")) +
                                 R"("seconds": "1", "solutionSeen": false, "hintTaken": false)")},
        {"a time of more than a year", entry(good.left(good.indexOf("\"seconds\"")) +
                                             R"("seconds": 31536001, "solutionSeen": false, "hintTaken": false)")},
        {"a flag as a number",
         entry(good.left(good.indexOf("\"solutionSeen\"")) + R"("solutionSeen": 0, "hintTaken": false)")},
        {"more than a history file holds", entry(good) + QByteArray(LargestHistoryFile, ' ')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The file set aside in the case before would otherwise be counted again below, where
        // exactly one is expected.
        for (const QString& old : SetAside()) QFile::remove(dir.filePath(old));
        WriteText(FilePath(), text);
        HistoryFile history(FilePath());

        EXPECT_TRUE(history.Load().empty());

        const QStringList aside = SetAside();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadText(dir.filePath(aside.front())), text) << "set aside as it was, not deleted";
        EXPECT_NE(history.TakeProblems().indexOf("was kept as " + dir.filePath(aside.front())), -1);
        // The object that met the damage must be able to go on: its next save writes a fresh file,
        // which a second object then reads without trouble.
        EXPECT_TRUE(history.Save({Square(LeftBy::Clear, 2)}));
        EXPECT_EQ(HistoryFile(FilePath()).Load(), std::vector<LeftMaze>{Square(LeftBy::Clear, 2)});
    }
    // The good entry itself reads.
    WriteText(FilePath(), entry(good));
    EXPECT_EQ(HistoryFile(FilePath()).Load().size(), 1u);
}

TEST_F(HistoryFileTest, AFileDamagedSinceItWasReadIsSetAsideBeforeItIsReplaced) {
    // The object has found no file, and then one appears behind its back. The save therefore
    // cannot rely on what the load saw but has to look at the file again before it replaces it.
    HistoryFile history(FilePath());
    EXPECT_TRUE(history.Load().empty());
    WriteText(FilePath(), "first");
    EXPECT_TRUE(history.Save({Square(LeftBy::NewMaze, 2)}));
    WriteText(FilePath(), "second");
    history.Load();
    const QStringList aside = SetAside();
    ASSERT_EQ(aside.size(), 2) << "each under a name of its own";
    QStringList texts{ReadText(dir.filePath(aside[0])), ReadText(dir.filePath(aside[1]))};
    // The names need not sort in the order in which the files were set aside, so the texts are
    // compared as a sorted list.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"first", "second"}));
}

TEST_F(HistoryFileTest, AFileThatCannotBeReadIsSetAside) {
    WriteText(FilePath(), R"({"undoHistory": []})");
    ASSERT_EQ(chmod(FilePath().toLocal8Bit().constData(), 0), 0);
    const testing::FilePermissionsHeeded heeded;
    // The probe makes sure that opening the file is really refused. Root normally reads a file
    // whatever its mode bits say, and the test would then prove nothing.
    QFile probe(FilePath());
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "no read permission, for root too";
    HistoryFile history(FilePath());
    EXPECT_TRUE(history.Load().empty());
    EXPECT_EQ(SetAside().size(), 1);
    EXPECT_NE(history.TakeProblems().indexOf("could not be read"), -1);
}

TEST_F(HistoryFileTest, TheNewestTwentyAreKept) {
    std::vector<LeftMaze> left;
    // The seconds number the mazes from the oldest, 0, to the newest, 24. The mazes expected back
    // are the last MazesKept of the list, still oldest first.
    for (int i = 0; i < 25; ++i) left.push_back(Square(LeftBy::NewMaze, 2, i));
    HistoryFile history(FilePath());
    ASSERT_TRUE(history.Save(left));
    EXPECT_EQ(HistoryFile(FilePath()).Load(), std::vector<LeftMaze>(left.end() - MazesKept, left.end()));
    // A file of more, written by someone else, is read as its newest twenty.
    QByteArray text = R"({"undoHistory": [)";
    // The entries are spelled to equal what Square(LeftBy::NewMaze, 2, i) holds, down to the
    // backed-out room and the two flags, so one expected list serves both halves of the test.
    for (int i = 0; i < 25; ++i)
        text += (i > 0 ? "," : "") +
                QByteArray(R"({"leftBy": "new-maze", "code": "S15x9-00001234", "track": [1, 1, 3, 1],)"
                           R"( "backedOut": [1, 3], "seconds": )") +
                QByteArray::number(i) + R"(, "solutionSeen": false, "hintTaken": true})";
    WriteText(FilePath(), text + "]}");
    EXPECT_EQ(HistoryFile(FilePath()).Load(), std::vector<LeftMaze>(left.end() - MazesKept, left.end()));
}

// Tracks as long as the largest mazes allow: the oldest are left out until the rest make a file that is read.
TEST_F(HistoryFileTest, TheLargestFileTheGameWritesIsOneItReads) {
    // Each track has 5 * 16383 = 81915 rooms, two numbers to a room, which is far too much for a
    // file that is to hold MazesKept of them.
    const std::vector<LeftMaze> left(MazesKept, LongTrack(5));
    HistoryFile history(FilePath());
    ASSERT_TRUE(history.Save(left));
    EXPECT_LE(QFileInfo(FilePath()).size(), LargestHistoryFile);
    const std::vector<LeftMaze> kept = HistoryFile(FilePath()).Load();
    // At least one maze must be kept and at least one dropped. If none were dropped, the size
    // limit would not have been reached and the test would say nothing about it.
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), left.size());
    EXPECT_EQ(kept, std::vector<LeftMaze>(left.end() - static_cast<std::ptrdiff_t>(kept.size()), left.end()));
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(HistoryFileTest, AFullDiskKeepsTheFileAsItWas) {
    for (const testing::FullDiskKind kind : testing::FullDisk::Kinds()) {
        SCOPED_TRACE(testing::NameOf(kind));
        testing::FullDisk disk(kind);
        const QString path = disk.Folder() + "/undo-history.json";
        ASSERT_TRUE(HistoryFile(path).Save({Square(LeftBy::NewMaze, 3), Hex(LeftBy::Exit)}));
        // The bytes on the disk are noted before it fills, so that the comparison covers the whole
        // file and not just the mazes read from it.
        const QByteArray before = ReadText(path);
        HistoryFile history(path);

        disk.Fill(testing::RoomLeft::ForALock);
        // The new text holds MazesKept mazes with long tracks against the two mazes already there,
        // so it needs more room than the old file gives.
        const bool saved = history.Save(std::vector<LeftMaze>(MazesKept, Square(LeftBy::Clear, 15)));
        // Read while the disk is still full, this shows what the failed save left behind. The disk
        // is emptied before anything is checked.
        const QByteArray after = ReadText(path);
        disk.Empty();

        EXPECT_FALSE(saved);
        EXPECT_EQ(after, before) << "not a byte lost";
        EXPECT_EQ(FilesIn(disk.Folder()), QStringList{"undo-history.json"}) << "no temporary file or lock is left";
        EXPECT_NE(history.TakeProblems().indexOf("could not be written to " + path), -1);
    }
}

TEST_F(HistoryFileTest, ALockHeldByAnotherGameKeepsTheFileAsItIs) {
    ASSERT_TRUE(HistoryFile(FilePath()).Save({Hex(LeftBy::NewMaze)}));
    QLockFile other(FilePath() + ".lock");
    ASSERT_TRUE(other.tryLock());
    // If the save waited without end, the watchdog would free the lock after ten seconds. The test
    // then fails at Stop() instead of hanging.
    testing::Watchdog watch(std::chrono::seconds(10), [&] { other.unlock(); });
    HistoryFile history(FilePath());
    EXPECT_EQ(history.Load(), std::vector<LeftMaze>{Hex(LeftBy::NewMaze)}) << "read, though not repaired";
    EXPECT_FALSE(history.Save({Square(LeftBy::Clear, 2)}));
    EXPECT_TRUE(watch.Stop()) << "a save waited too long";
    EXPECT_NE(history.TakeProblems().indexOf("Another game is writing the mazes left to " + FilePath()), -1);
    other.unlock();
    EXPECT_EQ(HistoryFile(FilePath()).Load(), std::vector<LeftMaze>{Hex(LeftBy::NewMaze)});
    // A lock that names no process, as a crash leaves one, is stale at once.
    WriteText(FilePath() + ".lock", "");
    EXPECT_TRUE(history.Save({Square(LeftBy::Clear, 2)}));
}

TEST_F(HistoryFileTest, LeftoversOfAKilledSaveAreClearedAtTheNextSave) {
    // The first two names look like the temporary files of a save that never finished, one empty
    // and one cut off early in the text. The backup also ends in six letters, but its content is
    // no such beginning, and it has to stay. So does the leftover that belongs to the other kept
    // file.
    WriteText(dir.filePath("undo-history.json.AbCdEf"), "");
    WriteText(dir.filePath("undo-history.json.XyZwVu"), R"({"undoHistory":[{"le)");
    WriteText(dir.filePath("undo-history.json.backup"), "my own notes");
    WriteText(dir.filePath("best-times.json.AbCdEf"), "");
    EXPECT_TRUE(HistoryFile(FilePath()).Save({Hex(LeftBy::Clear)}));
    EXPECT_EQ(FilesIn(dir.path()),
              (QStringList{"best-times.json.AbCdEf", "undo-history.json", "undo-history.json.backup"}));
}

TEST_F(HistoryFileTest, OnlyARegularFileIsReadOrWritten) {
    // This body runs once for each kind of file that is put in place, with a new object each time,
    // and hands its problems back to the fixture, which looks for the right complaint among them.
    ExpectOnlyARegularFileIsUsed([this] {
        HistoryFile history(FilePath());
        EXPECT_TRUE(history.Load().empty());
        EXPECT_FALSE(history.Save({Square(LeftBy::NewMaze, 2)}));
        return history.TakeProblems();
    });
}

TEST_F(HistoryFileTest, ALinkToARegularFileIsFollowedAndStaysALink) {
    const QString target = dir.filePath("kept/mazes.json");
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    WriteText(target, R"({"undoHistory": []})");
    // QFile::link takes the target first and the name of the link second.
    ASSERT_TRUE(QFile::link(target, FilePath()));
    HistoryFile history(FilePath());

    EXPECT_TRUE(history.Save({Hex(LeftBy::Exit)}));

    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
    // Reading through the target's own path shows that the save went through the link. A save that
    // renamed its temporary file over the link would leave the target as it was.
    EXPECT_EQ(HistoryFile(target).Load(), std::vector<LeftMaze>{Hex(LeftBy::Exit)});
    // A damaged target is set aside where it lies.
    WriteText(target, "damaged");
    EXPECT_TRUE(history.Load().empty());
    // The damaged file is renamed after the target, mazes.json, and stays in the target's folder,
    // while the link keeps its place.
    EXPECT_EQ(QDir(dir.filePath("kept")).entryList({"mazes.json.damaged-*"}, QDir::Files).size(), 1);
    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
}

}  // namespace
}  // namespace vexmere
