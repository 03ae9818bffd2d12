// The square scene's layout, projection set-up and step-by-step drawing, driven through a fake window.
#include "square_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "drawing_cycle.h"
#include "maze_cycle.h"
#include "recording_canvas.h"

namespace vexmere {
namespace {

using vexmere::testing::CanvasOp;
using vexmere::testing::DrawnLines;
using vexmere::testing::ExpectedLine;
using vexmere::testing::Line;
using vexmere::testing::RecordingCanvas;
using vexmere::testing::Text;

// Status line expected after a finished drawing with no solution shown. A redraw with the solution
// shown expects TextId::Empty instead, and walls too high to project expect TextId::TooSmall.
const GameText Instructions{TextId::SquareInstructions};

struct Face {
    std::vector<ScreenPoint> points;
    int shade;
    // Corners are compared in order, so a quad that starts at another corner or runs the other way
    // round counts as different even though it covers the same area.
    friend bool operator==(const Face&, const Face&) = default;
};

// Lets GoogleTest print a failed comparison as shades and screen corners. It has to stay in the
// namespace of Face, because GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Face& face) {
    out << "shade " << face.shade << ":";
    for (const ScreenPoint& p : face.points) out << " " << p.x << "," << p.y;
    return out;
}

// Keeps the order of the recorded operations and drops clears, lines and palette calls. The order
// matters to the tests, since a face drawn later paints over an earlier one.
std::vector<Face> Polygons(const std::vector<CanvasOp>& ops) {
    std::vector<Face> faces;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Polygon) faces.push_back({op.points, op.shade});
    return faces;
}

// Uses the view's current projection, so it gives meaningful points only after the layout tick has
// filled view.Proj. Tests built on it check which corners are drawn and in what order, not the
// projection formula.
ScreenPoint Project(const MazeView& view, const Canvas& canvas, WorldPoint p, double z) {
    return ProjectPoint(view.Proj, canvas.PixelHeight(), p.x, p.y, z);
}

// Extent of grid line i along one axis: posts and walls across are w thick at the even lines, rooms and walls
// along lie between them.
std::array<double, 2> Extent(std::int32_t i, double w) {
    if (i % 2 == 0) return {i / 2.0, i / 2.0 + w};
    return {(i - 1) / 2.0 + w, (i + 1) / 2.0};
}

using Footprint = std::array<WorldPoint, 4>;

