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

MazeView ViewAtTilt(double degrees) {
    MazeView view;
    view.WorldWidth = 14.14434;
    view.WorldDepth = 7.17820;
    view.ViewDistance = view.WorldWidth;
    view.ViewOffsetX = 1.16469;
    view.ScaleX = 23.00635;
    view.ScaleY = 28.98700;
    view.CosTilt = std::cos(degrees * std::numbers::pi / 180);
    view.SinTilt = std::sin(degrees * std::numbers::pi / 180);
    return view;
}

TEST(ProjectPoint, MatchesAHandComputedPoint) {
    MazeView view;
    view.WorldWidth = 10;
    view.WorldDepth = 6;
    view.ViewDistance = 10;
    view.CosTilt = 0.8;
    view.SinTilt = 0.6;
    // Large scales, so that a small error in the perspective moves the pixel.
    view.ScaleX = 1000;
    view.ScaleY = 1010;
    view.ViewOffsetX = 1;
    // d = 5*0.8 - 2*0.6 = 2.8, e = 5*0.6 + 2*0.8 = 4.6; xp = -30/12.8 + 5 = 2.65625, yp = 16/12.8 + 3 = 4.25.
    const ScreenPoint p = ProjectPoint(view, PictureHeight, 2, 1, 2);
    EXPECT_EQ(p.x, 3656);                       // floor(1000 * 3.65625)
    EXPECT_EQ(p.y, PictureHeight - 15 - 4292);  // floor(1010 * 4.25)
}

TEST(ProjectPoint, NearEdgeLiesOnTheSameRowAtEveryTilt) {
    for (const double tilt : {30.0, 45.0, 60.0}) {
        const MazeView view = ViewAtTilt(tilt);
        for (const double x : {0.0, 3.5, view.WorldWidth / 2, view.WorldWidth}) {
            const ScreenPoint p = ProjectPoint(view, PictureHeight, x, view.WorldDepth, 0);
            EXPECT_EQ(p.y, PictureHeight - BottomMarginPixels) << "tilt " << tilt << " x " << x;
            // On the near edge nothing is foreshortened: xp = x.
            EXPECT_EQ(p.x, static_cast<std::int32_t>(std::floor(view.ScaleX * (view.ViewOffsetX + x))));
        }
    }
}

TEST(ProjectPoint, CentreLineKeepsItsColumnAtEveryDepthAndHeight) {
    for (const double tilt : {30.0, 60.0}) {
        const MazeView view = ViewAtTilt(tilt);
        const double centre = view.WorldWidth / 2;
        const auto column = static_cast<std::int32_t>(std::floor(view.ScaleX * (view.ViewOffsetX + centre)));
        for (double y = 0; y <= view.WorldDepth; y += 0.5)
            for (const double z : {0.0, 2.0})
                EXPECT_EQ(ProjectPoint(view, PictureHeight, centre, y, z).x, column) << y << ", " << z;
    }
}

TEST(ProjectPoint, PointsMoveTowardsTheCentreLineWithDepth) {
    const MazeView view = ViewAtTilt(45);
    const std::int32_t centre = ProjectPoint(view, PictureHeight, view.WorldWidth / 2, 0, 0).x;
    for (const double x : {0.5, view.WorldWidth - 0.5}) {
        const std::int32_t nearX = ProjectPoint(view, PictureHeight, x, view.WorldDepth, 0).x;
        std::int32_t previous = nearX;
        for (double y = view.WorldDepth - 0.5; y >= 0; y -= 0.5) {
            const std::int32_t px = ProjectPoint(view, PictureHeight, x, y, 0).x;
            if (x < view.WorldWidth / 2) {
                EXPECT_GE(px, previous);
                EXPECT_LT(px, centre);
            } else {
                EXPECT_LE(px, previous);
                EXPECT_GT(px, centre);
            }
            previous = px;
        }
        EXPECT_NE(previous, nearX) << "the far edge is narrower than the near edge";
    }
}

