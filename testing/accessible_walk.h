// Walks what assistive technology sees of a window (Qt Accessibility) and checks that every
// visible control in it has a name and a role: shared by the tests of the main window's table
// and of the secondary windows.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace falbrin::test {

/// Every interface of a tree, depth first.
inline void WalkAccessible(QAccessibleInterface* node,
                           const std::function<void(QAccessibleInterface*)>& visit) {
    if (node == nullptr) {
        return;
    }
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        WalkAccessible(node->child(i), visit);
    }
}

/// Every visible control of a window has a name and a role (frames, plain containers and empty
/// labels, which show nothing of their own, excepted); returns how many controls were checked.
inline int ExpectEveryControlNamed(QWidget* window) {
    int controls = 0;
    WalkAccessible(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* node) {
        auto* control = qobject_cast<QWidget*>(node->object());
        if (control == nullptr || control == window || !control->isVisible() ||
            node->role() == QAccessible::Client || node->role() == QAccessible::Pane ||
            node->role() == QAccessible::LayeredPane || node->role() == QAccessible::Border) {
            return;
        }
        // A label that shows nothing now (no text, no picture) has nothing to name.
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label != nullptr && label->text().isEmpty() && label->pixmap().isNull()) {
            return;
        }
        ++controls;
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString()
            << " role " << node->role() << " in " << window->metaObject()->className();
        EXPECT_NE(node->role(), QAccessible::NoRole);
    });
    EXPECT_GT(controls, 2) << window->metaObject()->className();
    return controls;
}

}  // namespace falbrin::test
