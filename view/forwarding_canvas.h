// A canvas that passes every operation on to another; a wrapper overrides the operations it adds to.
#pragma once

#include "projection.h"

namespace vexmere {

// Relays each call to the canvas given at construction and hands back its result, so a wrapper's
// override can add its part and still reach the plain operation through this class's version.
class ForwardingCanvas : public Canvas {
public:
    // Only a reference is kept, so the target must outlive this object.
    explicit ForwardingCanvas(Canvas& target) : target_(target) {}

    std::int32_t PixelWidth() const override { return target_.PixelWidth(); }
    std::int32_t PixelHeight() const override { return target_.PixelHeight(); }
    int ColourBits() const override { return target_.ColourBits(); }
    int ReservedColours() const override { return target_.ReservedColours(); }
    void Clear() override { target_.Clear(); }
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override {
        target_.FillPolygon(points, count, colour);
    }
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override { target_.DrawLine(from, to, colour); }
    // The id is the target's own, so it means the same to SelectPalette here and on the target
    // itself.
    PaletteId CreatePalette(const std::array<Colour, PaletteShades>& palette) override {
        return target_.CreatePalette(palette);
    }
    PaletteId SelectPalette(PaletteId palette) override { return target_.SelectPalette(palette); }
    void RealizePalette() override { target_.RealizePalette(); }

private:
    // Calls the target makes on itself stay within it and do not pass through a wrapper's
    // overrides.
    Canvas& target_;
};

}  // namespace vexmere
