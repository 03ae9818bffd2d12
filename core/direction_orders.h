// Builds the direction tables of a room style: one order per arrangement of the step positions.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace vexmere {

constexpr std::size_t Factorial(std::size_t n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

// The o-th arrangement (p0, ..., pN-1) of the positions in lexicographic order makes order o,
// in which base direction k sits at position p_k. Order 0 therefore lists the base directions in turn.
template <std::size_t N>
constexpr std::array<std::array<std::int16_t, N>, Factorial(N)> BuildDirectionOrders(
    const std::array<std::int16_t, N>& baseSteps) {
    std::array<std::array<std::int16_t, N>, Factorial(N)> orders{};
    std::array<std::size_t, N> arrangement{};
    for (std::size_t k = 0; k < N; ++k) arrangement[k] = k;
    for (auto& order : orders) {
        for (std::size_t k = 0; k < N; ++k) order[arrangement[k]] = baseSteps[k];
        std::next_permutation(arrangement.begin(), arrangement.end());
    }
    return orders;
}

}  // namespace vexmere
