/*
 * Counts each event pump and picture clear before passing it on to the test's hook or the
 * recording canvas, and keeps pixel and twips sizes in step when a test resizes.
 */
#include "fake_host.h"

namespace vexmere::testing {

FakeHost::FakeHost()
    : OffscreenHost(canvas, WorkedExampleTwips, LimitToBudget(0), {}),
      canvas(WorkedExampleWidthPixels, WorkedExampleHeightPixels) {}

void FakeHost::LetEventsRun() {
    ++letEventsRunCalls;
    if (onLetEventsRun) onLetEventsRun();
}

void FakeHost::ClearPicture() {
    ++pictureClears;
    canvas.Clear();
}

void FakeHost::SetPictureSize(std::int32_t widthPixels, std::int32_t heightPixels, double twipsPerPixel) {
    canvas.Resize(widthPixels, heightPixels);
    twips = {widthPixels * twipsPerPixel, heightPixels * twipsPerPixel};
}

}  // namespace vexmere::testing
