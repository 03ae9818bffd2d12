// A new choice of track colours: the view's fields, the shade table and palette, the redraw of the same maze,
// and presets that red-green colour-blind players can tell apart.
#include "track_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "commands.h"
#include "drawing_cycle.h"
#include "play_fixture.h"
#include "shades.h"

namespace vexmere::testing {
namespace {

// Apart from two zeros the nine components all differ, so most mix-ups between colours or
// components change a value that the tests compare.
constexpr TrackColours Chosen{{0, 114, 178}, {240, 228, 66}, {213, 94, 0}};

// Red is in the lowest byte, then green, then blue: {0, 114, 178} gives 114 * 256 + 178 * 65536 =
// 11694592, or 0xB27200.
Colour DirectColourOf(Rgb colour) { return colour.Red + 256u * colour.Green + 65536u * colour.Blue; }

// ---- In a laid-out maze

class TrackColoursTest : public EachStyle {
protected:
    // Two rooms along the solution and one back, so that the picture holds forward and backed-out track;
    // then the solution shown over it.
    void WalkAndSolve() {
        const SolutionWalk walk = FollowSolution(view, hex);
        // Three directions mean that the two steps forward end in a room of the maze and not
        // beyond the exit. A failed assertion here leaves only this helper, not the test that
        // called it.
        ASSERT_GE(walk.directions.size(), 3u);
        // A key code of 0 afterwards means that the handler consumed the key, so each of the three
        // steps was really accepted.
        ASSERT_EQ(Press(KeysOf(hex, walk.directions[0]).key), 0);
        ASSERT_EQ(Press(KeysOf(hex, walk.directions[1]).key), 0);
        ASSERT_EQ(Press(KeysOf(hex, Opposite(hex, walk.directions[1])).key), 0);
        ShowSolution(view, host.Host());
    }
    // The direct colour of every line drawn in the shade.
    std::set<Colour> LineColours(int shade) const {
        // A set, so that comparing it with a single colour proves both that the shade was drawn
        // and that no line kept another colour.
        std::set<Colour> colours;
        for (const CanvasOp& op : host.canvas.ops)
            if (op.kind == CanvasOp::Line && op.shade == shade) colours.insert(op.colour);
        return colours;
    }
};

TEST_P(TrackColoursTest, ANewChoiceReachesTheFieldsAndTheShadeTable) {
    // Copied beforehand, as the reference for the greys that the change must leave alone.
    const std::array<std::uint32_t, ShadeCount> before = view.Shades.ShadeColors;
    ChangeTrackColours(view, host, Chosen);

    EXPECT_EQ(TrackColoursOf(view.Params), Chosen);
    // The fields are also checked one by one, because a swap made alike in writing and in reading
    // back would cancel out in the comparison above.
    EXPECT_EQ(view.Params.AdvanceRed, 0);
    EXPECT_EQ(view.Params.AdvanceGreen, 114);
    EXPECT_EQ(view.Params.AdvanceBlue, 178);
    EXPECT_EQ(view.Params.BackoutRed, 240);
    EXPECT_EQ(view.Params.BackoutGreen, 228);
    EXPECT_EQ(view.Params.BackoutBlue, 66);
    EXPECT_EQ(view.Params.SolutionRed, 213);
    EXPECT_EQ(view.Params.SolutionGreen, 94);
    EXPECT_EQ(view.Params.SolutionBlue, 0);
    EXPECT_EQ(view.Shades.ShadeColors[ShadeAdvance], DirectColourOf(Chosen.Advance));
    EXPECT_EQ(view.Shades.ShadeColors[ShadeBackout], DirectColourOf(Chosen.Backout));
    EXPECT_EQ(view.Shades.ShadeColors[ShadeSolution], DirectColourOf(Chosen.Solution));
    // The greys stay as they were.
    for (std::size_t n = 0; n < 13; ++n) EXPECT_EQ(view.Shades.ShadeColors[n], before[n]) << n;
    EXPECT_TRUE(host.canvas.createdPalettes.empty()) << "no palette on a display of direct colours";
}

TEST_P(TrackColoursTest, ANewChoiceRedrawsTheSameMazeAndTrackInTheNewColours) {
    WalkAndSolve();
    host.canvas.ops.clear();
    // The reference picture comes from a full repaint, not from the lines drawn while walking, so
    // that both pictures are drawn in the same way and can be compared line by line.
    Repaint();
    const std::vector<Line> before = DrawnLines(host.canvas);
    const MazeGrid maze = view.Built.Maze;
    const TrackGrid track = view.Play.Track;
    const PlayState walked = Snapshot(view, host);
    host.canvas.ops.clear();
    const int repaints = host.repaintRequests;

    ChangeTrackColours(view, host, Chosen);
    // The change itself only asks for a repaint and resets the drawing to its first phase; the
    // drawing happens in the Repaint below.
    EXPECT_EQ(host.repaintRequests, repaints + 1);
    EXPECT_TRUE(view.Cursor.RedrawAll);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout);
    EXPECT_FALSE(view.Next.Resize) << "a repaint, not a new maze";
    EXPECT_TRUE(host.canvas.ops.empty()) << "nothing is drawn before the repaint";

