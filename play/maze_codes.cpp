// Opening a maze by its code.
#include "maze_codes.h"

#include <sstream>

#include "commands.h"
#include "room_scene.h"

namespace vexmere {

namespace {

CodeCheck Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

// A wall height as the parameters dialog shows it: 2, 2.5, 0.37.
std::string HeightText(double height) {
    std::ostringstream text;
    text << height;
    return text.str();
}

}  // namespace

CodeCheck CheckMazeCode(std::string_view text, const MazeView& view, const Canvas& picture) {
    const std::string code(text);
    const std::optional<MazeCode> parsed = ParseMazeCode(text);
    if (!parsed) return Refused("\"" + code + "\" is no maze code: " + WhyNoMaze(text) + ".");
    const std::int32_t mostColumns = picture.PixelWidth() / LeastPixelsPerRoom;
    const std::int32_t mostRows = picture.PixelHeight() / LeastPixelsPerRoom;
    if (parsed->Columns > mostColumns || parsed->Rows > mostRows)
        return Refused(code + " has more rooms than the picture can show: it holds at most " +
                       std::to_string(mostColumns) + " columns and " + std::to_string(mostRows) +
                       " rows now. A larger window holds more.");
    // The projection needs a model wider than its walls are high.
    MazeView model;
    model.NumColumns = parsed->Columns;
    model.NumRows = parsed->Rows;
    model.RelativeWidthOfWall = view.RelativeWidthOfWall;
    if (SceneRulesOf(parsed->Style).WorldWidthOf(model) <= view.RelativeHeightOfWall)
        return Refused(code + " is too narrow for walls " + HeightText(view.RelativeHeightOfWall) +
                       " wall lengths high: lower the walls in Options > Parameters, or open a wider maze.");
    return {parsed, {}};
}

void OpenMazeCode(MazeView& view, WindowHost& host, const MazeCode& code) {
    AskForNewMaze(view, host);
    view.CodeToBuild = code;
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    host.RequestRepaint();
    host.SetGameTimer(true);
}

}  // namespace vexmere
