/*
 * Judges a picture of a maze by sampling one pixel for each wall and room and comparing its colour
 * with the cell's state in the grid. A sample goes from cell to plan point, through PlanToPage to
 * the image, and then to a pixel. The first mismatch ends the check and reports the cell and the
 * colour found. A second entry point has pdftoppm turn one PDF page into an image, which can then
 * go through the same check.
 */
#include "plan_raster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <string>

#include "plan_painter.h"

namespace vexmere::testing {

namespace {

// The three ranges do not meet: a blended grey such as 150, 150, 150 is none of the three, so a
// sample on a smoothed edge fails the check instead of passing as wall or floor.
bool IsBlack(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }
bool IsWhite(QRgb c) { return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220; }
bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 100 && qBlue(c) < 100; }

std::string Describe(QRgb c) {
    return "rgb(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " + std::to_string(qBlue(c)) + ")";
}

// The colour of the image at a grid cell's plan point, the plan fitted to the whole image as to a page.
QRgb ColourAt(const QImage& image, const MazePlan& plan, RoomStyle style, Cell cell) {
    const WorldPoint p = PlanPointOf(style, cell);
    const QPointF pixel = PlanToPage(plan, QRectF(image.rect())).map(QPointF(p.x, p.y));
    // The casts drop the fraction, so a point at 10.7 reads pixel 10, the one that contains it.
    return image.pixel(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
}

}  // namespace

::testing::AssertionResult ShowsTheGrid(const QImage& image, const PlannedMaze& maze, const MazePlan& plan) {
    if (image.isNull()) return ::testing::AssertionFailure() << "no image";
    const bool solved = !plan.Solution.empty();
    for (const PlanWall& wall : WallsOf(maze, true)) {
        const QRgb c = ColourAt(image, plan, maze.Style, wall.Wall);
        if (!IsBlack(c))
            return ::testing::AssertionFailure()
                   << "standing wall (" << wall.Wall.x << ", " << wall.Wall.y << ") is " << Describe(c);
    }
    for (const PlanWall& wall : WallsOf(maze, false)) {
        const QRgb c = ColourAt(image, plan, maze.Style, wall.Wall);
        const bool onPath = maze.Grid(wall.Wall.x, wall.Wall.y) == CellOnPath;
        // The condition groups as (solved && onPath) ? not red : not white, so in a plan without a
        // solution a path cell must be white too.
        if (solved && onPath ? !IsRed(c) : !IsWhite(c))
            return ::testing::AssertionFailure()
                   << "open wall (" << wall.Wall.x << ", " << wall.Wall.y << ") is " << Describe(c);
    }
    for (const Cell& room : maze.Layout.Rooms) {
        const QRgb c = ColourAt(image, plan, maze.Style, room);
        const bool onPath = maze.Grid(room.x, room.y) == CellOnPath;
        if (solved && onPath ? !IsRed(c) : !IsWhite(c))
            return ::testing::AssertionFailure() << "room (" << room.x << ", " << room.y << ") is " << Describe(c);
    }
    return ::testing::AssertionSuccess();
}

QImage RenderPdfPage(const QString& pdf, int page, const QString& folder) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        ADD_FAILURE() << "pdftoppm is missing (package poppler-utils)";
        return {};
    }
    const QString prefix = QDir(folder).filePath("page");
    QProcess process;
    // With -singlefile pdftoppm adds no page number to the name, so the result is exactly the
    // prefix plus .png that is loaded and removed below.
    process.start(pdftoppm, {"-png", "-r", "200", "-singlefile", "-f", QString::number(page), "-l",
                             QString::number(page), pdf, prefix});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QImage image(prefix + ".png");
    QFile::remove(prefix + ".png");
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace vexmere::testing
