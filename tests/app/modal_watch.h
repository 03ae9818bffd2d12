// Acts on a modal window while its exec() runs: a polling timer finds it among the top-level widgets once it shows.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vexmere::testing {

template <class Window>
class ModalWatch {
public:
    // act runs once, on the first visible top-level Window, from inside the modal loop.
    explicit ModalWatch(std::function<void(Window&)> act) : act_(std::move(act)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { ActOnShownWindow(); });
        poll_.start();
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
            return;
        }
    }

    std::function<void(Window&)> act_;
    QTimer poll_;
    bool acted_ = false;
};

}  // namespace vexmere::testing
