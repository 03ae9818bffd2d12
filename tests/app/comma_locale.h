// Test suites named CommaLocale... run only in the second run of the program, which CMakeLists.txt starts
// under de_DE.UTF-8 as a desktop session with that locale starts the game.
#pragma once

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

namespace vexmere::testing {

// Fails unless both the C library and Qt took a decimal comma from the environment, so that a run without
// the locale cannot pass.
inline void ExpectCommaLocale() {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "run under LC_ALL=de_DE.UTF-8, with LOCPATH naming the locale folder of the test build";
    ASSERT_EQ(QLocale().decimalPoint(), ",");
}

}  // namespace vexmere::testing
