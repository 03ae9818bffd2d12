// The best times: the ten fastest of each style and size, their order, and the sizes the table shows.
#include "best_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vexmere {
namespace {

// Fills a BestTime by position: the maze code, the time in milliseconds, then the moment it was
// finished.
BestTime Entry(const char* code, std::int64_t milliseconds, std::int64_t finishedAt) {
    return {code, milliseconds, finishedAt};
}

// Keeps the order of the entries, so comparing its result with a list checks the ranking as well
// as which times are there.
std::vector<std::int64_t> TimesOf(const std::vector<BestTime>& entries) {
    std::vector<std::int64_t> times;
    for (const BestTime& entry : entries) times.push_back(entry.Milliseconds);
    return times;
}

TEST(BestTimes, KeepTheTenFastestOfEachStyleAndSize) {
    std::vector<std::int64_t> times{9000, 3000, 12000, 1000, 7000, 5000, 11000, 2000, 8000, 4000, 10000, 6000};
    // A fixed seed gives the same shuffle on each run, so a failure can be repeated.
    std::shuffle(times.begin(), times.end(), std::mt19937(12));
    std::vector<BestTime> records;
    // Other styles and sizes alongside, each slower than every entry of S15x9.
    for (const char* other : {"H15x9-00000001", "S15x10-00000001", "S9x15-00000001"})
        EXPECT_TRUE(AddBestTime(records, Entry(other, 99000, 1)));
    std::int64_t finished = 100;
    // The finish times run from 101 to 112. The results go unchecked because they depend on the
    // shuffle: 11000 or 12000 may enter while fewer than ten are held and be pushed out later.
    for (const std::int64_t time : times) AddBestTime(records, Entry("S15x9-00001234", time, ++finished));

    const std::vector<BestTime> kept = BestTimesOf(records, {RoomStyle::Square, 15, 9});
    EXPECT_EQ(TimesOf(kept), (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}));
    EXPECT_EQ(records.size(), 10u + 3u) << "the two slowest of S15x9 are gone, the other sizes untouched";
    for (const MazeShape& other :
         {MazeShape{RoomStyle::Hex, 15, 9}, MazeShape{RoomStyle::Square, 15, 10}, MazeShape{RoomStyle::Square, 9, 15}})
        EXPECT_EQ(TimesOf(BestTimesOf(records, other)), std::vector<std::int64_t>{99000});

    // Any counter of the same style and size competes: the size is what is ranked.
    EXPECT_FALSE(AddBestTime(records, Entry("S15x9-00000007", 10500, 200))) << "slower than the ten kept";
    // The 500 takes the first place and pushes out the 10000, which leaves 9000 as the slowest of
    // the ten.
    EXPECT_TRUE(AddBestTime(records, Entry("S15x9-00000007", 500, 201)));
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Square, 15, 9}).front().Code, "S15x9-00000007");
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Square, 15, 9}).back().Milliseconds, 9000);
}

TEST(BestTimes, OfEqualTimesTheOneFinishedFirstRanksHigherAndStays) {
    std::vector<BestTime> records;
    for (std::int64_t finished = 1; finished <= 10; ++finished)
        AddBestTime(records, Entry("H3x2-00000000", 5000, finished));
    // The table is full of 5000s finished at 1 to 10, so an equal time finished at 11 ranks
    // eleventh and is refused.
    EXPECT_FALSE(AddBestTime(records, Entry("H3x2-00000001", 5000, 11)));
    const std::vector<BestTime> kept = BestTimesOf(records, {RoomStyle::Hex, 3, 2});
    ASSERT_EQ(kept.size(), 10u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].FinishedAt, static_cast<std::int64_t>(i + 1));
}

TEST(BestTimes, TheMazeOnScreenLeadsTheSizesShown) {
    // S15x9 is recorded twice but must be listed once. All times are equal, so speed has no say in
    // the order.
    const std::vector<BestTime> records{Entry("S15x9-00000001", 1, 1), Entry("H51x23-00000001", 1, 2),
                                        Entry("S2x2-00000001", 1, 3), Entry("S15x9-00000002", 1, 4)};
    const MazeShape square15x9{RoomStyle::Square, 15, 9};
    const MazeShape hex51x23{RoomStyle::Hex, 51, 23};
    const MazeShape square2x2{RoomStyle::Square, 2, 2};
    EXPECT_EQ(ShapesToShow(records, std::nullopt), (std::vector<MazeShape>{hex51x23, square2x2, square15x9}));
    // The size on screen moves from the last place to the first and is not repeated; the other two
    // keep their order.
    EXPECT_EQ(ShapesToShow(records, square15x9), (std::vector<MazeShape>{square15x9, hex51x23, square2x2}));
    const MazeShape fresh{RoomStyle::Hex, 9, 5};
    EXPECT_EQ(ShapesToShow(records, fresh), (std::vector<MazeShape>{fresh, hex51x23, square2x2, square15x9}))
        << "the maze on screen leads even before it has a time";
    EXPECT_EQ(ShapesToShow({}, std::nullopt), std::vector<MazeShape>{});
}

