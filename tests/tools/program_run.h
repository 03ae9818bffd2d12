// Runs a built program as a separate process, in an environment and with an output of the test's choosing, and
// catches what it prints.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexmere::testing {

struct ProgramRun {
    int Status;  // the exit status; 128 + the signal's number when a signal ended it, as a shell says
    std::string Out;
    std::string Err;
};

// Changes to the test's own environment: a name with a value sets it, a name without one removes it.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Where the program's standard output goes and what it may write, for runs that must fail to write.
struct ProgramOutput {
    std::string StdoutPath;       // empty: caught for ProgramRun::Out
    bool CloseStdout = false;     // the program starts with no standard output at all
    long long FileSizeLimit = 0;  // bytes any file the program writes may hold, as on a full disk; 0: no limit
    long long DataLimit = 0;      // bytes of data the program may hold, as on a machine short of memory; 0: no limit
};

// A program still running after a minute is killed and reported with status -1.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes = {}, const ProgramOutput& output = {});

std::string ReadFile(const std::string& path);
std::vector<std::string> Lines(const std::string& text);

}  // namespace vexmere::testing
