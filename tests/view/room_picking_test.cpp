// The room under the pointer: the projection taken back to the plan at the wall tops, at every tilt, for every room
// of both styles and the rooms just beyond the maze's edges.
#include "room_picking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawing_cycle.h"
#include "fake_host.h"
#include "maze_check.h"
#include "projection.h"
#include "shades.h"

namespace vexmere {
namespace {

using testing::FakeHost;

struct PictureSize {
    std::int32_t width, height;
};

class RoomPickingTest : public ::testing::TestWithParam<RoomStyle> {
protected:
    bool Hex() const { return GetParam() == RoomStyle::Hex; }

    void LayOut(PictureSize size, double wallWidth = 0.25) {
        host.SetPictureSize(size.width, size.height);
        view.Params.RelativeWidthOfWall = wallWidth;
        view.Params.Style = GetParam();
        BeginShadeTable(view.Shades, host.canvas);
        FinishShadeTable(view.Shades, view.Params, host.canvas);
        view.Next.Seed = " 45296.52";
        view.Next.Resize = true;
        Redraw();
    }

    void SetTilt(int value) {
        view.Params.TiltValue = static_cast<std::int16_t>(value);
        view.Cursor.StartOver();
        Redraw();
    }

    void Redraw() {
        BeginDrawingCycle(view.Cursor, host);
        RunDrawingToEnd(view, host.Host());
        ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
    }

    // Every room of the lattice from one room beyond each edge of the maze to one beyond the other, as grid cells.
    std::vector<GridCell> LatticeRooms() const {
        std::vector<GridCell> rooms;
        for (std::int32_t c = -1; c <= view.Built.NumColumns; ++c)
            for (std::int32_t r = -1; r <= view.Built.NumRows; ++r) {
                if (Hex())
                    rooms.push_back({4 * c + 3, ((c % 2 + 2) % 2 == 0) ? 4 * r + 2 : 4 * r});
                else
                    rooms.push_back({2 * c + 1, 2 * r + 1});
            }
        return rooms;
    }

    // Worked out here from the rooms' sizes: hexagons of side 1, or unit cells with walls w thick.
    WorldPoint Centre(GridCell room) const {
        if (Hex()) return {1.0 + 3.0 * (room.x - 3) / 8.0, std::numbers::sqrt3 * room.y / 4.0};
        const double w = view.Params.RelativeWidthOfWall;
        return {(room.x - 1) / 2.0 + (1 + w) / 2, (room.y - 1) / 2.0 + (1 + w) / 2};
    }

    // The room found at the pixel where a point of the wall tops' plan shows.
    std::optional<GridCell> RoomShowing(WorldPoint point) const {
        const std::int32_t h = host.canvas.PixelHeight();
        const ScreenPoint pixel = ProjectPoint(view.Proj, h, point.x, point.y, view.Params.RelativeHeightOfWall);
        return RoomAtPixel(view, h, pixel.x + 0.5, pixel.y + 0.5);
    }