    Repaint();
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    // An equal picture alone might hide a changed grid, so the maze, the track and the user's
    // position are compared too.
    EXPECT_EQ(view.Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(view.Play.Track.Cells, track.Cells);
    EXPECT_EQ(view.Play.UserX, walked.userX);
    EXPECT_EQ(view.Play.UserY, walked.userY);
    EXPECT_TRUE(view.Play.SolutionDisplayed());
    // The same lines in the same shades, each now in its new colour.
    EXPECT_EQ(DrawnLines(host.canvas), before);
    EXPECT_EQ(LineColours(ShadeAdvance), std::set<Colour>{DirectColourOf(Chosen.Advance)});
    EXPECT_EQ(LineColours(ShadeBackout), std::set<Colour>{DirectColourOf(Chosen.Backout)});
    EXPECT_EQ(LineColours(ShadeSolution), std::set<Colour>{DirectColourOf(Chosen.Solution)});
}

TEST_P(TrackColoursTest, AChoiceDuringADrawingStartsItOverWithoutASecondCycle) {
    ScheduleDrawing(view, host, host);
    // Two steps bring the cycle under way without finishing it, which the assertion after them
    // confirms.
    RunDrawingStep(view, host.Host());
    RunDrawingStep(view, host.Host());
    ASSERT_LT(view.Cursor.DrawPhase, PhaseDone);
    ChangeTrackColours(view, host, Chosen);
    // The window's repaint finds the cycle pending, which starts over at its next step.
    ScheduleDrawing(view, host, host);
    // A full cycle of ticks is expected: a drawing that merely went on would need fewer, and a
    // second cycle after the restarted one would need more.
    EXPECT_EQ(RunTimer(view, host), cycleSteps);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.Cursor.DrawPending);
}

TEST_P(TrackColoursTest, AClosingWindowIsLeftAlone) {
    const TrackColours colours = TrackColoursOf(view.Params);
    const std::array<std::uint32_t, ShadeCount> shades = view.Shades.ShadeColors;
    // From here on the phase is PhaseClosing, in which the change must touch neither the fields
    // nor the shades, ask for no repaint and leave the phase as it is.
    StopDrawing(view.Cursor, host);
    ChangeTrackColours(view, host, Chosen);
    EXPECT_EQ(TrackColoursOf(view.Params), colours);
    EXPECT_EQ(view.Shades.ShadeColors, shades);
    EXPECT_EQ(host.repaintRequests, 0);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseClosing);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, TrackColoursTest, ::testing::Bool(), HexOrSquare);

// ---- On a display of few colours, through a palette ----------------------------------------------------

