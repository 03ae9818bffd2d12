// The hexagonal scene: layout, projection parameters and the order and shades of every face it draws.
#include "hex_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "drawing_cycle.h"
#include "fake_host.h"
#include "hex_maze.h"
#include "shades.h"

namespace vexmere {

// A drawn face as the canvas saw it: shade number and projected corners.
struct Face {
    int shade;
    std::vector<ScreenPoint> points;
    // The defaulted comparison takes the corners in order, so the same quad begun at another
    // corner or wound the other way counts as a different face. The expected faces below must
    // therefore list their corners exactly as they are drawn.
    friend bool operator==(const Face&, const Face&) = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Face. Without it a failed comparison would print the raw bytes of the struct instead of shades
// and corners.
void PrintTo(const Face& face, std::ostream* out) {
    *out << "shade " << face.shade << ":";
    for (const ScreenPoint& p : face.points) *out << " " << p.x << "," << p.y;
}

namespace {

using testing::CanvasOp;
using testing::FakeHost;
using testing::Text;

const GameText Instructions{TextId::HexInstructions};

struct StepRecord {
    std::uint8_t phase;         // DrawPhase when the step began
    std::vector<CanvasOp> ops;  // everything the step did on the canvas
};

// Keeps the drawing order and drops clears, lines and palette calls, so comparing two results
// checks which face covers which as well as the faces themselves.
std::vector<Face> FacesOf(const std::vector<CanvasOp>& ops) {
    std::vector<Face> faces;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Polygon) faces.push_back({op.Shade(), op.points});
    return faces;
}

int CountOps(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
    int n = 0;
    for (const CanvasOp& op : ops) n += op.kind == kind;
    return n;
}

// Drives the drawing by hand. Paint restarts a cycle, Step runs one timer tick, and RunCycle
// repeats Step for as long as the timer stays armed. The Expected... methods then rebuild each
// step's faces from the model's geometry and the current maze, for comparison with what the canvas
// recorded.
class HexSceneTest : public ::testing::Test {
protected:
    HexSceneTest() { StartAfresh(); }

    // What the paint handling does: restart the drawing, arming the timer unless a cycle is pending.
    void Paint() {
        // The commands go off before the cycle begins and come back on in its finishing step. A
        // cycle stopped halfway therefore leaves them off, which the stop test relies on.
        host.SolveAndClearEnabled(false);
        BeginDrawingCycle(view.Cursor, host);
    }

    StepRecord Step() {
        // Both values are taken before the step runs, because it appends to the operations and may
        // move on to the next phase. An index still holds when the growing vector reallocates,
        // where an iterator would not. A hook must not clear the operations during the step, or
        // this index would lie past their end.
        const std::size_t first = host.canvas.ops.size();
        const std::uint8_t phase = view.Cursor.DrawPhase;
        RunDrawingStep(view, host.Host());
        return {phase, {host.canvas.ops.begin() + static_cast<std::ptrdiff_t>(first), host.canvas.ops.end()}};
    }

    std::vector<StepRecord> RunCycle() {
        // Without a Paint beforehand the timer is not armed and the result is empty. The finishing
        // step, or one that was stopped, leaves the timer off and so ends the loop.
        std::vector<StepRecord> steps;
        while (host.drawTimerArmed) steps.push_back(Step());
        return steps;
    }

    // A new window at the worked-example size, before its first maze.
    void StartAfresh() {
        // Replacing the whole host also drops a hook left in onLetEventsRun and all the counters.
        // It comes before the shade table, which is built on the new canvas.
        host = FakeHost();
        view = MazeView();
        view.Params.Style = RoomStyle::Hex;
        // The new view has lost its shades, so both halves of the table are run again, in this
        // order, before any step can draw with them.
        BeginShadeTable(view.Shades, host.canvas);
        FinishShadeTable(view.Shades, view.Params, host.canvas);
        // A fixed seed, with a host that allows no search budget, gives the same maze in each run.
        view.Next.Seed = " 45296.52";
        // Asks the layout step for a new size and maze. That step clears the request, so later
        // paints of the same view keep the maze unless a test sets it again.
        view.Next.Resize = true;
    }

    std::vector<StepRecord> PaintAndDraw() {
        Paint();
        return RunCycle();
    }

    // Selects by the phase in which a step began. The step that finds a phase used up thus still
    // belongs to it, which is why a phase has one step more than it has bands, periods or rows.
    std::vector<StepRecord> StepsOfPhase(const std::vector<StepRecord>& steps, std::uint8_t phase) {
        std::vector<StepRecord> selected;
        for (const StepRecord& step : steps)
            if (step.phase == phase) selected.push_back(step);
        return selected;
    }

    // ---- Expected faces, computed from the model's geometry

    double w() const { return view.Params.RelativeWidthOfWall; }
    double h() const { return view.Params.RelativeHeightOfWall; }
    // Model lengths are measured in wall lengths. A regular hexagon of side 1 is √3 from its top
    // edge to its bottom edge, so this is also the distance from one band of rooms to the next.
    double s() const { return std::sqrt(3.0); }

    // Uses the projection held in the view, which the layout step sets. Expected faces must
    // therefore be computed after that step. Because the drawing goes through the same projection,
    // these comparisons check corners, shades and order rather than the projection formula.
    ScreenPoint Project(double x, double y, double z) const {
        return ProjectPoint(view.Proj, host.canvas.PixelHeight(), x, y, z);
    }
    Face Quad(int shade, ModelPoint a, ModelPoint b, ModelPoint c, ModelPoint d) const {
        return {shade,
                {Project(a.x, a.y, a.z), Project(b.x, b.y, b.z), Project(c.x, c.y, c.z), Project(d.x, d.y, d.z)}};
    }
    Face Triangle(int shade, ModelPoint a, ModelPoint b, ModelPoint c) const {
        return {shade, {Project(a.x, a.y, a.z), Project(b.x, b.y, b.z), Project(c.x, c.y, c.z)}};
    }
    // Shade 6 is the floor's; the corners lie at height 0 and keep the order given.
    Face FloorQuad(WorldPoint a, WorldPoint b, WorldPoint c, WorldPoint d) const {
        return Quad(6, Base(a), Base(b), Base(c), Base(d));
    }
    ModelPoint Top(WorldPoint p) const { return {p.x, p.y, h()}; }
    static ModelPoint Base(WorldPoint p) { return {p.x, p.y, 0}; }

