// Drawing cost of the view on the QImage canvas, for both room styles, in a maximised 3840 x 2160 window at 96 dpi
// at the smallest wall length (0.20 inch): one step of the widest row of walls, which must stay far below the
// 55 ms tick, a whole drawing cycle of a laid-out maze without the waits between its ticks, and New to a maze
// that can be walked with the drawing at once; and a whole cycle on the image canvas against one that begins a
// painter for every fill and line, as the canvas once did.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "drawing_cycle.h"
#include "forwarding_canvas.h"
#include "image_canvas.h"
#include "layout.h"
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

std::string SizeLabel(const BuiltMaze& maze, const ImageCanvas& image) {
    return std::to_string(maze.NumColumns) + "x" + std::to_string(maze.NumRows) + " (" + std::to_string(maze.NumRooms) +
           " rooms) on " + std::to_string(image.PixelWidth()) + "x" + std::to_string(image.PixelHeight()) + " px";
}

// Where a drawing step starts.
struct StepStart {
    std::uint8_t DrawPhase;
    std::int32_t DrawColumn, DrawRow;
    std::uint8_t DrawRowType;
    double DrawRowY;
};

StepStart StartOf(const DrawingCursor& cursor) {
    return {cursor.DrawPhase, cursor.DrawColumn, cursor.DrawRow, cursor.DrawRowType, cursor.DrawRowY};
}

void Restore(DrawingCursor& cursor, const StepStart& start) {
    cursor.DrawPhase = start.DrawPhase;
    cursor.DrawColumn = start.DrawColumn;
    cursor.DrawRow = start.DrawRow;
    cursor.DrawRowType = start.DrawRowType;
    cursor.DrawRowY = start.DrawRowY;
}

