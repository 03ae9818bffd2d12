// Digit-counter random source: the eight-digit counter every maze is generated from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexmere {

// d1 (units digit) at index 0 up to d8 at index 7; each 0..9.
using DigitCounter = std::array<std::uint8_t, 8>;

// Together these map the two-digit values 0..99 one-to-one onto the ordered digit pairs.
extern const std::array<std::uint8_t, 100> PairSubstFirst;
extern const std::array<std::uint8_t, 100> PairSubstSecond;

DigitCounter DigitsFromSeed(std::string_view seed);
void HashDigits(DigitCounter& digits);
void IncrementDigits(DigitCounter& digits);

// The counter as a number 0..99999999, and back; value must lie in that range.
std::int32_t CounterValue(const DigitCounter& digits);
DigitCounter DigitsFromValue(std::int32_t value);

// An eight-character seed from which DigitsFromSeed followed by HashDigits gives exactly counter.
std::string SeedForCounter(const DigitCounter& counter);

// Eight values that NextRandom sums and shifts; every value stays below the modulus.
struct RandomRegister {
    std::array<std::int16_t, 8> W;
};

RandomRegister SeedRegister(const DigitCounter& digits);
// The sum of the register modulo m (m > 10); the register moves down one place.
std::int16_t NextRandom(RandomRegister& reg, std::int16_t m);

}  // namespace vexmere
