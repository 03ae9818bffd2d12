// The table of recorded mazes in tests/core/data/recorded_mazes.txt: one line per maze, "style columns rows
// counter length touches hash", the hash an FNV-1a 64 of the solved grid's cells row by row. The program
// record-mazes writes it; the tests read it back.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

namespace vexmere::testing {

struct RecordedMaze {
    std::string Style;  // "hex" or "square"
    std::int32_t Columns, Rows, Counter, Length, Touches;
    std::uint64_t GridHash;
};

// The comment lines the table starts with.
extern const char* const RecordedMazesHeader;

// The mazes of the table's lines; comment and empty lines are skipped. Only the style, size and counter are
// read from a line that holds no more.
std::vector<RecordedMaze> ReadRecordedMazes(std::istream& in);
// The maze of the style, size and counter of key as this program builds and solves it.
RecordedMaze RecordMaze(const RecordedMaze& key);
std::string RecordLine(const RecordedMaze& maze);
std::uint64_t HashCells(std::span<const std::uint8_t> cells);

}  // namespace vexmere::testing
