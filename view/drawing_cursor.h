// The drawing cursor: where the incremental drawing stands, and the rules that keep it sound while window events run
// between its steps. Owned by the drawing driver; everything else asks it, or tells it to start over or stop.
#pragma once

#include <cstdint>

namespace vexmere {

// Drawing phases of the incremental scene drawing.
enum DrawPhaseValue : std::uint8_t {
    PhaseLayout = 0,
    PhaseShapes = 1,
    PhaseFloorBands = 2,
    PhaseBoundaryFloor = 3,
    PhaseWalls = 4,
    PhaseDone = 5,
    PhaseClosing = 6,
};

// Every handler may run in the middle of another one's step, whenever that step lets window events run. So:
// - a paint in the middle of a cycle only sets the phase back to 0; the cycle already pending starts over at its
//   next step instead of a second cycle starting;
// - once the window is closing (phase 6), nothing draws or lays out any more, whatever asks;
// - keys act only once a drawing has come to its end (phase 5).
class DrawingCursor {
public:
    bool DrawPending = false;
    bool RedrawAll = false;
    std::uint8_t DrawPhase = PhaseLayout;
    std::int32_t DrawColumn = 0;
    std::int32_t DrawRow = 0;
    std::uint8_t DrawRowType = 0;
    double DrawRowY = 0.0;

    bool Closing() const { return DrawPhase == PhaseClosing; }
    // Keys are taken only here; a cycle that reached its last phase but has not finished still counts as drawn.
    bool AcceptsKeys() const { return DrawPhase == PhaseDone; }
    // The picture is complete: the last phase reached and the cycle finished.
    bool Finished() const { return DrawPhase == PhaseDone && !DrawPending; }
    // Whether a step that has let events run may arm the timer for the next one.
    bool StepsRemain() const { return DrawPhase < PhaseDone; }

    // The whole picture is drawn again from the layout step, by the cycle pending or the next one. Not once closing.
    void StartOver();
    // A paint: starts over and returns whether a new cycle must be armed, which is so unless one is pending.
    bool BeginCycle();
    // The cycle ends with nothing drawn: the window is minimised or too small, or the picture cannot be shown.
    void StopAsBlank();
    // The window is closing: no step, layout or paint draws again.
    void Close() { DrawPhase = PhaseClosing; }
};

}  // namespace vexmere