    MazeView view;
    FakeHost host;
};

constexpr PictureSize Pictures[] = {{380, 232}, {1000, 640}};

TEST_P(RoomPickingTest, EveryRoomIsFoundWhereItsCentreShowsAtEveryTilt) {
    for (const PictureSize size : Pictures) {
        LayOut(size);
        for (int tilt = 30; tilt <= 60; ++tilt) {
            SetTilt(tilt);
            for (const GridCell room : LatticeRooms()) {
                const std::optional<GridCell> found = RoomShowing(Centre(room));
                ASSERT_TRUE(found) << "tilt " << tilt << " room " << room.x << "," << room.y;
                ASSERT_EQ(*found, room) << "tilt " << tilt << " picture " << size.width << " room " << room.x << ","
                                        << room.y << " found " << found->x << "," << found->y;
            }
        }
    }
}

// Towards each neighbour the room ends halfway, in the middle of the wall between them, whatever the walls' width.
TEST_P(RoomPickingTest, ARoomReachesHalfwayToEachNeighbour) {
    for (const double wallWidth : {0.20, 0.50}) {
        LayOut(Pictures[1], wallWidth);
        for (const int tilt : {30, 45, 60}) {
            SetTilt(tilt);
            for (const GridCell room : LatticeRooms()) {
                const WorldPoint from = Centre(room);
                for (const testing::Step step : testing::StepsOf(GetParam())) {
                    const GridCell neighbour{room.x + 2 * step.dx, room.y + 2 * step.dy};
                    const WorldPoint to = Centre(neighbour);
                    const auto along = [&](double part) {
                        return WorldPoint{from.x + part * (to.x - from.x), from.y + part * (to.y - from.y)};
                    };
                    const std::string where = "walls " + std::to_string(wallWidth) + " tilt " + std::to_string(tilt) +
                                              " room " + std::to_string(room.x) + "," + std::to_string(room.y) +
                                              " to " + std::to_string(neighbour.x) + "," + std::to_string(neighbour.y);
                    EXPECT_EQ(RoomShowing(along(0.3)), room) << where;
                    EXPECT_EQ(RoomShowing(along(0.7)), neighbour) << where;
                }
            }
        }
    }
}

// Towards its corners, where three rooms meet (four for square ones), the room still holds most of the way.
TEST_P(RoomPickingTest, ARoomReachesMostOfTheWayToEachCorner) {
    const double s = std::numbers::sqrt3;
    const std::vector<WorldPoint> corners =
        Hex() ? std::vector<WorldPoint>{{1, 0}, {0.5, s / 2}, {-0.5, s / 2}, {-1, 0}, {-0.5, -s / 2}, {0.5, -s / 2}}
              : std::vector<WorldPoint>{{0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
    LayOut(Pictures[1]);
    for (const int tilt : {30, 45, 60}) {
        SetTilt(tilt);
        for (const GridCell room : LatticeRooms())
            for (const WorldPoint corner : corners) {
                const WorldPoint centre = Centre(room);
                EXPECT_EQ(RoomShowing({centre.x + 0.75 * corner.x, centre.y + 0.75 * corner.y}), room)
                    << "tilt " << tilt << " room " << room.x << "," << room.y << " corner " << corner.x << ","
                    << corner.y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, RoomPickingTest, ::testing::ValuesIn(testing::BothStyles), testing::StyleName);

// The inverse of a pixel's middle shows in that pixel again, on the floor and at the wall tops, at every tilt.
TEST(UnprojectPoint, TakesEachPixelBackToAPointThatShowsInIt) {
    Projection projection;
    projection.WorldWidth = 14.14434;
    projection.WorldDepth = 7.17820;
    projection.ViewDistance = projection.WorldWidth;
    projection.ViewOffsetX = 1.16469;
    projection.ScaleX = 23.00635;
    projection.ScaleY = 28.98700;
    constexpr std::int32_t Height = 232;
    for (int degrees = 30; degrees <= 60; ++degrees) {
        projection.CosTilt = std::cos(degrees * std::numbers::pi / 180);
        projection.SinTilt = std::sin(degrees * std::numbers::pi / 180);
        for (const double z : {0.0, 2.0})
            for (double x = -1; x <= 15; x += 0.37)
                for (double y = -1; y <= 8; y += 0.29) {
                    const ScreenPoint pixel = ProjectPoint(projection, Height, x, y, z);
                    const std::optional<WorldPoint> back =
                        UnprojectPoint(projection, Height, pixel.x + 0.5, pixel.y + 0.5, z);
                    ASSERT_TRUE(back) << degrees << "° " << x << "," << y << "," << z;
                    EXPECT_EQ(ProjectPoint(projection, Height, back->x, back->y, z), pixel)
                        << degrees << "° " << x << "," << y << "," << z;
                }
        // Far above the picture the plane is beyond its horizon.
        EXPECT_FALSE(UnprojectPoint(projection, Height, 100, -1e6, 0)) << degrees << "°";
    }
}

TEST(RoomAtPixel, WithoutAMazeThereIsNoRoom) {
    const MazeView view;
    EXPECT_FALSE(RoomAtPixel(view, 232, 100, 100));
}

}  // namespace
}  // namespace vexmere
