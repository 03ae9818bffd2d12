// The honest clock of a maze's play: a stopwatch over the times it is given, so that pauses can be left out.
#pragma once

#include <optional>

namespace vexmere {

// Seconds on the platform's steady clock, which never runs back (unlike the time of day).
double SteadyClockSeconds();

class PlayClock {
public:
    PlayClock() = default;
    // A clock that holds the seconds of an earlier play of the same maze and has not run since.
    explicit PlayClock(double secondsSoFar) : banked_(secondsSoFar) {}

    // Runs from now on; a running clock runs on as it was.
    void Start(double now);
    // Adds the run up to now and stops; a stopped clock stays as it is.
    void Stop(double now);
    bool Running() const { return runStart_.has_value(); }
    // Whether it has run at all since it was made.
    bool Started() const { return started_; }
    // The seconds of every run up to now; a clock set back counts a run as none rather than less.
    double Seconds(double now) const;

private:
    double banked_ = 0;
    std::optional<double> runStart_;
    bool started_ = false;
};

}  // namespace vexmere
