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
// Where the tool's standard output goes and what it may write, for runs that must fail to write.
struct ToolOutput {
    std::string StdoutPath;       // empty: caught for ToolRun::Out
    bool CloseStdout = false;     // the tool starts with no standard output at all
    long long FileSizeLimit = 0;  // bytes any file the tool writes may hold, as on a full disk; 0: no limit
};

// Runs the tool; one that has not ended after a minute is killed and reported with status -1.
ToolRun RunTool(const std::vector<std::string>& args, const ToolOutput& output = {});
std::vector<std::string> Lines(const std::string& text);

}  // namespace vexmere::testing
