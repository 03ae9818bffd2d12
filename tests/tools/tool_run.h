// Runs the built maze tool as a separate program and catches what it prints.
#pragma once

#include <string>
#include <vector>

#include "program_run.h"

namespace vexmere::testing {

using ToolRun = ProgramRun;
using ToolOutput = ProgramOutput;

// A path in the test's temporary folder that no other running test uses.
std::string TempPath(const std::string& name);
ToolRun RunTool(const std::vector<std::string>& args, const ToolOutput& output = {});

}  // namespace vexmere::testing
