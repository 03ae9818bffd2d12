// Starting the window's application where no display can be opened.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <mutex>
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

// The game's application, named as its data folder and its desktop entry are, or the end of the program with
// one line and status 1 if no display opens.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace vexmere
