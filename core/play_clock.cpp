// The honest clock of play.
#include "play_clock.h"

#include <algorithm>
#include <chrono>

namespace vexmere {

// Banks each finished run and measures the current one from its start, so Start, Stop and Seconds
// must all be given times of one clock.
double SteadyClockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PlayClock::Start(double now) {
    if (runStart_) return;
    runStart_ = now;
    started_ = true;
}

void PlayClock::Stop(double now) {
    if (!runStart_) return;
    // Comes before the reset, since Seconds counts the open run only while runStart_ is set.
    banked_ = Seconds(now);
    runStart_.reset();
}

double PlayClock::Seconds(double now) const { return banked_ + (runStart_ ? std::max(now - *runStart_, 0.0) : 0.0); }

}  // namespace vexmere