    // Point Pn of a cell outline, relative to the origin of its period and band.
    WorldPoint P(int n) const {
        // With w = 0.25, a is 0.14434 and b is 0.21651. Points n, n + 4 and n + 8 then form an
        // equilateral triangle of side w, the footprint of one post. For n = 1 these are (0.428,
        // 0.125), (0.644, 0) and (0.644, 0.25).
        const double a = w() / s(), b = s() * w() / 2;
        const WorldPoint points[12] = {
            {0, s() / 2 + w()},     {0.5 - a / 2, w() / 2}, {1.5, w()},         {2 - a / 2, s() / 2 + w() / 2},
            {0, s() / 2},           {0.5 + a, 0},           {1.5, 0},           {2 + a, s() / 2},
            {b, s() / 2 + w() / 2}, {0.5 + a, w()},         {1.5 + b, w() / 2}, {2 + a, s() / 2 + w()},
        };
        return points[n];
    }
    static WorldPoint Add(WorldPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

    // The end face of a post A, B, C that an eye over the centre line can see, if any.
    void ExpectEndFace(std::vector<Face>& faces, WorldPoint a, WorldPoint b, WorldPoint c) const {
        // The tests against A and C tell which way the end face looks: B right of A means it
        // stands on B-C and looks right, B left of C that it stands on A-B and looks left. The
        // comparisons with the centre are strict, so a face exactly on the centre line is edge-on
        // and left out. With the centre at 7.072, the top-left post at B.x = 3.644 shows its face
        // and the one at 9.644 does not.
        const double half = view.Proj.WorldWidth / 2;
        if (b.x < half && b.x > a.x) faces.push_back(Quad(3, Top(c), Top(b), Base(b), Base(c)));
        if (b.x > half && b.x < c.x) faces.push_back(Quad(9, Top(b), Top(a), Base(a), Base(b)));
    }
    void ExpectPostSideAndTop(std::vector<Face>& faces, WorldPoint a, WorldPoint b, WorldPoint c, int side) const {
        // A-C is the near side of the triangle, since B is the far corner of each kind of post.
        // The side comes before the top, in the order the drawing must keep.
        faces.push_back(Quad(side, Top(a), Top(c), Base(c), Base(a)));
        faces.push_back(Triangle(12, Top(a), Top(b), Top(c)));
    }
    void ExpectWall(std::vector<Face>& faces, const WorldPoint (&f)[4], int front) const {
        // Corners 0 and 1 form the far edge of the footprint, and 3 and 2 the near edge, on which
        // the front face stands. The far edge gets no face because the wall itself hides it.
        faces.push_back(Quad(front, Top(f[3]), Top(f[2]), Base(f[2]), Base(f[3])));
        faces.push_back(Quad(12, Top(f[0]), Top(f[1]), Top(f[2]), Top(f[3])));
    }

    // Wall footprint i of the period at x0 and the band at y0.
    void Footprint(int i, double x0, double y0, WorldPoint (&f)[4]) const {
        // Corners outside the twelve outline points are reached by moving along the lattice: 1.5
        // sideways with √3 / 2 down to a neighbouring column, or √3 straight down to the next
        // band. For wall 0 at w = 0.25, P(7) = (2.144, 0.866) moves to (0.644, 1.732), which is
        // corner B of the top-left post one band lower.
        const double half = s() / 2;
        const WorldPoint table[6][4] = {
            {P(8), Add(P(7), -1.5, half), Add(P(3), -1.5, half), P(0)},
            {P(4), P(1), P(9), P(8)},
            {P(5), P(6), P(2), P(9)},
            {P(10), P(7), P(3), P(2)},
            {P(7), Add(P(6), 1.5, half), Add(P(2), 1.5, half), P(11)},
            {Add(P(6), 0, s()), P(3), P(11), Add(P(10), 0, s())},
        };
        for (int j = 0; j < 4; ++j) f[j] = Add(table[i][j], x0, y0);
    }

    // Posts of a row by their first outline point: 1 top-left, 2 top-right, 0 left, 3 right.
    void PostCorners(int first, double x0, double y0, WorldPoint& a, WorldPoint& b, WorldPoint& c) const {
        // Only 0 to 3 are valid for first, as first + 8 must stay within the twelve points. In
        // each of the four triangles B has the smallest y and is therefore the far corner.
        a = Add(P(first), x0, y0);
        b = Add(P(first + 4), x0, y0);
        c = Add(P(first + 8), x0, y0);
    }

    // The faces of grid row y, whose band starts at y0.
    std::vector<Face> ExpectedWallRow(std::int32_t y, double y0) const {
        std::vector<Face> faces;
        // Eight grid columns hold two columns of rooms, which are 3 wall lengths wide. The
        // division is between integers on purpose: x = 11 gives period 1 and an offset of 3.0.
        auto period = [](std::int32_t x) { return 3.0 * (x / 8); };
        auto wall = [&](std::int32_t x, int i, int front) {
            // The maze is asked before any wall is drawn, so an open passage or the entrance adds
            // no faces. The post lambda below has no such test, since posts stand whatever the
            // maze holds.
            if (view.Built.Maze(x, y) != CellClosed) return;
            WorldPoint f[4];
            Footprint(i, period(x), y0, f);
            ExpectWall(faces, f, front);
        };
        auto post = [&](std::int32_t x, int first, bool endFaces, int side) {
            WorldPoint a, b, c;
            PostCorners(first, period(x), y0, a, b, c);
            if (endFaces)
                ExpectEndFace(faces, a, b, c);
            else
                ExpectPostSideAndTop(faces, a, b, c, side);
        };
        // Four grid rows make up one band. Type 0 holds the top walls of the even columns with
        // their posts, type 1 the upper slanted walls, type 2 the posts at the side vertices with
        // the top walls of the odd columns, and type 3 the lower slanted walls. Cell (13, 5), for
        // instance, has type 1 and x % 8 = 5, so it is wall 3 of period 1.
        switch (y % 4) {
        case 0:
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
                // The first pass emits the end faces of the whole row, so that the second pass can
                // paint sides, tops and fronts over them. The side shade is not used here, hence
                // the 0.
                if (x % 8 == 2) post(x, 1, true, 0);
                if (x % 8 == 4) post(x, 2, true, 0);
            }
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
                if (x % 8 == 2) post(x, 1, false, 8);
                if (x % 8 == 3) wall(x, 2, 7);
                if (x % 8 == 4) post(x, 2, false, 5);
            }
            break;
        case 1:
            // Slanted walls have no posts in their row, so a single pass from left to right is
            // enough.
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
                if (x % 8 == 1) wall(x, 1, 4);
                if (x % 8 == 5) wall(x, 3, 10);
            }
            break;
        case 2:
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
                // The same two passes as in type 0. With MaxX = 38 the last right-hand post stands
                // at x = 38, which is 6 in period 4, so the loop has to include MaxX.
                if (x % 8 == 0) post(x, 0, true, 0);
                if (x % 8 == 6) post(x, 3, true, 0);
            }
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
                if (x % 8 == 0) post(x, 0, false, 5);
                if (x % 8 == 6) post(x, 3, false, 8);
                if (x % 8 == 7) wall(x, 4, 7);
            }
            break;
        default:
            for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
                if (x % 8 == 1) wall(x, 0, 10);
                if (x % 8 == 5) wall(x, 5, 4);
            }
            break;
        }
        return faces;
    }

    std::vector<Face> ExpectedFloorBand(std::int32_t band) const {
        const double W = view.Proj.WorldWidth, a = w() / s(), y0 = band * s();
        // The depth of the side vertices, where the model is at its full width W. The pieces above
        // and below it narrow to 0.5 + a from either side, following the slanted outline. For band
        // 1 at w = 0.25 they span y from 1.732 to 1.982, on to 2.598, then to 2.848 and finally to
        // 3.464, where the next band begins.
        const double side = y0 + s() / 2;
        std::vector<Face> faces;
        if (band > 0) {
            faces.push_back(FloorQuad({0.5 + a, y0}, {W - 0.5 - a, y0}, {W - 0.5 - a, y0 + w()}, {0.5 + a, y0 + w()}));
            faces.push_back(FloorQuad({0, side}, {W, side}, {W - 0.5 - a, y0 + w()}, {0.5 + a, y0 + w()}));
        }
        faces.push_back(FloorQuad({0, side}, {W, side}, {W, side + w()}, {0, side + w()}));
        // The last band has no neighbour below it to lead to. The rest of its floor belongs to the
        // boundary rooms, which are filled in their own phase.
        if (band < view.Built.NumRows - 1)
            faces.push_back(FloorQuad({0, side + w()}, {W, side + w()}, {W - 0.5 - a, y0 + s()}, {0.5 + a, y0 + s()}));
        return faces;
    }

    std::vector<Face> ExpectedBoundaryFloor(std::int32_t period) const {
        // Numbers of outline points: the strip along the top wall, the upper half of the room, and
        // the strip between the side vertices. Together they fill what band 0 leaves out at the
        // top of an even column.
        const int pieces[3][4] = {{1, 5, 6, 10}, {4, 1, 10, 7}, {0, 4, 7, 11}};
        const double D = view.Proj.WorldDepth;
        std::vector<Face> faces;
        for (const auto& piece : pieces) {
            WorldPoint c[4];
            for (int j = 0; j < 4; ++j) c[j] = Add(P(piece[j]), 3.0 * period, 0);
            faces.push_back(FloorQuad(c[0], c[1], c[2], c[3]));
            // Each piece is followed at once by its mirror image across the depth of the model, so
            // one step floors both the top and the bottom room of the column, in six faces.
            // Mirroring turns y into D - y and leaves the corner order alone.
            faces.push_back(
                FloorQuad({c[0].x, D - c[0].y}, {c[1].x, D - c[1].y}, {c[2].x, D - c[2].y}, {c[3].x, D - c[3].y}));
        }
        return faces;
    }

    MazeView view;
    FakeHost host;
};

