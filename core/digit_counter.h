// Digit-counter random source: the eight-digit counter every maze is generated from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexmere {

// d1 (units digit) at index 0 up to d8 at index 7; each 0..9.
using DigitCounter = std::array<std::uint8_t, 8>;

// Together these map the two-digit values 0..99 one-to-one onto the ordered digit pairs.
extern const std::array<std::uint8_t, 100> PairSubstFirst;
extern const std::array<std::uint8_t, 100> PairSubstSecond;

DigitCounter DigitsFromSeed(std::string_view seed);
void HashDigits(DigitCounter& digits);
void IncrementDigits(DigitCounter& digits);
// The counter steps increments after digits (steps >= 0), wrapping around as IncrementDigits does.
DigitCounter AdvanceDigits(const DigitCounter& digits, std::int64_t steps);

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

// NextRandom's results for a register seeded from digits, made ahead, and for each next counter in turn.
// Each result is the sum of the eight values before it, so it is also twice the one before less the one
// nine places back: a result costs one subtraction instead of a pass over the register. And the results are
// sums of the register's first values modulo m, so a step of the counter adds to them the results of a
// register holding the step's change of the digits: 1, 0, ..., 0 without a carry; m - 9, 1, 0, ..., 0 after
// one trailing nine; and so on. One vector addition per counter, carries included.
class SuccessiveDraws {
public:
    // Results are made in batches of Batch.
    static constexpr std::size_t Batch = 32;

    // Starts over from digits with modulus m; the storage grows only when a counter needs more results than
    // any before.
    void Start(const DigitCounter& digits, std::int16_t m);
    // Makes room for count results, so that asking for them allocates nothing. The room for the steps of
    // rarer carries is only reserved, and takes memory only once such a carry needs it.
    void Reserve(std::size_t count) {
        draws_.reserve(Batch + count);
        for (std::vector<std::int16_t>& step : steps_) step.reserve(Batch + count);
    }
    // Moves on to the next counter; digits is the counter before the step.
    void StepFrom(const DigitCounter& digits);
    // The first count results (a multiple of Batch) of the current counter, as NextRandom gives them.
    const std::int16_t* Results(std::size_t count) {
        if (count > valid_) Extend(draws_, valid_, count);
        return draws_.data() + Batch;
    }

private:
    static constexpr std::size_t Lag = 9;

    // A sequence holds a batch whose last Lag values come before the first result (the register, and the
    // value before it), then the results; whole batches are stepped at a time. Extend makes it valid up to
    // count results by the recurrence.
    void Extend(std::vector<std::int16_t>& values, std::size_t& valid, std::size_t count) const;
    void Seed(std::vector<std::int16_t>& values, const std::array<std::int16_t, 8>& reg) const;

    // A step of the counter carries out of at most all eight digits.
    static constexpr std::size_t Carries = 9;

    std::int16_t m_ = 0;
    std::vector<std::int16_t> draws_;
    std::size_t valid_ = 0;  // results of draws_ worked out
    // By the number of trailing nines of the counter stepped from: what the step adds to the results.
    std::array<std::vector<std::int16_t>, Carries> steps_;
    std::array<std::size_t, Carries> stepValid_{};
};

}  // namespace vexmere
