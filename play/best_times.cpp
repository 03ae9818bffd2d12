// Keeping and ranking the best times.
#include "best_times.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace vexmere {

namespace {

bool Faster(const BestTime& a, const BestTime& b) {
    return a.Milliseconds != b.Milliseconds ? a.Milliseconds < b.Milliseconds : a.FinishedAt < b.FinishedAt;
}

}  // namespace

MazeShape ShapeOf(const MazeCode& code) { return {code.Style, code.Columns, code.Rows}; }

MazeShape ShapeOf(const BestTime& entry) {
    const std::optional<MazeCode> code = ParseMazeCode(entry.Code);
    assert(code && "best times hold only codes that parse");
    return ShapeOf(*code);
}

bool AddBestTime(std::vector<BestTime>& records, const BestTime& entry) {
    const MazeShape shape = ShapeOf(entry);
    records.push_back(entry);
    const std::vector<BestTime> ranked = BestTimesOf(records, shape);
    if (ranked.size() <= BestTimesKept) return true;
    const BestTime& slowest = ranked.back();
    records.erase(std::find(records.begin(), records.end(), slowest));
    return !(slowest == entry);
}

std::vector<BestTime> BestTimesOf(const std::vector<BestTime>& records, const MazeShape& shape) {
    std::vector<BestTime> entries;
    std::copy_if(records.begin(), records.end(), std::back_inserter(entries),
                 [&shape](const BestTime& entry) { return ShapeOf(entry) == shape; });
    std::stable_sort(entries.begin(), entries.end(), Faster);
    return entries;
}

std::vector<MazeShape> ShapesToShow(const std::vector<BestTime>& records, const std::optional<MazeShape>& first) {
    std::set<MazeShape> others;
    for (const BestTime& entry : records) others.insert(ShapeOf(entry));
    std::vector<MazeShape> shapes;
    if (first) {
        shapes.push_back(*first);
        others.erase(*first);
    }
    shapes.insert(shapes.end(), others.begin(), others.end());
    return shapes;
}

std::optional<std::size_t> NewestOf(const std::vector<BestTime>& entries) {
    if (entries.empty()) return std::nullopt;
    const auto newest = std::max_element(entries.begin(), entries.end(), [](const BestTime& a, const BestTime& b) {
        return a.FinishedAt < b.FinishedAt;
    });
    return static_cast<std::size_t>(newest - entries.begin());
}

}  // namespace vexmere
