// The clock text that seeds a new maze.
#include "clock_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <utility>

#include "digit_counter.h"

namespace vexmere {
namespace {

const std::pair<float, const char*> ClockTexts[] = {
    {12.5f, " 12.5"},     {45296.52f, " 45296.52"},  // held as 45296.51953125
    {1356.0f, " 1356"},                              // whole seconds without a point
    {0.0f, " 0"},         {3.14159265f, " 3.141593"}, {86399.99f, " 86399.99"},
    {99.999999f, " 100"},  // rounding carries into a new digit; the zeros after the point go
};

TEST(ClockText, WritesABlankThenAtMostSevenSignificantDigits) {
    for (const auto& [seconds, text] : ClockTexts) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

TEST(ClockText, ItsFirstEightCharactersGiveTheSeedDigits) {
    EXPECT_EQ(DigitsFromSeed(ClockText(45296.52f)), (DigitCounter{2, 2, 3, 0, 7, 4, 6, 3}));
}

// The C library's locale set to one that writes numbers with a decimal comma (built into LOCPATH by the
// test build), and put back afterwards. Failing to set it fails the test: it must not pass by not running.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 locale in LOCPATH or the system";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(CommaLocale, ClockTextKeepsItsPointAndDropsItsTrailingZeros) {
    for (const auto& [seconds, text] : ClockTexts) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}  // namespace
}  // namespace vexmere
