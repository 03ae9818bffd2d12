// The QImage canvas: aliased even-odd fills, 2-pixel lines, colour forms, the palette and the image's life.
#include "image_canvas.h"

#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shades.h"

namespace vexmere {
namespace {

// Draws on small images through ImageCanvas and checks the pixels that come out. Filled polygons
// are compared with a geometric model, made of the distance to the outline and the even-odd rule,
// while lines are measured by collecting the inked pixels of a row or column. PainterPerCall
// repeats a sequence of operations with plain QPainter calls, as a second picture to compare with.
// A canvas has no image until Resize, so the drawing tests call that first. Background differs
// from the colours drawn, which makes untouched pixels recognisable.
const QColor Background(12, 34, 56);
constexpr Colour Ink = 0x40C080;  // red 0x80, green 0xC0, blue 0x40
const QColor InkColour(0x80, 0xC0, 0x40);

// Holds fractions, because pixels are judged at their centres, such as (5.5, 20.5).
struct Point {
    double x, y;
};

// Projects p onto the line through a and b, as a fraction t of the way from a, and measures to
// that spot. Clamping t to 0..1 makes points beyond an end measure to the end itself: with a (0,
// 0) and b (10, 0), the point (3, 4) has t 0.3 and distance 4, while (-3, 4) has t -0.3, clamped
// to 0, and distance 5.
double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Two equal corners would divide by zero here; t 0 then gives the distance to that one point.
    const double t =
        lengthSquared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd rule: inside when a ray to the right crosses the outline an odd number of times.
bool InsideEvenOdd(Point p, const std::vector<Point>& corners) {
    bool inside = false;
    // j trails i by one corner and starts at the last, so the edge that closes the polygon is
    // tested too.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[i], b = corners[j];
        // The first test passes only edges with one end above the ray and the other not, so level
        // edges drop out before the division by b.y - a.y, and a corner at the ray's height is not
        // counted twice when the outline passes through it. For the edge (0, 0) to (10, 10) and p
        // (2, 5), the crossing is at x 5, to the right of 2, so inside flips.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::vector<Point> ToPoints(const std::vector<ScreenPoint>& corners) {
    std::vector<Point> points;
    // Converting to double before the arithmetic matters for the corner at -2000000000, whose
    // squared distance of about 4e18 would overflow a 32-bit integer.
    for (const ScreenPoint& corner : corners) points.push_back({double(corner.x), double(corner.y)});
    return points;
}

// Every pixel whose centre lies more than a pixel away from the outline is the ink inside and the background
// outside; the pixels along the edges are one or the other, never a blend.
void ExpectFilledLike(const QImage& image, const std::vector<ScreenPoint>& corners) {
    const std::vector<Point> outline = ToPoints(corners);
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixel (x, y) covers the square from x to x + 1 and y to y + 1, so its centre is half
            // a pixel further on.
            const Point centre{x + 0.5, y + 0.5};
            const QColor pixel = image.pixelColor(x, y);
            double nearest = INFINITY;
            for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
                nearest = std::min(nearest, DistanceToSegment(centre, outline[i], outline[j]));
            // Close to the outline the rasteriser's rounding decides which side a pixel falls on,
            // so both colours pass there, but a mixture of the two fails.
            if (nearest <= 1.0) {
                EXPECT_TRUE(pixel == InkColour || pixel == Background) << "blended edge pixel at " << x << "," << y;
            } else if (InsideEvenOdd(centre, outline)) {
                ++inkInside;
                EXPECT_EQ(pixel, InkColour) << "inside pixel at " << x << "," << y;
            } else {
                EXPECT_EQ(pixel, Background) << "outside pixel at " << x << "," << y;
            }
        }
    }
    // Without this, a shape too thin to have pixels more than one away from its outline would pass
    // with its inside untested.
    EXPECT_GT(inkInside, 0) << "the shape should cover some pixels well inside it";
}

struct FillCase {
    std::string name;
    std::vector<ScreenPoint> corners;
};

TEST(ImageCanvasTest, FillsPolygonsByTheEvenOddRuleWithoutOutlineOrBlending) {
    // In the last case the two long edges are nearly level by the time they reach the image, at
    // about y 2 and y 38, so the ink should run in from the left border between them. It fails if
    // a far corner is clamped or overflows on the way to the painter.
    const std::vector<FillCase> cases = {
        {"triangle", {{5, 5}, {35, 8}, {9, 36}}},
        {"convex quad", {{10, 3}, {37, 12}, {30, 37}, {4, 28}}},
        // The two lobes are filled, the notches above and below the crossing are not.
        {"bow-tie", {{3, 4}, {37, 36}, {37, 4}, {3, 36}}},
        {"concave quad", {{3, 3}, {37, 20}, {3, 37}, {15, 20}}},
        {"face reaching far outside the image", {{-2000000000, 15}, {30, 2}, {25, 38}}},
    };
    for (const FillCase& fill : cases) {
        SCOPED_TRACE(fill.name);
        ImageCanvas canvas(Background);
        canvas.Resize(40, 40);
        canvas.FillPolygon(fill.corners.data(), static_cast<int>(fill.corners.size()), Ink);
        ExpectFilledLike(canvas.Image(), fill.corners);
    }
}

