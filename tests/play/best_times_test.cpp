// The best times: the ten fastest of each style and size, their order, and the sizes the table shows.
#include "best_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vexmere {
namespace {

BestTime Entry(const char* code, std::int64_t milliseconds, std::int64_t finishedAt) {
    return {code, milliseconds, finishedAt};
}

std::vector<std::int64_t> TimesOf(const std::vector<BestTime>& entries) {
    std::vector<std::int64_t> times;
    for (const BestTime& entry : entries) times.push_back(entry.Milliseconds);
    return times;
}

TEST(BestTimes, KeepTheTenFastestOfEachStyleAndSize) {
    std::vector<std::int64_t> times{9000, 3000, 12000, 1000, 7000, 5000, 11000, 2000, 8000, 4000, 10000, 6000};
    std::shuffle(times.begin(), times.end(), std::mt19937(12));
    std::vector<BestTime> records;
    // Other styles and sizes alongside, each slower than every entry of S15x9.
    for (const char* other : {"H15x9-00000001", "S15x10-00000001", "S9x15-00000001"})
        EXPECT_TRUE(AddBestTime(records, Entry(other, 99000, 1)));
    std::int64_t finished = 100;
    for (const std::int64_t time : times) AddBestTime(records, Entry("S15x9-00001234", time, ++finished));

    const std::vector<BestTime> kept = BestTimesOf(records, {RoomStyle::Square, 15, 9});
    EXPECT_EQ(TimesOf(kept), (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}));
    EXPECT_EQ(records.size(), 10u + 3u) << "the two slowest of S15x9 are gone, the other sizes untouched";
    for (const MazeShape& other :
         {MazeShape{RoomStyle::Hex, 15, 9}, MazeShape{RoomStyle::Square, 15, 10}, MazeShape{RoomStyle::Square, 9, 15}})
        EXPECT_EQ(TimesOf(BestTimesOf(records, other)), std::vector<std::int64_t>{99000});

    // Any counter of the same style and size competes: the size is what is ranked.
    EXPECT_FALSE(AddBestTime(records, Entry("S15x9-00000007", 10500, 200))) << "slower than the ten kept";
    EXPECT_TRUE(AddBestTime(records, Entry("S15x9-00000007", 500, 201)));
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Square, 15, 9}).front().Code, "S15x9-00000007");
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Square, 15, 9}).back().Milliseconds, 9000);
}

TEST(BestTimes, OfEqualTimesTheOneFinishedFirstRanksHigherAndStays) {
    std::vector<BestTime> records;
    for (std::int64_t finished = 1; finished <= 10; ++finished)
        AddBestTime(records, Entry("H3x2-00000000", 5000, finished));
    EXPECT_FALSE(AddBestTime(records, Entry("H3x2-00000001", 5000, 11)));
    const std::vector<BestTime> kept = BestTimesOf(records, {RoomStyle::Hex, 3, 2});
    ASSERT_EQ(kept.size(), 10u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].FinishedAt, static_cast<std::int64_t>(i + 1));
}

TEST(BestTimes, TheMazeOnScreenLeadsTheSizesShown) {
    const std::vector<BestTime> records{Entry("S15x9-00000001", 1, 1), Entry("H51x23-00000001", 1, 2),
                                        Entry("S2x2-00000001", 1, 3), Entry("S15x9-00000002", 1, 4)};
    const MazeShape square15x9{RoomStyle::Square, 15, 9};
    const MazeShape hex51x23{RoomStyle::Hex, 51, 23};
    const MazeShape square2x2{RoomStyle::Square, 2, 2};
    EXPECT_EQ(ShapesToShow(records, std::nullopt), (std::vector<MazeShape>{hex51x23, square2x2, square15x9}));
    EXPECT_EQ(ShapesToShow(records, square15x9), (std::vector<MazeShape>{square15x9, hex51x23, square2x2}));
    const MazeShape fresh{RoomStyle::Hex, 9, 5};
    EXPECT_EQ(ShapesToShow(records, fresh), (std::vector<MazeShape>{fresh, hex51x23, square2x2, square15x9}))
        << "the maze on screen leads even before it has a time";
    EXPECT_EQ(ShapesToShow({}, std::nullopt), std::vector<MazeShape>{});
}

TEST(BestTimes, TheNewestIsTheOneFinishedLast) {
    EXPECT_EQ(NewestOf({}), std::nullopt);
    EXPECT_EQ(NewestOf({Entry("S2x2-00000001", 3, 50), Entry("S2x2-00000001", 1, 70), Entry("S2x2-00000001", 2, 60)}),
              1u);
}

}  // namespace
}  // namespace vexmere
