// The plan's files against the grid: rasterised PNG and PDF pages show black at every standing wall's middle,
// white at every open one's, and with the solution red at exactly the path's room centres; the SVG is XML holding
// the walls as one path; files are written whole or not at all.
#include "plan_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "full_disk.h"
#include "plan_check.h"
#include "plan_painter.h"
#include "plan_raster.h"

namespace vexmere {
namespace {

using testing::Cell;
using testing::PlannedMaze;
using testing::ShowsTheGrid;

// Builds mazes from a style, a size and a counter, turns them into plans with and without the
// solution, writes those to files and reads the files back. PNG files are loaded as images and PDF
// pages are rasterised, and both go to ShowsTheGrid to be compared with the maze; SVG files are
// parsed and their elements counted against the plan. The last tests call WriteWholeFile directly,
// with writers that fail, full disks and targets it refuses. Files go to the fixture's temporary
// folder, or to that of a FullDisk.
struct MazeCase {
    RoomStyle Style;
    std::int32_t Columns, Rows, Counter;
};

const MazeCase Mazes[] = {{RoomStyle::Hex, 3, 2, 0},        {RoomStyle::Hex, 15, 9, 1234},
                          {RoomStyle::Hex, 51, 23, 4242},   {RoomStyle::Square, 2, 2, 0},
                          {RoomStyle::Square, 15, 9, 1234}, {RoomStyle::Square, 40, 25, 4242}};

// Gives names such as "hex 15x9" for failure messages; the counter is left out, as style and size
// already tell the cases apart.
std::string Name(const MazeCase& c) {
    return std::string(c.Style == RoomStyle::Hex ? "hex " : "square ") + std::to_string(c.Columns) + "x" +
           std::to_string(c.Rows);
}

class PlanFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // The testing:: prefix is needed, since this method hides the function of the same name. Pages
    // count from 1.
    QImage RenderPdfPage(const QString& pdf, int page) const { return testing::RenderPdfPage(pdf, page, dir.path()); }

