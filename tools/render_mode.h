// Render mode of the maze tool: one complete drawing cycle of a newly laid-out maze on an off-screen picture.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vexmere {

// The usage lines of render mode, for the tool's --help.
extern const char* const RenderUsage;

// args are the tool's arguments without the program name. Prints the maze's score line, then with --ops one
// line per canvas operation; with --png writes the picture. Returns the exit status: 0; 2 for bad input, a
// picture that cannot be drawn or a PNG that cannot be written; 1 when memory runs out or stdout fails.
int RunRenderMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vexmere
