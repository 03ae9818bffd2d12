// Acts on a modal window while its exec() runs: a polling timer finds it among the top-level widgets once it shows.
// A window the act leaves open (a failed assertion returns from it early) fails the test and is closed a little
// later, so that its modal loop cannot hang the test run.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

namespace vexmere::testing {

template <class Window>
class ModalWatch {
public:
    // act runs once, on the first visible top-level Window, from inside the modal loop.
    explicit ModalWatch(std::function<void(Window&)> act) : act_(std::move(act)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { ActOnShownWindow(); });
        poll_.start();
        closeLeftOpen_.setSingleShot(true);
        closeLeftOpen_.setInterval(5000);
        QObject::connect(&closeLeftOpen_, &QTimer::timeout, [this] { CloseLeftOpen(); });
    }

    bool Acted() const { return acted_; }

private:
    void ActOnShownWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<Window*>(widget);
            if (!window || !window->isVisible()) continue;
            poll_.stop();
            acted_ = true;
            act_(*window);
            if (window->isVisible()) {
                shown_ = window;
                closeLeftOpen_.start();
            }
            return;
        }
    }

    void CloseLeftOpen() {
        if (!shown_ || !shown_->isVisible()) return;
        ADD_FAILURE() << "the act left its window open";
        shown_->close();
    }

    std::function<void(Window&)> act_;
    QTimer poll_;
    QTimer closeLeftOpen_;
    QPointer<Window> shown_;
    bool acted_ = false;
};

}  // namespace vexmere::testing
