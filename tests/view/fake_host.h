// A window host without a window: records what the drawing and play code ask of the main window.
#pragma once

#include <functional>
#include <string>

#include "maze_view.h"
#include "recording_canvas.h"
#include "window_host.h"

namespace vexmere::testing {

class FakeHost : public WindowHost {
public:
    // The worked-example picture: 5700 x 3480 twips at 15 twips per pixel.
    FakeHost();

    Canvas& Picture() override { return canvas; }
    TwipsSize PictureTwips() const override { return twips; }
    void SetStatusText(const std::string& text) override { status = text; }
    void EnableSolveAndClear(bool enabled) override { solveAndClearEnabled = enabled; }
    void SetGameTimer(bool running) override { gameTimerRunning = running; }
    void SetDrawTimer(bool armed) override { drawTimerArmed = armed; }
    void LetEventsRun() override;
    void ShowMainWindow() override { ++showMainWindowCalls; }
    void RequestRepaint() override { ++repaintRequests; }
    void Beep() override { ++beeps; }
    bool HexRoomsChecked() const override { return hexChecked; }
    void LayOutWindow() override;
    float TimeOfDay() override { return timeOfDay; }
    double SearchBudget() const override { return searchBudget; }

    // Sets the picture size in pixels and twips at the given twips per pixel.
    void SetPictureSize(std::int32_t widthPixels, std::int32_t heightPixels, double twipsPerPixel = 15.0);

    RecordingCanvas canvas;
    TwipsSize twips{5700.0, 3480.0};
    std::string status;
    bool solveAndClearEnabled = true;
    bool gameTimerRunning = false;
    bool drawTimerArmed = false;
    bool hexChecked = true;
    int letEventsRunCalls = 0;
    int showMainWindowCalls = 0;
    int repaintRequests = 0;
    int beeps = 0;
    int layOutCalls = 0;
    float timeOfDay = 45296.52f;
    double searchBudget = 0.0;  // one candidate per search keeps tests quick and deterministic
    // Run inside LetEventsRun and LayOutWindow, to play the events a real window would deliver there.
    std::function<void()> onLetEventsRun;
    std::function<void()> onLayOut;
};

// Runs drawing steps of the style while the drawing timer is armed; returns the number of steps.
int RunDrawingCycle(MazeView& view, FakeHost& host);

}  // namespace vexmere::testing