// A maze laid out for the picture and drawn once; the widest row is the phase-4 step that filled the most faces
// (the nearer one of equals, nearer rows being larger on the screen).
struct DrawnMaze {
    explicit DrawnMaze(RoomStyle style) {
        image.Resize(static_cast<int>(PictureWidthTwips / TwipsPerPixel),
                     static_cast<int>(PictureHeightTwips / TwipsPerPixel));
        view.Params.Style = style;
        view.Params.MinWallLengthInInches = SmallestWallLength;
        view.Next.Seed = " 45296.52";
        BeginShadeTable(view.Shades, image);
        FinishShadeTable(view.Shades, view.Params, image);
        view.Next.Resize = true;
        BeginDrawingCycle(view.Cursor, host);
        FaceCounter counter(image);
        host.picture = &counter;
        while (host.drawTimerArmed) {
            const StepStart start = StartOf(view.Cursor);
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

    void Step() { RunDrawingStep(view, host.Host()); }

    std::string Label() const { return SizeLabel(view.Built, image); }

    ImageCanvas image{Qt::white};
    // No events, and no budget for the search: the layout builds one candidate.
    OffscreenHost host{image, {PictureWidthTwips, PictureHeightTwips}, LimitToBudget(0), [] { return 0.0f; }};
    MazeView view;
    StepStart widestRow{};
    int widestFaces = -1;
};

void WidestWallStep(benchmark::State& state, RoomStyle style) {
    DrawnMaze maze(style);
    for (auto _ : state) {
        Restore(maze.view.Cursor, maze.widestRow);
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
        BeginDrawingCycle(maze.view.Cursor, maze.host);
        steps = RunDrawingToEnd(maze.view, maze.host.Host());
    }
    state.counters["steps"] = steps;
    state.SetLabel(maze.Label());
}

// The yardstick: the image canvas as it painted before it kept its painter open, a painter begun and ended for
// every fill and line, on an image of its own. Sizes and palettes are the image canvas's, so that a cycle chooses
// and colours the same picture.
class PainterPerCallCanvas : public ForwardingCanvas {
public:
    explicit PainterPerCallCanvas(ImageCanvas& model)
        : ForwardingCanvas(model), model_(model),
          image_(model.PixelWidth(), model.PixelHeight(), model.Image().format()) {}

    void Clear() override { image_.fill(model_.Background()); }
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override {
        if (points == nullptr || count < 3 || count > MaxPolygonPoints) return;
        std::array<QPoint, MaxPolygonPoints> corners;
        std::transform(points, points + count, corners.begin(), [](ScreenPoint p) { return QPoint(p.x, p.y); });
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(model_.ResolveColour(colour));
        painter.drawPolygon(corners.data(), count, Qt::OddEvenFill);
    }
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(model_.ResolveColour(colour), model_.PenWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    }

    const QImage& Image() const { return image_; }

private:
    static constexpr int MaxPolygonPoints = 4;

    ImageCanvas& model_;
    QImage image_;
};

// The window's side of a step: once the step has drawn, the picture is read, as the window's paint reads it.
class ShowingHost : public OffscreenHost {
public:
    ShowingHost(Canvas& picture, std::function<void()> show)
        : OffscreenHost(picture, {PictureWidthTwips, PictureHeightTwips}, LimitToBudget(0), [] { return 0.0f; }),
          show_(std::move(show)) {}

    void LetEventsRun() override { show_(); }

private:
    std::function<void()> show_;
};

// Milliseconds of one whole cycle of the maze drawn on the host's picture.
double TimeCycle(MazeView& view, ShowingHost& host) {
    const auto start = std::chrono::steady_clock::now();
    BeginDrawingCycle(view.Cursor, host);
    RunDrawingToEnd(view, host.Host());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Both canvases draw the same maze in interleaved rounds (kept then per call, per call then kept, ...), each step
// read as the window reads it. ratio is the median of the rounds' kept / per-call times, ratio_min and ratio_max
// its spread; a picture that differs in a single pixel fails the benchmark.
void KeptPainterAgainstPainterPerCall(benchmark::State& state, RoomStyle style) {
    DrawnMaze maze(style);
    PainterPerCallCanvas perCall(maze.image);
    ShowingHost keptHost(maze.image, [&maze] { maze.image.Image(); });
    ShowingHost perCallHost(perCall, [&perCall] { perCall.Image(); });
    std::vector<double> kept, called, ratios;
    for (auto _ : state) {
        const bool keptFirst = kept.size() % 2 == 0;
        const double first = TimeCycle(maze.view, keptFirst ? keptHost : perCallHost);
        const double second = TimeCycle(maze.view, keptFirst ? perCallHost : keptHost);
        kept.push_back(keptFirst ? first : second);
        called.push_back(keptFirst ? second : first);
        ratios.push_back(kept.back() / called.back());
    }
    if (maze.image.Image() != perCall.Image()) state.SkipWithError("the pictures differ");
    state.counters["kept_ms"] = Median(kept);
    state.counters["per_call_ms"] = Median(called);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.SetLabel(maze.Label());
}

// The game's window as Draw at Once runs it, less the widgets: the drawing timer has no interval, so each step is a
// tick of its own that returns to the event loop, and the repaint the layout asks for comes from the event loop.
// Its clock stands still at the time whose clock text seeds the other benchmarks' maze, so that New builds that maze.
class AtOnceWindow : public OffscreenHost {
public:
    AtOnceWindow(ImageCanvas& image, MazeView& view)
        : OffscreenHost(image, {PictureWidthTwips, PictureHeightTwips}, LimitToBudget(0), [] { return 45296.52f; }),
          view_(view) {
        timer1_.setSingleShot(true);
        timer1_.setInterval(0);
        QObject::connect(&timer1_, &QTimer::timeout, [this] { TickTimer1(); });
    }

    void SetDrawTimer(bool armed) override { armed ? timer1_.start() : timer1_.stop(); }
    bool DrawTimerArmed() const override { return timer1_.isActive(); }
    void LetEventsRun() override { QCoreApplication::processEvents(); }
    void RequestRepaint() override {
        QTimer::singleShot(0, [this] { ScheduleDrawing(view_, *this, *this); });
    }

    // File > New and the window's layout step, then the event loop until the maze can be walked; returns the
    // drawing steps.
    int NewMazeToPlay() {
        ticks_ = 0;
        NewMaze(view_);
        LayOutGame(view_, Host(), WindowFit::Usable);
        loop_.exec();
        return ticks_;
    }

private:
    void TickTimer1() {
        ++ticks_;
        RunDrawingStep(view_, Host());
        if (view_.Cursor.Finished()) loop_.quit();
    }

    MazeView& view_;
    QTimer timer1_;
    QEventLoop loop_;
    int ticks_ = 0;
};

QCoreApplication& EventLoopApplication() {
    static int argc = 1;
    static char name[] = "vexmere-bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// New to a playable maze with Draw at Once: the layout, the new maze (no search budget: one candidate, so what
// remains is the drawing's share) and every drawing step, each a tick through the event loop.
void NewMazeAtOnce(benchmark::State& state, RoomStyle style) {
    EventLoopApplication();
    ImageCanvas image{Qt::white};
    image.Resize(static_cast<int>(PictureWidthTwips / TwipsPerPixel),
                 static_cast<int>(PictureHeightTwips / TwipsPerPixel));
    MazeView view;
    view.Params.Style = style;
    view.Params.MinWallLengthInInches = SmallestWallLength;
    BeginShadeTable(view.Shades, image);
    FinishShadeTable(view.Shades, view.Params, image);
    AtOnceWindow window(image, view);
    int steps = 0;
    for (auto _ : state) steps = window.NewMazeToPlay();
    state.counters["steps"] = steps;
    state.SetLabel(SizeLabel(view.Built, image));
}

BENCHMARK_CAPTURE(WidestWallStep, hex, RoomStyle::Hex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WidestWallStep, square, RoomStyle::Square)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingCycle, hex, RoomStyle::Hex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingCycle, square, RoomStyle::Square)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeptPainterAgainstPainterPerCall, hex, RoomStyle::Hex)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(KeptPainterAgainstPainterPerCall, square, RoomStyle::Square)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(NewMazeAtOnce, hex, RoomStyle::Hex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewMazeAtOnce, square, RoomStyle::Square)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexmere
