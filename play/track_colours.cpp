// A new choice of track colours: the view's colour fields, the shade table and a redraw.
#include "track_colours.h"

#include "shades.h"

namespace vexmere {

namespace {

Rgb ColourOf(std::int16_t red, std::int16_t green, std::int16_t blue) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

void SetColour(std::int16_t& red, std::int16_t& green, std::int16_t& blue, Rgb colour) {
    red = colour.Red;
    green = colour.Green;
    blue = colour.Blue;
}

}  // namespace

TrackColours TrackColoursOf(const MazeParameters& params) {
    return {ColourOf(params.AdvanceRed, params.AdvanceGreen, params.AdvanceBlue),
            ColourOf(params.BackoutRed, params.BackoutGreen, params.BackoutBlue),
            ColourOf(params.SolutionRed, params.SolutionGreen, params.SolutionBlue)};
}

void ChangeTrackColours(MazeView& view, PictureHost& picture, const TrackColours& colours) {
    if (view.Cursor.Closing()) return;
    MazeParameters& params = view.Params;
    SetColour(params.AdvanceRed, params.AdvanceGreen, params.AdvanceBlue, colours.Advance);
    SetColour(params.BackoutRed, params.BackoutGreen, params.BackoutBlue, colours.Backout);
    SetColour(params.SolutionRed, params.SolutionGreen, params.SolutionBlue, colours.Solution);
    FinishShadeTable(view.Shades, view.Params, picture.Picture());
    // A repaint, not a new layout: the maze, the track and the user stay as they are.
    view.Cursor.StartOver();
    picture.RequestRepaint();
}

}  // namespace vexmere