// The corners run far left, far right, near right, near left, since y grows towards the viewer.
// The face builders below pick corners by these indices, so the order must not change.
Footprint CellFootprint(std::int32_t x, std::int32_t y, double w) {
    const auto [x0, x1] = Extent(x, w);
    const auto [y0, y1] = Extent(y, w);
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// Each corner is a ground point paired with its height above the floor. The corners are projected
// in the order given, which becomes the order Face compares.
Face Quad(const MazeView& view, const Canvas& canvas, std::array<std::pair<WorldPoint, double>, 4> corners, int shade) {
    Face face{{}, shade};
    for (const auto& [p, z] : corners) face.points.push_back(Project(view, canvas, p, z));
    return face;
}

// What the eye above the centre line sees of a block's sides: the right side of a block left of the line,
// the left side of a block right of it.
void AddSideFaces(std::vector<Face>& faces, const MazeView& view, const Canvas& canvas, const Footprint& p) {
    const double h = view.Params.RelativeHeightOfWall;
    // The comparison is strict, so a block whose edge lies on the centre line shows no side. In
    // the 15-column maze the post at x = 16 starts at 8, and 16 > 15.25 gives its left side in
    // shade 10.
    if (2 * p[0].x > view.Proj.WorldWidth)
        faces.push_back(Quad(view, canvas, {{{p[0], h}, {p[3], h}, {p[3], 0}, {p[0], 0}}}, 10));
    // The post at x = 14 ends at 7.25, and 14.5 < 15.25 gives its right side in shade 4. A block
    // that straddles the line passes neither test.
    if (2 * p[1].x < view.Proj.WorldWidth)
        faces.push_back(Quad(view, canvas, {{{p[2], h}, {p[1], h}, {p[1], 0}, {p[2], 0}}}, 4));
}

// The front hangs from the near edge, corners 3 and 2, and comes before the top. Unlike the sides,
// neither depends on where the block lies relative to the centre line.
void AddFrontAndTop(std::vector<Face>& faces, const MazeView& view, const Canvas& canvas, const Footprint& p) {
    const double h = view.Params.RelativeHeightOfWall;
    faces.push_back(Quad(view, canvas, {{{p[3], h}, {p[2], h}, {p[2], 0}, {p[3], 0}}}, 7));
    faces.push_back(Quad(view, canvas, {{{p[0], h}, {p[1], h}, {p[2], h}, {p[3], h}}}, 12));
}

// One grid row of closed cells: side faces of the blocks at even x first, then fronts and tops.
void AddGridRow(std::vector<Face>& faces, const MazeView& view, const Canvas& canvas, std::int32_t y,
                std::int32_t xStep) {
    const double w = view.Params.RelativeWidthOfWall;
    // Cells at odd x get no side faces: their ends meet the cells at even x on both sides.
    for (std::int32_t x = 0; x <= view.Built.MaxX(); x += 2)
        if (view.Built.Maze(x, y) == CellClosed) AddSideFaces(faces, view, canvas, CellFootprint(x, y, w));
    // An even row needs step 1, as posts and walls alternate along it. An odd row needs step 2,
    // because its odd cells are rooms and only the even ones can hold walls.
    for (std::int32_t x = 0; x <= view.Built.MaxX(); x += xStep)
        if (view.Built.Maze(x, y) == CellClosed) AddFrontAndTop(faces, view, canvas, CellFootprint(x, y, w));
}

// The expected result of one wall tick: an even row of posts and walls, then the row of rooms just
// in front of it. Far before near is what lets nearer blocks cover farther ones.
std::vector<Face> ExpectedRowPair(const MazeView& view, const Canvas& canvas, std::int32_t row) {
    std::vector<Face> faces;
    AddGridRow(faces, view, canvas, row, 1);
    // The near boundary row has no row of rooms in front of it, so the last pair is a single row.
    // With MaxY 18, row 18 stands alone.
    if (row + 1 <= view.Built.MaxY()) AddGridRow(faces, view, canvas, row + 1, 2);
    return faces;
}

// Inside this namespace a plain testing:: means vexmere::testing, so GoogleTest's own names need
// the leading ::. MazeCycle supplies the view, the fake host and the ticks that the tests step
// through.
class SquareSceneTest : public ::testing::Test, public testing::MazeCycle {
protected:
    SquareSceneTest() : MazeCycle(RoomStyle::Square) {}

    // What a layout followed by a paint leaves for the first tick.
    void RequestNewMaze() {
        // Resize asks for a new maze; a Paint without it redraws the present one. The layout is
        // done by the first tick afterwards, so Built and Proj should be read only after a
        // DrawStep.
        view.Next.Resize = true;
        Paint();
    }
    // Runs one tick and returns what it drew.
    std::vector<CanvasOp> DrawStep() { return Step().ops; }
    // The result is the number of ticks the cycle took, which the tests compare with the expected
    // count of drawing steps.
    int DrawCycle() { return static_cast<int>(RunCycle().size()); }
};

TEST_F(SquareSceneTest, WorkedExampleLaysOutDrawsAndFinishes) {
    RequestNewMaze();

    const int steps = DrawCycle();

    // 380 pixels are 5700 twips and a quarter inch is 360, so Int(5700 / 360 - 0.25) = 15 columns.
    // The rows follow from the picture's shape: Int(15 x 3465 / 5700) = 9.
    EXPECT_EQ(view.Built.NumColumns, 15);
    EXPECT_EQ(view.Built.NumRows, 9);
    EXPECT_EQ(view.Built.MaxX(), 30);
    EXPECT_EQ(view.Built.MaxY(), 18);
    EXPECT_EQ(view.Built.NumRooms, 135);
    // One wall thickness is added to the room count, because n rooms in a line need n + 1 walls:
    // 15 + 0.25 across and 9 + 0.25 deep.
    EXPECT_DOUBLE_EQ(view.Proj.WorldWidth, 15.25);
    EXPECT_DOUBLE_EQ(view.Proj.WorldDepth, 9.25);
    EXPECT_NEAR(view.Proj.ScaleX, 21.5931, 5e-5);
    EXPECT_NEAR(view.Proj.ViewOffsetX, 1.15094, 5e-6);
    EXPECT_NEAR(view.Proj.ScaleY, 22.8239, 5e-5);
    EXPECT_DOUBLE_EQ(view.Proj.ViewDistance, 15.25);
    EXPECT_DOUBLE_EQ(view.Params.TiltDegrees(), 45.0);
    EXPECT_NEAR(view.Proj.SinTilt, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(view.Proj.CosTilt, std::sqrt(0.5), 1e-15);
    // One tick for the layout, one for the floor, NumRows + 1 for the row pairs and one to finish:
    // 1 + 1 + 10 + 1 = 13 here.
    EXPECT_EQ(steps, view.Built.NumRows + 4);

    EXPECT_EQ(view.Built.Maze.MaxX, 30);
    EXPECT_EQ(view.Built.Maze.MaxY, 18);
    EXPECT_EQ(view.Built.RoomStack.size(), 136u);
    EXPECT_EQ(view.Built.LastSearch.Candidates, 1);
    EXPECT_FALSE(view.Next.Resize);
    EXPECT_FALSE(view.Cursor.RedrawAll);

    EXPECT_EQ(view.Play.UserX, 1);
    EXPECT_EQ(view.Play.UserY, 1);
    EXPECT_DOUBLE_EQ(view.Play.UserWorldX, 0.625);
    EXPECT_DOUBLE_EQ(view.Play.UserWorldY, 0.625);
    for (std::int32_t y = 0; y <= view.Built.MaxY(); ++y)
        for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
            // The track starts from the walls alone. A maze cell on the solution path is expected
            // as TrackOpen like any other open cell, so the solution does not show up in the
            // user's track.
            const std::uint8_t expected = x == 1 && y == 1                      ? TrackOnPath
                                          : view.Built.Maze(x, y) != CellClosed ? TrackOpen
                                                                                : TrackClosed;
            // An assertion rather than an expectation, so a wrong reset stops at the first bad
            // cell instead of reporting up to 31 x 19 = 589 of them.
            ASSERT_EQ(view.Play.Track(x, y), expected) << x << "," << y;
        }

    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.Cursor.DrawPending);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_TRUE(host.solveAndClearEnabled);
    EXPECT_EQ(host.status, Instructions);
    // The fresh track is the entrance stub alone.
    const std::vector<Line> expected = {ExpectedLine(view, host.canvas, {0.625, 0.125}, {0.625, 0.625}, ShadeAdvance)};
    EXPECT_EQ(DrawnLines(host.canvas), expected);
}

