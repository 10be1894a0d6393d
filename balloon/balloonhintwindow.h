#pragma once
// TBalloonHintWindow: the hint window class an active TBalloonHint installs;
// it takes its settings from ActiveBalloonSettings when it is made.
#include "balloonwindow.h"

class TBalloonHintWindow : public TBalloonWindow {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TBalloonHintWindow(QObject* owner);
};
