// The parameters dialog's OK: the wall length, thickness and height it confirms.
#include "parameters.h"

#include "commands.h"
#include "room_scene.h"

namespace vexmere {

void ApplyWallBars(MazeView& view, WindowHost& host, const WallBars& opened, const WallBars& confirmed) {
    const double oldWidth = view.RelativeWidthOfWall;
    const bool newLength = confirmed.Length != opened.Length;
    if (newLength) {
        view.MinWallLengthInInches = confirmed.Length / 100.0;
        AskForNewMaze(view, host);
    }
    if (confirmed.Thickness != opened.Thickness) view.RelativeWidthOfWall = confirmed.Thickness / 100.0;
    if (confirmed.Height != opened.Height) view.RelativeHeightOfWall = confirmed.Height / 100.0;
    if (newLength || confirmed.Thickness != opened.Thickness || confirmed.Height != opened.Height)
        host.RequestRepaint();
    const double shift = (view.RelativeWidthOfWall - oldWidth) * SceneRulesOf(view.Style).CentreShiftPerWallWidth;
    view.UserWorldX += shift;
    view.UserWorldY += shift;
    if (newLength) host.SetGameTimer(true);
}

}  // namespace vexmere
