#include "clock_text.h"

#include <array>
#include <charconv>

namespace vexmere {

std::string ClockText(float secondsSinceMidnight) {
    // Fixed notation: a day has fewer than 10^5 seconds, so seven digits never need an exponent. to_chars
    // writes a point in any locale: the seed, and so the maze, must not depend on where the user lives.
    std::array<char, 64> text;  // room for any float in fixed notation
    const double value = secondsSinceMidnight;
    const int integerDigits = value >= 10000 ? 5 : value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 7 - integerDigits).ptr;
    std::string digits(text.data(), end);
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    return (value < 0 ? "" : " ") + digits;
}

}  // namespace vexmere
