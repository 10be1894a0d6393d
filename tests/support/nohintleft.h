#pragma once
// For a test's cleanup: no hint left on the screen and no dismissal hook
// left installed.
#include <QTest>

#include "balloon/hinthook.h"
#include "platform/application.h"
#include "platform/hintwindow.h"

inline void VerifyNoHintLeft() {
    const THintWindow* window = Application->HintWindow();
    QVERIFY(!window || !window->isVisible());
    QVERIFY(!HookHandle);
    QVERIFY(!HintWindowHandle);
}
