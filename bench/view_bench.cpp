// Drawing cost of the view on the QImage canvas, for both room styles, in a maximised 3840 x 2160 window at 96 dpi
// at the smallest wall length (0.20 inch): one step of the widest row of walls, which must stay far below the
// 55 ms tick, and a whole drawing cycle of a laid-out maze without the waits between its ticks.
#include <benchmark/benchmark.h>

#include <QColor>
#include <string>
#include <utility>

#include "drawing_cycle.h"
#include "forwarding_canvas.h"
#include "image_canvas.h"
#include "offscreen_host.h"
#include "shades.h"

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
class FaceCounter : public ForwardingCanvas {
public:
    using ForwardingCanvas::ForwardingCanvas;
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override {
        ++faces;
        ForwardingCanvas::FillPolygon(points, count, colour);
    }

    int faces = 0;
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
    explicit DrawnMaze(RoomStyle style) {
        image.Resize(static_cast<int>(PictureWidthTwips / TwipsPerPixel),
                     static_cast<int>(PictureHeightTwips / TwipsPerPixel));
        host.style = style;
        view.MinWallLengthInInches = SmallestWallLength;
        view.Seed = " 45296.52";
        BeginShadeTable(view, image);
        FinishShadeTable(view, image);
        view.Resize = true;
        BeginDrawingCycle(view, host);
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

    void Step() { RunDrawingStep(view, host); }

    std::string Label() const {
        return std::to_string(view.NumColumns) + "x" + std::to_string(view.NumRows) + " (" +
               std::to_string(view.NumRooms) + " rooms) on " + std::to_string(image.PixelWidth()) + "x" +
               std::to_string(image.PixelHeight()) + " px";
    }

    ImageCanvas image{Qt::white};
    // No events, and no budget for the search: the layout builds one candidate.
    OffscreenHost host{image, {PictureWidthTwips, PictureHeightTwips}, RoomStyle::Hex, 0, [] { return 0.0f; }};
    MazeView view;
    StepStart widestRow{};
    int widestFaces = -1;
};

void WidestWallStep(benchmark::State& state, RoomStyle style) {
    DrawnMaze maze(style);
    for (auto _ : state) {
        Restore(maze.view, maze.widestRow);
        maze.Step();
    }
    state.counters["row"] = maze.widestRow.DrawRow;
    state.counters["faces"] = maze.widestFaces;
    state.SetLabel(maze.Label());
}

// Phase 0 of a redraw (clear and projection, no search), then every step to the finished track.
void DrawingCycle(benchmark::State& state, RoomStyle style) {
    DrawnMaze maze(style);
    int steps = 0;
    for (auto _ : state) {
        BeginDrawingCycle(maze.view, maze.host);
        steps = RunDrawingToEnd(maze.view, maze.host);
    }
    state.counters["steps"] = steps;
    state.SetLabel(maze.Label());
}

BENCHMARK_CAPTURE(WidestWallStep, hex, RoomStyle::Hex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WidestWallStep, square, RoomStyle::Square)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingCycle, hex, RoomStyle::Hex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingCycle, square, RoomStyle::Square)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexmere
