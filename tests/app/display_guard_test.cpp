// The guard around opening the display: Qt's messages while it lives reach the handler installed
// before it, in order and with their categories, once it ends. Its fatal path ends the program, so the
// game's start-up test runs that one.
#include "display_guard.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexmere {
namespace {

// Holds its own copies of the strings, since the context and its category pointer belong to the
// caller of the handler. The defaulted equality lets a whole vector be compared at once, so order,
// type, category and text are checked together.
struct Caught {
    QtMsgType type;
    std::string category;
    std::string text;
    bool operator==(const Caught&) const = default;
};

// At namespace scope because a Qt message handler is a plain function pointer and can carry no
// state of its own.
std::vector<Caught> caught;

// A null category becomes an empty string, as building a std::string from a null pointer is
// undefined.
void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    caught.push_back({type, context.category ? context.category : "", text.toStdString()});
}

Q_LOGGING_CATEGORY(GuardTest, "vexmere.guard.test")

class DisplayGuardTest : public testing::Test {
protected:
    // Runs before the test body, so Catch is already the installed handler when a guard is built
    // there.
    DisplayGuardTest() : previous(qInstallMessageHandler(Catch)) { caught.clear(); }
    ~DisplayGuardTest() override { qInstallMessageHandler(previous); }

    QtMessageHandler previous;
};

TEST_F(DisplayGuardTest, HeldMessagesGoOnInOrderWhenTheGuardEnds) {
    {
        // The inner block sets the guard's lifetime: its closing brace must come before the
        // messages are compared.
        const DisplayGuard guard;
        qWarning("first");
        qCWarning(GuardTest) << "second";
        qCInfo(GuardTest) << "third";
        // Checked while the guard still lives: nothing may have reached Catch yet.
        EXPECT_TRUE(caught.empty());
    }
    // A plain qWarning names no category, and Qt files it under "default".
    const std::vector<Caught> expected = {
        {QtWarningMsg, "default", "first"},
        {QtWarningMsg, "vexmere.guard.test", "second"},
        {QtInfoMsg, "vexmere.guard.test", "third"},
    };
    EXPECT_EQ(caught, expected);
    // With the guard gone, a message must reach Catch directly, making the three held ones four.
    qWarning("after");
    // An assertion, not an expectation, so that back() is never called on an empty vector.
    ASSERT_EQ(caught.size(), 4u);
    EXPECT_EQ(caught.back().text, "after");
}

// Qt's messages as its platform plugins give them when none can start.
const QString Fatal =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: offscreen, xcb, wayland.\n";

// Each case pairs held messages, as category and text, with the one line expected. In the first,
// the plugin's message is joined by "; " to the last paragraph of Fatal, without its final
// newline. "Could not load" gives the general line instead, and so does "Could not find" under a
// category other than qt.qpa.plugin.
TEST(StartFailureLine, SaysQtsReasonForAPluginNotFoundAndNoDisplayOtherwise) {
    const QString noDisplay = "vexmere: no display could be opened: the game needs a graphical desktop (X11 or Wayland)";
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> held;
        QString line;
    } cases[] = {
        {"a plugin not installed",
         {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\" in \"\""}},
         "vexmere: no window could be opened: Could not find the Qt platform plugin \"wayland\" in \"\"; Available "
         "platform plugins are: offscreen, xcb, wayland."},
        {"no X server",
         {{"qt.qpa.xcb", "could not connect to display "},
          {"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."}},
         noDisplay},
        {"no Wayland compositor",
         {{"default", "Failed to create wl_display (No such file or directory)"},
          {"qt.qpa.plugin", "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."}},
         noDisplay},
        {"the same words from elsewhere", {{"vexmere", "Could not find the Qt platform plugin \"xcb\""}}, noDisplay},
        {"nothing said", {}, noDisplay},
    };
    for (const auto& c : cases) EXPECT_EQ(StartFailureLine(c.held, Fatal).toStdString(), c.line.toStdString()) << c.name;
}

}  // namespace
}  // namespace vexmere
