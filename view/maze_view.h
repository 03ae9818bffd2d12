// The main window's state, in parts that each have one owner: the parameters, the maze asked for next, the maze
// built, the play of it, the game timer's count, the shades, the projection, the drawing cursor and the scene's
// shapes, the track pen and the window's own flags. A function that only reads a part takes it, or the view, const.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "drawing_cursor.h"
#include "game_text.h"
#include "maze_code.h"
#include "maze_grid.h"
#include "maze_search.h"
#include "play_clock.h"
#include "room_style.h"

namespace vexmere {

inline constexpr double Sqrt3 = std::numbers::sqrt3;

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

// Shade numbers of the track lines.
inline constexpr int ShadeBackout = 13;
inline constexpr int ShadeAdvance = 14;
inline constexpr int ShadeSolution = 15;
inline constexpr int ShadeCount = 17;
// The shades a palette holds: the greys and the three track colours (the spare last slot is never drawn).
inline constexpr int PaletteShades = 16;

using PaletteId = std::uint32_t;  // 0: none

// ---- The parameters: what the user chose, kept by the settings. Written by the settings at start-up and by the
// rules of the parameters dialog, the tilt bar, the style controls and the track colours; read by everything.
struct MazeParameters {
    double MinWallLengthInInches = 0.25;
    double RelativeWidthOfWall = 0.25;
    double RelativeHeightOfWall = 2.0;
    // The room style chosen (the check mark of Options > Style): the next new maze has it.
    RoomStyle Style = RoomStyle::Square;
    // The tilt bar's value, 30..60.
    std::int16_t TiltValue = 45;
    std::int16_t AdvanceRed = 0, AdvanceGreen = 255, AdvanceBlue = 0;
    std::int16_t BackoutRed = 255, BackoutGreen = 255, BackoutBlue = 0;
    std::int16_t SolutionRed = 255, SolutionGreen = 0, SolutionBlue = 0;

    double TiltDegrees() const { return 90.0 - TiltValue; }
};

// ---- A play kept apart from the maze's grids, to go on with on the same maze built again from its code.
struct PlayProgress {
    // The rooms on the track, from the start room to the user's, and the rooms walked and backed out of.
    std::vector<GridCell> OnTrack;
    std::vector<GridCell> BackedOut;
    // The honest time of play so far.
    double Seconds = 0;
    bool SolutionSeen = false;
    bool HintTaken = false;
    friend bool operator==(const PlayProgress&, const PlayProgress&) = default;
};

// ---- The maze asked for: whether the next layout step builds a new maze, and from what. Written by the commands
// that ask for one; taken, and cleared, by the build.
struct NextMaze {
    bool Resize = false;
    std::string Seed;
    // A code whose maze the build makes, at its own counts and without a search, instead of one sized to the
    // picture.
    std::optional<MazeCode> CodeToBuild;
    // The play to go on with on the maze of the code, in place of a new one.
    std::optional<PlayProgress> PlayToResume;
};

// ---- The maze built: made whole by BuildNewMaze (and emptied at shutdown), read-only to everything else.
struct BuiltMaze {
    RoomStyle Style = RoomStyle::Square;
    std::int32_t NumColumns = 0, NumRows = 0, NumRooms = 0;
    MazeGrid Maze;
    std::vector<RoomRecord> RoomStack;
    // What the search chose.
    SearchResult LastSearch{};

