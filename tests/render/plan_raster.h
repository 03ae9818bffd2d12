// Checks a rendering of a maze plan against the maze's grid, pixel by pixel at the cells' plan points.
#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "maze_plan.h"
#include "plan_check.h"

namespace vexmere::testing {

// image shows plan fitted to its whole area as to a page: black at the middle of every standing wall, white at
// every open wall's and every room's centre; with the plan's solution red instead at the rooms and passages on
// the path.
::testing::AssertionResult ShowsTheGrid(const QImage& image, const PlannedMaze& maze, const MazePlan& plan);

// pdftoppm's rendering of one page of a PDF at 200 dots per inch (fine enough for the walls of 51 columns), made
// in folder; a null image, and a failure, when it cannot be made.
QImage RenderPdfPage(const QString& pdf, int page, const QString& folder);

}  // namespace vexmere::testing
