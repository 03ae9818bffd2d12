/*
 * Keeps only a pointer to the caller's canvas, which must outlive the host, and passes clearing
 * and steady time straight on.
 */
#include "offscreen_host.h"

#include <utility>

#include "play_clock.h"
#include "projection.h"

namespace vexmere {

OffscreenHost::OffscreenHost(Canvas& picture, TwipsSize twips, SearchLimits limits, std::function<float()> clock)
    : picture(&picture), twips(twips), limits(limits), clock(std::move(clock)) {}

void OffscreenHost::ClearPicture() { picture->Clear(); }

double OffscreenHost::SteadySeconds() { return SteadyClockSeconds(); }

}  // namespace vexmere