TEST(ImageCanvasTest, BowTieLeavesTheRegionsBetweenItsLobesEmpty) {
    ImageCanvas canvas(Background);
    canvas.Resize(40, 40);
    // The diagonals cross at (20, 20), which leaves a left and a right lobe: (5, 20) and (34, 20)
    // lie in them, (20, 5) and (20, 34) above and below the crossing.
    const ScreenPoint corners[] = {{0, 0}, {40, 40}, {40, 0}, {0, 40}};
    canvas.FillPolygon(corners, 4, Ink);
    EXPECT_EQ(canvas.Image().pixelColor(5, 20), InkColour);
    EXPECT_EQ(canvas.Image().pixelColor(34, 20), InkColour);
    EXPECT_EQ(canvas.Image().pixelColor(20, 5), Background);
    EXPECT_EQ(canvas.Image().pixelColor(20, 34), Background);
}

// The pixels of column x (or row y) that hold the ink.
std::vector<int> InkedRows(const QImage& image, int x) {
    // Rows are gathered downwards, so the first is the line's upper edge. The match is exact, so a
    // blended pixel does not count as ink.
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == InkColour) rows.push_back(y);
    return rows;
}

// Gathered from the left, so front() is the leftmost inked pixel of the row.
std::vector<int> InkedColumns(const QImage& image, int y) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == InkColour) columns.push_back(x);
    return columns;
}

TEST(ImageCanvasTest, LinesAreTwoPixelsWideAndLeaveTheLastPixelUnset) {
    ImageCanvas canvas(Background);
    canvas.Resize(40, 40);
    canvas.DrawLine({5, 10}, {30, 10}, Ink);
    canvas.DrawLine({20, 15}, {20, 35}, Ink);
    const QImage& image = canvas.Image();

    // The first, a middle and the last column of a line from 5 to 30: the start is drawn and the
    // end is not, so the ink covers 5 to 29.
    for (int x : {5, 17, 29}) {
        const std::vector<int> rows = InkedRows(image, x);
        // Stops the test here on a wrong count, since the lines below index both entries.
        ASSERT_EQ(rows.size(), 2u) << "column " << x;
        EXPECT_EQ(rows[1], rows[0] + 1);
        // A line two pixels wide cannot be centred on one row, so rows 9 and 10 or rows 10 and 11
        // are both accepted; row 10 is inked either way.
        EXPECT_TRUE(rows[0] == 9 || rows[0] == 10) << "the line should lie on row 10, not " << rows[0];
    }
    EXPECT_TRUE(InkedRows(image, 30).empty()) << "the end point is not part of the line";
    EXPECT_TRUE(InkedRows(image, 4).empty());

    for (int y : {15, 25, 34}) {
        const std::vector<int> columns = InkedColumns(image, y);
        ASSERT_EQ(columns.size(), 2u) << "row " << y;
        EXPECT_EQ(columns[1], columns[0] + 1);
        EXPECT_TRUE(columns[0] == 19 || columns[0] == 20);
    }
    EXPECT_TRUE(InkedColumns(image, 35).empty());
}

TEST(ImageCanvasTest, LinesKeepTheirApparentWidthOnDenserScreens) {
    struct RatioCase {
        double ratio;
        std::size_t width;
    };
    // The width is twice the ratio in whole pixels: 1.2 gives 2.4, which is expected as 2, and 3.0
    // gives 6.
    for (const RatioCase& c : {RatioCase{1.0, 2}, RatioCase{1.2, 2}, RatioCase{2.0, 4}, RatioCase{3.0, 6}}) {
        ImageCanvas canvas(Background);
        canvas.Resize(40, 40);
        canvas.SetPixelRatio(c.ratio);
        canvas.DrawLine({5, 20}, {30, 20}, Ink);
        EXPECT_EQ(InkedRows(canvas.Image(), 17).size(), c.width) << "ratio " << c.ratio;
    }
}

