// The main window's controls and commands as a test reaches them: by their object names, the names of the form's
// controls and menu items.
#pragma once

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "picture_widget.h"

namespace vexmere::testing {

// The child of that name; a test that asks for one the window lacks fails.
template <typename T>
T* Child(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    if (!child) throw std::runtime_error("no child named " + name.toStdString());
    return child;
}

inline QAction* ActionItem(const QObject& window, int index) {
    return Child<QAction>(window, "mnuActionItem" + QString::number(index));
}
inline QAction* StyleItem(const QObject& window, int index) {
    return Child<QAction>(window, "mnuStyleItem" + QString::number(index));
}
inline QAction* MenuItem(const QObject& window, const char* name) { return Child<QAction>(window, name); }
inline QToolButton* Button(const QObject& window, const char* name) { return Child<QToolButton>(window, name); }
inline QScrollBar* VScroll1(const QObject& window) { return Child<QScrollBar>(window, "VScroll1"); }
inline QLabel* Label1(const QObject& window) { return Child<QLabel>(window, "Label1"); }
inline QLabel* Label2(const QObject& window) { return Child<QLabel>(window, "Label2"); }
inline PictureWidget* Picture1(const QObject& window) { return Child<PictureWidget>(window, "Picture1"); }
inline QTimer* Timer1(const QObject& window) { return Child<QTimer>(window, "Timer1"); }
inline QTimer* GameTimer(const QObject& window) { return Child<QTimer>(window, "GameTimer"); }

}  // namespace vexmere::testing

namespace vexmere {
using testing::ActionItem;
using testing::Button;
using testing::GameTimer;
using testing::Label1;
using testing::Label2;
using testing::MenuItem;
using testing::Picture1;
using testing::StyleItem;
using testing::Timer1;
using testing::VScroll1;
}  // namespace vexmere
