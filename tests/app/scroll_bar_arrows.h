// A scroll bar's keys held against its arrow buttons: each key must move the bar the way the arrow at the same end
// does, a line, a page or all the way.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vexmere::testing {

struct BarKey {
    const char* name;
    int key;
    bool towardsStart;  // the left end of a horizontal bar, the top of a vertical one
    enum Reach { Line, Page, End } reach;
};

// The keys of a vertical bar; a horizontal one takes them too, Up like its left arrow as on the desktop's own bars.
inline const std::vector<BarKey> VerticalBarKeys{
    {"Up", Qt::Key_Up, true, BarKey::Line},         {"Down", Qt::Key_Down, false, BarKey::Line},
    {"PageUp", Qt::Key_PageUp, true, BarKey::Page}, {"PageDown", Qt::Key_PageDown, false, BarKey::Page},
    {"Home", Qt::Key_Home, true, BarKey::End},      {"End", Qt::Key_End, false, BarKey::End},
};

inline const std::vector<BarKey> LeftAndRightKeys{
    {"Left", Qt::Key_Left, true, BarKey::Line},
    {"Right", Qt::Key_Right, false, BarKey::Line},
};

inline std::vector<BarKey> HorizontalBarKeys() {
    std::vector<BarKey> keys = LeftAndRightKeys;
    keys.insert(keys.end(), VerticalBarKeys.begin(), VerticalBarKeys.end());
    return keys;
}

// The value a click on the arrow button at the bar's start (or end) leaves, from the value given.
inline int AfterArrowClick(QScrollBar& bar, bool atStart, int from) {
    bar.setValue(from);
    const bool across = bar.orientation() == Qt::Horizontal;
    const int length = across ? bar.width() : bar.height();
    const int along = atStart ? 2 : length - 3;
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                      across ? QPoint(along, bar.height() / 2) : QPoint(bar.width() / 2, along));
    return bar.value();
}

// Sends each key to the shown bar, from the middle of its range, and checks where it went.
inline void ExpectKeysMoveAsTheArrows(QScrollBar& bar, const std::vector<BarKey>& keys) {
    const int middle = (bar.minimum() + bar.maximum()) / 2;
    const int startStep = AfterArrowClick(bar, true, middle) - middle;
    const int endStep = AfterArrowClick(bar, false, middle) - middle;
    ASSERT_EQ(std::abs(startStep), bar.singleStep()) << "the click missed the arrow at the start";
    ASSERT_EQ(endStep, -startStep) << "the click missed the arrow at the end";
    for (const BarKey& key : keys) {
        SCOPED_TRACE(key.name);
        bar.setValue(middle);
        QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier);
        QApplication::sendEvent(&bar, &press);
        const int direction = (key.towardsStart ? startStep : endStep) > 0 ? 1 : -1;
        const int expected = key.reach == BarKey::Line   ? middle + direction * bar.singleStep()
                             : key.reach == BarKey::Page ? middle + direction * bar.pageStep()
                             : direction > 0             ? bar.maximum()
                                                         : bar.minimum();
        EXPECT_EQ(bar.value(), expected);
    }
}

}  // namespace vexmere::testing