// ---- Layout

TEST_F(HexSceneTest, WorkedExampleLayout) {
    // One step from a fresh window is enough, as the layout does all its work there. For w = 0.25
    // the width is 1.5 * 9 + 0.5 + 0.14434 = 14.14434 and the depth 4 * √3 + 0.25 = 7.17820.
    Paint();
    const StepRecord first = Step();
    EXPECT_EQ(view.Built.NumColumns, 9);
    EXPECT_EQ(view.Built.NumRows, 4);
    EXPECT_EQ(view.Built.MaxX(), 38);
    EXPECT_EQ(view.Built.MaxY(), 16);
    // The five even columns have four rooms each and the four odd ones, set half a room lower,
    // have three: 5 * 4 + 4 * 3 = 32.
    EXPECT_EQ(view.Built.NumRooms, 32);
    EXPECT_NEAR(view.Proj.WorldWidth, 14.14434, 5e-6);
    EXPECT_NEAR(view.Proj.WorldDepth, 7.17820, 5e-6);
    EXPECT_NEAR(view.Proj.ViewOffsetX, 1.16469, 5e-6);
    EXPECT_NEAR(view.Proj.ScaleX, 23.00635, 5e-6);
    EXPECT_NEAR(view.Proj.ScaleY, 28.98700, 5e-6);
    // Compared exactly because the distance is the larger of width and depth taken as it is, here
    // the width.
    EXPECT_EQ(view.Proj.ViewDistance, view.Proj.WorldWidth);
    EXPECT_DOUBLE_EQ(view.Params.TiltDegrees(), 45);
    EXPECT_NEAR(view.Proj.SinTilt, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(view.Proj.CosTilt, std::sqrt(0.5), 1e-15);

    ASSERT_EQ(view.Built.Maze.MaxX, 38);
    ASSERT_EQ(view.Built.Maze.MaxY, 16);
    // One entry more than there are rooms.
    EXPECT_EQ(view.Built.RoomStack.size(), 33u);
    EXPECT_EQ(view.Play.Track.MaxX, 38);
    // The user starts in the room at (3, 2), just inside the entrance at (3, 0). Its centre in the
    // model is (1, √3 / 2), the middle of the first hexagon.
    EXPECT_EQ(view.Play.Track(3, 0), TrackOpen);
    EXPECT_EQ(view.Play.Track(3, 2), TrackOnPath);
    EXPECT_EQ(view.Play.UserX, 3);
    EXPECT_EQ(view.Play.UserY, 2);
    EXPECT_DOUBLE_EQ(view.Play.UserWorldX, 1.0);
    EXPECT_DOUBLE_EQ(view.Play.UserWorldY, std::sqrt(3.0) / 2);
    // The layout uses up the requests that led to it and hands over to the next phase with the
    // timer armed again.
    EXPECT_FALSE(view.Next.Resize);
    EXPECT_FALSE(view.Cursor.RedrawAll);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseShapes);
    EXPECT_TRUE(host.drawTimerArmed);

    // The picture is cleared, and nothing else is drawn, in the layout step.
    ASSERT_EQ(first.ops.size(), 1u);
    EXPECT_EQ(first.ops[0].kind, CanvasOp::Clear);
}

TEST_F(HexSceneTest, LayoutKeepsTheMazeTheSearchChoseForTheSeed) {
    // The clock stands at the same value here and in the search below, so that both searches run
    // under the same conditions.
    host.timeOfDay = 100.0f;
    Paint();
    Step();
    // The sizes the layout arrives at for nine columns and four rows: 4 * 9 + 2 by 4 * 4 cells,
    // and a stack of 32 rooms plus one. The search is then repeated directly with a budget of 0,
    // and its whole grid has to match the layout's.
    MazeGrid expected(38, 16);
    std::vector<RoomRecord> stack(33);
    const SearchResult result =
        SearchHexMaze(view.Next.Seed, expected, stack, HexMazeSize(9, 4), 0.0, [] { return 100.0f; });
    EXPECT_EQ(view.Built.Maze.Cells, expected.Cells);
    EXPECT_EQ(view.Built.LastSearch.Counter, result.Counter);
    EXPECT_EQ(view.Built.LastSearch.Candidates, result.Candidates);
    EXPECT_EQ(view.Built.Maze(3, 0), CellOnPath) << "the entrance is marked open";
}

TEST_F(HexSceneTest, LayoutTakesTheTiltFromTheScrollBar) {
    // The scroll bar value is not the angle itself: 30 on the bar is a tilt of 60 degrees.
    view.Params.TiltValue = 30;
    Paint();
    Step();
    EXPECT_DOUBLE_EQ(view.Params.TiltDegrees(), 60);
    EXPECT_NEAR(view.Proj.SinTilt, std::sin(std::numbers::pi / 3), 1e-15);
    EXPECT_NEAR(view.Proj.CosTilt, 0.5, 1e-15);
}

TEST_F(HexSceneTest, LayoutClearsTheStatusLine) {
    // A leftover text makes the check meaningful, since a fresh status line could be empty without
    // the layout having touched it.
    host.status = Text(TextId::Solved);
    Paint();
    Step();
    EXPECT_EQ(host.status, Text(TextId::Empty));
}

struct ColumnCase {
    double twipsWide;
    std::int32_t columns;
};

