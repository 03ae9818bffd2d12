// Opening a maze by its code.
#include "maze_codes.h"

#include "commands.h"
#include "projection.h"
#include "room_scene.h"

namespace vexmere {

CodeCheck CheckMazeCode(std::string_view text, const MazeParameters& params, const Canvas& picture) {
    CodeCheck check;
    check.Text = std::string(text);
    const std::optional<MazeCode> parsed = ParseMazeCode(text);
    if (!parsed) {
        check.Problem = CodeProblem::NoCode;
        check.Fault = FaultOf(text);
        return check;
    }
    check.MostColumns = picture.PixelWidth() / LeastPixelsPerRoom;
    check.MostRows = picture.PixelHeight() / LeastPixelsPerRoom;
    if (parsed->Columns > check.MostColumns || parsed->Rows > check.MostRows) {
        check.Problem = CodeProblem::TooManyRooms;
        return check;
    }
    // The projection needs a model wider than its walls are high.
    if (SceneRulesOf(parsed->Style).WorldWidthOf(params.RelativeWidthOfWall, parsed->Columns) <=
        params.RelativeHeightOfWall) {
        check.Problem = CodeProblem::TooNarrow;
        check.WallHeight = params.RelativeHeightOfWall;
        return check;
    }
    check.Code = parsed;
    return check;
}

void OpenMazeCode(MazeView& view, const GameHost& host, const MazeCode& code) {
    StartNewMazeOfStyle(view, host, code.Style);
    view.Next.CodeToBuild = code;
}

}  // namespace vexmere