TEST(ImageCanvasTest, DiagonalLineIsTwoPixelsAcrossAndCrisp) {
    ImageCanvas canvas(Background);
    canvas.Resize(40, 40);
    canvas.DrawLine({5, 5}, {35, 35}, Ink);
    // Two pixels measured across a 45-degree line span 2 to 3 pixels of a row.
    for (int y = 10; y < 30; ++y) {
        // A row cuts the line at 45 degrees, so it crosses 2 * 1.414 = 2.83 pixels of it. Rows 10
        // to 29 keep clear of the ends, where the cut is shorter.
        const std::vector<int> columns = InkedColumns(canvas.Image(), y);
        EXPECT_GE(columns.size(), 2u) << "row " << y;
        EXPECT_LE(columns.size(), 3u) << "row " << y;
        ASSERT_FALSE(columns.empty());
        // The line runs along x = y, so its left edge has to stay near column y; a line of the
        // right width but the wrong slope fails here.
        EXPECT_LE(std::abs(columns.front() - y), 2);
    }
    // Goes over the whole image, ends included, because smoothing would show as colours other than
    // these two.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor pixel = canvas.Image().pixelColor(x, y);
            EXPECT_TRUE(pixel == InkColour || pixel == Background) << x << "," << y;
        }
}

TEST(ImageCanvasTest, LineOfNoLengthDrawsNothing) {
    ImageCanvas canvas(Background);
    canvas.Resize(20, 20);
    canvas.DrawLine({10, 10}, {10, 10}, Ink);
    // QImage's comparison takes in size and format as well as pixels, so the blank has to be made
    // in the canvas's own format.
    QImage blank(20, 20, QImage::Format_RGB32);
    blank.fill(Background);
    EXPECT_EQ(canvas.Image(), blank);
}

TEST(ImageCanvasTest, DirectColoursHoldRedInTheLowByte) {
    struct ColourCase {
        Colour colour;
        QColor expected;
    };
    // Three unequal bytes reveal swapped channels: 0x123456 has red 0x56 in the low byte, then
    // green 0x34 and blue 0x12.
    const ColourCase cases[] = {
        {0x0000FF, QColor(255, 0, 0)},        {0x00FF00, QColor(0, 255, 0)}, {0xFF0000, QColor(0, 0, 255)},
        {0x123456, QColor(0x56, 0x34, 0x12)}, {0, QColor(0, 0, 0)},
    };
    for (const ColourCase& c : cases) {
        ImageCanvas canvas(Background);
        canvas.Resize(10, 10);
        const ScreenPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        canvas.FillPolygon(square, 4, c.colour);
        EXPECT_EQ(canvas.Image().pixelColor(5, 5), c.expected) << std::hex << c.colour;
        // The fill has already given the centre pixel this colour; without clearing, the check
        // below would pass even if the line drew nothing.
        canvas.Clear();
        canvas.DrawLine({0, 5}, {10, 5}, c.colour);
        EXPECT_EQ(canvas.Image().pixelColor(5, 5), c.expected) << std::hex << c.colour;
    }
}

// The other entries stay 0, which is black, so a lookup at the wrong index shows up as black.
std::array<Colour, PaletteShades> PaletteWith(int index, Colour entry) {
    std::array<Colour, PaletteShades> palette{};
    palette[static_cast<std::size_t>(index)] = entry;
    return palette;
}

// The square covers the whole of the 10 by 10 canvas its callers use, so what was drawn before
// does not show in the pixel read.
QColor FilledColour(ImageCanvas& canvas, Colour colour) {
    const ScreenPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    canvas.FillPolygon(square, 4, colour);
    return canvas.Image().pixelColor(5, 5);
}

TEST(ImageCanvasTest, PaletteIndexColoursResolveThroughTheSelectedPalette) {
    ImageCanvas canvas(Background);
    canvas.Resize(10, 10);
    // Entries pack red in the low byte, then green times 256 and blue times 65536, hence
    // QColor(10, 20, 30) below.
    const PaletteId first = canvas.CreatePalette(PaletteWith(3, 10 + 256 * 20 + 65536 * 30));
    const PaletteId second = canvas.CreatePalette(PaletteWith(3, 200 + 256 * 100 + 65536 * 50));
    // Id 0 stands for no palette, so a created one must not get it.
    EXPECT_GE(first, 1u);
    EXPECT_GE(second, 1u);
    EXPECT_NE(first, second);

    EXPECT_EQ(canvas.SelectPalette(first), 0u) << "no palette is current at first";
    EXPECT_EQ(FilledColour(canvas, PaletteIndexColour(3)), QColor(10, 20, 30));
    // SelectPalette returns the id that was current until now, which lets a caller put it back
    // later.
    EXPECT_EQ(canvas.SelectPalette(second), first);
    EXPECT_EQ(FilledColour(canvas, PaletteIndexColour(3)), QColor(200, 100, 50));
    canvas.DrawLine({0, 5}, {10, 5}, PaletteIndexColour(3));
    EXPECT_EQ(canvas.Image().pixelColor(5, 5), QColor(200, 100, 50));
    // Going back to the first palette shows that creating and selecting the second left its
    // entries alone.
    EXPECT_EQ(canvas.SelectPalette(first), second);
    EXPECT_EQ(FilledColour(canvas, PaletteIndexColour(3)), QColor(10, 20, 30));
    // Direct colours are not affected by the palette.
    EXPECT_EQ(FilledColour(canvas, 0x0000FF), QColor(255, 0, 0));
}

