// Render mode of the maze tool: the game's drawing cycle run once on an off-screen picture, with every canvas
// operation written out as a line of text on request.
#include "render_mode.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "digit_counter.h"
#include "drawing_cycle.h"
#include "file_output.h"
#include "forwarding_canvas.h"
#include "image_canvas.h"
#include "maze_search.h"
#include "offscreen_host.h"
#include "room_scene.h"
#include "score_line.h"
#include "shades.h"
#include "tool_args.h"

namespace vexmere {

// The ranges and defaults spelled out here appear again as literals in ParseTilt and in the
// ParseRealIn calls of ParseRenderRequest, so a change to one has to be made in the other as well.
const char* const RenderUsage =
    "usage: vexmere-maze --style hex|square --picture WxH --twips-per-pixel T\n"
    "                    (--counter N | --seed TEXT [--budget SECONDS | --candidates N] [--threads N])\n"
    "                    [--tilt V] [--wall-length L] [--thickness W] [--height H]\n"
    "                    [--solution] [--ops] [--png FILE]\n"
    "\n"
    "Lays a maze out for a picture of W x H twips shown at T twips per pixel (W/T x H/T pixels,\n"
    "rounded down) and draws it once, as the game's window does, then prints the score line.\n"
    "--ops adds one line per drawing operation: \"clear\", \"poly S x,y x,y x,y[ x,y]\" or\n"
    "\"line S x,y x,y\", with S the shade number; --png FILE writes the picture.\n"
    "--tilt 30..60 (default 45), --wall-length 0.20..0.50 inches (0.25), --thickness 0.20..0.50\n"
    "(0.25) and --height 0.20..4.00 (2.0) wall lengths; --solution draws the solution as well.\n";

namespace {

// ParseRenderRequest compares the pixel sides with this limit while they are still doubles, so the
// later casts to 32 bits get numbers from 1 to 8192.
constexpr std::int64_t LargestPictureSide = 8192;  // pixels
// A 256-colour device with 20 reserved colours puts the view in palette mode, so that every colour
// reaches the canvas as the palette index of its shade.
constexpr int TracedColourBits = 8;
constexpr int TracedReservedColours = 20;

// One picture in two units: the layout works from Twips, while the image is made from PixelWidth
// and PixelHeight. PngFile stays empty when no file was asked for.
struct RenderRequest {
    RoomStyle Style;
    TwipsSize Twips;
    std::int32_t PixelWidth, PixelHeight;
    std::string Seed;
    SearchLimits Limits;
    std::int16_t Tilt;
    double WallLength, Thickness, Height;
    bool Solution, Ops;
    std::optional<std::string> PngFile;
};

// ---- Arguments ----

// An optional real option within low..high; range names the bounds as the user reads them.
Parsed<double> ParseRealIn(const ToolOptions& options, std::string_view name, double fallback, double low, double high,
                           std::string_view range) {
    // An absent option yields the fallback without a range check. Both bounds are allowed: the
    // text "0.20" parses to the same double as the literal 0.20, so it passes.
    const std::string* text = options.Find(name);
    if (!text) return Parsed<double>{fallback, {}};
    const std::optional<double> value = ParseFiniteReal(*text);
    if (!value || *value < low || *value > high)
        return Rejected<double>(std::string(name) + " must be a number from " + std::string(range) + ", not " +
                                Quoted(*text));
    return Parsed<double>{*value, {}};
}

Parsed<std::int16_t> ParseTilt(const ToolOptions& options) {
    const std::string* text = options.Find("--tilt");
    if (!text) return Parsed<std::int16_t>{std::int16_t{45}, {}};
    // ParseWholeNumber turns a number too long for 64 bits into the largest one, which the range
    // check then rejects. The cast to 16 bits is reached with 30 to 60 only.
    const std::optional<std::int64_t> value = ParseWholeNumber(*text);
    if (!value || *value < 30 || *value > 60)
        return Rejected<std::int16_t>("--tilt must be a whole number from 30 to 60, not " + Quoted(*text));
    return Parsed<std::int16_t>{static_cast<std::int16_t>(*value), {}};
}

// "WxH": two whole numbers of twips, each at least 1.
Parsed<TwipsSize> ParsePicture(std::string_view text) {
    // The split is at the first x. "300x200x5" leaves "200x5" for the height, which is refused
    // because a whole number must use up its entire text.
    const std::size_t cross = text.find('x');
    const auto side = [&](std::string_view part) {
        const std::optional<std::int64_t> value = ParseWholeNumber(part);
        return value && *value >= 1 && *value <= std::numeric_limits<std::int32_t>::max() ? value : std::nullopt;
    };
    // The test for a missing x matters: with cross at npos, substr(0, npos) is the whole text and
    // npos + 1 wraps to 0, so a plain "300" would pass as 300 by 300.
    const std::optional<std::int64_t> width = cross == text.npos ? std::nullopt : side(text.substr(0, cross));
    const std::optional<std::int64_t> height = cross == text.npos ? std::nullopt : side(text.substr(cross + 1));
    if (!width || !height)
        return Rejected<TwipsSize>("--picture must be WIDTHxHEIGHT in twips, two whole numbers of 1 or more, not " +
                                   Quoted(text));
    return Parsed<TwipsSize>{TwipsSize{static_cast<double>(*width), static_cast<double>(*height)}, {}};
}

// The columns and rows the scene's layout chooses for the picture. The scenes hold these at the grid's
// bounds; the tool refuses such a picture instead of drawing a smaller maze than it asks for.
RoomCounts RoomCountsFor(const RenderRequest& request) {
    // Reads Style, Twips, WallLength and Thickness, so these must be filled in before the call.
    return SceneRulesOf(request.Style).RoomCountsFor(request.Twips, request.WallLength, request.Thickness);
}

// --counter N builds the maze of that counter: a seed that hashes to it, searched over one candidate.
Parsed<RenderRequest> ParseRenderSource(const ToolOptions& options, RenderRequest request) {
    const Parsed<MazeSource> source = ParseMazeSource(options);
    if (!source.Value) return Rejected<RenderRequest>(source.Error);
    // A counter is turned into a seed here, so that the rest of the mode handles one kind of
    // source. With a single candidate the search has nothing to choose between, and the result is
    // the maze of that counter.
    request.Seed = source.Value->Counter ? SeedForCounter(DigitsFromValue(*source.Value->Counter)) : source.Value->Seed;
    request.Limits = source.Value->Counter ? SearchLimits{0, 1, 1} : source.Value->Limits;
    return Parsed<RenderRequest>{std::move(request), {}};
}

Parsed<RenderRequest> ParseRenderRequest(const ToolOptions& options) {
    // Once this loop has passed, Find cannot return null for these three names, which is what
    // allows the results to be dereferenced below without another test.
    for (std::string_view required : {"--style", "--picture", "--twips-per-pixel"})
        if (!options.Find(required)) return Rejected<RenderRequest>(std::string(required) + " is missing");
    RenderRequest request{};
    const Parsed<RoomStyle> style = ParseStyle(*options.Find("--style"));
    if (!style.Value) return Rejected<RenderRequest>(style.Error);
    request.Style = *style.Value;
    const Parsed<TwipsSize> picture = ParsePicture(*options.Find("--picture"));
    if (!picture.Value) return Rejected<RenderRequest>(picture.Error);
    request.Twips = *picture.Value;
    const std::string& perPixelText = *options.Find("--twips-per-pixel");
    const std::optional<double> perPixel = ParseFiniteReal(perPixelText);
    if (!perPixel || *perPixel <= 0)
        return Rejected<RenderRequest>("--twips-per-pixel must be a number above 0, not " + Quoted(perPixelText));
    // 4810 twips at 15 twips per pixel give 320.67, so 320 pixels. The quotient stays a double
    // until it is checked: a divisor such as 1e-300 gives a number far beyond any integer type,
    // which the size limit then refuses.
    const double pixelWidth = std::floor(request.Twips.Width / *perPixel);
    const double pixelHeight = std::floor(request.Twips.Height / *perPixel);
    if (pixelWidth < 1 || pixelHeight < 1 || pixelWidth > LargestPictureSide || pixelHeight > LargestPictureSide)
        return Rejected<RenderRequest>("--picture " + *options.Find("--picture") + " at " + perPixelText +
                                       " twips per pixel must give 1 to " + std::to_string(LargestPictureSide) +
                                       " pixels on each side");
    request.PixelWidth = static_cast<std::int32_t>(pixelWidth);
    request.PixelHeight = static_cast<std::int32_t>(pixelHeight);

    const Parsed<std::int16_t> tilt = ParseTilt(options);
    if (!tilt.Value) return Rejected<RenderRequest>(tilt.Error);
    request.Tilt = *tilt.Value;
    const Parsed<double> wallLength = ParseRealIn(options, "--wall-length", 0.25, 0.20, 0.50, "0.20 to 0.50");
    if (!wallLength.Value) return Rejected<RenderRequest>(wallLength.Error);
    request.WallLength = *wallLength.Value;
    const Parsed<double> thickness = ParseRealIn(options, "--thickness", 0.25, 0.20, 0.50, "0.20 to 0.50");
    if (!thickness.Value) return Rejected<RenderRequest>(thickness.Error);
    request.Thickness = *thickness.Value;
    const Parsed<double> height = ParseRealIn(options, "--height", 2.0, 0.20, 4.00, "0.20 to 4.00");
    if (!height.Value) return Rejected<RenderRequest>(height.Error);
    request.Height = *height.Value;
    request.Solution = options.Flags.contains("--solution");
    request.Ops = options.Flags.contains("--ops");
    if (const std::string* png = options.Find("--png")) request.PngFile = *png;

    // The layout's counts go through ParseMazeSize as text to reuse its checks and messages. The
    // parsed size is used for nothing but its rejection. This has to follow the parsing of the
    // style, picture, wall length and thickness, on which the counts depend.
    const RoomCounts counts = RoomCountsFor(request);
    const Parsed<MazeSize> size =
        ParseMazeSize(request.Style, std::to_string(counts.Columns), std::to_string(counts.Rows));
    if (!size.Value) return Rejected<RenderRequest>(size.Error);
    return ParseRenderSource(options, std::move(request));
}

// ---- The drawing cycle ----

// Passes every operation on to the image and, when it has a trace, writes the drawing ones there as lines.
class TracingCanvas : public ForwardingCanvas {
public:
    // Both the image and the trace are borrowed and must outlive the canvas. A null trace turns
    // the text off and leaves the drawing as it is.
    TracingCanvas(ImageCanvas& image, std::ostream* trace) : ForwardingCanvas(image), trace_(trace) {}

