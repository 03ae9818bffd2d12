// A window's first maze of one room style on the worked-example picture, drawn step by step by the drawing driver
// as the window's timer and paints drive it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fake_host.h"
#include "maze_check.h"
#include "maze_view.h"

namespace vexmere::testing {

// What one tick of the drawing timer did.
struct StepRecord {
    std::uint8_t phase;         // DrawPhase when the step began
    std::vector<CanvasOp> ops;  // everything the step did on the canvas
};

class MazeCycle {
public:
    // The shades for the host's canvas and the worked example's seed; the next cycle lays out and builds a maze.
    explicit MazeCycle(RoomStyle style);

    // What the paint handling does: the commands wait for the whole picture, and a cycle begins, or the one
    // pending starts over. Returns whether the drawing timer was armed.
    bool Paint();
    StepRecord Step();
    // Ticks while the drawing timer stays armed; returns the steps.
    std::vector<StepRecord> RunCycle();
    // A new window of the same style, before its first maze.
    void StartAfresh();

    RoomStyle style;
    MazeView view;
    FakeHost host;
};

// The same once per room style.
class EachStyleCycle : public ::testing::TestWithParam<RoomStyle>, public MazeCycle {
protected:
    EachStyleCycle() : MazeCycle(GetParam()) {}
};

// The status line while the user walks rooms of the style.
GameText InstructionsOf(RoomStyle style);

// Where a room's centre lies on the floor plan, and where the track's stub above the start room begins.
WorldPoint RoomCentre(const MazeView& view, RoomStyle style, Cell room);
WorldPoint EntranceEnd(const MazeView& view, RoomStyle style, WorldPoint startCentre);

int CountOps(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind);
// The same over every step.
int CountOps(const std::vector<StepRecord>& steps, CanvasOp::Kind kind);

}  // namespace vexmere::testing
