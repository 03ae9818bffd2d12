// Plan mode of the maze tool: the maze seen from straight above, written as a PDF, SVG or PNG file for printing.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vexmere {

// The usage lines of plan mode, for the tool's --help.
extern const char* const PlanUsage;

// args are the tool's arguments without the program name. Writes the plan of the maze to the --plan file,
// then prints the maze's score line. Returns the exit status: 0; 2 for bad input or a file that cannot be
// written (one line on err); 1 when memory runs out or stdout fails.
int RunPlanMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vexmere
