// Reading, building and writing the recorded mazes.
#include "recorded_mazes.h"

#include <iomanip>
#include <sstream>

#include "hex_maze.h"
#include "square_maze.h"

namespace vexmere::testing {

// The table's test compares its opening with this text exactly, so a change here needs the table
// written anew. Each line starts with # so that ReadRecordedMazes skips it.
const char* const RecordedMazesHeader =
    "# Mazes as this program built them: style columns rows counter length touches, and an FNV-1a 64 hash of the\n"
    "# solved grid's cells row by row (values 0, 1, 2). Any change to generation or solving must keep every line.\n";

std::vector<RecordedMaze> ReadRecordedMazes(std::istream& in) {
    std::vector<RecordedMaze> mazes;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // A stream for each line keeps a short line from spoiling the next, and the switch to hex
        // from reaching the next line's decimal counts.
        std::istringstream fields(line);
        // Zeroed first, so a line such as "square 30 17 12345" leaves length, touches and hash at
        // 0.
        RecordedMaze maze{};
        fields >> maze.Style >> maze.Columns >> maze.Rows >> maze.Counter >> maze.Length >> maze.Touches >> std::hex >>
            maze.GridHash;
        mazes.push_back(maze);
    }
    return mazes;
}

RecordedMaze RecordMaze(const RecordedMaze& key) {
    // Any style other than "hex" is built as square.
    const bool hex = key.Style == "hex";
    const MazeSize size = hex ? HexMazeSize(key.Columns, key.Rows) : SquareMazeSize(key.Columns, key.Rows);
    MazeGrid grid(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    (hex ? GenerateHexMaze : GenerateSquareMaze)(grid, stack, size, DigitsFromValue(key.Counter));
    // Solving needs the grid and stack that generation has just filled, and the hash is taken
    // after it, so it covers the path too.
    const MazeScore score = (hex ? SolveHexMaze : SolveSquareMaze)(stack, grid);
    return RecordedMaze{key.Style,         key.Columns,          key.Rows, key.Counter, score.PathLength,
                        score.PathTouches, HashCells(grid.Cells)};
}

std::string RecordLine(const RecordedMaze& maze) {
    std::ostringstream line;
    // The width applies only to the hash, which keeps its leading zeros; the test compares whole
    // lines as text.
    line << maze.Style << ' ' << maze.Columns << ' ' << maze.Rows << ' ' << maze.Counter << ' ' << maze.Length << ' '
         << maze.Touches << ' ' << std::hex << std::setw(16) << std::setfill('0') << maze.GridHash;
    return line.str();
}

std::uint64_t HashCells(std::span<const std::uint8_t> cells) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::uint8_t cell : cells) {
        // FNV-1a takes the exclusive or before the multiplication; swapping them gives other
        // hashes. The product wraps modulo 2^64, as unsigned arithmetic does.
        hash ^= cell;
        hash *= 0x100000001b3u;
    }
    return hash;
}

}  // namespace vexmere::testing
