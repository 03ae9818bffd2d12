// The shade table, the palette-mode decision and the palette bracket.
#include "shades.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace vexmere {
namespace {

using testing::CanvasOp;
using testing::RecordingCanvas;

struct DeviceCase {
    int bits;
    int reserved;
    bool palette;
};

// Free colours are 2^bits less the reserved ones, and palette mode needs at least 16: 8 bits with
// 20 reserved leave 256 - 20 = 236. A reserved count of -1 adds one instead.
TEST(ChoosePaletteMode, FollowsTheFreeColoursOfTheDevice) {
    const DeviceCase cases[] = {
        {8, 20, true},                                     // 236 free colours
        {4, 16, false},                                    // none free
        {4, 0, true},                                      // 16 free colours is just enough
        {4, 1, false},                                     // 15 is not
        {15, -1, true},  {16, -1, true},  {24, -1, true},  // 2^24 + 1
        {30, -1, true},  {31, -1, false},                  // no further test from 31 bits up
        {32, -1, false}, {32, 20, false}, {1, 0, false},
    };
    for (const DeviceCase& c : cases)
        EXPECT_EQ(ChoosePaletteMode(c.bits, c.reserved), c.palette) << c.bits << " bits, " << c.reserved << " reserved";
}

// Puts the same value in all three colour bytes: 19 gives 0x131313. It must stay at or below 255,
// or it would carry into the next byte.
std::uint32_t Grey(std::uint32_t v) { return v + 256 * v + 65536 * v; }

TEST(ShadeTable, GreyRampRunsFromBlackToLightGrey) {
    // These are 236 * n / 12 with the fraction dropped: shade 4 is 78.67, so 78.
    const std::uint32_t greys[13] = {0, 19, 39, 59, 78, 98, 118, 137, 157, 177, 196, 216, 236};
    MazeView view;
    RecordingCanvas canvas;
    // The ramp is complete after this first step; FinishShadeTable is not needed for it.
    BeginShadeTable(view.Shades, canvas);
    for (int n = 0; n < 13; ++n) {
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(view.Shades.ShadeColors[i], Grey(greys[n])) << n;
    }
    EXPECT_EQ(view.Shades.ShadeColors[0], 0u);
    EXPECT_EQ(view.Shades.ShadeColors[12], Grey(236)) << "the lightest shade is not white";
}

TEST(ShadeTable, DefaultTrackColoursGetTheirOwnPaletteSlots) {
    MazeView view;
    // 8 bits with 20 reserved colours chooses palette mode, so a palette is created and can be
    // compared with the table.
    RecordingCanvas canvas(380, 232, 8, 20);
    BeginShadeTable(view.Shades, canvas);
    FinishShadeTable(view.Shades, view.Params, canvas);
    ASSERT_EQ(canvas.createdPalettes.size(), 1u);
    const std::array<Colour, PaletteShades>& palette = canvas.createdPalettes[0];
    struct Expected {
        int shade;
        std::uint32_t red, green, blue;
    };
    // Red is the lowest byte, so yellow (255, 255, 0) is 255 + 256 * 255 = 65535.
    for (const Expected& e : {Expected{13, 255, 255, 0}, Expected{14, 0, 255, 0}, Expected{15, 255, 0, 0}}) {
        const auto i = static_cast<std::size_t>(e.shade);
        EXPECT_EQ(view.Shades.ShadeColors[i], e.red + 256u * e.green + 65536u * e.blue) << e.shade;
        EXPECT_EQ(palette[i], view.Shades.ShadeColors[i]) << e.shade;
    }
    // The track colours end at shade 15, and the entry after them stays zero.
    EXPECT_EQ(view.Shades.ShadeColors[16], 0u);
}

TEST(ShadeTable, TrackColoursComeFromTheView) {
    MazeView view;
    // The three components differ, so a swap of bytes changes the result: 1 + 512 + 196608 =
    // 197121.
    view.Params.BackoutRed = 1, view.Params.BackoutGreen = 2, view.Params.BackoutBlue = 3;
    view.Params.AdvanceRed = 40, view.Params.AdvanceGreen = 50, view.Params.AdvanceBlue = 60;
    view.Params.SolutionRed = 200, view.Params.SolutionGreen = 100, view.Params.SolutionBlue = 7;
    // A direct-colour device, where the table takes the same track colours although no palette is
    // made.
    RecordingCanvas canvas(380, 232, 32, -1);
    BeginShadeTable(view.Shades, canvas);
    FinishShadeTable(view.Shades, view.Params, canvas);
    EXPECT_EQ(view.Shades.ShadeColors[13], 1u + 256u * 2 + 65536u * 3);
    EXPECT_EQ(view.Shades.ShadeColors[14], 40u + 256u * 50 + 65536u * 60);
    EXPECT_EQ(view.Shades.ShadeColors[15], 200u + 256u * 100 + 65536u * 7);
}

TEST(ShadeTable, PaletteIsCreatedOnlyInPaletteMode) {
    MazeView palette;
    RecordingCanvas small(380, 232, 8, 20);
    BeginShadeTable(palette.Shades, small);
    FinishShadeTable(palette.Shades, palette.Params, small);
    EXPECT_TRUE(palette.Shades.UsePalette);
    ASSERT_EQ(small.createdPalettes.size(), 1u);
    // Zero means no palette; the recording canvas hands out ids from 1.
    EXPECT_NE(palette.Shades.PaletteHandle, 0u);
    const std::array<Colour, PaletteShades>& created = small.createdPalettes[0];
    // The default colour of shade 14 is pure green, so only the middle byte is set.
    EXPECT_EQ(created[14], 256u * 255) << "the palette carries the track colours";
    EXPECT_EQ(created[12], Grey(236));

    MazeView direct;
    RecordingCanvas deep(380, 232, 32, -1);
    BeginShadeTable(direct.Shades, deep);
    FinishShadeTable(direct.Shades, direct.Params, deep);
    EXPECT_FALSE(direct.Shades.UsePalette);
    EXPECT_TRUE(deep.createdPalettes.empty());
    EXPECT_EQ(direct.Shades.PaletteHandle, 0u);
}

TEST(PaletteBracket, SelectsRealizesAndRestoresInPaletteMode) {
    MazeView view;
    RecordingCanvas canvas(380, 232, 8, 20);
    BeginShadeTable(view.Shades, canvas);
    FinishShadeTable(view.Shades, view.Params, canvas);
    // An id this canvas never handed out and different from the initial 0, so restoring it cannot
    // be confused with selecting either.
    constexpr PaletteId previous = 77;
    // Set directly, because SelectPalette would add an entry to ops and upset the counts below.
    canvas.currentPalette = previous;
    {
        // The bracket works by scope: its constructor selects and realizes, and its destructor
        // restores at the closing brace.
        const PaletteBracket bracket(view.Shades, canvas);
        ASSERT_EQ(canvas.ops.size(), 2u);
        EXPECT_EQ(canvas.ops[0].kind, CanvasOp::SelectPalette);
        EXPECT_EQ(canvas.ops[0].palette, view.Shades.PaletteHandle);
        EXPECT_EQ(canvas.ops[1].kind, CanvasOp::RealizePalette);
        EXPECT_EQ(canvas.currentPalette, view.Shades.PaletteHandle);
    }
    // Leaving the scope adds a single selection, with no second realization.
    ASSERT_EQ(canvas.ops.size(), 3u);
    EXPECT_EQ(canvas.ops[2].kind, CanvasOp::SelectPalette);
    EXPECT_EQ(canvas.ops[2].palette, previous);
    EXPECT_EQ(canvas.currentPalette, previous);
}

TEST(PaletteBracket, DoesNothingWithDirectColours) {
    MazeView view;
    RecordingCanvas canvas(380, 232, 32, -1);
    BeginShadeTable(view.Shades, canvas);
    FinishShadeTable(view.Shades, view.Params, canvas);
    { const PaletteBracket bracket(view.Shades, canvas); }
    // Neither end of the bracket may touch the canvas, not even to select palette 0.
    EXPECT_TRUE(canvas.ops.empty());
}

}  // namespace
}  // namespace vexmere