// NewestOf answers with a position in the ranking of that size, as BestTimesOf orders it, not with
// an index into the records.
TEST(BestTimes, TheNewestIsTheOneAddedLastWhateverItsDate) {
    const MazeShape square2x2{RoomStyle::Square, 2, 2};
    EXPECT_EQ(NewestOf({}, square2x2), std::nullopt);
    // The second was dated by a clock a year fast; the fourth, of the same size, was added after it.
    const std::int64_t yearAhead = 365LL * 24 * 3600 * 1000;
    // The 2x2 times are added as 3, 1, 2 and rank as 1, 2, 3. The last one added is the 2, hence
    // position 1, although the entry dated a year ahead has the latest date.
    const std::vector<BestTime> records{Entry("S2x2-00000001", 3, 50), Entry("S2x2-00000002", 1, 60 + yearAhead),
                                        Entry("S3x2-00000001", 5, 70), Entry("S2x2-00000003", 2, 80)};
    EXPECT_EQ(NewestOf(records, square2x2), 1u) << "the 2 ms entry, second fastest";
    // The only S3x2 entry stands third in the records but first in its own ranking.
    EXPECT_EQ(NewestOf(records, {RoomStyle::Square, 3, 2}), 0u);
    EXPECT_EQ(NewestOf(records, {RoomStyle::Hex, 3, 2}), std::nullopt);
}

// A file from elsewhere can hold any number of times of a size: one pass keeps the ten fastest, in their order.
TEST(BestTimes, MoreThanTenOfASizeAreCutToTheTenFastestAtOnce) {
    std::vector<BestTime> records;
    // Pushed directly, since AddBestTime would cut the list on the way. As 7 and 15 share no
    // factor, the formula gives each time from 1 to 15 once, out of order: 1, 8, 15, 7, 14 and so
    // on.
    for (std::int64_t i = 0; i < 15; ++i) records.push_back(Entry("S15x9-00001234", (i * 7) % 15 + 1, 100 + i));
    records.push_back(Entry("H3x2-00000001", 99, 1));
    // Copied before the cut, so that the AddBestTime below also meets all sixteen entries.
    std::vector<BestTime> added = records;

    KeepBestTimes(records);
    EXPECT_EQ(TimesOf(BestTimesOf(records, {RoomStyle::Square, 15, 9})),
              (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(records.size(), 11u);
    std::vector<std::int64_t> finishes;
    for (const BestTime& entry : records) finishes.push_back(entry.FinishedAt);
    // The last entry is left out: it is the hex one, whose finish of 1 would break the rising
    // order.
    EXPECT_TRUE(std::is_sorted(finishes.begin(), finishes.end() - 1)) << "the rest keep the order they were added in";
    EXPECT_EQ(records.back().Code, "H3x2-00000001");

    // This 1 ties with the one finished at 100 and ranks second, so it is kept while the list is
    // cut to ten.
    EXPECT_TRUE(AddBestTime(added, Entry("S15x9-00001234", 1, 200)));
    EXPECT_EQ(BestTimesOf(added, {RoomStyle::Square, 15, 9}).size(), 10u) << "an Add cuts them all";
    EXPECT_EQ(added.size(), 11u);
}

TEST(BestTimes, OnlyTheSizesAddedToMostRecentlyAreKept) {
    const auto code = [](std::size_t columns) { return "S" + std::to_string(columns) + "x2-00000001"; };
    std::vector<BestTime> records;
    // Fills the list exactly to its limit, with sizes from 2 columns up, so nothing is pushed out
    // yet.
    for (std::size_t columns = 2; columns < 2 + MostShapesKept; ++columns)
        EXPECT_TRUE(AddBestTime(records, {code(columns), 1000, 1}));
    // The first size is played again; three new ones push out the three played least recently.
    EXPECT_TRUE(AddBestTime(records, {code(2), 900, 2}));
    // Size 2 has just been played again, so 3, 4 and 5 are now the oldest, and each new size
    // pushes out one of them.
    for (std::size_t columns = 5000; columns < 5003; ++columns)
        EXPECT_TRUE(AddBestTime(records, {code(columns), 1, 3}));

    const std::vector<MazeShape> shapes = ShapesToShow(records, std::nullopt);
    EXPECT_EQ(shapes.size(), MostShapesKept);
    const auto kept = [&shapes](std::int32_t columns) {
        return std::find(shapes.begin(), shapes.end(), MazeShape{RoomStyle::Square, columns, 2}) != shapes.end();
    };
    EXPECT_TRUE(kept(2));
    // A size that stays keeps its earlier times too: the 1000 and the 900.
    EXPECT_EQ(BestTimesOf(records, {RoomStyle::Square, 2, 2}).size(), 2u);
    for (std::int32_t gone : {3, 4, 5}) EXPECT_FALSE(kept(gone)) << gone;
    EXPECT_TRUE(kept(6));
    EXPECT_TRUE(kept(5002));
}

}  // namespace
}  // namespace vexmere