    // These two answers replace those of the image, so the shade table has to be built with this
    // canvas and not with the image itself. Otherwise the traced colours need not be palette
    // indices, and Shade would print other numbers.
    int ColourBits() const override { return TracedColourBits; }
    int ReservedColours() const override { return TracedReservedColours; }

    void Clear() override {
        if (trace_) *trace_ << "clear\n";
        ForwardingCanvas::Clear();
    }
    // Shade 3 with the points (0,0), (4,0) and (4,4) is written as "poly 3 0,0 4,0 4,4". The
    // points go out in the order given, and the same arguments are then passed on to the image.
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override {
        if (trace_) {
            *trace_ << "poly " << Shade(colour);
            for (int i = 0; i < count; ++i) *trace_ << ' ' << points[i].x << ',' << points[i].y;
            *trace_ << '\n';
        }
        ForwardingCanvas::FillPolygon(points, count, colour);
    }
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override {
        if (trace_)
            *trace_ << "line " << Shade(colour) << ' ' << from.x << ',' << from.y << ' ' << to.x << ',' << to.y << '\n';
        ForwardingCanvas::DrawLine(from, to, colour);
    }

private:
    // Takes the colour of palette index 0 away, which leaves the index, so that index 0 prints as
    // 0. The subtraction is meaningful for palette colours only; nothing here checks that the
    // colour is one.
    static std::int64_t Shade(Colour colour) {
        return static_cast<std::int64_t>(colour) - static_cast<std::int64_t>(PaletteIndexColour(0));
    }

