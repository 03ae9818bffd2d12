// Every maze of the recorded table comes out exactly as it was recorded: grid, solution and score.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hex_maze.h"
#include "square_maze.h"

namespace vexmere {
namespace {

struct RecordedMaze {
    std::string Style;
    std::int32_t Columns, Rows, Counter, Length, Touches;
    std::uint64_t GridHash;
};

std::vector<RecordedMaze> ReadRecordedMazes() {
    std::ifstream file(VEXMERE_RECORDED_MAZES);
    std::vector<RecordedMaze> mazes;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        RecordedMaze maze{};
        fields >> maze.Style >> maze.Columns >> maze.Rows >> maze.Counter >> maze.Length >> maze.Touches >> std::hex >>
            maze.GridHash;
        mazes.push_back(maze);
    }
    return mazes;
}

std::uint64_t HashCells(const MazeGrid& grid) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::int32_t y = 0; y <= grid.MaxY; ++y)
        for (std::int32_t x = 0; x <= grid.MaxX; ++x) {
            hash ^= grid(x, y);
            hash *= 0x100000001b3u;
        }
    return hash;
}

TEST(RecordedMazes, EveryCounterBuildsItsRecordedMaze) {
    const std::vector<RecordedMaze> mazes = ReadRecordedMazes();
    ASSERT_GT(mazes.size(), 900u) << "the table at " << VEXMERE_RECORDED_MAZES << " was not read";
    for (const RecordedMaze& recorded : mazes) {
        const bool hex = recorded.Style == "hex";
        const MazeSize size =
            hex ? HexMazeSize(recorded.Columns, recorded.Rows) : SquareMazeSize(recorded.Columns, recorded.Rows);
        MazeGrid grid(size.MaxX, size.MaxY);
        std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
        const DigitCounter digits = DigitsFromValue(recorded.Counter);
        (hex ? GenerateHexMaze : GenerateSquareMaze)(grid, stack, size, digits);
        const MazeScore score = (hex ? SolveHexMaze : SolveSquareMaze)(stack, grid);
        SCOPED_TRACE(recorded.Style + " " + std::to_string(recorded.Columns) + "x" + std::to_string(recorded.Rows) +
                     " counter " + std::to_string(recorded.Counter));
        EXPECT_EQ(score.PathLength, recorded.Length);
        EXPECT_EQ(score.PathTouches, recorded.Touches);
        EXPECT_EQ(HashCells(grid), recorded.GridHash);
    }
}

}  // namespace
}  // namespace vexmere
