// The perspective projection and the face and line primitives.
#include "projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "recording_canvas.h"

namespace vexmere {
namespace {

using testing::CanvasOp;
using testing::RecordingCanvas;

constexpr std::int32_t PictureHeight = 232;

// Sets the projection's fields directly, with no layout step, so tests can vary the tilt while
// sizes, scales and offset stay the same. The angle is turned into radians for cos and sin.
MazeView ViewAtTilt(double degrees) {
    MazeView view;
    view.Proj.WorldWidth = 14.14434;
    view.Proj.WorldDepth = 7.17820;
    view.Proj.ViewDistance = view.Proj.WorldWidth;
    view.Proj.ViewOffsetX = 1.16469;
    view.Proj.ScaleX = 23.00635;
    view.Proj.ScaleY = 28.98700;
    view.Proj.CosTilt = std::cos(degrees * std::numbers::pi / 180);
    view.Proj.SinTilt = std::sin(degrees * std::numbers::pi / 180);
    return view;
}

// The expected numbers come from d = (WorldDepth - y) * CosTilt - z * SinTilt and e = (WorldDepth
// - y) * SinTilt + z * CosTilt. Offsets from the middle of the world shrink by ViewDistance /
// (ViewDistance + d), here 10 / 12.8.
TEST(ProjectPoint, MatchesAHandComputedPoint) {
    MazeView view;
    view.Proj.WorldWidth = 10;
    view.Proj.WorldDepth = 6;
    view.Proj.ViewDistance = 10;
    view.Proj.CosTilt = 0.8;
    view.Proj.SinTilt = 0.6;
    // Large scales, so that a small error in the perspective moves the pixel.
    view.Proj.ScaleX = 1000;
    view.Proj.ScaleY = 1010;
    view.Proj.ViewOffsetX = 1;
    // d = 5*0.8 - 2*0.6 = 2.8, e = 5*0.6 + 2*0.8 = 4.6; xp = -30/12.8 + 5 = 2.65625, yp = 16/12.8 + 3 = 4.25.
    const ScreenPoint p = ProjectPoint(view.Proj, PictureHeight, 2, 1, 2);
    EXPECT_EQ(p.x, 3656);                       // floor(1000 * 3.65625)
    // Screen rows grow downwards, so the height is subtracted. 1010 * 4.25 is 4292.5, where
    // rounding to nearest could give 4293 instead.
    EXPECT_EQ(p.y, PictureHeight - 15 - 4292);  // floor(1010 * 4.25)
}

// At y = WorldDepth and z = 0 both the depth and the height terms are zero whatever the tilt, so
// the point lands exactly on the bottom margin.
TEST(ProjectPoint, NearEdgeLiesOnTheSameRowAtEveryTilt) {
    for (const double tilt : {30.0, 45.0, 60.0}) {
        const MazeView view = ViewAtTilt(tilt);
        for (const double x : {0.0, 3.5, view.Proj.WorldWidth / 2, view.Proj.WorldWidth}) {
            const ScreenPoint p = ProjectPoint(view.Proj, PictureHeight, x, view.Proj.WorldDepth, 0);
            EXPECT_EQ(p.y, PictureHeight - BottomMarginPixels) << "tilt " << tilt << " x " << x;
            // On the near edge nothing is foreshortened: xp = x.
            EXPECT_EQ(p.x, static_cast<std::int32_t>(std::floor(view.Proj.ScaleX * (view.Proj.ViewOffsetX + x))));
        }
    }
}

TEST(ProjectPoint, CentreLineKeepsItsColumnAtEveryDepthAndHeight) {
    for (const double tilt : {30.0, 60.0}) {
        const MazeView view = ViewAtTilt(tilt);
        const double centre = view.Proj.WorldWidth / 2;
        // The centre's offset from the middle is zero, so no perspective factor can move it:
        // floor(23.00635 * (1.16469 + 7.07217)) = 189.
        const auto column = static_cast<std::int32_t>(std::floor(view.Proj.ScaleX * (view.Proj.ViewOffsetX + centre)));
        for (double y = 0; y <= view.Proj.WorldDepth; y += 0.5)
            for (const double z : {0.0, 2.0})
                EXPECT_EQ(ProjectPoint(view.Proj, PictureHeight, centre, y, z).x, column) << y << ", " << z;
    }
}

TEST(ProjectPoint, PointsMoveTowardsTheCentreLineWithDepth) {
    const MazeView view = ViewAtTilt(45);
    // Taken at the far edge, but any depth would do, since the centre line keeps its column.
    const std::int32_t centre = ProjectPoint(view.Proj, PictureHeight, view.Proj.WorldWidth / 2, 0, 0).x;
    for (const double x : {0.5, view.Proj.WorldWidth - 0.5}) {
        const std::int32_t nearX = ProjectPoint(view.Proj, PictureHeight, x, view.Proj.WorldDepth, 0).x;
        std::int32_t previous = nearX;
        // Walks from the near edge to the far one, comparing each pixel with the one before.
        for (double y = view.Proj.WorldDepth - 0.5; y >= 0; y -= 0.5) {
            const std::int32_t px = ProjectPoint(view.Proj, PictureHeight, x, y, 0).x;
            if (x < view.Proj.WorldWidth / 2) {
                // Equality is allowed because two neighbouring depths can fall in the same pixel
                // column. The centre column itself must not be reached.
                EXPECT_GE(px, previous);
                EXPECT_LT(px, centre);
            } else {
                EXPECT_LE(px, previous);
                EXPECT_GT(px, centre);
            }
            previous = px;
        }
        // The steps above would also pass if nothing ever moved; this makes sure the whole walk
        // shifted the point.
        EXPECT_NE(previous, nearX) << "the far edge is narrower than the near edge";
    }
}

TEST(ProjectPoint, RoundsTowardsMinusInfinity) {
    // Looking straight down (c = 0, s = 1) with unit scales, a point on the floor projects without perspective.
    MazeView view;
    view.Proj.WorldWidth = 10;
    view.Proj.WorldDepth = 4;
    view.Proj.ViewDistance = 4;
    // With no cosine and z = 0 the depth term vanishes, so the perspective factor is 1 and the
    // halves come through exactly.
    view.Proj.CosTilt = 0;
    view.Proj.SinTilt = 1;
    view.Proj.ScaleX = 1;
    view.Proj.ScaleY = 1;
    view.Proj.ViewOffsetX = -0.5;
    // xp = 0 gives -0.5 across; y = 4.5 gives yp = -0.5 up.
    const ScreenPoint p = ProjectPoint(view.Proj, PictureHeight, 0, 4.5, 0);
    // Cutting -0.5 towards zero would give column 0; the floor gives -1. The row below is one past
    // the margin for the same reason.
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, PictureHeight - BottomMarginPixels + 1);
}

class PrimitivesTest : public ::testing::Test {
protected:
    PrimitivesTest() : view(ViewAtTilt(40)) {
        view.Params.RelativeHeightOfWall = 2.0;
        // Every shade gets a colour of its own, so a colour identifies its shade: shade 7 is
        // 0x170707.
        for (int n = 0; n < ShadeCount; ++n)
            view.Shades.ShadeColors[static_cast<std::size_t>(n)] = 0x010101u * n + 0x100000u;
        // The canvas keeps a pointer to the table, not a copy, so the view must live as long as
        // the canvas draws.
        canvas.ReadShadesFrom(view.Shades);
    }
    // Uses the same ProjectPoint as the primitives, so these tests check point order, height and
    // colour, while the tests above check the projection itself.
    ScreenPoint Project(ModelPoint p) const { return ProjectPoint(view.Proj, canvas.PixelHeight(), p.x, p.y, p.z); }