class PaletteTrackColoursTest : public LaidOutMaze, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The canvas has to be replaced before LayOut, which sets up the shades for the display it
        // finds; the assertion confirms that this one led to a palette.
        host.canvas = RecordingCanvas(380, 232, 8, 20);
        LayOut(GetParam());
        ASSERT_TRUE(view.Shades.UsePalette);
    }
};

TEST_P(PaletteTrackColoursTest, ANewChoiceMakesANewPaletteWhichTheRedrawSelects) {
    // Laying out the maze has already created palettes, so the test counts from here.
    const std::size_t palettes = host.canvas.createdPalettes.size();
    const PaletteId old = view.Shades.PaletteHandle;
    ChangeTrackColours(view, host, Chosen);

    ASSERT_EQ(host.canvas.createdPalettes.size(), palettes + 1);
    EXPECT_NE(view.Shades.PaletteHandle, old);
    // The newest palette is the last in the list, and the first one holds the greys to compare
    // with.
    const std::array<Colour, PaletteShades>& made = host.canvas.createdPalettes.back();
    EXPECT_EQ(made[ShadeAdvance], DirectColourOf(Chosen.Advance));
    EXPECT_EQ(made[ShadeBackout], DirectColourOf(Chosen.Backout));
    EXPECT_EQ(made[ShadeSolution], DirectColourOf(Chosen.Solution));
    // The greys stay as they were.
    const std::array<Colour, PaletteShades>& first = host.canvas.createdPalettes.front();
    for (std::size_t n = 0; n < 13; ++n) EXPECT_EQ(made[n], first[n]) << n;
    // A fixed value for one grey, since comparing the two palettes would not notice if both were
    // wrong in the same way.
    EXPECT_EQ(made[12], DirectColourOf({236, 236, 236}));

    Repaint();
    // The lines keep their palette indices, which the new palette resolves to the new colours.
    EXPECT_FALSE(DrawnLines(host.canvas).empty());
    // No key was pressed and no solution shown, so the forward shade is the only one expected
    // among the lines.
    for (const Line& line : DrawnLines(host.canvas)) EXPECT_EQ(line.shade, ShadeAdvance);
    // Without this flag the loop would also pass if the redraw selected no palette at all.
    bool selected = false;
    for (const CanvasOp& op : host.canvas.ops) {
        // Selections of palette 0 are passed over; each of the others must name the new palette.
        if (op.kind != CanvasOp::SelectPalette || op.palette == 0) continue;
        EXPECT_EQ(op.palette, view.Shades.PaletteHandle) << "an earlier palette selected";
        selected = true;
    }
    EXPECT_TRUE(selected);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, PaletteTrackColoursTest, ::testing::Bool(), HexOrSquare);

// ---- The presets ------------------------------------------------------------------------------------

TEST(TrackColourPresets, TheFirstIsTheGamesOwnColours) {
    // A default MazeParameters holds the game's own colours, so the first preset has to be kept in
    // step with those defaults.
    EXPECT_EQ(TrackColourPresets[0].Colours, TrackColoursOf(MazeParameters{}));
}

TEST(TrackColourPresets, EachHasItsOwnNameAndThreeDifferentColours) {
    std::set<PresetName> names;
    for (const TrackColourPreset& preset : TrackColourPresets) {
        const TrackColours& c = preset.Colours;
        const int name = static_cast<int>(preset.Name);
        // Inserting a name already in the set reports false, which exposes a duplicate.
        EXPECT_TRUE(names.insert(preset.Name).second) << name;
        EXPECT_FALSE(c.Advance == c.Backout || c.Advance == c.Solution || c.Backout == c.Solution) << name;
    }
}

// How a colour looks without one kind of cone: the full-severity simulations of Machado, Oliveira and Fernandes
// (2009), applied to linear sRGB, and the CIE 1976 colour difference between what is seen.
enum class Vision { Normal, Protanopia, Deuteranopia };
using Matrix = std::array<std::array<double, 3>, 3>;

