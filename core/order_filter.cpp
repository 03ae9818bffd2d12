// The plain order filter, and eight results at a time with SSSE3's byte shuffle where the processor has it.
#include "order_filter.h"

#include <array>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VEXMERE_ORDER_FILTER_SSSE3 1
#endif

namespace vexmere {

namespace {

std::int16_t* KeepOrdersPlainly(const std::int16_t* results, std::int16_t orders, std::int16_t* kept) {
    // Every result is written and the end moves on past it only when it is kept: no branch to mispredict.
#pragma GCC unroll 4
    for (std::size_t i = 0; i < OrderFilterBatch; ++i) {
        *kept = results[i];
        kept += results[i] < orders;
    }
    return kept;
}

#ifdef VEXMERE_ORDER_FILTER_SSSE3

// For each mask of kept lanes of eight 16-bit lanes: the byte shuffle that moves the kept lanes to the front,
// in turn, and how many they are.
struct LaneShuffles {
    std::array<std::array<std::uint8_t, 16>, 256> Bytes{};
    std::array<std::uint8_t, 256> Counts{};
};

constexpr LaneShuffles BuildLaneShuffles() {
    LaneShuffles shuffles;
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned to = 0;
        for (unsigned lane = 0; lane < 8; ++lane)
            if (mask >> lane & 1) {
                shuffles.Bytes[mask][2 * to] = static_cast<std::uint8_t>(2 * lane);
                shuffles.Bytes[mask][2 * to + 1] = static_cast<std::uint8_t>(2 * lane + 1);
                ++to;
            }
        shuffles.Counts[mask] = static_cast<std::uint8_t>(to);
        // The lanes left over are spill; they are whatever the shuffle makes of lane 0.
    }
    return shuffles;
}

constexpr LaneShuffles Shuffles = BuildLaneShuffles();

[[gnu::target("ssse3")]] std::int16_t* KeepOrdersSsse3(const std::int16_t* results, std::int16_t orders,
                                                       std::int16_t* kept) {
    const __m128i limit = _mm_set1_epi16(orders);
    for (std::size_t i = 0; i < OrderFilterBatch; i += 8) {
        const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(results + i));
        const __m128i below = _mm_cmplt_epi16(values, limit);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(below, _mm_setzero_si128())));
        const __m128i shuffle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Shuffles.Bytes[mask].data()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(kept), _mm_shuffle_epi8(values, shuffle));
        kept += Shuffles.Counts[mask];
    }
    return kept;
}

#endif

std::vector<NamedOrderFilter> FindOrderFilters() {
    std::vector<NamedOrderFilter> filters{{"Plain", KeepOrdersPlainly}};
#ifdef VEXMERE_ORDER_FILTER_SSSE3
    // The processor's features may be asked for before the library has read them (from a static initialiser).
    __builtin_cpu_init();
    if (__builtin_cpu_supports("ssse3")) filters.push_back({"Ssse3", KeepOrdersSsse3});
#endif
    return filters;
}

}  // namespace

std::span<const NamedOrderFilter> OrderFilters() {
    static const std::vector<NamedOrderFilter> filters = FindOrderFilters();
    return filters;
}

OrderFilter FastestOrderFilter() { return OrderFilters().back().Filter; }

}  // namespace vexmere
