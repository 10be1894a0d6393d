#pragma once
// For a test's cleanup: no top-level window it showed is still on the screen.
#include <QApplication>
#include <QTest>
#include <QWidget>

inline void VerifyNoWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), window->metaObject()->className());
}
