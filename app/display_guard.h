// Starting the window's application where no display can be opened.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vexmere {

// Qt's answer to a platform plugin that cannot open a display (DISPLAY unset or pointing nowhere, no
// Wayland) is a fatal message, advice to reinstall and an abort; it picks and tries the plugins itself,
// so only it can tell. While a DisplayGuard lives it holds Qt's messages back, and a fatal one ends the
// program with one line on stderr and status 1. When the guard ends, the held messages go on to the
// handler that was installed before it, in order.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline DisplayGuard* active_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    std::vector<HeldMessage> held_;
};

// The one line that ends a start without a window: Qt's own reason when it could not find the platform plugin
// asked for (a name mistyped in QT_QPA_PLATFORM, or the plugin not installed), with the plugins it has; otherwise,
// since the plugins Qt found could not open a display, that no display could be opened. held are the messages Qt
// gave before its fatal one (category and text each), fatal the text of that one.
QString StartFailureLine(const std::vector<std::pair<QString, QString>>& held, const QString& fatal);

// The game's application, named as its data folder and its desktop entry are, or the end of the program with
// one line and status 1 if no display opens.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace vexmere