struct LayoutCase {
    const char* name;
    std::int32_t widthPixels, heightPixels;
    double wallLengthInches, wallWidth;
    std::int32_t columns, rows;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class SquareLayoutTest : public SquareSceneTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SquareLayoutTest, ChoosesColumnsAndRowsFromThePicture) {
    // The picture size and wall measures have to be set before the maze is requested, because the
    // layout tick computes the grid from them.
    const LayoutCase& c = GetParam();
    host.SetPictureSize(c.widthPixels, c.heightPixels);
    view.Params.MinWallLengthInInches = c.wallLengthInches;
    view.Params.RelativeWidthOfWall = c.wallWidth;
    RequestNewMaze();

    DrawStep();

    EXPECT_EQ(view.Built.NumColumns, c.columns);
    EXPECT_EQ(view.Built.NumRows, c.rows);
    EXPECT_EQ(view.Built.MaxX(), 2 * c.columns);
    EXPECT_EQ(view.Built.MaxY(), 2 * c.rows);
    EXPECT_EQ(view.Built.NumRooms, c.columns * c.rows);
    EXPECT_EQ(view.Built.Maze.MaxX, view.Built.MaxX());
    EXPECT_EQ(view.Built.Maze.MaxY, view.Built.MaxY());
    EXPECT_EQ(view.Play.Track.MaxX, view.Built.MaxX());
    EXPECT_EQ(view.Built.RoomStack.size(), static_cast<std::size_t>(view.Built.NumRooms) + 1);
    // A picture with no room for the model is laid out but not drawn.
    if (c.widthPixels < 2 || c.heightPixels < 17) {
        // OnePixelHigh and NoWidth end here. Their grid sizes are still checked above, but the eye
        // distance below is not, since no projection is needed for them.
        EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
        return;
    }
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseShapes);
    // The eye stands back by the larger of the model's width and depth.
    EXPECT_EQ(view.Proj.ViewDistance, std::max(view.Proj.WorldWidth, view.Proj.WorldDepth));
}

