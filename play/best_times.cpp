// Keeping and ranking the best times.
#include "best_times.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <set>

namespace vexmere {

namespace {

// Ranks entries by time within their style and size and drops those that no longer count.
// PlacesKept decides on places in the record list without moving anything, and EraseUnkept then
// removes the rest, so the list stays in the order added. That order carries meaning: it tells
// which shapes were added to last and which entry is the newest. The ranked lists are therefore
// made as copies.
bool Faster(const BestTime& a, const BestTime& b) {
    return a.Milliseconds != b.Milliseconds ? a.Milliseconds < b.Milliseconds : a.FinishedAt < b.FinishedAt;
}

// Whether each record, by its place, stays.
std::vector<bool> PlacesKept(const std::vector<BestTime>& records) {
    std::map<MazeShape, std::vector<std::size_t>> placesOfShape;  // each in the order added
    for (std::size_t i = 0; i < records.size(); ++i) placesOfShape[ShapeOf(records[i])].push_back(i);
    std::vector<std::vector<std::size_t>*> shapes;
    for (auto& entry : placesOfShape) shapes.push_back(&entry.second);
    // The last place of a shape is its newest entry, so places {0, 5} go ahead of {3}. This has to
    // precede the sort by time below, after which back() would be the slowest entry instead.
    std::sort(shapes.begin(), shapes.end(), [](const auto* a, const auto* b) { return a->back() > b->back(); });
    if (shapes.size() > MostShapesKept) shapes.resize(MostShapesKept);
    std::vector<bool> kept(records.size(), false);
    for (std::vector<std::size_t>* places : shapes) {
        // Entries equal in both time and date stay in the order added, so of two that tie for the
        // tenth place the older one is kept.
        std::stable_sort(places->begin(), places->end(),
                         [&records](std::size_t a, std::size_t b) { return Faster(records[a], records[b]); });
        for (std::size_t i = 0; i < std::min(places->size(), BestTimesKept); ++i) kept[(*places)[i]] = true;
    }
    return kept;
}

void EraseUnkept(std::vector<BestTime>& records, const std::vector<bool>& kept) {
    std::vector<BestTime> remaining;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kept[i]) remaining.push_back(std::move(records[i]));
    records = std::move(remaining);
}

}  // namespace

MazeShape ShapeOf(const MazeCode& code) { return {code.Style, code.Columns, code.Rows}; }

MazeShape ShapeOf(const BestTime& entry) {
    // The code is parsed anew at each call, as an entry does not store its shape.
    const std::optional<MazeCode> code = ParseMazeCode(entry.Code);
    assert(code && "best times hold only codes that parse");
    return ShapeOf(*code);
}

void KeepBestTimes(std::vector<BestTime>& records) { EraseUnkept(records, PlacesKept(records)); }

bool AddBestTime(std::vector<BestTime>& records, const BestTime& entry) {
    records.push_back(entry);
    const std::vector<bool> kept = PlacesKept(records);
    EraseUnkept(records, kept);
    // The entry was added last, so the last flag is its own: false if ten kept entries of its
    // shape rank ahead of it.
    return kept.back();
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
        // Keeps first from being listed a second time among the others; erasing a shape without
        // entries does nothing.
        others.erase(*first);
    }
    shapes.insert(shapes.end(), others.begin(), others.end());
    return shapes;
}

std::optional<std::size_t> NewestOf(const std::vector<BestTime>& records, const MazeShape& shape) {
    // Searches from the back, since the order of the list and not FinishedAt tells what was added
    // last.
    const auto last = std::find_if(records.rbegin(), records.rend(),
                                   [&shape](const BestTime& entry) { return ShapeOf(entry) == shape; });
    if (last == records.rend()) return std::nullopt;
    const std::vector<BestTime> ranked = BestTimesOf(records, shape);
    // Finds the entry by value: if the newest of three ranks second, this gives 1. Of entries
    // equal in every field it gives the first one's place.
    return static_cast<std::size_t>(std::find(ranked.begin(), ranked.end(), *last) - ranked.begin());
}

}  // namespace vexmere
