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

// The presets' names, which the window shows in the user's words.
enum class PresetName : std::uint8_t { Standard, ColourBlindSafe, HighContrast };

struct TrackColourPreset {
    PresetName Name;
    TrackColours Colours;
};

// The game's own green, yellow and red first. Green and yellow are the pair that red-green colour-blind players
// most often cannot tell apart, so the second set takes blue, yellow and vermillion from the Okabe-Ito palette
// (Okabe and Ito, "Color Universal Design", 2008), the one of its triples that stays apart, and apart from the
// maze's greys, in both kinds of red-green colour blindness. The third set is fully saturated, its two tracks at
// the far ends of lightness.
inline constexpr std::array<TrackColourPreset, 3> TrackColourPresets{{
    {PresetName::Standard, {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}}},
    {PresetName::ColourBlindSafe, {{0, 114, 178}, {240, 228, 66}, {213, 94, 0}}},
    {PresetName::HighContrast, {{0, 0, 255}, {255, 255, 0}, {255, 0, 0}}},
}};

// The track colours of the parameters, which the settings keep within 0..255.
TrackColours TrackColoursOf(const MazeParameters& params);

// Puts the colours into the parameters and the shade table (in palette mode a new palette), then draws the same
// maze and track again in them. A closing window is left alone.
void ChangeTrackColours(MazeView& view, PictureHost& picture, const TrackColours& colours);

}  // namespace vexmere
