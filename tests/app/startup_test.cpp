// The built game run as a program: its help, its version, its refusal of other arguments, and its
// one-line answer where no display can be opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace vexmere {
namespace {

using testing::EnvironmentChanges;
using testing::Lines;
using testing::ProgramRun;

// No X11 display, no Wayland, and Qt left to choose its platform plugin as it does by default.
const EnvironmentChanges NoDisplay = {{"DISPLAY", std::nullopt},
                                      {"WAYLAND_DISPLAY", std::nullopt},
                                      {"QT_QPA_PLATFORM", std::nullopt},
                                      {"XDG_SESSION_TYPE", std::nullopt}};

// The list comes in by value, so NoDisplay stays as it is and calls can nest. The new pair goes
// behind an earlier one of the same name: With(NoDisplay, "DISPLAY", "") holds DISPLAY twice,
// first unset and then empty, so the later entry has to win.
EnvironmentChanges With(EnvironmentChanges changes, const std::string& name, const std::string& value) {
    changes.emplace_back(name, value);
    return changes;
}

// Leaving out the environment means running without a display, which is how the command line tests
// get theirs.
ProgramRun RunGame(const std::vector<std::string>& args, const EnvironmentChanges& environment = NoDisplay) {
    return testing::RunProgram(VEXMERE_GAME, args, environment);
}

TEST(GameCommandLine, HelpListsTheOptionsWithoutADisplay) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunGame({option});
        EXPECT_EQ(run.Status, 0);
        // Status 0 and an empty error stream, with no display to open, show that the help is
        // answered without needing a window.
        EXPECT_EQ(run.Err, "");
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), std::string("Usage: ") + VEXMERE_GAME + " [options]");
        EXPECT_NE(run.Out.find("-h, --help"), std::string::npos) << run.Out;
        EXPECT_NE(run.Out.find("-v, --version"), std::string::npos) << run.Out;
        // Qt's own command line parser offers --help-all beside its help option, and the game's
        // help must not show it.
        EXPECT_EQ(run.Out.find("--help-all"), std::string::npos) << run.Out;
    }
}

TEST(GameCommandLine, VersionNamesTheGameItsVersionAndItsLicenceWithoutADisplay) {
    // The part of the path before its last slash: "/build/bin/game" gives "/build/bin". The
    // licence file is expected beside the program.
    const std::string folder = std::string(VEXMERE_GAME).substr(0, std::string(VEXMERE_GAME).rfind('/'));
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunGame({option});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        // The output is compared as a whole, so an extra line, a missing one or another order
        // fails.
        const std::vector<std::string> expected = {
            "Vexmere 2.1",
            "Copyright \u00a9 2026 the Vexmere developers. Free software under the MIT licence.",
            "Licence text: " + folder + "/License.txt",
        };
        EXPECT_EQ(Lines(run.Out), expected);
    }
}

struct RefusedArguments {
    std::vector<std::string> Args;
    const char* Named;  // what the one error line must mention
};

TEST(GameCommandLine, AnyOtherArgumentGetsOneLineNamingItAndStatusTwo) {
    // A known option does not excuse what follows it, as "--help extra" shows, nor may a plain
    // switch take a value, as in "--version=3". Qt takes "-platform" out of the arguments for
    // itself when its application object is made, so the game has to refuse it before that.
    const RefusedArguments cases[] = {
        {{"--bogus"}, "bogus"},       {{"-x"}, "'x'"},
        {{"maze.txt"}, "maze.txt"},   {{"--help", "extra"}, "extra"},
        {{"--version=3"}, "version"}, {{"-platform", "offscreen"}, "platform"},
    };
    for (const RefusedArguments& refused : cases) {
        // The first argument labels the case, so no case may have an empty list.
        SCOPED_TRACE(refused.Args.front());
        const ProgramRun run = RunGame(refused.Args);
        // Status 2 sets a refused argument apart from a display that cannot be opened, which ends
        // with 1.
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        const std::vector<std::string> lines = Lines(run.Err);
        // An assertion that ends the test, since the checks below read lines[0].
        ASSERT_EQ(lines.size(), 1u) << run.Err;
        EXPECT_TRUE(lines[0].starts_with("vexmere: ")) << lines[0];
        EXPECT_NE(lines[0].find(refused.Named), std::string::npos) << lines[0];
    }
}

TEST(GameStart, WithoutADisplayOneLineSaysSoAndTheStatusIsOne) {
    // The cases go from no variable at all, through an empty one, to a display number where no
    // server is expected. Naming the xcb plugin must not change the answer.
    const struct {
        const char* name;
        EnvironmentChanges environment;
    } cases[] = {
        {"no display variables", NoDisplay},
        {"an empty DISPLAY", With(NoDisplay, "DISPLAY", "")},
        {"a DISPLAY with no server", With(NoDisplay, "DISPLAY", ":99999")},
        {"the X11 plugin asked for by name", With(With(NoDisplay, "DISPLAY", ":99999"), "QT_QPA_PLATFORM", "xcb")},
    };
    for (const auto& [name, environment] : cases) {
        SCOPED_TRACE(name);
        const ProgramRun run = RunGame({}, environment);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        // Comparing the whole list also rules out further lines from Qt beside the game's own.
        EXPECT_EQ(Lines(run.Err), std::vector<std::string>{"vexmere: no display could be opened: the game needs a "
                                                           "graphical desktop (X11 or Wayland)"});
    }
}

// A platform plugin that is not there, as Wayland's is without qt6-wayland: Qt's reason, not a missing display.
TEST(GameStart, APlatformPluginNotInstalledIsNamedInOneLine) {
    // The same environment as the last case of the test above but for the plugin's name, so the
    // different message comes from that name alone.
    const ProgramRun run = RunGame({}, With(With(NoDisplay, "DISPLAY", ":99999"), "QT_QPA_PLATFORM", "nosuchplugin"));
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    const std::vector<std::string> lines = Lines(run.Err);
    ASSERT_EQ(lines.size(), 1u) << run.Err;
    EXPECT_TRUE(lines[0].starts_with("vexmere: no window could be opened: Could not find the Qt platform plugin "
                                     "\"nosuchplugin\""))
        << lines[0];
    // Only the first line is searched, so Qt's list of plugins has to stand on the same line as
    // the reason.
    EXPECT_NE(lines[0].find("Available platform plugins are: "), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace vexmere
