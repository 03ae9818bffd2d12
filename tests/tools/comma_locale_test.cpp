// Run only in the second run of the tool's tests, which CMakeLists.txt starts under de_DE.UTF-8 as a desktop
// session with that locale starts the tool: the tool takes the locale from the environment, so that run can
// fail only if the locale is really there.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(CommaLocaleTool, TheEnvironmentNamesALocaleWithADecimalComma) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "run under LC_ALL=de_DE.UTF-8, with LOCPATH naming the "
                                                      "locale folder of the test build";
    const std::string point = std::localeconv()->decimal_point;
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(point, ",");
}

}  // namespace
