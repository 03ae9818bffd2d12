// The track colours the user can choose: three named presets, and what a new choice does to the game.
#pragma once

#include <array>
#include <cstdint>

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

struct Rgb {
    std::uint8_t Red, Green, Blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The forward track (advance), the track backed out of (backout) and the solution.
struct TrackColours {
    Rgb Advance, Backout, Solution;
    friend bool operator==(const TrackColours&, const TrackColours&) = default;
};

struct TrackColourPreset {
    const char* Name;
    TrackColours Colours;
};

// The game's own green, yellow and red first. Green and yellow are the pair that red-green colour-blind players
// most often cannot tell apart, so the second set takes blue, yellow and vermillion from the Okabe-Ito palette
// (Okabe and Ito, "Color Universal Design", 2008), the one of its triples that stays apart, and apart from the
// maze's greys, in both kinds of red-green colour blindness. The third set is fully saturated, its two tracks at
// the far ends of lightness.
inline constexpr std::array<TrackColourPreset, 3> TrackColourPresets{{
    {"Standard (green, yellow, red)", {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}}},
    {"Colour-blind safe (blue, yellow, vermillion)", {{0, 114, 178}, {240, 228, 66}, {213, 94, 0}}},
    {"High contrast (blue, yellow, red)", {{0, 0, 255}, {255, 255, 0}, {255, 0, 0}}},
}};

// The view's nine colour fields, which the settings keep within 0..255.
TrackColours TrackColoursOf(const MazeView& view);

// Puts the colours into the view's colour fields and its shade table (in palette mode a new palette), then draws
// the same maze and track again in them. A closing window is left alone.
void ChangeTrackColours(MazeView& view, WindowHost& host, const TrackColours& colours);

}  // namespace vexmere
