// Digit-counter random source: seed digits, the mixing hash, the counter step and the random register.
#include "digit_counter.h"

#include <algorithm>
#include <cstring>

namespace vexmere {

namespace {

// The pair map sends v to the two digits of (37 v + 11) mod 100; 37 is prime to 100, so it is a permutation.
constexpr std::uint8_t PairImage(int v) { return static_cast<std::uint8_t>((37 * v + 11) % 100); }

constexpr std::array<std::uint8_t, 100> BuildPairSubst(bool first) {
    std::array<std::uint8_t, 100> table{};
    for (int v = 0; v < 100; ++v) table[v] = first ? PairImage(v) / 10 : PairImage(v) % 10;
    return table;
}

// The value v whose pair is (first, second); built from the tables so that it follows any choice of them.
std::array<std::uint8_t, 100> BuildPairInverse() {
    std::array<std::uint8_t, 100> inverse{};
    for (int v = 0; v < 100; ++v) inverse[PairSubstFirst[v] * 10 + PairSubstSecond[v]] = static_cast<std::uint8_t>(v);
    return inverse;
}

int PairValue(std::uint8_t high, std::uint8_t low) { return 10 * high + low; }

// Undoes one pass of HashDigits.
void UnhashPass(DigitCounter& d) {
    static const std::array<std::uint8_t, 100> inverse = BuildPairInverse();
    const std::uint8_t a = inverse[PairValue(d[3], d[6])];
    const std::uint8_t b = inverse[PairValue(d[0], d[4])];
    const std::uint8_t c = inverse[PairValue(d[2], d[1])];
    const std::uint8_t e = inverse[PairValue(d[5], d[7])];
    d = {static_cast<std::uint8_t>(a % 10), static_cast<std::uint8_t>(a / 10), static_cast<std::uint8_t>(b % 10),
         static_cast<std::uint8_t>(b / 10), static_cast<std::uint8_t>(c % 10), static_cast<std::uint8_t>(c / 10),
         static_cast<std::uint8_t>(e % 10), static_cast<std::uint8_t>(e / 10)};
}

constexpr int HashPasses = 8;

}  // namespace

constexpr std::array<std::uint8_t, 100> PairSubstFirst = BuildPairSubst(true);
constexpr std::array<std::uint8_t, 100> PairSubstSecond = BuildPairSubst(false);

DigitCounter DigitsFromSeed(std::string_view seed) {
    DigitCounter digits;
    digits.fill(8);  // the digit of the character zero, so short seeds read as zero-padded
    const std::size_t n = std::min<std::size_t>(seed.size(), digits.size());
    for (std::size_t i = 0; i < n; ++i)
        digits[digits.size() - n + i] = static_cast<std::uint8_t>(static_cast<unsigned char>(seed[i]) % 10);
    return digits;
}

void HashDigits(DigitCounter& d) {
    for (int pass = 0; pass < HashPasses; ++pass) {
        const int a = PairValue(d[1], d[0]);
        const int b = PairValue(d[3], d[2]);
        const int c = PairValue(d[5], d[4]);
        const int e = PairValue(d[7], d[6]);
        d = {PairSubstFirst[b],  PairSubstSecond[c], PairSubstFirst[c],  PairSubstFirst[a],
             PairSubstSecond[b], PairSubstFirst[e],  PairSubstSecond[a], PairSubstSecond[e]};
    }
}

void IncrementDigits(DigitCounter& digits) {
    for (std::uint8_t& digit : digits) {
        if (++digit < 10) return;
        digit = 0;
    }
}

DigitCounter AdvanceDigits(const DigitCounter& digits, std::int64_t steps) {
    constexpr std::int64_t Counters = 100000000;
    return DigitsFromValue(static_cast<std::int32_t>((CounterValue(digits) + steps % Counters) % Counters));
}

std::int32_t CounterValue(const DigitCounter& digits) {
    std::int32_t value = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) value = value * 10 + *digit;
    return value;
}