    MazeView view;
    RecordingCanvas canvas;
};

TEST_F(PrimitivesTest, FillQuadKeepsThePointOrderAndTakesTheShadeColour) {
    // No two corners share a position, so a swapped or repeated corner shows up in the comparison.
    const ModelPoint points[4] = {{1, 1, 0}, {5, 1.5, 2}, {6, 6, 0}, {0.5, 5, 1}};
    for (const bool palette : {false, true}) {
        view.Shades.UsePalette = palette;
        // Both modes draw on one canvas; without clearing, the second pass would find two
        // operations.
        canvas.ops.clear();
        FillQuad(view, canvas, points[0], points[1], points[2], points[3], 7);
        ASSERT_EQ(canvas.ops.size(), 1u);
        const CanvasOp& op = canvas.ops[0];
        EXPECT_EQ(op.kind, CanvasOp::Polygon);
        ASSERT_EQ(op.points.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(op.points[i], Project(points[i])) << i;
        // In palette mode the colour carries the shade number, 16777216 + 7 = 16777223; otherwise
        // it is the table's own entry.
        EXPECT_EQ(op.colour, palette ? 16777216u + 7 : view.Shades.ShadeColors[7]);
    }
}

TEST_F(PrimitivesTest, FillTriangleKeepsThePointOrderAndTakesTheShadeColour) {
    const ModelPoint points[3] = {{2, 2, 2}, {9, 3, 2}, {4, 6.5, 2}};
    for (const bool palette : {false, true}) {
        view.Shades.UsePalette = palette;
        canvas.ops.clear();
        FillTriangle(view, canvas, points[0], points[1], points[2], 12);
        ASSERT_EQ(canvas.ops.size(), 1u);
        const CanvasOp& op = canvas.ops[0];
        EXPECT_EQ(op.kind, CanvasOp::Polygon);
        ASSERT_EQ(op.points.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(op.points[i], Project(points[i])) << i;
        EXPECT_EQ(op.colour, palette ? 16777216u + 12 : view.Shades.ShadeColors[12]);
    }
}

TEST_F(PrimitivesTest, TrackSegmentRunsAtWallTopHeightInThePenShade) {
    view.Shades.UsePalette = false;
    view.Pen.PenShade = ShadeBackout;
    // The segment is given as floor coordinates only; its height of 2.0 comes from
    // RelativeHeightOfWall.
    DrawTrackSegment(view, view.Pen, canvas, 1.0, 0.5, 4.0, 3.0);
    ASSERT_EQ(canvas.ops.size(), 1u);
    const CanvasOp& op = canvas.ops[0];
    EXPECT_EQ(op.kind, CanvasOp::Line);
    ASSERT_EQ(op.points.size(), 2u);
    EXPECT_EQ(op.points[0], Project({1.0, 0.5, 2.0}));
    EXPECT_EQ(op.points[1], Project({4.0, 3.0, 2.0}));
    EXPECT_NE(op.points[1], Project({4.0, 3.0, 0.0})) << "a line on the floor would hide behind the walls";
    EXPECT_EQ(op.colour, view.Shades.ShadeColors[ShadeBackout]);
}

TEST_F(PrimitivesTest, ZeroLengthSegmentIsStillDrawn) {
    view.Pen.PenShade = ShadeSolution;
    DrawTrackSegment(view, view.Pen, canvas, 3.0, 3.0, 3.0, 3.0);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].kind, CanvasOp::Line);
    // Equal ends project to the same pixel, yet the line must still reach the canvas.
    EXPECT_EQ(canvas.ops[0].points[0], canvas.ops[0].points[1]);
    EXPECT_EQ(canvas.ops[0].shade, ShadeSolution);
}

}  // namespace
}  // namespace vexmere