// An even count is taken down to the next odd one, so both outer columns are even ones that reach
// the full depth. For 5700 twips the formula gives (15.833 - 2 - 0.144) * 2/3 + 1 = 10.13, cut to
// 10 and lowered to 9. For 1400 twips it gives 2.16, so 2, then 1, then the minimum of 3.
TEST_F(HexSceneTest, ColumnCountIsOddAndAtLeastThree) {
    // At 0.25 inch one wall length is 360 twips: raw count = Int(((Wt/360 - 2) - w/s) * 2/3 + 1).
    const ColumnCase cases[] = {
        {100, 3},   // raw count negative
        {1000, 3},  // raw 1
        {1400, 3},  // raw 2 -> 1 -> 3
        {2700, 3},  // raw 4 -> 3, not 5
        {3000, 5},  // raw 5
        {3600, 5},  // raw 6 -> 5
        {5700, 9},  // raw 10 -> 9
    };
    for (const ColumnCase& c : cases) {
        // The previous layout cleared the request; without a new one this case would keep the size
        // of the last.
        view.Next.Resize = true;
        host.twips = {c.twipsWide, 3480};
        Paint();
        Step();
        EXPECT_EQ(view.Built.NumColumns, c.columns) << c.twipsWide << " twips";
        EXPECT_EQ(view.Built.MaxX(), 4 * c.columns + 2);
        // Drops the rest of the cycle after its layout step. If it stayed pending, the next Paint
        // would not arm the timer and the case would not begin like a first paint.
        host.drawTimerArmed = false;
        view.Cursor.DrawPending = false;
    }
}

// At 3480 twips the formula gives 4.82, cut to 4; at 600 it gives 0.69, raised to the minimum of
// 2. The 7000-twip case has nine rows and a depth of 9 * √3 + 0.25 = 15.84, more than the width of
// 14.14, so there the eye's distance comes from the depth.
TEST_F(HexSceneTest, RowCountFollowsThePictureShapeWithTwoAtLeast) {
    struct RowCase {
        double twipsHigh;
        std::int32_t rows;
    };
    // Rows = Int(((Ht - 15) / 5700 * 14.14434 - 0.25) / sqrt 3) with the nine columns of a 5700-twip picture.
    for (const RowCase& c : {RowCase{3480, 4}, RowCase{600, 2}, RowCase{30, 2}, RowCase{7000, 9}}) {
        view.Next.Resize = true;
        host.twips = {5700, c.twipsHigh};
        Paint();
        Step();
        EXPECT_EQ(view.Built.NumRows, c.rows) << c.twipsHigh << " twips";
        EXPECT_EQ(view.Built.MaxY(), 4 * c.rows);
        // The eye stands back by the larger of the model's width and depth.
        EXPECT_EQ(view.Proj.ViewDistance, std::max(view.Proj.WorldWidth, view.Proj.WorldDepth))
            << c.twipsHigh << " twips";
        host.drawTimerArmed = false;
        view.Cursor.DrawPending = false;
    }
}

TEST_F(HexSceneTest, PictureWithoutWidthGetsTheSmallestSize) {
    // The row formula divides by the width in twips.
    for (const double high : {0.0, 15.0, 3480.0}) {
        // The three heights make the numerator of the row formula negative, zero and positive.
        // Divided by a width of 0 it would be minus infinity, not a number and plus infinity, none
        // of which can become a row count.
        view.Next.Resize = true;
        host.twips = {0, high};
        Paint();
        Step();
        EXPECT_EQ(view.Built.NumColumns, 3) << high;
        EXPECT_EQ(view.Built.NumRows, 2) << high;
        host.drawTimerArmed = false;
        view.Cursor.DrawPending = false;
    }
}

TEST_F(HexSceneTest, PictureFarTooLargeKeepsTheGridWithin16BitBounds) {
    // 8191 is the largest odd column count with MaxX = 4 columns + 2 <= 32767, and the largest row count
    // with MaxY = 4 rows <= 32767.
    struct HugeCase {
        TwipsSize twips;
        std::int32_t columns, rows;
    };
    // At the cap MaxX is 4 * 8191 + 2 = 32766 and MaxY is 4 * 8191 = 32764. One case drives the
    // columns to the cap and the other the rows, while the opposite dimension falls to its
    // minimum.
    for (const HugeCase& c : {HugeCase{{2.0e7, 3480}, 8191, 2}, HugeCase{{1400, 1.0e8}, 3, 8191}}) {
        view.Next.Resize = true;
        host.twips = c.twips;
        Paint();
        Step();
        EXPECT_EQ(view.Built.NumColumns, c.columns) << c.twips.Width << " x " << c.twips.Height;
        EXPECT_EQ(view.Built.NumRows, c.rows) << c.twips.Width << " x " << c.twips.Height;
        EXPECT_EQ(view.Built.Maze.MaxX, 4 * c.columns + 2);
        EXPECT_EQ(view.Built.Maze.MaxY, 4 * c.rows);
        host.drawTimerArmed = false;
        view.Cursor.DrawPending = false;
    }
}

// ---- The cycle

TEST_F(HexSceneTest, CycleRunsEveryPhaseInTurn) {
    const std::vector<StepRecord> steps = PaintAndDraw();
    int perPhase[5] = {};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Stops the test before a larger phase could index past the five counters.
        ASSERT_LT(steps[i].phase, 5);
        if (i > 0) {
            EXPECT_GE(steps[i].phase, steps[i - 1].phase);
        }
        ++perPhase[steps[i].phase];
    }
    EXPECT_EQ(perPhase[0], 1);
    EXPECT_EQ(perPhase[1], 1);
    // The floor and wall phases each run one step beyond their last item, and that step draws no
    // face. The whole cycle thus takes 1 + 1 + 5 + 6 + 18 = 31 steps, the number the redraw and
    // restart tests count on.
    EXPECT_EQ(perPhase[2], 5);   // NumRows + 1
    EXPECT_EQ(perPhase[3], 6);   // (NumColumns + 1) / 2 + 1
    EXPECT_EQ(perPhase[4], 18);  // MaxY + 2
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.Cursor.DrawPending);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_TRUE(host.solveAndClearEnabled);
    EXPECT_EQ(host.status, Instructions);
}