    std::int32_t MaxX() const { return Maze.MaxX; }
    std::int32_t MaxY() const { return Maze.MaxY; }
    bool Empty() const { return Maze.Cells.empty(); }
    // The code that builds this maze again: its style, its counts and the counter its search chose.
    MazeCode Code() const;
};

// ---- The play of the maze built: the track, where the user stands, the honest clock and the state of play.
// Written by the play rules (the keys, Solve, Clear, the pause) and started afresh with every new maze.

// What the user may do with the maze; the drawing cursor says whether it is drawn.
enum class PlayState : std::uint8_t {
    Walking,         // keys walk, once the drawing has finished
    Paused,          // walking, with the maze hidden and the clocks stopped
    Solved,          // the user has walked out through the exit
    SolutionShown,   // the solution is drawn; keys are refused
    SolvedAndShown,  // the solution drawn over a maze walked out
};

class MazePlay {
public:
    TrackGrid Track;
    std::int32_t UserX = 0, UserY = 0;
    double UserWorldX = 0.0, UserWorldY = 0.0;
    // The honest time of play: from the end of the maze's first drawing (or of the drawing after the last Clear),
    // without pauses.
    PlayClock HonestClock;
    // Seen once since the maze was built, the solution keeps it out of the best times, Clear or not.
    bool SolutionSeen = false;
    // Taken once since the maze was built, a hint keeps it out of the best times as a seen solution does.
    bool HintTaken = false;

    PlayState State() const { return state_; }
    bool UserHasSolved() const { return state_ == PlayState::Solved || state_ == PlayState::SolvedAndShown; }
    bool SolutionDisplayed() const { return state_ == PlayState::SolutionShown || state_ == PlayState::SolvedAndShown; }
    bool Paused() const { return state_ == PlayState::Paused; }

    // The only changes of the state.
    void ShowSolution();
    void HideSolution();
    void Complete() { state_ = SolutionDisplayed() ? PlayState::SolvedAndShown : PlayState::Solved; }
    void Pause();
    void Resume();
    // Walking again, the solved and solution flags and a pause gone: after Clear, or for a new maze.
    void ResetState() { state_ = PlayState::Walking; }

private:
    PlayState state_ = PlayState::Walking;
};

// ---- The game timer's count of seconds, one for the program: written by its tick, Solve, Clear and completion.
struct GameTimerCount {
    // Stops at 32767 rather than wrapping.
    std::int16_t ElapsedSeconds = 0;
};

// ---- The shade table: the colour of each shade number, built at start-up and when the track colours change.
struct ShadeTable {
    bool UsePalette = false;
    std::array<std::uint32_t, ShadeCount> ShadeColors{};
    // The palette made from the shades, in palette mode.
    PaletteId PaletteHandle = 0;
};

// ---- The projection: computed from the parameters, the maze's counts and the picture at the start of every
// redraw.
struct Projection {
    double CosTilt = 0.0, SinTilt = 0.0;
    double WorldWidth = 0.0, WorldDepth = 0.0, ViewOffsetX = 0.0;
    double ScaleX = 0.0, ScaleY = 0.0, ViewDistance = 0.0;
};

// ---- The scene's shapes: prototype and placed outlines of the unit cell, written by the scene steps.
struct SceneShapes {
    WorldPoint HexCellPoints[4][3]{};
    WorldPoint Footprints[6][4]{};
    WorldPoint PlacedFootprints[6][4]{};
};

// ---- The track pen: the shade of the next track line, set by the track drawing.
struct TrackPen {
    std::int32_t PenShade = ShadeAdvance;
};

// ---- The window's own: set by start-up and the window's layout step.
struct ShellState {
    std::int16_t SoundAvailable = 0;
    std::int16_t SavedWindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    bool WasMinimized = false;
};

struct MazeView {
    MazeParameters Params;
    NextMaze Next;
    BuiltMaze Built;
    MazePlay Play;
    GameTimerCount Timer;
    ShadeTable Shades;
    Projection Proj;
    DrawingCursor Cursor;
    SceneShapes Shapes;
    TrackPen Pen;
    ShellState Shell;
};

// A new play of the maze: the track reset from the maze grid (open where the maze is open, closed elsewhere, the
// start room on the track), the user in the start room, walking, no time and no solution seen.
MazePlay NewPlayOf(const BuiltMaze& maze, const MazeParameters& params);
// The same maze played again from the start (Clear): as a new play, but a solution once seen, or a hint once
// taken, stays so.
void RestartPlay(MazePlay& play, const BuiltMaze& maze, const MazeParameters& params);

// What the status line says of a maze walked out: its honest time in whole seconds, and why it was not recorded
// if it was not. The clock has stopped at the exit.
GameText CompletionText(const MazePlay& play, double now);

}  // namespace vexmere
