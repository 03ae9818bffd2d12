// The drawing cycle: how it starts, how its steps are run, and what both room styles' steps share
// (the layout step that builds a new maze and sets up the projection, how a step ends, how a cycle finishes).
#pragma once

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// ---- Driving a cycle

// Starts a cycle over from the layout step. Arms the drawing timer unless a cycle is pending, which then starts
// over at its next step; returns whether it armed it.
bool BeginDrawingCycle(DrawingCursor& cursor, TimerHost& timers);
// One tick of the drawing timer: switches it off and runs the step DrawPhase names. A new maze takes the style of
// the code to build, or else the style the user has chosen; every other step draws the maze held, in its own style.
void RunDrawingStep(MazeView& view, const GameHost& host);
// For callers without a timer: runs steps while the drawing timer stays armed; returns how many ran.
int RunDrawingToEnd(MazeView& view, const GameHost& host);

// ---- What the scene steps share

// Phase 0: lays the maze out for the picture, or at the counts of the code to build, and builds it (when Resize is
// set), clears the picture and sets up the projection (when RedrawAll is set); then the shapes come next. A model
// the picture cannot show ends the cycle as for a window too small.
void DrawLayoutStep(MazeView& view, const GameHost& host);

// Whether the picture leaves room for the model above its bottom margin; a lower or narrower one
// would give the projection a scale of zero or less, an empty or mirrored picture.
bool PictureHoldsModel(const Canvas& canvas);

// Ends a step: lets pending events run, then re-arms the drawing timer unless a handler that ran
// meanwhile finished or stopped the cycle.
void EndDrawingStep(const DrawingCursor& cursor, TimerHost& timers);

// The end of a wall step: events run, then the timer is re-armed, or a cycle that reached
// its last phase draws the track (and the solution) and writes the status line, unless the window
// stopped the cycle meanwhile.
void EndWallStep(MazeView& view, const GameHost& host);

}  // namespace vexmere
