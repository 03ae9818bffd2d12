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

TrackColours TrackColoursOf(const MazeView& view) {
    return {ColourOf(view.AdvanceRed, view.AdvanceGreen, view.AdvanceBlue),
            ColourOf(view.BackoutRed, view.BackoutGreen, view.BackoutBlue),
            ColourOf(view.SolutionRed, view.SolutionGreen, view.SolutionBlue)};
}

void ChangeTrackColours(MazeView& view, WindowHost& host, const TrackColours& colours) {
    if (view.DrawPhase == PhaseClosing) return;
    SetColour(view.AdvanceRed, view.AdvanceGreen, view.AdvanceBlue, colours.Advance);
    SetColour(view.BackoutRed, view.BackoutGreen, view.BackoutBlue, colours.Backout);
    SetColour(view.SolutionRed, view.SolutionGreen, view.SolutionBlue, colours.Solution);
    FinishShadeTable(view, host.Picture());
    // A repaint, not a new layout: the maze, the track and the user stay as they are.
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    host.RequestRepaint();
}

}  // namespace vexmere
