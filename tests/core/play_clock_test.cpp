// The honest clock: it adds up its runs and leaves out the time it stood still.
#include "play_clock.h"

#include <gtest/gtest.h>

namespace vexmere {
namespace {

// Start, Stop and Seconds all take the current reading from the caller. The first run gives 105 -
// 100 = 5, which holds at 900 while stopped; the second adds 3 for a total of 8.
TEST(PlayClock, AddsUpItsRunsAndLeavesOutTheStops) {
    PlayClock clock;
    EXPECT_FALSE(clock.Started());
    EXPECT_EQ(clock.Seconds(50), 0);
    clock.Start(100);
    EXPECT_TRUE(clock.Running());
    EXPECT_DOUBLE_EQ(clock.Seconds(104.5), 4.5);
    clock.Stop(105);
    EXPECT_FALSE(clock.Running());
    EXPECT_TRUE(clock.Started());
    EXPECT_DOUBLE_EQ(clock.Seconds(900), 5);
    clock.Start(1000);
    EXPECT_DOUBLE_EQ(clock.Seconds(1002), 7);
    clock.Stop(1003);
    EXPECT_DOUBLE_EQ(clock.Seconds(5000), 8);
}

TEST(PlayClock, StartingARunningClockOrStoppingAStoppedOneChangesNothing) {
    PlayClock clock;
    clock.Stop(10);
    EXPECT_FALSE(clock.Started());
    clock.Start(10);
    // Had this moved the start, the reading at 30 would give 10 and not 20.
    clock.Start(20);
    EXPECT_DOUBLE_EQ(clock.Seconds(30), 20);
    clock.Stop(30);
    // Counting up to this second stop would give 30.
    clock.Stop(40);
    EXPECT_DOUBLE_EQ(clock.Seconds(50), 20);
}

// Readings before the start count as 0, not -10 or -20, so a run can never take time away from the
// total.
TEST(PlayClock, AClockSetBackCountsTheRunAsNone) {
    PlayClock clock;
    clock.Start(100);
    EXPECT_EQ(clock.Seconds(90), 0);
    clock.Stop(80);
    EXPECT_EQ(clock.Seconds(200), 0);
}

// The earlier 12.5 seconds show at once, yet Started stays false until the first Start.
TEST(PlayClock, AClockHoldingAnEarlierPlayAddsItsRunsToIt) {
    PlayClock clock(12.5);
    EXPECT_FALSE(clock.Started()) << "it has not run since it was made";
    EXPECT_FALSE(clock.Running());
    EXPECT_DOUBLE_EQ(clock.Seconds(100), 12.5);
    clock.Start(100);
    EXPECT_DOUBLE_EQ(clock.Seconds(103), 15.5);
    clock.Stop(104);
    EXPECT_TRUE(clock.Started());
    EXPECT_DOUBLE_EQ(clock.Seconds(900), 16.5);
}

}  // namespace
}  // namespace vexmere
