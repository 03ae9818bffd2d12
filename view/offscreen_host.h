// A window without controls or events, for drawing off-screen: the picture and its size in twips, the room style,
// the clocks and the search budget. It records the status line and the drawing timer; everything else does nothing.
#pragma once

#include <functional>
#include <string>

#include "window_host.h"

namespace vexmere {

class OffscreenHost : public WindowHost {
public:
    OffscreenHost(Canvas& picture, TwipsSize twips, RoomStyle style, SearchLimits limits, std::function<float()> clock);

    Canvas& Picture() override { return *picture; }
    TwipsSize PictureTwips() const override { return twips; }
    void SetStatusText(const std::string& text) override { status = text; }
    void ShowTilt(double) override {}
    void EnableSolveAndClear(bool) override {}
    void SetGameTimer(bool) override {}
    void SetDrawTimer(bool armed) override { drawTimerArmed = armed; }
    bool DrawTimerArmed() const override { return drawTimerArmed; }
    void LetEventsRun() override {}
    void ShowMainWindow() override {}
    void RequestRepaint() override {}
    void Beep() override {}
    RoomStyle ChosenStyle() const override { return style; }
    void ClearPicture() override { picture->Clear(); }
    void LayOutWindow() override {}
    float TimeOfDay() override { return clock(); }
    SearchLimits MazeSearchLimits() const override { return limits; }
    double SteadySeconds() override { return SteadyClockSeconds(); }
    void RecordBestTime(const MazeCode&, double) override {}

    Canvas* picture;
    TwipsSize twips;
    RoomStyle style;
    SearchLimits limits;
    std::function<float()> clock;
    std::string status;
    bool drawTimerArmed = false;
};

}  // namespace vexmere
