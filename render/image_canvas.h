// The picture area's drawing surface: a true-colour off-screen image drawn with aliased fills and lines.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

#include "projection.h"

namespace vexmere {

class ImageCanvas : public Canvas {
public:
    // The background is the colour Clear fills with.
    explicit ImageCanvas(QColor background);

    // Makes a new, cleared image of width x height device pixels; a size of zero gives no image.
    void Resize(int width, int height);
    // Lines are 2 pixels wide at one device pixel per screen pixel; on a denser screen they keep
    // their apparent width.
    void SetPixelRatio(double ratio);
    // Every fill and line so far, with the painter ended, so that the image can be copied and painted cheaply.
    const QImage& Image() const;
    // What another surface needs to draw as this one does: the background, the lines' width, and the colour that
    // a canvas colour stands for under the palette now selected.
    QColor Background() const { return background_; }
    int PenWidth() const { return lineWidth_; }
    QColor ResolveColour(Colour colour) const;

    std::int32_t PixelWidth() const override { return image_.width(); }
    std::int32_t PixelHeight() const override { return image_.height(); }
    int ColourBits() const override;
    // A true-colour device reserves no palette entries.
    int ReservedColours() const override { return -1; }
    void Clear() override;
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override;
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override;
    // Handles start at 1; 0 is the default palette, which resolves every index to black.
    PaletteId CreatePalette(const std::array<Colour, PaletteShades>& palette) override;
    PaletteId SelectPalette(PaletteId palette) override;
    // A true-colour image needs no mapping to a device palette.
    void RealizePalette() override {}

private:
    QPainter& Painter();
    void EndPainting() const;

    QColor background_;
    QImage image_;
    // Open from the first fill or line until the image is cleared, replaced or read: a painter begun for every
    // face would cost about a third of a large picture's drawing. Declared after the image, so it ends first.
    mutable QPainter painter_;
    int lineWidth_ = 2;
    std::vector<std::array<Colour, PaletteShades>> palettes_;  // handle n is palettes_[n - 1]
    PaletteId currentPalette_ = 0;
};

}  // namespace vexmere