    std::ostream* trace_;
};

// Carries over the parameters and the seed. The picture size and the search limits are not part of
// the view: Render hands them to the host.
MazeView ViewFor(const RenderRequest& request) {
    MazeView view;
    view.Params.MinWallLengthInInches = request.WallLength;
    view.Params.RelativeWidthOfWall = request.Thickness;
    view.Params.RelativeHeightOfWall = request.Height;
    view.Params.TiltValue = request.Tilt;
    view.Params.Style = request.Style;
    view.Next.Seed = request.Seed;
    return view;
}

// The layout step builds the maze and its play; the solution, if asked for, is shown in that play, which the rest of
// the cycle draws.
void DrawOnce(MazeView& view, OffscreenHost& host, bool solution) {
    // Asks for a new layout, which the first step then carries out. The request has to be in place
    // before that step, since the solution is switched on directly after it, in the play that the
    // layout has made.
    view.Next.Resize = true;
    BeginDrawingCycle(view.Cursor, host);
    RunDrawingStep(view, host.Host());
    if (solution) view.Play.ShowSolution();
    RunDrawingToEnd(view, host.Host());
}

// Returns an empty string on success and otherwise the reason for the failure. The picture is
// encoded in memory first, so an encoding failure is known before the file at path is touched.
std::string WritePng(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "cannot encode the picture";
    return WriteFileAtomically(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

// The score line and the trace are held back until the drawing and the PNG have succeeded, so a
// failure in either leaves out empty and puts one line on err.
int Render(const RenderRequest& request, std::ostream& out, std::ostream& err) {
    ImageCanvas image(Qt::white);
    image.Resize(request.PixelWidth, request.PixelHeight);
    // QImage reports an allocation that failed by being null rather than by throwing, so this case
    // needs its own test beside the bad_alloc handler in RunRenderMode.
    if (image.Image().isNull()) {
        return ReportBadInput(err, "cannot make a picture of " + std::to_string(request.PixelWidth) + " x " +
                                       std::to_string(request.PixelHeight) + " pixels");
    }
    std::ostringstream trace;
    TracingCanvas canvas(image, request.Ops ? &trace : nullptr);
    MazeView view = ViewFor(request);
    // The table is finished from view.Params, so it comes after ViewFor, and before DrawOnce,
    // whose steps draw with the shades.
    BeginShadeTable(view.Shades, canvas);
    FinishShadeTable(view.Shades, view.Params, canvas);
    OffscreenHost host(canvas, request.Twips, request.Limits, LocalSecondsSinceMidnight);
    // From the paint of a new layout to the end of the cycle, each step run as soon as the last one armed the timer.
    DrawOnce(view, host, request.Solution);
    // A layout that does not fit shows up as the host's status text, not as a return value or an
    // exception. PictureHoldsModel then tells which of the two causes to name. Any trace collected
    // so far is dropped.
    if (host.status == GameText{TextId::TooSmall}) {
        const std::string why = PictureHoldsModel(canvas)
                                    ? " The walls are at least as high as the model of " +
                                          std::to_string(view.Built.NumColumns) +
                                          " columns is wide; lower --height or widen the picture"
                                    : " The picture needs at least 2 x 17 pixels to hold the model";
        return ReportBadInput(err, "This Window is too Small!" + why);
    }
    if (request.PngFile) {
        if (const std::string failed = WritePng(image.Image(), *request.PngFile); !failed.empty())
            return ReportBadInput(err, "cannot write the picture to " + Quoted(*request.PngFile) + ": " + failed);
    }
    const BuiltMaze& maze = view.Built;
    const MazeSize size{maze.NumColumns, maze.NumRows, maze.NumRooms, maze.MaxX(), maze.MaxY()};
    // Without --ops the canvas had no trace to write to, so the view is empty and the score line
    // is the entire output.
    out << ScoreLine(size, maze.LastSearch) << '\n' << trace.view();
    return FinishOutput(out, err);
}

}  // namespace

int RunRenderMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Parsed<ToolOptions> options =
        ParseOptions(args,
                     {"--style", "--picture", "--twips-per-pixel", "--counter", "--seed", "--budget", "--candidates",
                      "--threads", "--tilt", "--wall-length", "--thickness", "--height", "--png"},
                     {"--solution", "--ops", "--help"});
    if (!options.Value) return ReportBadInput(err, options.Error);
    // Help is answered before the required options are looked for, so --help works alone. The
    // arguments must still parse: "--help --style" is rejected because --style has no value.
    if (options.Value->Flags.contains("--help")) {
        out << RenderUsage;
        return FinishOutput(out, err);
    }
    const Parsed<RenderRequest> request = ParseRenderRequest(*options.Value);
    if (!request.Value) return ReportBadInput(err, request.Error);
    // The tool reports its own failures, one line each; Qt's and libpng's warnings would add lines of their own.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Covers the image, the maze search, the trace and the PNG alike: a bad_alloc from anywhere in
    // Render ends as one line and status 2.
    try {
        return Render(*request.Value, out, err);
    } catch (const std::bad_alloc&) {
        return ReportBadInput(err, "not enough memory for a picture and maze of this size");
    }
}

}  // namespace vexmere
