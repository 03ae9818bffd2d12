#include "maze_layout.h"

#include <algorithm>
#include <cmath>

#include "maze_view.h"
#include "room_style.h"

namespace vexmere {

namespace {

constexpr double TwipsPerInch = 1440;
// Twips of the picture's bottom edge kept free of the model when the rows are chosen.
constexpr double BottomMarginTwips = 15;

// Int() of a count. A picture without width gives NaN or infinity: that, and anything negative,
// counts as none, so the minimums apply.
std::int64_t WholeRooms(double value) {
    if (!std::isfinite(value) || value < 0) return 0;
    return static_cast<std::int64_t>(std::floor(std::min(value, 1e15)));
}

}  // namespace

RoomCounts HexRoomCountsFor(TwipsSize picture, double minWallLengthInInches, double relativeWidthOfWall) {
    const double w = relativeWidthOfWall;
    const double s = Sqrt3;
    std::int64_t columns =
        WholeRooms(((picture.Width / (minWallLengthInInches * TwipsPerInch) - 2) - w / s) * 2 / 3 + 1);
    if (columns % 2 == 0) --columns;
    columns = std::max<std::int64_t>(columns, 3);
    // The rows follow the columns the grid can hold.
    const auto heldColumns =
        static_cast<double>(std::min<std::int64_t>(columns, MazeRulesOf(RoomStyle::Hex).MostColumns));
    const double worldWidth = w / s + (heldColumns - 1) * 3 / 2 + 2;
    const double rows = ((picture.Height - BottomMarginTwips) / picture.Width * worldWidth - w) / s;
    return {columns, std::max<std::int64_t>(WholeRooms(rows), 2)};
}

RoomCounts SquareRoomCountsFor(TwipsSize picture, double minWallLengthInInches, double relativeWidthOfWall) {
    const std::int64_t columns = std::max<std::int64_t>(
        WholeRooms(picture.Width / (minWallLengthInInches * TwipsPerInch) - relativeWidthOfWall), 2);
    const auto heldColumns =
        static_cast<double>(std::min<std::int64_t>(columns, MazeRulesOf(RoomStyle::Square).MostColumns));
    const double rows = heldColumns * (picture.Height - BottomMarginTwips) / picture.Width;
    return {columns, std::max<std::int64_t>(WholeRooms(rows), 2)};
}

}  // namespace vexmere
