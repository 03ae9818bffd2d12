// Drawing cost of the view on the QImage canvas, for both room styles, in a maximised 3840 x 2160 window at 96 dpi
// at the smallest wall length (0.20 inch): one step of the widest row of walls, which must stay far below the
// 55 ms tick, and a whole drawing cycle of a laid-out maze without the waits between its ticks.
#include <benchmark/benchmark.h>

#include <QColor>
#include <string>
#include <utility>

#include "hex_scene.h"
#include "image_canvas.h"
#include "shades.h"
#include "square_scene.h"

namespace vexmere {
namespace {

constexpr double TwipsPerPixel = 15;  // 96 dpi
constexpr double SmallestWallLength = 0.20;
// The window's inner area taken as the whole screen, less the controls around the picture (255 twips across,
// 885 down): 57345 x 31515 twips, 3823 x 2101 pixels.
constexpr int ScreenWidth = 3840, ScreenHeight = 2160;
constexpr double PictureWidthTwips = ScreenWidth * TwipsPerPixel - 255;
constexpr double PictureHeightTwips = ScreenHeight * TwipsPerPixel - 885;

// Forwards to the image and counts the faces filled, to find the widest row.
class FaceCounter : public Canvas {
public:
    explicit FaceCounter(Canvas& target) : target_(target) {}
    std::int32_t PixelWidth() const override { return target_.PixelWidth(); }
    std::int32_t PixelHeight() const override { return target_.PixelHeight(); }
    int ColourBits() const override { return target_.ColourBits(); }
    int ReservedColours() const override { return target_.ReservedColours(); }
    void Clear() override { target_.Clear(); }
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override {
        ++faces;
        target_.FillPolygon(points, count, colour);
    }
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override { target_.DrawLine(from, to, colour); }
    PaletteId CreatePalette(const PaletteRecord& palette) override { return target_.CreatePalette(palette); }
    PaletteId SelectPalette(PaletteId palette) override { return target_.SelectPalette(palette); }
    void RealizePalette() override { target_.RealizePalette(); }

    int faces = 0;

private:
    Canvas& target_;
};

// A window without controls or events; the search gets no budget, so the layout builds one candidate.
class BenchHost : public WindowHost {
public:
    explicit BenchHost(Canvas& picture) : picture(&picture) {}
    Canvas& Picture() override { return *picture; }
    TwipsSize PictureTwips() const override { return {PictureWidthTwips, PictureHeightTwips}; }
    void SetStatusText(const std::string&) override {}
    void EnableSolveAndClear(bool) override {}
    void SetGameTimer(bool) override {}
    void SetDrawTimer(bool armed) override { drawTimerArmed = armed; }
    void LetEventsRun() override {}
    void ShowMainWindow() override {}
    void RequestRepaint() override {}
    void Beep() override {}
    bool HexRoomsChecked() const override { return hexRooms; }
    void LayOutWindow() override {}
    float TimeOfDay() override { return 0; }
    double SearchBudget() const override { return 0; }

    Canvas* picture;
    bool hexRooms = true;
    bool drawTimerArmed = false;
};

// Where a drawing step starts.
struct StepStart {
    std::uint8_t DrawPhase;
    std::int32_t DrawColumn, DrawRow;
    std::uint8_t DrawRowType;
    double DrawRowY;
};

StepStart StartOf(const MazeView& view) {
    return {view.DrawPhase, view.DrawColumn, view.DrawRow, view.DrawRowType, view.DrawRowY};
}

void Restore(MazeView& view, const StepStart& start) {
    view.DrawPhase = start.DrawPhase;
    view.DrawColumn = start.DrawColumn;
    view.DrawRow = start.DrawRow;
    view.DrawRowType = start.DrawRowType;
    view.DrawRowY = start.DrawRowY;
}

// A maze laid out for the picture and drawn once; the widest row is the phase-4 step that filled the most faces
// (the nearer one of equals, nearer rows being larger on the screen).
struct DrawnMaze {
    explicit DrawnMaze(bool hexRooms) {
        image.Resize(static_cast<int>(PictureWidthTwips / TwipsPerPixel),
                     static_cast<int>(PictureHeightTwips / TwipsPerPixel));
        host.hexRooms = hexRooms;
        view.MinWallLengthInInches = SmallestWallLength;
        view.Seed = " 45296.52";
        BeginShadeTable(view, image);
        FinishShadeTable(view, image);
        view.Resize = true;
        StartCycle();
        FaceCounter counter(image);
        host.picture = &counter;
        while (host.drawTimerArmed) {
            const StepStart start = StartOf(view);
            const int before = counter.faces;
            Step();
            const int faces = counter.faces - before;
            if (start.DrawPhase == PhaseWalls && faces >= widestFaces) {
                widestRow = start;
                widestFaces = faces;
            }
        }
        host.picture = &image;
    }

    void StartCycle() {
        view.RedrawAll = true;
        view.DrawPending = true;
        view.DrawPhase = PhaseLayout;
        host.drawTimerArmed = true;
    }

    void Step() {
        host.drawTimerArmed = false;
        if (host.hexRooms)
            DrawHexScene(view, host);
        else
            DrawSquareScene(view, host);
    }

    std::string Label() const {
        return std::to_string(view.NumColumns) + "x" + std::to_string(view.NumRows) + " (" +
               std::to_string(view.NumRooms) + " rooms) on " + std::to_string(image.PixelWidth()) + "x" +
               std::to_string(image.PixelHeight()) + " px";
    }

    ImageCanvas image{Qt::white};
    BenchHost host{image};
    MazeView view;
    StepStart widestRow{};
    int widestFaces = -1;
};

void WidestWallStep(benchmark::State& state, bool hexRooms) {
    DrawnMaze maze(hexRooms);
    for (auto _ : state) {
        Restore(maze.view, maze.widestRow);
        maze.Step();
    }
    state.counters["row"] = maze.widestRow.DrawRow;
    state.counters["faces"] = maze.widestFaces;
    state.SetLabel(maze.Label());
}

// Phase 0 of a redraw (clear and projection, no search), then every step to the finished track.
void DrawingCycle(benchmark::State& state, bool hexRooms) {
    DrawnMaze maze(hexRooms);
    int steps = 0;
    for (auto _ : state) {
        maze.StartCycle();
        steps = 0;
        while (maze.host.drawTimerArmed) {
            maze.Step();
            ++steps;
        }
    }
    state.counters["steps"] = steps;
    state.SetLabel(maze.Label());
}

BENCHMARK_CAPTURE(WidestWallStep, hex, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WidestWallStep, square, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingCycle, hex, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingCycle, square, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexmere
