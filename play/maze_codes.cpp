// Opening a maze by its code.
#include "maze_codes.h"

#include <algorithm>

#include "commands.h"
#include "parameters.h"
#include "room_scene.h"

namespace vexmere {

// The tests run from parsing to room counts to width, and the first to fail names the problem.
// Code is filled in only after all have passed, so callers can test it alone.
CodeCheck CheckMazeCode(std::string_view text, const MazeParameters& params, TwipsSize picture) {
    CodeCheck check;
    check.Text = std::string(text);
    const std::optional<MazeCode> parsed = ParseMazeCode(text);
    if (!parsed) {
        check.Problem = CodeProblem::NoCode;
        check.Fault = FaultOf(text);
        return check;
    }
    const MazeRules& rules = MazeRulesOf(parsed->Style);
    // Measured at the shortest wall length allowed, not the one now chosen, so a code may have
    // more rooms than New would give this picture.
    const RoomCounts most =
        SceneRulesOf(parsed->Style).RoomCountsFor(picture, ShortestWallLengthInInches, params.RelativeWidthOfWall);
    // The smaller value is taken in 64 bits before narrowing, so a huge count cannot wrap. If 40
    // columns fit, a code of 40 passes and one of 41 is refused.
    check.MostColumns = static_cast<std::int32_t>(std::min<std::int64_t>(most.Columns, rules.MostColumns));
    check.MostRows = static_cast<std::int32_t>(std::min<std::int64_t>(most.Rows, rules.MostRows));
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
    // Set last, because starting a new maze first asks for one from a new seed.
    view.Next.CodeToBuild = code;
}

}  // namespace vexmere
