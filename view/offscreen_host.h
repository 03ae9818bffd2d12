// A window without controls or events, for drawing off-screen: the picture and its size in twips, the clocks and
// the search budget. It records the status line and the drawing timer; everything else does nothing.
#pragma once

#include <functional>

#include "window_host.h"

namespace vexmere {

class OffscreenHost : public PictureHost, public TimerHost, public ClockHost, public GameListener {
public:
    OffscreenHost(Canvas& picture, TwipsSize twips, SearchLimits limits, std::function<float()> clock);

    // The four parts at once, as the game's entry points take them.
    GameHost Host() { return {*this, *this, *this, *this}; }

    Canvas& Picture() override { return *picture; }
    TwipsSize PictureTwips() const override { return twips; }
    void ClearPicture() override;
    void RequestRepaint() override {}

    void SetDrawTimer(bool armed) override { drawTimerArmed = armed; }
    bool DrawTimerArmed() const override { return drawTimerArmed; }
    void SetGameTimer(bool) override {}
    void LetEventsRun() override {}

    float TimeOfDay() override { return clock(); }
    double SteadySeconds() override;
    SearchLimits MazeSearchLimits() const override { return limits; }

    void StatusChanged(const GameText& text) override { status = text; }

    Canvas* picture;
    TwipsSize twips;
    SearchLimits limits;
    std::function<float()> clock;
    GameText status;
    bool drawTimerArmed = false;
};

}  // namespace vexmere
