// A maze code shown by the game builds, in the maze tool, the very grid the game drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.h"
#include "play_fixture.h"
#include "shades.h"
#include "tool_run.h"

namespace vexmere::testing {
namespace {

// A maze as the game chooses it: laid out for the picture, searched among many candidates, drawn to the end.
MazeView SearchedMaze(RoomStyle style) {
    FakeHost host;
    host.clockStep = 0.002f;
    host.limits.BudgetSeconds = 0.05;
    MazeView view;
    view.Params.Style = style;
    DrawNewMaze(view, host);
    EXPECT_GT(view.Built.LastSearch.Candidates, 1);
    return view;
}

TEST(CodeRoundTrip, TheToolBuildsTheGridOfTheCodeTheGameShows) {
    for (const RoomStyle style : {RoomStyle::Hex, RoomStyle::Square}) {
        const MazeView view = SearchedMaze(style);
        const std::string code = FormatMazeCode(view.Built.Code());
        SCOPED_TRACE(code);
        const ToolRun run = RunTool({"--code", code, "--grid"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(view.Built.MaxY()) + 2);
        EXPECT_TRUE(lines[0].starts_with("counter=" + code.substr(code.find('-') + 1) + " ")) << lines[0];
        for (std::int32_t y = 0; y <= view.Built.MaxY(); ++y) {
            std::string row;
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) row += static_cast<char>('0' + view.Built.Maze(x, y));
            EXPECT_EQ(lines[static_cast<std::size_t>(y) + 1], row) << "row " << y;
        }
    }
}

}  // namespace
}  // namespace vexmere::testing