TEST_F(HexSceneTest, ShapeStepDrawsNothing) {
    const std::vector<StepRecord> shapes = StepsOfPhase(PaintAndDraw(), PhaseShapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_TRUE(shapes[0].ops.empty());
}

TEST_F(HexSceneTest, FloorBandsRunFarToNear) {
    const std::vector<StepRecord> bands = StepsOfPhase(PaintAndDraw(), PhaseFloorBands);
    ASSERT_EQ(bands.size(), 5u);
    for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(FacesOf(bands[k].ops), ExpectedFloorBand(k)) << "band " << k;
    EXPECT_TRUE(FacesOf(bands[4].ops).empty());
    // Band 0 has no pieces C and D, the last band no piece B.
    EXPECT_EQ(FacesOf(bands[0].ops).size(), 2u);
    EXPECT_EQ(FacesOf(bands[1].ops).size(), 4u);
    EXPECT_EQ(FacesOf(bands[3].ops).size(), 3u);
}

TEST_F(HexSceneTest, FirstFloorStripSpansTheModelAtTheSideVertices) {
    const std::vector<StepRecord> bands = StepsOfPhase(PaintAndDraw(), PhaseFloorBands);
    const std::vector<Face> faces = FacesOf(bands.at(0).ops);
    ASSERT_FALSE(faces.empty());
    // x 0..14.14434 at y 0.86603..1.11603.
    const double top = std::sqrt(3.0) / 2, bottom = top + 0.25, W = view.Proj.WorldWidth;
    EXPECT_NEAR(top, 0.86603, 5e-6);
    EXPECT_NEAR(W, 14.14434, 5e-6);
    // Written out in model coordinates as a check independent of ExpectedFloorBand. The strip is
    // the first face because band 0 has no pieces above it, and its corners run far left, far
    // right, near right, near left.
    EXPECT_EQ(faces[0], Quad(6, {0, top, 0}, {W, top, 0}, {W, bottom, 0}, {0, bottom, 0}));
}

TEST_F(HexSceneTest, BoundaryRoomFloorsOneEvenColumnPerStep) {
    const std::vector<StepRecord> columns = StepsOfPhase(PaintAndDraw(), PhaseBoundaryFloor);
    // Nine columns have five even ones, periods 0 to 4; the sixth step finds no column left.
    ASSERT_EQ(columns.size(), 6u);
    for (std::int32_t m = 0; m < 5; ++m) EXPECT_EQ(FacesOf(columns[m].ops), ExpectedBoundaryFloor(m)) << "period " << m;
    EXPECT_TRUE(FacesOf(columns[5].ops).empty());
}

TEST_F(HexSceneTest, WallRowsRunFarToNearWithEveryFaceInOrder) {
    const std::vector<StepRecord> rows = StepsOfPhase(PaintAndDraw(), PhaseWalls);
    ASSERT_EQ(rows.size(), 18u);
    // Four grid rows share one band, so y0 grows by √3 after each row of type 3. Row 16 is of type
    // 0 again and closes the model with its bottom walls and posts at 4 * √3.
    double y0 = 0;
    for (std::int32_t y = 0; y <= 16; ++y) {
        EXPECT_EQ(FacesOf(rows[y].ops), ExpectedWallRow(y, y0)) << "row " << y;
        if (y % 4 == 3) y0 += s();
    }
    EXPECT_TRUE(FacesOf(rows[17].ops).empty());
    EXPECT_EQ(CountOps(rows[17].ops, CanvasOp::Line), 1) << "the finishing step draws the entrance stub";
}

TEST_F(HexSceneTest, EveryFaceFollowsTheProportionsAndThePicture) {
    // Every proportion differs from the worked example, so a constant that happens to fit 0.25
    // shows up. A wall length is 0.21 * 1440 = 302.4 twips and the picture 640 * 15 = 9600 twips
    // wide, which gives a raw count of 20 and so 19 columns.
    view.Params.RelativeWidthOfWall = 0.37;
    view.Params.RelativeHeightOfWall = 3.2;
    view.Params.MinWallLengthInInches = 0.21;
    view.Params.TiltValue = 32;
    host.SetPictureSize(640, 430);
    const std::vector<StepRecord> steps = PaintAndDraw();
    ASSERT_GT(view.Built.NumColumns, 9);
    const std::vector<StepRecord> bands = StepsOfPhase(steps, PhaseFloorBands);
    const std::vector<StepRecord> columns = StepsOfPhase(steps, PhaseBoundaryFloor);
    const std::vector<StepRecord> rows = StepsOfPhase(steps, PhaseWalls);
    ASSERT_EQ(bands.size(), static_cast<std::size_t>(view.Built.NumRows + 1));
    ASSERT_EQ(columns.size(), static_cast<std::size_t>((view.Built.NumColumns + 1) / 2 + 1));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(view.Built.MaxY() + 2));
    for (std::int32_t k = 0; k < view.Built.NumRows; ++k) EXPECT_EQ(FacesOf(bands[k].ops), ExpectedFloorBand(k)) << k;
    // Dividing by two and including the end covers the even columns: 19 columns give m = 0 to 9,
    // ten periods.
    for (std::int32_t m = 0; m <= view.Built.NumColumns / 2; ++m)
        EXPECT_EQ(FacesOf(columns[m].ops), ExpectedBoundaryFloor(m)) << m;
    double y0 = 0;
    for (std::int32_t y = 0; y <= view.Built.MaxY(); ++y) {
        EXPECT_EQ(FacesOf(rows[y].ops), ExpectedWallRow(y, y0)) << "row " << y;
        if (y % 4 == 3) y0 += s();
    }
}

TEST_F(HexSceneTest, EntranceWallIsLeftOutWhileItsPostsStand) {
    const std::vector<StepRecord> rows = StepsOfPhase(PaintAndDraw(), PhaseWalls);
    // These two cells are the same wall one period apart, one open and one closed. Without both
    // conditions the checks below would prove nothing about the entrance.
    ASSERT_EQ(view.Built.Maze(3, 0), CellOnPath);
    ASSERT_EQ(view.Built.Maze(11, 0), CellClosed);
    const std::vector<Face> faces = FacesOf(rows.at(0).ops);
    auto drawn = [&faces](const Face& face) { return std::find(faces.begin(), faces.end(), face) != faces.end(); };
    // Wall 2 is the top wall, so x0 = 0 is the entrance and x0 = 3 the wall at (11, 0). The shade
    // and all four corners have to match for a face to count as drawn.
    auto front = [&](double x0) {
        WorldPoint f[4];
        Footprint(2, x0, 0, f);
        return Quad(7, Top(f[3]), Top(f[2]), Base(f[2]), Base(f[3]));
    };
    EXPECT_FALSE(drawn(front(0))) << "the entrance (3, 0) stays open";
    EXPECT_TRUE(drawn(front(3))) << "the top wall (11, 0) stands";
    const WorldPoint p1 = P(1), p5 = P(5), p9 = P(9), p2 = P(2), p6 = P(6), p10 = P(10);
    EXPECT_TRUE(drawn(Quad(8, Top(p1), Top(p9), Base(p9), Base(p1)))) << "top-left post (2, 0)";
    EXPECT_TRUE(drawn(Triangle(12, Top(p1), Top(p5), Top(p9))));
    EXPECT_TRUE(drawn(Quad(5, Top(p2), Top(p10), Base(p10), Base(p2)))) << "top-right post (4, 0)";
    EXPECT_TRUE(drawn(Triangle(12, Top(p2), Top(p6), Top(p10))));
}

// Among the faces of the wall rows these two shades belong to end faces alone: the sides use 5 and
// 8, the fronts 4, 7 and 10, and the tops 12.
bool IsEndFace(const Face& face) { return face.shade == 3 || face.shade == 9; }

