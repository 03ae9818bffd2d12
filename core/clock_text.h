// The clock text that seeds a new maze.
#pragma once

#include <string>

namespace vexmere {

// Seconds since midnight written with a leading blank for the sign, at most seven significant
// digits and a point: 12.5 gives " 12.5", 45296.52 gives " 45296.52".
std::string ClockText(float secondsSinceMidnight);

}  // namespace vexmere
