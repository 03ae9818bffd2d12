// Runs a built program as a separate process, in an environment of the test's choosing, and catches
// what it prints.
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

// A program still running after 30 seconds is killed and reported with status -1.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes);
std::vector<std::string> Lines(const std::string& text);

}  // namespace vexmere::testing
