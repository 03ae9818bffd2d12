// The search's filter of random results into direction orders: of a batch of results, those below the count
// of orders, in turn. It runs for every candidate's every room, so it comes in a plain form and, where the
// processor has SSSE3, one that filters eight results at a time; the program picks the form when it starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vexmere {

// Results filtered at a time.
inline constexpr std::size_t OrderFilterBatch = 32;
// A filter writes as many as this many entries past the end it returns, to be overwritten later.
inline constexpr std::size_t OrderFilterSpill = 8;

// Writes the results of the batch that are below orders to kept, in turn, and returns the end of them.
using OrderFilter = std::int16_t* (*)(const std::int16_t* results, std::int16_t orders, std::int16_t* kept);

struct NamedOrderFilter {
    const char* Name;
    OrderFilter Filter;
};

// The filters this processor can run, the plain one first.
std::span<const NamedOrderFilter> OrderFilters();
// The fastest of them.
OrderFilter FastestOrderFilter();

}  // namespace vexmere
