// The clock text that seeds a new maze.
#include "clock_text.h"

#include <gtest/gtest.h>

#include "digit_counter.h"

namespace vexmere {
namespace {

TEST(ClockText, WritesABlankThenAtMostSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {12.5f, " 12.5"},
        {45296.52f, " 45296.52"},  // held as 45296.51953125
        {1356.0f, " 1356"},        // whole seconds without a point
        {0.0f, " 0"},
        {3.14159265f, " 3.141593"},
        {86399.99f, " 86399.99"},
        {99.999999f, " 100"},  // rounding carries into a new digit; the zeros after the point go
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

TEST(ClockText, ItsFirstEightCharactersGiveTheSeedDigits) {
    EXPECT_EQ(DigitsFromSeed(ClockText(45296.52f)), (DigitCounter{2, 2, 3, 0, 7, 4, 6, 3}));
}

}  // namespace
}  // namespace vexmere