TEST_F(HexSceneTest, EndFacesComeFirstInARowAndFaceAwayFromTheCentreLine) {
    const std::vector<StepRecord> rows = StepsOfPhase(PaintAndDraw(), PhaseWalls);
    // The eye stands over the centre line, so points with this x land in one pixel column whatever
    // their depth and height. One projected point therefore serves for the whole model.
    const std::int32_t centre = Project(view.Proj.WorldWidth / 2, 0, 0).x;
    int seenFromRight = 0, seenFromLeft = 0;
    for (const StepRecord& row : rows) {
        const std::vector<Face> faces = FacesOf(row.ops);
        // Starts anew for each row, because the order holds within a row and not across the
        // picture.
        bool othersBegun = false;
        for (const Face& face : faces) {
            if (!IsEndFace(face)) {
                othersBegun = true;
                continue;
            }
            EXPECT_FALSE(othersBegun) << "an end face after a side face, top or front";
            for (const ScreenPoint& p : face.points) {
                if (face.shade == 3) {
                    // Equality is allowed because rounding to whole pixels can put a corner that
                    // lies just beside the centre on the centre column.
                    EXPECT_LE(p.x, centre);
                } else {
                    EXPECT_GE(p.x, centre);
                }
            }
            (face.shade == 3 ? seenFromRight : seenFromLeft)++;
        }
    }
    // Of the four posts of a period only one kind shows each face: top-left and right posts a shade-3 face,
    // top-right and left posts a shade-9 one, by which side of the centre x = 7.07217 their end face lies.
    // Rows of type 0 (5 rows): top-left B.x = 3m + 0.644 (m = 0..2 left), top-right B.x = 3m + 1.5 (m = 2..4 right).
    // Rows of type 2 (4 rows): left B.x = 3m (m = 3, 4 right), right B.x = 3m + 2.144 (m = 0, 1 left).
    EXPECT_EQ(seenFromRight, 5 * 3 + 4 * 2);
    EXPECT_EQ(seenFromLeft, 5 * 3 + 4 * 2);
}

TEST_F(HexSceneTest, PostsStandWhateverTheMazeHolds) {
    PaintAndDraw();
    // The maze is opened after a first full drawing, and the second paint does not ask for a
    // resize. The layout then keeps these cells; with a resize it would search for a new maze and
    // overwrite them.
    for (std::uint8_t& cell : view.Built.Maze.Cells) cell = CellOpen;
    const std::vector<StepRecord> rows = StepsOfPhase(PaintAndDraw(), PhaseWalls);
    int triangles = 0, quads = 0;
    for (const StepRecord& row : rows)
        for (const Face& face : FacesOf(row.ops)) {
            (face.points.size() == 3 ? triangles : quads)++;
            EXPECT_TRUE(face.shade == 3 || face.shade == 9 || face.shade == 5 || face.shade == 8 || face.shade == 12)
                << "no wall front: shade " << face.shade;
        }
    // Five post rows of type 0 and four of type 2, each with two posts in each of the five periods.
    EXPECT_EQ(triangles, 9 * 10);
    // One side face for each of the 90 posts and 46 visible end faces, 136 quads in all. A wall
    // top would add to this count, so it shows as well that no wall is drawn.
    EXPECT_EQ(quads, 9 * 10 + 2 * (5 * 3 + 4 * 2)) << "side faces and end faces";
}

// ---- The block operations

struct PostCase {
    const char* name;
    WorldPoint a, b, c;
    int shade;  // of the end face shown, 0 for none
};

TEST(DrawCornerPost, ShowsOnlyTheEndFaceTheEyeCanSee) {
    MazeView view;
    // A width of 10 puts the centre line at x = 5, against which the corners B of the cases below
    // are placed: left of it, right of it and exactly on it.
    view.Proj.WorldWidth = 10;
    view.Proj.WorldDepth = 6;
    view.Proj.ViewDistance = 10;
    view.Proj.CosTilt = view.Proj.SinTilt = std::sqrt(0.5);
    view.Proj.ScaleX = view.Proj.ScaleY = 20;
    view.Params.RelativeHeightOfWall = 2;
    // No shade table is built for this view. Drawing in palette form still lets the recorded faces
    // be told apart by their shade number.
    view.Shades.UsePalette = true;
    const PostCase cases[] = {
        // End face on B-C, facing +x.
        {"left of centre, facing right", {1, 2.5}, {1.6, 2}, {1.6, 3}, 3},
        {"right of centre, facing right", {7, 2.5}, {7.6, 2}, {7.6, 3}, 0},
        {"on the centre line, facing right", {4.4, 2.5}, {5, 2}, {5, 3}, 0},
        // End face on A-B, facing -x.
        {"right of centre, facing left", {8, 3}, {8, 2}, {8.6, 2.5}, 9},
        {"left of centre, facing left", {2, 3}, {2, 2}, {2.6, 2.5}, 0},
        {"on the centre line, facing left", {5, 3}, {5, 2}, {5.6, 2.5}, 0},
    };
    for (const PostCase& c : cases) {
        testing::RecordingCanvas canvas;
        // Asked for end faces, the call must draw nothing else. Neither the side shade 8 passed
        // here nor a top appears in the expected list, and a post whose end is hidden leaves it
        // empty.
        DrawCornerPost(view, canvas, c.a, c.b, c.c, true, 8);
        std::vector<Face> expected;
        const int H = canvas.PixelHeight();
        auto at = [&](WorldPoint p, double z) { return ProjectPoint(view.Proj, H, p.x, p.y, z); };
        // Both end faces begin at the near corner on top, go to the far one, and come back along
        // the floor.
        if (c.shade == 3) expected.push_back({3, {at(c.c, 2), at(c.b, 2), at(c.b, 0), at(c.c, 0)}});
        if (c.shade == 9) expected.push_back({9, {at(c.b, 2), at(c.a, 2), at(c.a, 0), at(c.b, 0)}});
        EXPECT_EQ(FacesOf(canvas.ops), expected) << c.name;
    }
}

TEST(DrawCornerPost, SideFaceThenTopWithoutEndFaces) {
    MazeView view;
    view.Proj.WorldWidth = 10;
    view.Proj.WorldDepth = 6;
    view.Proj.ViewDistance = 10;
    view.Proj.CosTilt = view.Proj.SinTilt = std::sqrt(0.5);
    view.Proj.ScaleX = view.Proj.ScaleY = 20;
    view.Params.RelativeHeightOfWall = 2;
    view.Shades.UsePalette = true;
    testing::RecordingCanvas canvas;
    const WorldPoint a{1, 2.5}, b{1.6, 2}, c{1.6, 3};
    // Corner B appears in the top triangle but not in the side face, which stands on A-C. This
    // post would show an end face if asked, as the first case above does, so its absence here
    // comes from the argument.
    DrawCornerPost(view, canvas, a, b, c, false, 5);
    const int H = canvas.PixelHeight();
    auto at = [&](WorldPoint p, double z) { return ProjectPoint(view.Proj, H, p.x, p.y, z); };
    const std::vector<Face> expected = {{5, {at(a, 2), at(c, 2), at(c, 0), at(a, 0)}},
                                        {12, {at(a, 2), at(b, 2), at(c, 2)}}};
    EXPECT_EQ(FacesOf(canvas.ops), expected);
}

TEST(DrawWallBlock, FrontFaceThenTop) {
    MazeView view;
    view.Proj.WorldWidth = 10;
    view.Proj.WorldDepth = 6;
    view.Proj.ViewDistance = 10;
    view.Proj.CosTilt = view.Proj.SinTilt = std::sqrt(0.5);
    view.Proj.ScaleX = view.Proj.ScaleY = 20;
    view.Params.RelativeHeightOfWall = 1.5;
    view.Shades.UsePalette = true;
    testing::RecordingCanvas canvas;
    // Far left, far right, near right, near left. The block relies on this order, as it puts the
    // front on the edge from corner 3 to corner 2; reversed, the front would stand on the hidden
    // side.
    const WorldPoint corners[4] = {{2, 1}, {4, 1}, {4, 1.25}, {2, 1.25}};
    DrawWallBlock(view, canvas, corners, 7);
    const int H = canvas.PixelHeight();
    auto at = [&](WorldPoint p, double z) { return ProjectPoint(view.Proj, H, p.x, p.y, z); };
    const std::vector<Face> expected = {
        {7, {at(corners[3], 1.5), at(corners[2], 1.5), at(corners[2], 0), at(corners[3], 0)}},
        {12, {at(corners[0], 1.5), at(corners[1], 1.5), at(corners[2], 1.5), at(corners[3], 1.5)}}};
    EXPECT_EQ(FacesOf(canvas.ops), expected);
}