// Both counts have a floor of 2. TinyPicture is 300 twips wide, so Int(300 / 360 - 0.25) = 0
// columns are raised to 2, and Int(2 x 285 / 300) = 1 row is raised to 2. FarTooWide halves
// MaxGridBound because a grid bound is twice the number of columns.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SquareLayoutTest,
    ::testing::Values(LayoutCase{"WorkedExample", 380, 232, 0.25, 0.25, 15, 9},
                      // 450 twips: Int(1.25 - 0.25) = 1 column, raised to 2; Int(2 x 1485 / 450) = 6 rows.
                      LayoutCase{"NarrowPicture", 30, 100, 0.25, 0.25, 2, 6},
                      LayoutCase{"TinyPicture", 20, 20, 0.25, 0.25, 2, 2},
                      // 15 twips high leaves no height for rows.
                      LayoutCase{"OnePixelHigh", 380, 1, 0.25, 0.25, 15, 2},
                      LayoutCase{"NoWidth", 0, 232, 0.25, 0.25, 2, 2},
                      // Int(5700 / 720 - 0.5) = 7 columns, Int(7 x 3465 / 5700) = 4 rows.
                      LayoutCase{"LongThickWalls", 380, 232, 0.5, 0.5, 7, 4},
                      // More columns than a grid bound allows are held at the most that fit.
                      LayoutCase{"FarTooWide", 2000000, 232, 0.25, 0.25, MaxGridBound / 2, 2}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SquareSceneTest, NewMazeTakesItsTiltFromTheScrollBarValue) {
    // At start-up only the scroll bar value is known.
    view.Params.TiltValue = 33;
    RequestNewMaze();

    DrawStep();

    // The scroll bar value runs against the tilt: 90 - 33 = 57 degrees.
    EXPECT_DOUBLE_EQ(view.Params.TiltDegrees(), 57.0);
    EXPECT_NEAR(view.Proj.SinTilt, std::sin(57.0 * std::acos(-1.0) / 180), 1e-15);
    EXPECT_NEAR(view.Proj.CosTilt, std::cos(57.0 * std::acos(-1.0) / 180), 1e-15);
}

TEST_F(SquareSceneTest, FloorIsOneQuadOverTheWholeModel) {
    RequestNewMaze();
    // This tick only lays the maze out; the floor is drawn by the next one.
    DrawStep();

    const std::vector<Face> floor = Polygons(DrawStep());

    const double W = view.Proj.WorldWidth;
    const double D = view.Proj.WorldDepth;
    const std::vector<Face> expected = {
        Quad(view, host.canvas, {{{{0, 0}, 0}, {{W, 0}, 0}, {{W, D}, 0}, {{0, D}, 0}}}, 6)};
    EXPECT_EQ(floor, expected);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseWalls);
    // The floor tick sets up the wall phase to begin at the far boundary and leaves the timer
    // armed for it.
    EXPECT_EQ(view.Cursor.DrawRow, 0);
    EXPECT_TRUE(host.drawTimerArmed);
}

TEST_F(SquareSceneTest, EveryWallStepDrawsItsRowPairFarToNear) {
    RequestNewMaze();
    DrawStep();
    DrawStep();

    // Rows advance by two because each tick draws a pair. MaxY is 18, so rows 0, 2, ... 18 take
    // ten ticks.
    for (std::int32_t row = 0; row <= view.Built.MaxY(); row += 2) {
        ASSERT_EQ(view.Cursor.DrawRow, row);
        // DrawRowY is the world position of the row's far edge. The row is even here, so the
        // integer division loses nothing: row 6 lies at 3.
        EXPECT_DOUBLE_EQ(view.Cursor.DrawRowY, row / 2);
        const std::vector<Face> expected = ExpectedRowPair(view, host.canvas, row);
        EXPECT_EQ(Polygons(DrawStep()), expected) << "row " << row;
        // Holds after the last row too, since the finishing tick is still to come.
        EXPECT_TRUE(host.drawTimerArmed);
    }
    // The finishing tick draws the track as lines, so no polygons are expected from it.
    const std::vector<CanvasOp> finish = DrawStep();
    EXPECT_TRUE(Polygons(finish).empty());
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(host.drawTimerArmed);
}

