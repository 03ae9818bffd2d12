// Track and solution lines of both room styles, checked against world points projected independently.
#include "track_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "recording_canvas.h"

namespace vexmere {
namespace {

using vexmere::testing::CanvasOp;
using vexmere::testing::DrawnLines;
using vexmere::testing::ExpectedLine;
using vexmere::testing::Line;
using vexmere::testing::RecordingCanvas;

// Differs from the palette value 3 that the palette test puts on the canvas beforehand, so
// selecting this palette and restoring the old one can be told apart.
constexpr PaletteId Palette = 7;

// A position in the grid, where rooms and the walls between them both have cells. World positions
// come from HexCentre and SquareCentre.
struct Cell {
    std::int32_t x, y;
};

// Closed grids of the given bounds with a 45-degree view roughly fitting a 600 x 400 picture.
MazeView ViewWithGrids(RoomStyle style, std::int32_t maxX, std::int32_t maxY, double worldWidth, double worldDepth) {
    MazeView view;
    view.Built.Style = style;
    // Both grids get the same bounds, since the tests address the same room and wall cells in
    // each.
    view.Built.Maze = MazeGrid(maxX, maxY);
    view.Play.Track = TrackGrid(maxX, maxY);
    view.Proj.WorldWidth = worldWidth;
    view.Proj.WorldDepth = worldDepth;
    const double t = std::atan(1.0);
    view.Proj.CosTilt = std::cos(t);
    view.Proj.SinTilt = std::sin(t);
    // The same rule as in a real layout: the eye stands back by the larger of width and depth.
    view.Proj.ViewDistance = std::max(worldWidth, worldDepth);
    view.Proj.ScaleX = 60.0;
    view.Proj.ScaleY = 45.0;
    view.Proj.ViewOffsetX = 0.8;
    // Serves only to work out the shades. The tests then build their own canvas from view.Shades,
    // so that drawn colours and expected shades agree.
    RecordingCanvas display;
    MakeShades(view, display);
    // Starts the pen at a shade other than those the tests expect, so the checks of PenShade show
    // that the drawing set it.
    view.Pen.PenShade = 0;
    return view;
}

// ---- Hexagonal rooms

MazeView HexView(std::int32_t columns, std::int32_t rows) {
    const double s = std::sqrt(3.0);
    const double w = 0.25;
    // For 3 columns and 2 rows the bounds are 14 and 8. The width is 0.25 / 1.732 + 2 x 1.5 + 2,
    // about 5.14, and the depth 2 x 1.732 + 0.25, about 3.71.
    return ViewWithGrids(RoomStyle::Hex, 4 * columns + 2, 4 * rows, w / s + (columns - 1) * 1.5 + 2, s * rows + w);
}

// Neighbouring columns are 4 grid cells and 1.5 world units apart; rooms in one column are 4 cells
// and the root of 3 apart. Room (3, 2) lies at (1, 0.866) and room (7, 4) at (2.5, 1.732).
WorldPoint HexCentre(Cell room) { return {1.0 + 3.0 * (room.x - 3) / 8.0, std::sqrt(3.0) * room.y / 4.0}; }

WorldPoint Between(WorldPoint a, WorldPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

class HexTrackTest : public ::testing::Test {
protected:
    // Three columns of two rooms: (3,2) (3,6) | (7,4) | (11,2) (11,6); entrance (3,0), exit (11,8).
    MazeView view = HexView(3, 2);
    // Built from view.Shades, so it must stay declared after view: members are initialised in
    // order of declaration.
    RecordingCanvas canvas{600, 400, view.Shades};
    const double s = std::sqrt(3.0);

    Line Segment(WorldPoint from, WorldPoint to, int shade) { return ExpectedLine(view, canvas, from, to, shade); }
    // A track passage is drawn as two halves, each from its own room's centre to the midpoint
    // between the rooms. One open wall between two walked rooms therefore gives two lines.
    Line Half(Cell room, Cell neighbour, int shade) {
        return Segment(HexCentre(room), Between(HexCentre(room), HexCentre(neighbour)), shade);
    }
    Line Entrance() { return Segment({1.0, 0.0}, HexCentre({3, 2}), ShadeAdvance); }
    void Walk(Cell room, std::uint8_t code) { view.Play.Track(room.x, room.y) = code; }
    // The wall between two rooms has the cell halfway between them: rooms (3, 2) and (7, 4) share
    // (5, 3), and rooms (3, 2) and (3, 6) share (3, 4).
    void Open(Cell a, Cell b) { view.Play.Track((a.x + b.x) / 2, (a.y + b.y) / 2) = TrackOpen; }
};

TEST_F(HexTrackTest, FreshMazeDrawsOnlyTheEntranceStub) {
    // Open but not yet walked, so the passages opened below must not produce any lines. Only the
    // start room is put on the path afterwards.
    for (Cell room : {Cell{3, 2}, Cell{3, 6}, Cell{7, 4}, Cell{11, 2}, Cell{11, 6}}) Walk(room, TrackOpen);
    Open({3, 2}, {3, 6});
    Open({3, 2}, {7, 4});
    Open({7, 4}, {11, 6});
    Open({11, 2}, {7, 4});
    view.Play.Track(3, 0) = TrackOpen;
    view.Play.Track(11, 8) = TrackOpen;
    Walk({3, 2}, TrackOnPath);

    DrawTrack(view, view.Pen, canvas);

    EXPECT_EQ(DrawnLines(canvas), std::vector<Line>{Entrance()});
    EXPECT_EQ(view.Pen.PenShade, ShadeAdvance);
}

TEST_F(HexTrackTest, BackedOutBranchIsDrawnInTheBackoutColourOnBothHalves) {
    view.Play.Track(3, 0) = TrackOpen;
    Walk({3, 2}, TrackOnPath);
    Walk({3, 6}, TrackOnPath);
    Walk({7, 4}, TrackBackedOut);
    // This room was never entered. Although its wall to (7, 4) is open, neither half of that
    // passage may appear in the expected lines.
    Walk({11, 6}, TrackOpen);
    Open({3, 2}, {3, 6});
    Open({3, 2}, {7, 4});
    Open({7, 4}, {11, 6});

    // A passage takes the backout shade when either of its rooms was backed out of, so the half
    // that starts in (3, 2) has it too, though that room is still on the path. Room (7, 4) comes
    // before (3, 6) because its grid row is higher up.
    DrawTrack(view, view.Pen, canvas);

    // Rooms row by row, each room's walls in the base order of directions.
    const std::vector<Line> expected = {
        Entrance(),
        Half({3, 2}, {3, 6}, ShadeAdvance),
        Half({3, 2}, {7, 4}, ShadeBackout),
        Half({7, 4}, {3, 2}, ShadeBackout),
        Half({3, 6}, {3, 2}, ShadeAdvance),
    };
    EXPECT_EQ(DrawnLines(canvas), expected);
    // The pen keeps the shade of the last line drawn. Here that is the half from (3, 6), after the
    // pen had changed to the backout shade and back.
    EXPECT_EQ(view.Pen.PenShade, ShadeAdvance);
}

TEST_F(HexTrackTest, ExitStubOnlyOnceTheMazeIsSolved) {
    view.Play.Track(3, 0) = TrackOpen;
    view.Play.Track(11, 8) = TrackOpen;
    const Cell path[] = {{3, 2}, {7, 4}, {11, 6}};
    for (Cell room : path) Walk(room, TrackOnPath);
    Open(path[0], path[1]);
    Open(path[1], path[2]);
    std::vector<Line> walked = {
        Entrance(),
        Half({3, 2}, {7, 4}, ShadeAdvance),
        Half({7, 4}, {3, 2}, ShadeAdvance),
        Half({7, 4}, {11, 6}, ShadeAdvance),
        Half({11, 6}, {7, 4}, ShadeAdvance),
    };

    // The user stands in the exit room but has not walked out yet.
    DrawTrack(view, view.Pen, canvas);
    // The exit cell (11, 8) is open and its room is on the path, yet no stub is drawn: the stub
    // depends on the play being complete, not on the cells.
    EXPECT_EQ(DrawnLines(canvas), walked);

    canvas.ops.clear();
    view.Play.Complete();
    DrawTrack(view, view.Pen, canvas);
    const WorldPoint exitRoom = HexCentre({11, 6});
    // The stub comes after all the lines of the rooms. It ends half a room height below the
    // centre, at y = 2 x 1.732 = 3.46, which is one wall thickness short of WorldDepth. The
    // solution's stub goes all the way.
    walked.push_back(Segment(exitRoom, {exitRoom.x, exitRoom.y + s / 2}, ShadeAdvance));
    EXPECT_EQ(DrawnLines(canvas), walked);
}

struct HexSolutionCase {
    const char* name;
    std::int32_t columns, rows;
    std::vector<Cell> rooms;  // the marked path from the start room to the exit room
};

void PrintTo(const HexSolutionCase& c, std::ostream* out) { *out << c.name; }

class HexSolutionTest : public ::testing::TestWithParam<HexSolutionCase> {};

TEST_P(HexSolutionTest, DrawsCentreToCentreFromTheTopEdgeToTheNearEdge) {
    const HexSolutionCase& c = GetParam();
    MazeView view = HexView(c.columns, c.rows);
    RecordingCanvas canvas{600, 400, view.Shades};
    // Every room open, every wall standing, then the path marked.
    for (std::int32_t x = 3; x < view.Built.MaxX(); x += 4)
        for (std::int32_t y = x % 8 == 3 ? 2 : 4; y < view.Built.MaxY(); y += 4) view.Built.Maze(x, y) = CellOpen;
    // The solution walk starts from the mark at the entrance, so this cell is marked along with
    // the rooms.
    view.Built.Maze(3, 0) = CellOnPath;
    const Cell last = c.rooms.back();
    // The exit cell lies two grid rows below the exit room, on the boundary: room (11, 6) leaves
    // through (11, 8).
    view.Built.Maze(last.x, last.y + 2) = CellOnPath;
    for (std::size_t i = 0; i < c.rooms.size(); ++i) {
        view.Built.Maze(c.rooms[i].x, c.rooms[i].y) = CellOnPath;
        if (i > 0)
            view.Built.Maze((c.rooms[i - 1].x + c.rooms[i].x) / 2, (c.rooms[i - 1].y + c.rooms[i].y) / 2) = CellOnPath;
    }

    DrawSolution(view, view.Pen, canvas);

    // Unlike the track, the solution draws a whole segment from centre to centre. With a stub at
    // each end, n rooms give n + 1 lines.
    std::vector<Line> expected = {ExpectedLine(view, canvas, {1.0, 0.0}, HexCentre(c.rooms[0]), ShadeSolution)};
    for (std::size_t i = 1; i < c.rooms.size(); ++i)
        expected.push_back(ExpectedLine(view, canvas, HexCentre(c.rooms[i - 1]), HexCentre(c.rooms[i]), ShadeSolution));
    expected.push_back(
        ExpectedLine(view, canvas, HexCentre(last), {HexCentre(last).x, view.Proj.WorldDepth}, ShadeSolution));
    EXPECT_EQ(DrawnLines(canvas), expected);
    EXPECT_EQ(view.Pen.PenShade, ShadeSolution);
}

// The paths between them go down, down-right, up-right and down-left. The last one ends in the
// first column, so the exit cannot be assumed to lie under the last one.
INSTANTIATE_TEST_SUITE_P(
    Paths, HexSolutionTest,
    ::testing::Values(HexSolutionCase{"DownRightFromTheStart", 3, 2, {{3, 2}, {7, 4}, {11, 6}}},
                      HexSolutionCase{"StraightThenDiagonals", 3, 3, {{3, 2}, {3, 6}, {7, 8}, {11, 10}}},
                      HexSolutionCase{"UpRightAndDown", 3, 2, {{3, 2}, {3, 6}, {7, 4}, {11, 2}, {11, 6}}},
                      HexSolutionCase{
                          "BackDownLeftToTheExit", 3, 3, {{3, 2}, {7, 4}, {11, 2}, {11, 6}, {7, 8}, {3, 10}}}),
    [](const ::testing::TestParamInfo<HexSolutionCase>& info) { return std::string(info.param.name); });

TEST(HexSolutionWalk, StopsWhereTheMarksEnd) {
    MazeView view = HexView(3, 2);
    RecordingCanvas canvas{600, 400, view.Shades};
    // Entrance, start room, the wall (5, 3) and room (7, 4) are marked, but nothing leads on from
    // there and no exit is marked.
    for (Cell c : {Cell{3, 0}, Cell{3, 2}, Cell{5, 3}, Cell{7, 4}}) view.Built.Maze(c.x, c.y) = CellOnPath;
    const double s = std::sqrt(3.0);

    DrawSolution(view, view.Pen, canvas);

    // The marks end in (7, 4): the walk stops there.
    const std::vector<Line> expected = {ExpectedLine(view, canvas, {1.0, 0.0}, {1.0, s / 2}, ShadeSolution),
                                        ExpectedLine(view, canvas, {1.0, s / 2}, {2.5, s}, ShadeSolution)};
    EXPECT_EQ(DrawnLines(canvas), expected);
}

// ---- Square rooms

MazeView SquareView(std::int32_t columns, std::int32_t rows) {
    const double w = 0.25;
    // Two columns and two rows give bounds of 4 and a model of 2.25 by 2.25. The wall width is
    // written out here while SquareCentre reads it from Params, so the two have to agree.
    return ViewWithGrids(RoomStyle::Square, 2 * columns, 2 * rows, w + columns, w + rows);
}

// Room (x, y) has its centre at ((x - 1)/2 + (w + 1)/2, (y - 1)/2 + (w + 1)/2).
WorldPoint SquareCentre(const MazeView& view, Cell room) {
    const double w = view.Params.RelativeWidthOfWall;
    // With w = 0.25 the first centre lies at 0.625 and each further room adds 1, so room (3, 1) is
    // at (1.625, 0.625).
    return {(room.x - 1) / 2.0 + (w + 1) / 2, (room.y - 1) / 2.0 + (w + 1) / 2};
}

class SquareTrackTest : public ::testing::Test {
protected:
    MazeView view = SquareView(2, 2);
    // Copies its shades from the view, so the order of these two members matters here as well.
    RecordingCanvas canvas{600, 400, view.Shades};

    void Walk(Cell room, std::uint8_t code) { view.Play.Track(room.x, room.y) = code; }
    // Square rooms are two cells apart, and the wall has the cell between them: rooms (1, 3) and
    // (3, 3) share (2, 3).
    void Open(Cell a, Cell b) { view.Play.Track((a.x + b.x) / 2, (a.y + b.y) / 2) = TrackOpen; }
    Line Half(Cell room, Cell neighbour, int shade) {
        const WorldPoint from = SquareCentre(view, room);
        return ExpectedLine(view, canvas, from, Between(from, SquareCentre(view, neighbour)), shade);
    }
    // The stub starts in the middle of the far wall, at y = 0.125, whereas the hexagonal one
    // starts at y = 0.
    Line Entrance() {
        const WorldPoint start = SquareCentre(view, {1, 1});
        return ExpectedLine(view, canvas, {start.x, view.Params.RelativeWidthOfWall / 2}, start, ShadeAdvance);
    }
};

TEST_F(SquareTrackTest, FreshMazeDrawsOnlyTheEntranceStub) {
    // The 2 x 2 maze with passages (3,2), (2,3), (1,2), entrance (1,0) and exit (3,4), as the track reset leaves it.
    for (Cell c : {Cell{1, 1}, Cell{3, 1}, Cell{1, 3}, Cell{3, 3}, Cell{3, 2}, Cell{2, 3}, Cell{1, 2}, Cell{3, 4}})
        view.Built.Maze(c.x, c.y) = CellOpen;
    view.Built.Maze(1, 0) = CellOnPath;
    // Builds the track from the maze grid and puts the user in the start room, so this test also
    // covers the state a new game begins with. The hexagonal counterpart fills in the track by
    // hand.
    RestartPlay(view.Play, view.Built, view.Params);

    DrawTrack(view, view.Pen, canvas);

    const std::vector<Line> expected = {ExpectedLine(view, canvas, {0.625, 0.125}, {0.625, 0.625}, ShadeAdvance)};
    EXPECT_EQ(DrawnLines(canvas), expected);
    EXPECT_EQ(view.Pen.PenShade, ShadeAdvance);
}

struct ConnectionCase {
    std::uint8_t first, second;
    int shade;  // of both halves; 0: none drawn
};

void PrintTo(const ConnectionCase& c, std::ostream* out) {
    *out << "rooms " << int{c.first} << " and " << int{c.second} << ", shade " << c.shade;
}

class SquareConnectionTest : public SquareTrackTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(SquareConnectionTest, BothHalvesTakeTheAdvanceColourOnlyWhenBothRoomsAreOnTheTrack) {
    const ConnectionCase& c = GetParam();
    view.Play.Track(1, 0) = TrackOpen;
    // The start room is on the path, but its wall to (1, 3) stays closed, so it contributes
    // nothing beyond the entrance stub.
    Walk({1, 1}, TrackOnPath);
    Walk({1, 3}, c.first);
    Walk({3, 3}, c.second);
    Open({1, 3}, {3, 3});

    DrawTrack(view, view.Pen, canvas);

    std::vector<Line> expected = {Entrance()};
    if (c.shade != 0) {
        expected.push_back(Half({1, 3}, {3, 3}, c.shade));
        // Both halves have the same shade, even when just one of the rooms was backed out of. Room
        // (1, 3) comes first because rooms in a row are taken from left to right.
        expected.push_back(Half({3, 3}, {1, 3}, c.shade));
    }
    EXPECT_EQ(DrawnLines(canvas), expected);
    // If no passage is drawn, the pen still holds the shade of the entrance stub.
    EXPECT_EQ(view.Pen.PenShade, c.shade != 0 ? c.shade : ShadeAdvance);
}

// The last pair has an open wall but a room that was never entered, so no line joins the two
// rooms.
INSTANTIATE_TEST_SUITE_P(Codes, SquareConnectionTest,
                         ::testing::Values(ConnectionCase{TrackOnPath, TrackOnPath, ShadeAdvance},
                                           ConnectionCase{TrackOnPath, TrackBackedOut, ShadeBackout},
                                           ConnectionCase{TrackBackedOut, TrackOnPath, ShadeBackout},
                                           ConnectionCase{TrackBackedOut, TrackBackedOut, ShadeBackout},
                                           ConnectionCase{TrackOnPath, TrackOpen, 0}));

TEST_F(SquareTrackTest, ExitStubOnlyOnceTheMazeIsSolved) {
    view.Play.Track(1, 0) = TrackOpen;
    view.Play.Track(3, 4) = TrackOpen;
    for (Cell room : {Cell{1, 1}, Cell{1, 3}, Cell{3, 3}}) Walk(room, TrackOnPath);
    Open({1, 1}, {1, 3});
    Open({1, 3}, {3, 3});
    // In the start room the passage down is drawn before the entrance above it, and in (1, 3) the
    // one to the right before the one up. The entrance is therefore not the first line here, as it
    // is with hexagonal rooms.
    std::vector<Line> walked = {
        Half({1, 1}, {1, 3}, ShadeAdvance), Entrance(),
        Half({1, 3}, {3, 3}, ShadeAdvance), Half({1, 3}, {1, 1}, ShadeAdvance),
        Half({3, 3}, {1, 3}, ShadeAdvance),
    };

    // Standing in the exit room is not enough.
    DrawTrack(view, view.Pen, canvas);
    EXPECT_EQ(DrawnLines(canvas), walked);

    canvas.ops.clear();
    view.Play.Complete();
    DrawTrack(view, view.Pen, canvas);
    const WorldPoint exitRoom = SquareCentre(view, {3, 3});
    // The stub is drawn last and runs from (1.625, 1.625) to the model's near edge at y = 2.25.
    walked.push_back(ExpectedLine(view, canvas, exitRoom, {exitRoom.x, view.Proj.WorldDepth}, ShadeAdvance));
    EXPECT_EQ(DrawnLines(canvas), walked);
}

struct SquareSolutionCase {
    const char* name;
    std::int32_t columns, rows;
    std::vector<Cell> rooms;
};

void PrintTo(const SquareSolutionCase& c, std::ostream* out) { *out << c.name; }

class SquareSolutionTest : public ::testing::TestWithParam<SquareSolutionCase> {};

TEST_P(SquareSolutionTest, OneSegmentPerStepPlusBothStubsAndTheSameAgain) {
    const SquareSolutionCase& c = GetParam();
    MazeView view = SquareView(c.columns, c.rows);
    RecordingCanvas canvas{600, 400, view.Shades};
    for (std::int32_t x = 1; x < view.Built.MaxX(); x += 2)
        for (std::int32_t y = 1; y < view.Built.MaxY(); y += 2) view.Built.Maze(x, y) = CellOpen;
    view.Built.Maze(1, 0) = CellOnPath;
    // The exit cell sits on the near boundary straight below the last room, whichever column that
    // is.
    view.Built.Maze(c.rooms.back().x, view.Built.MaxY()) = CellOnPath;
    for (std::size_t i = 0; i < c.rooms.size(); ++i) {
        view.Built.Maze(c.rooms[i].x, c.rooms[i].y) = CellOnPath;
        // The first room has no predecessor; its link to the outside is the entrance cell marked
        // above.
        if (i > 0)
            view.Built.Maze((c.rooms[i - 1].x + c.rooms[i].x) / 2, (c.rooms[i - 1].y + c.rooms[i].y) / 2) = CellOnPath;
    }
    // A track already walked stays under the solution.
    view.Play.Track = TrackGrid(view.Built.MaxX(), view.Built.MaxY());

    DrawSolution(view, view.Pen, canvas);

    const double w = view.Params.RelativeWidthOfWall;
    const WorldPoint start = SquareCentre(view, {1, 1});
    // A stub, one segment for each step and another stub: the three rooms of TwoByTwo give four
    // lines.
    std::vector<Line> expected = {ExpectedLine(view, canvas, {start.x, w / 2}, start, ShadeSolution)};
    for (std::size_t i = 1; i < c.rooms.size(); ++i)
        expected.push_back(ExpectedLine(view, canvas, SquareCentre(view, c.rooms[i - 1]),
                                        SquareCentre(view, c.rooms[i]), ShadeSolution));
    const WorldPoint last = SquareCentre(view, c.rooms.back());
    expected.push_back(ExpectedLine(view, canvas, last, {last.x, view.Proj.WorldDepth}, ShadeSolution));
    EXPECT_EQ(DrawnLines(canvas), expected);
    EXPECT_EQ(view.Pen.PenShade, ShadeSolution);

    canvas.ops.clear();
    // The walk must not use up the marks it follows, since a repaint draws the same solution
    // again.
    DrawSolution(view, view.Pen, canvas);
    EXPECT_EQ(DrawnLines(canvas), expected);
}

// The last two paths turn back to the left and end in the middle column, so they need a leftward
// step and an exit that is not under the last column.
INSTANTIATE_TEST_SUITE_P(
    Paths, SquareSolutionTest,
    ::testing::Values(SquareSolutionCase{"TwoByTwo", 2, 2, {{1, 1}, {1, 3}, {3, 3}}},
                      SquareSolutionCase{"ThreeByThree", 3, 3, {{1, 1}, {1, 3}, {1, 5}, {3, 5}, {5, 5}}},
                      SquareSolutionCase{
                          "RightDownAndBackLeft", 3, 3, {{1, 1}, {3, 1}, {5, 1}, {5, 3}, {3, 3}, {3, 5}}},
                      SquareSolutionCase{"LeftwardsToTheExit", 3, 2, {{1, 1}, {3, 1}, {5, 1}, {5, 3}, {3, 3}}}),
    [](const ::testing::TestParamInfo<SquareSolutionCase>& info) { return std::string(info.param.name); });

// ---- Both styles

struct Drawing {
    const char* name;
    // DrawTrack and DrawSolution have exactly this signature. The view is const, so the pen is the
    // part of it that a drawing changes, and it is passed separately.
    void (*draw)(const MazeView&, TrackPen&, Canvas&);
    bool hexRooms;
};

void PrintTo(const Drawing& d, std::ostream* out) { *out << d.name; }

// The segment a walking key draws.
void DrawStepOnward(const MazeView& view, TrackPen& pen, Canvas& canvas) {
    // DrawWalkSegment also takes a shade and two world points, so this wrapper fixes them to fit
    // Drawing::draw. The points are arbitrary and serve both room styles.
    DrawWalkSegment(view, pen, canvas, ShadeAdvance, {1.0, 1.0}, {2.5, 1.5});
}

class AnyDrawingTest : public ::testing::TestWithParam<Drawing> {
protected:
    // A start room with its entrance, walked and marked as the beginning of the solution.
    MazeView StartedView() {
        const bool hex = GetParam().hexRooms;
        MazeView view = hex ? HexView(3, 2) : SquareView(2, 2);
        const Cell start = hex ? Cell{3, 2} : Cell{1, 1};
        // With the entrance and start room marked, each of the drawings has at least one line to
        // draw: the track its entrance stub, the solution its first stub.
        view.Built.Maze(start.x, 0) = CellOnPath;
        view.Built.Maze(start.x, start.y) = CellOnPath;
        RestartPlay(view.Play, view.Built, view.Params);
        return view;
    }
};

// On a display of few colours the lines are drawn in palette indices, inside the palette bracket.
TEST_P(AnyDrawingTest, DrawsInsideThePaletteBracketOnAPaletteDisplay) {
    MazeView view = StartedView();
    view.Shades.UsePalette = true;
    view.Shades.PaletteHandle = Palette;
    RecordingCanvas canvas{600, 400, 8, 20};
    // The palette that was selected before the drawing. It must be selected again at the end,
    // which the last recorded operation shows.
    canvas.currentPalette = 3;

    GetParam().draw(view, view.Pen, canvas);

    // Select, realize, at least one line and the restoring select make four. The assertion also
    // guards the indexing below.
    ASSERT_GE(canvas.ops.size(), 4u);
    EXPECT_EQ(canvas.ops[0].kind, CanvasOp::SelectPalette);
    EXPECT_EQ(canvas.ops[0].palette, Palette);
    EXPECT_EQ(canvas.ops[1].kind, CanvasOp::RealizePalette);
    EXPECT_EQ(canvas.ops.back().kind, CanvasOp::SelectPalette);
    EXPECT_EQ(canvas.ops.back().palette, 3u);
    for (std::size_t i = 2; i + 1 < canvas.ops.size(); ++i) {
        EXPECT_EQ(canvas.ops[i].kind, CanvasOp::Line);
        // Each of these drawings uses a single shade, so the one the pen ends with applies to
        // every line.
        EXPECT_EQ(canvas.ops[i].shade, view.Pen.PenShade);
    }
}

TEST_P(AnyDrawingTest, DirectColoursTouchNoPalette) {
    MazeView view = StartedView();
    // Gives each shade a colour of its own, so that a line's colour identifies its shade. This has
    // to happen before the canvas is built from these shades.
    for (int shade = 0; shade < ShadeCount; ++shade)
        view.Shades.ShadeColors[static_cast<std::size_t>(shade)] = 1000u + shade;
    RecordingCanvas canvas{600, 400, view.Shades};

    GetParam().draw(view, view.Pen, canvas);

    // Without this, a drawing that did nothing would pass the loop below.
    ASSERT_FALSE(canvas.ops.empty());
    for (const CanvasOp& op : canvas.ops) {
        // Any palette operation among the recorded ones fails here, as lines are the one kind
        // allowed.
        ASSERT_EQ(op.kind, CanvasOp::Line);
        EXPECT_EQ(op.colour, 1000u + static_cast<std::uint32_t>(view.Pen.PenShade));
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, AnyDrawingTest,
                         ::testing::Values(Drawing{"HexTrack", DrawTrack, true},
                                           Drawing{"HexSolution", DrawSolution, true},
                                           Drawing{"HexWalkSegment", DrawStepOnward, true},
                                           Drawing{"SquareTrack", DrawTrack, false},
                                           Drawing{"SquareSolution", DrawSolution, false},
                                           Drawing{"SquareWalkSegment", DrawStepOnward, false}),
                         [](const ::testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

// Marks that no solver leaves: the walk must end without reading outside the grid or going round for ever.
TEST(SolutionWalk, EveryCellMarkedEndsTheWalk) {
    for (const bool hex : {true, false}) {
        MazeView view = hex ? HexView(3, 2) : SquareView(2, 2);
        // With everything marked there is always a next cell to go to, on the boundary as well, so
        // the walk cannot rely on running out of marks.
        std::fill(view.Built.Maze.Cells.begin(), view.Built.Maze.Cells.end(), CellOnPath);
        RecordingCanvas canvas{600, 400, view.Shades};

        DrawSolution(view, view.Pen, canvas);

        // Which way the walk goes is left open. The test asks only that it ends within one segment
        // per grid cell, plus one.
        EXPECT_LE(DrawnLines(canvas).size(), view.Built.Maze.Cells.size() + 1) << (hex ? "hexagonal" : "square");
    }
}

TEST(SolutionWalk, LoopOfMarksEnds) {
    MazeView view = SquareView(2, 2);
    RecordingCanvas canvas{600, 400, view.Shades};
    // Four rooms joined round in a ring, no exit: the walk would circle for ever.
    for (Cell c :
         {Cell{1, 0}, Cell{1, 1}, Cell{1, 2}, Cell{1, 3}, Cell{2, 3}, Cell{3, 3}, Cell{3, 2}, Cell{3, 1}, Cell{2, 1}})
        view.Built.Maze(c.x, c.y) = CellOnPath;

    DrawSolution(view, view.Pen, canvas);

    const std::vector<Line> lines = DrawnLines(canvas);
    // The entrance stub and the four sides of the ring. The assertion comes before lines[4] is
    // read.
    ASSERT_GE(lines.size(), 5u);
    const WorldPoint start = SquareCentre(view, {1, 1});
    // Round the ring once: down, right, up, left back to the start room.
    EXPECT_EQ(lines[4], ExpectedLine(view, canvas, SquareCentre(view, {3, 1}), start, ShadeSolution));
    // The walk may go round again after the first lap, so no exact count is expected, just the
    // same upper bound as for a fully marked grid.
    EXPECT_LE(lines.size(), view.Built.Maze.Cells.size() + 1);
}

}  // namespace
}  // namespace vexmere
