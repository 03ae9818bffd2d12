// The search allocates nothing: the grid and the stack are the caller's, and the search's threads and
// their buffers stay from one search to the next (the first search of a size starts them and grows the
// buffers). Counted by replacing the global allocator for this program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "hex_maze.h"
#include "maze_check.h"
#include "square_maze.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vexmere {
namespace {

// Allocations made while body runs.
template <typename Body>
long AllocationsDuring(Body body) {
    allocations = 0;
    counting = true;
    body();
    counting = false;
    return allocations;
}

TEST(SearchAllocation, TheCounterSeesAnAllocation) {
    static std::vector<int> grown;  // outlives the count, so the allocation cannot be left out
    EXPECT_GT(AllocationsDuring([] { grown.resize(1000); }), 0);
}

TEST(SearchAllocation, SearchesOfBothStylesAllocateNothingOnceTheirThreadsHaveStarted) {
    const MazeSize hex = HexMazeSize(21, 11);
    MazeGrid hexGrid(hex.MaxX, hex.MaxY);
    std::vector<RoomRecord> hexStack(hex.NumRooms + 1);
    const MazeSize square = SquareMazeSize(30, 17);
    MazeGrid squareGrid(square.MaxX, square.MaxY);
    std::vector<RoomRecord> squareStack(square.NumRooms + 1);
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    SearchResult hexResult{}, squareResult{};
    auto searchBoth = [&](std::int64_t candidates) {
        const SearchLimits limits{SearchBudgetSeconds, candidates, 0};
        hexResult = SearchHexMaze("alloc", hexGrid, hexStack, hex, limits, clock);
        squareResult = SearchSquareMaze("alloc", squareGrid, squareStack, square, limits, clock);
    };
    searchBoth(50);
    // Fifty candidates again, and forty times as many: nothing is allocated per candidate.
    for (const std::int64_t candidates : {50, 2000}) {
        EXPECT_EQ(AllocationsDuring([&] { searchBoth(candidates); }), 0) << candidates << " candidates";
        EXPECT_EQ(hexResult.Candidates, candidates);
        EXPECT_EQ(squareResult.Candidates, candidates);
    }
}

TEST(SearchAllocation, TheRealClockAllocatesNothingEither) {
    // Where it is midday, so that the search cannot end early at midnight.
    setenv("TZ", testing::MiddayTimeZone().c_str(), 1);
    tzset();
    const MazeSize size = SquareMazeSize(15, 9);
    MazeGrid grid(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(size.NumRooms + 1);
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    // Starts the threads; the first reading may load the time zone.
    SearchSquareMaze("real", grid, stack, size, 0.01, clock);
    SearchResult result{};
    EXPECT_EQ(AllocationsDuring([&] { result = SearchSquareMaze("real", grid, stack, size, 0.01, clock); }), 0);
    EXPECT_GT(result.Candidates, 1);
}

}  // namespace
}  // namespace vexmere