    // Googletest makes a new fixture for each test, so no test sees another's files; the folder is
    // removed with the object.
    QTemporaryDir dir;
};

TEST_F(PlanFileTest, FormatsFollowTheExtensionInAnyCase) {
    // The last extension of the file name decides: a dot in a folder name is passed over,
    // "maze.pdf.txt" counts as txt, and "pdf" without a dot has no extension.
    const std::map<QString, std::optional<PlanFormat>> cases{
        {"maze.pdf", PlanFormat::Pdf}, {"maze.PDF", PlanFormat::Pdf}, {"a/b.c/maze.svg", PlanFormat::Svg},
        {"maze.Png", PlanFormat::Png}, {"maze.jpg", std::nullopt},    {"maze", std::nullopt},
        {"pdf", std::nullopt},         {"maze.pdf.txt", std::nullopt}};
    for (const auto& [name, format] : cases) EXPECT_EQ(PlanFormatOf(name), format) << name.toStdString();
}

TEST_F(PlanFileTest, PngPlansShowEveryWallOfTheGridAndTheSolutionRooms) {
    for (const MazeCase& c : Mazes) {
        SCOPED_TRACE(Name(c));
        const PlannedMaze maze = testing::BuildMaze(c.Style, c.Columns, c.Rows, c.Counter);
        for (bool withSolution : {false, true}) {
            SCOPED_TRACE(withSolution ? "with the solution" : "without");
            const MazePlan plan = PlanMaze(maze.Grid, c.Style, maze.Counter, withSolution);
            const QString file = PathOf("plan.png");
            // An empty result means success; otherwise it holds the reason as text. The name is
            // the same in each round, so later rounds also replace an existing file.
            ASSERT_EQ(WritePlanFile(file, PlanFormat::Png, plan, QSize(1600, 1200)), std::nullopt);
            const QImage image(file);
            EXPECT_EQ(image.size(), QSize(1600, 1200));
            EXPECT_TRUE(ShowsTheGrid(image.convertToFormat(QImage::Format_RGB32), maze, plan));
        }
    }
}

// The default page is upright: the plan keeps its aspect there too.
TEST_F(PlanFileTest, PngPlansFitAnUprightPage) {
    const PlannedMaze maze = testing::BuildMaze(RoomStyle::Hex, 15, 9, 1234);
    const MazePlan plan = PlanMaze(maze.Grid, RoomStyle::Hex, maze.Counter, true);
    ASSERT_EQ(WritePlanFile(PathOf("plan.png"), PlanFormat::Png, plan, DefaultPlanPixels), std::nullopt);
    const QImage image(PathOf("plan.png"));
    // These are the pixels of an upright A4 page at 300 dots per inch: 210 mm / 25.4 * 300 = 2480
    // and 297 mm / 25.4 * 300 = 3508.
    EXPECT_EQ(image.size(), QSize(2480, 3508));
    EXPECT_TRUE(ShowsTheGrid(image.convertToFormat(QImage::Format_RGB32), maze, plan));
}

TEST_F(PlanFileTest, PdfPlansRenderAsTheGridOnAnA4Page) {
    for (const MazeCase& c : Mazes) {
        SCOPED_TRACE(Name(c));
        const PlannedMaze maze = testing::BuildMaze(c.Style, c.Columns, c.Rows, c.Counter);
        for (bool withSolution : {false, true}) {
            SCOPED_TRACE(withSolution ? "with the solution" : "without");
            const MazePlan plan = PlanMaze(maze.Grid, c.Style, maze.Counter, withSolution);
            ASSERT_EQ(WritePlanFile(PathOf("plan.pdf"), PlanFormat::Pdf, plan, {}), std::nullopt);
            const QImage page = RenderPdfPage(PathOf("plan.pdf"), 1);
            // A4 at 200 dots per inch (rounded either way), turned to the plan's shape.
            const QSize a4 = PlanOrientation(plan) == QPageLayout::Landscape ? QSize(2339, 1654) : QSize(1654, 2339);
            // At 200 dots per inch, 210 mm comes to 1653.5 dots and 297 mm to 2338.6, so a
            // renderer may be one pixel off either way.
            EXPECT_NEAR(page.width(), a4.width(), 1);
            EXPECT_NEAR(page.height(), a4.height(), 1);
            EXPECT_TRUE(ShowsTheGrid(page, maze, plan));
        }
    }
}

TEST_F(PlanFileTest, PagesFollowEachOtherInOnePdf) {
    const PlannedMaze maze = testing::BuildMaze(RoomStyle::Square, 15, 9, 1234);
    const std::vector<MazePlan> plans{PlanMaze(maze.Grid, maze.Style, maze.Counter, false),
                                      PlanMaze(maze.Grid, maze.Style, maze.Counter, true)};
    {
        // The inner block destroys the writer, which completes the PDF; read any earlier, the file
        // would be unfinished.
        QPdfWriter writer(PathOf("pages.pdf"));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        ASSERT_TRUE(PaintPlanPages(writer, plans));
    }
    EXPECT_TRUE(ShowsTheGrid(RenderPdfPage(PathOf("pages.pdf"), 1), maze, plans[0]));
    EXPECT_TRUE(ShowsTheGrid(RenderPdfPage(PathOf("pages.pdf"), 2), maze, plans[1]));
}

// The SVG's elements and the number of moves in each path.
struct SvgContent {
    QString Title;
    std::vector<int> PathMoves;
    std::vector<int> PolylinePoints;
};

SvgContent ReadSvg(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    SvgContent content;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // readElementText moves the reader on to the closing tag, whose name is still title, so
        // the two checks below do not match it.
        if (xml.name() == u"title") content.Title = xml.readElementText();
        // Counts capital M, the absolute move, so the walls must be written with that form for the
        // numbers to agree.
        if (xml.name() == u"path") content.PathMoves.push_back(xml.attributes().value("d").count(u'M'));
        // Points are split at spaces, so a point has to be written as "x,y" without a space
        // inside, or it would count as two.
        if (xml.name() == u"polyline")
            content.PolylinePoints.push_back(
                static_cast<int>(xml.attributes().value("points").trimmed().split(u' ', Qt::SkipEmptyParts).size()));
    }
    // The loop also ends at malformed XML, because atEnd is true after an error; this tells the
    // two endings apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

TEST_F(PlanFileTest, SvgPlansAreXmlHoldingTheWallsAndTheSolution) {
    for (const MazeCase& c : Mazes) {
        SCOPED_TRACE(Name(c));
        const PlannedMaze maze = testing::BuildMaze(c.Style, c.Columns, c.Rows, c.Counter);
        for (bool withSolution : {false, true}) {
            const MazePlan plan = PlanMaze(maze.Grid, c.Style, maze.Counter, withSolution);
            ASSERT_EQ(WritePlanFile(PathOf("plan.svg"), PlanFormat::Svg, plan, {}), std::nullopt);
            const SvgContent svg = ReadSvg(PathOf("plan.svg"));
            EXPECT_EQ(svg.Title, "Vexmere maze " + QString::fromStdString(plan.Code));
            // The walls in one path, one move per wall; then the two arrows' shafts.
            ASSERT_GE(svg.PathMoves.size(), 2u);
            EXPECT_EQ(svg.PathMoves[0], static_cast<int>(plan.Walls.size()));
            EXPECT_EQ(svg.PathMoves[1], 2);
            // With the solution there is one polyline with as many points as plan.Solution has
            // entries; without it there is none.
            const std::vector<int> solution =
                withSolution ? std::vector<int>{static_cast<int>(plan.Solution.size())} : std::vector<int>{};
            EXPECT_EQ(svg.PolylinePoints, solution);
        }
    }
}

// ---- Written whole or not at all ----

TEST_F(PlanFileTest, AFileIsReplacedOnlyWhenItsWritingSucceeds) {
    const QString file = PathOf("kept.txt");
    ASSERT_EQ(WriteWholeFile(file, [](QIODevice& device) { return device.write("first") == 5; }), std::nullopt);
    // Writes part of the content and then reports failure, so the half-written data must neither
    // reach the file nor stay beside it.
    const std::optional<QString> failed = WriteWholeFile(file, [](QIODevice& device) {
        device.write("half");
        return false;
    });
    EXPECT_TRUE(failed.has_value());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "first");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"}) << "a temporary file was left";
    // A failed attempt must not stand in the way of the next one, which replaces the content as
    // usual.
    EXPECT_EQ(WriteWholeFile(file, [](QIODevice& device) { return device.write("second") == 6; }), std::nullopt);
    QFile replaced(file);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), "second");
}

