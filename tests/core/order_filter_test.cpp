// Every order filter this processor can run keeps exactly the results below the count of orders, in turn,
// whichever of a batch's lanes they fall in; and the search runs the fastest of them.
#include "order_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vexmere {
namespace {

class OrderFilterTest : public ::testing::TestWithParam<NamedOrderFilter> {};

// A batch whose lanes 8g .. 8g + 7 are kept where bit g * 8 + lane of the pattern's masks is set, with values
// that lie near the count of orders on both sides, up to the modulus.
std::array<std::int16_t, OrderFilterBatch> BatchOf(const std::array<unsigned, 4>& masks, std::int16_t orders,
                                                   std::int16_t modulus, unsigned salt) {
    std::array<std::int16_t, OrderFilterBatch> batch{};
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const unsigned spread = (static_cast<unsigned>(i) * 37 + salt * 11) % 7;
        const bool kept = masks[i / 8] >> (i % 8) & 1;
        const int value = kept ? std::max(0, orders - 1 - static_cast<int>(spread) * orders / 7)
                               : std::min(modulus - 1, orders + static_cast<int>(spread) * (modulus - orders) / 7);
        batch[i] = static_cast<std::int16_t>(value);
    }
    return batch;
}

TEST_P(OrderFilterTest, KeepsTheResultsBelowTheOrdersInTurnForEveryMaskOfLanes) {
    const OrderFilter filter = GetParam().Filter;
    for (const auto& [orders, modulus] : {std::pair<std::int16_t, std::int16_t>{24, 29}, {720, 727}}) {
        for (unsigned mask = 0; mask < 256; ++mask) {
            // Each mask in every group of lanes, with the other groups all kept, none kept or mixed.
            for (const unsigned others : {0u, 0xffu, 0x5au}) {
                for (std::size_t group = 0; group < 4; ++group) {
                    std::array<unsigned, 4> masks{others, others, others, others};
                    masks[group] = mask;
                    const auto batch = BatchOf(masks, orders, modulus, mask + static_cast<unsigned>(group));
                    std::vector<std::int16_t> expected;
                    std::copy_if(batch.begin(), batch.end(), std::back_inserter(expected),
                                 [&](std::int16_t r) { return r < orders; });
                    std::vector<std::int16_t> kept(OrderFilterBatch + OrderFilterSpill, -7);
                    const std::int16_t* const begin = kept.data();
                    const std::int16_t* const end = filter(batch.data(), orders, kept.data());
                    ASSERT_EQ(std::vector<std::int16_t>(begin, end), expected)
                        << "mask " << mask << " in group " << group << ", others " << others << ", " << orders
                        << " orders";
                }
            }
        }
    }
}

// The filter is what the search uses, so where the processor has SSSE3 the SSSE3 filter must be among them
// and the fastest.
TEST(OrderFilters, TheSearchUsesTheProcessorsFastestFilter) {
    ASSERT_FALSE(OrderFilters().empty());
    EXPECT_EQ(std::string(OrderFilters().front().Name), "Plain");
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("ssse3")) {
        ASSERT_EQ(OrderFilters().size(), 2u);
        EXPECT_EQ(std::string(OrderFilters().back().Name), "Ssse3");
    }
#endif
    EXPECT_EQ(FastestOrderFilter(), OrderFilters().back().Filter);
}

INSTANTIATE_TEST_SUITE_P(ThisProcessor, OrderFilterTest,
                         ::testing::ValuesIn(OrderFilters().begin(), OrderFilters().end()),
                         [](const ::testing::TestParamInfo<NamedOrderFilter>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace vexmere