// ---- Redraws, restarts and stops

TEST_F(HexSceneTest, TiltOnlyRedrawKeepsMazeTrackAndPosition) {
    PaintAndDraw();
    // The user has walked one room on, down or down right, whichever passage the maze has.
    const bool down = view.Built.Maze(3, 4) != CellClosed;
    // The start room lies in the top corner of the model, so besides the entrance only its lower
    // and lower right sides border on rooms. A maze that leads anywhere must open one of them.
    ASSERT_TRUE(down || view.Built.Maze(5, 3) != CellClosed);
    // A neighbouring room is two wall steps away in the grid: from (3, 2) through (3, 4) to (3,
    // 6), or through (5, 3) to (7, 4). In the model that is one band down, or 1.5 across and half
    // a band down, so the world position has to be set to match.
    view.Play.UserX = down ? 3 : 7;
    view.Play.UserY = down ? 6 : 4;
    view.Play.UserWorldX = down ? 1.0 : 2.5;
    view.Play.UserWorldY = down ? s() * 1.5 : s();
    view.Play.Track(view.Play.UserX, view.Play.UserY) = TrackOnPath;
    // These are copies, so that the comparison after the redraw cannot be against the changed
    // grids themselves.
    const MazeGrid maze = view.Built.Maze;
    const TrackGrid track = view.Play.Track;
    const SearchResult search = view.Built.LastSearch;
    view.Params.TiltValue = 30;
    const std::vector<StepRecord> steps = PaintAndDraw();
    // The full 31 steps: a new tilt moves every projected point, so nothing of the old picture can
    // be kept.
    EXPECT_EQ(steps.size(), 31u);
    EXPECT_EQ(view.Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(view.Play.Track.Cells, track.Cells);
    EXPECT_EQ(view.Built.LastSearch.Counter, search.Counter);
    EXPECT_EQ(view.Play.UserX, down ? 3 : 7);
    EXPECT_EQ(view.Play.UserY, down ? 6 : 4);
    EXPECT_DOUBLE_EQ(view.Play.UserWorldX, down ? 1.0 : 2.5);
    EXPECT_NEAR(view.Proj.SinTilt, std::sin(std::numbers::pi / 3), 1e-15);
    // The track is drawn again from the track grid at the new tilt: the entrance stub and the two
    // halves of the passage walked, all on the current path.
    int lines = 0;
    for (const CanvasOp& op : steps.back().ops) {
        if (op.kind != CanvasOp::Line) continue;
        ++lines;
        EXPECT_EQ(op.Shade(), ShadeAdvance);
    }
    EXPECT_EQ(lines, 3);
    bool entranceDrawn = false;
    // The stub is drawn at wall height, from the model's far edge to the centre of the start room.
    // It is looked for among all the lines, as their order is not part of this check.
    for (const CanvasOp& op : steps.back().ops)
        entranceDrawn |= op.kind == CanvasOp::Line && op.points[0] == Project(1.0, 0, h()) &&
                         op.points[1] == Project(1.0, s() / 2, h());
    EXPECT_TRUE(entranceDrawn);
}

struct RestartCase {
    const char* name;
    std::uint8_t phase;    // the step in which the paint arrives...
    std::int32_t drawRow;  // ...at this DrawRow (before the step)
};

TEST_F(HexSceneTest, PaintDuringAStepRestartsTheCycleWithoutASecondOne) {
    // Floor bands advance DrawRow by four grid rows, so the second band is at 4. Row 17 is MaxY +
    // 1, the step that finishes the cycle.
    const RestartCase cases[] = {
        {"layout", PhaseLayout, 0},
        {"second floor band", PhaseFloorBands, 4},
        {"wall row 5", PhaseWalls, 5},
        {"last wall step", PhaseWalls, 17},
    };
    for (const RestartCase& c : cases) {
        // This also removes the hook of the previous case, which refers to variables that no
        // longer exist.
        StartAfresh();
        Paint();
        std::vector<StepRecord> steps;
        while (host.drawTimerArmed && !(view.Cursor.DrawPhase == c.phase && view.Cursor.DrawRow == c.drawRow))
            steps.push_back(Step());
        // The loop also ends if the cycle finishes without passing the wanted position, and then
        // the case would test nothing.
        ASSERT_TRUE(host.drawTimerArmed) << c.name;
        const MazeGrid maze = view.Built.Maze;
        const std::size_t before = steps.size();
        bool painted = false;
        host.onLetEventsRun = [&] {
            // Only the first delivery of events paints. Painting at each one would restart the
            // cycle in every step, and RunCycle would not end.
            if (painted) return;
            painted = true;
            const bool armedBefore = host.drawTimerArmed;
            Paint();
            EXPECT_EQ(host.drawTimerArmed, armedBefore) << "the pending cycle is not scheduled twice";
        };
        for (const StepRecord& step : RunCycle()) steps.push_back(step);
        ASSERT_TRUE(painted) << c.name;
        // The interrupted step, then a whole cycle on the same maze.
        EXPECT_EQ(steps.size(), before + 1 + 31) << c.name;
        // Whatever phase was interrupted, the next step is a layout. In the second-band case
        // layout, shapes and the first band come before the interrupted step, so this is index 4
        // and the total is 3 + 1 + 31 = 35.
        EXPECT_EQ(steps[before + 1].phase, PhaseLayout) << c.name;
        // In the layout case the copy was taken before any maze existed, so there is nothing to
        // compare.
        if (c.phase != PhaseLayout) {
            EXPECT_EQ(view.Built.Maze.Cells, maze.Cells) << c.name;
        }
        int clears = 0, lines = 0;
        for (const StepRecord& step : steps) {
            clears += CountOps(step.ops, CanvasOp::Clear);
            lines += CountOps(step.ops, CanvasOp::Line);
        }
        // One clear comes from the layout of the interrupted cycle and one from that of the new
        // cycle. A lone entrance stub shows that the interrupted cycle did not reach its finish as
        // well.
        EXPECT_EQ(clears, 2) << c.name;
        EXPECT_EQ(lines, 1) << c.name << ": the cycle finished once";
        EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone) << c.name;
        EXPECT_FALSE(view.Cursor.DrawPending) << c.name;
        EXPECT_TRUE(host.solveAndClearEnabled) << c.name;
    }
}

struct StopCase {
    std::uint8_t phase;     // the step during whose events the window stops the drawing
    std::uint8_t stopWith;  // 5 minimised or too small, 6 closing
};