TEST(ProjectPoint, RoundsTowardsMinusInfinity) {
    // Looking straight down (c = 0, s = 1) with unit scales, a point on the floor projects without perspective.
    MazeView view;
    view.WorldWidth = 10;
    view.WorldDepth = 4;
    view.ViewDistance = 4;
    view.CosTilt = 0;
    view.SinTilt = 1;
    view.ScaleX = 1;
    view.ScaleY = 1;
    view.ViewOffsetX = -0.5;
    // xp = 0 gives -0.5 across; y = 4.5 gives yp = -0.5 up.
    const ScreenPoint p = ProjectPoint(view, PictureHeight, 0, 4.5, 0);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, PictureHeight - BottomMarginPixels + 1);
}

class PrimitivesTest : public ::testing::Test {
protected:
    PrimitivesTest() : view(ViewAtTilt(40)) {
        view.RelativeHeightOfWall = 2.0;
        for (int n = 0; n < ShadeCount; ++n) view.ShadeColors[static_cast<std::size_t>(n)] = 0x010101u * n + 0x100000u;
    }
    ScreenPoint Project(ModelPoint p) const { return ProjectPoint(view, canvas.PixelHeight(), p.x, p.y, p.z); }

    MazeView view;
    RecordingCanvas canvas;
};

TEST_F(PrimitivesTest, FillQuadKeepsThePointOrderAndTakesTheShadeColour) {
    const ModelPoint points[4] = {{1, 1, 0}, {5, 1.5, 2}, {6, 6, 0}, {0.5, 5, 1}};
    for (const bool palette : {false, true}) {
        view.UsePalette = palette;
        canvas.ops.clear();
        FillQuad(view, canvas, points[0], points[1], points[2], points[3], 7);
        ASSERT_EQ(canvas.ops.size(), 1u);
        const CanvasOp& op = canvas.ops[0];
        EXPECT_EQ(op.kind, CanvasOp::Polygon);
        ASSERT_EQ(op.points.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(op.points[i], Project(points[i])) << i;
        EXPECT_EQ(op.colour, palette ? 16777216u + 7 : view.ShadeColors[7]);
    }
}

TEST_F(PrimitivesTest, FillTriangleKeepsThePointOrderAndTakesTheShadeColour) {
    const ModelPoint points[3] = {{2, 2, 2}, {9, 3, 2}, {4, 6.5, 2}};
    for (const bool palette : {false, true}) {
        view.UsePalette = palette;
        canvas.ops.clear();
        FillTriangle(view, canvas, points[0], points[1], points[2], 12);
        ASSERT_EQ(canvas.ops.size(), 1u);
        const CanvasOp& op = canvas.ops[0];
        EXPECT_EQ(op.kind, CanvasOp::Polygon);
        ASSERT_EQ(op.points.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(op.points[i], Project(points[i])) << i;
        EXPECT_EQ(op.colour, palette ? 16777216u + 12 : view.ShadeColors[12]);
    }
}

TEST_F(PrimitivesTest, TrackSegmentRunsAtWallTopHeightInThePenShade) {
    view.UsePalette = false;
    view.PenShade = ShadeBackout;
    DrawTrackSegment(view, canvas, 1.0, 0.5, 4.0, 3.0);
    ASSERT_EQ(canvas.ops.size(), 1u);
    const CanvasOp& op = canvas.ops[0];
    EXPECT_EQ(op.kind, CanvasOp::Line);
    ASSERT_EQ(op.points.size(), 2u);
    EXPECT_EQ(op.points[0], Project({1.0, 0.5, 2.0}));
    EXPECT_EQ(op.points[1], Project({4.0, 3.0, 2.0}));
    EXPECT_NE(op.points[1], Project({4.0, 3.0, 0.0})) << "a line on the floor would hide behind the walls";
    EXPECT_EQ(op.colour, view.ShadeColors[ShadeBackout]);
}

TEST_F(PrimitivesTest, ZeroLengthSegmentIsStillDrawn) {
    view.UsePalette = true;
    view.PenShade = ShadeSolution;
    DrawTrackSegment(view, canvas, 3.0, 3.0, 3.0, 3.0);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].kind, CanvasOp::Line);
    EXPECT_EQ(canvas.ops[0].points[0], canvas.ops[0].points[1]);
    EXPECT_EQ(canvas.ops[0].Shade(), ShadeSolution);
}

}  // namespace
}  // namespace vexmere
