// What the game needs of the window, by concern: the picture, the timers and the event loop, the clocks, and a
// listener for what the game tells. Each is abstract so that a test or a tool can stand in for the window, and a
// caller takes only the ones it uses.
#pragma once

#include "game_text.h"
#include "maze_code.h"
#include "maze_search.h"

namespace vexmere {

class Canvas;

struct TwipsSize {
    double Width;
    double Height;
};

// The picture area Picture1.
class PictureHost {
public:
    virtual ~PictureHost() = default;
    virtual Canvas& Picture() = 0;
    virtual TwipsSize PictureTwips() const = 0;
    // Blanks the picture (the clear method of the picture area).
    virtual void ClearPicture() = 0;
    // Repaint of the main window; its handling runs ScheduleDrawing later, never inside this call.
    virtual void RequestRepaint() = 0;
};

// The one-shot drawing timer Timer1 (55 ms, or no wait at all when the user draws at once), the game timer, and
// the call that lets pending window events run.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    virtual void SetDrawTimer(bool armed) = 0;
    virtual bool DrawTimerArmed() const = 0;
    virtual void SetGameTimer(bool running) = 0;
    virtual void LetEventsRun() = 0;
};

class ClockHost {
public:
    virtual ~ClockHost() = default;
    // Seconds since local midnight, single precision (the search budget and new seeds read it).
    virtual float TimeOfDay() = 0;
    // Seconds on a clock that never runs back, for the honest time of play.
    virtual double SteadySeconds() = 0;
    // How far the difficulty search of a new maze goes.
    virtual SearchLimits MazeSearchLimits() const = 0;
};

// What the game tells the window, which decides what to show. A listener overrides what it listens to.
class GameListener {
public:
    virtual ~GameListener() = default;
    // The status line Label1.
    virtual void StatusChanged(const GameText&) {}
    // btnSolve, btnClear, File > Solve and File > Clear together.
    virtual void SolveAndClearEnabled(bool) {}
    // The tilt readout Label2 shows the angle.
    virtual void TiltChanged(double) {}
    // A refused move: the platform beep.
    virtual void MoveRefused() {}
    // The main window is shown again, as at a completion.
    virtual void MainWindowShown() {}
    // A maze walked to the exit in honest play: its code and its time in seconds, for the best times.
    virtual void MazeCompleted(const MazeCode&, double) {}
    // Play paused, with the maze hidden (true), or going on again (false), however the pause ended.
    virtual void PauseChanged(bool) {}
};

// The window as the game's entry points reach it; the functions behind them take only the parts they use.
struct GameHost {
    PictureHost& picture;
    TimerHost& timers;
    ClockHost& clocks;
    GameListener& listener;
};

}  // namespace vexmere
