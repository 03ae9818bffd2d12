#include "fake_host.h"

#include "hex_scene.h"
#include "square_scene.h"

namespace vexmere::testing {

FakeHost::FakeHost() : canvas(380, 232) {}

void FakeHost::LetEventsRun() {
    ++letEventsRunCalls;
    if (onLetEventsRun) onLetEventsRun();
}

void FakeHost::LayOutWindow() {
    ++layOutCalls;
    if (onLayOut) onLayOut();
}

void FakeHost::SetPictureSize(std::int32_t widthPixels, std::int32_t heightPixels, double twipsPerPixel) {
    canvas.Resize(widthPixels, heightPixels);
    twips = {widthPixels * twipsPerPixel, heightPixels * twipsPerPixel};
}

int RunDrawingCycle(MazeView& view, FakeHost& host) {
    int steps = 0;
    while (host.drawTimerArmed) {
        host.drawTimerArmed = false;
        if (host.hexChecked)
            DrawHexScene(view, host);
        else
            DrawSquareScene(view, host);
        ++steps;
    }
    return steps;
}

}  // namespace vexmere::testing
