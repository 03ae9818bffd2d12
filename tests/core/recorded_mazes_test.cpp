// Every maze of the recorded table comes out exactly as it was recorded, grid, solution and score, both from the
// program and from the literal transcription of the rules in reference/, which shares none of its walks.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "literal_maze.h"
#include "recorded_mazes.h"

namespace vexmere::testing {
namespace {

std::string ReadTable() {
    std::ifstream file(VEXMERE_RECORDED_MAZES);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<RecordedMaze> ReadTableMazes() {
    std::istringstream table(ReadTable());
    return ReadRecordedMazes(table);
}

std::string Named(const RecordedMaze& maze) {
    return maze.Style + " " + std::to_string(maze.Columns) + "x" + std::to_string(maze.Rows) + " counter " +
           std::to_string(maze.Counter);
}

// What record-mazes writes for the table's mazes is the table, line for line.
TEST(RecordedMazes, EveryCounterBuildsItsRecordedMaze) {
    const std::string table = ReadTable();
    ASSERT_TRUE(table.starts_with(RecordedMazesHeader)) << "the table at " << VEXMERE_RECORDED_MAZES << " was not read";
    std::istringstream lines(table.substr(std::string(RecordedMazesHeader).size()));
    std::size_t mazes = 0;
    for (std::string line; std::getline(lines, line); ++mazes) {
        std::istringstream key(line);
        const std::vector<RecordedMaze> recorded = ReadRecordedMazes(key);
        ASSERT_EQ(recorded.size(), 1u) << line;
        EXPECT_EQ(RecordLine(RecordMaze(recorded.front())), line);
    }
    EXPECT_GT(mazes, 900u);
}

TEST(RecordedMazes, TheLiteralTranscriptionBuildsEveryRecordedMaze) {
    const std::vector<RecordedMaze> mazes = ReadTableMazes();
    ASSERT_GT(mazes.size(), 900u) << "the table at " << VEXMERE_RECORDED_MAZES << " was not read";
    for (const RecordedMaze& recorded : mazes) {
        SCOPED_TRACE(Named(recorded));
        const auto columns = static_cast<std::int16_t>(recorded.Columns);
        const auto rows = static_cast<std::int16_t>(recorded.Rows);
        const DigitCounter digits = DigitsFromValue(recorded.Counter);
        const literal::LiteralMaze built = recorded.Style == "hex" ? literal::BuildHexMaze(columns, rows, digits)
                                                                   : literal::BuildSquareMaze(columns, rows, digits);
        EXPECT_EQ(built.PathLength, recorded.Length);
        EXPECT_EQ(built.PathTouches, recorded.Touches);
        EXPECT_EQ(HashCells(built.Cells), recorded.GridHash);
    }
}

}  // namespace
}  // namespace vexmere::testing
