// The parameters dialog's OK: the wall length, thickness and height it confirms.
#include "parameters.h"

#include "commands.h"
#include "room_scene.h"

namespace vexmere {

// Bars are compared with their opening values, not with the parameters, so an unmoved bar never
// rounds its parameter to hundredths.
void ApplyWallBars(MazeView& view, const GameHost& host, const WallBars& opened, const WallBars& confirmed) {
    MazeParameters& params = view.Params;
    const double oldWidth = params.RelativeWidthOfWall;
    const bool newLength = confirmed.Length != opened.Length;
    if (newLength) {
        params.MinWallLengthInInches = confirmed.Length / 100.0;
        AskForNewMaze(view, host.clocks, host.listener);
    }
    if (confirmed.Thickness != opened.Thickness) params.RelativeWidthOfWall = confirmed.Thickness / 100.0;
    if (confirmed.Height != opened.Height) params.RelativeHeightOfWall = confirmed.Height / 100.0;
    if (newLength || confirmed.Thickness != opened.Thickness || confirmed.Height != opened.Height)
        host.picture.RequestRepaint();
    // Room centres move with wall thickness: going from 10 to 20 shifts them by 0.10 times the
    // style's factor, and an unchanged thickness gives 0. The built maze's style counts here,
    // since the user's position belongs to that maze.
    const double shift =
        (params.RelativeWidthOfWall - oldWidth) * SceneRulesOf(view.Built.Style).CentreShiftPerWallWidth;
    // WalkUser draws each segment from this stored position, so unshifted it would start off the
    // redrawn track.
    view.Play.UserWorldX += shift;
    view.Play.UserWorldY += shift;
    if (newLength) host.timers.SetGameTimer(true);
}

}  // namespace vexmere