TEST(ImageCanvasTest, PaletteIndexBeyondThePalettesEntriesIsBlack) {
    ImageCanvas canvas(Background);
    canvas.Resize(10, 10);
    // A palette holds the sixteen shades drawn; the spare seventeenth has no entry.
    std::array<Colour, PaletteShades> light{};
    // With the same grey in the whole palette, black at index 16 cannot have come from an entry.
    light.fill(200 + 256 * 200 + 65536 * 200);
    canvas.SelectPalette(canvas.CreatePalette(light));
    EXPECT_EQ(FilledColour(canvas, PaletteIndexColour(15)), QColor(200, 200, 200));
    EXPECT_EQ(FilledColour(canvas, PaletteIndexColour(16)), QColor(0, 0, 0));
    canvas.SelectPalette(0);
    // The fill for index 16 left the image black, so without this the check for black below would
    // pass even if nothing were drawn.
    canvas.Clear();
    EXPECT_EQ(FilledColour(canvas, PaletteIndexColour(0)), QColor(0, 0, 0)) << "no palette selected";
}

TEST(ImageCanvasTest, ClearFillsEveryPixelWithTheBackground) {
    ImageCanvas canvas(Background);
    canvas.Resize(30, 20);
    const ScreenPoint triangle[] = {{0, 0}, {30, 0}, {0, 20}};
    canvas.FillPolygon(triangle, 3, Ink);
    canvas.DrawLine({0, 19}, {30, 19}, Ink);
    canvas.Clear();
    QImage blank(30, 20, QImage::Format_RGB32);
    blank.fill(Background);
    EXPECT_EQ(canvas.Image(), blank);
}

TEST(ImageCanvasTest, ResizeMakesANewClearedImageOfThatSize) {
    ImageCanvas canvas(Background);
    EXPECT_EQ(canvas.PixelWidth(), 0);
    EXPECT_EQ(canvas.PixelHeight(), 0);
    canvas.Resize(30, 20);
    const ScreenPoint triangle[] = {{0, 0}, {30, 0}, {0, 20}};
    canvas.FillPolygon(triangle, 3, Ink);

    // The second size differs in both directions, and comparing the whole image with a blank one
    // shows that no ink of the triangle was carried over.
    canvas.Resize(50, 25);
    EXPECT_EQ(canvas.PixelWidth(), 50);
    EXPECT_EQ(canvas.PixelHeight(), 25);
    EXPECT_EQ(canvas.Image().size(), QSize(50, 25));
    EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
    QImage blank(50, 25, QImage::Format_RGB32);
    blank.fill(Background);
    EXPECT_EQ(canvas.Image(), blank);
}

TEST(ImageCanvasTest, WithoutAnImageDrawingDoesNothing) {
    ImageCanvas canvas(Background);
    // A width of 0 is enough to leave the canvas without an image, whatever the height; the shapes
    // below are valid, so it is the lack of an image that stops them.
    canvas.Resize(0, 40);
    EXPECT_TRUE(canvas.Image().isNull());
    const ScreenPoint triangle[] = {{0, 0}, {30, 0}, {0, 20}};
    canvas.Clear();
    canvas.FillPolygon(triangle, 3, Ink);
    canvas.DrawLine({0, 0}, {10, 10}, Ink);
    EXPECT_TRUE(canvas.Image().isNull());
    EXPECT_EQ(canvas.PixelWidth(), 0);
}

// What the canvas draws, painted as it once was: a painter begun and ended for every fill and line.
class PainterPerCall {
public:
    // A new QImage has undefined pixels, so it is filled before it can be compared.
    explicit PainterPerCall(QSize size) : image_(size, QImage::Format_RGB32) { image_.fill(Background); }

