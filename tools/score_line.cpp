/*
 * Formats the chosen maze as a single line of key=value fields, taking the size from one argument
 * and the rest from the search result; the counter is zero-padded, so 42 becomes 00000042.
 */
#include "score_line.h"

#include <cstdio>

namespace vexmere {

std::string ScoreLine(const MazeSize& size, const SearchResult& result) {
    char counter[16];
    std::snprintf(counter, sizeof counter, "%08d", static_cast<int>(CounterValue(result.Counter)));
    return "counter=" + std::string(counter) + " columns=" + std::to_string(size.NumColumns) +
           " rows=" + std::to_string(size.NumRows) + " rooms=" + std::to_string(size.NumRooms) +
           " length=" + std::to_string(result.Score.PathLength) +
           " touches=" + std::to_string(result.Score.PathTouches) + " candidates=" + std::to_string(result.Candidates);
}

}  // namespace vexmere
