// The drawing cursor's rules for starting over and stopping.
#include "drawing_cursor.h"

namespace vexmere {

void DrawingCursor::StartOver() {
    if (Closing()) return;
    RedrawAll = true;
    DrawPhase = PhaseLayout;
}

bool DrawingCursor::BeginCycle() {
    if (Closing()) return false;
    StartOver();
    if (DrawPending) return false;
    DrawPending = true;
    return true;
}

void DrawingCursor::StopAsBlank() {
    DrawPhase = PhaseDone;
    DrawPending = false;
}

}  // namespace vexmere
