// Opening the display through Qt, with one plain line instead of an abort when none can be opened.
#include "display_guard.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "build_info.h"

namespace vexmere {

DisplayGuard::DisplayGuard() {
    assert(!active_ && "one guard at a time: the message handler is the process's");
    active_ = this;
    previous_ = qInstallMessageHandler(&DisplayGuard::Hold);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(mutex_);
        held.swap(held_);
        active_ = nullptr;
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        previous_(message.type, context, message.text);
    }
}

void DisplayGuard::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(active_->mutex_);
    if (type == QtFatalMsg) {
        std::vector<std::pair<QString, QString>> held;
        for (const HeldMessage& message : active_->held_)
            held.emplace_back(QString::fromUtf8(message.category), message.text);
        std::fputs(qUtf8Printable(StartFailureLine(held, text) + '\n'), stderr);
        // Qt aborts when the handler returns; the half-built application must not be unwound either.
        std::_Exit(1);
    }
    active_->held_.push_back({type, context.file, context.function, context.category, context.line, text});
}

QString StartFailureLine(const std::vector<std::pair<QString, QString>>& held, const QString& fatal) {
    for (const auto& [category, text] : held) {
        if (category != "qt.qpa.plugin" || !text.startsWith("Could not find the Qt platform plugin")) continue;
        QString line = "vexmere: no window could be opened: " + text.trimmed();
        for (const QString& fatalLine : fatal.split('\n'))
            if (fatalLine.startsWith("Available platform plugins are:")) line += "; " + fatalLine.trimmed();
        return line;
    }
    return "vexmere: no display could be opened: the game needs a graphical desktop (X11 or Wayland)";
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    std::unique_ptr<QApplication> app;
    {
        const DisplayGuard guard;
        app = std::make_unique<QApplication>(argc, argv);
    }
    // With no organisation, the name alone names the folder of the best times: ~/.local/share/Vexmere.
    QApplication::setApplicationName("Vexmere");
    // The desktop entry's name, so that desktops match the running window to it.
    QGuiApplication::setDesktopFileName(DesktopId);
    return app;
}

}  // namespace vexmere