// Each row gives one component seen from linear red, green and blue. The rows add up to 1 within
// rounding, so greys look the same in every kind of vision and only colours shift.
Matrix SimulationOf(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    case Vision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    case Vision::Normal:
        break;
    }
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// The sRGB decoding to linear light, with 0 staying 0 and 255 becoming 1. Component 10 (0.039)
// still takes the straight part, 11 (0.043) already the power curve.
double Linear(std::uint8_t component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> LabSeen(Rgb colour, Vision vision) {
    const Matrix m = SimulationOf(vision);
    const std::array<double, 3> linear{Linear(colour.Red), Linear(colour.Green), Linear(colour.Blue)};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2], 0.0, 1.0);
    // From linear sRGB to XYZ, divided by the white point so that white gives about 1 in all
    // three, and hence a lightness of 100 and no colour.
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    // The two branches meet at the threshold, where both give 6/29. The straight part keeps black
    // finite and exact: f(0) is 4/29, so its lightness is 116 * 4/29 - 16 = 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 841.0 / 108 + 4.0 / 29; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DifferenceSeen(Rgb a, Rgb b, Vision vision) {
    const std::array<double, 3> p = LabSeen(a, vision);
    const std::array<double, 3> q = LabSeen(b, vision);
    // The straight-line distance in Lab, which is the 1976 colour difference.
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Far beyond a just noticeable difference (about 2.3), so that thin lines side by side stay apart.
constexpr double ApartEnough = 30;

// The reverse of DirectColourOf: the low byte is red, so the shade value 0xECECEC becomes {236,
// 236, 236}.
Rgb GreyOfShade(const MazeView& view, int shade) {
    const Colour c = view.Shades.ShadeColors[static_cast<std::size_t>(shade)];
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
            static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

TEST(TrackColourPresets, OnlyTheStandardPairIsLostInRedGreenColourBlindness) {
    MazeView view;
    RecordingCanvas canvas;
    // Fills the shade table on a plain canvas; the greys are needed here, but no maze.
    BeginShadeTable(view.Shades, canvas);
    // The greys the scenes draw faces in.
    const int drawnGreys[] = {3, 4, 5, 6, 7, 8, 9, 10, 12};
    const Vision visions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia};
    // Starts at 1 because the standard colours are expected to fail this test; they are checked
    // separately at the end.
    for (std::size_t p = 1; p < TrackColourPresets.size(); ++p) {
        const TrackColourPreset& preset = TrackColourPresets[p];
        const Rgb colours[] = {preset.Colours.Advance, preset.Colours.Backout, preset.Colours.Solution};
        for (Vision vision : visions) {
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(preset.Name) << ", vision " << static_cast<int>(vision));
            // For each kind of vision, the three pairs of track colours are compared with each
            // other and every colour with each of the nine greys, since a track line must stand
            // out from the faces it crosses as well as from other tracks.
            for (std::size_t i = 0; i < 3; ++i) {
                for (std::size_t j = i + 1; j < 3; ++j)
                    EXPECT_GT(DifferenceSeen(colours[i], colours[j], vision), ApartEnough) << i << " and " << j;
                for (int grey : drawnGreys)
                    EXPECT_GT(DifferenceSeen(colours[i], GreyOfShade(view, grey), vision), ApartEnough)
                        << i << " on shade " << grey;
            }
        }
    }
    // Why the other sets exist: the game's forward green and backed-out yellow run together.
    const TrackColours& standard = TrackColourPresets[0].Colours;
    // The standard pair must pass in normal vision and fall below the same limit in the other two,
    // which also shows that the limit can tell a good pair from a poor one.
    EXPECT_GT(DifferenceSeen(standard.Advance, standard.Backout, Vision::Normal), ApartEnough);
    EXPECT_LT(DifferenceSeen(standard.Advance, standard.Backout, Vision::Protanopia), ApartEnough);
    EXPECT_LT(DifferenceSeen(standard.Advance, standard.Backout, Vision::Deuteranopia), ApartEnough);
}

}  // namespace
}  // namespace vexmere::testing