TEST_F(SquareSceneTest, SideFacesOfARowComeBeforeItsFrontsAndTops) {
    RequestNewMaze();
    DrawStep();
    DrawStep();
    const std::int32_t posts = view.Built.NumColumns + 1;

    // Row 0 is the far boundary: every post and wall stands except the entrance (1, 0).
    const std::vector<Face> first = Polygons(DrawStep());
    // Row 0 has 2 x 15 + 1 = 31 cells, and the open entrance leaves 30 standing.
    const std::int32_t standingInRow = 2 * view.Built.NumColumns;
    std::int32_t closedAlongY = 0;
    for (std::int32_t x = 0; x <= view.Built.MaxX(); x += 2) closedAlongY += view.Built.Maze(x, 1) == CellClosed;

    // With w = 0.25 no block straddles the centre line x = 7.625, so each standing block shows one side.
    ASSERT_EQ(first.size(), static_cast<std::size_t>(posts + 2 * standingInRow + 3 * closedAlongY));
    std::size_t i = 0;
    for (std::int32_t n = 0; n < posts; ++n, ++i) EXPECT_TRUE(first[i].shade == 4 || first[i].shade == 10) << i;
    for (std::int32_t n = 0; n < standingInRow; ++n, i += 2) {
        EXPECT_EQ(first[i].shade, 7) << i;
        EXPECT_EQ(first[i + 1].shade, 12) << i + 1;
    }
    for (std::int32_t n = 0; n < closedAlongY; ++n, ++i) EXPECT_TRUE(first[i].shade == 4 || first[i].shade == 10) << i;
    for (std::int32_t n = 0; n < closedAlongY; ++n, i += 2) {
        EXPECT_EQ(first[i].shade, 7) << i;
        EXPECT_EQ(first[i + 1].shade, 12) << i + 1;
    }
}

TEST_F(SquareSceneTest, LastWallStepDrawsOnlyTheNearBoundaryRow) {
    RequestNewMaze();
    // The cap of 50 makes a drawing that never reaches the last row fail at the assertions below
    // instead of looping for ever. Eleven ticks are enough for nine rows: layout, floor and rows 0
    // to 16.
    for (int step = 0; step < 50 && (view.Cursor.DrawPhase != PhaseWalls || view.Cursor.DrawRow != view.Built.MaxY());
         ++step)
        DrawStep();
    ASSERT_EQ(view.Cursor.DrawPhase, PhaseWalls);
    ASSERT_EQ(view.Cursor.DrawRow, view.Built.MaxY());

    const std::vector<Face> last = Polygons(DrawStep());

    // The near boundary: every post and wall stands but the exit; each post shows one side face.
    const std::size_t posts = static_cast<std::size_t>(view.Built.NumColumns) + 1;
    // 16 posts and 15 walls less the exit make 30, so the tick draws 16 + 2 x 30 = 76 faces.
    const std::size_t standing = posts + static_cast<std::size_t>(view.Built.NumColumns) - 1;
    EXPECT_EQ(last.size(), posts + 2 * standing);
    std::vector<Face> expected;
    AddGridRow(expected, view, host.canvas, view.Built.MaxY(), 1);
    EXPECT_EQ(last, expected);
    EXPECT_EQ(view.Cursor.DrawRow, view.Built.MaxY() + 1);
}

struct SideFaceCase {
    const char* name;
    double x0, x1;
    std::vector<int> shades;  // of the faces drawn, in order
};

void PrintTo(const SideFaceCase& c, std::ostream* out) { *out << c.name; }

class SideFacesTest : public ::testing::TestWithParam<SideFaceCase> {};

