// record-mazes: writes the table of recorded mazes for the style, size and counter of every line it reads, as
// this program builds them. Run as
//   build/tests/core/record-mazes < tests/core/data/recorded_mazes.txt
// it writes the table anew; a line "square 30 17 12345" added to its input adds that maze. The table is the
// witness that generation and solving stay as they were: record it again only to add mazes, never to make a
// changed program pass.
#include <iostream>

#include "recorded_mazes.h"

int main() {
    using namespace vexmere::testing;
    std::cout << RecordedMazesHeader;
    for (const RecordedMaze& key : ReadRecordedMazes(std::cin)) std::cout << RecordLine(RecordMaze(key)) << '\n';
    return std::cout.flush() ? 0 : 1;
}
