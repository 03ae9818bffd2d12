// Runs the built maze tool as a separate program and catches what it prints.
#pragma once

#include <string>
#include <vector>

namespace vexmere::testing {

struct ToolRun {
    int Status;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const std::string& path);
// A path in the test's temporary folder that no other running test uses.
std::string TempPath(const std::string& name);
ToolRun RunTool(const std::vector<std::string>& args);
std::vector<std::string> Lines(const std::string& text);

}  // namespace vexmere::testing
