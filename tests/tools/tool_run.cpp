/*
 * Points the general RunProgram at the tool named by VEXMERE_MAZE_TOOL, and puts the process id
 * into temporary names to keep concurrent tests apart.
 */
#include "tool_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace vexmere::testing {

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "maze_tool_" + std::to_string(getpid()) + "_" + name;
}

ToolRun RunTool(const std::vector<std::string>& args, const ToolOutput& output) {
    return RunProgram(VEXMERE_MAZE_TOOL, args, {}, output);
}

}  // namespace vexmere::testing
