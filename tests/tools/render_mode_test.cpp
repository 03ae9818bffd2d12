// The maze tool's render mode run as a program: its score line, its canvas operations, its picture and its
// answers to bad input.
#include <gtest/gtest.h>

#include "tool_run.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vexmere::testing::Lines;
using vexmere::testing::RunTool;
using vexmere::testing::TempPath;
using vexmere::testing::ToolRun;

std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// The worked-example picture: 5700 x 3480 twips at 15 twips per pixel, 380 x 232 pixels.
std::vector<std::string> ExamplePicture(const std::string& style) {
    return {"--style", style, "--picture", "5700x3480", "--twips-per-pixel", "15"};
}

// The number after " name=" in a score line.
int Field(const std::string& scoreLine, const std::string& name) {
    const std::size_t at = (" " + scoreLine).find(" " + name + "=");
    if (at == std::string::npos) {
        ADD_FAILURE() << name << " missing from " << scoreLine;
        return -1;
    }
    return std::stoi(scoreLine.substr(at + name.size() + 1));
}

// ---- Canvas operations ----

struct Point {
    int x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Op {
    std::string Kind;  // clear, poly or line
    int Shade = -1;
    std::vector<Point> Points;
    friend bool operator==(const Op&, const Op&) = default;
};

// "clear", "poly S x,y x,y x,y[ x,y]" or "line S x,y x,y"; anything else fails the test.
Op ParseOp(const std::string& line) {
    std::istringstream in(line);
    Op op;
    in >> op.Kind;
    if (op.Kind == "clear" && in.eof()) return op;
    in >> op.Shade;
    for (std::string pair; in >> pair;) {
        Point p{};
        int used = 0;
        if (std::sscanf(pair.c_str(), "%d,%d%n", &p.x, &p.y, &used) != 2 || used != static_cast<int>(pair.size()))
            ADD_FAILURE() << "bad point in: " << line;
        op.Points.push_back(p);
    }
    const std::size_t n = op.Points.size();
    const bool wellFormed = (op.Kind == "poly" && (n == 3 || n == 4)) || (op.Kind == "line" && n == 2);
    EXPECT_TRUE(wellFormed && op.Shade >= 0 && op.Shade <= 16) << "bad operation: " << line;
    return op;
}

struct Rendering {
    std::string ScoreLine;
    std::vector<Op> Ops;
};

Rendering RenderOps(const std::vector<std::string>& args) {
    const ToolRun run = RunTool(With(args, {"--ops"}));
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    Rendering rendering;
    const std::vector<std::string> lines = Lines(run.Out);
    if (lines.empty()) {
        ADD_FAILURE() << "no output";
        return rendering;
    }
    rendering.ScoreLine = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) rendering.Ops.push_back(ParseOp(lines[i]));
    return rendering;
}

std::map<int, int> PolygonShades(const std::vector<Op>& ops) {
    std::map<int, int> counts;
    for (const Op& op : ops)
        if (op.Kind == "poly") ++counts[op.Shade];
    return counts;
}

