// The search allocates nothing: the grid and the stack are the caller's, and the search's threads and
// their buffers stay from one search to the next (the first search of a size starts them and grows the
// buffers). Counted by replacing, for this program, every form of operator new, aligned and not, throwing
// and not, and, where no sanitizer brings its own, the C library's allocation functions, which the
// threads' start and the clock's time zone reach.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "hex_maze.h"
#include "maze_check.h"
#include "square_maze.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void Count() {
    if (counting) ++allocations;
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    // aligned_alloc wants a multiple of the alignment.
    const auto align = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align + (size == 0) * align)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// The sanitizers bring allocators of their own, which these would bypass.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VEXMERE_COUNTS_MALLOC 1
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** p, std::size_t alignment, std::size_t size) {
    Count();
    *p = __libc_memalign(alignment, size);
    return *p ? 0 : ENOMEM;
}
void free(void* p) { __libc_free(p); }
}
#endif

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

struct alignas(64) OnItsOwnLine {
    char Byte;
};

// Kept past the count, so that the allocation cannot be left out, and freed after it.
void* volatile kept;

TEST(SearchAllocation, TheCounterSeesEveryFormOfAllocation) {
    std::vector<int> grown;
    EXPECT_GT(AllocationsDuring([&] { grown.resize(1000); }), 0) << "operator new";
    std::unique_ptr<OnItsOwnLine> aligned;
    EXPECT_GT(AllocationsDuring([&] { aligned = std::make_unique<OnItsOwnLine>(); }), 0) << "aligned operator new";
    std::unique_ptr<OnItsOwnLine[]> alignedArray;
    EXPECT_GT(AllocationsDuring([&] { alignedArray = std::make_unique<OnItsOwnLine[]>(3); }), 0)
        << "aligned operator new[]";
    EXPECT_GT(AllocationsDuring([] { kept = new (std::nothrow) int(1); }), 0) << "operator new without throwing";
    delete static_cast<int*>(kept);
#ifdef VEXMERE_COUNTS_MALLOC
    EXPECT_GT(AllocationsDuring([] { kept = std::malloc(24); }), 0) << "malloc";
    std::free(kept);
    EXPECT_GT(AllocationsDuring([] { kept = std::calloc(3, 8); }), 0) << "calloc";
    std::free(kept);
    EXPECT_GT(AllocationsDuring([] {
                  void* p = nullptr;
                  if (posix_memalign(&p, 64, 64) == 0) kept = p;
              }),
              0)
        << "posix_memalign";
    std::free(kept);
#endif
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
