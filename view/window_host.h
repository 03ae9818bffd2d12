// What the drawing steps and the play handlers need of the main window, and nothing more.
#pragma once

#include <string>

#include "maze_code.h"
#include "maze_search.h"
#include "projection.h"
#include "room_style.h"

namespace vexmere {

struct TwipsSize {
    double Width;
    double Height;
};

class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual Canvas& Picture() = 0;
    virtual TwipsSize PictureTwips() const = 0;
    // Status line Label1.
    virtual void SetStatusText(const std::string& text) = 0;
    // The tilt readout Label2 shows the angle; the picture takes the input focus if it is visible.
    virtual void ShowTilt(double degrees) = 0;
    // btnSolve, btnClear, File > Solve and File > Clear together.
    virtual void EnableSolveAndClear(bool enabled) = 0;
    virtual void SetGameTimer(bool running) = 0;
    // The one-shot drawing timer Timer1: 55 ms, or no wait at all when the user draws at once.
    virtual void SetDrawTimer(bool armed) = 0;
    virtual bool DrawTimerArmed() const = 0;
    virtual void LetEventsRun() = 0;
    virtual void ShowMainWindow() = 0;
    // Repaint of the main window; its handling runs ScheduleDrawing later, never inside this call.
    virtual void RequestRepaint() = 0;
    virtual void Beep() = 0;
    // The room style the user has chosen (the check mark of Options > Style); the next new maze has it.
    virtual RoomStyle ChosenStyle() const = 0;
    // Blanks the picture (the clear method of the picture area).
    virtual void ClearPicture() = 0;
    // The window's layout step (Form_Resize).
    virtual void LayOutWindow() = 0;
    // Seconds since local midnight, single precision (the search budget and new seeds read it).
    virtual float TimeOfDay() = 0;
    // How far the difficulty search of a new maze goes: by default its budget, on every hardware thread.
    virtual SearchLimits MazeSearchLimits() const { return {}; }
    // Seconds on a clock that never runs back, for the honest time of play.
    virtual double SteadySeconds() = 0;
    // A maze walked to the exit in honest play: its code and its time in seconds, for the best times.
    virtual void RecordBestTime(const MazeCode& code, double seconds) = 0;
};

}  // namespace vexmere
