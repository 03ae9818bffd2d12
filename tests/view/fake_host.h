// A window without a window: the off-screen host on a recording canvas, which also records what the drawing and
// play code ask of the main window and what they tell it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "maze_view.h"
#include "offscreen_host.h"
#include "recording_canvas.h"

namespace vexmere::testing {

// The worked-example picture: 5700 x 3480 twips shown at 15 twips per pixel, 380 x 232 pixels.
inline constexpr TwipsSize WorkedExampleTwips{5700.0, 3480.0};
inline constexpr double WorkedExampleTwipsPerPixel = 15.0;
inline constexpr std::int32_t WorkedExampleWidthPixels = 380;
inline constexpr std::int32_t WorkedExampleHeightPixels = 232;

class FakeHost : public OffscreenHost {
public:
    // The worked-example picture, no search budget (one candidate per search keeps tests quick and deterministic).
    FakeHost();

    // Its own canvas and clock, so that a copy draws on its own picture.
    Canvas& Picture() override { return canvas; }
    void ClearPicture() override;
    void RequestRepaint() override { ++repaintRequests; }
    void SetGameTimer(bool running) override { gameTimerRunning = running; }
    void LetEventsRun() override;
    float TimeOfDay() override { return timeOfDay += clockStep; }
    double SteadySeconds() override { return steadySeconds; }
    void SolveAndClearEnabled(bool enabled) override { solveAndClearEnabled = enabled; }
    void TiltChanged(double degrees) override { tiltShown = degrees; }
    void MoveRefused() override { ++beeps; }
    void MainWindowShown() override { ++showMainWindowCalls; }
    void MazeCompleted(const MazeCode& code, double seconds) override { bestTimes.push_back({code, seconds}); }
    void PauseChanged(bool paused) override { pauseChanges.push_back(paused); }

    // Sets the picture size in pixels and twips at the given twips per pixel.
    void SetPictureSize(std::int32_t widthPixels, std::int32_t heightPixels,
                        double twipsPerPixel = WorkedExampleTwipsPerPixel);

    RecordingCanvas canvas;
    bool solveAndClearEnabled = true;
    bool gameTimerRunning = false;
    double tiltShown = 0;
    int letEventsRunCalls = 0;
    int showMainWindowCalls = 0;
    int repaintRequests = 0;
    int beeps = 0;
    int pictureClears = 0;
    float timeOfDay = 45296.52f;
    // How far the time of day moves at every reading; a search with a budget needs it to move.
    float clockStep = 0.0f;
    // The steady clock stands still unless a test moves it.
    double steadySeconds = 1000.0;
    struct RecordedTime {
        MazeCode code;
        double seconds;
    };
    std::vector<RecordedTime> bestTimes;
    // What the window was told of pauses, in order: true when one began, false when it ended.
    std::vector<bool> pauseChanges;
    // Run inside LetEventsRun, to play the events a real window would deliver there.
    std::function<void()> onLetEventsRun;
};

// A status text as the game names it.
inline GameText Text(TextId id, std::int64_t number = 0) { return {id, number}; }

}  // namespace vexmere::testing
