// Drives the main window's drawing timer from a test, as the event loop would, without its waits.
#pragma once

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "main_window.h"
#include "window_parts.h"

namespace vexmere::testing {

// Lets queued events run, then ticks Timer1 for as long as it is armed; returns the number of ticks.
inline int DrawWindowToEnd(MainWindow& window) {
    int ticks = 0;
    for (;;) {
        QCoreApplication::processEvents();
        if (!Timer1(window)->isActive()) break;
        if (ticks == 100000) {
            ADD_FAILURE() << "the drawing never comes to an end";
            break;
        }
        Timer1(window)->stop();
        window.TickTimer1();
        ++ticks;
    }
    return ticks;
}

}  // namespace vexmere::testing
