#include "clock_text.h"

#include <cstdio>

namespace vexmere {

std::string ClockText(float secondsSinceMidnight) {
    char text[32];
    // Fixed notation: a day has fewer than 10^5 seconds, so seven digits never need an exponent.
    const double value = secondsSinceMidnight;
    const int integerDigits = value >= 10000 ? 5 : value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    std::snprintf(text, sizeof text, "%.*f", 7 - integerDigits, value);
    std::string digits(text);
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    return (value < 0 ? "" : " ") + digits;
}

}  // namespace vexmere
