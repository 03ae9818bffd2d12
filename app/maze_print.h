// File > Print…: the plan of the maze in Qt's print dialog with a preview.
#pragma once

#include <QWidget>

#include "maze_view.h"

namespace vexmere {

// The pages are the plan of the maze alone, or the plan and then a second page with its solution: a choice in the
// preview's tool bar (object name "pagesChoice"). Printing to a PDF file needs no printer. True when the solution
// page was shown or printed.
bool PrintMazePlan(const BuiltMaze& maze, QWidget* parent);

}  // namespace vexmere
