// The digit counter: seed digits, the hash, the counter step, the random register and seeds for counters.
#include "digit_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace vexmere {
namespace {

// Digits[0] is the units digit, so Value reads Digits from back to front: {2, 3, 0, 7, 4, 6, 3, 0}
// is 3647032, its leading 0 dropped.
struct SeedCase {
    const char* Seed;
    DigitCounter Digits;
    std::int32_t Value;
};

TEST(DigitsFromSeed, ReadsCharacterCodesRightAligned) {
    // Each digit is a character's code modulo 10, the first character giving Digits[0]: '4' has
    // code 52 and gives 2, '.' has 46 and gives 6. A short seed is filled in front with '0'
    // characters, code 48, which is why "12.5" starts with four 8s.
    const SeedCase cases[] = {
        {"45296.52", {2, 3, 0, 7, 4, 6, 3, 0}, 3647032},
        {" 45296.52", {2, 2, 3, 0, 7, 4, 6, 3}, 36470322},  // the ninth character is ignored
        {"12.5", {8, 8, 8, 8, 9, 0, 6, 3}, 36098888},
        {"", {8, 8, 8, 8, 8, 8, 8, 8}, 88888888},
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(c.Seed);
        EXPECT_EQ(DigitsFromSeed(c.Seed), c.Digits);
        EXPECT_EQ(CounterValue(DigitsFromSeed(c.Seed)), c.Value);
    }
}

TEST(DigitsFromSeed, ShortSeedsReadAsZeroPaddedAndLongOnesAsTheirFirstEight) {
    EXPECT_EQ(DigitsFromSeed(""), DigitsFromSeed("00000000"));
    EXPECT_EQ(DigitsFromSeed("12.5"), DigitsFromSeed("000012.5"));
    EXPECT_EQ(DigitsFromSeed("abcdefghij"), DigitsFromSeed("abcdefgh"));
    // These differ only in the eighth character, codes 104 and 105, digits 4 and 5, so all eight
    // characters must count.
    EXPECT_NE(DigitsFromSeed("abcdefgh"), DigitsFromSeed("abcdefgi"));
}

// Where char is signed, the byte 0xc3 is -61 and its remainder by 10 is -1, which an unsigned
// digit would hold as 255. The codes have to be taken as unsigned to keep digits within 0 to 9.
TEST(DigitsFromSeed, BytesOutsideAsciiStillGiveDigits) {
    for (const DigitCounter& digits : {DigitsFromSeed("\xc3\xa9\xff\x80"), DigitsFromSeed("\xe2\x82\xac\xe2\x82\xac")})
        for (std::uint8_t digit : digits) EXPECT_LE(digit, 9);
}

TEST(CounterValue, DigitsAndValuesConvertBothWays) {
    EXPECT_EQ(DigitsFromValue(36098888), (DigitCounter{8, 8, 8, 8, 9, 0, 6, 3}));
    EXPECT_EQ(DigitsFromValue(0), DigitCounter{});
    EXPECT_EQ(DigitsFromValue(99999999), (DigitCounter{9, 9, 9, 9, 9, 9, 9, 9}));
    for (std::int32_t value : {0, 1, 10, 12345678, 99999999, 50000001})
        EXPECT_EQ(CounterValue(DigitsFromValue(value)), value);
}

TEST(IncrementDigits, CarriesAndWrapsAround) {
    // 1099 carries through two 9s and stops at the 0: units first, 9, 9, 0, 1 becomes 0, 0, 1, 1.
    // From 99999999 the carry leaves the eighth digit and is lost, giving 0.
    const std::pair<std::int32_t, std::int32_t> steps[] = {
        {0, 1}, {9, 10}, {1099, 1100}, {9999999, 10000000}, {12345678, 12345679}, {99999999, 0}};
    for (auto [before, after] : steps) {
        DigitCounter digits = DigitsFromValue(before);
        IncrementDigits(digits);
        EXPECT_EQ(CounterValue(digits), after) << before;
    }
}

TEST(PairSubst, MapsTheHundredValuesOneToOneOntoDigitPairs) {
    std::set<std::pair<int, int>> pairs;
    for (int v = 0; v < 100; ++v) {
        ASSERT_LE(PairSubstFirst[v], 9);
        ASSERT_LE(PairSubstSecond[v], 9);
        pairs.insert({PairSubstFirst[v], PairSubstSecond[v]});
    }
    // Two digits of at most 9 form only 100 pairs, so 100 different ones use each pair once. That
    // makes the substitution reversible, and the hash with it.
    EXPECT_EQ(pairs.size(), 100u);
}

// One pass of the hash written straight from its table of which pair feeds which digit.
DigitCounter ReferenceHashPass(const DigitCounter& d) {
    // Neighbouring digits form a value from 0 to 99, the higher digit as the tens: digits 8, 9 at
    // places 4 and 5 give c = 98.
    const int a = 10 * d[1] + d[0], b = 10 * d[3] + d[2], c = 10 * d[5] + d[4], e = 10 * d[7] + d[6];
    DigitCounter out;
    // Each of the four pairs feeds one digit through PairSubstFirst and one through
    // PairSubstSecond, and the eight targets differ. No information is lost, so a pass maps
    // different counters to different results.
    out[0] = PairSubstFirst[b];
    out[1] = PairSubstSecond[c];
    out[2] = PairSubstFirst[c];
    out[3] = PairSubstFirst[a];
    out[4] = PairSubstSecond[b];
    out[5] = PairSubstFirst[e];
    out[6] = PairSubstSecond[a];
    out[7] = PairSubstSecond[e];
    return out;
}

TEST(HashDigits, RunsEightPassesOfThePairSubstitution) {
    for (std::int32_t value : {0, 1, 36098888, 88888888, 99999999, 31415926}) {
        DigitCounter expected = DigitsFromValue(value);
        // The pass returns a new counter instead of writing into its argument, so each output is
        // computed from digits of the previous pass only.
        for (int pass = 0; pass < 8; ++pass) expected = ReferenceHashPass(expected);
        DigitCounter digits = DigitsFromValue(value);
        HashDigits(digits);
        EXPECT_EQ(digits, expected) << value;
    }
}

TEST(HashDigits, NeverMapsTwoCountersToOne) {
    // A block of consecutive counters and a spread of others: the hash must keep them all apart.
    std::vector<std::int32_t> hashed;
    auto add = [&hashed](std::int32_t value) {
        DigitCounter digits = DigitsFromValue(value);
        HashDigits(digits);
        hashed.push_back(CounterValue(digits));
    };
    for (std::int32_t value = 0; value < 200000; ++value) add(value);
    for (std::int32_t value = 200000; value < 100000000; value += 9973) add(value);
    // Sorting puts equal hashes side by side, so one adjacent_find over the roughly 210000 values
    // stands in for comparing every pair.
    std::sort(hashed.begin(), hashed.end());
    EXPECT_EQ(std::adjacent_find(hashed.begin(), hashed.end()), hashed.end());
}

// The seed itself is not compared with a fixed text, because different characters can give the
// same digit. What must hold is the round trip: reading the seed and hashing its digits returns
// the counter.
TEST(SeedForCounter, GivesAnEightCharacterSeedThatHashesToTheCounter) {
    for (std::int32_t value : {0, 1, 9, 10, 36098888, 88888888, 99999999, 12345678, 70000007}) {
        const std::string seed = SeedForCounter(DigitsFromValue(value));
        EXPECT_EQ(seed.size(), 8u);
        DigitCounter digits = DigitsFromSeed(seed);
        HashDigits(digits);
        EXPECT_EQ(CounterValue(digits), value) << seed;
    }
}

// Adding one keeps the register from starting as all zeros, from which each sum, and so each draw,
// would be 0 for ever.
TEST(RandomRegister, SeedsFromTheDigitsPlusOne) {
    const RandomRegister reg = SeedRegister({0, 1, 2, 3, 4, 5, 6, 9});
    EXPECT_EQ(reg.W, (std::array<std::int16_t, 8>{1, 2, 3, 4, 5, 6, 7, 10}));
}

// The register starts as eight ones, so the first sum is 8, then 7 + 8 = 15, then 6 + 8 + 15 = 29.
// Modulus 727 keeps 29 while modulus 29 turns it into 0. With 727 the first reduction comes at the
// eighth draw: 897 - 727 = 170.
TEST(RandomRegister, AllZeroDigitsGiveTheKnownSequences) {
    const std::pair<std::int16_t, std::vector<std::int16_t>> cases[] = {
        {727, {8, 15, 29, 57, 113, 225, 449, 170, 339, 670, 598, 440}},
        {29, {8, 15, 0, 28, 26, 22, 14, 27, 24, 11, 7, 14}},
    };
    for (const auto& [modulus, expected] : cases) {
        RandomRegister reg = SeedRegister(DigitCounter{});
        std::vector<std::int16_t> drawn;
        for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(NextRandom(reg, modulus));
        EXPECT_EQ(drawn, expected) << "modulus " << modulus;
    }
}

TEST(RandomRegister, GivesTheSumModuloAndShiftsDownOnePlace) {
    for (std::int16_t modulus : {11, 29, 727}) {
        for (std::int32_t value : {0, 99999999, 45454545, 19283746}) {
            RandomRegister reg = SeedRegister(DigitsFromValue(value));
            for (int i = 0; i < 2000; ++i) {
                // NextRandom changes the register in place, so the sum and the shift are checked
                // against a copy taken before the draw.
                const RandomRegister before = reg;
                int sum = 0;
                for (std::int16_t w : before.W) sum += w;
                const std::int16_t r = NextRandom(reg, modulus);
                ASSERT_EQ(r, sum % modulus);
                ASSERT_TRUE(std::equal(before.W.begin() + 1, before.W.end(), reg.W.begin()));
                ASSERT_EQ(reg.W[7], r);
                // This holds from the first draw on because the starting entries are at most 10
                // and the smallest modulus here is 11.
                for (std::int16_t w : reg.W) ASSERT_LT(w, modulus);
            }
        }
    }
}

// NextRandom's first count results for digits.
std::vector<std::int16_t> DrawnOneByOne(const DigitCounter& digits, std::int16_t modulus, std::size_t count) {
    RandomRegister reg = SeedRegister(digits);
    std::vector<std::int16_t> drawn(count);
    for (std::int16_t& r : drawn) r = NextRandom(reg, modulus);
    return drawn;
}

// Results gives the draws from the counter's first one, not from where an earlier call ended, so
// it can be compared with DrawnOneByOne at any count.
std::vector<std::int16_t> DrawnAhead(SuccessiveDraws& draws, std::size_t count) {
    const std::int16_t* results = draws.Results(count);
    return std::vector<std::int16_t>(results, results + count);
}

TEST(SuccessiveDraws, GiveNextRandomsResultsForAnyCounterAndModulus) {
    SuccessiveDraws draws;
    // One object serves all the moduli, and 29 comes again after 727, so Start must leave nothing
    // behind from the previous counter or modulus.
    for (std::int16_t modulus : {11, 29, 727, 29}) {
        for (std::int32_t value : {0, 99999999, 45454545, 19283746}) {
            const DigitCounter digits = DigitsFromValue(value);
            draws.Start(digits, modulus);
            // A batch first, then more of them, as a walk asks for them.
            const std::size_t batch = SuccessiveDraws::Batch;
            EXPECT_EQ(DrawnAhead(draws, batch), DrawnOneByOne(digits, modulus, batch));
            const std::size_t many = 20 * SuccessiveDraws::Batch;
            EXPECT_EQ(DrawnAhead(draws, many), DrawnOneByOne(digits, modulus, many))
                << "modulus " << modulus << ", counter " << value;
        }
    }
}

TEST(SuccessiveDraws, StepFromCounterToCounterAcrossEveryCarry) {
    // Each run crosses carries out of one digit up to all eight; the number of results asked for rises and
    // falls, so stepping meets results made for an earlier counter and results never made before.
    const std::pair<std::int32_t, std::int16_t> runs[] = {
        {0, 29}, {985, 727}, {99999985, 29}, {1234567, 727}, {9999985, 11}};
    for (const auto& [first, modulus] : runs) {
        SuccessiveDraws draws;
        DigitCounter digits = DigitsFromValue(first);
        draws.Start(digits, modulus);
        for (int i = 0; i < 40; ++i) {
            // The batches asked for go 1, 3, 5, 2, 4 and then repeat. After a short request, the
            // next longer one needs results the last step may not have brought up to date.
            const std::size_t count = SuccessiveDraws::Batch * static_cast<std::size_t>(1 + (i * 7) % 5);
            ASSERT_EQ(DrawnAhead(draws, count), DrawnOneByOne(digits, modulus, count))
                << "counter " << CounterValue(digits) << ", modulus " << modulus;
            // StepFrom takes the counter being left, so it must run before IncrementDigits. The
            // next round then expects the draws of the incremented counter, as from 99999999 to 0
            // in the third run.
            draws.StepFrom(digits);
            IncrementDigits(digits);
        }
    }
}

}  // namespace
}  // namespace vexmere
