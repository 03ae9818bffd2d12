// Render mode of the maze tool: one complete drawing cycle of a newly laid-out maze on an off-screen picture.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vexmere {

// The usage lines of render mode, for the tool's --help.
extern const char* const RenderUsage;

// args are the tool's arguments without the program name. Prints the maze's score line, then with --ops one
// line per canvas operation; with --png writes the picture. Returns the exit status: 0, or 2 for any failure (bad
// input, a picture that cannot be drawn or written, memory that runs out, output that cannot be written).
int RunRenderMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vexmere
