// Cost of one search candidate (generation and solving) for both room styles at the sizes the game
// lays out: the example picture, and maximised 1920 x 1080 and 3840 x 2160 windows at 96 dpi with the
// default wall length (0.25 inch) and thickness (0.25).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "room_scene.h"
#include "room_style.h"

namespace vexmere {
namespace {

constexpr double WallLengthInches = 0.25;
constexpr double WallWidth = 0.25;
constexpr double TwipsPerPixel = 15;  // 96 dpi

struct Picture {
    double WidthTwips;
    double HeightTwips;
};

constexpr Picture ExamplePicture{5700, 3480};

// The picture area of a maximised window: its inner size less the controls around the picture.
constexpr Picture MaximisedWindow(int widthPixels, int heightPixels) {
    return Picture{widthPixels * TwipsPerPixel - 255, heightPixels * TwipsPerPixel - 885};
}

// The room counts the scene's layout chooses for the picture, in the style's grid.
MazeSize SizeFor(RoomStyle style, const Picture& p) {
    const RoomCounts counts =
        SceneRulesOf(style).RoomCountsFor({p.WidthTwips, p.HeightTwips}, WallLengthInches, WallWidth);
    return MazeRulesOf(style).SizeOf(static_cast<std::int32_t>(counts.Columns), static_cast<std::int32_t>(counts.Rows));
}

std::string SizeLabel(const MazeSize& size) {
    return std::to_string(size.NumColumns) + "x" + std::to_string(size.NumRows) + " (" + std::to_string(size.NumRooms) +
           " rooms)";
}

// One candidate per iteration, over successive counters as the search steps them.
void Candidate(benchmark::State& state, RoomStyle style, Picture picture) {
    const MazeRules& rules = MazeRulesOf(style);
    const MazeSize size = SizeFor(style, picture);
    MazeGrid maze(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    DigitCounter digits = DigitsFromSeed(" 45296.52");
    HashDigits(digits);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rules.Generate(maze, stack, size, digits);
        benchmark::DoNotOptimize(rules.Solve(stack, maze));
        IncrementDigits(digits);
    }
    // Plain numbers: the library's rate counters would print them with a unit of seconds.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double candidates = static_cast<double>(state.iterations());
    state.SetLabel(SizeLabel(size));
    state.counters["ns_per_room"] = seconds * 1e9 / (candidates * size.NumRooms);
    state.counters["candidates_per_0.25s"] = SearchBudgetSeconds * candidates / seconds;
}

const Picture Window1080 = MaximisedWindow(1920, 1080);
const Picture Window2160 = MaximisedWindow(3840, 2160);

BENCHMARK_CAPTURE(Candidate, HexExamplePicture, RoomStyle::Hex, ExamplePicture);
BENCHMARK_CAPTURE(Candidate, Hex1920x1080, RoomStyle::Hex, Window1080);
BENCHMARK_CAPTURE(Candidate, Hex3840x2160, RoomStyle::Hex, Window2160);
BENCHMARK_CAPTURE(Candidate, SquareExamplePicture, RoomStyle::Square, ExamplePicture);
BENCHMARK_CAPTURE(Candidate, Square1920x1080, RoomStyle::Square, Window1080);
BENCHMARK_CAPTURE(Candidate, Square3840x2160, RoomStyle::Square, Window2160);

}  // namespace
}  // namespace vexmere