// Small enough to sit in QSaveFile's write buffer, which is written only as the file is committed.
TEST_F(PlanFileTest, AFullDiskLeavesTheEarlierFileAsItWas) {
    for (const testing::FullDiskKind kind : testing::FullDisk::Kinds()) {
        SCOPED_TRACE(testing::NameOf(kind));
        testing::FullDisk disk(kind);
        const QString file = disk.Folder() + "/plan.svg";
        // Written while the disk still has room, so that there is an earlier file to lose.
        ASSERT_EQ(WriteWholeFile(file, [](QIODevice& device) { return device.write("first") == 5; }), std::nullopt);
        const QByteArray plan(4096, 'p');
        disk.Fill(testing::RoomLeft::None);
        const std::optional<QString> why =
            WriteWholeFile(file, [&plan](QIODevice& device) { return device.write(plan) == plan.size(); });
        // Comes before the checks because a file size limit holds for the whole process, and would
        // also hit files written while a failure is reported.
        disk.Empty();
        EXPECT_TRUE(why.has_value());
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "first");
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // noticed.
        EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.svg"});
    }
}

TEST_F(PlanFileTest, TargetsThatAreNoRegularFileAreRefusedWithoutBlocking) {
    // Opening a FIFO for writing waits until somebody reads from it, so the target's kind has to
    // be checked before it is opened, or the test would hang.
    const QString fifo = PathOf("fifo.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = PathOf("folder.pdf");
    ASSERT_TRUE(QDir().mkdir(folder));
    int writes = 0;
    // Reports success whenever it is called, so the refusals below cannot come from the writer,
    // and the count staying 0 shows it was not reached.
    const auto write = [&writes](QIODevice&) { return ++writes > 0; };
    for (const QString& target : {fifo, folder}) {
        const std::optional<QString> why = WriteWholeFile(target, write);
        ASSERT_TRUE(why.has_value()) << target.toStdString();
        EXPECT_EQ(*why, "it is not a regular file");
    }
    EXPECT_EQ(writes, 0);
    const std::optional<QString> missing = WriteWholeFile(PathOf("no/such/folder/plan.png"), write);
    EXPECT_TRUE(missing.has_value());
    EXPECT_EQ(writes, 0);
    // The missing folders are not created on the way to the failure.
    EXPECT_FALSE(QFileInfo::exists(PathOf("no")));
}

}  // namespace
}  // namespace vexmere