// The solved grid of the core mode, row y = 0 first.
std::vector<std::string> CoreGrid(const std::string& style, int columns, int rows, int counter) {
    const ToolRun run = RunTool({"--style", style, "--columns", std::to_string(columns), "--rows", std::to_string(rows),
                                 "--counter", std::to_string(counter), "--grid"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::vector<std::string> lines = Lines(run.Out);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

struct Example {
    std::string Style;
    int Columns, Rows, Rooms;
};

const Example HexExample{"hex", 9, 4, 32};
const Example SquareExample{"square", 15, 9, 135};

// ---- Score line ----

TEST(RenderMode, WorkedExamplePicturesAreLaidOutAsTheWindowDoes) {
    for (const Example& example : {HexExample, SquareExample}) {
        for (int counter : {0, 4242, 99999999}) {
            SCOPED_TRACE(example.Style + " " + std::to_string(counter));
            const ToolRun run = RunTool(With(ExamplePicture(example.Style), {"--counter", std::to_string(counter)}));
            ASSERT_EQ(run.Status, 0) << run.Err;
            const std::vector<std::string> lines = Lines(run.Out);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(Field(lines[0], "counter"), counter);
            EXPECT_EQ(Field(lines[0], "columns"), example.Columns);
            EXPECT_EQ(Field(lines[0], "rows"), example.Rows);
            EXPECT_EQ(Field(lines[0], "rooms"), example.Rooms);
            EXPECT_EQ(Field(lines[0], "candidates"), 1);
            // The core mode builds the maze of the same counter at that size: both must agree on its score.
            const ToolRun core =
                RunTool({"--style", example.Style, "--columns", std::to_string(example.Columns), "--rows",
                         std::to_string(example.Rows), "--counter", std::to_string(counter)});
            EXPECT_EQ(run.Out, core.Out);
        }
    }
}

TEST(RenderMode, SeedsRunTheSearchOfTheCoreMode) {
    for (const Example& example : {HexExample, SquareExample})
        for (const std::vector<std::string>& limits :
             {std::vector<std::string>{"--budget", "0"},
              std::vector<std::string>{"--candidates", "300", "--threads", "2"}}) {
            SCOPED_TRACE(std::string(example.Style) + " " + limits.front());
            std::vector<std::string> render = ExamplePicture(example.Style);
            std::vector<std::string> core = {"--style",   example.Style,
                                             "--columns", std::to_string(example.Columns),
                                             "--rows",    std::to_string(example.Rows)};
            for (std::vector<std::string>* args : {&render, &core}) {
                args->insert(args->end(), {"--seed", " 45296.52"});
                args->insert(args->end(), limits.begin(), limits.end());
            }
            const ToolRun run = RunTool(render);
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(run.Out, RunTool(core).Out);
        }
}

// ---- Canvas operations ----

TEST(RenderMode, OperationsFollowTheDrawingCycle) {
    const std::set<int> hexFaces{3, 4, 5, 6, 7, 8, 9, 10, 12};
    const std::set<int> squareFaces{4, 6, 7, 10, 12};
    for (const Example& example : {HexExample, SquareExample}) {
        SCOPED_TRACE(example.Style);
        const Rendering plain = RenderOps(With(ExamplePicture(example.Style), {"--counter", "4242"}));
        const std::vector<Op>& ops = plain.Ops;
        ASSERT_GT(ops.size(), 2u);
        EXPECT_EQ(ops[0].Kind, "clear");

        const std::set<int>& faces = example.Style == "hex" ? hexFaces : squareFaces;
        std::size_t floorEnd = 1;
        while (floorEnd < ops.size() && ops[floorEnd].Kind == "poly" && ops[floorEnd].Shade == 6) ++floorEnd;
        EXPECT_GT(floorEnd, 1u) << "the floor comes first";
        std::size_t firstLine = ops.size();
        for (std::size_t i = 1; i < ops.size(); ++i) {
            if (ops[i].Kind == "line" && firstLine == ops.size()) firstLine = i;
            if (i >= floorEnd && ops[i].Kind == "poly") {
                EXPECT_NE(ops[i].Shade, 6) << "floor after a wall at " << i;
                EXPECT_LT(i, firstLine) << "face after a track line at " << i;
            }
            if (ops[i].Kind == "poly") {
                EXPECT_TRUE(faces.contains(ops[i].Shade)) << "shade " << ops[i].Shade;
            }
            EXPECT_NE(ops[i].Kind, "clear") << "a second clear at " << i;
        }
        // A fresh maze's track is its entrance stub alone, in the advance colour.
        ASSERT_EQ(firstLine, ops.size() - 1);
        EXPECT_EQ(ops.back().Shade, 14);

        // The solution adds its lines after everything else; one per room step, the two stubs included,
        // each starting where the last one ended, from the start room's entrance.
        const Rendering solved = RenderOps(With(ExamplePicture(example.Style), {"--counter", "4242", "--solution"}));
        ASSERT_GT(solved.Ops.size(), ops.size());
        EXPECT_TRUE(std::equal(ops.begin(), ops.end(), solved.Ops.begin()));
        const std::vector<Op> solution(solved.Ops.begin() + static_cast<std::ptrdiff_t>(ops.size()), solved.Ops.end());
        EXPECT_EQ(static_cast<int>(solution.size()), Field(solved.ScoreLine, "length") + 1);
        EXPECT_EQ(solution.front().Points, ops.back().Points);
        for (std::size_t i = 0; i < solution.size(); ++i) {
            EXPECT_EQ(solution[i].Kind, "line");
            EXPECT_EQ(solution[i].Shade, 15);
            if (i > 0) {
                EXPECT_EQ(solution[i].Points[0], solution[i - 1].Points[1]) << "gap before line " << i;
            }
        }
    }
}

// Square rooms: every closed cell is a block with a front (7) and a top (12); posts and walls along y, the cells of
// even x, show their left face (10) right of the centre line and their right face (4) left of it.
TEST(RenderMode, SquareFacesFollowTheMazeGrid) {
    const std::vector<std::string> grid = CoreGrid("square", 15, 9, 4242);
    ASSERT_EQ(grid.size(), 19u);
    const double w = 0.25;
    const double worldWidth = w + 15;
    std::map<int, int> expected{{6, 1}};
    for (std::size_t y = 0; y < grid.size(); ++y) {
        for (std::size_t x = 0; x < grid[y].size(); ++x) {
            if (grid[y][x] != '0') continue;
            ++expected[7];
            ++expected[12];
            if (x % 2 != 0) continue;
            if (static_cast<double>(x) > worldWidth) ++expected[10];         // 2 x0 = x
            if (static_cast<double>(x) + 2 * w < worldWidth) ++expected[4];  // 2 x1 = x + 2w
        }
    }
    const Rendering rendering = RenderOps(With(ExamplePicture("square"), {"--counter", "4242"}));
    EXPECT_EQ(PolygonShades(rendering.Ops), expected);
}

// Hexagonal rooms: every corner post has a side face and a triangular top, and an end face only on its own side
// of the centre line; walls are drawn where the grid holds 0, with the front shade of their position.
TEST(RenderMode, HexFacesFollowTheMazeGrid) {
    const std::vector<std::string> grid = CoreGrid("hex", 9, 4, 4242);
    ASSERT_EQ(grid.size(), 17u);
    const double s = std::sqrt(3.0);
    const double w = 0.25;
    const double a = w / s;
    const double centre = (w / s + 8 * 1.5 + 2) / 2;
    // Front shades of walls by row type (y mod 4) and column position (x mod 8); 0 where no wall stands.
    const int wallFront[4][8] = {
        {0, 0, 0, 7, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 10, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 7}, {0, 10, 0, 0, 0, 4, 0, 0}};
    // Floor: bands 0..3 give 2 + 4 + 4 + 3 pieces, then six pieces for each of the five even columns.
    std::map<int, int> expected{{6, 43}};
    int triangles = 0;
    for (std::size_t y = 0; y < grid.size(); ++y) {
        for (std::size_t x = 0; x < grid[y].size(); ++x) {
            const std::size_t type = y % 4, position = x % 8;
            const double x0 = 3.0 * static_cast<double>(x / 8);
            auto post = [&](int sideShade, int endShade, bool endFaceShows) {
                ++triangles;
                ++expected[12];
                ++expected[sideShade];
                if (endFaceShows) ++expected[endShade];
            };
            if (type == 0 && position == 2) post(8, 3, x0 + 0.5 + a < centre);  // top-left, B = P5
            if (type == 0 && position == 4) post(5, 9, x0 + 1.5 > centre);      // top-right, B = P6
            if (type == 2 && position == 0) post(5, 9, x0 > centre);            // left, B = P4
            if (type == 2 && position == 6) post(8, 3, x0 + 2 + a < centre);    // right, B = P7
            if (wallFront[type][position] != 0 && grid[y][x] == '0') {
                ++expected[wallFront[type][position]];
                ++expected[12];
            }
        }
    }
    const Rendering rendering = RenderOps(With(ExamplePicture("hex"), {"--counter", "4242"}));
    EXPECT_EQ(PolygonShades(rendering.Ops), expected);
    int drawnTriangles = 0;
    for (const Op& op : rendering.Ops) {
        if (op.Kind != "poly" || op.Points.size() != 3) continue;
        ++drawnTriangles;
        EXPECT_EQ(op.Shade, 12) << "only post tops are triangles";
    }
    EXPECT_EQ(drawnTriangles, triangles);
}

TEST(RenderMode, TiltMovesThePointsButNotTheFaces) {
    for (const Example& example : {HexExample, SquareExample}) {
        SCOPED_TRACE(example.Style);
        const std::vector<std::string> args = With(ExamplePicture(example.Style), {"--counter", "77", "--solution"});
        const Rendering steep = RenderOps(With(args, {"--tilt", "30"}));
        const Rendering flat = RenderOps(With(args, {"--tilt", "60"}));
        ASSERT_EQ(steep.Ops.size(), flat.Ops.size());
        std::size_t moved = 0;
        for (std::size_t i = 0; i < steep.Ops.size(); ++i) {
            EXPECT_EQ(steep.Ops[i].Kind, flat.Ops[i].Kind) << i;
            EXPECT_EQ(steep.Ops[i].Shade, flat.Ops[i].Shade) << i;
            EXPECT_EQ(steep.Ops[i].Points.size(), flat.Ops[i].Points.size()) << i;
            if (steep.Ops[i].Points != flat.Ops[i].Points) ++moved;
        }
        EXPECT_GT(moved, steep.Ops.size() / 2);
        if (example.Style == "square") {
            // The floor's near corners lie on the near edge, which projects to the same row at every tilt.
            const Op& steepFloor = steep.Ops[1];
            const Op& flatFloor = flat.Ops[1];
            EXPECT_EQ(steepFloor.Points[2], flatFloor.Points[2]);
            EXPECT_EQ(steepFloor.Points[3], flatFloor.Points[3]);
            EXPECT_NE(steepFloor.Points[0], flatFloor.Points[0]);
        }
    }
}

// Counter 0 gives the 2 x 2 square maze whose path runs (1, 1), (1, 3), (3, 3) and out through (3, 4); only the
// wall (2, 1) inside stands. Picture 900 x 915 twips at 15: 60 x 61 pixels, W = D = 2.25, walls 0.5 high, tilt 60
// (30 degrees: sin 1/2, cos sqrt3/2), V = 2.25, Sx = 59 * 1.75 / 2.25^2 = 20.39506, Ox = (0.5 / 1.75) * 1.125 =
// 0.32143, Sy = 45 / sqrt(2.25^2 + 0.5^2) = 19.52374; screen y = 46 - floor(Sy yp).
TEST(RenderMode, SmallSquareMazeMatchesTheProjectionWorkedByHand) {
    const Rendering rendering = RenderOps({"--style", "square", "--picture", "900x915", "--twips-per-pixel", "15",
                                           "--height", "0.5", "--tilt", "60", "--counter", "0", "--solution"});
    EXPECT_EQ(rendering.ScoreLine, "counter=00000000 columns=2 rows=2 rooms=4 length=3 touches=4 candidates=1");

    // Row pairs far to near: the posts' side faces (left post right face 4, right post left face 10, the middle
    // one straddles the centre line), then fronts and tops of the row's closed cells; then the walls along y.
    std::vector<std::pair<std::string, int>> expected{{"clear", -1}, {"poly", 6}};
    auto blocks = [&](int count) {
        expected.push_back({"poly", 4});
        expected.push_back({"poly", 10});
        for (int i = 0; i < count; ++i) {
            expected.push_back({"poly", 7});
            expected.push_back({"poly", 12});
        }
    };
    blocks(4);  // row 0: posts 0, 2, 4 and the wall (3, 0); the entrance (1, 0) is open
    blocks(3);  // row 1: walls (0, 1), (2, 1), (4, 1)
    blocks(3);  // row 2: posts only
    blocks(2);  // row 3: the boundary walls (0, 3), (4, 3)
    blocks(4);  // row 4: posts and the wall (1, 4); the exit (3, 4) is open
    expected.push_back({"line", 14});
    for (int i = 0; i < 4; ++i) expected.push_back({"line", 15});
    std::vector<std::pair<std::string, int>> drawn;
    for (const Op& op : rendering.Ops) drawn.push_back({op.Kind, op.Shade});
    ASSERT_EQ(drawn, expected);

    // Floor: the far corners have d = 2.25 cos, e = 2.25 sin, so yp = D/2 = 1.125, Sy yp = 21.964 -> y 25, and
    // xp = -1.125 * 2.25 / (2.25 + 1.94856) + 1.125 = 0.52212 (x 17.204); the near corners have d = e = 0:
    // xp = x, yp = 0 -> x = floor(20.39506 * (0.32143 + x)), y = 46.
    EXPECT_EQ(rendering.Ops[1].Points, (std::vector<Point>{{17, 25}, {41, 25}, {52, 46}, {6, 46}}));
    // Right face of post (0, 0) at x = 0.25: (0.25, 0.25, h), (0.25, 0, h), (0.25, 0, 0), (0.25, 0.25, 0)
    // -> x 18.741, 19.331, 19.937, 19.417 and Sy yp 25.590, 26.782, 21.964, 20.585.
    EXPECT_EQ(rendering.Ops[2].Points, (std::vector<Point>{{18, 21}, {19, 20}, {19, 25}, {19, 26}}));
    // At wall height: the entrance stub (0.625, 0.125) -> (0.625, 0.625), then the solution through
    // (0.625, 1.625) and (1.625, 1.625) to the near edge (1.625, 2.25).
    const std::size_t track = rendering.Ops.size() - 5;
    const std::vector<std::vector<Point>> lines{
        {{23, 20}, {22, 23}}, {{23, 20}, {22, 23}}, {{22, 23}, {20, 31}}, {{20, 31}, {38, 31}}, {{38, 31}, {40, 40}}};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(rendering.Ops[track + i].Points, lines[i]) << i;
}

// ---- Picture ----

QImage RenderPng(const std::vector<std::string>& args) {
    const std::string path = TempPath("picture.png");
    const ToolRun run = RunTool(With(args, {"--png", path}));
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Lines(run.Out).size(), 1u) << "the score line only, without --ops";
    QImage image(QString::fromStdString(path));
    unlink(path.c_str());
    return image;
}

std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

QRgb Grey(int shade) {
    const int v = shade * 256 / 13;
    return qRgb(v, v, v);
}

TEST(RenderMode, PngHoldsThePictureInTheShadesOfItsFaces) {
    const QRgb white = qRgb(255, 255, 255), advance = qRgb(0, 255, 0), solution = qRgb(255, 0, 0);
    for (const Example& example : {HexExample, SquareExample}) {
        SCOPED_TRACE(example.Style);
        const QImage plain = RenderPng(With(ExamplePicture(example.Style), {"--counter", "4242"}));
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(plain.width(), 380);
        EXPECT_EQ(plain.height(), 232);
        const std::set<QRgb> colours = Colours(plain);
        // Aliased drawing: nothing but the background, the face greys and the track colour.
        std::set<QRgb> allowed{white, advance};
        for (int shade : {3, 4, 5, 6, 7, 8, 9, 10, 12}) allowed.insert(Grey(shade));
        for (QRgb colour : colours) EXPECT_TRUE(allowed.contains(colour)) << std::hex << colour;
        for (QRgb colour : {white, Grey(6), Grey(7), Grey(12), advance})
            EXPECT_TRUE(colours.contains(colour)) << std::hex << colour;

        const std::set<QRgb> solved =
            Colours(RenderPng(With(ExamplePicture(example.Style), {"--counter", "4242", "--solution"})));
        EXPECT_TRUE(solved.contains(solution));
    }
}

TEST(RenderMode, PictureSizeIsTheTwipsOverTwipsPerPixelRoundedDown) {
    const QImage image =
        RenderPng({"--style", "square", "--picture", "5700x3480", "--twips-per-pixel", "16", "--counter", "1"});
    EXPECT_EQ(image.width(), 356);   // 356.25
    EXPECT_EQ(image.height(), 217);  // 217.5
}

void ExpectOneErrorLine(const ToolRun& run, const std::string& named) {
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    ASSERT_FALSE(run.Err.empty());
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    EXPECT_NE(run.Err.find(named), std::string::npos) << run.Err;
}

TEST(RenderMode, UnwritablePngIsAnError) {
    const std::string path = TempPath("no such folder") + "/picture.png";
    ExpectOneErrorLine(RunTool(With(ExamplePicture("hex"), {"--counter", "1", "--png", path})), "picture.png");
}

// ---- Refusals ----

// Square rooms at 2 columns (900 twips: W = 2.25) and 3 columns (1260 twips: W = 3.25): walls as high as the model
// is wide, or higher, cannot be projected.
TEST(RenderMode, WallsNoLowerThanTheModelIsWideAreTooSmallToDraw) {
    struct Case {
        const char* Picture;
        const char* Height;
        bool Drawn;
    };
    const Case cases[] = {{"900x915", "4.0", false},   {"900x915", "2.25", false}, {"900x915", "2.2", true},
                          {"1260x915", "3.25", false}, {"1260x915", "3.5", false}, {"1260x915", "3.2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Picture) + " height " + c.Height);
        const ToolRun run = RunTool({"--style", "square", "--picture", c.Picture, "--twips-per-pixel", "15", "--height",
                                     c.Height, "--counter", "3", "--png", TempPath("small.png")});
        if (c.Drawn) {
            EXPECT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(run.Err, "");
        } else {
            ExpectOneErrorLine(run, "This Window is too Small!");
        }
    }
    unlink(TempPath("small.png").c_str());
    // 240 twips at 15 twips per pixel leave 16 pixel rows, one too few above the bottom margin.
    for (const char* style : {"hex", "square"})
        ExpectOneErrorLine(
            RunTool({"--style", style, "--picture", "5700x240", "--twips-per-pixel", "15", "--counter", "3"}),
            "This Window is too Small!");
}

TEST(RenderMode, PicturesUpToTheGridLimitAreDrawn) {
    // 5898000 / 360 - 0.25 = 16383.08 square columns; 1000 twips wide and 2758066 high give 8191 hexagonal rows.
    const ToolRun square =
        RunTool({"--style", "square", "--picture", "5898000x17000", "--twips-per-pixel", "1000", "--counter", "5"});
    ASSERT_EQ(square.Status, 0) << square.Err;
    EXPECT_EQ(Field(square.Out, "columns"), 16383);
    const ToolRun hex =
        RunTool({"--style", "hex", "--picture", "1000x2758066", "--twips-per-pixel", "500", "--counter", "5"});
    ASSERT_EQ(hex.Status, 0) << hex.Err;
    EXPECT_EQ(Field(hex.Out, "columns"), 3);
    EXPECT_EQ(Field(hex.Out, "rows"), 8191);
}

TEST(RenderMode, BadInputGetsOneErrorLineAndStatusTwo) {
    struct BadInput {
        std::vector<std::string> Args;
        const char* Named;  // what the error line must mention
    };
    const std::vector<std::string> square = With(ExamplePicture("square"), {"--counter", "1"});
    const std::vector<std::string> noSource = ExamplePicture("square");
    auto picture = [](const std::string& size, const std::string& perPixel) {
        return std::vector<std::string>{"--style",           "square", "--picture", size,
                                        "--twips-per-pixel", perPixel, "--counter", "1"};
    };
    const BadInput cases[] = {
        {{"--style", "round", "--picture", "5700x3480", "--twips-per-pixel", "15", "--counter", "1"}, "round"},
        {{"--picture", "5700x3480", "--twips-per-pixel", "15", "--counter", "1"}, "--style"},
        {{"--style", "hex", "--picture", "5700x3480", "--counter", "1"}, "--twips-per-pixel"},
        {{"--style", "hex", "--counter", "1", "--picture"}, "--picture"},
        {picture("5700", "15"), "--picture"},
        {picture("0x3480", "15"), "--picture"},
        {picture("5700x0", "15"), "--picture"},
        {picture("5700x-3", "15"), "--picture"},
        {picture("57.5x3480", "15"), "--picture"},
        {picture("x3480", "15"), "--picture"},
        {picture("5700x", "15"), "--picture"},
        {picture("5700x3480x2", "15"), "--picture"},
        {picture("99999999999x3480", "15"), "--picture"},
        {picture("5700x3480", "0"), "--twips-per-pixel"},
        {picture("5700x3480", "-15"), "--twips-per-pixel"},
        {picture("5700x3480", "fifteen"), "--twips-per-pixel"},
        {picture("5700x3480", "nan"), "--twips-per-pixel"},
        {picture("5700x3480", "inf"), "--twips-per-pixel"},
        {picture("10x3480", "15"), "pixels"},
        {picture("200000x3480", "15"), "pixels"},
        {With(square, {"--tilt", "29"}), "--tilt"},
        {With(square, {"--tilt", "61"}), "--tilt"},
        {With(square, {"--tilt", "45.5"}), "--tilt"},
        {With(square, {"--tilt", ""}), "--tilt"},
        {With(square, {"--wall-length", "0.19"}), "--wall-length"},
        {With(square, {"--wall-length", "0.51"}), "--wall-length"},
        {With(square, {"--wall-length", "quarter"}), "--wall-length"},
        {With(square, {"--thickness", "0.19"}), "--thickness"},
        {With(square, {"--thickness", "0.51"}), "--thickness"},
        {With(square, {"--height", "0.19"}), "--height"},
        {With(square, {"--height", "4.01"}), "--height"},
        {With(square, {"--height", "tall"}), "--height"},
        {With(noSource, {"--counter", "100000000"}), "counter"},
        {With(noSource, {"--counter", "-1"}), "counter"},
        {With(noSource, {"--counter", "1", "--seed", "x"}), "--seed"},
        {noSource, "--counter"},
        {With(square, {"--budget", "1"}), "--budget"},
        {With(noSource, {"--seed", "x", "--budget", "-1"}), "budget"},
        {With(square, {"--colour", "red"}), "--colour"},
        {With(square, {"extra"}), "extra"},
        {With(square, {"--tilt", "40", "--tilt", "50"}), "--tilt"},
        {With(square, {"--png"}), "--png"},
        {picture("5898400x1000", "1000"), "too large"},
        // 49 columns * 5931008 / 17738 is 16384 exactly, but 49 * (5931008 / 17738) rounds below it.
        {picture("17738x5931023", "1000"), "too large"},
        {{"--style", "hex", "--picture", "1000x2758402", "--twips-per-pixel", "500", "--counter", "1"}, "too large"},
    };
    for (const BadInput& c : cases) {
        std::string command;
        for (const std::string& arg : c.Args) command += " [" + arg + "]";
        SCOPED_TRACE(command);
        ExpectOneErrorLine(RunTool(c.Args), c.Named);
    }
}

TEST(RenderMode, HelpShowsTheRenderUsage) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find("--picture WxH --twips-per-pixel T"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("[--solution] [--ops] [--png FILE]"), std::string::npos) << run.Out;
}

}  // namespace