TEST_P(SideFacesTest, ShowsTheSideTurnedTowardsTheCentreLine) {
    const SideFaceCase& c = GetParam();
    // The view is filled in by hand, with no layout or timer. The projection numbers only have to
    // be usable, since expected and drawn faces share them; WorldWidth 10 puts the centre line at
    // x = 5.
    MazeView view;
    view.Proj.WorldWidth = 10.0;
    view.Proj.WorldDepth = 6.0;
    view.Params.RelativeHeightOfWall = 2.0;
    view.Proj.CosTilt = std::cos(0.5);
    view.Proj.SinTilt = std::sin(0.5);
    view.Proj.ViewDistance = 10.0;
    view.Proj.ViewOffsetX = 2.5;
    view.Proj.ScaleX = 30.0;
    view.Proj.ScaleY = 30.0;
    RecordingCanvas canvas;
    MakeShades(view, canvas);
    const WorldPoint footprint[4] = {{c.x0, 2.0}, {c.x1, 2.0}, {c.x1, 2.25}, {c.x0, 2.25}};

    DrawSideFaces(view, canvas, footprint);

    const double h = 2.0;
    const WorldPoint p0 = footprint[0], p1 = footprint[1], p2 = footprint[2], p3 = footprint[3];
    std::vector<Face> expected;
    for (int shade : c.shades)
        expected.push_back(shade == 10 ? Quad(view, canvas, {{{p0, h}, {p3, h}, {p3, 0}, {p0, 0}}}, 10)
                                       : Quad(view, canvas, {{{p2, h}, {p1, h}, {p1, 0}, {p2, 0}}}, 4));
    EXPECT_EQ(Polygons(canvas.ops), expected);
}

// Twice the near edge is compared with the width of 10: 2 x 2.25 = 4.5 is below it and shows shade
// 4, 2 x 7 = 14 is above it and shows shade 10. An edge at exactly 5 gives 10 against 10, hence no
// face.
INSTANTIATE_TEST_SUITE_P(Blocks, SideFacesTest,
                         ::testing::Values(SideFaceCase{"LeftOfTheCentreLine", 2.0, 2.25, {4}},
                                           SideFaceCase{"RightOfTheCentreLine", 7.0, 7.25, {10}},
                                           SideFaceCase{"Straddling", 4.9, 5.15, {}},
                                           SideFaceCase{"LeftEdgeOnTheCentreLine", 5.0, 5.25, {}},
                                           SideFaceCase{"RightEdgeOnTheCentreLine", 4.75, 5.0, {}}),
                         [](const ::testing::TestParamInfo<SideFaceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SquareSceneTest, RedrawWithTheSolutionShownDrawsItAgainWithAnEmptyStatusLine) {
    RequestNewMaze();
    DrawCycle();
    view.Play.ShowSolution();
    // Drops the first drawing, so that the lines examined below come from the redraw alone.
    host.canvas.ops.clear();

    Paint();
    DrawCycle();

    EXPECT_EQ(host.status, Text(TextId::Empty));
    EXPECT_TRUE(host.solveAndClearEnabled);
    const std::vector<Line> lines = DrawnLines(host.canvas);
    ASSERT_FALSE(lines.empty());
    // The track is drawn before the solution. The user has not moved, so it is just the entrance
    // stub, and everything after this first line belongs to the solution.
    EXPECT_EQ(lines.front().shade, ShadeAdvance);
    const std::vector<Line> solution(lines.begin() + 1, lines.end());
    // One segment per step between the path's rooms, and the two stubs.
    ASSERT_EQ(solution.size(), static_cast<std::size_t>(view.Built.LastSearch.Score.PathLength) + 1);
    for (std::size_t i = 0; i < solution.size(); ++i) {
        EXPECT_EQ(solution[i].shade, ShadeSolution);
        if (i > 0) {
            // The segments form one unbroken line, each starting at the very point where the one
            // before ended.
            EXPECT_EQ(solution[i].from, solution[i - 1].to) << i;
        }
    }
    const WorldPoint start = testing::RoomCentre(view, RoomStyle::Square, {1, 1});
    const WorldPoint exitRoom = testing::RoomCentre(view, RoomStyle::Square, {view.Built.MaxX() - 1, view.Built.MaxY() - 1});
    const double h = view.Params.RelativeHeightOfWall;
    // The solution lies at wall height, not on the floor. It starts in the middle of the far wall,
    // at y = 0.125, and ends at the model's near edge.
    EXPECT_EQ(solution.front().from, Project(view, host.canvas, {start.x, 0.125}, h));
    EXPECT_EQ(solution.back().to, Project(view, host.canvas, {exitRoom.x, view.Proj.WorldDepth}, h));
}

class IdlePhaseTest : public SquareSceneTest, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(IdlePhaseTest, OnlyLetsEventsRun) {
    RequestNewMaze();
    // A completed cycle leaves the timer off, so the check below shows that the idle tick did not
    // arm it again.
    DrawCycle();
    host.canvas.ops.clear();
    host.letEventsRunCalls = 0;
    view.Cursor.DrawPhase = GetParam();

    DrawStep();

    EXPECT_TRUE(host.canvas.ops.empty());
    EXPECT_EQ(host.letEventsRunCalls, 1);
    EXPECT_FALSE(host.drawTimerArmed);
    // The phase is left as it was, so the tick neither advances nor ends the drawing.
    EXPECT_EQ(view.Cursor.DrawPhase, GetParam());
}

// The hexagonal scene's floor phases have no square step: a square maze held in one draws nothing.
INSTANTIATE_TEST_SUITE_P(Phases, IdlePhaseTest, ::testing::Values(PhaseFloorBands, PhaseBoundaryFloor));

struct TallWallCase {
    const char* name;
    std::int32_t widthPixels;
    double wallHeight;
    bool drawn;
};

void PrintTo(const TallWallCase& c, std::ostream* out) { *out << c.name; }

class TallWallTest : public SquareSceneTest, public ::testing::WithParamInterface<TallWallCase> {};

// Walls at least as high as the model is wide cannot be projected: the window counts as too small.
TEST_P(TallWallTest, WallsAsHighAsTheModelIsWideCountAsAWindowTooSmall) {
    const TallWallCase& c = GetParam();
    host.SetPictureSize(c.widthPixels, 200);
    view.Params.RelativeHeightOfWall = c.wallHeight;
    RequestNewMaze();

    const int steps = DrawCycle();

    if (c.drawn) {
        EXPECT_EQ(steps, view.Built.NumRows + 4);
        EXPECT_EQ(host.status, Instructions);
        EXPECT_TRUE(host.solveAndClearEnabled);
        EXPECT_GT(view.Proj.ScaleX, 0.0);
        return;
    }
    // The layout tick finds the walls too high and ends the cycle at once, having cleared the
    // picture and nothing more.
    EXPECT_EQ(steps, 1);
    const std::vector<CanvasOp> drawn = host.canvas.DrawingOps();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, CanvasOp::Clear);
    EXPECT_EQ(host.status, Text(TextId::TooSmall));
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.Cursor.DrawPending);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_FALSE(host.solveAndClearEnabled);
    // Zero scale and offset mark a view without a usable projection.
    EXPECT_EQ(view.Proj.ScaleX, 0.0);
    EXPECT_EQ(view.Proj.ViewOffsetX, 0.0);
}

