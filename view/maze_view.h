// The main window's one state record: parameters, flags, grids, user position, view and drawing progress.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maze_code.h"
#include "maze_grid.h"
#include "maze_search.h"
#include "play_clock.h"
#include "room_style.h"

namespace vexmere {

struct WorldPoint {
    double x;
    double y;
};

struct ScreenPoint {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Track codes; same shape as the maze grid.
enum TrackCode : std::uint8_t { TrackClosed = 0, TrackOnPath = 1, TrackOpen = 2, TrackBackedOut = 3 };
using TrackGrid = ByteGrid;

// Drawing phases of the incremental scene drawing.
enum DrawPhaseValue : std::uint8_t {
    PhaseLayout = 0,
    PhaseShapes = 1,
    PhaseFloorBands = 2,
    PhaseBoundaryFloor = 3,
    PhaseWalls = 4,
    PhaseDone = 5,
    PhaseClosing = 6,
};

// Shade numbers of the track lines.
inline constexpr int ShadeBackout = 13;
inline constexpr int ShadeAdvance = 14;
inline constexpr int ShadeSolution = 15;
inline constexpr int ShadeCount = 17;

struct PaletteEntry {
    std::uint8_t Red, Green, Blue, Flags;
};

// Laid out as the platform's logical palette: version 768, 16 entries counted, room for 17.
struct PaletteRecord {
    std::int16_t Version = 768;
    std::int16_t EntryCount = 16;
    std::array<PaletteEntry, ShadeCount> Entries{};
};

using PaletteId = std::uint32_t;  // 0: none

struct MazeView {
    // Maze parameters.
    double MinWallLengthInInches = 0.25;
    double RelativeWidthOfWall = 0.25;
    double RelativeHeightOfWall = 2.0;
    std::int16_t AdvanceRed = 0, AdvanceGreen = 255, AdvanceBlue = 0;
    std::int16_t BackoutRed = 255, BackoutGreen = 255, BackoutBlue = 0;
    std::int16_t SolutionRed = 255, SolutionGreen = 0, SolutionBlue = 0;
    std::string Seed;
    bool Resize = false;
    bool SolutionDisplayed = false;
    bool UserHasSolved = false;

    // Maze layout and data.
    std::int32_t NumColumns = 0, NumRows = 0, NumRooms = 0, MaxX = -1, MaxY = -1;
    MazeGrid Maze;
    TrackGrid Track;
    std::vector<RoomRecord> RoomStack;
    RoomStyle Style = RoomStyle::Square;  // the style of the maze held, which the user may since have changed
    SearchResult LastSearch{};            // what the search of the current maze chose
    // A code whose maze the next layout builds, at its own counts and without a search, instead of one sized to
    // the picture.
    std::optional<MazeCode> CodeToBuild;

    // User position.
    std::int32_t UserX = 0, UserY = 0;
    double UserWorldX = 0.0, UserWorldY = 0.0;

    // Tilt and projection.
    std::int16_t TiltValue = 45;
    double TiltDegrees = 45.0;
    double CosTilt = 0.0, SinTilt = 0.0;
    double Sqrt3 = std::sqrt(3.0);
    double WorldWidth = 0.0, WorldDepth = 0.0, ViewOffsetX = 0.0;
    double ScaleX = 0.0, ScaleY = 0.0, ViewDistance = 0.0;

    // Drawing control.
    bool DrawPending = false;
    bool RedrawAll = false;
    std::uint8_t DrawPhase = PhaseLayout;
    std::int32_t DrawColumn = 0;
    std::int32_t DrawRow = 0;
    std::uint8_t DrawRowType = 0;
    double DrawRowY = 0.0;
    WorldPoint HexCellPoints[4][3]{};
    WorldPoint Footprints[6][4]{};
    WorldPoint PlacedFootprints[6][4]{};

    // Colours and palette.
    bool UsePalette = false;
    PaletteRecord LogicalPalette;
    PaletteId PaletteHandle = 0;
    std::array<std::uint32_t, ShadeCount> ShadeColors{};
    std::int32_t PenShade = ShadeAdvance;

    // Application shell.
    std::int16_t SoundAvailable = 0;
    std::int16_t SavedWindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    bool WasMinimized = false;

    // Seconds of play counted by the game timer; stops at 32767 rather than wrapping.
    std::int16_t ElapsedSeconds = 0;
    // The time stated by the last completion, shown again when a solved maze is redrawn.
    std::int16_t CompletionSeconds = 0;

    // The play of the maze held, for its best time. The honest clock runs from the end of the maze's first drawing
    // (or of the drawing after the last Clear) and stops for pauses; a paused maze is hidden; a maze whose solution
    // was seen since it was built has no best time.
    PlayClock HonestClock;
    bool Paused = false;
    bool SolutionSeen = false;
};

// Track(x, y) <- open where the maze is open, closed elsewhere; then the start room is on the track.
void ResetTrackGrid(MazeView& view);
// The user in the start room of the maze's style, at its centre.
void PlaceUserAtStart(MazeView& view);
// The code that builds the maze held again: its style, its counts and the counter its search chose.
MazeCode CodeOf(const MazeView& view);

}  // namespace vexmere