    void Fill(const std::vector<ScreenPoint>& corners, QColor colour) {
        std::vector<QPoint> points;
        for (const ScreenPoint& corner : corners) points.emplace_back(corner.x, corner.y);
        // The painter is local, so it ends its work on image_ when the method returns, before the
        // image is read or cleared.
        QPainter painter(&image_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }
    void Line(ScreenPoint from, ScreenPoint to, QColor colour, int width) {
        QPainter painter(&image_);
        // A flat cap stops the line at its end point; a square cap would lengthen it by half its
        // width.
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(from.x, from.y, to.x, to.y);
    }
    void Clear() { image_.fill(Background); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// One painter for many fills and lines: no pen, brush or width of one operation shows in the next, and reading the
// image or clearing it between operations changes nothing of what is drawn.
TEST(ImageCanvasTest, OnePainterDrawsWhatAPainterPerOperationDraws) {
    const std::vector<ScreenPoint> triangle{{3, 4}, {50, 9}, {12, 44}};
    const std::vector<ScreenPoint> bowTie{{20, 2}, {58, 40}, {58, 2}, {20, 40}};
    const std::vector<ScreenPoint> quad{{30, 20}, {55, 25}, {50, 45}, {28, 38}};
    const QColor red(255, 0, 0), blue(0, 0, 255);
    ImageCanvas canvas(Background);
    canvas.Resize(60, 48);
    PainterPerCall expected(QSize(60, 48));
    // Does one operation on both pictures. The colour is passed twice, as the canvas's Colour and
    // as the QColor it should show, and the two have to agree.
    const auto fill = [&](const std::vector<ScreenPoint>& corners, Colour colour, QColor shown) {
        canvas.FillPolygon(corners.data(), static_cast<int>(corners.size()), colour);
        expected.Fill(corners, shown);
    };
    const auto line = [&](ScreenPoint from, ScreenPoint to, Colour colour, QColor shown, int width) {
        canvas.DrawLine(from, to, colour);
        expected.Line(from, to, shown, width);
    };
    fill(triangle, Ink, InkColour);
    line({2, 30}, {57, 12}, 0x0000FF, red, 2);
    fill(bowTie, 0xFF0000, blue);  // after a line: no outline in the line's pen
    line({5, 5}, {40, 45}, Ink, InkColour, 2);
    line({50, 3}, {10, 40}, 0xFF0000, blue, 2);
    EXPECT_EQ(canvas.Image(), expected.Image()) << "before the first read";
    fill(quad, 0x0000FF, red);
    // The ratio holds from here on, through the Clear below as well, so the remaining lines are
    // expected 4 wide.
    canvas.SetPixelRatio(2.0);
    line({1, 46}, {58, 46}, Ink, InkColour, 4);
    EXPECT_EQ(canvas.Image(), expected.Image()) << "between two reads";
    canvas.Clear();
    expected.Clear();
    line({10, 10}, {50, 30}, 0x0000FF, red, 4);
    fill(triangle, 0xFF0000, blue);
    EXPECT_EQ(canvas.Image(), expected.Image()) << "after a clear";
}

// The image handed out has no painter on it, so that the window copies and paints it cheaply; a new image is drawn on,
// not the one it replaced.
TEST(ImageCanvasTest, TheImageReadOrReplacedIsNoLongerPaintedOn) {
    const ScreenPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ImageCanvas canvas(Background);
    canvas.Resize(20, 20);
    canvas.FillPolygon(square, 4, Ink);
    canvas.DrawLine({0, 15}, {20, 15}, Ink);
    EXPECT_FALSE(canvas.Image().paintingActive());
    EXPECT_EQ(canvas.Image().pixelColor(5, 5), InkColour);

    canvas.Resize(30, 30);
    canvas.FillPolygon(square, 4, 0x0000FF);
    EXPECT_EQ(canvas.Image().size(), QSize(30, 30));
    EXPECT_EQ(canvas.Image().pixelColor(5, 5), QColor(255, 0, 0)) << "the fill after a resize is on the new image";
    // This pixel lies outside the old 20 by 20 image, so it also shows that the added area was
    // cleared.
    EXPECT_EQ(canvas.Image().pixelColor(20, 20), Background);
}

TEST(ImageCanvasTest, TrueColourImageDrawsDirectColours) {
    ImageCanvas canvas(Background);
    EXPECT_EQ(canvas.ColourBits(), 32);
    EXPECT_EQ(canvas.ReservedColours(), -1);
    MazeView view;
    // Set beforehand, so that the false below proves BeginShadeTable turned it off for a canvas
    // with 32 colour bits.
    view.Shades.UsePalette = true;
    BeginShadeTable(view.Shades, canvas);
    EXPECT_FALSE(view.Shades.UsePalette);
}

}  // namespace
}  // namespace vexmere
