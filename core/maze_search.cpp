// The difficulty search shared by both room styles, and the real time-of-day clock.
#include "maze_search.h"

#include <chrono>
#include <ctime>

namespace vexmere {

float LocalSecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(seconds);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count());
}

namespace {

bool IsBetter(const MazeScore& candidate, const MazeScore& best) {
    return candidate.PathTouches < best.PathTouches ||
           (candidate.PathTouches == best.PathTouches && candidate.PathLength > best.PathLength);
}

}  // namespace

SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style) {
    DigitCounter current = DigitsFromSeed(seed);
    HashDigits(current);
    DigitCounter best = current;
    MazeScore bestScore{0, style.UntouchableTouches};
    std::int64_t candidates = 0;
    const double start = clock();
    double elapsed = 0;
    do {
        style.Generate(maze, stack, size, current);
        const MazeScore score = style.Solve(stack, maze);
        ++candidates;
        const bool eligible = std::int64_t{3} * score.PathLength >= size.NumRooms;
        if (eligible && IsBetter(score, bestScore)) {
            best = current;
            bestScore = score;
        }
        IncrementDigits(current);
        elapsed = clock() - start;
    } while (elapsed < budgetSeconds && elapsed >= 0);
    style.Generate(maze, stack, size, best);
    return SearchResult{best, style.Solve(stack, maze), candidates};
}

}  // namespace vexmere