DigitCounter DigitsFromValue(std::int32_t value) {
    DigitCounter digits;
    for (std::uint8_t& digit : digits) {
        digit = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
    return digits;
}

std::string SeedForCounter(const DigitCounter& counter) {
    DigitCounter digits = counter;
    for (int pass = 0; pass < HashPasses; ++pass) UnhashPass(digits);
    // A character with code c stands for digit c mod 10; the digit characters '0'..'9' stand for 8, 9, 0..7.
    std::string seed;
    for (std::uint8_t digit : digits) seed += static_cast<char>('0' + (digit + 2) % 10);
    return seed;
}

RandomRegister SeedRegister(const DigitCounter& digits) {
    RandomRegister reg;
    for (std::size_t i = 0; i < digits.size(); ++i) reg.W[i] = static_cast<std::int16_t>(digits[i] + 1);
    return reg;
}

std::int16_t NextRandom(RandomRegister& reg, std::int16_t m) {
    std::int16_t s = reg.W[0];
    for (std::size_t i = 1; i < reg.W.size(); ++i) {
        reg.W[i - 1] = reg.W[i];
        s = static_cast<std::int16_t>(s + reg.W[i]);
        if (s >= m) s = static_cast<std::int16_t>(s - m);
    }
    reg.W[7] = s;
    return s;
}

void SuccessiveDraws::Reserve(std::size_t count) {
    draws_.reserve(count);
    unit_.reserve(Before + count);
}

void SuccessiveDraws::Weigh(const DigitCounter& digits) {
    const RandomRegister reg = SeedRegister(digits);
    float suffix = 0;
    for (std::size_t t = reg.W.size(); t-- > 0;) weights_[t] = suffix += static_cast<float>(reg.W[t]);
}

void SuccessiveDraws::Start(const DigitCounter& digits, std::int16_t m) {
    if (m != m_) {
        m_ = m;
        unitRegister_ = RandomRegister{{1, 0, 0, 0, 0, 0, 0, 0}};
        unit_.assign(Before, 0);
    }
    Weigh(digits);
    valid_ = 0;
}

void SuccessiveDraws::StepFrom(const DigitCounter& digits) {
    if (digits[0] == 9) {
        DigitCounter next = digits;
        IncrementDigits(next);
        Weigh(next);
        const std::size_t count = valid_;
        valid_ = 0;
        Compose(count);
        return;
    }
    ++weights_[0];
    // A whole batch at a time, through a copy that nothing else can point to, and in 16 bits (the sum stays
    // below 2m), so that the additions go into vector registers.
    const std::int16_t m = m_;
    for (std::size_t batch = 0; batch < valid_; batch += Batch) {
        std::array<std::int16_t, Batch> step;
        std::copy_n(unit_.begin() + static_cast<std::ptrdiff_t>(Before + batch), Batch, step.begin());
        std::int16_t* values = draws_.data() + batch;
        for (std::size_t i = 0; i < Batch; ++i) {
            const auto value = static_cast<std::int16_t>(values[i] + step[i]);
            values[i] = value >= m ? static_cast<std::int16_t>(value - m) : value;
        }
    }
}

void SuccessiveDraws::ExtendUnit(std::size_t count) {
    while (unit_.size() < Before + count) unit_.push_back(NextRandom(unitRegister_, m_));
}

namespace {

// Four lanes of real numbers and of whole numbers, for the compiler to keep in vector registers.
using RealLanes = float __attribute__((vector_size(16)));
using WholeLanes = std::int32_t __attribute__((vector_size(16)));

// Lanes equal to m where mask is set, 0 elsewhere.
RealLanes Where(WholeLanes mask, RealLanes m) {
    return reinterpret_cast<RealLanes>(mask & reinterpret_cast<WholeLanes>(m));
}

}  // namespace

void SuccessiveDraws::Compose(std::size_t count) {
    ExtendUnit(count);
    if (draws_.size() < count) draws_.resize(count);
    // In single precision every sum is a whole number below 2^24 and exact; the quotient by m may come out
    // one off, which the remainder shows and mends.
    const RealLanes m = RealLanes{} + static_cast<float>(m_);
    const RealLanes inverse = 1.0f / m;
    const std::array<float, 8> weights = weights_;
    for (std::size_t batch = valid_; batch < count; batch += Batch) {
        // The batch's values of h and the Before ones that reach back from it, as real numbers.
        std::array<float, Before + Batch> unit;
        std::copy_n(unit_.begin() + static_cast<std::ptrdiff_t>(batch), unit.size(), unit.begin());
        for (std::size_t i = 0; i < Batch; i += 4) {
            RealLanes sum{};
#pragma GCC unroll 8
            for (std::size_t t = 0; t < weights.size(); ++t) {
                RealLanes terms;
                std::memcpy(&terms, unit.data() + Before + i - t, sizeof terms);
                sum += weights[t] * terms;
            }
            RealLanes rest =
                sum - __builtin_convertvector(__builtin_convertvector(sum * inverse, WholeLanes), RealLanes) * m;
            rest += Where(rest < 0, m);
            rest -= Where(rest >= m, m);
            const WholeLanes results = __builtin_convertvector(rest, WholeLanes);
            for (std::size_t lane = 0; lane < 4; ++lane)
                draws_[batch + i + lane] = static_cast<std::int16_t>(results[lane]);
        }
    }
    valid_ = count;
}

}  // namespace vexmere