TEST_F(HexSceneTest, StopSetDuringAStepIsNotReArmed) {
    const StopCase cases[] = {
        {PhaseLayout, PhaseDone},        {PhaseLayout, PhaseClosing},        {PhaseShapes, PhaseDone},
        {PhaseShapes, PhaseClosing},     {PhaseFloorBands, PhaseDone},       {PhaseFloorBands, PhaseClosing},
        {PhaseBoundaryFloor, PhaseDone}, {PhaseBoundaryFloor, PhaseClosing}, {PhaseWalls, PhaseClosing},
    };
    for (const StopCase& c : cases) {
        StartAfresh();
        Paint();
        while (host.drawTimerArmed && view.Cursor.DrawPhase != c.phase) Step();
        host.status = Text(TextId::TooSmall);
        // The phase is changed while the step lets events run, as a window would do from its own
        // handlers. The step must notice this afterwards: writing its own next phase or arming the
        // timer would bring the stopped drawing back.
        host.onLetEventsRun = [&] { view.Cursor.DrawPhase = c.stopWith; };
        const StepRecord stopped = Step();
        const std::string label = "phase " + std::to_string(c.phase) + " stopped with " + std::to_string(c.stopWith);
        EXPECT_FALSE(host.drawTimerArmed) << label;
        EXPECT_EQ(CountOps(stopped.ops, CanvasOp::Line), 0) << label << ": no track drawn";
        EXPECT_EQ(view.Cursor.DrawPhase, c.stopWith) << label;
        // The layout step empties the status line itself, so the text set above can only be
        // expected to survive the other phases.
        if (c.phase != PhaseLayout) {
            EXPECT_EQ(host.status, Text(TextId::TooSmall)) << label;
        }
        EXPECT_FALSE(host.solveAndClearEnabled) << label;
    }
}

TEST_F(HexSceneTest, StepInAFinishedOrClosingPhaseOnlyLetsEventsRun) {
    PaintAndDraw();
    for (const std::uint8_t phase : {std::uint8_t{PhaseDone}, std::uint8_t{PhaseClosing}}) {
        view.Cursor.DrawPhase = phase;
        host.status = Text(TextId::Solved);
        // The flag and the status text are set to values that a second finish would overwrite, so
        // a step that ran it again would be caught.
        host.solveAndClearEnabled = false;
        const int eventsBefore = host.letEventsRunCalls;
        const StepRecord step = Step();
        EXPECT_TRUE(step.ops.empty());
        EXPECT_EQ(host.letEventsRunCalls, eventsBefore + 1);
        EXPECT_FALSE(host.drawTimerArmed);
        EXPECT_EQ(view.Cursor.DrawPhase, phase);
        EXPECT_EQ(host.status, Text(TextId::Solved));
        EXPECT_FALSE(host.solveAndClearEnabled);
    }
}

TEST_F(HexSceneTest, FinishWritesTheStatusLineOfTheGame) {
    PaintAndDraw();
    // Shown solution: the solution is drawn and the status line left empty.
    view.Play.ShowSolution();
    // The leftover text must be replaced by the empty one when the cycle ends, not merely left
    // alone.
    host.status = Text(TextId::Solved);
    std::vector<StepRecord> steps = PaintAndDraw();
    EXPECT_EQ(host.status, Text(TextId::Empty));
    int solutionLines = 0;
    for (const CanvasOp& op : steps.back().ops)
        solutionLines += op.kind == CanvasOp::Line && op.Shade() == ShadeSolution;
    EXPECT_GT(solutionLines, 0);
    EXPECT_TRUE(host.solveAndClearEnabled);

    // Solved by the user: the completion time, the game timer stopped, the window shown; the solution seen before
    // kept the time from the best times, and the message says so.
    view.Play.HideSolution();
    view.Play.Complete();
    // The message has to take its time from this clock and not from the 17 seconds of the timer.
    // Rounding 41.5 gives 42, where cutting it off would give 41.
    view.Play.HonestClock = PlayClock(41.5);
    view.Timer.ElapsedSeconds = 17;
    host.gameTimerRunning = true;
    PaintAndDraw();
    EXPECT_EQ(host.status, Text(TextId::CompletionUnrecordedSolution, 42));
    EXPECT_FALSE(host.gameTimerRunning);
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
    EXPECT_EQ(host.showMainWindowCalls, 1);

    // Playing: the instructions.
    view.Play.ResetState();
    // Clearing the play state is enough to bring the instructions back; the maze stays and no
    // resize is asked for.
    PaintAndDraw();
    EXPECT_EQ(host.status, Instructions);
    EXPECT_TRUE(host.solveAndClearEnabled);
}

// ---- Palette

TEST_F(HexSceneTest, PaletteIsRestoredBeforeEventsRun) {
    ASSERT_TRUE(view.Shades.UsePalette);
    // Whatever was selected before the drawing has to be selected again whenever events run, since
    // their handlers may draw with it.
    const PaletteId outside = host.canvas.currentPalette;
    host.onLetEventsRun = [&] { EXPECT_EQ(host.canvas.currentPalette, outside); };
    for (const StepRecord& step : PaintAndDraw()) {
        // The layout and shape steps draw no shaded face, so they have no need to touch the
        // palette.
        if (step.phase < PhaseFloorBands) {
            EXPECT_EQ(CountOps(step.ops, CanvasOp::SelectPalette), 0);
            continue;
        }
        // One bracket around the step's drawing; the finishing step's track drawing opens its own.
        ASSERT_GE(step.ops.size(), 3u);
        // Even a step with no face left to draw opens and closes the bracket, so its first two and
        // last operations can be checked in the same way. Realizing has to follow selecting, as it
        // applies to the palette just selected.
        EXPECT_EQ(step.ops[0].kind, CanvasOp::SelectPalette);
        EXPECT_EQ(step.ops[0].palette, view.Shades.PaletteHandle);
        EXPECT_EQ(step.ops[1].kind, CanvasOp::RealizePalette);
        EXPECT_EQ(step.ops.back().kind, CanvasOp::SelectPalette);
        EXPECT_EQ(step.ops.back().palette, outside);
    }
}

TEST_F(HexSceneTest, DirectColoursDrawWithoutPalette) {
    MazeView direct;
    // The seed is the only thing carried over; the shades of the old view were made for the
    // palette display and must not be reused.
    direct.Next.Seed = view.Next.Seed;
    direct.Next.Resize = true;
    direct.Params.Style = RoomStyle::Hex;
    view = direct;
    host.canvas = testing::RecordingCanvas(380, 232, 32, -1);
    // The canvas has to be replaced first, because the table takes from it whether to use a
    // palette or direct colours.
    BeginShadeTable(view.Shades, host.canvas);
    FinishShadeTable(view.Shades, view.Params, host.canvas);
    ASSERT_FALSE(view.Shades.UsePalette);
    const std::vector<StepRecord> steps = PaintAndDraw();
    for (const StepRecord& step : steps) {
        EXPECT_EQ(CountOps(step.ops, CanvasOp::SelectPalette), 0);
        EXPECT_EQ(CountOps(step.ops, CanvasOp::RealizePalette), 0);
    }
    const std::vector<StepRecord> bands = StepsOfPhase(steps, PhaseFloorBands);
    ASSERT_FALSE(bands.at(0).ops.empty());
    // With no palette selected beforehand, the very first operation is already a floor face. Its
    // colour is the table's entry 6 itself instead of an index into a palette.
    EXPECT_EQ(bands[0].ops[0].colour, view.Shades.ShadeColors[6]);
}

}  // namespace
}  // namespace vexmere
