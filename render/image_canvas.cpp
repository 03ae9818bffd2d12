// The drawing surface on a QImage, painted through one painter for all the fills and lines between two reads.
#include "image_canvas.h"

#include <QPainter>
#include <QPen>
#include <QPixelFormat>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vexmere {

namespace {

constexpr QImage::Format ImageFormat = QImage::Format_RGB32;
// Colours below this are plain, with red in the lowest byte; from here on they are palette
// indices.
constexpr Colour FirstPaletteIndex = PaletteIndexColour(0);
constexpr int LineWidth = 2;
constexpr int MaxPolygonPoints = 4;

QPoint ToQPoint(ScreenPoint point) { return {point.x, point.y}; }

}  // namespace

ImageCanvas::ImageCanvas(QColor background) : background_(background) {}

void ImageCanvas::Resize(int width, int height) {
    // The painter must let go of the old image before that is replaced.
    EndPainting();
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    image_ = QImage(width, height, ImageFormat);
    Clear();
}

int ImageCanvas::ColourBits() const {
    // One colour plane; the depth is the format's, whether or not an image exists yet.
    return QImage::toPixelFormat(ImageFormat).bitsPerPixel();
}

void ImageCanvas::Clear() {
    EndPainting();
    if (!image_.isNull()) image_.fill(background_);
}

const QImage& ImageCanvas::Image() const {
    EndPainting();
    return image_;
}

// Begins painting on first use. Callers check for a null image beforehand, as a painter cannot
// begin on one.
QPainter& ImageCanvas::Painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        // Set at each begin, because beginning resets the painter's settings.
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    return painter_;
}

// Const so that Image can call it, which is why the painter is mutable.
void ImageCanvas::EndPainting() const {
    if (painter_.isActive()) painter_.end();
}

void ImageCanvas::FillPolygon(const ScreenPoint* points, int count, Colour colour) {
    // The upper limit guards the fixed array of corners; fewer than three points enclose no area.
    if (image_.isNull() || points == nullptr || count < 3 || count > MaxPolygonPoints) return;
    std::array<QPoint, MaxPolygonPoints> corners;
    std::transform(points, points + count, corners.begin(), ToQPoint);
    QPainter& painter = Painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ResolveColour(colour));
    painter.drawPolygon(corners.data(), count, Qt::OddEvenFill);
}

void ImageCanvas::DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) {
    if (image_.isNull()) return;
    QPainter& painter = Painter();
    // A flat cap leaves the end point itself unset, so a line of no length draws nothing.
    painter.setPen(QPen(ResolveColour(colour), lineWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(ToQPoint(from), ToQPoint(to));
}

void ImageCanvas::SetPixelRatio(double ratio) {
    // Rounded to whole pixels and never below the basic width: a ratio of 1.5 gives 3, and 0.5
    // still gives 2.
    lineWidth_ = std::max(LineWidth, static_cast<int>(std::lround(LineWidth * ratio)));
}

PaletteId ImageCanvas::CreatePalette(const std::array<Colour, PaletteShades>& palette) {
    palettes_.push_back(palette);
    // The size after the push is the handle, so the first palette gets 1 and 0 stays free for the
    // default.
    return static_cast<PaletteId>(palettes_.size());
}

// Returns the palette selected before, so a caller can put it back. The handle is not checked
// until a colour is resolved.
PaletteId ImageCanvas::SelectPalette(PaletteId palette) { return std::exchange(currentPalette_, palette); }

QColor ImageCanvas::ResolveColour(Colour colour) const {
    if (colour < FirstPaletteIndex) return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const Colour index = colour - FirstPaletteIndex;
    if (currentPalette_ == 0 || currentPalette_ > palettes_.size()) return Qt::black;
    const std::array<Colour, PaletteShades>& palette = palettes_[currentPalette_ - 1];
    if (index >= palette.size()) return Qt::black;
    // An entry is resolved by the same rules, so a plain colour ends the recursion after one step.
    return ResolveColour(palette[index]);
}

}  // namespace vexmere
