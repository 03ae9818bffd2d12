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
// The results are sums of register values modulo m, so they are linear in the register: with h the results
// of a register holding 1, 0, ..., 0 (and h zero before its first), the register W gives the results
// x[n] = b0 h[n] + b1 h[n - 1] + ... + b7 h[n - 7] modulo m, where b_t = W[t] + ... + W[7]. So the results of
// any counter cost eight multiplications and additions each, with no chain from one result to the next, in
// vector registers; and a step of the units digit without a carry adds 1 to b0 and h to the results: one
// vector addition per counter. h itself is made once, as far as any counter needs it.
class SuccessiveDraws {
public:
    // Results are made in batches of Batch.
    static constexpr std::size_t Batch = 32;

    // Starts over from digits with modulus m; the storage grows only when a counter needs more results than
    // any before.
    void Start(const DigitCounter& digits, std::int16_t m);
    // Makes room for count results, so that asking for them allocates nothing.
    void Reserve(std::size_t count);
    // Moves on to the next counter; digits is the counter before the step.
    void StepFrom(const DigitCounter& digits);
    // The first count results (a multiple of Batch) of the current counter, as NextRandom gives them.
    const std::int16_t* Results(std::size_t count) {
        if (count > valid_) Compose(count);
        return draws_.data();
    }

private:
    // The zeros before h's first value, as many as the furthest term of x reaches back.
    static constexpr std::size_t Before = 8;

    void Weigh(const DigitCounter& digits);
    // Makes the results up to count from h and the weights b.
    void Compose(std::size_t count);
    void ExtendUnit(std::size_t count);

    std::int16_t m_ = 0;
    std::array<float, 8> weights_{};  // b0 .. b7
    std::vector<std::int16_t> draws_;
    std::size_t valid_ = 0;  // results of draws_ worked out
    RandomRegister unitRegister_{};
    std::vector<std::int16_t> unit_;  // h, after Before zeros
};

}  // namespace vexmere