// Equality already counts as too high: 2.25 against a width of 2.25 is refused, while 3.0 against
// 3.25 is drawn.
INSTANTIATE_TEST_SUITE_P(
    Walls, TallWallTest,
    // 60 pixels (900 twips) give 2 columns, WorldWidth 2.25; 90 pixels (1350 twips) give 3, WorldWidth 3.25.
    ::testing::Values(TallWallCase{"TwoColumnsWallsAsHigh", 60, 2.25, false},
                      TallWallCase{"TwoColumnsWallsHigher", 60, 4.0, false},
                      TallWallCase{"ThreeColumnsWallsAsHigh", 90, 3.25, false},
                      TallWallCase{"ThreeColumnsWallsHigher", 90, 4.0, false},
                      TallWallCase{"ThreeColumnsWallsLower", 90, 3.0, true}),
    [](const ::testing::TestParamInfo<TallWallCase>& info) { return std::string(info.param.name); });

TEST_F(SquareSceneTest, TallWallsLaidOutAgainLowerDrawAgain) {
    host.SetPictureSize(60, 200);
    view.Params.RelativeHeightOfWall = 4.0;
    RequestNewMaze();
    DrawCycle();
    ASSERT_EQ(host.status, Text(TextId::TooSmall));

    // Two columns give a width of 2.25, so 2.0 fits where 4.0 did not. The earlier refusal must
    // leave nothing behind that stops a full cycle.
    view.Params.RelativeHeightOfWall = 2.0;
    RequestNewMaze();
    const int steps = DrawCycle();

    EXPECT_EQ(steps, view.Built.NumRows + 4);
    EXPECT_EQ(host.status, Instructions);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
}

}  // namespace
}  // namespace vexmere
