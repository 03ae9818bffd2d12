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

struct Caught {
    QtMsgType type;
    std::string category;
    std::string text;
    bool operator==(const Caught&) const = default;
};

std::vector<Caught> caught;

void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    caught.push_back({type, context.category ? context.category : "", text.toStdString()});
}

Q_LOGGING_CATEGORY(GuardTest, "vexmere.guard.test")

class DisplayGuardTest : public testing::Test {
protected:
    DisplayGuardTest() : previous(qInstallMessageHandler(Catch)) { caught.clear(); }
    ~DisplayGuardTest() override { qInstallMessageHandler(previous); }

    QtMessageHandler previous;
};

TEST_F(DisplayGuardTest, HeldMessagesGoOnInOrderWhenTheGuardEnds) {
    {
        const DisplayGuard guard;
        qWarning("first");
        qCWarning(GuardTest) << "second";
        qCInfo(GuardTest) << "third";
        EXPECT_TRUE(caught.empty());
    }
    const std::vector<Caught> expected = {
        {QtWarningMsg, "default", "first"},
        {QtWarningMsg, "vexmere.guard.test", "second"},
        {QtInfoMsg, "vexmere.guard.test", "third"},
    };
    EXPECT_EQ(caught, expected);
    qWarning("after");
    ASSERT_EQ(caught.size(), 4u);
    EXPECT_EQ(caught.back().text, "after");
}

}  // namespace
}  // namespace vexmere
