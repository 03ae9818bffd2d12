// The search allocates nothing: the grid and the stack are the caller's. Counted by replacing the
// global allocator for this program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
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

TEST(SearchAllocation, SearchesOfBothStylesAllocateNothing) {
    const MazeSize hex = HexMazeSize(21, 11);
    MazeGrid hexGrid(hex.MaxX, hex.MaxY);
    std::vector<RoomRecord> hexStack(hex.NumRooms + 1);
    const MazeSize square = SquareMazeSize(30, 17);
    MazeGrid squareGrid(square.MaxX, square.MaxY);
    std::vector<RoomRecord> squareStack(square.NumRooms + 1);
    const TimeOfDayClock hexClock = testing::ClockForCandidates(50);
    const TimeOfDayClock squareClock = testing::ClockForCandidates(50);
    SearchResult hexResult{}, squareResult{};
    EXPECT_EQ(AllocationsDuring([&] {
                  hexResult = SearchHexMaze("alloc", hexGrid, hexStack, hex, 1.0, hexClock);
                  squareResult = SearchSquareMaze("alloc", squareGrid, squareStack, square, 1.0, squareClock);
              }),
              0);
    EXPECT_EQ(hexResult.Candidates, 50);
    EXPECT_EQ(squareResult.Candidates, 50);
}

TEST(SearchAllocation, TheRealClockAllocatesNothingEither) {
    const MazeSize size = SquareMazeSize(15, 9);
    MazeGrid grid(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(size.NumRooms + 1);
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    clock();  // the first reading may load the time zone
    EXPECT_EQ(AllocationsDuring([&] { SearchSquareMaze("real", grid, stack, size, 0.01, clock); }), 0);
}

}  // namespace
}  // namespace vexmere
